// The journal's date sort ("Zoradiť" > "Dátum - vzostupne") of 2,500 to
// 50,000 entries of one year, many on the same day, in the order the
// journal's exchange passes give, timed with the program's real clock
// around the sort alone (the journal is built anew, untimed, for each run,
// so its entries come from memory as they do in the window). Beside it the
// order computed on the keys alone, and the literal passes on the smaller
// sizes, to show the growth they had.
// 50,000 entries must be sorted within 50 ms on one core; after the run a
// line says whether the median (or the quickest run without repetitions)
// met the bound.
#include "kasor/exchangeorder.h"
#include "kasor/journaloverview.h"

#include "testsupport/bench/benchmain.h"
#include "testsupport/fixtures/journalfiles.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>

using namespace dennikid;
using namespace dennikskupina;

namespace {

constexpr int kBoundEntries = 50000;
constexpr double kBoundMs = 50.0;

// A year's entries in the order they were typed: mostly by date, but
// statements typed late and corrections put many days out of place.
std::vector<double> daysOf(int count)
{
    std::mt19937 random(count);
    std::uniform_int_distribution<int> day(0, 364);
    std::vector<double> days(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        days[std::size_t(i)] = 45292 + (i % 4 == 0 ? day(random) : 365 * i / count) + 0.5;
    return days;
}

TDennikList journalOf(const std::vector<double>& days)
{
    TDennikList list;
    for (std::size_t i = 0; i < days.size(); ++i)
        list.Add(fixtures::journalEntry(days[i], {fixtures::journalValue(kDoklad, kIdentifikacia, 0.0, false, 1, -1,
                                                                         QStringLiteral("D-%1").arg(i)),
                                                  fixtures::journalValue(kPokladnicaPrijem, kHotovost, 10.0)}));
    return list;
}

void BM_SortJournalByDate(benchmark::State& state)
{
    const std::vector<double> days = daysOf(int(state.range(0)));
    for (auto _ : state) {
        TDennikList list = journalOf(days);
        const auto start = std::chrono::steady_clock::now();
        journaloverview::ZoradZaznamy(list, true);
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(list.Items(0));
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.SetComplexityN(state.range(0));
}

// The order alone, on the keys: what the sort computes, without reaching
// into the entries.
void BM_ExchangeOrderOfKeys(benchmark::State& state)
{
    std::vector<int64_t> keys;
    for (const double d : daysOf(int(state.range(0))))
        keys.push_back(int64_t(d));
    for (auto _ : state) {
        const std::vector<int> order = exchangeorder::order(keys, true);
        benchmark::DoNotOptimize(order.data());
    }
    state.SetComplexityN(state.range(0));
}

// The passes themselves, on the keys alone (the cheapest they can be).
void BM_LiteralExchangePasses(benchmark::State& state)
{
    const std::vector<double> days = daysOf(int(state.range(0)));
    std::vector<int64_t> keys;
    for (const double d : days)
        keys.push_back(int64_t(d));
    for (auto _ : state) {
        std::vector<int64_t> k = keys;
        const int n = int(k.size());
        for (int i = 0; i + 1 < n; ++i)
            for (int j = i; j < n; ++j)
                if (k[std::size_t(i)] > k[std::size_t(j)])
                    std::swap(k[std::size_t(i)], k[std::size_t(j)]);
        benchmark::DoNotOptimize(k.data());
    }
    state.SetComplexityN(state.range(0));
}

// The console output, then the bound on the largest journal.
class BoundReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0
                || run.run_name.function_name != "BM_SortJournalByDate"
                || run.run_name.args != std::to_string(kBoundEntries))
                continue;
            const double ms = run.GetAdjustedRealTime(); // in the benchmark's unit
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                median_ = ms;
            else if (run.run_type == Run::RT_Iteration && (quickest_ == 0.0 || ms < quickest_))
                quickest_ = ms;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double ms = median_ > 0.0 ? median_ : quickest_;
        if (ms <= 0.0)
            return;
        std::printf("\nDate sort of %d entries: %.2f ms (%s), bound %.0f ms: %s\n", kBoundEntries, ms,
                    median_ > 0.0 ? "median" : "quickest run", kBoundMs, ms <= kBoundMs ? "met" : "MISSED");
    }

private:
    double median_ = 0.0;
    double quickest_ = 0.0;
};

} // namespace

BENCHMARK(BM_SortJournalByDate)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(kBoundEntries)
    ->Complexity(benchmark::oNLogN)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExchangeOrderOfKeys)
    ->Arg(2500)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(kBoundEntries)
    ->Complexity(benchmark::oNLogN)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiteralExchangePasses)->Arg(2500)->Arg(10000)->Complexity(benchmark::oNSquared)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BoundReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
