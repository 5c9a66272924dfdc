// The bulk water readings: the flats' reading days, entering and correcting
// the readings of a day for all flats, refused values, a day without date,
// deleting a day through the register's menu, and what the recomputation
// reports.
#include "registertestsupport.h"

#include "common/model/najomnik.h"
#include "common/model/vodaitems.h"
#include "common/ui/buttongroup.h"
#include "mesgo/questioncancel.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/desktoplocale.h"
#include "ypx/meters/frhrodpis.h"
#include "ypx/meters/fvoda.h"

#include <QLineEdit>
#include <QApplication>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using heathouse::d;

class BulkReadings : public MeterRegister {
protected:
    void SetUp() override
    {
        MeterRegister::SetUp();
        main->windows.insert(window->objectName(), window.get());
        openBulk();
    }
    void openBulk()
    {
        bulk = std::make_unique<TFVoda>(*main);
        bulk->show();
    }
    TMeterGrid* cold() const { return bulk->FrHrOdpisSV1->tab; }
    TMeterGrid* hot() const { return bulk->FrHrOdpisTV1->tab; }
    QStringList listTexts(QListWidget* list) const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    QStringList cells(TMeterGrid* grid, int r) const { return {grid->text(r, 2), grid->text(r, 3)}; }
    // A command of the register's menu, as the bulk window's "Možnosti" pops it up.
    void command(QAction* action)
    {
        bulk->BtMoznostiClick();
        window->Moznosti->hide();
        action->trigger();
    }
    int readings(int waterIndex, double day, int medium) const
    {
        int count = 0;
        for (const TMeracStav& s : water(waterIndex).stavy)
            count += int(s.medium == medium && int(s.datum) == int(day));
        return count;
    }
    const TMeracStav* reading(int waterIndex, double day, int medium) const
    {
        for (const TMeracStav& s : water(waterIndex).stavy)
            if (s.medium == medium && int(s.datum) == int(day))
                return &s;
        return nullptr;
    }

    std::unique_ptr<TFVoda> bulk;
};

TEST_F(BulkReadings, TheFlatsReadingDaysAndTheirReadings)
{
    // The house's reading of 1 January is no flat's reading day.
    EXPECT_EQ(listTexts(bulk->DatumOdpisu), (QStringList{"30.6.2008", "31.12.2008"}));
    EXPECT_EQ(listTexts(bulk->omList), (QStringList{"1", "1"}));
    EXPECT_EQ(listTexts(bulk->PoznamkaL), (QStringList{"Odpis vody", "Odpis vody"}));
    EXPECT_EQ(bulk->DatumOdpisu->currentRow(), 0);
    EXPECT_EQ(bulk->aktVoda(), 0);
    ASSERT_EQ(cold()->rowCount(), 3);
    EXPECT_EQ(cold()->text(0, 0), QStringLiteral("1"));
    EXPECT_EQ(cold()->text(0, 1), QStringLiteral("Novák Ján"));
    EXPECT_EQ(cells(cold(), 0), (QStringList{"A1", "10"}));
    // No reading that day: the flat's present meter, and 0.
    EXPECT_EQ(cells(cold(), 1), (QStringList{"A2", "0"}));
    EXPECT_EQ(cells(cold(), 2), (QStringList{"", "0"}));
    EXPECT_EQ(cells(hot(), 0), (QStringList{"B1", "0"}));
    // A serial only where none stands, a value only beside a serial.
    EXPECT_FALSE(bulk->FrHrOdpisSV1->isEditable(0, 2));
    EXPECT_TRUE(bulk->FrHrOdpisSV1->isEditable(0, 3));
    EXPECT_TRUE(bulk->FrHrOdpisSV1->isEditable(2, 2));
    EXPECT_FALSE(bulk->FrHrOdpisSV1->isEditable(2, 3));
    EXPECT_FALSE(bulk->FrHrOdpisSV1->isEditable(0, 1));
    EXPECT_FALSE(bulk->ButtonOK->isEnabled());

    // Hot water has its own days; both grids show the chosen day.
    bulk->ButtonGroup1Items1Click();
    EXPECT_EQ(bulk->aktVoda(), 1);
    EXPECT_EQ(listTexts(bulk->DatumOdpisu), (QStringList{"31.12.2008"}));
    EXPECT_EQ(cells(hot(), 0), (QStringList{"B1", "8"}));
    EXPECT_EQ(cells(cold(), 0), (QStringList{"A1", "25"}));
    EXPECT_EQ(cells(cold(), 1), (QStringList{"A2", "20"}));
}

TEST_F(BulkReadings, ANewDayIsReadForAllFlatsAndTheWaterComputedAgain)
{
    dialogs.dateMemo(d(2008, 9, 30), QStringLiteral("september"));
    command(window->Odpisstavuvody1);
    EXPECT_EQ(listTexts(bulk->DatumOdpisu).last(), QStringLiteral("30.09.2008"));
    EXPECT_EQ(listTexts(bulk->PoznamkaL).last(), QStringLiteral("september"));
    EXPECT_EQ(bulk->omList->currentRow(), 2);
    EXPECT_EQ(cells(cold(), 0), (QStringList{"A1", "0"}));

    type(cold(), 0, 3, QStringLiteral("18"));
    EXPECT_TRUE(bulk->ButtonOK->isEnabled());
    // Flat 120 has no meter yet: its serial typed, then its value.
    type(cold(), 2, 2, QStringLiteral("C3"));
    EXPECT_TRUE(bulk->FrHrOdpisSV1->isEditable(2, 3));
    EXPECT_FALSE(bulk->FrHrOdpisSV1->isEditable(2, 2));
    type(cold(), 2, 3, QStringLiteral("4,5"));
    type(hot(), 0, 3, QStringLiteral("5"));
    const int before = model->VodaList.Count();
    model->VodaList.Items(0)->ClearVyuct();
    bulk->ButtonOKClick();

    const TMeracStav* coldOne = reading(0, d(2008, 9, 30), 1);
    ASSERT_NE(coldOne, nullptr);
    EXPECT_EQ(coldOne->stav, 18.0);
    EXPECT_EQ(coldOne->cislo, QStringLiteral("A1"));
    EXPECT_EQ(coldOne->druh, 2);
    EXPECT_EQ(coldOne->odberMiesto, 1);
    ASSERT_NE(reading(0, d(2008, 9, 30), 2), nullptr);
    EXPECT_EQ(readings(1, d(2008, 9, 30), 1), 0);  // flat 2 typed nothing
    ASSERT_EQ(model->VodaList.Count(), before + 1);
    const VodaItems& created = water(before);
    EXPECT_EQ(created.id, 120301u);
    ASSERT_EQ(created.stavy.size(), 1u);
    EXPECT_EQ(created.stavy[0].stav, 4.5);
    // The water lines were computed again; the readings are in order.
    EXPECT_FALSE(water(0).vyuct.empty());
    for (std::size_t i = 1; i < water(0).stavy.size(); ++i)
        EXPECT_LE(water(0).stavy[i - 1].datum, water(0).stavy[i].datum);
    EXPECT_FALSE(bulk->ButtonOK->isEnabled());

    // The same values once more add nothing.
    const std::size_t readingsOfFlat = water(0).stavy.size();
    bulk->ButtonOKClick();
    EXPECT_EQ(water(0).stavy.size(), readingsOfFlat);
    EXPECT_EQ(water(before).stavy.size(), 1u);
}

TEST_F(BulkReadings, ADayIsCorrectedAndAWordIsRefused)
{
    bulk->DatumOdpisu->setCurrentRow(1);
    bulk->DatumOdpisuClick();
    EXPECT_EQ(bulk->omList->currentRow(), 1);
    EXPECT_EQ(cells(cold(), 0), (QStringList{"A1", "25"}));
    type(cold(), 0, 3, QStringLiteral("3O"));
    type(cold(), 1, 3, QStringLiteral("22"));
    bulk->ButtonOKClick();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Studená voda, riadok 1, Stav merača: „3O“ nie je číslo")));
    EXPECT_TRUE(cold()->isRefused(0, 3));
    EXPECT_EQ(reading(0, d(2008, 12, 31), 1)->stav, 25.0);
    EXPECT_EQ(reading(1, d(2008, 12, 31), 1)->stav, 20.0);
    EXPECT_TRUE(bulk->ButtonOK->isEnabled());

    type(cold(), 0, 3, QStringLiteral("30"));
    EXPECT_FALSE(cold()->isRefused(0, 3));
    bulk->ButtonOKClick();
    EXPECT_EQ(readings(0, d(2008, 12, 31), 1), 1);
    EXPECT_EQ(reading(0, d(2008, 12, 31), 1)->stav, 30.0);
    EXPECT_EQ(reading(1, d(2008, 12, 31), 1)->stav, 22.0);
}

TEST_F(BulkReadings, WithoutADayNothingIsStored)
{
    // No regular reading in the data: no day to show; each row offers the
    // flat's meter.
    for (auto& item : model->VodaList)
        for (TMeracStav& s : item->stavy)
            s.druh = s.druh == 2 ? 1 : s.druh;
    bulk->hide();
    bulk->show();
    EXPECT_EQ(bulk->DatumOdpisu->count(), 0);
    EXPECT_EQ(cells(cold(), 0), (QStringList{"A1", "0"}));
    type(cold(), 0, 3, QStringLiteral("40"));
    const std::size_t count = water(0).stavy.size();
    bulk->ButtonOKClick();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Nie je vybraný dátum odpisu")));
    EXPECT_EQ(water(0).stavy.size(), count);
}

TEST_F(BulkReadings, DeletingADayAsksAndTakesOnlyTheFlatsReadingsOfIt)
{
    model->VodaList.Items(0)->AddStav(fixtures::reading(d(2008, 6, 30), 1, "A9", 1, 0, 1));
    dialogs.answer(mesgo::kNo);
    command(window->Vymazariadok1);
    EXPECT_EQ(bulk->DatumOdpisu->count(), 2);
    EXPECT_EQ(readings(0, d(2008, 6, 30), 1), 2);

    dialogs.answer(mesgo::kYes);
    command(window->Vymazariadok1);
    EXPECT_EQ(dialogs.shown()[dialogs.shown().size() - 1].caption, QStringLiteral("Pozor"));
    EXPECT_EQ(listTexts(bulk->DatumOdpisu), (QStringList{"31.12.2008"}));
    EXPECT_EQ(bulk->DatumOdpisu->currentRow(), -1);
    EXPECT_EQ(cells(cold(), 0), (QStringList{"", ""}));
    // The regular reading of the day went; the new meter's start stays.
    ASSERT_EQ(readings(0, d(2008, 6, 30), 1), 1);
    EXPECT_EQ(reading(0, d(2008, 6, 30), 1)->cislo, QStringLiteral("A9"));
}

TEST_F(BulkReadings, FallingReadingsAndASharedSerialAreReported)
{
    dialogs.dateMemo(d(2008, 12, 15), QStringLiteral("Odpis vody"));
    command(window->Odpisstavuvody1);
    type(cold(), 0, 3, QStringLiteral("30"));  // more than the 25 of 31 December
    bulk->ButtonOKClick();
    ASSERT_FALSE(log.shown.isEmpty());
    EXPECT_TRUE(log.shown.join('\n').contains(QStringLiteral("A1")));
    EXPECT_FALSE(bulk->ButtonOK->isEnabled());

    // Flat 120 given flat 1's cold meter.
    type(cold(), 2, 2, QStringLiteral("A1"));
    type(cold(), 2, 3, QStringLiteral("3"));
    bulk->ButtonOKClick();
    EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Výpočet vyúčtovania vody - ZASTAVENÝ !!!"));
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("STUDENEJ")));
    EXPECT_TRUE(bulk->ButtonOK->isEnabled());
}

TEST_F(BulkReadings, ATakeOffPointOfItsOwn)
{
    model->VodaList.Items(1)->AddStav(fixtures::reading(d(2008, 9, 30), 2, "X2", 1, 3, 2));
    bulk->hide();
    bulk->show();
    EXPECT_EQ(listTexts(bulk->DatumOdpisu), (QStringList{"30.6.2008", "31.12.2008", "30.9.2008"}));
    EXPECT_EQ(listTexts(bulk->omList), (QStringList{"1", "1", "2"}));
    bulk->omList->setCurrentRow(2);
    Q_EMIT bulk->omList->itemClicked(bulk->omList->item(2));
    EXPECT_EQ(bulk->DatumOdpisu->currentRow(), 2);
    // Flat 1's meter hangs on point 1: nothing to offer at point 2.
    EXPECT_EQ(cells(cold(), 0), (QStringList{"", "0"}));
    EXPECT_EQ(cells(cold(), 1), (QStringList{"X2", "3"}));
    type(hot(), 1, 2, QStringLiteral("Y2"));
    type(hot(), 1, 3, QStringLiteral("2"));
    bulk->ButtonOKClick();
    const TMeracStav* hotOne = reading(1, d(2008, 9, 30), 2);
    ASSERT_NE(hotOne, nullptr);
    EXPECT_EQ(hotOne->odberMiesto, 2);
    EXPECT_EQ(hotOne->cislo, QStringLiteral("Y2"));
}

TEST_F(BulkReadings, AnEmptyOwnerListTakesNoInput)
{
    model->NajomniciList.Clear();
    bulk->hide();
    bulk->show();
    EXPECT_EQ(cold()->rowCount(), 1);
    EXPECT_FALSE(bulk->FrHrOdpisSV1->isEditable(0, 2));
    EXPECT_FALSE(bulk->FrHrOdpisSV1->isEditable(0, 3));
    EXPECT_EQ(cold()->item(0, 2)->flags(), Qt::NoItemFlags);
}

// Typed key by key on a Slovak desktop and on one in the C locale.
class BulkReadingsTyped : public BulkReadings, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        fixtures::setDesktopLocale(GetParam());
        BulkReadings::SetUp();
    }
    void TearDown() override
    {
        BulkReadings::TearDown();
        fixtures::setDesktopLocale("sk");
    }
};

TEST_P(BulkReadingsTyped, AStateIsRefusedWhereItIsTypedAsTheMeterRegisterReadsIt)
{
    // A state the register refuses (below 0, a word, more digits than a
    // meter has) is refused in its cell as it is typed, and the cell keeps
    // what it held; a decimal is read with a comma or a point on either
    // desktop.
    bulk->DatumOdpisu->setCurrentRow(1);
    bulk->DatumOdpisuClick();
    struct Case {
        const char* typed;
        const char* reason;  // empty: taken
        double stored;
    };
    const Case cases[] = {
        {"-50", "„-50“ v poli „Stav merača“ nesmie byť záporné číslo", 25.0},
        {"abc", "„abc“ v poli „Stav merača“ nie je číslo", 25.0},
        {"99999999999", "„99999999999“ v poli „Stav merača“ má priveľa číslic", 25.0},
        {"2,50", "", 2.5},
        {"31.2.2026", "„31.2.2026“ v poli „Stav merača“ nie je číslo", 2.5},
        {"26.5", "", 26.5},
    };
    for (const Case& c : cases) {
        const QString held = cold()->text(0, 3);
        const std::size_t messages = dialogs.shown().size();
        ASSERT_TRUE(fixtures::typeInCell(cold(), 0, 3, QString::fromUtf8(c.typed))) << c.typed;
        const bool refused = *c.reason != 0;
        if (refused) {
            ASSERT_EQ(dialogs.shown().size(), messages + 1) << c.typed;
            EXPECT_TRUE(lastMessage().startsWith(QString::fromUtf8(c.reason))) << c.typed << ": "
                                                                               << lastMessage().toStdString();
            EXPECT_EQ(cold()->text(0, 3), held) << c.typed;
            // The cell stays open with what was typed; Esc drops it.
            QLineEdit* open = nullptr;
            for (QLineEdit* e : cold()->viewport()->findChildren<QLineEdit*>())
                if (e->isVisible())
                    open = e;
            ASSERT_TRUE(open) << c.typed;
            EXPECT_EQ(open->text(), QString::fromUtf8(c.typed));
            QTest::keyClick(open, Qt::Key_Escape);
            EXPECT_EQ(cold()->text(0, 3), held) << c.typed;
        } else {
            EXPECT_EQ(dialogs.shown().size(), messages) << c.typed;
            EXPECT_EQ(cold()->text(0, 3), QString::fromUtf8(c.typed));
        }
        bulk->ButtonOKClick();
        EXPECT_FALSE(cold()->isRefused(0, 3)) << c.typed;
        ASSERT_NE(reading(0, d(2008, 12, 31), 1), nullptr) << c.typed;
        EXPECT_EQ(reading(0, d(2008, 12, 31), 1)->stav, c.stored) << c.typed;
        EXPECT_EQ(readings(0, d(2008, 12, 31), 1), 1) << c.typed;
    }
}

// "Zatvoriť" (and Esc) with readings typed and not stored asks first, as the
// meter register does: "Zrušiť" stays, "Áno" stores, "Nie" drops.
TEST_P(BulkReadingsTyped, ClosingAsksBeforeDroppingTypedReadings)
{
    const auto typed = [this](const QString& value) {
        bulk->DatumOdpisu->setCurrentRow(1);
        bulk->DatumOdpisuClick();
        ASSERT_TRUE(fixtures::typeInCell(cold(), 0, 3, value));
    };
    const auto close = [this] { QTest::mouseClick(bulk->ButtonStorno, Qt::LeftButton); };
    ASSERT_NO_FATAL_FAILURE(typed(QStringLiteral("30")));
    dialogs.answer(mesgo::kCancel);
    close();
    EXPECT_TRUE(bulk->isVisible());
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().function, QStringLiteral("MyMessageCancel"));
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("neboli uložené"))) << lastMessage().toStdString();
    EXPECT_EQ(cold()->text(0, 3), QStringLiteral("30"));
    dialogs.answer(mesgo::kCancel);
    QTest::keyClick(bulk.get(), Qt::Key_Escape);
    EXPECT_TRUE(bulk->isVisible());

    dialogs.answer(mesgo::kYes);
    close();
    EXPECT_FALSE(bulk->isVisible());
    EXPECT_EQ(reading(0, d(2008, 12, 31), 1)->stav, 30.0);

    // Nothing typed: it closes without a word.
    openBulk();
    std::size_t asked = dialogs.shown().size();
    close();
    EXPECT_FALSE(bulk->isVisible());
    EXPECT_EQ(dialogs.shown().size(), asked);

    // "Nie" drops what was typed.
    openBulk();
    ASSERT_NO_FATAL_FAILURE(typed(QStringLiteral("40")));
    asked = dialogs.shown().size();
    dialogs.answer(mesgo::kNo);
    close();
    EXPECT_FALSE(bulk->isVisible());
    EXPECT_EQ(dialogs.shown().size(), asked + 1);
    EXPECT_EQ(reading(0, d(2008, 12, 31), 1)->stav, 30.0);
}

// A reading typed and not stored is not replaced by the stored one without
// a question when the other medium or another reading day is clicked, or
// the menu of days is opened: "Zrušiť" stays with it, "Nie" drops it, Enter
// ("Áno") stores it for the day it was typed for.
TEST_P(BulkReadingsTyped, SwitchingOverTypedReadingsAsksFirst)
{
    const auto clickMedium = [this](int index) {
        QTest::mouseClick(bulk->ButtonGroup1, Qt::LeftButton, {}, bulk->ButtonGroup1->itemRect(index).center());
    };
    const auto clickDay = [this](int row) {
        QListWidget* list = bulk->DatumOdpisu;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    // The question over a click in a list waits until the click is over.
    const auto asked = [this](std::size_t count) {
        return QTest::qWaitFor([this, count] { return dialogs.shown().size() >= count; }, 2000);
    };
    const double june = d(2008, 6, 30);
    ASSERT_EQ(bulk->DatumOdpisu->currentRow(), 0);
    ASSERT_TRUE(fixtures::typeInCell(cold(), 0, 3, QStringLiteral("14,5")));

    dialogs.answer(mesgo::kCancel);
    clickMedium(1);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Zapísané stavy meračov ešte neboli uložené (Použiť). Uložiť "
                                                      "ich pred zobrazením iného odpisu?"));
    ASSERT_TRUE(dialogs.shown()[0].enter.has_value());
    EXPECT_EQ(*dialogs.shown()[0].enter, mesgo::DefaultAnswer::Yes);
    EXPECT_EQ(bulk->aktVoda(), 0);
    EXPECT_EQ(bulk->ButtonGroup1->itemIndex(), 0);
    EXPECT_EQ(cold()->text(0, 3), QStringLiteral("14,5"));

    dialogs.answer(mesgo::kCancel);
    clickDay(1);
    ASSERT_TRUE(asked(2));
    QTest::qWait(0);
    EXPECT_EQ(bulk->DatumOdpisu->currentRow(), 0);
    EXPECT_EQ(bulk->omList->currentRow(), 0);
    EXPECT_EQ(cold()->text(0, 3), QStringLiteral("14,5"));
    EXPECT_EQ(reading(0, june, 1)->stav, 10.0);

    // "Nie" drops it; hot water is shown.
    dialogs.answer(mesgo::kNo);
    clickMedium(1);
    ASSERT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(bulk->aktVoda(), 1);
    EXPECT_EQ(reading(0, june, 1)->stav, 10.0);
    // Nothing typed since: back to cold water without a word.
    clickMedium(0);
    EXPECT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(bulk->aktVoda(), 0);
    EXPECT_EQ(cells(cold(), 0), (QStringList{"A1", "10"}));

    // Enter stores it for 30.6. and then shows 31.12.
    ASSERT_TRUE(fixtures::typeInCell(cold(), 0, 3, QStringLiteral("14,5")));
    dialogs.answer(mesgo::kYes);
    clickDay(1);
    ASSERT_TRUE(asked(4));
    ASSERT_TRUE(QTest::qWaitFor([this] { return bulk->DatumOdpisu->currentRow() == 1; }, 2000));
    EXPECT_EQ(reading(0, june, 1)->stav, 14.5);
    EXPECT_EQ(readings(0, june, 1), 1);
    EXPECT_EQ(bulk->omList->currentRow(), 1);
    EXPECT_EQ(cells(cold(), 0), (QStringList{"A1", "25"}));

    // The menu of reading days asks too, before it opens.
    ASSERT_TRUE(fixtures::typeInCell(cold(), 0, 3, QStringLiteral("30")));
    const std::size_t before = dialogs.shown().size();
    dialogs.answer(mesgo::kCancel);
    QTest::mouseClick(bulk->BtMoznosti, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    EXPECT_FALSE(window->Moznosti->isVisible());
    EXPECT_EQ(cold()->text(0, 3), QStringLiteral("30"));
    EXPECT_EQ(reading(0, d(2008, 12, 31), 1)->stav, 25.0);
}

// An emptied reading cell is no reading: over a reading of that day it is
// refused, naming the cell, before anything is stored, and the reading
// stays; where the flat has no reading that day it adds none.
TEST_P(BulkReadingsTyped, AnEmptiedReadingIsNeverStoredAsZero)
{
    const auto empty = [this](int row) {
        QLineEdit* editor = fixtures::typeInOpenCell(cold(), row, 3, QString());
        ASSERT_TRUE(editor);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view takes the editor's text in a queued call.
        ASSERT_TRUE(QTest::qWaitFor([&] { return cold()->text(row, 3).isEmpty(); }, 2000));
    };
    const double june = d(2008, 6, 30);
    // 30.6.: Ján's A1 read 10, Eva's A2 not read that day.
    ASSERT_NO_FATAL_FAILURE(empty(0));
    ASSERT_TRUE(fixtures::typeInCell(cold(), 1, 3, QStringLiteral("7")));
    const std::size_t before = dialogs.shown().size();
    QTest::mouseClick(bulk->ButtonOK, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    EXPECT_EQ(lastMessage(), QStringLiteral("Údaje neboli uložené. Opravte vyznačené položky:\r\n- Studená voda, "
                                            "riadok 1, Stav merača: chýba stav merača (uložený stav 10 sa nenahradí "
                                            "nulou)."));
    EXPECT_TRUE(cold()->isRefused(0, 3));
    EXPECT_EQ(reading(0, june, 1)->stav, 10.0);
    EXPECT_EQ(readings(1, june, 1), 0);
    EXPECT_TRUE(bulk->ButtonOK->isEnabled());

    // Typed again, both are stored; Eva's emptied cell then adds nothing.
    ASSERT_TRUE(fixtures::typeInCell(cold(), 0, 3, QStringLiteral("12")));
    ASSERT_NO_FATAL_FAILURE(empty(1));
    QTest::mouseClick(bulk->ButtonOK, Qt::LeftButton);
    EXPECT_EQ(reading(0, june, 1)->stav, 12.0);
    EXPECT_EQ(readings(1, june, 1), 0);
}

YPX_IN_BOTH_LOCALES(BulkReadingsTyped);
