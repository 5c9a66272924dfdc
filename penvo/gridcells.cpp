#include "penvo/gridcells.h"

#include "common/text/numfmt.h"

namespace gridcells {

namespace {

QString formatted(const QString& cell, const QString& pattern)
{
    if (cell.isEmpty())
        return {};
    // outside the reader: drawn only; storing reads the cell through the reader
    const auto value = numfmt::parse(cell);
    return value ? numfmt::formatFloat(pattern, *value) : QStringLiteral("-");
}

} // namespace

QString amount(const QString& cell, const QString& currency)
{
    if (cell.isEmpty())
        return {};
    return formatted(cell, QStringLiteral("##0.00")) + QLatin1Char(' ') + currency;
}

QString wholeNumber(const QString& cell)
{
    if (cell.isEmpty())
        return {};
    bool ok = false;
    const int value = cell.trimmed().toInt(&ok); // outside the reader: drawn only: the program's own count or code
    return ok ? QString::number(value) : QStringLiteral("-");
}

QString rate(const QString& cell) { return formatted(cell, QStringLiteral("##0.000###")); }

QString percent(const QString& cell) { return formatted(cell, QStringLiteral("##0.00###")); }

QString runningNumber(const QString& cell)
{
    if (cell.isEmpty())
        return {};
    QString text = cell;
    if (text.endsWith(QLatin1Char('#')))
        text.chop(1);
    return text + QLatin1Char('.');
}

bool isThirteenthPayment(const QString& numberCell) { return numberCell.contains(QLatin1Char('#')); }

QString appliesTo(const QString& cell)
{
    if (cell.isEmpty())
        return {};
    bool ok = false;
    int value = cell.trimmed().toInt(&ok); // outside the reader: drawn only: the program's own count or code
    if (!ok)
        value = 1;
    return value == 1 ? QStringLiteral("Predpis") : value == 2 ? QStringLiteral("Vyúčtovanie") : QString();
}

} // namespace gridcells
