/*
 * Sets up the process once for a fuzzing run, then turns inputs into files under one temporary
 * folder that both functions share.
 */
#include "fuzz/fuzzsupport.h"

#include "common/time/clock.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

namespace fuzzsupport {

namespace {

QTemporaryDir& home()
{
    static QTemporaryDir folder;
    return folder;
}

} // namespace

void init(int* argc, char*** argv)
{
    // The platform is chosen when QApplication is constructed, so this must be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir& home = fuzzsupport::home();
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.path() + QStringLiteral("/cache")));
    // Static because the application must outlive this call.
    static QApplication app(*argc, *argv);
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    ypxclock::setFixed(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
}

QString inputFile(const QByteArray& bytes)
{
    static quint64 count = 0;
    const QString folder = home().path() + QStringLiteral("/inputs");
    QDir().mkpath(folder);
    // Here count is still the previous call's number: the third call removes input-2, then writes
    // input-3.
    if (count > 0)
        QFile::remove(folder + QStringLiteral("/input-%1").arg(count));
    const QString name = folder + QStringLiteral("/input-%1").arg(++count);
    QFile file(name);
    // The flush brings buffered bytes to the file before a reader opens it by name.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return {};
    return name;
}

} // namespace fuzzsupport
