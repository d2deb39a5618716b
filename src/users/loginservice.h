#pragma once
// Logging a user into the open company: the user is found by name (the name
// only ever bound as a value, compared without letter case), the typed
// password is checked against the stored salted hashes, and the company and
// financial year are read. Only when every check and read has succeeded is the
// `Login` row appended and are the session's values set, so a refused or
// failed login writes nothing and leaves the previous session as it was.
//
//   LoginService service(session);
//   LoginOutcome outcome = service.logIn(name, password, QDateTime::currentDateTime());
//   if (outcome.status == LoginStatus::LoggedIn) frame->setWindowTitle(outcome.caption);

#include "shell/session.h"

#include <QDateTime>
#include <QString>

namespace corvane {

enum class LoginStatus {
    LoggedIn,
    UnknownUser,    ///< no user of that name
    WrongPassword,  ///< the password matches neither stored hash
    Failed,         ///< a read or the write failed; see errorNumber/errorDescription
};

struct LoginOutcome {
    LoginStatus status = LoginStatus::Failed;
    int errorNumber = 0;
    QString errorDescription;
    QString caption;  ///< the main frame's caption after a login
};

class LoginService {
public:
    /// `programName`: the running program's file name without extension, the
    /// first word of the caption.
    LoginService(Session& session, QString programName);

    /// Runs the login; see the file comment for what lands when.
    LoginOutcome logIn(const QString& userName, const QString& password, const QDateTime& now);

private:
    Session& session_;
    QString programName_;
};

}  // namespace corvane
