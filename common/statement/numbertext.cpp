/*
 * Both parsers report text that is no number as an empty optional instead of throwing, so the
 * caller picks the fallback value. Integers are checked character by character here, while the
 * grammar of decimals is left to QLocale.
 */
#include "common/statement/numbertext.h"

#include <QLocale>
#include <cmath>

namespace statement {

namespace {
bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
} // namespace

std::optional<int32_t> parseInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // One past INT32_MAX has to get through, because the sign is applied only after the loop
        // and -2147483648 is valid. Stopping here also keeps a long run of digits from overflowing
        // the 64-bit value.
        if (value > int64_t(INT32_MAX) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    return int32_t(value);
}

std::optional<double> parseDecimal(QStringView text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace statement
