/*
 * Thins a list of prescription indexes to those in force over a run of years, and finds the first
 * prescription whose items use a constant. The one-year filter calls the multi-year one with both
 * ends equal. That one first picks a single earlier prescription to keep, then marks what to drop,
 * and builds a new list with a fresh count.
 */
#include "ypx/calc/predpisfilter.h"

#include "common/model/owninglist.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "ypx/calc/calctrace.h"

PredpisIndexList filterPredpisRok(int year, PredpisIndexList list, const OwningList<Predpis>* prescriptions)
{
    return filterPredpisRoky(year, year, std::move(list), prescriptions);
}

PredpisIndexList filterPredpisRoky(int firstYear, int lastYear, PredpisIndexList list,
                                   const OwningList<Predpis>* prescriptions)
{
    if (list.empty() || list[0] < 1 || !prescriptions)
        return list;
    // The stated count is capped by the entries present: {5, 0, 1} is read as two positions.
    const int count = std::min<int>(list[0], int(list.size()) - 1);
    std::vector<bool> removed(std::size_t(count) + 1, false);

    auto validFrom = [&](int position) -> double {
        const int index = list[std::size_t(position)];
        if (index < 0 || index >= prescriptions->Count())
            return -1.0;
        return prescriptions->Items(index)->datum;
    };

    int kept = -1;
    double keptDate = 0.0;
    for (int p = 1; p <= count; ++p) {
        const double date = validFrom(p);
        if (tdate::yearOf(date) >= firstYear)
            continue;
        // The strict comparison keeps the first of equal dates; starting from 0, it never picks
        // the -1 of an index outside the list.
        if (date > keptDate) {
            kept = p;
            keptDate = date;
        }
    }
    bool startsInJanuary = false;
    for (int p = 1; p <= count; ++p) {
        const double date = validFrom(p);
        const int y = tdate::yearOf(date);
        if (y < firstYear && p != kept)
            removed[std::size_t(p)] = true;
        else if (y > lastYear)
            removed[std::size_t(p)] = true;
        else if (y == firstYear && tdate::monthOf(date) == 1)
            startsInJanuary = true;
    }
    // For 2010 with starts in March 2009, January 2010 and June 2010, the 2009 one goes; without
    // the January start it stays.
    if (startsInJanuary && kept > 0)
        removed[std::size_t(kept)] = true;

    PredpisIndexList result{0};
    for (int p = 1; p <= count; ++p) {
        if (!removed[std::size_t(p)])
            result.push_back(list[std::size_t(p)]);
    }
    result[0] = int(result.size()) - 1;
    return result;
}

int isConstUsed(int constID, const OwningList<Predpis>* prescriptions)
{
    CALC_TRACE("isConstUsed", "(constID:%d)", constID);
    if (!prescriptions)
        return -1;
    for (int i = 0; i < prescriptions->Count(); ++i) {
        for (const Group& group : prescriptions->Items(i)->skupiny) {
            for (const PolozkaPredpisu& item : group.polozky) {
                if (item.idKonst == constID)
                    return i;
            }
        }
    }
    return -1;
}
