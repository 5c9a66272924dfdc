/*
 * Checks the offline list of payment orders at four levels: the list in memory, its byte format,
 * its file on disk and the query built from one order. Small builders supply the input: some make
 * orders, others write the expected bytes by hand, so that the writer is not checked only against
 * its own reader. The file tests work in a temporary folder and compare raw bytes before and after
 * a call to prove that a refused change wrote nothing. Most expected texts are Slovak and are
 * matched in whole or by a telling fragment.
 */
#include "testsupport/fixtures/filesizelimit.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/qstringprint.h"
#include "vortel/offlinelist.h"
#include "vortel/offlinelistfile.h"
#include "vortel/offlinelistformat.h"
#include "vortel/offlinepayment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <limits>
#include <gtest/gtest.h>

namespace vortel {

namespace {

// Only symbol, amount and currency vary; client and voucher "PD-1" are the same in each order made
// here. The replace tests rely on this when they check that an edit leaves those two fields as
// they were.
TPlatbaData orderInCurrency(const char* vs, double suma, const char* mena = "EUR")
{
    TPlatbaData o;
    o.Klient = QStringLiteral("Ján Novák, Hlavná 5, Žilina");
    // Amounts are stored as float, so the double is rounded here: 0.1 becomes the nearest float,
    // not exactly 0.1.
    o.Suma = float(suma);
    o.Mena = QString::fromLatin1(mena);
    o.Cislo = QStringLiteral("123456789");
    o.KodBanky = QStringLiteral("0900");
    o.VS = QString::fromLatin1(vs);
    o.Doklad = QStringLiteral("PD-1");
    o.DatumValuty = QStringLiteral("15.1.2026");
    return o;
}

// The bytes of the format, written out by hand field by field.
struct Bytes {
    // Each helper appends here and returns the object, so that calls chain in the order of the
    // fields on disk.
    QByteArray out;
    Bytes& raw(const char* hex) { out += QByteArray::fromHex(hex); return *this; }
    // Little-endian on any host: 30 gives 1e 00 00 00.
    Bytes& i32(int32_t v) { char b[4]; qToLittleEndian(v, b); out.append(b, 4); return *this; }
    // A text is its length in bytes and then the bytes, with no terminator: "EUR" gives 03 00 00
    // 00 45 55 52. The argument must already be in code page 1250, where a Slovak letter takes one
    // byte.
    Bytes& text(const QByteArray& cp1250) { i32(int32_t(cp1250.size())); out += cp1250; return *this; }
    Bytes& byte(uint8_t v) { out += char(v); return *this; }
};

// The versions 2.1 and 1.0 as 8-byte little-endian doubles, in hex for Bytes::raw.
const char* kV21 = "cdcccccccccc0040";
const char* kV10 = "000000000000f03f";

// The full order of the golden files: every text filled, Slovak letters in
// code page 1250, every flag set.
TPlatbaData fullOrder()
{
    TPlatbaData o;
    o.Klient = QStringLiteral("Šťastná, IČO: 1");
    o.Suma = 1234.5f;
    o.Mena = QStringLiteral("EUR");
    o.Predcislo = QStringLiteral("19");
    o.Cislo = QStringLiteral("123");
    o.KodBanky = QStringLiteral("0900");
    o.KS = QStringLiteral("0308");
    o.VS = QStringLiteral("2026");
    o.SS = QStringLiteral("7");
    o.Poznamka = QStringLiteral("Vrátenie preplatku");
    o.Doklad = QStringLiteral("PD/12");
    // Type and repeat days have values of their own, 2 and 30, so that neither can pass for one of
    // the flags, which are all 1.
    o.Typ = 2;
    o.DatumValuty = QStringLiteral("15.1.2026");
    o.Odvol = 1;
    o.Opak = 1;
    o.ZrPr = 1;
    o.OpakDni = 30;
    return o;
}

// The bytes of fullOrder() in file order. Keep the two in step: a field changed in one must be
// changed in the other, or the golden comparison fails.
QByteArray fullOrderBytes(bool withExpressFlag)
{
    Bytes b;
    b.text(QByteArray::fromHex("8a9d6173746ee12c2049c84f3a2031")) // "Šťastná, IČO: 1"
        .raw("00509a44")                                             // 1234.5f
        .text("EUR").text("19").text("123").text("0900").text("0308").text("2026").text("7")
        .text(QByteArray("Vr") + char(0xe1) + QByteArray("tenie preplatku"))
        .text("PD/12").i32(2).text("15.1.2026").byte(1).byte(1);
    // The one difference between the versions: 2.1 has this extra byte between the flags and the
    // repeat days, 1.0 goes straight on to the days.
    if (withExpressFlag)
        b.byte(1);
    b.i32(30);
    return b.out;
}

// The bytes of a default TPlatbaData. An empty text still takes the 4 bytes of its length, so an
// order has a smallest size: 58 bytes, or 59 with the express flag.
QByteArray emptyOrderBytes(bool withExpressFlag)
{
    Bytes b;
    b.text("").raw("00000000");
    // The nine texts from the currency to the voucher, all empty.
    for (int i = 0; i < 9; ++i)
        b.text("");
    b.i32(0).text("").byte(0).byte(0);
    if (withExpressFlag)
        b.byte(0);
    b.i32(0);
    return b.out;
}

// The header is 12 bytes, 8 of version and 4 of order count, so the first order starts at offset
// 12. The tests below use the offsets 8 and 12 directly.
QByteArray fileBytes(const char* version, const QList<QByteArray>& orders)
{
    Bytes b;
    b.raw(version).i32(int32_t(orders.size()));
    for (const QByteArray& o : orders)
        b.out += o;
    return b.out;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives a marker instead of empty bytes, so a missing file never
    // compares equal to an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Returns void because the ASSERT macros leave the function with a plain return. That ends only
// this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

TEST(OfflineList, ReplaceKeepsClientAndVoucherAndEveryChangeChecksItsIndex)
{
    TOfflineList list;
    list.add(orderInCurrency("1", 10.5));
    list.add(orderInCurrency("2", 20));
    TPlatbaData edited = orderInCurrency("99", 30);
    // Client and voucher are changed on purpose: replace() must take the new symbol and amount but
    // keep these two from the stored order.
    edited.Klient = QStringLiteral("iný");
    edited.Doklad = QStringLiteral("iný doklad");
    ASSERT_TRUE(list.replace(1, edited));
    EXPECT_EQ(list.at(1).VS, QStringLiteral("99"));
    EXPECT_EQ(list.at(1).Suma, 30.0f);
    EXPECT_EQ(list.at(1).Klient, orderInCurrency("2", 0).Klient);
    EXPECT_EQ(list.at(1).Doklad, QStringLiteral("PD-1"));
    // One below the range, exactly the count, and far beyond it. With two orders the last valid
    // index is 1, so 2 catches an off-by-one check.
    for (int bad : {-1, 2, 100}) {
        EXPECT_FALSE(list.replace(bad, edited)) << bad;
        EXPECT_FALSE(list.remove(bad)) << bad;
        EXPECT_FALSE(list.mark(bad, {QStringLiteral("Odovzdane_banke_2026-12-16_09-50-33.bnk"), 0})) << bad;
        EXPECT_FALSE(list.unmark(bad)) << bad;
    }
    EXPECT_TRUE(list.remove(0));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.at(0).VS, QStringLiteral("99"));
}

TEST(OfflineList, MarksSplitTheAcceptedFromTheWaitingOrders)
{
    TOfflineList list;
    for (const char* vs : {"1", "2", "3", "4"})
        list.add(orderInCurrency(vs, 1));
    // The two marks share the file name and differ only in the number, so comparing names alone
    // would not tell them apart.
    const THandOverMark first{QStringLiteral("Odovzdane_banke_2026-12-16_09-50-33.bnk"), 0};
    const THandOverMark second{QStringLiteral("Odovzdane_banke_2026-12-16_09-50-33.bnk"), 1};
    list.mark(0, first);
    list.mark(2, second);
    EXPECT_EQ(list.markedCount(), 2);
    EXPECT_TRUE(list.isMarked(2));
    EXPECT_EQ(list.markOf(2), second);
    EXPECT_FALSE(list.isMarked(1));
    EXPECT_EQ(list.markOf(1), std::nullopt);
    EXPECT_EQ(list.marked().count(), 2);
    // marked() keeps the order of the list: positions 0 and 2 become 0 and 1, so index 1 is the
    // order with symbol 3.
    EXPECT_EQ(list.marked().at(1).VS, QStringLiteral("3"));
    EXPECT_EQ(list.unmarked().at(0).VS, QStringLiteral("2"));
    EXPECT_EQ(list.unmarked().markedCount(), 0);
    // An order the bank has keeps its mark through an edit: the bank still
    // has what it got, whatever the list now says of it.
    list.replace(0, orderInCurrency("5", 2));
    EXPECT_EQ(list.markOf(0), first);
    // A removed order takes its mark along; the others keep theirs.
    list.remove(1);
    // The order with symbol 3 moved from index 2 to 1 when its neighbour went, and its mark moved
    // with it.
    EXPECT_EQ(list.markOf(1), second);
    TOfflineList unmarkedCopy = list;
    unmarkedCopy.unmark(1);
    // sameOrders() leaves the marks out of the comparison, while == counts them. The copy differs
    // from the list only by one mark, so the two answers must differ.
    EXPECT_TRUE(unmarkedCopy.sameOrders(list));
    EXPECT_FALSE(unmarkedCopy == list);
    // Only the order with symbol 4 is unmarked here, so this list really holds fewer orders.
    EXPECT_FALSE(list.unmarked().sameOrders(list));
}

TEST(OfflineList, TotalsArePerCurrencyAndExactToTheCent)
{
    TOfflineList list;
    // An empty list has no currency of its own and is shown as zero euros.
    EXPECT_EQ(list.totalsText(), QStringLiteral("0,00 EUR"));
    list.add(orderInCurrency("1", 10.50, "SKK"));
    list.add(orderInCurrency("2", 2.00, "EUR"));
    list.add(orderInCurrency("3", 5.25, "SKK"));
    // Currencies come in the order they first appear, not sorted, and sums are whole cents: 10.50
    // + 5.25 SKK gives 1575, ahead of 200 for EUR.
    EXPECT_EQ(list.totals(), (std::vector<TCurrencyTotal>{{QStringLiteral("SKK"), 1575}, {QStringLiteral("EUR"), 200}}));
    EXPECT_EQ(list.totalsText(), QStringLiteral("15,75 SKK, 2,00 EUR"));
    // Ten thousand orders of 0.10 (no float holds 0.1) add up to 1000.00.
    TOfflineList many;
    // A running total kept in float would drift by several cents over this many additions, which
    // the exact comparison would catch.
    for (int i = 0; i < 10000; ++i)
        many.add(orderInCurrency("1", 0.1));
    EXPECT_EQ(many.totals().at(0).cents, 100000);
}

TEST(OfflineList, TypedAmountsAndRepeatDaysAreRefusedUnlessNumbers)
{
    // The limit comes from float: from 131072 (2 to the 17th) neighbouring values lie 1/64 apart,
    // wider than a cent, while just below they lie 1/128 apart. So 131071,99 is taken and
    // 131072,01 refused. Outer spaces and a space between thousands are accepted; a third decimal
    // is not.
    const struct {
        const char* text;
        std::optional<float> amount;
    } amounts[] = {
        {"12,50", 12.5f}, {"12.50", 12.5f}, {" 1 234,56 ", 1234.56f}, {"0,01", 0.01f}, {"80000,01", 80000.01f}, {"131071,99", 131071.99f},
        {"", std::nullopt}, {"abc", std::nullopt}, {"12,5x", std::nullopt}, {"0", std::nullopt},
        {"-5", std::nullopt}, {"1,005", std::nullopt}, {"1.234,5", std::nullopt},
        // A point before three digits may group thousands: never a small amount.
        {"1.000", std::nullopt}, {"2.500", std::nullopt}, {"10.000", std::nullopt}, {"12.5", 12.5f},
        // A float cannot hold these to the cent.
        {"131072,01", std::nullopt}, {"200000,01", std::nullopt}, {"1e30", std::nullopt},
    };
    for (const auto& c : amounts)
        EXPECT_EQ(amountFromText(QString::fromUtf8(c.text)), c.amount) << c.text;
    EXPECT_EQ(repeatDaysFromText(QStringLiteral("30")), 30);
    // Zero is a valid number of days, unlike a zero amount, which is refused above.
    EXPECT_EQ(repeatDaysFromText(QStringLiteral(" 0 ")), 0);
    // The last value is a plain number but too large for a 32-bit integer; it must be refused, not
    // wrapped or cut down.
    for (const char* bad : {"", "x", "-1", "1,5", "99999999999"})
        EXPECT_EQ(repeatDaysFromText(QString::fromLatin1(bad)), std::nullopt) << bad;
    EXPECT_TRUE(badAmountMessage(QStringLiteral("12,5x")).contains(QStringLiteral("12,5x")));
    EXPECT_FALSE(badRepeatDaysMessage().isEmpty());
}

// An amount over what the list can hold is told as such, never as one that
// is not above zero.
TEST(OfflineList, AnAmountOverTheListsLimitIsToldAsSuch)
{
    // amountFromText() gives the same empty result for all three texts, so badAmountMessage() has
    // to find the reason from the typed text again. The text is quoted without its outer spaces,
    // as the second case shows.
    const struct {
        const char* typed;
        const char* told;
    } cases[] = {
        {"200000,01", "„200000,01“ v poli „Suma“ je viac, ako môže mať príkaz v zozname: najviac 131 071,99. Väčšiu "
                      "sumu zadajte priamo tlačidlom „Zadať platbu“."},
        {" 131072,01 ", "„131072,01“ v poli „Suma“ je viac, ako môže mať príkaz v zozname: najviac 131 071,99. Väčšiu "
                        "sumu zadajte priamo tlačidlom „Zadať platbu“."},
        {"0", "„0“ v poli „Suma“ musí byť väčšie ako 0. Zadajte sumu na úhradu bez znamienka, bez bodky medzi tisícmi "
              "a s desatinnými miestami za čiarkou, napríklad 2500, 1 000,50 alebo 2,50. Suma príkazu v zozname môže byť "
              "najviac 131 071,99."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(amountFromText(QString::fromUtf8(c.typed)), std::nullopt) << c.typed;
        EXPECT_EQ(badAmountMessage(QString::fromUtf8(c.typed)), QString::fromUtf8(c.told)) << c.typed;
    }
}

TEST(OfflineList, ValueDateHasOneStoredFormAndOldSeparatorsRead)
{
    // Day and month are written without leading zeros, whatever form the date was typed in.
    EXPECT_EQ(valueDateText(QDate(2026, 1, 5)), QStringLiteral("5.1.2026"));
    for (const char* text : {"5.1.2026", "5/1/2026", "05.01.2026", "5-1-2026", " 5 / 1 / 2026"})
        EXPECT_EQ(valueDateFromText(QString::fromLatin1(text)), QDate(2026, 1, 5)) << text;
    // Refused are year-first dates, two different separators in one date, days the calendar does
    // not have such as 31 February, and two-digit years.
    for (const char* bad : {"", "2026-01-05", "5.1/2026", "31.2.2026", "5.1.26", "x"})
        EXPECT_FALSE(valueDateFromText(QString::fromLatin1(bad)).isValid()) << bad;
}

// Checks writer and reader against the hand-made bytes, not merely against each other: a mistake
// made alike in both would survive a round trip but not this.
TEST(OfflineListFormat, GoldenBytesOfEmptyAndFullListsInBothVersions)
{
    const QByteArray empty21 = fileBytes(kV21, {});
    const QByteArray empty10 = fileBytes(kV10, {});
    EXPECT_EQ(empty21, QByteArray::fromHex("cdcccccccccc0040" "00000000"));
    // Without a version argument toBytes() writes the current one, 2.1.
    EXPECT_EQ(offlinelistformat::toBytes(TOfflineList()), empty21);

    TOfflineList full;
    full.add(fullOrder());
    full.add(TPlatbaData());
    const QByteArray full21 = fileBytes(kV21, {fullOrderBytes(true), emptyOrderBytes(true)});
    const QByteArray full10 = fileBytes(kV10, {fullOrderBytes(false), emptyOrderBytes(false)});
    EXPECT_EQ(offlinelistformat::toBytes(full), full21);
    // Eleven text lengths of 4 bytes make 44; amount, type and repeat days add 12 and two flags 2,
    // which gives 58. The express flag makes it 59.
    EXPECT_EQ(emptyOrderBytes(true).size(), 59);
    EXPECT_EQ(emptyOrderBytes(false).size(), 58);

    // What a 1.0 file can carry of the full list. It also serves as the expected result of reading
    // that file, since the lost express flag comes back as 0.
    TOfflineList fullWithoutExpress = full;
    TPlatbaData first = fullOrder();
    first.ZrPr = 0;
    fullWithoutExpress.replace(0, first);
    // The old version, as older copies of the program wrote it.
    EXPECT_EQ(offlinelistformat::toBytes(fullWithoutExpress, offlinelistformat::kOldVersion), full10);

    const struct {
        const char* name;
        QByteArray bytes;
        double version;
        TOfflineList list;
    } files[] = {
        {"empty 2.1", empty21, 2.1, TOfflineList()},
        {"empty 1.0", empty10, 1.0, TOfflineList()},
        {"full 2.1", full21, 2.1, full},
        // The old version has no express flag: it reads as 0.
        {"full 1.0", full10, 1.0, fullWithoutExpress},
    };
    for (const auto& f : files) {
        const offlinelistformat::ReadResult read = offlinelistformat::read(f.bytes);
        ASSERT_TRUE(read.ok()) << f.name << ": " << read.reason.toStdString();
        EXPECT_EQ(read.version, f.version) << f.name;
        EXPECT_EQ(read.list, f.list) << f.name;
        // Written again, every file is in the current version, each order
        // one byte longer than in the old one.
        const QByteArray again = offlinelistformat::toBytes(read.list);
        // The full 1.0 file with its two orders grows by 2 bytes; the empty one keeps its size, as
        // its header is as long in both versions.
        EXPECT_EQ(again.size(), f.bytes.size() + (f.version == 1.0 ? f.list.count() : 0)) << f.name;
        EXPECT_EQ(offlinelistformat::read(again).list, f.list) << f.name;
    }
}

TEST(OfflineListFormat, DamagedFilesAreRefusedWithTheirPlace)
{
    const QByteArray full = fileBytes(kV21, {fullOrderBytes(true), emptyOrderBytes(true)});
    // Every file cut short is refused, never read past its end.
    for (qsizetype size = 0; size < full.size(); ++size) {
        const offlinelistformat::ReadResult read = offlinelistformat::read(full.left(size));
        EXPECT_EQ(read.state, offlinelistformat::ReadResult::State::Damaged) << size;
        EXPECT_TRUE(read.list.isEmpty()) << size;
    }
    // Overwrites four bytes of a copy. Offset 8 is the order count and 12 the length of the first
    // client name, right after the header.
    const auto withInt32At = [&](qsizetype at, int32_t value) {
        QByteArray bytes = full;
        qToLittleEndian(value, bytes.data() + at);
        return bytes;
    };
    // The reason is matched by a fragment, so that each file must fail at its own check. A text
    // length may be at most 255. In the "rest" case, size - 59 is where the empty last order
    // starts and + 8 skips its name length and amount; the currency then claims 200 bytes, allowed
    // as a length, but only 47 are left. In the last case a 59-byte order stands under version
    // 1.0, whose reader takes 58 and finds one over.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } damaged[] = {
        {"count beyond the file", withInt32At(8, 3), "končí"},
        {"huge count", withInt32At(8, 0x7fffffff), "počet"},
        {"negative count", withInt32At(8, -1), "záporný"},
        {"text of 256 bytes", withInt32At(12, 256), "dĺžka textu 256"},
        {"negative text length", withInt32At(12, -4), "dĺžka textu -4"},
        {"text longer than the rest", withInt32At(full.size() - 59 + 8, 200), "končí"},
        {"bytes after the last order", full + QByteArray("x"), "zostalo 1 B"},
        {"an old file read as new: one byte short", fileBytes(kV10, {emptyOrderBytes(true)}), "zostalo 1 B"},
    };
    for (const auto& d : damaged) {
        const offlinelistformat::ReadResult read = offlinelistformat::read(d.bytes);
        EXPECT_EQ(read.state, offlinelistformat::ReadResult::State::Damaged) << d.name;
        EXPECT_TRUE(read.reason.contains(QString::fromUtf8(d.reason))) << d.name << ": " << read.reason.toStdString();
        EXPECT_TRUE(read.list.isEmpty()) << d.name;
    }
    // A version this program does not know is not a list it may read.
    for (const char* version : {"0000000000000040" /* 2.0 */, "0000000000000000", "000000000000f87f" /* NaN */}) {
        // Count and orders stay valid, so only the version can be the cause of the refusal.
        const offlinelistformat::ReadResult read = offlinelistformat::read(QByteArray::fromHex(version) + full.mid(8));
        EXPECT_EQ(read.state, offlinelistformat::ReadResult::State::OtherVersion) << version;
    }
}

// The version of a list the program does not know, as the message names it:
// bytes that are no number are not shown as "nan" or "inf", and a version a
// hair off the current 2.1 is not shown as 2.1, on a Slovak desktop and in
// the C locale alike.
class OfflineListVersionMessage : public fixtures::DesktopLocaleTest {};

// Compares the whole message, so the quoted path, the reason and the promise to leave the file
// unchanged are all covered.
TEST_P(OfflineListVersionMessage, NamesTheVersionAsTheFileStatesIt)
{
    // The decimal sign follows the desktop language: a comma for Slovak, otherwise a point.
    const QString point = QString::fromLatin1(GetParam()) == QStringLiteral("sk") ? QStringLiteral(",") : QStringLiteral(".");
    const QString notAVersion = QStringLiteral("súbor neuvádza platné číslo verzie, môže byť poškodený");
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double version; QString reason; };
    // 1e308 is finite but still told as no valid version. The value next above 2.1 needs 17 digits
    // to differ from it; rounded to fewer it would read as 2.1, the very version the program
    // knows.
    const Case cases[] = {
        {std::nan(""), notAVersion},
        {inf, notAVersion},
        {-inf, notAVersion},
        {1e308, notAVersion},
        {2.1000001, QStringLiteral("neznáma verzia súboru 2") + point + QStringLiteral("1000001")},
        {std::nextafter(2.1, 3.0), QStringLiteral("neznáma verzia súboru 2") + point + QStringLiteral("1000000000000005")},
        {2.0, QStringLiteral("neznáma verzia súboru 2")},
    };
    // Just the order count of an empty list, four zero bytes; the loop puts the version under test
    // in front.
    const QByteArray rest = fileBytes(kV21, {}).mid(8);
    for (const Case& c : cases) {
        quint64 bits = 0;
        // The double is copied bit by bit into an integer, which keeps NaN as it is and lets the
        // bytes be written little-endian on any host.
        std::memcpy(&bits, &c.version, sizeof bits);
        QByteArray version(8, '\0');
        qToLittleEndian(bits, version.data());
        const TListLoad loaded = listFromFileBytes(version + rest, QStringLiteral("/data/OffData.bnk"));
        EXPECT_EQ(loaded.state, TListLoad::State::OtherVersion) << c.version;
        EXPECT_EQ(loaded.message, QStringLiteral("Súbor „/data/OffData.bnk“ nie je zoznam platobných príkazov, ktorý "
                                                 "program pozná (%1). Súbor zostáva bez zmeny.")
                                      .arg(c.reason))
            << c.version;
    }
}

YPX_IN_BOTH_LOCALES(OfflineListVersionMessage);

TEST(OfflineListFormat, TextsEndAtTheirFirstZeroByteAndKeepEveryOtherByte)
{
    // The values 1 to 255 make exactly 255 bytes, the longest text the format takes, so this one
    // name tests the length limit as well. It includes bytes to which code page 1250 assigns no
    // character, such as 0x81; they must survive too.
    QByteArray all;
    for (int b = 1; b < 256; ++b)
        all += char(b);
    Bytes order;
    // mid(4) drops the zero length of the empty client name, as the new name with its own length
    // takes its place.
    order.text(all.left(255)).out += emptyOrderBytes(true).mid(4);
    Bytes withZero;
    // The size 5 is given because a QByteArray made from the bare literal would end at the zero
    // byte and the case would be lost.
    withZero.text(QByteArray("ab\0cd", 5)).out += emptyOrderBytes(true).mid(4);
    const offlinelistformat::ReadResult read = offlinelistformat::read(fileBytes(kV21, {order.out, withZero.out}));
    ASSERT_TRUE(read.ok()) << read.reason.toStdString();
    EXPECT_EQ(read.list.at(1).Klient, QStringLiteral("ab"));
    // Every byte of the code page comes back as it was.
    EXPECT_EQ(offlinelistformat::toBytes(read.list).mid(12, 4 + 255), order.out.left(4 + 255));
}

namespace {

// Gives each test its own empty folder, so none sees another's list or the user's own.
class OfflineListFile : public ::testing::Test {
protected:
    // Must stay declared before the file object, which takes its path while the members are being
    // initialised.
    QTemporaryDir dir;
    TOffLineFile file{dir.path()};

    // Loads the list from disk again, so the tests see what was saved and not what an object
    // remembers. A missing file counts as a failure here. EXPECT is used because ASSERT cannot
    // stand in a function that returns a value.
    TOfflineList stored() const
    {
        const TListLoad loaded = file.load();
        EXPECT_EQ(loaded.state, TListLoad::State::Read) << loaded.message.toStdString();
        return loaded.list;
    }
};

} // namespace

TEST_F(OfflineListFile, TheFirstOrderMakesTheFileAndLaterOnesFollowIt)
{
    // A missing file is a normal start and not an error: its state is Absent, yet ok() holds.
    EXPECT_EQ(file.load().state, TListLoad::State::Absent);
    EXPECT_TRUE(file.load().ok());
    EXPECT_EQ(file.filePath(), QDir(dir.path()).filePath(QStringLiteral("OffData.bnk")));
    ASSERT_TRUE(file.add(orderInCurrency("1", 1)));
    ASSERT_TRUE(file.add(orderInCurrency("2", 2)));
    const TOfflineList list = stored();
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.at(1).VS, QStringLiteral("2"));
    // The file holds exactly the bytes of the format, with nothing before or after them.
    EXPECT_EQ(readAll(file.filePath()), offlinelistformat::toBytes(list));
    // The default folder is the per-user data folder.
    EXPECT_TRUE(TOffLineFile().filePath().endsWith(QStringLiteral("/OffData.bnk")));
    EXPECT_NE(TOffLineFile().folder(), QCoreApplication::applicationDirPath());
}

TEST_F(OfflineListFile, ReplaceAndRemoveReportWhatTheyDid)
{
    file.add(orderInCurrency("1", 1));
    file.add(orderInCurrency("2", 2));
    TPlatbaData edited = orderInCurrency("7", 7);
    edited.Doklad = QStringLiteral("iný");
    EXPECT_TRUE(file.replace(1, edited));
    EXPECT_EQ(stored().at(1).VS, QStringLiteral("7"));
    EXPECT_EQ(stored().at(1).Doklad, QStringLiteral("PD-1"));

    const QByteArray before = readAll(file.filePath());
    // -1 is left out on purpose: it means no row chosen and is tested below, as it fails without a
    // message while these indexes must give one.
    for (int bad : {-2, 2, 50}) {
        const TListResult replaced = file.replace(bad, edited);
        EXPECT_FALSE(replaced) << bad;
        EXPECT_FALSE(replaced.message.isEmpty()) << bad;
        EXPECT_FALSE(file.remove(bad)) << bad;
    }
    EXPECT_EQ(readAll(file.filePath()), before);

    // No row chosen: nothing read, nothing written, nothing to tell.
    QFile::remove(file.filePath());
    const TListResult none = file.remove(-1);
    EXPECT_FALSE(none);
    EXPECT_TRUE(none.message.isEmpty());
    EXPECT_FALSE(QFile::exists(file.filePath()));

    // Puts the two orders back for the deletions that follow.
    ASSERT_NO_FATAL_FAILURE(writeAll(file.filePath(), before));
    EXPECT_TRUE(file.remove(0));
    ASSERT_EQ(stored().count(), 1);
    EXPECT_EQ(stored().at(0).VS, QStringLiteral("7"));
    // Deleting the last order keeps an empty list file.
    EXPECT_TRUE(file.remove(0));
    // Only the header is left: 8 bytes of version and a zero count.
    EXPECT_EQ(readAll(file.filePath()).size(), 12);
}

TEST_F(OfflineListFile, AFileThatCannotBeReadIsNeverOverwritten)
{
    // 40 bytes end inside the first order, after the first letter of its currency: 12 of header,
    // 19 of client name, 4 of amount, 4 of length and 1 of text.
    const QByteArray damaged = fileBytes(kV21, {fullOrderBytes(true)}).left(40);
    const QByteArray otherVersion = QByteArray::fromHex("0000000000000040") + fileBytes(kV21, {}).mid(8);
    for (const QByteArray& bytes : {damaged, otherVersion}) {
        ASSERT_NO_FATAL_FAILURE(writeAll(file.filePath(), bytes));
        const TListLoad loaded = file.load();
        EXPECT_FALSE(loaded.ok());
        EXPECT_TRUE(loaded.list.isEmpty());
        EXPECT_TRUE(loaded.message.contains(QStringLiteral("OffData.bnk"))) << loaded.message.toStdString();
        // All three changes run before the first result is checked, and each must return the same
        // message as load(). The byte comparison after the loop then covers them together.
        for (const TListResult& result : {file.add(orderInCurrency("1", 1)), file.replace(0, orderInCurrency("1", 1)), file.remove(0)}) {
            EXPECT_FALSE(result);
            EXPECT_EQ(result.message, loaded.message);
        }
        EXPECT_EQ(readAll(file.filePath()), bytes);
    }
    // The last pass of the loop left the file with the other version in place.
    EXPECT_EQ(file.load().state, TListLoad::State::OtherVersion);
    ASSERT_NO_FATAL_FAILURE(writeAll(file.filePath(), damaged));
    EXPECT_EQ(file.load().state, TListLoad::State::Damaged);
}

TEST_F(OfflineListFile, AFailedWriteLeavesTheFileAsItWasAndSaysSo)
{
    file.add(orderInCurrency("1", 1));
    const QByteArray before = readAll(file.filePath());
    // Declared outside the block so that the result outlives the limit, which must be gone before
    // the file is read and compared.
    TListResult added;
    {
        // The disk fills up part-way through the new file.
        fixtures::FileSizeLimit full(before.size() + 10);
        ASSERT_TRUE(full.ok());
        added = file.add(orderInCurrency("2", 2));
    }
    EXPECT_FALSE(added);
    EXPECT_TRUE(added.message.contains(QStringLiteral("nepodarilo uložiť"))) << added.message.toStdString();
    EXPECT_EQ(readAll(file.filePath()), before);
}

TEST_F(OfflineListFile, MoveToOldReplacesThePreviousGenerationInOneStep)
{
    EXPECT_FALSE(file.moveToOld());
    // An old generation that differs from the list moved later: 12 bytes of an empty list, so its
    // replacement can be seen.
    ASSERT_NO_FATAL_FAILURE(writeAll(file.oldFilePath(), offlinelistformat::toBytes(TOfflineList())));
    const TListResult without = file.moveToOld();
    EXPECT_FALSE(without);
    EXPECT_FALSE(without.message.isEmpty());
    // Without a list file the old generation stays.
    EXPECT_TRUE(QFile::exists(file.oldFilePath()));

    file.add(orderInCurrency("1", 1));
    file.add(orderInCurrency("2", 2));
    const QByteArray list = readAll(file.filePath());
    EXPECT_TRUE(file.moveToOld());
    EXPECT_FALSE(QFile::exists(file.filePath()));
    // The old file has the very bytes of the list, which is moved and not merged with what stood
    // there.
    EXPECT_EQ(readAll(file.oldFilePath()), list);
    EXPECT_EQ(file.load().state, TListLoad::State::Absent);
}

TEST_F(OfflineListFile, AHandOverAfterARefusalKeepsOnlyTheOrdersNotAccepted)
{
    for (const char* vs : {"1", "2", "3"})
        file.add(orderInCurrency(vs, 1));
    TOfflineList sent = stored();
    // Nothing accepted: nothing to hand over, nothing changes.
    const QByteArray before = readAll(file.filePath());
    // Having nothing to hand over counts as success, and no old file is made for it.
    EXPECT_TRUE(file.handOverMarked(sent));
    EXPECT_EQ(readAll(file.filePath()), before);
    EXPECT_FALSE(QFile::exists(file.oldFilePath()));

    const THandOverMark mark{QStringLiteral("Odovzdane_banke_2026-12-16_09-50-33.bnk"), 0};
    sent.mark(0, mark);
    sent.mark(1, mark);
    // Splits the stored list by the marks in the copy that was sent: orders 1 and 2 go to the old
    // file, order 3 stays.
    ASSERT_TRUE(file.handOverMarked(sent));
    ASSERT_EQ(stored().count(), 1);
    EXPECT_EQ(stored().at(0).VS, QStringLiteral("3"));
    const TListLoad old = loadListFile(file.oldFilePath());
    ASSERT_EQ(old.list.count(), 2);
    EXPECT_EQ(old.list.at(1).VS, QStringLiteral("2"));
    // Told twice, it changes nothing more.
    EXPECT_TRUE(file.handOverMarked(sent));
    EXPECT_EQ(stored().count(), 1);

    // A list changed meanwhile is not touched.
    file.add(orderInCurrency("4", 4));
    const QByteArray changed = readAll(file.filePath());
    TOfflineList stale = sent;
    // The file now holds orders 3 and 4, which is neither the list that was sent nor what its
    // hand-over left, so the marks cannot be applied to it.
    const TListResult refused = file.handOverMarked(stale);
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refused.message.isEmpty());
    EXPECT_EQ(readAll(file.filePath()), changed);

    // Every order accepted: the whole file becomes the old generation.
    TOfflineList all = stored();
    all.mark(0, mark);
    all.mark(1, mark);
    // No empty list stays behind, unlike after deleting the last order, and the earlier old file
    // with orders 1 and 2 is replaced.
    EXPECT_TRUE(file.handOverMarked(all));
    EXPECT_FALSE(QFile::exists(file.filePath()));
    EXPECT_EQ(readAll(file.oldFilePath()), changed);
}

TEST(OfflinePayment, QueryHoldsTheOrderInTheServicesOrder)
{
    TPlatbaData o = fullOrder();
    // The ampersand would split the query if it were not encoded, and the accented letter shows
    // that texts go out as UTF-8, not in the code page of the file.
    o.Poznamka = QStringLiteral("Vrátenie & preplatku");
    // Stored flags are not passed on as they are: 2 goes out as odvol=0.
    o.Odvol = 2;
    o.DatumValuty = QStringLiteral("5/1/2026");
    const TQuery query = offlinePaymentQuery(o);
    QStringList keys;
    for (const auto& [key, value] : query)
        keys << key;
    // The sequence of the keys is part of what is tested, so a new field must be put in its right
    // place here too. Client name and voucher are not sent.
    EXPECT_EQ(keys.join(QLatin1Char(',')),
              QStringLiteral("pu_predcislo,pu_cislo,pu_kbanky,ks,vs,ss,suma,mena,poznamka,typu,datum_valuty,"
                             "odvol,opak,opak_dni,zrpr,sprava_pre_banku,pay_back"));
    // The amount has a decimal point and two places, unlike the comma shown to the user, and the
    // date typed with slashes is sent in its stored form. Keys without a value are still sent.
    EXPECT_EQ(TBankClient::encodeQuery(query),
              QByteArray("?pu_predcislo=19&pu_cislo=123&pu_kbanky=0900&ks=0308&vs=2026&ss=7&suma=1234.50&mena=EUR"
                         "&poznamka=Vr%C3%A1tenie%20%26%20preplatku&typu=2&datum_valuty=5.1.2026&odvol=0&opak=1"
                         "&opak_dni=30&zrpr=1&sprava_pre_banku=&pay_back="));
    o.DatumValuty = QStringLiteral("nie je dátum");
    o.Suma = 0.1f;
    const TQuery odd = offlinePaymentQuery(o);
    // Items 6 and 10 are suma and datum_valuty, counted from 0. The nearest float to 0.1 must
    // still give 0.10, and a text that is no date goes out unchanged.
    EXPECT_EQ(odd[6].second, QStringLiteral("0.10"));
    EXPECT_EQ(odd[10].second, QStringLiteral("nie je dátum"));
}

} // namespace vortel
