#pragma once
// The main frame `MDIForm1`: the one window that holds every other window of
// the program as a child window. It carries the menu bar (built from
// menutable.h), the tab bar of open windows along its top, the side shortcut
// panel with the clock at its right, and the branding picture behind the
// child windows. It opens windows only through the WindowRegistry, by name.
//
// Two states: logged out (every top menu but Company disabled, the caption the
// program's file name, the side panel hidden) and logged in (entered through
// applyLogin by the login window). Close Company leads back to logged out.
//
// A child window reaches the frame through its top-level window:
//   if (auto* frame = qobject_cast<MainFrame*>(window())) frame->applyLogin(rights);

#include "shell/shellcommand.h"
#include "shell/session.h"

#include <QMainWindow>
#include <QTime>

#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;

namespace corvane {

class SidePanel;
class WindowRegistry;
class WindowTabBar;
struct MenuEntry;

/// Which top menus the logged-in user may see.
struct MenuRights {
    bool masters = true;
    bool reports = true;
    bool tools = true;
    bool gstReports = true;
};

class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    /// The build stamp written into the session for the login and the home panel.
    static inline const QString kBuildStamp = QStringLiteral("#030322 ");

    MainFrame(Session& session, WindowRegistry& registry, QWidget* parent = nullptr);
    ~MainFrame() override;

    /// Logged-out menu state: the seven company menus disabled, Company shown
    /// and enabled. Nothing else changes.
    void Disale();
    /// Logged-in menu state, after a successful login: the seven menus enabled
    /// (those `rights` forbid hidden), Company hidden, "Delete Company" disabled
    /// for good, "User Profile" only for the position "SUPER USER".
    void applyLogin(const MenuRights& rights = {});
    void setSidePanelVisible(bool visible);

    /// Masters > Close Company: logout time on this session's Login row, stop
    /// Quentrel, show the backup window, back to the logged-out menus.
    void closeCompany();

    [[nodiscard]] QMdiArea* area() const { return area_; }
    [[nodiscard]] WindowTabBar* tabBar() const { return tabBar_; }
    [[nodiscard]] SidePanel* sidePanel() const { return sidePanel_; }
    /// A menu item by control name, and element index for an array item.
    [[nodiscard]] QAction* menuItem(const QString& name, int index = -1) const;
    /// A top menu or submenu by control name.
    [[nodiscard]] QMenu* menu(const QString& name) const;
    /// True when the branding row's picture is shown behind the windows.
    [[nodiscard]] bool hasBackgroundPicture() const;

    /// The clock's text for `time`: "Time : 01:05:09 PM".
    [[nodiscard]] static QString clockText(const QTime& time);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Item {
        QAction* action;
        const MenuEntry* entry;
    };

    void buildMenus();
    void loadBackgroundPicture();
    void refreshAvailability();
    [[nodiscard]] bool available(const ShellCommand& command) const;
    /// False for a command opening a window that only hidden or disabled top menus offer.
    [[nodiscard]] bool menusAllow(const ShellCommand& command) const;
    void runMenuItem(const MenuEntry& entry, const QString& topMenu);
    void run(const ShellCommand& command);
    void startRemoteSupport(ShellAction which);
    void openDevelopAddress(bool liveChat);
    void openWebPage(const QString& address);
    void tickClock();

    Session& session_;
    WindowRegistry& registry_;
    QMdiArea* area_ = nullptr;
    WindowTabBar* tabBar_ = nullptr;
    SidePanel* sidePanel_ = nullptr;
    QTimer* clock_ = nullptr;  ///< Timer1
    std::vector<Item> items_;
    std::vector<QMenu*> menus_;
};

}  // namespace corvane
