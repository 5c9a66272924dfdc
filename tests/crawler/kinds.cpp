/*
 * Turns the limits of an input kind into text: a Slovak description, sample entries meant to fit,
 * entries just outside the limits, and partial input for a masked field. The functions keep no
 * state between calls, so they can be called in any order. Numeric samples start from a double,
 * are bent to the limits and then printed, while the mask helpers work from the mask string alone.
 * An empty result means there is nothing to offer or report.
 */
#include "kinds.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace crawler {

namespace {

QString unitText(numinput::Unit unit)
{
    // The first text stands for the unit; the empty check matters because front() on an empty list
    // is undefined.
    const QStringList texts = numinput::unitTexts(unit);
    return texts.isEmpty() ? QString() : texts.front();
}

} // namespace

QString describe(const Kind& kind)
{
    switch (kind.type) {
    case Kind::Type::Date:
        return QStringLiteral("dátum „%1“").arg(kind.name);
    case Kind::Type::Text:
        return QStringLiteral("text „%1“, najviac %2 znakov").arg(kind.name).arg(kind.maxLength);
    // Numbers leave the switch and are assembled below from the limits that are set, for example
    // "2 des., bez znamienka, do 100".
    case Kind::Type::Number:
        break;
    }
    const numinput::Limits& l = kind.limits;
    QStringList parts;
    parts << (l.decimals == 0 ? QStringLiteral("celé") : QStringLiteral("%1 des.").arg(l.decimals));
    parts << (l.negative ? QStringLiteral("so znamienkom") : QStringLiteral("bez znamienka"));
    if (l.aboveZero)
        parts << QStringLiteral("> 0");
    if (l.minimum)
        parts << QStringLiteral("od %1").arg(*l.minimum);
    if (l.maximum)
        parts << QStringLiteral("do %1").arg(*l.maximum);
    if (l.empty)
        parts << QStringLiteral("prázdne = %1").arg(*l.empty);
    if (l.unit != numinput::Unit::None)
        parts << unitText(l.unit);
    // Both values go into one arg() call, so a "%2" inside the name is not taken for a
    // placeholder.
    return QStringLiteral("číslo „%1“ (%2)").arg(kind.name, parts.join(QStringLiteral(", ")));
}

QString goodFigure(const numinput::Limits& limits)
{
    double value = limits.decimals > 0 ? 12.5 : 12.0;
    if (limits.minimum && value < *limits.minimum)
        value = *limits.minimum;
    // Rounded down to stay under a fractional maximum: 10.7 gives 10, printed as "10,0" when
    // decimals are allowed.
    if (limits.maximum && value > *limits.maximum)
        value = std::floor(*limits.maximum);
    // Fewer digits before the comma than 12 takes.
    const double largest = std::pow(10.0, std::max(limits.integerDigits, 1)) - 1.0;
    // With one integer digit largest is 9, so 12.5 becomes 0.5 and a whole 12 becomes 9.
    if (value > largest)
        value = limits.decimals > 0 ? 0.5 : largest;
    QString text = QString::number(value, 'f', limits.decimals > 0 ? 1 : 0);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString goodText(const Kind& kind)
{
    // At least one character is kept, since left() with a negative length would return the whole
    // word; maxLength 3 gives "Dun".
    return QStringLiteral("Dunaj").left(std::max(kind.maxLength, 1));
}

bool holdsNoSignedFigure(const Kind& kind)
{
    if (kind.type != Kind::Type::Number)
        return false;
    // Stems match anywhere in the lower-cased name, so new ones must be lower case, and a short
    // one like "stav" also hits longer words.
    const QString name = kind.name.toLower();
    static const QStringList stems = {
        QStringLiteral("cena"),    QStringLiteral("cenu"),     QStringLiteral("ceny"),    QStringLiteral("náklad"),
        QStringLiteral("množstv"), QStringLiteral("stav"),     QStringLiteral("odpis"),   QStringLiteral("spotreb"),
        QStringLiteral("osôb"),    QStringLiteral("osoby"),    QStringLiteral("mesiac"),  QStringLiteral("mesiace"),
        QStringLiteral("poplatok"),
    };
    return std::any_of(stems.begin(), stems.end(), [&](const QString& stem) { return name.contains(stem); });
}

QString unexplainedLeeway(const Kind& kind)
{
    // A reason given in limits.why silences the report, whatever the limits allow.
    if (!holdsNoSignedFigure(kind) || (kind.limits.why && *kind.limits.why))
        return {};
    QStringList what;
    if (kind.limits.negative)
        what << QStringLiteral("berie znamienko mínus");
    if (kind.limits.empty && !kind.limits.emptyIsNoFigure)
        what << QStringLiteral("číta prázdne pole ako %1").arg(*kind.limits.empty);
    return what.join(QStringLiteral(" a "));
}

QStringList edgeFigures(const numinput::Limits& limits)
{
    QStringList texts;
    const double largest = std::pow(10.0, std::max(limits.integerDigits, 1)) - 1.0;
    if (limits.aboveZero || (limits.minimum && *limits.minimum > 0.0))
        texts << QStringLiteral("0");
    // A minimum of 5 adds "4"; a minimum of 1 adds nothing here, as "0" is already listed.
    if (limits.minimum && *limits.minimum > 0.0 && std::floor(*limits.minimum) - 1.0 > 0.0)
        texts << QString::number(std::floor(*limits.minimum) - 1.0, 'f', 0);
    // A maximum of 100 with three integer digits adds "101"; a maximum of 999 adds nothing,
    // because the next figure would need a fourth digit.
    if (limits.maximum && *limits.maximum < largest)
        texts << QString::number(std::floor(*limits.maximum) + 1.0, 'f', 0);
    // Kinds of any precision (a price, 15 places) are written with a few.
    if (limits.decimals >= 3 && limits.decimals <= 8) {
        // Three decimals give "6,123", with differing digits so that a lost or rounded place
        // shows.
        QString figure = QStringLiteral("6,");
        for (int i = 0; i < limits.decimals; ++i)
            figure += QChar(u'1' + i % 9);
        texts << figure;
    }
    return texts;
}

QString namesNothing(const numinput::Limits& limits)
{
    // At most four nines, lowered to the whole part of the maximum: six digits give 9999, or 120
    // when the maximum is 120.
    double value = std::pow(10.0, std::clamp(limits.integerDigits, 1, 4)) - 1.0;
    if (limits.maximum)
        value = std::min(value, std::floor(*limits.maximum));
    return QString::number(value, 'f', 0);
}

int maskDigitPlaces(const QString& inputMask)
{
    // The mask's places: a letter a person fills; '\\' takes the next one
    // as it stands; what follows ';' is the blank.
    const QString mask = inputMask.section(QLatin1Char(';'), 0, 0);
    int places = 0;
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char('\\')) {
            ++i;
            continue;
        }
        // One letter place makes the whole mask unfit for digits, hence -1 instead of a count.
        if (QStringLiteral("AaNnXxHhBb").contains(c))
            return -1;
        if (QStringLiteral("9Dd0#").contains(c))
            ++places;
    }
    return places;
}

QString partOfMask(const QString& inputMask)
{
    const int places = maskDigitPlaces(inputMask);
    // Also catches the -1. Eight places, as in "99.99.9999", give the six digits "911004", leaving
    // the mask unfilled.
    if (places < 2)
        return {};
    return QStringLiteral("9110045678").left(std::max(1, places - 2));
}

} // namespace crawler
