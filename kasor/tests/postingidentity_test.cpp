// A posting is known by what it left, never by an equal amount: a payment of
// the same owner, day and amount already on the account (two months paid at
// once) is not taken for it, nor is an equal entry of the journal for its
// entry; a later posting that changes the very payment an earlier one left
// is settled with it, so a payment written and removed again is owed to
// nobody. The record is written before the journal's file on every save,
// and changes given up are taken back off the accounts.
#include "kasor/journalcontext.h"
#include "kasor/journalentry.h"
#include "kasor/journalfile.h"
#include "kasor/journalposting.h"
#include "kasor/postingrecord.h"

#include "testsupport/fixtures/filebytes.h"
#include "testsupport/fixtures/journalfiles.h"

#include "common/io/safesave.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/typx.h"
#include "common/settings/progsetup.h"
#include "common/time/tdatetime.h"
#include "mesgo/scripteddialogs.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace journalposting {

namespace {

const double kDay = tdate::encode(2026, 12, 17);
const QString kPurpose = QStringLiteral("Platba podľa predpisu");

// A cash income of owner 101 with its voucher, amount and time of day,
// recorded by the journal and posted to the account; what it changed.
TJournalPosting receive(fixtures::PostingAssociation& books, const QString& doklad, double suma, double hour)
{
    EntryInput in;
    in.kniha = Kniha::Pokladnica;
    in.datum = kDay + hour / 24.0;
    in.doklad = doklad;
    in.popis = QStringLiteral("Kováčová záloha");
    in.suma = suma;
    in.priebezna = true;
    in.najID = 101;
    in.najIDpor = 1;
    const Outcome out = recordEntry(in, -1, {}, Posting{true, 0, kPurpose}, books.def, books.entries, books.bundle);
    EXPECT_TRUE(out.stored() && out.zapis.has_value());
    return out.zapis.value_or(TJournalPosting{});
}

int entryOf(const fixtures::PostingAssociation& books, const QString& doklad)
{
    for (int i = 0; i < books.entries.Count(); ++i)
        for (const TDennikStlpec& v : books.entries.Items(i)->penazne)
            if (v.id == dennikid::kDoklad && v.text == doklad)
                return i;
    return -1;
}

// The entry deleted with "Áno" to removing its payment from the account.
TJournalPosting removeWithPayment(fixtures::PostingAssociation& books, const QString& doklad)
{
    const int at = entryOf(books, doklad);
    EXPECT_GE(at, 0);
    const PaymentRow row = findPostedPayment(*books.entries.Items(at), books.bundle);
    std::optional<TJournalPosting> removed = removePostedPayment(row, *books.entries.Items(at), books.bundle);
    EXPECT_TRUE(removed.has_value());
    books.entries.Delete(at);
    if (!removed)
        return {};
    postingrecord::markJournal(*removed, books.entries);
    return *removed;
}

std::size_t paymentsOf(const fixtures::PostingAssociation& books)
{
    return books.account(0).platby.size();
}

} // namespace

// Kováčová's P-2 saved in the data file; P-3 of the same amount the same day
// posted from the journal and not saved. The data file lacks P-3 though it
// has an equal payment; posted again, it has both. An entry deleted from the
// journal is gone although an equal one stays.
TEST(PostingIdentity, AnEqualPaymentOnTheAccountIsNeverTakenForThePosting)
{
    for (const double suma : {64.06, 35.50}) {
        SCOPED_TRACE(suma);
        fixtures::PostingAssociation memory;
        fixtures::PostingAssociation file;
        receive(memory, QStringLiteral("P-2"), suma, 9.0);
        receive(file, QStringLiteral("P-2"), suma, 9.0);
        const TJournalPosting p3 = receive(memory, QStringLiteral("P-3"), suma, 11.5);
        ASSERT_TRUE(p3.po.has_value());
        EXPECT_EQ(p3.po->naUcte, 1u) << "P-2 is another payment";
        EXPECT_EQ(p3.zaznamov, 1u);

        EXPECT_TRUE(postingrecord::isOnAccount(p3, memory.owners, memory.accounts));
        EXPECT_FALSE(postingrecord::isOnAccount(p3, file.owners, file.accounts)) << "P-2 taken for P-3";
        EXPECT_TRUE(postingrecord::isInJournal(p3, memory.entries));
        EXPECT_FALSE(postingrecord::isInJournal(p3, file.entries)) << "P-2's entry taken for P-3's";

        // The record survives the file with its counts.
        const std::optional<std::vector<TJournalPosting>> back =
            postingrecord::parse(postingrecord::toBytes({p3}));
        ASSERT_TRUE(back && back->size() == 1u);
        EXPECT_EQ((*back)[0].po->naUcte, 1u);
        EXPECT_EQ((*back)[0].datumZaznamu, p3.datumZaznamu);
        EXPECT_FALSE(postingrecord::isOnAccount((*back)[0], file.owners, file.accounts));

        ASSERT_TRUE(postingrecord::postAgain(p3, file.owners, file.accounts, file.bundle.plText));
        EXPECT_EQ(paymentsOf(file), 2u);
        EXPECT_TRUE(postingrecord::isOnAccount(p3, file.owners, file.accounts));

        // P-3's entry deleted, its payment left: P-2's entry is not P-3's.
        memory.entries.Delete(entryOf(memory, QStringLiteral("P-3")));
        EXPECT_FALSE(postingrecord::isInJournal(p3, memory.entries));
    }
}

// The journal's P-3 and a payment of the same owner, day and amount that
// was on her account before it (P-2). The person deletes P-2 from her
// account and does not save: P-3's payment is still there and is still
// P-3's; and P-3's entry deleted with its payment takes P-3's away, never
// P-2's. A receipt of the very moment of an earlier payment is moved by a
// millisecond, so that the two never share a name.
TEST(PostingIdentity, APaymentDeletedInMemoryIsNeverTakenForAnEqualPosting)
{
    fixtures::PostingAssociation books;
    receive(books, QStringLiteral("P-2"), 64.06, 10.0);
    const TJournalPosting p3 = receive(books, QStringLiteral("P-3"), 64.06, 10.0);
    ASSERT_EQ(paymentsOf(books), 2u);
    EXPECT_NE(books.account(0).platby[0].datum, books.account(0).platby[1].datum);
    EXPECT_TRUE(tdate::sameDay(books.account(0).platby[1].datum, kDay));
    EXPECT_EQ(p3.po->datum, books.account(0).platby[1].datum);
    EXPECT_EQ(p3.datumZaznamu, p3.po->datum) << "the entry and its payment name each other";

    // P-2 deleted from the account in memory.
    std::vector<PlatbaLine> rows = books.account(0).platby;
    rows.erase(rows.begin());
    books.accounts.Items(0)->setPlatby(rows);
    EXPECT_TRUE(postingrecord::isOnAccount(p3, books.owners, books.accounts)) << "P-3 taken for P-2 deleted";
    EXPECT_TRUE(postingrecord::isInJournal(p3, books.entries));

    // P-3's payment deleted too; P-2's entry finds no payment of its own.
    rows.clear();
    books.accounts.Items(0)->setPlatby(rows);
    receive(books, QStringLiteral("P-4"), 64.06, 12.0);
    EXPECT_FALSE(findPostedPayment(*books.entries.Items(entryOf(books, QStringLiteral("P-3"))), books.bundle).found())
        << "P-4's payment taken for P-3's";
    EXPECT_FALSE(postingrecord::isOnAccount(p3, books.owners, books.accounts));
}

// The payment a deleted entry removes is the entry's own, by its date to
// the second, not the first of that day and amount.
TEST(PostingIdentity, ADeletedEntryRemovesItsOwnPayment)
{
    fixtures::PostingAssociation books;
    receive(books, QStringLiteral("P-2"), 64.06, 9.0);
    receive(books, QStringLiteral("P-3"), 64.06, 11.5);
    const TJournalPosting removed = removeWithPayment(books, QStringLiteral("P-3"));
    ASSERT_TRUE(removed.pred.has_value());
    EXPECT_EQ(removed.pred->naUcte, 0u) << "P-2's payment is not P-3's";
    ASSERT_EQ(paymentsOf(books), 1u);
    EXPECT_EQ(books.account(0).platby[0].datum, kDay + 9.0 / 24.0);
}

// A posting that changes the payment an earlier one left is settled with
// it: written and removed is nothing, written and corrected is written as
// corrected, undone is nothing; a removal of a payment no posting of the
// record wrote stays. The record file follows: nothing left, no file.
TEST(PostingIdentity, ALaterPostingSettlesTheEarlierOneItChanges)
{
    {
        fixtures::PostingAssociation books;
        const TJournalPosting written = receive(books, QStringLiteral("P-3"), 70.0, 10.0);
        const TJournalPosting removed = removeWithPayment(books, QStringLiteral("P-3"));
        EXPECT_TRUE(postingrecord::compose({written}, removed).empty());
        EXPECT_TRUE(postingrecord::compose({written}, postingrecord::inverse(written)).empty());
        // Removed alone (the data file had it): it stays.
        const std::vector<TJournalPosting> alone = postingrecord::compose({}, removed);
        ASSERT_EQ(alone.size(), 1u);
        EXPECT_FALSE(alone[0].po.has_value());

        QTemporaryDir dir;
        const QString record = *postingrecord::pathFor(dir.filePath(QStringLiteral("dom.ypx")));
        ASSERT_TRUE(postingrecord::add(record, {written}));
        ASSERT_TRUE(QFile::exists(record));
        ASSERT_TRUE(postingrecord::add(record, {removed}));
        EXPECT_FALSE(QFile::exists(record));
    }
    {
        fixtures::PostingAssociation books;
        const TJournalPosting written = receive(books, QStringLiteral("P-3"), 70.0, 10.0);
        EntryInput in;
        in.kniha = Kniha::Pokladnica;
        in.datum = kDay + 10.0 / 24.0;
        in.doklad = QStringLiteral("P-3");
        in.popis = QStringLiteral("Kováčová záloha");
        in.suma = 75.0;
        in.priebezna = true;
        in.najID = 101;
        in.najIDpor = 1;
        const Outcome corrected = recordEntry(in, 0, findPostedPayment(*books.entries.Items(0), books.bundle),
                                              Posting{true, 0, kPurpose}, books.def, books.entries, books.bundle);
        ASSERT_TRUE(corrected.zapis.has_value());
        const std::vector<TJournalPosting> both = postingrecord::compose({written}, *corrected.zapis);
        ASSERT_EQ(both.size(), 1u);
        EXPECT_FALSE(both[0].pred.has_value());
        EXPECT_EQ(both[0].po->suma, 75.0);
        fixtures::PostingAssociation file;
        EXPECT_FALSE(postingrecord::isOnAccount(both[0], file.owners, file.accounts));
        EXPECT_TRUE(postingrecord::isOnAccount(both[0], books.owners, books.accounts));
        EXPECT_TRUE(postingrecord::isInJournal(both[0], books.entries));
    }
}

namespace {

// The library's journal over the books, for the data file in a folder.
class JournalSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dataFile = dir.filePath(QStringLiteral("dom.ypx"));
        journal = dir.filePath(QStringLiteral("dom.acc"));
        record = *postingrecord::pathFor(dataFile);
        kasor::TJournalContext& c = kasor::context();
        c.startCall();
        c.newJournal();
        c.DennikSubor = dataFile;
        c.DennikDataFile = books.bundle;
        ASSERT_TRUE(kasor::SaveDennikFile(dataFile));
        saved = fixtures::bytesOf(journal);
    }
    void TearDown() override
    {
        safesave::setMomentObserver({});
        kasor::context().releaseJournal();
    }
    // A receipt recorded in the library's journal, as the entry dialog does.
    void post(const QString& doklad, double suma)
    {
        kasor::TJournalContext& c = kasor::context();
        EntryInput in;
        in.kniha = Kniha::Pokladnica;
        in.datum = kDay + 10.0 / 24.0;
        in.doklad = doklad;
        in.suma = suma;
        in.priebezna = true;
        in.najID = 101;
        in.najIDpor = 1;
        const Outcome out =
            recordEntry(in, -1, {}, Posting{true, 0, kPurpose}, *c.DefDennik, *c.DennikList, c.DennikDataFile);
        ASSERT_TRUE(out.zapis.has_value());
        c.zapisy.push_back(*out.zapis);
    }

    QTemporaryDir dir;
    QString dataFile;
    QString journal;
    QString record;
    QByteArray saved;
    fixtures::PostingAssociation books;
    mesgo::ScriptedDialogs dialogs;
};

} // namespace

// The journal's save writes the record first, then its own file: the record
// stands before the journal is even begun, and a record that cannot be
// written leaves the journal's file as it was. Each posting is added once.
TEST_F(JournalSave, ThePostingRecordIsWrittenBeforeTheJournalsFile)
{
    post(QStringLiteral("P-3"), 64.06);
    QStringList moments;
    safesave::setMomentObserver([&](safesave::Moment moment, const QString& name) {
        moments << QStringLiteral("%1 %2").arg(moment == safesave::Moment::Written ? "written" : "replaced",
                                               QFileInfo(name).fileName());
    });
    ASSERT_TRUE(QDir(dir.path()).mkdir(QFileInfo(record).fileName()));
    EXPECT_FALSE(kasor::SaveDennikFile(dataFile));
    EXPECT_EQ(fixtures::bytesOf(journal), saved) << "the journal written without its record";
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("zostal nezmenený")));

    ASSERT_TRUE(QDir(dir.path()).rmdir(QFileInfo(record).fileName()));
    moments.clear();
    ASSERT_TRUE(kasor::SaveDennikFile(dataFile));
    ASSERT_GE(moments.size(), 2);
    EXPECT_EQ(moments.first(), QStringLiteral("written dom.acc.platby")) << moments.join(", ").toStdString();
    EXPECT_TRUE(moments.indexOf(QStringLiteral("replaced dom.acc.platby"))
                < moments.indexOf(QStringLiteral("written dom.acc")))
        << moments.join(", ").toStdString();
    EXPECT_TRUE(kasor::context().zapisy.empty());
    const QByteArray once = fixtures::bytesOf(record);
    ASSERT_TRUE(kasor::SaveDennikFile(dataFile));
    EXPECT_EQ(fixtures::bytesOf(record), once);
    EXPECT_EQ(postingrecord::read(record).postings.size(), 1u);
}

// Changes given up after a failed save: the payments they wrote come off
// the accounts, and out of the record where it had taken them (the journal's
// own file failed after it), so the account is as the journal's file.
TEST_F(JournalSave, ChangesGivenUpTakeTheirPaymentsOffTheAccounts)
{
    receive(books, QStringLiteral("P-2"), 64.06, 9.0);
    post(QStringLiteral("P-3"), 64.06);
    post(QStringLiteral("P-4"), 35.0);
    ASSERT_EQ(paymentsOf(books), 3u);
    // The journal's own file fails: a folder in its place.
    ASSERT_TRUE(QFile::remove(journal));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dom.acc")));
    EXPECT_FALSE(kasor::SaveDennikFile(dataFile));
    EXPECT_EQ(postingrecord::read(record).postings.size(), 2u);

    EXPECT_EQ(kasor::takeBackPostings(), 2);
    ASSERT_EQ(paymentsOf(books), 1u);
    EXPECT_EQ(books.account(0).platby[0].datum, kDay + 9.0 / 24.0);
    EXPECT_FALSE(QFile::exists(record));
    EXPECT_TRUE(kasor::context().zapisy.empty());
    EXPECT_EQ(books.flag, 1);
}

namespace {

// The journal window as the program shows it, standing in for the person's
// work on it: what it does between opening and closing.
class WorkingJournalWindow : public QDialog {
public:
    explicit WorkingJournalWindow(std::function<void()> work) : work_(std::move(work)) {}
    int exec() override
    {
        work_();
        return QDialog::Accepted;
    }

private:
    std::function<void()> work_;
};

} // namespace

// The program asks to save the data file after the journal only when the
// owners' accounts hold what the journal wrote on them: payments written
// and taken back again, or written and deleted again, leave nothing to
// save.
TEST(JournalFlag, IsRaisedOnlyWhenPaymentsWrittenOnOwnersAccountsRemain)
{
    struct Case {
        const char* work;
        std::function<void(fixtures::PostingAssociation&)> run;
        int32_t flag;
    };
    const auto post = [](fixtures::PostingAssociation& books, const QString& doklad) {
        kasor::context().zapisy.push_back(receive(books, doklad, 64.06, 10.0));
    };
    const Case cases[] = {
        {"written", [&](fixtures::PostingAssociation& books) { post(books, QStringLiteral("P-3")); }, 1},
        {"written and given up",
         [&](fixtures::PostingAssociation& books) {
             post(books, QStringLiteral("P-3"));
             post(books, QStringLiteral("P-4"));
             EXPECT_EQ(kasor::takeBackPostings(), 2);
         },
         0},
        {"written and deleted again",
         [&](fixtures::PostingAssociation& books) {
             post(books, QStringLiteral("P-3"));
             removeWithPayment(books, QStringLiteral("P-3"));
         },
         0},
        {"one of two given up",
         [&](fixtures::PostingAssociation& books) {
             post(books, QStringLiteral("P-3"));
             kasor::context().zapisy.clear(); // saved with the journal
             post(books, QStringLiteral("P-4"));
             EXPECT_EQ(kasor::takeBackPostings(), 1);
         },
         1},
    };
    mesgo::ScriptedDialogs dialogs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        fixtures::PostingAssociation books;
        receive(books, QStringLiteral("P-1"), 30.0, 8.0); // on the account before
        books.flag = 0;
        kasor::setJournalWindowFactory([&](QWidget*) {
            return std::make_unique<WorkingJournalWindow>([&] { c.run(books); });
        });
        TYpx ypx;
        TProgSetup setup;
        kasor::ShowDennik(nullptr, 0, QString(), nullptr, nullptr, books.bundle, ypx, setup, nullptr, nullptr);
        EXPECT_EQ(books.flag, c.flag);
    }
    kasor::setJournalWindowFactory({});
}

} // namespace journalposting
