/*
 * Builds the lists of days offered for the start and the end of a heat price period. Both draw on
 * the days of the flats' kind 3 billing rows and compare days by their grid text to drop
 * duplicates.
 */
#include "ypx/meters/heatpricedays.h"

#include "common/time/tdatetime.h"
#include "ypx/calc/readingqueries.h"
#include "ypx/meters/meterdates.h"

namespace heatpricedays {

namespace {
constexpr int kHeatRows = 3;
} // namespace

QStringList startDays(const KurenieList_t* heatItems, int dataYear)
{
    QStringList days{meterdates::gridText(tdate::encode(dataYear, 1, 1))};
    for (const TVodaDate& day : getAllDatumVyuct(kHeatRows, heatItems)) {
        const QString text = meterdates::gridText(day.datum);
        if (!days.contains(text))
            days << text;
    }
    return days;
}

EndDays endDays(const KurenieList_t* heatItems, int dataYear, const QString& start)
{
    EndDays result;
    const auto from = meterdates::parse(start);
    std::vector<double> candidates;
    for (const TVodaDate& day : getAllDatumVyuct(kHeatRows, heatItems))
        candidates.push_back(day.datum);
    // Has to be read before the year's last day is added, after which the list is never empty.
    result.noHeatRows = candidates.empty();
    candidates.push_back(tdate::encode(dataYear, 12, 31));
    if (!from)
        return result;
    for (double day : candidates) {
        const QString text = meterdates::gridText(day);
        // Strictly after the start: with 01.03. chosen, 01.03. itself is not offered.
        if (!result.days.contains(text) && tdate::compareDays(day, *from) > 0)
            result.days << text;
    }
    return result;
}

} // namespace heatpricedays
