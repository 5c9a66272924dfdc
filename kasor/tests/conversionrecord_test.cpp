// The record of a conversion the journal still owes: read back as written,
// nothing taken from a damaged one, and the files beside it telling whether
// the journal owes the conversion before the save, the one after it, or
// nothing.
#include "kasor/conversionrecord.h"

#include "testsupport/fixtures/filebytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// 64 lowercase characters, the form parse accepts: the damaged cases below show that "abc" and 64
// capitals are refused. The two hashes differ, so a reader that swapped them would be caught.
const QByteArray kJournalHash = QByteArray(64, 'a');
const QByteArray kDataHash = QByteArray(64, 'b');

// A record with every field set. The values are picked to be hard to write as text: 30.126 / 30.0,
// 0.1 and -0.3 have no exact binary form, and 4294967295 is the largest 32-bit unsigned number.
// The conversion before the save has main currency 1 and no payments, the one after it has 0 and
// two payments, so the two can be told apart.
TJournalConversionRecord sampleRecord()
{
    TJournalConversionRecord r;
    r.dennik = kJournalHash;
    r.udaje = kDataHash;
    r.predUlozenim = TOwedConversion{1, 30.126, {}};
    r.poUlozeni = TOwedConversion{
        0, 30.126 / 30.0, {{120004, 1, 46366.0, 128.12, 3860.0}, {4294967295u, 7, 46001.5, 0.1, -0.3}}};
    return r;
}

// Compares field by field with EXPECT_EQ and not a tolerance, since a rate or an amount must come
// back as the very same double. A failed ASSERT leaves this helper but not the test that called
// it.
void expectSame(const std::optional<TOwedConversion>& a, const std::optional<TOwedConversion>& b)
{
    // Both must be present or both absent, which is what allows b to be dereferenced further down
    // after testing a alone.
    ASSERT_EQ(a.has_value(), b.has_value());
    if (!a)
        return;
    EXPECT_EQ(a->hlavnaMena, b->hlavnaMena);
    EXPECT_EQ(a->kurz, b->kurz);
    // Has to stop on a difference: the loop indexes both lists by the length of the first.
    ASSERT_EQ(a->platby.size(), b->platby.size());
    for (std::size_t i = 0; i < a->platby.size(); ++i) {
        EXPECT_EQ(a->platby[i].najID, b->platby[i].najID);
        EXPECT_EQ(a->platby[i].najIDpor, b->platby[i].najIDpor);
        EXPECT_EQ(a->platby[i].datum, b->platby[i].datum);
        EXPECT_EQ(a->platby[i].journalAmount, b->platby[i].journalAmount);
        EXPECT_EQ(a->platby[i].amount, b->platby[i].amount);
    }
}

} // namespace

TEST(ConversionRecord, ReadsBackWhatItWroteToTheLastBit)
{
    TJournalConversionRecord none;
    none.dennik = kJournalHash;
    // The second record has a journal hash and nothing else, so an empty data hash and two absent
    // conversions must survive the trip as well.
    for (const TJournalConversionRecord& r : {sampleRecord(), none}) {
        const std::optional<TJournalConversionRecord> back = conversionrecord::parse(conversionrecord::toBytes(r));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->dennik, r.dennik);
        EXPECT_EQ(back->udaje, r.udaje);
        expectSame(back->predUlozenim, r.predUlozenim);
        expectSame(back->poUlozeni, r.poUlozeni);
    }

    // Beside the journal, readable by its owner only.
    QTemporaryDir dir;
    // The name comes from the data file's: dom.ypx gives dom.acc.prepocet, and a file with another
    // extension gets no path at all.
    const std::optional<QString> path = conversionrecord::pathFor(dir.filePath(QStringLiteral("dom.ypx")));
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, dir.filePath(QStringLiteral("dom.acc.prepocet")));
    EXPECT_FALSE(conversionrecord::pathFor(dir.filePath(QStringLiteral("dom.txt"))));
    ASSERT_TRUE(conversionrecord::write(*path, sampleRecord()));
    EXPECT_EQ(QFile::permissions(*path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    const conversionrecord::ReadResult read = conversionrecord::read(*path);
    ASSERT_EQ(read.status, conversionrecord::ReadResult::Status::Read);
    expectSame(read.record.poUlozeni, sampleRecord().poUlozeni);
    // A record that was never written is Missing, which is a different answer from the Damaged one
    // tested below.
    EXPECT_EQ(conversionrecord::read(dir.filePath(QStringLiteral("iny.acc.prepocet"))).status,
              conversionrecord::ReadResult::Status::Missing);
}

TEST(ConversionRecord, ADamagedRecordIsNoRecord)
{
    const QByteArray good = conversionrecord::toBytes(sampleRecord());
    // A sound beginning for the handwritten cases, so that what follows it is the one flaw. The
    // empty data hash is not a flaw in itself: the round trip above reads back a record without
    // one.
    const QByteArray hashes = "Ypx Menvor: prepocet penazneho dennika\ndennik=" + kJournalHash + "\nudaje=\n";
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The cases made from the good record change a copy, because replace works in place and the
    // next case needs the original. The name of a case is printed when parse accepts it.
    const Case cases[] = {
        {"empty", {}},
        {"cut short", good.left(good.size() - 8)},
        {"without its last line feed", good.chopped(1)},
        {"another heading", QByteArray(good).replace("Ypx Menvor", "Ypx Menvox")},
        {"no data line", "Ypx Menvor: prepocet penazneho dennika\ndennik=\nkoniec\n"},
        {"an unknown line", hashes + "zostatok=1\nkoniec\n"},
        {"a line without a value", hashes + "po\nkoniec\n"},
        {"a hash of another length", QByteArray(good).replace(kJournalHash, "abc")},
        {"a hash with capitals", QByteArray(good).replace(kJournalHash, QByteArray(64, 'A'))},
        {"a rate of nothing", hashes + "po=0 0\nkoniec\n"},
        {"a negative rate", hashes + "po=0 -30.126\nkoniec\n"},
        {"a rate in letters", hashes + "po=0 tridsat\nkoniec\n"},
        {"a rate that is no number", hashes + "po=0 nan\nkoniec\n"},
        {"a third currency", hashes + "po=2 30.126\nkoniec\n"},
        {"two conversions after the save", hashes + "po=0 30.126\npo=1 30.126\nkoniec\n"},
        {"a payment before its conversion", hashes + "po-platba=1 1 46366 128.12 3860\npo=0 30.126\nkoniec\n"},
        {"a payment of another conversion", hashes + "po=0 30.126\npred-platba=1 1 46366 128.12 3860\nkoniec\n"},
        {"a payment short of a field", hashes + "po=0 30.126\npo-platba=1 1 46366 128.12\nkoniec\n"},
        {"a payment of a negative owner", hashes + "po=0 30.126\npo-platba=-1 1 46366 128.12 3860\nkoniec\n"},
        {"a payment of an infinite amount", hashes + "po=0 30.126\npo-platba=1 1 46366 128.12 inf\nkoniec\n"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(conversionrecord::parse(c.bytes)) << c.name;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dom.acc.prepocet"));
    // The heading in `hashes` takes 39 bytes with its line feed, so 40 bytes end one character
    // into the next line: the heading is right and the rest is gone.
    ASSERT_TRUE(fixtures::writeBytes(path, good.left(40)));
    const conversionrecord::ReadResult read = conversionrecord::read(path);
    EXPECT_EQ(read.status, conversionrecord::ReadResult::Status::Damaged);
    // Through read the caller also gets a text saying what is wrong, where parse gives just an
    // empty optional.
    EXPECT_FALSE(read.error.isEmpty());
}

// Which conversion the journal owes, told by the files as they are: the
// journal changed since the record was made has followed; the data file
// still the one before the save was never replaced.
TEST(ConversionRecord, TheFilesTellWhatTheJournalOwes)
{
    using Kind = conversionrecord::Standing::Kind;
    // Each state is whether the file exists and its hash. The record holds the hashes from before
    // the save, so an equal hash means the file is unchanged and a different one means it was
    // replaced.
    const conversionrecord::FileState journalAsItWas{true, kJournalHash};
    const conversionrecord::FileState journalFollowed{true, QByteArray(64, 'c')};
    const conversionrecord::FileState dataBefore{true, kDataHash};
    const conversionrecord::FileState dataSaved{true, QByteArray(64, 'd')};
    const conversionrecord::FileState missing{};
    // Exists, yet has no hash: this is how a file that could not be read differs from one that is
    // missing.
    const conversionrecord::FileState unreadable{true, {}};
    TJournalConversionRecord nothingBefore = sampleRecord();
    nothingBefore.predUlozenim.reset();
    // With no data hash in the record there was no data file before the save, so one that exists
    // now can only have come from it.
    TJournalConversionRecord newFile = sampleRecord();
    newFile.udaje.clear();
    struct Case {
        const char* name;
        TJournalConversionRecord record;
        conversionrecord::FileState data;
        conversionrecord::FileState journal;
        Kind kind;
        double owedRate;
    };
    // The owed rate tells which conversion was chosen: 30.126 is the one before the save, 30.126 /
    // 30.0 the one after it. Where nothing is owed or the answer is unknown, the 0.0 is a filler
    // and is not compared.
    const Case cases[] = {
        {"the save never replaced the data file", sampleRecord(), dataBefore, journalAsItWas, Kind::Owes, 30.126},
        {"nor owed anything before", nothingBefore, dataBefore, journalAsItWas, Kind::InLine, 0.0},
        {"the save replaced it", sampleRecord(), dataSaved, journalAsItWas, Kind::Owes, 30.126 / 30.0},
        {"a file saved anew", newFile, dataSaved, journalAsItWas, Kind::Owes, 30.126 / 30.0},
        {"the journal followed", sampleRecord(), dataSaved, journalFollowed, Kind::InLine, 0.0},
        {"no journal", sampleRecord(), dataSaved, missing, Kind::InLine, 0.0},
        {"a journal that cannot be read", sampleRecord(), dataSaved, unreadable, Kind::Unknown, 0.0},
        {"a data file that cannot be read", sampleRecord(), unreadable, journalAsItWas, Kind::Unknown, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const conversionrecord::Standing s = conversionrecord::standing(c.record, c.data, c.journal);
        EXPECT_EQ(s.kind, c.kind);
        if (c.kind == Kind::Owes) {
            EXPECT_EQ(s.owed.kurz, c.owedRate);
        }
    }

    // The same read from real files; without a record nothing is owed.
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("dom.ypx"));
    ASSERT_TRUE(fixtures::writeBytes(data, "udaje pred ulozenim"));
    ASSERT_TRUE(fixtures::writeBytes(dir.filePath(QStringLiteral("dom.acc")), "dennik"));
    EXPECT_EQ(conversionrecord::standingOf(data).kind, Kind::InLine);
    TJournalConversionRecord r = sampleRecord();
    // The hashes are taken from the files as they lie on disk, so the record matches both until
    // one of them is rewritten.
    r.dennik = conversionrecord::stateOf(dir.filePath(QStringLiteral("dom.acc"))).sha256;
    r.udaje = conversionrecord::stateOf(data).sha256;
    ASSERT_TRUE(conversionrecord::write(*conversionrecord::pathFor(data), r));
    // Main currency 1 marks the conversion before the save: the data file still has the recorded
    // hash.
    EXPECT_EQ(conversionrecord::standingOf(data).owed.hlavnaMena, 1);
    ASSERT_TRUE(fixtures::writeBytes(data, "udaje po ulozeni"));
    // Rewriting the data file alone moves the answer to the conversion after the save; the record
    // and the journal were not touched.
    EXPECT_EQ(conversionrecord::standingOf(data).owed.hlavnaMena, 0);
    ASSERT_TRUE(fixtures::writeBytes(*conversionrecord::pathFor(data), "poskodeny"));
    QString error;
    // A damaged record must not pass for a missing one, which would give InLine and drop a
    // conversion the journal may still owe.
    EXPECT_EQ(conversionrecord::standingOf(data, &error).kind, Kind::Unknown);
    EXPECT_FALSE(error.isEmpty());
}
