#include "ypx/shell/namedays.h"

#include "common/io/binaryreader.h"
#include "common/trace/dbglog.h"

#include <QFile>

namespace namedays {

QString formatNames(const QString& first, const QString& second, const QString& third)
{
    dbgLog(QStringLiteral("MainForm"), QStringLiteral("FormatKalendar"), "()");
    if (first.isEmpty())
        return {};
    if (second.isEmpty())
        return third.isEmpty() ? first : QString();
    if (third.isEmpty())
        return first + QStringLiteral(" a ") + second;
    return first + QStringLiteral(", ") + second + QStringLiteral(" a ") + third;
}

Names read(const QByteArray& bytes, const QDate& today)
{
    const QDate tomorrow = today.addDays(1);
    Names names;
    try {
        BinaryReader in(bytes);
        if (in.readDouble() != 1.1)
            return {};
        // An entry holds two numbers and four text lengths at least.
        const int32_t count = in.readCount(6 * 4);
        bool foundToday = false;
        bool foundTomorrow = false;
        for (int32_t i = 0; i < count && !(foundToday && foundTomorrow); ++i) {
            const int32_t day = in.readInt32();
            const int32_t month = in.readInt32();
            in.readText();
            const QString first = in.readText();
            const QString second = in.readText();
            const QString third = in.readText();
            if (day == today.day() && month == today.month()) {
                names.today = formatNames(first, second, third);
                foundToday = true;
            }
            if (day == tomorrow.day() && month == tomorrow.month()) {
                names.tomorrow = formatNames(first, second, third);
                foundTomorrow = true;
            }
        }
    } catch (const BinaryReadError&) {
        // A damaged calendar is no calendar.
        return {};
    }
    return names;
}

Names readFile(const QString& fileName, const QDate& today)
{
    dbgLog(QStringLiteral("MainForm"), QStringLiteral("OpenCalendar"), "()");
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The real calendar is a few kilobytes; a huge file is no calendar.
    if (file.size() > 1024 * 1024)
        return {};
    return read(file.readAll(), today);
}

} // namespace namedays
