/*
 * Pads numbers to fixed widths and joins them into the owner's ID. block builds the middle, and
 * text sets the code before it and the serial after it. digits strips a text to its digits, which
 * masked does first, so it takes text with or without dashes.
 */
#include "ypx/owners/ownerid.h"

#include "common/text/numberinput.h"

#include <algorithm>

namespace ownerid {

namespace {
QString twoDigits(int value)
{
    // Padding fills short numbers and cuts nothing off: 7 gives "07", while 120 stays "120".
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}
} // namespace

int fieldValue(const QString& text)
{
    // Only the ID shown is composed from it: the fields themselves refuse
    // what is no whole number before anything is stored.
    const numinput::Limits whole = numinput::wholeNumber(3, true);
    return int(numinput::read(text, whole).value.value_or(0.0));
}

QString block(int flat, int floor, int entrance)
{
    flat = std::max(flat, 0);
    entrance = std::max(entrance, 0);
    const QString floorText = floor < 0 ? QStringLiteral("00") : twoDigits(floor);
    QString middle;
    const bool bigFlat = flat > 99;
    const bool bigEntrance = entrance > 99;
    // Flat 12, floor 3, entrance 2 give 12, 03, 02; flat 120 leaves the floor one digit: 120, 3,
    // 02.
    if (!bigFlat && !bigEntrance)
        middle = floorText;
    else if (bigFlat != bigEntrance)
        middle = floorText.right(1);
    return twoDigits(flat) + middle + twoDigits(entrance);
}

QString text(int kod, const QString& block, uint32_t serial)
{
    return twoDigits(kod) + block + QString::number(serial).rightJustified(3, QLatin1Char('0'));
}

QString text(int kod, uint32_t id, uint32_t idPor)
{
    // Padding restores the leading zeros a number cannot hold: 10203 becomes "010203".
    return text(kod, QString::number(id).rightJustified(6, QLatin1Char('0')), idPor);
}

QString digits(const QString& text)
{
    QString result;
    for (QChar c : text)
        if (c.unicode() >= '0' && c.unicode() <= '9')
            result.append(c);
    return result;
}

} // namespace ownerid

namespace ownerid {
QString masked(const QString& text)
{
    const QString d = digits(text);
    if (d.size() != 11)
        return d;
    return d.left(2) + QLatin1Char('-') + d.mid(2, 6) + QLatin1Char('-') + d.right(3);
}
} // namespace ownerid
