// Writing a synthetic association of 500 to 8,000 owners (see
// syntheticassociation.h): the file size and the write rate, to memory and
// through the safe save to a file. BM_SaveBytesBound is what the save cannot
// beat: the same bytes, already made, through the same safe save (temporary
// file, fsync, rename); a save should stay within twice that.
#include "testsupport/bench/timedwrite.h"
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
#include "common/io/safesave.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_WriteToMemory(benchmark::State& state)
{
    const auto model = syntheticAssociation(int(state.range(0)));
    const qint64 size = fixtures::timeWriteToMemory(state, *model);
    state.SetBytesProcessed(int64_t(state.iterations()) * size);
    state.counters["file_bytes"] = double(size);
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

void BM_SaveBytesBound(benchmark::State& state)
{
    const auto model = syntheticAssociation(int(state.range(0)));
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ravel::writeDataFile(buffer, model->bundle(), model->ypx);
    }
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("bench.ypx"));
    for (auto _ : state) {
        if (!safesave::save(target, bytes))
            state.SkipWithError("save failed");
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.counters["file_bytes"] = double(bytes.size());
}

} // namespace

BENCHMARK(BM_WriteToMemory)->Arg(500)->Arg(1000)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToFile)->Arg(500)->Arg(1000)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBytesBound)->Arg(500)->Arg(1000)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
