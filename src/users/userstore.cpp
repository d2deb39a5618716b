/*
 * Reads and writes `Users` rows. `add` and `update` refuse an empty name before opening a
 * Transaction, and store the same hash in both Password and Password1. `update` and `remove` check
 * the last-SUPER-USER rule inside the same transaction as their write. The count uses binary
 * collation, so only the exact spelling "SUPER USER" counts. `positionChoices` offers the stored
 * position names, adding SUPER USER only for a user logged in with that position.
 */
#include "users/userstore.h"

#include "platform/passwordhash.h"
#include "users/rightsmatrix.h"

namespace corvane {
namespace {

const QString kCompleteInformation = QStringLiteral("Complete Information");

}  // namespace

std::vector<UserRow> UserStore::list(const QString& prefix) const
{
    std::vector<UserRow> rows;
    auto rs = db_.query(QStringLiteral("SELECT UserID, UserName, UserPosition FROM Users WHERE UserName LIKE ? "
                                       "ORDER BY UserName"),
                        {prefix + u'%'});
    while (rs.next())
        rows.push_back({rs.integer(QStringLiteral("UserID")), rs.text(QStringLiteral("UserName")),
                        rs.text(QStringLiteral("UserPosition"))});
    return rows;
}

std::vector<QString> UserStore::positionChoices(const QString& loginPosition) const
{
    std::vector<QString> names;
    auto rs = db_.query(QStringLiteral("SELECT PositionName FROM Position1 ORDER BY PositionName"));
    while (rs.next())
        names.push_back(rs.text(QStringLiteral("PositionName")));
    // Appended after the sorted names, so it is always the last choice.
    if (loginPosition == kSuperUser)
        names.push_back(kSuperUser);
    return names;
}

std::optional<UserRow> UserStore::find(qint64 id) const
{
    auto rs = db_.query(QStringLiteral("SELECT UserID, UserName, UserPosition FROM Users WHERE UserID = ?"), {id});
    if (!rs.next())
        return std::nullopt;
    return UserRow{rs.integer(QStringLiteral("UserID")), rs.text(QStringLiteral("UserName")),
                   rs.text(QStringLiteral("UserPosition"))};
}

qint64 UserStore::nextId() const
{
    // Example: ids 3 and 8 give 9. The next number is read inside add's transaction.
    return db_.scalar(QStringLiteral("SELECT Max(UserID) FROM Users")).toLongLong() + 1;
}

qint64 UserStore::add(const QString& name, const QString& position, const QString& password)
{
    // Refused before any hashing or transaction, so nothing is written. `position` is not checked
    // against `Position1`.
    if (name.isEmpty() || password.isEmpty())
        throw Refused(kCompleteInformation);
    const QString hash = hashPassword(password);
    Transaction tx(db_);
    const qint64 id = nextId();
    db_.execute(QStringLiteral("INSERT INTO Users (UserID, UserName, UserPosition, Password, Password1) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {id, name, position, hash, hash});
    tx.commit();
    return id;
}

bool UserStore::update(qint64 id, const QString& name, const QString& position, const QString& password)
{
    if (name.isEmpty())
        throw Refused(kCompleteInformation);
    // An empty password means "keep the stored one", which selects the UPDATE without password
    // columns below.
    const QString hash = password.isEmpty() ? QString() : hashPassword(password);
    Transaction tx(db_);
    // Moving the only SUPER USER to another position would leave nobody able
    // to manage users and positions.
    const QVariant stored = db_.scalar(QStringLiteral("SELECT coalesce(UserPosition, '') FROM Users WHERE UserID = ?"), {id});
    // Example: if two users hold SUPER USER, one may move. With one left, the move is refused. A
    // missing user gives an empty `stored`, so the check passes and the UPDATE changes no row,
    // returning false.
    if (stored.toString() == kSuperUser && position != kSuperUser && superUserCount() <= 1)
        throw Refused(QStringLiteral("The last SUPER USER cannot be given another position"));
    int changed;
    if (hash.isEmpty()) {
        changed = db_.execute(QStringLiteral("UPDATE Users SET UserName = ?, UserPosition = ? WHERE UserID = ?"),
                              {name, position, id});
    } else {
        changed = db_.execute(QStringLiteral("UPDATE Users SET UserName = ?, UserPosition = ?, Password = ?, "
                                             "Password1 = ? WHERE UserID = ?"),
                              {name, position, hash, hash, id});
    }
    tx.commit();
    return changed > 0;
}

qint64 UserStore::superUserCount() const
{
    // Binary collation keeps "super user" or any other spelling from counting.
    return db_.scalar(QStringLiteral("SELECT count(*) FROM Users WHERE UserPosition = ? COLLATE BINARY"), {kSuperUser})
        .toLongLong();
}

bool UserStore::remove(qint64 id, const QString& loggedInUserId)
{
    Transaction tx(db_);
    const QVariant stored = db_.scalar(QStringLiteral("SELECT coalesce(UserPosition, '') FROM Users WHERE UserID = ?"), {id});
    // A missing user returns false before any refusal is checked.
    if (!stored.isValid())
        return false;
    const QString position = stored.toString();
    // Compared as numbers, so "7" and "7.0" both match id 7. An empty id skips the check.
    if (!loggedInUserId.isEmpty() && loggedInUserId.toDouble() == static_cast<double>(id))
        throw Refused(QStringLiteral("The logged in user cannot be deleted"));
    if (position == kSuperUser && superUserCount() <= 1)
        throw Refused(QStringLiteral("The last SUPER USER cannot be deleted"));
    const int deleted = db_.execute(QStringLiteral("DELETE FROM Users WHERE UserID = ?"), {id});
    tx.commit();
    return deleted > 0;
}

}  // namespace corvane
