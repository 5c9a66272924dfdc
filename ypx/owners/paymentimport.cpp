/*
 * Books an imported bank turnover as payment rows in an owner's account, and finds where in a list
 * of turnovers to start from a given date. Booking works on a separate working set and changes the
 * account list only in its last step; the search changes nothing.
 */
#include "ypx/owners/paymentimport.h"

#include "ypx/owners/paymentaccount.h"
#include "ypx/owners/paymentsettlement.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/timpplatba.h"
#include "common/model/tnajomnik.h"
#include "common/text/shortstringlist.h"
#include "common/time/tdatetime.h"

#include <unordered_set>

namespace paymentimport {

bool addTurnover(YpxModel& model, int ownerIndex, const TImpPlatba& turnover, const QString& purpose)
{
    // Must come first: the account is dereferenced right below.
    if (!paymentaccount::hasAccount(model, ownerIndex))
        return false;
    const Platba& account = *model.PlatbyList.Items(ownerIndex);
    TNajomnik working;
    paymentaccount::loadWorkingSet(working, account, ownerIndex);
    PlatbaLine payment;
    payment.mesiac = tdate::monthOf(turnover.datum);
    payment.datum = turnover.datum;
    payment.suma = turnover.amount();
    payment.popis = purpose;
    // Taken before the payment is added, since it decides how the payment is split into rows.
    const double arrear = paymentsettlement::arrearFor(model, ownerIndex, purpose);
    for (const PlatbaLine& row : paymentsettlement::splitSettlement(payment, arrear, model.plText))
        working.AddPlatba(row);
    working.ZoradPlatby(1);
    return paymentaccount::replaceAccountRows(model.PlatbyList, ownerIndex, working.platby, account.platby13);
}

DateSearch searchFromDate(const std::vector<std::unique_ptr<TImpPlatba>>& turnovers, double fromDate, double maximum)
{
    DateSearch search{0, fromDate};
    if (turnovers.empty())
        return search;
    std::unordered_set<int> days;
    for (const auto& t : turnovers)
        days.insert(tdate::wholeDay(t->datum));
    int day = tdate::wholeDay(fromDate);
    const int last = tdate::wholeDay(maximum);
    // Steps day by day to one with a turnover, stopping at the latest on the day before maximum:
    // from 5 with maximum 10, day ends at 9 at most. A maximum of 0 allows no stepping.
    while (!days.count(day) && maximum != 0.0 && day + 1 < last)
        ++day;
    search.fromDate = day == tdate::wholeDay(fromDate) ? fromDate : double(day);
    for (std::size_t i = 0; i < turnovers.size(); ++i)
        if (tdate::wholeDay(turnovers[i]->datum) == day) {
            search.position = int(i);
            return search;
        }
    // No turnover on the day reached: the last index is given, with the date left at that day.
    search.position = int(turnovers.size()) - 1;
    return search;
}

} // namespace paymentimport
