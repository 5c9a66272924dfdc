#pragma once
// A number typed into one field, read against what that field holds: a
// whole number or one with so many decimals, a minus sign only where the
// field takes one, no more digits than the stored value carries, and its
// bounds. The text is read by the program's one number reader
// (numfmt::parse), so a decimal comma or point and blanks between digit
// groups are taken whatever the desktop's locale. A text the field cannot
// hold is refused with its reason in Slovak, never read as 0.
#include <QString>
#include <QStringList>
#include <optional>

namespace numinput {

// A unit a person may write after the figure, as the field's label names it.
enum class Unit {
    None,
    SquareMetres, // "m2", "m²"
    Gigajoules,   // "GJ"
    CubicMetres,  // "m3", "m³"
};

struct Limits {
    // Digits after the decimal comma; 0 for a whole number.
    int decimals = 2;
    // Digits before it.
    int integerDigits = 9;
    // A minus sign is taken.
    bool negative = false;
    // Inclusive bounds.
    std::optional<double> minimum;
    std::optional<double> maximum;
    // The value must be above 0 (an amount to pay, a rate).
    bool aboveZero = false;
    // What an empty text reads as; without it an empty field is refused.
    std::optional<double> empty;
    // A sum of money held to any number of decimals (a unit price, a
    // constant). A point before three digits is refused in every field,
    // whatever its decimals ("1.250" is 1250 to a Slovak reader); the flag
    // stays for what callers say of their fields.
    bool amount = false;
    // The unit a person may write after the figure ("66,9 m2" in an area):
    // taken off, blanks before it too, letter case aside. Any other text
    // after the figure ("78,6 m") is refused.
    Unit unit = Unit::None;
    // Why a field that holds a price, a quantity, a reading or a count of
    // persons or months takes a minus sign or reads an empty text as a
    // figure (such figures are never below 0, and nothing typed is no 0);
    // said where the field is made, read by whoever walks its window.
    const char* why = nullptr;
    // The empty text `empty` reads as is no figure of the field (no reading
    // of a meter): it stores nothing, and over a figure held it is refused
    // aloud, never stored as that figure.
    bool emptyIsNoFigure = false;
};

// The ways of writing a unit.
QStringList unitTexts(Unit unit);

// A whole number of at most `digits` digits, below 0 only when `negative`.
constexpr Limits wholeNumber(int digits, bool negative = false)
{
    Limits limits;
    limits.decimals = 0;
    limits.integerDigits = digits;
    limits.negative = negative;
    return limits;
}

// A year of the data: four digits, not before 1900 (the program's dates
// count days from 30 December 1899, so an earlier year cannot be held).
constexpr Limits dataYear()
{
    Limits limits = wholeNumber(4);
    limits.minimum = 1900.0;
    limits.maximum = 9999.0;
    return limits;
}

// A sum of money or a price of any precision, either sign, as a grid of
// prices or constants holds it.
constexpr Limits anyAmount()
{
    Limits limits;
    limits.decimals = 15;
    limits.integerDigits = 15;
    limits.negative = true;
    limits.amount = true;
    return limits;
}

enum class Problem {
    None,
    Empty,       // nothing typed where a value is required
    NotANumber,  // letters, two separators, an exponent
    NotWhole,    // decimals in a whole-number field
    TooManyDecimals,
    // "1.000", "2.500": a point before exactly three digits, in a field
    // that cannot hold three decimals, may group thousands as well
    Ambiguous,
    Negative,
    TooManyDigits,
    NotAboveZero,
    BelowMinimum,
    AboveMaximum,
};

struct Reading {
    std::optional<double> value;
    Problem problem = Problem::None;
    bool ok() const { return value.has_value(); }
};

Reading read(const QString& text, const Limits& limits);

// As read, for a cell the program fills with the value written in full
// (numfmt::floatToStr) and reads back whenever its grid is taken over: on
// a desktop with a decimal point a price of 1,125 stands there as "1.125",
// and that text of the program's own reads as the value it was written
// from. Every other text is read as read() reads it.
Reading readWritten(const QString& text, const Limits& limits);

// The message that refuses `text` typed into the field called `fieldName`,
// naming both and saying what the field takes, e.g. „abc“ v poli „Suma“
// nie je číslo.
QString refusal(const QString& fieldName, const QString& text, const Limits& limits, Problem problem);

// The reason alone, for a list that names the field and the row itself (a
// grid's refused cells): „-50“ nesmie byť záporné číslo.
QString reason(const QString& text, const Limits& limits, Problem problem);

} // namespace numinput
