/*
 * Turns the fields typed on the payment page into a list record or a bank query, and a list record
 * back into those fields. typedOrderRecord fills what both record builders share;
 * offlineOrderFromTyped then adds an amount and repeat days read from text, while
 * domesticOrderOnRoad is given its cents as a number. A refused order comes back as a message
 * beside an empty optional.
 */
#include "vortel/masspaymententry.h"

#include "vortel/orderroad.h"
#include "vortel/paymentwire.h"

#include "common/text/numfmt.h"

namespace vortel {

TTypedOfflineOrder offlineOrderFromTyped(const TDomesticOrder& typed, const QString& amountText)
{
    TTypedOfflineOrder out;
    const std::optional<float> amount = amountFromText(amountText);
    if (!amount) {
        out.refusal = badAmountMessage(amountText);
        return out;
    }
    // Days that are not typed count only for a repeating order.
    const std::optional<int32_t> days = !typed.repeat && typed.repeatDays.trimmed().isEmpty()
                                          ? std::optional<int32_t>(0)
                                          : repeatDaysFromText(typed.repeatDays);
    // An optional holding 0 still counts as set, so a single order with a blank day field passes
    // here.
    if (!days) {
        out.refusal = badRepeatDaysMessage();
        return out;
    }
    if (typed.currency.isEmpty()) {
        out.refusal = QStringLiteral("Vyberte menu platobného príkazu.");
        return out;
    }
    TPlatbaData o = typedOrderRecord(typed);
    o.Suma = *amount;
    o.OpakDni = *days;
    out.order = o;
    return out;
}

TPlatbaData domesticOrderOnRoad(const TDomesticOrder& typed, int64_t cents)
{
    return withCentsSent(typedOrderRecord(typed), cents);
}

TPlatbaData typedOrderRecord(const TDomesticOrder& typed)
{
    // Code page 1250 takes one byte a character, so 255 UTF-16 units fit the 255 bytes a text may
    // have.
    auto cut = [](const QString& text) { return text.left(255); };
    TPlatbaData o;
    o.Mena = cut(typed.currency);
    o.Predcislo = cut(typed.prefix);
    o.Cislo = cut(typed.number);
    o.KodBanky = cut(typed.bankCode);
    o.KS = cut(typed.ks);
    o.VS = cut(typed.vs);
    o.SS = cut(typed.ss);
    o.Poznamka = cut(typed.note);
    o.Typ = typed.future ? 2 : 0;
    o.DatumValuty = valueDateText(typed.dueDate);
    o.Odvol = typed.revocable ? 1 : 0;
    o.Opak = typed.repeat ? 1 : 0;
    o.ZrPr = typed.express ? 1 : 0;
    return o;
}

bool typedFromOfflineOrder(const TPlatbaData& order, TDomesticOrder* typed, QString* amountText)
{
    // Both outputs are written only after this test, so on false the caller's values are
    // untouched.
    const QDate due = valueDateFromText(order.DatumValuty);
    if (!due.isValid())
        return false;
    TDomesticOrder o;
    o.prefix = order.Predcislo;
    o.number = order.Cislo;
    o.bankCode = order.KodBanky;
    o.ks = order.KS;
    o.vs = order.VS;
    o.ss = order.SS;
    o.currency = order.Mena;
    o.note = order.Poznamka;
    // Any Typ but 0 reads as future, and typedOrderRecord writes it back as 2.
    o.future = order.Typ != 0;
    o.dueDate = due;
    o.revocable = order.Odvol == 1;
    o.repeat = order.Opak == 1;
    o.repeatDays = QString::number(order.OpakDni);
    o.express = order.ZrPr == 1;
    *typed = o;
    *amountText = numfmt::formatFloat(QStringLiteral("0.00"), double(amountCents(order.Suma)) / 100.0);
    return true;
}

TQuery onlineMassAddQuery(const TDomesticOrder& typed, int64_t cents)
{
    // Only values change below: a current order keeps its "datum_valuty" key with an empty value.
    TQuery query = domesticOrderQuery(typed, cents);
    for (auto& [key, value] : query) {
        if (key == QLatin1String("datum_valuty") && !typed.future)
            value.clear();
        else if (key == QLatin1String("pa"))
            value = typed.certification == 0 ? QStringLiteral("7") : QStringLiteral("1");
    }
    return query;
}

} // namespace vortel
