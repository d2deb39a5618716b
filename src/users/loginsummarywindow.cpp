/*
 * Builds the login summary window. The search box and two date pickers set the filter, OK runs
 * loginSummary on the session's company database and refills the five-column grid, Print exports
 * the grid, and Close closes the window. The window deletes itself on close. An event filter on
 * the three inputs turns Enter into a focus move and keeps the search box's placeholder in step
 * with its focus.
 */
#include "users/loginsummarywindow.h"

#include "company/windowparts.h"
#include "controls/button.h"
#include "shell/infobox.h"
#include "shell/windowplacement.h"
#include "users/windowparts.h"
#include "controls/gridcontrol.h"
#include "users/loginsummary.h"

#include <QDateEdit>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>
#include <QVBoxLayout>

namespace corvane {
namespace {

QString longTime(const QDateTime& when)
{
    // A login without a recorded logout has an invalid time and leaves its cell empty; a valid
    // 14:05:09 shows as "02:05:09 PM".
    return when.isValid() ? when.time().toString(QStringLiteral("hh:mm:ss AP")) : QString();
}

}  // namespace

LoginSummaryWindow::LoginSummaryWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session)
{
    setObjectName(QStringLiteral("frmUserDetails"));
    setWindowTitle(QStringLiteral("LOGIN SUMMARY"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* heading = headingLabel(this, QStringLiteral("LOGIN SUMMARY"));
    // The date pickers come first in the tab order: entering the search box empties it.
    dtpFromDate_ = boxDatePicker(this, "dtpFromDate");
    dtpToDate_ = boxDatePicker(this, "dtpToDate");
    txtSearch_ = namedControl<QLineEdit>(this, "txtSearch");
    txtSearch_->setText(kSearchUserPlaceholder);
    // Wide enough for the placeholder plus two W's of margin, measured in the box's own font.
    txtSearch_->setMinimumWidth(txtSearch_->fontMetrics().horizontalAdvance(kSearchUserPlaceholder + QStringLiteral("WW")));
    dtpFromDate_->setDate(QDate::currentDate());
    dtpToDate_->setDate(QDate::currentDate());
    cmdOK_ = commandButton(this, "cmdOK", "&OK");
    cmdPrint_ = commandButton(this, "cmdPrint", "&Print");
    cmdClose_ = commandButton(this, "cmdClose", "&Close");

    view_ = new GridControl(this);
    view_->setObjectName(QStringLiteral("Grid"));
    view_->InitProperties();
    grid_ = view_->model();
    // The column order fixes the cell indices 0 to 4 that fill() writes.
    grid_->AddColumn(QStringLiteral("User Name"), 3650, 4, 0, {}, {}, 4, false, 0, true, true);
    grid_->AddColumn(QStringLiteral("Dt."), 2700, 5, 0, {}, {}, 4, false, 0, true);
    grid_->AddColumn(QStringLiteral("Log In"), 2700, 5, 0, {}, {}, 4, false, 0, true, true);
    grid_->AddColumn(QStringLiteral("Log Out"), 2700, 5, 0, {}, {}, 4, false, 0, true, true);
    grid_->AddColumn(QStringLiteral("Sale"), 2700, 6, 0, {}, {}, 4, false, 0, true, true);
    grid_->setRedraw(true);

    auto* filters = new QHBoxLayout;
    filters->addWidget(txtSearch_, 1);
    filters->addWidget(new QLabel(QStringLiteral("From Date"), this));
    filters->addWidget(dtpFromDate_);
    filters->addWidget(new QLabel(QStringLiteral("To Date"), this));
    filters->addWidget(dtpToDate_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (Button* button : {cmdOK_, cmdPrint_, cmdClose_})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(filters);
    layout->addWidget(view_, 1);
    layout->addLayout(buttons);

    // Enter moves on; there is no Esc here: the window closes by its Close button only.
    for (QWidget* control : std::initializer_list<QWidget*>{txtSearch_, dtpFromDate_, dtpToDate_})
        control->installEventFilter(this);
    connect(cmdOK_, &Button::Click, this, &LoginSummaryWindow::fill);
    connect(cmdPrint_, &Button::Click, this, &LoginSummaryWindow::exportGrid);
    connect(cmdClose_, &Button::Click, this, &QWidget::close);
    placeAtTopLeft(this);
}

void LoginSummaryWindow::fill()
{
    std::vector<LoginSummaryRow> rows;
    try {
        // The search text is passed as shown, so an empty box or the placeholder itself lists
        // every user.
        rows = loginSummary(openCompanyDatabase(session_, QStringLiteral("reading Login")), dtpFromDate_->date(),
                            dtpToDate_->date(), txtSearch_->text());
    } catch (const DbError& e) {
        showInformation(this, errorMessageText(e));
        return;
    }
    // Redraw stays off while the grid is cleared and refilled, and is turned back on before
    // Refresh and ColForceFit.
    grid_->setRedraw(false);
    grid_->Clear();
    for (const LoginSummaryRow& row : rows) {
        const int r = grid_->AddItem(row.userName);
        // Date and time come from the same login stamp, split over two cells.
        grid_->setCellText(r, 1, row.loginTime.toString(QStringLiteral("dd-MM-yyyy")));
        grid_->setCellText(r, 2, longTime(row.loginTime));
        grid_->setCellText(r, 3, longTime(row.logoutTime));
        grid_->setCellText(r, 4, quickSalesText(row.quickSales));
    }
    grid_->setRedraw(true);
    grid_->Refresh();
    grid_->ColForceFit();
}

void LoginSummaryWindow::exportGrid()
{
    GridExportOptions options;
    options.folder = exportFolder_;
    // Each Print writes the file afresh, replacing the one of an earlier Print.
    options.confirmOverwrite = [](const QString&) { return true; };
    const GridExportResult result = grid_->ExportGrid(QStringLiteral("User Detail"), options);
    switch (result.status) {
    case GridExportResult::Status::Saved:
        // Only a saved file offers to open it; Yes hands its path to the desktop's default
        // handler.
        if (QMessageBox::question(this, QString(), result.message, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            QDesktopServices::openUrl(QUrl::fromLocalFile(result.path));
        return;
    case GridExportResult::Status::NotReplaced:
        return;
    case GridExportResult::Status::NoRows:
    case GridExportResult::Status::NoFolder:
    case GridExportResult::Status::Failed:
        // An empty grid, a missing folder and a failed write all show the title and message the
        // export returned.
        QMessageBox::information(this, result.title, result.message);
        return;
    }
}

bool LoginSummaryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            (watched == dtpFromDate_ ? static_cast<QWidget*>(dtpToDate_) : cmdOK_)->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (watched == txtSearch_) {
        // Focusing clears the box even after a name was typed, so each visit starts empty; leaving
        // it empty puts the placeholder back.
        if (event->type() == QEvent::FocusIn)
            txtSearch_->clear();
        else if (event->type() == QEvent::FocusOut && txtSearch_->text().isEmpty())
            txtSearch_->setText(kSearchUserPlaceholder);
    txtSearch_->setMinimumWidth(txtSearch_->fontMetrics().horizontalAdvance(kSearchUserPlaceholder + QStringLiteral("WW")));
    }
    // Every event, apart from a consumed Enter, still goes on to the base handler.
    return QWidget::eventFilter(watched, event);
}

}  // namespace corvane
