// The consumption step without its window: the value column of an item,
// the link markers, the area and person-month fills, and the extraordinary
// items across every owner's billing.
#include "testsupport/fixtures/wizardassociation.h"

#include "ypx/billing/billingsession.h"
#include "ypx/billing/consumptionstep.h"
#include "common/time/tdatetime.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace wizardfixture;
using namespace spotreba;

namespace {

// The model comes from the Association base, so it exists before the session member that works on
// it.
class Consumption : public ::testing::Test, public Association {
protected:
    // Mode 1 is a new billing. prepare() creates the owners' billings that the tests read, so it
    // has to run before any of them.
    Consumption() : session(model, {1, QString()}) { session.prepare(0); }

    // Looks in the session's billings, not in the model's. A missing item throws, which the test
    // library reports as a failure, because a reference has no empty value to return.
    const PolozkaPredpisu& item(int owner, const QString& name)
    {
        for (const Group& g : session.billings().Items(owner)->skupiny)
            for (const PolozkaPredpisu& p : g.polozky)
                if (p.nazov == name)
                    return p;
        throw std::logic_error("no item");
    }

    TBillingSession session;
};

const QString kSV = QStringLiteral("Studená voda");
const QString kTUV = QStringLiteral("Teplá voda");
const QString kUK = QStringLiteral("Kúrenie");
const QString kExtra = QStringLiteral("Oprava strechy");

} // namespace

TEST_F(Consumption, ListsTheEnteredItemsInTheirOrder)
{
    QStringList a, b;
    collectItemNames(session, a, b);
    // The first list holds the ordinary items and the second the extraordinary ones, which stays
    // empty until one is added.
    EXPECT_EQ(a, (QStringList{kSV, kTUV, kUK}));
    EXPECT_TRUE(b.isEmpty());
}

TEST_F(Consumption, FreshItemShowsZeroAndStoresTheColumn)
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    ItemColumn column = showItem(session, kSV);
    EXPECT_EQ(column.cells, (Column{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(column.typ, 3);
    // The comma is read by the Slovak locale as 12.5; text that is no number and an empty cell are
    // both stored as 0.
    storeItem(session, kSV, {QStringLiteral("12,5"), QStringLiteral("abc"), QString()});
    EXPECT_EQ(item(0, kSV).zaloha, 12.5);
    EXPECT_EQ(item(1, kSV).zaloha, 0.0);
    // The column of an ordinary item goes into the advance field and leaves the costs alone; an
    // extraordinary item uses the costs instead.
    EXPECT_EQ(item(0, kSV).naklady, 0.0);
    EXPECT_EQ(showItem(session, kSV).cells[0], QStringLiteral("12,5"));
    // The stored number has not changed; only its text follows the locale, so the same 12.5 is now
    // shown with a point.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(showItem(session, kSV).cells[0], QStringLiteral("12.5"));
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}

TEST_F(Consumption, HeatLinkOfThePreparationShowsAndLocks)
{
    const ItemColumn column = showItem(session, kUK);
    // A link is kept in the value column itself as a negative marker, -50 for heat. The cell
    // therefore has to be told apart from a typed amount before it is edited or summed.
    EXPECT_EQ(column.cells[0], QStringLiteral("-50"));
    EXPECT_TRUE(isLinkCell(column.cells[0]));
    EXPECT_FALSE(isLinkCell(column.cells[1]));
    EXPECT_EQ(column.typ, 5);
}

TEST_F(Consumption, LinkSetAndRemovedKeepsOtherValues)
{
    Column cells = showItem(session, kTUV).cells;
    // The link is set for the whole column, so after storing each of the three owners holds the
    // marker -40.
    setLink(cells, kTepla, true);
    storeItem(session, kTUV, cells);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(item(i, kTUV).zaloha, -40.0);
    cells = showItem(session, kTUV).cells;
    EXPECT_TRUE(hasLink(cells, kTepla));
    // One owner's link is replaced by a typed 7. Removing the link afterwards clears only cells
    // that still hold the marker, so the result is 0, 7 and 0.
    cells[1] = QStringLiteral("7");
    setLink(cells, kTepla, false);
    storeItem(session, kTUV, cells);
    EXPECT_EQ(item(0, kTUV).zaloha, 0.0);
    EXPECT_EQ(item(1, kTUV).zaloha, 7.0);
    EXPECT_FALSE(hasLink(showItem(session, kTUV).cells, kTepla));
}

TEST_F(Consumption, HeatLinkRemovedFillsAreasByTheItemsUnit)
{
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    Column cells = showItem(session, kUK).cells;
    // Taking the link away leaves 0 in the first cell, and that is what lets the area be filled in
    // there.
    setLink(cells, kTeplo, false);
    cells[2] = QStringLiteral("3");
    fillAreas(session, kUK, 5, cells);
    // Heating is billed per m2-UP: the flats' UP areas where 0 or nothing
    // (flat 2 has held its area since the preparation).
    EXPECT_EQ(cells, (Column{QStringLiteral("60,00"), QStringLiteral("40"), QStringLiteral("3")}));
    storeItem(session, kUK, cells);
    // The filled text "60,00" has to be read back as the number 60.
    EXPECT_EQ(item(0, kUK).zaloha, 60.0);
}

TEST_F(Consumption, HeatingByAreaIsFilledWhereTheHeatTableGivesNothing)
{
    // A new billing: flat 1 is linked to its heat rows, the others get their
    // usable areas, heating being billed per m2-UP.
    EXPECT_EQ(item(0, kUK).zaloha, -50.0);
    EXPECT_EQ(item(1, kUK).zaloha, 40.0);
    EXPECT_EQ(item(2, kUK).zaloha, 50.0);

    // The same billing edited: a flat whose heating was cleared gets its
    // area again, one typed by hand keeps it; by m2-CP where the
    // prescription says so.
    TBehVolby all;
    // All three flats are billed, so that the model holds finished billings which can then be
    // opened for editing.
    all.byty.resize(3);
    ASSERT_FALSE(session.run(all).odmietnuty);
    for (const auto& p : model.PredpisyList)
        for (Group& g : p->skupiny)
            for (PolozkaPredpisu& i : g.polozky)
                if (i.typ == 5)
                    i.mj = 7;
    const double key = model.VyuctovaniaList.Items(0)->datum;
    // Flat 1 keeps its link, flat 2 is cleared to 0 and flat 3 gets 7.5 as if typed: one flat for
    // each way the fill can go.
    for (const auto& billing : model.VyuctovaniaList)
        for (Group& g : billing->skupiny)
            for (PolozkaPredpisu& i : g.polozky)
                if (i.nazov == kUK && billing->id != 1)
                    i.zaloha = billing->id == 2 ? 0.0 : 7.5;
    // Mode 4 opens existing billings by their day, which is passed as text.
    TBillingSession edit(model, {4, tdate::format(key)});
    // The return value counts the filled flats; only flat 2, cleared to 0, qualifies.
    EXPECT_EQ(fillHeatingAreas(edit), 1);
    const std::vector<Predpis*> billings = edit.wizardBillings();
    const auto heating = [&](int owner) {
        for (const Group& g : billings[std::size_t(owner)]->skupiny)
            for (const PolozkaPredpisu& i : g.polozky)
                if (i.nazov == kUK)
                    return i.zaloha;
        // A value that none of the checks expects, so a missing heating item cannot pass for a
        // right one.
        return -999.0;
    };
    EXPECT_EQ(heating(0), -50.0);
    // 45 is the area by the new unit, 40 was the one by the old. The unit comes from the
    // prescriptions as they are now, not from the time of the first billing.
    EXPECT_EQ(heating(1), 45.0);
    EXPECT_EQ(heating(2), 7.5);
}

TEST_F(Consumption, PersonMonthsOverwriteLinks)
{
    Column cells = showItem(session, kUK).cells;
    // The copy replaces every cell, the marker -50 of flat 1 included, which becomes 24.
    copyPersonMonths(showPersonMonths(session), cells);
    EXPECT_EQ(cells, (Column{QStringLiteral("24"), QStringLiteral("12"), QStringLiteral("18")}));
}

TEST_F(Consumption, PersonMonthsStoredAsIntegers)
{
    storePersonMonths(session, {QStringLiteral("30"), QStringLiteral("x"), QString()});
    EXPECT_EQ(session.billings().Items(0)->pocetMes, 30);
    EXPECT_EQ(session.billings().Items(1)->pocetMes, 0);
    EXPECT_EQ(session.billings().Items(2)->pocetMes, 0);
    // The house's total follows the stored values: 30 + 0 + 0.
    EXPECT_EQ(session.osmDom(), 30);
    // A part of a person-month is no whole number: 0, not the part cut off.
    storePersonMonths(session, {QStringLiteral("2,5"), QStringLiteral("2.5"), QStringLiteral("12")});
    EXPECT_EQ(session.billings().Items(0)->pocetMes, 0);
    EXPECT_EQ(session.billings().Items(1)->pocetMes, 0);
    EXPECT_EQ(session.billings().Items(2)->pocetMes, 12);
}

// The calculator counts a cell that holds no whole number as 0, as the
// grids do; a row with an empty cell adds nothing.
TEST(PersonMonthsCalculator, PersonsTimesMonthsOfWholeNumbers)
{
    // A number with trailing letters counts as 0 as well; its leading digits are not picked out.
    for (const char* text : {"2.5", "2,5", "abc", "", "1e1x"})
        EXPECT_EQ(wholeCellValue(QString::fromUtf8(text)), 0) << text;
    EXPECT_EQ(wholeCellValue(QStringLiteral("3")), 3);
    // A zero after the comma still makes a whole number, so 3,0 counts as 3.
    EXPECT_EQ(wholeCellValue(QStringLiteral("3,0")), 3);
    // 3 × 6 + 2 × 12 = 42.
    EXPECT_EQ(calculatorSum({{QStringLiteral("3"), QStringLiteral("6")}, {QStringLiteral("2"), QStringLiteral("12")}}),
              42);
    // 2.5 persons count as 0, so only the second row adds: 0 × 6 + 2 × 3 = 6.
    EXPECT_EQ(calculatorSum({{QStringLiteral("2.5"), QStringLiteral("6")}, {QStringLiteral("2"), QStringLiteral("3")}}),
              6);
    EXPECT_EQ(calculatorSum({{QStringLiteral("4"), QString()}, {QString(), QStringLiteral("5")}}), 0);
}

TEST_F(Consumption, ExtraordinaryItemsAddRenameDelete)
{
    // The item is added to the billing of each owner, so the value column has a cell for every one
    // of them.
    ASSERT_TRUE(addExtra(session, kExtra));
    const PolozkaPredpisu& added = item(0, kExtra);
    EXPECT_EQ(added.typ, 100);
    EXPECT_EQ(added.mj, -1);
    EXPECT_EQ(added.datum, -1.0);
    storeExtra(session, kExtra, {QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("zlé")});
    // The cells start with a text that showExtra must overwrite in each row; the unreadable third
    // value comes back as 0.
    Column cells(3, QStringLiteral("x"));
    showExtra(session, kExtra, cells);
    EXPECT_EQ(cells, (Column{QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("0")}));
    QStringList a, b;
    collectItemNames(session, a, b);
    EXPECT_EQ(b, QStringList{kExtra});

    EXPECT_TRUE(renameExtra(session, kExtra, QStringLiteral("Strecha")));
    // Renaming reaches every owner's billing and keeps the stored costs, here 50 for the second
    // owner.
    EXPECT_EQ(item(1, QStringLiteral("Strecha")).naklady, 50.0);
    // The old name is gone after the first renaming, so there is nothing left to rename and the
    // answer is false.
    EXPECT_FALSE(renameExtra(session, kExtra, QStringLiteral("Iné")));

    EXPECT_TRUE(deleteExtra(session, QStringLiteral("Strecha")));
    // The emptied group goes with its last item.
    for (const Group& g : session.billings().Items(0)->skupiny)
        EXPECT_NE(g.nazov, QStringLiteral("Mimoriadne položky"));
    // A second deletion finds no item of that name and says so by returning false.
    EXPECT_FALSE(deleteExtra(session, QStringLiteral("Strecha")));
}
