/*
 * Collects the digits under the mask's marked positions into two strings and parses each as an
 * integer.
 */
#include "common/statement/paymentsymbol.h"

#include "common/statement/numbertext.h"

namespace statement {

TVchodByt IDPlDecode(const QString& mask, const QString& symbol)
{
    TVchodByt result;
    if (symbol.size() < mask.size())
        return result;
    QString vchod, byt;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (mask[i] == u'v')
            vchod += symbol[i];
        else if (mask[i] == u'b')
            byt += symbol[i];
    }
    // A mask without "v" collects an empty string, which parseInteger refuses, hence -1. Mask
    // "000000vvbb" over "0000000312" collects "03" and "12", giving 3 and 12.
    result.vchod = parseInteger(vchod).value_or(-1);
    result.byt = parseInteger(byt).value_or(-1);
    return result;
}

} // namespace statement
