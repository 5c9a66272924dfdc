// Every test program runs inside a QApplication (offscreen), in the Slovak
// locale with its decimal comma, and with a per-run data folder so that no
// test touches the user's own settings.
#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ypx-tests"));
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
