#include "common/text/numfmt.h"

#include <QLocale>
#include <QStringList>
#include <cmath>
#include <charconv>
#include <string>
#include <vector>

namespace {

constexpr int kSignificant = 15;

// A non-negative decimal number as digit strings, rounded to a fixed number of
// decimals: intDigits without leading zeros ("" for zero), fracDigits exactly
// `decimals` long.
struct Decimal {
    std::string intDigits;
    std::string fracDigits;
    bool isZero() const
    {
        return intDigits.find_first_not_of('0') == std::string::npos
               && fracDigits.find_first_not_of('0') == std::string::npos;
    }
};

// The 15 significant digits of |value| and the power of ten of the first one.
void significantDigits(double value, std::string& digits, int& exponent)
{
    // to_chars, unlike printf, ignores the C locale's decimal separator.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                   std::chars_format::scientific, kSignificant - 1);
    // "d.dddddddddddddde+XX"
    digits.clear();
    const char* p = buf;
    for (; p != res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.push_back(*p);
    exponent = 0;
    if (p != res.ptr) {
        ++p;
        if (*p == '+')
            ++p;
        std::from_chars(p, res.ptr, exponent);
    }
}

// Rounds |value| to `decimals` places, halves away from zero, working on the
// decimal digits so that binary noise (1.005 held as 1.00499999...) does not
// decide the rounding.
Decimal toDecimal(double value, int decimals)
{
    Decimal out;
    out.fracDigits.assign(decimals, '0');
    if (value == 0.0)
        return out;
    std::string digits;
    int exponent = 0;
    significantDigits(value, digits, exponent);

    // Place the digits on a grid of integer and decimal positions:
    // digit i has the power exponent - i.
    const int kept = exponent + 1 + decimals; // how many leading digits survive
    if (kept < 0)
        return out;
    std::string grid; // the kept digits, last one at power -decimals
    if (kept >= int(digits.size())) {
        grid = digits + std::string(kept - digits.size(), '0');
    } else {
        grid = digits.substr(0, kept);
        if (digits[kept] >= '5') {
            int i = int(grid.size()) - 1;
            for (; i >= 0; --i) {
                if (grid[i] == '9') {
                    grid[i] = '0';
                } else {
                    ++grid[i];
                    break;
                }
            }
            if (i < 0)
                grid.insert(grid.begin(), '1');
        }
    }
    // grid now represents the value times 10^decimals.
    if (int(grid.size()) < decimals)
        grid.insert(0, decimals - grid.size(), '0');
    out.intDigits = grid.substr(0, grid.size() - decimals);
    out.fracDigits = grid.substr(grid.size() - decimals);
    const auto firstNonZero = out.intDigits.find_first_not_of('0');
    out.intDigits = firstNonZero == std::string::npos ? std::string() : out.intDigits.substr(firstNonZero);
    return out;
}

QStringList splitSections(const QString& pattern)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections.append(current);
            current.clear();
            continue;
        }
        current.append(c);
    }
    sections.append(current);
    return sections;
}

// The sections of the pattern, split once for the pattern used last: a
// print-out formats thousands of figures with the same few patterns.
QStringList sectionsOf(const QString& pattern)
{
    thread_local QString last;
    thread_local QStringList sections;
    if (sections.isEmpty() || pattern != last) {
        sections = splitSections(pattern);
        // A copy of its own: a literal pattern's characters belong to the
        // module that wrote it, and a bound library's go when it is
        // unloaded; the next call compares against what stays.
        last = QString(pattern.constData(), pattern.size());
    }
    return sections;
}

// What a section asks of the number.
struct SectionShape {
    int intPlaces = 0;  // digit placeholders before the decimal point
    int minInt = 0;     // from the first '0' before the point
    int maxFrac = 0;    // placeholders after the point
    int minFrac = 0;    // up to the last '0' after the point
    bool thousands = false;
};

SectionShape scanSection(const QString& section)
{
    SectionShape shape;
    bool afterPoint = false;
    int firstZero = -1;
    QChar quote;
    for (const QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            if (afterPoint) {
                ++shape.maxFrac;
                if (c == u'0')
                    shape.minFrac = shape.maxFrac;
            } else {
                if (c == u'0' && firstZero < 0)
                    firstZero = shape.intPlaces;
                ++shape.intPlaces;
            }
        } else if (c == u'.') {
            afterPoint = true;
        } else if (c == u',') {
            shape.thousands = true;
        }
    }
    if (firstZero >= 0)
        shape.minInt = shape.intPlaces - firstZero;
    return shape;
}

QString render(const QString& section, const SectionShape& shape, const Decimal& number,
               bool minus, const QLocale& locale)
{
    std::string intDigits = number.intDigits;
    if (int(intDigits.size()) < shape.minInt)
        intDigits.insert(0, shape.minInt - intDigits.size(), '0');
    std::string frac = number.fracDigits;
    while (int(frac.size()) > shape.minFrac && frac.back() == '0')
        frac.pop_back();

    const QString decimalPoint = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const int totalInt = int(intDigits.size());

    QString out;
    if (minus)
        out.append(u'-');
    auto putIntDigit = [&](int index) { // index into intDigits
        out.append(QChar::fromLatin1(intDigits[index]));
        const int remaining = totalInt - 1 - index;
        if (shape.thousands && remaining > 0 && remaining % 3 == 0)
            out.append(group);
    };

    int intSeen = 0;
    int fracSeen = 0;
    bool afterPoint = false;
    QChar quote;
    for (const QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out.append(c);
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            if (afterPoint) {
                if (fracSeen < int(frac.size()))
                    out.append(QChar::fromLatin1(frac[fracSeen]));
                ++fracSeen;
            } else {
                // Placeholder k stands for the digit with (intPlaces-1-k)
                // digits to its right; the first one also takes every digit
                // the pattern has no place for.
                const int placeFromRight = shape.intPlaces - 1 - intSeen;
                if (intSeen == 0)
                    for (int i = 0; i < totalInt - shape.intPlaces; ++i)
                        putIntDigit(i);
                if (placeFromRight < totalInt)
                    putIntDigit(totalInt - 1 - placeFromRight);
                ++intSeen;
            }
        } else if (c == u'.') {
            if (!afterPoint && !frac.empty())
                out.append(decimalPoint);
            afterPoint = true;
        } else if (c == u',') {
            // only switches grouping on
        } else {
            out.append(c);
        }
    }
    return out;
}

QString specialValue(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

} // namespace

namespace numfmt {

QString formatFloat(const QString& pattern, double value)
{
    return formatFloat(pattern, value, QLocale());
}

QString formatFloat(const QString& pattern, double value, const QLocale& locale)
{
    if (!std::isfinite(value))
        return specialValue(value);
    const QStringList sections = sectionsOf(pattern);
    auto sectionAt = [&](int i) { return i < sections.size() ? sections[i] : QString(); };
    if (pattern.isEmpty())
        return floatToStr(value, locale);

    const bool negative = value < 0;
    QString section = sectionAt(0);
    bool minus = negative;
    if (negative && !sectionAt(1).isEmpty()) {
        section = sectionAt(1);
        minus = false;
    }
    SectionShape shape = scanSection(section);
    Decimal number = toDecimal(value, shape.maxFrac);
    if (number.isZero()) {
        minus = false;
        if (!sectionAt(2).isEmpty()) {
            section = sectionAt(2);
            shape = scanSection(section);
            number = toDecimal(0.0, shape.maxFrac);
        } else if (negative && section != sectionAt(0)) {
            // -0.001 rounds to nothing: it shows as a zero, in the zero form.
            section = sectionAt(0);
            shape = scanSection(section);
            number = toDecimal(0.0, shape.maxFrac);
        }
    }
    return render(section, shape, number, minus, locale);
}

QString floatToStr(double value)
{
    return floatToStr(value, QLocale());
}

QString floatToStr(double value, const QLocale& locale)
{
    if (!std::isfinite(value))
        return specialValue(value);
    if (value == 0.0)
        return QStringLiteral("0");
    std::string digits;
    int exponent = 0;
    significantDigits(value, digits, exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    QString out;
    if (value < 0)
        out.append(u'-');
    const QString point = locale.decimalPoint();
    if (exponent >= kSignificant || std::fabs(value) < 1e-5) {
        out.append(QChar::fromLatin1(digits[0]));
        if (digits.size() > 1)
            out.append(point).append(QString::fromLatin1(digits.substr(1).c_str()));
        out.append(u'E').append(QString::number(exponent));
        return out;
    }
    if (exponent < 0) {
        out.append(u'0').append(point);
        out.append(QString(-exponent - 1, u'0'));
        out.append(QString::fromLatin1(digits.c_str()));
        return out;
    }
    const int intCount = exponent + 1;
    if (int(digits.size()) <= intCount) {
        out.append(QString::fromLatin1(digits.c_str()));
        out.append(QString(intCount - int(digits.size()), u'0'));
    } else {
        out.append(QString::fromLatin1(digits.substr(0, intCount).c_str()));
        out.append(point).append(QString::fromLatin1(digits.substr(intCount).c_str()));
    }
    return out;
}

std::optional<double> parse(const QString& text)
{
    // The program's own convention, whatever the desktop's: a decimal comma
    // or point, blanks between digit groups. A text with both a comma and a
    // point is refused rather than guessed.
    QString typed = text;
    const bool comma = typed.contains(u',');
    const bool point = typed.contains(u'.');
    if (comma && point)
        return std::nullopt;
    if (comma)
        typed.replace(u',', u'.');
    return parse(typed, QLocale::c());
}

std::optional<double> parse(const QString& text, const QLocale& locale)
{
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    auto isBlank = [](QChar c) { return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F); };

    int i = 0;
    const int n = int(text.size());
    while (i < n && isBlank(text[i]))
        ++i;
    int end = n;
    while (end > i && isBlank(text[end - 1]))
        --end;

    std::string plain; // the number in C form, for from_chars
    if (i < end && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            plain.push_back('-');
        ++i;
    }
    int intDigits = 0;
    int fracDigits = 0;
    bool sawPoint = false;
    while (i < end) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            plain.push_back(char(c.unicode()));
            (sawPoint ? fracDigits : intDigits)++;
            ++i;
        } else if (!sawPoint && text.mid(i, point.size()) == point) {
            plain.push_back('.');
            sawPoint = true;
            i += int(point.size());
        } else if (!sawPoint && intDigits > 0 && i + 1 < end && text[i + 1].isDigit()
                   && (text.mid(i, group.size()) == group || isBlank(c))) {
            // a group separator between digits
            i += isBlank(c) ? 1 : int(group.size());
        } else {
            break;
        }
    }
    if (intDigits + fracDigits == 0)
        return std::nullopt;
    if (i < end && (text[i] == u'e' || text[i] == u'E')) {
        plain.push_back('e');
        ++i;
        if (i < end && (text[i] == u'-' || text[i] == u'+'))
            plain.push_back(char(text[i++].unicode()));
        int expDigits = 0;
        while (i < end && text[i] >= u'0' && text[i] <= u'9') {
            plain.push_back(char(text[i++].unicode()));
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != end)
        return std::nullopt;
    double value = 0.0;
    const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (res.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double toDouble(const QString& text, double fallback)
{
    return parse(text).value_or(fallback);
}

double roundByFormat(double value, const QString& pattern)
{
    // Read back in the convention it was written in, thousands groups included.
    const QLocale locale;
    return parse(formatFloat(pattern, value, locale), locale).value_or(0.0);
}


double roundDecimals(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const Decimal number = toDecimal(value, decimals);
    const std::string text = (value < 0 ? "-" : "") + (number.intDigits.empty() ? "0" : number.intDigits)
                             + "." + number.fracDigits + "0";
    double result = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), result);
    return result;
}

double shortestDecimal(float value)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double widened = value;
    std::from_chars(text, written.ptr, widened);
    return widened;
}

} // namespace numfmt
