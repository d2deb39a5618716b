#pragma once
// The users of a company (`Users`): name, position and password. Passwords
// are stored only as salted hashes (platform/passwordhash.h), the same hash in
// `Password` and `Password1`; a password in clear is never stored or read back.

#include "platform/database.h"
#include "users/refused.h"

#include <QString>

#include <optional>
#include <vector>

namespace corvane {

struct UserRow {
    qint64 id = 0;
    QString name;
    QString position;
};

class UserStore {
public:
    explicit UserStore(Database& companyDb) : db_(companyDb) {}

    /// Users whose name begins with `prefix` (any letter case), ordered by name.
    /// The pattern characters "%" and "_" keep their meaning in the prefix.
    [[nodiscard]] std::vector<UserRow> list(const QString& prefix) const;
    /// The positions a user may be given: every position name in order, and
    /// "SUPER USER" last when the logged-in user holds it.
    [[nodiscard]] std::vector<QString> positionChoices(const QString& loginPosition) const;
    [[nodiscard]] std::optional<UserRow> find(qint64 id) const;
    /// The highest UserID plus one; 1 for an empty table.
    [[nodiscard]] qint64 nextId() const;

    /// Adds a user under the next id and returns it. Throws Refused for an
    /// empty name or password.
    qint64 add(const QString& name, const QString& position, const QString& password);
    /// Changes user `id` in place. An empty `password` keeps the stored hashes.
    /// Throws Refused for an empty name, and when it would take the last
    /// "SUPER USER" out of that position. Returns false when there is no such user.
    bool update(qint64 id, const QString& name, const QString& position, const QString& password);
    /// Deletes user `id`. Throws Refused for the logged-in user and for the last
    /// user holding "SUPER USER". Returns false when there was no such user.
    bool remove(qint64 id, const QString& loggedInUserId);

private:
    [[nodiscard]] qint64 superUserCount() const;

    Database& db_;
};

}  // namespace corvane
