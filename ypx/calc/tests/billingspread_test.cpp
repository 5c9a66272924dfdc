// How the house's costs reach the flats: a quantity nobody entered, the
// person-month key of the water items, the payments of a billing shorter
// than the year, the house water of a billing period other than the data
// year, and the costs the flats' billings do not add up to.
#include "billingfixture.h"
#include "mesgo/scripteddialogs.h"
#include "ypx/calc/undistributed.h"
#include "ypx/calc/waterbilling.h"

namespace billingfixture {

namespace {

const QString kServicesGroup = QStringLiteral("Služby");
const QString kNotEntered = QStringLiteral(" - Spotreba nebola zadaná, položka je vyúčtovaná s nulovými nákladmi.");

double totalOf(const Association& a, const QString& name)
{
    double sum = 0.0;
    for (const auto& b : a.model.VyuctovaniaList)
        for (const Group& g : b->skupiny)
            for (const PolozkaPredpisu& p : g.polozky)
                if (p.nazov == name && p.cost() != -1.0)
                    sum += p.cost();
    return sum;
}

// One flat billed the repair fund, 100.00 prescribed for each month of 2010
// and paid on its 10th; the payment rows are the caller's to change and set.
std::vector<PlatbaLine> monthlyPayments(Association& a)
{
    a.billing(a.owner(1, 1), {group(kServicesGroup, {Association::billed(QStringLiteral("Fond opráv"), 6, 5)})});
    Platba& account = *a.model.PlatbyList.Items(0);
    std::vector<PlatbaLine> rows;
    for (int m = 1; m <= 12; ++m) {
        account.mesiace[std::size_t(m - 1)].predpis = 100.0;
        rows.push_back(fixtures::paymentRow(m, d(2010, m, 10), 100.0, QStringLiteral("Platba")));
    }
    return rows;
}

} // namespace

// The consumption step turns a fresh item's cost -1 into its quantity when
// the item is shown, as "not entered"; nothing typed, the flat owes nothing
// for it, exactly as when the item was never shown, and the log says why.
TEST(NotEnteredQuantity, BillsNothingAndIsTold)
{
    struct Case {
        const char* name;
        int typ, mj;
        double houseCosts, houseQuantity;
    };
    const Case cases[] = {
        {"Teplá voda", 4, 6, 3000.0, 0.0},   // per person-month
        {"Studená voda", 3, 4, 835.0, 300.0}, // per m3 over the house's m3
        {"Teplo", 5, 3, 7560.0, 1260.0},     // per m2 over the house's m2
        {"Teplo byt", 5, 5, 900.0, 0.0},     // the flat's cost typed
        {"Voda byt", 3, 5, 900.0, 0.0},      // the flat's cost typed
        {"Odpad", 2, 10, -1.0, 0.0},         // an amount per flat
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        for (const double quantity : {-1.0, 0.0}) {
            Association a;
            for (uint32_t i = 0; i < 3; ++i)
                a.billing(a.owner(i + 1, int(i + 1), 50.0f), {group(kServicesGroup, {Association::billed(name, c.typ, c.mj, quantity)})},
                          24);
            a.houseItem(name, c.typ, c.mj, c.houseCosts, 12, c.houseQuantity);
            a.calcAll();
            for (int i = 0; i < 3; ++i) {
                const Predpis& b = a.billingOf(i);
                const PolozkaPredpisu& p = Association::itemOf(b, name);
                EXPECT_EQ(p.cost(), 0.0) << c.name << ' ' << quantity << ' ' << i;
                EXPECT_EQ(p.quantity(), 0.0) << c.name << ' ' << quantity << ' ' << i;
                EXPECT_EQ(b.naklady, 0.0) << c.name << ' ' << quantity << ' ' << i;
                EXPECT_TRUE(a.log.lines.contains(QStringLiteral("- [Info-Byt %1] Položka ").arg(i + 1) + name + kNotEntered))
                    << c.name << ' ' << quantity << ' ' << i << ' ' << a.log.lines.join(QLatin1Char('\n')).toStdString();
            }
        }
    }
}

TEST(NotEnteredQuantity, WaterShareCountsItAsNoWater)
{
    Association a;
    const double cold[] = {-1.0, 30.0, 70.0};
    for (uint32_t i = 0; i < 3; ++i)
        a.billing(a.owner(i + 1, int(i + 1)), {group(kServicesGroup, {Association::billed(QStringLiteral("Studená voda"), 3, 4, cold[i]),
                                                                Association::billed(QStringLiteral("Ohrev"), 10, 4)})});
    a.houseItem(QStringLiteral("Ohrev"), 10, 4, 300.0, 12);
    a.calcAll();
    // 300.00 over the 100 m3 entered: 3.00 a m3; the flat without water 0.
    EXPECT_EQ(Association::itemOf(a.billingOf(0), QStringLiteral("Ohrev")).cost(), 0.0);
    EXPECT_DOUBLE_EQ(Association::itemOf(a.billingOf(1), QStringLiteral("Ohrev")).cost(), 90.0);
    EXPECT_DOUBLE_EQ(Association::itemOf(a.billingOf(2), QStringLiteral("Ohrev")).cost(), 210.0);
}

// Water billed per person-month is divided by the house's person-months of
// the item as the house totals hold them, as water per m3 by the house's
// m3; with none entered, by the flats' quantities, so that the flats add up
// to the house's costs even where a flat's quantity is not its billing's
// person-month count. A house figure typed apart from the flats' is what
// the costs are divided by: the flats do not pay the share of months the
// house counts and no flat is billed for.
TEST(PersonMonthWater, DividedByTheHouseFigureOrTheFlatsQuantities)
{
    struct Case {
        const char* name;
        double houseQuantity;
        double unitPrice;
        double costs[3];
    } const cases[] = {
        // By hand: 600.00 / (10 + 20 + 30) = 10.000 a person-month.
        {"none entered", 0.0, 10.0, {100.0, 200.0, 300.0}},
        {"the flats' sum", 60.0, 10.0, {100.0, 200.0, 300.0}},
        // By hand: 600.00 / 72 = 8.333; 10 x 8.333 = 83.33, 20 x 8.333 =
        // 166.66, 30 x 8.333 = 249.99.
        {"typed apart", 72.0, 8.333, {83.33, 166.66, 249.99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Association a;
        const double quantities[] = {10.0, 20.0, 30.0};
        for (uint32_t i = 0; i < 3; ++i)
            a.billing(a.owner(i + 1, int(i + 1)),
                      {group(kServicesGroup, {Association::billed(QStringLiteral("Teplá voda"), 4, 6, quantities[i])})}, 24);
        a.houseItem(QStringLiteral("Teplá voda"), 4, 6, 600.0, 12, c.houseQuantity);
        a.calcAll();
        for (int i = 0; i < 3; ++i) {
            const PolozkaPredpisu& p = Association::itemOf(a.billingOf(i), QStringLiteral("Teplá voda"));
            EXPECT_DOUBLE_EQ(p.unitPrice(), c.unitPrice) << i;
            EXPECT_DOUBLE_EQ(p.cost(), c.costs[i]) << i;
        }
        EXPECT_NEAR(totalOf(a, QStringLiteral("Teplá voda")), c.costs[0] + c.costs[1] + c.costs[2], 1e-9);
    }
}

// A billing of January to June counts what was paid for those months: the
// advances for July to December belong to the next billing.
TEST(HalfYearBilling, PaymentsOfThePeriodsMonthsOnly)
{
    Association a;
    std::vector<PlatbaLine> rows = monthlyPayments(a);
    // What was paid in July for June still counts for June.
    rows[6].mesiac = 6;
    a.model.PlatbyList.Items(0)->setPlatby(rows);
    a.data.datumOd = d(2010, 1, 1);
    a.data.datumDo = d(2010, 6, 30);
    a.calc(0);
    const Predpis& b = a.billingOf(0);
    // By hand: six payments of 100.00 for January to June and July's paid
    // for June: 700.00.
    EXPECT_DOUBLE_EQ(b.zaplatene, 700.0);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_DOUBLE_EQ(b.mesiace[std::size_t(m - 1)].a, m < 6 ? 100.0 : m == 6 ? 200.0 : 0.0) << m;
        EXPECT_DOUBLE_EQ(b.mesiace[std::size_t(m - 1)].b, m <= 6 ? 100.0 : 0.0) << m;
    }
}

// A billing from July to June of the data year's file: the payments of the
// data year count for January to June only; a payment dated in July of the
// data year names a month after the period even though July of the year
// before is in it.
TEST(YearEndBilling, PaymentsOfThePeriodsMonthsInTheirYears)
{
    Association a;
    std::vector<PlatbaLine> rows = monthlyPayments(a);
    // Paid in the year before for its December: in the period.
    rows.push_back(fixtures::paymentRow(12, d(2009, 12, 15), 40.0, QStringLiteral("Platba")));
    // Paid in the year before for its March: before the period.
    rows.push_back(fixtures::paymentRow(3, d(2009, 3, 15), 70.0, QStringLiteral("Platba")));
    a.model.PlatbyList.Items(0)->setPlatby(rows);
    a.data.datumOd = d(2009, 7, 1);
    a.data.datumDo = d(2010, 6, 30);
    a.calc(0);
    const Predpis& b = a.billingOf(0);
    // By hand: 6 x 100.00 for January to June 2010 and 40.00 for December
    // 2009: 640.00.
    EXPECT_DOUBLE_EQ(b.zaplatene, 640.0);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_DOUBLE_EQ(b.mesiace[std::size_t(m - 1)].a, m <= 6 ? 100.0 : m == 12 ? 40.0 : 0.0) << m;
    }
    EXPECT_DOUBLE_EQ(b.zostatok, b.zaplatene - b.naklady);
}

// Heat for hot water, and an item spread by the house's water, divided by
// the house's water of a billing period other than the data year: every
// flat's lines are of that period before the house total is taken, whatever
// the owners' order.
TEST(HotWaterOfThePeriod, EveryFlatTheSameUnitPrice)
{
    const std::vector<int> orders[] = {{0, 1, 2}, {2, 1, 0}, {1}};
    for (const std::vector<int>& order : orders) {
        SCOPED_TRACE(order.front());
        Association a;
        mesgo::ScriptedDialogs dialogs;
        const QString ttv = QStringLiteral("Ohrev TÚV");
        const QString tz = QStringLiteral("Cirkulácia");
        const double halfYear[] = {10.0, 5.0, 15.0};
        addPrice(a.model, d(2010, 1, 1), d(2010, 12, 31), 2, 4.0);
        for (uint32_t i = 0; i < 3; ++i) {
            Najomnik& n = a.owner(i + 1, int(i + 1));
            addPredpis(a.model.PredpisyList, n, d(2010, 1, 1),
                       {group(kServicesGroup, {item(QStringLiteral("Teplá voda"), 4, 4, 20.0, -1), item(ttv, 8, 1, 15.0, -1)})});
            VodaItems& water = addWater(a.model, n);
            const QString serial = QStringLiteral("T%1").arg(i + 1);
            water.AddStav(stav(d(2010, 1, 1), serial, 2, 100.0));
            water.AddStav(stav(d(2010, 6, 30), serial, 2, 100.0 + halfYear[i]));
            water.AddStav(stav(d(2010, 12, 31), serial, 2, 100.0 + 3 * halfYear[i]));
            a.billing(n, {group(kServicesGroup, {Association::billed(QStringLiteral("Teplá voda"), 4, 4, -40.0),
                                         Association::billed(ttv, 8, 1), Association::billed(tz, 10, 4)})});
        }
        // The flats' lines as loading the file leaves them: of the data year.
        CalcVodaVsetko(a.model, d(2010, 1, 1), d(2010, 12, 31), false);
        a.houseItem(ttv, 8, 101, 600.0, 6, 100.0);
        a.houseItem(tz, 10, 4, 300.0, 6);
        a.data.datumOd = d(2010, 1, 1);
        a.data.datumDo = d(2010, 6, 30);
        // The flats in the order given, or one flat alone.
        TVyuctVypocet run(a.prepared(), Association::kDate());
        for (int i : order)
            run.CalcVyuct(i);
        // By hand: the first half year's hot water is 10 + 5 + 15 = 30 m3, so
        // 600.00 / 30 = 20.000 a m3 of heat for hot water and 300.00 / 30 =
        // 10.000 a m3 of the item spread by the house's water.
        for (int i : order) {
            const PolozkaPredpisu& p = Association::itemOf(a.billingOf(i), ttv);
            EXPECT_DOUBLE_EQ(p.unitPrice(), 20.0) << i;
            EXPECT_DOUBLE_EQ(p.quantity(), halfYear[i]) << i;
            EXPECT_DOUBLE_EQ(p.cost(), 20.0 * halfYear[i]) << i;
            const PolozkaPredpisu& share = Association::itemOf(a.billingOf(i), tz);
            EXPECT_DOUBLE_EQ(share.datum, 10.0) << i;
            EXPECT_DOUBLE_EQ(share.naklady, 10.0 * halfYear[i]) << i;
        }
        if (order.size() == 3) {
            EXPECT_DOUBLE_EQ(totalOf(a, ttv), 600.0);
            EXPECT_DOUBLE_EQ(totalOf(a, tz), 300.0);
        }
        EXPECT_TRUE(dialogs.shown().empty());
    }
}

// The house costs that the flats' billings do not add up to, item by item.
TEST(UndistributedCosts, ItemsTheFlatsMiss)
{
    struct Case {
        const char* name;
        int typ, mj;
        double house;
        double flats[3];
        double quantities[3];
        bool told;
    };
    const Case cases[] = {
        {"Výťah", 9, 6, 600.0, {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, true},            // nobody has the lift
        {"Teplo", 5, 3, 7560.0, {3000.0, 2080.0, 2100.0}, {500, 370, 390}, true}, // months cut off
        {"Upratovanie", 2, 6, 1080.0, {480.0, 240.0, 360.0}, {24, 12, 18}, false},
        {"Voda", 3, 4, 1000.0, {333.30, 333.30, 333.30}, {100, 100, 100}, false}, // 3.333 a m3
        {"Teplá voda", 4, 6, 1336.0, {500.0, 500.0, 400.0}, {10, 10, 8}, true},   // more than the house's
        {"Kúrenie", 5, 3, -1.0, {100.0, 100.0, 100.0}, {1, 1, 1}, false},          // no house costs entered
        {"Fond opráv", 6, 5, 900.0, {100.0, 100.0, 100.0}, {0, 0, 0}, false},      // costs what was paid
        {"Odpad", 2, 10, 900.0, {100.0, 100.0, 100.0}, {0, 0, 0}, false},          // entered per flat
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        Association a;
        for (uint32_t i = 0; i < 3; ++i) {
            PolozkaPredpisu p = Association::billed(name, c.typ, c.mj, c.quantities[i]);
            p.cost() = c.flats[i];
            a.billing(a.owner(i + 1, int(i + 1)), {group(kServicesGroup, {p})});
        }
        a.houseItem(name, c.typ, c.mj, c.house, 12);
        const std::vector<TNerozuctovane> found =
            nerozuctovaneNaklady(a.house, &a.model.NajomniciList, &a.model.VyuctovaniaList, Association::kDate());
        ASSERT_EQ(found.size(), c.told ? 1u : 0u) << c.name;
        if (c.told) {
            EXPECT_EQ(found[0].nazov, name);
            EXPECT_DOUBLE_EQ(found[0].domu, c.house);
            EXPECT_DOUBLE_EQ(found[0].bytom, c.flats[0] + c.flats[1] + c.flats[2]);
        }
    }
}

// A cost typed per flat stays when the billing is computed again, as an edit
// does, without the item shown in the consumption step in between.
TEST(CostPerFlat, KeptWhenComputedAgain)
{
    struct Case {
        const char* name;
        int typ;
    };
    const Case cases[] = {{"Teplo", 5}, {"Studená voda", 3}, {"Teplá voda", 4}, {"Odpad", 2}};
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        const int unit = c.typ == 2 ? 10 : 5;
        Association a;
        a.billing(a.owner(1, 1), {group(kServicesGroup, {Association::billed(name, c.typ, unit, 900.0)})});
        for (int run = 1; run <= 2; ++run) {
            a.calcAll();
            const PolozkaPredpisu& p = Association::itemOf(a.billingOf(0), name);
            EXPECT_DOUBLE_EQ(p.cost(), 900.0) << c.name << " run " << run;
            EXPECT_DOUBLE_EQ(a.billingOf(0).naklady, 900.0) << c.name << " run " << run;
        }
    }
}

} // namespace billingfixture
