// Every test program runs inside a QApplication (offscreen), in the Slovak
// locale with its decimal comma, and with a per-run data folder so that no
// test touches the user's own settings.
#include "mesgo/commandgate.h"
#include "testsupport/casefolders.h"
#include "testsupport/testhome.h"
#include "testsupport/widgets/unansweredwindows.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    // Each test process gets folders of its own: CTest runs them in parallel,
    // and a shared settings file or "err.rpt" would let them disturb each other.
    // (Qt's own test mode is not used: it points every process at one folder.)
    const auto home = fixtures::makeTestHome();
    qputenv("XDG_DATA_HOME", (home->path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home->path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home->path() + QStringLiteral("/cache")).toUtf8());

    // Every command a test gives settles its window first, as in the program.
    mesgo::TSettlingApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ypx-tests"));
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));

    ::testing::InitGoogleTest(&argc, argv);
    fixtures::failOnUnansweredWindows();
    fixtures::freshFoldersForEveryCase(home->path());
    return RUN_ALL_TESTS();
}
