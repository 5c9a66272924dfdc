#include "ypx/owners/ownerpersons.h"

#include "common/time/tdatetime.h"

namespace {

// The month index (0-11) a date opens within the data year: 0 for a date
// before the year, 12 for one after it. A data year of 0 (not yet set) takes
// the date's own month.
int monthIndexInYear(double date, int dataYear)
{
    const int year = tdate::yearOf(date);
    if (dataYear > 0 && year < dataYear)
        return 0;
    if (dataYear > 0 && year > dataYear)
        return 12;
    return tdate::monthOf(date) - 1;
}

} // namespace

OsobyMesacne osobyOdPrihlasenia(int32_t count, double prihlasenyOd, int dataYear)
{
    OsobyMesacne osoby{};
    for (int m = monthIndexInYear(prihlasenyOd, dataYear); m < 12; ++m)
        osoby[std::size_t(m)] = count;
    return osoby;
}

void nastavOsobyOd(OsobyMesacne& osoby, int startMonth, int32_t count, double odhlasenyK, int dataYear)
{
    if (startMonth < 0 || startMonth > 11)
        return;
    // Through the month of moving out; none when he left before the year.
    int end = 12;
    if (odhlasenyK != -1.0) {
        const int year = tdate::yearOf(odhlasenyK);
        if (dataYear > 0 && year < dataYear)
            end = 0;
        else if (dataYear <= 0 || year == dataYear)
            end = tdate::monthOf(odhlasenyK);
    }
    for (int m = startMonth; m < end; ++m)
        osoby[std::size_t(m)] = count;
}

void presunOsoby(OsobyMesacne& outgoing, OsobyMesacne& incoming, int32_t count, double datumZmeny, int dataYear)
{
    incoming.fill(0);
    // The month after the change's month: the index equal to its number.
    const int year = tdate::yearOf(datumZmeny);
    int first = tdate::monthOf(datumZmeny);
    if (dataYear > 0 && year < dataYear)
        first = 0;
    else if (dataYear > 0 && year > dataYear)
        first = 12;
    for (int m = first; m < 12; ++m) {
        incoming[std::size_t(m)] = count;
        outgoing[std::size_t(m)] = 0;
    }
}
