// The print preview of the billing statements of 200 and 2,000 owners
// (about two pages each, with the footer's page count), opened as the
// billing result window opens it, each figure the time until the page is
// drawn on the screen:
// - the first page, from the call;
// - "Ďalej" from the first page to the last and "Späť" back to the first,
//   each step from the click until its page is drawn (median and worst);
//   between the steps the window lays the document out as it does while a
//   person looks at a page;
// - a page number typed far away (the last page from the first, the
//   middle from the last, the first from the middle, and a page a fifth of
//   the way on), once the page count is shown;
// - while the window lays the document out after it opened, with the last
//   page typed at once: the longest time the window did not answer (a
//   timer's call due at once, late by that much), when the page came, and
//   "Späť" from it forty times, the pages before it laid out or not;
// - the peak memory of a program that opens it, lets it find the page
//   count, goes to the last page and closes it. The peak is measured in a
//   program of its own for each size (this one, started again with
//   --preview-peak N), since a process's peak only grows.
// For comparison, the whole layout that the preview used to make before its
// first page, and its peak. The bounds, in the same run: the first page and
// a typed page (also the last one typed as the window opens) within 300 ms,
// "Ďalej" and "Späť" within 50 ms (median and worst), the window answering
// within 50 ms while it lays out, and the peak of 2,000 owners within 1.5
// times the one of 200.
#include "testsupport/bench/benchmain.h"
#include "testsupport/bench/boundreport.h"
#include "testsupport/fixtures/billinghouse.h"

#include "common/model/model.h"
#include "folo/tfolo.h"
#include "mesgo/scripteddialogs.h"
#include "printout/billingstatement.h"
#include "printout/pagesondemand.h"
#include "printout/printframe.h"
#include "printout/showform.h"

#include <QApplication>
#include <QPushButton>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>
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
    std::vector<TRecordedPage> layOutWhole() const
    {
        const TPreviewPaper paper = printframe::previewPaper();
        return printframe::layOut(
            [&](TPrintJob& job) { drawBillingStatements(job, 0, owners, fixtures::billingHouseDate(), data); },
            paper.dpiX, paper.dpiY, printframe::previewPageSize(paper));
    }
    int pageCount() const { return int(layOutWhole().size()); }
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
        QObject context;
        QTimer::singleShot(0, &context, [&] {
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

struct Controls {
    QWidget* image;
    QPushButton* back;
    QPushButton* next;
    QLineEdit* number;
};

Controls controlsOf(TShowForm& form)
{
    return Controls{form.findChild<QWidget*>(QStringLiteral("PageImage")),
                    form.findChild<QPushButton*>(QStringLiteral("Button2")),
                    form.findChild<QPushButton*>(QStringLiteral("Button3")),
                    form.findChild<QLineEdit*>(QStringLiteral("EPageFrom"))};
}

// Opens the preview and runs `use` on the window once it is on the screen,
// then closes it; false when it did not open or `use` failed.
bool withPreview(Statements& statements, const std::function<bool(TShowForm&)>& use)
{
    bool done = false;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        if (TShowForm* form = openPreview()) {
            done = use(*form);
            form->reject();
        }
    });
    statements.preview();
    return done;
}

// Runs the window's events as a person's event loop does until `done`
// holds; false when it did not within `timeoutMs`. Not a test's wait,
// which sleeps between its rounds and so would add its own pauses to the
// time a page takes.
bool runEventsUntil(const std::function<bool()>& done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Wakes a loop with nothing else to do once the time is up.
    QTimer timeUp;
    timeUp.setSingleShot(true);
    timeUp.start(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// From `ask` until page `number` is drawn, in ms; negative when it did
// not come within a minute.
double timeToPage(TShowForm& form, QWidget* image, int number, const std::function<void()>& ask)
{
    QElapsedTimer clock;
    clock.start();
    ask();
    if (!runEventsUntil([&] { return form.shownPageNumber() == number; }, 60000))
        return -1.0;
    image->grab();
    return double(clock.nsecsElapsed()) * 1e-6;
}

// The page number typed key by key, then Enter, which the time counts from.
double typedPage(TShowForm& form, const Controls& c, int number)
{
    c.number->selectAll();
    QTest::keyClicks(c.number, QString::number(number));
    return timeToPage(form, c.image, number, [&] { QTest::keyClick(c.number, Qt::Key_Return); });
}

bool waitForCount(TShowForm& form)
{
    return runEventsUntil([&] { return form.pageCountKnown(); }, 600000);
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1.0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

double worst(const std::vector<double>& values)
{
    return values.empty() ? -1.0 : *std::max_element(values.begin(), values.end());
}

// "Ďalej" from the first page to the last, "Späť" back to the first. Between
// the steps the window's waiting work runs once, as it does while a person
// looks at a page, outside the time.
void BM_PreviewWalk(benchmark::State& state)
{
    mesgo::ScriptedDialogs quiet;
    Statements statements(int(state.range(0)));
    std::vector<double> next, back;
    for (auto _ : state) {
        next.clear();
        back.clear();
        const bool walked = withPreview(statements, [&](TShowForm& form) {
            const Controls c = controlsOf(form);
            int number = 1;
            while (c.next->isEnabled()) {
                ++number;
                const double ms = timeToPage(form, c.image, number, [&] { QTest::mouseClick(c.next, Qt::LeftButton); });
                if (ms < 0)
                    return false;
                next.push_back(ms);
                QCoreApplication::processEvents();
            }
            while (c.back->isEnabled()) {
                --number;
                const double ms = timeToPage(form, c.image, number, [&] { QTest::mouseClick(c.back, Qt::LeftButton); });
                if (ms < 0)
                    return false;
                back.push_back(ms);
                QCoreApplication::processEvents();
            }
            return number == 1;
        });
        if (!walked) {
            state.SkipWithError("the walk did not reach every page");
            break;
        }
    }
    state.counters["pages"] = double(next.size() + 1);
    state.counters["next_median_ms"] = median(next);
    state.counters["next_worst_ms"] = worst(next);
    state.counters["back_median_ms"] = median(back);
    state.counters["back_worst_ms"] = worst(back);
}

// Page numbers typed far away once the page count is shown: the last page
// from the first, the middle from the last, the first from the middle, a
// page a fifth of the way from the first.
void BM_PreviewTypedPage(benchmark::State& state)
{
    mesgo::ScriptedDialogs quiet;
    Statements statements(int(state.range(0)));
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        const bool jumped = withPreview(statements, [&](TShowForm& form) {
            if (!waitForCount(form))
                return false;
            const Controls c = controlsOf(form);
            const int pages = form.pageCount();
            for (int number : {pages, pages / 2, 1, pages / 5}) {
                const double ms = typedPage(form, c, number);
                if (ms < 0)
                    return false;
                times.push_back(ms);
            }
            return true;
        });
        if (!jumped) {
            state.SkipWithError("a typed page did not come");
            break;
        }
    }
    static const char* const names[] = {"last_from_first_ms", "middle_from_last_ms", "first_from_middle_ms",
                                        "fifth_from_first_ms"};
    for (std::size_t i = 0; i < times.size(); ++i)
        state.counters[names[i]] = times[i];
    state.counters["worst_ms"] = worst(times);
}

// From the window's opening until its count is known, with the last page
// typed at once and then "Späť" clicked a few times: the longest gap between
// two calls of a timer due at once (the window answered no sooner), the
// time until the last page was drawn, the worst of the pages back, and
// when the count was shown.
void BM_PreviewAnswersWhileLayingOut(benchmark::State& state)
{
    mesgo::ScriptedDialogs quiet;
    Statements statements(int(state.range(0)));
    const int pages = statements.pageCount();
    constexpr int kBackSteps = 40;
    double longest = -1.0, lastPage = -1.0, counted = -1.0, backWorst = -1.0;
    for (auto _ : state) {
        longest = 0.0;
        backWorst = 0.0;
        const bool answered = withPreview(statements, [&](TShowForm& form) {
            QElapsedTimer clock;
            clock.start();
            qint64 lastCall = clock.nsecsElapsed();
            QTimer probe;
            probe.setInterval(0);
            QObject::connect(&probe, &QTimer::timeout, [&] {
                const qint64 now = clock.nsecsElapsed();
                longest = std::max(longest, double(now - lastCall) * 1e-6);
                lastCall = now;
            });
            probe.start();
            const Controls c = controlsOf(form);
            lastPage = typedPage(form, c, pages);
            if (lastPage < 0)
                return false;
            // A page that came at once left the timer no turn.
            longest = std::max(longest, double(clock.nsecsElapsed() - lastCall) * 1e-6);
            for (int number = pages - 1; number >= pages - kBackSteps; --number) {
                const double ms =
                    timeToPage(form, c.image, number, [&] { QTest::mouseClick(c.back, Qt::LeftButton); });
                if (ms < 0)
                    return false;
                backWorst = std::max(backWorst, ms);
                QCoreApplication::processEvents();
            }
            if (!waitForCount(form))
                return false;
            counted = double(clock.nsecsElapsed()) * 1e-6;
            return form.pageCount() == pages;
        });
        if (!answered) {
            state.SkipWithError("the last page or the count did not come");
            break;
        }
    }
    state.counters["longest_wait_ms"] = longest;
    state.counters["last_page_ms"] = lastPage;
    state.counters["back_after_last_worst_ms"] = backWorst;
    state.counters["count_ms"] = counted;
}

// What the preview's steps do from its first page to its last: the whole
// document laid out a page at a time, each page kept in its compact form;
// with the bytes a page takes in the store.
void BM_PagesLaidOutAndKept(benchmark::State& state)
{
    Statements statements(int(state.range(0)));
    const TPreviewPaper paper = printframe::previewPaper();
    double pages = 0, bytes = 0;
    for (auto _ : state) {
        TPagesOnDemand kept(
            [&](TPrintJob& job) {
                drawBillingStatements(job, 0, statements.owners, fixtures::billingHouseDate(), statements.data);
            },
            paper.dpiX, paper.dpiY, printframe::previewPageSize(paper));
        while (!kept.layoutStep()) {
        }
        pages = kept.knownPages();
        bytes = double(kept.store().bytes());
    }
    state.counters["pages"] = pages;
    state.counters["bytes_per_page"] = pages > 0 ? bytes / pages : -1.0;
    state.counters["store_MB"] = bytes / (1024.0 * 1024.0);
}

// What the preview did before its first page until now: the whole document
// laid out.
void BM_WholeLayout(benchmark::State& state)
{
    Statements statements(int(state.range(0)));
    size_t pages = 0;
    for (auto _ : state)
        pages = statements.layOutWhole().size();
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
        pages = statements.pageCount();
    } else {
        QObject context;
        QTimer::singleShot(0, &context, [&] {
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
BENCHMARK(BM_PreviewWalk)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PreviewTypedPage)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PreviewAnswersWhileLayingOut)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PagesLaidOutAndKept)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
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
        for (int owners : {200, 2000}) {
            const auto check = [&](const char* what, double value, double bound) {
                char line[128];
                std::snprintf(line, sizeof line, "%d owners: %s", owners, what);
                r.check(line, value, bound, "ms");
            };
            check("first page", r.ms("BM_PreviewFirstPage", owners), 300.0);
            check("next page, median", r.counter("BM_PreviewWalk", owners, "next_median_ms"), 50.0);
            check("next page, worst", r.counter("BM_PreviewWalk", owners, "next_worst_ms"), 50.0);
            check("previous page, median", r.counter("BM_PreviewWalk", owners, "back_median_ms"), 50.0);
            check("previous page, worst", r.counter("BM_PreviewWalk", owners, "back_worst_ms"), 50.0);
            check("typed page far away, worst", r.counter("BM_PreviewTypedPage", owners, "worst_ms"), 300.0);
            check("longest wait while laying out", r.counter("BM_PreviewAnswersWhileLayingOut", owners,
                                                             "longest_wait_ms"), 50.0);
            check("last page typed as the window opened",
                  r.counter("BM_PreviewAnswersWhileLayingOut", owners, "last_page_ms"), 300.0);
            check("previous page right after it, worst",
                  r.counter("BM_PreviewAnswersWhileLayingOut", owners, "back_after_last_worst_ms"), 50.0);
        }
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
            std::snprintf(line, sizeof line,
                          "%d owners: with the last page typed as the window opened, the count shown after %.0f ms",
                          owners, r.counter("BM_PreviewAnswersWhileLayingOut", owners, "count_ms"));
            r.note(line);
        }
    });
    return fixtures::runWindowBenchmarks(argc, argv, &report);
}
