/*
 * Maps a billing period to its calendar months and years; a negative date means none is given.
 */
#include "ypx/calc/billingperiod.h"

#include "common/time/tdatetime.h"

std::array<bool, 12> mesiaceVObdobi(double od, double do_)
{
    std::array<bool, 12> months{};
    if (od < 0.0 || do_ < 0.0)
        return months;
    // Months are numbered continuously across years: July 2023 is 24282, June 2024 is 24293, and
    // 24282 % 12 gives element 6, July.
    const int first = tdate::yearOf(od) * 12 + tdate::monthOf(od) - 1;
    const int last = tdate::yearOf(do_) * 12 + tdate::monthOf(do_) - 1;
    // A period of a year or more covers every month.
    for (int at = first; at <= last && at < first + 12; ++at)
        months[std::size_t(at % 12)] = true;
    return months;
}

std::pair<int, int> rokyObdobia(double od, double do_)
{
    if (od < 0.0)
        return {0, -1};
    const int first = tdate::yearOf(od);
    return {first, do_ >= od ? tdate::yearOf(do_) : first};
}
