// How the grid's data core copes with a large register: 100,000 rows of 10
// columns filled, sorted by a number and by a text column, filtered, and a
// whole numeric column rewritten (which recomputes its total), and how much
// memory a cell takes.

#include "controls/gridmodel.h"


#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <unistd.h>

using namespace corvane;

namespace {

// Each row has ten columns, so every measured figure covers a million cells.
constexpr int kRows = 100000;

// Builds the row texts once per benchmark, outside the timed loops. Each row is ten tab-separated
// fields in the order addColumns declares, drawn from a xorshift sequence with a fixed seed, so
// every run fills, sorts and filters the same data.
QStringList rowTexts()
{
    QStringList rows;
    rows.reserve(kRows);
    unsigned long long x = 88172645463325252ULL;
    for (int i = 0; i < kRows; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        // The seventh field pads the day 1 + x % 28 to two digits, so every date lies between
        // 01-03-2024 and 28-03-2024. The third field ends in ".50", for example 1234.50 when x %
        // 1000000 is 1234.
        rows << QStringLiteral("Party %1\t%2\t%3.50\t%4\tItem %5\t%6\t%7-03-2024\t%8\tNote\t%9")
                    .arg(x % 5000)
                    .arg(i)
                    .arg(x % 1000000)
                    .arg(x % 3)
                    .arg(x % 777)
                    .arg((x >> 8) % 100)
                    .arg(1 + (x % 28), 2, 10, QChar(u'0'))
                    .arg(x % 2)
                    .arg(x % 10);
    }
    return rows;
}

void addColumns(GridModel& g)
{
    g.AddColumn("Party", 2000);
    g.AddColumn("No", 800, 6, GridColType::Numeric);
    g.AddColumn("Amount", 1200, 6, GridColType::Numeric, "0.00");
    g.AddColumn("Type", 500);
    g.AddColumn("Item", 1500);
    g.AddColumn("Qty", 800, 6, GridColType::Numeric);
    g.AddColumn("Date", 1000, 4, GridColType::Date);
    g.AddColumn("Ok", 400, 4, GridColType::CheckBox);
    g.AddColumn("Note", 1000);
    g.AddColumn("Grade", 500);
}

// Redraw is off for the whole load and turned back on once. Clear comes first so that each timed
// fill in GridAddRows starts from an emptied grid.
void fill(GridModel& g, const QStringList& rows)
{
    g.setRedraw(false);
    g.Clear();
    for (const QString& r : rows)
        g.AddItem(r);
    g.setRedraw(true);
}

// Resident set size in KiB, Linux only. The second number in /proc/self/statm counts resident
// pages, which is multiplied by the page size in KiB, so 1,000 pages of 4,096 bytes give 4,000
// KiB. An unreadable file gives 0.
long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void GridMemoryPerCell(benchmark::State& state)
{
    const QStringList rows = rowTexts();
    for (auto _ : state) {
        const long before = residentKiB();
        auto* g = new GridModel;
        addColumns(*g);
        fill(*g, rows);
        const long after = residentKiB();
        // The growth is spread over all cells: a rise of 80,000 KiB gives 80,000 × 1024 /
        // 1,000,000 ≈ 82 bytes per cell. The row texts are not counted because they were built
        // before the first reading.
        state.counters["bytes_per_cell"] = static_cast<double>(after - before) * 1024.0 / (kRows * 10.0);
        state.counters["format_entries"] = g->CellFormatTable().size();
        state.counters["sizeof_cell"] = sizeof(GridCell);
        delete g;
    }
}
// First, before other runs leave freed memory behind for it to reuse.
BENCHMARK(GridMemoryPerCell)->Unit(benchmark::kMillisecond)->Iterations(1);

void GridAddRows(benchmark::State& state)
{
    const QStringList rows = rowTexts();
    GridModel g;
    addColumns(g);
    for (auto _ : state)
        fill(g, rows);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(GridAddRows)->Unit(benchmark::kMillisecond);

void GridSortNumber(benchmark::State& state)
{
    const QStringList rows = rowTexts();
    GridModel g;
    addColumns(g);
    fill(g, rows);
    // dir alternates 2, 1, 2, … through 3 − dir, so consecutive sorts never get the same direction
    // value.
    int dir = 2;
    for (auto _ : state) {
        g.Sort(2, dir);
        dir = 3 - dir;
    }
}
BENCHMARK(GridSortNumber)->Unit(benchmark::kMillisecond);

void GridSortText(benchmark::State& state)
{
    const QStringList rows = rowTexts();
    GridModel g;
    addColumns(g);
    fill(g, rows);
    int dir = 2;
    for (auto _ : state) {
        g.Sort(0, dir);
        dir = 3 - dir;
    }
}
BENCHMARK(GridSortText)->Unit(benchmark::kMillisecond);

void GridFilter(benchmark::State& state)
{
    const QStringList rows = rowTexts();
    GridModel g;
    addColumns(g);
    fill(g, rows);
    // FilterOff ends each iteration, so every filter starts from the full 100,000 rows.
    for (auto _ : state) {
        g.FilterOn("PARTY 1", 0, 5);
        g.FilterOff();
    }
}
BENCHMARK(GridFilter)->Unit(benchmark::kMillisecond);

void GridRewriteColumnTotals(benchmark::State& state)
{
    const QStringList rows = rowTexts();
    GridModel g;
    addColumns(g);
    fill(g, rows);
    // Redraw stays off for every iteration, as it does inside fill.
    g.setRedraw(false);
    int round = 0;
    for (auto _ : state) {
        // The value changes each round (round 1 gives "1.25", round 7 gives "0.25"), so no round
        // writes what the cells already hold.
        const QString text = QString::number(++round % 7) + QStringLiteral(".25");
        for (int r = 0; r < kRows; ++r)
            g.setCellText(r, 5, text);
        benchmark::DoNotOptimize(g.TotalsCol(5));
    }
}
BENCHMARK(GridRewriteColumnTotals)->Unit(benchmark::kMillisecond);

}  // namespace
