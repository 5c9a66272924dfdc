// The owner data editor: every page edited and applied, the key carried into
// the owner's other records, what depends on the owner computed again, and
// the entry that opens the editor on a page at an entry.
#include "ownerwindowtest.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/time/clock.h"
#include "mesgo/questioncancel.h"
#include "mesgo/scripteddialogs.h"
#include "common/model/penaltyrecords.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/records.h"
#include "ypx/owners/editosudaje.h"
#include "ypx/owners/fieldmark.h"
#include "ypx/owners/frnewnaj1.h"
#include "ypx/owners/frnewnaj2.h"
#include "ypx/owners/frnewnaj3edit.h"
#include "ypx/owners/frnewnaj4.h"
#include "ypx/owners/frnewnaj5.h"
#include "ypx/owners/optionaldate.h"
#include "ypx/prescriptions/prescriptiontotals.h"
#include "mesgo/datefield.h"
#include "testsupport/widgets/typetext.h"
#include "testsupport/widgets/roads.h"
#include "testsupport/widgets/desktoplocale.h"

#include <QTest>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

using fixtures::day;

namespace {

// Fills in just the two halves of an owner's key, which is all the tests here look at in a case.
// The fields are plain int while owner ids are unsigned, hence the casts.
TEvPoplOmesk penaltyCase(uint32_t id, uint32_t idPor)
{
    TEvPoplOmesk c;
    c.IDcislo = int(id);
    c.IDpor = int(idPor);
    return c;
}

// Flat 12 (floor 3, entrance 4) had owner P until 31.5.2010 and has owner C
// since 1.6.2010. Flat 120 of the same floor and entrance has the same ID
// number 120304 (owner X, who also moved out on 31.5.2010).
class EditorTest : public ::testing::Test {
protected:
    // The editor shown and active, as a person has it before typing.
    bool showActive()
    {
        editor->show();
        // Key events go to the widget with focus in the active window, so the tests that type key
        // by key assert this result first. qWaitForWindowActive runs the event loop and returns
        // false when it times out.
        editor->activateWindow();
        return QTest::qWaitForWindowActive(editor.get());
    }
    void SetUp() override
    {
        // The editor opens on the month of this clock: May 2016, index 4 in MonthSelect and in the
        // arrays kept by month. The year matches model.ypx.rok set below. Tests that count on
        // "Máj" or index 4 break if this day is moved to another month.
        ypxclock::setFixed(QDateTime(QDate(2016, 5, 20), QTime(10, 0)));
        // Appears as the leading "03" of the ID shown in the editor, "03-120304-002".
        model.ypx.kod = 3;
        model.ypx.rok = 2016;
        model.ypx.AddAdresa(TAdresa{0, 0, QStringLiteral("Hlavná 1"), QStringLiteral("Žilina"), 1001, QString()});
        // The two addresses differ in type, 0 and 1, which gives the book a default for each use.
        // NoAddressChosenStoresNoneAndWarnsWithoutDefaults later turns this one into type 0 to
        // take one default away.
        model.ypx.AddAdresa(TAdresa{1, 1, QStringLiteral("Bočná 2"), QStringLiteral("Žilina"), 1001, QString()});
        // The order of adding fixes the indexes used throughout: owner(0) is Peter, owner(1)
        // Cyril, owner(2) Xénia. Payments and heating records are read by the same index, for
        // example PlatbyList.Items(1) for Cyril.
        Najomnik& p = fixtures::addFlatOwner(model, 120304, 1, 12, 3, 4, QStringLiteral("Peter"),
                                             QStringLiteral("Starý"), day(2000, 1, 1));
        p.odhlasenyK = day(2010, 5, 31);
        Najomnik& c = fixtures::addFlatOwner(model, 120304, 2, 12, 3, 4, QStringLiteral("Cyril"),
                                             QStringLiteral("Nový"), day(2010, 6, 1));
        // The same count in every month, so that after a change the first month holding another
        // number shows where the change began.
        c.osoby.fill(2);
        c.podielVP = 30.0f;
        c.plochaCP = 70.0f;
        c.adresaId = 1;
        c.banka.bankaIndex = 4;
        c.banka.bankaMeno = QStringLiteral("1100 - Tatra banka a.s.");
        c.banka.kodBanky = QStringLiteral("1100");
        c.setSpoluB({SpoluB{QStringLiteral("Zora"), QStringLiteral("Nová"), day(1980, 1, 1), QStringLiteral("manželka")},
                     SpoluB{QStringLiteral("Adam"), QStringLiteral("Nový"), -1.0, QStringLiteral("syn")}});
        // Name, area, correction and serial number, in that order. The area of 10 enters the
        // monthly amount (50 + 2 × 10 = 70), and the zero correction is the one page 3 shows as a
        // blank.
        c.setVykur({Miestnost{QStringLiteral("Izba"), 10.0f, 0.0f, 111}});
        c.setNevykur({Miestnost{QStringLiteral("Pivnica"), 4.0f, 0.0f, 0}});
        // Same ID number and same last day as Peter, but another flat. A search for the previous
        // owner that compared only the number and the day would hit this owner too.
        Najomnik& x = fixtures::addFlatOwner(model, 120304, 3, 120, 3, 4, QStringLiteral("Xénia"),
                                             QStringLiteral("Iná"), day(2000, 1, 1));
        x.odhlasenyK = day(2010, 5, 31);

        // C's prescription: 50 a month and 2 per m² of heated rooms.
        auto predpis = std::make_unique<Predpis>();
        predpis->id = 120304;
        predpis->idPor = 2;
        predpis->datum = day(2016, 1, 1);
        // The first item is a fixed amount; the second is multiplied by the heated area through
        // kKlucVykurPlocha. Changing the rooms therefore has to change the monthly amounts after
        // an apply.
        predpis->skupiny.push_back(
            fixtures::group(QStringLiteral("Zálohy"),
                            {fixtures::item(QStringLiteral("Správa"), 0, 0, 1, 50.0),
                             fixtures::item(QStringLiteral("Kúrenie"), 0, 0, kKlucVykurPlocha, 2.0)}));
        predpis->skupinyPocet = 1;
        model.PredpisyList.Add(std::move(predpis));
        // A bare record with nothing but the key, enough to see whether a change of key reaches
        // the billing list as well.
        auto billing = std::make_unique<Predpis>();
        billing->id = 120304;
        billing->idPor = 2;
        model.VyuctovaniaList.Add(std::move(billing));
        fixtures::addWater(model.VodaList, 120304, 2);
        model.omesk = std::make_shared<TPoplatkyOmesk>();
        // A discount held per owner and not per case, so it has to follow the key separately from
        // the cases added below.
        TNajOmesk discount;
        discount.IDcislo = 120304;
        discount.IDpor = 2;
        discount.ZlavaPercento = 50;
        model.omesk->AddNajNastav(discount);
        model.omeskList = std::make_shared<TOmeskList>();
        // One case for Cyril and one for Peter under the same ID number, told apart by IDpor
        // alone. Tests on the key and on the moving-in day each look for the disappearance of one
        // of them.
        model.omeskList->Add(penaltyCase(120304, 2));
        model.omeskList->Add(penaltyCase(120304, 1));

        main = std::make_unique<fixtures::FakeMainForm>(model);
        // Cyril has to be selected before the editor is built and shown, since the editor takes
        // the owner to edit from the main form.
        main->selectOwner(1);
        editor = std::make_unique<TEditOsUdaje>(*main);
    }
    // The fixed clock is global to the process; left in place, it would reach the tests that run
    // after this one.
    void TearDown() override { ypxclock::reset(); }

    QPushButton* apply() { return child<QPushButton>(*editor, "ButtonOK"); }
    // Reads the live list at each call, so an expectation after an apply sees what was stored and
    // not what the editor's pages still hold.
    const Najomnik& owner(int i) { return *model.NajomniciList.Items(i); }

    // The order of these three matters: members are destroyed from the last to the first, so the
    // editor goes before the main form it refers to, and the form before the model.
    YpxModel model;
    std::unique_ptr<fixtures::FakeMainForm> main;
    std::unique_ptr<TEditOsUdaje> editor;
};

// Nothing is edited here; each expectation traces back to a value set in SetUp. It also fixes the
// starting state the other tests build on, with Použiť off until something is changed.
TEST_F(EditorTest, ShowsTheSelectedOwnerOnEveryPage)
{
    editor->show();
    TFrNewNaj1& p1 = *editor->page1();
    // Built from three parts: the code 3 padded to two digits, the ID number 120304, and the order
    // number 2 padded to three digits.
    EXPECT_EQ(child<QLineEdit>(*editor, "IDcislo")->text(), QStringLiteral("03-120304-002"));
    EXPECT_EQ(p1.EditMeno->text(), QStringLiteral("Cyril"));
    EXPECT_EQ(p1.MonthSelect->currentText(), QStringLiteral("Máj"));
    EXPECT_EQ(p1.EditPocetOsob->text(), QStringLiteral("2"));
    EXPECT_FALSE(p1.DatumNar->pickerShown());
    EXPECT_EQ(p1.CByt->currentText(), QStringLiteral("Nie"));
    EXPECT_FALSE(apply()->isEnabled());
    ASSERT_EQ(editor->page2()->NameList->topLevelItemCount(), 2);
    EXPECT_EQ(editor->page2()->NameList->topLevelItem(1)->text(0), QStringLiteral("Adam Nový"));
    EXPECT_EQ(editor->page2()->Meno->text(), QStringLiteral("Zora")) << "the first co-owner is shown";
    EXPECT_TRUE(editor->page2()->BtZamen->isVisibleTo(editor->page2()));
    EXPECT_EQ(editor->page3()->IDIzba->currentText(), QStringLiteral("Izba"));
    EXPECT_EQ(editor->page3()->VyrobneCislo->text(), QStringLiteral("111"));
    EXPECT_EQ(editor->page3()->Korekcia->text(), QStringLiteral(" ")) << "a zero correction is a blank";
    // The share 30.0 is shown with three decimals and a decimal comma.
    EXPECT_EQ(editor->page5()->EditVlPodiel->text(), QStringLiteral("30,000"));
    EXPECT_FALSE(editor->page5()->GBMerace->isVisibleTo(editor.get()));
    EXPECT_EQ(editor->page6()->CBBankMeno->currentIndex(), 4);
    EXPECT_EQ(editor->page6()->adrList->currentIndex(), 1);
}

// Goes through the six pages in one sitting and applies once at the end, so it also shows that an
// edit on one page survives work on the others. Refused input on the rooms page is mixed in, to
// see that it leaves nothing behind in the result.
TEST_F(EditorTest, EveryPageIsStoredIntoTheOwner)
{
    mesgo::ScriptedDialogs dialogs;
    editor->show();
    TFrNewNaj1& p1 = *editor->page1();
    p1.EditTitul->setText(QStringLiteral("Mgr."));
    EXPECT_TRUE(apply()->isEnabled());
    p1.RodneCislo->setText(QStringLiteral("855115"));
    // setText does not emit editingFinished, which a person causes by leaving the field, so it is
    // raised by hand. The birth date comes from the number: in 855115 the month is 51, a woman's
    // month with 50 added, which gives 15.1.1985.
    Q_EMIT p1.RodneCislo->editingFinished();
    p1.CByt->setCurrentText(QStringLiteral("Áno"));
    // The month is chosen before the count is typed. The other way round, the change of month
    // would come over a typed count, which makes the editor ask. Index 2 is March, so the 3 typed
    // next holds from March to December and February keeps 2.
    p1.MonthSelect->setCurrentIndex(2);
    p1.EditPocetOsob->setText(QStringLiteral("3"));
    p1.VS->setText(QStringLiteral("1204"));

    TFrNewNaj2& p2 = *editor->page2();
    p2.selectEntry(1);
    p2.Priezvisko->setText(QStringLiteral("Nováčik"));
    // Replaces the selected entry in place: the list still has two lines and the second one
    // changes its name.
    p2.BtZamen->click();
    EXPECT_EQ(p2.NameList->topLevelItem(1)->text(0), QStringLiteral("Adam Nováčik"));
    p2.selectEntry(0);
    // Takes Zora, the selected entry, out of the list. Adam moves up to index 0 and Ema, added
    // next, lands at index 1, so the count is two again although the people differ.
    p2.Button2->click();
    p2.Meno->setText(QStringLiteral("Ema"));
    p2.Button1->click();

    TFrNewNaj3Edit& heated = *editor->page3();
    heated.IDIzba->setEditText(QStringLiteral("Kuchyňa"));
    heated.Plocha->setText(QStringLiteral("15"));
    heated.Korekcia->setText(QStringLiteral("5"));
    heated.VyrobneCislo->setText(QStringLiteral("Z9"));
    heated.BtPridaj->click();
    ASSERT_EQ(dialogs.shown().size(), 1u) << "a serial with letters is refused with a message";
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Výrobné číslo nesmie obsahovať textové znaky."));
    EXPECT_EQ(editor->page3()->RoomList->topLevelItemCount(), 1) << "and no room added for it";
    // A typed zero is accepted without a message, unlike letters. The room is added with serial 0
    // and the other fields as they were left after the refusal.
    heated.VyrobneCislo->setText(QStringLiteral("0"));
    heated.BtPridaj->click();
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(editor->page3()->RoomList->topLevelItemCount(), 2);
    heated.selectEntry(0);
    heated.Plocha->setText(QStringLiteral("12,5x"));
    heated.BtZamen->click();
    ASSERT_EQ(dialogs.shown().size(), 2u) << "an area that is no number is refused";
    EXPECT_TRUE(dialogs.shown()[1].text.contains(QStringLiteral("„Plocha“")));
    EXPECT_EQ(heated.Plocha->text(), QStringLiteral("12,5x")) << "kept as typed, to be corrected";
    // Zero is a valid area. It is chosen so that the first room no longer counts in the heated
    // area, which leaves only the new room's 15 for the amount checked at the end.
    heated.Plocha->setText(QStringLiteral("0"));
    heated.BtZamen->click();
    EXPECT_EQ(dialogs.shown().size(), 2u);

    TFrNewNaj3Edit& other = *editor->page4();
    other.selectEntry(0);
    // Removes the only unheated room. With no entry left there is nothing to delete, so the button
    // goes off, and the owner ends with a count of 0 and an empty list.
    other.BtDelete->click();
    EXPECT_FALSE(other.BtDelete->isEnabled());

    editor->page5()->EditUP->setText(QStringLiteral("65,25"));
    editor->page6()->ETelMobil->setText(QStringLiteral("0905 000 111"));
    // Choosing a bank by name moves the code list along with it: index 2 gives "0900". Both the
    // index and the code are stored on apply.
    editor->page6()->CBBankMeno->setCurrentIndex(2);
    EXPECT_EQ(editor->page6()->CBKodBanky->currentText(), QStringLiteral("0900"));

    apply()->click();
    EXPECT_FALSE(apply()->isEnabled());
    const Najomnik& c = owner(1);
    EXPECT_EQ(c.titul, QStringLiteral("Mgr."));
    EXPECT_EQ(c.datumNar, day(1985, 1, 15));
    EXPECT_EQ(c.vlastnictvo, 1);
    // February lies before the month chosen and keeps the old count; March and December, the two
    // ends of the changed range, have the new one.
    EXPECT_EQ(c.osoby[1], 2);
    EXPECT_EQ(c.osoby[2], 3);
    EXPECT_EQ(c.osoby[11], 3);
    EXPECT_EQ(c.vs, QStringLiteral("1204"));
    ASSERT_EQ(c.pocetSpoluB, 2);
    EXPECT_EQ(c.spoluB[0].priezvisko, QStringLiteral("Nováčik"));
    EXPECT_EQ(c.spoluB[1].meno, QStringLiteral("Ema"));
    ASSERT_EQ(c.pocetVykur, 2);
    EXPECT_FLOAT_EQ(c.vykur[0].plocha, 0.0f);
    EXPECT_EQ(c.vykur[1].vyrobneCislo, 0);
    EXPECT_FLOAT_EQ(c.vykur[1].korekcia, 5.0f);
    EXPECT_EQ(c.pocetNevykur, 0);
    EXPECT_TRUE(c.nevykur.empty());
    EXPECT_FLOAT_EQ(c.plochaUP, 65.25f);
    // The neighbouring area on the same page was not touched and must come through the apply with
    // the value from SetUp.
    EXPECT_FLOAT_EQ(c.plochaCP, 70.0f);
    EXPECT_EQ(c.telMobil, QStringLiteral("0905 000 111"));
    EXPECT_EQ(c.banka.bankaIndex, 2);
    EXPECT_EQ(c.banka.kodBanky, QStringLiteral("0900"));
    EXPECT_EQ(c.adresaId, 1);
    EXPECT_EQ(c.id, 120304u) << "flat, floor and entrance unchanged keep the key";
    EXPECT_EQ(c.idPor, 2u);
    // The heated area now 0 + 15: 50 + 2 × 15 from January.
    EXPECT_DOUBLE_EQ(model.PlatbyList.Items(1)->mesiace[0].predpis, 80.0);
    // A lower bound, so additional redraws of the card do not fail the test.
    EXPECT_GE(main->cardRedraws, 2);
}

// The ID number follows the flat, floor and entrance: flat 12 gives 120304 and flat 14 gives
// 140304. Records in other lists are tied to the owner only by this number and the order number,
// so each of them has to be changed together with the owner or it would no longer be found.
TEST_F(EditorTest, ANewFlatNumberCarriesTheNewKeyIntoTheOwnersRecords)
{
    editor->show();
    editor->page1()->EditBytu->setText(QStringLiteral("14"));
    // The new number is already shown while typing, before anything is applied to the model.
    EXPECT_EQ(child<QLineEdit>(*editor, "IDcislo")->text(), QStringLiteral("03-140304-002"));
    apply()->click();
    const Najomnik& c = owner(1);
    EXPECT_EQ(c.cisloBytu, 14);
    EXPECT_EQ(c.id, 140304u);
    EXPECT_EQ(c.idPor, 2u);
    EXPECT_EQ(model.PredpisyList.Items(0)->id, 140304u);
    EXPECT_EQ(model.VyuctovaniaList.Items(0)->id, 140304u);
    EXPECT_EQ(model.VodaList.Items(0)->id, 140304u);
    EXPECT_EQ(model.PlatbyList.Items(1)->id, 140304u);
    EXPECT_EQ(model.KurenieList.Items(1)->id, 140304u);
    EXPECT_EQ(model.KurenieList.Items(1)->idPor, 2u);
    EXPECT_EQ(model.omesk->NajNastav(0).IDcislo, 140304);
    // Looks through every case, because the test requires only that the old key is gone and does
    // not fix the place or number of the cases left.
    for (const TEvPoplOmesk& c2 : *model.omeskList)
        EXPECT_FALSE(c2.IDcislo == 120304 && c2.IDpor == 2) << "no case is left under the old key";
    // The monthly amounts come from the re-keyed prescription: 50 + 2 × 10.
    EXPECT_DOUBLE_EQ(model.PlatbyList.Items(1)->mesiace[4].predpis, 70.0);
    EXPECT_EQ(owner(0).id, 120304u) << "the previous owner keeps his key";
}

TEST_F(EditorTest, AnotherMovingInDayMovesThePreviousOwnerOfThatFlatOnly)
{
    editor->show();
    // Tab leaves the field after the typing, so the date is taken over before the apply. The
    // previous owner of the flat then ends one day earlier: moving in on 15.6.2010 gives a last
    // day of 14.6.2010.
    fixtures::typeOver(editor->page1()->DTPrihlasitOd, QStringLiteral("15.6.2010"), Qt::Key_Tab);
    apply()->click();
    EXPECT_EQ(owner(1).prihlasenyOd, day(2010, 6, 15));
    EXPECT_EQ(owner(0).odhlasenyK, day(2010, 6, 14));
    EXPECT_EQ(owner(2).odhlasenyK, day(2010, 5, 31)) << "flat 120 shares the ID number, not the flat";
    for (const TEvPoplOmesk& c : *model.omeskList)
        EXPECT_FALSE(c.IDcislo == 120304 && c.IDpor == 1) << "the previous owner's cases were computed again";
}

TEST_F(EditorTest, NegativeOrNonNumericFlatIsRefusedUntilMended)
{
    // Both refusals happen while typing: the field turns red and Použiť goes off, so a wrong flat
    // number cannot reach the key.
    editor->show();
    QLineEdit* flat = editor->page1()->EditBytu;
    flat->setText(QStringLiteral("-1"));
    EXPECT_FALSE(apply()->isEnabled());
    EXPECT_TRUE(fieldmark::isRed(flat));
    flat->setText(QStringLiteral("1a"));
    EXPECT_FALSE(apply()->isEnabled());
    // This is the number the owner already has, yet Použiť comes on. The button follows the fact
    // that something was edited and does not compare the text with the stored value.
    flat->setText(QStringLiteral("12"));
    EXPECT_TRUE(apply()->isEnabled());
    EXPECT_FALSE(fieldmark::isRed(flat));
}

TEST_F(EditorTest, NoAddressChosenStoresNoneAndWarnsWithoutDefaults)
{
    mesgo::ScriptedDialogs dialogs;
    editor->show();
    // Index -1 is a combo box with nothing chosen, and the same -1 is what gets stored as the
    // owner's address.
    editor->page6()->adrList->setCurrentIndex(-1);
    apply()->click();
    EXPECT_EQ(owner(1).adresaId, -1);
    EXPECT_TRUE(dialogs.shown().empty()) << "the book has defaults for both uses";
    // Both addresses are now of type 0 and none is left of type 1, so one use has no default and
    // the apply has something to tell.
    model.ypx.adresy[1].typ = 0;
    // An apply turns Použiť off, and click() on a disabled button does nothing, so the page is
    // edited again before the second apply.
    editor->page6()->adrList->setCurrentIndex(-1);
    apply()->click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Informácia!"));
}

TEST_F(EditorTest, WithoutPrescriptionsTheStoredMonthsStay)
{
    // With no prescription there is nothing to compute the months from. The 33 put into April
    // stands for an amount already stored; an apply that wrote the result of an empty computation
    // would replace it with zero.
    model.PredpisyList.Clear();
    model.PlatbyList.Items(1)->mesiace[3].predpis = 33.0;
    editor->show();
    editor->page1()->EditMeno->setText(QStringLiteral("Cyrus"));
    apply()->click();
    EXPECT_EQ(owner(1).meno, QStringLiteral("Cyrus"));
    EXPECT_DOUBLE_EQ(model.PlatbyList.Items(1)->mesiace[3].predpis, 33.0);
}

// Rooms added on a page go into the editor's own copy, read through editMiestnosti(), and reach
// the owner only on apply. The copy has two rooms here while the owner keeps one, and showing the
// editor again fills the copy from the owner anew.
TEST_F(EditorTest, ClosingDropsWhatWasNotApplied)
{
    mesgo::ScriptedDialogs dialogs;
    editor->show();
    editor->page3()->IDIzba->setEditText(QStringLiteral("WC"));
    editor->page3()->Plocha->setText(QStringLiteral("3"));
    editor->page3()->VyrobneCislo->setText(QStringLiteral("5"));
    editor->page3()->BtPridaj->click();
    ASSERT_EQ(editor->editMiestnosti().vykur.size(), 2u);
    // Asked first; "Nie" drops it.
    dialogs.answer(mesgo::kNo);
    child<QPushButton>(*editor, "ButtonStorno")->click();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(owner(1).pocetVykur, 1);
    editor->show();
    EXPECT_EQ(editor->page3()->RoomList->topLevelItemCount(), 1);
    EXPECT_EQ(editor->editMiestnosti().vykur.size(), 1u);
}

TEST_F(EditorTest, OpensOnAPageAtAnEntryWithAFieldMarked)
{
    int shownPage = 0;
    QString shownCoOwner;
    bool marked = false;
    // showOwner returns only after the editor is closed, so the look at the open window is
    // scheduled beforehand and runs inside that call. The values are copied into locals there
    // because the mark is gone once the editor has closed; reject() is what lets showOwner return.
    QTimer::singleShot(0, editor.get(), [&]() {
        shownPage = editor->frame();
        shownCoOwner = editor->page2()->Meno->text();
        marked = fieldmark::isRed(editor->page1()->EditPriezvisko);
        editor->reject();
    });
    // The page and the marked field are independent: the co-owners' page is opened at its second
    // entry, Adam, while the field named belongs to page 1.
    editor->showOwner(TEditOsUdaje::kSpoluvlastnik, 1, QStringLiteral("EditPriezvisko"));
    EXPECT_EQ(shownPage, 2);
    EXPECT_EQ(shownCoOwner, QStringLiteral("Adam"));
    EXPECT_TRUE(marked);
    EXPECT_FALSE(fieldmark::isRed(editor->page1()->EditPriezvisko)) << "the mark goes with the editor";

    QString shownRoom;
    QTimer::singleShot(0, editor.get(), [&]() {
        shownRoom = editor->page3()->IDIzba->currentText();
        editor->reject();
    });
    // Without a field name, only the page and the entry are chosen.
    editor->showOwner(TEditOsUdaje::kVykurovane, 0);
    EXPECT_EQ(shownRoom, QStringLiteral("Izba"));
}

} // namespace

// "Počet osôb" typed and not applied, then another month chosen: the editor
// asks before the month's own count replaces the typed one. The way back
// keeps the month and the count typed; Enter ("Áno") applies it from that
// month on and then shows the month chosen.
TEST_F(EditorTest, AnotherMonthOverATypedCountOfPersonsAsksFirst)
{
    mesgo::ScriptedDialogs dialogs;
    ASSERT_TRUE(showActive());
    TFrNewNaj1& p1 = *editor->page1();
    ASSERT_EQ(p1.MonthSelect->currentIndex(), 4);
    ASSERT_EQ(p1.EditPocetOsob->text(), QStringLiteral("2"));
    // Typed through the keyboard and not with setText, since the question depends on the count
    // having been typed by a person and not yet applied.
    fixtures::clickAndTypeOver(p1.EditPocetOsob, QStringLiteral("3"));

    dialogs.answer(mesgo::kCancel);
    // One press of Down moves the closed combo box by one month, from May to June. The answer is
    // prepared before the key, because the question is put and answered while the key is being
    // handled.
    p1.MonthSelect->setFocus();
    QTest::keyClick(p1.MonthSelect, Qt::Key_Down);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::Yes);
    EXPECT_EQ(p1.MonthSelect->currentIndex(), 4);
    EXPECT_EQ(p1.EditPocetOsob->text(), QStringLiteral("3"));
    // The way back stores nothing: May in the model still has the old count while the field shows
    // the typed 3.
    EXPECT_EQ(owner(1).osoby[4], 2);

    // Answers with Yes only when Enter would mean Yes. If the question came with another default,
    // it would get No, the typed work would be dropped and the expectations below would fail.
    dialogs.answerBy([](const mesgo::ShownDialog& d) {
        return d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
    });
    QTest::keyClick(p1.MonthSelect, Qt::Key_Down);
    EXPECT_EQ(p1.MonthSelect->currentIndex(), 5);
    // The typed count belongs to the month that was shown, May, and holds from there on. April
    // before it keeps 2, and the field now shows June's own count.
    EXPECT_EQ(owner(1).osoby[4], 3);
    EXPECT_EQ(owner(1).osoby[3], 2);
    EXPECT_EQ(p1.EditPocetOsob->text(), QString::number(owner(1).osoby[5]));
}

// Typed work not yet applied, then "Zatvoriť" clicked with the mouse or Esc:
// the editor asks as the other windows do. "Zrušiť" keeps it open with what
// was typed; "Áno" (Enter's answer) applies it, and a figure the apply
// refuses keeps the window open; "Nie" drops it.
TEST_F(EditorTest, ClosingOverTypedWorkAsksAndEnterAppliesIt)
{
    mesgo::ScriptedDialogs dialogs;
    ASSERT_TRUE(showActive());
    TFrNewNaj1& p1 = *editor->page1();
    auto* close = child<QPushButton>(*editor, "ButtonStorno");
    fixtures::clickAndTypeOver(p1.EditTitul, QStringLiteral("Ing."));

    dialogs.answer(mesgo::kCancel);
    fixtures::clickCommand(close);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::Yes);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(p1.EditTitul->text(), QStringLiteral("Ing."));
    EXPECT_NE(owner(1).titul, QStringLiteral("Ing."));
    dialogs.answer(mesgo::kCancel);
    // Esc is pressed inside a field of the page, the place where a person would still be after
    // typing.
    QTest::keyClick(p1.EditTitul, Qt::Key_Escape);
    ASSERT_EQ(dialogs.shown().size(), 2u) << "Esc asks the same";
    EXPECT_TRUE(editor->isVisible());

    // A person who answers every question as Enter does.
    dialogs.answerBy([](const mesgo::ShownDialog& d) {
        return d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
    });
    // The title typed on page 1 is still waiting when the wrong area is typed on another page. A
    // refusal there has to hold back the title as well, so the owner is not stored half changed.
    editor->SetFrame(TEditOsUdaje::kOstatneUdaje);
    fixtures::clickAndTypeOver(editor->page5()->EditCP, QStringLiteral("66,9x"));
    fixtures::clickCommand(close);
    EXPECT_TRUE(editor->isVisible()) << "a refused area keeps the window open";
    EXPECT_NE(owner(1).titul, QStringLiteral("Ing."));
    EXPECT_FLOAT_EQ(owner(1).plochaCP, 70.0f);
    // Only the refused figure is corrected; the title typed at the start is stored by the same
    // closing.
    fixtures::clickAndTypeOver(editor->page5()->EditCP, QStringLiteral("66,9"));
    fixtures::clickCommand(close);
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(owner(1).titul, QStringLiteral("Ing."));
    EXPECT_FLOAT_EQ(owner(1).plochaCP, 66.9f);

    // Shown again, nothing typed: closing asks nothing.
    const std::size_t asked = dialogs.shown().size();
    // The apply has left no typed work behind, so reject() closes at once and the number of
    // questions stays the same.
    editor->show();
    editor->reject();
    EXPECT_EQ(dialogs.shown().size(), asked);
    EXPECT_FALSE(editor->isVisible());
}

// A room's area and correction typed key by key on a Slovak desktop and on
// one in the C locale, "Pridať" clicked with the mouse: a text that is no
// figure of its field is refused, naming it, and no room is added; never 0
// in its place.
class EditorRoomsTyped : public EditorTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The locale is set before the base SetUp, which builds the editor, so that its fields and
    // lists are created under the locale being tested.
    void SetUp() override
    {
        fixtures::setDesktopLocale(GetParam());
        EditorTest::SetUp();
    }
    // Undone in the opposite order. The desktop goes back to Slovak whichever locale the run used,
    // so a run in the C locale does not reach the tests after it.
    void TearDown() override
    {
        EditorTest::TearDown();
        fixtures::setDesktopLocale("sk");
    }
    // A line of a page's list clicked with the mouse; with Ctrl, the
    // selected line is let go, as a person starts a new entry.
    static void clickLine(QTreeWidget* list, int line, Qt::KeyboardModifiers keys = {})
    {
        // Item views take mouse events on their viewport, and visualItemRect gives its rectangle
        // in the viewport's coordinates. The line has to be on the page being shown, otherwise
        // there is nothing to click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys,
                          list->visualItemRect(list->topLevelItem(line)).center());
    }
    // The question asked after a click waits for the press to be over.
    static bool asked(const mesgo::ScriptedDialogs& dialogs, std::size_t count)
    {
        // The count is the total since the dialogs object was made, not the number of new
        // questions, so callers pass 1, 2, 3 and so on. False after two seconds means the question
        // did not come.
        return QTest::qWaitFor([&] { return dialogs.shown().size() >= count; }, 2000);
    }
};

TEST_P(EditorRoomsTyped, AnAreaOrCorrectionThatIsNoFigureAddsNoRoom)
{
    mesgo::ScriptedDialogs dialogs;
    ASSERT_TRUE(showActive());
    editor->SetFrame(TEditOsUdaje::kVykurovane);
    TFrNewNaj3Edit& heated = *editor->page3();
    // Each row has a single wrong field, so the name expected in the message shows which one was
    // refused. A figure with a point, 1.250, could mean 1,25 or 1250 and is refused for both
    // fields in both locales. A minus is refused for the area only; a correction may be negative,
    // as the accepted -2,25 below shows.
    const struct {
        const char* area;
        const char* correction;
        const char* named;
    } refused[] = {{"12,5x", "5", "„Plocha“"},  {"-3", "5", "„Plocha“"},        {"1.250", "5", "„Plocha“"},
                   {"", "5", "„Plocha“"},       {"78,6 m", "5", "„Plocha“"},    {"12,5", "5%", "„Korekcia (%)“"},
                   {"12,5", "1.250", "„Korekcia (%)“"}};
    for (const auto& c : refused) {
        // The first message after the click is found by its position, so the check does not depend
        // on how many messages the earlier rows produced.
        const std::size_t before = dialogs.shown().size();
        // No line stays selected, so what follows is typed as a new room and not over the one
        // shown.
        heated.RoomList->clearSelection();
        fixtures::clickEmptyAndType(heated.IDIzba->lineEdit(), QStringLiteral("WC"));
        fixtures::clickEmptyAndType(heated.Plocha, QString::fromUtf8(c.area));
        fixtures::clickEmptyAndType(heated.Korekcia, QString::fromUtf8(c.correction));
        fixtures::clickEmptyAndType(heated.VyrobneCislo, QStringLiteral("7"));
        fixtures::clickCommand(heated.BtPridaj);
        ASSERT_GT(dialogs.shown().size(), before) << c.area << " " << c.correction;
        EXPECT_TRUE(dialogs.shown()[before].text.contains(QString::fromUtf8(c.named)))
            << dialogs.shown()[before].text.toStdString();
        EXPECT_EQ(editor->editMiestnosti().vykur.size(), 1u) << c.area << " " << c.correction;
    }
    // The figures typed are stored exactly, "m2" after the area taken off.
    fixtures::clickEmptyAndType(heated.Plocha, QStringLiteral("12,5 m2"));
    // The name "WC" and the serial 7 are not typed again: they stayed in their fields from the
    // last refused row, which is why the stored room has serial 7.
    fixtures::clickEmptyAndType(heated.Korekcia, QStringLiteral("-2,25"));
    const std::size_t before = dialogs.shown().size();
    fixtures::clickCommand(heated.BtPridaj);
    EXPECT_EQ(dialogs.shown().size(), before);
    ASSERT_EQ(editor->editMiestnosti().vykur.size(), 2u);
    EXPECT_FLOAT_EQ(editor->editMiestnosti().vykur[1].plocha, 12.5f);
    EXPECT_FLOAT_EQ(editor->editMiestnosti().vykur[1].korekcia, -2.25f);
    EXPECT_EQ(editor->editMiestnosti().vykur[1].vyrobneCislo, 7);
    // Up to here only the editor's copy has the second room; this brings it to the owner.
    fixtures::clickCommand(apply());
    ASSERT_EQ(owner(1).pocetVykur, 2);
    EXPECT_FLOAT_EQ(owner(1).vykur[1].plocha, 12.5f);
}

// The same message covers two different outcomes. Letters stop the adding and stay in the field,
// while an empty serial is told about and the room is added all the same with serial 0.
TEST_P(EditorRoomsTyped, AnEmptySerialIsARoomWithoutAMeterLettersAddNoRoom)
{
    mesgo::ScriptedDialogs dialogs;
    ASSERT_TRUE(showActive());
    editor->SetFrame(TEditOsUdaje::kVykurovane);
    TFrNewNaj3Edit& heated = *editor->page3();
    // Types a complete and valid room apart from the serial, so whatever message appears can only
    // be about the serial.
    const auto typeRoom = [&](const QString& serial) {
        heated.RoomList->clearSelection();
        fixtures::clickEmptyAndType(heated.IDIzba->lineEdit(), QStringLiteral("Spálňa"));
        fixtures::clickEmptyAndType(heated.Plocha, QStringLiteral("14"));
        fixtures::clickEmptyAndType(heated.Korekcia, QStringLiteral("0"));
        fixtures::clickEmptyAndType(heated.VyrobneCislo, serial);
        fixtures::clickCommand(heated.BtPridaj);
    };
    typeRoom(QStringLiteral("A1"));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Výrobné číslo nesmie obsahovať textové znaky."));
    EXPECT_EQ(heated.VyrobneCislo->text(), QStringLiteral("A1")) << "kept to be corrected";
    EXPECT_EQ(editor->editMiestnosti().vykur.size(), 1u) << "letters add no room, never one of serial 0";

    // A room without a meter of its own: told, and stored with serial 0.
    typeRoom(QString());
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Výrobné číslo nesmie obsahovať textové znaky."));
    ASSERT_EQ(editor->editMiestnosti().vykur.size(), 2u);
    EXPECT_EQ(editor->editMiestnosti().vykur[1].nazov, QStringLiteral("Spálňa"));
    EXPECT_EQ(editor->editMiestnosti().vykur[1].vyrobneCislo, 0);
    EXPECT_FLOAT_EQ(editor->editMiestnosti().vykur[1].plocha, 14.0f);
    fixtures::clickCommand(apply());
    ASSERT_EQ(owner(1).pocetVykur, 2);
    EXPECT_EQ(owner(1).vykur[1].vyrobneCislo, 0);
}

// A room typed on its page and not added with "Pridať" is typed work:
// closing asks over it. "Zrušiť" keeps it typed; Enter's answer adds it as
// "Pridať" would and stores it, or keeps the window open on its page when a
// figure of it is refused.
TEST_P(EditorRoomsTyped, ARoomTypedAndNotAddedIsAskedAboutOnClosingAndEnterAddsIt)
{
    mesgo::ScriptedDialogs dialogs;
    ASSERT_TRUE(showActive());
    auto* close = child<QPushButton>(*editor, "ButtonStorno");
    // Read before anything is typed, so the later checks speak of one room more and not of a fixed
    // number from SetUp.
    const int32_t before = owner(1).pocetNevykur;
    editor->SetFrame(TEditOsUdaje::kNevykurovane);
    TFrNewNaj3Edit& unheated = *editor->page4();
    unheated.RoomList->clearSelection();
    fixtures::clickEmptyAndType(unheated.IDIzba->lineEdit(), QStringLiteral("Pivnica"));
    fixtures::clickEmptyAndType(unheated.Plocha, QStringLiteral("3,5x"));
    // Použiť does not react to a room that is merely typed, so closing cannot rely on that button
    // and has to look at the room's fields too.
    ASSERT_FALSE(apply()->isEnabled()) << "nothing else was typed";

    dialogs.answer(mesgo::kCancel);
    fixtures::clickCommand(close);
    ASSERT_EQ(dialogs.shown().size(), 1u) << "closing asked nothing";
    EXPECT_EQ(dialogs.shown()[0].function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::Yes);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(unheated.Plocha->text(), QStringLiteral("3,5x"));

    // A person who answers every question as Enter does.
    dialogs.answerBy([](const mesgo::ShownDialog& d) {
        return d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
    });
    fixtures::clickCommand(close);
    EXPECT_TRUE(editor->isVisible()) << "a refused area keeps the window open";
    // The question about closing comes first and the refusal of the area after it, so the message
    // to check is the last one shown.
    EXPECT_TRUE(dialogs.shown().back().text.contains(QStringLiteral("„Plocha“")))
        << dialogs.shown().back().text.toStdString();
    EXPECT_TRUE(unheated.isVisible());
    EXPECT_EQ(owner(1).pocetNevykur, before);

    // Only the area is typed again; the name is still in its field from the start of the test.
    fixtures::clickEmptyAndType(unheated.Plocha, QStringLiteral("3,5"));
    fixtures::clickCommand(close);
    EXPECT_FALSE(editor->isVisible());
    ASSERT_EQ(owner(1).pocetNevykur, before + 1);
    // The owner already has a room called "Pivnica", and the same name is accepted a second time.
    // The new one is recognised by being last and by its area, 3,5 against 4.
    EXPECT_EQ(owner(1).nevykur.back().nazov, QStringLiteral("Pivnica"));
    EXPECT_FLOAT_EQ(owner(1).nevykur.back().plocha, 3.5f);
}

// A room typed and not added, then "Použiť" clicked: asked as closing asks.
// "Zrušiť" stores nothing; Enter's answer adds the room and stores it with
// the rest, or keeps its page shown and stores nothing when its area is
// refused; "Nie" stores the rest and drops the room typed.
TEST_P(EditorRoomsTyped, UseWithARoomTypedAndNotAddedAsksAndEnterAddsIt)
{
    mesgo::ScriptedDialogs dialogs;
    ASSERT_TRUE(showActive());
    const int32_t before = owner(1).pocetNevykur;
    // This edit turns Použiť on, which a typed room alone would not do. It also serves as the rest
    // of the work, whose fate is checked after each answer.
    fixtures::clickAndTypeOver(editor->page1()->EditTitul, QStringLiteral("Ing."));
    editor->SetFrame(TEditOsUdaje::kNevykurovane);
    TFrNewNaj3Edit& unheated = *editor->page4();
    // Ctrl with a click lets go of the first room, so the fields typed next describe a new room.
    clickLine(unheated.RoomList, 0, Qt::ControlModifier);
    // The name typed last: an area refused while its field is still typed
    // into is refused by the command's settling before anything is asked.
    fixtures::clickEmptyAndType(unheated.Plocha, QStringLiteral("3,5x"));
    fixtures::clickEmptyAndType(unheated.IDIzba->lineEdit(), QStringLiteral("Komora"));

    dialogs.answer(mesgo::kCancel);
    fixtures::clickCommand(apply());
    ASSERT_EQ(dialogs.shown().size(), 1u) << "Použiť asked nothing";
    EXPECT_EQ(dialogs.shown()[0].function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::Yes);
    // Cancelling holds back the whole apply, including the title, which has nothing to do with the
    // room.
    EXPECT_NE(owner(1).titul, QStringLiteral("Ing."));
    EXPECT_EQ(unheated.Plocha->text(), QStringLiteral("3,5x"));

    answerAsEnter(dialogs);
    // Moves away from the rooms on purpose: the page is then visible after the refusal only if the
    // editor itself went back to it.
    editor->SetFrame(TEditOsUdaje::kZakladneUdaje);
    fixtures::clickCommand(apply());
    EXPECT_TRUE(dialogs.shown().back().text.contains(QStringLiteral("„Plocha“")))
        << dialogs.shown().back().text.toStdString();
    EXPECT_TRUE(unheated.isVisible()) << "the refused area is shown on its page";
    EXPECT_NE(owner(1).titul, QStringLiteral("Ing.")) << "nothing is stored";
    EXPECT_EQ(owner(1).pocetNevykur, before);

    fixtures::clickEmptyAndType(unheated.Plocha, QStringLiteral("3,5"));
    fixtures::clickCommand(apply());
    EXPECT_EQ(owner(1).titul, QStringLiteral("Ing."));
    ASSERT_EQ(owner(1).pocetNevykur, before + 1);
    EXPECT_EQ(owner(1).nevykur.back().nazov, QStringLiteral("Komora"));
    EXPECT_FLOAT_EQ(owner(1).nevykur.back().plocha, 3.5f);

    // "Nie": the rest is stored, the room typed dropped.
    fixtures::clickEmptyAndType(unheated.IDIzba->lineEdit(), QStringLiteral("Špajza"));
    fixtures::clickEmptyAndType(unheated.Plocha, QStringLiteral("1"));
    editor->SetFrame(TEditOsUdaje::kZakladneUdaje);
    // Typed last and on another page, so there is both something to store and an unfinished room
    // to drop in a single apply.
    fixtures::clickAndTypeOver(editor->page1()->EditTitul, QStringLiteral("Mgr."));
    const std::size_t shown = dialogs.shown().size();
    dialogs.answer(mesgo::kNo);
    fixtures::clickCommand(apply());
    // Exactly one question for one click.
    ASSERT_EQ(dialogs.shown().size(), shown + 1);
    EXPECT_EQ(owner(1).titul, QStringLiteral("Mgr."));
    EXPECT_EQ(owner(1).pocetNevykur, before + 1);
    // The dropped text is cleared from the page too, so it does not stay there as a room still
    // waiting to be added.
    EXPECT_TRUE(unheated.IDIzba->currentText().isEmpty());
    EXPECT_TRUE(unheated.Plocha->text().isEmpty());
}

// Typed over the room shown, or typed as a new one, then another room
// clicked: the page asks as the meter register asks on a move. "Zrušiť"
// keeps the room and what was typed; Enter's answer takes it (the room
// shown updated, a new one added) and shows the room clicked; "Nie" shows
// it and drops what was typed.
TEST_P(EditorRoomsTyped, AClickOnAnotherRoomOverTypedFieldsAsksAndEnterKeepsThem)
{
    mesgo::ScriptedDialogs dialogs;
    ASSERT_TRUE(showActive());
    editor->SetFrame(TEditOsUdaje::kNevykurovane);
    TFrNewNaj3Edit& unheated = *editor->page4();
    // A reference to the editor's own list, so each check below reads its present state. Elements
    // are reached by index each time, since adding a room may move them in memory.
    const std::vector<Miestnost>& rooms = editor->editMiestnosti().nevykur;
    clickLine(unheated.RoomList, 0, Qt::ControlModifier);
    fixtures::clickEmptyAndType(unheated.IDIzba->lineEdit(), QStringLiteral("Komora"));
    fixtures::clickEmptyAndType(unheated.Plocha, QStringLiteral("2,5"));
    // The owner starts with a single unheated room; this second one gives the test another line to
    // click.
    fixtures::clickCommand(unheated.BtPridaj);
    ASSERT_EQ(rooms.size(), 2u);
    clickLine(unheated.RoomList, 0);
    ASSERT_EQ(unheated.IDIzba->currentText(), QStringLiteral("Pivnica"));
    ASSERT_TRUE(dialogs.shown().empty()) << "nothing typed, nothing asked";

    fixtures::clickAndTypeOver(unheated.Plocha, QStringLiteral("4,75"));
    dialogs.answer(mesgo::kCancel);
    clickLine(unheated.RoomList, 1);
    // The click only starts the matter; the question comes once the press is over, so the dialogs
    // are read after waiting.
    ASSERT_TRUE(asked(dialogs, 1));
    EXPECT_EQ(dialogs.shown()[0].function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::Yes);
    // Lets the events still pending run first, so that a late change of the selection or of the
    // fields would show in the checks below.
    QTest::qWait(0);
    EXPECT_EQ(unheated.Plocha->text(), QStringLiteral("4,75"));
    EXPECT_TRUE(unheated.RoomList->topLevelItem(0)->isSelected());
    EXPECT_FALSE(unheated.RoomList->topLevelItem(1)->isSelected());
    // The typed 4,75 is still only in the field; the list keeps the 4 from SetUp.
    EXPECT_FLOAT_EQ(rooms[0].plocha, 4.0f);

    answerAsEnter(dialogs);
    clickLine(unheated.RoomList, 1);
    ASSERT_TRUE(asked(dialogs, 2));
    // The clicked room is shown after the question has been answered, so the test waits for its
    // name to appear instead of reading the field at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return unheated.IDIzba->currentText() == QStringLiteral("Komora"); }, 2000));
    EXPECT_FLOAT_EQ(rooms[0].plocha, 4.75f);
    EXPECT_TRUE(unheated.RoomList->topLevelItem(1)->isSelected());

    // A new room typed, another clicked: Enter adds it.
    clickLine(unheated.RoomList, 1, Qt::ControlModifier);
    fixtures::clickEmptyAndType(unheated.IDIzba->lineEdit(), QStringLiteral("Špajza"));
    fixtures::clickEmptyAndType(unheated.Plocha, QStringLiteral("1,25"));
    clickLine(unheated.RoomList, 0);
    ASSERT_TRUE(asked(dialogs, 3));
    ASSERT_TRUE(QTest::qWaitFor([&] { return unheated.IDIzba->currentText() == QStringLiteral("Pivnica"); }, 2000));
    // A new room goes to the end, at index 2, while the fields move on to the first room, the one
    // that was clicked.
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(rooms[2].nazov, QStringLiteral("Špajza"));
    EXPECT_FLOAT_EQ(rooms[2].plocha, 1.25f);

    // "Nie": the room clicked is shown, what was typed dropped.
    fixtures::clickAndTypeOver(unheated.Plocha, QStringLiteral("9"));
    dialogs.answer(mesgo::kNo);
    clickLine(unheated.RoomList, 1);
    ASSERT_TRUE(asked(dialogs, 4));
    ASSERT_TRUE(QTest::qWaitFor([&] { return unheated.IDIzba->currentText() == QStringLiteral("Komora"); }, 2000));
    // The 9 typed last is gone and the 4,75 accepted earlier is still there: "Nie" drops only what
    // was typed since the room was shown.
    EXPECT_FLOAT_EQ(rooms[0].plocha, 4.75f);
    EXPECT_EQ(dialogs.shown().size(), 4u) << "each click asked once";

    fixtures::clickCommand(apply());
    // Pivnica, Komora and Špajza are stored together by this one apply; until now the owner had
    // only the first.
    ASSERT_EQ(owner(1).pocetNevykur, 3);
    EXPECT_FLOAT_EQ(owner(1).nevykur[0].plocha, 4.75f);
}

// A co-owner typed key by key, the birth date last, and "Pridať" clicked
// right after: what was typed is added exactly and stored. Typed over the
// co-owner shown, another clicked: asked, and Enter's answer keeps it.
TEST_P(EditorRoomsTyped, ACoOwnerTypedAndAddedByAClickIsStoredAsTyped)
{
    mesgo::ScriptedDialogs dialogs;
    ASSERT_TRUE(showActive());
    editor->SetFrame(TEditOsUdaje::kSpoluvlastnik);
    TFrNewNaj2& coOwners = *editor->page2();
    const std::vector<SpoluB>& entries = editor->editSpoluB().spoluB;
    // Zora is shown when the page opens; letting go of her line makes the fields describe a new
    // co-owner.
    clickLine(coOwners.NameList, 0, Qt::ControlModifier);
    fixtures::clickEmptyAndType(coOwners.Meno, QStringLiteral("Ľubica"));
    fixtures::clickEmptyAndType(coOwners.Priezvisko, QStringLiteral("Šťastná"));
    fixtures::clickEmptyAndType(coOwners.Vztah->lineEdit(), QStringLiteral("dcéra"));
    // The date is the last field typed, so the click on the button is also what ends its editing.
    // The typed text has to be taken over before the entry is built, or the co-owner would be
    // added without 5 March 1990.
    fixtures::clickEmptyAndType(coOwners.Datum->picker(), QStringLiteral("5.3.1990"));
    fixtures::clickCommand(coOwners.Button1);
    EXPECT_TRUE(dialogs.shown().empty());
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].meno, QStringLiteral("Ľubica"));
    EXPECT_EQ(entries[2].priezvisko, QStringLiteral("Šťastná"));
    EXPECT_EQ(entries[2].vztah, QStringLiteral("dcéra"));
    EXPECT_EQ(entries[2].datumNar, day(1990, 3, 5));
    EXPECT_EQ(coOwners.NameList->topLevelItem(2)->text(0), QStringLiteral("Ľubica Šťastná"));
    // The fields are emptied after the adding, so the click on another line next finds nothing
    // typed and does not ask.
    EXPECT_TRUE(coOwners.Meno->text().isEmpty());

    clickLine(coOwners.NameList, 0);
    ASSERT_EQ(coOwners.Meno->text(), QStringLiteral("Zora"));
    fixtures::clickAndTypeOver(coOwners.Priezvisko, QStringLiteral("Nováková"));
    answerAsEnter(dialogs);
    // Leaving Zora for Adam with a surname typed over hers. Enter's answer writes it into her
    // entry before Adam is shown, and her line in the list changes with it.
    clickLine(coOwners.NameList, 1);
    ASSERT_TRUE(asked(dialogs, 1));
    EXPECT_EQ(dialogs.shown()[0].function, QStringLiteral("MyMessageCancel"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return coOwners.Meno->text() == QStringLiteral("Adam"); }, 2000));
    EXPECT_EQ(entries[0].priezvisko, QStringLiteral("Nováková"));
    EXPECT_EQ(coOwners.NameList->topLevelItem(0)->text(0), QStringLiteral("Zora Nováková"));

    fixtures::clickCommand(apply());
    // Zora and Adam keep their places and the new co-owner stands last, in the order of the
    // editor's list.
    ASSERT_EQ(owner(1).spoluB.size(), 3u);
    EXPECT_EQ(owner(1).spoluB[0].priezvisko, QStringLiteral("Nováková"));
    EXPECT_EQ(owner(1).spoluB[2].meno, QStringLiteral("Ľubica"));
    EXPECT_EQ(owner(1).spoluB[2].datumNar, day(1990, 3, 5));
}

// Tests written with TEST_P run only once their suite is instantiated with parameters. This line
// gives EditorRoomsTyped its locales, so each of the tests above runs once for each of them.
YPX_IN_BOTH_LOCALES(EditorRoomsTyped);
