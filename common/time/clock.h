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

// While one lives on a thread, now() and today() on that thread answer the
// moment it was made: a whole load reads the clock once, and every check of
// it agrees on the day even across midnight. One made inside another keeps
// the outer moment; a fixed clock stays fixed.
class Frozen {
public:
    Frozen();
    ~Frozen();
    Frozen(const Frozen&) = delete;
    Frozen& operator=(const Frozen&) = delete;

    const QDateTime& moment() const { return moment_; }
    double value() const { return value_; }

private:
    QDateTime moment_;
    double value_ = 0.0;
    bool outermost_;
};

// The moment of a trace line: seconds since the epoch and the local time's
// offset from UTC then. Cheap enough for every traced call: the offset is
// looked up once a quarter of an hour, not per call. Follows a fixed clock;
// a Frozen one does not stop it.
struct Stamp {
    qint64 utcSeconds = 0;
    int offsetSeconds = 0;
};
Stamp stampNow();

} // namespace ypxclock
