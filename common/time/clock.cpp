#include "common/time/clock.h"

#include "common/time/tdatetime.h"

#include <cmath>
#include <mutex>

namespace {
std::mutex g_mutex;
QDateTime g_fixed;
} // namespace

namespace ypxclock {

QDateTime now()
{
    std::lock_guard lock(g_mutex);
    return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime();
}

qint64 nowSecs()
{
    std::lock_guard lock(g_mutex);
    return g_fixed.isValid() ? g_fixed.toSecsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
}
double nowValue() { return tdate::fromQDateTime(now()); }

double today() { return std::trunc(nowValue()); }

void setFixed(const QDateTime& moment)
{
    std::lock_guard lock(g_mutex);
    g_fixed = moment;
}

void reset()
{
    std::lock_guard lock(g_mutex);
    g_fixed = QDateTime();
}

} // namespace ypxclock
