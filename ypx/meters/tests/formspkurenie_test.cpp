// The heat billing window: a flat's consumption periods and the heat price
// periods entered, refused and deleted, and what "Použiť" stores.
#include "testsupport/fixtures/heathouse.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/ui/buttongroup.h"
#include "mesgo/mesgo.h"
#include "mesgo/questioncancel.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/desktoplocale.h"
#include "ypx/meters/formspkurenie.h"
#include "ypx/meters/frteplo1.h"
#include "ypx/meters/frteplo2.h"
#include "ypx/meters/metergrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using heathouse::d;

namespace {

// A comparable copy of one stored consumption row. The defaulted operator compares the doubles
// exactly, so expected values must be what the calculation yields to the last bit. Being a copy,
// it also serves as a snapshot that later changes in the model cannot touch.
struct Period {
    double od, do_, spotreba, naklady;
    int fs;
    bool operator==(const Period&) const = default;
};

// The same for a price line. Heat prices are those with druh 2 and typ 3; the list holds other
// kinds too.
struct Price {
    int druh, typ;
    double od, do_, cena;
    int fs;
    bool operator==(const Price&) const = default;
};

} // namespace

class HeatWindow : public ::testing::Test {
protected:
    void SetUp() override { open(0); }

    // Opens the window afresh for one flat, given by its index, or -1 for none. Each call builds a
    // new model, so changes and counters from an earlier opening are gone, and pointers into the
    // old model are no longer valid.
    void open(int owner, const std::function<void(YpxModel&)>& adjust = {})
    {
        // The window refers to the main form and that to the model, so they are released in this
        // order before the model is replaced.
        window.reset();
        main.reset();
        model = heathouse::build();
        // Changes go in before the window exists, so it reads them as stored data.
        if (adjust)
            adjust(*model);
        main = std::make_unique<fixtures::FakeMainForm>(*model);
        // The choice is made before the window is constructed, which takes its first flat from
        // there.
        main->selectOwner(owner);
        window = std::make_unique<TFormSpKurenie>(*main);
        window->resize(700, 520);
        window->show();
    }

    // Another flat chosen in the list.
    void selectFlat(int owner)
    {
        // Choosing the row that is already current emits no change signal, so the test would go on
        // without anything having been reloaded. An ASSERT leaves just this helper, hence the
        // ASSERT_NO_FATAL_FAILURE around the calls.
        ASSERT_NE(window->ZozNaj->currentRow(), owner);
        window->ZozNaj->setCurrentRow(owner);
    }

    // Columns 1 to 4 are from, to, consumption and cost.
    TMeterGrid* periods() const { return window->FrTeplo11->TabTeplo; }
    // Columns 1 to 4 are from, to, price and billing group.
    TMeterGrid* prices() const { return window->FrTeplo21->TabCena; }
    TFrTeplo2* pricePage() const { return window->FrTeplo21; }

    // Columns 1 to 4 as shown, with the decimal comma; column 0 is left out.
    QStringList row(TMeterGrid* grid, int r) const
    {
        QStringList cells;
        for (int c = 1; c <= 4; ++c)
            cells << grid->text(r, c);
        return cells;
    }

    // Types into a cell as the cell editor does.
    void type(TMeterGrid* grid, int r, int c, const QString& text)
    {
        // Cells without an item are refused here instead of crashing on a null pointer. No key
        // event is sent, so tests that depend on the window's key handling call
        // FrTeplo11TabTeploKeyPress themselves.
        QTableWidgetItem* item = grid->item(r, c);
        ASSERT_TRUE(item);
        item->setText(text);
    }

    // Reads the model and not the grid, in stored order, and checks on the way that the heat list
    // holds nothing but rows of kind 3.
    std::vector<Period> stored(int owner) const
    {
        std::vector<Period> rows;
        for (const TMeracVyuct& v : model->KurenieList.Items(owner)->vyuct) {
            EXPECT_EQ(v.druh, 3);
            rows.push_back({v.od, v.do_, v.spotreba, v.naklady, v.fs});
        }
        return rows;
    }

    // Takes the whole price list, including lines that are no heat prices, so that a comparison
    // also notices when storing disturbs or reorders those.
    std::vector<Price> priceLines() const
    {
        std::vector<Price> lines;
        for (const auto& p : model->CenyList)
            lines.push_back({p->druh, p->typ, p->od, p->do_, p->cena, p->fs});
        return lines;
    }

    // Adds a price through the entry panel.
    void addPrice(const QString& od, const QString& do_, const QString& cena, const QString& fs)
    {
        // The order matters: the panel must be open before its boxes are used, and the end days
        // are offered only once a start day has been chosen.
        pricePage()->BtAdd->click();
        ASSERT_NO_FATAL_FAILURE(choose(pricePage()->ObdobieOd, od));
        // setCurrentIndex does not emit the activated signal that a user's choice does, so the
        // handler that fills the end days is called directly.
        window->FrTeplo21ObdobieOdClick();
        ASSERT_NO_FATAL_FAILURE(choose(pricePage()->ObdobieDo, do_));
        pricePage()->Suma->setText(cena);
        ASSERT_NO_FATAL_FAILURE(choose(pricePage()->CBfs, fs));
        pricePage()->BtOk->click();
    }

    static void choose(QComboBox* box, const QString& text)
    {
        // findText gives -1 for a missing text, and setting that index would silently clear the
        // box. The assertion names the text instead.
        const int at = box->findText(text);
        ASSERT_GE(at, 0) << text.toStdString();
        box->setCurrentIndex(at);
    }

    // A question the window asks is answered here, never shown.
    mesgo::ScriptedDialogs dialogs;
    // Declared in order of dependence: members are destroyed in reverse, so the window goes first
    // and the model outlives both forms.
    std::unique_ptr<YpxModel> model;
    std::unique_ptr<fixtures::FakeMainForm> main;
    std::unique_ptr<TFormSpKurenie> window;
};

TEST_F(HeatWindow, ShowsTheFlatSelectedInTheMainWindowAndThePrices)
{
    // An earlier window with another flat chosen must leave no trace in the one opened after it.
    open(1);
    ASSERT_NO_FATAL_FAILURE(selectFlat(0));
    open(0);
    // The main form is new with each opening, so this counts the steps of the last opening alone.
    EXPECT_EQ(main->splashSteps, 1);
    ASSERT_EQ(window->ZozNaj->count(), 5);
    EXPECT_EQ(window->ZozNaj->item(0)->text(), QStringLiteral("1 :: Ján Novák"));
    EXPECT_EQ(window->ZozNaj->item(2)->text(), QStringLiteral("3 :: Peter Veľký"));
    EXPECT_EQ(window->ZozNaj->currentRow(), 0);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Spotreba bytu"));
    EXPECT_EQ(window->pages->currentWidget(), window->FrTeplo11);
    EXPECT_EQ(window->ukMJ(), 1);
    ASSERT_EQ(periods()->rowCount(), 2);
    // The rows keep their stored order, here the second half year first. The costs follow from the
    // prices below: 12,5 × 12 = 150 and 20 × 10 = 200.
    EXPECT_EQ(row(periods(), 0), (QStringList{"01.07.2024", "31.12.2024", "12,5", "150"}));
    EXPECT_EQ(row(periods(), 1), (QStringList{"01.01.2024", "30.06.2024", "20", "200"}));
    EXPECT_TRUE(window->FrTeplo11->BtAdd->isEnabled());
    EXPECT_TRUE(window->FrTeplo11->BtDel->isEnabled());
    EXPECT_FALSE(window->ButtonOK->isEnabled());

    // The model has four price lines; the first is of another kind and is not listed. Row r of
    // this grid is therefore item r + 1 of CenyList.
    ASSERT_EQ(prices()->rowCount(), 3);
    EXPECT_EQ(row(prices(), 0), (QStringList{"01.01.2024", "30.06.2024", "10", "1"}));
    EXPECT_EQ(row(prices(), 2), (QStringList{"01.01.2024", "31.12.2024", "0,08", "2"}));
    EXPECT_EQ(pricePage()->CBfs->count(), 2);
    EXPECT_EQ(pricePage()->CBfs->currentText(), QStringLiteral("1"));
    EXPECT_TRUE(pricePage()->skrytyPanel());
    EXPECT_TRUE(pricePage()->PanelAdd->isHidden());

    // "Cena" shows the price page, which stays chosen for the next showing.
    window->BtSet1Items2Click();
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Cena tepla"));
    EXPECT_EQ(window->pages->currentWidget(), window->FrTeplo21);
    // Hiding and showing the same window must not jump back to the consumption page.
    window->hide();
    window->show();
    EXPECT_EQ(window->pages->currentWidget(), window->FrTeplo21);
}

TEST_F(HeatWindow, EnteredPeriodsAreStoredPricedAndInTheirGroup)
{
    // This flat starts without periods and belongs to billing group 2, where the price is 0,08.
    ASSERT_NO_FATAL_FAILURE(selectFlat(3));
    EXPECT_EQ(window->ukMJ(), 2);
    EXPECT_EQ(periods()->rowCount(), 0);
    QPushButton* add = window->FrTeplo11->BtAdd;
    add->click();
    ASSERT_EQ(periods()->rowCount(), 1);
    // A new row has blank days but a consumption and cost of 0, which is why a period with just
    // its days filled in can be stored.
    EXPECT_EQ(row(periods(), 0), (QStringList{"", "", "0", "0"}));
    // Without typing a second click does nothing.
    EXPECT_FALSE(add->isEnabled());
    ASSERT_NO_FATAL_FAILURE(type(periods(), 0, 1, QStringLiteral("01.01.2024")));
    ASSERT_NO_FATAL_FAILURE(type(periods(), 0, 2, QStringLiteral("30.06.2024")));
    ASSERT_NO_FATAL_FAILURE(type(periods(), 0, 3, QStringLiteral("1000")));
    EXPECT_TRUE(add->isEnabled());
    EXPECT_TRUE(window->ButtonOK->isEnabled());
    add->click();
    ASSERT_NO_FATAL_FAILURE(type(periods(), 1, 1, QStringLiteral("01.07.2024")));
    ASSERT_NO_FATAL_FAILURE(type(periods(), 1, 2, QStringLiteral("31.12.2024")));
    // No consumption in the second half year.
    add->click();
    // Three rows are in the grid, but only the two with days may reach the model.
    ASSERT_EQ(periods()->rowCount(), 3);
    // The row "Pridať" left empty is not stored.
    window->ButtonOK->click();
    // 1000 × 0,08 = 80. The group 2 is not typed anywhere; it comes from the flat. A period
    // without consumption is kept at cost 0.
    EXPECT_EQ(stored(3), (std::vector<Period>{{d(2024, 1, 1), d(2024, 6, 30), 1000.0, 80.0, 2},
                                             {d(2024, 7, 1), d(2024, 12, 31), 0.0, 0.0, 2}}));
    EXPECT_EQ(periods()->text(0, 4), QStringLiteral("80"));
    EXPECT_FALSE(window->ButtonOK->isEnabled());
    // The separate row count must stay in step with the rows themselves.
    EXPECT_EQ(model->KurenieList.Items(3)->vyuctPocet, 2);
}

// A consumption typed and not stored, then a click on another flat: the
// window asks as before closing. The way back keeps the flat and what was
// typed; Enter ("Áno") stores it and shows the flat clicked. Closing over
// typed periods asks the same.
TEST_F(HeatWindow, AClickOnAnotherFlatOverATypedConsumptionAsksAndEnterKeepsIt)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // A real click on the item's rectangle, because the list has to take back a selection that the
    // mouse has already begun to change.
    const auto clickFlat = [this](int flat) {
        QTest::mouseClick(window->ZozNaj->viewport(), Qt::LeftButton, {},
                          window->ZozNaj->visualItemRect(window->ZozNaj->item(flat)).center());
    };
    // Stored consumption of the second half year. A result of -1 means the period is missing and
    // cannot be mistaken for a consumption.
    const auto july = [this]() -> double {
        for (const Period& p : stored(0))
            if (p.od == d(2024, 7, 1))
                return p.spotreba;
        return -1.0;
    };
    ASSERT_EQ(july(), 12.5);
    ASSERT_TRUE(fixtures::typeInCell(periods(), 0, 3, QStringLiteral("13")));
    // Noted before the click, since the wait below ends when the number of questions has grown.
    std::size_t shown = dialogs.shown().size();
    dialogs.answer(mesgo::kCancel);
    clickFlat(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown().size() > shown; }, 2000));
    EXPECT_EQ(dialogs.shown().back().function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown().back().enter, mesgo::DefaultAnswer::Yes);
    // Cancelling restores both the current row and the visible selection. The typed 13 stays in
    // the grid while the model still has 12,5.
    EXPECT_EQ(window->ZozNaj->currentRow(), 0);
    EXPECT_TRUE(window->ZozNaj->item(0)->isSelected());
    EXPECT_EQ(periods()->text(0, 3), QStringLiteral("13"));
    EXPECT_EQ(july(), 12.5);

    // Answers as a person pressing Enter would: "Yes" if that is the default button and "No"
    // otherwise. With another default the 13 would be discarded and the check of the stored value
    // would fail.
    dialogs.answerBy([](const mesgo::ShownDialog& d) {
        return d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
    });
    shown = dialogs.shown().size();
    clickFlat(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown().size() > shown; }, 2000));
    EXPECT_EQ(window->ZozNaj->currentRow(), 1);
    EXPECT_EQ(july(), 13.0);
    EXPECT_FALSE(window->ButtonOK->isEnabled());

    // Back on the first flat, typed over again and closed: asked, kept.
    clickFlat(0);
    // Nothing is left unsaved at this point, so the change of flat needs no question.
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->ZozNaj->currentRow() == 0; }, 2000));
    ASSERT_TRUE(fixtures::typeInCell(periods(), 0, 3, QStringLiteral("14")));
    shown = dialogs.shown().size();
    // The question is answered inside the click, so the window is already closed on the next line,
    // with the 14 stored.
    QTest::mouseClick(window->ButtonStorno, Qt::LeftButton);
    EXPECT_EQ(dialogs.shown().size(), shown + 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(july(), 14.0);
}

TEST_F(HeatWindow, PricesAreAddedAndCorrectedThroughTheEntryPanel)
{
    window->BtSet1Items2Click();
    TFrTeplo2* page = pricePage();
    page->BtAdd->click();
    EXPECT_FALSE(page->skrytyPanel());
    EXPECT_FALSE(page->PanelAdd->isHidden());
    // While the panel is open the list's commands are locked, so the row being entered cannot be
    // removed or replaced underneath it.
    for (QPushButton* b : {page->BtAdd, page->BtDel, page->BtOprav})
        EXPECT_FALSE(b->isEnabled());
    QStringList offered;
    for (int i = 0; i < page->ObdobieOd->count(); ++i)
        offered << page->ObdobieOd->itemText(i);
    // The days come from the periods already present, start days first and then end days, without
    // repeats: 01.01.2024 begins two prices but is offered once.
    EXPECT_EQ(offered, (QStringList{"01.01.2024", "01.07.2024", "31.12.2024", "30.06.2024"}));
    EXPECT_FALSE(page->ObdobieDo->isEnabled());
    ASSERT_NO_FATAL_FAILURE(choose(page->ObdobieOd, QStringLiteral("01.07.2024")));
    window->FrTeplo21ObdobieOdClick();
    // The end must lie after the start. Of the four days offered, 31.12.2024 alone is later than
    // 01.07.2024.
    ASSERT_EQ(page->ObdobieDo->count(), 1);
    EXPECT_EQ(page->ObdobieDo->itemText(0), QStringLiteral("31.12.2024"));
    EXPECT_TRUE(page->ObdobieDo->isEnabled());
    page->BtStorno->click();
    EXPECT_TRUE(page->skrytyPanel());
    EXPECT_TRUE(page->BtAdd->isEnabled());
    EXPECT_FALSE(page->BtOprav->isEnabled());
    // A cancelled entry leaves nothing to store.
    EXPECT_FALSE(window->ButtonOK->isEnabled());

    ASSERT_NO_FATAL_FAILURE(addPrice(QStringLiteral("01.07.2024"), QStringLiteral("31.12.2024"), QStringLiteral("13,5"), QStringLiteral("2")));
    ASSERT_EQ(prices()->rowCount(), 4);
    // The new price is appended and not sorted in by day.
    EXPECT_EQ(row(prices(), 3), (QStringList{"01.07.2024", "31.12.2024", "13,5", "2"}));
    EXPECT_TRUE(page->BtOprav->isEnabled());
    EXPECT_TRUE(window->ButtonOK->isEnabled());

    // Correcting the first period: the panel shows it, the price changes.
    prices()->setCurrentCell(0, 1);
    page->BtOprav->click();
    // BtOk confirms both new and corrected prices; okMode tells it which. Here it must overwrite
    // the row, so the count stays at 4 below.
    EXPECT_EQ(page->okMode, TFrTeplo2::kEditing);
    EXPECT_EQ(page->ObdobieOd->currentText(), QStringLiteral("01.01.2024"));
    EXPECT_EQ(page->ObdobieDo->currentText(), QStringLiteral("30.06.2024"));
    EXPECT_EQ(page->Suma->text(), QStringLiteral("10"));
    EXPECT_EQ(page->CBfs->currentText(), QStringLiteral("1"));
    page->Suma->setText(QStringLiteral("11"));
    page->BtOk->click();
    EXPECT_EQ(row(prices(), 0), (QStringList{"01.01.2024", "30.06.2024", "11", "1"}));
    ASSERT_EQ(prices()->rowCount(), 4);

    // Hides the fixture's member of the same name and starts with an empty list, so the count
    // below covers just the storing.
    mesgo::ScriptedDialogs dialogs;
    window->ButtonOK->click();
    // Ján's first half year at 11 and Eva's year, which no price covers.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text,
              QStringLiteral("Náklady na teplo boli prepočítané podľa platných cien: 2 byty.\n"
                             "Niektoré obdobia nepokrýva žiadna cena tepla, ich náklady sú 0 (byt č. 2)."));
    // The line of the other kind is untouched, the corrected price keeps its place, and the added
    // one comes last.
    EXPECT_EQ(priceLines(), (std::vector<Price>{{1, 1, d(2024, 1, 1), d(2024, 12, 31), 2.5, 1},
                                               {2, 3, d(2024, 1, 1), d(2024, 6, 30), 11.0, 1},
                                               {2, 3, d(2024, 7, 1), d(2024, 12, 31), 12.0, 1},
                                               {2, 3, d(2024, 1, 1), d(2024, 12, 31), 0.08, 2},
                                               {2, 3, d(2024, 7, 1), d(2024, 12, 31), 13.5, 2}}));
    // The flat's periods are priced with the new prices.
    EXPECT_EQ(stored(0), (std::vector<Period>{{d(2024, 7, 1), d(2024, 12, 31), 12.5, 150.0, 1},
                                             {d(2024, 1, 1), d(2024, 6, 30), 20.0, 220.0, 1}}));
    EXPECT_EQ(periods()->text(1, 4), QStringLiteral("220"));
    EXPECT_FALSE(window->ButtonOK->isEnabled());
}

TEST_F(HeatWindow, ABadRowIsNamedAndNothingStoredChanges)
{
    // Both lists are copied first, because storing has to be all or nothing across prices and
    // periods.
    const std::vector<Price> pricesBefore = priceLines();
    const std::vector<Period> periodsBefore = stored(0);
    mesgo::ScriptedDialogs dialogs;
    prices()->setCurrentCell(1, 1);
    pricePage()->BtOprav->click();
    pricePage()->Suma->setText(QStringLiteral("12,5x"));
    pricePage()->BtOk->click();
    // A price that is no number is refused where it is typed, naming the
    // field: the panel stays open with it and the grid keeps the price.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("„12,5x“ v poli „Cena tepla“ nie je číslo")))
        << dialogs.shown()[0].text.toStdString();
    EXPECT_FALSE(pricePage()->PanelAdd->isHidden());
    EXPECT_EQ(pricePage()->Suma->text(), QStringLiteral("12,5x"));
    EXPECT_EQ(row(prices(), 1), (QStringList{"01.07.2024", "31.12.2024", "12", "1"}));
    // The refused entry is given up, so that the next error comes from the consumption grid alone.
    pricePage()->BtStorno->click();
    ASSERT_NO_FATAL_FAILURE(type(periods(), 0, 3, QStringLiteral("abc")));
    // Stands for the key press that typing would have sent to the window.
    window->FrTeplo11TabTeploKeyPress();

    window->ButtonOK->click();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    const QString text = dialogs.shown()[1].text;
    EXPECT_TRUE(text.contains(QStringLiteral("Spotreba bytu, riadok 1, Spotreba: „abc“ nie je číslo"))) << text.toStdString();
    EXPECT_EQ(priceLines(), pricesBefore);
    EXPECT_EQ(stored(0), periodsBefore);
    // The button stays enabled and the cell is marked, so the value can be mended and stored
    // without typing the rest again.
    EXPECT_TRUE(window->ButtonOK->isEnabled());
    EXPECT_TRUE(periods()->isRefused(0, 3));

    // Mended, both are stored.
    ASSERT_NO_FATAL_FAILURE(type(periods(), 0, 3, QStringLiteral("13")));
    prices()->setCurrentCell(1, 1);
    pricePage()->BtOprav->click();
    pricePage()->Suma->setText(QStringLiteral("12,5"));
    pricePage()->BtOk->click();
    window->ButtonOK->click();
    // The errors, then the notice of the flats re-priced.
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(dialogs.shown()[2].kind, mesgo::kNotice);
    // Grid row 1 is item 2 of the list, because item 0 is not a heat price.
    EXPECT_EQ(model->CenyList.Items(2)->cena, 12.5);
    // The new consumption meets the new price: 13 × 12,5 = 162,5. Both changes must be in place
    // before the cost is computed.
    EXPECT_EQ(stored(0)[0].naklady, 13 * 12.5);
}

TEST_F(HeatWindow, DeletionsAreApplied)
{
    // The middle of three prices: the third moves up with its group.
    prices()->setCurrentCell(1, 1);
    // Takes out the current row. What the row below held, its billing group included, must move up
    // together.
    pricePage()->BtDel->click();
    ASSERT_EQ(prices()->rowCount(), 2);
    EXPECT_EQ(row(prices(), 1), (QStringList{"01.01.2024", "31.12.2024", "0,08", "2"}));
    EXPECT_TRUE(window->ButtonOK->isEnabled());

    periods()->setCurrentCell(0, 1);
    window->FrTeplo11->BtDel->click();
    ASSERT_EQ(periods()->rowCount(), 1);
    EXPECT_EQ(row(periods(), 0), (QStringList{"01.01.2024", "30.06.2024", "20", "200"}));
    mesgo::ScriptedDialogs dialogs;
    window->ButtonOK->click();
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(priceLines(), (std::vector<Price>{{1, 1, d(2024, 1, 1), d(2024, 12, 31), 2.5, 1},
                                               {2, 3, d(2024, 1, 1), d(2024, 6, 30), 10.0, 1},
                                               {2, 3, d(2024, 1, 1), d(2024, 12, 31), 0.08, 2}}));
    // The remaining period keeps its cost, since its own price was not the one deleted.
    EXPECT_EQ(stored(0), (std::vector<Period>{{d(2024, 1, 1), d(2024, 6, 30), 20.0, 200.0, 1}}));

    // The last row is emptied and kept; the flat has no periods left.
    window->FrTeplo11->BtDel->click();
    // The grid keeps one row to type into. Its blank days mark it as no period, so storing it
    // leaves the flat with an empty list.
    ASSERT_EQ(periods()->rowCount(), 1);
    EXPECT_EQ(row(periods(), 0), (QStringList{"", "", "0", "0"}));
    EXPECT_TRUE(window->ButtonOK->isEnabled());
    window->ButtonOK->click();
    EXPECT_TRUE(stored(0).empty());
}

TEST_F(HeatWindow, AFlatWhoseUnitIsNotAdmissibleIsLeftAlone)
{
    const std::vector<Price> pricesBefore = priceLines();
    // The flat's index and the unit code expected for it. Negative codes say that no single unit
    // could be found: -1 for mixed units, -2 for no heating item.
    struct Case {
        int owner;
        int ukMJ;
    };
    // m3; GJ and kWh mixed; no heating item at all.
    for (const Case c : {Case{1, 4}, Case{2, -1}, Case{4, -2}}) {
        ASSERT_NO_FATAL_FAILURE(selectFlat(c.owner));
        EXPECT_EQ(window->ukMJ(), c.ukMJ);
        EXPECT_FALSE(window->FrTeplo11->BtAdd->isEnabled());
        EXPECT_FALSE(window->FrTeplo11->BtDel->isEnabled());
        // The grid keeps its rows, emptied, and takes no typing.
        ASSERT_EQ(periods()->rowCount(), 2);
        EXPECT_EQ(row(periods(), 0), (QStringList{"", "", "0", "0"}));
        EXPECT_EQ(periods()->editTriggers(), QAbstractItemView::NoEditTriggers);
        // A digit would normally start editing the current cell; here it must not even enable
        // "Pridať".
        QTest::keyClick(periods(), Qt::Key_5);
        EXPECT_FALSE(window->FrTeplo11->BtAdd->isEnabled());
    }
    // The flat's own period is still in the model although the grid did not show it.
    EXPECT_EQ(model->KurenieList.Items(1)->vyuct.size(), 1u);

    // Opened for such a flat, or for none, the prices cannot be edited and
    // "Použiť" changes nothing.
    for (int owner : {1, -1}) {
        // This rebuilds the model from the same data, so the prices noted above still serve for
        // comparison.
        open(owner);
        const std::vector<Period> malaBefore = stored(1);
        for (QPushButton* b : {pricePage()->BtAdd, pricePage()->BtDel, pricePage()->BtOprav})
            EXPECT_FALSE(b->isEnabled());
        // A disabled button ignores click(), so it is enabled by force. That way the storing
        // itself is shown to refuse, not just the button.
        window->ButtonOK->setEnabled(true);
        window->ButtonOK->click();
        EXPECT_EQ(priceLines(), pricesBefore);
        EXPECT_EQ(stored(1), malaBefore);
    }
}

TEST_F(HeatWindow, SelectingARowMovesItsDaysIntoTheDataYear)
{
    // Three days to be treated differently: a wrong year, no year at all, and a wrong year in a
    // row that is not being entered.
    ASSERT_NO_FATAL_FAILURE(type(periods(), 0, 1, QStringLiteral("31.12.2019")));
    ASSERT_NO_FATAL_FAILURE(type(periods(), 0, 2, QStringLiteral("5.3")));
    ASSERT_NO_FATAL_FAILURE(type(periods(), 1, 1, QStringLiteral("1.1.2023")));
    const QRect cell = periods()->visualRect(periods()->model()->index(0, 3));
    QTest::mouseClick(periods()->viewport(), Qt::LeftButton, {}, cell.center());
    // Day and month are kept and the year becomes 2024: 31.12.2019 turns into 31.12.2024 and "5.3"
    // into 05.03.2024, written out in full.
    EXPECT_EQ(row(periods(), 0), (QStringList{"31.12.2024", "05.03.2024", "12,5", "150"}));
    // Other rows wait until they are entered.
    EXPECT_EQ(periods()->text(1, 1), QStringLiteral("1.1.2023"));
    // A text that is no date stays for storing to name.
    ASSERT_NO_FATAL_FAILURE(type(periods(), 1, 1, QStringLiteral("31.4")));
    // April has 30 days, so no year makes this a date. Selecting the row must leave the text as
    // typed.
    window->FrTeplo11TabTeploSelectCell(1);
    EXPECT_EQ(periods()->text(1, 1), QStringLiteral("31.4"));
}

// The heat price periods are global: changed with one flat selected, every
// flat's rows take the new price, and the person is told how many flats.
TEST_F(HeatWindow, AChangedPriceRepricesEveryFlat)
{
    // Ján 10,5 GJ and Mária 12,25 GJ over the year, both in group 1, priced
    // at 20,50 €/GJ; Eva's periods have gone.
    open(3, [](YpxModel& m) {
        // Counts downwards because Delete shifts the items behind the removed one.
        for (int i = m.CenyList.Count() - 1; i >= 0; --i)
            if (m.CenyList.Items(i)->druh == 2)
                m.CenyList.Delete(i);
        auto price = std::make_unique<TCenaV>();
        price->od = d(2024, 1, 1);
        price->do_ = d(2024, 12, 31);
        price->druh = 2;
        price->typ = 3;
        price->cena = 20.5;
        price->fs = 1;
        // The list takes ownership; the local pointer is empty afterwards.
        m.CenyList.Add(std::move(price));
        // Moves this flat from its own unit and group into unit 1 and group 1, so that the single
        // new price applies to it as well. The charge sheet is matched by the owner's id.
        for (const auto& p : m.PredpisyList)
            if (p->id == m.NajomniciList.Items(3)->id)
                for (PolozkaPredpisu& item : p->skupiny[0].polozky) {
                    item.mj = 1;
                    item.fs = 1;
                }
        // A whole-year row with its cost at the old price: 10,5 × 20,5 = 215,25 and 12,25 × 20,5 =
        // 251,125, entered as 251,13.
        const auto year = [](double spotreba, double naklady) {
            TMeracVyuct row;
            row.od = d(2024, 1, 1);
            row.do_ = d(2024, 12, 31);
            row.druh = 3;
            row.spotreba = spotreba;
            row.naklady = naklady;
            row.fs = 1;
            return row;
        };
        m.KurenieList.Items(0)->ClearVyuct();
        m.KurenieList.Items(0)->AddVyuct(year(10.5, 215.25));
        // Without periods this flat has nothing to price and is left out of the number in the
        // notice.
        m.KurenieList.Items(1)->ClearVyuct();
        m.KurenieList.Items(3)->AddVyuct(year(12.25, 251.13));
    });
    ASSERT_EQ(row(periods(), 0), (QStringList{"01.01.2024", "31.12.2024", "12,25", "251,13"}));

    // The full path of a correction, from the price page to storing. Row 0 is the one heat price
    // left, so it is the row corrected.
    const auto changePrice = [&](const char* typed) {
        window->BtSet1Items2Click();
        prices()->setCurrentCell(0, 1);
        pricePage()->BtOprav->click();
        pricePage()->Suma->clear();
        QTest::keyClicks(pricePage()->Suma, QString::fromUtf8(typed));
        pricePage()->BtOk->click();
        window->ButtonOK->click();
    };
    mesgo::ScriptedDialogs dialogs;
    changePrice("25,00");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, mesgo::kNotice);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Náklady na teplo boli prepočítané podľa platných cien: 2 byty."));
    // 10,5 GJ x 25,00 = 262,50 and 12,25 GJ x 25,00 = 306,25.
    EXPECT_DOUBLE_EQ(model->KurenieList.Items(0)->vyuct[0].naklady, 262.5);
    EXPECT_DOUBLE_EQ(model->KurenieList.Items(3)->vyuct[0].naklady, 306.25);
    // The open grid must be refreshed after storing, or it would go on showing 251,13.
    EXPECT_EQ(periods()->text(0, 4), QStringLiteral("306,25"));
    // This flat was not selected while the price changed, yet its cost is already the new one.
    ASSERT_NO_FATAL_FAILURE(selectFlat(0));
    EXPECT_EQ(periods()->text(0, 4), QStringLiteral("262,5"));

    // Again with Ján selected.
    changePrice("30");
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].text, QStringLiteral("Náklady na teplo boli prepočítané podľa platných cien: 2 byty."));
    // 10,5 × 30 = 315 and 12,25 × 30 = 367,5.
    EXPECT_DOUBLE_EQ(model->KurenieList.Items(0)->vyuct[0].naklady, 315.0);
    EXPECT_DOUBLE_EQ(model->KurenieList.Items(3)->vyuct[0].naklady, 367.5);

    // The consumption alone changed: no price changed, nothing to tell.
    window->BtSet1Items1Click();
    ASSERT_NO_FATAL_FAILURE(type(periods(), 0, 3, QStringLiteral("11")));
    window->FrTeplo11TabTeploKeyPress();
    window->ButtonOK->click();
    // Still the two earlier notices. The selected flat is priced again all the same: 11 × 30 =
    // 330.
    EXPECT_EQ(dialogs.shown().size(), 2u);
    EXPECT_DOUBLE_EQ(model->KurenieList.Items(0)->vyuct[0].naklady, 330.0);
}

// Typed key by key on a Slovak desktop and on one in the C locale.
class HeatPricesTyped : public HeatWindow, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // The locale is set before the base class builds the window, so its widgets are created
        // under it.
        fixtures::setDesktopLocale(GetParam());
        HeatWindow::SetUp();
    }
    void TearDown() override
    {
        HeatWindow::TearDown();
        // Put back for the tests that follow, as the desktop locale is shared by the whole
        // process.
        fixtures::setDesktopLocale("sk");
    }
};

// A heat price is never below 0 (it would bill the heat as a credit) and a
// text that is no price is not taken as another figure: the entry panel
// refuses it, naming the field, and stays open with it; nothing is priced.
TEST_P(HeatPricesTyped, ANegativeOrUnreadablePriceIsRefusedWhereItIsTyped)
{
    // Reached by the mouse: item 1 of the switch is the price page.
    QTest::mouseClick(window->BtSet1, Qt::LeftButton, {}, window->BtSet1->itemRect(1).center());
    ASSERT_EQ(window->pages->currentIndex(), 1);
    TFrTeplo2* page = pricePage();
    const std::vector<Price> pricesBefore = priceLines();
    const std::vector<Period> periodsBefore = stored(0);
    const QStringList rowBefore = row(prices(), 1);
    // The click makes row 1 current, and that is the row BtOprav opens in the panel.
    QTest::mouseClick(prices()->viewport(), Qt::LeftButton, {},
                      prices()->visualRect(prices()->model()->index(1, 1)).center());
    QTest::mouseClick(page->BtOprav, Qt::LeftButton);
    ASSERT_FALSE(page->PanelAdd->isHidden());
    // "1.250" may mean 1,25 or one thousand two hundred and fifty, so it is refused as ambiguous
    // instead of being read one way.
    const struct {
        const char* typed;
        const char* message;
    } cases[] = {
        {"-5", "„-5“ v poli „Cena tepla“ nesmie byť záporné číslo"},
        {"1.250", "„1.250“ v poli „Cena tepla“ nie je jednoznačné"},
        {"12,5x", "„12,5x“ v poli „Cena tepla“ nie je číslo"},
    };
    for (const auto& c : cases) {
        // The panel is still open with the refused text from the round before, so the field is
        // emptied by keys before typing.
        page->Suma->setFocus();
        page->Suma->selectAll();
        QTest::keyClick(page->Suma, Qt::Key_Backspace);
        QTest::keyClicks(page->Suma, QString::fromUtf8(c.typed));
        const std::size_t shown = dialogs.shown().size();
        QTest::mouseClick(page->BtOk, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown().size() > shown; }, 2000)) << c.typed;
        EXPECT_TRUE(dialogs.shown().back().text.startsWith(QString::fromUtf8(c.message)))
            << dialogs.shown().back().text.toStdString();
        // After a refusal three things must hold: the panel is open, the text is as typed, and the
        // grid row is unchanged.
        EXPECT_FALSE(page->PanelAdd->isHidden()) << c.typed;
        EXPECT_EQ(page->Suma->text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(row(prices(), 1), rowBefore) << c.typed;
    }
    // No price has been accepted, so there is nothing to store and a click on the button has no
    // effect.
    EXPECT_FALSE(window->ButtonOK->isEnabled());
    QTest::mouseClick(window->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(priceLines(), pricesBefore);
    EXPECT_EQ(stored(0), periodsBefore);

    // 12,75 €/GJ is taken: Ján's second half year, 12,5 GJ, costs 159,38 €.
    page->Suma->setFocus();
    page->Suma->selectAll();
    QTest::keyClick(page->Suma, Qt::Key_Backspace);
    QTest::keyClicks(page->Suma, QStringLiteral("12,75"));
    QTest::mouseClick(page->BtOk, Qt::LeftButton);
    EXPECT_TRUE(page->PanelAdd->isHidden());
    QTest::mouseClick(window->ButtonOK, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(model->CenyList.Items(2)->cena, 12.75);
    // Without this flag the loop would pass silently if the period were missing.
    bool found = false;
    for (const Period& period : stored(0))
        if (period.od == d(2024, 7, 1)) {
            found = true;
            // 12,5 × 12,75 = 159,375. The tolerance of 0.006 accepts both this value and its
            // rounding to 159,38.
            EXPECT_NEAR(period.naklady, 159.38, 0.006);
        }
    EXPECT_TRUE(found);
}

// Supplies the locale names as parameters; a TEST_P does not run without such an instantiation.
YPX_IN_BOTH_LOCALES(HeatPricesTyped);
