// Reading a data file of a synthetic association of 500, 1,000 and 2,000
// owners (see syntheticassociation.h): the file size; the parse alone; the
// complete load of an opening (read from the file, the open model replaced,
// owner IDs, monthly prescribed totals, water rows, penalties and house
// areas derived), and the completion alone; and the write. Each reports MB/s and the time per owner,
// which stays flat when the work grows linearly with the owners.
#include "testsupport/fixtures/syntheticassociation.h"

#include "common/model/datafile.h"
#include "common/model/model.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/model/predpis.h"
#include "mesgo/scripteddialogs.h"
#include "penvo/calculatepenale.h"
#include "penvo/penaltyrecords.h"
#include "ypx/calc/listmaintenance.h"
#include "ypx/calc/waterbilling.h"
#include "ypx/prescriptions/prescriptiontotals.h"
#include "ravel/datafilewriter.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/datafilereader.h"
#include "ypx/model/loadcompletion.h"
#include "ypx/model/openf.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/valuechecker.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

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

QByteArray fileOf(int owners)
{
    auto model = associationOf(owners);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    ravel::writeDataFile(buffer, model->bundle(), model->ypx);
    return out;
}

void report(benchmark::State& state, qint64 bytes)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["file_bytes"] = double(bytes);
    state.counters["per_owner"] = benchmark::Counter(double(state.iterations()) * double(state.range(0)),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

class StoredFileHost : public DataFileHost {
public:
    explicit StoredFileHost(QString file) : file_(std::move(file)) {}
    QString fileToOpen() override { return file_; }
    void readFinished(int32_t, const QString&, bool wasOpened, const RepairLog&) override { opened = wasOpened; }
    bool opened = false;

private:
    QString file_;
};

void BM_Parse(benchmark::State& state)
{
    const QByteArray bytes = fileOf(int(state.range(0)));
    const YpxModel current;
    const ValueChecker checker;
    for (auto _ : state) {
        RepairLog log;
        DataFileReader reader(datafile::kOpenStored, -1.0, current, log, checker);
        DataFileReadResult result = reader.read(bytes);
        if (result.status != DataFileReadResult::Status::Ok)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(result.model.get());
    }
    report(state, bytes.size());
}

void BM_CompleteLoad(benchmark::State& state)
{
    const QByteArray bytes = fileOf(int(state.range(0)));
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
        auto model = std::make_unique<YpxModel>();
        model->omeskList = std::make_shared<TOmeskList>();
        state.ResumeTiming();
        RepairLog log;
        OpenF(*model, datafile::kOpenStored, -1.0, host, log, checker);
        if (!host.opened)
            state.SkipWithError("open failed");
        state.PauseTiming();
        cases = model->omeskList->Count();
        model.reset();
        state.ResumeTiming();
    }
    report(state, bytes.size());
    state.counters["penalty_cases"] = cases;
    state.counters["notices"] = double(dialogs.shown().size());
    if (!dialogs.shown().empty())
        state.SetLabel(dialogs.shown().front().text.left(40).toStdString());
}

// What a step of the completion works on: the model that has just taken a
// parsed file, the file's version and the read's repair log.
struct OpenedFile {
    YpxModel& model;
    double verzia;
    RepairLog& log;
};

// One step of the completion, on a freshly opened model each time.
template <typename Step>
void completionStep(benchmark::State& state, Step step)
{
    const QByteArray bytes = fileOf(int(state.range(0)));
    mesgo::ScriptedDialogs dialogs;
    const ValueChecker checker;
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<YpxModel>();
        model->omeskList = std::make_shared<TOmeskList>();
        RepairLog log;
        DataFileReadResult result = DataFileReader(datafile::kOpenStored, -1.0, *model, log, checker).read(bytes);
        takeOverModel(*model, *result.model, QStringLiteral("bench.ypx"));
        state.ResumeTiming();
        step(OpenedFile{*model, result.header.verzia, log});
        state.PauseTiming();
        model.reset();
        result.model.reset();
        state.ResumeTiming();
    }
    report(state, bytes.size());
}

// The completion alone.
void BM_Completion(benchmark::State& state)
{
    StoredFileHost host(QString{});
    completionStep(state, [&host](const OpenedFile& f) { completeLoad(f.model, f.verzia, f.log, host); });
}

void BM_StepMonthlyTotals(benchmark::State& state)
{
    completionStep(state, [](const OpenedFile& f) { SumaCelk2Vsetci(f.model); });
}

void BM_StepWaterOfGoneOwners(benchmark::State& state)
{
    completionStep(state, [](const OpenedFile& f) { DelVodaBezNaj(&f.model.VodaList, &f.model.NajomniciList); });
}

void BM_StepWaterRows(benchmark::State& state)
{
    completionStep(state, [](const OpenedFile& f) {
        const YpxModel& m = f.model;
        CalcVodaVsetko(f.model, tdate::encode(m.ypx.rok, 1, 1), tdate::encode(m.ypx.rok, 12, 31), false);
    });
}

void BM_StepPenalties(benchmark::State& state)
{
    completionStep(state, [](const OpenedFile& f) {
        YpxModel& m = f.model;
        for (int i = 0; i < m.NajomniciList.Count(); ++i)
            CalculatePenale(i, TObdobieDat{}, &m.NajomniciList, m.ypx, &m.PlatbyList, &m.PredpisyList,
                            &m.VyuctovaniaList, *m.omeskList, m.omesk.get(), m.plText, m.plText2);
    });
}

void BM_Write(benchmark::State& state)
{
    const auto model = associationOf(int(state.range(0)));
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
    report(state, out.size());
}

} // namespace

BENCHMARK(BM_Parse)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompleteLoad)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Completion)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepMonthlyTotals)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepWaterOfGoneOwners)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepWaterRows)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepPenalties)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Write)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // A fixed day inside the synthetic data year keeps the penalties the same
    // from run to run.
    ypxclock::setFixed(QDateTime(QDate(2024, 11, 15), QTime(12, 0)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
