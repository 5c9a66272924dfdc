/*
 * Turns one stored order into the query's key and value pairs in a single return. The amount
 * passes through whole cents before it is formatted, and the date is parsed first, so both leave
 * in one form however they were stored.
 */
#include "vortel/offlinepayment.h"

#include "vortel/paymentwire.h"

namespace vortel {

namespace {

QString valueDateOnTheWire(const QString& datumValuty)
{
    const QDate date = valueDateFromText(datumValuty);
    // The parse result decides: only a valid date is rewritten, so the stored text is never
    // replaced by an empty value.
    return date.isValid() ? wireDate(date) : datumValuty;
}

} // namespace

TQuery offlinePaymentQuery(const TPlatbaData& order)
{
    // Only 1 counts as set; 0, 2 or 255 go as "0".
    const auto flag = [](uint8_t value) { return value == 1 ? QStringLiteral("1") : QStringLiteral("0"); };
    return {
        {QStringLiteral("pu_predcislo"), order.Predcislo},
        {QStringLiteral("pu_cislo"), order.Cislo},
        {QStringLiteral("pu_kbanky"), order.KodBanky},
        {QStringLiteral("ks"), order.KS},
        {QStringLiteral("vs"), order.VS},
        {QStringLiteral("ss"), order.SS},
        {QStringLiteral("suma"), wireAmount(amountCents(order.Suma))},
        {QStringLiteral("mena"), order.Mena},
        {QStringLiteral("poznamka"), order.Poznamka},
        {QStringLiteral("typu"), QString::number(order.Typ)},
        {QStringLiteral("datum_valuty"), valueDateOnTheWire(order.DatumValuty)},
        {QStringLiteral("odvol"), flag(order.Odvol)},
        {QStringLiteral("opak"), flag(order.Opak)},
        {QStringLiteral("opak_dni"), QString::number(order.OpakDni)},
        {QStringLiteral("zrpr"), flag(order.ZrPr)},
        {QStringLiteral("sprava_pre_banku"), QString()},
        {QStringLiteral("pay_back"), QString()},
    };
}

} // namespace vortel
