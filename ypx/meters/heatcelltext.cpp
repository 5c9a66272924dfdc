/*
 * Turns the raw text of a heat grid cell into the text painted for it. A text that reads as a
 * number is formatted and gets its unit or currency; one that does not comes back unchanged, so a
 * typing error stays visible.
 */
#include "ypx/meters/heatcelltext.h"

#include "common/text/numfmt.h"
#include "ypx/calc/codetexts.h"

namespace heatcells {

QString consumptionText(const QString& cell, int ukMJ)
{
    // outside the reader: drawn only; storing reads the cell through the reader
    const auto value = numfmt::parse(cell);
    if (!value)
        return cell;
    const QString unit = ukMJ == -1 ? QStringLiteral("[-]") : RetMJText(ukMJ);
    return numfmt::formatFloat(QStringLiteral("##0.000"), *value) + QLatin1Char(' ') + unit;
}

QString moneyText(const QString& cell, const QString& currency, const numinput::Limits& limits)
{
    const auto value = numinput::readWritten(cell, limits).value;
    if (!value)
        return cell;
    return numfmt::formatFloat(QStringLiteral("##0.00"), *value) + QLatin1Char(' ') + currency;
}

QString rowNumber(int row) { return QString::number(row + 1) + QLatin1Char('.'); }

} // namespace heatcells
