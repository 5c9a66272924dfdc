// The program started with the data file of a synthetic association of
// 2,000 owners (see syntheticassociation.h) on its command line, as a user
// starts it, until its window shows the owners. The start-up waits (the
// splash's minimum time, the delay before the file is opened) are set to
// nothing, so what is measured is the program's own work: creating and
// filling the windows, binding the libraries, reading the settings, and
// opening the file with everything its load computes. Counters: the windows'
// creation, the opening of the file, and the CPU time of the whole start.
#include "testsupport/bench/benchmain.h"
#include "testsupport/fixtures/quickoptions.h"
#include "testsupport/fixtures/syntheticassociation.h"

#include "common/model/datafile.h"
#include "common/model/model.h"
#include "mesgo/scripteddialogs.h"
#include "ravel/savedatafile.h"
#include "ypx/app/boundlibs.h"
#include "ypx/shell/datafilehost.h"
#include "ypx/shell/program.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_StartWithFile(benchmark::State& state)
{
    const int owners = int(state.range(0));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("synteticke.ypx"));
    {
        auto model = syntheticAssociation(owners);
        if (ravel::saveDataFile(file, model->bundle(), model->ypx).isEmpty()) {
            state.SkipWithError("the file could not be written");
            return;
        }
    }
    // The load's notices (if any) are answered without a window.
    mesgo::ScriptedDialogs dialogs;
    double windowsMs = 0.0, openMs = 0.0, cpuMs = 0.0;
    for (auto _ : state) {
        TProgramOptions options = fixtures::quickOptions(dir.path(), QCoreApplication::applicationDirPath());
        // The balance and update threads start later and are not measured.
        options.mainForm.onlineDelayMs = 600000;
        options.mainForm.updateDelayMs = 600000;
        auto program = std::make_unique<TProgram>(options);
        TProgram* p = program.get();
        // Libraries this build does not have are reported once; not here.
        program->bindHooks = [](TBindHooks hooks) {
            hooks.showError = [](const QString&, const QString&) {};
            return hooks;
        };
        QElapsedTimer clock;
        qint64 ready = 0, openStart = 0, openEnd = 0;
        bool opened = false;
        program->readDataFile = [&](YpxModel&, const QString& name, QProgressBar* progress) {
            openStart = clock.nsecsElapsed();
            opened = openDataFileInto(*p->mainForm(), name,
                                      qobject_cast<QDialog*>(p->window(QStringLiteral("LogForm"))), progress);
            openEnd = clock.nsecsElapsed();
            return opened;
        };
        QObject::connect(p, &TProgram::windowsReady, p, [&] { ready = clock.nsecsElapsed(); });

        const double cpuStart = cpuSeconds();
        clock.start();
        program->start({file});
        while (openEnd == 0 && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const double cpu = cpuSeconds() - cpuStart;

        auto* list = p->mainForm() ? p->mainForm()->findChild<QListWidget*>(QStringLiteral("ZoznamNaj")) : nullptr;
        if (!opened || !list || list->count() != owners) {
            state.SkipWithError("the owners were not shown");
            break;
        }
        state.SetIterationTime(double(openEnd) * 1e-9);
        windowsMs += double(ready) * 1e-6;
        openMs += double(openEnd - openStart) * 1e-6;
        cpuMs += cpu * 1e3;
        program.reset();
        QCoreApplication::processEvents();
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["windows_ms"] = windowsMs / n;
    state.counters["open_ms"] = openMs / n;
    state.counters["cpu_ms"] = cpuMs / n;
}

} // namespace

BENCHMARK(BM_StartWithFile)->Arg(2000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return fixtures::runWindowBenchmarks(argc, argv); }
