#include "ypx/owners/birthnumber.h"

#include "common/time/tdatetime.h"

#include <QDate>

namespace {

// A pair of characters read as a number: leading blanks skipped, reading
// stops at the first character that is no digit; no digit at all gives 0.
int pairValue(const QString& text, int from)
{
    const QString pair = text.mid(from, 2);
    int i = 0;
    while (i < pair.size() && pair[i] == QLatin1Char(' '))
        ++i;
    int value = 0;
    for (; i < pair.size() && pair[i].unicode() >= '0' && pair[i].unicode() <= '9'; ++i)
        value = value * 10 + (pair[i].unicode() - '0');
    return value;
}

} // namespace

std::optional<double> decodeRodneCislo(const QString& text, int currentYear)
{
    const QString six = text.left(6);
    const int day = pairValue(six, 4);
    if (day > 31)
        return std::nullopt;
    int month = pairValue(six, 2);
    if (month > 12)
        month -= 50;
    if (month > 12 || month < 1)
        return std::nullopt;
    const int yy = pairValue(six, 0);
    const int century = yy <= currentYear % 100 ? currentYear / 100 * 100 : currentYear / 100 * 100 - 100;
    const QDate date(century + yy, month, day);
    if (!date.isValid())
        return std::nullopt;
    return tdate::fromQDate(date);
}
