// The billing options, the billing result window and the wizard's steps 5
// to 7 driven as an administrator drives them, with the figures of the
// fixture association worked out by hand.
#include "testsupport/fixtures/wizardassociation.h"

#include "testsupport/widgets/celltyping.h"

#include "common/model/platba.h"
#include "common/model/vspdomu.h"
#include "common/text/numfmt.h"
#include "common/ui/buttongroup.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "oplex/oplex.h"
#include "common/model/penaltyrecords.h"
#include "testsupport/fixtures/fakemainform.h"
#include "ypx/app/boundlibs.h"
#include "ypx/app/journalconversion.h"
#include "common/model/typx.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/formsprievodca.h"
#include "ypx/billing/formvyuctovanie.h"
#include "ypx/billing/frspotrebacelkom.h"
#include "ypx/billing/frminulvyuct.h"
#include "ypx/billing/frsppenale.h"
#include "ypx/billing/moznostvyuct.h"
#include "ypx/billing/owneramountgrid.h"
#include "ypx/billing/wizardmode.h"

#include "common/time/tdatetime.h"
#include "common/ui/elidedlabel.h"
#include "common/ui/filedialogs.h"
#include "folo/tfolo.h"
#include "testsupport/fixtures/billinghouse.h"
#include "testsupport/printout/pdftext.h"
#include "ypx/print/printsetup.h"

#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinterInfo>
#include <QCoreApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace wizardfixture {

namespace {

// The default locale is process-wide, so a case that switches it to C has to put this one back
// before the next case runs.
const QLocale kSlovak(QLocale::Slovak, QLocale::Slovakia);

// The amount as the labels show it in the current locale.
QString eur(const QString& text)
{
    // The argument is written with a decimal comma and only that character is replaced: 640,00
    // becomes "640.00 €" under the C locale. No thousands separator is added, so twelve thousand
    // is passed as 12000,00.
    QString t = text;
    return t.replace(QLatin1Char(','), QLocale().decimalPoint()) + QStringLiteral(" €");
}


// Association is a base and not a member because its model has to exist before the member main,
// which is built on it.
class BillingWindows : public ::testing::Test, public Association {
protected:
    // The two settings are made in the body, after main is built but before a test opens its
    // window. Fees are off here; the case about penalty cases turns them on for itself.
    BillingWindows() : main(model)
    {
        model.ypx.hlavnaMena = 1;
        model.ypx.poplatky = false;
    }
    // Puts the Slovak locale back even when a case ends early on a failed assertion in its C
    // locale round.
    ~BillingWindows() override { QLocale::setDefault(kSlovak); }

    // Searches the whole subtree by type and object name. A miss is recorded as a failure with the
    // name, but the call still returns null, so a caller that uses the result at once relies on
    // the name being there.
    template <typename T = QWidget>
    static T* child(QWidget* w, const QString& name)
    {
        T* found = w->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << qPrintable(name);
        return found;
    }
    // The first label of that name in the window is taken, so this suits only names that occur
    // once; the result caption has its own helper below.
    static QString text(QWidget* w, const QString& label) { return child<QLabel>(w, label)->text(); }
    // The caption in the result box (the overview has a label of that name too).
    static QString resultCaption(QWidget* w)
    {
        return child<QLabel>(child<QWidget>(w, QStringLiteral("ShapeVyuct")), QStringLiteral("LPreplNedopl"))->text();
    }
    static void click(QWidget* w, const QString& button)
    {
        // A real mouse press and release is sent, not a call of the slot, so a disabled button
        // does not react and the click passes through the same path as a person's.
        QTest::mouseClick(child<QPushButton>(w, button), Qt::LeftButton);
    }
    static void clickOperation(QWidget* w, int index)
    {
        // The operations are parts of one widget, so the click is aimed at the centre of the
        // item's rectangle. The index counts from 0 and has to be on offer at that moment: the
        // fifth operation is there only for some entries.
        auto* group = child<TButtonGroup>(w, QStringLiteral("MoznSelect"));
        QTest::mouseClick(group, Qt::LeftButton, {}, group->itemRect(index).center());
    }
    static void clickEntry(QListWidget* list, int row)
    {
        // The item's rectangle is in the viewport's coordinates, so the click has to go to the
        // viewport and not to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    // Flat 1 ended last year with an arrear of 120,50 and settled it on
    // 10 February; flat 2 with an overpayment of 35,00; flat 3 was not there.
    void previousYear()
    {
        // A billing taken over from the previous year carries the negated year as its date, here
        // -2009.0, and is listed as "Rok 2009". The sign of the balance tells the result: negative
        // for an arrear, positive for an overpayment.
        addBilling(model, 1, -2009.0).zostatok = -120.5;
        addBilling(model, 2, -2009.0).zostatok = 35.0;
        addBilling(model, 3, -2009.0);
        // The payment is the exact opposite of the arrear, -120,50 + 120,50 = 0, so flat 1 starts
        // the new billing with nothing carried over.
        model.PlatbyList.Items(0)->platby.push_back(
            fixtures::paymentRow(2, d(2010, 2, 10), 120.5, QStringLiteral("Vyrovnanie vyúčtovania")));
    }

    // Windows made in a test body are destroyed before this member, so the main form outlives each
    // window that was given it.
    fixtures::FakeMainForm main;
};

// The fake is bound as a plain function and has no access to the fixture, so its count lives at
// namespace level and keeps its value from one case to the next.
int fakeJournalCalls = 0;
// The journal's cost service as the journal library answers: cleaning has
// invoices of 1 080,00; no other column has any.
void fakeGetNaklady(int& result, const QString&, QStatusBar*, QProgressBar*, TPredpis& costs)
{
    ++fakeJournalCalls;
    // Every item is written, with 0 where there is no invoice. A caller that took the zeros over
    // as they are would wipe out costs typed by hand, which the wizard case checks.
    for (Group& g : costs.skupiny)
        for (PolozkaPredpisu& p : g.polozky)
            p.suma = p.nazov == QStringLiteral("Upratovanie") ? 1080.0 : 0.0;
    result = 0;
}

} // namespace

TEST_F(BillingWindows, OptionsListDaysAndTheEditOperationFollowsTheEntry)
{
    previousYear();
    // The fraction 0.4 is a time of day. The three billings share it, and the window has to show
    // them as the one day 19.1.2011.
    for (uint32_t id = 1; id <= 3; ++id)
        addBilling(model, id, d(2011, 1, 19) + 0.4);
    TMoznostVyuct options(main);
    options.show();
    auto* dates = child<QListWidget>(&options, QStringLiteral("DateSelect"));
    // Six billings make two entries, one for the previous year and one for the day, because the
    // list shows dates and not single billings.
    ASSERT_EQ(dates->count(), 2);
    EXPECT_EQ(dates->item(0)->text(), QStringLiteral("Rok 2009"));
    EXPECT_EQ(dates->item(1)->text(), QStringLiteral("19.1.2011"));
    EXPECT_EQ(options.operacia(), 0);
    EXPECT_EQ(child<QPushButton>(&options, QStringLiteral("ButtonOK"))->text(), QStringLiteral("Zobraziť"));
    auto* group = child<TButtonGroup>(&options, QStringLiteral("MoznSelect"));
    // The previous year's billings are not edited.
    EXPECT_EQ(group->items().size(), 4);
    clickEntry(dates, 1);
    EXPECT_EQ(group->items().size(), 5);
    // Index 4 is the edit operation, which exists only while an entry of a real day is selected.
    clickOperation(&options, 4);
    EXPECT_EQ(child<QPushButton>(&options, QStringLiteral("ButtonOK"))->text(), QStringLiteral("Sprievodca"));
    EXPECT_EQ(options.rezim().datumText, QStringLiteral("19.1.2011"));
    // The mode hands the date on as text, so the time of day is lost on the way and the result is
    // the whole day, without the 0.4.
    EXPECT_EQ(convDate(options.rezim()), d(2011, 1, 19));
    clickEntry(dates, 0);
    EXPECT_EQ(group->items().size(), 4);
    // The edit operation has just gone from the group, so the selection cannot stay at index 4 and
    // falls back to viewing.
    EXPECT_EQ(options.operacia(), 0);
    // A new billing is refused on a day that already has one.
    addBilling(model, 1, d(2011, 1, 20) + 0.3);
    // The billing was added after the window opened, so the refusal has to come from the model as
    // it is at the click and not from what was read when the window was shown.
    mesgo::ScriptedDialogs dialogs;
    clickOperation(&options, 1);
    // The second click on the same operation has to be refused again, with a dialog of its own.
    clickOperation(&options, 1);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Pozor!"));
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Dnes už bolo vytvorené jedno vyúčtovanie.")));
    // While the refused operation stays selected there is nothing to confirm and no entry to
    // choose, so both controls are locked.
    EXPECT_FALSE(child<QPushButton>(&options, QStringLiteral("ButtonOK"))->isEnabled());
    EXPECT_FALSE(dates->isEnabled());
}

TEST_F(BillingWindows, DeletionsAskFirst)
{
    previousYear();
    for (uint32_t id = 1; id <= 2; ++id)
        addBilling(model, id, d(2011, 1, 19) + 0.4);
    // The house's record bears the same date and time as the day's billings, which is how the
    // deletion below can tell that it belongs to them.
    auto record = std::make_unique<VSpDomu>();
    record->datum = d(2011, 1, 19) + 0.4;
    model.SpDomuList.Add(std::move(record));
    TMoznostVyuct options(main);
    options.show();
    auto* dates = child<QListWidget>(&options, QStringLiteral("DateSelect"));
    clickEntry(dates, 1);
    // Operation 2 deletes the billings of the selected day; operation 3, used further down,
    // deletes all of them.
    clickOperation(&options, 2);
    {
        // Each block scripts its own dialogs, so the list of shown dialogs holds only those of
        // this click.
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kNo);
        click(&options, QStringLiteral("ButtonOK"));
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Naozaj chcete vymazať vyúčtovania zo dňa 19.1.2011?"));
        // Three billings of the previous year and two of the day: the answer No leaves all five.
        EXPECT_EQ(model.VyuctovaniaList.Count(), 5);
    }
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kYes);
        click(&options, QStringLiteral("ButtonOK"));
        // 5 - 2 = 3: only the selected day goes, together with the house's record of that day, and
        // the previous year stays.
        EXPECT_EQ(model.VyuctovaniaList.Count(), 3);
        EXPECT_TRUE(model.SpDomuList.isEmpty());
        ASSERT_EQ(dates->count(), 1);
        EXPECT_EQ(dates->item(0)->text(), QStringLiteral("Rok 2009"));
        // A deletion leaves the window open, so that another operation can follow; the other
        // operations of the wizard and the result close nothing here.
        EXPECT_TRUE(options.isVisible());
    }
    clickOperation(&options, 3);
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kNo);
        click(&options, QStringLiteral("ButtonOK"));
        EXPECT_EQ(model.VyuctovaniaList.Count(), 3);
    }
    mesgo::ScriptedDialogs dialogs;
    dialogs.answer(mesgo::kYes);
    click(&options, QStringLiteral("ButtonOK"));
    EXPECT_TRUE(model.VyuctovaniaList.isEmpty());
    EXPECT_EQ(dates->count(), 0);
    // With no entry left there is nothing to view, edit or delete, so the window moves to
    // operation 1, a new billing. No billing of today exists, so the button stays enabled.
    EXPECT_EQ(options.operacia(), 1);
    EXPECT_TRUE(child<QPushButton>(&options, QStringLiteral("ButtonOK"))->isEnabled());
    EXPECT_TRUE(options.isVisible());
}

TEST_F(BillingWindows, ResultWindowShowsTheYearsResultInBothLocales)
{
    // Paid 12 000,00, costs 11 500,00, last year's balance 200,00, a
    // settlement of -50,00 and fees of 10,00: an overpayment of 640,00.
    for (const QLocale& locale : {kSlovak, QLocale::c()}) {
        // The default locale is set before the window is made, so that all its labels are
        // formatted in it.
        QLocale::setDefault(locale);
        // Both rounds use the same model. Without clearing, the second round would find two
        // billings of the day and a second settlement of -50,00.
        model.VyuctovaniaList.Clear();
        model.PlatbyList.Items(0)->platby.clear();
        // The list holds its billings by pointer, so this reference stays valid when the previous
        // year's billing is added further down.
        Predpis& billing = addBilling(model, 1, d(2011, 1, 20));
        billing.zaplatene = 12000.0;
        billing.naklady = 11500.0;
        // This total takes no part in the expected result: 12000 - 11500 + 200 - 50 - 10 = 640.
        billing.celkom = 11800.0;
        billing.odpocet = 10.0;
        billing.obdobieOd = d(2010, 1, 1);
        billing.obdobieDo = d(2010, 12, 31);
        // The two figures differ on purpose: the label checked below shows 980,00, the second of
        // the pair.
        billing.mesiace[0] = {1000.0, 980.0};
        billing.skupiny.push_back(fixtures::group(kSluzby, {item(QStringLiteral("Upratovanie"), 2, 6, 0.0)}));
        addBilling(model, 1, -2009.0).zostatok = 200.0;
        model.PlatbyList.Items(0)->platby.push_back(
            fixtures::paymentRow(4, d(2010, 4, 2), -50.0, QStringLiteral("Vyrovnanie vyúčtovania")));
        // The owner is selected before the window is made, because the window takes its billing
        // and its title from the main form's selection.
        main.selectOwner(0);
        TFormVyuctovanie window(main);
        window.setRezim({0, QStringLiteral("20.1.2011")});
        window.show();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Vyúčtovanie nákladov - Ján Novák"));
        EXPECT_EQ(text(&window, QStringLiteral("LObdobie")), QStringLiteral("1.1.2010 - 31.12.2010"));
        EXPECT_EQ(resultCaption(&window), QStringLiteral("Preplatok"));
        EXPECT_EQ(text(&window, QStringLiteral("LVyuct")), eur(QStringLiteral("640,00")));
        EXPECT_EQ(text(&window, QStringLiteral("LLastVyuct")), eur(QStringLiteral("200,00")));
        EXPECT_EQ(text(&window, QStringLiteral("LPlLastVyuct")), eur(QStringLiteral("-50,00")));
        // The fee is shown as a positive amount although it lowers the result.
        EXPECT_EQ(text(&window, QStringLiteral("LPenale")), eur(QStringLiteral("10,00")));
        EXPECT_EQ(text(&window, QStringLiteral("LZalPl")), eur(QStringLiteral("12000,00")));
        EXPECT_EQ(text(&window, QStringLiteral("LPredPl")), eur(QStringLiteral("980,00")));
        EXPECT_EQ(text(&window, QStringLiteral("LRokLast")), QStringLiteral("Rok 2009:"));
        // The test never set this balance. The window computes it and writes it into the billing
        // itself, so showing the window changes the model.
        EXPECT_EQ(billing.zostatok, 640.0);
        // The group and its one item take two rows, with the item in the second. The cell's text
        // starts with "1#", so comparing it with the bare name would fail.
        EXPECT_EQ(window.tabVyuct()->rowCount(), 2);
        EXPECT_EQ(window.tabVyuct()->item(1, 1)->text(), QStringLiteral("1#Upratovanie"));

        // Flat 2 has no billing of the day; from flat 1 back to flat 3.
        click(&window, QStringLiteral("SelNext"));
        EXPECT_EQ(main.selectedOwner(), 1);
        EXPECT_EQ(text(&window, QStringLiteral("LObdobie")), QStringLiteral("Vyúčtovanie sa nenašlo"));
        // An owner without a billing gets zeros; the 640,00 of flat 1 must not stay on the screen.
        EXPECT_EQ(text(&window, QStringLiteral("LVyuct")), eur(QStringLiteral("0,00")));
        click(&window, QStringLiteral("SelBack"));
        // The first step leads from flat 2 to flat 1, the second wraps round from the first owner
        // to the last. The step forward after it wraps the other way.
        click(&window, QStringLiteral("SelBack"));
        EXPECT_EQ(main.selectedOwner(), 2);
        click(&window, QStringLiteral("SelNext"));
        EXPECT_EQ(main.selectedOwner(), 0);
    }
}

TEST_F(BillingWindows, ResultWindowKeepsAnEditedNote)
{
    Predpis& billing = addBilling(model, 1, d(2011, 1, 20));
    billing.zostatok = -25.0;
    main.selectOwner(0);
    TFormVyuctovanie window(main);
    window.setRezim({0, QStringLiteral("20.1.2011")});
    window.show();
    // The note reacts to getting the focus, so the window has to be on the screen before setFocus
    // is called.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(resultCaption(&window), QStringLiteral("Nedoplatok"));
    auto* button = child<QPushButton>(&window, QStringLiteral("ButtonOK"));
    // Nothing has been edited yet, so there is nothing to save.
    EXPECT_FALSE(button->isEnabled());
    QTest::mouseClick(child<TButtonGroup>(&window, QStringLiteral("ButtonGroup1")), Qt::LeftButton, {},
                      child<TButtonGroup>(&window, QStringLiteral("ButtonGroup1"))->itemRect(3).center());
    // The note shows only after the fourth item of the group has been clicked, and until it gets
    // the focus it holds a prompt instead of a real note.
    auto* note = child<QTextEdit>(&window, QStringLiteral("Poznamka"));
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->toPlainText(), QStringLiteral("Miesto pre vloženie poznámky"));
    note->setFocus();
    // The prompt goes as soon as the note has the focus; otherwise the typed text would be saved
    // together with it.
    EXPECT_TRUE(note->toPlainText().isEmpty());
    QTest::keyClicks(note, QStringLiteral("Uhradte do 31.3."));
    EXPECT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    // The note is stored as a list of lines, so one typed line gives a list of one string.
    EXPECT_EQ(billing.poznamky, QStringList{QStringLiteral("Uhradte do 31.3.")});
    EXPECT_EQ(billing.priznak, 1);
    EXPECT_TRUE(child<QWidget>(&window, QStringLiteral("shRectEdit"))->isVisible());
    // After saving, the text and the billing agree again and the button is locked until the next
    // edit.
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(BillingWindows, WizardStepsFiveToSevenReachTheBillings)
{
    previousYear();
    main.selectOwner(0);
    // Counted from this case's first call, whichever cases ran before it.
    fakeJournalCalls = 0;
    // Both fields are set: the function to call and the flag that marks it as bound. The update
    // button on step 5 then reaches the fake instead of a real library.
    main.libraries().getNaklady.fn = &fakeGetNaklady;
    main.libraries().getNaklady.bound = true;
    TFormSprievodca wizard(main);
    TFormVyuctovanie result(main);
    // The wizard opens its result through the main form's table of windows, so the window is
    // entered there under the name by which it is looked up.
    main.windows.insert(QStringLiteral("FormVyuctovanie"), &result);
    wizard.resize(1024, 768);
    // Mode 1 is a new billing. It has no date text, because the billing gets the day on which it
    // is made.
    wizard.start({1, QString()});
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    auto next = [&]() { click(&wizard, QStringLiteral("ButtonOK")); };
    // Four confirmations lead from the first page to step 5, the house totals.
    for (int i = 0; i < 4; ++i)
        next();
    TFrSpotrebaCelkom* totals = wizard.houseTotalsPage();
    ASSERT_TRUE(totals->isVisible());
    EXPECT_EQ(totals->groups()->count(), 2);
    QTableWidget* grid = totals->grid();
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Upratovanie"));
    // A reference into the session's own data, so each edit in the grid can be checked here at
    // once. The row in the grid is the item's index in the group.
    const Group& services = wizard.session()->house().skupiny[0];
    {
        // Letters are refused, the months kept; so is a fifteenth month,
        // which is no count of the months a cost covers.
        mesgo::ScriptedDialogs dialogs;
        const int monthsBefore = services.polozky[2].kluc;
        const QString cellBefore = grid->item(2, 4)->text();
        // typeInCell succeeds even for a value that is then refused, so the refusal has to be read
        // from the reopened editor and from the dialogs.
        ASSERT_TRUE(fixtures::typeInCell(grid, 1, 4, QStringLiteral("ab")));
        // The refused cell stays open with its text; Esc drops it.
        QLineEdit* refusedCell = fixtures::openCellEditor(grid);
        ASSERT_NE(refusedCell, nullptr);
        EXPECT_EQ(refusedCell->text(), QStringLiteral("ab"));
        // Without Esc the refused cell would still be open with its text when the next cell is
        // typed into.
        QTest::keyClick(refusedCell, Qt::Key_Escape);
        ASSERT_TRUE(fixtures::typeInCell(grid, 2, 4, QStringLiteral("15")));
        refusedCell = fixtures::openCellEditor(grid);
        ASSERT_NE(refusedCell, nullptr);
        EXPECT_EQ(refusedCell->text(), QStringLiteral("15"));
        QTest::keyClick(refusedCell, Qt::Key_Escape);
        // One dialog for each refused value; reopening the editor and pressing Esc raise none.
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[0].text,
                  QStringLiteral("„ab“ v poli „Pl.“ nie je číslo. Zadajte celé číslo, napríklad 12."));
        EXPECT_TRUE(dialogs.shown()[1].text.startsWith(QStringLiteral("„15“ v poli „Pl.“")))
            << dialogs.shown()[1].text.toStdString();
        EXPECT_EQ(grid->item(2, 4)->text(), cellBefore);
        EXPECT_EQ(services.polozky[2].kluc, monthsBefore);
    }
    // Column 2 is the cost, column 3 the advance and column 4 the months. The values go into the
    // item's suma, zaloha and kluc.
    ASSERT_TRUE(fixtures::typeInCell(grid, 1, 2, QStringLiteral("300")));
    ASSERT_TRUE(fixtures::typeInCell(grid, 1, 3, QStringLiteral("60")));
    ASSERT_TRUE(fixtures::typeInCell(grid, 2, 4, QStringLiteral("6")));
    // Nobody typed this 12: the only entry made for the months of this row was the refused "ab".
    EXPECT_EQ(services.polozky[1].kluc, 12);
    EXPECT_EQ(services.polozky[1].suma, 300.0);
    EXPECT_EQ(services.polozky[1].zaloha, 60.0);
    EXPECT_EQ(services.polozky[2].kluc, 6);
    EXPECT_EQ(grid->item(1, 4)->text(), QStringLiteral("12"));
    // The house unit of hot water: person-months.
    grid->setCurrentCell(2, 2);
    // The menu acts on the grid's current row, which is why a cell of row 2 was made current
    // first. The action is triggered directly, so no popup has to open.
    totals->unitMenu()->findChild<QAction*>(QStringLiteral("osm1"))->trigger();
    EXPECT_EQ(services.polozky[2].mj, 604);
    {
        // A currency conversion waits for the data file's save: the journal
        // still in the old currency gives no costs, and the person is told.
        const double before = services.polozky[0].suma;
        mesgo::ScriptedDialogs dialogs;
        // The mere presence of a model here counts as a pending conversion. It is set for one
        // click and taken away again, so that the next block can reach the journal.
        main.journalConversion = std::make_unique<TYpx>();
        QTest::mouseClick(totals->updateButton(), Qt::LeftButton);
        main.journalConversion.reset();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, journalconversion::waitsForSaveMessage());
        // The refusal comes before the journal is asked at all, so the fake was not called and the
        // old cost stands.
        EXPECT_EQ(fakeJournalCalls, 0);
        EXPECT_EQ(services.polozky[0].suma, before);
    }
    {
        // The journal, at once: the label beside the button is the only
        // question. Only cleaning has invoices; the typed cost stays.
        mesgo::ScriptedDialogs dialogs;
        QTest::mouseClick(totals->updateButton(), Qt::LeftButton);
        EXPECT_TRUE(dialogs.shown().empty());
        EXPECT_EQ(fakeJournalCalls, 1);
        EXPECT_EQ(services.polozky[0].suma, 1080.0);
        // The fake answered 0 for this item, and a 0 does not replace the cost of 300 typed above.
        EXPECT_EQ(services.polozky[1].suma, 300.0);
    }

    // Moving on leaves the house totals; the page of the previous year's balances gets its figures
    // from what previousYear() put into the model.
    next(); // step 6
    TOwnerAmountGrid* previous = wizard.previousYearPage()->grid();
    ASSERT_TRUE(previous->isVisible());
    // The cells follow the current locale and drop closing zeros, so the arrear reads "-120,5" and
    // not "-120,50" as on the labels.
    const QString comma = QLocale().decimalPoint();
    EXPECT_EQ(previous->cell(0, 1), QStringLiteral("00-000001-001"));
    EXPECT_EQ(previous->cell(0, 3), QStringLiteral("-120") + comma + QStringLiteral("5"));
    EXPECT_EQ(previous->cell(0, 4), QStringLiteral("120") + comma + QStringLiteral("5"));
    // Column 5 is the sum of columns 3 and 4: -120,5 + 120,5 = 0.
    EXPECT_EQ(previous->cell(0, 5), QStringLiteral("0"));
    EXPECT_EQ(previous->cell(1, 3), QStringLiteral("35"));
    // The administrator corrects flat 2's overpayment; the sum follows.
    ASSERT_TRUE(fixtures::typeInCell(previous, 1, 3, QStringLiteral("30")));
    // Flat 2 made no settlement, so its sum is the corrected balance alone, 30 + 0.
    EXPECT_EQ(previous->cell(1, 5), QStringLiteral("30"));

    next(); // step 7
    TOwnerAmountGrid* fees = wizard.feesPage()->grid();
    ASSERT_TRUE(fees->isVisible());
    EXPECT_EQ(fees->cell(0, 3), QStringLiteral("0"));
    EXPECT_EQ(fees->cell(0, 4), QStringLiteral("0"));
    // Only flat 1 gets a fee. Flat 2 keeps 0, so the billings checked at the end show both cases.
    ASSERT_TRUE(fixtures::typeInCell(fees, 0, 4, QStringLiteral("12") + comma + QStringLiteral("34")));

    next(); // step 8
    // The result window opens modally: read and closed as soon as it shows.
    QString shownCaption;
    // A modal window runs its own event loop inside next(), so the test's next line is not reached
    // until it closes. A timer still fires in that loop and can read and close the window from
    // there.
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, &result, [&]() {
        // The timer also fires while the wizard is computing and the window is not yet open; those
        // ticks are passed over.
        if (!result.isVisible())
            return;
        shownCaption = resultCaption(&result);
        result.reject();
    });
    watcher.start();
    next(); // Dokončiť
    // The last step may leave the wizard open, with the same button now offering to show the
    // result. The second click is made only in that case.
    if (wizard.isVisible())
        next(); // Zobraziť
    // The timer's handler uses local variables by reference and has no more work once the wizard
    // is closed.
    watcher.stop();
    EXPECT_FALSE(wizard.isVisible());
    // The index is that of the owner's billing of the given day in the billing list; a negative
    // one means there is none, hence the two assertions before it is used.
    const int first = RetVyuctIndex(0, d(2011, 1, 20), &model.NajomniciList, &model.VyuctovaniaList);
    const int second = RetVyuctIndex(1, d(2011, 1, 20), &model.NajomniciList, &model.VyuctovaniaList);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    const Predpis& flat1 = *model.VyuctovaniaList.Items(first);
    // The three figures typed or taken over on steps 6 and 7 arrive in the billing. The balance
    // and its settlement cancel out, so only the fee of 12,34 is left beside payments and costs.
    EXPECT_EQ(flat1.zostatokMinuly, -120.5);
    EXPECT_EQ(flat1.vyrovnanie, 120.5);
    EXPECT_EQ(flat1.odpocet, 12.34);
    EXPECT_NEAR(flat1.zostatok, flat1.zaplatene - flat1.naklady - 12.34, 1e-9);
    const Predpis& flat2 = *model.VyuctovaniaList.Items(second);
    // The corrected 30 is carried over and not the 35 stored in the previous year's billing.
    EXPECT_EQ(flat2.zostatokMinuly, 30.0);
    EXPECT_EQ(flat2.odpocet, 0.0);
    EXPECT_NEAR(flat2.zostatok, flat2.zaplatene - flat2.naklady + 30.0, 1e-9);
    // The result window opened on flat 1's computed billing.
    EXPECT_EQ(shownCaption, flat1.zostatok > 0.0 ? QStringLiteral("Preplatok") : QStringLiteral("Nedoplatok"));
    // One new billing makes one record for the whole house, and it holds the cleaning cost taken
    // from the journal.
    ASSERT_EQ(model.SpDomuList.Count(), 1);
    EXPECT_EQ(model.SpDomuList.Items(0)->skupiny[0].polozky[0].suma, 1080.0);
}

TEST_F(BillingWindows, CancellingTheWizardPutsThePenaltyCasesBack)
{
    // The fixture turns fees off; with them on, the wizard computes penalty cases as it goes.
    model.ypx.poplatky = true;
    previousYear();
    // The list starts empty, so an empty list after cancelling means that everything the wizard
    // added was taken back.
    model.omeskList = std::make_shared<TOmeskList>();
    TFormSprievodca wizard(main);
    wizard.start({1, QString()});
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
    click(&wizard, QStringLiteral("ButtonOK"));
    // Taken after the first step, and printed only with a failure of the last check, to show how
    // many cases there were before cancelling.
    const int computed = model.omeskList->Count();
    mesgo::ScriptedDialogs dialogs;
    dialogs.answer(mesgo::kYes);
    QTest::keyClick(&wizard, Qt::Key_Escape);
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(model.omeskList->Count(), 0);
    // The three billings of the previous year are the ones previousYear() added; the cancelled
    // wizard leaves none of its own.
    EXPECT_EQ(model.VyuctovaniaList.Count(), 3) << computed;
}

TEST_F(BillingWindows, ResultWindowCountsTheStatementsPagesAndPrintsOnlyADaysBilling)
{
    Predpis& billing = addBilling(model, 1, d(2011, 1, 20));
    billing.zostatok = 15.0;
    billing.skupiny.push_back(fixtures::group(kSluzby, {item(QStringLiteral("Upratovanie"), 2, 6, 0.0)}));
    addBilling(model, 1, -2009.0).zostatok = 200.0;
    main.selectOwner(0);
    TFormVyuctovanie window(main);
    window.setRezim({0, QStringLiteral("20.1.2011")});
    window.show();
    EXPECT_EQ(text(&window, QStringLiteral("LPocetPage")), QStringLiteral("1"));
    EXPECT_TRUE(child<QPushButton>(&window, QStringLiteral("BtPrint"))->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&window, QStringLiteral("BtPrew"))->isEnabled());
    // The billing taken over from the previous year is not printed.
    window.setRezim({0, QStringLiteral("Rok 2009")});
    // The window is already visible, so show() would raise no show event. The handler is called
    // directly to read the new mode.
    window.FormShow();
    EXPECT_FALSE(child<QPushButton>(&window, QStringLiteral("BtPrint"))->isEnabled());
    EXPECT_TRUE(child<QPushButton>(&window, QStringLiteral("BtPrew"))->isEnabled());
    // Without a printer there is no page count.
    main.printers = 0;
    window.setRezim({0, QStringLiteral("20.1.2011")});
    window.FormShow();
    // The same billing had one page above; without a printer the count becomes a dash instead of
    // keeping the old number.
    EXPECT_EQ(text(&window, QStringLiteral("LPocetPage")), QStringLiteral("-"));
    EXPECT_FALSE(child<QPushButton>(&window, QStringLiteral("BtPrint"))->isEnabled());
}

TEST_F(BillingWindows, ResultWindowShortensALongNameAndStaysOnTheScreen)
{
    QString surname = QStringLiteral("Šťastný-Kováčová-Horváthová-Nagyová-Baloghová-Szabóová-Tóthová-Vargová-");
    // Pads the name to 110 characters, more than the label can show in a window of the width
    // allowed below.
    while (surname.size() < 110)
        surname += QStringLiteral("Ľ");
    model.NajomniciList.Items(0)->priezvisko = surname;
    addBilling(model, 1, d(2011, 1, 20)).zostatok = 15.0;
    // The main form was filled before the surname changed, so its owner list is built anew.
    main.fillOwnerList();
    main.selectOwner(0);
    TFormVyuctovanie window(main);
    window.setRezim({0, QStringLiteral("20.1.2011")});
    for (const QLocale& locale : {kSlovak, QLocale::c()}) {
        QLocale::setDefault(locale);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        auto* name = child<TElidedLabel>(&window, QStringLiteral("LMeno"));
        ASSERT_NE(name, nullptr);
        // The label keeps the full text and shortens only what it draws, so reading the text back
        // gives the whole name.
        EXPECT_EQ(name->text(), QStringLiteral("Ján ") + surname);
        EXPECT_TRUE(name->isElided());
        // The window needs no more room than a screen 1 280 pixels wide has,
        // and it stands inside the screen it opened on.
        EXPECT_LE(window.minimumSizeHint().width(), 1280);
        const QRect screen = window.screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(window.frameGeometry()))
            << window.frameGeometry().x() << "," << window.frameGeometry().width() << " on " << screen.width();
        // Hiding the window lets the next round's show() be a real showing, under the other
        // locale.
        window.hide();
    }
}

TEST_F(BillingWindows, ResultWindowPrintsTheMeterReadingsAsThePrintDialogSays)
{
    // Without a printer the print button writes to a file chosen in the file dialog, which the
    // test can read. A machine with a printer would take another path.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    // This case has a house and a main form of its own and leaves the fixture's aside. The order
    // of declaration matters: model, main form, print dialog and window are destroyed in reverse.
    std::unique_ptr<YpxModel> house = fixtures::billingHouse();
    house->pata = std::make_shared<TFolo>();
    fixtures::FakeMainForm houseMain(*house);
    TPrintSetup printSetup(houseMain);
    // The result window finds the print dialog through this table. The dialog is not shown at all;
    // its controls are read and set directly.
    houseMain.windows.insert(QStringLiteral("PrintSetup"), &printSetup);
    houseMain.selectOwner(0);
    TFormVyuctovanie window(houseMain);
    window.setRezim({0, tdate::format(fixtures::billingHouseDate())});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* readings = printSetup.findChild<QCheckBox*>(QStringLiteral("cbSPVodaStav"));
    auto* stamp = printSetup.findChild<QComboBox*>(QStringLiteral("prntDateMode"));
    ASSERT_TRUE(readings && stamp);
    // Ticked as the dialog opens the first time.
    EXPECT_TRUE(readings->isChecked());
    stamp->setCurrentIndex(1);
    QTemporaryDir dir;
    // Each print scripts its own file dialog for one file name, clicks the button and returns the
    // text of all pages joined, so a search does not depend on where a page breaks.
    const auto print = [&](const QString& name) {
        filedialogs::Scripted files;
        files.choose(dir.filePath(name));
        QTest::mouseClick(child<QPushButton>(&window, QStringLiteral("BtPrint")), Qt::LeftButton);
        const pdftext::Document pdf = pdftext::read(dir.filePath(name));
        EXPECT_TRUE(pdf.loaded) << name.toStdString();
        return pdf.pages.join(QLatin1Char('\n'));
    };
    const QString with = print(QStringLiteral("s.pdf"));
    EXPECT_TRUE(with.contains(QStringLiteral("Odpis vodomerov")));
    EXPECT_TRUE(with.contains(QStringLiteral("SV-1")));
    // The stamp chosen in the dialog has to reach the house's own settings, not only the printed
    // page.
    EXPECT_EQ(house->pata->dateMode, 1);
    EXPECT_TRUE(with.contains(QStringLiteral("Vytlačené: ") + tdate::format(ypxclock::today(), QStringLiteral("dd.MM.yyyy"))));

    readings->setChecked(false);
    stamp->setCurrentIndex(0);
    // The options changed while the window was open, so its show handler is run again before the
    // second print.
    window.FormShow();
    const QString without = print(QStringLiteral("bez.pdf"));
    EXPECT_FALSE(without.contains(QStringLiteral("Odpis vodomerov")));
    EXPECT_FALSE(without.contains(QStringLiteral("SV-1")));
    EXPECT_FALSE(without.contains(QStringLiteral("Vytlačené")));
}

// "Možnosti vyúčtovania" opens in one place every time: centred over the
// window it is opened from (over the screen while that one is hidden), on
// the screen.
TEST_F(BillingWindows, OptionsOpenCentredInTheSamePlaceEveryTime)
{
    previousYear();
    addBilling(model, 1, d(2011, 1, 19));
    TMoznostVyuct options(main);
    // The positions of all three showings are kept and compared with the first at the end, because
    // drift shows only between showings.
    std::vector<QPoint> places;
    for (int time = 0; time < 3; ++time) {
        options.show();
        // Placing the window may take events that are still queued, so they are handled before its
        // position is read.
        QCoreApplication::processEvents();
        places.push_back(options.pos());
        const QWidget* owner = main.mainWindow();
        const QRect area = options.screen()->availableGeometry();
        const QPoint centre = owner->isVisible() ? owner->frameGeometry().center() : area.center();
        // Two pixels are allowed, since centring halves odd widths and heights and the halves are
        // rounded.
        EXPECT_LE(std::abs(options.frameGeometry().center().x() - centre.x()), 2) << time;
        EXPECT_LE(std::abs(options.frameGeometry().center().y() - centre.y()), 2) << time;
        EXPECT_TRUE(area.contains(options.frameGeometry())) << time;
        // Another operation changes the window's contents between showings.
        clickOperation(&options, 3);
        options.hide();
    }
    EXPECT_EQ(places[1], places[0]);
    EXPECT_EQ(places[2], places[0]);
}

} // namespace wizardfixture
