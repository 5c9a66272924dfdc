#include "ypx/calc/advancesum.h"

#include "common/model/owninglist.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "ypx/calc/billingperiod.h"
#include "ypx/calc/calctrace.h"

#include <utility>
#include <vector>

double VypocetZaloh(int ownerIndex, const Predpis* billing, const PredpisIndexList& indexes, const QString& groupName,
                    const QString& itemName, const OwningList<Predpis>* prescriptions)
{
    CALC_TRACE("VypocetZaloh", "(index:%d; Name:%s)", ownerIndex, qUtf8Printable(itemName));
    if (!billing || !prescriptions || indexes.empty() || indexes[0] < 1)
        return 0.0;
    std::vector<const Predpis*> sorted;
    for (std::size_t i = 1; i < indexes.size() && int(i) <= indexes[0]; ++i)
        if (indexes[i] >= 0 && indexes[i] < prescriptions->Count())
            sorted.push_back(prescriptions->Items(indexes[i]));
    const int count = int(sorted.size());
    if (count == 0)
        return 0.0;
    // The exchange sort by valid-from date: its order of equal dates is the
    // order the months are counted in.
    for (int i = 0; i < count - 1; ++i)
        for (int j = i + 1; j < count; ++j)
            if (sorted[std::size_t(i)]->datum > sorted[std::size_t(j)]->datum)
                std::swap(sorted[std::size_t(i)], sorted[std::size_t(j)]);

    const int year = tdate::yearOf(billing->obdobieDo);
    const std::array<bool, 12> inPeriod = mesiaceVObdobi(billing->obdobieOd, billing->obdobieDo);
    struct Start {
        int year;
        int month;
    };
    std::vector<Start> starts;
    for (const Predpis* prescription : sorted)
        starts.push_back({tdate::yearOf(prescription->datum), tdate::monthOf(prescription->datum)});
    double sum = 0.0;
    int p = 0;
    int limit = 0;
    for (int month = 1; month <= 12; ++month) {
        if (month != 1 && month >= limit && p < count - 1)
            ++p;
        const Predpis& current = *sorted[std::size_t(p)];
        const Start& start = starts[std::size_t(p)];
        const Start& next = starts[std::size_t(p + 1 < count ? p + 1 : p)];
        int from = start.month;
        limit = next.month;
        if (start.year < year)
            from = 1;
        if (next.year < year)
            limit = 1;
        if (next.year > year)
            limit = 13;
        if (from == limit)
            limit = 13;
        if (month < from || month >= limit || !inPeriod[std::size_t(month - 1)])
            continue;
        for (const Group& group : current.skupiny) {
            if (group.nazov != groupName)
                continue;
            for (const PolozkaPredpisu& item : group.polozky)
                if (item.nazov == itemName)
                    sum += item.kluc < 0 ? item.suma : item.kluc * item.suma;
        }
    }
    return sum;
}
