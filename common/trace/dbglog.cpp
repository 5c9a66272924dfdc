#include "common/trace/dbglog.h"

#include "common/io/safesave.h"
#include "common/platform/apppaths.h"
#include "common/time/clock.h"

#include <QByteArray>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>

namespace {

constexpr int kResultLength = 254;
// A kept line is a short string.
constexpr int kLineLength = 255;

// A line as it is kept: its text is put together only when someone reads the
// buffer, which is rare; most lines fall out of it unread.
struct Entry {
    ypxclock::Stamp stamp;
    bool sameSecond = false;
    QString owner;
    QString call;
};

struct TraceBuffer {
    std::mutex lock;
    std::deque<Entry> entries;
    qint64 lastSecond = 0;
};

TraceBuffer& buffer()
{
    static TraceBuffer instance;
    return instance;
}

QString expand(const char* format, va_list args)
{
    // Most expansions fit here, which spares a second formatting pass.
    char small[512];
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (size <= 0)
        return QString();
    if (std::size_t(size) < sizeof small)
        return QString::fromUtf8(small, size);
    QByteArray text(size, '\0');
    std::vsnprintf(text.data(), std::size_t(size) + 1, format, args);
    return QString::fromUtf8(text);
}

QString stampText(const ypxclock::Stamp& stamp)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(stamp.utcSeconds + stamp.offsetSeconds, Qt::UTC);
    return local.toString(QStringLiteral("yyyyMMdd.HHmmss"));
}

QString lineOf(const Entry& e)
{
    QString line = (e.sameSecond ? QString(15, u' ') : stampText(e.stamp)) + QStringLiteral(" >> ") + e.owner +
                   QStringLiteral("::") + e.call + QLatin1Char(' ');
    line.truncate(kLineLength);
    return line;
}

} // namespace

dbgLog::dbgLog(const QString& owner, const QString& method, const char* format, ...)
{
    const ypxclock::Stamp stamp = ypxclock::stampNow();

    va_list args;
    va_start(args, format);
    QString call = format ? method + expand(format, args) : method;
    va_end(args);
    if (call.size() > kResultLength)
        call.truncate(kResultLength);

    TraceBuffer& b = buffer();
    std::lock_guard<std::mutex> guard(b.lock);
    const bool sameSecond = stamp.utcSeconds == b.lastSecond;
    b.lastSecond = stamp.utcSeconds;
    while (int(b.entries.size()) >= dbgtrace::kMaxLines)
        b.entries.pop_front();
    b.entries.push_back(Entry{stamp, sameSecond, owner, std::move(call)});
}

namespace dbgtrace {

QStringList lines()
{
    TraceBuffer& b = buffer();
    std::lock_guard<std::mutex> guard(b.lock);
    QStringList out;
    out.reserve(qsizetype(b.entries.size()));
    for (const Entry& e : b.entries)
        out << lineOf(e);
    return out;
}

void clear()
{
    TraceBuffer& b = buffer();
    std::lock_guard<std::mutex> guard(b.lock);
    b.entries.clear();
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
