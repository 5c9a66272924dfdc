#pragma once
// Amounts as the print-outs write them, for the tests that look for them in
// what was printed.
#include "common/text/numfmt.h"

#include <QString>

namespace printedfigures {

// At least one digit before the decimal point and two after it, then the
// currency after a space.
inline QString money(double value, const QString& currency = QStringLiteral("€"))
{
    return numfmt::formatFloat(QStringLiteral("##0.00"), value) + QLatin1Char(' ') + currency;
}

// An amount in Slovak crowns, as the account statements of those years print it.
inline QString crowns(double value) { return money(value, QStringLiteral("Sk")); }

} // namespace printedfigures
