/*
 * Wraps one SQLite connection so that callers run statements with positional parameters, read
 * results by column name, and get every engine failure as a DbError holding the extended result
 * code, the engine's text and what was being done. Database::open creates the connection and
 * probes it. prepare compiles one statement and binds its Params through bindValue, and execute,
 * query and scalar all go through it. A Recordset owns the prepared statement it is given,
 * finalizes it when destroyed, and keeps a pointer back to its Database to report errors through
 * fail. Transaction objects share the Database's transactionDepth_ counter, so nested units on one
 * connection form a single BEGIN IMMEDIATE ... COMMIT.
 */
#include "platform/database.h"

#include "platform/dates.h"
#include "platform/numbers.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace corvane {

namespace {

// How long a connection waits for a lock that another program holds.
constexpr int kBusyTimeoutMs = 10000;

// Prefers the connection's own message, which can be more specific, but only when the connection's
// last error is this very code. Otherwise, and when there is no handle, it falls back to the
// engine's generic text for the code.
QString engineText(sqlite3* db, int code)
{
    if (db != nullptr && sqlite3_errcode(db) == code)
        return QString::fromUtf8(sqlite3_errmsg(db));
    return QString::fromUtf8(sqlite3_errstr(code));
}

// Reports the bind result through rc instead of returning it, and the caller sets rc to SQLITE_OK
// first. Each text and blob is bound with SQLITE_TRANSIENT because the QByteArray holding it is a
// local that dies at the end of its case, so the engine must take its own copy.
void bindValue(sqlite3_stmt* st, int index, const QVariant& v, int& rc)
{
    if (!v.isValid() || v.isNull()) {
        rc = sqlite3_bind_null(st, index);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        rc = sqlite3_bind_int(st, index, v.toBool() ? 1 : 0);
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        rc = sqlite3_bind_int64(st, index, v.toLongLong());
        break;
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        rc = sqlite3_bind_int64(st, index, static_cast<sqlite3_int64>(v.toULongLong()));
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        rc = sqlite3_bind_double(st, index, v.toDouble());
        break;
    case QMetaType::QDate: {
        const QByteArray s = toIsoDate(v.toDate()).toUtf8();
        rc = sqlite3_bind_text(st, index, s.constData(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QDateTime: {
        const QByteArray s = toIsoDateTime(v.toDateTime()).toUtf8();
        rc = sqlite3_bind_text(st, index, s.constData(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        rc = sqlite3_bind_blob(st, index, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        break;
    }
    // Any type not listed above, QString included, is bound as its toString() text in UTF-8.
    default: {
        const QByteArray s = v.toString().toUtf8();
        rc = sqlite3_bind_text(st, index, s.constData(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

}  // namespace

// ---------------------------------------------------------------- DbError

DbError::DbError(int code, QString description, QString context)
    : std::runtime_error(QStringLiteral("%1 (error %2: %3)").arg(context).arg(code).arg(description).toStdString()),
      code_(code), description_(std::move(description)), context_(std::move(context))
{
}

// Example: 19 and "x" give "Error 19\n x".
QString errorMessageText(int number, const QString& description)
{
    return QStringLiteral("Error %1\n %2").arg(number).arg(description);
}

QString errorMessageText(const DbError& error)
{
    return errorMessageText(error.code(), error.description());
}

// ---------------------------------------------------------------- Database

Database::Database(sqlite3* db, QString path) : db_(db), path_(std::move(path)) {}

Database::~Database()
{
    // With sqlite3_close_v2, statements still unfinalized keep the handle alive until the last one
    // is finalized, instead of the close failing.
    sqlite3_close_v2(db_);
}

DatabasePtr Database::open(const QString& path, OpenMode mode)
{
    // FULLMUTEX puts the connection in serialized mode, so the shared handle may be used from
    // several threads.
    int flags = SQLITE_OPEN_FULLMUTEX;
    switch (mode) {
    case OpenMode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case OpenMode::ReadWriteCreate: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    case OpenMode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    }
    const QString context = QStringLiteral("opening %1").arg(path);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The message is read before closing, because the engine can return a handle even when
        // opening fails and that handle's text explains the failure. Closing a null handle does
        // nothing.
        const QString text = engineText(raw, rc);
        sqlite3_close_v2(raw);
        throw DbError(rc, text, context);
    }
    // With extended codes on, DbError codes keep the finer cases rather than only the primary
    // code. The busy timeout then makes a locked file wait up to 10 seconds before a busy error.
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    DatabasePtr db(new Database(raw, path));
    // SQLite opens lazily: read the schema now, so that a file that is not a
    // database (or is damaged) is refused at the door.
    try {
        (void)db->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const DbError& e) {
        // Re-thrown with the opening context so the failure reads as a failed open. db is released
        // as the exception leaves, which closes the connection.
        throw DbError(e.code(), e.description(), context);
    }
    return db;
}

// The path is appended to the context, for example "preparing "SELECT 1" in /x/a.mdb".
void Database::fail(int code, const QString& context) const
{
    throw DbError(code, engineText(db_, code), QStringLiteral("%1 in %2").arg(context, path_));
}

sqlite3_stmt* Database::prepare(const QString& sql, const Params& params) const
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    // Only the first statement in sql is compiled and any text after it is ignored, so several
    // statements need executeScript.
    int rc = sqlite3_prepare_v2(db_, text.constData(), static_cast<int>(text.size()), &st, nullptr);
    if (rc != SQLITE_OK)
        fail(rc, QStringLiteral("preparing \"%1\"").arg(sql));
    // Text that is empty or holds only whitespace or comments compiles to no statement, which is
    // reported as misuse.
    if (st == nullptr)
        throw DbError(SQLITE_MISUSE, QStringLiteral("empty statement"), sql);
    const int expected = sqlite3_bind_parameter_count(st);
    // The count must match exactly. Example: "SELECT * FROM t WHERE a = ? AND b = ?" with one
    // value throws SQLITE_RANGE "statement takes 2 values, 1 given" before anything is bound.
    if (expected != static_cast<int>(params.size())) {
        sqlite3_finalize(st);
        throw DbError(SQLITE_RANGE,
                      QStringLiteral("statement takes %1 values, %2 given").arg(expected).arg(params.size()), sql);
    }
    for (int i = 0; i < expected; ++i) {
        rc = SQLITE_OK;
        // Placeholders are numbered from 1 in the engine and Params from 0. On a failed bind the
        // statement is finalized before fail throws.
        bindValue(st, i + 1, params[static_cast<size_t>(i)], rc);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(st);
            fail(rc, QStringLiteral("binding value %1 of \"%2\"").arg(i + 1).arg(sql));
        }
    }
    return st;
}

int Database::execute(const QString& sql, const Params& params)
{
    sqlite3_stmt* st = prepare(sql, params);
    int rc;
    // Any rows returned are stepped through and thrown away, and the statement is finalized before
    // an error is raised. sqlite3_changes gives the rows changed by the most recent INSERT, UPDATE
    // or DELETE on this connection.
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE)
        fail(rc, QStringLiteral("executing \"%1\"").arg(sql));
    return sqlite3_changes(db_);
}

void Database::executeScript(const QString& sql)
{
    char* message = nullptr;
    // The temporary UTF-8 array lives until the end of the full expression, so its pointer stays
    // valid for the whole call. On failure the engine allocates message, which must be released
    // with sqlite3_free, and freeing null does nothing.
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        const QString text = message ? QString::fromUtf8(message) : engineText(db_, rc);
        sqlite3_free(message);
        throw DbError(rc, text, QStringLiteral("running a script in %1").arg(path_));
    }
}

Recordset Database::query(const QString& sql, const Params& params) const
{
    return Recordset(prepare(sql, params), sql, this);
}

QVariant Database::scalar(const QString& sql, const Params& params) const
{
    // rs finalizes its statement when it goes out of scope, after at most one row has been read.
    // Integer results come back as qint64, so count(*) callers read them with toLongLong.
    Recordset rs = query(sql, params);
    if (!rs.next() || rs.columnCount() == 0)
        return {};
    return rs.value(0);
}

qint64 Database::lastInsertId() const
{
    return sqlite3_last_insert_rowid(db_);
}

bool Database::tableExists(const QString& table) const
{
    // Views count too, and the name matches in any letter case.
    return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"),
                  {table})
               .toLongLong() > 0;
}

bool Database::columnExists(const QString& table, const QString& column) const
{
    return scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"), {table, column})
               .toLongLong() > 0;
}

void Database::copyTo(const QString& targetPath) const
{
    // The copy is built under a ".partial" name. A leftover file from an earlier failed copy is
    // removed first so the backup starts from nothing.
    const QString partial = targetPath + QStringLiteral(".partial");
    QFile::remove(partial);
    sqlite3* target = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(partial).constData(), &target,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(target, "main", db_, "main");
        if (backup == nullptr) {
            rc = sqlite3_errcode(target);
        } else {
            // One step of all pages: a consistent snapshot under a read lock.
            do {
                // A step of -1 copies every remaining page at once. BUSY or LOCKED means another
                // connection holds a lock, so the loop waits 50 ms and tries again. It ends at
                // SQLITE_DONE or at any other error.
                rc = sqlite3_backup_step(backup, -1);
                if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
                    sqlite3_sleep(50);
            } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
            const int finish = sqlite3_backup_finish(backup);
            // The finish result counts only when stepping completed. Otherwise the step's error is
            // kept.
            rc = (rc == SQLITE_DONE) ? finish : rc;
        }
    }
    // The text is read from the target handle before it is closed.
    const QString text = engineText(target, rc);
    sqlite3_close_v2(target);
    const QString context = QStringLiteral("copying %1 to %2").arg(path_, targetPath);
    if (rc != SQLITE_OK) {
        QFile::remove(partial);
        throw DbError(rc, text, context);
    }
    // The existing target is removed first because QFile::rename does not replace an existing
    // file.
    QFile::remove(targetPath);
    if (!QFile::rename(partial, targetPath)) {
        QFile::remove(partial);
        throw DbError(SQLITE_CANTOPEN, QStringLiteral("cannot write %1").arg(targetPath), context);
    }
}

// ---------------------------------------------------------------- Recordset

Recordset::Recordset(sqlite3_stmt* statement, QString sql, const Database* db)
    : statement_(statement), sql_(std::move(sql)), db_(db)
{
}

// The moved-from object keeps a null statement, so its destructor's finalize does nothing and the
// statement is finalized exactly once.
Recordset::Recordset(Recordset&& other) noexcept
    : statement_(other.statement_), sql_(std::move(other.sql_)), db_(other.db_), done_(other.done_)
{
    other.statement_ = nullptr;
}

Recordset& Recordset::operator=(Recordset&& other) noexcept
{
    if (this != &other) {
        sqlite3_finalize(statement_);
        statement_ = other.statement_;
        sql_ = std::move(other.sql_);
        db_ = other.db_;
        done_ = other.done_;
        other.statement_ = nullptr;
    }
    return *this;
}

Recordset::~Recordset()
{
    sqlite3_finalize(statement_);
}

bool Recordset::next()
{
    // done_ stops a finished statement from being stepped again, which would restart it from the
    // first row. It is set before fail throws, so after an error further calls return false.
    if (done_ || statement_ == nullptr)
        return false;
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return true;
    done_ = true;
    if (rc != SQLITE_DONE)
        db_->fail(rc, QStringLiteral("reading \"%1\"").arg(sql_));
    return false;
}

int Recordset::columnCount() const
{
    return sqlite3_column_count(statement_);
}

QString Recordset::columnName(int index) const
{
    return QString::fromUtf8(sqlite3_column_name(statement_, index));
}

int Recordset::columnIndex(const QString& name) const
{
    const int n = columnCount();
    for (int i = 0; i < n; ++i) {
        // With duplicate names, as in "SELECT a.id, b.id", "id" gives the first one, index 0.
        if (name.compare(QLatin1String(sqlite3_column_name(statement_, i)), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int Recordset::requireColumn(const QString& column) const
{
    const int index = columnIndex(column);
    // Getters by name throw for an unknown column rather than returning a default, so only NULL
    // values fall back to empty or zero.
    if (index < 0)
        throw DbError(SQLITE_RANGE, QStringLiteral("no column named %1").arg(column), sql_);
    return index;
}

bool Recordset::isNull(const QString& column) const
{
    return sqlite3_column_type(statement_, requireColumn(column)) == SQLITE_NULL;
}

QVariant Recordset::value(int index) const
{
    // Each value keeps the engine's storage class: integers become qint64, floats double, text
    // QString, blobs QByteArray, and NULL an invalid QVariant.
    switch (sqlite3_column_type(statement_, index)) {
    case SQLITE_INTEGER: return QVariant(static_cast<qint64>(sqlite3_column_int64(statement_, index)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(statement_, index));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_, index)),
                                          sqlite3_column_bytes(statement_, index)));
    case SQLITE_BLOB: {
        const void* data = sqlite3_column_blob(statement_, index);
        return QVariant(QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(statement_, index)));
    }
    default: return {};
    }
}

QVariant Recordset::value(const QString& column) const
{
    return value(requireColumn(column));
}

QString Recordset::text(const QString& column) const
{
    const int i = requireColumn(column);
    switch (sqlite3_column_type(statement_, i)) {
    case SQLITE_NULL: return {};
    // Floats go through plainNumberText rather than the engine's own text form. Integers and blobs
    // are returned as the engine's text of the value.
    case SQLITE_FLOAT: return plainNumberText(sqlite3_column_double(statement_, i));
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_, i)),
                                 sqlite3_column_bytes(statement_, i));
    }
}

double Recordset::number(const QString& column) const
{
    const int i = requireColumn(column);
    switch (sqlite3_column_type(statement_, i)) {
    case SQLITE_NULL: return 0.0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: return sqlite3_column_double(statement_, i);
    // Text and blob columns go through text() and readNumber.
    default: return readNumber(text(column));
    }
}

qint64 Recordset::integer(const QString& column) const
{
    const int i = requireColumn(column);
    switch (sqlite3_column_type(statement_, i)) {
    case SQLITE_NULL: return 0;
    case SQLITE_INTEGER: return sqlite3_column_int64(statement_, i);
    // Floats and text go through number() and roundHalfEven with 0 before the cast to qint64.
    default: return static_cast<qint64>(roundHalfEven(number(column), 0));
    }
}

QDate Recordset::date(const QString& column) const
{
    // A NULL gives empty text, which fromIsoDate turns into an invalid date.
    return fromIsoDate(text(column));
}

QDateTime Recordset::dateTime(const QString& column) const
{
    return fromIsoDateTime(text(column));
}

QByteArray Recordset::bytes(const QString& column) const
{
    const int i = requireColumn(column);
    if (sqlite3_column_type(statement_, i) == SQLITE_NULL)
        return {};
    const void* data = sqlite3_column_blob(statement_, i);
    return QByteArray(static_cast<const char*>(data), sqlite3_column_bytes(statement_, i));
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Database& db) : db_(db)
{
    // Only the outermost unit begins a transaction. If BEGIN throws, the constructor never
    // finishes, so the depth is not raised and no destructor runs.
    if (db_.transactionDepth_ == 0) {
        // IMMEDIATE takes the write lock now, so two programs saving at once
        // wait for each other instead of failing half-way through.
        db_.execute(QStringLiteral("BEGIN IMMEDIATE"));
        outermost_ = true;
    }
    ++db_.transactionDepth_;
}

Transaction::~Transaction()
{
    if (finished_)
        return;
    --db_.transactionDepth_;
    // The ROLLBACK result is ignored because a destructor may run while an exception unwinds and
    // must not throw. If autocommit is already on, an earlier rollback has ended the transaction
    // and nothing is left to undo.
    if (sqlite3_get_autocommit(db_.db_) == 0) {
        // An inner unit that did not commit spoils the whole unit: roll back now,
        // and the outer commit will then fail instead of writing half a save.
        sqlite3_exec(db_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void Transaction::commit()
{
    if (finished_)
        return;
    // Autocommit back on means no engine transaction is open any more, so an inner unit's rollback
    // has already undone the work. finished_ is set and the depth lowered before throwing, so the
    // destructor does nothing more.
    if (sqlite3_get_autocommit(db_.db_) != 0) {
        finished_ = true;
        --db_.transactionDepth_;
        throw DbError(SQLITE_ABORT, QStringLiteral("the transaction was rolled back by an inner unit of work"),
                      QStringLiteral("committing in %1").arg(db_.path()));
    }
    // Inner units only mark themselves finished. If the outermost COMMIT throws, finished_ stays
    // false, and the destructor lowers the depth and rolls back.
    if (outermost_)
        db_.execute(QStringLiteral("COMMIT"));
    finished_ = true;
    --db_.transactionDepth_;
}

}  // namespace corvane
