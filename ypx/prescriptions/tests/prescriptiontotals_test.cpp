/*
 * Verifies how prescription items turn into money: a quantity from the owner's data times a price,
 * rounded by currency, summed per prescription and spread over the twelve months of the data year.
 * Small cases check single lines and quantities first; later ones run PrescriptionTotals over the
 * whole list, the sweep that fills the payment accounts, and the caption for the edited
 * prescription. The tests share a fixture whose settings they change midway, so the currency in
 * force depends on the lines before an expectation.
 */
#include "ypx/prescriptions/prescriptiontotals.h"

#include "common/model/konstanty.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"

#include <gtest/gtest.h>

namespace {

double d(int year, int month, int day)
{
    return tdate::encode(year, month, day);
}

// With idKonst -1 the item has no link and suma is its price. With a link, the price comes from
// the constant and suma is ignored.
PolozkaPredpisu item(int kluc, double suma, int idKonst = -1)
{
    PolozkaPredpisu p;
    p.nazov = QStringLiteral("Položka");
    p.kluc = kluc;
    p.suma = suma;
    p.idKonst = idKonst;
    return p;
}

// Starts with the data year 2009, crowns as the main currency, one registered owner and the
// constant 7 priced at 1.23.
class Totals : public ::testing::Test {
protected:
    Totals()
    {
        model.ypx.rok = 2009;
        // 0 selects crowns, 1 euro. Both the line and the total round differently in the two.
        model.ypx.hlavnaMena = 0;
        owner = addOwner(1, 1);
        CGroup constants;
        constants.nazov = QStringLiteral("Ceny");
        model.konstanty->AddGroup(constants);
        model.konstanty->AddKonstanta(0, {7, QStringLiteral("Fond opráv"), 1.23});
    }
    // Adds the owner and his payment account together, because the two lists are matched by index;
    // adding one without the other would shift the amounts of later owners.
    Najomnik* addOwner(uint32_t id, uint32_t idPor)
    {
        auto o = std::make_unique<Najomnik>();
        o->id = id;
        o->idPor = idPor;
        // Marks the owner as still registered. A real date here would take him out of the sum of
        // shares.
        o->odhlasenyK = -1.0;
        // Taken before the move, which leaves o empty. The owner itself stays where it is on the
        // heap.
        Najomnik* ref = o.get();
        model.NajomniciList.Add(std::move(o));
        model.PlatbyList.Add(std::make_unique<Platba>());
        return ref;
    }
    // Appends a prescription with one group. The id and idPor pair ties it to its owner, and the
    // list keeps the order of the calls, which some tests deliberately make differ from the order
    // of dates.
    Predpis& addPredpis(const Najomnik& o, double datum, std::vector<PolozkaPredpisu> items)
    {
        auto p = std::make_unique<Predpis>();
        p->id = o.id;
        p->idPor = o.idPor;
        p->datum = datum;
        Group g;
        g.nazov = QStringLiteral("Zálohy");
        for (const auto& i : items)
            g.AddPolozka(i);
        p->skupiny.push_back(g);
        Predpis& ref = *p;
        model.PredpisyList.Add(std::move(p));
        return ref;
    }
    // Points at the fixture's own settings, so a later change to model.ypx takes effect in the
    // next call. It sets no more than settings and constants; the test of shares uses
    // predpisPricing(model) instead.
    PredpisPricing pricing() const
    {
        PredpisPricing p;
        p.ypx = &model.ypx;
        p.konstanty = model.konstanty.get();
        return p;
    }
    // A refDate of -1.0 stands for 1 January 2009.
    double line(const PolozkaPredpisu& p, double refDate = -1.0) const
    {
        return linePredpisu(p, *owner, refDate == -1.0 ? d(2009, 1, 1) : refDate, pricing());
    }
    YpxModel model;
    Najomnik* owner = nullptr;
};

TEST_F(Totals, LinkedAreaItemRoundedUpToATenthInCrowns)
{
    owner->plochaUP = 45.67f;
    // The 999.0 must be ignored in favour of the constant: 45.67 × 1.23 = 56.1741. In crowns the
    // line goes up to 56.2 and the total up to 57; in euro the line stays unrounded and the total
    // goes to cents, 56.17.
    const PolozkaPredpisu linked = item(kKlucUP, 999.0, 7);
    EXPECT_DOUBLE_EQ(line(linked), 56.2);
    EXPECT_DOUBLE_EQ(roundTotal(56.2, model.ypx), 57.0);
    model.ypx.hlavnaMena = 1;
    EXPECT_NEAR(line(linked), 56.1741, 1e-9);
    EXPECT_DOUBLE_EQ(roundTotal(56.1741, model.ypx), 56.17);
}

TEST_F(Totals, ExactMultiplesAreNotRoundedUpFurther)
{
    // Areas are floats, so 1.1f × 10 is slightly more than 11 once widened to double. Plain
    // rounding up would make that 11.1. Real fractions must still go up: 60.3 × 0.1 = 6.03 gives
    // 6.1.
    const struct {
        float area;
        double price;
        double line;
    } cases[] = {
        {1.1f, 10.0, 11.0}, {2.2f, 5.0, 11.0}, {0.7f, 10.0, 7.0}, {4.35f, 2.0, 8.7},
        {60.3f, 0.1, 6.1},  {33.3f, 3.0, 99.9}, {10.01f, 1.0, 10.1}, {0.3f, 0.1, 0.1},
    };
    for (const auto& c : cases) {
        owner->plochaCP = c.area;
        EXPECT_DOUBLE_EQ(line(item(kKlucCP, c.price)), c.line) << c.area << " x " << c.price;
    }
    // Totals go up to whole crowns, but a sum that is whole apart from floating-point noise, such
    // as 3 × 1.1 + 0.7, must not gain another crown.
    const double totals[][2] = {{11.0, 11.0}, {0.1 + 0.2 + 0.7, 1.0}, {56.2, 57.0}, {3 * 1.1 + 0.7, 4.0}, {0.0, 0.0}};
    for (const auto& t : totals)
        EXPECT_DOUBLE_EQ(roundTotal(t[0], model.ypx), t[1]) << t[0];
}

TEST_F(Totals, BasisQuantities)
{
    owner->plochaUP = 50.5f;
    owner->plochaCP = 60.25f;
    owner->podielVP = 2.5f;
    owner->osoby = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    owner->vykur = {{QStringLiteral("Izba"), 12.5f, 0, 0}, {QStringLiteral("Kuchyňa"), 8.25f, 0, 0}};
    owner->nevykur = {{QStringLiteral("Pivnica"), 4.1f, 0, 0}};
    // A small plain key is itself the quantity, so 3 gives 3. The radiator key counts the rows of
    // vykur, while the heated-area key adds their areas, 12.5 + 8.25 = 20.75. Keys tied to a lift
    // give the area or 0 depending on the owner's lift, and the unknown key -9 gives 0.
    const struct {
        int kluc;
        bool lift;
        double quantity;
    } cases[] = {
        {3, false, 3},          {0, false, 0},          {kKlucRadiator, false, 2},   {kKlucUP, false, 50.5},
        {kKlucUPVytah, true, 50.5}, {kKlucUPVytah, false, 0}, {kKlucUPBezVytahu, true, 0},
        {kKlucUPBezVytahu, false, 50.5}, {kKlucCP, false, 60.25}, {kKlucCPVytah, true, 60.25},
        {kKlucCPVytah, false, 0}, {kKlucCPBezVytahu, false, 60.25}, {kKlucCPBezVytahu, true, 0},
        {kKlucVodomer, false, 2}, {kKlucVP, false, 2.5},   {kKlucVykurPlocha, false, 20.75},
        {kKlucNevykurPlocha, false, 4.1}, {-9, false, 0},
    };
    for (const auto& c : cases) {
        // Set anew for each case, because the cases share one owner.
        owner->vytah = c.lift ? 1 : 0;
        EXPECT_DOUBLE_EQ(basisQuantity(c.kluc, *owner, d(2009, 5, 1), pricing()), c.quantity) << c.kluc;
    }
}

TEST_F(Totals, PersonsByTheMonthOfTheReferenceDate)
{
    owner->osoby = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(basisQuantity(kKlucOsoby, *owner, d(2009, 3, 15), pricing()), 3);
    // A date outside the data year takes the nearest month of it: an earlier year uses January's
    // count, a later one December's.
    EXPECT_EQ(basisQuantity(kKlucOsoby, *owner, d(2008, 7, 1), pricing()), 1);
    EXPECT_EQ(basisQuantity(kKlucOsoby, *owner, d(2010, 2, 1), pricing()), 12);
}

TEST_F(Totals, OnlyAreaLinesAreRoundedInCrowns)
{
    owner->podielVP = 1.234f;
    owner->osoby.fill(3);
    owner->vykur = {{QStringLiteral("Izba"), 12.0f, 0, 0}};
    const PolozkaPredpisu notRounded[] = {item(kKlucVP, 1.11), item(kKlucRadiator, 1.11), item(kKlucOsoby, 1.11),
                                          item(kKlucVodomer, 1.11), item(3, 1.11)};
    // These lines keep their fractions even in crowns; 1.234 × 1.11 stays 1.36974.
    const double expected[] = {1.234 * 1.11, 1.11, 3 * 1.11, 2 * 1.11, 3 * 1.11};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_NEAR(line(notRounded[i]), expected[i], 1e-9) << notRounded[i].kluc;
    // The area line does round: 12 × 1.11 = 13.32 goes up to 13.4.
    EXPECT_DOUBLE_EQ(line(item(kKlucVykurPlocha, 1.11)), 13.4);
}

TEST_F(Totals, ShareAsPartOfTheRegisteredOwnersShares)
{
    // With 1 the share is divided by the sum of the registered owners' shares: 30 / (30 + 50) ×
    // 100 = 37.5. The third owner left before the data year, so his 20 is not in the sum. With 0
    // the share multiplies the price directly, 30 × 100 = 3000.
    model.ypx.podielMJ = 1;
    owner->podielVP = 30.0f;
    Najomnik* second = addOwner(2, 1);
    second->podielVP = 50.0f;
    Najomnik* gone = addOwner(3, 1);
    gone->podielVP = 20.0f;
    gone->odhlasenyK = d(2008, 12, 31);
    addPredpis(*owner, d(2009, 1, 1), {item(kKlucVP, 100.0)});
    // Euro keeps the 37.5 visible; in crowns the total would go up to 38.
    model.ypx.hlavnaMena = 1;
    PrescriptionTotals totals(&model.NajomniciList, &model.PredpisyList, model.konstanty.get(), model.ypx);
    EXPECT_DOUBLE_EQ(totals.SumaCelk2(0)[0].predpis, 37.5);
    // The edited prescription's total divides by the same sum.
    const std::vector<Group> groups = model.PredpisyList.Items(0)->skupiny;
    EXPECT_DOUBLE_EQ(SumaCelk(groups, owner, d(2009, 1, 1), predpisPricing(model)).total, 37.5);
    model.ypx.podielMJ = 0;
    PrescriptionTotals percent(&model.NajomniciList, &model.PredpisyList, model.konstanty.get(), model.ypx);
    EXPECT_DOUBLE_EQ(percent.SumaCelk2(0)[0].predpis, 3000.0);
}

TEST_F(Totals, MonthsFromThePrescriptionsOfTheYear)
{
    const double previous = d(2008, 6, 1), march = d(2009, 3, 15), august = d(2009, 8, 1);
    addPredpis(*owner, previous, {item(2, 10.0)});
    // Added before March on purpose, so that the order of the list and the order of dates
    // disagree.
    addPredpis(*owner, august, {item(1, 40.0)});
    addPredpis(*owner, march, {item(3, 10.0)});
    addPredpis(*owner, d(2010, 1, 1), {item(1, 99.0)});
    PrescriptionTotals totals(&model.NajomniciList, &model.PredpisyList, model.konstanty.get(), model.ypx);
    const MesacnyPredpis months = totals.SumaCelk2(0);
    for (int m = 0; m < 12; ++m) {
        // Each prescription rules from its own month until a later-dated
        // one starts, wherever the list holds it: March's stands after
        // August's and still gives way to it in August.
        const double expectedDate = m < 2 ? previous : m < 7 ? march : august;
        const double expectedSum = m < 2 ? 20.0 : m < 7 ? 30.0 : 40.0;
        EXPECT_EQ(months[std::size_t(m)].datum, expectedDate) << m;
        EXPECT_EQ(months[std::size_t(m)].predpis, expectedSum) << m;
    }
    // SumaCelk2 also writes the total into the prescriptions it processes, not just into the
    // returned months.
    EXPECT_EQ(model.PredpisyList.Items(0)->celkom, 20.0);
    EXPECT_EQ(model.PredpisyList.Items(1)->celkom, 40.0);
    EXPECT_EQ(model.PredpisyList.Items(2)->celkom, 30.0);
    EXPECT_EQ(model.PredpisyList.Items(3)->celkom, 0.0); // a later year is not processed
    // The first entry is the number of prescriptions used, followed by their list positions in
    // order of date: 2008 at 0, March at 2, August at 1. The one of 2010 is left out.
    EXPECT_EQ(totals.indexList(), (PredpisIndexList{3, 0, 2, 1}));
}

TEST_F(Totals, AnOlderPrescriptionAddedAfterTheCurrentOneLeavesItsMonthsAlone)
{
    // The owner's own prescription from 16 December; an import then appends
    // the other file's one valid from 1 January.
    model.ypx.rok = 2026;
    // Without euro, 40.18 and 39.11 would be rounded up to whole crowns.
    model.ypx.hlavnaMena = 1;
    const double own = d(2026, 12, 16), imported = d(2026, 1, 1);
    addPredpis(*owner, own, {item(1, 40.18)});
    addPredpis(*owner, imported, {item(1, 39.11)});
    PrescriptionTotals totals(&model.NajomniciList, &model.PredpisyList, model.konstanty.get(), model.ypx);
    const MesacnyPredpis months = totals.SumaCelk2(0);
    for (int m = 0; m < 11; ++m) {
        EXPECT_EQ(months[std::size_t(m)].datum, imported) << m;
        EXPECT_DOUBLE_EQ(months[std::size_t(m)].predpis, 39.11) << m;
    }
    // A start on the 16th rules the whole of December; the month is not split.
    EXPECT_EQ(months[11].datum, own);
    EXPECT_DOUBLE_EQ(months[11].predpis, 40.18);
}

// A start on 20 January covers all of January, so no month is left for the prescription of 2008.
TEST_F(Totals, JanuaryPrescriptionHidesThePreviousYear)
{
    addPredpis(*owner, d(2008, 6, 1), {item(2, 10.0)});
    addPredpis(*owner, d(2009, 1, 20), {item(1, 15.0)});
    PrescriptionTotals totals(&model.NajomniciList, &model.PredpisyList, model.konstanty.get(), model.ypx);
    for (const PlatbaMesiac& month : totals.SumaCelk2(0)) {
        EXPECT_EQ(month.datum, d(2009, 1, 20));
        EXPECT_EQ(month.predpis, 15.0);
    }
}

TEST_F(Totals, NoPrescriptionsGiveZeroMonths)
{
    Najomnik* other = addOwner(2, 1);
    addPredpis(*other, d(2009, 1, 1), {item(1, 15.0)});
    PrescriptionTotals totals(&model.NajomniciList, &model.PredpisyList, model.konstanty.get(), model.ypx);
    for (const PlatbaMesiac& month : totals.SumaCelk2(0)) {
        EXPECT_EQ(month.datum, 0.0);
        EXPECT_EQ(month.predpis, 0.0);
    }
    // An index past the two owners gives zero months as well.
    for (const PlatbaMesiac& month : totals.SumaCelk2(5))
        EXPECT_EQ(month.predpis, 0.0);
}

TEST_F(Totals, SweepFillsEveryPaymentAccountAndLeavesTheWorkObjectAlone)
{
    Najomnik* second = addOwner(2, 1);
    second->plochaUP = 1.1f;
    addPredpis(*owner, d(2009, 1, 1), {item(1, 15.0)});
    addPredpis(*second, d(2009, 4, 1), {item(kKlucUP, 10.0), item(2, 0.55)});
    // The extra group serves as a marker: it would be lost or joined by others if the sweep used
    // predpisWork as scratch space.
    model.predpisWork->AddGroup(Group{});
    SumaCelk2Vsetci(model);
    EXPECT_EQ(model.PlatbyList.Items(0)->mesiace[0].predpis, 15.0);
    // Nothing rules before April, so March stays at 0.
    EXPECT_EQ(model.PlatbyList.Items(1)->mesiace[2].predpis, 0.0);
    EXPECT_EQ(model.PlatbyList.Items(1)->mesiace[3].predpis, 13.0); // 11.0 + 1.1 -> 13 crowns
    EXPECT_EQ(model.PlatbyList.Items(1)->mesiace[3].datum, d(2009, 4, 1));
    EXPECT_EQ(model.predpisWork->skupiny.size(), 1u);
}

TEST_F(Totals, CaptionOfTheEditedPrescription)
{
    owner->plochaUP = 45.67f;
    const Group g = [] {
        Group group;
        // The stored amount is 0.0, so the 57 below can come from nothing but the linked constant.
        group.AddPolozka(item(kKlucUP, 0.0, 7));
        return group;
    }();
    const std::vector<Group> groups{g};
    SumaCelkResult r = SumaCelk(groups, owner, d(2009, 1, 1), pricing());
    EXPECT_EQ(r.total, 57.0);
    EXPECT_EQ(r.caption, QStringLiteral("57,00 Sk"));
    EXPECT_EQ(r.fontSize, 12);

    // The second currency goes on its own line below the main one, and the font shrinks from 12 to
    // 10.
    model.ypx.dualne = true;
    r = SumaCelk(groups, owner, d(2009, 1, 1), pricing());
    EXPECT_EQ(r.caption, QStringLiteral("57,00 Sk\r\n1,82 €"));
    EXPECT_EQ(r.fontSize, 10);

    model.ypx.hlavnaMena = 1;
    r = SumaCelk(groups, owner, d(2009, 1, 1), pricing());
    EXPECT_EQ(r.total, 56.17);
    EXPECT_EQ(r.caption, QStringLiteral("56,17 €\r\n1756,00 Sk"));

    model.ypx.dualne = false;
    // Without an owner there are no quantities, so the total is 0, but the caption is still
    // formatted in the main currency.
    r = SumaCelk(groups, nullptr, d(2009, 1, 1), pricing());
    EXPECT_EQ(r.total, 0.0);
    EXPECT_EQ(r.caption, QStringLiteral("0,00 €"));
}

TEST_F(Totals, TraceLinesOfBothTotals)
{
    addPredpis(*owner, d(2008, 6, 1), {item(2, 10.0)});
    addPredpis(*owner, d(2009, 3, 1), {item(1, 40.0)});
    addPredpis(*owner, d(2010, 1, 1), {item(1, 99.0)});
    // Drops lines traced earlier, so the count below covers just the two calculations.
    dbgtrace::clear();
    PrescriptionTotals totals(&model.NajomniciList, &model.PredpisyList, model.konstanty.get(), model.ypx);
    totals.SumaCelk2(0);
    SumaCelk({}, owner, d(2009, 1, 1), pricing());
    const QStringList lines = dbgtrace::lines();
    // Stops the test here if a line is missing, because the checks below index into the list. They
    // compare line endings, which leaves the start of a line free to vary.
    ASSERT_EQ(lines.size(), 3);
    // The count is the owner's prescriptions before the year's filter.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("PredpisCreate::SumaCelk2() "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("PredpisCreate::SumaCelk2(i:3) "))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("PredpisCreate::SumaCelk() "))) << lines[2].toStdString();
}

} // namespace
