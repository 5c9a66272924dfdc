/*
 * Checks how a due date is derived from a rule's day, a month counted from 0 and the choice
 * between the earlier and the later day. Where a month lacks the day asked for, the date falls
 * back to the month's last day or moves on to the first of the next month. One-off rules take the
 * day argument as a whole stored date instead. Days far outside a month are expected to give a
 * real date too.
 */
#include "penvo/duedate.h"

#include "common/time/tdatetime.h"

#include <gtest/gtest.h>

namespace {
double d(int y, int m, int day) { return tdate::encode(y, m, day); }
} // namespace

TEST(DatumSplatnosti, MonthlyRules)
{
    struct Case {
        const char* what;
        // Kinds 1 and 2 stay in the month given, kind 3 takes the one after it. With pocitajOd 0
        // the 31st in February 2023 becomes 28 February, with 1 it becomes 1 March.
        int kind, pocitajOd, den, year, month;
        double expected;
    };
    const Case cases[] = {
        {"first due date", 1, 0, 15, 2023, 0, d(2023, 1, 15)},
        {"due date of March", 2, 0, 15, 2023, 2, d(2023, 3, 15)},
        {"month after January", 3, 0, 15, 2023, 0, d(2023, 2, 15)},
        {"month after November", 3, 0, 15, 2023, 10, d(2023, 12, 15)},
        {"December", 2, 1, 31, 2023, 11, d(2023, 12, 31)},
        {"31st, earlier day: February", 2, 0, 31, 2023, 1, d(2023, 2, 28)},
        {"31st, earlier day: February of a leap year", 2, 0, 31, 2024, 1, d(2024, 2, 29)},
        {"31st, earlier day: April", 2, 0, 31, 2023, 3, d(2023, 4, 30)},
        {"31st, earlier day: January stays", 1, 0, 31, 2023, 0, d(2023, 1, 31)},
        {"31st, earlier day: month after January", 3, 0, 31, 2023, 0, d(2023, 2, 28)},
        {"31st, later day: February", 2, 1, 31, 2023, 1, d(2023, 3, 1)},
        {"31st, later day: April", 2, 1, 31, 2023, 3, d(2023, 5, 1)},
        {"30th, later day: February", 2, 1, 30, 2023, 1, d(2023, 3, 1)},
        {"29th, later day: February of a leap year", 2, 1, 29, 2024, 1, d(2024, 2, 29)},
        {"29th, later day: February", 2, 1, 29, 2023, 1, d(2023, 3, 1)},
        {"31st, later day: month after March", 3, 1, 31, 2023, 2, d(2023, 5, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DatumSplatnosti(c.kind, 0, c.pocitajOd, c.den, short(c.year), c.month), c.expected)
            << c.what;
}

TEST(DatumSplatnosti, OneOffRuleFallsDueOnItsDayAndThenAtTheYearEnd)
{
    const int stored = int(d(2023, 3, 1));
    // A second argument of 1 makes the rule one-off: kind 1 gives the stored day itself, kinds 2
    // and 3 give 31 December of the year.
    EXPECT_EQ(DatumSplatnosti(1, 1, 0, stored, 2023, 0), double(stored));
    EXPECT_EQ(DatumSplatnosti(2, 1, 0, stored, 2023, 4), d(2023, 12, 31));
    EXPECT_EQ(DatumSplatnosti(3, 1, 1, stored, 2023, 4), d(2023, 12, 31));
}

TEST(DatumSplatnosti, DamagedDaysStillGiveADate)
{
    // Days no month has, from a damaged file: the search ends on a real date.
    EXPECT_EQ(DatumSplatnosti(2, 0, 0, 40, 2023, 1), d(2023, 2, 28));
    EXPECT_EQ(DatumSplatnosti(2, 0, 1, 40, 2023, 11), d(2024, 1, 1));
    EXPECT_EQ(DatumSplatnosti(2, 0, 1, 0, 2023, 2), d(2023, 3, 1));
    // Day 0 with the earlier day runs back into the month before.
    EXPECT_EQ(DatumSplatnosti(2, 0, 0, 0, 2023, 2), d(2023, 2, 28));
    EXPECT_EQ(DatumSplatnosti(2, 0, 0, -5, 2023, 0), d(2023, 12, 31));
    // Days far out of range end where the nearest day of the month leads.
    EXPECT_EQ(DatumSplatnosti(2, 0, 0, 1000000, 2023, 1), d(2023, 2, 28));
    EXPECT_EQ(DatumSplatnosti(3, 0, 0, 2147483647, 2023, 2), d(2023, 4, 30));
    EXPECT_EQ(DatumSplatnosti(2, 0, 1, 1000000, 2023, 3), d(2023, 5, 1));
    EXPECT_EQ(DatumSplatnosti(2, 0, 1, -1000000, 2023, 2), d(2023, 3, 1));
    // The smallest int is written as a subtraction because 2147483648 does not fit an int and so
    // cannot simply be negated.
    EXPECT_EQ(DatumSplatnosti(2, 0, 0, -2147483647 - 1, 2023, 2), d(2023, 2, 28));
}
