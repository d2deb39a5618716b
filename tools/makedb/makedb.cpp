// Build-time tool: makes a database file of the installation from its SQL.
//
//   makedb fresh <target.mdb> <schema.sql> <resource folder>
//   makedb sync  <target.mdb> <schema.sql> <resource folder>
//
// `fresh` writes the database anew (the template company database, which
// holds no user data). `sync` creates a missing database, and brings an
// existing one up to its SQL without touching the rows it holds: missing
// tables are created with the SQL's rows, missing columns and indexes are
// added. The SQL may call readfile('name') to store a file of the resource
// folder (a picture) as a blob.

#include "platform/database.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sqlite3.h>

#include <cstdio>

using corvane::Database;
using corvane::DatabasePtr;
using corvane::DbError;

namespace {

QString g_resourceFolder;

// SQLite callback for the SQL function readfile(name), registered with exactly one argument: it
// returns the bytes of the named file in the resource folder as a blob, or raises an SQL error
// that aborts the statement calling it.
void readfileFunction(sqlite3_context* context, int /*argc*/, sqlite3_value** argv)
{
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])));
    QFile file(QDir(g_resourceFolder).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        const QByteArray message = QStringLiteral("cannot read resource %1").arg(file.fileName()).toUtf8();
        sqlite3_result_error(context, message.constData(), -1);
        return;
    }
    const QByteArray data = file.readAll();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because `data` is freed when
    // this function returns.
    sqlite3_result_blob(context, data.constData(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
}

// Creates `path` from the SQL script, replacing whatever was there.
void buildFresh(const QString& path, const QString& script)
{
    // Building into a side file means a failed script leaves any existing file at `path` in place;
    // only a completed build replaces it.
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    {
        DatabasePtr db = Database::open(partial, Database::OpenMode::ReadWriteCreate);
        // Registered before the script runs, because the script may call readfile() while
        // inserting rows.
        sqlite3_create_function(db->handle(), "readfile", 1, SQLITE_UTF8, nullptr, readfileFunction, nullptr, nullptr);
        // The whole script runs in one transaction, so an error leaves no half-filled database to
        // be renamed.
        corvane::Transaction tx(*db);
        db->executeScript(script);
        tx.commit();
    }
    // QFile::rename does not overwrite an existing file, so the old one is removed first.
    QFile::remove(path);
    if (!QFile::rename(partial, path))
        throw DbError(1, QStringLiteral("cannot write %1").arg(path), QStringLiteral("building"));
}

// Doubles embedded double quotes and wraps the result in double quotes, e.g. a"b becomes "a""b",
// so any name can be spliced into SQL.
QString quoted(const QString& identifier)
{
    QString q = identifier;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// Adds to the database at `path` whatever the freshly built `reference` has and it lacks.
void syncInto(const QString& path, const QString& reference)
{
    DatabasePtr db = Database::open(path);
    // ATTACH and DETACH stay outside the transaction, since SQLite refuses both while one is open.
    db->execute(QStringLiteral("ATTACH DATABASE ? AS fresh"), {reference});
    corvane::Transaction tx(*db);

    QStringList tables;
    {
        // Skips SQLite's internal tables such as sqlite_sequence; the underscore is escaped
        // because in LIKE it matches any single character.
        auto rs = db->query(QStringLiteral("SELECT name FROM fresh.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"));
        while (rs.next())
            tables << rs.text(QStringLiteral("name"));
    }
    for (const QString& table : tables) {
        // NOCASE because SQLite table names are case-insensitive, so Items and items are one
        // table.
        if (!db->scalar(QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"), {table}).toInt()) {
            const QString sql = db->scalar(QStringLiteral("SELECT sql FROM fresh.sqlite_master WHERE type = 'table' AND name = ?"), {table}).toString();
            db->execute(sql);
            // SELECT * copies column by column in order, which matches because the new table was
            // just created from the same CREATE statement.
            db->execute(QStringLiteral("INSERT INTO main.%1 SELECT * FROM fresh.%1").arg(quoted(table)));
            std::printf("  added table %s\n", qPrintable(table));
            continue;
        }
        auto columns = db->query(QStringLiteral("SELECT name, type, dflt_value FROM pragma_table_info(?, 'fresh')"), {table});
        while (columns.next()) {
            const QString column = columns.text(QStringLiteral("name"));
            if (db->scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info(?, 'main') WHERE name = ? COLLATE NOCASE"), {table, column}).toInt())
                continue;
            const char* collation = nullptr;
            sqlite3_table_column_metadata(db->handle(), "fresh", table.toUtf8().constData(), column.toUtf8().constData(),
                                          nullptr, &collation, nullptr, nullptr, nullptr);
            QString declaration = quoted(column) + u' ' + columns.text(QStringLiteral("type"));
            if (!columns.isNull(QStringLiteral("dflt_value")))
                declaration += QStringLiteral(" DEFAULT ") + columns.text(QStringLiteral("dflt_value"));
            if (collation != nullptr && QString::fromUtf8(collation).compare(QLatin1String("BINARY"), Qt::CaseInsensitive) != 0)
                declaration += QStringLiteral(" COLLATE ") + QString::fromUtf8(collation);
            db->execute(QStringLiteral("ALTER TABLE main.%1 ADD COLUMN %2").arg(quoted(table), declaration));
            std::printf("  added column %s.%s\n", qPrintable(table), qPrintable(column));
        }
    }
    // Indexes that SQLite makes itself for UNIQUE or PRIMARY KEY constraints have NULL sql and
    // come with their table, so only declared indexes are copied.
    auto indexes = db->query(QStringLiteral("SELECT name, sql FROM fresh.sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
    while (indexes.next()) {
        const QString name = indexes.text(QStringLiteral("name"));
        if (!db->scalar(QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE"), {name}).toInt())
            db->execute(indexes.text(QStringLiteral("sql")));
    }
    tx.commit();
    db->execute(QStringLiteral("DETACH DATABASE fresh"));
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exit code 2 means wrong usage and 1 means a failed build or sync.
    if (args.size() != 5 || (args[1] != QLatin1String("fresh") && args[1] != QLatin1String("sync"))) {
        std::fprintf(stderr, "usage: makedb fresh|sync <target.mdb> <schema.sql> <resource folder>\n");
        return 2;
    }
    const QString target = args[2];
    g_resourceFolder = args[4];
    QFile sqlFile(args[3]);
    if (!sqlFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "makedb: cannot read %s\n", qPrintable(args[3]));
        return 1;
    }
    const QString script = QString::fromUtf8(sqlFile.readAll());
    // The target's folder may not exist yet; the .partial and .reference files are written beside
    // the target.
    QDir().mkpath(QFileInfo(target).absolutePath());
    try {
        // A sync with no existing target falls back to a fresh build.
        if (args[1] == QLatin1String("fresh") || !QFileInfo::exists(target)) {
            buildFresh(target, script);
        } else {
            // The reference is a complete fresh build that syncInto compares against and copies
            // from; it is removed whether the sync succeeds or throws.
            const QString reference = target + QStringLiteral(".reference");
            buildFresh(reference, script);
            try {
                syncInto(target, reference);
            } catch (...) {
                QFile::remove(reference);
                // Rethrown so that the outer handler still reports the error after the cleanup.
                throw;
            }
            QFile::remove(reference);
        }
    } catch (const DbError& e) {
        std::fprintf(stderr, "makedb: %s: %s\n", qPrintable(target), e.what());
        return 1;
    }
    return 0;
}
