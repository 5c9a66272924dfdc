/*
 * Checks number formatting and parsing against tables of input and expected result, and ends with
 * small checks of the colour conversion and the font mapping. The expected texts need the Slovak
 * default locale, which has to be set before the tests start, as the code here only asserts it.
 * Two tests swap the process-wide default QLocale in a loop and then set the earlier one back for
 * the others. The random test looks for crashes and runaway lengths, not for right values.
 */
#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"
#include "common/text/numfmt.h"

#include <QFont>
#include <QLocale>
#include <algorithm>
#include <iterator>
#include <random>
#include <gtest/gtest.h>

namespace {

// The tests run in the Slovak locale (decimal comma); "_" in an expected
// text stands for its group separator.
QString sk(const char* text)
{
    // U+00A0 is the no-break space. The parse test builds its inputs through this too, so
    // "1_234,5" there is a grouped number, not an underscore.
    return QString::fromUtf8(text).replace(QStringLiteral("_"), QString(QChar(0x00A0)));
}

} // namespace

TEST(NumberFormat, PatternsInTheSlovakLocale)
{
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    struct Case { const char* pattern; double value; const char* expected; };
    // 1.005 is stored as a double slightly below 1.005, so rounding the binary value would give
    // 1,00; the expected 1,01 asks for rounding of the decimal digits. An empty negative section,
    // as in ";;", falls back to the first section with a minus sign, while a filled one replaces
    // the sign: -5 becomes "(5,00)". Quoted characters are copied, so 1.05 under "0.0########'0'"
    // is 1,05 and then a literal 0.
    const Case cases[] = {
        {"0.00", 1234.5, "1234,50"},
        {"0.00", 0.0, "0,00"},
        {"0.00", 1.005, "1,01"},       // halves away from zero on the decimal value
        {"0.00", 2.675, "2,68"},
        {"0.00", -1.005, "-1,01"},
        {"0.00", -0.001, "0,00"},      // rounds to zero: no minus sign
        {"0.00", 0.1 + 0.2, "0,30"},
        {"0.00", 1e15, "1000000000000000,00"},
        {"0.00 Sk", 12.3, "12,30 Sk"},
        {"0.00 ", 5.0, "5,00 "},
        {"###.00;;0", 0.0, "0"},
        {"###.00;;0", 0.004, "0"},     // zero after rounding takes the zero section
        {"###.00;;0", 0.5, ",50"},
        {"###.00;;0", 1234.567, "1234,57"},
        {"###.00;;0", -3.2, "-3,20"},
        {"0.00;;0", 0.0, "0"},
        {"0.00;;0", 7.0, "7,00"},
        {"0.00;;0", -7.0, "-7,00"},
        {"##0.00", 0.5, "0,50"},
        {"##0.00;;0", 0.0, "0"},
        {"#0000000000", 123.0, "0000000123"},
        {"#0000000000", 12345678901.0, "12345678901"},
        {"0.000", 33.3333, "33,333"},
        {"0.000", 0.0005, "0,001"},
        {"#,###,##0.00", 1234567.891, "1_234_567,89"},
        {"#,###,##0.00", 12.0, "12,00"},
        {"#,###,##0.00", -1234.0, "-1_234,00"},
        {"#,###.###", 1234.5, "1_234,5"},
        {"#,##0", 1234567.0, "1_234_567"},
        {"#,##0", -999.5, "-1_000"},
        {"#,###.###;; ", 0.0, " "},
        {"0.0'0'", 123.46, "123,50"},
        {"0.0########'0'", 1.0, "1,00"},
        {"0.0########'0'", 1.05, "1,050"},
        {"##0.00###", 1.5, "1,50"},
        {"##0.00###", 1.2345678, "1,23457"},
        {"##0.##", 3.0, "3"},          // no separator without decimals
        {"##0.##", 3.5, "3,5"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", -0.4, "0"},
        {"#", 0.0, ""},
        {"000000-000", 123456789.0, "123456-789"},
        {"0.00;(0.00)", -5.0, "(5,00)"},
        {"\"Sk \"0", 5.0, "Sk 5"},
        {"'#'0", 4.0, "#4"},
        {"", 2.08, "2,08"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numfmt::formatFloat(QString::fromUtf8(c.pattern), c.value), sk(c.expected))
            << c.pattern << " with " << c.value;
    // Backwards, each pattern follows another than before: what is kept of
    // the pattern used last must not leak into the next.
    for (auto c = std::rbegin(cases); c != std::rend(cases); ++c)
        EXPECT_EQ(numfmt::formatFloat(QString::fromUtf8(c->pattern), c->value), sk(c->expected))
            << c->pattern << " with " << c->value << ", backwards";
}

// The last pattern is remembered, but not through the caller's characters:
// a literal's belong to the module that wrote it (a bound library's are gone
// once it is unloaded), and the next pattern is formatted by its own
// sections even where the old characters now read like it.
TEST(NumberFormat, APatternIsFormattedByItsOwnSectionsWhateverThePatternBeforeWasMadeOf)
{
    // fromRawData makes a QString over this array without copying, so writing to the array changes
    // what the string, and a shared copy of it, reads.
    char16_t lent[] = u"#0.0";
    const QString borrowed = QString::fromRawData(reinterpret_cast<const QChar*>(lent), 4);
    EXPECT_EQ(numfmt::formatFloat(borrowed, 1.25), sk("1,3"));
    // Same length, new characters: a remembered alias of the old pattern would now compare equal
    // to "0.00", and the sections kept for "#0.0" would give 1,3 instead of 1,25.
    std::copy_n(u"0.00", 4, lent);
    EXPECT_EQ(numfmt::formatFloat(QStringLiteral("0.00"), 1.25), sk("1,25"));
}

TEST(NumberFormat, GeneralFormLikeFloatToStr)
{
    struct Case { double value; const char* expected; };
    // 0.1 + 0.2 is 0.30000000000000004 as a double, so digits have to be cut to give 0,3, while
    // the 15 digits of 123456789012345 still come out whole.
    const Case cases[] = {
        {2.08, "2,08"}, {100.0, "100"}, {0.1 + 0.2, "0,3"}, {-1.5, "-1,5"},
        {0.0, "0"}, {0.00123, "0,00123"}, {1e20, "1E20"}, {123456789012345.0, "123456789012345"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numfmt::floatToStr(c.value), QString::fromLatin1(c.expected)) << c.value;
}

TEST(NumberFormat, FollowsTheGivenLocale)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(numfmt::formatFloat(QStringLiteral("#,##0.00"), 1234.5, english), QStringLiteral("1,234.50"));
    EXPECT_DOUBLE_EQ(*numfmt::parse(QStringLiteral("1234.5"), english), 1234.5);
}

TEST(NumberParse, TolerantReading)
{
    struct Case { const char* text; std::optional<double> expected; };
    // An empty optional means the text is refused as a whole: "12,5 Sk" does not yield 12.5, nor
    // "1,5e" 1.5.
    const Case cases[] = {
        {"12,50", 12.5},
        {" -3,25 ", -3.25},
        {"+7", 7.0},
        {",5", 0.5},
        {"5,", 5.0},
        {"1_234,5", 1234.5},
        {"1 234,5", 1234.5},
        {"1,5e3", 1500.0},
        {"12.50", 12.5},  // a point reads as a comma does
        {"2.5e1", 25.0},
        {"1.234,5", std::nullopt},  // both: refused rather than guessed
        {"1,234.5", std::nullopt},
        {"1,2,3", std::nullopt},
        {"1..2", std::nullopt},
        {"12;50", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1,5e", std::nullopt},
        {"12,5 Sk", std::nullopt},
        {"inf", std::nullopt},
    };
    // The same on every desktop: the reader does not follow the locale.
    const QLocale before;
    // C writes a decimal point, Slovak and German a comma, and German groups with a point;
    // "1.234,5" must be refused even under German, where it is the usual writing.
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia),
                                   QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(desktop);
        for (const auto& c : cases) {
            const auto value = numfmt::parse(sk(c.text));
            ASSERT_EQ(value.has_value(), c.expected.has_value()) << c.text << " " << desktop.name().toStdString();
            if (value) {
                EXPECT_DOUBLE_EQ(*value, *c.expected) << c.text;
            }
        }
    }
    QLocale::setDefault(before);
    // Unreadable text gives the fallback, which is 0.0 unless the caller names another.
    EXPECT_EQ(numfmt::toDouble(QStringLiteral("x")), 0.0);
    EXPECT_EQ(numfmt::toDouble(QStringLiteral("x"), -1.0), -1.0);
}

TEST(NumberParse, FormatThenReadBackRounds)
{
    EXPECT_DOUBLE_EQ(numfmt::roundByFormat(2.675, QStringLiteral("0.00")), 2.68);
    EXPECT_DOUBLE_EQ(numfmt::roundByFormat(-1.005, QStringLiteral("0.00")), -1.01);
    EXPECT_DOUBLE_EQ(numfmt::roundByFormat(33.33349, QStringLiteral("0.000")), 33.333);
    // Compared exactly: the sum differs from 0.3 in its last bits, and the result has to be the
    // very double of the literal 0.3.
    EXPECT_EQ(numfmt::roundByFormat(0.1 + 0.2, QStringLiteral("0.00")), 0.3);
    EXPECT_EQ(numfmt::roundByFormat(1234.565, QStringLiteral("##0.00")), 1234.57);
    // Grouped thousands read back in whatever convention they were written.
    const QLocale before;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(locale);
        // The tolerant reader refuses a text holding both comma and point, such as "1,234.5", so
        // grouped output of a locale that writes this way cannot simply go back through it.
        EXPECT_EQ(numfmt::roundByFormat(1234567.891, QStringLiteral("#,##0.00")), 1234567.89);
    }
    QLocale::setDefault(before);
    EXPECT_EQ(numfmt::roundDecimals(1.005, 2), 1.01);
    EXPECT_EQ(numfmt::roundDecimals(-0.5, 0), -1.0);
    EXPECT_EQ(numfmt::roundDecimals(99.995, 2), 100.0);
}

TEST(NumberParse, RandomTextsAndPatternsNeverCrash)
{
    // The fixed seed repeats the same texts in each run, so a failure can be reproduced.
    std::mt19937 random(1250);
    const QString alphabet = QStringLiteral("0123456789#.,;'\" -+eE%Sk\u00a0");
    auto randomText = [&](int maxLength) {
        QString text;
        const int n = int(random() % maxLength);
        for (int i = 0; i < n; ++i)
            text += alphabet[int(random() % alphabet.size())];
        return text;
    };
    // Among them are a negative that rounds to zero, a value whose rounding carries to 1000 and
    // one with 301 integer digits.
    const double values[] = {0.0, -0.0, 1.5, -1234.5678, 1e300, -1e-300, 999.995, 4.0e15};
    for (int round = 0; round < 3000; ++round) {
        const QString text = randomText(24);
        (void)numfmt::toDouble(text);
        const QString pattern = randomText(16);
        for (double v : values)
            EXPECT_LT(numfmt::formatFloat(pattern, v).size(), 1000); // 1e300 grouped is ~400
    }
}

TEST(WinColor, DecimalBlueGreenRed)
{
    // The lowest byte is red, so 130 has no green or blue; 0xE0DADD splits into blue E0, green DA
    // and red DD.
    EXPECT_EQ(wincolor::toQColor(130), QColor(130, 0, 0));               // dark red
    EXPECT_EQ(wincolor::toQColor(0xE0DADD), QColor(0xDD, 0xDA, 0xE0));
    EXPECT_EQ(wincolor::toQColor(16777215), QColor(255, 255, 255));
    EXPECT_EQ(wincolor::fromQColor(QColor(245, 245, 240)), 0xF0F5F5u);
}

TEST(Fonts, WindowsNamesMapToFreeFamilies)
{
    EXPECT_EQ(fonts::family(QStringLiteral("Arial")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(fonts::family(QStringLiteral("Arial CE")), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(fonts::family(QStringLiteral("Times New Roman")), QStringLiteral("Liberation Serif"));
    EXPECT_EQ(fonts::family(QStringLiteral("Tahoma")), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(fonts::family(QStringLiteral("MS Sans Serif")), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(fonts::family(QStringLiteral("Courier New")), QStringLiteral("Courier New"));
    // The size 9 is in pixels, not points, and the last argument turns on bold.
    const QFont f = fonts::font(QStringLiteral("Arial CE"), 9, true);
    EXPECT_EQ(f.family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(f.pixelSize(), 9);
    EXPECT_TRUE(f.bold());
}
