#pragma once
// Number texts as the program shows and reads them. Patterns follow the
// classic FormatFloat rules:
//   - up to three sections "positive;negative;zero"; an empty or missing
//     negative section formats the absolute value with the positive one and a
//     leading "-"; an empty or missing zero section falls back to the
//     positive one. A value that rounds to zero takes the zero section.
//   - '0' a required digit, '#' an optional digit, the first '.' the decimal
//     point (shown as the locale's separator, and left out when no decimal
//     digit follows), ',' anywhere among the digits groups thousands with the
//     locale's group separator, text in '...' or "..." and every other
//     character is copied as it stands. Digit placeholders between literals
//     take the digits in turn ("000000-000" splits a ten-digit number).
//   - values are rounded half away from zero on their decimal value (15
//     significant digits), so 1.005 with "0.00" gives "1,01".
// The decimal separator is that of QLocale() unless a locale is passed.
#include <QString>
#include <optional>

class QLocale;

namespace numfmt {

QString formatFloat(const QString& pattern, double value);
QString formatFloat(const QString& pattern, double value, const QLocale& locale);

// The general form of a plain float-to-text conversion: up to 15 significant
// digits, no trailing zeros, the locale's decimal separator ("2,08").
QString floatToStr(double value);
QString floatToStr(double value, const QLocale& locale);

// parse(text) is the one reader of typed numbers, whatever the desktop's locale: a decimal comma or point, blanks between digit groups, a sign,
// an exponent; a text with both a comma and a point ("1.234,5") is refused, not guessed at. parse(text, locale) reads
// that locale's decimal and group separators. nullopt when the text is no number.
std::optional<double> parse(const QString& text);
std::optional<double> parse(const QString& text, const QLocale& locale);
// As parse, with the fallback for a text that is no number.
double toDouble(const QString& text, double fallback = 0.0);

// "Format then read back": the value as the text written with the pattern
// would read back (0 when that text is no number, as the program's readers do).
double roundByFormat(double value, const QString& pattern);
// Shorthand for rounding to a number of decimals half away from zero.
double roundDecimals(double value, int decimals);

// A single-precision value (an area, a share) as it was typed: the shortest
// decimal that gives back the stored float, so 1.1 stays 1.1 and not
// 1.10000002 once widened.
double shortestDecimal(float value);

} // namespace numfmt
