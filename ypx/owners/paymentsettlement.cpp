/*
 * Derives from the balance of an owner's previous billing which purposes a payment may carry and
 * what it pays off. Both purposesFor and arrearFor read it through previousBillingBalance, so an
 * owner without such a billing gets two purposes and an arrear of 0. The split needs no model,
 * only the payment, the arrear and the texts.
 */
#include "ypx/owners/paymentsettlement.h"

#include "ypx/owners/paymentaccount.h"

#include "common/model/model.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "oplex/oplex.h"

namespace paymentsettlement {

std::optional<double> previousBillingBalance(const YpxModel& model, int ownerIndex)
{
    if (ownerIndex < 0 || ownerIndex >= model.NajomniciList.Count())
        return std::nullopt;
    // Billings imported from the previous year's file carry minus that year.
    const int billing = RetVyuctIndex(ownerIndex, 1.0 - double(model.ypx.rok), &model.NajomniciList,
                                      &model.VyuctovaniaList);
    if (billing < 0 || billing >= model.VyuctovaniaList.Count())
        return std::nullopt;
    return model.VyuctovaniaList.Items(billing)->zostatok;
}

QStringList purposesFor(const YpxModel& model, int ownerIndex)
{
    const TPlText& t = model.plText;
    QStringList items{t[0], t[1]};
    if (const auto balance = previousBillingBalance(model, ownerIndex)) {
        items << t[3];
        // A balance of exactly 0 gives -1 and adds no pair, so text 3 is then the last purpose.
        const int first = *balance < 0 ? 4 : *balance > 0 ? 7 : -1;
        if (first >= 0)
            for (int i : {first, first + 1})
                if (!t[i].isEmpty())
                    items << t[i];
    }
    return items;
}

double arrearFor(const YpxModel& model, int ownerIndex, const QString& purpose)
{
    if (!IsVyuctText(purpose, model.plText))
        return 0.0;
    const auto balance = previousBillingBalance(model, ownerIndex);
    return balance ? paymentaccount::roundToCents(-*balance) : 0.0;
}

std::vector<PlatbaLine> splitSettlement(const PlatbaLine& payment, double arrear, const TPlText& texts)
{
    const int64_t amount = paymentaccount::cents(payment.suma);
    const int64_t owed = paymentaccount::cents(arrear);
    // Compared in cents, so a payment equal to the arrear stays one row, as does one with an
    // arrear below 0, which arrearFor returns for an overpayment. With 100.00 paid and 30.00 owed,
    // the rows are 30.00 and 70.00.
    if (owed <= 0 || amount <= owed)
        return {payment};
    PlatbaLine settled = payment;
    settled.suma = double(owed) / 100.0;
    PlatbaLine rest = payment;
    rest.suma = double(amount - owed) / 100.0;
    rest.popis = texts[2];
    return {settled, rest};
}

} // namespace paymentsettlement
