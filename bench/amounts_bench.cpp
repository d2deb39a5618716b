// How fast amounts are written out: registers and reports format every total
// they show, and bills word their net amount.

#include "shell/amountformat.h"
#include "shell/amountinwords.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// One million amounts spread from paise to crores, with paise.
std::vector<double> amounts()
{
    std::vector<double> v;
    v.reserve(1000000);
    unsigned long long x = 88172645463325252ULL;
    for (int i = 0; i < 1000000; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        v.push_back(static_cast<double>(x % 100000000000ULL) / 100.0);  // up to 99,99,99,999.99
    }
    return v;
}

void FormatIndianAmountMillion(benchmark::State& state)
{
    const auto values = amounts();
    for (auto _ : state) {
        for (double a : values)
            benchmark::DoNotOptimize(corvane::FormatIndianAmount(a));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(FormatIndianAmountMillion)->Unit(benchmark::kMillisecond);

void AmountInWordsMillion(benchmark::State& state)
{
    const auto values = amounts();
    for (auto _ : state) {
        for (double a : values)
            benchmark::DoNotOptimize(corvane::AmountInWords(a));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}
BENCHMARK(AmountInWordsMillion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
