#include "ypx/meters/billingcelltext.h"

#include "common/text/numfmt.h"

namespace billingcells {

QString money(const QString& cell, const QString& currency)
{
    // outside the reader: drawn only; storing reads the cell through the reader
    const auto value = numfmt::parse(cell);
    if (!value)
        return QStringLiteral("- ") + currency;
    return numfmt::formatFloat(QStringLiteral("##0.00"), *value) + QLatin1Char(' ') + currency;
}

QString consumption(const QString& cell)
{
    if (cell == QLatin1String("Err"))
        return QStringLiteral("Chyba !!!");
    // outside the reader: drawn only; storing reads the cell through the reader
    const auto value = numfmt::parse(cell);
    if (!value)
        return QStringLiteral("-");
    return numfmt::formatFloat(QStringLiteral("##0.000"), *value);
}

} // namespace billingcells
