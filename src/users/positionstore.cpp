/*
 * Keeps positions in `Position1` and their rights rows in `UserProfile`, one row per entry of
 * rightsEntries(). `add` and `update` open a Transaction, refuse a duplicate name, then write the
 * position row and its rights rows through writeRows. `update` first clears the old rows with
 * deleteRows and renames the users who hold the old name. `remove` refuses while any user holds
 * the position. `load` works the other way, turning stored "Y"/"N" flags back into check-box
 * states. Each refusal is thrown before `commit()` is reached.
 */
#include "users/positionstore.h"

namespace corvane {

std::vector<PositionListRow> PositionStore::list() const
{
    std::vector<PositionListRow> rows;
    auto rs = db_.query(QStringLiteral("SELECT PositionID, PositionName FROM Position1 ORDER BY PositionName"));
    while (rs.next())
        rows.push_back({rs.integer(QStringLiteral("PositionID")), rs.text(QStringLiteral("PositionName"))});
    return rows;
}

// Example: stored ids 1, 2 and 5 give 6. Gaps left by deleted positions are never reused.
qint64 PositionStore::nextId() const
{
    return db_.scalar(QStringLiteral("SELECT Max(PositionID) FROM Position1")).toLongLong() + 1;
}

// `exceptId` keeps the position being rewritten from counting against its own name. `add` passes
// 0, which excludes nothing because ids start at 1.
void PositionStore::refuseDuplicateName(const QString& name, qint64 exceptId) const
{
    // PositionName compares without letter case (COLLATE NOCASE).
    const qint64 others = db_.scalar(QStringLiteral("SELECT count(*) FROM Position1 WHERE PositionName = ? "
                                                    "AND PositionID <> ?"),
                                     {name, exceptId})
                              .toLongLong();
    if (others > 0)
        throw Refused(QStringLiteral("Position Name already exists"));
}

// Used by `update` before rewriting and by `remove`. Rows are matched by number, so rights rows
// whose Position1 row is gone are still cleared.
void PositionStore::deleteRows(qint64 id)
{
    db_.execute(QStringLiteral("DELETE FROM UserProfile WHERE PositionID = ?"), {id});
    db_.execute(QStringLiteral("DELETE FROM Position1 WHERE PositionID = ?"), {id});
}

void PositionStore::writeRows(qint64 id, const QString& name, const RightBoxStates& states)
{
    // One `UserProfile` row per entry follows, each copying the name into `Position1`, because
    // consumers look rows up by that name.
    db_.execute(QStringLiteral("INSERT INTO Position1 (PositionID, PositionName) VALUES (?, ?)"), {id, name});
    // Flags an entry does not carry stay NULL, as the table has no defaults.
    static_assert(static_cast<int>(RightFlag::View) == 4, "flags[] follows RightFlag order");
    for (const RightsEntry& entry : rightsEntries()) {
        // Example: "User" carries only Add, Modify and Delete, so its Print1 and View1 stay NULL.
        // A box missing from `states` reads as false and is written "N".
        QVariant flags[5];  // in RightFlag order: Add, Modify, Delete, Print, View
        for (const RightBox& box : entry.boxes)
            flags[static_cast<int>(box.flag)] = states.value(box.box) ? QStringLiteral("Y") : QStringLiteral("N");
        db_.execute(QStringLiteral("INSERT INTO UserProfile (PositionID, Position1, Entry, Add1, Modify1, Delete1, "
                                   "Print1, View1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {id, name, entry.entry, flags[0], flags[1], flags[2], flags[3], flags[4]});
    }
}

qint64 PositionStore::add(const QString& name, const RightBoxStates& states)
{
    Transaction tx(db_);
    refuseDuplicateName(name, 0);
    const qint64 id = nextId();
    writeRows(id, name, states);
    tx.commit();
    return id;
}

void PositionStore::update(qint64 id, const QString& name, const RightBoxStates& states)
{
    Transaction tx(db_);
    refuseDuplicateName(name, id);
    // Read before deleteRows, which removes the row holding the old name. With no such position
    // the value is invalid and no users are renamed.
    const QVariant oldName = db_.scalar(QStringLiteral("SELECT coalesce(PositionName, '') FROM Position1 WHERE PositionID = ?"), {id});
    deleteRows(id);
    writeRows(id, name, states);
    if (oldName.isValid() && oldName.toString() != name) {
        db_.execute(QStringLiteral("UPDATE Users SET UserPosition = ? WHERE UserPosition = ?"),
                    {name, oldName.toString()});
    }
    tx.commit();
}

bool PositionStore::remove(qint64 id)
{
    Transaction tx(db_);
    // `coalesce` keeps a NULL name valid, so the validity of `name` tells only whether the
    // position exists.
    const QVariant name = db_.scalar(QStringLiteral("SELECT coalesce(PositionName, '') FROM Position1 WHERE PositionID = ?"), {id});
    if (name.isValid()) {
        const qint64 holders =
            db_.scalar(QStringLiteral("SELECT count(*) FROM Users WHERE UserPosition = ?"), {name.toString()}).toLongLong();
        if (holders > 0)
            throw Refused(QStringLiteral("This Position is given to %1 user(s) and cannot be deleted").arg(holders));
    }
    // Runs even for a missing position, clearing any rights rows left under that number.
    deleteRows(id);
    tx.commit();
    return name.isValid();
}

LoadedPosition PositionStore::load(qint64 id) const
{
    LoadedPosition loaded;
    // `id` and `name` are overwritten on every row, so with rowid order the last row's values are
    // the ones kept.
    auto rs = db_.query(QStringLiteral("SELECT * FROM UserProfile WHERE PositionID = ? ORDER BY rowid"), {id});
    while (rs.next()) {
        loaded.id = rs.integer(QStringLiteral("PositionID"));
        loaded.name = rs.text(QStringLiteral("Position1"));
        const QString entryName = rs.text(QStringLiteral("Entry"));
        for (const RightsEntry& entry : rightsEntries()) {
            // Entry names match without letter case. A stored row whose entry is not in
            // rightsEntries() sets nothing.
            if (entry.entry.compare(entryName, Qt::CaseInsensitive) != 0)
                continue;
            for (const RightBox& box : entry.boxes)
                loaded.states.insert(box.box, rs.text(flagColumn(box.flag)) == QLatin1String("Y"));
        }
    }
    return loaded;
}

}  // namespace corvane
