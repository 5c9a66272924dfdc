// Reading a data file of a synthetic association of 500, 1,000, 2,000 and
// 8,000 owners (see syntheticassociation.h), with the program's real clock:
// a bare walk of the same bytes (every field read and bounds-checked, no
// texts built) as the least any reader must do; the parse alone; the
// complete load of an opening (read from the file, the open model replaced,
// owner IDs, monthly prescribed totals, water rows, penalties and house
// areas derived), also with a fixed clock; the completion and its steps on
// the state a load leaves; and the write. Each reports MB/s and the time per
// owner, which stays flat when the work grows linearly with the owners.
// After the run a table sets the parse and the load against the walk.
#include "barewalk.h"

#include "testsupport/bench/timedwrite.h"
#include "testsupport/fixtures/syntheticassociation.h"

#include "common/model/datafile.h"
#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "mesgo/scripteddialogs.h"
#include "penvo/calculatepenale.h"
#include "common/model/penaltyrecords.h"
#include "ravel/datafilewriter.h"
#include "ypx/calc/listmaintenance.h"
#include "ypx/calc/waterbilling.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/datafilereader.h"
#include "ypx/model/derivedfigures.h"
#include "ypx/model/loadcompletion.h"
#include "ypx/model/openf.h"
#include "ypx/model/programmodel.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/valuechecker.h"
#include "ypx/prescriptions/prescriptiontotals.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

const int kSizes[] = {500, 1000, 2000, 8000};

// The synthetic prescriptions bill cold water (item type 3) but not hot
// water; with a hot-water item too, the completion computes the water rows
// of every flat instead of stopping at the first one.
std::unique_ptr<YpxModel> associationOf(int owners)
{
    auto model = syntheticAssociation(owners);
    for (const auto& predpis : model->PredpisyList)
        predpis->skupiny.at(0).polozky.at(0).typ = 4;
    return model;
}

// Each size's file, made once for all the benchmarks of the run.
const QByteArray& fileOf(int owners)
{
    static std::map<int, QByteArray> files;
    auto it = files.find(owners);
    if (it == files.end()) {
        auto model = associationOf(owners);
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        ravel::writeDataFile(buffer, model->bundle(), model->ypx);
        it = files.emplace(owners, std::move(out)).first;
    }
    return it->second;
}

// Lets a model go outside the time. The allocator merges the many small
// blocks freed only at the next large request: one is made here, so that
// this deferred work is not charged to the next timed step.
void release(std::unique_ptr<YpxModel>& model)
{
    model.reset();
    // Kept in sight of the compiler, which otherwise drops an unused pair.
    void* block = std::malloc(64 * 1024 - 64);
    benchmark::DoNotOptimize(block);
    std::free(block);
}

void report(benchmark::State& state, qint64 bytes)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["file_bytes"] = double(bytes);
    state.counters["per_owner"] = benchmark::Counter(double(state.iterations()) * double(state.range(0)),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The clock as a benchmark asks for it: the program's real one, or a fixed
// day inside the synthetic data year.
class ClockChoice {
public:
    explicit ClockChoice(bool fixed)
    {
        if (fixed)
            ypxclock::setFixed(QDateTime(QDate(2024, 11, 15), QTime(12, 0)));
    }
    ~ClockChoice() { ypxclock::reset(); }
};

class StoredFileHost : public DataFileHost {
public:
    explicit StoredFileHost(QString file) : file_(std::move(file)) {}
    QString fileToOpen() override { return file_; }
    void readFinished(int32_t, const QString&, bool wasOpened, const RepairLog&) override { opened = wasOpened; }
    bool opened = false;

private:
    QString file_;
};

void BM_BareWalk(benchmark::State& state)
{
    const QByteArray& bytes = fileOf(int(state.range(0)));
    for (auto _ : state) {
        const BareWalkResult walk = bareWalk(bytes);
        if (!walk.ok)
            state.SkipWithError("the walk did not end at the file's end");
        benchmark::DoNotOptimize(walk.checksum);
    }
    report(state, bytes.size());
}

// The parse builds a model; letting it go is left out of the time (the
// program keeps it).
void BM_Parse(benchmark::State& state)
{
    const QByteArray& bytes = fileOf(int(state.range(0)));
    const YpxModel current;
    const ValueChecker checker;
    for (auto _ : state) {
        RepairLog log;
        DataFileReader reader(datafile::kOpenStored, -1.0, current, log, checker);
        DataFileReadResult result = reader.read(bytes);
        if (result.status != DataFileReadResult::Status::Ok)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(result.model.get());
        state.PauseTiming();
        release(result.model);
        state.ResumeTiming();
    }
    report(state, bytes.size());
}

void completeLoad(benchmark::State& state, bool fixedClock)
{
    const ClockChoice clock(fixedClock);
    const QByteArray& bytes = fileOf(int(state.range(0)));
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("bench.ypx"));
    QFile file(name);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    // The notices of the completion are answered without a window.
    mesgo::ScriptedDialogs dialogs;
    StoredFileHost host(name);
    const ValueChecker checker;
    int cases = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<YpxModel> model = newProgramModel();
        state.ResumeTiming();
        RepairLog log;
        OpenF(*model, datafile::kOpenStored, -1.0, host, log, checker);
        if (!host.opened)
            state.SkipWithError("open failed");
        state.PauseTiming();
        cases = model->omeskList->Count();
        release(model);
        state.ResumeTiming();
    }
    report(state, bytes.size());
    state.counters["penalty_cases"] = cases;
    state.counters["notices"] = double(dialogs.shown().size());
    if (!dialogs.shown().empty())
        state.SetLabel(dialogs.shown().front().text.left(40).toStdString());
}

void BM_CompleteLoad(benchmark::State& state) { completeLoad(state, false); }
void BM_CompleteLoadFixedClock(benchmark::State& state) { completeLoad(state, true); }

// The state a load leaves: the file parsed, the model taken over and
// completed once. Every step below leaves that state as it found it, so
// each is timed on it again and again without parsing the file anew.
struct LoadedFile {
    explicit LoadedFile(int owners)
    {
        const ValueChecker checker;
        model = newProgramModel();
        DataFileReadResult result =
            DataFileReader(datafile::kOpenStored, -1.0, *model, log, checker).read(fileOf(owners));
        verzia = result.header.verzia;
        takeOverModel(*model, *result.model, QStringLiteral("bench.ypx"));
        LoadCompletionHost host;
        ::completeLoad(*model, verzia, log, host);
    }
    mesgo::ScriptedDialogs dialogs;
    std::unique_ptr<YpxModel> model;
    RepairLog log;
    double verzia = 0.0;
};

template <typename Step>
void completionStep(benchmark::State& state, Step step)
{
    LoadedFile loaded(int(state.range(0)));
    for (auto _ : state)
        step(loaded);
    report(state, fileOf(int(state.range(0))).size());
}

void BM_Completion(benchmark::State& state)
{
    LoadCompletionHost host;
    completionStep(state, [&host](LoadedFile& f) { completeLoad(*f.model, f.verzia, f.log, host); });
}

void BM_StepMonthlyTotals(benchmark::State& state)
{
    completionStep(state, [](LoadedFile& f) { SumaCelk2Vsetci(*f.model); });
}

void BM_StepWaterOfGoneOwners(benchmark::State& state)
{
    completionStep(state, [](LoadedFile& f) { DelVodaBezNaj(&f.model->VodaList, &f.model->NajomniciList); });
}

void BM_StepWaterRows(benchmark::State& state)
{
    completionStep(state, [](LoadedFile& f) {
        YpxModel& m = *f.model;
        CalcVodaVsetko(m, tdate::encode(m.ypx.rok, 1, 1), tdate::encode(m.ypx.rok, 12, 31), false);
    });
}

void BM_StepPenalties(benchmark::State& state)
{
    completionStep(state, [](LoadedFile& f) { computeAllPenalties(*f.model); });
}

void BM_Write(benchmark::State& state)
{
    const auto model = associationOf(int(state.range(0)));
    report(state, fixtures::timeWriteToMemory(state, *model));
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int owners : kSizes)
        b->Arg(owners);
    b->Unit(benchmark::kMillisecond);
}

// The console output, and then the parse and the load set against the bare
// walk of the same run, per size, in CPU time (the machine may be shared)
// and in real time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
                continue;
            const double n = double(run.iterations);
            // Of repeated runs (--benchmark_repetitions) the quickest: the
            // machine may be shared, and others only ever add time.
            Times& t = times_[run.run_name.function_name][run.run_name.args];
            const double cpu = run.cpu_accumulated_time / n * 1e3;
            if (t.cpu == 0.0 || cpu < t.cpu) {
                t.cpu = cpu;
                t.real = run.real_accumulated_time / n * 1e3;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto& walks = times_["BM_BareWalk"];
        if (walks.empty())
            return;
        std::printf("\nAgainst the bare walk (CPU ms, real ms in brackets):\n");
        std::printf("%7s %16s %16s %7s %16s %7s %12s %12s\n", "owners", "walk", "parse", "×walk", "load",
                    "×walk", "parse/owner", "load/owner");
        // By size, not as the argument texts sort.
        std::vector<std::pair<double, std::string>> sizes;
        for (const auto& entry : walks)
            sizes.emplace_back(std::stod(entry.first), entry.first);
        std::sort(sizes.begin(), sizes.end());
        for (const auto& [owners, args] : sizes) {
            const Times walk = find("BM_BareWalk", args);
            const Times parse = find("BM_Parse", args);
            const Times load = find("BM_CompleteLoad", args);
            std::printf("%7s %7.2f [%6.2f] %7.2f [%6.2f] %7.1f %7.2f [%6.2f] %7.1f %9.2f µs %9.2f µs\n", args.c_str(),
                        walk.cpu, walk.real, parse.cpu, parse.real, ratio(parse.cpu, walk.cpu), load.cpu, load.real,
                        ratio(load.cpu, walk.cpu), parse.cpu * 1e3 / owners, load.cpu * 1e3 / owners);
        }
    }

private:
    struct Times {
        double cpu = 0.0;
        double real = 0.0;
    };
    Times find(const std::string& function, const std::string& args)
    {
        const auto f = times_.find(function);
        if (f == times_.end())
            return {};
        const auto a = f->second.find(args);
        return a == f->second.end() ? Times{} : a->second;
    }
    static double ratio(double a, double b) { return b > 0.0 ? a / b : 0.0; }

    std::map<std::string, std::map<std::string, Times>> times_;
};

} // namespace

BENCHMARK(BM_BareWalk)->Apply(sizes);
BENCHMARK(BM_Parse)->Apply(sizes);
// A second at least, so that the largest file is loaded a few times.
BENCHMARK(BM_CompleteLoad)->Apply(sizes)->MinTime(1.0);
BENCHMARK(BM_CompleteLoadFixedClock)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Completion)->Apply(sizes);
BENCHMARK(BM_StepMonthlyTotals)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepWaterOfGoneOwners)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepWaterRows)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepPenalties)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
