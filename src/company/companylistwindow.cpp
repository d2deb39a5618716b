/*
 * Shows the companies found under the data path and opens the chosen one. The constructor builds
 * the controls, reads the stored path and starts a load. Each load walks the folders at once, then
 * hands the scanning to a 1 ms timer: its first tick scans every folder and its next tick stops
 * it. Rows go both into the tree and into rows_, and each tree item keeps its index into rows_,
 * which selectedRow uses to find the row behind the selection. Keys from every child arrive in
 * eventFilter, and changes they make to filter_ (search letters or hidden id) rerun the whole
 * load.
 */
#include "company/companylistwindow.h"

#include "company/companydetails.h"
#include "company/companyopening.h"
#include "company/companyregister.h"
#include "company/gststatuspanel.h"
#include "company/windowparts.h"
#include "shell/shelldialogs.h"
#include "shell/windowregistry.h"
#include "shell/windowplacement.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QColor kWindowBack(0xE1, 0xF5, 0xFD);
const QColor kBandBack(0x0A, 0x5C, 0xA7);
const QColor kStatusBack(0xFB, 0xFB, 0xD9);
const QColor kSecondStripe(0xED, 0xF3, 0xF3);

const QString kHiddenIdPrompt = QStringLiteral("Enter Hidden ID No.");
const QString kShortcuts = QStringLiteral(
    "[F3 - Create a New Company]  [F4 - Set Database Path]  [F5 - Backup My Data]  [F6 - Restore My Data]  "
    "[F8 - Change Financial Year]  [F7 - Other Settings]");

// Twips of the list's column widths, in pixels at the usual 15 twips a pixel.
constexpr int pixels(int twips) { return twips / 15; }

// A Window colour shows only on a widget that fills its background, so that role also turns the
// fill on.
void colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

QLabel* namedLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = namedControl<QLabel>(parent, name);
    label->setText(text);
    return label;
}

bool isPlainLetter(const QString& text)
{
    // Only a single ASCII letter counts: "s" and "S" extend the search, while "é", "5" or a pasted
    // "ab" do not.
    return text.size() == 1 && text.at(0).unicode() < 128 && text.at(0).isLetter();
}

}  // namespace

CompanyListWindow::CompanyListWindow(Session& session, WindowRegistry& registry, QWidget* parent)
    : QWidget(parent), session_(session), registry_(registry)
{
    setObjectName(QStringLiteral("frmCompanyList"));
    setWindowTitle(QStringLiteral("SELECT COMPANY"));
    // With this attribute, close() deletes the window, so every path that closes it ends its life.
    setAttribute(Qt::WA_DeleteOnClose);
    colour(this, QPalette::Window, kWindowBack);

    lblHeader_ = namedLabel(this, "lblHeader", QStringLiteral("SELECT COMPANY"));
    lblSearch_ = namedLabel(this, "lblSearch", QString());
    colour(lblSearch_, QPalette::Window, kBandBack);
    colour(lblSearch_, QPalette::WindowText, Qt::white);
    cmdNew_ = new QPushButton(QStringLiteral("&Create A New Company"), this);
    cmdNew_->setObjectName(QStringLiteral("cmdNew"));
    cmdclose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdclose_->setObjectName(QStringLiteral("cmdclose"));
    txtPath_ = namedControl<QLineEdit>(this, "txtPath");
    cmdEdit_ = new QPushButton(QStringLiteral("..."), this);
    cmdEdit_->setObjectName(QStringLiteral("cmdEdit"));
    cmdEdit_->setProperty("index", 1);

    Lv1_ = namedControl<QTreeWidget>(this, "Lv1");
    Lv1_->setRootIsDecorated(false);
    Lv1_->setItemsExpandable(false);
    Lv1_->setUniformRowHeights(true);
    Lv1_->setAllColumnsShowFocus(true);
    Lv1_->setSelectionMode(QAbstractItemView::SingleSelection);
    Lv1_->setAlternatingRowColors(true);
    colour(Lv1_, QPalette::Base, Qt::white);
    colour(Lv1_, QPalette::AlternateBase, kSecondStripe);
    Lv1_->setColumnCount(ColumnCount);
    Lv1_->setHeaderLabels({QStringLiteral("Company Name"), QStringLiteral("CompanyID"), QStringLiteral("Path"),
                           QStringLiteral("City"), QStringLiteral("F.Y From"), QStringLiteral("GSTNo"),
                           QStringLiteral("PANo"), QStringLiteral("State"), QStringLiteral("StateCode"),
                           QStringLiteral("Bank"), QString()});
    // Integer division: 7900 twips give 526 pixels, 3500 give 233 and 3200 give 213.
    Lv1_->setColumnWidth(ColName, pixels(7900));
    Lv1_->setColumnWidth(ColCity, pixels(3500));
    Lv1_->setColumnWidth(ColYear, pixels(3200));
    // Hidden columns still get their texts in addRow, but what the window reads back for a
    // selection is the copy in rows_.
    for (int hidden : {ColDatabase, ColPath, ColGstin, ColPan, ColState, ColStateCode, ColBank, ColStatus})
        Lv1_->hideColumn(hidden);

    txtSearch_ = namedControl<QLineEdit>(this, "txtSearch");
    lblLastEntry_ = namedLabel(this, "lblLastEntry", QStringLiteral("Last Entry Date : "));
    lblGSTReturnStatus_ = namedLabel(this, "lblGSTReturnStatus", QString());
    lblGSTNo_ = namedLabel(this, "lblGSTNo", QStringLiteral("GST No."));
    lblState_ = namedLabel(this, "lblState", QStringLiteral("State : "));
    lblAdvocateName_ = namedLabel(this, "lblAdvocateName", QString());
    lblITPAN_ = namedLabel(this, "lblITPAN", QStringLiteral("PAN No."));
    lblBankName_ = namedLabel(this, "lblBankName", QStringLiteral("Bank Name :  "));
    colour(lblGSTReturnStatus_, QPalette::Window, kStatusBack);
    colour(lblAdvocateName_, QPalette::Window, kStatusBack);

    fraSearch_ = namedControl<QFrame>(this, "fraSearch");
    txtSearch11_ = namedControl<QLineEdit>(fraSearch_, "txtSearch11");
    statusPanel_ = new GstStatusPanel(session_, this);

    Timer2_ = new QTimer(this);
    Timer2_->setObjectName(QStringLiteral("Timer2"));
    // The fill runs from the event loop after the constructor returns, so the window can appear
    // before the folders are scanned.
    Timer2_->setInterval(1);
    connect(Timer2_, &QTimer::timeout, this, &CompanyListWindow::fillTick);

    // The layout is built before the filter loop below, so every label and search box it creates
    // exists in time to have its keys filtered.
    buildLayout();

    connect(cmdNew_, &QPushButton::clicked, this, &CompanyListWindow::openCreateCompany);
    connect(cmdclose_, &QPushButton::clicked, this, &CompanyListWindow::endProgram);
    connect(cmdEdit_, &QPushButton::clicked, this, &CompanyListWindow::pickFolder);
    connect(Lv1_, &QTreeWidget::itemClicked, this, &CompanyListWindow::showDetails);
    connect(Lv1_, &QTreeWidget::itemDoubleClicked, this, &CompanyListWindow::openSelected);

    // The window sees every key before the control that has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    placeAtTopLeft(this);
    // The stored path must be in the box before the first load, which walks whatever txtPath_ then
    // holds.
    pathload();
    GetLoadAllCompany();
}

void CompanyListWindow::buildLayout()
{
    auto* title = new QHBoxLayout;
    title->addWidget(lblHeader_);
    title->addWidget(lblSearch_, 1);
    title->addWidget(cmdNew_);
    title->addWidget(cmdclose_);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(QStringLiteral("Look in Data Path : "), this));
    pathRow->addWidget(txtPath_, 1);
    pathRow->addWidget(cmdEdit_);

    // The search panel: four boxes in a row, each under its label.
    auto* searchGrid = new QGridLayout(fraSearch_);
    const char* names[] = {"txtSearch11", "txtSearch12", "txtSearch13", "txtSearch14"};
    const QString captions[] = {QStringLiteral("Search Returns Status"), QStringLiteral("Search Audit/Non Audit"),
                                QStringLiteral("Search Audit Status"), QStringLiteral("Search Advocate Name")};
    for (int i = 0; i < 4; ++i) {
        // The first box exists from the constructor. The other three are created here and are
        // reached later only by their object names.
        QLineEdit* box = i == 0 ? txtSearch11_ : namedControl<QLineEdit>(fraSearch_, names[i]);
        searchGrid->addWidget(new QLabel(captions[i], fraSearch_), 0, i);
        searchGrid->addWidget(box, 1, i);
    }
    // The panel stays hidden until F1 shows it.
    fraSearch_->hide();

    auto* details = new QFrame(this);
    auto* grid = new QGridLayout(details);
    grid->addWidget(new QLabel(QStringLiteral("Company Database Path : "), details), 0, 0);
    grid->addWidget(txtSearch_, 0, 1, 1, 3);
    grid->addWidget(lblLastEntry_, 1, 0);
    grid->addWidget(lblGSTReturnStatus_, 1, 1, 1, 2);
    grid->addWidget(lblGSTNo_, 2, 0);
    grid->addWidget(lblState_, 2, 1);
    grid->addWidget(lblAdvocateName_, 2, 2);
    grid->addWidget(lblITPAN_, 3, 0);
    grid->addWidget(lblBankName_, 3, 1, 1, 2);

    auto* shortcuts = namedControl<QFrame>(this, "FraShortcut");
    colour(shortcuts, QPalette::Window, kBandBack);
    auto* shortcutLine = namedLabel(shortcuts, "Label15", kShortcuts);
    colour(shortcutLine, QPalette::WindowText, Qt::white);
    (new QHBoxLayout(shortcuts))->addWidget(shortcutLine);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addLayout(pathRow);
    layout->addWidget(Lv1_, 1);
    layout->addWidget(fraSearch_);
    layout->addWidget(details);
    layout->addWidget(shortcuts);
    // 15255 by 9795 twips is 1017 by 653 pixels.
    resize(pixels(15255), pixels(9795));
}

void CompanyListWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Recentring on every resize keeps the status panel over the list.
    placeStatusPanel();
}

void CompanyListWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The list takes the focus so that typed letters reach listKey.
    Lv1_->setFocus(Qt::OtherFocusReason);
}

// The status panel stands over the middle of the list.
void CompanyListWindow::placeStatusPanel()
{
    // The panel is sized first, so its width and height give the right offset from the list's
    // centre. Both geometries are in this window's coordinates.
    statusPanel_->adjustSize();
    const QRect list = Lv1_->geometry();
    statusPanel_->move(list.center() - QPoint(statusPanel_->width() / 2, statusPanel_->height() / 2));
}

void CompanyListWindow::pathload()
{
    // Without a readable stored path the box stays empty, and the walk
    // reports the empty start.
    txtPath_->clear();
    if (!session_.CompanyListDb)
        return;
    try {
        txtPath_->setText(dataPathSetting(*session_.CompanyListDb));
    } catch (const DbError&) {
    }
}

void CompanyListWindow::GetLoadAllCompany()
{
    // The tree and rows_ are cleared together because every item's stored index points into rows_.
    Lv1_->clear();
    rows_.clear();
    folders_.clear();
    scanPosition_ = 0;
    const FolderWalk walk = walkFolders(resolveDataFolder(session_.ProgramFolder, txtPath_->text()));
    folders_ = walk.folders;
    // The timer starts before the failure boxes appear, and their modal loop can let the fill run
    // while one is open.
    Timer2_->start();
    for (const CompanyListFailure& failure : walk.failures)
        QMessageBox::information(this, QApplication::applicationName(),
                                 QStringLiteral("Error %1\n%2").arg(failure.number).arg(failure.description));
}

bool CompanyListWindow::filled() const
{
    return scanPosition_ >= folders_.size();
}

void CompanyListWindow::fillTick()
{
    // A tick that arrives while an earlier one is still inside the fill returns at once.
    if (filling_)
        return;
    if (filled()) {
        Timer2_->stop();
        return;
    }
    filling_ = true;
    const qsizetype end = folders_.size();
    std::vector<CompanyListFailure> failures;
    // One tick scans every remaining folder, and the tick after it finds the list filled and stops
    // the timer, so a load of five folders takes two ticks.
    for (qsizetype i = scanPosition_; i < end; ++i) {
        FolderScan scan = scanCompanyFolder(folders_.at(i), filter_);
        if (scan.database)
            session_.CompanyDb = std::move(scan.database);
        for (const CompanyListRow& row : scan.rows)
            addRow(row);
        if (scan.failure)
            failures.push_back(*scan.failure);
    }
    scanPosition_ = end;
    // The first row is made current only when nothing is, so a row already chosen keeps its place.
    if (Lv1_->currentItem() == nullptr && Lv1_->topLevelItemCount() > 0)
        Lv1_->setCurrentItem(Lv1_->topLevelItem(0));
    filling_ = false;
    // A database that could not be read is reported once the list stands.
    for (const CompanyListFailure& failure : failures)
        QMessageBox::information(this, QString(), errorMessageText(failure.number, failure.description));
}

void CompanyListWindow::addRow(const CompanyListRow& row)
{
    auto* item = new QTreeWidgetItem(Lv1_);
    item->setText(ColName, row.companyName);
    item->setText(ColDatabase, row.databasePath);
    item->setText(ColPath, row.folder);
    item->setText(ColCity, row.city);
    item->setText(ColYear, row.financialYear);
    item->setText(ColGstin, row.gstin);
    item->setText(ColPan, row.pan);
    item->setText(ColState, row.stateName);
    item->setText(ColStateCode, row.stateCode);
    item->setText(ColBank, row.bankDetails);
    item->setText(ColStatus, row.gstStatus);
    // The index is taken before the push, so it equals the row's place in rows_: the third row
    // added stores 2.
    item->setData(ColName, Qt::UserRole, static_cast<qulonglong>(rows_.size()));
    rows_.push_back(row);
}

const CompanyListRow* CompanyListWindow::selectedRow() const
{
    const QTreeWidgetItem* item = Lv1_->currentItem();
    // A current item that is not selected counts as no selection, and an index past the end of
    // rows_ gives null as well.
    if (item == nullptr || !item->isSelected())
        return nullptr;
    const auto index = item->data(ColName, Qt::UserRole).toULongLong();
    return index < rows_.size() ? &rows_[index] : nullptr;
}

bool CompanyListWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are handled here; all other events pass on untouched.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Window keys are tried first, so F1 to F5 and Escape work even while the path box or a search
    // box has the focus.
    if (windowKey(key->key()))
        return true;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter in the path box reloads the list from the typed path.
    if (watched == txtPath_ && enter) {
        GetLoadAllCompany();
        return true;
    }
    // listKey decides every key on the list, and a true result consumes the key before the tree
    // sees it.
    if (watched == Lv1_)
        return listKey(key->key(), key->text());
    if (enter && watched->parent() == fraSearch_) {
        // Enter moves along the search boxes; the last one takes no keys.
        static const QHash<QString, QString> next{{QStringLiteral("txtSearch11"), QStringLiteral("txtSearch12")},
                                                  {QStringLiteral("txtSearch12"), QStringLiteral("txtSearch13")},
                                                  {QStringLiteral("txtSearch13"), QStringLiteral("txtSearch14")}};
        if (auto* to = fraSearch_->findChild<QWidget*>(next.value(watched->objectName()))) {
            to->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Keys of the whole window, wherever the focus is.
bool CompanyListWindow::windowKey(int key)
{
    // Escape closes one layer at a time: the status panel first, then the search panel. Only when
    // neither is shown does it end the program.
    switch (key) {
    case Qt::Key_F1:
        fraSearch_->show();
        txtSearch11_->setFocus(Qt::OtherFocusReason);
        return true;
    case Qt::Key_F2:
        askHiddenId();
        return true;
    case Qt::Key_F3:
        openCreateCompany();
        return true;
    case Qt::Key_F4:
    case Qt::Key_F5:
        return true;  // the system has no window for these
    case Qt::Key_Escape:
        if (statusPanel_->isVisible())
            statusPanel_->hide();
        else if (fraSearch_->isVisible())
            fraSearch_->hide();
        else
            endProgram();
        return true;
    default:
        return false;
    }
}

// Keys of the list: Enter opens, letters search, Backspace clears the
// search, the function keys command; other typed characters are dropped.
bool CompanyListWindow::listKey(int key, const QString& text)
{
    const bool hasRows = Lv1_->topLevelItemCount() > 0;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        openSelected();
        return true;
    // Backspace clears the whole search, not just its last letter.
    case Qt::Key_Backspace:
        clearSearch();
        return true;
    case Qt::Key_F7:
        // F7 needs a selected row, and the panel is centred before it opens.
        if (const CompanyListRow* row = hasRows ? selectedRow() : nullptr) {
            placeStatusPanel();
            statusPanel_->openFor(row->companyName, row->folder);
        }
        return true;
    case Qt::Key_F6:
        return true;  // the system has no restore window
    case Qt::Key_F8:
        changeFinancialYear();
        return true;
    case Qt::Key_F12:
    case Qt::Key_F10:
        // F12 opens the database file and F10 opens the company folder.
        if (hasRows)
            openInFileManager(key == Qt::Key_F12);
        return true;
    default:
        break;
    }
    if (isPlainLetter(text)) {
        extendSearch(text);
        return true;
    }
    // Printable characters that are not plain letters, such as "5" or a space, are consumed and
    // dropped. Keys without text, such as the arrows, go on to the tree to move the selection.
    return !text.isEmpty() && text.at(0).isPrint();
}

void CompanyListWindow::extendSearch(const QString& letter)
{
    // Each letter extends the prefix and reruns the whole walk and scan. Typing "s" then "u" shows
    // "Search : su" and lists the names that begin with su.
    filter_.search += letter;
    lblSearch_->setText(QStringLiteral("Search : ") + filter_.search);
    GetLoadAllCompany();
}

void CompanyListWindow::clearSearch()
{
    filter_.search.clear();
    lblSearch_->clear();
    GetLoadAllCompany();
}

void CompanyListWindow::askHiddenId()
{
    bool ok = false;
    // The dialog starts at "0", the id that lists companies whose BEDRate is 0 or empty.
    const QString answer =
        QInputDialog::getText(this, kHiddenIdPrompt, kHiddenIdPrompt, QLineEdit::Normal, QStringLiteral("0"), &ok)
            .trimmed();
    // A cancelled or blank answer keeps the filter but still reloads.
    if (ok && !answer.isEmpty()) {
        // An answer that is no whole number in the id's range keeps the filter.
        bool number = false;
        const int id = answer.toInt(&number);
        // The range is that of qint16: "40000" and "12a" keep the old id, while "-5" is accepted.
        if (number && id >= -32768 && id <= 32767)
            filter_.hiddenId = static_cast<qint16>(id);
    }
    GetLoadAllCompany();
    Lv1_->setFocus(Qt::OtherFocusReason);
}

void CompanyListWindow::pickFolder()
{
    const QString folder = BrowseForFolder(this, QDir::rootPath(), QStringLiteral("Want to browse for Folder?"));
    // An empty answer means the browse was cancelled, so the path and the list stay as they were.
    if (folder.isEmpty())
        return;
    txtPath_->setText(folder);
    GetLoadAllCompany();
}

void CompanyListWindow::showDetails()
{
    const CompanyListRow* row = selectedRow();
    if (row == nullptr)
        return;
    const CompanyDetailLines lines = detailLines(*row);
    txtSearch_->setText(lines.databaseFolder);
    lblBankName_->setText(lines.bank);
    lblState_->setText(lines.state);
    lblGSTNo_->setText(lines.gstin);
    lblITPAN_->setText(lines.pan);
    lblGSTReturnStatus_->setText(lines.gstStatus);

    // What only the company's own database knows; a failure leaves the
    // last-entry line bare and the advocate line as it was.
    lblLastEntry_->setText(lastEntryText(std::nullopt));
    try {
        // The company's database is held in the session only while its details are read, and is
        // released at the end.
        session_.OtherCompanyDb = Database::open(companyDatabasePath(row->folder));
    } catch (const DbError&) {
        return;
    }
    try {
        lblLastEntry_->setText(lastEntryText(readNewestVoucher(*session_.OtherCompanyDb)));
    } catch (const DbError&) {
    }
    try {
        if (const std::optional<GstStatus> status = readGstStatus(*session_.OtherCompanyDb))
            lblAdvocateName_->setText(advocateText(status->advocate.value_or(QString())));
    } catch (const DbError&) {
    }
    session_.OtherCompanyDb.reset();
}

void CompanyListWindow::openSelected()
{
    if (Lv1_->topLevelItemCount() == 0)
        return;
    const CompanyListRow* row = selectedRow();
    if (row == nullptr || !openCompany(session_, row->folder))
        return;  // the list stays, and the user may choose again
    // close() on a window with WA_DeleteOnClose defers the deletion, so registry_ can still be
    // used on the next line.
    close();
    registry_.open(QStringLiteral("frmLogin"));
}

void CompanyListWindow::openCreateCompany()
{
    // The create window opens before this one closes, and the list is deleted afterwards through
    // WA_DeleteOnClose.
    registry_.open(QStringLiteral("frmCreateCompany"));
    close();
}

// The file or folder goes to the desktop's file handler as a path, never
// through a command line.
void CompanyListWindow::openInFileManager(bool databaseFile)
{
    const CompanyListRow* row = selectedRow();
    if (row == nullptr)
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(databaseFile ? row->databasePath : row->folder));
}

void CompanyListWindow::changeFinancialYear()
{
    // txtSearch_ holds a database folder only after a row has been clicked, so an empty box means
    // no firm was chosen. Either way, nothing more happens here.
    if (txtSearch_->text().isEmpty())
        QMessageBox::information(this, QString(), QStringLiteral("Select Firm Name which u want to change Financial Year"));
    // The system has no window of its own for the change of financial year.
}

// window() is the top-level widget holding the list, which is the list itself when it stands
// alone.
void CompanyListWindow::endProgram()
{
    // Closing the main frame while the company list is its window ends the
    // program; without a frame the list closes itself.
    window()->close();
}

}  // namespace corvane
