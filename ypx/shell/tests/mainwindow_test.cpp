/*
 * Runs the started program the way a user does: the tests find widgets and actions by object name,
 * trigger them, and read back labels, tables, the model and the files written. Programs started
 * with StartedProgram::Real{} save and read files in temporary folders; elsewhere names such as
 * /data/dom.ypx open without a file being made first. FixedToday stands before the program because
 * the chosen month and the amounts depend on the date, which the tests take to be in May 2016.
 * Scripted answers and polling timers must be ready before a command is triggered, since a modal
 * window returns only once it is closed.
 */
#include "fixtureassociation.h"
#include "startedprogram.h"

#include "common/io/safesave.h"
#include "testsupport/fixtures/filebytes.h"

#include "ypx/shell/commandline.h"
#include "ypx/shell/datafilehost.h"
#include "ypx/shell/menustyle.h"
#include "ypx/shell/prgsetupdialog.h"
#include "ypx/shell/prgsetupfile.h"
#include "ypx/shell/program.h"
#include "ypx/shell/sidebar.h"
#include "ypx/shell/startform.h"

#include "ypx/meters/femeracov.h"
#include "ypx/meters/formspkurenie.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/najomnik.h"
#include "common/model/vodaitems.h"
#include "common/settings/progsetup.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "mesgo/mesgo.h"
#include "mesgo/questioncancel.h"
#include "mesgo/scripteddialogs.h"
#include "common/ui/filedialogs.h"
#include "oplex/oplex.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/valuechecker.h"

#include <QAction>
#include <functional>
#include <QMessageBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionMenuItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>


TEST(ProgramStart, CreatesTheWindowsInOrderAndBindsTheLibraries)
{
    StartedProgram p;
    ASSERT_TRUE(p.program->windowsCreated());
    // The whole list is compared, so a window added to the program must be entered here at the
    // very place where it is created.
    const QStringList expected = {
        "MainForm", "PridajNajomnika", "AboutBox", "Platby", "EditOsUdaje", "PredpisCreate", "FormSpKurenie",
        "FormStav", "YpxSetup", "FormVyuctovanie", "PrKonstanty", "AddDelUser", "FormSprievodca",
        "FrLastConst", "FrSpotrebaCelkom", "FormNewYear", "PrintSetup", "MoznostVyuct", "StatDomu", "CopyForm", "PageSetup",
        "FVoda", "FEMeracov", "VodaDetail", "FindForm", "ImportPenvo", "ImpCSV", "LogForm", "newPredpisMenu"};
    EXPECT_EQ(p.program->creationOrder(), expected);
    EXPECT_EQ(p.program->window("Platby")->windowTitle(), "Zapísanie platby");

    TStartForm* splash = p.program->splash();
    // One step is 7 pixels wide, so 26 steps fill 26 * 7 = 182. The steps do not match the 29
    // windows one for one; a changed start sequence has to keep both numbers in line.
    EXPECT_EQ(splash->stepCount(), 26);
    EXPECT_EQ(splash->barWidth(), 182);
    EXPECT_EQ(splash->infoText(), "Inicializácia skončená");
    EXPECT_EQ(splash->infoLine(1), "Modul Databanking");
    EXPECT_EQ(splash->infoLine(2), "Peňažný denník");
    EXPECT_TRUE(p.errors.isEmpty());
    EXPECT_TRUE(p.program->libraries().UlozitAko.bound);
    EXPECT_TRUE(p.program->libraries().ShowDennik.bound);

    // The splash closes at its first tick with the main window visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !splash->isVisible(); }, 5000));
    EXPECT_TRUE(p.main()->isVisible());
    EXPECT_TRUE(p.find<QWidget>("startPanel")->isVisible());
    // The writer is bound, yet saving stays off: the command needs an open file as well as its
    // library.
    EXPECT_FALSE(p.find<QAction>("Uloi1")->isEnabled());
}

TEST(ProgramStart, AMissingLibraryIsReportedAndItsCommandsStayDisabled)
{
    FixedToday today;
    // Names the libraries that are present. Both ravel and kasor are left out, but only ravel
    // gives an error line; the lack of kasor shows just in its command staying disabled.
    StartedProgram p({"vortel", "zepla"});
    EXPECT_EQ(p.errors, QStringList({"Chyba: Knižnica ravel.dll sa nenašla"}));
    EXPECT_FALSE(p.program->libraries().UlozitAko.bound);
    // A file must be open for the checks below to mean something, as the save command is disabled
    // without one in any case.
    ASSERT_TRUE(p.main()->openDataFile("/x/dom.ypx"));
    EXPECT_FALSE(p.find<QAction>("Uloi1")->isEnabled());
    EXPECT_FALSE(p.find<QToolButton>("ToolButton18")->isEnabled());
    EXPECT_FALSE(p.find<QAction>("tovnctvo1")->isEnabled());  // no kasor
    EXPECT_TRUE(p.find<QAction>("Databanking1")->isEnabled());
    EXPECT_TRUE(p.find<QAction>("SlspasONLINE1")->isEnabled());
}

TEST(ProgramStart, WithoutTheBankingLibraryTheOnlineImportIsNotOffered)
{
    FixedToday today;
    // Here vortel is the one left out. The offline imports must stay usable, so only the online
    // commands and the one for Databanking go off.
    StartedProgram p({"ravel", "kasor", "zepla"});
    EXPECT_EQ(p.errors, QStringList({"Chyba: Knižnica vortel.dll sa nenašla"}));
    ASSERT_TRUE(p.main()->openDataFile("/x/dom.ypx"));
    EXPECT_TRUE(p.find<QAction>("VBasOFFLINE1")->isEnabled());
    EXPECT_TRUE(p.find<QAction>("OFFLINEBankaVB1")->isEnabled());
    for (const char* online : {"SlspasONLINE1", "MenuItem8"})
        EXPECT_FALSE(p.find<QAction>(online)->isEnabled()) << online;
    EXPECT_FALSE(p.find<QAction>("Databanking1")->isEnabled());
}

TEST(ProgramStart, CommandLineFileOpensThroughTheTimer)
{
    QTemporaryDir data;
    const QString ypx = data.filePath("dom s medzerou.ypx");
    // Opening for writing creates an empty file, and the temporary object closes it at once. The
    // start is given the journal's name, so this is the data file which that name has to lead to.
    QFile(ypx).open(QIODevice::WriteOnly);
    // A quoted path with blanks arrives as three arguments, the first with the opening quote and
    // the last with the closing one. They have to be joined with blanks, stripped of the quotes
    // and turned from .acc to .ypx.
    StartedProgram p({"ravel"}, {"\"" + data.filePath("dom") , "s", "medzerou.acc\""});
    // The file is not opened while the program is being built but from a timer, so the event loop
    // must run before the name shows up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !p.opened.isEmpty(); }, 5000));
    EXPECT_EQ(p.opened, QStringList({ypx}));
}

TEST(CommandLine, QuotesAndJournalNames)
{
    EXPECT_EQ(fileNameFromArguments({"\"C:/a", "b/dom.ypx\""}), "C:/a b/dom.ypx");
    EXPECT_EQ(fileNameFromArguments({}), "");
    // Quotes go one by one from the left until the text is shorter than
    // the removals made before the last one.
    EXPECT_EQ(fileNameFromArguments({"\"a\""}), "a");
    // Four quotes: the third removal leaves one character with two removals before it, and as 1 is
    // less than 2 the work stops and the last quote stays.
    EXPECT_EQ(fileNameFromArguments({"\"\"\"\""}), "\"");
    // This text is long enough for the stop rule not to apply, so all four quotes go, the two in
    // the middle of the name included.
    EXPECT_EQ(fileNameFromArguments({"\"/d/x\"\"y\".ypx"}), "/d/xy.ypx");
    EXPECT_EQ(dataFileOfJournal("/d/dom.acc"), "/d/dom.ypx");
    // The ending is matched by case: ".ACC" is not taken for a journal and the name comes back
    // unchanged.
    EXPECT_EQ(dataFileOfJournal("/d/dom.ACC"), "/d/dom.ACC");
}

TEST(MainWindow, OpeningShowsSortedOwnersTheCardAndTheMonthView)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/pod hajom.ypx"));
    auto* list = p.find<QListWidget>("ZoznamNaj");
    ASSERT_EQ(list->count(), 6);
    // Entrance 1 first; within entrance 1, flat 1 holds the new owner before
    // the old one.
    const YpxModel& m = p.program->model();
    // Compares neighbours, so it stops one short of the end. Besides the order by entrance and
    // flat it checks that each owner passed knows his own place in the list.
    for (int i = 0; i + 1 < m.NajomniciList.Count(); ++i) {
        const Najomnik& a = *m.NajomniciList.Items(i);
        const Najomnik& b = *m.NajomniciList.Items(i + 1);
        EXPECT_TRUE(a.vchod < b.vchod || (a.vchod == b.vchod && a.cisloBytu <= b.cisloBytu)) << i;
        EXPECT_EQ(a.pozicia, i);
    }
    // Both owners belong to one flat: the old one left on 9 April and the new one came on 10
    // April, and the later one stands first.
    EXPECT_EQ(m.NajomniciList.Items(0)->prihlasenyOd, tdate::encode(2016, 4, 10));
    EXPECT_EQ(m.NajomniciList.Items(1)->odhlasenyK, tdate::encode(2016, 4, 9));
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->item(0)->text().contains(m.NajomniciList.Items(0)->priezvisko));

    EXPECT_EQ(p.main()->windowTitle(), "Ypx Menvor - pod hajom.ypx");
    EXPECT_EQ(p.text("LMenoYpx"), "SVB Pod Hájom 12");
    EXPECT_FALSE(p.find<QWidget>("startPanel")->isVisible());
    const Najomnik& first = *m.NajomniciList.Items(0);
    EXPECT_EQ(p.text("MenoNaj"), first.meno + " " + first.priezvisko);
    // The id is filled up with zeros to six digits, so an id of 105 reads 07-000105-001.
    EXPECT_EQ(p.text("IDCislo"), QString("07-%1-001").arg(first.id, 6, 10, QChar('0')));
    EXPECT_EQ(p.text("LDateStav"), first.meno + " " + first.priezvisko + " používa byt od 10.4.2016");
    EXPECT_TRUE(p.find<QAction>("Uloi1")->isEnabled());
    EXPECT_TRUE(p.find<QAction>("tovnctvo1")->isEnabled());
    EXPECT_TRUE(p.find<QAction>("Zapsaplatbu1")->isEnabled());
    EXPECT_TRUE(p.find<QAction>("VBasOFFLINE1")->isEnabled());
    EXPECT_TRUE(p.find<QAction>("Vytvoreniepredpisu1")->isEnabled());
    EXPECT_TRUE(p.find<QAction>("Kontanty1")->isEnabled());
    // The journal, the banking window and the online import follow their
    // libraries.
    EXPECT_TRUE(p.find<QAction>("SlspasONLINE1")->isEnabled());
    EXPECT_TRUE(p.find<QAction>("Peandennk1")->isEnabled());
    EXPECT_TRUE(p.find<QAction>("Slovensksporitena1")->isEnabled());

    // Month view: the current month (May) is chosen; payments sorted by day.
    auto* months = p.find<QListWidget>("Mesiac");
    // Rows count from 0, so May is row 4.
    EXPECT_EQ(months->currentRow(), 4);
    auto* grid = p.find<QTableWidget>("TabPlatby");
    // Row 0 of the grid is its header, so two payments make three rows and the first payment is in
    // row 1.
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(1, 1)->text(), "2.5.2016");
    EXPECT_EQ(grid->item(2, 1)->text(), "15.5.2016");
    // The fixture's amounts grow with the owner's id: k is the id less 100 and the advance is 80 +
    // k, so owner 105 is asked 85 a month and paid 75 in March.
    const int k = int(first.id) - 100;
    const double prescribed = 80.0 + k;
    EXPECT_EQ(p.text("LPredpis"), QString("%1,00 €").arg(int(prescribed)));
    EXPECT_EQ(p.text("Spolu"), QString("%1,00 €").arg(80 + k));
    // Moved in on 10 April: the period starts in April.
    EXPECT_EQ(p.text("UsedPeriod"), "Obdobie výpočtu 04 - 12/2016");

    // March, before he moved in: one payment 10 short of the flat's advance,
    // but nothing of it was his to pay, so it shows as paid over.
    months->setCurrentRow(2);
    EXPECT_EQ(p.text("Spolu"), QString("%1,00 €").arg(70 + k));
    EXPECT_EQ(p.text("LPredpis"), "0 €");
    EXPECT_EQ(p.text("Rozdiel"), QString("%1,00 €").arg(70 + k));
    // July: no payments.
    months->setCurrentRow(6);
    // A month without payments still has a row 1 with an empty cell, so the item can be read
    // without a null check.
    EXPECT_EQ(grid->item(1, 0)->text(), "");
    EXPECT_EQ(p.text("Spolu"), "0,00 €");

    // Choosing another owner reloads the card and the working set.
    list->setCurrentRow(3);
    const Najomnik& fourth = *m.NajomniciList.Items(3);
    EXPECT_EQ(p.text("MenoNaj"), fourth.meno + " " + fourth.priezvisko);
    // The model keeps a working record of the chosen owner; its index must follow the list, or
    // later commands would work on the owner shown before.
    EXPECT_EQ(p.program->model().najomnik.index, 3);
    // A stored "@" stands for no address and is shown as an empty text.
    EXPECT_EQ(p.text("LeMail"), fourth.email == "@" ? "" : fourth.email);
}

TEST(MainWindow, CardAndMonthViewTextsAndNumberFormats)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    YpxModel& m = p.program->model();
    // The first owner after sorting: the sixth one added, in the flat since
    // 10 April; a billing of the previous year with 120 overpaid.
    const Najomnik& o = *m.NajomniciList.Items(0);
    // The amounts below hold only for this owner, so the test ends here if the sorting puts
    // another one first.
    ASSERT_EQ(o.id, 105u);
    // The billing is tied to the owner by both id and idPor. Its datum carries the billed year as
    // a negative number, -2015, which the card shows as the year 2015.
    auto billing = std::make_unique<Predpis>();
    billing->id = o.id;
    billing->idPor = o.idPor;
    billing->datum = -2015.0;
    // A positive balance is money owed to the owner: the card shows it as -120 in RPredpisV and as
    // 120 to be returned in RRozdielV.
    billing->zostatok = 120.0;
    m.VyuctovaniaList.Add(std::move(billing));
    // The billing went straight into the model, which tells the window nothing, so the card has to
    // be redrawn by hand.
    p.main()->ZobrazRec();

    EXPECT_EQ(p.text("CP"), "65,50");
    EXPECT_EQ(p.text("UP"), "60,25");
    EXPECT_EQ(p.text("VPlocha"), "0");
    EXPECT_EQ(p.text("NPlocha"), "0");
    EXPECT_EQ(p.text("PocetMeracov"), "0");
    EXPECT_EQ(p.text("LDatNar"), "6.6.1965");
    EXPECT_EQ(p.text("LBoolByt"), "Áno");
    EXPECT_EQ(p.text("LBoolVytah"), "Áno");
    EXPECT_EQ(p.text("LVS"), "1005");
    EXPECT_EQ(p.text("LUcet"), "");
    EXPECT_EQ(p.text("LTelMobil"), "0905 123 105");
    EXPECT_FALSE(p.find<QLabel>("Label50")->isVisibleTo(p.main()));
    EXPECT_EQ(p.text("PoplOmesk"), "0,00 €");
    EXPECT_EQ(p.text("LRokPlatn"), "2016");
    EXPECT_EQ(p.text("LByt"), "1");
    EXPECT_EQ(p.text("LVchod"), "1");
    auto* persons = p.find<QTableWidget>("TabOsob");
    EXPECT_EQ(persons->item(1, 1)->text(), "3");
    EXPECT_EQ(persons->item(1, 7)->text(), "1");

    // May: two payments of the month, by day; the year from April on.
    auto* grid = p.find<QTableWidget>("TabPlatby");
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(1, 0)->text(), "1");
    EXPECT_EQ(grid->item(1, 2)->text(), "35");
    // The May payments of 35 and 50 add up to 85, exactly the advance, which is why the difference
    // reads 0.
    EXPECT_EQ(grid->item(2, 2)->text(), "50");
    EXPECT_EQ(grid->item(1, 3)->text(), m.plText[0]);
    EXPECT_EQ(p.text("Label15"), "Máj");
    EXPECT_EQ(p.text("LPredpis"), "85,00 €");
    EXPECT_EQ(p.text("Spolu"), "85,00 €");
    EXPECT_EQ(p.text("Rozdiel"), "0 €");
    EXPECT_EQ(p.text("RSpolu"), "170,00 €");
    // He is charged from April to December: 9 * 85 = 765. The 170 paid in that period less 765
    // leaves the -595 below.
    EXPECT_EQ(p.text("RPredpis"), "765,00 €");
    EXPECT_EQ(p.text("RRozdiel"), "-595,00 €");
    EXPECT_EQ(p.text("RSpoluV"), "0,00 €");
    EXPECT_EQ(p.text("Label37"), "Vyúčtovanie roku 2015");
    EXPECT_EQ(p.text("RPredpisV"), "-120,00 €");
    EXPECT_EQ(p.text("Label38"), "(PREPLATOK)");
    EXPECT_EQ(p.text("Label28"), "Treba vrátiť");
    EXPECT_EQ(p.text("RRozdielV"), "120,00 €");
    EXPECT_TRUE(p.find<QLabel>("Label28")->isVisibleTo(p.main()));
    EXPECT_TRUE(p.find<QLabel>("RRozdielV")->isVisibleTo(p.main()));

    // The overpayment paid back in June settles the billing; both currencies
    // show with the dual-currency switch.
    m.ypx.dualne = 1;
    // The rate is used for the second line of RPredpisV: 120 * 30.126 = 3615.12.
    m.ypx.kurz = 30.126;
    // The rows are changed in a copy and handed back through setPlatby, so the account takes the
    // new list as a whole.
    std::vector<PlatbaLine> rows = m.PlatbyList.Items(0)->platby;
    // The text plText[3] makes this row a settlement of the billing: its -120 counts in RSpoluV
    // and is left out of RSpolu, which stays at 170.
    rows.push_back({6, tdate::encode(2016, 6, 3), -120.0, m.plText[3]});
    m.PlatbyList.Items(0)->setPlatby(std::move(rows));
    p.main()->ZobrazRec();
    EXPECT_EQ(p.text("RSpoluV"), "-120,00 €");
    EXPECT_EQ(p.text("RPredpisV"), "-120,00 €\r\n-3615,12 Sk");
    EXPECT_EQ(p.text("Label28"), "Vyúčtovanie vyrovnané");
    // With -120 paid against -120 due nothing is left, so the amount is hidden and only the
    // "settled" text remains.
    EXPECT_FALSE(p.find<QLabel>("RRozdielV")->isVisibleTo(p.main()));
    EXPECT_EQ(p.text("RSpolu"), "170,00 €");  // a settlement is no payment of the period
}

TEST(MainWindow, CaptionShowsTheFilePartOfTheName)
{
    StartedProgram p;
    // Both kinds of slash end the folder part, whatever system the test runs on. An empty name
    // gives an empty caption, without even the program's name.
    const struct { const char* name; const char* caption; } cases[] = {
        {"C:\\Data\\dom.ypx", "Ypx Menvor - dom.ypx"},
        {"/data/pod hajom.ypx", "Ypx Menvor - pod hajom.ypx"},
        {"dom.ypx", "Ypx Menvor - dom.ypx"},
        {"", ""},
    };
    for (const auto& c : cases) {
        p.main()->SetMainCaption(c.name);
        EXPECT_EQ(p.main()->windowTitle(), c.caption) << c.name;
    }
}

TEST(MainWindow, FailedSavesOfSaveAndNewAreReported)
{
    FixedToday today;
    const QString failed = TMainForm::saveFailedText();
    const QString ask = "Uložiť údaje pred zatvorením súboru?";
    // The empty list means that no library is bound, so a save cannot succeed and the failure
    // paths can be walked without a broken disk.
    StartedProgram p(QStringList{});  // without ravel nothing can be written
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    {
        mesgo::ScriptedDialogs dialogs;
        // Without its library the command stays off after the opening, so it is switched on by
        // hand to reach the failing save.
        p.find<QAction>("Uloi1")->setEnabled(true);
        p.find<QAction>("Uloi1")->trigger();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, failed);
        EXPECT_EQ(p.program->model().NajomniciList.Count(), 6);  // the data stay
        // Nothing written: the old file is whole and stays the window's.
        EXPECT_EQ(p.program->model().fileName, "/data/dom.ypx");
        EXPECT_EQ(p.main()->windowTitle(), "Ypx Menvor - dom.ypx");
    }
    // A failed save asks whether to close the file all the same; "no"
    // keeps the open data under their file name.
    const QString goOn = failed + " Zatvoriť súbor aj napriek tomu?";
    // saveAsk says whether the window asks before it saves. The answers are used in the order the
    // questions come, shown lists the expected texts, and dropped tells whether the data are gone
    // afterwards.
    struct Case { bool saveAsk; std::vector<int> answers; QStringList shown; bool dropped; };
    // With saveAsk off the save is tried at once, so the first question is already the one after
    // the failure. "No" means two things: to the save question it drops the data, to the question
    // after a failure it keeps them.
    const Case cases[] = {
        {true, {mesgo::kNo}, {ask}, true},  // "no": dropped without saving
        {true, {mesgo::kYes, mesgo::kNo}, {ask, goOn}, false},
        {true, {mesgo::kYes, mesgo::kYes}, {ask, goOn}, true},
        {false, {mesgo::kNo}, {goOn}, false},
        {false, {mesgo::kYes}, {goOn}, true},
        {true, {mesgo::kCancel}, {ask}, false},  // Esc, the close box: the way back
    };
    for (const Case& c : cases) {
        // Opened again in each round, because the round before may have emptied the model.
        ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
        p.main()->setup().autoCloseSave = true;
        p.main()->setup().saveAsk = c.saveAsk;
        // A known folder is set so that the check below can tell whether a failed save moved it.
        p.main()->setup().saveDir = "/data/";
        mesgo::ScriptedDialogs dialogs;
        for (int a : c.answers)
            dialogs.answer(a);
        p.find<QAction>("Nov1")->trigger();
        QStringList shown;
        for (const auto& d : dialogs.shown())
            shown << d.text;
        EXPECT_EQ(shown, c.shown);
        const YpxModel& m = p.program->model();
        // The model is either emptied completely or left with all six owners; nothing in between
        // is allowed.
        EXPECT_EQ(m.NajomniciList.Count(), c.dropped ? 0 : 6) << shown.join('|').toStdString();
        if (!c.dropped) {
            EXPECT_EQ(m.fileName, "/data/dom.ypx");
            EXPECT_EQ(p.main()->setup().saveDir, "/data/");
            EXPECT_EQ(p.main()->windowTitle(), "Ypx Menvor - dom.ypx");
            EXPECT_EQ(p.find<QListWidget>("ZoznamNaj")->count(), 6);
            EXPECT_TRUE(p.find<QAction>("Zoradizoznam1")->isEnabled());
        }
    }
}

TEST(MainWindow, ShowsTheSameAmountsOnEveryDesktop)
{
    // Started on a desktop whose language is not Slovak, the program fixes
    // its own conventions: the card, the month view and the side bar read
    // as on a Slovak desktop.
    FixedToday today;
    auto shown = [](const QLocale& desktop) {
        // The language must be set before the program starts, as it replaces the default with its
        // own conventions while starting.
        QLocale::setDefault(desktop);
        StartedProgram p;
        EXPECT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
        QStringList texts;
        // Labels without an object name are skipped, since their texts could not be told apart in
        // the list.
        for (const QLabel* l : p.main()->findChildren<QLabel*>())
            if (!l->objectName().isEmpty())
                texts << l->objectName() + "=" + l->text();
        for (const QTableWidget* grid : p.main()->findChildren<QTableWidget*>())
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (const QTableWidgetItem* item = grid->item(r, c))
                        texts << grid->objectName() + "=" + item->text();
        // Asked while the program is still alive: even after a start on the C locale the default
        // must now use a comma.
        EXPECT_EQ(QLocale().decimalPoint(), ",");
        return texts;
    };
    // A default-built QLocale is a copy of the current default. It is put back after both runs, so
    // later tests in the same process do not inherit a changed language.
    const QLocale before;
    const QStringList onC = shown(QLocale::c());
    const QStringList onSlovak = shown(QLocale(QLocale::Slovak, QLocale::Slovakia));
    QLocale::setDefault(before);
    EXPECT_EQ(onC, onSlovak);
    // Two equal lists would also come from a window that shows no amounts at all; the comma proves
    // that there was something to compare.
    EXPECT_TRUE(onSlovak.join('|').contains(',')) << "amounts are shown with a decimal comma";
}

TEST(MainWindow, EscOnEachSaveQuestionKeepsTheFileOpenAndUnsaved)
{
    // The real question, answered by the keyboard and the close box: the
    // command is dropped, the data stay as they were, nothing is written.
    FixedToday today;
    StartedProgram p;
    // Pairs each question with the command that brings it up, so the same checks run for closing
    // the file, opening another and ending the program.
    struct Case {
        const char* question;
        std::function<void()> command;
    };
    const Case cases[] = {
        {"Uložiť údaje pred zatvorením súboru?", [&] { p.find<QAction>("Nov1")->trigger(); }},
        // What the reader asks before it opens another file.
        {"Uložiť pôvodné údaje pred otvorením súboru?",
         [&] {
             // Called directly, with the same texts the opening uses. False means that the caller
             // must not go on.
             EXPECT_FALSE(p.main()->saveBeforeLeaving("Uložiť pôvodné údaje pred otvorením súboru?",
                                                      "Otvoriť iný súbor aj napriek tomu?"));
         }},
        {"Uložiť údaje pred ukončením programu?", [&] { EXPECT_FALSE(p.main()->close()); }},
    };
    for (const Case& c : cases) {
        for (const bool escape : {true, false}) {
            // A file opened anew, the one before closed without a question.
            p.main()->setup().autoCloseSave = false;
            p.find<QAction>("Nov1")->trigger();
            ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
            p.main()->setup().autoCloseSave = true;
            p.main()->setup().saveAsk = true;
            // Switched off so that the question about ending the program does not come before the
            // save question.
            p.main()->setup().progEnd = false;
            QString asked;
            // The timer is bound to this object. If it has not fired by the end of the round it is
            // cancelled with it, and cannot touch locals that are gone.
            QObject context;
            // Has to be queued before the command: the question runs its own event loop inside
            // c.command(), and the timer fires there, when the box is already up.
            QTimer::singleShot(0, &context, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // A failed ASSERT leaves only this function and not the test; the comparison of
                // the asked text below then fails too.
                ASSERT_TRUE(box);
                asked = box->text();
                if (escape)
                    QTest::keyClick(box, Qt::Key_Escape);
                else
                    box->close();
            });
            c.command();
            // Also shows that the question came up at all, as the text stays empty if no box was
            // found.
            EXPECT_EQ(asked, QString::fromUtf8(c.question));
            const YpxModel& m = p.program->model();
            EXPECT_EQ(m.NajomniciList.Count(), 6) << c.question;
            EXPECT_EQ(m.fileName, "/data/dom.ypx") << c.question;
            EXPECT_EQ(p.main()->windowTitle(), "Ypx Menvor - dom.ypx") << c.question;
            EXPECT_TRUE(p.main()->isVisible()) << c.question;
            EXPECT_EQ(p.find<QListWidget>("ZoznamNaj")->count(), 6) << c.question;
        }
    }
}

TEST(MainWindow, OpenAfterAFailedSaveAsksBeforeLeavingTheData)
{
    FixedToday today;
    const QString goOn = TMainForm::saveFailedText() + " Otvoriť iný súbor aj napriek tomu?";
    struct Case { int answer; bool dialogShown; };
    // "No" ends the command before the file dialog, "yes" lets it come up. The dialog then chooses
    // nothing, so the six owners remain in both rounds.
    for (const Case c : {Case{mesgo::kNo, false}, Case{mesgo::kYes, true}}) {
        StartedProgram p{StartedProgram::Real{}};
        fillFixtureAssociation(p.program->model(), 6);
        // A folder that does not exist: the save before opening fails.
        const QString current = "/nonexistent-folder/dom.ypx";
        p.program->model().fileName = current;
        p.main()->showLoadedModel();
        p.main()->setup().autoCloseSave = true;
        // Without the question first, the save is tried at once and its failure is the only
        // message shown.
        p.main()->setup().saveAsk = false;
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(c.answer);
        filedialogs::Scripted files;  // chooses nothing: the open is cancelled
        p.find<QAction>("Otvori1")->trigger();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        // The report names the file and the system's reason.
        EXPECT_TRUE(dialogs.shown()[0].text.startsWith(TMainForm::saveFailedText() + "\n" + current + ": "));
        // The file name and the reason stand between the two parts of the text, so the message
        // cannot be compared as a whole. What follows the fixed opening in goOn is checked as the
        // ending.
        EXPECT_TRUE(dialogs.shown()[0].text.endsWith(goOn.mid(TMainForm::saveFailedText().size())));
        EXPECT_EQ(files.requests().size(), c.dialogShown ? 1u : 0u);
        EXPECT_EQ(p.program->model().NajomniciList.Count(), 6);
        if (!c.dialogShown) {
            EXPECT_EQ(p.program->model().fileName, current);
        }
    }
}

// "Uložiť ako" starts beside the open file, wherever the last save went.
TEST(MainWindow, SaveAsStartsInTheOpenFilesFolder)
{
    FixedToday today;
    QTemporaryDir data;
    QTemporaryDir elsewhere;
    StartedProgram p{StartedProgram::Real{}};
    fillFixtureAssociation(p.program->model(), 6);
    ASSERT_TRUE(QDir(data.path()).mkdir("rok 2016"));
    p.program->model().fileName = data.filePath("rok 2016/dom.ypx");
    p.main()->showLoadedModel();
    // Points away from the open file on purpose: with both folders alike the test could not tell
    // which one the dialog started in.
    p.main()->setup().saveDir = elsewhere.path() + "/";
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    files.cancel();
    p.find<QAction>("Uloiako1")->trigger();
    ASSERT_EQ(files.requests().size(), 1u);
    EXPECT_EQ(files.requests()[0].dir, data.filePath("rok 2016") + "/");
    // Without an open file: where the last save went.
    p.program->model().fileName.clear();
    files.cancel();
    // With no current name the plain save command has to ask for one, and only here does the
    // folder of the last save count.
    p.find<QAction>("Uloi1")->trigger();
    ASSERT_EQ(files.requests().size(), 2u);
    EXPECT_EQ(files.requests()[1].dir, elsewhere.path() + "/");
}

// A data file its owner made read-only is not replaced by "Uložiť": the
// save says why, and the file stays as it was.
TEST(MainWindow, AReadOnlyDataFileIsNotReplaced)
{
    FixedToday today;
    QTemporaryDir data;
    StartedProgram p{StartedProgram::Real{}};
    fillFixtureAssociation(p.program->model(), 6);
    const QString file = data.filePath("dom.ypx");
    // SaveAsF1 gives back the name it wrote, so comparing it with the wanted name checks that the
    // save succeeded.
    ASSERT_EQ(p.main()->SaveAsF1(file, 1), file);
    p.main()->showLoadedModel();
    // The bytes on disk are kept for the comparison at the end. The file is closed again, so an
    // open handle cannot be what stops the save.
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray before = kept.readAll();
    kept.close();
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    // The model must differ from the file. Otherwise a save that did go through would write the
    // same content and stay unnoticed.
    p.program->model().NajomniciList.Items(0)->priezvisko = "Zmenený";
    mesgo::ScriptedDialogs dialogs;
    p.find<QAction>("Uloi1")->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, "Chyba");
    // The reason ends the sentence, and the file that was there is told to
    // have stayed as it was.
    EXPECT_EQ(dialogs.shown()[0].text, TMainForm::saveFailedText() + "\n" + QDir::toNativeSeparators(file) + ": "
                                           + safesave::readOnlyReason() + ". Pôvodný súbor zostal bez zmeny.");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), before);
    EXPECT_EQ(p.program->model().fileName, file);
    // Made writable again so that the temporary folder can be removed on systems that refuse to
    // delete a read-only file.
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The blocks build on each other: the second makes iny.ypx the current file, the third needs that
// name to survive a failed save, and the last one clears it.
TEST(MainWindow, SaveAsAsksForTheNameFirst)
{
    FixedToday today;
    const QString failed = TMainForm::saveFailedText();
    QTemporaryDir data;
    StartedProgram p{StartedProgram::Real{}};
    fillFixtureAssociation(p.program->model(), 6);
    p.program->model().fileName = data.filePath("dom.ypx");
    p.main()->showLoadedModel();
    p.main()->setup().saveDir = data.path() + "/";
    QAction* saveAs = p.find<QAction>("Uloiako1");
    ASSERT_TRUE(saveAs->isEnabled());
    {
        // Cancelled: nothing shown, nothing written, the file stays current.
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        files.cancel();
        saveAs->trigger();
        ASSERT_EQ(files.requests().size(), 1u);
        const filedialogs::Request& r = files.requests()[0];
        EXPECT_EQ(r.title, "Uložiť ako");
        EXPECT_EQ(r.dir, data.path() + "/");
        EXPECT_EQ(r.filter, "Súbory spoločenstva (*.ypx)|*.ypx|Všetky súbory (*.*)|*.*");
        EXPECT_EQ(r.filterIndex, 1);
        EXPECT_TRUE(r.save);
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(p.program->model().fileName, data.filePath("dom.ypx"));
        EXPECT_EQ(p.main()->windowTitle(), "Ypx Menvor - dom.ypx");
        // The folder is new and nothing was saved before, so one stray file would show that a
        // cancelled dialog still wrote something.
        EXPECT_TRUE(QDir(data.path()).isEmpty());
    }
    {
        // Chosen: written under that name (".ypx" added), which is current.
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        files.choose(data.filePath("iny"));
        saveAs->trigger();
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_TRUE(QFile::exists(data.filePath("iny.ypx")));
        EXPECT_EQ(p.program->model().fileName, data.filePath("iny.ypx"));
        EXPECT_EQ(p.main()->windowTitle(), "Ypx Menvor - iny.ypx");
    }
    {
        // Chosen but not written: reported with the file and the system's
        // reason; the window stays with the file it had, and "Uložiť"
        // writes there without asking for a name.
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        // The folders in this path do not exist, so the choice is valid for the dialog but the
        // write must fail.
        const QString bad = data.filePath("chyba/niet/dom.ypx");
        files.choose(bad);
        saveAs->trigger();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].caption, "Chyba");
        const QString text = dialogs.shown()[0].text;
        EXPECT_TRUE(text.startsWith(failed + "\n" + QDir::toNativeSeparators(bad) + ": ")) << text.toStdString();
        // No file was there: none is told to have stayed.
        EXPECT_TRUE(text.endsWith(QLatin1Char('.'))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Pôvodný súbor"))) << text.toStdString();
        // The 3 counts the line break and the colon with its blank. A longer text means that a
        // reason really stands after the file name.
        EXPECT_GT(text.size(), failed.size() + bad.size() + 3);
        EXPECT_EQ(p.program->model().NajomniciList.Count(), 6);
        EXPECT_EQ(p.program->model().fileName, data.filePath("iny.ypx"));
        EXPECT_EQ(p.main()->windowTitle(), "Ypx Menvor - iny.ypx");
        EXPECT_EQ(p.main()->setup().saveDir, data.path() + "/");
        p.find<QAction>("Uloi1")->trigger();
        // Still the one request from "Uložiť ako" and the one message from its failure: the plain
        // save found its name and succeeded quietly.
        EXPECT_EQ(files.requests().size(), 1u);
        EXPECT_EQ(dialogs.shown().size(), 1u);
    }
    {
        // "Uložiť" with no current file asks for a name the same way.
        p.program->model().fileName.clear();
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        files.cancel();
        p.find<QAction>("Uloi1")->trigger();
        EXPECT_EQ(files.requests().size(), 1u);
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

TEST(MainWindow, ClosingEndsTheProgramWithAnotherWindowOpen)
{
    StartedProgram p;
    // A second visible window would keep the application running by itself, so closing the main
    // window has to take it along.
    QWidget* log = p.program->window("LogForm");
    log->show();
    // No question is to come up here, as no answer is scripted for it.
    p.main()->setup().progEnd = false;
    ASSERT_TRUE(p.main()->close());
    EXPECT_FALSE(log->isVisible());
}

TEST(SideBar, GridScalesWithTheHeightByAtMostAFifth)
{
    struct Case { int w, h, row, grid, month, amount, box, sum; };
    // At 432 high a row has 17 pixels, and the grid is twelve rows and one pixel: 12 * 17 + 1 =
    // 205. A height of 540 would scale by 1.25 but is held at 1.2: 17 * 1.2 = 20.4, cut to 20,
    // grid 241. At 300 the row is 11.8, cut to 11, grid 133. The columns follow the width alone,
    // so 448 doubles those of 224.
    const Case cases[] = {
        {224, 432, 17, 205, 80, 72, 55, 130},
        {224, 540, 20, 241, 80, 72, 55, 130},  // capped at 1.2
        {224, 300, 11, 133, 80, 72, 55, 130},
        {448, 432, 17, 205, 160, 144, 110, 260},
    };
    for (const Case& c : cases) {
        const SideBarGeometry g = sideBarGeometry(c.w, c.h);
        EXPECT_EQ(g.rowHeight, c.row) << c.h;
        EXPECT_EQ(g.gridHeight, c.grid) << c.h;
        EXPECT_EQ(g.monthColumn, c.month) << c.w;
        EXPECT_EQ(g.amountColumns, c.amount) << c.w;
        EXPECT_EQ(g.monthBoxWidth, c.box) << c.w;
        EXPECT_EQ(g.sumWidth, c.sum) << c.w;
    }
    TFrMainFormSideBar bar([]() { return QStringLiteral("€"); });
    bar.resize(224, 540);
    bar.show();
    // The rows get their height when the shown bar handles its resize, so the test waits for the
    // event instead of reading at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.tabPredpis()->rowHeight(0) == 20; }))
        << bar.tabPredpis()->rowHeight(0);
}

TEST(MainWindow, SortingReloadsTheCardOfTheOwnerNowSelected)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    auto* list = p.find<QListWidget>("ZoznamNaj");
    list->setCurrentRow(1);
    p.main()->ZoradByt(false);
    // The order is turned round, so the selection is mirrored with it: row 1 of 6 becomes 6 - 1 -
    // 1 = 4.
    EXPECT_EQ(list->currentRow(), 6 - 1 - 1);
    const YpxModel& m = p.program->model();
    const Najomnik& shown = *m.NajomniciList.Items(list->currentRow());
    EXPECT_EQ(p.text("MenoNaj"), shown.meno + " " + shown.priezvisko);
    // List row, working record and card have to name one owner after the sort, as the owners have
    // changed places in the model.
    EXPECT_EQ(m.najomnik.index, list->currentRow());
    EXPECT_FALSE(p.main()->zoradVzostupne());

    // A file opened afterwards is shown ascending, its first owner selected.
    ASSERT_TRUE(p.main()->openDataFile("/data/iny.ypx"));
    // The direction belongs to the shown file and is not carried over: the descending order chosen
    // above ends with the next opening.
    EXPECT_TRUE(p.main()->zoradVzostupne());
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(p.program->model().NajomniciList.Items(0)->vchod, 1);
}

TEST(MainWindow, AClickOnTheChosenMonthComputesItAgain)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/pod hajom.ypx"));
    auto* months = p.find<QListWidget>("Mesiac");
    ASSERT_EQ(months->currentRow(), 4);
    YpxModel& m = p.program->model();
    // Payments are kept in the same order as the owners, so the owner's index finds his account
    // too.
    Platba& account = *m.PlatbyList.Items(m.najomnik.index);
    const double before = account.mesiace[4].predpis;
    EXPECT_EQ(p.text("LPredpis"), QString("%1,00 €").arg(int(before)));

    // Changed behind the view, so that only the click can show it.
    account.mesiace[4].predpis = before + 7;
    // The list does not report a change when the chosen row is clicked again, so the window has to
    // act on the click itself. The click goes to the viewport, the part of a list that receives
    // the mouse.
    QTest::mouseClick(months->viewport(), Qt::LeftButton, {}, months->visualItemRect(months->item(4)).center());
    EXPECT_EQ(months->currentRow(), 4);
    EXPECT_EQ(p.text("LPredpis"), QString("%1,00 €").arg(int(before) + 7));

    // Another month is computed by the change of the chosen row.
    QTest::mouseClick(months->viewport(), Qt::LeftButton, {}, months->visualItemRect(months->item(6)).center());
    EXPECT_EQ(months->currentRow(), 6);
    EXPECT_EQ(p.text("LPredpis"), QString("%1,00 €").arg(int(account.mesiace[6].predpis)));
}

TEST(MainWindow, SideBarMonthRange)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    auto* bar = p.main()->findChild<TFrMainFormSideBar*>("FrMainFormSideBar1");
    ASSERT_NE(bar, nullptr);
    p.find<QListWidget>("ZoznamNaj")->setCurrentRow(2);
    const YpxModel& m = p.program->model();
    // One month's advance is the measure for the sum of the range below.
    const double monthly = m.PlatbyList.Items(2)->mesiace[0].predpis;

    // October to March runs backwards. The start is kept and the end is moved to the month after
    // it, index 9 + 1 = 10, which gives "10 - 11" and a sum of two months.
    bar->monthFrom()->setCurrentIndex(9);
    bar->monthTo()->setCurrentIndex(2);
    // Sent by hand in place of the user's choice, once both boxes are set, so the bar judges the
    // finished pair.
    Q_EMIT bar->rangeChanged();
    EXPECT_EQ(bar->monthFrom()->currentIndex(), 9);
    EXPECT_EQ(bar->monthTo()->currentIndex(), 10);
    EXPECT_EQ(bar->findChild<QLabel*>("UsedPeriod")->text(), "Obdobie výpočtu 10 - 11/2016");
    EXPECT_EQ(bar->findChild<QLabel*>("Predpis")->text(), QString("%1,00 €").arg(int(2 * monthly)));
    auto* grid = bar->tabPredpis();
    EXPECT_EQ(grid->item(0, 0)->text(), "Január");
    // January lies outside the range and counts with 0, while its row stays in the grid.
    EXPECT_EQ(grid->item(0, 2)->text(), "0");
    EXPECT_EQ(grid->item(9, 1)->text(), "01.01.2016");

    // December has no month after it, so the end stops at index 11 and the range is a single
    // month.
    bar->monthFrom()->setCurrentIndex(11);
    bar->monthTo()->setCurrentIndex(0);
    Q_EMIT bar->rangeChanged();
    EXPECT_EQ(bar->monthTo()->currentIndex(), 11);
}

TEST(MainWindow, CloseQuestionsWithScriptedAnswers)
{
    FixedToday today;
    // progEnd asks whether to end the program, autoCloseSave saves when leaving, and saveAsk asks
    // before that save. The loaded flag decides whether there are owners to save at all.
    struct Case {
        bool progEnd, autoCloseSave, saveAsk;
        bool loaded;
        std::vector<int> answers;
        bool closes;
        QStringList questions;
    };
    const QString quit = "Želáte si naozaj ukončiť program Ypx Menvor?";
    const QString save = "Uložiť údaje pred ukončením programu?";
    const QString failed = TMainForm::saveFailedText() + " Zatvoriť program aj napriek tomu?";
    // The questions come in a fixed order: ending, saving, failed save. A refusal to end stops
    // there with one question. With autoCloseSave off nothing is saved or asked, even though
    // saveAsk is on.
    const Case cases[] = {
        {true, true, true, true, {mesgo::kNo}, false, {quit}},
        {true, true, true, false, {mesgo::kYes}, true, {quit}},  // no owners: no save question
        {false, true, true, true, {mesgo::kNo}, true, {save}},   // "no": closes without saving
        // The fake writer writes nothing: the failed save asks whether to close.
        {false, true, true, true, {mesgo::kYes, mesgo::kNo}, false, {save, failed}},
        {false, true, false, true, {mesgo::kYes}, true, {failed}},
        {false, false, true, true, {}, true, {}},
    };
    for (const Case& c : cases) {
        // Each case gets a program of its own, because a window that agreed to close has ended the
        // one before.
        StartedProgram p(QStringList{});  // without ravel nothing can be written
        if (c.loaded) {
            ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
        }
        TProgSetup& setup = p.main()->setup();
        setup.progEnd = c.progEnd;
        setup.autoCloseSave = c.autoCloseSave;
        setup.saveAsk = c.saveAsk;
        mesgo::ScriptedDialogs dialogs;
        for (int a : c.answers)
            dialogs.answer(a);
        const QString settings = p.dir.filePath("setypx.sda");
        // Removed first, so that finding it afterwards proves this very attempt wrote it, also
        // when the close was refused.
        QFile::remove(settings);
        const bool closed = p.main()->close();
        EXPECT_EQ(closed, c.closes) << c.questions.join('|').toStdString();
        EXPECT_TRUE(QFile::exists(settings));  // written at every close attempt
        QStringList asked;
        for (const auto& shown : dialogs.shown())
            asked << shown.text;
        EXPECT_EQ(asked, c.questions);
    }
}

TEST(MainWindow, NewEmptiesTheModelAndDisablesFileCommands)
{
    FixedToday today;
    StartedProgram p(QStringList{});
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    // Leaves out the save on closing, so the data go without a question.
    p.main()->setup().autoCloseSave = false;
    p.find<QAction>("Nov1")->trigger();
    EXPECT_EQ(p.program->model().NajomniciList.Count(), 0);
    EXPECT_EQ(p.find<QListWidget>("ZoznamNaj")->count(), 0);
    // The parent of the sort action is its menu, and it is the menu that gets disabled as a whole.
    EXPECT_FALSE(qobject_cast<QWidget*>(p.find<QAction>("Zoradivzostupne1")->parent())->isEnabled());
    EXPECT_FALSE(p.find<QListWidget>("Mesiac")->isEnabled());
    EXPECT_TRUE(p.find<QWidget>("startPanel")->isVisible());
    // Nothing of the closed file stays: caption and status bar as a
    // cleared window leaves them, no figures in the side bar or the card.
    EXPECT_EQ(p.main()->windowTitle(), "Ypx Menvor");
    EXPECT_EQ(p.text("StatusPanel0"), "Ypx Menvor");
    auto* grid = p.find<QTableWidget>("TabPredpis");
    // Column 0 is left out, since the checks are for the figures of the twelve months in columns 1
    // and 2.
    for (int r = 0; r < 12; ++r)
        for (int c = 1; c <= 2; ++c)
            EXPECT_EQ(grid->item(r, c)->text(), "") << r << ' ' << c;
    EXPECT_EQ(p.find<QLabel>("Predpis")->text(), "");
    for (const char* name : {"LeMail", "LTelMobil", "LUcet", "LRokPlatn", "MenoNaj"})
        EXPECT_EQ(p.text(name), "") << name;
}

TEST(MainWindow, SaveWritesAFileThatReadsBackEqual)
{
    FixedToday today;
    QTemporaryDir data;
    const QString name = data.filePath("pod hajom.ypx");
    // Filled by the same function as the program's own model, so it serves as an untouched copy to
    // compare the file with.
    YpxModel original;
    fillFixtureAssociation(original, 20);
    {
        StartedProgram p{StartedProgram::Real{}};
        ASSERT_TRUE(p.program->libraries().UlozitAko.bound);
        fillFixtureAssociation(p.program->model(), 20);
        EXPECT_EQ(p.main()->SaveAsF1(name, 1), name);
        EXPECT_EQ(p.main()->setup().saveDir, data.path() + "/");
        EXPECT_EQ(p.main()->windowTitle(), "Ypx Menvor - pod hajom.ypx");
        // "Uložiť" writes under the current name.
        ASSERT_TRUE(QFile::remove(name));
        // The model was filled directly and never shown as an opened file, so the command is
        // enabled by hand.
        p.find<QAction>("Uloi1")->setEnabled(true);
        p.find<QAction>("Uloi1")->trigger();
        EXPECT_TRUE(QFile::exists(name));
    }
    // A second program reads the file after the first one has ended, so nothing can come from
    // memory that was not written.
    StartedProgram q{StartedProgram::Real{}};
    ASSERT_TRUE(q.main()->openDataFile(name));
    const YpxModel& read = q.program->model();
    EXPECT_EQ(read.fileName, name);
    EXPECT_EQ(read.ypx.nazov, original.ypx.nazov);
    ASSERT_EQ(read.NajomniciList.Count(), 20);
    ASSERT_EQ(read.PlatbyList.Count(), 20);
    // The opened file is shown sorted; find each original owner by key.
    for (int i = 0; i < original.NajomniciList.Count(); ++i) {
        const Najomnik& o = *original.NajomniciList.Items(i);
        // Stays -1 if no owner with this id was read, and the ASSERT below then stops before it is
        // used as an index.
        int at = -1;
        for (int j = 0; j < read.NajomniciList.Count(); ++j)
            if (read.NajomniciList.Items(j)->id == o.id)
                at = j;
        ASSERT_GE(at, 0) << o.id;
        const Najomnik& r = *read.NajomniciList.Items(at);
        EXPECT_EQ(r.meno, o.meno);
        EXPECT_EQ(r.priezvisko, o.priezvisko);
        EXPECT_EQ(r.vchod, o.vchod);
        EXPECT_EQ(r.cisloBytu, o.cisloBytu);
        EXPECT_EQ(r.prihlasenyOd, o.prihlasenyOd);
        EXPECT_EQ(r.odhlasenyK, o.odhlasenyK);
        EXPECT_EQ(r.osoby, o.osoby);
        EXPECT_EQ(r.email, o.email);
        // The penalties computed by the opening leave each owner's rows
        // sorted by day: compare the rows in that order.
        auto byDay = [](std::vector<PlatbaLine> rows) {
            // A stable sort keeps payments of the same day in their given order, so both sides
            // line up row by row.
            std::stable_sort(rows.begin(), rows.end(),
                             [](const PlatbaLine& x, const PlatbaLine& y) { return x.datum < y.datum; });
            return rows;
        };
        const std::vector<PlatbaLine> a = byDay(original.PlatbyList.Items(i)->platby);
        // The two models have different orders: i is the owner's place in the original, at his
        // place in the sorted file. Each index serves the payments of its own model as well.
        const std::vector<PlatbaLine> b = byDay(read.PlatbyList.Items(at)->platby);
        // Must hold before the loop, which reads both lists up to the length of the first.
        ASSERT_EQ(b.size(), a.size());
        for (std::size_t k = 0; k < a.size(); ++k) {
            EXPECT_EQ(b[k].mesiac, a[k].mesiac);
            EXPECT_EQ(b[k].datum, a[k].datum);
            EXPECT_EQ(b[k].suma, a[k].suma);
            EXPECT_EQ(b[k].popis, a[k].popis);
        }
    }
    EXPECT_EQ(q.find<QListWidget>("ZoznamNaj")->count(), 20);
    EXPECT_EQ(q.text("LMenoYpx"), "SVB Pod Hájom 12");
}

TEST(MainWindow, AFileThatCannotBeReadLeavesTheOpenDataAlone)
{
    FixedToday today;
    QTemporaryDir data;
    const QString bad = data.filePath("zly.ypx");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Plain text without the structure of a data file, so the reading fails on the content and
        // not because the file is absent.
        f.write("toto nie je súbor spoločenstva");
    }
    StartedProgram p{StartedProgram::Real{}};
    fillFixtureAssociation(p.program->model(), 6);
    p.program->model().fileName = "/data/dom.ypx";
    p.main()->showLoadedModel();
    mesgo::ScriptedDialogs dialogs;
    // The read must not touch the open model until it is known to succeed; the checks below look
    // for six owners, the old name and a full list.
    EXPECT_FALSE(p.main()->openDataFile(bad));
    EXPECT_EQ(p.program->model().NajomniciList.Count(), 6);
    EXPECT_EQ(p.program->model().fileName, "/data/dom.ypx");
    EXPECT_EQ(p.find<QListWidget>("ZoznamNaj")->count(), 6);
    // Why it failed is listed in the information window.
    EXPECT_TRUE(p.program->window("LogForm")->isVisible());
}

TEST(MainWindow, NegativeDifferencesBlinkUntilTheWindowIsCleared)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    // The owner moved in on 10 April: July asks his advance, nothing paid.
    p.find<QListWidget>("Mesiac")->setCurrentRow(6);
    auto* timer = p.find<QTimer>("TimerPozor");
    EXPECT_TRUE(timer->isActive());
    // The colour of the lit phase. Waiting first for red and then for black sees one whole change,
    // which a label that is simply red would not pass.
    const QColor red(233, 52, 7);
    auto colour = [&](const char* name) { return p.find<QLabel>(name)->palette().color(QPalette::WindowText); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return colour("Rozdiel") == red; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return colour("Rozdiel") == QColor(Qt::black); }, 5000));

    // "Reset obdobia" gives the whole year again.
    p.find<QComboBox>("MonthFrom")->setCurrentIndex(3);
    p.main()->MesiacChange();
    // Called by name, which raises the click without placing the mouse on the label.
    QMetaObject::invokeMethod(p.find<QLabel>("Label34"), "clicked");
    EXPECT_EQ(p.find<QComboBox>("MonthFrom")->currentIndex(), 0);
    EXPECT_EQ(p.find<QComboBox>("MonthTo")->currentIndex(), 11);

    p.main()->ClearMainForm();
    EXPECT_FALSE(timer->isActive());
    // The timer may be stopped while the label is red, so clearing has to set the colour back as
    // well.
    EXPECT_EQ(colour("Rozdiel"), QColor(Qt::black));
    EXPECT_EQ(colour("RRozdiel"), QColor(Qt::black));
}

TEST(MainWindow, AnInstalledUpdateIsAnnouncedOnce)
{
    struct Case { QString status; bool announced; bool fileStays; };
    // A finished update is announced and its state file removed, so the next start finds nothing
    // to announce. One still being fetched is not announced, and its file has to stay.
    const Case cases[] = {{"finish", true, false}, {"down", false, true}};
    for (const Case& c : cases) {
        // This function runs before the program starts and is given its folder. The state file
        // must be there by then, because the start is what reads it.
        StartedProgram p(QStringList{}, {}, [&c](const QString& folder) {
            QSettings ini(QDir(folder).filePath("Akt/aktinfo.dta"), QSettings::IniFormat);
            ini.setValue("Main/build", 2801);
            ini.setValue("Main/status", c.status);
        });
        const QString state = p.dir.filePath("Akt/aktinfo.dta");
        EXPECT_EQ(p.find<QWidget>("aktInfoSucess")->isVisible(), c.announced) << c.status.toStdString();
        EXPECT_EQ(QFile::exists(state), c.fileStays) << c.status.toStdString();
        QFile::remove(state);
    }
}

TEST(MainWindow, MenusAreDrawnInTheProgramsLook)
{
    StartedProgram p;
    auto* style = qobject_cast<TMenuStyle*>(p.main()->menuBar()->style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(p.find<QMenu>("Sbor1")->style(), style);
    // The popup menu needs the same check, as a menu without the style would be drawn in the look
    // of the desktop.
    EXPECT_EQ(p.main()->findChild<QMenu*>("PopupMenu2")->style(), style);

    // Items with the icon strip are 40 pixels wider than the plain style
    // measures them; the others keep their width.
    QStyleOptionMenuItem item;
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.text = "Uložiť ako ...\tF12";
    const QSize base(100, 20);
    // Measured with the base style in the same run, since the plain width depends on the font and
    // the desktop; only the difference of 40 is fixed.
    const int plain = style->baseStyle()->sizeFromContents(QStyle::CT_MenuItem, &item, base, nullptr).width();
    EXPECT_EQ(style->sizeFromContents(QStyle::CT_MenuItem, &item, base, nullptr).width(), plain + 40);
    // Only the text of the item changes, so it is the text by which the style decides whether the
    // strip is added.
    item.text = "Nový";
    EXPECT_EQ(style->sizeFromContents(QStyle::CT_MenuItem, &item, base, nullptr).width(),
              style->baseStyle()->sizeFromContents(QStyle::CT_MenuItem, &item, base, nullptr).width());
}

TEST(MainWindow, OpenCommandAsksToSaveThenOpensTheChosenFile)
{
    FixedToday today;
    QTemporaryDir data;
    const QString first = data.filePath("prvy.ypx");
    const QString second = data.filePath("druhy.ypx");
    {
        StartedProgram writer{StartedProgram::Real{}};
        fillFixtureAssociation(writer.program->model(), 5);
        ASSERT_EQ(writer.main()->SaveAsF1(first, 1), first);
        // Owners, payments and heating are parallel lists, so the same index goes from each. The
        // second file then holds 4 owners against 5, and the count tells which one is open.
        writer.program->model().NajomniciList.Delete(4);
        writer.program->model().PlatbyList.Delete(4);
        writer.program->model().KurenieList.Delete(4);
        ASSERT_EQ(writer.main()->SaveAsF1(second, 1), second);
    }
    StartedProgram p{StartedProgram::Real{}};
    ASSERT_TRUE(p.main()->openDataFile(first));
    mesgo::ScriptedDialogs dialogs;
    // Answers the question about the open data; the file dialog that follows has its own script.
    dialogs.answer(mesgo::kNo);  // do not save the open data
    filedialogs::Scripted files;
    files.choose(second);
    p.find<QAction>("Otvori1")->trigger();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Uložiť pôvodné údaje pred otvorením súboru?");
    ASSERT_EQ(files.requests().size(), 1u);
    EXPECT_EQ(files.requests()[0].title, "Otvorenie");
    EXPECT_EQ(p.find<QListWidget>("ZoznamNaj")->count(), 4);
    EXPECT_EQ(p.program->model().fileName, second);
    // The folder of the chosen file is remembered for the next opening, with a slash at its end.
    EXPECT_EQ(p.main()->setup().openDir, data.path() + "/");
}

TEST(MainWindow, SideBarGivesWayInANarrowWindow)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    auto* bar = p.main()->findChild<TFrMainFormSideBar*>("FrMainFormSideBar1");
    auto* more = p.find<QLabel>("BtGrMore");
    auto* overview = p.find<QAction>("Ronprehadpredpisov1");

    // The bar is shown or hidden when the window handles its new size, so each change of width is
    // followed by a wait.
    p.main()->resize(1100, 640);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }));
    EXPECT_FALSE(more->isVisible());
    overview->trigger();  // wide enough: nothing happens
    EXPECT_TRUE(bar->isVisible());

    p.main()->resize(900, 640);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bar->isVisible(); }));
    EXPECT_TRUE(more->isVisible());
    EXPECT_EQ(more->text(), "Zobraziť viac...");
    EXPECT_TRUE(overview->isEnabled());
    overview->trigger();
    // The command brings the bar into the narrow window and does not widen the window; a second
    // call takes it away again.
    EXPECT_EQ(p.main()->width(), 900);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(more->text(), "Menej ...");
    overview->trigger();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(more->text(), "Zobraziť viac...");
}

TEST(Splash, StepsFillTheBar)
{
    TStartForm splash;
    splash.StepProgress();
    EXPECT_EQ(splash.barWidth(), 7);
    // The first step was made above, so the loop adds 25 more and the bar ends at 26 * 7 = 182.
    for (int i = 1; i < 26; ++i)
        splash.StepProgress();
    EXPECT_EQ(splash.barWidth(), 182);
    splash.SetInfoText("Inicializácia programu");
    EXPECT_EQ(splash.infoText(), "Inicializácia programu");
}

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, so counting does not keep it from being
        // painted.
        return false;
    }
};

} // namespace

TEST(MainWindow, SettingsDialogRedrawsTheOwnerListAndWritesTheWindowsSettingsFile)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    auto* list = p.find<QListWidget>("ZoznamNaj");
    // A row other than the first, so that a list which is refilled and falls back to its start
    // would be noticed.
    list->setCurrentRow(2);
    const QString shownName = p.text("MenoNaj");
    TFPrgSetup* dialog = p.main()->prgSetupDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->filePath(), p.dir.filePath("setypx.sda"));
    const QString settings = p.dir.filePath("setypx.sda");
    // Removed so that the file read below can only be the one written by "Použiť".
    QFile::remove(settings);

    dialog->show();
    auto* format = dialog->findChild<QComboBox*>("CBSetup1");
    ASSERT_NE(format, nullptr);
    // The check that the entries have changed compares with format 1, so the test must really
    // start from it.
    ASSERT_EQ(p.main()->setup().textZoznamu, 1);
    format->setCurrentIndex(4);
    dialog->findChild<QPushButton*>("BtPouzit")->click();

    // Every entry in the new format at once, the same owner selected.
    const YpxModel& m = p.program->model();
    ASSERT_EQ(list->count(), m.NajomniciList.Count());
    for (int i = 0; i < list->count(); ++i) {
        // Both formats are compared for every owner: equal to format 4 and different from 1, as an
        // entry that reads the same in both would prove nothing.
        EXPECT_EQ(list->item(i)->text(), FormatMeno(4, i, &m.NajomniciList)) << i;
        EXPECT_NE(list->item(i)->text(), FormatMeno(1, i, &m.NajomniciList)) << i;
    }
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(p.text("MenoNaj"), shownName);
    EXPECT_EQ(m.najomnik.index, 2);

    // Written to the window's settings file.
    TProgSetup read;
    // Read back from disk into a fresh record, so the value does not come from the settings in
    // memory.
    ASSERT_EQ(prgsetupfile::load(settings, read).status, prgsetupfile::ReadStatus::Ok);
    EXPECT_EQ(read.textZoznamu, 4);

    // A changed switch of the main window's gradients repaints it, its
    // title strip too; another "Použiť" leaves the strip alone.
    QWidget* title = p.find<QWidget>("Panel5");
    PaintCounter counter;
    title->installEventFilter(&counter);
    // The window has painted what it was asked to: the owner list, away from
    // the strip, asked last, is painted in the same pass as whatever was
    // asked before it.
    const auto repaintsDone = [&p] {
        // Delivers the waiting events first, so that repaints they ask for are in line before the
        // marker's own.
        QCoreApplication::processEvents();
        QWidget* marker = p.find<QListWidget>("ZoznamNaj")->viewport();
        PaintCounter painted;
        marker->installEventFilter(&painted);
        marker->update();
        const bool done = QTest::qWaitFor([&painted] { return painted.paints > 0; }, 5000);
        marker->removeEventFilter(&painted);
        return done;
    };
    // Paint events left from showing the window and the dialog have to be used up before the count
    // starts at 0.
    ASSERT_TRUE(repaintsDone());
    counter.paints = 0;
    dialog->findChild<QPushButton*>("BtPouzit")->click();
    ASSERT_TRUE(repaintsDone());
    // Zero is meaningful only because the wait before it proves that a paint pass took place after
    // the click.
    EXPECT_EQ(counter.paints, 0);
    auto* strip = dialog->findChild<QCheckBox*>("MainFormPruh");
    strip->setChecked(!strip->isChecked());
    dialog->findChild<QPushButton*>("BtPouzit")->click();
    // The switch is on the same button as before, so the repaint can only come from the changed
    // setting.
    EXPECT_TRUE(QTest::qWaitFor([&counter] { return counter.paints > 0; }, 5000));
    title->removeEventFilter(&counter);
    dialog->close();

    // A file opened afterwards is listed in the new format too.
    ASSERT_TRUE(p.main()->openDataFile("/data/iny.ypx"));
    EXPECT_EQ(list->item(0)->text(), FormatMeno(4, 0, &m.NajomniciList));
}

TEST(ProgramStart, ADamagedSettingsFileIsReportedAsTheSettingsDialogReportsIt)
{
    // Set up before the program, because the damaged file is reported while it starts.
    mesgo::ScriptedDialogs dialogs;
    StartedProgram p(QStringList{}, {}, [](const QString& folder) {
        TProgSetup setup;
        // Not the usual 1, so the check at the end shows that the value came from the file and not
        // from the defaults.
        setup.textZoznamu = 3;
        QFile f(QDir(folder).filePath("setypx.sda"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Only the first 20 bytes are written, which breaks the file off after the list's format.
        f.write(prgsetupfile::write(setup).left(20));
    });
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, "Chyba!");
    EXPECT_EQ(dialogs.shown()[0].text, prgsetupfile::damagedMessage(p.dir.filePath("setypx.sda")));
    // The list's format stands before the damage and is kept.
    EXPECT_EQ(p.main()->setup().textZoznamu, 3);
}

TEST(DataFileHost, AnOpeningDrivesTheWindowThroughTheRead)
{
    FixedToday today;
    QTemporaryDir data;
    const QString name = data.filePath("dom.ypx");
    {
        StartedProgram writer{StartedProgram::Real{}};
        fillFixtureAssociation(writer.program->model(), 5);
        ASSERT_EQ(writer.main()->SaveAsF1(name, 1), name);
    }
    StartedProgram p{StartedProgram::Real{}};
    TMainForm& w = *p.main();
    EXPECT_FALSE(w.onlineDataReady());
    QFile(data.filePath("iny.ypx")).open(QIODevice::WriteOnly);
    // The file to be opened is put first, so that its move to the end of the list can be seen; the
    // newest name stands last.
    w.setup().recentFiles = QStringList{name, data.filePath("iny.ypx")};

    // What the window shows while the file is read.
    QStringList duringRead;
    // The bar's value changes in the middle of the read, and the slot runs at once. That makes
    // step 1 the moment to look at the window, and limiting it to that value gives exactly one set
    // of five texts.
    QObject::connect(w.saveStatus(), &QProgressBar::valueChanged, [&](int value) {
        if (value == 1)
            duringRead << p.text("StatusPanel3") << QString::number(w.saveStatus()->maximum())
                       << (w.saveStatus()->isVisible() ? "visible" : "hidden")
                       << (w.onlineDataReady() ? "ready" : "not ready")
                       << (QApplication::overrideCursor() ? "wait" : "normal");
    });
    auto* payments = p.find<QTableWidget>("TabPlatby");
    // Puts the current cell in the header row, so the check at the end shows that the opening
    // moved it.
    payments->setCurrentCell(0, 0);
    ASSERT_TRUE(w.openDataFile(name));
    EXPECT_EQ(duringRead, QStringList({"Otvára sa...", "5", "visible", "not ready", "wait"}));

    // Afterwards: shown sorted with the first owner's card, ready, the name
    // the newest recent file and only once.
    EXPECT_TRUE(w.onlineDataReady());
    EXPECT_FALSE(w.saveStatus()->isVisible());
    EXPECT_EQ(p.text("StatusPanel3"), "");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(w.windowTitle(), "Ypx Menvor - dom.ypx");
    EXPECT_EQ(p.text("LMenoYpx"), "SVB Pod Hájom 12");
    EXPECT_EQ(p.find<QListWidget>("ZoznamNaj")->currentRow(), 0);
    const Najomnik& first = *p.program->model().NajomniciList.Items(0);
    EXPECT_EQ(p.text("MenoNaj"), first.meno + " " + first.priezvisko);
    EXPECT_EQ(p.program->model().najomnik.index, 0);
    // The name was in the list already, so it is moved and not added a second time.
    EXPECT_EQ(w.setup().recentFiles, QStringList({data.filePath("iny.ypx"), name}));
    // The payments grid left its header row.
    EXPECT_EQ(payments->currentRow(), 1);

    // Clearing the window takes the flag away again.
    w.ClearMainForm();
    EXPECT_FALSE(w.onlineDataReady());
}

TEST(DataFileHost, MeterReadingsAreImportedWithTheChosenDate)
{
    FixedToday today;
    QTemporaryDir data;
    const QString name = data.filePath("minuly.ypx");
    // Builds an entry for the first owner. The written file gets a reading of 123.5 dated 31
    // December 2015, the open model an entry without readings, so an imported one cannot be
    // mistaken.
    auto addWaterItem = [](YpxModel& model, bool withReading) {
        const Najomnik& owner = *model.NajomniciList.Items(0);
        auto item = std::make_unique<VodaItems>();
        item->id = owner.id;
        item->idPor = owner.idPor;
        if (withReading)
            item->AddStav({tdate::encode(2015, 12, 31), 1, -1, QStringLiteral("SV-1"), 1, 123.5, 2});
        model.VodaList.Add(std::move(item));
    };
    {
        StartedProgram writer{StartedProgram::Real{}};
        fillFixtureAssociation(writer.program->model(), 3);
        addWaterItem(writer.program->model(), true);
        ASSERT_EQ(writer.main()->SaveAsF1(name, 1), name);
    }
    StartedProgram p{StartedProgram::Real{}};
    YpxModel& m = p.program->model();
    fillFixtureAssociation(m, 3);
    addWaterItem(m, false);
    ValueChecker checker;

    // The scan remembers the file the year-transfer window's imports read.
    TImportChoice choice;
    {
        filedialogs::Scripted files;
        files.choose(name);
        TShellDataFileHost host(*p.main(), QString(), nullptr, nullptr, &choice);
        RepairLog log;
        const std::vector<int32_t> found = OpenF(m, 51, -1.0, host, log, checker);
        ASSERT_EQ(files.requests().size(), 1u);
        EXPECT_EQ(files.requests()[0].title, "Vyberte súbor na prevzatie stavu meračov");
        // The middle number is the date of the reading found in the file, as a whole day number.
        EXPECT_EQ(found, std::vector<int32_t>({2, int32_t(tdate::encode(2015, 12, 31)), 2016}));
    }
    EXPECT_EQ(choice.file, name);

    // No date chosen: nothing imported, and the log says why.
    {
        TShellDataFileHost host(*p.main(), QString(), nullptr, nullptr, &choice);
        RepairLog log;
        // The date passed in is that of the reading, but the choice holds no date for the import,
        // and without one the entry stays empty.
        OpenF(m, 5, tdate::encode(2015, 12, 31), host, log, checker);
        EXPECT_TRUE(m.VodaList.Items(0)->stavy.empty());
        EXPECT_TRUE(log.lines().join('\n').contains("chybne označený datum pre import stavu merača"));
    }
    // 31 December of the open data year.
    choice.readingDate = ReadingDate::LastOfYear;
    {
        TShellDataFileHost host(*p.main(), QString(), nullptr, nullptr, &choice);
        RepairLog log;
        OpenF(m, 5, tdate::encode(2015, 12, 31), host, log, checker);
        ASSERT_EQ(m.VodaList.Items(0)->stavy.size(), 1u);
        // The value comes from the file and the date from the choice: the reading of 31 December
        // 2015 is stored under 31 December 2016.
        EXPECT_EQ(m.VodaList.Items(0)->stavy[0].datum, tdate::encode(2016, 12, 31));
        EXPECT_EQ(m.VodaList.Items(0)->stavy[0].stav, 123.5);
    }
    // The imports left the open model shown and ready.
    EXPECT_EQ(m.NajomniciList.Count(), 3);
    // The import reads another file through the same host as an opening, so the ready flag has to
    // be on again afterwards.
    EXPECT_TRUE(p.main()->onlineDataReady());
}

TEST(MainWindow, AccountOverviewAndPenaltyDetailsOpenForTheSelectedOwner)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    auto* list = p.find<QListWidget>("ZoznamNaj");
    list->setCurrentRow(2);
    const YpxModel& m = p.program->model();
    const Najomnik& owner = *m.NajomniciList.Items(2);

    // Each window met is named with the owner it shows, then closed.
    QStringList shown;
    // The windows are modal, so a trigger returns only when its window closes. The timer keeps
    // firing inside the window's own event loop, notes what is there and closes it.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        // Tells the two kinds of window apart by what they contain: the overview has the flat's
        // number in an edit field, the details have a label with the name.
        if (auto* flat = w->findChild<QLineEdit*>("ENumBytu"))
            shown << w->objectName() + " " + flat->text();
        else if (auto* name = w->findChild<QLabel*>("Meno"))
            shown << w->objectName() + " " + name->text();
        w->close();
    });
    poll.start();

    p.find<QMenu>("Platby1")->findChild<QAction*>("Prehadtu1")->trigger();
    p.find<QToolButton>("ToolButton15")->click();
    p.find<QToolButton>("ToolButton24")->click();
    p.main()->findChild<QAction*>("Poplatkyzomekania1")->trigger();
    // The label in the card works as a link; it has to lead to the same details as the button and
    // the menu entry.
    QMetaObject::invokeMethod(p.find<QLabel>("Label39"), "clicked");
    const QString overview = "PlForm " + QString::number(owner.cisloBytu);
    const QString details = "OmeskForm " + QString::number(owner.cisloBytu) + " - " + owner.meno + " " + owner.priezvisko;
    // Five commands in the order they were given: two for the overview and three for the details,
    // each with the owner of row 2.
    EXPECT_EQ(shown, (QStringList{overview, overview, details, details, details}));
    // The card still shows the owner, redrawn after the details.
    EXPECT_EQ(p.text("MenoNaj"), owner.meno + " " + owner.priezvisko);

    // The menu entry follows the tool button; the link does not.
    shown.clear();
    p.find<QToolButton>("ToolButton24")->setEnabled(false);
    p.main()->findChild<QAction*>("Poplatkyzomekania1")->trigger();
    EXPECT_TRUE(shown.isEmpty());
    QMetaObject::invokeMethod(p.find<QLabel>("Label39"), "clicked");
    EXPECT_EQ(shown, QStringList{details});
}

TEST(MainWindow, AssociationSettingsAndFooterEditorOpenFromTheirCommands)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    QStringList shown;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        if (QWidget* w = QApplication::activeModalWidget()) {
            shown << w->objectName();
            w->close();
        }
    });
    poll.start();
    // The first two commands open the same window, so its name is expected twice.
    for (const char* name : {"Kartadomu1", "Parametrespoloenstva1", "Vzhadstrnky1"}) {
        QAction* action = p.main()->findChild<QAction*>(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }
    EXPECT_EQ(shown, (QStringList{"YpxSetup", "YpxSetup", "PageSetup"}));
}

namespace {
// Kept outside the test because the library slot takes a plain function, which cannot hold a list
// of its own. It outlives the test that fills it, so it is cleared before use.
QStringList convertedJournals;
// The outcome goes back through result: 0 for success, 11 for a file with "zlyhanie" in its name.
// A test picks success or failure by the name it saves under.
void recordJournalConversion(int& result, const QString& fileName, TYpx ypx)
{
    convertedJournals << fileName + " " + ypx.getMenaText();
    result = fileName.contains("zlyhanie") ? 11 : 0;
}
} // namespace

TEST(MainWindow, TheJournalConvertsWithTheNextSaveOfTheDataFile)
{
    FixedToday today;
    QTemporaryDir data;
    StartedProgram p{StartedProgram::Real{}};
    fillFixtureAssociation(p.program->model(), 3);
    p.main()->libraries().prepocKonverzMena = {&recordJournalConversion, true};
    convertedJournals.clear();
    // Journals beside the data files: a conversion waits only for a journal
    // there is.
    ASSERT_TRUE(fixtures::writeBytes(data.filePath("dom.acc"), "dennik"));
    ASSERT_TRUE(fixtures::writeBytes(data.filePath("zlyhanie.acc"), "dennik"));
    TYpx euro;
    euro.hlavnaMena = 1;
    // Only notes that a conversion is due. Nothing may be converted yet, as the data file with the
    // new amounts has not been saved.
    p.main()->convertJournalOnSave(euro, {});
    EXPECT_TRUE(convertedJournals.isEmpty());
    const QString name = data.filePath("dom.ypx");
    ASSERT_EQ(p.main()->SaveAsF1(name, 1), name);
    EXPECT_EQ(convertedJournals, QStringList{name + " €"});
    // Once only.
    ASSERT_EQ(p.main()->SaveAsF1(name, 1), name);
    EXPECT_EQ(convertedJournals.size(), 1);

    // A failure is told, and the conversion waits for the next save.
    p.main()->convertJournalOnSave(euro, {});
    {
        mesgo::ScriptedDialogs dialogs;
        // The save itself succeeds and returns its name; only the conversion of the journal fails,
        // and that is told separately.
        ASSERT_EQ(p.main()->SaveAsF1(data.filePath("zlyhanie.ypx"), 1), data.filePath("zlyhanie.ypx"));
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(dialogs.shown()[0].text.contains("chyba 11"));
        EXPECT_TRUE(p.main()->journalConversionWaits());
    }
    // The waiting conversion goes with whatever file is saved next, so this time it is the journal
    // of dom.ypx that is converted.
    ASSERT_EQ(p.main()->SaveAsF1(name, 1), name);
    EXPECT_EQ(convertedJournals, (QStringList{name + " €", data.filePath("zlyhanie.ypx") + " €", name + " €"}));
    EXPECT_FALSE(p.main()->journalConversionWaits());

    // Opening other data drops a waiting conversion. The file saved with
    // converted amounts whose journal did not follow gets its journal tried
    // once more, and a second failure told.
    p.main()->convertJournalOnSave(euro, {});
    {
        mesgo::ScriptedDialogs dialogs;
        p.main()->ClearMainForm();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(dialogs.shown()[0].text.contains("chyba 11"));
    }
    ASSERT_EQ(convertedJournals.size(), 4);
    EXPECT_EQ(convertedJournals.back(), data.filePath("zlyhanie.ypx") + " €");
    // The waiting conversion was dropped by the clearing, so this save leaves the list at four
    // entries.
    ASSERT_EQ(p.main()->SaveAsF1(name, 1), name);
    EXPECT_EQ(convertedJournals.size(), 4);
    // Tried once: leaving again asks nothing.
    mesgo::ScriptedDialogs dialogs;
    p.main()->ClearMainForm();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(convertedJournals.size(), 4);
}

TEST(MainWindow, MeterCommandsOpenTheRegisterInItsModes)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/pod hajom.ypx"));
    auto* meters = p.main()->windowOf<TFEMeracov>(QStringLiteral("FEMeracov"));
    ASSERT_TRUE(meters);
    // Covers messages the register may raise when it closes; without a script they would wait for
    // a user.
    mesgo::ScriptedDialogs dialogs;
    struct Seen {
        int mode;
        QString caption;
        bool buttonOK;
        bool moznosti;
        int filter;
        int page;
    };
    // Filled while each window is open, because its mode and fields may change again once it is
    // closed or opened by the next command.
    std::vector<Seen> seen;
    // Notes what the register shows once it is up, then closes it (and any
    // report its closing shows).
    QTimer closer;
    // With an interval of 0 the timer fires on each pass of the event loop, so the register is met
    // as soon as it is up.
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&]() {
        QWidget* modal = QApplication::activeModalWidget();
        // Another dialog on top has to be rejected first; the register below it cannot be closed
        // while that one is waiting.
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog != meters) {
            dialog->reject();
        } else if (modal == meters) {
            seen.push_back({meters->mode(), meters->windowTitle(), !meters->ButtonOK->isHidden(),
                            !meters->SBtMoznosti->isHidden(), meters->CBShow->currentIndex(), meters->page()});
            meters->ButtonStornoClick();
        }
    });
    closer.start();
    auto* journal = p.find<QToolButton>("ToolButton22");
    ASSERT_TRUE(journal->isEnabled());
    // Set to another value first, so that the filter 2 seen later must have been chosen by the
    // command.
    meters->CBShow->setCurrentIndex(0);
    journal->click();
    auto* flats = p.main()->findChild<QAction*>(QStringLiteral("Byty1"));
    ASSERT_TRUE(flats->isEnabled());
    flats->trigger();
    auto* house = p.main()->findChild<QAction*>(QStringLiteral("Dom1"));
    ASSERT_TRUE(house->isEnabled());
    house->trigger();
    // One entry for each command; the test stops here if one is absent, as the entries are read by
    // index below.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].mode, TFEMeracov::kDennik);
    EXPECT_EQ(seen[0].caption, QStringLiteral("Evidencia meračov vody/Denník meračov"));
    EXPECT_TRUE(seen[0].buttonOK);
    EXPECT_FALSE(seen[0].moznosti);
    EXPECT_EQ(seen[0].filter, 2);
    EXPECT_EQ(seen[1].mode, TFEMeracov::kVyuctovanie);
    EXPECT_EQ(seen[1].caption, QStringLiteral("Vyúčtovanie spotreby :: Byty/Dom"));
    EXPECT_FALSE(seen[1].buttonOK);
    EXPECT_TRUE(seen[1].moznosti);
    // Both commands use one mode and one caption; only the page differs, 5 for the flats and 6 for
    // the house.
    EXPECT_EQ(seen[1].page, 5);
    EXPECT_EQ(seen[2].mode, TFEMeracov::kVyuctovanie);
    EXPECT_EQ(seen[2].caption, QStringLiteral("Vyúčtovanie spotreby :: Byty/Dom"));
    EXPECT_EQ(seen[2].page, 6);
}

TEST(MainWindow, HeatCommandsOpenTheHeatBillingForTheSelectedFlat)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/pod hajom.ypx"));
    auto* heat = p.main()->windowOf<TFormSpKurenie>(QStringLiteral("FormSpKurenie"));
    ASSERT_TRUE(heat);
    auto* owners = p.main()->findChild<QListWidget*>(QStringLiteral("ZoznamNaj"));
    ASSERT_TRUE(owners);
    ASSERT_GT(owners->count(), 1);
    // The second flat, because row 0 might be selected in the heat window without anyone passing
    // it on.
    owners->setCurrentRow(1);
    std::vector<int> shownFlats;
    QTimer closer;
    closer.setInterval(0);
    // Notes the selected flat and closes the window from inside its modal loop; otherwise the
    // click below would never return.
    QObject::connect(&closer, &QTimer::timeout, [&]() {
        if (QApplication::activeModalWidget() == heat) {
            shownFlats.push_back(heat->ZozNaj->currentRow());
            heat->ButtonStornoClick();
        }
    });
    closer.start();
    auto* button = p.find<QToolButton>("ToolButton25");
    ASSERT_TRUE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Denník meračov tepla"));
    button->click();
    auto* command = p.main()->findChild<QAction*>(QStringLiteral("Vytovaniebytu1"));
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    // The button and the menu command have to hand over the same flat, so row 1 is expected twice.
    EXPECT_EQ(shownFlats, (std::vector<int>{1, 1}));
    EXPECT_EQ(heat->windowTitle(), QStringLiteral("Vyúčtovanie tepla"));
}

// A click on a month leaves the month list where it is, also on the last
// month where the window's height leaves it partly out of view: the list
// scrolled its pressed month into view a moment after the press (once no
// double click could follow), hiding January. All twelve months are meant
// to be in view; scrolling would show nothing more.
TEST(MainWindow, AClickOnAMonthDoesNotScrollTheList)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/pod hajom.ypx"));
    p.main()->show();
    p.main()->activateWindow();
    // The window must be active, so that the clicks are handled as they would be for a user.
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.main()));
    auto* months = p.find<QListWidget>("Mesiac");
    // True when the lower edge of December's row reaches the end of the visible area or lies
    // beyond it.
    const auto decemberCut = [months]() {
        return months->visualItemRect(months->item(11)).bottom() >= months->viewport()->height();
    };
    // The height at which December is cut depends on the font and the desktop, so it is searched
    // for pixel by pixel from the smallest height, over at most 60 pixels.
    int height = p.main()->minimumHeight();
    for (; height < p.main()->minimumHeight() + 60 && !decemberCut(); ++height) {
        p.main()->resize(1024, height);
        // The list gets its new size only when the events are handled, and the loop's condition
        // measures it right after.
        QApplication::processEvents();
    }
    ASSERT_TRUE(decemberCut()) << "no height leaves December partly out of view";
    // The top of January's row is the measure: it moves as soon as the list scrolls, by however
    // little.
    const int top = months->visualItemRect(months->item(0)).top();
    // December chosen, then clicked again; then another month.
    for (int month : {11, 11, 3}) {
        QTest::mouseClick(months->viewport(), Qt::LeftButton, {},
                          months->visualItemRect(months->item(month)).center());
        EXPECT_EQ(months->currentRow(), month);
        // The wait is meant to run out. A scroll would come only after the time for a double
        // click, so each click is watched for that long and 300 ms more.
        EXPECT_FALSE(QTest::qWaitFor([&]() { return months->visualItemRect(months->item(0)).top() != top; },
                                     QApplication::doubleClickInterval() + 300))
            << "a click on month " << month + 1 << " at " << height << " px scrolled the list";
    }
}
