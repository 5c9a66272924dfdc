#include "vortel/offlinepayment.h"

namespace vortel {

QString wireAmount(float suma)
{
    const int64_t cents = amountCents(suma);
    const int64_t whole = (cents < 0 ? -cents : cents) / 100;
    const int64_t rest = (cents < 0 ? -cents : cents) % 100;
    return QStringLiteral("%1%2.%3").arg(cents < 0 ? QStringLiteral("-") : QString()).arg(whole).arg(rest, 2, 10, QLatin1Char('0'));
}

QString wireValueDate(const QString& datumValuty)
{
    const QDate date = valueDateFromText(datumValuty);
    return date.isValid() ? valueDateText(date) : datumValuty;
}

TQuery offlinePaymentQuery(const TPlatbaData& order)
{
    const auto flag = [](uint8_t value) { return value == 1 ? QStringLiteral("1") : QStringLiteral("0"); };
    return {
        {QStringLiteral("pu_predcislo"), order.Predcislo},
        {QStringLiteral("pu_cislo"), order.Cislo},
        {QStringLiteral("pu_kbanky"), order.KodBanky},
        {QStringLiteral("ks"), order.KS},
        {QStringLiteral("vs"), order.VS},
        {QStringLiteral("ss"), order.SS},
        {QStringLiteral("suma"), wireAmount(order.Suma)},
        {QStringLiteral("mena"), order.Mena},
        {QStringLiteral("poznamka"), order.Poznamka},
        {QStringLiteral("typu"), QString::number(order.Typ)},
        {QStringLiteral("datum_valuty"), wireValueDate(order.DatumValuty)},
        {QStringLiteral("odvol"), flag(order.Odvol)},
        {QStringLiteral("opak"), flag(order.Opak)},
        {QStringLiteral("opak_dni"), QString::number(order.OpakDni)},
        {QStringLiteral("zrpr"), flag(order.ZrPr)},
        {QStringLiteral("sprava_pre_banku"), QString()},
        {QStringLiteral("pay_back"), QString()},
    };
}

} // namespace vortel
