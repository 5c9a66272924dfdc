/*
 * Sets up the Qt application the measured code runs under, lets Google Benchmark run what the
 * command line selects, and turns the report's verdict into the exit code. Both entry points end
 * in runSpecified().
 */
#include "testsupport/bench/benchmain.h"

#include "testsupport/bench/boundreport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace fixtures {

namespace {

int runSpecified(int argc, char** argv, TBoundReport* report)
{
    benchmark::Initialize(&argc, argv);
    if (report)
        benchmark::RunSpecifiedBenchmarks(report);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Asked only after the run, because the report judges its bounds in Finalize().
    return report && !report->held() ? 1 : 0;
}

} // namespace

int runBenchmarks(int argc, char** argv, TBoundReport* report)
{
    QCoreApplication app(argc, argv);
    return runSpecified(argc, argv, report);
}

int runWindowBenchmarks(int argc, char** argv, TBoundReport* report)
{
    // The platform is chosen when QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    return runSpecified(argc, argv, report);
}

} // namespace fixtures
