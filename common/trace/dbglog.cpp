#include "common/trace/dbglog.h"

#include "common/io/safesave.h"
#include "common/platform/apppaths.h"
#include "common/time/clock.h"
#include "common/trace/capturedformat.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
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
    QString method;
    // The format and its arguments, or (when they cannot be kept as they
    // are) the expanded text.
    bool captured = false;
    CapturedFormat format;
    QString expanded;
};

// The last lines, oldest first from `first`: a ring, so that a new line
// reuses the storage of the one it pushes out.
struct TraceBuffer {
    std::mutex lock;
    std::array<Entry, dbgtrace::kMaxLines> entries;
    int first = 0;
    int count = 0;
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

// The text kept as characters of the buffer's own: a literal's characters
// belong to the module that wrote it, and a bound library's go when it is
// unloaded, while its lines stay for the next report. The entry's storage is
// reused where it is large enough.
void keepOwnCopy(QString& kept, const QString& text)
{
    kept.resize(text.size());
    std::copy(text.cbegin(), text.cend(), kept.begin());
}

QString lineOf(const Entry& e)
{
    QString call = e.method + (e.captured ? e.format.text() : e.expanded);
    call.truncate(kResultLength);
    QString line = (e.sameSecond ? QString(15, u' ') : stampText(e.stamp)) + QStringLiteral(" >> ") + e.owner +
                   QStringLiteral("::") + call + QLatin1Char(' ');
    line.truncate(kLineLength);
    return line;
}

} // namespace

dbgLog::dbgLog(const QString& owner, const QString& method, const char* format, ...)
{
    const ypxclock::Stamp stamp = ypxclock::stampNow();

    TraceBuffer& b = buffer();
    std::lock_guard<std::mutex> guard(b.lock);
    Entry* e = nullptr;
    if (b.count < dbgtrace::kMaxLines) {
        e = &b.entries[std::size_t((b.first + b.count++) % dbgtrace::kMaxLines)];
    } else {
        e = &b.entries[std::size_t(b.first)];
        b.first = (b.first + 1) % dbgtrace::kMaxLines;
    }
    e->stamp = stamp;
    e->sameSecond = stamp.utcSeconds == b.lastSecond;
    b.lastSecond = stamp.utcSeconds;
    keepOwnCopy(e->owner, owner);
    keepOwnCopy(e->method, method);
    e->expanded.clear();
    e->captured = false;
    if (format) {
        va_list args;
        va_start(args, format);
        va_list copy;
        va_copy(copy, args);
        e->captured = e->format.capture(format, copy);
        va_end(copy);
        if (!e->captured)
            e->expanded = expand(format, args);
        va_end(args);
    }
}

namespace dbgtrace {

QStringList lines()
{
    TraceBuffer& b = buffer();
    std::lock_guard<std::mutex> guard(b.lock);
    QStringList out;
    out.reserve(b.count);
    for (int i = 0; i < b.count; ++i)
        out << lineOf(b.entries[std::size_t((b.first + i) % kMaxLines)]);
    return out;
}

void clear()
{
    TraceBuffer& b = buffer();
    std::lock_guard<std::mutex> guard(b.lock);
    b.first = 0;
    b.count = 0;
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
