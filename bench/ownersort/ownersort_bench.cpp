// The owners' sort (by entrance, flat and moving-in day, the owners, their
// payment accounts and heat items in step) of 500 to 16,000 owners in a
// random order, with many owners sharing an entrance, a flat and a day, as
// owner changes leave them. Beside it, in the same run, the bound: the three
// exchange passes the order is defined by, over a compact array of
// (entrance, flat, day, index) alone. The sort of 16,000 owners is held to
// 50 ms and to three times that compact bound, and its time per n·log n to
// stay flat from 500 owners on.
#include "testsupport/bench/benchmain.h"
#include "testsupport/bench/boundreport.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/time/tdatetime.h"
#include "ypx/shell/ownersort.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>

namespace {

const int kSizes[] = {500, 1000, 2000, 4000, 8000, 16000};

// A house of eight entrances; a quarter of the flats has had an owner
// change, some on the same day as another one of the house.
std::unique_ptr<YpxModel> houseOf(int owners)
{
    std::mt19937 random{uint32_t(owners)};
    auto model = std::make_unique<YpxModel>();
    const int flats = std::max(1, owners * 4 / 5);
    for (int k = 0; k < owners; ++k) {
        const int flat = k < flats ? k : int(random() % unsigned(flats));
        auto o = std::make_unique<Najomnik>();
        o->id = uint32_t(k + 1);
        o->vchod = flat % 8 + 1;
        o->cisloBytu = flat / 8 + 1;
        o->prihlasenyOd = tdate::encode(2000 + int(random() % 20), 1 + int(random() % 12), 1);
        o->pozicia = k;
        model->NajomniciList.Add(std::move(o));
        auto account = std::make_unique<Platba>();
        account->id = uint32_t(k + 1);
        model->PlatbyList.Add(std::move(account));
        auto heat = std::make_unique<Kurenie>();
        heat->id = uint32_t(k + 1);
        model->KurenieList.Add(std::move(heat));
    }
    return model;
}

// The order the sort starts from: the house in a random order.
void shuffle(YpxModel& model, std::mt19937& random)
{
    for (int i = model.NajomniciList.Count() - 1; i > 0; --i) {
        const int j = int(random() % unsigned(i + 1));
        model.NajomniciList.Exchange(i, j);
        model.PlatbyList.Exchange(i, j);
        model.KurenieList.Exchange(i, j);
        model.NajomniciList.Items(i)->pozicia = i;
        model.NajomniciList.Items(j)->pozicia = j;
    }
}

void BM_OwnerSort(benchmark::State& state)
{
    const int owners = int(state.range(0));
    std::unique_ptr<YpxModel> model = houseOf(owners);
    std::mt19937 random(7);
    // As the main window keeps it between its sorts.
    TOwnerSort sorter;
    for (auto _ : state) {
        state.PauseTiming();
        shuffle(*model, random);
        state.ResumeTiming();
        sorter.sort(*model, true);
        benchmark::ClobberMemory();
    }
    state.SetComplexityN(owners);
}

// The three passes exchange by exchange over (entrance, flat, day, index):
// no records and no lists, the least the passes themselves cost.
struct Compact {
    int entrance;
    int flat;
    int day;
    int index;
};

void exchangePasses(std::vector<Compact>& a)
{
    const int n = int(a.size());
    for (int i = 0; i < n - 1; ++i)
        for (int j = i; j < n; ++j)
            if (a[size_t(i)].entrance > a[size_t(j)].entrance)
                std::swap(a[size_t(i)], a[size_t(j)]);
    for (int i = 0; i < n - 1; ++i)
        for (int j = i; j < n; ++j)
            if (a[size_t(i)].entrance == a[size_t(j)].entrance && a[size_t(i)].flat > a[size_t(j)].flat)
                std::swap(a[size_t(i)], a[size_t(j)]);
    for (int i = 0; i < n - 1; ++i)
        for (int j = i; j < n; ++j)
            if (a[size_t(i)].entrance == a[size_t(j)].entrance && a[size_t(i)].flat == a[size_t(j)].flat
                && a[size_t(i)].day < a[size_t(j)].day)
                std::swap(a[size_t(i)], a[size_t(j)]);
}

void BM_CompactExchangePasses(benchmark::State& state)
{
    const int owners = int(state.range(0));
    std::unique_ptr<YpxModel> model = houseOf(owners);
    std::mt19937 random(7);
    std::vector<Compact> compact;
    std::vector<uint32_t> ids;
    bool same = true;
    for (auto _ : state) {
        state.PauseTiming();
        shuffle(*model, random);
        compact.clear();
        ids.clear();
        for (int i = 0; i < owners; ++i) {
            const Najomnik& o = *model->NajomniciList.Items(i);
            compact.push_back({o.vchod, o.cisloBytu, tdate::wholeDay(o.prihlasenyOd), i});
            ids.push_back(o.id);
        }
        state.ResumeTiming();
        exchangePasses(compact);
        benchmark::ClobberMemory();
        // Both give one order, equal keys included.
        state.PauseTiming();
        ZoradNajomnikov(*model, true);
        for (int i = 0; i < owners; ++i)
            same = same && model->NajomniciList.Items(i)->id == ids[size_t(compact[size_t(i)].index)];
        state.ResumeTiming();
    }
    if (!same)
        state.SkipWithError("the sort and the exchange passes give different orders");
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int owners : kSizes)
        b->Arg(owners);
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_OwnerSort)->Apply(sizes)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_CompactExchangePasses)->Arg(8000)->Arg(16000)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    fixtures::TBoundReport report([](fixtures::TBoundReport& r) {
        const double sort16 = r.ms("BM_OwnerSort", 16000);
        const double compact16 = r.ms("BM_CompactExchangePasses", 16000);
        r.check("sort of 16,000 owners", sort16, 50.0, "ms");
        r.check("sort of 16,000 owners against 3x the compact passes", sort16, compact16 < 0 ? -1.0 : 3.0 * compact16,
                "ms");
        // n·log n: the time per n·log2 n at 16,000 against that at 500.
        auto perNLogN = [&](int n) {
            const double t = r.ms("BM_OwnerSort", n);
            return t < 0 ? -1.0 : t * 1e6 / (n * std::log2(double(n)));
        };
        for (int n : kSizes)
            r.note("sort of " + std::to_string(n) + " owners: " + std::to_string(perNLogN(n)) + " ns per n·log2 n");
        const double first = perNLogN(500);
        r.check("ns per n·log2 n at 16,000 against twice that at 500", perNLogN(16000), first < 0 ? -1.0 : 2.0 * first,
                "ns");
    });
    return fixtures::runBenchmarks(argc, argv, &report);
}
