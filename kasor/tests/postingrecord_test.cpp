// The record of the payments the journal wrote into owners' accounts that
// the data file has not taken: what it keeps survives being written and
// read back, damage is told, and whether a posting is still owed is read
// from the accounts and the journal themselves, as is posting it again.
#include "kasor/postingrecord.h"

#include "kasor/journalposting.h"

#include "testsupport/fixtures/filebytes.h"
#include "testsupport/fixtures/journalfiles.h"

#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/pltext.h"
#include "common/time/tdatetime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace journalposting {

namespace {

const double kNoon = tdate::encode(2026, 12, 16) + 0.5;

TJournalPosting written(double suma, const QString& ucel = QStringLiteral("Platba podľa predpisu"))
{
    TJournalPosting p;
    p.najID = 101;
    p.najIDpor = 1;
    p.doklad = QStringLiteral("P-2");
    p.popis = QStringLiteral("Kováčová záloha");
    p.po = TPostedRow{kNoon, suma, ucel};
    return p;
}

struct RecordAssociation : fixtures::PostingAssociation {
    // A cash income of owner 101 recorded by the journal and posted.
    Outcome record(double suma, int corrected = -1, const PaymentRow& row = {})
    {
        EntryInput in;
        in.kniha = Kniha::Pokladnica;
        in.datum = kNoon;
        in.doklad = QStringLiteral("P-2");
        in.popis = QStringLiteral("Kováčová záloha");
        in.suma = suma;
        in.priebezna = true;
        in.najID = 101;
        in.najIDpor = 1;
        return recordEntry(in, corrected, row, Posting{true, 0, QStringLiteral("Platba podľa predpisu")}, def,
                           entries, bundle);
    }
    const Platba& account() const { return PostingAssociation::account(0); }
};

} // namespace

// Texts with blanks, line feeds, equals signs and diacritics, rows before and
// after or only one of them: read back as written. A record cut short or
// changed by a byte is no record.
TEST(PostingRecord, WhatIsWrittenIsReadBackAndDamageIsRefused)
{
    TJournalPosting odd = written(64.06);
    odd.doklad = QStringLiteral("P 2=a\nb");
    odd.popis = QStringLiteral("Ščťžýáí %20 ľ");
    odd.pred = TPostedRow{kNoon - 3.25, 89.81, QStringLiteral("13-ta platba")};
    TJournalPosting removed = written(0.0);
    removed.po.reset();
    removed.pred = TPostedRow{kNoon, 50.0, QString()};
    const std::vector<TJournalPosting> postings{written(64.06), odd, removed};

    const QByteArray bytes = postingrecord::toBytes(postings);
    const std::optional<std::vector<TJournalPosting>> back = postingrecord::parse(bytes);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 3u);
    EXPECT_EQ(postingrecord::toBytes(*back), bytes);
    EXPECT_EQ((*back)[1].doklad, odd.doklad);
    EXPECT_EQ((*back)[1].popis, odd.popis);
    EXPECT_EQ((*back)[1].pred->datum, kNoon - 3.25);
    EXPECT_EQ((*back)[1].po->suma, 64.06);
    EXPECT_FALSE((*back)[2].po.has_value());
    EXPECT_EQ((*back)[2].pred->suma, 50.0);

    EXPECT_TRUE(postingrecord::parse(postingrecord::toBytes({})).has_value());
    for (qsizetype cut : {qsizetype(0), qsizetype(10), bytes.size() - 1, bytes.size() - 8})
        EXPECT_FALSE(postingrecord::parse(bytes.left(cut)).has_value()) << cut;
    QByteArray changed = bytes;
    changed[bytes.indexOf("platba=") + 7] = 'x';
    EXPECT_FALSE(postingrecord::parse(changed).has_value());
}

// Added to, the postings follow those there; an empty list removes the
// file; the file is its owner's only; one that cannot be read says so, and
// one larger than a record may be is neither read nor written.
TEST(PostingRecord, AddingFollowsThePostingsThereAndNothingLeavesNoFile)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("dom.ypx"));
    const std::optional<QString> path = postingrecord::pathFor(data);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, dir.filePath(QStringLiteral("dom.acc.platby")));
    EXPECT_FALSE(postingrecord::pathFor(dir.filePath(QStringLiteral("dom.txt"))).has_value());

    EXPECT_EQ(postingrecord::read(*path).status, postingrecord::ReadResult::Status::Missing);
    ASSERT_TRUE(postingrecord::add(*path, {written(64.06)}));
    ASSERT_TRUE(postingrecord::add(*path, {written(10.0)}));
    const postingrecord::ReadResult read = postingrecord::read(*path);
    ASSERT_EQ(read.status, postingrecord::ReadResult::Status::Read);
    ASSERT_EQ(read.postings.size(), 2u);
    EXPECT_EQ(read.postings[1].po->suma, 10.0);
    EXPECT_EQ(QFileInfo(*path).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    ASSERT_TRUE(fixtures::writeBytes(*path, "Ypx Menvor: niec\n"));
    const postingrecord::ReadResult damaged = postingrecord::read(*path);
    EXPECT_EQ(damaged.status, postingrecord::ReadResult::Status::Damaged);
    EXPECT_EQ(damaged.error, QStringLiteral("záznam je poškodený"));

    ASSERT_TRUE(postingrecord::write(*path, {}));
    EXPECT_FALSE(QFile::exists(*path));
    EXPECT_TRUE(postingrecord::write(*path, {}));

    TJournalPosting wordy = written(1.0);
    wordy.popis = QString(255, QLatin1Char('x'));
    const std::vector<TJournalPosting> many(10000, wordy);
    EXPECT_FALSE(postingrecord::write(*path, many));
    EXPECT_FALSE(QFile::exists(*path));
    ASSERT_TRUE(fixtures::writeBytes(*path, postingrecord::toBytes(many)));
    const postingrecord::ReadResult large = postingrecord::read(*path);
    EXPECT_EQ(large.status, postingrecord::ReadResult::Status::Damaged);
    EXPECT_TRUE(large.postings.empty());

    // A folder under its name is not removed, and says why.
    ASSERT_TRUE(QFile::remove(*path));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QFileInfo(*path).fileName()));
    const safesave::Result folder = postingrecord::write(*path, {});
    EXPECT_FALSE(folder);
    EXPECT_EQ(folder.error, QStringLiteral("pod jeho názvom je priečinok"));
}

// What the journal writes, corrects and removes on an owner's account is
// reported for the record, and read off the account and the journal: done on
// the account, still in the journal. Posted again on an account that lacks
// it (the data file's), the account and the journal agree again.
TEST(PostingRecord, APostingIsToldByTheAccountAndTheJournalAndPostedAgain)
{
    RecordAssociation memory;
    const Outcome posted = memory.record(64.06);
    ASSERT_TRUE(posted.stored());
    ASSERT_TRUE(posted.zapis.has_value());
    const TJournalPosting add = *posted.zapis;
    EXPECT_EQ(add.najID, 101u);
    EXPECT_EQ(add.doklad, QStringLiteral("P-2"));
    EXPECT_FALSE(add.pred.has_value());
    EXPECT_TRUE(postingrecord::isOnAccount(add, memory.owners, memory.accounts));
    EXPECT_TRUE(postingrecord::isInJournal(add, memory.entries));

    // The data file as it was before: no payment, the journal with the entry.
    RecordAssociation file;
    EXPECT_FALSE(postingrecord::isOnAccount(add, file.owners, file.accounts));
    ASSERT_TRUE(postingrecord::postAgain(add, file.owners, file.accounts, file.bundle.plText));
    ASSERT_EQ(file.account().platby.size(), 1u);
    EXPECT_EQ(file.account().platby[0].suma, 64.06);
    EXPECT_EQ(file.account().platby[0].mesiac, 12);
    EXPECT_EQ(file.account().platby[0].popis, QStringLiteral("Platba podľa predpisu"));
    EXPECT_TRUE(postingrecord::isOnAccount(add, file.owners, file.accounts));

    // Corrected to 50: the row before and after; posted again on the file
    // that has the first payment, it is rewritten in its place.
    const Outcome corrected = memory.record(50.0, 0, posted.platba);
    ASSERT_TRUE(corrected.zapis && corrected.zapis->pred && corrected.zapis->po);
    const TJournalPosting correction = *corrected.zapis;
    EXPECT_EQ(correction.pred->suma, 64.06);
    EXPECT_FALSE(postingrecord::isInJournal(add, memory.entries)) << "the entry holds 50 now";
    EXPECT_TRUE(postingrecord::isInJournal(correction, memory.entries));
    EXPECT_FALSE(postingrecord::isOnAccount(correction, file.owners, file.accounts));
    ASSERT_TRUE(postingrecord::postAgain(correction, file.owners, file.accounts, file.bundle.plText));
    ASSERT_EQ(file.account().platby.size(), 1u);
    EXPECT_EQ(file.account().platby[0].suma, 50.0);
    // On an account that lost the corrected payment, it is written anew.
    RecordAssociation empty;
    ASSERT_TRUE(postingrecord::postAgain(correction, empty.owners, empty.accounts, empty.bundle.plText));
    ASSERT_EQ(empty.account().platby.size(), 1u);
    EXPECT_EQ(empty.account().platby[0].suma, 50.0);

    // Deleted with its entry: the removal is done where the row is gone and
    // the journal holds no such entry any more.
    const PaymentRow row = findPostedPayment(*memory.entries.Items(0), memory.bundle);
    const std::optional<TJournalPosting> removal =
        removePostedPayment(row, *memory.entries.Items(0), memory.bundle);
    ASSERT_TRUE(removal.has_value());
    EXPECT_FALSE(postingrecord::isInJournal(*removal, memory.entries)) << "the entry is still there";
    memory.entries.Delete(0);
    EXPECT_TRUE(postingrecord::isInJournal(*removal, memory.entries));
    EXPECT_TRUE(postingrecord::isOnAccount(*removal, memory.owners, memory.accounts));
    EXPECT_FALSE(postingrecord::isOnAccount(*removal, file.owners, file.accounts));
    ASSERT_TRUE(postingrecord::postAgain(*removal, file.owners, file.accounts, file.bundle.plText));
    EXPECT_TRUE(file.account().platby.empty());

    // A 13th payment goes among the 13th payments; an owner no longer in the
    // list is not posted.
    const TJournalPosting thirteenth = written(20.0, file.bundle.plText[10]);
    ASSERT_TRUE(postingrecord::postAgain(thirteenth, file.owners, file.accounts, file.bundle.plText));
    EXPECT_EQ(file.account().platby13.size(), 1u);
    TJournalPosting stranger = written(5.0);
    stranger.najID = 999;
    EXPECT_FALSE(postingrecord::postAgain(stranger, file.owners, file.accounts, file.bundle.plText));
    EXPECT_FALSE(postingrecord::isOnAccount(stranger, file.owners, file.accounts));
}

} // namespace journalposting
