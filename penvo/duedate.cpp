#include "penvo/duedate.h"

#include "common/time/tdatetime.h"

#include <QDate>

#include <algorithm>

namespace {

// The adjustment reaches a real date within a few dozen steps once the day
// lies within 0..32; this only bounds the search.
constexpr int kMaxAdjustments = 1000;

// Any day above 32 walks down to 31 (earlier day) or jumps to the 1st of the
// next month (later day) exactly as 32 does, and any day below 1 behaves as 0:
// a damaged rule's day is brought into that range so that the search ends on
// the date the day would have reached, however far out it was stored.
int searchStart(int Den) { return std::clamp(Den, 0, 32); }

} // namespace

double DatumSplatnosti(int kind, int Intenzita, int PocitajOd, int Den, short year, int monthIndex)
{
    if (Intenzita == 1)
        return kind == int(DueDateKind::First) ? double(Den) : tdate::encode(year, 12, 31);

    const bool nextMonth = kind == int(DueDateKind::NextMonth);
    int day = searchStart(Den);
    int month = monthIndex;
    auto adjust = [&] {
        if (PocitajOd == 0) {
            if (day > 1) {
                --day;
            } else {
                day = 31;
                --month;
            }
        } else {
            if (day < 31) {
                ++day;
            } else {
                day = 1;
                ++month;
            }
        }
    };

    for (int step = 0; step < kMaxAdjustments; ++step) {
        if (month < -1)
            month = nextMonth ? 10 : 11;
        if (day < 1) {
            adjust();
            continue;
        }
        int calendarYear = year;
        int calendarMonth = month + (nextMonth ? 2 : 1);
        // Only a later day past December can get here; it falls into the next year.
        while (calendarMonth > 12) {
            calendarMonth -= 12;
            ++calendarYear;
        }
        if (calendarMonth >= 1 && QDate::isValid(calendarYear, calendarMonth, day))
            return tdate::encode(calendarYear, calendarMonth, day);
        adjust();
    }
    return tdate::encode(year, 12, 31);
}
