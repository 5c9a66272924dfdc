// Heat for hot water, with and without its split into a basic and a
// consumption component.
#include "billingfixture.h"
#include "mesgo/scripteddialogs.h"

namespace billingfixture {

namespace {

const QString kTtv = QStringLiteral("Ohrev TÚV");

// 20 flats carry the item; the first has a hot-water meter that read 15 m3
// in the year; the house's hot water is 600 m3 (the other flats' rows).
class HotWaterHeat : public BillingTest {
protected:
    // The numbers are chosen so that both components come out round. Of the 2000, 30 % is basic:
    // 600 over 20 flats is 30 per flat. The other 1400 goes by consumption: 1400 / 600 m3 x 15 m3
    // is 35. The first flat therefore pays 65.
    HotWaterHeat()
    {
        model.ypx.zakon630 = true;
        model.ypx.zakladnaZlozka = 30;
        addPrice(model, d(2010, 1, 1), d(2010, 12, 31), 2, 4.0);
        for (uint32_t i = 0; i < 20; ++i) {
            Najomnik& n = owner(i + 1, int(i + 1));
            addPredpis(model.PredpisyList, n, d(2010, 1, 1),
                       {group(kAdvancesGroup, {item(QStringLiteral("Teplá voda"), 4, 4, 20.0, -1),
                                       item(kTtv, 8, 1, 15.0, -1)})});
            VodaItems& water = addWater(model, n);
            if (i == 0) {
                water.AddStav(stav(d(2010, 1, 1), QStringLiteral("T1"), 2, 100.0));
                water.AddStav(stav(d(2010, 12, 31), QStringLiteral("T1"), 2, 115.0));
            } else if (i == 1) {
                // This row brings the house to 600 m3, as 15 + 585, and agrees with the price set
                // above: 585 x 4.0 = 2340. Changing either meter changes the expected values
                // throughout the fixture.
                water.AddVyuct(fixtures::meterRow(2, d(2010, 1, 1), d(2010, 12, 31), QStringLiteral("T2"), 585.0,
                                                  2340.0, 1, 1));
            }
        }
        billing(ownerAt(0), {group(kAdvancesGroup, {billed(QStringLiteral("Teplá voda"), 4, 4, -40.0), billed(kTtv, 8, 1)})});
        // 2000 for 100 GJ of the house's heat for hot water.
        houseItem(kTtv, 8, 101, 2000, 12, 100.0);
    }
    // Looks the item up again on each call, so a test reads what the latest calc left in the
    // billing.
    const PolozkaPredpisu& ttv() { return itemOf(billingOf(0), kTtv); }
    std::vector<TMeracVyuct> components()
    {
        // Copies the rows of kind 4 in the order they stand in the billing. The tests rely on that
        // order: for one item the basic row comes first and the consumption row second.
        std::vector<TMeracVyuct> rows;
        for (const TMeracVyuct& row : billingOf(0).meracVyuct)
            if (row.druh == 4)
                rows.push_back(row);
        return rows;
    }
    mesgo::ScriptedDialogs dialogs;
};

} // namespace

TEST_F(HotWaterHeat, SplitIntoBasicAndConsumptionComponents)
{
    EXPECT_EQ(calc(0), 0);
    const auto rows = components();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cislo, QStringLiteral("BasicGJ"));
    // The basic part of the heat is 30 % of 100 GJ, and 30 GJ over 20 flats is 1.5.
    EXPECT_DOUBLE_EQ(rows[0].spotreba, 1.5);
    EXPECT_DOUBLE_EQ(rows[0].naklady, 30.0);
    EXPECT_EQ(rows[0].od, d(2010, 1, 1));
    EXPECT_EQ(rows[0].do_, d(2010, 12, 31));
    EXPECT_EQ(rows[1].cislo, QStringLiteral("Spotr"));
    EXPECT_DOUBLE_EQ(rows[1].spotreba, 15.0);
    // The consumption price has to stay unrounded here: 2.333 x 15 would give 34.995, well outside
    // the tolerance.
    EXPECT_NEAR(rows[1].naklady, 35.0, 1e-9);
    EXPECT_DOUBLE_EQ(ttv().naklady, 65.0);
    EXPECT_EQ(ttv().zaloha, -45.0);
    // The item's unit price is the whole cost over the whole hot water, 2000 / 600, rounded to
    // three decimals. It is shown for the item, but the split cost of 65 is not derived from it.
    EXPECT_DOUBLE_EQ(ttv().datum, 3.333);
    EXPECT_TRUE(log.lines.isEmpty()) << log.lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(HotWaterHeat, WithoutTheSplitByTheHotWaterShare)
{
    // Without the split no component rows are written, and the quantity is the flat's own 15 m3.
    // The cost uses the rounded unit price: 15 x 3.333 = 49.995, which becomes 50.00.
    model.ypx.zakon630 = false;
    calc(0);
    EXPECT_TRUE(components().empty());
    EXPECT_DOUBLE_EQ(ttv().zaloha, 15.0);
    EXPECT_DOUBLE_EQ(ttv().naklady, 50.0); // 15 x 3.333
}

TEST_F(HotWaterHeat, BasicRowIsNamedAfterTheHeatUnit)
{
    // A unit with no name in the mapping, here 4, leaves the row's name empty, yet both rows are
    // still written.
    const std::pair<int, const char*> cases[] = {{101, "BasicGJ"}, {2, "BasickWh"}, {211, "BasicMWh"}, {4, ""}};
    for (const auto& [unit, name] : cases) {
        SCOPED_TRACE(unit);
        house.skupiny[0].polozky[0].mj = unit;
        // The calculation runs four times on the same billing and still leaves two rows, so a new
        // run has to replace the rows of the one before instead of adding to them.
        calc(0);
        ASSERT_EQ(components().size(), 2u);
        EXPECT_EQ(components()[0].cislo, QString::fromUtf8(name));
    }
}

TEST_F(HotWaterHeat, HalfTheBasicHeatForHalfTheYear)
{
    // The basic part is prorated by months, not days: 1.5 x 6 / 12 = 0.75, whereas 184 of 365 days
    // would give about 0.756.
    ownerAt(0).prihlasenyOd = d(2010, 7, 1);
    // The flat's meter was fitted when the owner moved in.
    VodaItems& water = *model.VodaList.Items(0);
    water.ClearStavy();
    water.AddStav(stav(d(2010, 7, 1), QStringLiteral("T1"), 2, 100.0));
    water.AddStav(stav(d(2010, 12, 31), QStringLiteral("T1"), 2, 115.0));
    calc(0);
    ASSERT_EQ(components().size(), 2u);
    EXPECT_DOUBLE_EQ(components()[0].spotreba, 0.75);
}

TEST_F(HotWaterHeat, SecondItemCountsOnlyItsOwnComponents)
{
    const QString second = QStringLiteral("Ohrev TÚV 2");
    // The second item costs half as much, so its parts are 300 / 20 = 15 and 700 / 600 x 15 =
    // 17.5, together 32.5. Both items write rows of the same kind into one billing; summing all
    // four rows would charge 97.5 to an item.
    billingOf(0).skupiny[0].AddPolozka(billed(second, 8, 1));
    houseItem(second, 8, 101, 1000, 12, 100.0);
    // The item goes into all 20 prescriptions because the basic part is divided by the flats that
    // carry it.
    for (const auto& p : model.PredpisyList)
        p->skupiny[0].AddPolozka(item(second, 8, 1, 5.0, -1));
    calc(0);
    EXPECT_EQ(components().size(), 4u);
    EXPECT_DOUBLE_EQ(ttv().naklady, 65.0);
    EXPECT_DOUBLE_EQ(itemOf(billingOf(0), second).naklady, 32.5);
}

TEST_F(HotWaterHeat, MissingHouseHeatAndUnitAreLogged)
{
    // -1 marks a missing value in the house item. The heat and the unit are reported separately,
    // so clearing both must give two log lines, in this order.
    house.skupiny[0].polozky[0].zaloha = -1.0;
    house.skupiny[0].polozky[0].mj = -1;
    calc(0);
    EXPECT_EQ(log.lines,
              (QStringList{QStringLiteral(">> [Err! - Byt č. 1- Vlastník1FS: 1] TTV - Nenašla sa spotreba domu pre "
                                          "fakturačnú skupinu."),
                           QStringLiteral(">> [Err! - Byt č. 1- Vlastník1FS: 1] TTV - Nenašla sa merná jednotka pre "
                                          "fakturačnú skupinu.")}));
    EXPECT_DOUBLE_EQ(ttv().naklady, 0.0); // no heat: both components cost 0
}

TEST_F(HotWaterHeat, FailedMeterSumSkipsTheItem)
{
    VodaItems& water = *model.VodaList.Items(0);
    water.ClearStavy();
    // The first reading now falls a month after the start of the billed year, so the readings do
    // not cover the period and no consumption can be summed.
    water.AddStav(stav(d(2010, 2, 1), QStringLiteral("T1"), 2, 100.0));
    water.AddStav(stav(d(2010, 12, 31), QStringLiteral("T1"), 2, 115.0));
    // The item is given up before anything is written to it: cost and quantity stay 0 and no
    // component rows appear, not even the basic one, which needs no meter reading.
    EXPECT_EQ(calc(0), 4);
    EXPECT_EQ(ttv().naklady, 0.0);
    EXPECT_EQ(ttv().zaloha, 0.0);
    EXPECT_TRUE(components().empty());
    EXPECT_TRUE(log.lines.contains(QStringLiteral(
        ">> [Err! - Byt č. 1- Vlastník1] TTV - Nedostatok údajov pre výpočet. Položka preskočená !!!")));
}

TEST_F(HotWaterHeat, HouseItemTableIsNotChanged)
{
    // The extra group in front moves the billed items to group 1, while the house table has just
    // group 0. Looking up that index must not add a group or an item to the house table.
    billingOf(0).skupiny.insert(billingOf(0).skupiny.begin(), group(QStringLiteral("Fond"), {}));
    // The group count is kept beside the vector and has to be raised by hand after a direct
    // insert.
    billingOf(0).skupinyPocet = 2;
    const TPredpis before = house;
    calcAll();
    ASSERT_EQ(house.skupiny.size(), before.skupiny.size());
    EXPECT_EQ(house.skupiny[0].polozky.size(), before.skupiny[0].polozky.size());
}

TEST_F(HotWaterHeat, HouseHeatIsLookedUpInTheBillingsOwnGroup)
{
    // The billing holds the item in its group 0; the house heat is asked of
    // the house table's group of that index only.
    const QStringList missing{
        QStringLiteral(">> [Err! - Byt č. 1- Vlastník1FS: 1] TTV - Nenašla sa spotreba domu pre fakturačnú skupinu."),
        QStringLiteral(">> [Err! - Byt č. 1- Vlastník1FS: 1] TTV - Nenašla sa merná jednotka pre fakturačnú skupinu.")};
    struct Case {
        const char* name;
        bool inOwnGroup;
        double cost;
        QStringList log;
    };
    const Case cases[] = {
        {"in the billing's group", true, 65.0, {}},
        {"only in another group", false, 0.0, missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the house item placed by the fixture, so that each case decides alone which group
        // of the house table holds the heat.
        house = TPredpis();
        if (c.inOwnGroup) {
            houseItem(kTtv, 8, 101, 2000, 12, 100.0, 1, kAdvancesGroup);
        } else {
            // Hot water fills group 0 under the advances name, which pushes the heat item into
            // group 1. The lookup then finds group 0 without the item.
            houseItem(QStringLiteral("Teplá voda"), 4, 4, 500, 12, 600.0, 1, kAdvancesGroup);
            houseItem(kTtv, 8, 101, 2000, 12, 100.0, 1, QStringLiteral("Iné"));
        }
        // The log grows from one calculation to the next, and the comparison below is with the
        // complete list.
        log.lines.clear();
        calc(0);
        EXPECT_DOUBLE_EQ(ttv().naklady, c.cost);
        EXPECT_EQ(log.lines, c.log);
        // The house costs are still found by the item's name.
        EXPECT_DOUBLE_EQ(ttv().datum, 3.333);
    }
}

} // namespace billingfixture
