// The journal file: the fixture table of files the reader must take or
// refuse, the golden bytes of the writer, and the upgrade of older files.
#include "kasor/journalformat.h"

#include "testsupport/fixtures/journalfiles.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <cstring>

namespace {

using journalformat::ReadResult;
using Status = journalformat::ReadResult::Status;

// The first three comparisons are EXPECT, so a mismatch there still lets the entries be compared.
// It is a void function because ASSERT_EQ returns from it on failure.
void expectSameJournal(const journalformat::Journal& read, const fixtures::SampleJournal& expected)
{
    EXPECT_EQ(read.def, expected.def);
    EXPECT_EQ(read.balances.pokladnica, expected.balances.pokladnica);
    EXPECT_EQ(read.balances.ucty, expected.balances.ucty);
    // Must stop here on a mismatch: the loop indexes both lists by the count of the read one.
    ASSERT_EQ(read.entries.Count(), expected.entries.Count());
    for (int i = 0; i < read.entries.Count(); ++i)
        EXPECT_EQ(*read.entries.Items(i), *expected.entries.Items(i)) << "entry " << i;
}

// Overwrites eight bytes at an offset of a file image. The array is taken by value, so the
// caller's image stays as it was. The offset is not checked: at + 8 must lie within the array.
QByteArray withDouble(QByteArray bytes, qsizetype at, double value)
{
    quint64 bits;
    // Copies the bit pattern, so the value in the file is exactly the given double and can be
    // compared with EXPECT_EQ later.
    std::memcpy(&bits, &value, 8);
    qToLittleEndian<quint64>(bits, bytes.data() + at);
    return bytes;
}

// The same for a 32-bit count or text length, four bytes wide; negative values are written as they
// are.
QByteArray withInt(QByteArray bytes, qsizetype at, int32_t value)
{
    qToLittleEndian<qint32>(value, bytes.data() + at);
    return bytes;
}

// Where the fixture's first account name's length is: version, cash,
// count, id, three texts before it.
qsizetype firstAccountNameAt(const fixtures::SampleJournal& j)
{
    // The journal needs at least one account, since front() of an empty list is undefined.
    const TPocUcet& u = j.balances.ucty.front();
    // Each text is a four-byte length followed by its characters. CP1250 takes one byte per
    // character, so size() is also the length in bytes.
    return 8 + 8 + 4 + 4 + (4 + u.predcislie.size()) + (4 + u.cisloUctu.size()) + (4 + u.kodBanky.size());
}

TEST(JournalFormat, EmptyJournalIsVersionBalanceAndSevenZeroCounts)
{
    const TDefHlavickaDennik def;
    const TDennikList entries;
    TPocZostatky balances;
    balances.pokladnica = 12.5;
    const QByteArray bytes = journalformat::toBytes(def, entries, balances);
    // 8 bytes of version, 8 of cash balance and 7 counts of 4 bytes: 8 + 8 + 28 = 44.
    ASSERT_EQ(bytes.size(), 44);
    fixtures::SampleJournal empty;
    empty.balances.pokladnica = 12.5;
    EXPECT_EQ(bytes, fixtures::journalFileBytes(empty, 2.02));

    // The same bytes go back through the reader, so zero counts must be taken as a valid journal
    // and not as a damaged one.
    const ReadResult back = journalformat::read(bytes);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.journal.balances.pokladnica, 12.5);
    EXPECT_EQ(back.journal.def, TDefHlavickaDennik());
    EXPECT_EQ(back.journal.entries.Count(), 0);
}

TEST(JournalFormat, WriterGivesTheGoldenBytesOfVersion202)
{
    const auto sample = fixtures::sampleJournal();
    EXPECT_EQ(journalformat::toBytes(sample->def, sample->entries, sample->balances),
              fixtures::journalFileBytes(*sample, 2.02));
}

// Every readable version gives the same journal, and writing it back gives
// version 2.02 byte for byte: the older files gain the presence byte and
// (2.0) the empty owner link.
TEST(JournalFormat, ReadableVersionsReadAndUpgradeByteForByte)
{
    const auto sample = fixtures::sampleJournal();
    auto unlinked = fixtures::sampleJournal();
    // What the reader must supply for a 2.0 file, which has no owner link: -1 for kodYpx and
    // cisloBytu, 0 for najID and najIDpor.
    for (const auto& e : unlinked->entries) {
        e->kodYpx = -1;
        e->najID = 0;
        e->najIDpor = 0;
        e->cisloBytu = -1;
    }
    struct Case {
        double version;
        // Not owned: it points into sample or unlinked, which both outlive the loop.
        const fixtures::SampleJournal* expected;
    };
    // All three files are made from the linked sample; only the 2.0 one loses the links on the
    // way, so only that case expects the unlinked journal.
    for (const Case& c : {Case{2.0, unlinked.get()}, Case{2.01, sample.get()}, Case{2.02, sample.get()}}) {
        SCOPED_TRACE(c.version);
        const ReadResult read = journalformat::read(fixtures::journalFileBytes(*sample, c.version));
        ASSERT_TRUE(read.ok()) << read.reason.toStdString();
        EXPECT_EQ(read.version, c.version);
        // An ASSERT inside the helper leaves only the helper; this wrapper ends the test as well.
        ASSERT_NO_FATAL_FAILURE(expectSameJournal(read.journal, *c.expected));
        // The expected bytes come from the case's own journal, so an upgraded 2.0 file is compared
        // with a 2.02 file without links.
        EXPECT_EQ(journalformat::toBytes(read.journal.def, read.journal.entries, read.journal.balances),
                  fixtures::journalFileBytes(*c.expected, 2.02));
    }
}

TEST(JournalFormat, OldFilesMarkAnAbsentValueByMinusOne)
{
    fixtures::SampleJournal j;
    auto entry = fixtures::journalEntry(45000.0, {fixtures::journalValue(dennikid::kPokladnicaPrijem,
                                                                         dennikskupina::kHotovost, 0.0)});
    j.entries.Add(std::move(entry));
    // Absent in the old file: amount -1.0.
    QByteArray old = fixtures::journalFileBytes(j, 2.0);
    // After the 44 bytes of an empty journal: the entry's value count and
    // its first value (36 bytes without texts in version 2.0).
    const qsizetype secondValue = 44 + 4 + 36;
    // Offset 84 is the start of the second value, where its amount lies. The first value is the
    // date that journalEntry puts in front, hence at(1) for the cash value below.
    old = withDouble(old, secondValue, -1.0);
    const ReadResult read = journalformat::read(old);
    ASSERT_TRUE(read.ok()) << read.reason.toStdString();
    const TDennikStlpec& cash = read.journal.entries.Items(0)->penazne.at(1);
    // The marker does not survive as an amount: -1.0 becomes 0.0 with platna false, so it cannot
    // slip into a sum.
    EXPECT_EQ(cash.suma, 0.0);
    EXPECT_FALSE(cash.platna);
    // An amount of 0.0 in an old file is a present value.
    const TDennikStlpec& date = read.journal.entries.Items(0)->penazne.at(0);
    EXPECT_TRUE(date.platna);
    EXPECT_TRUE(fixtures::journalFileBytes(j, 2.0) != old);
    // The unpatched file has 0.0 in the same place and must give a present value; only -1.0 means
    // absent.
    const ReadResult zero = journalformat::read(fixtures::journalFileBytes(j, 2.0));
    ASSERT_TRUE(zero.ok());
    EXPECT_TRUE(zero.journal.entries.Items(0)->penazne.at(1).platna);
}

TEST(JournalFormat, UnknownVersionsAreRefusedWithTheVersionRead)
{
    const auto sample = fixtures::sampleJournal();
    // 2.015 lies between two readable versions, so a mere range check from 2.0 to 2.02 would
    // wrongly accept it. -2.02 does the same for a check that drops the sign.
    for (const double version : {2.03, 1.9, 2.015, 0.0, -2.02}) {
        SCOPED_TRACE(version);
        const ReadResult read = journalformat::read(fixtures::journalFileBytes(*sample, version));
        EXPECT_EQ(read.status, Status::RefusedVersion);
        // The version is reported even on refusal, while the journal stays empty.
        EXPECT_EQ(read.version, version);
        EXPECT_EQ(read.journal.entries.Count(), 0);
    }
}

// Damaged files: each is refused as a whole, nothing of it is kept, and no
// count leads to an allocation of its size.
TEST(JournalFormat, DamagedFilesAreRefused)
{
    const auto sample = fixtures::sampleJournal();
    const QByteArray good = fixtures::journalFileBytes(*sample, 2.02);
    // The account count follows the version and the cash balance, 8 bytes each.
    const qsizetype accountCount = 16;
    const qsizetype nameLength = firstAccountNameAt(*sample);
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Each case spoils one thing in a good file. Length 256 is the first above the limit of 255.
    // Length 200 is allowed, but the cut leaves only 46 bytes after the four of the length. The
    // trailing zeros need their explicit size, as a plain C string would end at the first one.
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"only part of the version", good.left(5)},
        {"truncated by one byte", good.chopped(1)},
        {"truncated in the middle", good.left(good.size() / 2)},
        {"negative account count", withInt(good, accountCount, -1)},
        {"huge account count", withInt(good, accountCount, 0x7fffffff)},
        {"text longer than 255", withInt(good, nameLength, 256)},
        {"negative text length", withInt(good, nameLength, -5)},
        {"text running past the end", withInt(good, nameLength, 200).left(nameLength + 50)},
        {"bytes after the last entry", good + QByteArray("\0\0\0\0", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadResult read = journalformat::read(c.bytes);
        // Five bytes are too few for a version, so that file counts as damaged and not as one of
        // an unknown version.
        EXPECT_EQ(read.status, Status::Damaged);
        EXPECT_FALSE(read.reason.isEmpty());
        EXPECT_EQ(read.journal.entries.Count(), 0);
        // Accounts stand near the start of the file, so with one byte missing at the end they have
        // been read already and must still be dropped.
        EXPECT_EQ(read.journal.balances.uctyCount(), 0);
    }
}

TEST(JournalFormat, TextsAreCp1250UpToTheirFirstZeroByte)
{
    fixtures::SampleJournal j;
    // The letters ž and ť exist in CP1250 but not in Latin-1, so a reader using the wrong code
    // page fails here.
    j.def.AddSkupina(0, QStringLiteral("Údržba ťažkej techniky"));
    j.def.AddSkupina(1, QString());
    QByteArray bytes = fixtures::journalFileBytes(j, 2.02);
    const ReadResult read = journalformat::read(bytes);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.journal.def.skupiny.at(0).nazov, QStringLiteral("Údržba ťažkej techniky"));
    EXPECT_TRUE(read.journal.def.skupiny.at(1).nazov.isEmpty());

    // "Údržba" with a zero byte after "Úd".
    const qsizetype firstText = 8 + 8 + 4 + 4 * 4 + 4 + 4 + 4;
    // The text starts at 48, with Ú at 48 and d at 49, so the zero replaces the r at 50. The
    // stored length is unchanged: the reader must still step over the whole text to find the
    // second group.
    bytes[firstText + 2] = '\0';
    const ReadResult cut = journalformat::read(bytes);
    ASSERT_TRUE(cut.ok());
    EXPECT_EQ(cut.journal.def.skupiny.at(0).nazov, QStringLiteral("Úd"));
}

TEST(JournalFormat, ProgressCountsTheSevenCountsThenEachEntry)
{
    const auto sample = fixtures::sampleJournal();
    // announced starts at -1 so that a missing call differs from an announced count of 0.
    int counts = 0, entries = 0, announced = -1;
    journalformat::Progress progress;
    progress.countDone = [&]() { ++counts; };
    progress.entriesStart = [&](int n) {
        announced = n;
        // Checked inside the callback, as only there is it visible that all seven counts came
        // before the entries were announced.
        EXPECT_EQ(counts, 7);
    };
    progress.entryDone = [&]() { ++entries; };
    ASSERT_TRUE(journalformat::read(fixtures::journalFileBytes(*sample, 2.02), progress).ok());
    EXPECT_EQ(counts, 7);
    EXPECT_EQ(announced, 3);
    EXPECT_EQ(entries, 3);
}

} // namespace
