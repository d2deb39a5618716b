/*
 * Builds and runs the program's main window. The constructor lays out the tab bar, the window area
 * with its branding picture and the side panel, builds the menus from the static menu table and
 * starts the clock. Menu items, shortcut keys and side panel labels all end in run, which opens
 * windows by name through the registry or starts outside programs and web pages. Disale and
 * applyLogin switch the top menus between the logged-out and logged-in states, and
 * refreshAvailability enables each item by whether its window is registered. closeEvent refuses to
 * end the program unless the company list is the last window loaded.
 */
#include "shell/mainframe.h"

#include "controls/menupictures.h"
#include "controls/ownerdrawmenus.h"
#include "platform/installationsettings.h"
#include "shell/brandingpicture.h"
#include "shell/companyrecords.h"
#include "shell/menutable.h"
#include "shell/outsideprograms.h"
#include "shell/processes.h"
#include "shell/sidepanel.h"
#include "shell/sidepaneltable.h"
#include "shell/windowregistry.h"
#include "shell/windowtabbar.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace corvane {
namespace {

/// The window area, with the branding picture drawn at its top left corner
/// behind the child windows.
class PictureMdiArea : public QMdiArea {
public:
    using QMdiArea::QMdiArea;
    // Empty until loadBackgroundPicture succeeds; a null picture draws nothing.
    QPixmap picture;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The area paints first, so the picture lands on top of its background but below the child
        // windows, which are separate widgets.
        QMdiArea::paintEvent(event);
        if (picture.isNull())
            return;
        QPainter painter(viewport());
        painter.drawPixmap(0, 0, picture);
    }
};

void showErrorBox(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("msgMainFrameError"));
    box.exec();
}

const QString kCompanyMenu = QStringLiteral("File");

}  // namespace

MainFrame::MainFrame(Session& session, WindowRegistry& registry, QWidget* parent)
    : QMainWindow(parent), session_(session), registry_(registry)
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Velmora"));

    auto* area = new PictureMdiArea(this);
    area->setObjectName(QStringLiteral("MDIArea"));
    area_ = area;
    // The registry needs the area before any window can be opened, so this comes ahead of every
    // registry_.open below.
    registry_.setArea(area_);
    tabBar_ = new WindowTabBar(area_, this);
    sidePanel_ = new SidePanel(this);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(tabBar_);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->addWidget(area_, 1);
    row->addWidget(sidePanel_);
    column->addLayout(row, 1);
    setCentralWidget(central);
    resize(1024, 700);

    // buildMenus must run before SetOwnerDrawMenus and Disale: both work on the built menus, and
    // menu() gives null for a name not yet built.
    buildMenus();
    SetOwnerDrawMenus(this, MainMenuPictures());  // Images1: the menu pictures
    session_.BuildStamp = kBuildStamp;
    loadBackgroundPicture();
    Disale();
    // The second title replaces the first with the executable's name minus its last suffix; a
    // program file app.exe gives app.
    setWindowTitle(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    sidePanel_->hide();

    // Every table label with the clicked index runs, each only when menusAllow lets its command
    // through.
    connect(sidePanel_, &SidePanel::labelClicked, this, [this](int index) {
        for (const SidePanelLabel& label : sidePanelLabels()) {
            if (label.index == index && menusAllow(label.command))
                run(label.command);
        }
    });
    // Index 0 opens frmVideos and index 2 the live chat page; any other index does nothing.
    connect(tabBar_, &WindowTabBar::notificationClicked, this, [this](int index) {
        if (index == 0)
            registry_.open(QStringLiteral("frmVideos"));
        else if (index == 2)
            openWebPage(InstallationSettings(session_.ProgramFolder).liveChatPageAddress());
    });
    // Menu items and labels become enabled as soon as their window is registered; the direct call
    // covers windows registered before this connect.
    connect(&registry_, &WindowRegistry::windowRegistered, this, &MainFrame::refreshAvailability);
    refreshAvailability();

    // The clock shows whole seconds; a few ticks a second keep it on time.
    clock_ = new QTimer(this);
    clock_->setObjectName(QStringLiteral("Timer1"));
    clock_->setInterval(200);
    connect(clock_, &QTimer::timeout, this, &MainFrame::tickClock);
    clock_->start();
    tickClock();
}

MainFrame::~MainFrame()
{
    // Clears the registry's area only if it is still this frame's, so the registry keeps no
    // pointer to a destroyed area and another frame's area is left alone.
    if (registry_.area() == area_)
        registry_.setArea(nullptr);
}

void MainFrame::buildMenus()
{
    // popups maps every menu name built so far to its QMenu, so each entry's parent must come
    // earlier in the table than the entry itself.
    QHash<QString, QMenu*> popups;
    QHash<QString, QString> topOf;  // popup name -> its top menu
    for (const MenuEntry& entry : mainMenuTable()) {
        const QString caption = plainMenuCaption(entry);
        if (entry.kind == MenuKind::TopMenu) {
            QMenu* top = menuBar()->addMenu(caption);
            top->setObjectName(entry.name);
            top->menuAction()->setObjectName(entry.name);
            top->menuAction()->setProperty("caption", entry.caption);
            popups.insert(entry.name, top);
            topOf.insert(entry.name, entry.name);
            menus_.push_back(top);
            continue;
        }
        QMenu* parent = popups.value(entry.parent);
        QAction* action = nullptr;
        switch (entry.kind) {
        case MenuKind::Submenu: {
            QMenu* sub = parent->addMenu(caption);
            sub->setObjectName(entry.name);
            popups.insert(entry.name, sub);
            // A submenu inherits its parent's top menu, so the items in Account record
            // mnuAdministration as their topMenu.
            topOf.insert(entry.name, topOf.value(entry.parent));
            menus_.push_back(sub);
            action = sub->menuAction();
            break;
        }
        case MenuKind::SideBar:
            // Kept for the menu drawing, which paints it as the popup's band.
            action = parent->addAction(caption);
            action->setVisible(false);
            action->setEnabled(false);
            break;
        case MenuKind::Separator:
            action = parent->addSeparator();
            break;
        case MenuKind::Heading:
            action = parent->addSection(caption);
            break;
        case MenuKind::Item:
        case MenuKind::TopMenu:
            action = parent->addAction(caption);
            if (!entry.shortcut.isEmpty())
                action->setShortcut(QKeySequence(entry.shortcut));
            // entry points into the static table from mainMenuTable, which lives as long as the
            // program, so keeping its address and capturing it by reference stays valid.
            items_.push_back({action, &entry});
            // top is looked up once, when the entry is built; runMenuItem uses it to check that
            // the top menu is enabled and shown.
            connect(action, &QAction::triggered, this,
                    [this, &entry, top = topOf.value(entry.parent)] { runMenuItem(entry, top); });
            break;
        }
        action->setObjectName(entry.name);
        action->setProperty("caption", entry.caption);
        action->setProperty("topMenu", topOf.value(entry.parent));
        // Entries sharing one name are told apart by this index, which menuItem(name, index)
        // matches.
        if (entry.index >= 0)
            action->setProperty("menuIndex", entry.index);
    }
}

void MainFrame::loadBackgroundPicture()
{
    const BrandingPictureResult result = TestLoadPicture(session_.PackageDb.get(), QStringLiteral("MainPicture"));
    // When the branding table cannot be read, the error is shown and the area keeps no picture.
    if (result.tableFailed) {
        QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("Error ") + result.errorDescription, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("msgMainPicture"));
        box.exec();
        return;
    }
    // The static_cast holds because area_ is always the PictureMdiArea made in the constructor.
    if (result.loaded)
        static_cast<PictureMdiArea*>(area_)->picture = result.picture;
}

bool MainFrame::hasBackgroundPicture() const
{
    return !static_cast<PictureMdiArea*>(area_)->picture.isNull();
}

QMenu* MainFrame::menu(const QString& name) const
{
    for (QMenu* m : menus_) {
        if (m->objectName() == name)
            return m;
    }
    return nullptr;
}

QAction* MainFrame::menuItem(const QString& name, int index) const
{
    // Name and index must both match: menuItem("mnuSaleReg") with the default -1 finds nothing,
    // since every mnuSaleReg item has an index.
    for (const Item& item : items_) {
        if (item.entry->name == name && item.entry->index == index)
            return item.action;
    }
    return nullptr;
}

void MainFrame::Disale()
{
    for (const QString& name : companyMenus())
        menu(name)->menuAction()->setEnabled(false);
    // Company is shown again here because applyLogin hides it.
    QAction* company = menu(kCompanyMenu)->menuAction();
    company->setVisible(true);
    company->setEnabled(true);
}

void MainFrame::applyLogin(const MenuRights& rights)
{
    for (const QString& name : companyMenus())
        menu(name)->menuAction()->setEnabled(true);
    menu(kCompanyMenu)->menuAction()->setVisible(false);
    menuItem(QStringLiteral("mnudelcompany"))->setEnabled(false);
    // User Profile is shown only when the session's position is exactly SUPER USER, letter case
    // included.
    menuItem(QStringLiteral("mnuPosition"))->setVisible(session_.LoginUserPosition == QLatin1String("SUPER USER"));
    // Each right hides or shows its top menu; the visibility of the other three company menus is
    // not touched.
    menu(QStringLiteral("mnuAdministration"))->menuAction()->setVisible(rights.masters);
    menu(QStringLiteral("Reportmenu"))->menuAction()->setVisible(rights.reports);
    menu(QStringLiteral("mnuUtilities"))->menuAction()->setVisible(rights.tools);
    menu(QStringLiteral("mnuGSTReports"))->menuAction()->setVisible(rights.gstReports);
}

void MainFrame::setSidePanelVisible(bool visible)
{
    sidePanel_->setVisible(visible);
}

bool MainFrame::available(const ShellCommand& command) const
{
    // ShowWindow items are available once their window is registered, NoWindow never, and every
    // other action always, About included.
    switch (command.action) {
    case ShellAction::ShowWindow:
        return registry_.isRegistered(command.window);
    case ShellAction::OpenCompanyList:
        return registry_.isRegistered(QStringLiteral("frmCompanyList"));
    case ShellAction::NoWindow:
        return false;
    default:
        return true;
    }
}

void MainFrame::refreshAvailability()
{
    for (const Item& item : items_) {
        // "Delete Company" stays disabled once a login has disabled it.
        if (item.entry->command.action != ShellAction::NoWindow)
            item.action->setEnabled(available(item.entry->command));
        else
            item.action->setEnabled(false);
    }
    for (const SidePanelLabel& label : sidePanelLabels()) {
        if (QLabel* shown = sidePanel_->shortcutLabel(label.index))
            shown->setEnabled(available(label.command));
    }
}

bool MainFrame::menusAllow(const ShellCommand& command) const
{
    // A label that opens a window of the menus follows the view rights of the
    // top menus holding it: refused when none of them is shown and enabled.
    if (command.action != ShellAction::ShowWindow)
        return true;
    // inMenus tells a window no menu item opens (allowed) from one whose menus are all hidden or
    // disabled (refused). Example: frmSaleSummaryAccountItem sits under both Reports and Sale
    // Summary, so it passes while either of them is shown and enabled.
    bool inMenus = false;
    for (const Item& item : items_) {
        if (item.entry->command.action != ShellAction::ShowWindow || item.entry->command.window != command.window)
            continue;
        inMenus = true;
        const QAction* top = menu(item.action->property("topMenu").toString())->menuAction();
        if (top->isEnabled() && top->isVisible())
            return true;
    }
    return !inMenus;
}

void MainFrame::runMenuItem(const MenuEntry& entry, const QString& topMenu)
{
    // A shortcut key acts only while its menu could be opened: never while no
    // company is open, nor for a menu the user's rights hide.
    const QAction* top = menu(topMenu)->menuAction();
    if (!top->isEnabled() || !top->isVisible())
        return;
    run(entry.command);
}

void MainFrame::run(const ShellCommand& command)
{
    // Exit does not end the program: it opens the company list and drops the company connection.
    switch (command.action) {
    case ShellAction::None:
    case ShellAction::NoWindow:
        return;
    case ShellAction::ShowWindow:
        registry_.open(command.window, command.mode);
        return;
    case ShellAction::OpenCompanyList:
        registry_.open(QStringLiteral("frmCompanyList"));
        return;
    case ShellAction::Exit:
        registry_.open(QStringLiteral("frmCompanyList"));
        session_.CompanyAdoConnection.reset();
        return;
    case ShellAction::CloseCompany:
        closeCompany();
        return;
    case ShellAction::StartAnyDesk:
    case ShellAction::StartTeamViewer:
        startRemoteSupport(command.action);
        return;
    // A failure to start Pellardo is ignored, with no message.
    case ShellAction::StartPellardo:
        (void)startProgramInFolder(session_.ProgramFolder, QStringLiteral("Pellardo.exe"));
        return;
    case ShellAction::LiveChat:
        openDevelopAddress(true);
        return;
    case ShellAction::VisitWebsite:
        openDevelopAddress(false);
        return;
    case ShellAction::SendFeedback:
        openWebPage(InstallationSettings(session_.ProgramFolder).feedbackFormAddress());
        return;
    case ShellAction::GstPortal:
        openWebPage(InstallationSettings(session_.ProgramFolder).gstPortalAddress());
        return;
    case ShellAction::EwayBillWebsite: {
        // The clipboard is always overwritten, with empty text when no company is open or the read
        // fails, before the portal page opens.
        QString userName;
        try {
            if (session_.CompanyDb)
                userName = readEwayBillUserName(*session_.CompanyDb);
        } catch (const DbError&) {
        }
        QGuiApplication::clipboard()->setText(userName);
        openWebPage(InstallationSettings(session_.ProgramFolder).ewayBillLoginAddress());
        return;
    }
    }
}

void MainFrame::startRemoteSupport(ShellAction which)
{
    const bool anyDesk = which == ShellAction::StartAnyDesk;
    const StartFailure failure =
        startProgramInFolder(session_.ProgramFolder, anyDesk ? QStringLiteral("AnyDesk.exe") : QStringLiteral("TeamViewerQS.exe"));
    // A failure number of 0 means the program started.
    if (failure.number == 0)
        return;
    // AnyDesk's failure is worded by errorMessageText; TeamViewer's shows the raw description
    // under an "Error N" title.
    if (anyDesk)
        showErrorBox(this, QString(), errorMessageText(failure.number, failure.description));
    else
        showErrorBox(this, QStringLiteral("Error ") + QString::number(failure.number), failure.description);
}

void MainFrame::openDevelopAddress(bool liveChat)
{
    QString address;
    try {
        // OM3 holds the live chat address and OM2 the website; no row, or an empty address, opens
        // nothing.
        if (const std::optional<Develop> row = readDevelop(session_.PackageDb.get()))
            address = liveChat ? row->OM3 : row->OM2;
    } catch (const DbError&) {
        return;  // no branding row to read: nothing to open
    }
    if (!address.isEmpty())
        openWebPage(address);
}

void MainFrame::openWebPage(const QString& address)
{
    // Only text that isWebAddress accepts is opened, with surrounding blanks trimmed first.
    if (isWebAddress(address))
        QDesktopServices::openUrl(QUrl(address.trimmed()));
}

void MainFrame::closeCompany()
{
    try {
        // Without an open company nothing happens, not even the switch to the logged-out menus.
        if (!session_.CompanyDb)
            return;
        recordLogout(*session_.CompanyDb, session_.CurrentLoginNo, QDateTime::currentDateTime());
        KillProcessByName(QStringLiteral("Quentrel.exe"));
        registry_.open(QStringLiteral("frmAutoBackup"));
        Disale();
    } catch (const DbError&) {
        // The first failing step ends the sequence, without a message.
    }
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    // The program may end only from the company list: when it is the window
    // loaded last (or no window is open at all).
    const QList<QMdiSubWindow*> windows = area_->subWindowList(QMdiArea::CreationOrder);
    QString last;
    for (QMdiSubWindow* sub : windows) {
        if (sub->widget() != nullptr)
            last = sub->widget()->objectName();
    }
    if (last.isEmpty() || last == QLatin1String("frmCompanyList")) {
        area_->closeAllSubWindows();
        event->accept();
        return;
    }
    event->ignore();
    registry_.open(QStringLiteral("frmCalender"));
    registry_.open(QStringLiteral("frmAutoBackup"));
}

QString MainFrame::clockText(const QTime& time)
{
    // hh together with AP gives a 12-hour clock: 00:00:07 reads "Time : 12:00:07 AM".
    return QStringLiteral("Time : ") + time.toString(QStringLiteral("hh:mm:ss AP"));
}

void MainFrame::tickClock()
{
    sidePanel_->clockLabel()->setText(clockText(QTime::currentTime()));
}

}  // namespace corvane
