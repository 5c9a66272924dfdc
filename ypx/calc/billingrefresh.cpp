/*
 * Fills in the closing balance of billings that have none yet, each from its own sums, the owner's
 * previous balance and the settlement payments. A billing whose balance is not 0.0 is left as it
 * is. The billing taken over from the previous year is told by its date, the negated year, and
 * starts with nothing carried in.
 */
#include "ypx/calc/billingrefresh.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "oplex/oplex.h"
#include "ypx/calc/billingdata.h"
#include "ypx/calc/calctrace.h"
#include "ypx/calc/ownerprescriptions.h"

namespace {

double balanceOf(const Predpis& billing)
{
    // Positive when the owner has overpaid: 1200 paid, 1150 cost, 20 carried over, -20 settled and
    // no deduction give 50.
    return billing.zaplatene - billing.naklady + billing.zostatokMinuly + billing.vyrovnanie - billing.odpocet;
}

double settlementPayments(const Platba* account, const TPlText& texts)
{
    double sum = 0.0;
    if (account)
        for (const PlatbaLine& row : account->platby)
            if (IsVyuctText(row.popis, texts))
                sum += row.suma;
    return sum;
}

} // namespace

int AktualAllVyuct(TVyuctData* data)
{
    CALC_TRACE("AktualAllVyuct", "()");
    int result = 0;
    if (!data || !data->najomnici || !data->vyuctovania)
        return result;
    PredpisList& billings = *data->vyuctovania;
    // With the data year 2024 this is -2023.0.
    const double previousYear = -double(data->ypx.rok - 1);
    // Each owner's billing taken over from the previous year.
    const std::vector<int> previousOf = billingOfEachOwner(previousYear, data->najomnici, &billings);
    const OwnerPredpisIndex byOwner(&billings);
    for (int o = 0; o < data->najomnici->Count(); ++o) {
        const Najomnik& owner = *data->najomnici->Items(o);
        const PredpisIndexList listed = byOwner.listFor(owner);
        for (int k = 1; k <= listed[0]; ++k) {
            Predpis& billing = *billings.Items(listed[std::size_t(k)]);
            if (billing.zostatok != 0.0)
                continue;
            if (billing.datum == previousYear) {
                billing.zostatokMinuly = 0.0;
                billing.vyrovnanie = 0.0;
                // Tells the caller that at least one previous-year billing had its balance
                // computed here.
                result = -1;
            } else {
                const int p = previousOf[std::size_t(o)];
                const Predpis* previous = p >= 0 ? billings.Items(p) : nullptr;
                // A previous billing whose balance is still 0.0 has it computed on the spot, so
                // the result does not wait for the loop to reach that billing.
                billing.zostatokMinuly =
                    !previous ? 0.0 : previous->zostatok != 0.0 ? previous->zostatok : balanceOf(*previous);
                const Platba* account =
                    data->platby && o < data->platby->Count() ? data->platby->Items(o) : nullptr;
                billing.vyrovnanie = settlementPayments(account, data->plText);
            }
            billing.zostatok = balanceOf(billing);
        }
    }
    return result;
}

int AktualAllVyuct(YpxModel& model)
{
    TVyuctData data;
    bindModel(data, model);
    return AktualAllVyuct(&data);
}
