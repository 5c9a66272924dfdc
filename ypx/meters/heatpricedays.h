#pragma once
// The days the heat price entry offers: a price period starts on 1 January
// or on a day some flat's heat period starts or ends, and ends on such a day
// after its start or on 31 December of the data year.
#include "common/model/modellists.h"

#include <QStringList>

namespace heatpricedays {

// "01.01.<year>", then the first and last days of every flat's heat rows in
// the order of the flats and their rows, each text once.
QStringList startDays(const KurenieList_t* heatItems, int dataYear);

struct EndDays {
    QStringList days;
    // No flat has a heat row: only the year's last day is offered.
    bool noHeatRows = true;
};
// The days of the flats' heat rows, then "31.12.<year>", that lie after the
// chosen start (whole days), each text once. A start that is no date
// offers nothing.
EndDays endDays(const KurenieList_t* heatItems, int dataYear, const QString& start);

} // namespace heatpricedays
