/*
 * Collects the list positions of one owner's prescriptions, in list order, leaving out those dated
 * after a given day.
 */
#include "ypx/calc/oplexbridge.h"

#include "common/model/predpis.h"
#include "common/time/tdatetime.h"

namespace oplexbridge {

PredpisIndexList ownerPredpisList(uint32_t id, uint32_t idPor, double date, const PredpisList* list)
{
    PredpisIndexList result{0};
    if (!list)
        return result;
    const bool limited = date > 0.0;
    for (int i = 0; i < list->Count(); ++i) {
        const Predpis& prescription = *list->Items(i);
        if (prescription.id != id || prescription.idPor != idPor)
            continue;
        if (limited && tdate::compareDays(prescription.datum, date) > 0)
            continue;
        result.push_back(i);
    }
    // Slot 0 counts the indexes behind it: matches at 4 and 9 give {2, 4, 9}.
    result[0] = int(result.size()) - 1;
    return result;
}

} // namespace oplexbridge
