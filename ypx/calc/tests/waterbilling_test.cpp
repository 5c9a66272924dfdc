/*
 * Runs the water billing on models built in memory and checks the billing rows, the returned
 * TExMerac, the collected problems and the notices shown. The WaterBilling fixture supplies one
 * flat with a prescription and a water item; its tests add readings and prices, call calc and read
 * the rows back from the same item. Separate tests cover the house item, the sweep over the flats
 * and houses, and the pricing of a single row. The sweep is also compared with one call per flat
 * on an identical model.
 */
#include "ypx/calc/waterbilling.h"

#include "calcfixture.h"
#include "mesgo/scripteddialogs.h"

#include <gtest/gtest.h>

using namespace calcfixture;

namespace {

struct Reading {
    double date;
    const char* serial;
    double value;
    // Kind 2 is the ordinary reading; the meter exchange case uses 3 for the last reading of the
    // old meter and 1 for the first of the new one.
    int kind = 2;
};

struct Price {
    double from, to, price;
};

struct Line {
    const char* serial;
    double from, to, consumption, cost;
};

// One row of the table: the input, the cold-water lines expected from it in order, and how many
// intervals must be reported as having no price.
struct LinesCase {
    const char* name;
    std::vector<Reading> readings;
    std::vector<Price> prices;
    std::vector<Line> lines;
    int uncovered = 0;
};

// A flat in data year 2010 whose prescription bills cold and hot water in
// billing group 1.
class WaterBilling : public ::testing::Test {
protected:
    WaterBilling()
    {
        model.ypx.rok = 2010;
        // The pointers are used after further owners and water items have been added, so the
        // model's lists must keep their elements at fixed addresses.
        flat = &addOwner(model, 1, 1);
        // The item entered with 3 gives cold water its billing group and the one with 4 does so
        // for hot water. Leaving the second out is how a later test provokes the missing group.
        addPredpis(model.PredpisyList, *flat, d(2009, 1, 1),
                   {group("Zálohy", {item("Studená voda", 3, 4, 10.0), item("Teplá voda", 4, 4, 20.0)})});
        water = &addWater(model, *flat);
    }
    TExMerac calc(std::vector<VodaProblem>* problems = nullptr)
    {
        return CalcVoda(0, d(2010, 1, 1), d(2010, 12, 31), model, problems);
    }
    // The returned pointers lead into water->vyuct and become invalid once a row is added or
    // removed, so fetch them again after each calculation.
    std::vector<const TMeracVyuct*> rowsOfKind(int kind) const
    {
        std::vector<const TMeracVyuct*> rows;
        for (const TMeracVyuct& row : water->vyuct)
            if (row.druh == kind)
                rows.push_back(&row);
        return rows;
    }
    YpxModel model;
    Najomnik* flat = nullptr;
    VodaItems* water = nullptr;
};

TEST_F(WaterBilling, LinesFromReadingsAndPrices)
{
    // Consumption is the difference of neighbouring readings: 130 - 100 = 30 and 170 - 130 = 40.
    // With prices 2 and 3 that makes two lines of 60 and 120; with 2.5 on both sides the lines
    // join to 70 and 75 + 100 = 175. A price ending on 30 June does not cover an interval ending
    // on 1 July, so that line costs 0 and counts as uncovered. With two readings on 1 January the
    // second is the base: 150 - 101 = 49.
    const LinesCase cases[] = {
        {"one price for the year",
         {{d(2010, 1, 1), "A", 100}, {d(2010, 7, 1), "A", 130}, {d(2010, 12, 31), "A", 170}},
         {{d(2010, 1, 1), d(2010, 12, 31), 2.0}},
         {{"A", d(2010, 1, 1), d(2010, 12, 31), 70, 140}}},
        {"price change at a reading splits the line",
         {{d(2010, 1, 1), "A", 100}, {d(2010, 7, 1), "A", 130}, {d(2010, 12, 31), "A", 170}},
         {{d(2010, 1, 1), d(2010, 7, 1), 2.0}, {d(2010, 7, 1), d(2010, 12, 31), 3.0}},
         {{"A", d(2010, 1, 1), d(2010, 7, 1), 30, 60}, {"A", d(2010, 7, 1), d(2010, 12, 31), 40, 120}}},
        {"half-year prices leave the first interval uncovered",
         {{d(2010, 1, 1), "A", 100}, {d(2010, 7, 1), "A", 130}, {d(2010, 12, 31), "A", 170}},
         {{d(2010, 1, 1), d(2010, 6, 30), 2.0}, {d(2010, 7, 1), d(2010, 12, 31), 3.0}},
         {{"A", d(2010, 1, 1), d(2010, 7, 1), 30, 0}, {"A", d(2010, 7, 1), d(2010, 12, 31), 40, 120}},
         1},
        {"price change between readings",
         {{d(2010, 1, 1), "A", 100}, {d(2010, 12, 31), "A", 170}},
         {{d(2010, 1, 1), d(2010, 3, 15), 2.0}, {d(2010, 3, 16), d(2010, 12, 31), 3.0}},
         {{"A", d(2010, 1, 1), d(2010, 12, 31), 70, 0}},
         1},
        {"equal prices merge across price lines",
         {{d(2010, 1, 1), "A", 100}, {d(2010, 7, 1), "A", 130}, {d(2010, 12, 31), "A", 170}},
         {{d(2010, 1, 1), d(2010, 7, 1), 2.5}, {d(2010, 7, 1), d(2010, 12, 31), 2.5}},
         {{"A", d(2010, 1, 1), d(2010, 12, 31), 70, 175}}},
        {"meter exchange keeps two lines",
         {{d(2010, 1, 1), "A", 100}, {d(2010, 7, 1), "A", 130, 3}, {d(2010, 7, 1), "B", 0, 1}, {d(2010, 12, 31), "B", 40}},
         {{d(2010, 1, 1), d(2010, 12, 31), 2.0}},
         {{"A", d(2010, 1, 1), d(2010, 7, 1), 30, 60}, {"B", d(2010, 7, 1), d(2010, 12, 31), 40, 80}}},
        {"interval from the previous year is left out",
         {{d(2009, 12, 31), "A", 90}, {d(2010, 6, 30), "A", 100}, {d(2010, 12, 31), "A", 110}},
         {{d(2009, 1, 1), d(2010, 12, 31), 2.0}},
         {{"A", d(2010, 6, 30), d(2010, 12, 31), 10, 20}}},
        {"a second reading on the same day ends nothing",
         {{d(2010, 1, 1), "A", 100}, {d(2010, 1, 1), "A", 101}, {d(2010, 12, 31), "A", 150}},
         {{d(2010, 1, 1), d(2010, 12, 31), 2.0}},
         {{"A", d(2010, 1, 1), d(2010, 12, 31), 49, 98}}},
        {"a single reading gives no line", {{d(2010, 3, 1), "A", 100}}, {{d(2010, 1, 1), d(2010, 12, 31), 2.0}}, {}},
        {"no price at all",
         {{d(2010, 1, 1), "A", 100}, {d(2010, 12, 31), "A", 110}},
         {},
         {{"A", d(2010, 1, 1), d(2010, 12, 31), 10, 0}},
         1},
        {"readings given out of order",
         {{d(2010, 12, 31), "A", 170}, {d(2010, 1, 1), "A", 100}, {d(2010, 7, 1), "A", 130}},
         {{d(2010, 1, 1), d(2010, 12, 31), 2.0}},
         {{"A", d(2010, 1, 1), d(2010, 12, 31), 70, 140}}},
    };
    for (const auto& c : cases) {
        // The fixture is set up once for the whole table, so readings, lines and prices of the
        // previous case have to go before the next one is filled in.
        water->ClearStavy();
        water->ClearVyuct();
        model.CenyList.Clear();
        for (const Reading& r : c.readings)
            water->AddStav(stav(r.date, QString::fromLatin1(r.serial), 1, r.value, r.kind));
        for (const Price& p : c.prices)
            addPrice(model, p.from, p.to, 1, p.price);
        // A fresh vector per case, because the calculation appends to it and does not clear it.
        std::vector<VodaProblem> problems;
        const TExMerac result = calc(&problems);
        EXPECT_EQ(result.IDcislo, -1) << c.name;
        EXPECT_FALSE(result.chybaPredpisu) << c.name;
        const auto rows = rowsOfKind(1);
        // ASSERT rather than EXPECT, since the loop below indexes both lists by the same position.
        ASSERT_EQ(rows.size(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->cislo, QString::fromLatin1(c.lines[i].serial)) << c.name << " " << i;
            EXPECT_EQ(rows[i]->od, c.lines[i].from) << c.name << " " << i;
            EXPECT_EQ(rows[i]->do_, c.lines[i].to) << c.name << " " << i;
            EXPECT_DOUBLE_EQ(rows[i]->spotreba, c.lines[i].consumption) << c.name << " " << i;
            EXPECT_DOUBLE_EQ(rows[i]->naklady, c.lines[i].cost) << c.name << " " << i;
            EXPECT_EQ(rows[i]->fs, 1) << c.name;
            EXPECT_EQ(rows[i]->odberMiesto, 1) << c.name;
        }
        // Any other kind of problem fails here as well; a case that expects none has uncovered at
        // 0.
        int uncovered = 0;
        for (const VodaProblem& p : problems) {
            EXPECT_EQ(p.kind, VodaProblem::UncoveredPeriod) << c.name;
            EXPECT_EQ(p.ownerIndex, 0) << c.name;
            ++uncovered;
        }
        EXPECT_EQ(uncovered, c.uncovered) << c.name;
    }
}

TEST_F(WaterBilling, AdditionalRowsFirstThenColdThenHotAndOldLinesReplaced)
{
    water->AddStav(stav(d(2010, 1, 1), "H", 2, 10));
    water->AddStav(stav(d(2010, 12, 31), "H", 2, 15));
    water->AddStav(stav(d(2010, 1, 1), "C", 1, 100));
    water->AddStav(stav(d(2010, 12, 31), "C", 1, 120));
    // A leftover cold line of an earlier run. Kinds 1 and 2 are removed before new lines are
    // built, so it must not be among the three rows at the end.
    TMeracVyuct stale;
    stale.druh = 1;
    stale.cislo = QStringLiteral("old");
    water->AddVyuct(stale);
    TMeracVyuct correction;
    // An additional cold-water row with negated dates and a wrong billing group. The calculation
    // has to put the group right first and then find the price: 3 * 2.0 = 6.
    correction.druh = 10;
    correction.od = -d(2010, 1, 1);
    correction.do_ = -d(2010, 12, 31);
    correction.spotreba = 3.0;
    correction.fs = 9;
    water->AddVyuct(correction);
    addPrice(model, d(2010, 1, 1), d(2010, 12, 31), 1, 2.0);
    addPrice(model, d(2010, 1, 1), d(2010, 12, 31), 2, 5.0);
    calc();
    ASSERT_EQ(water->vyuct.size(), 3u);
    EXPECT_EQ(water->vyuctPocet, 3);
    // The additional row stays where it was because new lines are appended behind it. Cold water
    // is built before hot, whatever the order of the readings: 20 * 2.0 = 40, then 5 * 5.0 = 25.
    EXPECT_EQ(water->vyuct[0].druh, 10);
    EXPECT_EQ(water->vyuct[0].fs, 1);
    EXPECT_DOUBLE_EQ(water->vyuct[0].naklady, 6.0);
    EXPECT_EQ(water->vyuct[1].druh, 1);
    EXPECT_DOUBLE_EQ(water->vyuct[1].naklady, 40.0);
    EXPECT_EQ(water->vyuct[2].druh, 2);
    EXPECT_DOUBLE_EQ(water->vyuct[2].naklady, 25.0);
}

TEST_F(WaterBilling, BeforeTwoThousandSevenAdditionalRowsKeepTheirValues)
{
    // One year below the limit of 2007, so the group of 9 and the cost of 33 must survive.
    // Repricing would have given group 1 and 3 * 5.0 = 15.
    model.ypx.rok = 2006;
    TMeracVyuct correction;
    correction.druh = 20;
    correction.od = -10.0;
    correction.do_ = -10.0;
    correction.spotreba = 3.0;
    correction.naklady = 33.0;
    correction.fs = 9;
    water->AddVyuct(correction);
    addPrice(model, d(2006, 1, 1), d(2006, 12, 31), 2, 5.0);
    CalcVoda(0, d(2006, 1, 1), d(2006, 12, 31), model);
    ASSERT_EQ(water->vyuct.size(), 1u);
    EXPECT_EQ(water->vyuct[0].fs, 9);
    EXPECT_DOUBLE_EQ(water->vyuct[0].naklady, 33.0);
}

TEST_F(WaterBilling, ASerialOfAnotherFlatLeavesNoMeterLines)
{
    const Najomnik& other = addOwner(model, 2, 5);
    VodaItems& otherWater = addWater(model, other);
    otherWater.AddStav(stav(d(2010, 1, 1), "X", 1, 1));
    water->AddStav(stav(d(2010, 1, 1), "A", 1, 100));
    water->AddStav(stav(d(2010, 12, 31), "A", 1, 120));
    // The same serial as in the other flat but for another medium. Serials are compared within a
    // medium, so the calculation goes ahead and builds a line for meter A.
    water->AddStav(stav(d(2010, 1, 1), "X", 2, 1));
    addPrice(model, d(2010, 1, 1), d(2010, 12, 31), 1, 2.0);
    EXPECT_EQ(calc().IDcislo, -1); // a hot-water X does not clash with a cold-water X

    // A single cold reading is enough for the clash; it need not form an interval.
    water->AddStav(stav(d(2010, 12, 31), "X", 1, 5));
    const TExMerac result = calc();
    EXPECT_EQ(result.IDcislo, 2);
    EXPECT_EQ(result.IDpor, 5);
    EXPECT_EQ(result.typ, 1);
    // The line of A from the first call is gone too: old lines are removed before the clash ends
    // the calculation.
    EXPECT_TRUE(rowsOfKind(1).empty());
    EXPECT_TRUE(rowsOfKind(2).empty());
}

TEST_F(WaterBilling, AFallingReadingLeavesNoMeterLinesAndIsReported)
{
    water->AddStav(stav(d(2010, 1, 1), "A", 1, 100));
    // Falls from 100 to 90 and rises again later. The fall between neighbours counts, although the
    // year as a whole shows a rise.
    water->AddStav(stav(d(2010, 6, 1), "A", 1, 90));
    water->AddStav(stav(d(2010, 12, 31), "A", 1, 120));
    water->AddStav(stav(d(2010, 1, 1), "H", 2, 1));
    water->AddStav(stav(d(2010, 12, 31), "H", 2, 2));
    addPrice(model, d(2010, 1, 1), d(2010, 12, 31), 1, 2.0);
    std::vector<VodaProblem> problems;
    const TExMerac result = calc(&problems);
    EXPECT_EQ(result.IDcislo, -1);
    EXPECT_FALSE(result.chybaPredpisu);
    // The hot meter is in order, but both media are tested before the first line is built, so a
    // fault in one leaves the flat without lines for either.
    EXPECT_TRUE(water->vyuct.empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, VodaProblem::FallingReading);
    EXPECT_EQ(problems[0].medium, 1);
    EXPECT_EQ(problems[0].cislo, QStringLiteral("A"));
    // The problem names the two neighbouring readings, not the billing period.
    EXPECT_EQ(problems[0].od, d(2010, 1, 1));
    EXPECT_EQ(problems[0].do_, d(2010, 6, 1));
}

TEST_F(WaterBilling, NoBillingGroupForWaterStopsAndKeepsTheLinesBuilt)
{
    // The new prescription has no hot-water item, so getPolozkaFS finds no billing group for
    // medium 2.
    model.PredpisyList.Clear();
    addPredpis(model.PredpisyList, *flat, d(2009, 1, 1), {group("Zálohy", {item("Studená voda", 3, 4, 10.0)})});
    water->AddStav(stav(d(2010, 1, 1), "C", 1, 100));
    water->AddStav(stav(d(2010, 12, 31), "C", 1, 120));
    water->AddStav(stav(d(2010, 1, 1), "H", 2, 10));
    water->AddStav(stav(d(2010, 12, 31), "H", 2, 15));
    addPrice(model, d(2010, 1, 1), d(2010, 12, 31), 1, 2.0);
    // Has to exist before calc runs so that it receives the notice.
    mesgo::ScriptedDialogs dialogs;
    std::vector<VodaProblem> problems;
    const TExMerac result = calc(&problems);
    EXPECT_TRUE(result.chybaPredpisu);
    EXPECT_TRUE(problems.empty()); // the notice is the report; no price line is missing
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Predpis záloh nemá nastavený typ položky pre SV alebo TUV. "
                                                      "Upravte nastavenie predpisu aby bol výpočet dokončený."));
    EXPECT_EQ(dialogs.shown()[0].kind, 5);
    // Cold water was finished before the hot interval stopped the calculation, and its line is
    // kept. The hot interval without a group is dropped.
    EXPECT_EQ(rowsOfKind(1).size(), 1u);
    EXPECT_TRUE(rowsOfKind(2).empty());
}

TEST_F(WaterBilling, NothingChangesWithoutAWaterItemOrWithANegativeIndex)
{
    // This owner gets index 1, behind the fixture's flat, and has no water item.
    const Najomnik& dry = addOwner(model, 3, 1);
    (void)dry;
    EXPECT_EQ(CalcVoda(1, d(2010, 1, 1), d(2010, 12, 31), model).IDcislo, -1);
    EXPECT_EQ(CalcVoda(-1, d(2010, 1, 1), d(2010, 12, 31), model).IDcislo, -1);
}

TEST(WaterBillingHouse, RebuildsTheHouseItemOfTheGroup)
{
    // There is no prescription in this model: the house takes its billing group from the argument.
    YpxModel model;
    model.ypx.rok = 2010;
    VodaItems& house = addHouseWater(model, 2);
    house.AddStav(stav(d(2010, 1, 1), "D", 1, 1000));
    house.AddStav(stav(d(2010, 12, 31), "D", 1, 1500));
    TMeracVyuct correction;
    correction.druh = 11;
    correction.od = -d(2010, 1, 1);
    correction.do_ = -d(2010, 12, 31);
    correction.spotreba = 4.0;
    house.AddVyuct(correction);
    // Two prices for the same days that differ in billing group. Group 2 gives 4 * 3.0 = 12 and
    // 500 * 3.0 = 1500; the price of group 1 would give 8 and 1000.
    addPrice(model, d(2010, 1, 1), d(2010, 12, 31), 1, 2.0, 1);
    addPrice(model, d(2010, 1, 1), d(2010, 12, 31), 1, 3.0, 2);
    const TExMerac result = CalcVodaDom(2, d(2010, 1, 1), d(2010, 12, 31), model);
    EXPECT_EQ(result.IDcislo, -1);
    EXPECT_EQ(result.IDpor, -1);
    EXPECT_EQ(result.typ, -1);
    EXPECT_FALSE(result.chybaPredpisu);
    ASSERT_EQ(house.vyuct.size(), 2u);
    EXPECT_EQ(house.vyuct[0].fs, 2);
    EXPECT_DOUBLE_EQ(house.vyuct[0].naklady, 12.0);
    EXPECT_EQ(house.vyuct[1].druh, 1);
    EXPECT_EQ(house.vyuct[1].fs, 2);
    EXPECT_DOUBLE_EQ(house.vyuct[1].naklady, 1500.0);

    const TExMerac none = CalcVodaDom(-1, d(2010, 1, 1), d(2010, 12, 31), model);
    EXPECT_EQ(none.IDcislo, -1);
    EXPECT_EQ(none.typ, -1);
    EXPECT_FALSE(none.chybaPredpisu);
}

TEST(WaterBillingSweep, StopsAtAMissingBillingGroupThenDoesTheHouses)
{
    YpxModel model;
    model.ypx.rok = 2010;
    // The entry of -1 stands for no billing group and is passed over by the sweep.
    model.ypx.fs = {1, -1};
    for (uint32_t id = 1; id <= 3; ++id) {
        const Najomnik& owner = addOwner(model, id, 1);
        // The second flat has no prescription, so the sweep stops at index 1 with the first flat
        // done and the third untouched.
        if (id != 2)
            addPredpis(model.PredpisyList, owner, d(2009, 1, 1), {group("Z", {item("SV", 3, 4, 1.0)})});
        VodaItems& water = addWater(model, owner);
        water.AddStav(stav(d(2010, 1, 1), QStringLiteral("M%1").arg(id), 1, 0));
        water.AddStav(stav(d(2010, 12, 31), QStringLiteral("M%1").arg(id), 1, 10));
    }
    VodaItems& house = addHouseWater(model, 1);
    house.AddStav(stav(d(2010, 1, 1), "D", 1, 0));
    house.AddStav(stav(d(2010, 12, 31), "D", 1, 40));
    addPrice(model, d(2010, 1, 1), d(2010, 12, 31), 1, 2.0);
    mesgo::ScriptedDialogs dialogs;
    const VodaSweepResult sweep = CalcVodaVsetko(model, d(2010, 1, 1), d(2010, 12, 31), true);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(sweep.stoppedAt, 1);
    EXPECT_TRUE(sweep.last.chybaPredpisu);
    EXPECT_EQ(model.VodaList.Items(0)->vyuct.size(), 1u);
    EXPECT_TRUE(model.VodaList.Items(2)->vyuct.empty());
    // The houses are calculated even after the flats have stopped: 40 * 2.0 = 80.
    ASSERT_EQ(house.vyuct.size(), 1u);
    EXPECT_DOUBLE_EQ(house.vyuct[0].naklady, 80.0);
}

TEST(WaterBillingSweep, SharedSerialStopsOnlyWhenAsked)
{
    YpxModel model;
    model.ypx.rok = 2010;
    for (uint32_t id = 1; id <= 3; ++id) {
        const Najomnik& owner = addOwner(model, id, 1);
        addPredpis(model.PredpisyList, owner, d(2009, 1, 1), {group("Z", {item("SV", 3, 4, 1.0)})});
        VodaItems& water = addWater(model, owner);
        // Flats 1 and 3 share serial M1, while flat 2 has a serial of its own. No prices are
        // entered, which does not keep lines from being built; they merely cost nothing.
        const QString serial = id == 3 ? QStringLiteral("M1") : QStringLiteral("M%1").arg(id);
        water.AddStav(stav(d(2010, 1, 1), serial, 1, 0));
        water.AddStav(stav(d(2010, 12, 31), serial, 1, 10));
    }
    VodaSweepResult sweep = CalcVodaVsetko(model, d(2010, 1, 1), d(2010, 12, 31), false);
    EXPECT_EQ(sweep.stoppedAt, -1);
    // Not stopping, it still names the first flat whose serial another uses.
    EXPECT_EQ(sweep.firstSharedAt, 0);
    EXPECT_EQ(sweep.firstShared.IDcislo, 3);
    EXPECT_EQ(sweep.firstShared.typ, 1);
    // The clash counts against both flats, so neither gets a line; the flat between them is billed
    // as usual.
    EXPECT_TRUE(model.VodaList.Items(0)->vyuct.empty());
    EXPECT_EQ(model.VodaList.Items(1)->vyuct.size(), 1u);
    EXPECT_TRUE(model.VodaList.Items(2)->vyuct.empty());
    // Runs on the model as the first sweep left it. The stop now comes at the first flat, so last
    // carries the clash that the earlier run put in firstShared.
    sweep = CalcVodaVsetko(model, d(2010, 1, 1), d(2010, 12, 31), true);
    EXPECT_EQ(sweep.stoppedAt, 0);
    EXPECT_EQ(sweep.last.IDcislo, 3);
}

// The sweep looks flats, water items and prescriptions up through indexes it
// builds once; the lines must be those of one call per flat.
TEST(WaterBillingSweep, GivesTheLinesOfOneCallPerFlat)
{
    // Fills two models alike, one for the sweep and one for the single calls, with data in which a
    // mixed-up index would show in the rows.
    auto build = [](YpxModel& model) {
        model.ypx.rok = 2010;
        model.ypx.fs = {1};
        for (uint32_t id = 1; id <= 6; ++id) {
            const Najomnik& owner = addOwner(model, id, id % 2);
            addPredpis(model.PredpisyList, owner, d(2009, 1, 1),
                       {group("Z", {item("SV", 3, 4, 1.0, 1, 1 + id % 2), item("TV", 4, 4, 1.0, 1, 1 + id % 2)})});
            // From here on the positions differ: owner index 4 belongs to water item 3. An index
            // that took one for the other would fail.
            if (id == 4)
                continue; // a flat without a water item
            VodaItems& water = addWater(model, owner);
            for (int medium : {1, 2}) {
                const QString serial = QStringLiteral("M%1-%2").arg(id).arg(medium);
                // Readings go in with the year's end first, so the sorting is exercised too.
                water.AddStav(stav(d(2010, 12, 31), serial, medium, 30.0 + id));
                water.AddStav(stav(d(2010, 1, 1), serial, medium, 1.0));
                water.AddStav(stav(d(2010, 6, 30), serial, medium, 10.0 + id));
            }
            TMeracVyuct correction;
            correction.druh = 20;
            correction.od = -d(2010, 1, 1);
            correction.do_ = -d(2010, 12, 31);
            correction.spotreba = 1.5;
            water.AddVyuct(correction);
        }
        // Prices double from group 1 to group 2, so a flat billed in the wrong group differs in
        // cost. Odd ids have group 2, even ones group 1.
        for (int fs : {1, 2}) {
            addPrice(model, d(2010, 1, 1), d(2010, 6, 30), 1, 2.0 * fs, fs);
            // Starts on the day the previous price ends, which is also a reading day, so both
            // half-year intervals are covered and the cold line splits there.
            addPrice(model, d(2010, 6, 30), d(2010, 12, 31), 1, 2.5 * fs, fs);
            addPrice(model, d(2010, 1, 1), d(2010, 12, 31), 2, 4.0 * fs, fs);
        }
    };
    YpxModel swept, single;
    build(swept);
    build(single);
    CalcVodaVsetko(swept, d(2010, 1, 1), d(2010, 12, 31), true);
    for (int i = 0; i < single.NajomniciList.Count(); ++i)
        CalcVoda(i, d(2010, 1, 1), d(2010, 12, 31), single);
    ASSERT_EQ(swept.VodaList.Count(), single.VodaList.Count());
    for (int w = 0; w < swept.VodaList.Count(); ++w) {
        const auto& a = swept.VodaList.Items(w)->vyuct;
        const auto& b = single.VodaList.Items(w)->vyuct;
        ASSERT_EQ(a.size(), b.size()) << w;
        EXPECT_EQ(a.size(), 4u) << w; // correction, cold water at two prices, hot water at one
        for (std::size_t r = 0; r < a.size(); ++r) {
            EXPECT_EQ(a[r].druh, b[r].druh);
            EXPECT_EQ(a[r].fs, b[r].fs);
            EXPECT_EQ(a[r].od, b[r].od);
            EXPECT_EQ(a[r].do_, b[r].do_);
            EXPECT_DOUBLE_EQ(a[r].spotreba, b[r].spotreba);
            EXPECT_DOUBLE_EQ(a[r].naklady, b[r].naklady);
        }
    }
}

TEST(NakladyMeracVyuct, PricesAHeatRow)
{
    YpxModel model;
    addPrice(model, d(2010, 1, 1), d(2010, 12, 31), 3, 12.5, 1, 2);
    TMeracVyuct row;
    row.druh = 3;
    row.od = d(2010, 1, 1);
    row.do_ = d(2010, 6, 30);
    row.spotreba = 4.0;
    // A stale cost that must be overwritten: 12.5 * 4 = 50.
    row.naklady = 99.0;
    EXPECT_DOUBLE_EQ(NakladyMeracVyuct(row, &model.CenyList), 12.5);
    EXPECT_DOUBLE_EQ(row.naklady, 50.0);
    row.spotreba = 0.0;
    // The return value is the unit price, so it stays 12.5 when nothing was consumed.
    EXPECT_DOUBLE_EQ(NakladyMeracVyuct(row, &model.CenyList), 12.5);
    EXPECT_DOUBLE_EQ(row.naklady, 0.0);
    row.fs = 2;
    row.spotreba = 4.0;
    // No price exists for group 2, which makes both the returned price and the row's cost zero.
    EXPECT_DOUBLE_EQ(NakladyMeracVyuct(row, &model.CenyList), 0.0);
    EXPECT_DOUBLE_EQ(row.naklady, 0.0);
}

} // namespace
