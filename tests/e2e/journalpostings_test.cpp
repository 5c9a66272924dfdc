// A payment the journal writes into an owner's account reaches the data
// file only with its save. Declined, and the program closed, the closing
// question says what the data file will miss and the next opening names it
// and offers to post it again; Enter keeps both files byte for byte.
// "Uložiť ako" takes the journal along, and never writes over a journal the
// new name already has unasked. Each walk is done through the program's own
// windows on a copy of the example.
#include "exampleyear.h"
#include "roadchecks.h"
#include "roadscenario.h"
#include "roaddriver.h"
#include "roadprogram.h"

#include "kasor/journalformat.h"
#include "kasor/journalposting.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/settings/progsetup.h"
#include "common/ui/buttongroup.h"
#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/filebytes.h"
#include "ypx/shell/mainform.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using road::act;

using road::sk;

bool mentions(const QString& text, const QStringList& parts)
{
    // Every part, wherever it stands.
    for (const QString& part : parts)
        if (!text.contains(part))
            return false;
    return true;
}

class JournalPostings : public ExampleYear {
protected:
    void SetUp() override
    {
        ExampleYear::SetUp();
        kovacova = ownerIndex(1, 2, sk("Kováčová"));
        ASSERT_GE(kovacova, 0);
        main().setup().progEnd = false;
        main().setup().autoCloseSave = true;
        main().setup().saveAsk = true;
    }
    QString journalFile() const { return folder.filePath(QStringLiteral("pod-hajom.acc")); }
    QString recordFile() const { return journalFile() + QStringLiteral(".platby"); }

    // A cash receipt (64,06 unless given) from Kováčová in the journal,
    // written on her account as well; the question to save the data file
    // after it answered "Nie".
    void postInJournal(const QString& doklad = QStringLiteral("P-2"), const QString& suma = QStringLiteral("64,06"))
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kNo);
        receiptInJournal(doklad, suma);
        road::requireNoMessages(dialogs, QStringLiteral("the journal"), 1);
        road::requireText(dialogs.shown().back().caption, QStringLiteral("Výstraha !"),
                          QStringLiteral("the question after the journal"));
    }
    // The journal opened, the receipt recorded, the journal closed; what is
    // asked on the way is the caller's.
    void receiptInJournal(const QString& doklad, const QString& suma)
    {
        road::withModal(
            QStringLiteral("FDennik"), [this]() { road::command(main(), QStringLiteral("Peandennk1")); },
            [&](QWidget& journal) {
                road::withModal(
                    QStringLiteral("FAddDel"),
                    [&journal]() {
                        auto& cash = road::find<TButtonGroup>(journal, QStringLiteral("BtSet2"));
                        QTest::mouseClick(&cash, Qt::LeftButton, Qt::NoModifier, cash.itemRect(0).center());
                    },
                    [&](QWidget& dialog) {
                        road::type(dialog, QStringLiteral("CisloDok"), doklad);
                        road::type(dialog, QStringLiteral("Popis"), sk("Kováčová záloha"));
                        road::type(dialog, QStringLiteral("Suma"), suma);
                        road::type(dialog, QStringLiteral("ENumBytu"), QStringLiteral("2"));
                        auto& owners = road::find<QComboBox>(dialog, QStringLiteral("CBMeno"));
                        const QString wanted = QStringLiteral("%1-%2-%3 %4")
                                                   .arg(model().ypx.kod, 2, 10, QLatin1Char('0'))
                                                   .arg(owner().id, 6, 10, QLatin1Char('0'))
                                                   .arg(owner().idPor, 3, 10, QLatin1Char('0'))
                                                   .arg(owner().priezvisko);
                        road::require(QTest::qWaitFor([&]() { return owners.findText(wanted) >= 0; }, 3000),
                                      QStringLiteral("the flat does not offer \"%1\"").arg(wanted));
                        road::choose(owners, wanted);
                        road::choose(dialog, QStringLiteral("cbType"), model().plText[0]);
                        road::check(dialog, QStringLiteral("cbAutoAktualOsUcet"), true);
                        auto& ok = road::find<QAbstractButton>(dialog, QStringLiteral("BtUse"));
                        road::require(QTest::qWaitFor([&ok]() { return ok.isEnabled(); }, 3000),
                                      QStringLiteral("the receipt cannot be recorded"));
                        road::click(ok);
                    });
                road::click(journal, QStringLiteral("ButtonStorno"));
            });
    }
    // The journal's entry of that voucher deleted, "Áno" to removing its
    // payment from her account too; "Nie" to saving the data file after.
    void deleteInJournal(const QString& doklad)
    {
        mesgo::ScriptedDialogs dialogs;
        for (int answer : {mesgo::kYes, mesgo::kYes, mesgo::kNo})
            dialogs.answer(answer);
        road::withModal(
            QStringLiteral("FDennik"), [this]() { road::command(main(), QStringLiteral("Peandennk1")); },
            [&](QWidget& journal) {
                auto& grid = road::find<QTableView>(journal, QStringLiteral("TabPrehlad"));
                int row = -1;
                for (int r = 0; r < grid.model()->rowCount(); ++r)
                    if (grid.model()->index(r, 1).data().toString() == doklad)
                        row = r;
                road::require(row >= 0, QStringLiteral("the journal lists no %1").arg(doklad));
                QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier,
                                  grid.visualRect(grid.model()->index(row, 1)).center());
                QTest::keyClick(&grid, Qt::Key_Delete);
                road::click(journal, QStringLiteral("ButtonStorno"));
            });
        road::requireNoMessages(dialogs, QStringLiteral("the deletion"), 3);
    }
    // The file opened again in the program that runs; what it asked.
    std::vector<mesgo::ShownDialog> openHere(const QString& name)
    {
        std::vector<mesgo::ShownDialog> asked;
        EXPECT_TRUE(act([&]() {
            mesgo::ScriptedDialogs dialogs;
            dialogs.answer(mesgo::kNo);
            filedialogs::Scripted files;
            files.choose(name);
            road::command(main(), QStringLiteral("Otvori1"));
            asked = dialogs.shown();
        }));
        kovacova = ownerIndex(1, 2, sk("Kováčová"));
        return asked;
    }
    const Najomnik& owner() const { return *model().NajomniciList.Items(kovacova); }
    // Her card on December.
    void showHerDecember() const
    {
        select(kovacova);
        month(12);
    }

    // The program closed as the person closes it; the question whether to
    // save answered `answer`. What the question said.
    mesgo::ShownDialog closeProgram(int answer)
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(answer);
        main().close();
        EXPECT_EQ(dialogs.shown().size(), 1u);
        program.reset();
        return dialogs.shown().empty() ? mesgo::ShownDialog{} : dialogs.shown().front();
    }
    // The program started again and the file opened; the answers given to
    // what it asks on the way. What it asked.
    std::vector<mesgo::ShownDialog> openAgain(const QString& name, const std::vector<int>& answers = {})
    {
        std::vector<mesgo::ShownDialog> asked;
        // One program at a time, as on the desktop: the one still running
        // ends first, so the libraries it loaded are not unloaded under the
        // next one that loaded them again.
        program.reset();
        EXPECT_TRUE(act([&]() {
            program = std::make_unique<road::Program>(folder.path());
            mesgo::ScriptedDialogs dialogs;
            for (int a : answers)
                dialogs.answer(a);
            filedialogs::Scripted files;
            files.choose(name);
            road::command(program->main(), QStringLiteral("Otvori1"));
            asked = dialogs.shown();
        }));
        kovacova = ownerIndex(1, 2, sk("Kováčová"));
        return asked;
    }
    // The journal's entries that posted Kováčová's receipt and her payment
    // rows of that day and amount, as the files hold them.
    void expectJournalAndAccountAgree(bool paid)
    {
        ASSERT_TRUE(act([&]() { showHerDecember(); }));
        const std::optional<journalformat::Journal> journal = journalformat::readFile(journalFile());
        ASSERT_TRUE(journal.has_value());
        TDataFile bundle = model().bundle();
        int posted = 0;
        for (const auto& entry : journal->entries)
            if (entry->najID == owner().id && entry->najIDpor == owner().idPor
                && journalposting::findPostedPayment(*entry, bundle).found())
                ++posted;
        EXPECT_EQ(posted, paid ? 1 : 0);
        EXPECT_EQ(label("Spolu"), paid ? sk("64,06 €") : sk("0,00 €"));
    }

    // Her receipt posted in the journal, the save declined after it and at
    // closing: the closing question names it; the files as the program left
    // them are kept in `data` and `journal`.
    void postDeclineAndClose()
    {
        ASSERT_TRUE(act([&]() { showHerDecember(); }));
        EXPECT_EQ(label("Spolu"), sk("0,00 €"));
        ASSERT_TRUE(act([&]() { postInJournal(); }));
        EXPECT_EQ(label("Spolu"), sk("64,06 €"));
        EXPECT_TRUE(QFile::exists(recordFile()));
        const mesgo::ShownDialog closing = closeProgram(mesgo::kNo);
        EXPECT_TRUE(closing.text.startsWith(sk("Uložiť údaje pred ukončením programu?"))) << closing.text.toStdString();
        EXPECT_TRUE(mentions(closing.text, {sk("ktoré súbor spoločenstva"), sk("ešte nemá"), QStringLiteral("P-2"),
                                            sk("Kováčová Mária"), QStringLiteral("28.12.2026"),
                                            sk("platba 64,06 €")}))
            << closing.text.toStdString();
        data = fixtures::bytesOf(file);
        journal = fixtures::bytesOf(journalFile());
    }
    // The opening's question: it names the receipt, Enter answers "Nie".
    void expectOffered(const std::vector<mesgo::ShownDialog>& asked)
    {
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].caption, QStringLiteral("Upozornenie"));
        EXPECT_EQ(asked[0].enter, mesgo::DefaultAnswer::No);
        EXPECT_TRUE(mentions(asked[0].text, {sk("nemá"), QStringLiteral("P-2"), sk("Kováčová Mária"),
                                             sk("platba 64,06 €"), sk("Zapísať ich na osobné účty vlastníkov znova?")}))
            << asked[0].text.toStdString();
    }

    int kovacova = -1;
    QByteArray data;
    QByteArray journal;
};


} // namespace

// Kováčová's December: 64,06 received in cash, written in the journal and on
// her account; the data file's save declined after the journal, and at
// closing. The closing question says the data file will miss it; the next
// opening names it. Enter there leaves both files byte for byte and ends
// the matter.
TEST_F(JournalPostings, APostingTheDataFileNeverTookIsToldAndEnterKeepsBothFiles)
{
    ASSERT_NO_FATAL_FAILURE(postDeclineAndClose());
    const std::vector<mesgo::ShownDialog> asked = openAgain(file, {mesgo::kNo});
    ASSERT_NO_FATAL_FAILURE(expectOffered(asked));
    EXPECT_EQ(fixtures::bytesOf(file), data);
    EXPECT_EQ(fixtures::bytesOf(journalFile()), journal);
    expectJournalAndAccountAgree(false);
    // Ended: no record, nothing asked again.
    EXPECT_FALSE(QFile::exists(recordFile()));
    EXPECT_TRUE(openAgain(file).empty());
}

// "Áno" at the opening posts it again: her account and the journal agree,
// and the data file holds it once it is saved.
TEST_F(JournalPostings, APostingTheDataFileNeverTookIsPostedAgain)
{
    ASSERT_NO_FATAL_FAILURE(postDeclineAndClose());
    const std::vector<mesgo::ShownDialog> asked = openAgain(file, {mesgo::kYes});
    ASSERT_NO_FATAL_FAILURE(expectOffered(asked));
    EXPECT_EQ(fixtures::bytesOf(file), data);
    EXPECT_EQ(fixtures::bytesOf(journalFile()), journal);
    expectJournalAndAccountAgree(true);
    // The data file lacks it until it is saved.
    EXPECT_TRUE(QFile::exists(recordFile()));
    {
        mesgo::ScriptedDialogs dialogs;
        road::command(main(), QStringLiteral("Uloi1"));
        EXPECT_TRUE(dialogs.shown().empty());
    }
    EXPECT_FALSE(QFile::exists(recordFile()));
    EXPECT_TRUE(openAgain(file).empty());
    expectJournalAndAccountAgree(true);
}

// A program that ends without its closing (killed, crashed) leaves the
// record on the disk: the next opening asks all the same.
TEST_F(JournalPostings, AProgramEndedWithoutClosingLeavesTheQuestionToTheNextOpening)
{
    ASSERT_TRUE(act([&]() {
        showHerDecember();
        postInJournal();
    }));
    data = fixtures::bytesOf(file);
    program.reset();
    const std::vector<mesgo::ShownDialog> asked = openAgain(file, {mesgo::kNo});
    ASSERT_NO_FATAL_FAILURE(expectOffered(asked));
    EXPECT_EQ(fixtures::bytesOf(file), data);
}

// The payment the journal wrote, deleted from her account on purpose before
// the program is closed unsaved: the closing question does not count it,
// and the next opening does not ask about it.
TEST_F(JournalPostings, APaymentDeletedOnPurposeIsNotAskedAbout)
{
    ASSERT_TRUE(act([&]() {
        showHerDecember();
        postInJournal();
    }));
    ASSERT_TRUE(act([&]() {
        auto& grid = road::find<QTableWidget>(main(), QStringLiteral("TabPlatby"));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualItemRect(grid.item(1, 1)).center());
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kYes);
        road::command(main(), QStringLiteral("Vymazaplatbu1"));
    }));
    EXPECT_EQ(label("Spolu"), sk("0,00 €"));
    const mesgo::ShownDialog closing = closeProgram(mesgo::kNo);
    EXPECT_EQ(closing.text, sk("Uložiť údaje pred ukončením programu?"));
    EXPECT_FALSE(QFile::exists(recordFile()));
    EXPECT_TRUE(openAgain(file).empty());
}

// "Uložiť ako" under a new name takes the journal along, with the posting
// in it: the new file's journal opens with it, and the new file asks
// nothing. A name that has a journal of its own keeps it unless the person
// says otherwise; Enter keeps it byte for byte.
TEST_F(JournalPostings, SavedUnderANewNameTheJournalGoesAlongButNeverOverAnother)
{
    ASSERT_TRUE(act([&]() {
        showHerDecember();
        postInJournal();
    }));
    const QByteArray journal = fixtures::bytesOf(journalFile());
    const QByteArray data = fixtures::bytesOf(file);
    const QString a1 = folder.filePath(QStringLiteral("a1.ypx"));
    const QString a1Journal = folder.filePath(QStringLiteral("a1.acc"));
    {
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        files.choose(a1);
        road::command(main(), QStringLiteral("Uloiako1"));
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].caption, sk("Informácia"));
        EXPECT_TRUE(mentions(dialogs.shown()[0].text, {QDir::toNativeSeparators(journalFile()),
                                                       QDir::toNativeSeparators(a1Journal), sk("skopíroval")}))
            << dialogs.shown()[0].text.toStdString();
    }
    EXPECT_EQ(fixtures::bytesOf(a1Journal), journal);
    EXPECT_EQ(fixtures::bytesOf(journalFile()), journal);
    EXPECT_EQ(fixtures::bytesOf(file), data);
    EXPECT_EQ(QFile::permissions(a1Journal) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    // Another name with a journal of its own: asked, Enter keeps it.
    const QString a2 = folder.filePath(QStringLiteral("a2.ypx"));
    const QString a2Journal = folder.filePath(QStringLiteral("a2.acc"));
    ASSERT_TRUE(fixtures::writeBytes(a2Journal, QByteArray("ine spolocenstvo")));
    {
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        files.choose(a2);
        road::command(main(), QStringLiteral("Uloiako1"));
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::No);
        EXPECT_TRUE(dialogs.shown()[0].text.contains(sk("Nahradiť peňažný denník"))) << dialogs.shown()[0].text.toStdString();
    }
    EXPECT_EQ(fixtures::bytesOf(a2Journal), QByteArray("ine spolocenstvo"));
    EXPECT_TRUE(QFile::exists(a2));

    // The first new file: opened with its journal, which shows the receipt.
    closeProgram(mesgo::kNo);
    EXPECT_TRUE(openAgain(a1).empty());
    ASSERT_TRUE(act([&]() { showHerDecember(); }));
    EXPECT_EQ(label("Spolu"), sk("64,06 €"));
    bool listed = false;
    ASSERT_TRUE(act([&]() {
        road::withModal(
            QStringLiteral("FDennik"), [this]() { road::command(main(), QStringLiteral("Peandennk1")); },
            [&](QWidget& window) {
                auto& grid = road::find<QTableView>(window, QStringLiteral("TabPrehlad"));
                for (int r = 0; r < grid.model()->rowCount(); ++r)
                    listed = listed || grid.model()->index(r, 1).data().toString() == QStringLiteral("P-2");
                road::click(window, QStringLiteral("ButtonStorno"));
            });
    }));
    EXPECT_TRUE(listed);
}

// P-2 of 64,06 saved on her account; P-3, also 64,06 that day, posted from
// the journal and the data not saved. The closing names P-3, the next
// opening asks about it although an equal payment is there, and "Áno" makes
// the account and the journal agree: two payments, two entries.
TEST_F(JournalPostings, AnEqualPaymentAlreadySavedIsNotTakenForThePosting)
{
    ASSERT_TRUE(act([&]() {
        showHerDecember();
        postInJournal();
        mesgo::ScriptedDialogs dialogs;
        road::command(main(), QStringLiteral("Uloi1"));
        road::requireNoMessages(dialogs, QStringLiteral("the save"));
        postInJournal(QStringLiteral("P-3"));
    }));
    EXPECT_EQ(label("Spolu"), sk("128,12 €"));
    const mesgo::ShownDialog closing = closeProgram(mesgo::kNo);
    EXPECT_TRUE(mentions(closing.text, {sk("ešte nemá"), QStringLiteral("P-3"), sk("platba 64,06 €")}))
        << closing.text.toStdString();
    EXPECT_FALSE(closing.text.contains(QStringLiteral("P-2"))) << closing.text.toStdString();

    const std::vector<mesgo::ShownDialog> asked = openAgain(file, {mesgo::kYes});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(mentions(asked[0].text, {QStringLiteral("P-3"), sk("platba 64,06 €")})) << asked[0].text.toStdString();
    ASSERT_TRUE(act([&]() { showHerDecember(); }));
    EXPECT_EQ(label("Spolu"), sk("128,12 €"));
    const std::optional<journalformat::Journal> journal = journalformat::readFile(journalFile());
    ASSERT_TRUE(journal.has_value());
    int entries = 0;
    for (const auto& entry : journal->entries)
        entries += entry->najID == owner().id && entry->najIDpor == owner().idPor ? 1 : 0;
    EXPECT_EQ(entries, 2);
}

// P-3 of 70,00 posted, the data not saved, then its entry deleted in the
// journal with "Áno" to removing the payment from her account: neither file
// has it, so the closing question names nothing, and the next opening asks
// nothing.
TEST_F(JournalPostings, APostingRemovedAgainIsNamedNowhere)
{
    ASSERT_TRUE(act([&]() {
        showHerDecember();
        postInJournal(QStringLiteral("P-3"), QStringLiteral("70,00"));
    }));
    EXPECT_EQ(label("Spolu"), sk("70,00 €"));
    ASSERT_TRUE(act([&]() { deleteInJournal(QStringLiteral("P-3")); }));
    EXPECT_EQ(label("Spolu"), sk("0,00 €"));
    const mesgo::ShownDialog closing = closeProgram(mesgo::kNo);
    EXPECT_EQ(closing.text, sk("Uložiť údaje pred ukončením programu?"));
    EXPECT_TRUE(openAgain(file).empty());
}

// P-2 posted and the data file saved with it; then its entry deleted in the
// journal with "Áno" to removing the payment from her account, and the data
// file left unsaved: the closing question and the next opening say that the
// journal deleted it, and "Áno" deletes it again.
TEST_F(JournalPostings, APaymentDeletedAndNotSavedIsToldAsDeleted)
{
    ASSERT_TRUE(act([&]() {
        showHerDecember();
        postInJournal();
        mesgo::ScriptedDialogs dialogs;
        road::command(main(), QStringLiteral("Uloi1"));
        road::requireNoMessages(dialogs, QStringLiteral("the save"));
    }));
    ASSERT_TRUE(act([&]() { deleteInJournal(QStringLiteral("P-2")); }));
    EXPECT_EQ(label("Spolu"), sk("0,00 €"));
    const mesgo::ShownDialog closing = closeProgram(mesgo::kNo);
    EXPECT_TRUE(mentions(closing.text, {sk("vymazal z osobných účtov vlastníkov"), sk("ešte má"), QStringLiteral("P-2"),
                                        sk("platba 64,06 € vymazaná")}))
        << closing.text.toStdString();
    EXPECT_FALSE(closing.text.contains(sk("zapísal"))) << closing.text.toStdString();

    const std::vector<mesgo::ShownDialog> asked = openAgain(file, {mesgo::kYes});
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(mentions(asked[0].text, {sk("vymazal z osobných účtov vlastníkov"), sk("platba 64,06 € vymazaná"),
                                         sk("Vymazať ich z osobných účtov vlastníkov znova?")}))
        << asked[0].text.toStdString();
    EXPECT_FALSE(asked[0].text.contains(sk("Zapísať"))) << asked[0].text.toStdString();
    ASSERT_TRUE(act([&]() { showHerDecember(); }));
    EXPECT_EQ(label("Spolu"), sk("0,00 €"));
}

// The journal cannot be saved (a folder stands where its record of postings
// goes); the receipt posted, "Nie" to trying again: the journal's changes
// are dropped and the payment comes off her account with them, so the data
// file, saved, holds what the journal holds.
TEST_F(JournalPostings, AJournalSaveGivenUpTakesItsPaymentsOffTheAccount)
{
    const QByteArray journalBefore = fixtures::bytesOf(journalFile());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QFileInfo(recordFile()).fileName()));
    ASSERT_TRUE(act([&]() { showHerDecember(); }));
    std::vector<mesgo::ShownDialog> told;
    ASSERT_TRUE(act([&]() {
        mesgo::ScriptedDialogs dialogs;
        for (int answer : {mesgo::kNo, mesgo::kNo, mesgo::kNo})
            dialogs.answer(answer);
        receiptInJournal(QStringLiteral("P-2"), QStringLiteral("64,06"));
        told = dialogs.shown();
    }));
    ASSERT_GE(told.size(), 2u);
    EXPECT_TRUE(told[0].text.contains(sk("nepodarilo uložiť"))) << told[0].text.toStdString();
    EXPECT_TRUE(told[1].text.contains(sk("Skúsiť ho uložiť znova?")));
    EXPECT_TRUE(told[1].text.contains(sk("sa vrátia späť"))) << told[1].text.toStdString();
    EXPECT_EQ(label("Spolu"), sk("0,00 €"));
    EXPECT_EQ(fixtures::bytesOf(journalFile()), journalBefore);
    {
        mesgo::ScriptedDialogs dialogs;
        road::command(main(), QStringLiteral("Uloi1"));
    }
    ASSERT_TRUE(QDir(folder.path()).rmdir(QFileInfo(recordFile()).fileName()));
    EXPECT_TRUE(openAgain(file).empty());
    expectJournalAndAccountAgree(false);
}

// A folder where the record of postings goes cannot be read or removed: the
// person is told so once, and the next opening in that run says nothing.
TEST_F(JournalPostings, ARecordThatCannotBeRemovedIsToldOnce)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir(QFileInfo(recordFile()).fileName()));
    const QString record = QDir::toNativeSeparators(recordFile());
    const auto aboutRecord = [&record](const std::vector<mesgo::ShownDialog>& shown) {
        std::vector<QString> texts;
        for (const mesgo::ShownDialog& d : shown)
            if (d.text.contains(record))
                texts.push_back(d.text);
        return texts;
    };
    const std::vector<QString> first = aboutRecord(openHere(file));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_TRUE(mentions(first[0], {sk("sa nepodarilo odstrániť"), sk("priečinok")})) << first[0].toStdString();
    EXPECT_FALSE(first[0].contains(sk("Záznam sa odstránil")));
    EXPECT_TRUE(aboutRecord(openHere(file)).empty());
    EXPECT_TRUE(QFileInfo(recordFile()).isDir());
}
