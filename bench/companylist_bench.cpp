// Walking a data folder of 500 company folders and listing every company, as
// each showing and each refresh of the company list does: the folder walk,
// then for each folder the opening of its database, the company query, the
// financial year and the start-date stamp. Every second folder sits one level
// deeper, in a branch folder, so the walk has more than one level to cover.

#include "company/companylist.h"
#include "platform/database.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kCompanies = 500;

QString makeDataFolder(const QTemporaryDir& dir)
{
    const QString data = QDir(dir.path()).filePath(QStringLiteral("Data"));
    auto templateDb =
        corvane::Database::open(QStringLiteral(CORVANE_TEMPLATE_DATABASE), corvane::Database::OpenMode::ReadOnly);
    for (int i = 1; i <= kCompanies; ++i) {
        const QString branch = i % 2 == 0 ? QStringLiteral("Branch %1/").arg(i % 10) : QString();
        const QString folder = QDir(data).filePath(branch + QStringLiteral("Data %1").arg(i));
        QDir().mkpath(folder);
        const QString file = corvane::companyDatabasePath(folder);
        templateDb->copyTo(file);
        auto db = corvane::Database::open(file);
        db->execute(QStringLiteral("UPDATE Company SET CompanyName = ?, city = ?"),
                    {QStringLiteral("Company %1").arg(i), QStringLiteral("Jaipur")});
        db->execute(QStringLiteral("UPDATE FinancialYear SET StartDate = '2024-04-01', EndDate = '2025-03-31'"));
    }
    return data;
}

std::size_t listCompanies(const QString& data)
{
    std::size_t listed = 0;
    for (const QString& folder : corvane::walkFolders(data).folders)
        listed += corvane::scanCompanyFolder(folder, {}).rows.size();
    return listed;
}

// The first listing of fresh copies, which stamps the start date into every
// database (one small write each).
void CompanyListFirstListing(benchmark::State& state)
{
    std::size_t listed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString data = makeDataFolder(dir);
        state.ResumeTiming();
        listed = listCompanies(data);
    }
    if (listed != kCompanies)
        state.SkipWithError("not every company was listed");
    state.counters["companies"] = static_cast<double>(listed);
}
BENCHMARK(CompanyListFirstListing)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every later listing (a refresh, a search letter, the next showing): the
// stamps are current, so nothing is written.
void CompanyListWalkAndFill(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString data = makeDataFolder(dir);
    (void)listCompanies(data);
    std::size_t listed = 0;
    for (auto _ : state) {
        listed = listCompanies(data);
        benchmark::DoNotOptimize(listed);
    }
    if (listed != kCompanies)
        state.SkipWithError("not every company was listed");
    state.counters["companies"] = static_cast<double>(listed);
    state.counters["per_company"] = benchmark::Counter(static_cast<double>(state.iterations() * kCompanies),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(CompanyListWalkAndFill)->Unit(benchmark::kMillisecond);

// The walk alone, without opening any database.
void CompanyListWalkOnly(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString data = makeDataFolder(dir);
    for (auto _ : state)
        benchmark::DoNotOptimize(corvane::walkFolders(data).folders.size());
}
BENCHMARK(CompanyListWalkOnly)->Unit(benchmark::kMillisecond);

}  // namespace
