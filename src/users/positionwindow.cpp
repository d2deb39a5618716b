/*
 * Shows the USER PROFILE window: a name field, a grid of rights check boxes with a column of menu
 * locks, and a list of positions that floats over the right side. Each box is registered in
 * `boxes_` under its objectName. That name is the key PositionStore and rightsEntries() use, so
 * the names built here must equal those in rightsmatrix.cpp. `newOrSave` reads `cmdNew_`'s caption
 * to pick its step, while the hidden `txtPositionID_` carries the number of the position being
 * updated or deleted. Double-clicking a list row loads that position, switches the caption to
 * "&Update" and enables Delete.
 */
#include "users/positionwindow.h"

#include "company/enterchain.h"
#include "company/windowparts.h"
#include "controls/button.h"
#include "shell/infobox.h"
#include "shell/windowplacement.h"
#include "users/windowparts.h"
#include "users/positionstore.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace corvane {
namespace {

// `label` is the text shown, `stem` builds the box names chk<stem><right>, and `print` adds the
// fifth, Print, box. Example: {"Sale Challan", "SaleChallan", true} gives chkSaleChallanAdd
// through chkSaleChallanPrint.
struct GridRow {
    const char* label;
    const char* stem;
    bool print;
};

// The grid of boxes, top to bottom.
constexpr GridRow kGridRows[] = {
    {"Accounts", "Accounts", false},
    {"Items", "Items", false},
    {"User", "User", false},
    {"Sales", "Sales", true},
    {"Sale Challan", "SaleChallan", true},
    {"Sale Order", "SaleOrder", true},
    {"Sale Return", "SaleReturn", true},
    {"Purchase", "Purchase", true},
    {"Purchase Challan", "PurchaseChallan", true},
    {"Purchase Order", "PurchaseOrder", true},
    {"Purchase Return", "PurchaseReturn", true},
    {"Credit Note", "CreditNote", true},
    {"Debite Note", "DebitNote", true},
    {"Production", "Production", true},
    {"POS Entry", "POS", true},
};

// Screen column order. Print comes last, so rows without it stop after four columns, at View. The
// spellings must equal rightName() in rightsmatrix.cpp, or the built names find no stored row. The
// "User" row produces chkUserView, which no entry stores.
constexpr const char* kGridRights[] = {"Add", "Modify", "Delete", "View", "Print"};

}  // namespace

PositionWindow::PositionWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("frmPosition"));
    setWindowTitle(QStringLiteral("USER PROFILE"));
    // The window is deleted when closed, so each opening builds a fresh one and every box starts
    // from setOpeningStates.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* heading = headingLabel(this, QStringLiteral("USER PROFILE"));
    cmdNew_ = commandButton(this, "cmdNew", "&New");
    cmdExport_ = commandButton(this, "cmdExport", "&List of Profile");
    cmdDelete_ = commandButton(this, "cmdDelete", "&Delete");
    cmdClose_ = commandButton(this, "cmdClose", "&Close");
    txtPositionID_ = new QLineEdit(this);
    txtPositionID_->setObjectName(QStringLiteral("txtPositionID"));
    txtPositionID_->hide();

    fraPositionInformation_ = new QGroupBox(QStringLiteral("Position Information"), this);
    fraPositionInformation_->setObjectName(QStringLiteral("fraPositionInformation"));
    txtPositionName_ = new QLineEdit(fraPositionInformation_);
    txtPositionName_->setObjectName(QStringLiteral("txtPositionName"));
    auto* nameRow = new QHBoxLayout(fraPositionInformation_);
    nameRow->addWidget(new QLabel(QStringLiteral("Poistion Name"), fraPositionInformation_));
    nameRow->addWidget(txtPositionName_, 1);

    fraRights_ = new QGroupBox(QStringLiteral("User Rights"), this);
    fraRights_->setObjectName(QStringLiteral("fraRights"));
    auto* rightsLayout = new QVBoxLayout(fraRights_);
    // buildRights fills `boxes_`, so it has to run before the EnterChain lookup below.
    rightsLayout->addWidget(buildRights());

    fraList_ = new QGroupBox(QStringLiteral("Display Section"), this);
    fraList_->setObjectName(QStringLiteral("fraList"));
    // Clicks on this label are caught by eventFilter and close the list.
    lblList_ = new QLabel(QStringLiteral("                               List of Users                        x"), fraList_);
    lblList_->setObjectName(QStringLiteral("lblList"));
    lv1_ = new QTreeWidget(fraList_);
    lv1_->setObjectName(QStringLiteral("Lv1"));
    lv1_->setRootIsDecorated(false);
    lv1_->setHeaderLabels({QStringLiteral("PositionID"), QStringLiteral("Position Name")});
    auto* listLayout = new QVBoxLayout(fraList_);
    listLayout->addWidget(lblList_);
    listLayout->addWidget(lv1_);
    fraList_->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(heading);
    top->addStretch();
    for (Button* button : {cmdNew_, cmdExport_, cmdDelete_, cmdClose_})
        top->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(fraPositionInformation_);
    layout->addWidget(fraRights_, 1);
    // The list panel lies over the right part of the window, outside the
    // layout, so showing it never squeezes the rights grid.
    fraList_->setAutoFillBackground(true);

    auto* keys = new EnterChain(this);
    // Enter in the name field jumps to chkAccountsAdd. If this ran before buildRights, the lookup
    // would give a null box.
    keys->link(txtPositionName_, boxes_.value(QStringLiteral("chkAccountsAdd")));
    lblList_->installEventFilter(this);
    connect(cmdNew_, &Button::Click, this, &PositionWindow::newOrSave);
    connect(cmdDelete_, &Button::Click, this, &PositionWindow::deletePosition);
    connect(cmdExport_, &Button::Click, this, [this] {
        // The geometry is computed before showing, so the panel appears at the current size.
        // `raise` puts it above the layout's widgets it covers.
        placeList();
        fraList_->setVisible(!fraList_->isVisible());
        fraList_->raise();
    });
    connect(cmdClose_, &Button::Click, this, &QWidget::close);
    connect(lv1_, &QTreeWidget::itemDoubleClicked, this, &PositionWindow::loadSelected);

    // At idle both panels are locked until New or a load, and Delete is locked until a position is
    // loaded from the list.
    cmdDelete_->setEnabled(false);
    setPanelsEnabled(false);
    placeAtTopLeft(this);
    fillList();
    setOpeningStates();
}

QCheckBox* PositionWindow::rightBox(const QString& name, const QString& caption)
{
    // The box is created on the window and moves under the rights panel once its layout takes it.
    // A repeated name would replace the earlier entry in `boxes_`.
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    boxes_.insert(name, box);
    return box;
}

QWidget* PositionWindow::buildRights()
{
    auto* panel = new QWidget(this);
    // Columns: 0 holds the row label, 1 to 5 the rights in kGridRights order, and 6 to 8 the extra
    // Sales and POS boxes. Row 0 is the header.
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Specify User Permissions"), panel), 0, 0);
    for (int c = 0; c < 5; ++c)
        grid->addWidget(new QLabel(QLatin1String(kGridRights[c]), panel), 0, c + 1, Qt::AlignCenter);
    int r = 1;
    for (const GridRow& row : kGridRows) {
        grid->addWidget(new QLabel(QLatin1String(row.label), panel), r, 0);
        // Example: "Accounts" has no Print, so c runs 0 to 3 and builds chkAccountsAdd,
        // chkAccountsModify, chkAccountsDelete and chkAccountsView.
        for (int c = 0; c < (row.print ? 5 : 4); ++c) {
            const QString name = QStringLiteral("chk") + QLatin1String(row.stem) + QLatin1String(kGridRights[c]);
            grid->addWidget(rightBox(name), r, c + 1, Qt::AlignCenter);
        }
        const QString stem = QLatin1String(row.stem);
        if (stem == QLatin1String("Sales")) {
            // chkLockDiscountsSale is stored under the entry "Lock Discounts In Sale". chkLockFree
            // is among the boxes no entry stores.
            grid->addWidget(rightBox(QStringLiteral("chkHideRates"), QStringLiteral("Hide Rates ")), r, 6);
            grid->addWidget(rightBox(QStringLiteral("chkLockDiscountsSale"), QStringLiteral("Lock Discounts")), r, 7);
            grid->addWidget(rightBox(QStringLiteral("chkLockFree"), QStringLiteral("Lock Free")), r, 8);
        } else if (stem == QLatin1String("POS")) {
            grid->addWidget(rightBox(QStringLiteral("chkLockRates"), QStringLiteral("Lock Rates")), r, 6);
            grid->addWidget(rightBox(QStringLiteral("chkLockDiscounts"), QStringLiteral("Lock Discounts")), r, 7);
        }
        ++r;
    }
    // With the 15 grid rows in rows 1 to 15, r is 16 here. These two boxes take rows 16 and 17,
    // spanning the label and the first three rights columns.
    grid->addWidget(rightBox(QStringLiteral("chkLockBillNo"), QStringLiteral("Lock Bill No. in Sale and POS")), r, 0, 1, 4);
    grid->addWidget(rightBox(QStringLiteral("chkLockBackDate"), QStringLiteral("Lock Back Date Entry")), r + 1, 0, 1, 4);

    auto* menus = new QGroupBox(QStringLiteral("Activate these menus"), panel);
    auto* menuColumn = new QVBoxLayout(menus);
    const std::pair<const char*, const char*> menuBoxes[] = {
        {"chkLockMaster", "Lock Master Menu"},
        {"chkLockDisplay", "Lock Reports Menu"},
        {"chkLockUtilitiesMenu", "Lock Utilities Menu"},
        {"chkLockStockReportMenu", "Lock Stock Reports Menu"},
        {"chkLockGSTReportMenu", "Lock GST Reports Menu"},
        {"chkPersonal", "Lock Personal Accounts"},
    };
    for (const auto& [name, caption] : menuBoxes)
        menuColumn->addWidget(rightBox(QLatin1String(name), QLatin1String(caption)));
    menuColumn->addStretch();

    // Giving the panel this layout hangs the grid and the menu column under it, the grid taking
    // the spare width.
    auto* row = new QHBoxLayout(panel);
    row->addLayout(grid, 1);
    row->addWidget(menus);
    return panel;
}

void PositionWindow::setPanelsEnabled(bool enabled)
{
    // Disabling a group box also disables every box and field inside it.
    fraPositionInformation_->setEnabled(enabled);
    fraRights_->setEnabled(enabled);
}

void PositionWindow::fillList()
{
    // Cleared first, so refreshing after a save or delete never lists a position twice. On DbError
    // the list keeps the rows added before the error.
    lv1_->clear();
    try {
        for (const PositionListRow& row : PositionStore(*session_.CompanyDb).list()) {
            auto* item = new QTreeWidgetItem(lv1_);
            item->setText(0, QString::number(row.id));
            item->setText(1, row.name);
        }
    } catch (const DbError& e) {
        showInformation(this, errorMessageText(e));
    }
}

void PositionWindow::setOpeningStates()
{
    const RightBoxStates states = openingRightStates();
    for (auto it = states.begin(); it != states.end(); ++it) {
        // Only names with a box are applied. boxes_.value gives null for any other name.
        if (QCheckBox* box = boxes_.value(it.key()))
            box->setChecked(it.value());
    }
}

void PositionWindow::newOrSave()
{
    const QString caption = cmdNew_->Caption();
    // From idle, the first click only unlocks the panels and changes the caption. Nothing is
    // written until the next click.
    if (caption == QLatin1String("&New")) {
        cmdNew_->setCaption(QStringLiteral("&Save"));
        setPanelsEnabled(true);
        txtPositionName_->setFocus();
        return;
    }
    const QString name = txtPositionName_->text();
    if (name.isEmpty()) {
        showInformation(this, QStringLiteral("Enter Position Name"));
        return;
    }
    RightBoxStates states;
    // Every box is collected, the unstored ones included. PositionStore only reads the boxes its
    // entries name.
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it)
        states.insert(it.key(), it.value()->isChecked());
    try {
        PositionStore store(*session_.CompanyDb);
        if (caption == QLatin1String("&Update")) {
            bool numeric = false;
            // The hidden field was filled by loadSelected. Text that is not a whole number stops
            // the save before anything is written.
            const qint64 id = txtPositionID_->text().toLongLong(&numeric);
            if (!numeric) {
                showInformation(this, errorMessageText(13, QStringLiteral("Type mismatch")));
                return;
            }
            store.update(id, name, states);
        } else {
            // The new number is kept in the hidden field.
            txtPositionID_->setText(QString::number(store.add(name, states)));
        }
    } catch (const Refused& refused) {
        showInformation(this, refused.message());
        return;
    } catch (const DbError& e) {
        showInformation(this, errorMessageText(e));
        return;
    }
    cmdNew_->setCaption(QStringLiteral("&New"));
    setPanelsEnabled(false);
    showInformation(this, QStringLiteral("New Position has been Added"));
    txtPositionName_->clear();
    fillList();
}

void PositionWindow::deletePosition()
{
    const QMessageBox::StandardButton answer = QMessageBox::critical(
        this, QString(),
        QStringLiteral("Position Name : ") + txtPositionName_->text()
            + QStringLiteral("\r\nAre you sure you want to Delete this Position?"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        bool numeric = false;
        const qint64 id = txtPositionID_->text().toLongLong(&numeric);
        try {
            if (!numeric)
                showInformation(this, errorMessageText(13, QStringLiteral("Type mismatch")));
            else if (PositionStore(*session_.CompanyDb).remove(id)) {
                showInformation(this, QStringLiteral("Position Delete"));
                txtPositionName_->clear();
                fillList();
                cmdNew_->setCaption(QStringLiteral("&New"));
            }
        } catch (const Refused& refused) {
            showInformation(this, refused.message());
        } catch (const DbError& e) {
            showInformation(this, errorMessageText(e));
        }
    }
    // Reached after any answer or outcome, so a further delete first needs a fresh load from the
    // list.
    cmdDelete_->setEnabled(false);
}

void PositionWindow::loadSelected()
{
    QTreeWidgetItem* item = lv1_->currentItem();
    if (item == nullptr) {
        showInformation(this, errorMessageText(91, QStringLiteral("Object variable or With block variable not set")));
        return;
    }
    try {
        // Column 0 holds the number fillList wrote.
        const LoadedPosition loaded = PositionStore(*session_.CompanyDb).load(item->text(0).toLongLong());
        cmdNew_->setCaption(QStringLiteral("&Update"));
        cmdDelete_->setEnabled(true);
        fraList_->hide();
        setPanelsEnabled(true);
        // `id` is present only when the position has rights rows. Otherwise the id and name fields
        // keep their current text.
        if (loaded.id) {
            txtPositionID_->setText(QString::number(*loaded.id));
            txtPositionName_->setText(loaded.name);
        }
        // Only boxes whose entry has a stored row are set. The rest keep their current ticks.
        for (auto it = loaded.states.begin(); it != loaded.states.end(); ++it) {
            if (QCheckBox* box = boxes_.value(it.key()))
                box->setChecked(it.value());
        }
    } catch (const DbError& e) {
        showInformation(this, errorMessageText(e));
    }
}

void PositionWindow::placeList()
{
    const QRect below = fraPositionInformation_->geometry();
    // Example: a 1000×600 window with the information box at x 10, y 50 and a size hint narrower
    // than 400 gives width 400, x = 1000 − 400 − 10 = 590 and height 600 − 50 − 10 = 540. The list
    // uses the same margin on the right as the box does on the left.
    const int width = std::max(fraList_->sizeHint().width(), this->width() * 2 / 5);
    fraList_->setGeometry(this->width() - width - below.left(), below.top(), width,
                          std::max(0, this->height() - below.top() - below.left()));
}

void PositionWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The list sits outside the layout, so it has to be placed again on every resize.
    placeList();
}

bool PositionWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblList_ && event->type() == QEvent::MouseButtonRelease) {
        fraList_->hide();
        // Returning true consumes the release, so the label sees no click of its own.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace corvane
