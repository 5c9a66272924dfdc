#include "penvo/duedate.h"

#include "common/time/tdatetime.h"

#include <QDate>

namespace {

// A damaged rule could ask for days that never exist; the adjustment always
// reaches a real date within a few dozen steps, this only bounds the search.
constexpr int kMaxAdjustments = 1000;

} // namespace

double DatumSplatnosti(int kind, int Intenzita, int PocitajOd, int Den, short year, int monthIndex)
{
    if (Intenzita == 1)
        return kind == int(DueDateKind::First) ? double(Den) : tdate::encode(year, 12, 31);

    const bool nextMonth = kind == int(DueDateKind::NextMonth);
    int day = Den;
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
