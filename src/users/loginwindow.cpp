/*
 * Builds the login form and acts on the outcome LoginService returns. logIn passes the typed name
 * and password with the current time and shows a message for each refusal or failure. On success,
 * finishLogin stores the login number in a hidden box, reads the start-up options and menu rights,
 * applies them to the main frame when that is this window's top-level window, opens the home
 * windows through the registry and closes the form. Enter moves through name, password and Login,
 * and focusing a box selects its text.
 */
#include "users/loginwindow.h"

#include "company/enterchain.h"
#include "controls/button.h"
#include "shell/mainframe.h"
#include "shell/outsideprograms.h"
#include "shell/textboxhelpers.h"
#include "shell/windowregistry.h"
#include "users/loginservice.h"
#include "users/menurights.h"
#include "shell/windowplacement.h"
#include "users/windowparts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane {
namespace {

QString programName()
{
    // The executable's name without its directory or last extension, e.g. "app" from "app.exe".
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

void information(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::information(parent, title, text);
}

}  // namespace

LoginWindow::LoginWindow(Session& session, WindowRegistry& registry, std::function<bool()> online, QWidget* parent)
    : QWidget(parent), session_(session), registry_(registry), online_(std::move(online))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("LOGIN"));
    setAttribute(Qt::WA_DeleteOnClose);

    // The hint text is real content: an untouched box sends it as the name or password.
    txtUserName_ = new QLineEdit(QStringLiteral("Enter User Name"), this);
    txtUserName_->setObjectName(QStringLiteral("txtUserName"));
    txtPassword_ = new QLineEdit(QStringLiteral("Enter Password"), this);
    txtPassword_->setObjectName(QStringLiteral("txtPassword"));
    maskWithStars(txtPassword_);
    // A hidden box that receives the login number after a success.
    id_ = new QLineEdit(this);
    id_->setObjectName(QStringLiteral("id"));
    id_->hide();
    cmdLogin_ = new Button(this);
    cmdLogin_->setObjectName(QStringLiteral("cmdLogin"));
    cmdLogin_->setCaption(QStringLiteral("&Login"));
    cmdLogin_->setMinimumSize(100, 30);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("User Name"), txtUserName_);
    form->addRow(QStringLiteral("Password"), txtPassword_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(cmdLogin_, 0, Qt::AlignRight);

    // The password shows its hint in clear until the first change.
    connect(txtPassword_, &QLineEdit::textChanged, this, [this] { txtPassword_->setEchoMode(QLineEdit::Password); });
    txtUserName_->installEventFilter(this);
    txtPassword_->installEventFilter(this);
    auto* keys = new EnterChain(this);
    keys->chain({txtUserName_, txtPassword_, cmdLogin_});
    connect(cmdLogin_, &Button::Click, this, &LoginWindow::logIn);
    placeAtTopLeft(this);
}

bool LoginWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            // After the box's own focus handling, which may place the caret.
            QTimer::singleShot(0, box, [box] { SelectAllText(box); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LoginWindow::logIn()
{
    LoginService service(session_, programName());
    const LoginOutcome outcome = service.logIn(txtUserName_->text(), txtPassword_->text(), QDateTime::currentDateTime());
    switch (outcome.status) {
    case LoginStatus::UnknownUser:
        // An unknown user gets the same message as a wrong password.
        information(this, QStringLiteral("Login Info"), QStringLiteral("Invalid Password"));
        txtPassword_->setFocus();
        // Checked only after the lookup missed; an empty box then adds a second message.
        if (txtUserName_->text().isEmpty() || txtPassword_->text().isEmpty()) {
            information(this, QStringLiteral("ok"), QStringLiteral("Complete Information"));
            txtPassword_->setFocus();  // back from the second box
        }
        return;
    case LoginStatus::WrongPassword:
        information(this, QStringLiteral("Login Info"), QStringLiteral("Invalid Password"));
        return;
    case LoginStatus::Failed:
        information(this, QCoreApplication::applicationName(),
                    errorMessageText(outcome.errorNumber, outcome.errorDescription));
        return;
    case LoginStatus::LoggedIn:
        finishLogin(outcome.caption);
        return;
    }
}

void LoginWindow::finishLogin(const QString& caption)
{
    id_->setText(session_.CurrentLoginNo);
    // Read after LoginService filled the session, so the position is the new user's.
    const LoginStartup startup = readLoginStartup(*session_.CompanyDb, session_.LoginUserPosition);
    if (auto* frame = qobject_cast<MainFrame*>(window())) {
        MenuRights rights;
        rights.reports = startup.menus.reports;
        rights.masters = startup.menus.masters;
        rights.tools = startup.menus.tools;
        rights.gstReports = startup.menus.gstReports;
        frame->applyLogin(rights);
        frame->setWindowTitle(caption);
        // The side panel changes only when the Options row was read; otherwise the frame keeps its
        // current state.
        if (startup.sidePanelVisible)
            frame->setSidePanelVisible(*startup.sidePanelVisible);
    }
    // online_ may be empty; the sibling program starts only when it is set and returns true, and
    // the start result is ignored.
    if (online_ && online_())
        (void)startProgramInFolder(session_.ProgramFolder, QStringLiteral("Quentrel.exe"));
    if (startup.openDiary)
        registry_.open(QStringLiteral("frmWriteDiary"));
    // The calendar opens after every login and the diary only when Options asks for it; closing
    // comes last.
    registry_.open(QStringLiteral("frmCalender"));
    close();
}

}  // namespace corvane
