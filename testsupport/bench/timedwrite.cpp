/*
 * Times how long a model's data file takes to write into a memory buffer, with the bundle prepared
 * once beforehand so that its cost stays out of the figure.
 */
#include "testsupport/bench/timedwrite.h"

#include "common/model/datafile.h"
#include "common/model/model.h"
#include "ravel/datafilewriter.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace fixtures {

qint64 timeWriteToMemory(benchmark::State& state, YpxModel& model)
{
    const TDataFile bundle = model.bundle();
    QByteArray out;
    for (auto _ : state) {
        out.clear();
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        if (!ravel::writeDataFile(buffer, bundle, model.ypx))
            state.SkipWithError("write failed");
        // Keeps the compiler from treating the written bytes as unused.
        benchmark::DoNotOptimize(out.data());
    }
    return out.size();
}

} // namespace fixtures
