/*
 * Reorders only the given range of indexes, comparing the valid-from days of the prescriptions
 * they point to; the list itself is left as stored.
 */
#include "common/model/predpisorder.h"

#include "common/model/predpis.h"
#include "common/time/tdatetime.h"

#include <algorithm>

namespace predpisorder {

void sortByValidFrom(std::vector<int>::iterator first, std::vector<int>::iterator last,
                     const PredpisList& prescriptions)
{
    std::stable_sort(first, last, [&](int a, int b) {
        return tdate::compareDays(prescriptions.Items(a)->datum, prescriptions.Items(b)->datum) < 0;
    });
}

} // namespace predpisorder
