// The billing wizard driven as an administrator drives it: key by key
// through every step for all owners and for one, the heating-cost import,
// and leaving it with Zatvoriť, Esc or the close box.
#include "savedbytes.h"
#include "testsupport/fixtures/wizardassociation.h"

#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/widgets/celltyping.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/formsprievodca.h"
#include "ypx/billing/frlastconst.h"
#include "ypx/billing/frostatne.h"
#include "ypx/billing/frvypocet.h"
#include "ypx/billing/impcsv.h"
#include "ypx/billing/ownergrid.h"
#include "ypx/billing/wizardmode.h"

#include "common/time/tdatetime.h"
#include "testsupport/printout/pdftext.h"
#include "ypx/billing/frspotrebacelkom.h"
#include "ypx/billing/frtestpr.h"

#include <QApplication>
#include <QHeaderView>
#include <QPrinterInfo>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace wizardfixture {

namespace {

// Drives one real wizard window over the association's in-memory model. A test starts a run,
// clicks through the steps and reads the outcome from three places: the widgets, the session the
// run works on, and the model the result is written to. The same window serves every run within a
// test, so a second start must not show anything of the first.
class WizardWindow : public ::testing::Test, public Association {
protected:
    WizardWindow() : main(model), wizard(main)
    {
        wizard.resize(1024, 768);
    }

    // Searches the whole widget tree by object name. A miss is only a non-fatal failure and yields
    // null, so a caller that dereferences the result at once relies on the name being right.
    template <typename T = QWidget>
    T* child(const QString& name)
    {
        T* found = wizard.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << qPrintable(name);
        return found;
    }
    // The same button carries the run from end to end: it goes to the next step, on step 8 it
    // computes, and when a log is shown afterwards it closes the window.
    void next() { QTest::mouseClick(child<QPushButton>(QStringLiteral("ButtonOK")), Qt::LeftButton); }
    void back() { QTest::mouseClick(child<QPushButton>(QStringLiteral("ButtonSpat")), Qt::LeftButton); }
    QString currentPage() { return wizard.findChild<QStackedWidget*>()->currentWidget()->objectName(); }

    // Types a value into column 2 of the row, key by key, and confirms it.
    static void type(QTableWidget* grid, int row, const QString& text)
    {
        // A fatal failure here ends only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(fixtures::typeInCell(grid, row, 2, text)) << "no editor";
    }

    // Operation 1 makes a new billing and needs no date; the edit test passes 4 with the day of
    // the billings to open. The run is set up before the window is shown, and the wait lets the
    // clicks that follow reach an exposed window.
    void start(int operation = 1, const QString& date = QString())
    {
        wizard.start({operation, date});
        wizard.show();
        wizard.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    }

    // Steps 3 and 4 as typed: person-months of flat 1 corrected to 30, cold
    // water 10, 20 and 30 m3, the roof repair of 100,00 and 50,00; and the
    // house costs that step 5 will take (1080,00 cleaning, 300,00 for 60 m3).
    void fillSteps(const QString& decimal)
    {
        // The clicks are counted from step 1, so the wizard must stand there when this is called.
        // It returns with step 8 open and leaves the finishing click to the caller.
        next();                                            // step 2
        next();                                            // step 3
        EXPECT_EQ(currentPage(), QStringLiteral("FrLastConst1"));
        // The grid is looked up inside its page, so a TabNaj elsewhere in the window cannot be
        // taken for it.
        auto* osm = wizard.findChild<QWidget*>(QStringLiteral("FrLastConst1"))->findChild<TOwnerGrid*>(QStringLiteral("TabNaj"));
        // The starting months add up to 24 + 12 + 18 = 54; with the first raised to 30, the house
        // label below must read 60.
        EXPECT_EQ(osm->column(), (spotreba::Column{QStringLiteral("24"), QStringLiteral("12"), QStringLiteral("18")}));
        ASSERT_NO_FATAL_FAILURE(type(osm, 0, QStringLiteral("30")));
        EXPECT_EQ(osm->column()[0], QStringLiteral("30"));
        // The typed value is in the session's billing as soon as the cell is confirmed, before the
        // step is left.
        EXPECT_EQ(wizard.session()->billings().Items(0)->pocetMes, 30);
        EXPECT_EQ(child<QLabel>(QStringLiteral("LOsmDom"))->text(), QStringLiteral("60"));
        next();                                            // step 4
        EXPECT_EQ(currentPage(), QStringLiteral("FrOstatne1"));
        TFrOstatne* page = wizard.consumptionPage();
        page->items()->setCurrentRow(0);
        EXPECT_EQ(page->items()->currentItem()->text(), QStringLiteral("Studená voda"));
        ASSERT_NO_FATAL_FAILURE(type(page->gridA(), 0, QStringLiteral("10")));
        ASSERT_NO_FATAL_FAILURE(type(page->gridA(), 1, QStringLiteral("20")));
        ASSERT_NO_FATAL_FAILURE(type(page->gridA(), 2, QStringLiteral("30")));
        // The extra items have their own frame, with their own list and gridB; the page is
        // switched to it before anything is added there.
        page->SetFrameOstatne(2);
        // The answer has to be waiting before the click on BtAdd, because the new item's name is
        // asked for in a dialog while that click is being handled.
        mesgo::ScriptedDialogs dialogs;
        dialogs.text(QStringLiteral("Oprava strechy"));
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("BtAdd")), Qt::LeftButton);
        EXPECT_EQ(page->extraItems()->currentItem()->text(), QStringLiteral("Oprava strechy"));
        // One amount is typed with the locale's own separator, 100,00 or 100.00, and the next
        // without any, so both ways of writing are read.
        ASSERT_NO_FATAL_FAILURE(type(page->gridB(), 0, QStringLiteral("100") + decimal + QStringLiteral("00")));
        ASSERT_NO_FATAL_FAILURE(type(page->gridB(), 1, QStringLiteral("50")));
        // The house costs are put straight into the session's house, not typed, and this must
        // happen before the click that opens step 5.
        for (Group& g : wizard.session()->house().skupiny)
            for (PolozkaPredpisu& p : g.polozky) {
                if (p.nazov == QStringLiteral("Upratovanie"))
                    p.suma = 1080.0;
                // The 60 matches the consumption typed above, 10 + 20 + 30, so the price comes to
                // 300 / 60 = 5,00 for one m3.
                if (p.nazov == QStringLiteral("Studená voda")) {
                    p.suma = 300.0;
                    p.zaloha = 60.0;
                }
            }
        next();                                            // step 5
        next();                                            // step 6
        next();                                            // step 7
        next();                                            // step 8
        // The label is the sign that the last step is reached: the next click computes.
        EXPECT_EQ(child<QPushButton>(QStringLiteral("ButtonOK"))->text(), QStringLiteral("Dokončiť"));
        QTextEdit* note = child<QTextEdit>(QStringLiteral("Poznamka"));
        note->setFocus();
        // The window is reused, so in the second locale's pass this also shows that the first
        // pass's note is gone.
        EXPECT_TRUE(note->toPlainText().isEmpty());
        QTest::keyClicks(note, QStringLiteral("Platba do 31.3."));
    }

    // The order of these two matters: the wizard is constructed with main, so main must come first
    // and is destroyed last.
    fixtures::FakeMainForm main;
    TFormSprievodca wizard;
};

} // namespace

// Runs the whole path twice on one window and one model, and expects the same amounts whichever
// decimal separator the figures were typed with.
TEST_F(WizardWindow, AllOwnersEveryStepInBothLocales)
{
    // Slovak writes a decimal comma, the C locale a point. The default locale holds for the whole
    // process, hence the reset after the loop.
    for (const QLocale& locale : {QLocale(QLocale::Slovak, QLocale::Slovakia), QLocale::c()}) {
        QLocale::setDefault(locale);
        // Both passes share the model, so the first pass's results are removed; otherwise the
        // counts of 3 billings and 1 house record below would not hold.
        model.VyuctovaniaList.Clear();
        model.SpDomuList.Clear();
        main.selectOwner(0);
        ASSERT_NO_FATAL_FAILURE(start());
        EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Sprievodca tvorbou vyúčtovania"));
        EXPECT_FALSE(child<QPushButton>(QStringLiteral("ButtonSpat"))->isEnabled());
        ASSERT_NO_FATAL_FAILURE(fillSteps(locale.decimalPoint()));
        next();                                            // Dokončiť
        // Heat of flat 1 comes from its heat rows: a line in the log first.
        if (wizard.isVisible()) {
            // With something in the log the window stays open after computing, and a second click
            // on the renamed button is needed to leave it.
            EXPECT_EQ(child<QPushButton>(QStringLiteral("ButtonOK"))->text(), QStringLiteral("Zobraziť"));
            EXPECT_TRUE(child<QPushButton>(QStringLiteral("BtSaveLog"))->isVisible());
            next();
        }
        EXPECT_FALSE(wizard.isVisible());
        EXPECT_EQ(wizard.result(), QDialog::Accepted);
        ASSERT_EQ(model.VyuctovaniaList.Count(), 3);
        // 1080,00 over 30 + 12 + 18 person-months: 18,00 each; water 5,00 a m3.
        const double cleaning[] = {540.0, 216.0, 324.0};
        // At 5,00 a m3 the typed 10, 20 and 30 give these costs. The cleaning above works the same
        // way: 30 × 18 = 540, 12 × 18 = 216, 18 × 18 = 324, together 1080 again.
        const double water[] = {50.0, 100.0, 150.0};
        // The repair is not shared out: each owner bears what was typed for him, and the third,
        // for whom nothing was typed, gets 0.
        const double extra[] = {100.0, 50.0, 0.0};
        for (int i = 0; i < 3; ++i) {
            const Predpis& b = *model.VyuctovaniaList.Items(i);
            EXPECT_EQ(b.datum, d(2011, 1, 20));
            // The tolerance is half a cent, so the figures must agree to the second decimal.
            EXPECT_NEAR(itemOf(b, QStringLiteral("Upratovanie")).naklady, cleaning[i], 0.005) << i;
            EXPECT_NEAR(itemOf(b, QStringLiteral("Studená voda")).naklady, water[i], 0.005) << i;
            EXPECT_NEAR(itemOf(b, QStringLiteral("Oprava strechy")).naklady, extra[i], 0.005) << i;
            EXPECT_EQ(b.poznamky, QStringList{QStringLiteral("Platba do 31.3.")});
        }
        EXPECT_EQ(itemOf(*model.VyuctovaniaList.Items(0), QStringLiteral("Kúrenie")).zaloha, -50.0);
        // A run leaves one house record, however many owners it bills.
        EXPECT_EQ(model.SpDomuList.Count(), 1);
    }
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}

// The choice of one owner limits who is computed, not how the house costs are divided: the cost
// per person-month still comes from the months of all three flats.
TEST_F(WizardWindow, OneOwnerComputesOnlyTheSelectedOne)
{
    // The owner is chosen before the start, since step 2 offers the single-owner type under his
    // name.
    main.selectOwner(1);
    ASSERT_NO_FATAL_FAILURE(start());
    next();
    auto* only = child<QRadioButton>(QStringLiteral("GTypVyuct1"));
    EXPECT_EQ(only->text(), QStringLiteral("Len pre: Kováčová"));
    QTest::mouseClick(only, Qt::LeftButton);
    // Back to step 1, because fillSteps counts its clicks from there.
    back();
    ASSERT_NO_FATAL_FAILURE(fillSteps(QStringLiteral(",")));
    next();
    // The window is still open only if the run wrote something to its log; then one more click
    // leaves it.
    if (wizard.isVisible())
        next();
    ASSERT_EQ(model.VyuctovaniaList.Count(), 3);
    // 1080 over 60 person-months is 18, times this owner's 12 months is 216, the same as in a run
    // for everyone.
    EXPECT_NEAR(itemOf(*model.VyuctovaniaList.Items(1), QStringLiteral("Upratovanie")).naklady, 216.0, 0.005);
    // The owners left out still get a billing, but its cost stays at -1, which tells "not
    // computed" from a real cost of 0.
    EXPECT_EQ(itemOf(*model.VyuctovaniaList.Items(0), QStringLiteral("Upratovanie")).naklady, -1.0);
    for (const auto& b : model.VyuctovaniaList)
        EXPECT_EQ(b->datum, d(2011, 1, 20));
}

TEST_F(WizardWindow, OneOwnerWithoutSelectionIsRefused)
{
    // The saved form of the model is compared as a whole, so a change anywhere in the data would
    // show, not only in the billings.
    const QByteArray before = savedBytes(model);
    ASSERT_NO_FATAL_FAILURE(start());
    next();
    // No owner is selected: no billing type is offered.
    EXPECT_EQ(wizard.findChildren<QRadioButton*>().size(), 0);
    // Six clicks lead from step 2 to step 8; the missing owner does not stop the way there.
    for (int k = 0; k < 6; ++k)
        next();
    // Scripted only now, so that the single message counted below belongs to the finishing click.
    mesgo::ScriptedDialogs dialogs;
    next();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(wizard.isVisible());
    // The refusal leaves the run on its last step, with nothing computed.
    EXPECT_EQ(wizard.iKrok(), 8);
    QTest::keyClick(&wizard, Qt::Key_Escape);
    EXPECT_EQ(savedBytes(model), before);
}

TEST_F(WizardWindow, EveryWayOutLeavesTheDataAsItWas)
{
    // Taken once before the loop: all three passes are held against the same untouched state, so a
    // leak from one pass would also fail the next.
    const QByteArray before = savedBytes(model);
    for (int way = 0; way < 3; ++way) {
        ASSERT_NO_FATAL_FAILURE(start());
        next();
        next();
        // There must be an entry to lose, otherwise the unchanged data would prove little.
        ASSERT_NO_FATAL_FAILURE(type(wizard.personMonthsPage()->grid(), 1, QStringLiteral("99")));
        next();
        ASSERT_EQ(wizard.iKrok(), 4);
        // Zatvoriť closes at once; Esc and the close box ask first.
        mesgo::ScriptedDialogs dialogs;
        // The "yes" is for Esc and the close box; the button's pass expects no dialog and leaves
        // the answer unused.
        dialogs.answer(mesgo::kYes);
        if (way == 0)
            QTest::mouseClick(child<QPushButton>(QStringLiteral("ButtonStorno")), Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(&wizard, Qt::Key_Escape);
        else
            wizard.close();
        EXPECT_EQ(dialogs.shown().size(), way == 0 ? 0u : 1u) << way;
        EXPECT_FALSE(wizard.isVisible()) << way;
        // Step 0 means that no run is open.
        EXPECT_EQ(wizard.iKrok(), 0);
        EXPECT_TRUE(model.VyuctovaniaList.isEmpty()) << way;
        EXPECT_EQ(savedBytes(model), before) << way;
    }
}

// A run left on its last step with the window only hidden, not closed by
// any of its ways out: the next run starts on step 1 with "Ďalej", and its
// first click goes to step 2, computing nothing.
TEST_F(WizardWindow, ARunHiddenOnItsLastStepLeavesTheNextRunOnStepOne)
{
    ASSERT_NO_FATAL_FAILURE(start());
    while (wizard.iKrok() < 8)
        next();
    ASSERT_EQ(child<QPushButton>(QStringLiteral("ButtonOK"))->text(), QStringLiteral("Dokončiť"));
    // Hiding passes by the code that ends a run, so the step number and the button's label are
    // still those of step 8. The next start has to reset them itself.
    wizard.hide();
    ASSERT_NO_FATAL_FAILURE(start());
    // The prescription test is put off until after the window opens. If it is still waiting it is
    // run here at once, so the checks below do not depend on timing.
    if (wizard.testPending())
        wizard.TestPrTimer();
    EXPECT_EQ(wizard.iKrok(), 1);
    EXPECT_EQ(currentPage(), QStringLiteral("FrVyuctStart1"));
    EXPECT_EQ(child<QPushButton>(QStringLiteral("ButtonOK"))->text(), QStringLiteral("Ďalej"));
    // If the button still acted as on step 8, this click would compute and fill the billing list.
    next();
    EXPECT_EQ(wizard.iKrok(), 2);
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_TRUE(model.VyuctovaniaList.isEmpty());
    QTest::mouseClick(child<QPushButton>(QStringLiteral("ButtonStorno")), Qt::LeftButton);
}

// Step 3's "Použiť" names the owner of the selected row; a run closed with
// an owner chosen leaves no name behind for the next run, whose step 3
// names its own selected owner or none.
TEST_F(WizardWindow, StepThreesButtonNamesOnlyTheOwnerSelectedInThisRun)
{
    QPushButton* use = nullptr;
    // The first run chooses an owner and closes; the second only looks at what step 3 shows on
    // opening and then stops.
    for (int run = 0; run < 2; ++run) {
        ASSERT_NO_FATAL_FAILURE(start());
        next();
        next();
        ASSERT_EQ(currentPage(), QStringLiteral("FrLastConst1"));
        use = child<QPushButton>(QStringLiteral("BTUse"));
        ASSERT_NE(use, nullptr);
        QTableWidget* grid = wizard.personMonthsPage()->grid();
        // A row of -1 means that nothing is selected. Either state may be found on opening, but
        // the button must agree with it: a name and enabled, or no name and disabled.
        const int row = grid->currentRow();
        if (row >= 0) {
            EXPECT_TRUE(use->isEnabled()) << run;
            // Grid rows follow the order of the owner list, so the row number is also the owner's
            // index.
            EXPECT_EQ(use->text(), QStringLiteral("Použiť-") + model.NajomniciList.Items(row)->priezvisko) << run;
        } else {
            EXPECT_FALSE(use->isEnabled()) << run;
            EXPECT_EQ(use->text(), QStringLiteral("Použiť")) << run;
        }
        if (run == 1)
            break;
        // The second owner clicked, then the wizard closed.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid->visualItemRect(grid->item(1, 1)).center());
        // Made certain first, because the name expected below is that of owner 1.
        ASSERT_EQ(grid->currentRow(), 1);
        EXPECT_TRUE(use->isEnabled());
        EXPECT_EQ(use->text(), QStringLiteral("Použiť-") + model.NajomniciList.Items(1)->priezvisko);
        mesgo::ScriptedDialogs dialogs;
        QTest::mouseClick(child<QPushButton>(QStringLiteral("ButtonStorno")), Qt::LeftButton);
        ASSERT_FALSE(wizard.isVisible());
    }
}

TEST_F(WizardWindow, EscAndTheCloseBoxKeepTheEntriesUnlessTheAdministratorAgrees)
{
    ASSERT_NO_FATAL_FAILURE(start());
    // Before the first step is left there is nothing to lose: no question.
    {
        mesgo::ScriptedDialogs dialogs;
        QTest::keyClick(&wizard, Qt::Key_Escape);
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_FALSE(wizard.isVisible());
    }
    ASSERT_NO_FATAL_FAILURE(start());
    next();
    next();
    ASSERT_NO_FATAL_FAILURE(type(wizard.personMonthsPage()->grid(), 1, QStringLiteral("99")));
    next();
    ASSERT_EQ(wizard.iKrok(), 4);
    // Only two ways are tried here, because the Zatvoriť button closes without asking and so
    // cannot be answered with "no".
    for (int way = 0; way < 2; ++way) {
        // A new script for each pass, so the count of one question starts from nothing each time.
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kNo);
        if (way == 0)
            QTest::keyClick(&wizard, Qt::Key_Escape);
        else
            wizard.close();
        ASSERT_EQ(dialogs.shown().size(), 1u) << way;
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Zatvoriť sprievodcu vyúčtovaním? Údaje zadané v krokoch 3 "
                                                          "až 8 sa do vyúčtovania nezapíšu."));
        EXPECT_EQ(dialogs.shown()[0].kind, mesgo::kQuestion);
        EXPECT_TRUE(wizard.isVisible()) << way;
        EXPECT_EQ(wizard.iKrok(), 4) << way;
        // After "no" the run's session must still exist; the check is fatal because the next line
        // reads through it.
        ASSERT_NE(wizard.session(), nullptr);
        EXPECT_EQ(wizard.session()->wizardBillings()[1]->pocetMes, 99) << way;
    }
    // Going on after "no" works with what was typed.
    back();
    // Going back shows step 3 again with the typed 99, not the value it first opened with.
    EXPECT_EQ(wizard.personMonthsPage()->grid()->column()[1], QStringLiteral("99"));
    mesgo::ScriptedDialogs dialogs;
    dialogs.answer(mesgo::kYes);
    QTest::keyClick(&wizard, Qt::Key_Escape);
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_TRUE(model.VyuctovaniaList.isEmpty());
}

TEST_F(WizardWindow, HeatingCostFileFillsTheColumn)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("teplo.csv"));
    {
        // The inner block closes the file, so its content is on disk before the import reads it.
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ID;Suma\n000002-001;12,50\n000003-001\n000001-001;7;1\n000003-001;30\n");
    }
    ASSERT_NO_FATAL_FAILURE(start());
    next();
    next();
    next();
    TFrOstatne* page = wizard.consumptionPage();
    // The import fills the column of the current item, so the item is chosen first.
    page->items()->setCurrentRow(1);
    ASSERT_EQ(page->items()->currentItem()->text(), QStringLiteral("Teplá voda"));
    filedialogs::Scripted files;
    files.choose(good);
    QString status;
    QStringList offered;
    // importCosts does not return while its modal dialog is open. The clicks are therefore queued
    // beforehand and run in the dialog's own event loop.
    QTimer::singleShot(0, &wizard, [&]() {
        auto* dialog = qobject_cast<TImpCSV*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        auto* ids = dialog->findChild<QComboBox*>(QStringLiteral("CBId"));
        // The choices and the status are copied out while the dialog is open and checked after it
        // has closed.
        for (int k = 0; k < ids->count(); ++k)
            offered << ids->itemText(k);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
        status = dialog->findChild<QLabel*>(QStringLiteral("Label2"))->text();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BtStorno")), Qt::LeftButton);
    });
    page->importCosts();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("ID"), QStringLiteral("Suma")}));
    EXPECT_EQ(status, QStringLiteral("Riadky s iným počtom stĺpcov ako prvý riadok neboli vložené: 3, 4"));
    // Flat 1's amount is not taken from the long line, flat 3's short line
    // moves nothing: each flat gets its own line's amount.
    EXPECT_EQ(page->gridA()->column(), (spotreba::Column{QStringLiteral("0"), QStringLiteral("12,5"), QStringLiteral("30")}));
    const auto billings = wizard.session()->wizardBillings();
    // The imported amounts are in the session's billings too, not only in the grid.
    EXPECT_EQ(itemOf(*billings[1], QStringLiteral("Teplá voda")).zaloha, 12.5);
    EXPECT_EQ(itemOf(*billings[2], QStringLiteral("Teplá voda")).zaloha, 30.0);

    // A file that cannot be read says so.
    files.choose(dir.filePath(QStringLiteral("chyba.csv")));
    QTimer::singleShot(0, &wizard, [&]() {
        auto* dialog = qobject_cast<TImpCSV*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("BtOk")), Qt::LeftButton);
        status = dialog->findChild<QLabel*>(QStringLiteral("Label2"))->text();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    page->importCosts();
    EXPECT_NE(status, QStringLiteral("Import dokončený."));
    // The failed import leaves the column from the first file in place.
    EXPECT_EQ(page->gridA()->column()[1], QStringLiteral("12,5"));
}

TEST_F(WizardWindow, LogIsSavedAsText)
{
    // A house item valid for 24 months of a 12-month period is warned about.
    main.selectOwner(0);
    // Four clicks from here open step 5; the item is added to the session's house there, and four
    // more go through steps 6 to 8 and compute.
    ASSERT_NO_FATAL_FAILURE(start());
    next();
    next();
    next();
    next();
    Group g;
    g.nazov = QStringLiteral("Iné");
    wizard.session()->house().AddGroup(g);
    PolozkaPredpisu p;
    p.nazov = QStringLiteral("Výťah");
    p.typ = 9;
    p.kluc = 24;
    // The item goes into the group with the given index, so the group is added first and the last
    // index, size minus one, is used.
    wizard.session()->house().AddPolozka(int(wizard.session()->house().skupiny.size()) - 1, p);
    for (int k = 0; k < 4; ++k)
        next();
    // The warning does not stop the computing, but it keeps the window open so that the log can be
    // read and saved.
    ASSERT_TRUE(wizard.isVisible());
    EXPECT_TRUE(wizard.computePage()->log()->isVisible());
    EXPECT_TRUE(wizard.computePage()->log()->toPlainText().contains(QStringLiteral("[Info! - Výťah]")));
    QTemporaryDir dir;
    filedialogs::Scripted files;
    // The name is chosen without an extension; the request itself carries txt as the default one.
    files.choose(dir.filePath(QStringLiteral("chyby")));
    QTest::mouseClick(child<QPushButton>(QStringLiteral("BtSaveLog")), Qt::LeftButton);
    ASSERT_EQ(files.requests().size(), 1u);
    EXPECT_EQ(files.requests()[0].defaultSuffix, QStringLiteral("txt"));
    EXPECT_EQ(files.requests()[0].filterIndex, 2);
}

TEST_F(WizardWindow, BothLogsPrintThroughThePrintFrameWithTheirTitles)
{
    // The test relies on printing into a PDF whose name is asked for, which is what happens on a
    // machine without printers; elsewhere it is skipped.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    QTemporaryDir dir;
    // The run's log: a house item valid for 24 months of a 12-month period.
    main.selectOwner(0);
    ASSERT_NO_FATAL_FAILURE(start());
    for (int k = 0; k < 4; ++k)
        next();
    Group g;
    g.nazov = QStringLiteral("Iné");
    wizard.session()->house().AddGroup(g);
    PolozkaPredpisu lift;
    lift.nazov = QStringLiteral("Výťah");
    lift.typ = 9;
    lift.kluc = 24;
    wizard.session()->house().AddPolozka(int(wizard.session()->house().skupiny.size()) - 1, lift);
    for (int k = 0; k < 4; ++k)
        next();
    ASSERT_TRUE(child<QPushButton>(QStringLiteral("BtPrint"))->isVisible());
    {
        // The script covers just this one print; the second log gets its own with another file
        // name.
        filedialogs::Scripted files;
        files.choose(dir.filePath(QStringLiteral("vypocet.pdf")));
        QTest::mouseClick(child<QPushButton>(QStringLiteral("BtPrint")), Qt::LeftButton);
    }
    const pdftext::Document run = pdftext::read(dir.filePath(QStringLiteral("vypocet.pdf")));
    // Fatal, because the checks below read the first page.
    ASSERT_TRUE(run.loaded);
    EXPECT_EQ(run.title, QStringLiteral("Chyby - výpočet vyúčtovania"));
    EXPECT_TRUE(run.pages[0].startsWith(QStringLiteral("Chyby - výpočet vyúčtovania")));
    EXPECT_TRUE(run.pages[0].contains(QStringLiteral("[Info! - Výťah] Platnosť položky presahuje obdobie vyúčtovania.")));
    next(); // Zobraziť
    ASSERT_FALSE(wizard.isVisible());

    // The prescription test's log: two owners live in flat 1 at once.
    fixtures::addFlatOwner(model, 4, 1, 1, 1, 1, QStringLiteral("Jana"), QStringLiteral("Nováková"), d(2005, 1, 1));
    // The model was changed behind the main window's back, so its owner list is filled again
    // before the wizard starts.
    main.fillOwnerList();
    ASSERT_NO_FATAL_FAILURE(start());
    // Runs the waiting prescription test directly instead of waiting for its timer.
    wizard.TestPrTimer();
    ASSERT_TRUE(child<QPushButton>(QStringLiteral("BtPrint"))->isVisible());
    // Two residents at once block the way forward, unlike the warning in the run's log, which
    // still let the billing be finished.
    EXPECT_FALSE(child<QPushButton>(QStringLiteral("ButtonOK"))->isEnabled());
    {
        filedialogs::Scripted files;
        files.choose(dir.filePath(QStringLiteral("test.pdf")));
        QTest::mouseClick(child<QPushButton>(QStringLiteral("BtPrint")), Qt::LeftButton);
    }
    const pdftext::Document test = pdftext::read(dir.filePath(QStringLiteral("test.pdf")));
    ASSERT_TRUE(test.loaded);
    EXPECT_EQ(test.title, QStringLiteral("Chyby - test predpisov"));
    EXPECT_TRUE(test.pages[0].startsWith(QStringLiteral("Chyby - test predpisov")));
    EXPECT_TRUE(test.pages[0].contains(QStringLiteral("Byt 1 - má viac ako jedného prihláseného obyvateľa súčastne.")));
    QTest::mouseClick(child<QPushButton>(QStringLiteral("ButtonStorno")), Qt::LeftButton);
}

TEST_F(WizardWindow, OpeningCountsTheHouseAreasAndNamesTheCurrency)
{
    // An owner moved out at the end of June: the flats in use no longer
    // hold his area, though no editor counted it again.
    model.NajomniciList.Items(1)->odhlasenyK = d(2010, 6, 30);
    // 1 stands for the euro and 0 for the koruna, as the two column headings below show.
    model.ypx.hlavnaMena = 1;
    ASSERT_NO_FATAL_FAILURE(start());
    // Only the two flats still occupied are counted, in both areas: 60 + 50 = 110 and 65 + 55 =
    // 120.
    EXPECT_FLOAT_EQ(model.ypx.plochaUP, 60.0f + 50.0f);
    EXPECT_FLOAT_EQ(model.ypx.plochaCP, 65.0f + 55.0f);
    // The pointer is kept over both runs: it is the same grid, and each start must write its
    // heading anew.
    QTableWidget* totals = wizard.houseTotalsPage()->grid();
    EXPECT_EQ(totals->horizontalHeaderItem(2)->text(), QStringLiteral("Náklady [€]"));
    wizard.TestPrTimer();
    QTest::mouseClick(child<QPushButton>(QStringLiteral("ButtonStorno")), Qt::LeftButton);
    model.ypx.hlavnaMena = 0;
    ASSERT_NO_FATAL_FAILURE(start());
    EXPECT_EQ(totals->horizontalHeaderItem(2)->text(), QStringLiteral("Náklady [Sk]"));
}

// An edited billing opens on its own period; a period no billing can have
// (a damaged file) is set to the data year, with the message.
TEST_F(WizardWindow, EditOpensOnTheBillingsPeriodAndRepairsAnImpossibleOne)
{
    {
        // The billing to edit is made by a session without any window. Its period is set before
        // prepare, and the run covers all three flats.
        TBillingSession made(model, {1, QString()});
        made.datumOd = d(2010, 3, 1);
        made.datumDo = d(2010, 9, 30);
        made.prepare(0);
        TBehVolby all;
        all.byty.resize(3);
        ASSERT_FALSE(made.run(all).odmietnuty);
    }
    const QString day = tdate::format(d(2011, 1, 20));
    // Flat 2's heating, billed per m2-UP, was cleared since: the test that
    // opens the edit gives it the flat's area again.
    for (Group& g : model.VyuctovaniaList.Items(1)->skupiny)
        for (PolozkaPredpisu& p : g.polozky)
            if (p.nazov == QStringLiteral("Kúrenie"))
                p.zaloha = 0.0;
    {
        mesgo::ScriptedDialogs dialogs;
        // The day picks the billings to open, and the period shown must be theirs, March to
        // September, not the whole year.
        ASSERT_NO_FATAL_FAILURE(start(4, day));
        wizard.TestPrTimer();
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(child<QLabel>(QStringLiteral("LObdobie"))->text(), QStringLiteral("1.3.2010 - 30.9.2010"));
        // The cleared value is filled in again only in the run's own billings; flat 1's -50,
        // checked next, is left as it was.
        EXPECT_EQ(itemOf(*wizard.session()->wizardBillings()[1], QStringLiteral("Kúrenie")).zaloha, 40.0);
        EXPECT_EQ(itemOf(*wizard.session()->wizardBillings()[0], QStringLiteral("Kúrenie")).zaloha, -50.0);
        QTest::mouseClick(child<QPushButton>(QStringLiteral("ButtonStorno")), Qt::LeftButton);
    }
    // A rescue copy: flat 2's period starts on day 0 and ends on day 5.
    Predpis& damaged = *model.VyuctovaniaList.Items(1);
    damaged.obdobieOd = 0.0;
    damaged.obdobieDo = 5.0;
    mesgo::ScriptedDialogs dialogs;
    ASSERT_NO_FATAL_FAILURE(start(4, day));
    wizard.TestPrTimer();
    // More messages may follow, so only the first is fixed, and the check is fatal because that
    // one is read next.
    ASSERT_GE(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Dátum obdobia vyúčtovania udáva nereálne údaje a pravdepodobne je poškodený. Obdobie bolo "
                             "upravené na 1.1. až 31.12.\r\n\r\nTento problém môže vzniknúť ak používate zálohu "
                             "vytvorenú po páde programu. Skontrolujte správnosť všetkých údajov."));
    EXPECT_EQ(child<QLabel>(QStringLiteral("LObdobie"))->text(), QStringLiteral("1.1.2010 - 31.12.2010"));
    // Read before the click that cancels, while the run's session is still open. The repaired
    // period must be in the billing itself, not only on the label.
    const Predpis& repaired = *wizard.session()->wizardBillings()[1];
    EXPECT_EQ(repaired.obdobieOd, d(2010, 1, 1));
    EXPECT_EQ(repaired.obdobieDo, d(2010, 12, 31));
    // Cancelled, the open data keep what they held.
    QTest::mouseClick(child<QPushButton>(QStringLiteral("ButtonStorno")), Qt::LeftButton);
    // The repair was made on the run's copy, so the model's own billing still starts on day 0.
    EXPECT_EQ(damaged.obdobieOd, 0.0);
}

} // namespace wizardfixture
