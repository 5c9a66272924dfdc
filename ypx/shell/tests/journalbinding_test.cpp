// The journal library as the program binds it at start from its own folder,
// and the currency conversion of a real journal file with the next save of
// the data file: the journal refused meanwhile, conversions that cancel out
// leaving it as it was, a file closed unsaved leaving it untouched.
#include "fixtureassociation.h"
#include "testsupport/fixtures/filebytes.h"
#include "startedprogram.h"

#include "kasor/journalformat.h"
#include "testsupport/fixtures/journalfiles.h"

#include "common/model/model.h"
#include "common/model/typx.h"
#include "common/settings/progsetup.h"
#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "ypx/app/journalconversion.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(JournalLibrary, TheProgramBindsItFromItsOwnFolder)
{
    FixedToday today;
    StartedProgram p{StartedProgram::Real{}};
    const TBoundLibraries& libs = p.program->libraries();
    EXPECT_TRUE(libs.isLoaded(TBoundLibraries::Kasor));
    EXPECT_TRUE(libs.ShowDennik.bound);
    EXPECT_TRUE(libs.getNaklady.bound);
    EXPECT_TRUE(libs.prepocKonverzMena.bound);
    EXPECT_TRUE(libs.exportForNewYear.bound);
    for (const QString& error : p.errors)
        EXPECT_FALSE(error.contains(QStringLiteral("kasor"))) << error.toStdString();
}

TEST(JournalLibrary, TheJournalIsConvertedWithTheNextSaveOfTheDataFile)
{
    FixedToday today;
    QTemporaryDir data;
    const auto sample = fixtures::sampleJournal();
    {
        QFile journal(data.filePath("dom.acc"));
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        journal.write(fixtures::journalFileBytes(*sample, 2.02));
    }
    StartedProgram p{StartedProgram::Real{}};
    fillFixtureAssociation(p.program->model(), 3);
    TYpx euro = p.program->model().ypx;
    euro.hlavnaMena = 1;
    euro.kurz = 30.126;
    p.main()->convertJournalOnSave(euro, {});
    mesgo::ScriptedDialogs dialogs;
    const QString name = data.filePath("dom.ypx");
    ASSERT_EQ(p.main()->SaveAsF1(name, 1), name);
    EXPECT_TRUE(dialogs.shown().empty());

    QFile journal(data.filePath("dom.acc"));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const journalformat::ReadResult read = journalformat::read(journal.readAll());
    ASSERT_TRUE(read.ok());
    EXPECT_DOUBLE_EQ(read.journal.balances.pokladnica, 150.5 / 30.126);
    EXPECT_DOUBLE_EQ(read.journal.entries.Items(1)->vydavky.at(0).suma, 1000.0 / 30.126);
    EXPECT_EQ(read.journal.entries.Items(1)->penazne.at(0).suma, 45300.0);
}

namespace {

journalformat::Journal journalIn(const QString& path)
{
    journalformat::ReadResult read = journalformat::read(fixtures::bytesOf(path));
    EXPECT_TRUE(read.ok()) << path.toStdString();
    return std::move(read.journal);
}

// How often the journal window was asked for; the real one would wait for
// the person.
int journalsShown = 0;
void countJournal(QWidget*, int, const QString&, QStatusBar*, QProgressBar*, TDataFile&, TYpx&, TProgSetup&,
                  boundfn::GetObratList, boundfn::AktualStavUctu)
{
    ++journalsShown;
}

// The program with the real journal library and writer, the sample journal
// beside "dom.ypx" and that file's association open in the window.
class JournalConversion : public ::testing::Test {
protected:
    JournalConversion()
    {
        journalsShown = 0;
        EXPECT_TRUE(fixtures::writeBytes(journalFile(), fixtures::journalFileBytes(*fixtures::sampleJournal(), 2.02)));
        original = fixtures::bytesOf(journalFile());
        openAssociation();
        p.main()->libraries().ShowDennik = {&countJournal, true};
    }
    QString dataFile() const { return data.filePath(QStringLiteral("dom.ypx")); }
    QString journalFile() const { return data.filePath(QStringLiteral("dom.acc")); }
    // As the program shows a data file it has read.
    void openAssociation()
    {
        fillFixtureAssociation(p.program->model(), 4);
        p.program->model().fileName = dataFile();
        p.main()->showLoadedModel();
    }
    // The association settings' conversion, to the euro or to crowns.
    void convert(int32_t mainCurrency)
    {
        TYpx ypx = p.program->model().ypx;
        ypx.hlavnaMena = mainCurrency;
        ypx.kurz = 30.126;
        p.main()->convertJournalOnSave(ypx, {});
    }
    void command(const char* name)
    {
        QAction* action = p.main()->findChild<QAction*>(QLatin1String(name));
        ASSERT_TRUE(action) << name;
        ASSERT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }

    FixedToday today;
    QTemporaryDir data;
    StartedProgram p{StartedProgram::Real{}};
    QByteArray original;
};

constexpr int32_t kKoruny = 0;
constexpr int32_t kEuro = 1;

} // namespace

TEST_F(JournalConversion, AConversionAndItsWayBackLeaveTheJournalAsItWas)
{
    mesgo::ScriptedDialogs dialogs;
    convert(kEuro);
    convert(kKoruny);
    EXPECT_FALSE(p.main()->journalConversionWaits());
    command("Uloi1");
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(QFileInfo::exists(dataFile()));
    EXPECT_EQ(fixtures::bytesOf(journalFile()), original);
}

// The journal in the old currency is refused until the data file's save
// converts it; a failed save leaves it waiting; after the save the old
// entries are divided once and an entry made afterwards keeps its amount.
TEST_F(JournalConversion, TheJournalWaitsForTheSaveAndIsDividedOnce)
{
    convert(kEuro);
    {
        mesgo::ScriptedDialogs dialogs;
        command("Peandennk1");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, journalconversion::waitsForSaveMessage());
        EXPECT_EQ(journalsShown, 0);
    }
    {
        // A directory where the data file goes: the save fails.
        ASSERT_TRUE(QDir(data.path()).mkdir(QStringLiteral("dom.ypx")));
        mesgo::ScriptedDialogs dialogs;
        command("Uloi1");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Údaje sa nepodarilo uložiť.")));
        EXPECT_EQ(fixtures::bytesOf(journalFile()), original);
        EXPECT_TRUE(p.main()->journalConversionWaits());
        ASSERT_TRUE(QDir(data.path()).rmdir(QStringLiteral("dom.ypx")));
    }
    {
        mesgo::ScriptedDialogs dialogs;
        command("Uloi1");
        command("Peandennk1");
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(journalsShown, 1);
    }
    journalformat::Journal journal = journalIn(journalFile());
    EXPECT_DOUBLE_EQ(journal.balances.pokladnica, 150.5 / 30.126);
    EXPECT_DOUBLE_EQ(journal.entries.Items(1)->vydavky.at(0).suma, 1000.0 / 30.126);
    EXPECT_EQ(journal.entries.Items(1)->penazne.at(0).suma, 45300.0);

    // An entry of 10,00 € written into the converted journal, as the journal
    // window saves one.
    TDennikStlpec expense = journal.entries.Items(1)->vydavky.at(0);
    expense.suma = 10.0;
    auto entry = fixtures::journalEntry(45310.0, {});
    entry->AddVydavok(expense);
    journal.entries.Add(std::move(entry));
    ASSERT_TRUE(fixtures::writeBytes(journalFile(), journalformat::toBytes(journal.def, journal.entries, journal.balances)));
    const int added = journal.entries.Count() - 1;

    {
        mesgo::ScriptedDialogs dialogs;
        command("Uloi1");
        EXPECT_TRUE(dialogs.shown().empty());
    }
    const journalformat::Journal saved = journalIn(journalFile());
    ASSERT_EQ(saved.entries.Count(), added + 1);
    EXPECT_EQ(saved.entries.Items(added)->vydavky.at(0).suma, 10.0);
    EXPECT_DOUBLE_EQ(saved.entries.Items(1)->vydavky.at(0).suma, 1000.0 / 30.126);
    EXPECT_DOUBLE_EQ(saved.balances.pokladnica, 150.5 / 30.126);
}

// Data converted and closed unsaved: the journal file stays byte for byte,
// also when the same file is opened and saved again afterwards.
TEST_F(JournalConversion, ADataFileClosedUnsavedLeavesItsJournalAsItWas)
{
    p.main()->setup().autoCloseSave = true;
    p.main()->setup().saveAsk = true;
    convert(kEuro);
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kNo);
        p.main()->OpenNew();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Uložiť údaje pred zatvorením súboru?"));
    }
    EXPECT_FALSE(QFileInfo::exists(dataFile()));
    EXPECT_EQ(fixtures::bytesOf(journalFile()), original);
    EXPECT_FALSE(p.main()->journalConversionWaits());

    openAssociation();
    mesgo::ScriptedDialogs dialogs;
    command("Uloi1");
    EXPECT_TRUE(QFileInfo::exists(dataFile()));
    EXPECT_EQ(fixtures::bytesOf(journalFile()), original);
}

namespace {

// The journal file made read-only by its owner, so that its conversion
// fails while the data file saves.
bool makeReadOnly(const QString& path, bool readOnly)
{
    return QFile::setPermissions(path, readOnly ? QFileDevice::ReadOwner
                                                : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

// The data file saved with converted amounts while its journal could not be
// converted: leaving the data without another save converts the journal
// then, once; saving the data file again afterwards changes it no more.
TEST_F(JournalConversion, AJournalLeftBehindBySavedDataFollowsWhenTheyAreLeft)
{
    p.main()->setup().autoCloseSave = true;
    p.main()->setup().saveAsk = true;
    ASSERT_TRUE(makeReadOnly(journalFile(), true));
    convert(kEuro);
    {
        mesgo::ScriptedDialogs dialogs;
        command("Uloi1");
        // The journal's own reason, then what it means for the data file.
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("súbor je len na čítanie")));
        EXPECT_TRUE(dialogs.shown()[1].text.startsWith(
            QStringLiteral("Súbor spoločenstva je uložený s prepočítanými sumami, ale prepočet peňažného denníka")));
    }
    EXPECT_TRUE(QFileInfo::exists(dataFile()));
    EXPECT_EQ(fixtures::bytesOf(journalFile()), original);
    EXPECT_TRUE(p.main()->journalConversionWaits());
    ASSERT_TRUE(makeReadOnly(journalFile(), false));
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kNo);
        p.main()->OpenNew();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Uložiť údaje pred zatvorením súboru?"));
    }
    EXPECT_FALSE(p.main()->journalConversionWaits());
    const QByteArray converted = fixtures::bytesOf(journalFile());
    EXPECT_DOUBLE_EQ(journalIn(journalFile()).balances.pokladnica, 150.5 / 30.126);

    openAssociation();
    mesgo::ScriptedDialogs dialogs;
    command("Uloi1");
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(fixtures::bytesOf(journalFile()), converted);
}

// A journal that still cannot be converted when the data are left is named
// as staying in the old currency.
TEST_F(JournalConversion, AJournalThatCannotFollowIsToldWhenTheDataAreLeft)
{
    p.main()->setup().autoCloseSave = false;
    ASSERT_TRUE(makeReadOnly(journalFile(), true));
    convert(kEuro);
    {
        mesgo::ScriptedDialogs dialogs;
        command("Uloi1");
        ASSERT_EQ(dialogs.shown().size(), 2u);
    }
    mesgo::ScriptedDialogs dialogs;
    p.main()->OpenNew();
    // The journal's own reason, then which journal stays as it was.
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("súbor je len na čítanie")));
    const mesgo::ShownDialog& told = dialogs.shown()[1];
    EXPECT_EQ(told.caption, QStringLiteral("Chyba"));
    EXPECT_TRUE(told.text.startsWith(QStringLiteral("Súbor spoločenstva „") + QDir::toNativeSeparators(dataFile())
                                     + QStringLiteral("“ je uložený s prepočítanými sumami")))
        << told.text.toStdString();
    EXPECT_TRUE(told.text.endsWith(QStringLiteral("Sumy v peňažnom denníku ostali v pôvodnej mene. Prepočet sa "
                                                  "zopakuje pri ďalšom otvorení súboru spoločenstva.")));
    EXPECT_EQ(fixtures::bytesOf(journalFile()), original);
    ASSERT_TRUE(makeReadOnly(journalFile(), false));
}

// "Uložiť ako" under a new name while a conversion waits: the converted data
// go to the new file, the file they came from keeps its old amounts and so
// does its journal; nothing waits afterwards and the journal opens.
// The journal goes along with "Uložiť ako" as a copy, which follows the
// saved data's conversion; the old file and its journal stay as they were.
TEST_F(JournalConversion, SavedUnderANewNameTheOldFilesJournalStaysAsItWasAndItsCopyFollows)
{
    fixtures::writeBytes(dataFile(), QByteArray("stary subor"));
    convert(kEuro);
    const QString other = data.filePath(QStringLiteral("nove.ypx"));
    const QString otherJournal = data.filePath(QStringLiteral("nove.acc"));
    {
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        files.choose(other);
        command("Uloiako1");
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia"));
        EXPECT_TRUE(dialogs.shown()[0].text.contains(QDir::toNativeSeparators(otherJournal)))
            << dialogs.shown()[0].text.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(other));
    EXPECT_EQ(p.program->model().fileName, other);
    EXPECT_EQ(fixtures::bytesOf(dataFile()), QByteArray("stary subor"));
    EXPECT_EQ(fixtures::bytesOf(journalFile()), original);
    EXPECT_DOUBLE_EQ(journalIn(otherJournal).balances.pokladnica, 150.5 / 30.126);
    EXPECT_FALSE(QFileInfo::exists(otherJournal + QStringLiteral(".prepocet")));
    EXPECT_FALSE(p.main()->journalConversionWaits());
    mesgo::ScriptedDialogs dialogs;
    command("Peandennk1");
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(journalsShown, 1);
}
