/*
 * Checks how RetAllMerac and getAllMeracDom turn the stored readings of a flat or of a house group
 * into meters. With the flag false they give one entry per serial of the asked medium; with true,
 * one entry per period between readings of a meter. The tests build the readings in a fixture,
 * where the order of the AddStav calls is itself part of what is tested.
 */
#include "common/time/tdatetime.h"
#include "hydrel/meterlists.h"
#include "hydrelfixture.h"

#include <gtest/gtest.h>

namespace {

// A and a differ only in case and must count as two meters.
const QString A = QStringLiteral("A");
const QString a = QStringLiteral("a");
const QString B = QStringLiteral("B");

std::vector<std::pair<double, double>> periodsOf(const TMeracList& list)
{
    std::vector<std::pair<double, double>> out;
    for (const auto& m : list)
        out.emplace_back(m.od, m.do_);
    return out;
}

} // namespace

// Order follows the first reading of each serial, so B comes before A, and its second reading at
// 103 adds no entry. The hot reading at 150 is no cold meter, yet it sets the end of all four cold
// ones.
TEST(MeterLists, DistinctSerialsInOrderOfFirstReading)
{
    HydrelFixture f;
    auto* v = f.flat(10);
    v->AddStav(reading(100, B));
    v->AddStav(reading(101, A));
    v->AddStav(reading(102, a));
    v->AddStav(reading(103, B));
    v->AddStav(reading(104, QString()));        // the empty serial is a meter too
    v->AddStav(reading(150, A, 2));             // hot water, newest reading of the flat
    v->AddStav(reading(90, QStringLiteral("C"), 3)); // heating

    const TMeracList cold = RetAllMerac(0, 1, false, f.najomnici, f.voda);
    ASSERT_EQ(cold.size(), 4u);
    const QString serials[] = {B, A, a, QString()};
    const double starts[] = {100, 101, 102, 104};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cold[i].cislo, serials[i]);
        EXPECT_EQ(cold[i].od, starts[i]);
        EXPECT_EQ(cold[i].do_, 150.0) << "every meter runs to the flat's newest reading";
        EXPECT_EQ(cold[i].druh, 1);
        EXPECT_EQ(cold[i].spotreba, -1.0);
        EXPECT_EQ(cold[i].naklady, -1.0);
        EXPECT_EQ(cold[i].odberMiesto, 1);
        EXPECT_EQ(cold[i].fs, 1);
    }
    const TMeracList hot = RetAllMerac(0, 2, false, f.najomnici, f.voda);
    ASSERT_EQ(hot.size(), 1u);
    EXPECT_EQ(hot[0].druh, 2);
}

TEST(MeterLists, ReadingPeriods)
{
    const double d10 = tdate::encode(2024, 3, 10), d20 = d10 + 10, d30 = d10 + 20;
    struct Case {
        const char* name;
        std::vector<TMeracStav> readings;
        std::vector<std::pair<double, double>> expected;
    };
    const std::vector<Case> cases = {
        {"consecutive periods share their day",
         {reading(d10, A), reading(d10, A), reading(d20, A), reading(d30, A)},
         {{d10, d20}, {d20, d30}}},
        {"a single reading gives no period", {reading(d10, A)}, {}},
        {"a later reading on the start day does not end the period",
         {reading(d10, A), reading(d10 + 0.6, A), reading(d20 + 0.3, A)},
         {{d10, d20}}},
        {"two meters, periods meter by meter",
         {reading(d10, A), reading(d10, B), reading(d20, B), reading(d30, A)},
         {{d10, d30}, {d10, d20}}},
        {"readings out of date order are taken as stored",
         {reading(d20, A), reading(d10, A), reading(d30, A)},
         {{d20, d30}}},
    };
    for (const auto& c : cases) {
        HydrelFixture f;
        auto* v = f.flat(10);
        for (const auto& s : c.readings)
            v->AddStav(s);
        EXPECT_EQ(periodsOf(RetAllMerac(0, 1, true, f.najomnici, f.voda)), c.expected) << c.name;
    }
}

// The asked medium picks the meter by its opening reading; the entry then shows the medium of the
// reading that closes it, here 2 although 1 was asked for.
TEST(MeterLists, PeriodTakesTheEndingReadingsMedium)
{
    HydrelFixture f;
    auto* v = f.flat(10);
    v->AddStav(reading(10, A, 1, 1));
    v->AddStav(reading(20, A, 2, 2)); // the same serial read as hot water
    const TMeracList periods = RetAllMerac(0, 1, true, f.najomnici, f.voda);
    ASSERT_EQ(periods.size(), 1u);
    EXPECT_EQ(periods[0].druh, 2);
    EXPECT_EQ(periods[0].cislo, A);
    EXPECT_EQ(periods[0].spotreba, -1.0);
    EXPECT_EQ(periods[0].naklady, -1.0);
    EXPECT_EQ(periods[0].fs, 1);
}

// The steps build on each other: first no water item at all, then one that belongs to another key,
// so the list is no longer empty but the owner still has none. Index 1 is one past the single
// owner.
TEST(MeterLists, NothingToList)
{
    HydrelFixture f;
    f.owner(10);
    EXPECT_TRUE(RetAllMerac(0, 1, false, f.najomnici, f.voda).empty()) << "empty water list";
    f.water(20)->AddStav(reading(1, A));
    EXPECT_TRUE(RetAllMerac(0, 1, false, f.najomnici, f.voda).empty()) << "owner without item";
    EXPECT_TRUE(RetAllMerac(-1, 1, false, f.najomnici, f.voda).empty());
    EXPECT_TRUE(RetAllMerac(1, 1, false, f.najomnici, f.voda).empty());
    EXPECT_TRUE(getAllMeracDom(1, 1, false, f.voda).empty()) << "no house item";
}

// The house variant picks its item by billing group instead of an owner index. Group 2 is the
// second house item and follows a flat, so taking the first item or the first house would give F
// or H1.
TEST(MeterLists, HouseMeters)
{
    HydrelFixture f;
    f.flat(10)->AddStav(reading(5, QStringLiteral("F")));
    f.house(1)->AddStav(reading(10, QStringLiteral("H1")));
    auto* h2 = f.house(2);
    h2->AddStav(reading(10, QStringLiteral("H2")));
    h2->AddStav(reading(40, QStringLiteral("H2")));

    const TMeracList g2 = getAllMeracDom(2, 1, false, f.voda);
    ASSERT_EQ(g2.size(), 1u);
    EXPECT_EQ(g2[0].cislo, QStringLiteral("H2"));
    EXPECT_EQ(periodsOf(getAllMeracDom(2, 1, true, f.voda)),
              (std::vector<std::pair<double, double>>{{10, 40}}));
    EXPECT_EQ(getAllMeracDom(1, 1, false, f.voda)[0].cislo, QStringLiteral("H1"));
    EXPECT_TRUE(getAllMeracDom(-1, 1, false, f.voda).empty());
    EXPECT_TRUE(getAllMeracDom(3, 1, false, f.voda).empty());
}
