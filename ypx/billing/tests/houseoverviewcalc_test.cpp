// The house overview's calculations on a house whose sums are worked out by
// hand: a billing's items summed per group over the flats, water from meters
// and from the house total, the heat for hot water in its two components,
// the flats' balances; and the advances prescribed over a period.
#include "ypx/billing/houseoverviewcalc.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "testsupport/fixtures/housebilling.h"
#include "testsupport/fixtures/records.h"

#include <gtest/gtest.h>

namespace {

class HouseOverviewCalc : public ::testing::Test {
protected:
    HouseOverviewCalc() { housebilling::build(model); }

    const PolozkaPredpisu& row(const QString& group, const QString& name) const
    {
        for (const Group& g : work.skupiny)
            if (g.nazov == group)
                for (const PolozkaPredpisu& p : g.polozky)
                    if (p.nazov == name)
                        return p;
        ADD_FAILURE() << "no row " << group.toStdString() << " / " << name.toStdString();
        static const PolozkaPredpisu none;
        return none;
    }

    YpxModel model;
    TPredpis work;
};

struct Expected {
    const char* group;
    const char* name;
    int unit;
    double quantity, unitPrice, advances, costs;
};

TEST_F(HouseOverviewCalc, BillingRowsEqualTheSumsWorkedOutByHand)
{
    CalcStatDomu(housebilling::billingDate(), model, work);

    QStringList groups;
    for (const Group& g : work.skupiny)
        groups << g.nazov;
    EXPECT_EQ(groups, (QStringList{QStringLiteral("Služby"), QStringLiteral("Vchod B"), QStringLiteral("Fond"),
                                   QStringLiteral("Mimoriadne položky")}));
    QStringList names;
    for (const PolozkaPredpisu& p : work.skupiny[0].polozky)
        names << p.nazov;
    EXPECT_EQ(names, (QStringList{QStringLiteral("Upratovanie"), QStringLiteral("Studená voda"),
                                  QStringLiteral("Teplá voda"), QStringLiteral("Ohrev TÚV - Základná zl."),
                                  QStringLiteral("Ohrev TÚV - Spotrebná zl."), QStringLiteral("Výťah")}));

    const Expected expected[] = {
        // Items of one name in two groups: each group's own flats only.
        {"Služby", "Upratovanie", 6, 24 + 12 + 6, 50.0 / 24, 60 + 40 + 20, 50 + 30 + 15},
        {"Vchod B", "Upratovanie", 6, 12 + 6, 10.0 / 12, 12 + 6, 10 + 5},
        // Cold water from each flat's meter rows, its correction included;
        // the last flat's price stays.
        {"Služby", "Studená voda", 4, 30 + 20 + 12, 24.0 / 12, 100 + 70 + 50, 60 + 40 + 24},
        // Hot water by the marker: the house's 20 m3 once, not once a flat.
        {"Služby", "Teplá voda", 4, 20, 5, 80 + 60 + 40, 50 + 30 + 20},
        // The basic component of kWh, GJ and MWh rows alike, shown in kWh
        // (the first flat's unit); 30 % of the advances.
        {"Služby", "Ohrev TÚV - Základná zl.", 204, 100 + 1.5 + 0.2, 10 / 0.2, 0.3 * (120 + 90 + 60), 20 + 15 + 10},
        {"Služby", "Ohrev TÚV - Spotrebná zl.", 4, 200 + 3 + 0.5, 25 / 0.5, 0.7 * (120 + 90 + 60), 40 + 30 + 25},
        // The lift by usable area: the house's area, whatever the flats hold.
        {"Služby", "Výťah", 3, 150, 25.0 / 60, 30 + 20 + 10, 25 + 15 + 8},
        {"Fond", "Fond opráv", 5, 3, 240.0, 600, 600},
        {"Mimoriadne položky", "Oprava strechy", -1, 0, -1, 0, 90},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const PolozkaPredpisu& p = row(QString::fromUtf8(e.group), QString::fromUtf8(e.name));
        EXPECT_EQ(p.mj, e.unit);
        EXPECT_DOUBLE_EQ(p.zaloha, e.quantity);
        EXPECT_DOUBLE_EQ(p.datum, e.unitPrice);
        EXPECT_DOUBLE_EQ(p.suma, e.advances);
        EXPECT_DOUBLE_EQ(p.naklady, e.costs);
    }
}

TEST_F(HouseOverviewCalc, BalancesAreTotalledAndAMissingOneIsStored)
{
    const THouseBillingTotals t = CalcStatDomu(housebilling::billingDate(), model, work);
    // Flat 1: paid 650 - costs 590 + previous year's 100 - 120 + settled 30
    // - fees 5 = 65 (its 13th payment of the same purpose does not count);
    // flat 2 keeps its stored -45; flat 3 works out at 0, an overpayment.
    EXPECT_DOUBLE_EQ(t.preplatky, 65.0);
    EXPECT_DOUBLE_EQ(t.nedoplatky, -45.0);
    EXPECT_DOUBLE_EQ(t.platby, 650.0 + 400.0 + 300.0);
    EXPECT_DOUBLE_EQ(t.minule, -20.0 + 30.0);
    EXPECT_DOUBLE_EQ(model.VyuctovaniaList.Items(0)->zostatok, 65.0);
    EXPECT_DOUBLE_EQ(model.VyuctovaniaList.Items(1)->zostatok, -45.0);

    // Computing again gives the same, from the stored balance now.
    TPredpis again;
    const THouseBillingTotals t2 = CalcStatDomu(housebilling::billingDate(), model, again);
    EXPECT_DOUBLE_EQ(t2.preplatky, 65.0);
    EXPECT_EQ(again.skupiny.size(), work.skupiny.size());
}

TEST_F(HouseOverviewCalc, ADateWithoutBillingsLeavesTheWorkObjectEmpty)
{
    work.AddGroup(fixtures::group(QStringLiteral("staré")));
    const THouseBillingTotals t = CalcStatDomu(fixtures::day(2011, 1, 21), model, work);
    EXPECT_TRUE(work.skupiny.empty());
    EXPECT_EQ(t.preplatky, 0.0);
    EXPECT_EQ(t.nedoplatky, 0.0);
}

TEST_F(HouseOverviewCalc, WithoutWaterItemsAMarkerAddsNothingAndClearsThePrice)
{
    model.VodaList.Clear();
    CalcStatDomu(housebilling::billingDate(), model, work);
    const PolozkaPredpisu& hot = row(QStringLiteral("Služby"), QStringLiteral("Teplá voda"));
    EXPECT_EQ(hot.zaloha, 0.0);
    EXPECT_EQ(hot.datum, 0.0);
    EXPECT_DOUBLE_EQ(hot.suma, 180.0);
}

// The basic component's row reads in the unit of the first flat's basic row.
TEST_F(HouseOverviewCalc, TheBasicRowGivesTheComponentItsHouseUnit)
{
    const struct {
        const char* name;
        int unit;
    } cases[] = {{"BasickWh", 204}, {"BasicGJ", 104}, {"BasicMWh", 1104}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Predpis& first = *model.VyuctovaniaList.Items(0);
        std::vector<TMeracVyuct> rows = first.meracVyuct;
        for (TMeracVyuct& r : rows)
            if (r.cislo.startsWith(QLatin1String("Basic")))
                r.cislo = QString::fromLatin1(c.name);
        first.setMeracVyuct(rows);
        CalcStatDomu(housebilling::billingDate(), model, work);
        EXPECT_EQ(row(QStringLiteral("Služby"), QStringLiteral("Ohrev TÚV - Základná zl.")).mj, c.unit);
    }
}

TEST_F(HouseOverviewCalc, HeatWithoutItsMeterRowsStaysOneRow)
{
    for (const auto& b : model.VyuctovaniaList) {
        std::vector<TMeracVyuct> rows;
        for (const TMeracVyuct& r : b->meracVyuct)
            if (r.druh != 4)
                rows.push_back(r);
        b->setMeracVyuct(rows);
    }
    CalcStatDomu(housebilling::billingDate(), model, work);
    const PolozkaPredpisu& heat = row(QStringLiteral("Služby"), QStringLiteral("Ohrev TÚV"));
    EXPECT_DOUBLE_EQ(heat.suma, 270.0);
    EXPECT_DOUBLE_EQ(heat.naklady, 140.0);
    EXPECT_EQ(work.skupiny[0].polozky.size(), 5u);
}

// Without the split of the heat for hot water each component sums all the
// flat's heat rows as a water row would, with the item's own advances.
TEST_F(HouseOverviewCalc, WithoutTheHeatSplitBothComponentsSumEveryHeatRow)
{
    model.ypx.zakon630 = false;
    CalcStatDomu(housebilling::billingDate(), model, work);
    for (const char* name : {"Ohrev TÚV - Základná zl.", "Ohrev TÚV - Spotrebná zl."}) {
        SCOPED_TRACE(name);
        const PolozkaPredpisu& p = row(QStringLiteral("Služby"), QString::fromUtf8(name));
        EXPECT_DOUBLE_EQ(p.zaloha, 300 + 4.5 + 0.7);
        EXPECT_DOUBLE_EQ(p.datum, 35 / 0.7);
        EXPECT_DOUBLE_EQ(p.suma, 120 + 90 + 60);
        EXPECT_DOUBLE_EQ(p.naklady, 60 + 45 + 35);
        EXPECT_EQ(p.mj, 4);
    }
}

TEST_F(HouseOverviewCalc, AdvancesOverAPeriodSumEveryOwnersPrescription)
{
    std::vector<int> steps;
    const double total = CalcSumarZaloh(fixtures::day(2010, 1, 1), fixtures::day(2010, 12, 31), model, work,
                                        [&](int step) { steps.push_back(step); });
    EXPECT_EQ(steps, (std::vector<int>{20, 30, 40}));
    EXPECT_DOUBLE_EQ(row(QStringLiteral("Služby"), QStringLiteral("Upratovanie")).suma, 5.0 * 12 * 3);
    EXPECT_DOUBLE_EQ(row(QStringLiteral("Vchod B"), QStringLiteral("Upratovanie")).suma, 1.0 * 12 * 2);
    EXPECT_DOUBLE_EQ(row(QStringLiteral("Fond"), QStringLiteral("Fond opráv")).suma, 20.0 * 12 * 3);
    EXPECT_DOUBLE_EQ(total, (5 + 10 + 8 + 12 + 3 + 20) * 36.0 + 24.0);

    // Three months of spring are a quarter of it; a period turned round
    // gives nothing.
    EXPECT_DOUBLE_EQ(CalcSumarZaloh(fixtures::day(2010, 3, 1), fixtures::day(2010, 5, 31), model, work),
                     ((5 + 10 + 8 + 12 + 3 + 20) * 36.0 + 24.0) / 4);
    EXPECT_EQ(CalcSumarZaloh(fixtures::day(2010, 6, 1), fixtures::day(2010, 2, 28), model, work), 0.0);
}

} // namespace

TEST(HouseOverviewMarkers, NotEnteredAndLinkedQuantitiesAddNothingToTheHouse)
{
    // Thirteen flats of a new billing: heating not entered (-1) in twelve of
    // them, 2,5 GJ in one; cleaning by person-months, linked to the heat
    // table in one flat (-50). The house holds what the flats hold.
    YpxModel model;
    model.ypx.rok = 2010;
    const double date = fixtures::day(2011, 1, 20);
    for (uint32_t i = 1; i <= 13; ++i) {
        fixtures::addFlatOwner(model, i, 1, int32_t(i), 1, 1, QStringLiteral("Meno"), QStringLiteral("Priezvisko"),
                               fixtures::day(2000, 1, 1));
        auto billing = std::make_unique<Predpis>();
        billing->id = i;
        billing->idPor = 1;
        billing->datum = date;
        billing->zostatok = 1.0;
        PolozkaPredpisu heat = fixtures::item(QStringLiteral("Kúrenie"), 5, 1, 12, 40.0);
        heat.zaloha = i == 5 ? 2.5 : -1.0;
        heat.naklady = 30.0;
        PolozkaPredpisu cleaning = fixtures::item(QStringLiteral("Upratovanie"), 2, 6, 12, 10.0);
        cleaning.zaloha = i == 7 ? -50.0 : 12.0;
        billing->skupiny.push_back(fixtures::group(QStringLiteral("Zálohy"), {heat, cleaning}));
        model.VyuctovaniaList.Add(std::move(billing));
    }
    TPredpis work;
    CalcStatDomu(date, model, work);
    ASSERT_EQ(work.skupiny.size(), 1u);
    const std::vector<PolozkaPredpisu>& rows = work.skupiny[0].polozky;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].nazov, QStringLiteral("Kúrenie"));
    EXPECT_DOUBLE_EQ(rows[0].zaloha, 2.5);
    EXPECT_DOUBLE_EQ(rows[0].naklady, 13 * 30.0);
    EXPECT_DOUBLE_EQ(rows[1].zaloha, 12 * 12.0);

    // A billing just prepared: nothing entered anywhere gives no quantity.
    for (auto& billing : model.VyuctovaniaList)
        billing->skupiny[0].polozky[0].zaloha = -1.0;
    CalcStatDomu(date, model, work);
    EXPECT_DOUBLE_EQ(work.skupiny[0].polozky[0].zaloha, 0.0);
}
