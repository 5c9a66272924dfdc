#pragma once
// The program's one source of "today" and "now". Tests fix it.
#include <QDateTime>

namespace ypxclock {

QDateTime now();
// As a day count (see tdatetime.h): with and without the time of day.
double nowValue();
double today();
// Seconds since the epoch; cheap enough for a trace line (no time zone).
qint64 nowSecs();

void setFixed(const QDateTime& moment);
void reset();

} // namespace ypxclock
