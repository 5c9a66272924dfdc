// Statement files in the GPC layout, written here by hand from the format
// (one block of lines per record tail), read into turnovers.
#include "common/statement/statementfile.h"

#include "common/model/timpplatba.h"
#include "common/time/tdatetime.h"
#include "testsupport/fixtures/statementfile.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <random>

namespace {

// The fields of the records, each as wide as the format says.
const QByteArray kHeaderStart = QByteArray("074")
                                + "0000002620012345SVB POD HAJOM       "  // account number and name, 36
                                + "010316";                                // first date
// Sixty-three zeros bring the header to 108 bytes (3 + 36 + 6 + 63). The last date follows at
// offset 108 and the tail at 114.
const QByteArray kHeaderMiddle = QByteArray(63, '0');                      // balances and turnovers
// kVub, kPrima and kCsob are built from these constants while the program starts, in the order of
// definition within this source, so the constants have to stay above them.
const QByteArray kOwnAccount = "0000002620012345";

// Builds a header record from the constant part, the period's last date as ddmmyy and a tail. The
// part before the tail is 114 bytes, so tails of 16, 63 and 2 give records of 130, 177 and 116
// bytes.
QByteArray header(const QByteArray& to, int tailWidth)
{
    // tailWidth counts the line end as well, hence the minus 2. It must be at least 2; with
    // exactly 2, as for ČSOB, CR LF follows the date directly.
    return kHeaderStart + kHeaderMiddle + to + QByteArray(tailWidth - 2, ' ') + "\r\n";
}

// An item: counter account 16, document 13, amount 12, code 1, VS, KS, SS
// 10 each, date 6, text 20, then the tail.
QByteArray item(const QByteArray& counter, const QByteArray& document, const QByteArray& amount, char code,
                const QByteArray& vs, const QByteArray& ss, const QByteArray& date, const QByteArray& text,
                int tailWidth)
{
    // The fields before the tail add up to 117 bytes, so a tail of 13 gives 130 and one of 60
    // gives 177. Nothing here pads or cuts an argument: one of the wrong length shifts every field
    // after it. KS is the same in all items, 0000000308.
    return "075" + kOwnAccount + counter + document + amount + code + vs + "0000000308" + ss + date + text
           + QByteArray(tailWidth - 2, ' ') + "\r\n";
}

// What one turnover should hold. An empty text means that the text is not compared, while an empty
// vs still demands that none was read.
struct Expected {
    // The variable symbol with its leading zeros, as the file has it.
    const char* vs;
    // Whole cents with the sign: the file writes 2050 with code 1 for a debit, and -2050 is
    // expected.
    int64_t centy;
    // The item's code as a number: 1 for a debit, 2 for a credit.
    int typ;
    // The day as tdate::encode gives it; 0.0 stands for a record cut off before its date.
    double datum;
    // UTF-8, with the blanks that fill the field up to 20 characters.
    const char* text;
};

// Runs the reader over bytes in memory. A filter of 1 keeps the debits, 2 the credits and 12 both.
statement::StatementContents read(const QByteArray& bytes, int bankType, int filter)
{
    // QBuffer takes a pointer to a QByteArray it could change, so it gets a copy. The copy is
    // declared first because it has to outlive the buffer.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return statement::readStatement(buffer, bankType, filter);
}

// VUB, Tatrabanka and UniCredit: both records 130 bytes.
const QByteArray kVub = header("310316", 16)
    + item("0000001234567890", "0000000000011", "000000015000", '2', "0000000312", "0000000000", "040316",
           "NOVAK JAN           ", 13)
    + item("0000009999999999", "0000000000012", "000000002050", '1', "0000000000", "0000000000", "050316",
           "POPLATOK ZA VEDENIE ", 13)
    + item("0000001111111111", "0000000000013", "000000012345", '2', "0000000417", "0000000000", "070316",
           "KOV\xc1\xc8OV\xc1 EVA        ", 13);

// Prima banka: both records 177 bytes.
const QByteArray kPrima = header("310316", 63)
    + item("0000001234567890", "0000000000021", "000013107201", '2', "0000000312", "0000000000", "150316",
           "VELKA PLATBA        ", 60);

// ČSOB: a 116-byte header and 130-byte items.
const QByteArray kCsob = header("310316", 2)
    + item("0000001234567890", "0000000000031", "000000008000", '2', "0000000000", "0000000205", "020316",
           "HORVATH PETER       ", 13)
    + item("0000001234567890", "0000000000032", "000000008000", '2', "0000000000", "0000000205", "020416",
           "HORVATH PETER       ", 13);

} // namespace

// Guards the samples themselves: were a record a byte too long or short, the reading tests below
// would fail for a reason that has nothing to do with the reader.
TEST(StatementFile, HandWrittenRecordsHaveTheirFormatWidths)
{
    EXPECT_EQ(header("310316", 16).size(), 130);
    EXPECT_EQ(header("310316", 63).size(), 177);
    EXPECT_EQ(header("310316", 2).size(), 116);
    EXPECT_EQ(kVub.size(), 4 * 130);
    EXPECT_EQ(kPrima.size(), 2 * 177);
    EXPECT_EQ(kCsob.size(), 116 + 2 * 130);
    // The shared builder writes the same layout.
    fixtures::StatementItem built;
    // The same values as the first item of kVub, but with the amount as a number and the text
    // without its blanks, so the builder has to pad both. What is not set here, such as code 2 and
    // KS 0000000308, must come from its defaults.
    built.centy = 15000;
    built.vs = QStringLiteral("0000000312");
    built.ss = QStringLiteral("0000000000");
    built.datum = QDate(2016, 3, 4);
    built.text = QStringLiteral("NOVAK JAN");
    built.protiucet = QStringLiteral("0000001234567890");
    built.doklad = QStringLiteral("0000000000011");
    // The header takes the first 130 bytes, so the first item is bytes 130 to 259.
    EXPECT_EQ(fixtures::statementItem(1, built), kVub.mid(130, 130));
    EXPECT_EQ(fixtures::statementHeader(5, QDate(2016, 3, 1), QDate(2016, 3, 31)).size(), 116);
}

// Reads each sample under a bank type and a filter. The bank type decides the record widths:
// kPrima has 177-byte records, so read as type 1 its second record would start inside the first
// and the file is refused.
TEST(StatementFile, FilesReadIntoTurnovers)
{
    const double d4 = tdate::encode(2016, 3, 4);
    const double d5 = tdate::encode(2016, 3, 5);
    const double d7 = tdate::encode(2016, 3, 7);
    // A result of -1 goes with a file that was read, even if it gave no turnovers; 1 goes with a
    // refused file, which gives none.
    struct Case {
        const char* name;
        QByteArray file;
        int bankType;
        int filter;
        int result;
        std::vector<Expected> turnovers;
    };
    // Blank lines are accepted after the last record but not between records, where two extra
    // bytes move the next record off its place. The short last record ends five characters into
    // its VS: the amount and code before it are kept, the incomplete VS is read as empty and the
    // date as 0.0. The second ČSOB item, of 2 April, lies outside the header's period and is still
    // read.
    const Case cases[] = {
        {"VUB credits", kVub, 1, 2, -1,
         {{"0000000312", 15000, 2, d4, "NOVAK JAN           "},
          {"0000000417", 12345, 2, d7, "KOVÁČOVÁ EVA        "}}},
        {"VUB all kinds, the debit negative", kVub, 1, 12, -1,
         {{"0000000312", 15000, 2, d4, "NOVAK JAN           "},
          {"0000000000", -2050, 1, d5, "POPLATOK ZA VEDENIE "},
          {"0000000417", 12345, 2, d7, "KOVÁČOVÁ EVA        "}}},
        {"VUB debits", kVub, 1, 1, -1, {{"0000000000", -2050, 1, d5, "POPLATOK ZA VEDENIE "}}},
        {"Tatrabanka reads the VUB layout", kVub, 3, 2, -1,
         {{"0000000312", 15000, 2, d4, ""}, {"0000000417", 12345, 2, d7, ""}}},
        {"Prima banka", kPrima, 4, 2, -1,
         {{"0000000312", 13107201, 2, tdate::encode(2016, 3, 15), "VELKA PLATBA        "}}},
        {"ČSOB", kCsob, 5, 2, -1,
         {{"0000000000", 8000, 2, tdate::encode(2016, 3, 2), "HORVATH PETER       "},
          {"0000000000", 8000, 2, tdate::encode(2016, 4, 2), "HORVATH PETER       "}}},
        {"trailing empty line", kVub + "\r\n", 1, 2, -1,
         {{"0000000312", 15000, 2, d4, ""}, {"0000000417", 12345, 2, d7, ""}}},
        {"trailing blank lines and end mark", kCsob + "\r\n  \r\n\x1a", 5, 2, -1,
         {{"0000000000", 8000, 2, tdate::encode(2016, 3, 2), ""},
          {"0000000000", 8000, 2, tdate::encode(2016, 4, 2), ""}}},
        {"short last record", kVub.left(3 * 130 + 3 + 16 + 16 + 13 + 12 + 1 + 5), 1, 2, -1,
         {{"0000000312", 15000, 2, d4, ""}, {"", 12345, 2, 0.0, ""}}},
        {"Prima banka file read as VUB", kPrima, 1, 2, 1, {}},
        {"a blank line between records", kVub.left(130) + "\r\n" + kVub.mid(130), 1, 2, 1, {}},
        {"header only", header("310316", 16), 1, 2, -1, {}},
        {"empty file", QByteArray(), 1, 2, -1, {}},
        {"no statement files for the online bank", kVub, 2, 2, -1, {}},
        {"unknown bank type", kVub, 9, 2, -1, {}},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure reported anywhere in this round.
        SCOPED_TRACE(c.name);
        const auto contents = read(c.file, c.bankType, c.filter);
        EXPECT_EQ(contents.result, c.result);
        // This has to stop the test on a difference, since the loop below uses one index for both
        // lists.
        ASSERT_EQ(contents.turnovers.size(), c.turnovers.size());
        for (std::size_t i = 0; i < c.turnovers.size(); ++i) {
            const TImpPlatba& t = *contents.turnovers[i];
            const Expected& e = c.turnovers[i];
            // Skipped only when both are empty. A VS that was read where none is expected still
            // fails.
            if (e.vs[0] || t.vs.size()) {
                EXPECT_EQ(t.vs, QString::fromUtf8(e.vs));
            }
            EXPECT_EQ(t.centy, e.centy);
            // Allows a few steps of single precision; the exact value is checked in
            // AmountIsTheCentsOverAHundred.
            EXPECT_FLOAT_EQ(t.suma, float(e.centy / 100.0));
            EXPECT_EQ(t.typ, e.typ);
            EXPECT_DOUBLE_EQ(t.datum, e.datum);
            if (e.text[0]) {
                // The file holds code page 1250, where the bytes C1 and C8 are Á and Č, so the
                // third item checks the decoding too.
                EXPECT_EQ(t.text, QString::fromUtf8(e.text));
            }
        }
    }
}

// Looks at the fields the table above leaves out: the counter account, document, KS and SS keep
// their leading zeros, and the period comes from the header.
TEST(StatementFile, FieldsKeepTheirBlanksAndTheExactAmount)
{
    // Near 131072 neighbouring single-precision values are 1/64 apart, so 131072.01 is stored as
    // 131072.015625.
    const auto prima = read(kPrima, 4, 12);
    ASSERT_EQ(prima.turnovers.size(), 1u);
    const TImpPlatba& big = *prima.turnovers[0];
    // The single-precision amount misses the cent; the whole cents do not.
    EXPECT_NE(double(big.suma), 131072.01);
    EXPECT_EQ(big.centy, 13107201);
    EXPECT_DOUBLE_EQ(big.amount(), 131072.01);
    EXPECT_EQ(big.protiucet, QStringLiteral("0000001234567890"));
    EXPECT_EQ(big.doklad, QStringLiteral("0000000000021"));
    EXPECT_EQ(big.ks, QStringLiteral("0000000308"));
    EXPECT_EQ(big.ss, QStringLiteral("0000000000"));

    const auto csob = read(kCsob, 5, 2);
    // Has to stop the test when there is no period, because the next lines read through it.
    ASSERT_TRUE(csob.period);
    EXPECT_DOUBLE_EQ(csob.period->first, tdate::encode(2016, 3, 1));
    // Still 31 March although the last item is dated 2 April: the period is not stretched by the
    // items.
    EXPECT_DOUBLE_EQ(csob.period->second, tdate::encode(2016, 3, 31));
    EXPECT_EQ(csob.turnovers[0]->ss, QStringLiteral("0000000205"));

    // Each header sets the period again.
    const QByteArray twoHeaders = kVub + header("300416", 16);
    // The second header follows the items of the first and moves the period's end to 30 April. The
    // two credits already read stay.
    const auto both = read(twoHeaders, 1, 2);
    ASSERT_TRUE(both.period);
    EXPECT_DOUBLE_EQ(both.period->second, tdate::encode(2016, 4, 30));
    EXPECT_EQ(both.turnovers.size(), 2u);
}

// Compares with EXPECT_EQ, not EXPECT_FLOAT_EQ, because the latter would accept a value one step
// off, which is the very difference looked for here.
TEST(StatementFile, AmountIsTheCentsOverAHundred)
{
    // Amounts whose single-precision hundredth times 0.01 lands one step
    // off the nearest single-precision value of the decimal amount.
    const struct {
        const char* digits;
        float suma;
    } cases[] = {{"000000000005", 0.05f}, {"000000000033", 0.33f}, {"000013107201", 131072.01f},
                 {"000000012345", 123.45f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits);
        const QByteArray file = header("310316", 16)
            + item("0000001234567890", "0000000000011", c.digits, '2', "0000000312", "0000000000", "040316",
                   "NOVAK JAN           ", 13);
        const auto contents = read(file, 1, 2);
        ASSERT_EQ(contents.turnovers.size(), 1u);
        EXPECT_EQ(contents.turnovers[0]->suma, c.suma);
    }
}

// One bad record refuses the whole file: the good items around it are not returned, nor is the
// period of a header that was read before it. Records are counted from 1 with the header included,
// so the first item is record 2.
TEST(StatementFile, ImpossibleDateIsABadFormat)
{
    QByteArray file = kVub;
    // 130 skips the header, and 91 is the date's place in an item: 3 + 16 + 16 + 13 + 12 + 1 + 10
    // + 10 + 10. The replacement is as long as the old date, so the records keep their widths.
    file.replace(130 + 91, 6, "310416");  // 31 April in the first item
    const auto contents = read(file, 1, 2);
    EXPECT_EQ(contents.result, statement::kBadFormat);
    EXPECT_TRUE(contents.turnovers.empty());
    EXPECT_FALSE(contents.period);
    // The refusal names the record and the date, for the message.
    EXPECT_EQ(contents.damage, QStringLiteral("Záznam č. 2: Neplatný dátum: 31.4.2016."));

    QByteArray badHeader = kVub;
    // The first date follows the 3-byte type and the 36 bytes of account number and name.
    badHeader.replace(39, 6, "011316");  // month 13 in the header
    // This name hides the function header() for the rest of the test.
    const auto header = read(badHeader, 1, 12);
    EXPECT_EQ(header.result, statement::kBadFormat);
    EXPECT_EQ(header.damage, QStringLiteral("Záznam č. 1: Neplatný dátum: 1.13.2016."));

    QByteArray badType = kVub;
    // Only the type of the first item changes, so the message speaks of record 2 and names both
    // accepted types.
    badType.replace(130, 3, "076");
    EXPECT_EQ(read(badType, 1, 12).damage,
              QStringLiteral("Záznam č. 2 nie je hlavička výpisu (074) ani položka (075)."));
    EXPECT_TRUE(read(kVub, 1, 12).damage.isEmpty());
}

// Whatever the bytes are, the reader must return one of its two results.
TEST(StatementFile, CutsAndRandomChangesNeverBreakTheReader)
{
    const QByteArray files[] = {kVub, kPrima, kCsob};
    const int types[] = {1, 4, 5};
    for (int f = 0; f < 3; ++f) {
        // Every length from nothing to the whole file, so each field is cut at each of its bytes.
        for (qsizetype n = 0; n <= files[f].size(); ++n) {
            const auto contents = read(files[f].left(n), types[f], 12);
            EXPECT_TRUE(contents.result == statement::kRead || contents.result == statement::kBadFormat) << n;
            // Four is the number of 130-byte records in the largest sample, kVub with 520 bytes.
            EXPECT_LE(contents.turnovers.size(), 4u);
        }
    }
    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(20160304);
    for (int round = 0; round < 3000; ++round) {
        const int f = round % 3;
        QByteArray damaged = files[f];
        const int changes = 1 + int(random() % 6);
        for (int k = 0; k < changes; ++k)
            damaged[qsizetype(random() % damaged.size())] = char(random() % 256);
        // Cutting comes after the changes, which need a size above zero for the remainder. As 3
        // and 7 share no factor, all three samples get their turn at being cut.
        if (round % 7 == 0)
            damaged.truncate(qsizetype(random() % damaged.size()));
        const auto contents = read(damaged, types[f], int(random() % 2) ? 12 : 2);
        EXPECT_TRUE(contents.result == statement::kRead || contents.result == statement::kBadFormat);
        EXPECT_LE(contents.turnovers.size(), 4u);
    }
}
