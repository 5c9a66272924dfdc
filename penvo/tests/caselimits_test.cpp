/*
 * Checks the functions that price a penalty case and cut it down: the daily fee by rate mode, the
 * limits set by an owner's move-in and move-out dates and by the charged period, and the personal
 * discount. makeCase() builds cases with 100 unpaid, so an expected fee is a number of days times
 * 0.1 or 1. The functions under test change the case in place, which is why the tables make a
 * fresh one for each row. Where a limit drops a case it returns false, and the test then leaves
 * the case's fields unchecked.
 */
#include "penvo/caselimits.h"

#include "testsupport/fixtures/penaltyassociation.h"

#include <gtest/gtest.h>

namespace penvotest {

namespace {

// A case of 100 unpaid at 0.1 % a day (rate mode 0), or of 1 a day (rate
// mode 1), from `from` to `settled` (negative: still open on that day).
TEvPoplOmesk makeCase(double from, double settled, int rateMode = 0)
{
    TEvPoplOmesk c;
    c.IDcislo = 100101;
    c.IDpor = 1;
    c.Splatnost = from;
    c.DatumOd = from;
    c.Vyrovnane = settled;
    c.SumaPredpis = 150.0;
    c.SumaZaplatene = 50.0;
    c.Sadzba = rateMode == 0 ? 0.1 : 1.0;
    // The fee starts out matching the case's own day count, so a cut that moves a date but forgets
    // the fee shows up: 26 days cost 2.6, and after a cut to 9 days the fee has to be 0.9.
    c.Poplatok = penaltyForDays(c, rateMode, c.days());
    return c;
}

} // namespace

TEST(CaseLimits, DailyPenaltyByRateMode)
{
    const TEvPoplOmesk c = makeCase(d(2023, 1, 15), d(2023, 1, 25));
    EXPECT_DOUBLE_EQ(dailyPenalty(c, 0), 0.1);
    EXPECT_DOUBLE_EQ(penaltyForDays(c, 0, 10), 1.0);
    // The same case read under mode 1: its 0.1 is now an amount a day, not a percentage. With 100
    // unpaid, 0.1 % also comes to 0.1, so both modes expect 1 for ten days.
    EXPECT_DOUBLE_EQ(dailyPenalty(c, 1), 0.1);
    EXPECT_DOUBLE_EQ(penaltyForDays(c, 1, 10), 1.0);
    // Modes outside 0 and 1, here 2 and -1, charge nothing.
    EXPECT_EQ(dailyPenalty(c, 2), 0.0);
    EXPECT_EQ(penaltyForDays(c, -1, 10), 0.0);
}

TEST(DatPrihlaseniaTest, LimitsACaseToTheTenure)
{
    struct Case {
        const char* what;
        double movedIn, movedOut;
        double from, settled;
        bool kept;
        double newFrom;
        int days;
    };
    const double jan15 = d(2023, 1, 15), feb1 = d(2023, 2, 1), feb10 = d(2023, 2, 10);
    // 15 January to 10 February counts as 26 days, 1 to 10 February as 9. A case that ends on the
    // move-in day therefore has no day left and is dropped. -1.0 stands for a date that is not
    // given.
    const Case cases[] = {
        {"registered before the case", d(2022, 5, 1), -1.0, jan15, feb10, true, jan15, 26},
        {"no dates at all", -1.0, -1.0, jan15, feb10, true, jan15, 26},
        {"moved in during the case: cut", feb1, -1.0, jan15, feb10, true, feb1, 9},
        {"moved in during an open case: cut", feb1, -1.0, jan15, -feb10, true, feb1, 9},
        {"case starting on the move-in day", jan15, -1.0, jan15, feb10, true, jan15, 26},
        {"case ending on the move-in day", feb10, -1.0, jan15, feb10, false, 0, 0},
        {"case ending before the move-in day", d(2023, 3, 1), -1.0, jan15, feb10, false, 0, 0},
        {"moved out after the start: kept whole", -1.0, feb1, jan15, feb10, true, jan15, 26},
        {"moved out, move-in not looked at", feb1, feb10, jan15, feb10, true, jan15, 26},
        {"moved out on the start day", -1.0, jan15, jan15, feb10, false, 0, 0},
        {"moved out before the start", -1.0, d(2023, 1, 1), jan15, feb10, false, 0, 0},
        // Any date but -1.0 is a move-out date, as everywhere else in the program.
        {"move-out date stored as day 0", jan15, 0.0, jan15, feb10, false, 0, 0},
    };
    for (const Case& c : cases) {
        Association a;
        const int owner = a.addOwner(100.0, c.movedIn, c.movedOut);
        TEvPoplOmesk ev = makeCase(c.from, c.settled);
        EXPECT_EQ(DatPrihlaseniaTest(&ev, owner, &a.owners, 0), c.kept) << c.what;
        // The zeros in the row of a dropped case are fillers, not expected values.
        if (!c.kept)
            continue;
        EXPECT_EQ(ev.DatumOd, c.newFrom) << c.what;
        // The cut at the move-in day moves the start alone. The settlement day keeps its value and
        // its sign, so an open case stays open.
        EXPECT_EQ(ev.Vyrovnane, c.settled) << c.what;
        EXPECT_EQ(ev.days(), c.days) << c.what;
        EXPECT_NEAR(ev.Poplatok, 0.1 * c.days, 1e-9) << c.what;
    }
}

TEST(DatPrihlaseniaTest, NoOwnerDropsTheCase)
{
    Association a;
    a.addOwner();
    TEvPoplOmesk ev = makeCase(d(2023, 1, 15), d(2023, 2, 10));
    EXPECT_FALSE(DatPrihlaseniaTest(&ev, -1, &a.owners, 0));
    // The one owner added has index 0, so 1 is the first index past the end of the list.
    EXPECT_FALSE(DatPrihlaseniaTest(&ev, 1, &a.owners, 0));
}

TEST(ObdobieTest, LimitsACaseToThePeriod)
{
    struct Case {
        const char* what;
        double periodFrom, periodTo;
        double from, settled;
        bool kept;
        double newFrom, newSettled;
    };
    const double mar1 = d(2023, 3, 1), mar31 = d(2023, 3, 31);
    // A case that just touches the period, ending on 1 March or starting on 31 March, shares no
    // counted day with it and is dropped. An open case is placed by the day it was counted to,
    // without the sign.
    const Case cases[] = {
        {"inside", mar1, mar31, d(2023, 3, 5), d(2023, 3, 20), true, d(2023, 3, 5), d(2023, 3, 20)},
        {"open inside", mar1, mar31, d(2023, 3, 5), -d(2023, 3, 20), true, d(2023, 3, 5), -d(2023, 3, 20)},
        {"exactly the period", mar1, mar31, mar1, mar31, true, mar1, mar31},
        {"ends on the period start", mar1, mar31, d(2023, 2, 5), mar1, false, 0, 0},
        {"ends before", mar1, mar31, d(2023, 1, 5), d(2023, 2, 1), false, 0, 0},
        {"starts on the period end", mar1, mar31, mar31, d(2023, 4, 10), false, 0, 0},
        {"starts after", mar1, mar31, d(2023, 4, 2), d(2023, 4, 10), false, 0, 0},
        {"open case starting after", mar1, mar31, d(2023, 4, 2), -d(2023, 5, 10), false, 0, 0},
        {"starts before, settled inside", mar1, mar31, d(2023, 2, 15), d(2023, 3, 10), true, mar1,
         d(2023, 3, 10)},
        {"starts before, still open inside", mar1, mar31, d(2023, 2, 15), -d(2023, 3, 10), true, mar1,
         -d(2023, 3, 10)},
        // Past the period end the amount was still owed: open at the end,
        // whether it was settled later or is still open.
        {"settled after the end", mar1, mar31, d(2023, 3, 15), d(2023, 4, 10), true, d(2023, 3, 15),
         -mar31},
        {"still open after the end", mar1, mar31, d(2023, 3, 15), -d(2023, 5, 10), true, d(2023, 3, 15),
         -mar31},
        {"spans the period, settled", mar1, mar31, d(2023, 2, 15), d(2023, 4, 10), true, mar1, -mar31},
        {"spans the period, open", mar1, mar31, d(2023, 2, 15), -d(2023, 4, 10), true, mar1, -mar31},
        {"open ends: data year", -1.0, -1.0, d(2022, 12, 15), -d(2024, 1, 10), true, d(2023, 1, 1),
         -d(2023, 12, 31)},
        {"open start only", -1.0, mar31, d(2022, 12, 15), d(2023, 1, 10), true, d(2023, 1, 1),
         d(2023, 1, 10)},
    };
    // The year goes into ypx.rok, which fills the period ends given as -1.0: the start becomes 1
    // January 2023 and the end 31 December 2023.
    Association a(2023);
    for (const Case& c : cases) {
        TEvPoplOmesk ev = makeCase(c.from, c.settled);
        const TObdobieDat period{c.periodFrom, c.periodTo};
        EXPECT_EQ(ObdobieTest(&ev, period, a.ypx, 0), c.kept) << c.what;
        if (!c.kept)
            continue;
        EXPECT_EQ(ev.DatumOd, c.newFrom) << c.what;
        EXPECT_EQ(ev.Vyrovnane, c.newSettled) << c.what;
        // The fee has to follow the dates after the cut: 15 February to 10 March becomes 1 to 10
        // March, 9 days and 0.9.
        EXPECT_NEAR(ev.Poplatok, 0.1 * ev.days(), 1e-9) << c.what;
    }
}

TEST(Zlava, DiscountPeriodsOfTheOwnerAndKind)
{
    // A case of 30 days from 1 March at 1 a day: penalty 30.
    const double from = d(2023, 3, 1), settled = d(2023, 3, 31);
    struct Period {
        double from, to, percent;
        // The defaults match the case built below; a row spells these two out where it wants a
        // mismatch.
        int platiPre = 1;
        int por = 1;
    };
    struct Case {
        const char* what;
        std::vector<Period> periods;
        double discount;
    };
    // The discount is the percentage of the days shared with the case: 1 to 15 March is 14 days at
    // 1 a day, and half of that is 7. Two matching periods are not added up: 50 % of 30 gives 15,
    // then 100 % of ten days replaces it with 10. A period wholly inside the case gives nothing
    // and leaves an earlier discount standing.
    const Case cases[] = {
        {"none", {}, 0.0},
        {"covers the first 14 days", {{from, d(2023, 3, 15), 50}}, 7.0},
        {"covers the whole case", {{d(2023, 2, 1), d(2023, 4, 30), 50}}, 15.0},
        {"covers exactly the case", {{from, settled, 20}}, 6.0},
        {"covers the last 10 days", {{d(2023, 3, 21), d(2023, 4, 30), 50}}, 5.0},
        {"lies inside the case", {{d(2023, 3, 5), d(2023, 3, 10), 50}}, 0.0},
        {"lies before the case", {{d(2023, 1, 1), d(2023, 2, 1), 50}}, 0.0},
        {"lies after the case", {{d(2023, 4, 5), d(2023, 4, 10), 50}}, 0.0},
        {"for billing cases only", {{from, settled, 50, 2}}, 0.0},
        {"of another owner", {{from, settled, 50, 1, 2}}, 0.0},
        {"a later period overwrites", {{from, settled, 50}, {from, d(2023, 3, 11), 100}}, 10.0},
        {"a later inapplicable period does not", {{from, settled, 50}, {d(2023, 3, 5), d(2023, 3, 6), 100}},
         15.0},
        {"a negative percentage is a discount too", {{from, d(2023, 3, 15), -50}}, 7.0},
    };
    for (const Case& c : cases) {
        TPoplatkyOmesk settings;
        for (const Period& p : c.periods) {
            TNajOmesk n;
            n.IDcislo = 100101;
            n.IDpor = p.por;
            n.DatumOd = p.from;
            n.DatumDo = p.to;
            n.ZlavaPercento = p.percent;
            n.PlatiPre = p.platiPre;
            // Periods go in as the row lists them, since the order decides the result where two of
            // them apply.
            settings.AddNajNastav(n);
        }
        TEvPoplOmesk ev = makeCase(from, settled, 1);
        // The expected discounts are worked out from a fee of 30, so with another fee the
        // comparison below would say nothing.
        ASSERT_DOUBLE_EQ(ev.Poplatok, 30.0);
        Zlava(&ev, 1, &settings);
        EXPECT_NEAR(ev.ZlavaSuma, c.discount, 1e-9) << c.what;
    }
}

TEST(Zlava, OpenCasesCountToTheirDay)
{
    TPoplatkyOmesk settings;
    TNajOmesk n;
    n.IDcislo = 100101;
    n.IDpor = 1;
    n.DatumOd = d(2023, 3, 21);
    n.DatumDo = d(2023, 4, 30);
    n.ZlavaPercento = 50;
    settings.AddNajNastav(n);
    // The minus marks the case as still open. Its days run to 31 March all the same, so a period
    // from 21 March covers the last ten.
    TEvPoplOmesk ev = makeCase(d(2023, 3, 1), -d(2023, 3, 31), 0);
    Zlava(&ev, 0, &settings);
    // 10 days at 0.1 a day, half of it.
    EXPECT_NEAR(ev.ZlavaSuma, 0.5, 1e-9);
}

} // namespace penvotest
