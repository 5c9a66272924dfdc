#include "ypx/meters/billingcelltext.h"

#include "common/text/numfmt.h"

namespace billingcells {

QString money(const QString& cell, const QString& currency)
{
    const auto value = numfmt::parse(cell);
    if (!value)
        return QStringLiteral("- ") + currency;
    return numfmt::formatFloat(QStringLiteral("##0.00"), *value) + QLatin1Char(' ') + currency;
}

QString consumption(const QString& cell)
{
    if (cell == QLatin1String("Err"))
        return QStringLiteral("Chyba !!!");
    const auto value = numfmt::parse(cell);
    if (!value)
        return QStringLiteral("-");
    return numfmt::formatFloat(QStringLiteral("##0.000"), *value);
}

} // namespace billingcells
