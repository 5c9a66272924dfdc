#include "common/time/clock.h"

#include "common/time/tdatetime.h"

#include <atomic>
#include <cmath>
#include <mutex>

namespace {

std::mutex g_mutex;
QDateTime g_fixed;
// Read without the lock on the trace's path: most of the time nothing is fixed.
std::atomic<bool> g_isFixed{false};
// A fixed moment as trace lines take it, worked out when it is fixed.
ypxclock::Stamp g_fixedStamp;

// The outermost Frozen of this thread, if any. A plain pointer, so that
// every check of the clock costs one load and no initialisation guard; the
// library is linked, never loaded later, so the initial-exec model holds.
thread_local const ypxclock::Frozen* t_frozen __attribute__((tls_model("initial-exec"))) = nullptr;

QDateTime unfrozenNow()
{
    std::lock_guard lock(g_mutex);
    return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime();
}

// The local offset in use, and until when it may be taken without asking
// the time zone again (a quarter-hour boundary: daylight saving begins and
// ends on one).
std::atomic<qint64> g_offsetValidUntil{0};
std::atomic<int> g_offset{0};
constexpr qint64 kOffsetPeriod = 15 * 60;

} // namespace

namespace ypxclock {

QDateTime now()
{
    if (const Frozen* frozen = t_frozen)
        return frozen->moment();
    return unfrozenNow();
}

double nowValue()
{
    if (const Frozen* frozen = t_frozen)
        return frozen->value();
    return tdate::fromQDateTime(unfrozenNow());
}

double today() { return std::trunc(nowValue()); }

void setFixed(const QDateTime& moment)
{
    std::lock_guard lock(g_mutex);
    g_fixed = moment;
    g_isFixed = moment.isValid();
    if (moment.isValid())
        g_fixedStamp = {moment.toSecsSinceEpoch(), moment.offsetFromUtc()};
}

void reset()
{
    std::lock_guard lock(g_mutex);
    g_fixed = QDateTime();
    g_isFixed = false;
}

Frozen::Frozen() : outermost_(t_frozen == nullptr)
{
    if (!outermost_)
        return;
    moment_ = unfrozenNow();
    value_ = tdate::fromQDateTime(moment_);
    t_frozen = this;
}

Frozen::~Frozen()
{
    if (outermost_)
        t_frozen = nullptr;
}

Stamp stampNow()
{
    if (g_isFixed.load(std::memory_order_relaxed)) {
        std::lock_guard lock(g_mutex);
        if (g_fixed.isValid())
            return g_fixedStamp;
    }
    const qint64 seconds = QDateTime::currentSecsSinceEpoch();
    if (seconds >= g_offsetValidUntil.load(std::memory_order_acquire)) {
        g_offset.store(QDateTime::currentDateTime().offsetFromUtc(), std::memory_order_relaxed);
        g_offsetValidUntil.store((seconds / kOffsetPeriod + 1) * kOffsetPeriod, std::memory_order_release);
    }
    return {seconds, g_offset.load(std::memory_order_relaxed)};
}

} // namespace ypxclock
