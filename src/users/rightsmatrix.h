#pragma once
// The rights matrix of a position: one `UserProfile` row per kind of entry,
// each carrying some of the flags Add1, Modify1, Delete1, Print1 and View1
// ("Y" allows, "N" refuses). The positions window edits the flags through
// check boxes named chk<Stem><Right> (chkSalesAdd, chkDebitNotePrint) or, for
// the rows that hold a single lock or menu switch, through a box named in
// full (chkLockRates). Consumers find a position's rows by `Entry` and by the
// position's name in `Position1`, never by its number.
//
//   Entry "Master Menu", View1 from chkLockMaster: "N" hides the Masters menu.

#include "platform/database.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace corvane {

/// The fixed position of every company's first user. It has no rights rows.
inline const QString kSuperUser = QStringLiteral("SUPER USER");

enum class RightFlag { Add, Modify, Delete, Print, View };

/// The `UserProfile` column of a flag: "Add1", "Modify1", ...
[[nodiscard]] QString flagColumn(RightFlag flag);

/// One flag of an entry and the check box it is taken from.
struct RightBox {
    RightFlag flag;
    QString box;          ///< objectName of the check box
    bool ticked = false;  ///< the box's state when the positions window opens
};

/// One rights row: its entry and the flags it writes. Flags it does not carry
/// are never written and keep the column's default.
struct RightsEntry {
    QString entry;
    std::vector<RightBox> boxes;
};

/// The rows a position's save writes, in the order they are written (the 25
/// rows of the matrix, then "GSTReport Menu").
[[nodiscard]] const std::vector<RightsEntry>& rightsEntries();

/// Boxes shown in the window that no row stores (View of "User", "Lock Free",
/// "Lock Stock Reports Menu"); they open unticked.
[[nodiscard]] const std::vector<QString>& unstoredRightBoxes();

/// Which boxes are ticked, by box name.
using RightBoxStates = QHash<QString, bool>;

/// Every box of the window in its opening state.
[[nodiscard]] RightBoxStates openingRightStates();

/// The flags of one rights row as stored.
struct RightsRow {
    QString add;
    QString modify;
    QString deleteFlag;
    QString print;
    QString view;
};

/// The first `UserProfile` row of `entry` for the position called `position`
/// (compared without letter case), or nothing when the position has no such
/// row. Throws DbError.
[[nodiscard]] std::optional<RightsRow> findRightsRow(const Database& companyDb, const QString& entry,
                                                     const QString& position);

}  // namespace corvane
