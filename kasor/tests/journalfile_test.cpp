// The journal file of a data file read into and written from the library's
// journal: the path beside the data file, the messages for files that
// cannot be read, the refusal to write over them, and the safe save.
#include "kasor/journalfile.h"
#include "testsupport/fixtures/filebytes.h"
#include "kasor/journalformat.h"
#include "kasor/journalpath.h"

#include "testsupport/fixtures/filesizelimit.h"
#include "common/io/fileerror.h"
#include "testsupport/fixtures/journalfiles.h"

#include "mesgo/scripteddialogs.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QSet>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <functional>

namespace {

// Gives each test its own folder, a freshly set up journal in the shared kasor::context() and a
// recorder for the dialogs the code would show. SetUp only makes up the two file names; a test
// that needs a file writes it itself.
class JournalFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        dataFile = dir.filePath("dom.ypx");
        journal = dir.filePath("dom.acc");
        kasor::context().startCall();
        kasor::context().newJournal();
    }
    // The context is shared by all the tests, so the journal set up for one is released before the
    // next begins.
    void TearDown() override { kasor::context().releaseJournal(); }

    QTemporaryDir dir;
    QString dataFile;
    QString journal;
    // Collects the messages instead of opening windows. Tests that check several cases make
    // another one inside the loop or block, which then receives the messages of that case alone.
    mesgo::ScriptedDialogs dialogs;
};

TEST(JournalPath, BesideTheDataFileWithItsCompleteBaseName)
{
    // Only the last extension is replaced, in either case of letters: dom.2024.YPX keeps its
    // "2024". A name without a base, without the dot or with something after .ypx gives no path.
    EXPECT_EQ(journalpath::forDataFile("/data/dom.ypx"), QStringLiteral("/data/dom.acc"));
    EXPECT_EQ(journalpath::forDataFile("/data/dom.2024.YPX"), QStringLiteral("/data/dom.2024.acc"));
    for (const char* name : {"", "/data/dom", "/data/dom.txt", "/data/.ypx", "/data/dom.ypx.bak", "/data/ypx"})
        EXPECT_FALSE(journalpath::forDataFile(QString::fromUtf8(name))) << name;
}

TEST(JournalPath, RescueCopiesNeverReplaceAnEarlierCopy)
{
    QSet<QString> existing;
    // Captures the set by reference, so names added further down are seen by later calls. No real
    // files are needed.
    auto exists = [&existing](const QString& f) { return existing.contains(f); };
    EXPECT_EQ(journalpath::rescueName("/x/Dom.ypx", exists)->path, "/x/ZACHRANENE_Dom.acc");
    // The program's own rescue copy of the data file does not count.
    existing << "/x/ZACHRANENE_Dom.ypx";
    EXPECT_EQ(journalpath::rescueName("/x/Dom.ypx", exists)->path, "/x/ZACHRANENE_Dom.acc");
    existing << "/x/ZACHRANENE_Dom.acc";
    EXPECT_EQ(journalpath::rescueName("/x/Dom.ypx", exists)->path, "/x/ZACHRANENE_1_Dom.acc");
    // Takes all the numbered names up to 50. The next is 51, still given but flagged as beyond the
    // limit, and once that is taken too the count goes on to 52: a rescue copy is never refused
    // for want of a name.
    for (int n = 1; n <= 50; ++n)
        existing << QStringLiteral("/x/ZACHRANENE_%1_Dom.acc").arg(n);
    auto past = journalpath::rescueName("/x/Dom.ypx", exists);
    EXPECT_EQ(past->path, "/x/ZACHRANENE_51_Dom.acc");
    EXPECT_TRUE(past->beyondLimit);
    existing << "/x/ZACHRANENE_51_Dom.acc";
    EXPECT_EQ(journalpath::rescueName("/x/Dom.ypx", exists)->path, "/x/ZACHRANENE_52_Dom.acc");
    EXPECT_FALSE(journalpath::rescueName("", exists));
}

TEST_F(JournalFile, ReadsTheJournalAndKeepsTheClearingItem)
{
    const auto sample = fixtures::sampleJournal();
    ASSERT_TRUE(fixtures::writeBytes(journal, fixtures::journalFileBytes(*sample, 2.01)));
    // Set before the load and looked at after it: reading a journal replaces the account balances
    // but must leave this item alone.
    kasor::context().PocZostatky.priebezna = 77.0;
    QStatusBar status;
    QProgressBar bar;
    bar.hide();
    // The load shows its progress through these pointers when they are set. The bar starts hidden,
    // so the check after the load can tell that it was hidden again.
    kasor::context().SuborStatusBar = &status;
    kasor::context().SuborProgressBar = &bar;
    EXPECT_EQ(kasor::LoadDennikFile(dataFile), kasor::JournalState::Read);
    EXPECT_EQ(kasor::context().DennikList->Count(), 3);
    // Compares the contents, not the pointers: the context holds its own definition, filled from
    // the file.
    EXPECT_EQ(*kasor::context().DefDennik, sample->def);
    EXPECT_EQ(kasor::context().PocZostatky.ucty, sample->balances.ucty);
    EXPECT_EQ(kasor::context().PocZostatky.priebezna, 77.0);
    EXPECT_TRUE(dialogs.shown().empty());
    // The bars are put back when the read is done.
    EXPECT_TRUE(status.currentMessage().isEmpty());
    EXPECT_FALSE(bar.isVisible());

    // Writing gives version 2.02 of the same journal.
    ASSERT_TRUE(kasor::SaveDennikFile(dataFile));
    // Byte for byte the sample as version 2.02, although 2.01 was read: an older journal is raised
    // to the newer version by its next save.
    EXPECT_EQ(fixtures::bytesOf(journal), fixtures::journalFileBytes(*sample, 2.02));
}

TEST_F(JournalFile, NoJournalFileLeavesTheJournalAsSetUp)
{
    EXPECT_EQ(kasor::LoadDennikFile(dataFile), kasor::JournalState::Missing);
    // These 11 columns come from newJournal in SetUp. A missing file leaves them, whereas an
    // unreadable one empties the journal, as the next test shows.
    EXPECT_EQ(kasor::context().DefDennik->penazneCount(), 11);
    EXPECT_TRUE(dialogs.shown().empty());
    // A new journal may be written.
    ASSERT_TRUE(kasor::SaveDennikFile(dataFile));
    EXPECT_TRUE(journalformat::read(fixtures::bytesOf(journal)).ok());
}

TEST_F(JournalFile, AFileThatCannotBeReadIsToldAndNeverWrittenOver)
{
    const auto sample = fixtures::sampleJournal();
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* message;
    };
    // One file is whole but of a version that is not accepted, the other of a good version but
    // three bytes short. The messages differ, the handling is the same.
    const Case cases[] = {
        {"refused version", fixtures::journalFileBytes(*sample, 2.03), "Nesprávna verzia súboru účtovníctva"},
        {"damaged", fixtures::journalFileBytes(*sample, 2.02).chopped(3), "je poškodený"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mesgo::ScriptedDialogs shown;
        ASSERT_TRUE(fixtures::writeBytes(journal, c.bytes));
        // Sets the journal up again for each case. The load before it emptied the columns, and
        // without this the check for 0 would pass even if the second load cleared nothing.
        kasor::context().startCall();
        kasor::context().newJournal();
        EXPECT_EQ(kasor::LoadDennikFile(dataFile), kasor::JournalState::Unreadable);
        ASSERT_EQ(shown.shown().size(), 1u);
        EXPECT_EQ(shown.shown()[0].caption, QStringLiteral("Chyba"));
        EXPECT_TRUE(shown.shown()[0].text.contains(QString::fromUtf8(c.message))) << shown.shown()[0].text.toStdString();
        // The journal is left empty.
        EXPECT_EQ(kasor::context().DefDennik->penazneCount(), 0);
        EXPECT_EQ(kasor::context().DennikList->Count(), 0);
        // The save must refuse, since the journal in memory is empty and would wipe out a file
        // that may still be recovered. The refusal is told too, which makes the second message.
        EXPECT_FALSE(kasor::SaveDennikFile(dataFile));
        EXPECT_EQ(fixtures::bytesOf(journal), c.bytes);
        EXPECT_EQ(shown.shown().size(), 2u);
    }
}

TEST_F(JournalFile, RefusedVersionMessageNamesTheVersionRead)
{
    const auto sample = fixtures::sampleJournal();
    ASSERT_TRUE(fixtures::writeBytes(journal, fixtures::journalFileBytes(*sample, 2.015)));
    kasor::LoadDennikFile(dataFile);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const QString text = dialogs.shown()[0].text;
    // The message is checked in two pieces, "2" and "015", leaving out the decimal sign between
    // them. 2.015 also shows that the third decimal is not rounded away.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Nesprávna verzia súboru účtovníctva (Aktuálna verzia 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("015). Súbor nemôže byť otvorený!")));

    // Bytes that were never written as a version are not shown as a number.
    for (const double damaged : {std::nan(""), 1.36728881426102e+139, -7.5, 1e-300}) {
        ASSERT_TRUE(fixtures::writeBytes(journal, fixtures::journalFileBytes(*sample, damaged)));
        mesgo::ScriptedDialogs told;
        kasor::LoadDennikFile(dataFile);
        ASSERT_EQ(told.shown().size(), 1u);
        EXPECT_EQ(told.shown()[0].text,
                  QStringLiteral("Nesprávna verzia súboru účtovníctva (súbor neuvádza platné číslo verzie, môže byť "
                                 "poškodený). Súbor nemôže byť otvorený!"))
            << damaged;
    }
}

// A folder, or a link to a device, in the journal's place: unreadable,
// told as what it is, never written over.
TEST_F(JournalFile, AFolderOrDeviceInPlaceOfTheJournalIsToldAsWhatItIs)
{
    struct Case {
        const char* what;
        std::function<bool()> make;
        const char* told;
    };
    const Case cases[] = {
        {"folder", [&] { return QDir(dir.path()).mkdir("dom.acc"); }, "pod týmto názvom je priečinok, nie súbor"},
        {"device", [&] { return QFile::link(QStringLiteral("/dev/null"), journal); },
         "pod týmto názvom je zariadenie, nie súbor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case made. Both calls are needed: remove takes away a file or a
        // link but not a folder, rmdir a folder but not a link. For the link it is the link that
        // goes, not the device behind it.
        QFile::remove(journal);
        QDir(dir.path()).rmdir("dom.acc");
        ASSERT_TRUE(c.make());
        mesgo::ScriptedDialogs told;
        EXPECT_EQ(kasor::LoadDennikFile(dataFile), kasor::JournalState::Unreadable);
        ASSERT_EQ(told.shown().size(), 1u);
        EXPECT_TRUE(told.shown()[0].text.contains(QString::fromUtf8(c.told))) << told.shown()[0].text.toStdString();
        // Here too the save must leave alone what stands in the journal's place.
        EXPECT_FALSE(kasor::SaveDennikFile(dataFile));
    }
}

// A save of the journal killed before its rename leaves its temporary file.
// Beside a journal read whole it is cleared; beside none it may be the only
// copy of the entries: it is kept under a name no save clears, and told;
// beside a journal that cannot be read it is kept and named.
TEST_F(JournalFile, WhatASaveCutShortLeftIsClearedOrKeptAndTold)
{
    const auto sample = fixtures::sampleJournal();
    const QByteArray whole = fixtures::journalFileBytes(*sample, 2.02);
    // The journal's name with the ending of a save's temporary file. The load has to recognise it
    // by this pattern, since the last six characters vary.
    const QString left = journal + QStringLiteral(".ukladanie-Ab12Cd");
    {
        SCOPED_TRACE("beside a journal read whole");
        ASSERT_TRUE(fixtures::writeBytes(journal, whole));
        // Just the first 100 bytes, as from a save stopped part-way. The journal beside it is
        // whole, so nothing is lost by clearing this one, and nothing is said.
        ASSERT_TRUE(fixtures::writeBytes(left, whole.left(100)));
        mesgo::ScriptedDialogs told;
        EXPECT_EQ(kasor::LoadDennikFile(dataFile), kasor::JournalState::Read);
        EXPECT_TRUE(told.shown().empty());
        EXPECT_FALSE(QFile::exists(left));
    }
    {
        SCOPED_TRACE("beside a journal that cannot be read");
        ASSERT_TRUE(fixtures::writeBytes(journal, "poskodeny"));
        // This time the temporary file is the whole journal and the .acc is the broken one, so
        // deleting it would destroy the good copy. It stays under its own name, which the message
        // gives.
        ASSERT_TRUE(fixtures::writeBytes(left, whole));
        mesgo::ScriptedDialogs told;
        EXPECT_EQ(kasor::LoadDennikFile(dataFile), kasor::JournalState::Unreadable);
        ASSERT_EQ(told.shown().size(), 1u);
        EXPECT_TRUE(told.shown()[0].text.contains(left)) << told.shown()[0].text.toStdString();
        EXPECT_EQ(fixtures::bytesOf(left), whole);
    }
    {
        SCOPED_TRACE("beside no journal");
        // Relies on the block above: its temporary file is still there and now stands without a
        // journal. The order of the blocks must stay.
        ASSERT_TRUE(QFile::remove(journal));
        // The load above ended as unreadable and left the journal empty; a new one is set up so
        // that the save at the end is allowed.
        kasor::context().startCall();
        kasor::context().newJournal();
        mesgo::ScriptedDialogs told;
        EXPECT_EQ(kasor::LoadDennikFile(dataFile), kasor::JournalState::Missing);
        const QString kept = journal + QStringLiteral(".nedokoncene");
        ASSERT_EQ(told.shown().size(), 1u);
        EXPECT_TRUE(told.shown()[0].text.contains(kept)) << told.shown()[0].text.toStdString();
        // Renamed, not copied: the old name is gone and the bytes are the same under the new one.
        EXPECT_FALSE(QFile::exists(left));
        EXPECT_EQ(fixtures::bytesOf(kept), whole);
        // The new journal's save leaves it as it is.
        ASSERT_TRUE(kasor::SaveDennikFile(dataFile));
        EXPECT_EQ(fixtures::bytesOf(kept), whole);
    }
}

TEST_F(JournalFile, ADataFileNotNamedYpxHasNoJournal)
{
    const QString other = dir.filePath("dom.txt");
    // Without the .ypx extension there is no journal path, so both the load and the save stop with
    // a message and no file appears in the folder.
    EXPECT_EQ(kasor::LoadDennikFile(other), kasor::JournalState::NoPath);
    EXPECT_FALSE(kasor::SaveDennikFile(other));
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("nemá príponu .ypx")));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    // An empty name does nothing.
    EXPECT_FALSE(kasor::SaveDennikFile(QString()));
    EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST_F(JournalFile, AFailedWriteIsReportedAndTheOldFileStays)
{
    const auto sample = fixtures::sampleJournal();
    const QByteArray old = fixtures::journalFileBytes(*sample, 2.0);
    ASSERT_TRUE(fixtures::writeBytes(journal, old));
    // The load comes first so that the save is stopped by the full disk alone and not by an unread
    // journal.
    ASSERT_EQ(kasor::LoadDennikFile(dataFile), kasor::JournalState::Read);
    // The disk fills up part-way through the new file.
    bool saved = true;
    {
        // Half the size of the old file, so the write starts and then fails. The limit ends with
        // the block, before the checks, so that it affects nothing but the save; `saved` is
        // declared outside to carry the result out.
        fixtures::FileSizeLimit limit{rlim_t(old.size() / 2)};
        ASSERT_TRUE(limit.ok());
        saved = kasor::SaveDennikFile(dataFile);
    }
    EXPECT_FALSE(saved);
    // The new contents go to a temporary file and replace the journal only when complete, so a
    // failed save leaves the old bytes whole.
    EXPECT_EQ(fixtures::bytesOf(journal), old);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("sa nepodarilo uložiť")));
    // The reason in Slovak, the sentence closed once.
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral(" (") + fileerror::reason(EFBIG) + QStringLiteral(").")))
        << dialogs.shown()[0].text.toStdString();
    // The reason is put in brackets inside a sentence that ends with its own full stop, so it must
    // bring none along.
    EXPECT_FALSE(dialogs.shown()[0].text.contains(QStringLiteral(".).")));
}

TEST_F(JournalFile, EntriesOnMissingAccountsAreWarnedAboutOnce)
{
    // Two entries on a bank account that the journal does not define. One message has to cover
    // both, however many such entries there are.
    fixtures::SampleJournal j;
    j.entries.Add(fixtures::journalEntry(
        1.0, {fixtures::journalValue(dennikid::kBankaPrijem, dennikskupina::kBanka, 5.0, true, 1, 4)}));
    j.entries.Add(fixtures::journalEntry(
        2.0, {fixtures::journalValue(dennikid::kBankaPrijem, dennikskupina::kBanka, 5.0, true, 1, 4)}));
    ASSERT_TRUE(fixtures::writeBytes(journal, fixtures::journalFileBytes(j, 2.02)));
    EXPECT_EQ(kasor::LoadDennikFile(dataFile), kasor::JournalState::Read);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Upozornenie!"));
    EXPECT_EQ(dialogs.shown()[0].kind, 5);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Jeden alebo viac záznamov sú priradené ku neexistujúcemu účtu. Tento účet bol "
                             "pravdepodobne vymazaný.\n\nChybné platby sú v tabuľke podfarbené červenou farbou. "
                             "Pomocou editácie priraďte platbu novému účtu alebo riadok vymažte."));
    // The entries are kept in spite of the warning: the user is told to assign them to another
    // account or delete them, which needs them in the table.
    EXPECT_EQ(kasor::context().DennikList->Count(), 2);
}

} // namespace
