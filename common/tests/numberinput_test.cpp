/*
 * Checks how typed text becomes a number or a named problem, and how that problem is worded in
 * Slovak. Text and a Limits value go into read, whose Reading carries the value and the problem;
 * refusal and reason then turn the problem into a full sentence or a short clause. The central
 * rule is that a point which could separate thousands is refused, not interpreted. readWritten
 * relaxes this for text the program itself would write, and so depends on the default locale,
 * which the last test changes and restores.
 */
#include "common/text/numberinput.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using numinput::Limits;
using numinput::Problem;

// Each constant describes one sort of field. Designated initialisers must follow the declaration
// order of Limits, and members left out keep their defaults, so kAmount refuses negative numbers
// and empty text without saying so.
const Limits kAmount{.decimals = 2, .integerDigits = 9};
// With no decimals allowed, a fraction is reported as NotWhole instead of TooManyDecimals, while
// 12,0 still passes as 12.
const Limits kPersonMonths{.decimals = 0, .integerDigits = 4};
const Limits kBalance{.decimals = 2, .integerDigits = 9, .negative = true};
const Limits kOrderAmount{.decimals = 2, .integerDigits = 13, .aboveZero = true};
// Three integer digits let 150 get as far as the maximum, so the user hears about the limit of 100
// and not about too many digits.
const Limits kDiscount{.decimals = 2, .integerDigits = 3, .maximum = 100.0};
const Limits kYear{.decimals = 0, .integerDigits = 4, .minimum = 1900.0, .maximum = 2099.0};
// Setting empty makes a blank field valid and supplies its value, here 0.
const Limits kOptional{.decimals = 2, .integerDigits = 9, .empty = 0.0};
const Limits kReading{.decimals = 3, .integerDigits = 9};
// The unit permits a suffix but does not require one. The same "66,9 m2" that is read here is
// NotANumber for kAmount, which has no unit.
const Limits kArea{.decimals = 3, .integerDigits = 6, .unit = numinput::Unit::SquareMetres};
const Limits kConsumption{.decimals = 3, .integerDigits = 9, .unit = numinput::Unit::Gigajoules};

} // namespace

TEST(NumberInput, ReadsWhatAPersonTypesAndRefusesWhatTheFieldCannotHold)
{
    // A row has either a value or a problem: refused text must yield nullopt, so a caller cannot
    // pick up a half-read number.
    struct Case { const char* text; const Limits* limits; std::optional<double> value; Problem problem; };
    // Some rows fix which problem wins when several apply. "1.000" in a whole-number field is
    // Ambiguous, although it would be whole as 1, and "0,001" in kOrderAmount fails on its
    // decimals, although it is above zero. The ambiguous shape is one to three digits not starting
    // with 0, a point, then exactly three digits: "100.000" fits, while "1234.500", "0.500" and
    // "1.0000" do not.
    const Case cases[] = {
        {"2,50", &kAmount, 2.5, Problem::None},
        {"2.50", &kAmount, 2.5, Problem::None},          // the point of a C desktop
        {" 1 250,50 ", &kAmount, 1250.5, Problem::None}, // blanks between groups and around
        {"4,090", &kAmount, 4.09, Problem::None},        // a trailing zero is no third decimal
        {"abc", &kAmount, std::nullopt, Problem::NotANumber},
        {"x1", &kAmount, std::nullopt, Problem::NotANumber},
        {"1.234,5", &kAmount, std::nullopt, Problem::NotANumber},
        {"1e5", &kAmount, std::nullopt, Problem::NotANumber},
        {"12abc", &kAmount, std::nullopt, Problem::NotANumber},
        {"", &kAmount, std::nullopt, Problem::Empty},
        {"   ", &kAmount, std::nullopt, Problem::Empty},
        {"", &kOptional, 0.0, Problem::None},
        {"-5", &kAmount, std::nullopt, Problem::Negative},
        {"-5", &kBalance, -5.0, Problem::None},
        {"-0", &kAmount, 0.0, Problem::None},
        {"2,555", &kAmount, std::nullopt, Problem::TooManyDecimals},
        {"99999999999", &kAmount, std::nullopt, Problem::TooManyDigits},
        {"999999999", &kAmount, 999999999.0, Problem::None},
        {"00012", &kPersonMonths, 12.0, Problem::None}, // leading zeros hold no digit
        {"12", &kPersonMonths, 12.0, Problem::None},
        {"2,50", &kPersonMonths, std::nullopt, Problem::NotWhole},
        {"12,0", &kPersonMonths, 12.0, Problem::None},
        {"-5", &kPersonMonths, std::nullopt, Problem::Negative},
        {"12345", &kPersonMonths, std::nullopt, Problem::TooManyDigits},
        {"0", &kOrderAmount, std::nullopt, Problem::NotAboveZero},
        {"0,001", &kOrderAmount, std::nullopt, Problem::TooManyDecimals},
        {"99999999999", &kOrderAmount, 99999999999.0, Problem::None},
        {"150", &kDiscount, std::nullopt, Problem::AboveMaximum},
        {"100", &kDiscount, 100.0, Problem::None},
        {"1800", &kYear, std::nullopt, Problem::BelowMinimum},
        {"2026", &kYear, 2026.0, Problem::None},
        // A point before three digits groups thousands to a Slovak reader:
        // never a small amount, never a guess.
        {"1.000", &kAmount, std::nullopt, Problem::Ambiguous},
        {"2.500", &kAmount, std::nullopt, Problem::Ambiguous},
        {"10.000", &kAmount, std::nullopt, Problem::Ambiguous},
        {"100.000", &kOptional, std::nullopt, Problem::Ambiguous},
        {" 1.000 ", &kOrderAmount, std::nullopt, Problem::Ambiguous},
        {"-2.500", &kBalance, std::nullopt, Problem::Ambiguous},
        {"1.000", &kPersonMonths, std::nullopt, Problem::Ambiguous},
        {"12.5", &kAmount, 12.5, Problem::None},
        {"123,45", &kAmount, 123.45, Problem::None},
        {"1 000,50", &kAmount, 1000.5, Problem::None},
        {"1,000", &kAmount, 1.0, Problem::None},       // a decimal comma groups nothing
        {"0.500", &kAmount, 0.5, Problem::None},       // no thousand starts with 0
        {"1234.500", &kAmount, 1234.5, Problem::None}, // no group of three before the point
        {"1.0000", &kAmount, 1.0, Problem::None},
        // Three decimals of the field's own make it no less a thousand.
        {"1.250", &kReading, std::nullopt, Problem::Ambiguous},
        {"1,250", &kReading, 1.25, Problem::None},
        {"0.250", &kReading, 0.25, Problem::None},
        // An area takes its unit, and nothing else after the figure.
        {"66,9 m2", &kArea, 66.9, Problem::None},
        {"66,9m²", &kArea, 66.9, Problem::None},
        {" 74,1 M2 ", &kArea, 74.1, Problem::None},
        {"78,6 m", &kArea, std::nullopt, Problem::NotANumber},
        {"74;1", &kArea, std::nullopt, Problem::NotANumber},
        {"m2", &kArea, std::nullopt, Problem::NotANumber},
        {"66,9 m2", &kAmount, std::nullopt, Problem::NotANumber},
        {"-5 GJ", &kConsumption, std::nullopt, Problem::Negative},
        {"5 GJ", &kConsumption, 5.0, Problem::None},
        {"1.000,50", &kAmount, std::nullopt, Problem::NotANumber},
    };
    for (const Case& c : cases) {
        // The table is UTF-8 because of signs such as ²; decoding it any other way would break the
        // unit rows.
        const numinput::Reading reading = numinput::read(QString::fromUtf8(c.text), *c.limits);
        // The comparison is exact, with no tolerance, so read must return the same double as the
        // literal. It cannot tell -0.0 from 0.0, so the "-0" row says nothing about the sign. The
        // text is printed on failure because all rows share this line.
        EXPECT_EQ(reading.value, c.value) << c.text;
        EXPECT_EQ(reading.problem, c.problem) << c.text;
    }
}

TEST(NumberInput, TheRefusalNamesTheTextTheFieldAndWhatItTakes)
{
    // The problem comes from a real read of the same text, so a wrong message here can also mean
    // that read reported a different problem.
    const auto refusal = [](const char* text, const Limits& limits) {
        return numinput::refusal(QStringLiteral("Suma"), QString::fromUtf8(text), limits,
                                 numinput::read(QString::fromUtf8(text), limits).problem);
    };
    // The example in the message follows the field: a decimal amount for kAmount, 12 where only
    // whole numbers fit, and a figure with m2 for kArea further down.
    EXPECT_EQ(refusal("abc", kAmount), QStringLiteral("„abc“ v poli „Suma“ nie je číslo. Zadajte číslo, napríklad 1250,50."));
    EXPECT_EQ(refusal("abc", kPersonMonths),
              QStringLiteral("„abc“ v poli „Suma“ nie je číslo. Zadajte celé číslo, napríklad 12."));
    EXPECT_EQ(refusal("-5", kAmount), QStringLiteral("„-5“ v poli „Suma“ nesmie byť záporné číslo."));
    EXPECT_EQ(refusal("2,50", kPersonMonths), QStringLiteral("„2,50“ v poli „Suma“ nie je celé číslo."));
    // Slovak nouns change with the number, so the limit decides the ending: 2 takes "miesta", 9
    // takes "číslic" and 4 takes "číslice". A new limit has to pick the right form.
    EXPECT_EQ(refusal("2,555", kAmount), QStringLiteral("„2,555“ v poli „Suma“ má viac ako 2 desatinné miesta."));
    EXPECT_EQ(refusal("99999999999", kAmount),
              QStringLiteral("„99999999999“ v poli „Suma“ má priveľa číslic: pred desatinnou čiarkou najviac 9 číslic."));
    // A whole number has no decimal comma to speak of.
    EXPECT_EQ(refusal("123456", kPersonMonths),
              QStringLiteral("„123456“ v poli „Suma“ má priveľa číslic: najviac 4 číslice."));
    EXPECT_EQ(refusal("0", kOrderAmount), QStringLiteral("„0“ v poli „Suma“ musí byť väčšie ako 0."));
    // The bound is stored as 100.0 but must be shown as 100, without decimals.
    EXPECT_EQ(refusal("150", kDiscount), QStringLiteral("„150“ v poli „Suma“ nesmie byť väčšie ako 100."));
    // Empty text is not quoted, since there is nothing to show between the quotation marks.
    EXPECT_EQ(refusal("", kAmount), QStringLiteral("Pole „Suma“ nie je vyplnené. Zadajte číslo."));
    EXPECT_EQ(refusal("78,6 m", kArea),
              QStringLiteral("„78,6 m“ v poli „Suma“ nie je číslo. Zadajte číslo, napríklad 66,9 alebo 66,9 m2."));
    // The advice depends on the decimals allowed. An amount is told to put them after a comma,
    // while the whole-number field below is only told to leave out the point.
    EXPECT_EQ(refusal("1.000", kAmount),
              QStringLiteral("„1.000“ v poli „Suma“ nie je jednoznačné: bodka pred tromi číslicami môže oddeľovať "
                             "tisíce. Zadajte číslo bez bodky medzi tisícmi a desatinné miesta za čiarkou, napríklad "
                             "1000, 1 000,50 alebo 2,50."));
    EXPECT_EQ(refusal("1.000", kPersonMonths),
              QStringLiteral("„1.000“ v poli „Suma“ nie je jednoznačné: bodka pred tromi číslicami môže oddeľovať "
                             "tisíce. Zadajte číslo bez bodky, napríklad 1000 alebo 1 000."));
}

TEST(NumberInput, AReasonForAListThatNamesTheFieldItself)
{
    // Unlike refusal, reason takes no field name and returns a clause without a final full stop or
    // advice, because the list around it supplies the rest.
    const auto reason = [](const char* text, const Limits& limits) {
        return numinput::reason(QString::fromUtf8(text), limits, numinput::read(QString::fromUtf8(text), limits).problem);
    };
    EXPECT_EQ(reason("-50", kAmount), QStringLiteral("„-50“ nesmie byť záporné číslo"));
    EXPECT_EQ(reason("abc", kAmount), QStringLiteral("„abc“ nie je číslo"));
    EXPECT_EQ(reason("150", kDiscount), QStringLiteral("„150“ nesmie byť väčšie ako 100"));
    EXPECT_EQ(reason("99999999999", kAmount),
              QStringLiteral("„99999999999“ má priveľa číslic: pred desatinnou čiarkou najviac 9 číslic"));
    // Accepted text gives an empty reason, so a caller can use emptiness as the sign that nothing
    // is wrong.
    EXPECT_TRUE(reason("12", kAmount).isEmpty());
}

TEST(NumberInput, APriceOfAnyPrecisionIsStillMoney)
{
    // A unit price or a constant holds more than two decimals, but "1.000"
    // typed into it is a thousand to a Slovak reader all the same.
    struct Case { const char* text; std::optional<double> value; Problem problem; };
    // anyAmount allows negative values and at least four decimals: "0,0332" and "-2,25" both pass.
    // That extra precision does not make "1.125" acceptable, whereas "0.500" passes because no
    // group of thousands starts with 0.
    const Case cases[] = {
        {"1.000", std::nullopt, Problem::Ambiguous},
        {"2.500", std::nullopt, Problem::Ambiguous},
        {"10.000", std::nullopt, Problem::Ambiguous},
        {"1.125", std::nullopt, Problem::Ambiguous},
        {"12.5", 12.5, Problem::None},
        {"123,45", 123.45, Problem::None},
        {"1 000,50", 1000.5, Problem::None},
        {"0,0332", 0.0332, Problem::None},
        {"0.500", 0.5, Problem::None},
        {"3,8610", 3.861, Problem::None},
        {"-2,25", -2.25, Problem::None},
        {"12a", std::nullopt, Problem::NotANumber},
    };
    for (const Case& c : cases) {
        const numinput::Reading reading = numinput::read(QString::fromUtf8(c.text), numinput::anyAmount());
        EXPECT_EQ(reading.value, c.value) << c.text;
        EXPECT_EQ(reading.problem, c.problem) << c.text;
    }
}

TEST(NumberInput, TheProgramsOwnTextOfAValueReadsAsItWasWritten)
{
    // A grid that shows 1,125 writes "1.125" on a desktop with a decimal
    // point and reads it back on every take-over: that text is the value.
    // "1.000" is never the program's text (it writes "1"), so it stays
    // refused on every desktop.
    const QLocale before;
    // The default locale is shared by the whole process, so the old one is saved above and put
    // back at the end. The checks in between are EXPECT, not ASSERT: an ASSERT would return early
    // on failure and leave the changed locale to later tests.
    QLocale::setDefault(QLocale::c());
    // The C locale has a decimal point, so the program would write 1.125 as exactly this text, and
    // it is taken as that value.
    EXPECT_EQ(numinput::readWritten(QStringLiteral("1.125"), numinput::anyAmount()).value, 1.125);
    EXPECT_EQ(numinput::readWritten(QStringLiteral("1.000"), numinput::anyAmount()).problem, Problem::Ambiguous);
    // Refused for the same reason as "1.000": the program writes this value as "2.5", so the
    // trailing zeros show that a person typed it.
    EXPECT_EQ(numinput::readWritten(QStringLiteral("2.500"), numinput::anyAmount()).problem, Problem::Ambiguous);
    // With a decimal comma the program writes "1,125", so the same "1.125" that was accepted above
    // can no longer be its own text and becomes ambiguous again.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    EXPECT_EQ(numinput::readWritten(QStringLiteral("1.125"), numinput::anyAmount()).problem, Problem::Ambiguous);
    EXPECT_EQ(numinput::readWritten(QStringLiteral("1,125"), numinput::anyAmount()).value, 1.125);
    EXPECT_EQ(numinput::readWritten(QStringLiteral("1.000"), numinput::anyAmount()).problem, Problem::Ambiguous);
    QLocale::setDefault(before);
}
