// Writing a synthetic association of 500, 1,000 and 2,000 owners (see
// syntheticassociation.h): the file size and the write rate, to memory and
// through the safe save to a file.
#include "testsupport/fixtures/syntheticassociation.h"

#include "common/model/copymem.h"
#include "common/model/datafile.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "ravel/datafilewriter.h"
#include "ravel/savedatafile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_WriteToMemory(benchmark::State& state)
{
    const auto model = syntheticAssociation(int(state.range(0)));
    const TDataFile bundle = model->bundle();
    QByteArray out;
    for (auto _ : state) {
        out.clear();
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        if (!ravel::writeDataFile(buffer, bundle, model->ypx))
            state.SkipWithError("write failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * out.size());
    state.counters["file_bytes"] = double(out.size());
}

void BM_SaveToFile(benchmark::State& state)
{
    const auto model = syntheticAssociation(int(state.range(0)));
    const TDataFile bundle = model->bundle();
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("bench.ypx"));
    qint64 size = 0;
    for (auto _ : state) {
        if (ravel::saveDataFile(target, bundle, model->ypx).isEmpty())
            state.SkipWithError("save failed");
        size = QFileInfo(target).size();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * size);
    state.counters["file_bytes"] = double(size);
}

} // namespace

BENCHMARK(BM_WriteToMemory)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToFile)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
