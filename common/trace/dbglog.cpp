#include "common/trace/dbglog.h"

#include "common/io/safesave.h"
#include "common/platform/apppaths.h"
#include "common/text/shortstringlist.h"
#include "common/time/clock.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

constexpr int kResultLength = 254;

struct TraceBuffer {
    std::mutex lock;
    TShortStringList lines;
    qint64 lastSecond = 0;
};

TraceBuffer& buffer()
{
    static TraceBuffer instance;
    return instance;
}

QString expand(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (size <= 0)
        return QString();
    QByteArray text(size, '\0');
    std::vsnprintf(text.data(), std::size_t(size) + 1, format, args);
    return QString::fromUtf8(text);
}

} // namespace

dbgLog::dbgLog(const QString& owner, const QString& method, const char* format, ...)
{
    // Only the first line of a second carries the stamp, so the local time
    // (a time-zone lookup) is worked out only then.
    const qint64 second = ypxclock::nowSecs();

    va_list args;
    va_start(args, format);
    const QString call = (method + (format ? expand(format, args) : QString())).left(kResultLength);
    va_end(args);

    TraceBuffer& b = buffer();
    std::lock_guard<std::mutex> guard(b.lock);
    const QString stamp = second == b.lastSecond
                              ? QString(15, u' ')
                              : QDateTime::fromSecsSinceEpoch(second).toString(QStringLiteral("yyyyMMdd.HHmmss"));
    const QString line = stamp
                         + QStringLiteral(" >> ") + owner + QStringLiteral("::") + call
                         + QLatin1Char(' ');
    b.lastSecond = second;
    while (b.lines.pocet() >= dbgtrace::kMaxLines)
        b.lines.Delete(0);
    b.lines.Add(line);
}

namespace dbgtrace {

QStringList lines()
{
    TraceBuffer& b = buffer();
    std::lock_guard<std::mutex> guard(b.lock);
    QStringList out;
    for (const QString& line : b.lines.polozky())
        out << line;
    return out;
}

void clear()
{
    TraceBuffer& b = buffer();
    std::lock_guard<std::mutex> guard(b.lock);
    b.lines.Clear();
    b.lastSecond = 0;
}

QString reportPath()
{
    return apppaths::userFile(QStringLiteral("err.rpt"));
}

} // namespace dbgtrace

bool WriteTraceFile(const QString& fileName)
{
    // The lines are copied first: a failed save traces its reason, which
    // takes the buffer's lock.
    QByteArray bytes;
    for (const QString& line : dbgtrace::lines())
        bytes += line.toUtf8() + " \r\n";
    return bool(safesave::save(fileName, bytes));
}
