#include "fuzz/fuzzsupport.h"

#include "common/time/clock.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

namespace fuzzsupport {

void init(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + QStringLiteral("/cache")));
    static QApplication app(*argc, *argv);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    ypxclock::setFixed(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
}

} // namespace fuzzsupport
