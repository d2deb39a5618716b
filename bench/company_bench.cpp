// Opening a company database and running the full schema upgrade list on it,
// as every opening of a company does. The database is a fresh copy of the
// template, so every step is rejected: the cost of an opening with nothing
// to add.

#include "company/schemaupgrade.h"
#include "platform/database.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kOpenings = 100;

void CompanyOpenWithUpgrade(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString templatePath = QStringLiteral(CORVANE_TEMPLATE_DATABASE);
    const QString companyPath = QDir(dir.path()).filePath(QStringLiteral("Zevaverezu12.mdb"));
    const QString registerPath = QDir(dir.path()).filePath(QStringLiteral("Companies12.mdb"));
    corvane::Database::open(templatePath, corvane::Database::OpenMode::ReadOnly)->copyTo(companyPath);
    corvane::Database::open(QStringLiteral(CORVANE_REGISTER_DATABASE), corvane::Database::OpenMode::ReadOnly)
        ->copyTo(registerPath);
    auto registerDb = corvane::Database::open(registerPath);
    int added = 0;
    for (auto _ : state) {
        for (int i = 0; i < kOpenings; ++i) {
            auto company = corvane::Database::open(companyPath);
            added += corvane::UpgradeCompanySchema(company.get(), registerDb.get());
        }
    }
    state.counters["added"] = added;
    state.counters["per_opening"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kOpenings), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(CompanyOpenWithUpgrade)->Unit(benchmark::kMillisecond);

}  // namespace
