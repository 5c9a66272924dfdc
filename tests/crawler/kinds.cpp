#include "kinds.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace crawler {

namespace {

QString unitText(numinput::Unit unit)
{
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
    return QStringLiteral("číslo „%1“ (%2)").arg(kind.name, parts.join(QStringLiteral(", ")));
}

QString goodFigure(const numinput::Limits& limits)
{
    double value = limits.decimals > 0 ? 12.5 : 12.0;
    if (limits.minimum && value < *limits.minimum)
        value = *limits.minimum;
    if (limits.maximum && value > *limits.maximum)
        value = std::floor(*limits.maximum);
    // Fewer digits before the comma than 12 takes.
    const double largest = std::pow(10.0, std::max(limits.integerDigits, 1)) - 1.0;
    if (value > largest)
        value = limits.decimals > 0 ? 0.5 : largest;
    QString text = QString::number(value, 'f', limits.decimals > 0 ? 1 : 0);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

} // namespace crawler
