// The print preview of the billing statements of 200 and 2,000 owners
// (about two pages each, with the footer's page count), opened as the
// billing result window opens it: the time until its first page is drawn
// on the screen, and the peak memory of a program that opens it, lets it
// find the page count, goes to the last page and closes it. The peak is
// measured in a program of its own for each size (this one, started again
// with --preview-peak N), since a process's peak only grows. For comparison,
// the whole layout that the preview used to make before its first page,
// and its peak. The bounds, in the same run: the first page of 2,000
// owners within 300 ms, and that program's peak within 1.5 times the one
// of 200 owners.
#include "testsupport/bench/benchmain.h"
#include "testsupport/bench/boundreport.h"
#include "testsupport/fixtures/billinghouse.h"

#include "common/model/model.h"
#include "folo/tfolo.h"
#include "mesgo/scripteddialogs.h"
#include "printout/billingstatement.h"
#include "printout/printframe.h"
#include "printout/showform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace {

const YpxModel& house(int owners)
{
    static std::map<int, std::unique_ptr<YpxModel>> houses;
    std::unique_ptr<YpxModel>& model = houses[owners];
    if (!model) {
        fixtures::BillingHouseOptions options;
        options.owners = owners;
        model = fixtures::billingHouse(options);
    }
    return *model;
}

struct Statements {
    explicit Statements(int owners) : owners(owners), data{house(owners), &footer, NPrintSetup{true}}
    {
        footer.AddRightVLine(QStringLiteral("Strana ##PG z ##CPG"));
    }
    void preview() { PrintVyuct(nullptr, printframe::kPreview, 0, owners, fixtures::billingHouseDate(), data, nullptr); }
    int owners;
    TFolo footer;
    TStatementData data;
};

TShowForm* openPreview()
{
    return qobject_cast<TShowForm*>(QApplication::activeModalWidget());
}

// From the call until the first page has been drawn: the layout of the
// first page, the window, and the page painted.
void BM_PreviewFirstPage(benchmark::State& state)
{
    mesgo::ScriptedDialogs quiet;
    Statements statements(int(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 drawn = -1;
        QTimer::singleShot(0, [&] {
            if (TShowForm* form = openPreview()) {
                form->findChild<QWidget*>(QStringLiteral("PageImage"))->grab();
                drawn = clock.nsecsElapsed();
                form->reject();
            }
        });
        clock.start();
        statements.preview();
        if (drawn < 0) {
            state.SkipWithError("the preview did not open");
            break;
        }
        state.SetIterationTime(double(drawn) * 1e-9);
    }
}

// What the preview did before its first page until now: the whole document
// laid out.
void BM_WholeLayout(benchmark::State& state)
{
    Statements statements(int(state.range(0)));
    const TPreviewPaper paper = printframe::previewPaper();
    size_t pages = 0;
    for (auto _ : state) {
        pages = printframe::layOut(
                    [&](TPrintJob& job) {
                        drawBillingStatements(job, 0, statements.owners, fixtures::billingHouseDate(), statements.data);
                    },
                    paper.dpiX, paper.dpiY, printframe::previewPageSize(paper))
                    .size();
    }
    state.counters["pages"] = double(pages);
}

// The peak of the resident memory of this program, in kB. Not the
// rusage's, which a program started from another keeps from before.
long peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// In the program started again: the house made, then the preview opened,
// its count found, its last page shown, and closed (or, with `whole`, the
// document laid out whole). Prints the peak before and after, in kB, and
// the page count.
int measurePeak(int owners, bool whole)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "preview_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    mesgo::ScriptedDialogs quiet;
    Statements statements(owners);
    const long before = peakKb();
    int pages = 0;
    if (whole) {
        const TPreviewPaper paper = printframe::previewPaper();
        pages = int(printframe::layOut(
                        [&](TPrintJob& job) {
                            drawBillingStatements(job, 0, owners, fixtures::billingHouseDate(), statements.data);
                        },
                        paper.dpiX, paper.dpiY, printframe::previewPageSize(paper))
                        .size());
    } else {
        QTimer::singleShot(0, [&] {
            TShowForm* form = openPreview();
            if (!form)
                return;
            while (!form->pageCountKnown())
                QTest::qWait(5);
            pages = form->pageCount();
            auto* number = form->findChild<QLineEdit*>(QStringLiteral("EPageFrom"));
            number->setText(QString::number(pages));
            QTest::keyClick(number, Qt::Key_Return);
            form->findChild<QWidget*>(QStringLiteral("PageImage"))->grab();
            form->reject();
        });
        statements.preview();
    }
    std::printf("%ld %ld %d\n", before, peakKb(), pages);
    return pages > 0 ? 0 : 1;
}

void measureInChild(benchmark::State& state, const char* option)
{
    const int owners = int(state.range(0));
    double before = 0, peak = 0, pages = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(option), QString::number(owners)});
        if (!child.waitForFinished(600000) || child.exitCode() != 0) {
            state.SkipWithError("the measuring program failed");
            break;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        if (figures.size() != 3) {
            state.SkipWithError("the measuring program gave no figures");
            break;
        }
        before = figures[0].toDouble() / 1024.0;
        peak = figures[1].toDouble() / 1024.0;
        pages = figures[2].toDouble();
    }
    state.counters["peak_MB"] = peak;
    state.counters["before_MB"] = before;
    state.counters["pages"] = pages;
}

void BM_PreviewPeakMemory(benchmark::State& state) { measureInChild(state, "--preview-peak"); }
void BM_WholeLayoutPeakMemory(benchmark::State& state) { measureInChild(state, "--layout-peak"); }

} // namespace

BENCHMARK(BM_PreviewFirstPage)->Arg(200)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WholeLayout)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PreviewPeakMemory)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WholeLayoutPeakMemory)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--preview-peak") == 0 || std::strcmp(argv[i], "--layout-peak") == 0)
            return measurePeak(std::atoi(argv[i + 1]), std::strcmp(argv[i], "--layout-peak") == 0);
    }
    fixtures::TBoundReport report([](fixtures::TBoundReport& r) {
        r.check("first page of 2,000 owners' statements", r.ms("BM_PreviewFirstPage", 2000), 300.0, "ms");
        const double peak200 = r.counter("BM_PreviewPeakMemory", 200, "peak_MB");
        r.check("peak memory with the preview of 2,000 owners against 1.5x 200",
                r.counter("BM_PreviewPeakMemory", 2000, "peak_MB"), peak200 < 0 ? -1.0 : 1.5 * peak200, "MB");
        for (int owners : {200, 2000}) {
            const double before = r.counter("BM_PreviewPeakMemory", owners, "before_MB");
            const double peak = r.counter("BM_PreviewPeakMemory", owners, "peak_MB");
            const double whole = r.counter("BM_WholeLayoutPeakMemory", owners, "peak_MB");
            char line[256];
            std::snprintf(line, sizeof line,
                          "%d owners: %.0f pages; peak %.1f MB (%.1f MB before the preview); the whole layout's "
                          "peak %.1f MB, its time %.0f ms",
                          owners, r.counter("BM_PreviewPeakMemory", owners, "pages"), peak, before, whole,
                          r.ms("BM_WholeLayout", owners));
            r.note(line);
        }
    });
    return fixtures::runWindowBenchmarks(argc, argv, &report);
}
