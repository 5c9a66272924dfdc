#include "common/text/numberinput.h"

#include "common/text/numfmt.h"

#include <algorithm>
#include <cmath>

namespace numinput {

namespace {

bool isBlank(QChar c)
{
    return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F);
}

// The digits written before and after the decimal separator, leading zeros
// of the whole part and trailing zeros of the decimals left out: they hold
// no value, so "007" fits two digits and "2,50" one decimal.
struct Digits {
    int whole = 0;
    int decimals = 0;
};

Digits countDigits(const QString& text)
{
    QString wholePart;
    QString decimalPart;
    bool afterSeparator = false;
    for (QChar c : text) {
        if (c == u',' || c == u'.') {
            afterSeparator = true;
        } else if (c.isDigit()) {
            (afterSeparator ? decimalPart : wholePart).append(c);
        }
    }
    while (wholePart.startsWith(u'0'))
        wholePart.remove(0, 1);
    while (decimalPart.endsWith(u'0'))
        decimalPart.chop(1);
    return {int(wholePart.size()), int(decimalPart.size())};
}

// To a Slovak reader a point before three digits groups thousands
// ("1.000" is a thousand), to the reader a decimal point: a field that holds
// fewer than three decimals cannot tell which was meant, and reading it as
// the small number would make 1 of a thousand without a word. "0.500"
// groups nothing and "1234.500" has no group of three before the point, so
// only one to three digits led by 1-9 count as a group.
// A field of three decimals (a consumption in GJ, a reading) is no
// exception: "1.250" typed there is as likely 1250 as 1,25, so it is refused
// as in an amount rather than taken as the smaller figure.
bool pointMayGroupThousands(const QString& text)
{
    QString digits = text;
    if (digits.startsWith(u'-') || digits.startsWith(u'+'))
        digits.remove(0, 1);
    const qsizetype point = digits.indexOf(u'.');
    if (point < 0 || digits.indexOf(u'.', point + 1) >= 0 || digits.contains(u','))
        return false;
    const QString whole = digits.left(point);
    const QString decimals = digits.mid(point + 1);
    const auto allDigits = [](const QString& part) {
        return std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
    };
    return decimals.size() == 3 && allDigits(decimals) && whole.size() >= 1 && whole.size() <= 3 && allDigits(whole)
        && whole.front() != u'0';
}

QString decimalPlaces(int count)
{
    if (count == 1)
        return QStringLiteral("1 desatinné miesto");
    if (count >= 2 && count <= 4)
        return QStringLiteral("%1 desatinné miesta").arg(count);
    return QStringLiteral("%1 desatinných miest").arg(count);
}

QString digitCount(int count)
{
    if (count == 1)
        return QStringLiteral("1 číslicu");
    if (count >= 2 && count <= 4)
        return QStringLiteral("%1 číslice").arg(count);
    return QStringLiteral("%1 číslic").arg(count);
}

void trimBlanks(QString& text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
}

// The figure without the unit written after it, when it ends with one of
// the field's units and a figure stands before it.
QString withoutUnit(const QString& text, const QStringList& units)
{
    for (const QString& unit : units) {
        if (text.size() <= unit.size() || !text.endsWith(unit, Qt::CaseInsensitive))
            continue;
        QString figure = text.left(text.size() - unit.size());
        trimBlanks(figure);
        if (!figure.isEmpty() && figure.back().isDigit())
            return figure;
    }
    return text;
}

// `pointMayGroup` false reads a point before three digits as a decimal
// point (the program's own text).
Reading readText(const QString& text, const Limits& limits, bool pointMayGroup)
{
    QString typed = text;
    trimBlanks(typed);
    typed = withoutUnit(typed, unitTexts(limits.unit));
    if (typed.isEmpty()) {
        if (limits.empty)
            return {limits.empty, Problem::None};
        return {std::nullopt, Problem::Empty};
    }
    // The reader takes an exponent; nobody types one into a field, and it
    // would hide how many digits the value has.
    if (typed.contains(u'e', Qt::CaseInsensitive))
        return {std::nullopt, Problem::NotANumber};
    const std::optional<double> parsed = numfmt::parse(typed);
    if (!parsed || !std::isfinite(*parsed))
        return {std::nullopt, Problem::NotANumber};
    const double value = *parsed == 0.0 ? 0.0 : *parsed; // no "-0"
    if (value < 0.0 && !limits.negative)
        return {std::nullopt, Problem::Negative};
    if (pointMayGroup && pointMayGroupThousands(typed))
        return {std::nullopt, Problem::Ambiguous};
    const Digits digits = countDigits(typed);
    if (digits.decimals > limits.decimals)
        return {std::nullopt, limits.decimals == 0 ? Problem::NotWhole : Problem::TooManyDecimals};
    if (digits.whole > limits.integerDigits)
        return {std::nullopt, Problem::TooManyDigits};
    if (limits.aboveZero && !(value > 0.0))
        return {std::nullopt, Problem::NotAboveZero};
    if (limits.minimum && value < *limits.minimum)
        return {std::nullopt, Problem::BelowMinimum};
    if (limits.maximum && value > *limits.maximum)
        return {std::nullopt, Problem::AboveMaximum};
    return {value, Problem::None};
}

} // namespace

QStringList unitTexts(Unit unit)
{
    switch (unit) {
    case Unit::None:
        return {};
    case Unit::SquareMetres:
        return {QStringLiteral("m2"), QStringLiteral("m²")};
    case Unit::Gigajoules:
        return {QStringLiteral("GJ")};
    case Unit::CubicMetres:
        return {QStringLiteral("m3"), QStringLiteral("m³")};
    }
    return {};
}

Reading read(const QString& text, const Limits& limits)
{
    return readText(text, limits, true);
}

Reading readWritten(const QString& text, const Limits& limits)
{
    const Reading reading = read(text, limits);
    if (reading.problem != Problem::Ambiguous)
        return reading;
    const std::optional<double> written = numfmt::parse(text.trimmed());
    if (written && numfmt::floatToStr(*written) == text.trimmed())
        return readText(text, limits, false);
    return reading;
}

namespace {

// What follows the typed text in a refusal, ending with a full stop.
QString whatIsWrong(const Limits& limits, Problem problem)
{
    switch (problem) {
    case Problem::None:
    case Problem::Empty:
        return {};
    case Problem::NotANumber:
        if (limits.unit != Unit::None)
            return QStringLiteral("nie je číslo. Zadajte číslo, napríklad 66,9 alebo 66,9 %1.")
                .arg(unitTexts(limits.unit).front());
        return limits.decimals == 0 ? QStringLiteral("nie je číslo. Zadajte celé číslo, napríklad 12.")
                                    : QStringLiteral("nie je číslo. Zadajte číslo, napríklad 1250,50.");
    case Problem::NotWhole:
        return QStringLiteral("nie je celé číslo.");
    case Problem::TooManyDecimals:
        return QStringLiteral("má viac ako ") + decimalPlaces(limits.decimals) + QStringLiteral(".");
    case Problem::Ambiguous:
        return limits.decimals == 0
                 ? QStringLiteral("nie je jednoznačné: bodka pred tromi číslicami môže oddeľovať tisíce. "
                                  "Zadajte číslo bez bodky, napríklad 1000 alebo 1 000.")
                 : QStringLiteral("nie je jednoznačné: bodka pred tromi číslicami môže oddeľovať tisíce. "
                                  "Zadajte číslo bez bodky medzi tisícmi a desatinné miesta za čiarkou, "
                                  "napríklad 1000, 1 000,50 alebo 2,50.");
    case Problem::Negative:
        return QStringLiteral("nesmie byť záporné číslo.");
    case Problem::TooManyDigits:
        // A whole number has no decimal comma to count the digits from.
        return (limits.decimals == 0 ? QStringLiteral("má priveľa číslic: najviac ")
                                     : QStringLiteral("má priveľa číslic: pred desatinnou čiarkou najviac "))
             + digitCount(limits.integerDigits) + QStringLiteral(".");
    case Problem::NotAboveZero:
        return QStringLiteral("musí byť väčšie ako 0.");
    case Problem::BelowMinimum:
        return QStringLiteral("nesmie byť menšie ako %1.").arg(numfmt::floatToStr(*limits.minimum));
    case Problem::AboveMaximum:
        return QStringLiteral("nesmie byť väčšie ako %1.").arg(numfmt::floatToStr(*limits.maximum));
    }
    return {};
}

} // namespace

QString refusal(const QString& fieldName, const QString& text, const Limits& limits, Problem problem)
{
    if (problem == Problem::None)
        return {};
    if (problem == Problem::Empty)
        return QStringLiteral("Pole „%1“ nie je vyplnené. Zadajte číslo.").arg(fieldName);
    return QStringLiteral("„%1“ v poli „%2“ ").arg(text.trimmed(), fieldName) + whatIsWrong(limits, problem);
}

QString reason(const QString& text, const Limits& limits, Problem problem)
{
    if (problem == Problem::None)
        return {};
    if (problem == Problem::Empty)
        return QStringLiteral("nie je vyplnené");
    // The list that holds it gives no example and ends each line itself.
    QString wrong = problem == Problem::NotANumber ? QStringLiteral("nie je číslo") : whatIsWrong(limits, problem);
    if (wrong.endsWith(u'.'))
        wrong.chop(1);
    return QStringLiteral("„%1“ ").arg(text.trimmed()) + wrong;
}

} // namespace numinput
