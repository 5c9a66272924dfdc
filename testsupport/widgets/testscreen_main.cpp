// The main of the test programs that run on a screen of a given size (see
// testscreen.h): the offscreen platform is given one screen of that size
// through its configuration file.
#include "testsupport/widgets/testscreen.h"

#include "mesgo/commandgate.h"
#include "testsupport/casefolders.h"
#include "testsupport/testhome.h"
#include "testsupport/widgets/unansweredwindows.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const auto home = fixtures::makeTestHome();
    const QSize screen = fixtures::testScreenSize();
    const QString config = home->filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(QStringLiteral(R"({"screens": [{"name": "ypx", "x": 0, "y": 0, "width": %1, "height": %2,)"
                              R"( "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})")
                   .arg(screen.width())
                   .arg(screen.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", QFile::encodeName(QStringLiteral("offscreen:configfile=") + config));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home->path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->path() + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home->path() + QStringLiteral("/cache")));

    // Every command a test gives settles its window first, as in the program.
    mesgo::TSettlingApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ypx-tests"));
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));

    ::testing::InitGoogleTest(&argc, argv);
    fixtures::failOnUnansweredWindows();
    fixtures::freshFoldersForEveryCase(home->path());
    return RUN_ALL_TESTS();
}
