/*
 * Checks the field readers and the mask decoder on literal inputs, mostly in tables whose rows
 * pair an input with its expected result. Reading moves the position, so the tables build a fresh
 * buffer for each reader call, while one test reads several fields from a single buffer to check
 * that movement.
 */
#include "common/statement/fieldreaders.h"
#include "common/statement/paymentsymbol.h"
#include "common/time/tdatetime.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// An open, readable buffer over the given bytes.
class Field {
public:
    explicit Field(const QByteArray& bytes) : data_(bytes), buffer_(&data_)
    {
        buffer_.open(QIODevice::ReadOnly);
    }
    QBuffer& file() { return buffer_; }

private:
    // Declared before the buffer, which keeps a pointer to these bytes and not a copy; members are
    // constructed in this order.
    QByteArray data_;
    QBuffer buffer_;
};

} // namespace

TEST(FieldReaders, DatesFollowTheTwoDigitYearRule)
{
    struct Case { const char* field; double expected; };
    // The first two rows sit on either side of the century limit: 91 gives 1991 and 90 gives 2090.
    // An unreadable year counts as 0 and so means 2000, but an unreadable day counts as 0 and
    // means no date.
    const Case cases[] = {
        {"010191", tdate::encode(1991, 1, 1)},
        {"311290", tdate::encode(2090, 12, 31)},
        {"150608", tdate::encode(2008, 6, 15)},
        {"0101xx", tdate::encode(2000, 1, 1)},
        {"290200", tdate::encode(2000, 2, 29)},
        {"000108", 0.0},
        {"010008", 0.0},
        {"ab0108", 0.0},
        {"0101", 0.0},   // cut short by the end of the file
        {"", 0.0},
    };
    for (const auto& c : cases) {
        Field f(c.field);
        EXPECT_DOUBLE_EQ(statement::FRDate(f.file(), 6), c.expected) << c.field;
    }
}

TEST(FieldReaders, ImpossibleCalendarDateRaises)
{
    // 31 April, a month 13, and 29 February in 2001, which is no leap year.
    for (const char* field : {"310408", "011308", "290201"}) {
        Field f(field);
        EXPECT_THROW(statement::FRDate(f.file(), 6), statement::DateConversionError) << field;
    }
}

TEST(FieldReaders, ConsecutiveFieldsAdvanceThePosition)
{
    // The widths 3, 4, 12, 5 and 6 add up to the position 30 checked below, out of 32 bytes.
    Field f("075ABC 000000012345  042150608xy");
    EXPECT_EQ(statement::FRInt(f.file(), 3), 75);
    EXPECT_EQ(statement::FRText(f.file(), 4), QByteArray("ABC "));
    EXPECT_DOUBLE_EQ(statement::FRFloat(f.file(), 12), 12345.0);
    EXPECT_EQ(statement::FRInt(f.file(), 5), 42);
    EXPECT_DOUBLE_EQ(statement::FRDate(f.file(), 6), tdate::encode(2008, 6, 15));
    EXPECT_EQ(f.file().pos(), 30);
    // Two bytes are left: a wider field reads them but gives nothing.
    EXPECT_EQ(statement::FRText(f.file(), 3), QByteArray());
    EXPECT_TRUE(f.file().atEnd());
}

TEST(FieldReaders, TextStopsAtAZeroByteAndKeepsBlanks)
{
    // The explicit length keeps the bytes behind the zero in the input; a plain literal would
    // already end there.
    Field f(QByteArray("  0012\0xyz", 10));
    EXPECT_EQ(statement::FRText(f.file(), 10), QByteArray("  0012"));
    Field cp(QByteArray("\x9a\xe1", 2)); // "šá" in code page 1250, kept as bytes
    EXPECT_EQ(statement::FRText(cp.file(), 2), QByteArray("\x9a\xe1", 2));
}

TEST(FieldReaders, NumbersThatDoNotParseGiveZero)
{
    struct Case { const char* field; double asFloat; int asInt; };
    // The rows "12,5" and "12.5" need a default QLocale with a decimal comma, which this test does
    // not set itself.
    const Case cases[] = {
        {"000000012345", 12345.0, 12345},
        {"12a", 0.0, 0},
        {"   ", 0.0, 0},
        {"-17", -17.0, -17},
        {"  8", 8.0, 8},
        {"12,5", 12.5, 0},     // the Slovak decimal comma
        {"12.5", 0.0, 0},
        {"99999999999", 99999999999.0, 0}, // beyond 32 bits
    };
    for (const auto& c : cases) {
        // Two buffers over the same bytes, because the first reader leaves its own at the end.
        Field a(c.field), b(c.field);
        const unsigned width = unsigned(qstrlen(c.field));
        EXPECT_DOUBLE_EQ(statement::FRFloat(a.file(), width), c.asFloat) << c.field;
        EXPECT_EQ(statement::FRInt(b.file(), width), c.asInt) << c.field;
    }
    // "12" alone would parse, but a field shorter than its width counts as empty.
    Field shortField("12");
    EXPECT_DOUBLE_EQ(statement::FRFloat(shortField.file(), 5), 0.0);
}

TEST(PaymentSymbol, MaskPicksEntranceAndFlat)
{
    struct Case { const char* mask; const char* symbol; int vchod; int byt; };
    // In the row "vbvb" the marks alternate: positions 0 and 2 of "1234" give 13, positions 1 and
    // 3 give 24. The two numbers fail separately, so "1x23" loses the entrance and keeps flat 23.
    const Case cases[] = {
        {"000000vvbb", "0000000312", 3, 12},
        {"vvbb", "0000000312", 0, 0},      // the mask covers only four characters
        {"vvbb", "12", -1, -1},            // symbol shorter than the mask
        {"bbb", "00412", -1, 4},
        {"vbvb", "1234", 13, 24},
        {"bbvv", "0702", 2, 7},
        {"", "123", -1, -1},
        {"vvbb", "1x23", -1, 23},          // entrance digits are no number
        {"VVbb", "1234", -1, 34},          // only a lower-case v marks the entrance
        {"0v0b", "9192", 1, 2},
    };
    for (const auto& c : cases) {
        const TVchodByt r = statement::IDPlDecode(QString::fromLatin1(c.mask), QString::fromLatin1(c.symbol));
        EXPECT_EQ(r.vchod, c.vchod) << c.mask << " " << c.symbol;
        EXPECT_EQ(r.byt, c.byt) << c.mask << " " << c.symbol;
    }
}
