// The heating-cost import of the billing wizard: files of 2 to 16 MB (the
// import's own limit) with the amounts of 300 owners, read, split and each
// line's owner found; the same 16 MB through the dialog, whose worker thread
// keeps the window answering; and a 16 MB file of another width than its
// first line, whose every line is skipped and reported. The bounds, in the
// same run: 16 MB within 2 s, both ways; the time per MB flat from 2 MB on;
// the status of the file of another width a short text.
#include "testsupport/bench/benchmain.h"
#include "testsupport/bench/boundreport.h"
#include "testsupport/fixtures/records.h"

#include "common/model/model.h"
#include "common/ui/filedialogs.h"
#include "ypx/billing/consumptionstep.h"
#include "ypx/billing/heatcostfile.h"
#include "ypx/billing/impcsv.h"
#include "ypx/calc/owneridindex.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>

namespace {

constexpr int kOwners = 300;
constexpr qint64 kMB = 1024 * 1024;

const YpxModel& house()
{
    static const YpxModel* model = [] {
        auto* m = new YpxModel;
        for (uint32_t k = 1; k <= kOwners; ++k)
            fixtures::addOwner(m->NajomniciList, 1000 + k, k % 4 + 1);
        return m;
    }();
    return *model;
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A file of just under `megabytes` MB (whole lines, so the largest is just
// under the import's limit): a header, then the owners' amounts over and
// over, an ID now padded, now plain, now of no owner.
// With `width` columns per line after a header of two.
QString fileOf(int megabytes, int width = 2)
{
    static std::map<std::pair<int, int>, QString> files;
    QString& name = files[{megabytes, width}];
    if (!name.isEmpty())
        return name;
    name = folder().filePath(QStringLiteral("naklady-%1-%2.csv").arg(megabytes).arg(width));
    const qint64 size = megabytes * kMB;
    QByteArray bytes = "ID;Suma\n";
    bytes.reserve(size + 64);
    for (int k = 0; bytes.size() < size; ++k) {
        const int owner = k % kOwners + 1;
        const int serial = owner % 4 + 1;
        QByteArray line = k % 50 == 49 ? QByteArray("999999-001")
                          : k % 3 == 0 ? QByteArray::number(1000 + owner).rightJustified(6, '0') + '-'
                                             + QByteArray::number(serial)
                                       : QByteArray::number(1000 + owner).rightJustified(6, '0') + '-'
                                             + QByteArray::number(serial).rightJustified(3, '0');
        line += ';' + QByteArray::number(k % 90000) + ',' + QByteArray::number(k % 100).rightJustified(2, '0');
        for (int c = 2; c < width; ++c)
            line += ";x";
        bytes += line + '\n';
    }
    // Whole lines only.
    bytes.truncate(bytes.lastIndexOf('\n', size - 1) + 1);
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        name.clear();
    return name;
}

// What the dialog's worker does: the file read, the lines split, each ID
// looked up in the index made once for the file.
void BM_HeatCostImport(benchmark::State& state)
{
    const int megabytes = int(state.range(0));
    const QString name = fileOf(megabytes);
    const QLocale sk(QLocale::Slovak, QLocale::Slovakia);
    int unplaced = 0;
    for (auto _ : state) {
        QByteArray bytes;
        if (!heatcost::readFile(name, bytes)) {
            state.SkipWithError("the file could not be read");
            break;
        }
        const heatcost::Import in =
            heatcost::importAmounts(bytes, 2, 1, 2, TOwnerIdIndex(house().NajomniciList), sk);
        unplaced = in.unplaced;
        benchmark::DoNotOptimize(in.amounts.data());
    }
    state.counters["unplaced"] = double(unplaced);
    state.SetBytesProcessed(int64_t(state.iterations()) * QFileInfo(name).size());
    state.SetComplexityN(megabytes);
}

// The same file as the administrator imports it: "Vložiť" in the dialog,
// the import on its worker thread while the window's events run, until the
// amounts are in the column and the status is shown.
void BM_HeatCostDialog(benchmark::State& state)
{
    const int megabytes = int(state.range(0));
    const QString name = fileOf(megabytes);
    TImpCSV dialog(house().NajomniciList);
    spotreba::Column column(kOwners);
    dialog.setColumn(&column);
    dialog.show();
    filedialogs::Scripted files;
    files.choose(name);
    dialog.Button1Click();
    QString status;
    for (auto _ : state) {
        dialog.BtOkClick();
        status = dialog.findChild<QLabel*>(QStringLiteral("Label2"))->text();
    }
    if (!status.startsWith(QStringLiteral("Niektoré záznamy")))
        state.SkipWithError(status.toStdString().c_str());
    state.counters["status_chars"] = double(status.size());
}

void BM_HeatCostOtherWidth(benchmark::State& state)
{
    const int megabytes = int(state.range(0));
    const QString name = fileOf(megabytes, 3);
    const QLocale sk(QLocale::Slovak, QLocale::Slovakia);
    QString status;
    for (auto _ : state) {
        QByteArray bytes;
        heatcost::readFile(name, bytes);
        status = heatcost::importAmounts(bytes, 2, 1, 2, TOwnerIdIndex(house().NajomniciList), sk).status;
        benchmark::DoNotOptimize(status.size());
    }
    state.counters["status_chars"] = double(status.size());
}

} // namespace

BENCHMARK(BM_HeatCostImport)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_HeatCostDialog)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HeatCostOtherWidth)->Arg(16)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    fixtures::TBoundReport report([](fixtures::TBoundReport& r) {
        r.check("import of 16 MB for 300 owners", r.ms("BM_HeatCostImport", 16), 2000.0, "ms");
        r.check("import of 16 MB through the dialog and its worker", r.ms("BM_HeatCostDialog", 16), 2000.0, "ms");
        const double per2 = r.ms("BM_HeatCostImport", 2) / 2.0;
        const double per16 = r.ms("BM_HeatCostImport", 16) / 16.0;
        for (int mb : {2, 4, 8, 16}) {
            const double t = r.ms("BM_HeatCostImport", mb);
            r.note("import of " + std::to_string(mb) + " MB: " + std::to_string(t / mb) + " ms per MB");
        }
        r.check("ms per MB at 16 MB against 1.5x that at 2 MB", per16, per2 < 0 ? -1.0 : 1.5 * per2, "ms");
        r.check("status of a 16 MB file of another width", r.counter("BM_HeatCostOtherWidth", 16, "status_chars"),
                300.0, "ch");
    });
    return fixtures::runWindowBenchmarks(argc, argv, &report);
}
