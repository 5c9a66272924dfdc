#include "ypx/calc/advancesum.h"

#include "common/model/owninglist.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "ypx/calc/calctrace.h"

#include <utility>
#include <vector>

namespace {

// A calendar month as one number, so that months of two years compare.
int monthNumber(double date)
{
    return tdate::yearOf(date) * 12 + tdate::monthOf(date) - 1;
}

// What a prescription prescribes for the item in a month: a keyed item its
// amount, a counted one the count times the amount.
double monthlyAmount(const Predpis& prescription, const QString& groupName, const QString& itemName)
{
    double amount = 0.0;
    for (const Group& group : prescription.skupiny) {
        if (group.nazov != groupName)
            continue;
        for (const PolozkaPredpisu& item : group.polozky)
            if (item.nazov == itemName)
                amount += item.kluc < 0 ? item.suma : item.kluc * item.suma;
    }
    return amount;
}

} // namespace

double VypocetZaloh(int ownerIndex, const Predpis* billing, const PredpisIndexList& indexes, const QString& groupName,
                    const QString& itemName, const OwningList<Predpis>* prescriptions)
{
    CALC_TRACE("VypocetZaloh", "(index:%d; Name:%s)", ownerIndex, qUtf8Printable(itemName));
    if (!billing || !prescriptions || indexes.empty() || indexes[0] < 1)
        return 0.0;
    if (billing->obdobieOd < 0.0 || billing->obdobieDo < 0.0)
        return 0.0;
    std::vector<const Predpis*> sorted;
    for (std::size_t i = 1; i < indexes.size() && int(i) <= indexes[0]; ++i)
        if (indexes[i] >= 0 && indexes[i] < prescriptions->Count())
            sorted.push_back(prescriptions->Items(indexes[i]));
    const int count = int(sorted.size());
    // The exchange sort by valid-from date: of two prescriptions starting in
    // the same month, the one it puts first is the one in force.
    for (int i = 0; i < count - 1; ++i)
        for (int j = i + 1; j < count; ++j)
            if (sorted[std::size_t(i)]->datum > sorted[std::size_t(j)]->datum)
                std::swap(sorted[std::size_t(i)], sorted[std::size_t(j)]);
    std::vector<int> starts;
    for (const Predpis* prescription : sorted)
        starts.push_back(monthNumber(prescription->datum));

    // Each month of the period, year included, takes the prescription in
    // force in it: the one that started last, not after that month. A period
    // that ends before it starts (an owner who left before it) has no months.
    double sum = 0.0;
    const int last = monthNumber(billing->obdobieDo);
    for (int month = monthNumber(billing->obdobieOd); month <= last; ++month) {
        int inForce = -1;
        for (int p = 0; p < count && starts[std::size_t(p)] <= month; ++p)
            if (inForce == -1 || starts[std::size_t(p)] > starts[std::size_t(inForce)])
                inForce = p;
        if (inForce != -1)
            sum += monthlyAmount(*sorted[std::size_t(inForce)], groupName, itemName);
    }
    return sum;
}
