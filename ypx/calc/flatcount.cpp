/*
 * Counts the owners who occupy a flat on one day and, among them, those whose prescriptions hold a
 * given item. The requested date is first brought into the data year, then each owner's tenure is
 * tested, and only for those who pass are the prescriptions searched. Both overloads share these
 * steps and differ in where an owner's prescription list comes from. Without owners the count is
 * 0.
 */
#include "ypx/calc/flatcount.h"

#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/time/tdatetime.h"
#include "ypx/calc/calctrace.h"
#include "ypx/calc/ownerprescriptions.h"

namespace {

// For the year 2023, a date of -1 or one in 2024 gives 31 December 2023, and one in 2022 gives 1
// January 2023.
int referenceDay(double dDate, int year)
{
    if (dDate == -1.0)
        return int(tdate::encode(year, 12, 31));
    const int dateYear = tdate::yearOf(dDate);
    if (dateYear > year)
        return int(tdate::encode(year, 12, 31));
    if (dateYear < year)
        return int(tdate::encode(year, 1, 1));
    return tdate::wholeDay(dDate);
}

// The move-in day counts and the move-out day does not: an owner leaving on 30 June is last
// counted on 29 June. A move-out of -1 means no end.
bool occupies(const Najomnik& owner, int day)
{
    const int in = tdate::wholeDay(owner.prihlasenyOd);
    const int out = tdate::wholeDay(owner.odhlasenyK);
    return in <= day && (out > day || owner.odhlasenyK == -1.0);
}

bool carriesItem(const PredpisIndexList& list, const OwningList<Predpis>* prescriptions, const QString& itemName,
                 int typ, int mj, int fs)
{
    // Entry 0 of the list is not used as a prescription index, so a list of one entry carries
    // nothing.
    for (std::size_t p = 1; p < list.size(); ++p) {
        const Predpis* prescription = prescriptions->Items(list[p]);
        for (const Group& group : prescription->skupiny) {
            for (const PolozkaPredpisu& item : group.polozky) {
                if (item.typ == typ && item.mj == mj && item.fs == fs && item.nazov == itemName)
                    return true;
            }
        }
    }
    return false;
}

} // namespace

int PocByt(const OwningList<Najomnik>* owners, const TYpx& ypx, double dDate,
           const OwningList<Predpis>* prescriptions, const QString& itemName, int typ, int mj, int fs)
{
    CALC_TRACE("PocByt", "(dDate:%f, typ:%d, mj:%d, fs:%d)", dDate, typ, mj, fs);
    int count = 0;
    if (owners) {
        const int day = referenceDay(dDate, ypx.rok);
        for (const auto& owner : *owners) {
            if (!occupies(*owner, day))
                continue;
            // Without a prescription list the item arguments are ignored and every occupied flat
            // counts.
            if (!prescriptions
                || carriesItem(ownerPredpisList(*owner, prescriptions), prescriptions, itemName, typ, mj, fs))
                ++count;
        }
    }
    CALC_TRACE("PocByt", "(pocByt:%d)", count);
    return count;
}

int PocByt(const OwningList<Najomnik>* owners, const TYpx& ypx, double dDate, const OwnerPredpisIndex& prescriptions,
           const QString& itemName, int typ, int mj, int fs)
{
    CALC_TRACE("PocByt", "(dDate:%f, typ:%d, mj:%d, fs:%d)", dDate, typ, mj, fs);
    int count = 0;
    if (owners) {
        const int day = referenceDay(dDate, ypx.rok);
        for (const auto& owner : *owners)
            if (occupies(*owner, day)
                && carriesItem(prescriptions.listFor(*owner), prescriptions.list(), itemName, typ, mj, fs))
                ++count;
    }
    CALC_TRACE("PocByt", "(pocByt:%d)", count);
    return count;
}
