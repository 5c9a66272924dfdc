/*
 * Checks VCountSpDomu, which sums the billing rows of the flats into house totals, and
 * jednotkovaCena, whose rounded price decides which rows fall together. Hand-written cases fix the
 * merging, the widening of periods and the sort order; a random house is then compared with
 * walkReference, a plain walk with the same merging rules. Both sides of that comparison call
 * jednotkovaCena, so it says nothing about the rounding, which the first test pins down with
 * numbers of its own.
 */
#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"
#include "hydrel/housetotals.h"
#include "hydrelfixture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

double d(int m, int day) { return tdate::encode(2024, m, day); }

struct Total { int druh; double od, do_, spotreba, naklady; int fs; };

// An ASSERT leaves only this helper, not the test that called it, so the caller wraps the call in
// ASSERT_NO_FATAL_FAILURE to stop as well. The sizes are checked before the loop because a shorter
// vyuct would be indexed past its end.
void expectTotals(const VodaItems& result, const std::vector<Total>& expected, const char* name)
{
    ASSERT_EQ(result.vyuctPocet, int(expected.size())) << name;
    ASSERT_EQ(result.vyuct.size(), expected.size()) << name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TMeracVyuct& r = result.vyuct[i];
        const Total& e = expected[i];
        EXPECT_EQ(r.druh, e.druh) << name << " row " << i;
        EXPECT_DOUBLE_EQ(r.od, e.od) << name << " row " << i;
        EXPECT_DOUBLE_EQ(r.do_, e.do_) << name << " row " << i;
        EXPECT_DOUBLE_EQ(r.spotreba, e.spotreba) << name << " row " << i;
        EXPECT_DOUBLE_EQ(r.naklady, e.naklady) << name << " row " << i;
        EXPECT_EQ(r.fs, e.fs) << name << " row " << i;
        EXPECT_EQ(r.odberMiesto, 1);
        EXPECT_TRUE(r.cislo.isEmpty());
    }
}

struct RecordingProgress : THydrelProgress {
    // Starts at -1 so that a reported maximum of 0, as for an empty list, differs from no report
    // at all.
    int maximum = -1;
    std::vector<int> positions;
    void setMaximum(int m) override { maximum = m; }
    void setPosition(int p) override { positions.push_back(p); }
};

// The totals as a plain walk over the result rows, each price computed
// afresh, for comparing the indexed matching against.
std::vector<TMeracVyuct> walkReference(const VodaList_t& voda)
{
    std::vector<TMeracVyuct> rows;
    for (const auto& item : voda) {
        if (item->dom)
            continue;
        for (const auto& src : item->vyuct) {
            bool matched = false;
            const double price = jednotkovaCena(src.spotreba, src.naklady);
            for (auto& r : rows) {
                // The price of the total is taken from its sums so far, so it can drift as rows
                // are added, and a row that matched earlier may not match later.
                if (r.druh != src.druh || r.fs != src.fs || jednotkovaCena(r.spotreba, r.naklady) != price)
                    continue;
                // Dates are compared by whole day. Corrections carry negative dates, which the
                // test for a positive date keeps from ever moving the period.
                if (tdate::wholeDay(src.od) < tdate::wholeDay(r.od) && src.od > 0)
                    r.od = src.od;
                if (tdate::wholeDay(src.do_) > tdate::wholeDay(r.do_) && src.do_ > 0)
                    r.do_ = src.do_;
                // A row of 0 consumption and cost -2.5 has the price 2.5 and may widen a matching
                // total, but its cost is a carried price and must not be added to the sum.
                if (src.spotreba != 0.0) {
                    r.spotreba += src.spotreba;
                    r.naklady += src.naklady;
                }
                // The first matching total takes the row. Two totals can come to the same price
                // after their sums change, so the order of the walk decides between them.
                matched = true;
                break;
            }
            // A new total needs both consumption and cost; a row lacking either can only join a
            // total that already stands.
            if (!matched && src.spotreba != 0.0 && src.naklady != 0.0) {
                TMeracVyuct t;
                t.od = src.od;
                t.do_ = src.do_;
                t.druh = src.druh;
                t.spotreba = src.spotreba;
                t.naklady = src.naklady;
                t.fs = src.fs;
                rows.push_back(t);
            }
        }
    }
    return rows;
}

} // namespace

// With no consumption a negative cost is the price with its sign turned, so 0 and -2.5 give 2.5,
// while 0 and 3.0 give 0. The double nearest to 1.005 lies just below it, yet 1.01 is expected, so
// cutting or rounding the raw binary value is not enough.
TEST(HouseTotals, UnitPriceRoundsLikeThePriceColumn)
{
    struct Case { double spotreba, naklady, cena; };
    const Case cases[] = {
        {10, 20, 2.0}, {1, 1.004, 1.0}, {1, 0.996, 1.0}, {1, 1.006, 1.01}, {1, 1.005, 1.01},
        {0, -2.5, 2.5}, {0, 3.0, 0.0}, {0, 0, 0.0}, {-2, 5, -2.5},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(jednotkovaCena(c.spotreba, c.naklady), c.cena) << c.spotreba << " " << c.naklady;
}

TEST(HouseTotals, Cases)
{
    // Each inner list of flats becomes one flat, in this order, and the order matters: it decides
    // which row founds a total and how equal sort keys follow each other.
    struct Case {
        const char* name;
        std::vector<std::vector<TMeracVyuct>> flats;
        std::vector<Total> expected;
    };
    // In the last case 1.004 and 0.996 both round to 1.00, so consumption 1 and -1 cancel to 0 and
    // a cost of about 0.008 is left. That total now has the price 0, so the row 1 for 1.0 founds a
    // second total, and the row 5 for 0 joins the first one.
    const std::vector<Case> cases = {
        {"same price sums into one row over the widest period",
         {{billingRow(1, d(2, 1), d(6, 30), 10, 20)}, {billingRow(1, d(1, 15), d(12, 31), 5, 10)}},
         {{1, d(1, 15), d(12, 31), 15, 30, 1}}},
        {"prices equal after rounding",
         {{billingRow(1, d(1, 1), d(12, 31), 1, 1.004)}, {billingRow(1, d(1, 1), d(12, 31), 1, 0.996)}},
         {{1, d(1, 1), d(12, 31), 2, 2.0, 1}}},
        {"prices that round apart",
         {{billingRow(1, d(1, 1), d(12, 31), 1, 1.004)}, {billingRow(1, d(1, 1), d(12, 31), 1, 1.006)}},
         {{1, d(1, 1), d(12, 31), 1, 1.004, 1}, {1, d(1, 1), d(12, 31), 1, 1.006, 1}}},
        {"billing groups and kinds stay apart",
         {{billingRow(2, d(1, 1), d(12, 31), 1, 3), billingRow(1, d(1, 1), d(12, 31), 1, 3, 2)},
          {billingRow(1, d(1, 1), d(12, 31), 1, 3)}},
         {{1, d(1, 1), d(12, 31), 1, 3, 2}, {1, d(1, 1), d(12, 31), 1, 3, 1}, {2, d(1, 1), d(12, 31), 1, 3, 1}}},
        {"a price carried as negative cost widens the period and adds nothing",
         {{billingRow(1, d(3, 1), d(6, 30), 4, 10)}, {billingRow(1, d(1, 1), d(9, 30), 0, -2.5)}},
         {{1, d(1, 1), d(9, 30), 4, 10, 1}}},
        {"a row without consumption or cost that matches nothing is left out",
         {{billingRow(1, d(1, 1), d(9, 30), 0, -2.5), billingRow(2, d(1, 1), d(9, 30), 3, 0)}},
         {}},
        {"corrections sum, never widen, and keep negative dates",
         {{billingRow(10, -d(2, 1), -d(3, 1), 2, 4)}, {billingRow(10, -d(1, 1), -d(12, 31), 1, 2)}},
         {{10, -d(2, 1), -d(3, 1), 3, 6, 1}}},
        {"sorted by kind, kinds 1 and 2 by start day, corrections as found",
         {{billingRow(21, -d(1, 1), -d(2, 1), 1, 7), billingRow(2, d(7, 1), d(12, 31), 1, 5),
           billingRow(11, -d(9, 1), -d(9, 2), 1, 9), billingRow(1, d(7, 1), d(12, 31), 1, 2),
           billingRow(11, -d(3, 1), -d(3, 2), 1, 8), billingRow(2, d(1, 1), d(6, 30), 1, 6),
           billingRow(1, d(1, 1), d(6, 30), 1, 3)}},
         {{1, d(1, 1), d(6, 30), 1, 3, 1}, {1, d(7, 1), d(12, 31), 1, 2, 1},
          {2, d(1, 1), d(6, 30), 1, 6, 1}, {2, d(7, 1), d(12, 31), 1, 5, 1},
          {11, -d(9, 1), -d(9, 2), 1, 9, 1}, {11, -d(3, 1), -d(3, 2), 1, 8, 1},
          {21, -d(1, 1), -d(2, 1), 1, 7, 1}}},
        {"a total whose price changed no longer matches its old price",
         {{billingRow(1, d(1, 1), d(12, 31), 1, 1.004)}, {billingRow(1, d(1, 1), d(12, 31), -1, -0.996)},
          {billingRow(1, d(1, 1), d(12, 31), 1, 1.0)}, {billingRow(1, d(1, 1), d(12, 31), 5, 0)}},
         {{1, d(1, 1), d(12, 31), 5, 0.008, 1}, {1, d(1, 1), d(12, 31), 1, 1.0, 1}}},
    };
    for (const auto& c : cases) {
        HydrelFixture f;
        uint32_t id = 1;
        for (const auto& rows : c.flats) {
            auto* v = f.flat(id++);
            for (const auto& r : rows)
                v->AddVyuct(r);
        }
        // In the first case this row has the same price of 2.00 as the flats, so counting it would
        // turn 15 and 30 into 115 and 230.
        f.house(1)->AddVyuct(billingRow(1, d(1, 1), d(12, 31), 100, 200)); // houses contribute nothing
        const VodaItems result = VCountSpDomu(f.voda);
        ASSERT_NO_FATAL_FAILURE(expectTotals(result, c.expected, c.name));
        // The result belongs to no flat: its key stays 0, and its own fs stays 1 even where the
        // rows carry other groups.
        EXPECT_EQ(result.id, 0u);
        EXPECT_EQ(result.idPor, 0u);
        EXPECT_EQ(result.fs, 1);
        EXPECT_FALSE(result.dom);
        EXPECT_EQ(result.stavyPocet, 0);
    }
}

// The house item contributes no rows but still counts as a step, so three items give a maximum of
// 3 and the positions 0 to 3, the start included.
TEST(HouseTotals, ProgressStepsPerWaterItem)
{
    HydrelFixture f;
    f.flat(1);
    f.house(1);
    f.flat(2);
    RecordingProgress progress;
    VCountSpDomu(f.voda, &progress);
    EXPECT_EQ(progress.maximum, 3);
    EXPECT_EQ(progress.positions, (std::vector<int>{0, 1, 2, 3}));

    HydrelFixture empty;
    RecordingProgress none;
    EXPECT_EQ(VCountSpDomu(empty.voda, &none).vyuctPocet, 0);
    EXPECT_EQ(none.maximum, 0);
}

TEST(HouseTotals, IndexedMatchingEqualsPlainWalk)
{
    // The fixed seed gives the same house in every run, so a failure can be repeated.
    std::mt19937 random(11);
    HydrelFixture f;
    const double prices[] = {1.0, 1.004, 0.996, 1.006, 2.5, 3.1};
    const int kinds[] = {1, 2, 10, 11, 20, 21};
    for (uint32_t flat = 1; flat <= 80; ++flat) {
        auto* v = f.flat(flat);
        const int rows = int(random() % 6);
        for (int r = 0; r < rows; ++r) {
            const int druh = kinds[random() % 6];
            // Kinds from 10 up are corrections and get negative dates, which must not widen a
            // period.
            const double sign = druh >= 10 ? -1.0 : 1.0;
            const double od = sign * d(1 + int(random() % 6), 1);
            const double do_ = sign * d(7 + int(random() % 6), 1);
            // Runs from -2 to 9, so that sums can fall back to 0 and change the price of a total.
            double spotreba = double(int(random() % 12) - 2);
            double naklady = spotreba * prices[random() % 6];
            // About half of the rows without consumption carry a price as a negative cost; the
            // others stay at zero cost.
            if (spotreba == 0.0 && random() % 2)
                naklady = -prices[random() % 6];
            v->AddVyuct(billingRow(druh, od, do_, spotreba, naklady, 1 + int(random() % 2)));
        }
    }
    const std::vector<TMeracVyuct> reference = walkReference(f.voda);
    const VodaItems result = VCountSpDomu(f.voda);
    ASSERT_EQ(result.vyuct.size(), reference.size());
    // The same rows; the sort only reorders them.
    std::vector<bool> used(reference.size(), false);
    // Each reference row may be used once, so two equal totals must both be present. The sums are
    // compared exactly, which holds only if both sides add the same rows in the same order.
    for (const auto& r : result.vyuct) {
        bool found = false;
        for (std::size_t i = 0; i < reference.size() && !found; ++i) {
            const auto& e = reference[i];
            if (!used[i] && e.druh == r.druh && e.fs == r.fs && e.od == r.od && e.do_ == r.do_
                && e.spotreba == r.spotreba && e.naklady == r.naklady)
                used[i] = found = true;
        }
        EXPECT_TRUE(found) << r.druh << " " << r.spotreba << " " << r.naklady;
    }
    // Without this check a house that yields hardly any totals would pass the comparison while
    // proving little.
    EXPECT_GT(reference.size(), 10u);
}
