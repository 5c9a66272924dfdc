/*
 * Checks the penalty records: the defaults of new ones, the values a case derives from its fields,
 * and adding, deleting and counting in the lists. The tests of the case list mark a record by its
 * start day, so a row of days shows which ones are left and in what order. Owners are found by two
 * keys together, stored as signed numbers and asked for as unsigned ones. Positions outside the
 * list and owners with no records must leave it unchanged.
 */
#include "common/model/penaltyrecords.h"

#include <gtest/gtest.h>

namespace {

// Sets just the two keys and the start day; the other fields keep their defaults.
TEvPoplOmesk caseOf(int id, int por, double from)
{
    TEvPoplOmesk c;
    c.IDcislo = id;
    c.IDpor = por;
    c.DatumOd = from;
    return c;
}

std::vector<double> startsOf(const TOmeskList& list)
{
    std::vector<double> out;
    for (const auto& c : list)
        out.push_back(c.DatumOd);
    return out;
}

} // namespace

TEST(PenaltyRecords, DefaultsOfNewRecords)
{
    const TEvPoplOmesk c;
    EXPECT_EQ(c.IDcislo, -1);
    EXPECT_EQ(c.IDpor, -1);
    EXPECT_EQ(c.Typ, 1);
    EXPECT_EQ(c.DatumOd, -1.0);
    EXPECT_EQ(c.Vyrovnane, -1.0);
    EXPECT_EQ(c.SumaPredpis, 0.0);
    EXPECT_EQ(c.Poplatok, 0.0);
    EXPECT_EQ(c.ZlavaSuma, 0.0);

    const TDefOmesk rule;
    // Den starts at 0 while Intenzita and the two Typ fields start at -1, so -1 does not mark
    // every number that is not set yet.
    EXPECT_EQ(rule.Intenzita, -1);
    EXPECT_EQ(rule.Den, 0);
    EXPECT_EQ(rule.TypVypoctu, -1);
    EXPECT_EQ(rule.TypPlatby, -1);

    const TNajOmesk discount;
    EXPECT_EQ(discount.IDcislo, -1);
    EXPECT_EQ(discount.DatumOd, -1.0);
    EXPECT_EQ(discount.DatumDo, -1.0);
    EXPECT_EQ(discount.PlatiPre, 1);

    const TObdobieDat period;
    EXPECT_EQ(period.DatumOd, -1.0);
    EXPECT_EQ(period.DatumDo, -1.0);

    const TPoplatkyOmesk settings;
    EXPECT_EQ(settings.TypVypoctu, 0);
    EXPECT_EQ(settings.PocitajOd, 0);
    EXPECT_TRUE(settings.AutoAktual);
    EXPECT_EQ(settings.DefCount(), 0);
    EXPECT_EQ(settings.NajCount(), 0);
}

TEST(PenaltyRecords, CaseDerivedValuesCountOpenCasesFromTheMagnitude)
{
    TEvPoplOmesk c;
    c.DatumOd = 40000.0;
    c.Vyrovnane = -40030.0; // still open on day 40030
    c.SumaPredpis = 100.0;
    c.SumaZaplatene = 40.0;
    c.Poplatok = 18.0;
    c.ZlavaSuma = 3.0;
    EXPECT_TRUE(c.isOpen());
    // The size of Vyrovnane gives the end, 40030 - 40000 = 30 days, and its minus sign marks the
    // case as open. unpaid is 100 - 40 = 60; toPay is Poplatok less ZlavaSuma, 18 - 3 = 15,
    // without the unpaid sum.
    EXPECT_EQ(c.days(), 30);
    EXPECT_DOUBLE_EQ(c.unpaid(), 60.0);
    EXPECT_DOUBLE_EQ(c.toPay(), 15.0);
    c.Vyrovnane = 40012.6;
    EXPECT_FALSE(c.isOpen());
    // 40012.6 - 40000 is 12.6, and only whole days count.
    EXPECT_EQ(c.days(), 12);
}

TEST(OmeskList, AddCopiesEveryField)
{
    TOmeskList list;
    // Braces fill the fields in the order they are declared, so adding or moving a field in
    // TEvPoplOmesk shifts these values.
    TEvPoplOmesk c{7, 2, 2, 40100.0, 40101.0, -40200.0, 150.5, 20.25, 0.05, 9.75, 1.5};
    list.Add(c);
    ASSERT_EQ(list.Count(), 1);
    const TEvPoplOmesk& got = list.Items(0);
    EXPECT_EQ(got.IDcislo, 7);
    EXPECT_EQ(got.IDpor, 2);
    EXPECT_EQ(got.Typ, 2);
    EXPECT_EQ(got.Splatnost, 40100.0);
    EXPECT_EQ(got.DatumOd, 40101.0);
    EXPECT_EQ(got.Vyrovnane, -40200.0);
    EXPECT_EQ(got.SumaPredpis, 150.5);
    EXPECT_EQ(got.SumaZaplatene, 20.25);
    EXPECT_EQ(got.Sadzba, 0.05);
    EXPECT_EQ(got.Poplatok, 9.75);
    EXPECT_EQ(got.ZlavaSuma, 1.5);
}

TEST(OmeskList, DeleteKeepsTheOrderOfTheRest)
{
    struct Step {
        const char* what;
        int count;
        int deleteAt;
        std::vector<double> left;
    };
    const Step steps[] = {
        {"first of three", 3, 0, {2, 3}},
        {"middle of three", 3, 1, {1, 3}},
        {"last of three", 3, 2, {1, 2}},
        {"only element", 1, 0, {}},
        {"index past the end", 2, 2, {1, 2}},
        {"negative index", 2, -1, {1, 2}},
    };
    for (const Step& s : steps) {
        TOmeskList list;
        for (int i = 1; i <= s.count; ++i)
            list.Add(caseOf(1, 1, i));
        // An index below 0 or past the end must do nothing: with two records, 2 is already one too
        // far.
        list.Delete(s.deleteAt);
        EXPECT_EQ(startsOf(list), s.left) << s.what;
        EXPECT_EQ(list.Count(), int(s.left.size())) << s.what;
    }
}

TEST(OmeskList, DeleteOwnerTakesOutBothKeysMatchOnlyAndKeepsTheOrder)
{
    TOmeskList list;
    list.Add(caseOf(101, 1, 1));
    list.Add(caseOf(101, 2, 2));
    list.Add(caseOf(202, 1, 3));
    list.Add(caseOf(101, 1, 4));
    list.Add(caseOf(-5, 1, 5)); // a negative stored key is the unsigned one it stands for
    // Takes out starts 1 and 4, though other owners' records lie between them; 101 with 2 and 202
    // with 1 match in one key only and stay.
    list.DeleteOwner(101u, 1u);
    EXPECT_EQ(startsOf(list), (std::vector<double>{2, 3, 5}));
    // The stored -5 equals unsigned(-5) once it is converted, 4294967291 for a 32-bit int.
    list.DeleteOwner(unsigned(-5), 1u);
    EXPECT_EQ(startsOf(list), (std::vector<double>{2, 3}));
    list.DeleteOwner(303u, 1u); // an owner without cases: nothing changes
    EXPECT_EQ(startsOf(list), (std::vector<double>{2, 3}));
}

TEST(OmeskList, EmptiedListTakesNewCases)
{
    TOmeskList list;
    list.Add(caseOf(1, 1, 5));
    list.Delete(0);
    EXPECT_EQ(list.Count(), 0);
    list.Add(caseOf(1, 1, 6));
    EXPECT_EQ(startsOf(list), std::vector<double>{6});

    list.Add(caseOf(1, 1, 7));
    list.ClearAll();
    EXPECT_EQ(list.Count(), 0);
    list.Delete(0); // nothing to delete: no effect
    EXPECT_EQ(list.Count(), 0);
}

TEST(PoplatkyOmesk, RulesAndDiscountsKeepTheirOrder)
{
    TPoplatkyOmesk settings;
    for (int day = 10; day <= 12; ++day) {
        TDefOmesk rule;
        rule.Den = day;
        settings.AddDefNastavenie(rule);
        TNajOmesk discount;
        discount.DatumOd = day;
        settings.AddNajNastav(discount);
    }
    // Different positions are deleted from the two arrays, so a mix-up would show: the rules keep
    // 11 and 12, the discounts 10 and 12.
    settings.DeleteDefNastavenie(0);
    settings.DeleteNajNastav(1);
    ASSERT_EQ(settings.DefCount(), 2);
    EXPECT_EQ(settings.DefNastavenie(0).Den, 11);
    EXPECT_EQ(settings.DefNastavenie(1).Den, 12);
    ASSERT_EQ(settings.NajCount(), 2);
    EXPECT_EQ(settings.NajNastav(0).DatumOd, 10.0);
    EXPECT_EQ(settings.NajNastav(1).DatumOd, 12.0);

    settings.ClearDefNastavenie();
    EXPECT_EQ(settings.DefCount(), 0);
    EXPECT_EQ(settings.NajCount(), 2); // the other array is untouched
    settings.ClearNajNastav();
    EXPECT_EQ(settings.NajCount(), 0);
}

TEST(PenaltyCounts, CountByBothKeys)
{
    TOmeskList list;
    list.Add(caseOf(101, 1, 1));
    list.Add(caseOf(101, 2, 2));
    list.Add(caseOf(101, 1, 3));
    list.Add(caseOf(202, 1, 4));
    EXPECT_EQ(CountOmesk(101u, 1u, &list), 2);
    EXPECT_EQ(CountOmesk(101u, 2u, &list), 1);
    EXPECT_EQ(CountOmesk(202u, 2u, &list), 0);
    // No list counts as an empty one, so the answer is 0.
    EXPECT_EQ(CountOmesk(101u, 1u, nullptr), 0);

    TPoplatkyOmesk settings;
    for (int por : {1, 1, 3}) {
        TNajOmesk d;
        d.IDcislo = 101;
        d.IDpor = por;
        settings.AddNajNastav(d);
    }
    EXPECT_EQ(CountNajSetup(101u, 1u, &settings), 2);
    EXPECT_EQ(CountNajSetup(101u, 3u, &settings), 1);
    EXPECT_EQ(CountNajSetup(102u, 1u, &settings), 0);
    // The owner's periods stay right as the list changes, also in a copy;
    // a negative stored key is the unsigned owner key it stands for.
    TNajOmesk negative;
    negative.IDcislo = -5;
    negative.IDpor = 1;
    settings.AddNajNastav(negative);
    // These are positions, not records. Asking before the deletion matters: anything kept from
    // this lookup is out of date once position 0 is gone and the rest move down, 101 with 3 from 2
    // to 1.
    EXPECT_EQ(settings.NajIndexes(101u, 1u), (std::vector<int>{0, 1}));
    settings.DeleteNajNastav(0);
    const TPoplatkyOmesk copy = settings;
    EXPECT_EQ(copy.NajIndexes(101u, 1u), (std::vector<int>{0}));
    EXPECT_EQ(copy.NajIndexes(101u, 3u), (std::vector<int>{1}));
    EXPECT_EQ(CountNajSetup(unsigned(-5), 1u, &copy), 1);
    settings.ClearNajNastav();
    EXPECT_EQ(CountNajSetup(101u, 1u, &settings), 0);
    EXPECT_TRUE(settings.NajIndexes(101u, 3u).empty());
}
