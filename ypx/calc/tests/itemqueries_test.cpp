/*
 * Checks the small queries that look through prescriptions and billings: whether an item type was
 * billed, which group or heating unit an owner's items share, what advances add up to over a
 * period, and how many billings came from the previous year. Each test builds its own model, and
 * most queries address an owner by position in the owner list. Negative results and arguments
 * carry meaning here: they stand for "none", "ambiguous" or "no particular owner", depending on
 * the query.
 */
#include "ypx/calc/itemqueries.h"

#include "calcfixture.h"

#include <gtest/gtest.h>

namespace calcfixture {

namespace {

TEST(IsTypUsedVyuct, MatchesTypeAndUnitOfTheBillingsOfTheDate)
{
    YpxModel model;
    const Najomnik& a = addOwner(model, 1, 1);
    const Najomnik& b = addOwner(model, 2, 1);
    const double date = d(2009, 2, 10);
    // The two billings differ in date as well as in type. Type 5 exists just in the one from 2008,
    // so asking for it on the 2009 date must give false.
    addPredpis(model.VyuctovaniaList, a, date, {group("Zálohy", {item("Teplá voda", 4, 6, 0)})});
    addPredpis(model.VyuctovaniaList, b, d(2008, 2, 10), {group("Zálohy", {item("Kúrenie", 5, 1, 0)})});
    const struct {
        int type, unit;
        bool expected;
    } cases[] = {{4, -1, true}, {4, 6, true}, {4, 4, false}, {5, -1, false}, {3, -1, false}};
    // A unit of -1 accepts whatever unit the item has, while 4 is refused because the hot water is
    // billed in unit 6.
    for (const auto& c : cases)
        EXPECT_EQ(isTypUsedVyuct(date, &model.VyuctovaniaList, &model.NajomniciList, c.type, c.unit), c.expected)
            << c.type << "/" << c.unit;
    YpxModel empty;
    EXPECT_FALSE(isTypUsedVyuct(date, &empty.VyuctovaniaList, &empty.NajomniciList, 4, -1));
}

TEST(GetPolozkaFS, TheGroupCommonToTheFirstItemOfEveryPrescription)
{
    YpxModel model;
    const Najomnik& owner = addOwner(model, 1, 1);
    // Both items are of the cold-water type, but the first one decides: group 2 is taken and group
    // 5 ignored.
    addPredpis(model.PredpisyList, owner, d(2009, 1, 1),
               {group("Zálohy", {item("Studená voda", 3, 4, 1.0, 1, 2), item("Studená voda 2", 3, 4, 1.0, 1, 5)})});
    addPredpis(model.PredpisyList, owner, d(2009, 6, 1),
               {group("Fond", {item("Fond", 2, 3, 1.0)}), group("Zálohy", {item("Studená voda", 3, 4, 1.0, 1, 2)})});
    // A prescription without the wanted kind has no say in the result, so group 7 of its other
    // item does not disturb the common 2.
    addPredpis(model.PredpisyList, owner, d(2009, 9, 1), {group("Fond", {item("Fond", 2, 3, 1.0, 1, 7)})});
    EXPECT_EQ(getPolozkaFS(0, kPolozkaSV, &model.PredpisyList, &model.NajomniciList), 2);
    // Three ways to get -1 without a conflict: no item of the kind, a kind outside 1 to 4, and no
    // owner.
    EXPECT_EQ(getPolozkaFS(0, kPolozkaTUV, &model.PredpisyList, &model.NajomniciList), -1);
    EXPECT_EQ(getPolozkaFS(0, 5, &model.PredpisyList, &model.NajomniciList), -1);
    EXPECT_EQ(getPolozkaFS(-1, kPolozkaSV, &model.PredpisyList, &model.NajomniciList), -1);

    // Now the first cold-water items disagree, 2 against 1. The answer is again -1, so a caller
    // cannot tell a conflict from a missing item.
    addPredpis(model.PredpisyList, owner, d(2009, 11, 1), {group("Zálohy", {item("Studená voda", 3, 4, 1.0, 1, 1)})});
    EXPECT_EQ(getPolozkaFS(0, kPolozkaSV, &model.PredpisyList, &model.NajomniciList), -1);
}

TEST(GetPolozkaFS, KindsMapToTheirItemTypes)
{
    YpxModel model;
    const Najomnik& owner = addOwner(model, 1, 1);
    // The groups are numbered 10 + kind, so the loop below proves that kinds 1 to 4 stand for item
    // types 3, 4, 5 and 8 in that order.
    addPredpis(model.PredpisyList, owner, d(2009, 1, 1),
               {group("G", {item("SV", 3, 4, 1, 1, 11), item("TUV", 4, 4, 1, 1, 12), item("UK", 5, 1, 1, 1, 13),
                            item("TTV", 8, 1, 1, 1, 14)})});
    for (int kind = 1; kind <= 4; ++kind)
        EXPECT_EQ(getPolozkaFS(0, kind, &model.PredpisyList, &model.NajomniciList), 10 + kind);
}

// Sums one owner's advances for one item over the months of a period. The starting prescription is
// from 2009 and gives 2 x 10.0 = 20.0 a month, the figure the expected sums are built from.
class SumZaloha : public ::testing::Test {
protected:
    SumZaloha()
    {
        owner = &addOwner(model, 1, 1, d(2000, 1, 1), -1.0);
        addPredpis(model.PredpisyList, *owner, d(2009, 5, 1), {group("Zálohy", {item("Voda", 3, 4, 10.0, 2)})});
    }
    double sum(int ownerIndex = 0, double from = d(2010, 1, 1), double to = d(2010, 12, 31))
    {
        // Slot 0 of the index list holds the number of entries, and the positions in the
        // prescription list follow from slot 1. The count is filled in last, once the entries are
        // there. The list is rebuilt on each call, so prescriptions added by a test are included.
        PredpisIndexList list{0};
        for (int i = 0; i < model.PredpisyList.Count(); ++i)
            list.push_back(i);
        list[0] = int(list.size()) - 1;
        return SumZalohaPolozky(ownerIndex, from, to, list, QStringLiteral("Zálohy"), QStringLiteral("Voda"), 3, 4,
                                &model.NajomniciList, &model.PredpisyList);
    }
    YpxModel model;
    Najomnik* owner = nullptr;
};

TEST_F(SumZaloha, OnePrescriptionFromAnEarlierYearCoversEveryMonth)
{
    EXPECT_DOUBLE_EQ(sum(), 240.0);
}

TEST_F(SumZaloha, APrescriptionFromJulyTakesOverFromJuly)
{
    addPredpis(model.PredpisyList, *owner, d(2010, 7, 1), {group("Zálohy", {item("Voda", 3, 4, 12.0, 2)})});
    // January to June at 20 and July to December at 24, so 120 + 144 = 264. The month of the new
    // prescription's date already belongs to it.
    EXPECT_DOUBLE_EQ(sum(), 6 * 20.0 + 6 * 24.0);
}

TEST_F(SumZaloha, SortsByValidFromWhateverTheListOrder)
{
    // The copy goes in front and is then changed through position 0, which leaves the older
    // original at position 1. The index list now names the newer prescription first, and the sum
    // must still be 264.
    model.PredpisyList.Insert(0, std::make_unique<Predpis>(*model.PredpisyList.Items(0)));
    model.PredpisyList.Items(0)->datum = d(2010, 7, 1);
    model.PredpisyList.Items(0)->skupiny[0].polozky[0].suma = 12.0;
    EXPECT_DOUBLE_EQ(sum(), 6 * 20.0 + 6 * 24.0);
}

TEST_F(SumZaloha, TwoPrescriptionsOfOneMonthUseTheFirst)
{
    addPredpis(model.PredpisyList, *owner, d(2010, 3, 1), {group("Zálohy", {item("Voda", 3, 4, 12.0, 2)})});
    addPredpis(model.PredpisyList, *owner, d(2010, 3, 15), {group("Zálohy", {item("Voda", 3, 4, 50.0, 2)})});
    // From March the amount is 2 x 12.0 = 24. The prescription of 15 March, worth 100 a month, is
    // not used in March or in any later month.
    EXPECT_DOUBLE_EQ(sum(), 2 * 20.0 + 10 * 24.0);
}

TEST_F(SumZaloha, TenureLimitsTheMonths)
{
    owner->prihlasenyOd = d(2010, 3, 15);
    // A move-in on the 15th counts the whole month, so March to December makes 10 months. The
    // move-out on 31 August then leaves March to August, 6 months.
    EXPECT_DOUBLE_EQ(sum(), 10 * 20.0);
    owner->odhlasenyK = d(2010, 8, 31);
    EXPECT_DOUBLE_EQ(sum(), 6 * 20.0);
    // Owner index -1 switches the tenure limits off, and all 12 months count again.
    EXPECT_DOUBLE_EQ(sum(-1), 240.0);
    owner->prihlasenyOd = d(2011, 2, 1);
    EXPECT_DOUBLE_EQ(sum(), 0.0);
}

TEST_F(SumZaloha, MovedOutInAnEarlierYearStillCountsJanuary)
{
    // The prescription list is the caller's: a prescription before the
    // move-out day keeps the owner's list non-empty.
    owner->odhlasenyK = d(2009, 10, 31);
    EXPECT_DOUBLE_EQ(sum(), 20.0);
}

TEST_F(SumZaloha, APeriodOfPartOfTheYear)
{
    EXPECT_DOUBLE_EQ(sum(0, d(2010, 4, 1), d(2010, 9, 30)), 6 * 20.0);
}

TEST_F(SumZaloha, NegativeBasisAddsTheAmountItself)
{
    // A positive basis multiplies the amount, as 2 x 10.0 does in the fixture. A negative one does
    // not: the month counts 35.0, not a multiple by 3.
    model.PredpisyList.Items(0)->skupiny[0].polozky[0].kluc = -3;
    model.PredpisyList.Items(0)->skupiny[0].polozky[0].suma = 35.0;
    EXPECT_DOUBLE_EQ(sum(), 12 * 35.0);
}

TEST_F(SumZaloha, OtherGroupNameTypeOrUnitAddsNothing)
{
    // Just the unit is changed, from 4 to 6. Group, name and type still match, so the unit alone
    // is enough to exclude the item.
    model.PredpisyList.Items(0)->skupiny[0].polozky[0].mj = 6;
    EXPECT_DOUBLE_EQ(sum(), 0.0);
}

TEST_F(SumZaloha, EmptyIndexListGivesZero)
{
    // A list holding nothing but its count of 0 is the valid form of an empty list.
    EXPECT_DOUBLE_EQ(SumZalohaPolozky(0, d(2010, 1, 1), d(2010, 12, 31), {0}, QStringLiteral("Zálohy"),
                                      QStringLiteral("Voda"), 3, 4, &model.NajomniciList, &model.PredpisyList),
                     0.0);
}

TEST(CountMinulVyuct, CountsBillingsTakenOverFromThePreviousYear)
{
    YpxModel model;
    model.ypx.rok = 2009;
    const Najomnik& owner = addOwner(model, 1, 1);
    const Najomnik& other = addOwner(model, 2, 1);
    // A billing taken over is marked by the negated year in place of a date. With 2009 as the
    // current year, -2008.0 is what counts; -2007.0 is too old and the positive 2008.0 is no such
    // mark.
    addPredpis(model.VyuctovaniaList, owner, -2008.0, {});
    addPredpis(model.VyuctovaniaList, owner, -2008.0, {});
    addPredpis(model.VyuctovaniaList, owner, -2007.0, {});
    addPredpis(model.VyuctovaniaList, owner, 2008.0, {});
    addPredpis(model.VyuctovaniaList, other, -2008.0, {});
    EXPECT_EQ(CountMinulVyuct(0, model.ypx, &model.NajomniciList, &model.VyuctovaniaList), 2);
    EXPECT_EQ(CountMinulVyuct(-1, model.ypx, &model.NajomniciList, &model.VyuctovaniaList), 0);
}

TEST(GetUkMJ, TheCommonUnitOfTheHeatingItems)
{
    YpxModel model;
    const Najomnik& owner = addOwner(model, 1, 1);
    addOwner(model, 2, 1);
    // -2 means that no heating item was found, which also covers an owner without prescriptions
    // and an index of -1. Differing units give -1, as the last check shows after unit 7 joins unit
    // 3.
    EXPECT_EQ(getUkMJ(0, &model.NajomniciList, &model.PredpisyList), -2);
    addPredpis(model.PredpisyList, owner, d(2009, 1, 1), {group("Zálohy", {item("Kúrenie", 5, 3, 1.0)})});
    EXPECT_EQ(getUkMJ(0, &model.NajomniciList, &model.PredpisyList), 3);
    EXPECT_EQ(getUkMJ(1, &model.NajomniciList, &model.PredpisyList), -2);
    EXPECT_EQ(getUkMJ(-1, &model.NajomniciList, &model.PredpisyList), -2);
    addPredpis(model.PredpisyList, owner, d(2009, 6, 1), {group("Zálohy", {item("Kúrenie", 5, 7, 1.0)})});
    EXPECT_EQ(getUkMJ(0, &model.NajomniciList, &model.PredpisyList), -1);
}

} // namespace

} // namespace calcfixture
