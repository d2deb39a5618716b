#pragma once
// The login window `frmLogin` ("LOGIN"): the gate between an opened company
// and the rest of the program. A successful login (LoginService) records the
// login, fills the session, puts the main frame into its logged-in state with
// the user's menu rights and start-up options, shows the home panel and
// closes the window. A refused or failed login changes nothing.

#include "shell/session.h"

#include <QWidget>

#include <functional>

class QLineEdit;

namespace corvane {

class Button;
class WindowRegistry;

class LoginWindow : public QWidget {
    Q_OBJECT
public:
    /// `online` tells whether the machine is online (the sibling program
    /// Quentrel is started after a login only then).
    LoginWindow(Session& session, WindowRegistry& registry, std::function<bool()> online, QWidget* parent = nullptr);

    /// The Click of `cmdLogin`.
    void logIn();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finishLogin(const QString& caption);

    Session& session_;
    WindowRegistry& registry_;
    std::function<bool()> online_;
    QLineEdit* txtUserName_;
    QLineEdit* txtPassword_;
    QLineEdit* id_;
    Button* cmdLogin_;
};

}  // namespace corvane
