// The meter register's house pages and commands: the house consumption, the
// house correction, the options menu, take-off points, the flats'
// correction grids and the owner-drawn menus.
#include "registertestsupport.h"

#include "common/model/najomnik.h"
#include "common/model/vodaitems.h"
#include "common/settings/progsetup.h"
#include "common/ui/buttongroup.h"
#include "common/ui/popupmenustyle.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/waterhouse.h"
#include "testsupport/widgets/paintedtexts.h"
#include "ypx/meters/frfemerac6.h"
#include "ypx/meters/waterrecompute.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include "testsupport/widgets/roads.h"
#include "testsupport/widgets/typetext.h"
#include <QApplication>
#include <QLineEdit>
#include "ypx/meters/housecorrection.h"
#include <QImage>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <map>

using fixtures::day;

namespace {

// Counts the billing rows of one kind in a meter item. The tests below use kind 10 for a
// correction typed by hand, 11 for the automatic house correction and 20 for a separately added
// correction row. An item without rows gives 0, which is how a test shows that nothing was
// written.
int countKind(const VodaItems& item, int druh)
{
    int n = 0;
    // The comparison yields 0 or 1, so adding it counts the matching rows.
    for (const TMeracVyuct& row : item.vyuct)
        n += row.druh == druh;
    return n;
}

} // namespace

// Four flats with their water lines computed; the house meter reads 10 %
// more than the flats.
class HouseRegister : public RegisterFixture {
protected:
    // The house is recomputed before the window sees it, so the pages open on flats that already
    // have billing lines. Items 0 to 3 of VodaList are the flats; item 4 carries the house lines.
    // Flat i uses 10 + i in the first half year and 20 + i in the second, which gives the sums 46
    // and 86 used below.
    std::unique_ptr<YpxModel> makeModel() override
    {
        auto house = fixtures::waterHouse(4);
        recomputeAll(*house, false);
        return house;
    }
    // The house correction grid, one row per half year. Column 0 is the period, 2 the house
    // meter's consumption, 3 the sum of the flats and 4 the target the flats are to be corrected
    // to.
    TMeterGrid* kor() const { return window->FrFEMerac41->MeracDomKor; }
    // Opens page 4 of the register and then its correction tab. A test changes the model before
    // calling this when the grid has to start from the change.
    void showCorrections()
    {
        window->SBtOnClick(4);
        window->FrFEMerac41->TabSh->setCurrentIndex(TFrFEMerac4::kTabKorekcia);
    }
};

// The page's header as it is drawn: every column's title, and "FS" over the
// box at the right end of the period where the billing group stands.
TEST_F(HouseRegister, HouseConsumptionHeaderTitlesTheBillingGroup)
{
    window->SetMode(TFEMeracov::kVyuctovanie);
    window->SBtOnClick(6);
    TMeterGrid* grid = window->FrFEMerac61->TabSpDomu;
    QHeaderView* header = grid->horizontalHeader();
    // Column positions are read below, so the window must be exposed and laid out first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The header is rendered into a recording device that keeps each drawn text with its box, so
    // the checks concern what was painted and not what the model holds.
    fixtures::PaintedTexts painted(header->size());
    header->render(&painted);
    // Keyed by text: a title drawn twice keeps the box of its last drawing.
    std::map<QString, QRectF> drawn;
    for (const fixtures::PaintedText& t : painted.texts())
        drawn[t.text] = t.box;
    for (const char* title : {"Obdobie", "FS", "Cena", "Spotreba", "Náklady"})
        EXPECT_TRUE(drawn.count(QString::fromUtf8(title))) << title;
    // Checked before the lookup, because operator[] on a missing key would insert an empty
    // rectangle and the geometry checks would then measure nothing.
    ASSERT_TRUE(drawn.count(QStringLiteral("FS")));
    const QRectF fs = drawn[QStringLiteral("FS")];
    // Right edge of the period column in viewport coordinates: with a column starting at 0 and 200
    // wide, "FS" must start at 175 or later and end by 200.
    const int periodRight = header->sectionViewportPosition(0) + header->sectionSize(0);
    EXPECT_GE(fs.left(), periodRight - 25);
    EXPECT_LE(fs.right(), periodRight);
    EXPECT_GT(fs.left(), drawn[QStringLiteral("Obdobie")].right());
    // An empty description means that no title was cut off by its section.
    EXPECT_EQ(fixtures::describe(fixtures::cutTexts(painted.texts())), QString());
}

TEST_F(HouseRegister, HouseConsumptionPage)
{
    window->SetMode(TFEMeracov::kVyuctovanie);
    window->SBtOnClick(6);
    TMeterGrid* grid = window->FrFEMerac61->TabSpDomu;
    // Eight rows in all. The checks below rely on this layout: row 0 is the cold water heading,
    // row 1 its first half year and row 6 the cold water total.
    ASSERT_EQ(grid->rowCount(), 1 + 2 + 1 + 1 + 1 + 2);
    EXPECT_EQ(grid->text(0, 0), QStringLiteral("Studená voda"));
    // Flats 10..13 in the first half at 2.0.
    EXPECT_EQ(grid->text(1, 0), QStringLiteral("1#01.01 - 30.06.2008"));
    EXPECT_EQ(grid->text(1, 1), QStringLiteral("2"));
    // 10 + 11 + 12 + 13 = 46, and at the price of 2 the cost in the next column is 92.
    EXPECT_EQ(grid->text(1, 2), QStringLiteral("46"));
    EXPECT_EQ(grid->text(1, 3), QStringLiteral("92"));
    EXPECT_EQ(grid->text(6, 0), QStringLiteral("SV"));
    // The second half adds 20 + 21 + 22 + 23 = 86, and 46 + 86 = 132.
    EXPECT_EQ(grid->text(6, 2), QStringLiteral("132"));  // 46 and 20..23
    // On this page ButtonOK carries the recalculation, so it is enabled although nothing has been
    // edited.
    EXPECT_EQ(window->ButtonOK->text(), QStringLiteral("Aktualizovať"));
    EXPECT_FALSE(window->ButtonOK->isHidden());
    EXPECT_TRUE(window->ButtonOK->isEnabled());
    EXPECT_TRUE(window->SBtMoznosti->isHidden());
    EXPECT_TRUE(window->StavVyp->isHidden());
    // The heading cannot be selected: the selection goes to the row below.
    grid->setCurrentCell(0, 0);
    // The redirection happens within setCurrentCell itself; no event has to be processed first.
    EXPECT_EQ(grid->currentRow(), 1);
    // "Aktualizovať" prices the house again and shows it anew.
    model->VodaList.Items(0)->ClearVyuct();
    window->ButtonOKClick();
    EXPECT_EQ(grid->text(6, 2), QStringLiteral("132"));
    EXPECT_EQ(window->page(), 6);
}

TEST_F(HouseRegister, HouseCorrectionSpreadsTheHouseMeterOverTheFlats)
{
    showCorrections();
    ASSERT_EQ(kor()->rowCount(), 2);
    EXPECT_EQ(kor()->text(0, 0), QStringLiteral("01.01 - 30.06.2008"));
    EXPECT_EQ(kor()->text(0, 2), QStringLiteral("50,6"));  // 1.1 × 46
    EXPECT_EQ(kor()->text(0, 3), QStringLiteral("46"));
    EXPECT_FALSE(window->FrFEMerac41->InfoPanel->isHidden());
    // Button1 copies the house meter's consumption into the target column. With a target present
    // "Použiť" appears, and the options button stays hidden until the correction has been applied.
    window->FrFEMerac41Button1Click();
    EXPECT_EQ(kor()->text(0, 4), QStringLiteral("50,6"));
    EXPECT_FALSE(window->BtPrepocet->isHidden());
    EXPECT_TRUE(window->SBtMoznosti->isHidden());
    window->BtPrepocetClick();
    // One correction row for each half year, hence two per flat.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(countKind(*model->VodaList.Items(i), 11), 2) << i;
    // Water rows store their days negated, so the end of the year is found as -day(2008, 12, 31).
    double secondHalf = 0;
    for (const TMeracVyuct& row : model->VodaList.Items(2)->vyuct)
        if (row.druh == 11 && row.do_ == -day(2008, 12, 31))
            secondHalf = row.spotreba;
    // A correction row holds the difference, not the corrected consumption. For the second half
    // the target is 1.1 × 86 = 94.6, a tenth more than the flats used, so the flat with 22
    // receives 2.2.
    EXPECT_NEAR(secondHalf, 0.1 * 22, 1e-7);
    // The grid shows the flats corrected.
    EXPECT_EQ(kor()->text(0, 3), QStringLiteral("50,6"));
    EXPECT_TRUE(window->BtPrepocet->isHidden());
    EXPECT_FALSE(window->SBtMoznosti->isHidden());
    EXPECT_TRUE(log.shown.isEmpty());
}

// A target typed into a cell opened by a double click and confirmed by
// every road: "Použiť" stands in its place as the target is typed, and the
// correction spreads the target shown when it was given.
TEST_F(HouseRegister, EveryRoadCorrectsToTheTargetShown)
{
    // All rounds work on the same model and window, so each must undo what the one before it left.
    for (fixtures::Road road : fixtures::kRoads) {
        SCOPED_TRACE(fixtures::roadName(road));
        // Without this the flats would start the next round at 60 instead of 46, and the recorded
        // lambda could find the previous round's rows.
        for (int i = 0; i < 4; ++i)
            housecorrection::removeAutoCorrections(model->VodaList, 1, model->VodaList.Items(i)->fs);
        showCorrections();
        window->activateWindow();
        // The editor is found through the focus widget, which needs an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        TMeterGrid* grid = kor();
        const QRect cell = grid->visualRect(grid->model()->index(0, 4));
        // The click makes the target cell current, the double click opens its editor.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // Stops here when no line edit got the focus, since the typing below dereferences it.
        ASSERT_NE(editor, nullptr);
        // The editor opens with the cell's text selected: typed over.
        fixtures::typeText(editor, QStringLiteral("60"));
        EXPECT_FALSE(window->BtPrepocet->isHidden()) << "Použiť shown as the target is typed";
        fixtures::RoadWindow roads;
        roads.field = editor;
        roads.command = window->BtPrepocet;
        // The target as the cell or its open editor shows it.
        roads.shown = [&] {
            // While an editor is open the item still holds the old text, so the editor's text
            // comes first and the grid's is used once the editor has closed.
            auto* open = qobject_cast<QLineEdit*>(grid->indexWidget(grid->model()->index(0, 4)));
            return QStringList{open ? open->text() : grid->text(0, 4)};
        };
        // The target the flats were corrected to: their sum and the
        // corrections of the first half.
        roads.recorded = [&]() -> std::optional<QStringList> {
            // Works the target back from what was stored: for a target of 60 the first half's
            // corrections add up to 14, and 46 + 14 prints as "60.0", from which ".0" is dropped.
            // One decimal hides the rounding left by adding four shares.
            double corrected = 0.0;
            bool any = false;
            for (int i = 0; i < 4; ++i)
                for (const TMeracVyuct& row : model->VodaList.Items(i)->vyuct)
                    if (row.druh == 11 && row.do_ == -day(2008, 6, 30)) {
                        corrected += row.spotreba;
                        any = true;
                    }
            // No correction row means the command has not been carried out, which differs from a
            // correction of 0.
            if (!any)
                return std::nullopt;
            return QStringList{QString::number(46.0 + corrected, 'f', 1).replace(QStringLiteral(".0"), QString())};
        };
        const fixtures::RoadOutcome out = fixtures::giveCommand(road, roads);
        ASSERT_TRUE(out.recorded.has_value());
        EXPECT_EQ(*out.recorded, QStringList{QStringLiteral("60")});
    }
}

TEST_F(HouseRegister, AnUnreadableTargetRefusesTheCorrection)
{
    showCorrections();
    // The second character is the letter O, not a zero. Row index 1 is named as "riadok 2" in the
    // message, which counts from one.
    type(kor(), 1, 4, QStringLiteral("7O"));
    EXPECT_FALSE(window->BtPrepocet->isHidden());
    window->BtPrepocetClick();
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Korekcia merača domu, riadok 2, Korigovať na: „7O“ nie je "
                                                      "číslo")));
    EXPECT_TRUE(kor()->isRefused(1, 4));
    // One unreadable target stops the whole correction: no flat gets a row, not even for the other
    // half year.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(countKind(*model->VodaList.Items(i), 11), 0);
    // The command stays available, so the marked cell can be mended and the correction tried
    // again.
    EXPECT_FALSE(window->BtPrepocet->isHidden());
    EXPECT_TRUE(window->BtPrepocet->isEnabled());
}

TEST_F(HouseRegister, OwnersWithoutBillingAreAskedAbout)
{
    model->VodaList.Items(1)->ClearVyuct();
    showCorrections();
    window->FrFEMerac41Button1Click();
    // The answer is queued before the click because the question is asked and answered inside
    // BtPrepocetClick.
    dialogs.answer(mesgo::kNo);
    window->BtPrepocetClick();
    EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Chyba"));
    // Flat 2 lacks the lines of both halves.
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Vlastníci uvedený nižšie, nemajú ")));
    // The owner is listed once for each missing half year, so the same line appears twice.
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("- Vlastník 2 (Studená voda)\r\n- Vlastník 2 (Studená voda)")));
    // "No" leaves all the flats uncorrected, including those that do have their lines.
    EXPECT_EQ(countKind(*model->VodaList.Items(0), 11), 0);
    // The house lines are priced all the same.
    EXPECT_FALSE(model->VodaList.Items(4)->vyuct.empty());
    // The targets are filled again before the second attempt; this time "Yes" corrects the flats
    // that have lines.
    window->FrFEMerac41Button1Click();
    dialogs.answer(mesgo::kYes);
    window->BtPrepocetClick();
    EXPECT_EQ(countKind(*model->VodaList.Items(0), 11), 2);
}

TEST_F(HouseRegister, OptionsMenuRemovesCorrectionsAndPricesAgain)
{
    showCorrections();
    window->FrFEMerac41Button1Click();
    window->BtPrepocetClick();
    // A single correction of 2.5 in group 1, next to the automatic ones, so that the removal menu
    // has both sorts to offer.
    model->VodaList.Items(0)->AddVyuct(fixtures::meterRow(20, -day(2008, 1, 1), -day(2008, 12, 31), "", 2.5, 0, 1, 1));
    window->SBtMoznostiClick();
    // The popup is closed at once; the test needs just the actions it was filled with.
    window->Moznosti3->hide();
    QStringList captions;
    for (QAction* a : window->Odstrnikorekciu1->actions())
        captions << a->text();
    // The single row is captioned by its consumption with three decimals. The eight automatic
    // rows, two for each of four flats, share one entry per medium and billing group.
    EXPECT_EQ(captions, (QStringList{"2,500", "", "Auto korekcia SV - FS: 1"}));
    EXPECT_TRUE(window->Prepotavetko1->isEnabled());
    EXPECT_TRUE(window->Podrobnosti1->isEnabled());
    // One trigger removes the automatic rows from all the flats, while the single correction stays
    // for the step below.
    window->Odstrnikorekciu1->actions().last()->trigger();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(countKind(*model->VodaList.Items(i), 11), 0);
    window->Odstrnikorekciu1->actions().first()->trigger();
    EXPECT_EQ(countKind(*model->VodaList.Items(0), 20), 0);
    // A group the association does not have removes nothing.
    model->VodaList.Items(1)->AddVyuct(fixtures::meterRow(11, -day(2008, 1, 1), -day(2008, 6, 30), "", 1, 0, 7, 1));
    // The arguments are the medium and the billing group. Flat 1 even holds a row of group 7, and
    // it must survive.
    window->DelKorekcia(1, 7);
    EXPECT_EQ(countKind(*model->VodaList.Items(1), 11), 1);
}

TEST_F(HouseRegister, RecalculatingEverythingTellsASharedSerial)
{
    // Gives the cold water meter of the fourth flat the serial that the second flat's meter has.
    // The message names the two flats, the later one first.
    for (TMeracStav& stav : model->VodaList.Items(3)->stavy)
        if (stav.medium == 1)
            stav.cislo = QStringLiteral("SV1");
    window->Prepotavetko1Click();
    EXPECT_EQ(dialogs.shown().back().caption, duplicateSerialCaption());
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Byt č. 04 (Vlastník 4) a byt č. 02 (Vlastník 2)")))
        << lastMessage().toStdString();
}

TEST_F(MeterRegister, TakeOffPointsAreAddedRemovedAndAssigned)
{
    QComboBox* om = window->FrFEMerac11->om;
    window->btOdberAddClick(1);
    ASSERT_EQ(om->count(), 2);
    EXPECT_EQ(om->itemText(1), QStringLiteral("[2] - Nové odberné miesto"));
    // The new point becomes the current one, so the cold water grid shows its empty rows and not
    // the meter of point 1.
    EXPECT_EQ(om->currentIndex(), 1);
    EXPECT_EQ(row(sv(), 0), (QStringList{"", "", "", ""}));
    window->btOdberAddClick(1);
    EXPECT_EQ(lastMessage(), QStringLiteral("Prázdne odberné miesto už bolo vytvorené!"));
    EXPECT_EQ(om->count(), 2);

    // The meter of point 1 moves to point 2.
    om->setCurrentIndex(0);
    sv()->setCurrentCell(1, 1);
    window->SBtOnClick(1);
    // The submenu of points is built for the current cell, so the cell and the page are chosen
    // before it is opened.
    window->SelectTypPopup();
    ASSERT_TRUE(window->Nastaviodbernmiesto1->isEnabled());
    QStringList points;
    for (QAction* a : window->Nastaviodbernmiesto1->actions())
        points << a->text();
    EXPECT_EQ(points, (QStringList{"1", "2"}));
    // The actions are in point order: index 1 is point 2. Point 1 is still the one shown, so its
    // grid row turns empty.
    window->Nastaviodbernmiesto1->actions()[1]->trigger();
    EXPECT_EQ(row(sv(), 0), (QStringList{"", "", "", ""}));
    EXPECT_TRUE(window->ButtonOK->isEnabled());
    // Until ButtonOKClick the move lives in vodaEdit(); the stored item is looked at further down.
    for (const TMeracStav& stav : window->vodaEdit().stavy)
        if (stav.medium == 1) {
            EXPECT_EQ(stav.odberMiesto, 2);
        }
    // Point 2 is taken now.
    om->setCurrentIndex(1);
    sv()->setCurrentCell(0, 1);
    // Assigning to point 2 is refused because the meter moved above now occupies it.
    window->fsActionClick(2);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Pre odberné miesto číslo 2, už existuje priradený merač.")));

    // Removing point 1 (now empty): point 2 becomes 1.
    om->setCurrentIndex(0);
    dialogs.answer(mesgo::kYes);
    window->btOdberDelClick();
    EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Potvrdenie odstránenia odberného miesta"));
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Odstrániť odberné miesto číslo1 (merač A1)?")));
    ASSERT_EQ(om->count(), 1);
    EXPECT_EQ(om->itemText(0), QStringLiteral("[1] - Nové odberné miesto"));
    EXPECT_EQ(sv()->rowCount(), 3);
    window->ButtonOKClick();
    // Removing point 1 renumbers the readings as well as the list, so the stored ones all name
    // point 1.
    for (const TMeracStav& stav : water(0).stavy)
        EXPECT_EQ(stav.odberMiesto, 1);

    // "No" keeps the point.
    dialogs.answer(mesgo::kNo);
    window->btOdberDelClick();
    EXPECT_EQ(water(0).stavy.size(), 5u);
    EXPECT_EQ(window->FrFEMerac11->om->count(), 1);
}

TEST_F(MeterRegister, CorrectionGridsFollowTheDataYear)
{
    TMeterGrid* corrections = window->FrFEMerac11->tabDouct;
    // From 2007 the period and the consumption are typed, not the price.
    EXPECT_TRUE(corrections->canSelect(0, 1));
    EXPECT_TRUE(corrections->canSelect(0, 3));
    EXPECT_FALSE(corrections->canSelect(0, 4));
    // The year is deliberately not the data year 2008. Moving the selection within the row below
    // puts 1. 2. 2005 into 2008, keeping day and month.
    type(corrections, 0, 1, QStringLiteral("1. 2. 2005"));
    type(corrections, 0, 2, QStringLiteral("30. 6. 2008"));
    type(corrections, 0, 3, QStringLiteral("12"));
    // "Pridať" needs the price too; the row is stored with the price lines'.
    window->correctionAddClick(1);
    EXPECT_EQ(corrections->rowCount(), 1);
    corrections->setCurrentCell(0, 3);
    corrections->setFocus();
    QTest::keyClick(corrections, Qt::Key_Left);
    EXPECT_EQ(corrections->text(0, 1), QStringLiteral("1. 2. 2008"));
    window->ButtonOKClick();
    const VodaItems& stored = water(0);
    // Storing completes the typed row: the price 2,00 comes from the price lines, so 12 × 2 = 24,
    // the serial is the meter's, and the day is kept negated.
    ASSERT_EQ(countKind(stored, 10), 1);
    for (const TMeracVyuct& row : stored.vyuct)
        if (row.druh == 10) {
            EXPECT_EQ(row.spotreba, 12.0);
            EXPECT_EQ(row.od, -day(2008, 2, 1));
            EXPECT_EQ(row.naklady, 24.0);
            EXPECT_EQ(row.cislo, QStringLiteral("101011"));
        }
    ASSERT_EQ(corrections->rowCount(), 1);
    EXPECT_EQ(corrections->text(0, 4), QStringLiteral("2,00"));
    // Now that the stored row has its price, adding is allowed.
    window->correctionAddClick(1);
    EXPECT_EQ(corrections->rowCount(), 2);
    corrections->setCurrentCell(0, 3);
    // Removing the filled row moves the blank one up. A further deletion empties the last row but
    // keeps it, so the grid has a row to type into.
    window->correctionDelClick(1);
    EXPECT_EQ(corrections->rowCount(), 1);
    EXPECT_TRUE(corrections->text(0, 3).isEmpty());
    window->correctionDelClick(1);
    EXPECT_EQ(corrections->rowCount(), 1);

    // Before 2007 only the consumption and the price.
    model->ypx.rok = 2006;
    EXPECT_FALSE(corrections->canSelect(0, 1));
    EXPECT_TRUE(corrections->canSelect(0, 4));
    // Automatic corrections are not edited at all.
    type(corrections, 0, 0, QStringLiteral("#"));
    EXPECT_FALSE(corrections->canSelect(0, 3));
}

TEST_F(MeterRegister, MenusAreDrawnInTheProgramsLookWithTheGradientSwitch)
{
    ASSERT_TRUE(qobject_cast<TPopupMenuStyle*>(window->Moznosti->style()));
    // An unstyled menu with the same captions serves as the measure. The drawn menu must be about
    // 40 pixels wider, 2 less being tolerated: 150 needs at least 188.
    QMenu plain;
    for (QAction* a : window->Moznosti->actions())
        plain.addAction(a->text());
    EXPECT_GE(window->Moznosti->sizeHint().width(), plain.sizeHint().width() + 40 - 2);

    // Sets the switch, draws the menu and takes two colours 16 pixels apart at mid height of one
    // item. That item has no picture, so both points lie on the bare strip: equal when flat,
    // different when shaded.
    auto iconStrip = [this](bool gradient) {
        main->setup().prechody.prechodMenu = gradient;
        window->Moznosti->popup(QPoint(0, 0));
        const QImage image = window->Moznosti->grab().toImage();
        window->Moznosti->hide();
        const QRect item = window->Moznosti->actionGeometry(window->Novmera1);
        return QPair<QColor, QColor>(image.pixelColor(item.left() + 2, item.center().y()),
                                     image.pixelColor(item.left() + 18, item.center().y()));
    };
    const auto flat = iconStrip(false);
    const auto shaded = iconStrip(true);
    EXPECT_EQ(flat.first, flat.second);
    EXPECT_NE(shaded.first, shaded.second);
}

// "Vymazať riadok" shows its picture in the icon strip; the items without one
// show the bare strip.
TEST_F(MeterRegister, TheOptionsMenuDrawsItsItemsPictures)
{
    // Counts clearly red pixels in a field of at most 16 × 16 at the item's left end, clipped to
    // the item's height. The red delete picture gives more than 8, while an item without a picture
    // must give exactly 0.
    auto reddish = [this](QAction* item) {
        window->Moznosti->popup(QPoint(0, 0));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window->Moznosti));
        const QImage image = window->Moznosti->grab().toImage();
        window->Moznosti->hide();
        const QRect at = window->Moznosti->actionGeometry(item);
        int count = 0;
        for (int x = at.left() + 4; x < at.left() + 20; ++x)
            for (int y = at.top() + 2; y < std::min(at.top() + 18, at.bottom()); ++y) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 150 && c.green() < 110 && c.blue() < 110;
            }
        return count;
    };
    EXPECT_GT(reddish(window->Vymazariadok1), 8);
    EXPECT_EQ(reddish(window->Novmera1), 0);
}
