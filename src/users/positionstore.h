#pragma once
// Positions (user profiles) and their rights rows in the company database:
// `Position1` holds one row per position (PositionID, PositionName) and
// `UserProfile` its rights rows (rightsmatrix.h). A save writes the position
// and all its rows in one transaction, so a position never lands with part of
// its rights.

#include "users/refused.h"
#include "users/rightsmatrix.h"

#include <QString>

#include <optional>
#include <vector>

namespace corvane {

struct PositionListRow {
    qint64 id = 0;
    QString name;
};

/// A position read back from its rights rows. `id` and `name` come from the
/// rows; a position without rows gives neither, and no states.
struct LoadedPosition {
    std::optional<qint64> id;
    QString name;
    RightBoxStates states;  ///< only the boxes whose entry has a row
};

class PositionStore {
public:
    explicit PositionStore(Database& companyDb) : db_(companyDb) {}

    /// Every position ordered by name.
    [[nodiscard]] std::vector<PositionListRow> list() const;
    /// The highest PositionID plus one; 1 for an empty table.
    [[nodiscard]] qint64 nextId() const;

    /// Writes a new position under the next number and returns that number.
    /// Throws Refused when another position has the name (any letter case).
    qint64 add(const QString& name, const RightBoxStates& states);
    /// Rewrites position `id` under `name` with the given states. When the name
    /// changes, the users holding the old name move to the new one in the same
    /// transaction. Throws Refused for a name another position has.
    void update(qint64 id, const QString& name, const RightBoxStates& states);
    /// Deletes position `id` and its rights rows. Throws Refused while
    /// a user holds the position. Returns false when there was no such position.
    bool remove(qint64 id);

    [[nodiscard]] LoadedPosition load(qint64 id) const;

private:
    void refuseDuplicateName(const QString& name, qint64 exceptId) const;
    void deleteRows(qint64 id);
    void writeRows(qint64 id, const QString& name, const RightBoxStates& states);

    Database& db_;
};

}  // namespace corvane
