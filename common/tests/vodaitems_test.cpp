/*
 * Tests the meter readings and billing rows that VodaItems holds and what it derives from them:
 * sort orders, consumption, prices, period sums and take-off points. Small helpers build the
 * readings, rows and prices, so that a test spells out little more than the values it turns on.
 * Dates are doubles whose whole part is the day, and several tests add a fraction to show that the
 * day alone decides. Additional billing rows carry negated dates, which keeps them apart from the
 * ordinary rows of the same period. Two short tests at the end cover VSpDomu and Kurenie.
 */
#include "common/model/kurenie.h"
#include "common/model/tcenav.h"
#include "common/model/typx.h"
#include "common/model/vspdomu.h"
#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

double d(int y, int m, int day) { return tdate::encode(y, m, day); }

// The room (miestnost) is not set and keeps its default of -1; the heating test fills it in
// afterwards.
TMeracStav stav(double datum, const char* cislo, int druh, double hodnota, int medium = 1,
                int odberMiesto = 1)
{
    TMeracStav s;
    s.datum = datum;
    s.cislo = QString::fromLatin1(cislo);
    s.druh = druh;
    s.stav = hodnota;
    s.medium = medium;
    s.odberMiesto = odberMiesto;
    return s;
}

// The order number (poradie) is left at its default, since ZoradVyuct assigns it for the kinds it
// knows.
TMeracVyuct meterRow(int druh, double od, double do_, double spotreba = 0.0, double naklady = 0.0,
                int fs = 1, int odberMiesto = 1, const char* cislo = "A")
{
    TMeracVyuct r;
    r.druh = druh;
    r.od = od;
    r.do_ = do_;
    r.spotreba = spotreba;
    r.naklady = naklady;
    r.fs = fs;
    r.odberMiesto = odberMiesto;
    r.cislo = QString::fromLatin1(cislo);
    return r;
}

std::vector<int> kinds(const VodaItems& v)
{
    std::vector<int> out;
    for (const auto& r : v.vyuct)
        out.push_back(r.druh);
    return out;
}

// Returns a heap object that nobody owns yet; each call here passes it straight to
// OwningList::Add.
TCenaV* cena(double od, double do_, int typ, double value, int fs = 1)
{
    auto* c = new TCenaV;
    c->od = od;
    c->do_ = do_;
    c->typ = typ;
    c->cena = value;
    c->fs = fs;
    return c;
}

} // namespace

TEST(VodaItems, ConstructionValues)
{
    // An unset date is -1 in readings and rows but 0 in a price, so one check for "no date" does
    // not fit both.
    const TMeracStav s;
    EXPECT_EQ(s.datum, -1.0);
    EXPECT_EQ(s.odberMiesto, 1);
    EXPECT_EQ(s.miestnost, -1);
    EXPECT_EQ(s.medium, -1);
    EXPECT_EQ(s.druh, -1);
    const TMeracVyuct r;
    EXPECT_EQ(r.od, -1.0);
    EXPECT_EQ(r.do_, -1.0);
    EXPECT_EQ(r.spotreba, -1.0);
    EXPECT_EQ(r.fs, 1);
    const VodaItems v;
    EXPECT_EQ(v.fs, 1);
    EXPECT_FALSE(v.dom);
    EXPECT_EQ(v.stavyPocet, 0);
    const TCenaV c;
    EXPECT_EQ(c.od, 0.0);
    EXPECT_EQ(c.druh, -1);
    EXPECT_EQ(c.typ, -1);
    EXPECT_EQ(c.fs, 1);
}

TEST(VodaItems, AddAndDeleteKeepCountsAndOrder)
{
    VodaItems v;
    v.AddStav(stav(1, "A", 2, 1.0));
    v.AddStav(stav(2, "B", 2, 2.0));
    v.AddStav(stav(3, "C", 2, 3.0));
    // Positions count from 0, so this removes B; the readings behind it move up and keep their
    // order.
    v.DelStav(1);
    ASSERT_EQ(v.stavyPocet, 2);
    EXPECT_EQ(v.stavy[0].cislo, QStringLiteral("A"));
    EXPECT_EQ(v.stavy[1].cislo, QStringLiteral("C"));
    v.AddVyuct(meterRow(1, 1, 2));
    v.AddVyuct(meterRow(2, 1, 2));
    v.DelVyuct(0);
    EXPECT_EQ(v.vyuctPocet, 1);
    EXPECT_EQ(v.vyuct[0].druh, 2);
    v.ClearStavy();
    v.ClearVyuct();
    EXPECT_EQ(v.stavyPocet, 0);
    EXPECT_EQ(v.vyuctPocet, 0);
    EXPECT_TRUE(v.stavy.empty());
}

TEST(VodaItems, ReadingSortByPointDayAndKind)
{
    const double jan = d(2024, 1, 1), jun = d(2024, 6, 1), dec = d(2024, 12, 31);
    VodaItems v;
    v.AddStav(stav(dec, "N", 2, 9, 1, 2));
    v.AddStav(stav(jun + 0.7, "N", 1, 0, 1, 1)); // new meter starts on the exchange day
    v.AddStav(stav(dec, "N", 2, 5, 1, 1));
    v.AddStav(stav(jun + 0.2, "O", 3, 7, 1, 1)); // old meter ends on the same day
    v.AddStav(stav(jan, "O", 1, 2, 1, 1));
    v.AddStav(stav(jan, "X", 1, 1, 1, 2));

    v.ZoradStavy(1);
    struct Expect { int point; double day; int druh; };
    // Ascending order goes by point, then day, then kind. On the exchange day kind 3 comes before
    // kind 1, so the old meter's last reading precedes the new meter's first.
    const Expect asc[] = {{1, jan, 1}, {1, jun, 3}, {1, jun, 1}, {1, dec, 2}, {2, jan, 1}, {2, dec, 2}};
    ASSERT_EQ(v.stavyPocet, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(v.stavy[i].odberMiesto, asc[i].point) << i;
        EXPECT_EQ(tdate::wholeDay(v.stavy[i].datum), asc[i].day) << i;
        EXPECT_EQ(v.stavy[i].druh, asc[i].druh) << i;
    }

    v.ZoradStavy(0);
    // The exact reverse of the ascending list, the pair on the exchange day included.
    const Expect desc[] = {{2, dec, 2}, {2, jan, 1}, {1, dec, 2}, {1, jun, 1}, {1, jun, 3}, {1, jan, 1}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(v.stavy[i].odberMiesto, desc[i].point) << i;
        EXPECT_EQ(tdate::wholeDay(v.stavy[i].datum), desc[i].day) << i;
        EXPECT_EQ(v.stavy[i].druh, desc[i].druh) << i;
    }
}

TEST(VodaItems, RowSortGroupsKindsPerBillingGroupAndPoint)
{
    VodaItems v;
    for (int druh : {21, 2, 11, 20, 1, 10})
        v.AddVyuct(meterRow(druh, 1, 2, 0, 0, 1, 1));
    v.AddVyuct(meterRow(1, 1, 2, 0, 0, 1, 2));
    v.AddVyuct(meterRow(2, 1, 2, 0, 0, 2, 1));

    v.ZoradVyuct(1);
    // The billing group outranks the point, and the point outranks the kind. Within one point each
    // water kind is followed by its additional billings: 1, 10, 11 and then 2, 20, 21.
    EXPECT_EQ(kinds(v), (std::vector<int>{1, 10, 11, 2, 20, 21, 1, 2}));
    EXPECT_EQ(v.vyuct[6].odberMiesto, 2);
    EXPECT_EQ(v.vyuct[7].fs, 2);
    EXPECT_EQ(v.vyuct[1].poradie, 2);

    v.ZoradVyuct(0);
    // Not a mirror image of the ascending order: group and point are reversed, but 1, 10 and 11
    // stay ahead of 2, 20 and 21, and only the order inside each trio turns round. The order
    // numbers therefore depend on the direction, and kind 11 gets 6 here.
    EXPECT_EQ(kinds(v), (std::vector<int>{2, 1, 11, 10, 1, 21, 20, 2}));
    EXPECT_EQ(v.vyuct[0].fs, 2);
    EXPECT_EQ(v.vyuct[1].odberMiesto, 2);
    EXPECT_EQ(v.vyuct[2].poradie, 6);
}

TEST(VodaItems, RowSortKeepsTheOrderNumberOfUnknownKinds)
{
    VodaItems v;
    TMeracVyuct odd = meterRow(3, 1, 2);
    // The sort has no number for kind 3 and leaves this 0 alone, which puts the row ahead of kind
    // 2.
    odd.poradie = 0;
    v.AddVyuct(meterRow(2, 1, 2));
    v.AddVyuct(odd);
    v.ZoradVyuct(1);
    EXPECT_EQ(kinds(v), (std::vector<int>{3, 2}));
    EXPECT_EQ(v.vyuct[0].poradie, 0);
}

TEST(VodaItems, ConsumptionOfARow)
{
    const double od = d(2024, 1, 1), dd = d(2024, 12, 31);
    struct Case {
        const char* name;
        std::vector<TMeracStav> readings;
        double expOd, expDo, expSpotreba;
    };
    // Consumption is the end value less the start value, and the row's dates become those of the
    // two readings used. In the first case the kind 1 reading of 1 and the kind 3 reading of 20
    // give 19, although an ordinary reading of 30 is dated later. In the third, 5 and 16 stand
    // last in the array on their days and give 11, and the start date keeps its fraction of 0.1.
    // With a start of 10 and no end, the missing side counts as -1, so the result is -1 - 10 =
    // -11.
    const std::vector<Case> cases = {
        {"start and end readings win over ordinary ones",
         {stav(d(2024, 2, 1), "A", 2, 5), stav(d(2024, 1, 10), "A", 1, 1), stav(d(2024, 3, 1), "A", 2, 7),
          stav(d(2024, 11, 1), "A", 3, 20), stav(d(2024, 12, 1), "A", 2, 30)},
         d(2024, 1, 10), d(2024, 11, 1), 19},
        {"only ordinary readings: earliest and latest, the period shrinks",
         {stav(d(2024, 6, 1), "A", 2, 12), stav(d(2024, 2, 1), "A", 2, 4), stav(d(2024, 9, 1), "A", 2, 15)},
         d(2024, 2, 1), d(2024, 9, 1), 11},
        {"of several on the boundary day the last in array order",
         {stav(d(2024, 2, 1) + 0.9, "A", 2, 4), stav(d(2024, 2, 1) + 0.1, "A", 2, 5),
          stav(d(2024, 9, 1), "A", 2, 15), stav(d(2024, 9, 1), "A", 2, 16)},
         d(2024, 2, 1) + 0.1, d(2024, 9, 1), 11},
        {"other meters and readings outside the period do not count",
         {stav(d(2023, 12, 31), "A", 1, 0), stav(d(2024, 3, 1), "B", 1, 100), stav(d(2024, 3, 1), "A", 2, 3),
          stav(d(2024, 4, 1), "A", 2, 8), stav(d(2025, 1, 1), "A", 3, 50)},
         d(2024, 3, 1), d(2024, 4, 1), 5},
        {"no readings: neither side", {}, 0.0, 0.0, 0.0},
        {"only a start: the end counts -1", {stav(d(2024, 3, 1), "A", 1, 10)}, d(2024, 3, 1), 0.0, -11.0},
    };
    for (const auto& c : cases) {
        VodaItems v;
        for (const auto& s : c.readings)
            v.AddStav(s);
        // The row asks for the whole year, so any narrower dates afterwards come from the
        // readings.
        TMeracVyuct r = meterRow(1, od, dd);
        v.SpotrebaVyuct(r);
        EXPECT_DOUBLE_EQ(r.od, c.expOd) << c.name;
        EXPECT_DOUBLE_EQ(r.do_, c.expDo) << c.name;
        EXPECT_DOUBLE_EQ(r.spotreba, c.expSpotreba) << c.name;
    }
}

TEST(VodaItems, CostTakesTheFirstCoveringPrice)
{
    OwningList<TCenaV> ceny;
    ceny.Add(cena(d(2024, 1, 1), d(2024, 6, 30), 1, 9.0));      // does not cover the row's end
    ceny.Add(cena(d(2024, 1, 1), d(2024, 12, 31), 2, 8.0));     // other medium
    ceny.Add(cena(d(2024, 1, 1), d(2024, 12, 31), 1, 7.0, 2));  // other billing group
    ceny.Add(cena(d(2024, 1, 1), d(2024, 12, 31) + 0.1, 1, 3.5));
    ceny.Add(cena(d(2023, 1, 1), d(2025, 12, 31), 1, 4.0));

    VodaItems v;
    // The row ends at 0.9 of the last day and the matching price at 0.1 of it, yet the price
    // covers the row because whole days are compared. The later price of 4.0 also covers it, but
    // the first match wins: 10 * 3.5 = 35. The old cost of 99 is overwritten.
    TMeracVyuct r = meterRow(1, d(2024, 1, 1) + 0.5, d(2024, 12, 31) + 0.9, 10.0, 99.0);
    EXPECT_DOUBLE_EQ(v.NakladyVyuct(r, ceny), 3.5);
    EXPECT_DOUBLE_EQ(r.naklady, 35.0);

    TMeracVyuct r2 = meterRow(1, d(2024, 1, 1), d(2024, 12, 31), 10.0, 99.0, 2);
    EXPECT_DOUBLE_EQ(v.getCenaVyuct(r2, ceny), 7.0);
    // Looking up a price alone also resets the row's cost, so the 99 is gone even though a price
    // was found.
    EXPECT_DOUBLE_EQ(r2.naklady, 0.0);

    // The only price for kind 2 starts in 2024, after this row does; without a cover both price
    // and cost are 0.
    TMeracVyuct none = meterRow(2, d(2022, 1, 1), d(2024, 12, 31), 10.0, 99.0);
    EXPECT_DOUBLE_EQ(v.NakladyVyuct(none, ceny), 0.0);
    EXPECT_DOUBLE_EQ(none.naklady, 0.0);
}

TEST(VodaItems, AdditionalBillingPriceUsesTheNegatedPeriod)
{
    OwningList<TCenaV> ceny;
    ceny.Add(cena(d(2024, 1, 1), d(2024, 12, 31), 1, 3.0));
    ceny.Add(cena(d(2024, 1, 1), d(2024, 12, 31), 2, 6.0));
    VodaItems v;
    // Kinds 20 and 21 both lead to the price of type 2: its tenfold, and its tenfold plus one. The
    // type 1 price covers the same days and must be passed over.
    for (int druh : {20, 21}) {
        TMeracVyuct r = meterRow(druh, -d(2024, 2, 1), -d(2024, 3, 1), 1.0, 5.0);
        EXPECT_DOUBLE_EQ(v.getCenaDouct(r, ceny), 6.0) << druh;
        EXPECT_DOUBLE_EQ(r.naklady, 0.0);
    }
    // 12 is neither 10 or 11 nor 20 or 21, so no price type belongs to it.
    TMeracVyuct bad = meterRow(12, -d(2024, 2, 1), -d(2024, 3, 1));
    EXPECT_DOUBLE_EQ(v.getCenaDouct(bad, ceny), 0.0);
}

// Kinds come from the file. A kind whose tenfold leaves the integer range
// (429496730 * 10 is 4 past 2^32) matches no row, and no overflow happens.
TEST(VodaItems, HugeStoredKindsMatchNothing)
{
    const double jan1 = d(2024, 1, 1), dec31 = d(2024, 12, 31);
    OwningList<TCenaV> ceny;
    for (int typ : {429496730, INT32_MAX, INT32_MIN})
        ceny.Add(cena(jan1, dec31, typ, 9.0));
    VodaItems v;
    // 4 and 5 are what the tenfold of 429496730, and that plus one, would become if cut to 32
    // bits.
    for (int druh : {4, 5, -6, -5, INT32_MAX, INT32_MIN}) {
        TMeracVyuct r = meterRow(druh, -jan1, -dec31, 1.0, 5.0);
        EXPECT_DOUBLE_EQ(v.getCenaDouct(r, ceny), 0.0) << druh;
    }

    v.AddVyuct(meterRow(429496730, jan1, dec31, 10, 30));
    v.AddVyuct(meterRow(4, -jan1, -dec31, 2, 6));
    v.AddVyuct(meterRow(INT32_MIN, -jan1, -dec31, 2, 6));
    for (int druh : {429496730, INT32_MAX, INT32_MIN}) {
        TMeracVyuct sum = meterRow(druh, jan1, dec31, 77, 77);
        v.SumaVyuct(sum, false, 2024, false);
        // The sum for 429496730 finds its own row of 10 and must not add the 2 from kind 4. The
        // other two find no row with these dates: the INT32_MIN row has its dates negated, so the
        // result is the -2 that stands for no match.
        EXPECT_DOUBLE_EQ(sum.spotreba, druh == 429496730 ? 10.0 : -2.0) << druh;
    }
}

TEST(VodaItems, RowDatesExist)
{
    VodaItems v;
    v.AddVyuct(meterRow(1, d(2024, 1, 1) + 0.3, d(2024, 6, 30)));
    // The first argument picks the side: 1 compares the row's start, 2 its end. The second is the
    // kind, and fractions of a day are ignored.
    EXPECT_TRUE(v.ExistVyuctDatum(1, 1, d(2024, 1, 1)));
    EXPECT_FALSE(v.ExistVyuctDatum(2, 1, d(2024, 1, 1)));
    EXPECT_TRUE(v.ExistVyuctDatum(2, 1, d(2024, 6, 30) + 0.5));
    EXPECT_FALSE(v.ExistVyuctDatum(1, 2, d(2024, 1, 1)));
}

TEST(VodaItems, PeriodSums)
{
    const double jan1 = d(2024, 1, 1), jun30 = d(2024, 6, 30), jul1 = d(2024, 7, 1), dec31 = d(2024, 12, 31);
    VodaItems v;
    v.AddVyuct(meterRow(1, jan1, jun30, 10, 30));
    v.AddVyuct(meterRow(1, jul1, dec31, 5, -1));        // negative cost is left out
    v.AddVyuct(meterRow(2, jan1, dec31, 100, 1000));    // other kind
    v.AddVyuct(meterRow(10, -jan1, -jun30, 2, 6));      // additional billing of cold water
    v.AddVyuct(meterRow(11, -jul1, -dec31, 1, 3));
    v.AddVyuct(meterRow(11, -jul1, -dec31, 7, 21, 2));  // other billing group
    v.AddVyuct(meterRow(20, -jul1, -dec31, 4, 4));      // additional billing of hot water

    // A date of -1 leaves that side open to the year's own boundary. The whole year gives 10 + 5 +
    // 2 + 1 = 18 and costs 30 + 6 + 3 = 39, the cost of -1 being skipped. Restricting without the
    // correction drops the additional billings, leaving 15 and 30. A date that matches no row's
    // start or end yields -2 for both.
    struct Case { const char* name; double od, dd; bool obmedz, korekcia; double spotreba, naklady; };
    const Case cases[] = {
        {"whole year with additional billings", -1, -1, false, false, 18, 39},
        {"restricted without hot-water correction", -1, -1, true, false, 15, 30},
        {"restricted with hot-water correction", -1, -1, true, true, 18, 39},
        {"second half", jul1, -1, false, false, 6, 3},
        {"first half by its row dates", jan1 + 0.4, jun30, false, false, 12, 36},
        {"a start no row has", d(2024, 2, 1), -1, false, false, -2, -2},
        {"an end no row has", -1, d(2024, 11, 30), false, false, -2, -2},
    };
    for (const auto& c : cases) {
        // The 77s show that the sums replace what the row held instead of adding to it.
        TMeracVyuct r = meterRow(1, c.od, c.dd, 77, 77);
        v.SumaVyuct(r, c.obmedz, 2024, c.korekcia);
        EXPECT_DOUBLE_EQ(r.spotreba, c.spotreba) << c.name;
        EXPECT_DOUBLE_EQ(r.naklady, c.naklady) << c.name;
    }

    // The open dates are also written back to the row as the first and last day of the year.
    TMeracVyuct year = meterRow(1, -1, -1);
    v.SumaVyuct(year, false, 2024, false);
    EXPECT_DOUBLE_EQ(year.od, jan1);
    EXPECT_DOUBLE_EQ(year.do_, dec31);

    // This overload takes the year and the correction flag from the TYpx record, so it must give
    // the same 15 as the restricted case above.
    TYpx ypx;
    ypx.rok = 2024;
    ypx.korekciaTUV = false;
    TMeracVyuct restricted = meterRow(1, -1, -1);
    v.SumaVyuct(restricted, true, ypx);
    EXPECT_DOUBLE_EQ(restricted.spotreba, 15);

    VodaItems empty;
    TMeracVyuct r = meterRow(1, -1, -1);
    empty.SumaVyuct(r, false, 2024, false);
    EXPECT_DOUBLE_EQ(r.spotreba, -2.0);
    EXPECT_DOUBLE_EQ(r.naklady, -2.0);
}

TEST(VodaItems, ReadingTestPerMeterInArrayOrder)
{
    // The result is 1 when no reading falls below the previous one of its meter, and 0 otherwise;
    // equal values pass. In the case with another medium in between, the 4 must still be compared
    // with the 5, not with the 0 that was skipped.
    struct Case { const char* name; std::vector<TMeracStav> readings; int medium; int expected; };
    const std::vector<Case> cases = {
        {"rising", {stav(1, "A", 2, 1), stav(2, "A", 2, 1), stav(3, "A", 2, 4)}, 1, 1},
        {"falling on one meter", {stav(1, "A", 2, 5), stav(2, "A", 2, 4)}, 1, 0},
        {"new meter starts lower", {stav(1, "A", 2, 5), stav(2, "B", 1, 0), stav(3, "B", 2, 2)}, 1, 1},
        {"other medium between is skipped",
         {stav(1, "A", 2, 5), stav(2, "A", 2, 0, 2), stav(3, "A", 2, 4)}, 1, 0},
        {"other medium is not tested", {stav(1, "A", 2, 5), stav(2, "A", 2, 4)}, 2, 1},
    };
    for (const auto& c : cases) {
        VodaItems v;
        for (const auto& s : c.readings)
            v.AddStav(s);
        EXPECT_EQ(v.TestStavy(c.medium), c.expected) << c.name;
    }
}

TEST(VodaItems, ExistingReadingMatchesDaySerialMediumValueAndKind)
{
    VodaItems v;
    // The stored time of noon must not prevent a match; each refusal below changes just one field.
    v.AddStav(stav(d(2024, 5, 1) + 0.5, "A", 2, 12.5));
    EXPECT_TRUE(v.ExistStav(stav(d(2024, 5, 1), "A", 2, 12.5)));
    EXPECT_FALSE(v.ExistStav(stav(d(2024, 5, 2), "A", 2, 12.5)));
    EXPECT_FALSE(v.ExistStav(stav(d(2024, 5, 1), "B", 2, 12.5)));
    EXPECT_FALSE(v.ExistStav(stav(d(2024, 5, 1), "A", 3, 12.5)));
    EXPECT_FALSE(v.ExistStav(stav(d(2024, 5, 1), "A", 2, 12.6)));
    EXPECT_FALSE(v.ExistStav(stav(d(2024, 5, 1), "A", 2, 12.5, 2)));
}

TEST(VodaItems, TakeOffPoints)
{
    VodaItems v;
    v.AddStav(stav(d(2024, 1, 1), "P4", 1, 0, 1, 4));
    v.AddStav(stav(d(2024, 1, 1), "P1", 1, 0, 1, 1));
    v.AddStav(stav(d(2024, 12, 31), "P1new", 2, 0, 1, 1));
    // Added after the December reading, so that taking the last one in the array would give the
    // wrong meter for point 1.
    v.AddStav(stav(d(2024, 6, 1), "P1mid", 2, 0, 1, 1));
    v.AddStav(stav(d(2024, 1, 1), "P2", 1, 0, 1, 2));
    v.AddStav(stav(d(2024, 1, 1), "H3", 1, 0, 2, 3)); // hot water

    // Yields one entry per point, in ascending order of points, taken from its latest reading. The
    // kind is reset to -1, as the entry stands for the point and not for a reading.
    const TStavArray points = v.getOdberMiesta(1, -1);
    ASSERT_EQ(points.pocet, 3);
    EXPECT_EQ(points.stavy[0].odberMiesto, 1);
    EXPECT_EQ(points.stavy[0].cislo, QStringLiteral("P1new"));
    EXPECT_DOUBLE_EQ(points.stavy[0].datum, d(2024, 12, 31));
    EXPECT_EQ(points.stavy[0].druh, -1);
    EXPECT_EQ(points.stavy[1].odberMiesto, 2);
    EXPECT_EQ(points.stavy[2].odberMiesto, 4);
    // The lowest free number is used, so the gap between 2 and 4 is filled before 5 is reached.
    EXPECT_EQ(v.getNewOdberMiesto(1, -1), 3);
    // Points are numbered per medium: hot water has only point 3, which leaves 1 free.
    EXPECT_EQ(v.getNewOdberMiesto(2, -1), 1);
    EXPECT_EQ(VodaItems().getNewOdberMiesto(1, -1), 1);
    EXPECT_EQ(VodaItems().getOdberMiesta(1, -1).pocet, 0);
}

TEST(VodaItems, HeatingTakeOffPointsArePerRoom)
{
    VodaItems v;
    TMeracStav a = stav(1, "R1", 2, 0, 3, 1);
    a.miestnost = 1;
    TMeracStav b = stav(1, "R2", 2, 0, 3, 1);
    b.miestnost = 2;
    TMeracStav c = stav(1, "R2b", 2, 0, 3, 2);
    c.miestnost = 2;
    v.AddStav(a);
    v.AddStav(b);
    v.AddStav(c);
    // Both rooms have a point 1. Room 1 therefore gets 2 as its next number, while room 2, which
    // holds 1 and 2, gets 3.
    EXPECT_EQ(v.getOdberMiesta(3, 1).pocet, 1);
    EXPECT_EQ(v.getNewOdberMiesto(3, 1), 2);
    EXPECT_EQ(v.getNewOdberMiesto(3, 2), 3);
    EXPECT_EQ(v.getOdberMiesta(3, 2).stavy[1].miestnost, 2);
}

TEST(VodaItems, AllTakeOffPointsTaken)
{
    VodaItems v;
    for (int p = 1; p <= 10000; ++p)
        v.stavy.push_back(stav(1, "A", 2, 0, 1, p));
    // The readings went straight into the vector, past AddStav, so the count has to be brought
    // into line by hand.
    v.stavyPocet = int32_t(v.stavy.size());
    // With points 1 to 10000 in use there is no number left to offer, and -1 says so.
    EXPECT_EQ(v.getNewOdberMiesto(1, -1), -1);
}

TEST(VSpDomu, NewRecordHasNoGroups)
{
    const VSpDomu sp;
    EXPECT_EQ(sp.datum, -1.0);
    EXPECT_EQ(sp.skupinyPocet, 0);
    EXPECT_TRUE(sp.skupiny.empty());
}

TEST(Kurenie, GroupsHaveNoEntries)
{
    Kurenie k;
    EXPECT_EQ(k.pocetSkupin, 0);
    k.AddKGroup(7);
    k.AddKGroup(9);
    ASSERT_EQ(k.pocetSkupin, 2);
    EXPECT_EQ(k.skupiny[1].kluc, 9);
    EXPECT_EQ(k.skupiny[0].pocet, 0);
    EXPECT_TRUE(k.skupiny[0].odpisy.empty());
    // Clearing the groups must leave the billing rows alone, so this one is still counted at the
    // end.
    k.AddVyuct(meterRow(3, 1, 2));
    k.ClearKGroups();
    EXPECT_EQ(k.pocetSkupin, 0);
    EXPECT_TRUE(k.skupiny.empty());
    EXPECT_EQ(k.vyuctPocet, 1);
}
