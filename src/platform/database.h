#pragma once
// The data layer: one SQLite database file opened by the program, with
// statements that take their values only as bound parameters, rows read by
// column name, and errors that carry the engine's number and text.
//
// Every database the system keeps (the register `Companies12.mdb`, the branding
// `Package.mdb`, each company's `Zevaverezu12.mdb`, ...) is reached through a
// `Database`. Several programs may use one file at the same time: a connection
// waits for a lock held by another one instead of failing at once.
//
//   auto db = Database::open(folder + "/Package.mdb");
//   auto rs = db->query("SELECT * FROM Develop");
//   if (rs.next()) name = rs.text("Company");

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <memory>
#include <stdexcept>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace corvane {

/// A failed call into the database engine. `code()` is the engine's (extended)
/// result code and `description()` its own text; `context()` says what we were
/// doing, for example "opening /x/Package.mdb".
class DbError : public std::runtime_error {
public:
    DbError(int code, QString description, QString context);

    [[nodiscard]] int code() const { return code_; }
    [[nodiscard]] const QString& description() const { return description_; }
    [[nodiscard]] const QString& context() const { return context_; }

private:
    int code_;
    QString description_;
    QString context_;
};

/// The engine's code for a database that cannot be opened.
inline constexpr int kDbCantOpen = 14;

/// Values bound to the `?` placeholders of a statement, in order.
/// A null QVariant binds NULL; QDate binds "yyyy-MM-dd", QDateTime
/// "yyyy-MM-dd hh:mm:ss"; bool binds 1 or 0; QByteArray binds a blob.
using Params = std::vector<QVariant>;

class Database;

/// A statement being read row by row, like a forward-only record set.
/// Getters take a column name (any letter case) and never fail on NULL:
/// text gives "", numbers give 0, dates give an invalid QDate.
class Recordset {
public:
    Recordset(Recordset&& other) noexcept;
    Recordset& operator=(Recordset&& other) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    ~Recordset();

    /// Moves to the next row; false when there is none. Throws DbError.
    bool next();

    [[nodiscard]] int columnCount() const;
    [[nodiscard]] QString columnName(int index) const;
    /// Index of a column by name (case-insensitive), or -1.
    [[nodiscard]] int columnIndex(const QString& name) const;
    [[nodiscard]] bool hasColumn(const QString& name) const { return columnIndex(name) >= 0; }

    [[nodiscard]] bool isNull(const QString& column) const;
    [[nodiscard]] QString text(const QString& column) const;
    /// A number column, or a text column read as its leading number.
    [[nodiscard]] double number(const QString& column) const;
    [[nodiscard]] qint64 integer(const QString& column) const;
    [[nodiscard]] QDate date(const QString& column) const;
    [[nodiscard]] QDateTime dateTime(const QString& column) const;
    [[nodiscard]] QByteArray bytes(const QString& column) const;
    [[nodiscard]] QVariant value(const QString& column) const;
    [[nodiscard]] QVariant value(int index) const;

private:
    friend class Database;
    Recordset(sqlite3_stmt* statement, QString sql, const Database* db);
    int requireColumn(const QString& column) const;

    sqlite3_stmt* statement_ = nullptr;
    QString sql_;
    const Database* db_ = nullptr;
    bool done_ = false;
};

/// One open database file. Created by `open()`; shared by the windows that use
/// it through `std::shared_ptr`, and closed when the last user lets go.
class Database {
public:
    enum class OpenMode {
        ReadWrite,        ///< the file must exist
        ReadWriteCreate,  ///< a missing file is created empty
        ReadOnly,
    };

    /// Opens a database file and checks that it really is one, so that a
    /// missing or damaged file fails here and not at the first query.
    static std::shared_ptr<Database> open(const QString& path, OpenMode mode = OpenMode::ReadWrite);

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    [[nodiscard]] const QString& path() const { return path_; }

    /// Runs one statement that returns no rows; gives the number of rows changed.
    int execute(const QString& sql, const Params& params = {});
    /// Runs several statements of fixed program text (schema scripts); no parameters.
    void executeScript(const QString& sql);
    /// Prepares a query and binds its parameters; read it with `next()`.
    [[nodiscard]] Recordset query(const QString& sql, const Params& params = {}) const;
    /// The first column of the first row, or a null QVariant when there is no row.
    [[nodiscard]] QVariant scalar(const QString& sql, const Params& params = {}) const;

    [[nodiscard]] qint64 lastInsertId() const;
    [[nodiscard]] bool tableExists(const QString& table) const;
    [[nodiscard]] bool columnExists(const QString& table, const QString& column) const;

    /// Writes a consistent copy of the whole database to `targetPath`, even while
    /// other connections are using it. The copy is written beside the target and
    /// renamed into place, so a failed copy never leaves a half-written file.
    void copyTo(const QString& targetPath) const;

    [[nodiscard]] bool inTransaction() const { return transactionDepth_ > 0; }

    [[nodiscard]] sqlite3* handle() const { return db_; }

private:
    friend class Transaction;
    friend class Recordset;
    Database(sqlite3* db, QString path);
    [[noreturn]] void fail(int code, const QString& context) const;
    sqlite3_stmt* prepare(const QString& sql, const Params& params) const;

    sqlite3* db_ = nullptr;
    QString path_;
    int transactionDepth_ = 0;
};

using DatabasePtr = std::shared_ptr<Database>;

/// A unit of work: everything executed while it lives lands together, or not at
/// all. It rolls back when destroyed without `commit()` (an exception unwinding
/// a save). A transaction started while another is open on the same database
/// joins it: only the outermost commit writes, and a rollback anywhere undoes
/// the whole unit.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& db_;
    bool outermost_ = false;
    bool finished_ = false;
};

/// The message box text the system shows for a trapped error:
/// "Error " + number + line break + " " + description.
[[nodiscard]] QString errorMessageText(int number, const QString& description);
[[nodiscard]] QString errorMessageText(const DbError& error);

}  // namespace corvane
