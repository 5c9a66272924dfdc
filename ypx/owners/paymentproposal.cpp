/*
 * Computes suggested amounts and dates without changing the model. The amount depends on the
 * purpose text: the balance comes from paymentsettlement, the prescription and the overpayment
 * already used from the owner's account. The date functions work apart: repeatSearch looks through
 * stored payments, while proposeDate uses the caller's DateMemory and writes only its day.
 */
#include "ypx/owners/paymentproposal.h"

#include "ypx/owners/paymentaccount.h"
#include "ypx/owners/paymentsettlement.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"

#include <QDate>

namespace paymentproposal {

namespace {

// An owner and his account share one index; null means no account, and the callers test for it.
const Platba* accountOf(const YpxModel& model, int ownerIndex)
{
    return paymentaccount::hasAccount(model, ownerIndex) ? model.PlatbyList.Items(ownerIndex) : nullptr;
}

bool paidOnDay(const Platba& account, double date)
{
    for (const PlatbaLine& row : account.platby)
        if (tdate::sameDay(row.datum, date))
            return true;
    return false;
}

} // namespace

double proposedAmount(const YpxModel& model, int ownerIndex, const QString& purpose, double date)
{
    const TPlText& texts = model.plText;
    const auto balance = paymentsettlement::previousBillingBalance(model, ownerIndex);
    double amount = 0.0;
    if (IsVyuctText(purpose, texts) && balance)
        amount = paymentaccount::roundToCents(-*balance);
    // The purpose of a payment by prescription; its stock wording is also
    // recognised when the association has renamed it.
    if (purpose == texts[0] || purpose == QLatin1String("Platba podľa predpisu")) {
        if (const Platba* account = accountOf(model, ownerIndex)) {
            const int month = tdate::monthOf(date);
            // Months count from 1 and mesiace from 0, so March reads index 2; a month outside 1 to
            // 12 leaves the amount as it was.
            if (month >= 1 && month <= 12)
                amount = account->mesiace[std::size_t(month - 1)].predpis;
        }
    }
    if (isPreplatokAkoPlatbaText(purpose, texts) && balance && *balance > 0) {
        int64_t remaining = paymentaccount::cents(*balance);
        if (const Platba* account = accountOf(model, ownerIndex))
            for (const PlatbaLine& row : account->platby) {
                if (!isPreplatokAkoPlatbaText(row.popis, texts))
                    continue;
                const int64_t used = paymentaccount::cents(row.suma);
                // Counted in whole cents and stopped at 0: an overpayment of 30.00 with rows of
                // 12.50 and 20.00 goes 3000, 1750, 0.
                remaining = used < remaining ? remaining - used : 0;
            }
        amount = double(remaining) / 100.0;
    }
    return paymentaccount::roundToCents(amount);
}

double repeatSearch(const YpxModel& model, int selectedOwner, double pickerDate, bool repeat)
{
    const int owners = model.NajomniciList.Count();
    if (selectedOwner < 0 || selectedOwner >= owners)
        return kNoDate;
    const int previous = selectedOwner > 0 ? selectedOwner - 1 : model.PlatbyList.Count() - 1;
    const Platba* prior = accountOf(model, previous);
    const Platba* own = accountOf(model, selectedOwner);
    double picker = pickerDate;
    double candidate = kNoDate;
    for (int pass = 1; pass <= 3; ++pass) {
        if (repeat && prior && own && !prior->platby.empty()) {
            candidate = prior->platby.back().datum;
            for (const PlatbaLine& row : prior->platby)
                if (tdate::compareDays(row.datum, picker) > 0 && !paidOnDay(*own, row.datum)) {
                    candidate = row.datum;
                    break;
                }
        }
        if (pass == 3 || !tdate::sameDay(picker, candidate))
            break;
        // Clearing the picker restarts the search from the earliest row. With payments on 5
        // January and 5 February and the picker on 5 February, the first pass falls back to 5
        // February; the second gives 5 January if the selected owner paid nothing that day.
        picker = kNoDate;
    }
    return candidate;
}

double proposeDate(DateMemory& memory, double pickerDate, double today, int dataYear, bool repeat)
{
    if (tdate::wholeDay(pickerDate) != 0)
        return pickerDate;
    int month = 0;
    int day = 0;
    if (memory.firstShow) {
        month = tdate::monthOf(today);
        day = tdate::dayOf(today);
        memory.day = day;
    } else {
        month = memory.month;
        day = memory.day;
        // December wraps to January (12 % 12 + 1 = 1), while the year stays dataYear.
        if (repeat && month != 0)
            month = month % 12 + 1;
    }
    if (month == 0 || day == 0)
        return tdate::wholeDay(today);
    // Day 31 in February 2023 becomes 28. Only the local day is lowered, so memory.day still holds
    // 31 afterwards.
    while (day > 1 && !QDate(dataYear, month, day).isValid())
        --day;
    const QDate date(dataYear, month, day);
    return date.isValid() ? tdate::fromQDate(date) : double(tdate::wholeDay(today));
}

} // namespace paymentproposal
