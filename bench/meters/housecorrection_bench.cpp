// The water recalculation of the whole house: the house correction lines of
// a billing group taken from the flats' totals, their targets set to the
// house meter, the correction spread over every flat (the old automatic
// corrections removed first) and the flats and the house priced again.
// It should grow linearly with the number of flats.
#include "common/model/model.h"
#include "common/model/vodaitems.h"
#include "hydrel/housetotals.h"
#include "hydrel/meterlookup.h"
#include "testsupport/bench/benchmain.h"
#include "testsupport/fixtures/waterhouse.h"
#include "ypx/meters/housecorrection.h"
#include "ypx/meters/housecorrectionrows.h"
#include "ypx/meters/waterrecompute.h"

#include <benchmark/benchmark.h>

namespace {

void HouseRecalculation(benchmark::State& state)
{
    const int flats = int(state.range(0));
    auto model = fixtures::waterHouse(flats);
    recomputeAll(*model, false);
    VodaItems& house = *model->VodaList.Items(getVodaDomIndex(model->VodaList, 1));
    for (auto _ : state) {
        VodaItems totals = VCountSpDomu(model->VodaList);
        totals.ZoradVyuct(1);
        house.ZoradVyuct(1);
        std::vector<KorDomuLine> lines;
        for (HouseCorrectionRow row : housecorrectionrows::rowsOf(house, totals, 1)) {
            // A target above the house meter, so that every run spreads anew.
            row[housecorrectionrows::kKorigovat] = QStringLiteral("1000000");
            lines.push_back(housecorrectionrows::read(row));
        }
        const housecorrection::Result result = housecorrection::distribute(*model, 1, lines);
        recomputeHouse(*model, 1);
        benchmark::DoNotOptimize(result.corrections);
    }
    state.SetComplexityN(flats);
}
BENCHMARK(HouseRecalculation)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv) { return fixtures::runBenchmarks(argc, argv); }
