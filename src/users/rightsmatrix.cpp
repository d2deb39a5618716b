/*
 * Sets the fixed table of rights rows that a position save writes, with the box each flag is read
 * from and whether that box opens ticked. buildEntries lists the rows in write order. gridRow
 * derives box names chk<stem><Right> from the spellings of rightName, and singleBox pairs a
 * one-flag row with a box named in full. rightsEntries builds the table once and hands out the
 * same copy, and openingRightStates flattens it with the unstored boxes into the window's starting
 * ticks. findRightsRow reads the flags of one stored row for a position.
 */
#include "users/rightsmatrix.h"

namespace corvane {
namespace {

QString rightName(RightFlag flag)
{
    // These spellings name both the check boxes and, with "1" appended, the `UserProfile` columns.
    switch (flag) {
    case RightFlag::Add: return QStringLiteral("Add");
    case RightFlag::Modify: return QStringLiteral("Modify");
    case RightFlag::Delete: return QStringLiteral("Delete");
    case RightFlag::Print: return QStringLiteral("Print");
    case RightFlag::View: return QStringLiteral("View");
    }
    // Reached only by a value outside the five enumerators.
    return {};
}

/// A row of the grid: the listed flags, each from chk<stem><right>.
RightsEntry gridRow(const char* entry, const char* stem, std::initializer_list<RightFlag> flags,
                    std::initializer_list<RightFlag> ticked)
{
    RightsEntry row{QString::fromLatin1(entry), {}};
    for (RightFlag flag : flags) {
        // `flags` chooses the boxes a row carries and `ticked` which of them open ticked. Example:
        // "User" with flags Add, Modify, Delete and ticked Add, Modify gives chkUserAdd and
        // chkUserModify ticked and chkUserDelete unticked.
        const bool on = std::find(ticked.begin(), ticked.end(), flag) != ticked.end();
        row.boxes.push_back({flag, QStringLiteral("chk") + QLatin1String(stem) + rightName(flag), on});
    }
    return row;
}

// In RightFlag order, so written columns follow Add1, Modify1, Delete1, Print1, View1.
constexpr std::initializer_list<RightFlag> kAllFive = {RightFlag::Add, RightFlag::Modify, RightFlag::Delete,
                                                       RightFlag::Print, RightFlag::View};
constexpr std::initializer_list<RightFlag> kNoPrint = {RightFlag::Add, RightFlag::Modify, RightFlag::Delete,
                                                       RightFlag::View};

RightsEntry allFive(const char* entry, const char* stem)
{
    // Every flag carried and every box opening ticked.
    return gridRow(entry, stem, kAllFive, kAllFive);
}

/// A row carrying one flag from a box named in full.
RightsEntry singleBox(const char* entry, RightFlag flag, const char* box, bool ticked)
{
    // The box name is not derived from the entry. Example: "Master Menu" reads chkLockMaster.
    return {QString::fromLatin1(entry), {{flag, QString::fromLatin1(box), ticked}}};
}

std::vector<RightsEntry> buildEntries()
{
    // The order here is the write order, and so the rowid order in which load and findRightsRow
    // see the rows. Of the one-flag rows, only "Lock Discounts In Sale" and "Bill No." open
    // ticked.
    return {
        allFive("Sales", "Sales"),
        allFive("Sale Challan", "SaleChallan"),
        allFive("Sale Order", "SaleOrder"),
        allFive("Purchase Return", "PurchaseReturn"),
        allFive("Purchase", "Purchase"),
        allFive("Purchase Challan", "PurchaseChallan"),
        allFive("Sale Return", "SaleReturn"),
        allFive("Purchase Order", "PurchaseOrder"),
        allFive("Debit Note", "DebitNote"),
        allFive("Credit Note", "CreditNote"),
        gridRow("User", "User", {RightFlag::Add, RightFlag::Modify, RightFlag::Delete}, {RightFlag::Add, RightFlag::Modify}),
        allFive("Production", "Production"),
        allFive("POS", "POS"),
        singleBox("Lock Rates", RightFlag::Add, "chkLockRates", false),
        singleBox("Lock Discounts", RightFlag::Add, "chkLockDiscounts", false),
        singleBox("Lock Discounts In Sale", RightFlag::Add, "chkLockDiscountsSale", true),
        singleBox("Display Menu", RightFlag::View, "chkLockDisplay", false),
        singleBox("Master Menu", RightFlag::View, "chkLockMaster", false),
        singleBox("Utilities Menu", RightFlag::View, "chkLockUtilitiesMenu", false),
        singleBox("Personal", RightFlag::View, "chkPersonal", false),
        singleBox("Back Date", RightFlag::Modify, "chkLockBackDate", false),
        gridRow("Items", "Items", kNoPrint, kNoPrint),
        gridRow("Accounts", "Accounts", kNoPrint, kNoPrint),
        singleBox("Hide Rates", RightFlag::Add, "chkHideRates", false),
        singleBox("Bill No.", RightFlag::Modify, "chkLockBillNo", true),
        singleBox("GSTReport Menu", RightFlag::View, "chkLockGSTReportMenu", false),
    };
}

}  // namespace

QString flagColumn(RightFlag flag)
{
    // Example: RightFlag::Print gives "Print1".
    return rightName(flag) + u'1';
}

const std::vector<RightsEntry>& rightsEntries()
{
    // Built on the first call as a function-local static and shared afterwards. Callers hold
    // references to it.
    static const std::vector<RightsEntry> entries = buildEntries();
    return entries;
}

const std::vector<QString>& unstoredRightBoxes()
{
    static const std::vector<QString> boxes = {QStringLiteral("chkUserView"), QStringLiteral("chkLockFree"),
                                               QStringLiteral("chkLockStockReportMenu")};
    return boxes;
}

RightBoxStates openingRightStates()
{
    RightBoxStates states;
    for (const RightsEntry& entry : rightsEntries()) {
        for (const RightBox& box : entry.boxes)
            states.insert(box.box, box.ticked);
    }
    // These boxes have no entry, so without this loop they would be missing from the opening
    // states.
    for (const QString& box : unstoredRightBoxes())
        states.insert(box, false);
    return states;
}

std::optional<RightsRow> findRightsRow(const Database& companyDb, const QString& entry, const QString& position)
{
    // Rows are found by entry and position name, not by PositionID. LIMIT 1 in rowid order returns
    // the earliest-written row when there are several.
    auto rs = companyDb.query(QStringLiteral("SELECT Add1, Modify1, Delete1, Print1, View1 FROM UserProfile "
                                             "WHERE Entry = ? AND Position1 = ? ORDER BY rowid LIMIT 1"),
                              {entry, position});
    if (!rs.next())
        return std::nullopt;
    return RightsRow{rs.text(QStringLiteral("Add1")), rs.text(QStringLiteral("Modify1")),
                     rs.text(QStringLiteral("Delete1")), rs.text(QStringLiteral("Print1")),
                     rs.text(QStringLiteral("View1"))};
}

}  // namespace corvane
