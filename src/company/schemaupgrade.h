#pragma once
// The schema upgrade of company databases. A company database is a copy of
// the template made years ago, while the program has since gained tables and
// columns; at every opening a fixed list of steps brings it up to the current
// schema. Each step either adds columns to a table or creates a table. The
// list keeps no version and asks the catalogue nothing: every step simply
// runs, and what the engine rejects (a column or table that exists already, a
// table that does not exist, a read-only file) is passed over silently.
//
// SQLite adds one column per ALTER TABLE, so each column of an add-columns
// step is added on its own: a column that exists already never keeps the
// other columns of its step from being added.
//
// Two steps work on the print staging table `Printing` of the register
// database, all others on the company database.

#include "shell/session.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace corvane {

struct UpgradeColumn {
    enum class Type { Double, Text, Memo, DateTime };
    QString name;
    Type type;
};

struct UpgradeStep {
    enum class Target { Company, Register };
    enum class Kind { AddColumns, CreateTable };
    Target target;
    Kind kind;
    QString table;
    std::vector<UpgradeColumn> columns;
};

/// The upgrade list, in the order in which it runs.
[[nodiscard]] const std::vector<UpgradeStep>& companyUpgradeSteps();

/// The SQL column declaration of an upgrade column, e.g. `"OM1" TEXT COLLATE NOCASE`.
[[nodiscard]] QString columnDeclaration(const UpgradeColumn& column);

/// Runs one step on `db`, ignoring every failure; returns how many columns or
/// tables it added.
int runUpgradeStep(Database& db, const UpgradeStep& step);

/// Runs the whole list: the company steps on `company`, the register steps on
/// `registerDb`; a null database makes its steps fail silently, like a
/// database that cannot be written. Never throws and never reports; returns
/// how many columns and tables were added (0 on a current database).
int UpgradeCompanySchema(Database* company, Database* registerDb);

/// The same for a session: `CompanyDb` and `CompanyListDb`, as the opening
/// of a company runs it once the company's database is open.
int UpgradeCompanySchema(Session& session);

/// The step that adds the country and address columns to the `Company` row;
/// company creation applies it to the template before copying it.
[[nodiscard]] const UpgradeStep& companyRowUpgradeStep();

}  // namespace corvane
