#pragma once
// The write of a model's data file to memory, timed by a benchmark: each
// iteration writes the whole file again; a failed write ends the benchmark
// with an error.
#include <QtGlobal>

class YpxModel;
namespace benchmark {
class State;
}

namespace fixtures {

// The size of the file written, in bytes.
qint64 timeWriteToMemory(benchmark::State& state, YpxModel& model);

} // namespace fixtures
