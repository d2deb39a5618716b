/*
 * Walks a data folder breadth first and turns each company database found in it into list rows.
 * walkFolders collects folder paths level by level, and listSubfolders adds each folder's children
 * in name order, ignoring letter case. scanCompanyFolder then opens one folder's database and
 * queries the Company rows that match the name prefix and hidden id. It fills in each row's
 * financial year and GSTIN, and stamps the year's first day back into the database. An error in
 * the open or the listing query turns the folder into a failure with no rows, while errors reading
 * the year, the GSTIN or the stamp only leave a value empty.
 */
#include "company/companylist.h"

#include "company/companyregister.h"
#include "company/financialyear.h"
#include "platform/filenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace corvane {

namespace {

// The numbers the folder errors carry, as the file system errors of the
// system's own messages.
constexpr int kPathNotFound = 76;
constexpr int kPathAccessError = 75;

// The direct subfolders of `folder`, in name order (letter case ignored).
// Links are not followed, so a link back up the tree cannot loop the walk.
bool listSubfolders(const QString& folder, QStringList& into, std::error_code& error)
{
    namespace fs = std::filesystem;
    // The error-code form of the iterator never throws, and the first error ends the loop. A
    // folder that fails part way adds none of its names, so the walk never holds half of one
    // folder's children.
    QStringList names;
    fs::directory_iterator it(fs::path(QFile::encodeName(folder).toStdString()), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        // An entry whose type cannot be read counts as no folder, rather than failing its whole
        // parent.
        std::error_code ignored;
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            names.append(QFile::decodeName(QByteArray::fromStdString(it->path().filename().string())));
    }
    if (error)
        return false;
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // In the walk, `into` is the walk's own list, so the children appended here become the next
    // level.
    for (const QString& name : names)
        into.append(folder + u'/' + name);
    return true;
}

// Status values are stored exactly as the panel offers them; only an empty
// value counts as not set.
QString companyListRowsSql(const CompanyListFilter& filter)
{
    // The name filter is one bound prefix pattern with backslash as its escape. A nonzero hidden
    // id adds a second placeholder, which scanCompanyFolder binds after the pattern.
    QString sql = QStringLiteral(
        "SELECT rowid, CompanyName, city, ITPAN, EnableSED, SubName, Stockist, Add12, Add14 FROM Company "
        "WHERE CompanyName LIKE ? ESCAPE '\\' ");
    sql += filter.hiddenId == 0 ? QStringLiteral("AND (BEDRate = 0 OR BEDRate IS NULL) ")
                                : QStringLiteral("AND BEDRate = ? ");
    return sql + QStringLiteral("ORDER BY CompanyName");
}

QString likePrefix(const QString& text)
{
    // Escapes the LIKE wildcards and the escape sign itself so typed text matches literally, then
    // adds the trailing wildcard. For example, "A_b" becomes "A\_b%", and an empty search becomes
    // "%", which matches every name.
    QString escaped;
    for (const QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    return escaped + u'%';
}

QString readGstin(const Database& db, qint64 rowid)
{
    try {
        // A failed read gives an empty GSTIN instead of failing the folder.
        return db.scalar(QStringLiteral("SELECT DutyType FROM Company WHERE rowid = ?"), {rowid}).toString();
    } catch (const DbError&) {
        return {};
    }
}

std::optional<FinancialYearDates> readYearQuietly(const Database& db)
{
    try {
        return readFinancialYear(db);
    } catch (const DbError&) {
        return std::nullopt;
    }
}

// The stamp is written only where it differs, so a listing that finds every
// stamp current writes nothing to the file.
void stampYearStart(Database& db, const QDate& start)
{
    try {
        // IS NOT compares NULL as a value, so rows whose OD2 is empty are stamped too.
        db.execute(QStringLiteral("UPDATE Company SET OD2 = ? WHERE OD2 IS NOT ?"), {start, start});
    } catch (const DbError&) {
        // a read-only database keeps its old stamp; nothing reads it
    }
}

}  // namespace

QString companyDatabasePath(const QString& folder)
{
    return fileInFolder(folder, files::kCompanyDatabase);
}

FolderWalk walkFolders(const QString& startFolder)
{
    FolderWalk walk;
    const QFileInfo start(startFolder);
    if (startFolder.isEmpty() || !start.isDir()) {
        walk.failures.push_back({kPathNotFound, QStringLiteral("Path not found")});
        return walk;
    }
    // The start is made absolute and cleaned, and every listed path is built on it.
    walk.folders.append(QDir::cleanPath(start.absoluteFilePath()));
    // Each pass lists the folders the pass before appended.
    qsizetype first = 0;
    // Example: start S holds A and B, and A holds C. The first pass lists S and appends A and B,
    // the second lists A and B and appends C, and the third lists C and appends nothing, so the
    // loop ends.
    while (first < walk.folders.size()) {
        const qsizetype last = walk.folders.size();
        for (qsizetype i = first; i < last; ++i) {
            std::error_code error;
            if (!listSubfolders(walk.folders.at(i), walk.folders, error))
                walk.failures.push_back({kPathAccessError, QStringLiteral("Path/File access error")});
        }
        first = last;
    }
    return walk;
}

QString gstStatusText(const QString& returnPeriod, const QString& audit)
{
    if (returnPeriod.isEmpty() && audit.isEmpty())
        return {};
    // One value alone still gives the whole line: ("Monthly", "") ends in "AUDIT :  ".
    return QStringLiteral("GST Return :  ") + returnPeriod + QStringLiteral("       ,          AUDIT :  ") + audit;
}

QString financialYearText(const QDate& start, const QDate& end)
{
    if (!start.isValid() || !end.isValid())
        return {};
    const QString format = QStringLiteral("dd-MM-yyyy");
    // Example: 1 April 2024 and 31 March 2025 give "01-04-2024 To 31-03-2025".
    return start.toString(format) + QStringLiteral(" To ") + end.toString(format);
}

FolderScan scanCompanyFolder(const QString& folder, const CompanyListFilter& filter)
{
    FolderScan scan;
    const QString path = companyDatabasePath(folder);
    // A folder without the database file gives an empty scan, with no database and no failure.
    if (!QFileInfo(path).isFile())
        return scan;
    try {
        scan.database = Database::open(path);
        Params params{likePrefix(filter.search)};
        // The id is bound as an int after the name pattern, matching the order of the placeholders
        // in the query.
        if (filter.hiddenId != 0)
            params.emplace_back(static_cast<int>(filter.hiddenId));
        // Row ids run parallel to rows, so the GSTIN of row i is later read by rowids[i].
        std::vector<qint64> rowids;
        auto rs = scan.database->query(companyListRowsSql(filter), params);
        while (rs.next()) {
            CompanyListRow row;
            row.companyName = rs.text(QStringLiteral("CompanyName"));
            row.databasePath = path;
            row.folder = folder;
            row.city = rs.text(QStringLiteral("city"));
            row.pan = rs.text(QStringLiteral("ITPAN"));
            row.stateName = rs.text(QStringLiteral("EnableSED"));
            row.stateCode = rs.text(QStringLiteral("SubName"));
            row.bankDetails = rs.text(QStringLiteral("Stockist"));
            row.gstStatus = gstStatusText(rs.text(QStringLiteral("Add12")), rs.text(QStringLiteral("Add14")));
            rowids.push_back(rs.integer(QStringLiteral("rowid")));
            scan.rows.push_back(std::move(row));
        }
        // A database that gives no rows stays open in the scan but is neither read for its year
        // nor stamped.
        if (scan.rows.empty())
            return scan;
        // The year is read once per database and shared by all of its rows.
        const std::optional<FinancialYearDates> year = readYearQuietly(*scan.database);
        const QString yearText = year ? financialYearText(year->start, year->end) : QString();
        for (std::size_t i = 0; i < scan.rows.size(); ++i) {
            scan.rows[i].financialYear = yearText;
            scan.rows[i].gstin = readGstin(*scan.database, rowids[i]);
        }
        // Stamping only when both dates were valid keeps an unreadable year from writing anything.
        if (!yearText.isEmpty())
            stampYearStart(*scan.database, year->start);
    } catch (const DbError& e) {
        // A failure drops any rows already read, while a database that opened stays in the scan.
        scan.rows.clear();
        scan.failure = CompanyListFailure{e.code(), e.description()};
    }
    return scan;
}

}  // namespace corvane
