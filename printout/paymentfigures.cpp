/*
 * Narrows a period to a range of months in steps, first by the owner's tenure and then by today's
 * date, and adds up an account over that range. Each step can only shorten the range, and one left
 * with from > to is empty and gives zero sums.
 */
#include "printout/paymentfigures.h"

#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"

#include <algorithm>

TMonthRange periodMonths(const TObdobie& period, int year)
{
    TMonthRange range;
    if (period.from != tdate::kNoDate)
        range.from = tdate::monthWithinYear(period.from, year);
    if (period.to != tdate::kNoDate)
        range.to = tdate::monthWithinYear(period.to, year);
    return range;
}

TMonthRange tenureMonths(const Najomnik& owner, const TObdobie& period, int year)
{
    TMonthRange range = periodMonths(period, year);
    // A period of January to June and a move-in in September give from 9 and to 6, an empty range.
    range.from = std::max(range.from, tdate::monthWithinYear(owner.prihlasenyOd, year));
    if (owner.odhlasenyK != tdate::kNoDate)
        range.to = std::min(range.to, tdate::monthWithinYear(owner.odhlasenyK, year));
    return range;
}

TMonthRange dueMonths(const Najomnik& owner, const TObdobie& period, int year, double today)
{
    TMonthRange range = tenureMonths(owner, period, year);
    range.to = std::min(range.to, tdate::monthWithinYear(today, year));
    return range;
}

TPaymentFigures paymentFigures(const Platba* account, const TMonthRange& months, const TPlText& paymentTexts)
{
    TPaymentFigures figures;
    if (!account)
        return figures;
    for (int m = months.from; m <= months.to; ++m)
        if (m >= 1 && m <= 12)
            figures.prescribed += account->mesiace[size_t(m - 1)].predpis;
    for (const PlatbaLine& row : account->platby) {
        if (!months.contains(row.mesiac))
            continue;
        // A settlement is told from an ordinary payment by the row's text alone.
        if (IsVyuctText(row.popis, paymentTexts))
            figures.settled += row.suma;
        else
            figures.paid += row.suma;
    }
    return figures;
}

double previousBilling(int ownerIndex, const TAccountPrintData& data)
{
    // The year goes in negated: for data year 2024 the lookup gets -2023. The balance found
    // changes sign, so a zostatok of -50 comes back as an arrear of 50.
    const int index = RetVyuctIndex(ownerIndex, 1.0 - double(data.ypx.rok), &data.owners, &data.billings);
    return index >= 0 && index < data.billings.Count() ? -data.billings.Items(index)->zostatok : 0.0;
}

double cents(double amount)
{
    return numfmt::roundByFormat(amount, QStringLiteral("0.00"));
}
