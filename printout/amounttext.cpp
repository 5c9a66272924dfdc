/*
 * Lets numfmt write the value and appends the currency text after one blank.
 */
#include "printout/amounttext.h"

#include "common/model/typx.h"
#include "common/text/numfmt.h"

QString amountText(double value, const TYpx& ypx)
{
    return numfmt::formatFloat(QStringLiteral("##0.00"), value) + QLatin1Char(' ') + ypx.getMenaText();
}
