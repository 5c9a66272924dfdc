// House water totals and the duplicate-serial sweep over associations of
// 500 to 2,000 flats with four meters each (two cold, two hot water).
#include "common/model/najomnik.h"
#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"
#include "hydrel/duplicateserial.h"
#include "hydrel/housetotals.h"
#include "testsupport/fixtures/records.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct House {
    NajomnikList najomnici;
    VodaList_t voda;
};

// Every flat has its own serials; one flat in a hundred shares a cold-water
// serial with the flat before it, so the sweep finds duplicates too.
std::unique_ptr<House> makeHouse(int flats)
{
    auto house = std::make_unique<House>();
    const double jan1 = tdate::encode(2024, 1, 1), jul1 = tdate::encode(2024, 7, 1),
                 dec31 = tdate::encode(2024, 12, 31);
    for (int f = 0; f < flats; ++f) {
        const uint32_t id = uint32_t(10000 + f);
        fixtures::addOwner(house->najomnici, id, 1);
        VodaItems* v = &fixtures::addWater(house->voda, id, 1);
        for (int m = 0; m < 4; ++m) {
            const int medium = m < 2 ? 1 : 2;
            const QString serial = (m == 0 && f % 100 == 1) ? QStringLiteral("S%1-0").arg(f - 1)
                                                            : QStringLiteral("S%1-%2").arg(f).arg(m);
            const double start = 10.0 * m + f % 7, middle = start + 15.0 + f % 5, end = middle + 20.0;
            const double days[] = {jan1, jul1, dec31};
            const double values[] = {start, middle, end};
            const int odberMiesto = 1 + m % 2;
            for (int r = 0; r < 3; ++r)
                v->AddStav(fixtures::reading(days[r], odberMiesto, serial, medium, values[r], r == 0 ? 1 : 2));
            // Two price periods per year, prices per kind and billing group.
            for (int half = 0; half < 2; ++half) {
                const double spotreba = values[half + 1] - values[half];
                const double price = medium == 1 ? 1.85 + 0.1 * half : 5.4 + 0.2 * half;
                v->AddVyuct(fixtures::meterRow(medium, half ? jul1 : jan1, half ? dec31 : jul1, serial, spotreba,
                                               spotreba * price, 1 + f % 2, odberMiesto));
            }
        }
        if (f % 10 == 0)
            v->AddVyuct(fixtures::meterRow(21, -jan1, -dec31, QString(), 0.5, 0.5 * 5.4, 1, 1));
    }
    return house;
}

void BM_VCountSpDomu(benchmark::State& state)
{
    const auto house = makeHouse(int(state.range(0)));
    for (auto _ : state) {
        VodaItems totals = VCountSpDomu(house->voda);
        benchmark::DoNotOptimize(totals.vyuctPocet);
    }
    state.counters["flats"] = double(state.range(0));
}

// The duplicate-serial test of every flat, as the water billing runs it.
void BM_DuplicateSerialSweep(benchmark::State& state)
{
    const auto house = makeHouse(int(state.range(0)));
    for (auto _ : state) {
        const TExMeracIndex index(house->voda, house->najomnici);
        int found = 0;
        for (int i = 0; i < house->najomnici.Count(); ++i)
            found += index.test(i).found();
        benchmark::DoNotOptimize(found);
    }
    state.counters["flats"] = double(state.range(0));
}

// One flat tested on its own (the index is built for the call).
void BM_TestExMeracSingleFlat(benchmark::State& state)
{
    const auto house = makeHouse(int(state.range(0)));
    const int last = house->najomnici.Count() - 1;
    for (auto _ : state) {
        TExMerac r = TestExMerac(last, house->voda, house->najomnici);
        benchmark::DoNotOptimize(r);
    }
    state.counters["flats"] = double(state.range(0));
}

} // namespace

BENCHMARK(BM_VCountSpDomu)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DuplicateSerialSweep)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestExMeracSingleFlat)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the price rounding reads the locale's separator
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
