// The journal library as the program binds it at start from its own folder,
// and the currency conversion of a real journal file with the next save of
// the data file.
#include "fixtureassociation.h"
#include "startedprogram.h"

#include "kasor/journalformat.h"
#include "testsupport/fixtures/journalfiles.h"

#include "common/model/model.h"
#include "common/model/typx.h"
#include "mesgo/scripteddialogs.h"

#include <QFile>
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
    p.main()->convertJournalOnSave(euro);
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
