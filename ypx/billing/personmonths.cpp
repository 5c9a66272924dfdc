/*
 * Cuts a billing period down to the owner's tenure, adds up the monthly head counts in it, and
 * carries a changed total into the water items that used the old one.
 */
#include "ypx/billing/personmonths.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"

#include <QDate>

std::pair<int, int> obdobieVlastnika(const Najomnik& owner, double od, double do_)
{
    int start = tdate::wholeDay(od);
    int end = tdate::wholeDay(do_);
    if (owner.prihlasenyOd > 0.0 && tdate::wholeDay(owner.prihlasenyOd) > start)
        start = tdate::wholeDay(owner.prihlasenyOd);
    if (owner.odhlasenyK > 0.0 && tdate::wholeDay(owner.odhlasenyK) < end)
        end = tdate::wholeDay(owner.odhlasenyK);
    return {start, end};
}

int osobomesiaceVObdobi(const Najomnik& owner, double od, double do_)
{
    if (od < 0.0 || do_ < 0.0)
        return 0;
    const auto [start, end] = obdobieVlastnika(owner, od, do_);
    if (start > end)
        return 0;
    const QDate first = tdate::toQDate(start);
    const QDate last = tdate::toQDate(end);
    int sum = 0;
    // A month touched by a single day counts whole: 15 January to 10 March adds January, February
    // and March.
    for (QDate month(first.year(), first.month(), 1); month <= last; month = month.addMonths(1))
        sum += owner.osoby[std::size_t(month.month() - 1)];
    return sum;
}

bool isPersonMonthWater(const PolozkaPredpisu& item)
{
    constexpr int kOsm = 6;
    // Only the last two digits of the unit matter, so 6 and 106 both match.
    return (item.typ == 3 || item.typ == 4) && item.mj % 100 == kOsm;
}

void setBillingPersonMonths(Predpis& billing, int count)
{
    const int before = billing.pocetMes;
    billing.pocetMes = count;
    if (before <= 0 || before == count)
        return;
    // With 24 changed to 20, an item at 24 becomes 20 and one at 15 stays.
    for (Group& group : billing.skupiny)
        for (PolozkaPredpisu& item : group.polozky)
            if (isPersonMonthWater(item) && item.zaloha == double(before))
                item.zaloha = double(count);
}
