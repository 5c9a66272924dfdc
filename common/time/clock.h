#pragma once
// The program's one source of "today" and "now". Tests fix it.
#include <QDateTime>

namespace ypxclock {

QDateTime now();
// As a day count (see tdatetime.h): with and without the time of day.
double nowValue();
double today();

void setFixed(const QDateTime& moment);
void reset();

} // namespace ypxclock
