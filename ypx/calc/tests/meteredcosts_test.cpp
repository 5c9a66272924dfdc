// Heating and water items: from the heat and water meter rows, or by a key.
#include "billingfixture.h"
#include "mesgo/scripteddialogs.h"
#include "ypx/calc/waterbilling.h"

#include <functional>

namespace billingfixture {

namespace {

// A flat of 2010 whose prescription bills cold and hot water in billing
// group 1, with a water item and the year's water prices.
Najomnik& waterFlat(Association& a, uint32_t id, int flat)
{
    Najomnik& n = a.owner(id, flat, 50.0f);
    addPredpis(a.model.PredpisyList, n, d(2010, 1, 1),
               {group(kAdvancesGroup, {item(QStringLiteral("Studená voda"), 3, 4, 10.0, -1),
                               item(QStringLiteral("Teplá voda"), 4, 4, 20.0, -1)})});
    // read() reaches the water item by list position, so the item has to exist before any reading
    // is added.
    addWater(a.model, n);
    return n;
}

// Enters two readings of one meter, so its consumption is the difference between from and to. The
// owner is a position in VodaList, and medium is 1 for cold and 2 for hot water. A later start
// leaves the beginning of the year without a reading.
void read(Association& a, int owner, const QString& serial, int medium, double from, double to,
          double start = d(2010, 1, 1))
{
    VodaItems& water = *a.model.VodaList.Items(owner);
    water.AddStav(stav(start, serial, medium, from));
    water.AddStav(stav(d(2010, 12, 31), serial, medium, to));
}

// Cold water costs 2.0 and hot water 5.0 all year. A cold meter going from 100 to 130 thus bills
// 60, and a hot one going from 10 to 30 bills 100.
void yearPrices(Association& a)
{
    addPrice(a.model, d(2010, 1, 1), d(2010, 12, 31), 1, 2.0);
    addPrice(a.model, d(2010, 1, 1), d(2010, 12, 31), 2, 5.0);
}

// The consumption is fixed at 10.0; tests that need another set spotreba afterwards. The cost is
// only the stored one, and the billing prices the row again from the price periods. The underscore
// in do_ is there because do is a keyword.
TMeracVyuct heatRow(double od, double do_, double cost)
{
    return fixtures::meterRow(3, od, do_, QStringLiteral("K1"), 10.0, cost, 1, 1);
}

// A heat price period of billing group 1.
void heatPrice(Association& a, double od, double do_, double cena)
{
    addPrice(a.model, od, do_, 3, cena, 1, 2);
}

} // namespace

TEST(HeatingItem, FromHeatRowsOrByKey)
{
    struct Case {
        const char* name;
        // 1 bills from the heat rows, 8 by area and 5 per flat.
        int mj;
        // A value of -50.0 is not an amount but the key that links the item to the flat's heat
        // rows. Other values are entered quantities, or the cost itself when billing per flat.
        double quantity;
        // -1.0 stands for house costs that were not entered, which makes both the unit price and
        // the cost zero when billing by area.
        double costs;
        // The months the house costs cover. A value of 6 must not change the unit price.
        int validity;
        double houseQuantity;
        std::function<void(Association&)> setup;
        // -1.0 is expected where the item has no single unit price, as with heat rows that may
        // span several price periods.
        double unitPrice;
        double cost;
        double quantityAfter;
        // Counts the heat rows copied into the billing, including those that cost nothing.
        int rows;
        // Null means that the log has to stay empty.
        const char* logLine = nullptr;
    };
    // The setup is called for each case, and calling an empty std::function would throw, so cases
    // without preparation pass this.
    auto noop = [](Association&) {};
    const Case cases[] = {
        {"heat rows", 1, -50.0, 0, 12, 0,
         [](Association& a) {
             // Two periods with their own prices: 10 x 30.0123 + 10 x 20.0 = 500.123, billed as
             // 500.12.
             a.model.KurenieList.Items(0)->AddVyuct(heatRow(d(2010, 1, 1), d(2010, 6, 30), 300.123));
             a.model.KurenieList.Items(0)->AddVyuct(heatRow(d(2010, 7, 1), d(2010, 12, 31), 200.0));
             heatPrice(a, d(2010, 1, 1), d(2010, 6, 30), 30.0123);
             heatPrice(a, d(2010, 7, 1), d(2010, 12, 31), 20.0);
         },
         -1.0, 500.12, -50.0, 2},
        {"heat rows, the flat has none", 1, -50.0, 0, 12, 0, noop, -1.0, 0.0, -50.0, 0},
        {"a stored row of zero consumption with minus its unit price costs nothing", 1, -50.0, 0, 12, 0,
         [](Association& a) {
             // The stored cost is minus the unit price of the period. Adding it would give 300.0 -
             // 12.5 = 287.5, but a row without consumption has to count as zero, so 300.0 is
             // expected.
             TMeracVyuct idle = heatRow(d(2010, 7, 1), d(2010, 12, 31), -12.5);
             idle.spotreba = 0.0;
             a.model.KurenieList.Items(0)->AddVyuct(heatRow(d(2010, 1, 1), d(2010, 6, 30), 300.0));
             a.model.KurenieList.Items(0)->AddVyuct(idle);
             heatPrice(a, d(2010, 1, 1), d(2010, 6, 30), 30.0);
             heatPrice(a, d(2010, 7, 1), d(2010, 12, 31), 12.5);
         },
         -1.0, 300.0, -50.0, 2},
        {"only rows of zero consumption", 1, -50.0, 0, 12, 0,
         [](Association& a) {
             TMeracVyuct idle = heatRow(d(2010, 1, 1), d(2010, 12, 31), -12.5);
             idle.spotreba = 0.0;
             // The row costs nothing but is still copied into the billing, hence one row and a
             // cost of 0.
             a.model.KurenieList.Items(0)->AddVyuct(idle);
             heatPrice(a, d(2010, 1, 1), d(2010, 12, 31), 12.5);
         },
         -1.0, 0.0, -50.0, 1},
        {"by area, the whole year", 8, 60.0, 1200, 12, 100, noop, 12.0, 720.0, 60.0, 0},
        {"by area, costs of 6 months are not scaled up to 12", 8, 60.0, 1200, 6, 100, noop, 12.0, 720.0, 60.0, 0},
        {"by area, 6 months of 12", 8, 60.0, 1200, 12, 100,
         [](Association& a) { a.ownerAt(0).prihlasenyOd = d(2010, 7, 1); }, 12.0, 360.0, 60.0, 0},
        {"by area without house costs", 8, 60.0, -1.0, 12, 100, noop, 0.0, 0.0, 60.0, 0},
        {"cost per flat", 5, 555.555, 0, 12, 0, noop, -1.0, 555.56, 0.0, 0},
        {"cost per flat cannot come from the heat rows", 5, -50.0, 0, 12, 0,
         [](Association& a) {
             // The flat does have a heat row, yet an item billed per flat may not be linked to it.
             // No row is copied, the cost is 0 and the log gives the reason.
             a.model.KurenieList.Items(0)->AddVyuct(heatRow(d(2010, 1, 1), d(2010, 12, 31), 300.0));
         },
         -1.0, 0.0, 0.0, 0, " - PREDPIS má nastavenú MJ na byt. AUTO prepojenie nepovolené.)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Association a;
        Najomnik& n = a.owner(1, 1);
        a.billing(n, {group(kAdvancesGroup, {Association::billed(QStringLiteral("Kúrenie"), 5, c.mj, c.quantity)})});
        a.houseItem(QStringLiteral("Kúrenie"), 5, c.mj, c.costs, c.validity, c.houseQuantity);
        // Runs after the owner exists, because the setups reach the flat's heat item and owner by
        // position 0, and before the calculation that reads them.
        c.setup(a);
        a.calc(0);
        const Predpis& b = a.billingOf(0);
        const PolozkaPredpisu& p = Association::itemOf(b, QStringLiteral("Kúrenie"));
        // After the calculation the item's datum field holds the unit price and zaloha the
        // quantity, whatever their names suggest.
        EXPECT_DOUBLE_EQ(p.datum, c.unitPrice);
        // By area, 1200 / 100 gives a unit price of 12.0, and 60 x 12.0 = 720. An owner registered
        // from 1 July pays for 6 of 12 months, 360. The amount per flat is rounded to cents, from
        // 555.555 to 555.56.
        EXPECT_DOUBLE_EQ(p.naklady, c.cost);
        EXPECT_DOUBLE_EQ(p.zaloha, c.quantityAfter);
        EXPECT_EQ(int(b.meracVyuct.size()), c.rows);
        // The stored count has to follow the real size of the row list.
        EXPECT_EQ(b.meracVyuctPocet, c.rows);
        if (c.logLine)
            EXPECT_EQ(a.log.lines,
                      QStringList{QStringLiteral("- [Info-Byt 1] Položka Kúrenie") + QString::fromUtf8(c.logLine)});
        else
            EXPECT_TRUE(a.log.lines.isEmpty());
    }
}

TEST(HeatingItem, HeatRowsComeBeforeTheWaterRowsOfTheBilling)
{
    mesgo::ScriptedDialogs dialogs;
    Association a;
    waterFlat(a, 1, 1);
    yearPrices(a);
    read(a, 0, QStringLiteral("S1"), 1, 100, 130);
    a.model.KurenieList.Items(0)->AddVyuct(heatRow(d(2010, 1, 1), d(2010, 12, 31), 250.0));
    heatPrice(a, d(2010, 1, 1), d(2010, 12, 31), 25.0);
    // Water is listed before heating on purpose: the rows must come out with heat first, whatever
    // the order of the items.
    a.billing(a.ownerAt(0), {group(kAdvancesGroup, {Association::billed(QStringLiteral("Studená voda"), 3, 4, -30.0),
                                            Association::billed(QStringLiteral("Kúrenie"), 5, 1, -50.0)})});
    EXPECT_EQ(a.calc(0), 0);
    const Predpis& b = a.billingOf(0);
    // Has to be an ASSERT, since the next lines index both rows.
    ASSERT_EQ(b.meracVyuct.size(), 2u);
    EXPECT_EQ(b.meracVyuct[0].druh, 3);
    EXPECT_EQ(b.meracVyuct[1].druh, 1);
    EXPECT_DOUBLE_EQ(Association::itemOf(b, QStringLiteral("Kúrenie")).naklady, 250.0);
    EXPECT_DOUBLE_EQ(Association::itemOf(b, QStringLiteral("Studená voda")).naklady, 60.0);
}

TEST(WaterItem, FromMeterRowsOrByKey)
{
    struct Case {
        const char* name;
        // 3 is cold water and 4 is hot water.
        int typ;
        int mj;
        // -30.0 links the item to the cold meter rows and -40.0 to the hot ones. Other values are
        // entered quantities, or the cost itself when billing per flat.
        double quantity;
        double costs;
        double houseQuantity;
        // When false, the flat gets neither a water item nor prices, so a linked item finds
        // nothing to sum and the calculation returns 2.
        bool waterItem;
        // Per m3 this is house costs over house quantity, kept to three decimals: 1000 / 300 gives
        // 3.333, and 12.4 x 3.333 = 41.3292 is billed as 41.329. A house quantity of 0 gives a
        // price of 0 instead of a division by zero.
        double unitPrice;
        double cost;
        double quantityAfter;
        int result;
        const char* logLine = nullptr;
    };
    const Case cases[] = {
        {"cold water from the meters", 3, 4, -30.0, 0, 0, true, -1.0, 60.0, -30.0, 0},
        {"hot water from the meters", 4, 4, -40.0, 0, 0, true, -1.0, 100.0, -40.0, 0},
        {"meters without a water item", 3, 4, -30.0, 0, 0, false, -1.0, 0.0, -30.0, 2},
        {"hot water per m3, 3 decimals", 4, 4, 12.4, 1000, 300, true, 3.333, 41.329, 12.4, 0},
        {"per m3 without house quantity", 4, 4, 12.4, 1000, 0, true, 0.0, 0.0, 12.4, 0},
        {"per m3 without house costs", 4, 4, 12.4, -1.0, 300, true, -1.0, 0.0, 12.4, 0},
        {"per flat", 3, 5, 80.5, 0, 0, true, -1.0, 80.5, 0.0, 0},
        {"per flat cannot come from the meters", 3, 5, -30.0, 0, 0, true, -1.0, 0.0, 0.0, 0,
         " - PREDPIS má nastavenú MJ na byt. AUTO prepojenie nepovolené.)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mesgo::ScriptedDialogs dialogs;
        Association a;
        if (c.waterItem) {
            waterFlat(a, 1, 1);
            yearPrices(a);
            // Cold consumption is 30 and hot 20, which at the year's prices makes the 60.0 and
            // 100.0 of the first two cases.
            read(a, 0, QStringLiteral("S1"), 1, 100, 130);
            read(a, 0, QStringLiteral("T1"), 2, 10, 30);
        } else {
            a.owner(1, 1);
        }
        a.billing(a.ownerAt(0), {group(kAdvancesGroup, {Association::billed(QStringLiteral("Voda"), c.typ, c.mj, c.quantity)})});
        a.houseItem(QStringLiteral("Voda"), c.typ, c.mj, c.costs, 12, c.houseQuantity);
        EXPECT_EQ(a.calc(0), c.result);
        const Predpis& b = a.billingOf(0);
        const PolozkaPredpisu& p = Association::itemOf(b, QStringLiteral("Voda"));
        EXPECT_DOUBLE_EQ(p.datum, c.unitPrice);
        EXPECT_DOUBLE_EQ(p.naklady, c.cost);
        EXPECT_DOUBLE_EQ(p.zaloha, c.quantityAfter);
        // Picks out the case of cold water linked to the meters. Only the cold meter S1 may be
        // copied there, although the flat also has the hot meter T1. The exact comparison works
        // because the value is the same literal as in the table.
        if (c.quantity == -30.0 && c.waterItem && c.mj == 4) {
            ASSERT_EQ(b.meracVyuct.size(), 1u); // the cold rows, copied for the print-out
            EXPECT_EQ(b.meracVyuct[0].cislo, QStringLiteral("S1"));
        }
        if (c.logLine) {
            EXPECT_EQ(a.log.lines,
                      QStringList{QStringLiteral("- [Info-Byt 1] Položka Voda") + QString::fromUtf8(c.logLine)});
        }
        // Failures are reported through the result and the log; no case may open a dialog.
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

TEST(WaterItem, SharedSerialWinsOverAFailedSum)
{
    mesgo::ScriptedDialogs dialogs;
    Association a;
    waterFlat(a, 1, 1);
    waterFlat(a, 2, 2);
    yearPrices(a);
    read(a, 0, QStringLiteral("S1"), 1, 100, 130);
    // The same serial as in the first flat. The first flat also has no hot water readings for its
    // linked item, so two errors meet here, and the result 3 of the shared serial has to be the
    // one returned.
    read(a, 1, QStringLiteral("S1"), 1, 10, 20);
    a.billing(a.ownerAt(0), {group(kAdvancesGroup, {Association::billed(QStringLiteral("Teplá voda"), 4, 4, -40.0)})});
    EXPECT_EQ(a.calc(0), 3);
    EXPECT_EQ(Association::itemOf(a.billingOf(0), QStringLiteral("Teplá voda")).naklady, 0.0);
}

// Tests of an item of type 10, which splits house costs by each flat's part of the cold and hot
// water together. The fixture is itself the association, so the helpers above take *this.
class WaterShare : public BillingTest {
protected:
    // Two flats with cold and hot meters read for the year, their rows
    // built as opening the file builds them.
    void twoMeteredFlats(double firstReading = d(2010, 1, 1))
    {
        waterFlat(*this, 1, 1);
        waterFlat(*this, 2, 2);
        yearPrices(*this);
        read(*this, 0, QStringLiteral("S1"), 1, 100, 130, firstReading);
        read(*this, 0, QStringLiteral("T1"), 2, 10, 30, firstReading);
        // The second flat is always read from 1 January, so a late firstReading spoils only the
        // first flat's sum.
        read(*this, 1, QStringLiteral("S2"), 1, 0, 70);
        read(*this, 1, QStringLiteral("T2"), 2, 0, 30);
        // Builds the meter rows from the readings, so it has to follow the last read().
        CalcVodaVsetko(model, d(2010, 1, 1), d(2010, 12, 31), false);
        for (int i = 0; i < 2; ++i)
            billing(ownerAt(i), {group(kAdvancesGroup, {billed(QStringLiteral("Studená voda"), 3, 4, -30.0),
                                                billed(QStringLiteral("Teplá voda"), 4, 4, -40.0),
                                                billed(QStringLiteral("TÚV ohrev"), 10, 4)})});
        // No house quantity is given, so the 300 has to be divided by the water of all flats.
        houseItem(QStringLiteral("TÚV ohrev"), 10, 4, 300, 12);
    }
    mesgo::ScriptedDialogs dialogs;
};

TEST_F(WaterShare, ByTheFlatsShareOfTheHouseWater)
{
    twoMeteredFlats();
    EXPECT_EQ(calc(0), 0);
    const PolozkaPredpisu& p = itemOf(billingOf(0), QStringLiteral("TÚV ohrev"));
    // House: cold 30 + 70, hot 20 + 30; the flat: 30 + 20.
    EXPECT_DOUBLE_EQ(p.zaloha, 50.0);
    // 300 over 150 of house water is 2.0, and the flat's 50 then costs 100.
    EXPECT_DOUBLE_EQ(p.datum, 2.0);
    EXPECT_DOUBLE_EQ(p.naklady, 100.0);
    EXPECT_TRUE(log.lines.isEmpty());
}

TEST_F(WaterShare, AFailedMeterSumIsNoQuantity)
{
    // The flat's readings start on 5 January: its rows cannot be summed for
    // a period from 1 January.
    twoMeteredFlats(d(2010, 1, 5));
    EXPECT_EQ(calc(0), 4);
    const PolozkaPredpisu& p = itemOf(billingOf(0), QStringLiteral("TÚV ohrev"));
    EXPECT_EQ(p.naklady, 0.0);
    // The failed sum must not show up as a negative quantity. The item costs nothing and the log
    // names it as skipped.
    EXPECT_GE(p.zaloha, 0.0);
    // Looks for this one line and allows others beside it.
    EXPECT_TRUE(log.lines.contains(
        QStringLiteral(">> [Err! - Byt č. 1- Vlastník1] TZ - Nedostatok údajov pre výpočet. Položka preskočená !!!")));
}

TEST_F(WaterShare, EnteredConsumptionOfEveryFlatMakesTheHouseWater)
{
    // These flats get no water items, so the house water can come only from the quantities entered
    // in the billings.
    owner(1, 1);
    owner(2, 2);
    // One row per flat, cold then hot. Together they make 150, of which the first flat has 50, so
    // its part of 300 is again 100.
    const double entered[][2] = {{30, 20}, {70, 30}};
    for (int i = 0; i < 2; ++i)
        billing(ownerAt(i), {group(kAdvancesGroup, {billed(QStringLiteral("Studená voda"), 3, 4, entered[i][0]),
                                            billed(QStringLiteral("Teplá voda"), 4, 4, entered[i][1]),
                                            billed(QStringLiteral("TÚV ohrev"), 10, 4)})});
    houseItem(QStringLiteral("TÚV ohrev"), 10, 4, 300, 12);
    // Both billings have to be in place before this call: calculating the first flat also needs
    // the quantities of the second.
    calc(0);
    EXPECT_DOUBLE_EQ(itemOf(billingOf(0), QStringLiteral("TÚV ohrev")).naklady, 100.0);
}

// The costs stored with the heat rows were priced when their flat was last
// applied; the billing takes the price periods as they are now, for every
// flat, and names a period that no price covers.
TEST(HeatingItem, HeatRowsAreBilledAtTheCurrentPrices)
{
    Association a;
    a.owner(1, 1);
    a.owner(2, 2);
    // Priced at 20,50 €/GJ, since changed to 25,00.
    TMeracVyuct jan = heatRow(d(2010, 1, 1), d(2010, 12, 31), 215.25);
    jan.spotreba = 10.5;
    // The stored 251.13 is 12.25 x 20.50 = 251.125 rounded to cents, as 215.25 above is 10.5 x
    // 20.50. Neither may reach the billing.
    TMeracVyuct maria = heatRow(d(2010, 1, 1), d(2010, 12, 31), 251.13);
    maria.spotreba = 12.25;
    a.model.KurenieList.Items(0)->AddVyuct(jan);
    a.model.KurenieList.Items(1)->AddVyuct(maria);
    heatPrice(a, d(2010, 1, 1), d(2010, 12, 31), 25.0);
    for (int i = 0; i < 2; ++i)
        a.billing(a.ownerAt(i), {group(kAdvancesGroup, {Association::billed(QStringLiteral("Kúrenie"), 5, 1, -50.0)})});
    a.calc(0);
    a.calc(1);
    // 10,5 GJ x 25,00 = 262,50; 12,25 GJ x 25,00 = 306,25.
    const double expected[] = {262.50, 306.25};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Predpis& b = a.billingOf(i);
        EXPECT_DOUBLE_EQ(Association::itemOf(b, QStringLiteral("Kúrenie")).naklady, expected[i]);
        ASSERT_EQ(b.meracVyuct.size(), 1u);
        // The row the statement prints costs what the item bills.
        EXPECT_DOUBLE_EQ(b.meracVyuct[0].naklady, expected[i]);
    }
    EXPECT_TRUE(a.log.lines.isEmpty()) << a.log.lines.join(QLatin1Char('\n')).toStdString();

    // Without a price period covering it the row costs nothing, and the log
    // says which period it is.
    a.model.CenyList.Clear();
    // Covers only half of the row's period. The row is not billed in part; it counts as having no
    // price.
    heatPrice(a, d(2010, 1, 1), d(2010, 6, 30), 25.0);
    // The item still carries its -50.0 key after the first calculation, so a second run reads the
    // heat rows again. The log was empty at the check above, so its one line comes from this run.
    a.calc(0);
    EXPECT_DOUBLE_EQ(Association::itemOf(a.billingOf(0), QStringLiteral("Kúrenie")).naklady, 0.0);
    ASSERT_EQ(a.log.lines.size(), 1);
    EXPECT_TRUE(a.log.lines[0].contains(QStringLiteral("Obdobie 1.1.2010 - 31.12.2010 nepokrýva žiadna cena tepla")))
        << a.log.lines[0].toStdString();
}

} // namespace billingfixture
