// The meter register window: showing a flat, its modes and pages, entering
// readings, exchanging a meter, the row commands and storing.
#include "registertestsupport.h"

#include "common/model/najomnik.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/ui/buttongroup.h"
#include "testsupport/fixtures/clippedtext.h"
#include "testsupport/widgets/celltyping.h"
#include "mesgo/questioncancel.h"
#include "ypx/meters/frfemerac5.h"
#include "ypx/meters/frfemerac7.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>

using heathouse::d;

TEST_F(MeterRegister, ShowsTheFlatSelectedInTheMainWindow)
{
    ASSERT_EQ(window->ZozNaj->count(), 3);
    EXPECT_EQ(window->ZozNaj->item(0)->text(), QStringLiteral("1 :: Ján Novák"));
    EXPECT_EQ(window->ZozNaj->item(2)->text(), QStringLiteral("120 :: Peter Veľký"));
    EXPECT_EQ(window->ZozNaj->currentRow(), 0);
    QComboBox* om = window->FrFEMerac11->om;
    ASSERT_EQ(om->count(), 1);
    EXPECT_EQ(om->itemText(0), QStringLiteral("[1] - A1"));
    ASSERT_EQ(sv()->rowCount(), 3);
    EXPECT_EQ(row(sv(), 0), (QStringList{"01.01.2008", "A1", "0", "1"}));
    EXPECT_EQ(row(sv(), 2), (QStringList{"31.12.2008", "A1", "25", "2"}));
    EXPECT_EQ(tv()->rowCount(), 2);
    EXPECT_FALSE(window->ButtonOK->isEnabled());
    EXPECT_EQ(window->page(), 1);
    EXPECT_EQ(window->aktMedium(), 1);

    // The filter shows the exchanges only; the window reloads the flat.
    window->CBShow->setCurrentIndex(0);
    EXPECT_EQ(sv()->rowCount(), 1);
    window->CBShow->setCurrentIndex(2);

    // A flat without meters.
    select(2);
    EXPECT_EQ(window->FrFEMerac11->noMeters->text(), QStringLiteral("Neexistuje žiadny záznam o meračoch"));
    EXPECT_FALSE(window->FrFEMerac11->noMeters->isHidden());
    EXPECT_EQ(sv()->rowCount(), 1);
    EXPECT_EQ(row(sv(), 0), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(window->FrFEMerac11->om->isEnabled());
    EXPECT_EQ(window->FrFEMerac51->TabVyuctovanie->text(0, 0), QStringLiteral("Nedostatok údajov"));
}

TEST_F(MeterRegister, ModesShowTheirButtonsAndPages)
{
    EXPECT_FALSE(window->BtSet1->isHidden());
    EXPECT_TRUE(window->BtSet2->isHidden());
    EXPECT_FALSE(window->CBShow->isHidden());
    window->SetMode(TFEMeracov::kVyuctovanie);
    EXPECT_TRUE(window->BtSet1->isHidden());
    EXPECT_FALSE(window->BtSet2->isHidden());
    EXPECT_EQ(window->page(), 5);
    EXPECT_TRUE(window->ButtonOK->isHidden());
    EXPECT_FALSE(window->SBtMoznosti->isHidden());
    EXPECT_TRUE(window->CBShow->isHidden());
    EXPECT_EQ(window->aktMedium(), -1);
    window->SBtOnClick(7);
    TMeterGrid* prices = window->FrFEMerac71->TabCena;
    ASSERT_EQ(prices->rowCount(), 2);
    EXPECT_EQ(prices->text(1, 3), QStringLiteral("TÚV"));
    EXPECT_EQ(prices->text(1, 4), QStringLiteral("5"));
    EXPECT_FALSE(window->ButtonOK->isHidden());
    window->SetMode(3);
    EXPECT_TRUE(window->BtSet1->isHidden());
    EXPECT_TRUE(window->BtSet2->isHidden());
    EXPECT_EQ(window->mode(), TFEMeracov::kVyuctovanie);
}

TEST_F(MeterRegister, NoPageCutsItsTextsAtTheSmallestSize)
{
    // As small as it goes, as on a small screen where Qt first shows it at
    // two thirds of the screen: never below its design size, no text cut.
    for (int mode : {int(TFEMeracov::kDennik), int(TFEMeracov::kVyuctovanie)}) {
        window->SetMode(mode);
        for (int page = 1; page <= 7; ++page) {
            window->SBtOnClick(page);
            QApplication::processEvents();
            window->resize(1, 1);
            QApplication::processEvents();
            EXPECT_GE(window->width(), 780);
            EXPECT_GE(window->height(), 460);
            const QStringList clipped = fixtures::clippedTexts(window.get());
            EXPECT_TRUE(clipped.isEmpty()) << "mode " << mode << " page " << page << ": "
                                           << clipped.join(QStringLiteral("; ")).toStdString();
        }
    }
}

TEST_F(MeterRegister, EnteredReadingIsStoredAndTheWaterLinesComputed)
{
    select(1);
    ASSERT_EQ(sv()->rowCount(), 2);
    window->setCommandContext(TFEMeracov::kCtxSV);
    window->Odpisstavuvody1Click();
    ASSERT_EQ(sv()->rowCount(), 3);
    // The third row repeats the date of flat 1's third cold reading.
    EXPECT_EQ(row(sv(), 2), (QStringList{"31.12.2008", "A2", "0", "2"}));
    EXPECT_EQ(sv()->currentColumn(), 3);
    // The user moves the reading to September and types the state.
    type(sv(), 2, 1, QStringLiteral("30.09.2008"));
    type(sv(), 2, 3, QStringLiteral("12,5"));
    EXPECT_TRUE(window->ButtonOK->isEnabled());
    window->ButtonOKClick();
    const VodaItems& stored = water(1);
    ASSERT_EQ(stored.stavy.size(), 3u);
    EXPECT_EQ(stored.stavy[1].datum, d(2008, 9, 30));
    EXPECT_EQ(stored.stavy[1].stav, 12.5);
    EXPECT_EQ(stored.stavy[1].druh, 2);
    // One line from the start to the end reading, priced at 2.
    ASSERT_EQ(stored.vyuct.size(), 1u);
    EXPECT_EQ(stored.vyuct[0].druh, 1);
    EXPECT_EQ(stored.vyuct[0].spotreba, 15.0);
    EXPECT_EQ(stored.vyuct[0].naklady, 30.0);
    EXPECT_FALSE(window->ButtonOK->isEnabled());
    EXPECT_TRUE(dialogs.shown().empty());
    // The flat is loaded again, its billing shown.
    EXPECT_EQ(sv()->rowCount(), 3);
    EXPECT_EQ(window->FrFEMerac51->TabVyuctovanie->text(0, 0), QStringLiteral("Studená voda"));
    EXPECT_TRUE(window->vodaEdit().stavy.size() == 3u);
}

TEST_F(MeterRegister, RepeatedDateFollowsTheCheckBox)
{
    select(1);
    window->FrFEMerac11->repeatDate->setChecked(false);
    window->setCommandContext(TFEMeracov::kCtxSV);
    window->Odpisstavuvody1Click();
    EXPECT_EQ(row(sv(), 2), (QStringList{"", "A2", "0", "2"}));
    EXPECT_EQ(sv()->currentColumn(), 1);
    // A new row without a serial waits: the command does nothing.
    type(sv(), 2, 2, QString());
    window->Odpisstavuvody1Click();
    EXPECT_EQ(sv()->rowCount(), 3);
    // The first flat repeats the last, which has no meters.
    select(0);
    window->FrFEMerac11->repeatDate->setChecked(true);
    window->Odpisstavuvody1Click();
    EXPECT_EQ(row(sv(), 3), (QStringList{"", "A1", "0", "2"}));
}

TEST_F(MeterRegister, MeterExchangeIsStoredAsEndAndStartReadings)
{
    // The meter is read on 30 September and exchanged at the year's end.
    type(sv(), 2, 1, QStringLiteral("30.09.2008"));
    window->setCommandContext(TFEMeracov::kCtxSV);
    window->MoznostiPopup();
    EXPECT_TRUE(window->Vmenameraa1->isEnabled());
    window->Vmenameraa1Click();
    ASSERT_EQ(sv()->rowCount(), 5);
    EXPECT_EQ(row(sv(), 3), (QStringList{"", "A1", "0", "3"}));
    EXPECT_EQ(row(sv(), 4), (QStringList{"", "", "0", "1"}));
    // No serial for the new meter yet: neither command goes on.
    window->Vmenameraa1Click();
    window->Novmera1Click();
    window->Odpisstavuvody1Click();
    EXPECT_EQ(sv()->rowCount(), 5);
    type(sv(), 3, 1, QStringLiteral("31.12.2008"));
    type(sv(), 3, 3, QStringLiteral("26"));
    type(sv(), 4, 1, QStringLiteral("31.12.2008"));
    type(sv(), 4, 2, QStringLiteral("A9"));
    window->ButtonOKClick();
    EXPECT_TRUE(dialogs.shown().empty()) << lastMessage().toStdString();
    const VodaItems& stored = water(0);
    int ends = 0, starts = 0;
    for (const TMeracStav& stav : stored.stavy) {
        ends += stav.cislo == QLatin1String("A1") && stav.druh == 3 && stav.stav == 26.0;
        starts += stav.cislo == QLatin1String("A9") && stav.druh == 1;
    }
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(starts, 1);
    // The old meter's last period runs to its end reading.
    ASSERT_FALSE(stored.vyuct.empty());
    EXPECT_EQ(stored.vyuct[0].cislo, QStringLiteral("A1"));
    EXPECT_EQ(stored.vyuct[0].spotreba, 26.0);
    EXPECT_EQ(stored.vyuct[0].do_, d(2008, 12, 31));
    // The grid shows the stored exchange by its kinds.
    EXPECT_EQ(sv()->rowCount(), 5);
}

TEST_F(MeterRegister, ExchangeAndNewMeterOnAFlatWithoutMeters)
{
    select(2);
    window->setCommandContext(TFEMeracov::kCtxSV);
    window->MoznostiPopup();
    EXPECT_FALSE(window->Vmenameraa1->isEnabled());
    window->Novmera1Click();
    ASSERT_EQ(sv()->rowCount(), 1);
    EXPECT_EQ(row(sv(), 0), (QStringList{"", "", "0", "1"}));
    type(sv(), 0, 1, QStringLiteral("01.03.2008"));
    type(sv(), 0, 2, QStringLiteral("N1"));
    window->ButtonOKClick();
    // The flat gets its water item with the reading.
    EXPECT_EQ(model->VodaList.Count(), 4);
    const VodaItems& made = water(3);
    EXPECT_EQ(made.id, 120301u);
    ASSERT_EQ(made.stavy.size(), 1u);
    EXPECT_EQ(made.stavy[0].cislo, QStringLiteral("N1"));
}

TEST_F(MeterRegister, ScrollingAfterTheCommands)
{
    window->setCommandContext(TFEMeracov::kCtxSV);
    window->Przdnyriadok1Click();  // 4 rows
    type(sv(), 3, 2, QStringLiteral("A1"));
    window->Przdnyriadok1Click();  // 5 rows
    type(sv(), 4, 2, QStringLiteral("A1"));
    window->Przdnyriadok1Click();  // 6 rows
    EXPECT_EQ(sv()->topRow(), 1);
    type(sv(), 5, 2, QStringLiteral("A1"));
    window->Vmenameraa1Click();  // 8 rows
    EXPECT_EQ(sv()->rowCount(), 8);
    EXPECT_EQ(sv()->topRow(), 4);
}

TEST_F(MeterRegister, EmptyRowAndRowRemoval)
{
    window->setCommandContext(TFEMeracov::kCtxSV);
    window->Przdnyriadok1Click();
    ASSERT_EQ(sv()->rowCount(), 4);
    EXPECT_EQ(row(sv(), 3), (QStringList{"", "", "0", "-1"}));
    window->Przdnyriadok1Click();
    EXPECT_EQ(sv()->rowCount(), 4);  // the last row has no serial

    // The middle of three rows, from the menu: the question first; "no"
    // keeps the row, "yes" deletes it and the third moves up.
    sv()->setRowCount(3);
    sv()->setCurrentCell(1, 1);
    window->ButtonOK->setEnabled(false);
    dialogs.answer(mesgo::kNo);
    window->Vymazariadok1Click();
    EXPECT_EQ(dialogs.shown().back().text, QStringLiteral("Naozaj vymazať označený riadok?"));
    EXPECT_EQ(sv()->rowCount(), 3);
    EXPECT_FALSE(window->ButtonOK->isEnabled());
    dialogs.answer(mesgo::kYes);
    window->Vymazariadok1Click();
    ASSERT_EQ(sv()->rowCount(), 2);
    EXPECT_EQ(row(sv(), 1), (QStringList{"31.12.2008", "A1", "25", "2"}));
    EXPECT_TRUE(window->ButtonOK->isEnabled());

    // The Delete key asks; "no" keeps the row.
    dialogs.answer(mesgo::kNo);
    window->DelRowExecute();
    EXPECT_EQ(dialogs.shown().back().text, QStringLiteral("Naozaj vymazať označený riadok?"));
    EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Pozor"));
    EXPECT_EQ(sv()->rowCount(), 2);
    dialogs.answer(mesgo::kYes).answer(mesgo::kYes);
    sv()->setCurrentCell(0, 1);
    window->DelRowExecute();
    ASSERT_EQ(sv()->rowCount(), 1);
    window->DelRowExecute();
    EXPECT_EQ(sv()->rowCount(), 1);
    EXPECT_EQ(row(sv(), 0), (QStringList{"", "", "", ""}));
}

TEST_F(MeterRegister, EachRefusedInputChangesNothing)
{
    const struct {
        int column;
        const char* text;
        const char* named;
    } cases[] = {
        {1, "31.02.2008", "Studená voda, riadok 2, Dátum: „31.02.2008“ nie je dátum"},
        {1, "", "Studená voda, riadok 2, Dátum: chýba dátum"},
        {2, "", "Studená voda, riadok 2, Výr. číslo: chýba výrobné číslo"},
        {3, "1O", "Studená voda, riadok 2, Stav merača: „1O“ nie je číslo"},
        {4, "-1", "Studená voda, riadok 2, Poznámka: nie je zvolený druh"},
    };
    const std::vector<TMeracStav> before = water(0).stavy;
    for (const auto& c : cases) {
        select(1);
        select(0);
        type(sv(), 1, c.column, QString::fromUtf8(c.text));
        const std::size_t shown = dialogs.shown().size();
        window->ButtonOKClick();
        ASSERT_EQ(dialogs.shown().size(), shown + 1) << c.named;
        EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Chyba!"));
        EXPECT_TRUE(lastMessage().contains(QString::fromUtf8(c.named))) << lastMessage().toStdString();
        EXPECT_TRUE(sv()->isRefused(1, c.column));
        EXPECT_TRUE(window->ButtonOK->isEnabled());
        ASSERT_EQ(water(0).stavy.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(water(0).stavy[i].stav, before[i].stav);
        EXPECT_TRUE(water(0).vyuct.empty());
        // Typing over the cell takes the mark off.
        type(sv(), 1, c.column, QStringLiteral("x"));
        EXPECT_FALSE(sv()->isRefused(1, c.column));
    }
}

TEST_F(MeterRegister, NegativeStatesRefuseTheWholeStore)
{
    type(tv(), 1, 3, QStringLiteral("-1"));
    window->ButtonOKClick();
    EXPECT_EQ(lastMessage(), QStringLiteral("Zadaná záporná spotreba pre TV !!!"));
    EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Chyba !!!"));
    type(sv(), 1, 3, QStringLiteral("-3,5"));
    window->ButtonOKClick();
    EXPECT_EQ(lastMessage(), QStringLiteral("Zadaná záporná spotreba pre SV, TV !!!"));
    EXPECT_EQ(water(0).stavy[4].stav, 8.0);
    EXPECT_TRUE(window->ButtonOK->isEnabled());
}

TEST_F(MeterRegister, FallingReadingsAndSharedSerialsAreToldAfterStoring)
{
    select(1);
    type(sv(), 1, 3, QStringLiteral("2"));  // below the start reading 5
    window->ButtonOKClick();
    ASSERT_GE(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Zadaná spotreba vody je menšia ako predchádzajúca")));
    EXPECT_EQ(water(1).stavy[1].stav, 2.0);  // stored all the same
    ASSERT_EQ(log.shown.size(), 1);
    EXPECT_TRUE(log.shown[0].startsWith(QStringLiteral("Byt č. 02 (Malá): stav merača SV č. A2 zo dňa 31.12.2008")));

    // Flat 2's meter gets flat 1's serial.
    type(sv(), 0, 2, QStringLiteral("A1"));
    type(sv(), 1, 2, QStringLiteral("A1"));
    type(sv(), 1, 3, QStringLiteral("20"));
    window->ButtonOKClick();
    EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Výpočet vyúčtovania vody - ZASTAVENÝ !!!"));
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Byt č. 01 (Novák) a byt č. 02 (Malá) majú zadané rovnaké "
                                                        "výrobné čísla meračov STUDENEJ VODY !!!")))
        << lastMessage().toStdString();
}

TEST_F(MeterRegister, ReadingKindComesOnlyFromTheMenu)
{
    window->setSelectTypContext(TFEMeracov::kCtxSV);
    sv()->setCurrentCell(1, 1);
    window->VmenameraaKonenstav1Click();
    EXPECT_EQ(sv()->text(1, 4), QStringLiteral("3"));
    EXPECT_TRUE(window->ButtonOK->isEnabled());
    // Clicking the kind column selects nothing.
    sv()->setCurrentCell(0, 1);
    const QRect kind = sv()->visualItemRect(sv()->item(2, 4));
    QTest::mouseClick(sv()->viewport(), Qt::LeftButton, {}, kind.center());
    EXPECT_EQ(sv()->currentRow(), 0);
    EXPECT_EQ(sv()->currentColumn(), 1);
}

TEST_F(MeterRegister, EnteringARowMovesItsDateIntoTheDataYear)
{
    type(sv(), 1, 1, QStringLiteral("31.12.2001"));
    type(sv(), 2, 1, QStringLiteral("32.12.2001"));
    sv()->setCurrentCell(1, 2);
    sv()->setFocus();
    QTest::keyClick(sv(), Qt::Key_Left);
    EXPECT_EQ(sv()->text(1, 1), QStringLiteral("31.12.2008"));
    QTest::keyClick(sv(), Qt::Key_Down);
    // An unreadable date stays for storing to name.
    EXPECT_EQ(sv()->text(2, 1), QStringLiteral("32.12.2001"));
}

TEST_F(MeterRegister, TakingTheFocusEntersNoRow)
{
    // A meter fitted at the end of the year before: its start reading keeps
    // its day when the grid only takes the focus, and storing keeps it too.
    // The grid of a window just shown has never had a current cell.
    model->VodaList.Items(0)->stavy[0].datum = d(2007, 12, 31);
    window = std::make_unique<TFEMeracov>(*main);
    window->SetMode(TFEMeracov::kDennik);
    window->show();
    ASSERT_EQ(sv()->text(0, 1), QStringLiteral("31.12.2007"));
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(sv(), &in);
    EXPECT_EQ(sv()->text(0, 1), QStringLiteral("31.12.2007"));
    type(sv(), 1, 3, QStringLiteral("11"));
    window->ButtonOKClick();
    EXPECT_EQ(water(0).stavy[0].datum, d(2007, 12, 31));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(MeterRegister, InsertKeyAddsAReadingOnTheShownGrid)
{
    window->AddRowExecute();
    EXPECT_EQ(sv()->rowCount(), 4);
    window->SBtOnClick(4);
    window->FrFEMerac41->TabSh->setCurrentIndex(TFrFEMerac4::kTabKorekcia);
    const int rows = domSV()->rowCount();
    window->AddRowExecute();
    EXPECT_EQ(domSV()->rowCount(), rows);
    window->FrFEMerac41->TabSh->setCurrentIndex(TFrFEMerac4::kTabTV);
    window->AddRowExecute();
    // The house hot-water grid had one empty row: it is reused.
    EXPECT_EQ(domTV()->rowCount(), 1);
    EXPECT_EQ(domTV()->text(0, 4), QStringLiteral("2"));
}

TEST_F(MeterRegister, HouseMetersInUseAreStoredForTheGroup)
{
    window->SBtOnClick(4);
    EXPECT_EQ(window->page(), 4);
    EXPECT_TRUE(window->ButtonOK->isHidden());
    ASSERT_EQ(domSV()->rowCount(), 2);
    EXPECT_EQ(row(domSV(), 1), (QStringList{"31.12.2008", "D1", "50", "2"}));
    window->setCommandContext(TFEMeracov::kCtxDomSV);
    window->Odpisstavuvody1Click();
    ASSERT_EQ(domSV()->rowCount(), 3);
    EXPECT_EQ(row(domSV(), 2), (QStringList{"", "D1", "0", "2"}));
    type(domSV(), 1, 1, QStringLiteral("30.06.2008"));
    type(domSV(), 1, 3, QStringLiteral("20"));
    type(domSV(), 2, 1, QStringLiteral("31.12.2008"));
    type(domSV(), 2, 3, QStringLiteral("55"));
    EXPECT_FALSE(window->BtDomMeracUse->isHidden());
    EXPECT_TRUE(window->SBtMoznosti->isHidden());
    window->BtDomMeracUseClick();
    const VodaItems& house = water(2);
    ASSERT_EQ(house.stavy.size(), 3u);
    EXPECT_EQ(house.stavy[2].stav, 55.0);
    EXPECT_EQ(house.stavy[2].odberMiesto, 1);
    // The house lines of the group are computed again.
    double total = 0;
    for (const TMeracVyuct& line : house.vyuct)
        total += line.spotreba;
    EXPECT_EQ(total, 55.0);
    EXPECT_TRUE(window->BtDomMeracUse->isHidden());
    EXPECT_FALSE(window->SBtMoznosti->isHidden());
}

TEST_F(MeterRegister, HouseRowsThatDoNotReadAreRefused)
{
    window->SBtOnClick(4);
    type(domSV(), 1, 4, QString());  // the kind of a dated row with a serial
    type(domSV(), 0, 3, QStringLiteral("abc"));
    window->BtDomMeracUseClick();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Stav merača SV domu, riadok 2, Poznámka")));
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Stav merača SV domu, riadok 1, Stav merača: „abc“")));
    EXPECT_TRUE(domSV()->isRefused(1, 4));
    EXPECT_EQ(water(2).stavy.size(), 2u);
    EXPECT_EQ(water(2).stavy[0].stav, 0.0);
    EXPECT_FALSE(window->BtDomMeracUse->isHidden());
}

TEST_F(MeterRegister, AGroupWithoutHouseItemGetsOne)
{
    model->ypx.fs = {1, 2};
    window->hide();
    window->show();
    window->SBtOnClick(4);
    window->FrFEMerac41->fsList->setCurrentRow(1);
    window->FrFEMerac41fsListClick();
    EXPECT_EQ(row(domTV(), 0), (QStringList{"", "", "", ""}));
    window->setCommandContext(TFEMeracov::kCtxDomTV);
    window->Novmera1Click();
    type(domTV(), 0, 1, QStringLiteral("01.01.2008"));
    type(domTV(), 0, 2, QStringLiteral("T2"));
    window->BtDomMeracUseClick();
    const int index = model->VodaList.Count() - 1;
    ASSERT_EQ(index, 3);
    EXPECT_TRUE(water(index).dom);
    EXPECT_EQ(water(index).fs, 2);
    EXPECT_EQ(int32_t(water(index).id), -100);
    ASSERT_EQ(water(index).stavy.size(), 1u);
    EXPECT_EQ(water(index).stavy[0].medium, 2);
}

TEST_F(MeterRegister, PricesOfTheBillingModeAreReadWhole)
{
    window->SetMode(TFEMeracov::kVyuctovanie);
    // The price grid never shown: storing takes nothing from it.
    window->ButtonOKClick();
    EXPECT_EQ(model->CenyList.Count(), 2);
    window->SBtOnClick(7);
    TMeterGrid* prices = window->FrFEMerac71->TabCena;
    prices->setText(0, 4, QStringLiteral("2,5x"));
    prices->setText(1, 7, QString());
    window->ButtonOKClick();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Cena vody, riadok 1, Cena za m³: „2,5x“ nie je číslo")));
    EXPECT_EQ(model->CenyList.Items(0)->cena, 2.0);
    prices->setText(0, 4, QStringLiteral("2,5"));
    window->ButtonOKClick();
    ASSERT_EQ(model->CenyList.Count(), 2);
    EXPECT_EQ(model->CenyList.Items(0)->cena, 2.5);
    EXPECT_EQ(model->CenyList.Items(1)->fs, 1);
    EXPECT_EQ(prices->text(1, 7), QStringLiteral("1"));
    // Every flat is priced again.
    ASSERT_FALSE(water(0).vyuct.empty());
    EXPECT_EQ(water(0).vyuct[0].naklady, 25 * 2.5);
}

TEST_F(MeterRegister, ClosingPricesEveryFlatAndTellsASharedSerial)
{
    model->VodaList.Items(1)->stavy[0].cislo = QStringLiteral("B1");
    model->VodaList.Items(1)->stavy[1].cislo = QStringLiteral("B1");
    model->VodaList.Items(1)->stavy[0].medium = 2;
    model->VodaList.Items(1)->stavy[1].medium = 2;
    window->ButtonStornoClick();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Výpočet vyúčtovania vody - ZASTAVENÝ !!!"));
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Byt č. 02 (Malá) a byt č. 01 (Novák)")));
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("TEPLEJ")));
    // The house lines are computed all the same.
    EXPECT_FALSE(water(2).vyuct.empty());
}

TEST_F(MeterRegister, BulkDeleteAsksAndRefusesAnUnreadableDate)
{
    FakeBulkReadings bulk;
    bulk.dates.addItems({QStringLiteral("30.06.2008"), QStringLiteral("31.12.2008")});
    bulk.notes.addItems({QString(), QStringLiteral("koniec roka")});
    bulk.points.addItems({QStringLiteral("1"), QStringLiteral("1")});
    for (QListWidget* list : {&bulk.dates, &bulk.notes, &bulk.points})
        list->setCurrentRow(1);
    window->popupMoznostiFor(bulk, QPoint(0, 0));
    window->Moznosti->hide();
    EXPECT_FALSE(window->Novmera1->isVisible());

    dialogs.answer(mesgo::kNo);
    window->Vymazariadok1Click();
    EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Pozor"));
    EXPECT_EQ(lastMessage(), QStringLiteral("Naozaj vymazať odpis stavu studenej vody zo dňa 31.12.2008 (odberné "
                                            "miesto 1) vo všetkých bytoch?"));
    EXPECT_EQ(water(0).stavy.size(), 5u);
    EXPECT_EQ(bulk.dates.count(), 2);

    dialogs.answer(mesgo::kYes);
    window->Vymazariadok1Click();
    EXPECT_EQ(water(0).stavy.size(), 4u);
    EXPECT_EQ(water(1).stavy.size(), 1u);
    EXPECT_EQ(water(2).stavy.size(), 2u);  // the house keeps its readings
    ASSERT_EQ(bulk.dates.count(), 1);
    EXPECT_EQ(bulk.notes.count(), 1);
    EXPECT_EQ(bulk.points.count(), 1);
    EXPECT_EQ(bulk.dates.currentRow(), 0);
    EXPECT_EQ(bulk.shows, 1);
    EXPECT_TRUE(window->ButtonOK->isEnabled());

    // An unreadable entry would stand for the undated readings.
    bulk.dates.item(0)->setText(QStringLiteral("30.6.08"));
    const std::size_t shown = dialogs.shown().size();
    window->Vymazariadok1Click();
    ASSERT_EQ(dialogs.shown().size(), shown + 1);
    EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(water(0).stavy.size(), 4u);
    EXPECT_EQ(bulk.dates.count(), 1);
}

TEST_F(MeterRegister, BulkNewDateComesFromTheDateDialog)
{
    FakeBulkReadings bulk;
    window->popupMoznostiFor(bulk, QPoint(0, 0));
    window->Moznosti->hide();
    dialogs.dateMemo(d(2009, 1, 10), QString());
    window->Odpisstavuvody1Click();
    ASSERT_EQ(bulk.dates.count(), 1);
    EXPECT_EQ(bulk.dates.item(0)->text(), QStringLiteral("10.01.2009"));
    EXPECT_EQ(bulk.notes.item(0)->text(), QString());
    EXPECT_EQ(bulk.points.item(0)->text(), QStringLiteral("1"));
    EXPECT_EQ(bulk.points.currentRow(), 0);
    EXPECT_EQ(bulk.shows, 1);
    // Cancelled: nothing.
    dialogs.dateMemo(d(2009, 1, 11), mesgo::kStorno);
    window->Odpisstavuvody1Click();
    EXPECT_EQ(bulk.dates.count(), 1);
    // The register's own button shows its meter commands again.
    window->FrFEMerac11->btMoznosti->click();
    window->Moznosti->hide();
    EXPECT_TRUE(window->Novmera1->isVisible());
    EXPECT_EQ(window->Odpisstavuvody1->data().toInt(), TFEMeracov::kCtxSV);
}

// A state typed and not stored, then a click on another flat: the register
// asks as closing asks. The way back keeps the flat and what was typed;
// Enter ("Áno") stores it and shows the flat clicked; "Nie" drops it. A
// changed filter of the readings asks the same.
TEST_F(MeterRegister, AClickOnAnotherFlatOverTypedReadingsAsksAndEnterKeepsThem)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    select(1);
    const double before = water(1).stavy[1].stav;
    const auto clickFlat = [this](int flat) {
        QTest::mouseClick(window->ZozNaj->viewport(), Qt::LeftButton, {},
                          window->ZozNaj->visualItemRect(window->ZozNaj->item(flat)).center());
    };
    const auto asked = [this](std::size_t count) {
        return QTest::qWaitFor([this, count] { return dialogs.shown().size() >= count; }, 2000);
    };

    ASSERT_TRUE(fixtures::typeInCell(sv(), 1, 3, QStringLiteral("21,5")));
    std::size_t shown = dialogs.shown().size();
    dialogs.answer(mesgo::kCancel);
    clickFlat(2);
    ASSERT_TRUE(asked(shown + 1));
    EXPECT_EQ(dialogs.shown().back().function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(dialogs.shown().back().enter, mesgo::DefaultAnswer::Yes);
    EXPECT_EQ(window->ZozNaj->currentRow(), 1);
    EXPECT_TRUE(window->ZozNaj->item(1)->isSelected());
    EXPECT_EQ(sv()->text(1, 3), QStringLiteral("21,5"));
    EXPECT_TRUE(window->hasUnstoredEdits());
    EXPECT_EQ(water(1).stavy[1].stav, before);

    // The question answered as Enter answers it.
    dialogs.answerBy([](const mesgo::ShownDialog& d) {
        return d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
    });
    shown = dialogs.shown().size();
    clickFlat(0);
    ASSERT_TRUE(asked(shown + 1));
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->ZozNaj->currentRow() == 0; }, 2000));
    EXPECT_EQ(water(1).stavy[1].stav, 21.5);
    EXPECT_FALSE(window->hasUnstoredEdits());
    EXPECT_TRUE(window->ZozNaj->item(0)->isSelected());

    // "Nie": the other flat is shown, what was typed is dropped.
    const double first = water(0).stavy[1].stav;
    ASSERT_TRUE(fixtures::typeInCell(sv(), 1, 3, QStringLiteral("77")));
    dialogs.answer(mesgo::kNo);
    shown = dialogs.shown().size();
    clickFlat(1);
    ASSERT_TRUE(asked(shown + 1));
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->ZozNaj->currentRow() == 1; }, 2000));
    EXPECT_EQ(water(0).stavy[1].stav, first);
    EXPECT_FALSE(window->hasUnstoredEdits());

    // Another filter of the readings loads the grids again: it asks too.
    ASSERT_TRUE(fixtures::typeInCell(sv(), 1, 3, QStringLiteral("22")));
    shown = dialogs.shown().size();
    dialogs.answer(mesgo::kCancel);
    window->CBShow->setCurrentIndex(window->CBShow->currentIndex() == 0 ? 1 : 0);
    ASSERT_EQ(dialogs.shown().size(), shown + 1);
    EXPECT_EQ(dialogs.shown().back().function, QStringLiteral("MyMessageCancel"));
    EXPECT_EQ(sv()->text(1, 3), QStringLiteral("22"));
    EXPECT_EQ(window->CBShow->currentIndex(), 2);
}

TEST_F(MeterRegister, ClosingOverEditsNotYetStoredAsksFirst)
{
    // A state typed over and not stored: "Zatvoriť", Esc and the close box
    // ask. The way back keeps the window and what was typed; "Nie" drops it;
    // "Áno" stores it as "Použiť" does, and a refused value keeps the window
    // open with its message.
    select(1);
    const double before = water(1).stavy[1].stav;
    struct Case {
        const char* how;
        std::function<void()> close;
    };
    const Case ways[] = {
        {"Zatvoriť", [this] { QTest::mouseClick(window->ButtonStorno, Qt::LeftButton); }},
        {"Esc", [this] { QTest::keyClick(window.get(), Qt::Key_Escape); }},
        {"close box", [this] { window->close(); }},
    };
    for (const Case& way : ways) {
        ASSERT_TRUE(fixtures::typeInCell(sv(), 1, 3, QStringLiteral("21,5"))) << way.how;
        ASSERT_TRUE(window->hasUnstoredEdits()) << way.how;
        const std::size_t asked = dialogs.shown().size();
        dialogs.answer(mesgo::kCancel);
        way.close();
        ASSERT_EQ(dialogs.shown().size(), asked + 1) << way.how;
        EXPECT_EQ(dialogs.shown().back().function, QStringLiteral("MyMessageCancel")) << way.how;
        EXPECT_TRUE(window->isVisible()) << way.how;
        EXPECT_EQ(sv()->text(1, 3), QStringLiteral("21,5")) << way.how;
        EXPECT_EQ(water(1).stavy[1].stav, before) << way.how;
    }

    dialogs.answer(mesgo::kNo);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(water(1).stavy[1].stav, before);

    // Opened again: a negative state typed is refused in its cell, naming
    // the column; Esc drops it.
    window->show();
    select(1);
    ASSERT_TRUE(fixtures::typeInCell(sv(), 1, 3, QStringLiteral("-5")));
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("„-5“ v poli „Stav merača“ nesmie byť záporné číslo")))
        << lastMessage().toStdString();
    QLineEdit* refused = fixtures::openCellEditor(sv());
    ASSERT_NE(refused, nullptr);
    QTest::keyClick(refused, Qt::Key_Escape);
    // A negative state in the grid all the same and "Áno": storing refuses
    // it, the window stays.
    type(sv(), 1, 3, QStringLiteral("-5"));
    dialogs.answer(mesgo::kYes);
    QTest::mouseClick(window->ButtonStorno, Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(lastMessage(), QStringLiteral("Zadaná záporná spotreba pre SV !!!"));
    EXPECT_EQ(water(1).stavy[1].stav, before);

    ASSERT_TRUE(fixtures::typeInCell(sv(), 1, 3, QStringLiteral("21,5")));
    dialogs.answer(mesgo::kYes);
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(water(1).stavy[1].stav, 21.5);

    // Enter presses no button of the window.
    window->show();
    QTest::keyClick(window.get(), Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->moznostiMenu()->isVisible());

    // Nothing typed: no question.
    const std::size_t asked = dialogs.shown().size();
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    for (std::size_t i = asked; i < dialogs.shown().size(); ++i)
        EXPECT_NE(dialogs.shown()[i].function, QStringLiteral("MyMessageCancel"));
}
