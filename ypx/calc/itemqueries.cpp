/*
 * Answers questions about the items kept in the groups of prescriptions and billings: whether a
 * type is in use, which billing group or unit an owner's items agree on, what was prescribed for
 * one item over a year, and how many billings came over from the year before. The queries only
 * read the lists, and without a prescription or billing list they return their neutral value
 * (false, 0, -1 or -2). Index lists hold their count in element 0, so entries are read from 1.
 */
#include "ypx/calc/itemqueries.h"

#include "common/model/najomnik.h"
#include "oplex/oplex.h"
#include "common/model/owninglist.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/time/tdatetime.h"
#include "ypx/calc/calctrace.h"
#include "ypx/calc/ownerprescriptions.h"

#include <algorithm>

namespace {

// Groups are searched in their stored order and the first match wins. The pointer leads into the
// prescription itself, so it holds only while that prescription's groups stay unchanged.
const PolozkaPredpisu* firstItemOfType(const Predpis& prescription, int type)
{
    for (const Group& group : prescription.skupiny) {
        for (const PolozkaPredpisu& item : group.polozky) {
            if (item.typ == type)
                return &item;
        }
    }
    return nullptr;
}

// The -1 for an unknown kind makes both getPolozkaFS overloads give up before they look at a
// prescription.
int itemTypeOfKind(int kind)
{
    switch (kind) {
    case kPolozkaSV: return 3;
    case kPolozkaTUV: return 4;
    case kPolozkaUK: return 5;
    case kPolozkaTTV: return 8;
    default: return -1;
    }
}

// A month of the reference year: 1 for an earlier year, 13 for a later one.
int monthInYear(double date, int year)
{
    const int y = tdate::yearOf(date);
    if (y < year)
        return 1;
    // 13 lies past December: as an exclusive end it leaves the rest of the year open, and as a
    // first month it lets no month count.
    if (y > year)
        return 13;
    return tdate::monthOf(date);
}

} // namespace

bool isTypUsedVyuct(double date, const OwningList<Predpis>* billings, const OwningList<Najomnik>* owners, int type,
                    int unit)
{
    if (!owners || !billings)
        return false;
    for (const int index : billingOfEachOwner(date, owners, billings)) {
        if (index < 0 || index >= billings->Count())
            continue;
        for (const Group& group : billings->Items(index)->skupiny) {
            for (const PolozkaPredpisu& item : group.polozky) {
                if (item.typ == type && (unit == -1 || item.mj == unit))
                    return true;
            }
        }
    }
    return false;
}

int getPolozkaFS(int ownerIndex, int kind, const OwningList<Predpis>* prescriptions,
                 const OwningList<Najomnik>* owners)
{
    const int type = itemTypeOfKind(kind);
    if (type < 0 || ownerIndex < 0 || !owners || ownerIndex >= owners->Count() || !prescriptions)
        return -1;
    return getPolozkaFS(ownerPredpisList(*owners->Items(ownerIndex), prescriptions), kind, prescriptions);
}

int getPolozkaFS(const PredpisIndexList& ownerList, int kind, const OwningList<Predpis>* prescriptions)
{
    const int type = itemTypeOfKind(kind);
    if (type < 0 || !prescriptions)
        return -1;
    int result = -1;
    for (std::size_t p = 1; p < ownerList.size(); ++p) {
        // A prescription without such an item is passed over, not taken as a difference: groups 2,
        // none, 2 give 2, while 2, 3 give -1. The indexes are used unchecked, so the list must
        // have been made from these same prescriptions.
        const PolozkaPredpisu* item = firstItemOfType(*prescriptions->Items(ownerList[p]), type);
        if (!item)
            continue;
        if (result == -1)
            result = item->fs;
        else if (result != item->fs)
            return -1;
    }
    return result;
}

double SumZalohaPolozky(int ownerIndex, double periodFrom, double periodTo, const PredpisIndexList& indexes,
                        const QString& groupName, const QString& itemName, int type, int unit,
                        const OwningList<Najomnik>* owners, const OwningList<Predpis>* prescriptions)
{
    if (indexes.empty() || indexes[0] < 1 || !prescriptions)
        return 0.0;
    std::vector<const Predpis*> sorted;
    // The stated count is capped at the entries really present, so a count that is too large
    // cannot read past the list.
    const int count = std::min<int>(indexes[0], int(indexes.size()) - 1);
    for (int p = 1; p <= count; ++p) {
        const int index = indexes[std::size_t(p)];
        if (index >= 0 && index < prescriptions->Count())
            sorted.push_back(prescriptions->Items(index));
    }
    if (sorted.empty())
        return 0.0;
    // The month walk below needs ascending dates. Only the local pointers are swapped; the
    // prescription list keeps its order.
    for (std::size_t j = 0; j + 1 < sorted.size(); ++j) {
        for (std::size_t k = j + 1; k < sorted.size(); ++k) {
            if (sorted[j]->datum > sorted[k]->datum)
                std::swap(sorted[j], sorted[k]);
        }
    }

    // The year comes from the end of the period alone and the start gives just its month, so the
    // period has to lie within one year.
    const int year = tdate::yearOf(periodTo);
    int firstMonth = tdate::monthOf(periodFrom);
    int lastMonth = tdate::monthOf(periodTo);
    if (owners && ownerIndex >= 0 && ownerIndex < owners->Count()) {
        const Najomnik& owner = *owners->Items(ownerIndex);
        // An owner who moves in after that year gets first month 13, which is beyond any last
        // month, and the sum stays 0.
        firstMonth = std::max(firstMonth, monthInYear(owner.prihlasenyOd, year));
        if (owner.odhlasenyK != -1.0) {
            const int outYear = tdate::yearOf(owner.odhlasenyK);
            // The month of moving out still counts: leaving in May makes 5 the last month.
            if (outYear == year)
                lastMonth = std::min(lastMonth, tdate::monthOf(owner.odhlasenyK));
            else if (outYear < year)
                lastMonth = std::min(lastMonth, 1);
        }
    }

    double sum = 0.0;
    std::size_t position = 0;
    int endBound = 13;
    // Each month is charged to the prescription in force. With prescriptions from January (10 a
    // month) and May (12 a month), the first covers months 1 to 4 and the second 5 to 12, giving
    // 40 + 96 = 136.
    for (int month = 1; month <= 12; ++month) {
        // endBound still holds the value of the previous month's pass here, so the step to the
        // next prescription happens in the very month it begins.
        if (month >= 2 && endBound <= month && position + 1 < sorted.size())
            ++position;
        const Predpis& current = *sorted[position];
        const int startMonth = tdate::yearOf(current.datum) < year ? 1 : tdate::monthOf(current.datum);
        const Predpis& next = position + 1 < sorted.size() ? *sorted[position + 1] : current;
        endBound = monthInYear(next.datum, year);
        // The last prescription is compared with itself, which gives its own start month; it has
        // no successor and so runs to the end of the year.
        if (endBound == startMonth)
            endBound = 13;

        const bool counted = firstMonth <= lastMonth && startMonth <= month && month < endBound
                             && month >= firstMonth && month <= lastMonth;
        if (!counted)
            continue;
        for (const Group& group : current.skupiny) {
            if (group.nazov != groupName)
                continue;
            for (const PolozkaPredpisu& item : group.polozky) {
                // A negative key means the amount stands as it is; otherwise it is multiplied, so
                // key 2 with amount 5 adds 10 and key 0 adds nothing.
                if (item.nazov == itemName && item.typ == type && item.mj == unit)
                    sum += item.kluc < 0 ? item.suma : item.kluc * item.suma;
            }
        }
    }
    return sum;
}

int CountMinulVyuct(int ownerIndex, const TYpx& ypx, const OwningList<Najomnik>* owners,
                    const OwningList<Predpis>* billings)
{
    if (ownerIndex < 0 || !owners || ownerIndex >= owners->Count() || !billings)
        return 0;
    const Najomnik& owner = *owners->Items(ownerIndex);
    int count = 0;
    for (const auto& billing : *billings) {
        // A billing taken over carries the negated year in place of a date: for rok 2024 the match
        // is a datum of -2023.
        if (billing->id == owner.id && billing->idPor == owner.idPor && billing->datum * -1.0 == double(ypx.rok - 1))
            ++count;
    }
    return count;
}

int getUkMJ(int ownerIndex, const OwningList<Najomnik>* owners, const OwningList<Predpis>* prescriptions)
{
    if (ownerIndex == -1 || !prescriptions || prescriptions->isEmpty() || !owners || ownerIndex < 0
        || ownerIndex >= owners->Count())
        return -2;
    const PredpisIndexList list = ownerPredpisList(*owners->Items(ownerIndex), prescriptions);
    int result = -2;
    for (std::size_t p = 1; p < list.size(); ++p) {
        for (const Group& group : prescriptions->Items(list[p])->skupiny) {
            for (const PolozkaPredpisu& item : group.polozky) {
                // Unlike getPolozkaFS, every item of type 5 in all groups is compared, not just
                // the first of each prescription.
                if (item.typ != 5)
                    continue;
                if (result == -2)
                    result = item.mj;
                else if (result != item.mj)
                    return -1;
            }
        }
    }
    CALC_TRACE("getUkMJ", "(mj:%d)", result);
    return result;
}
