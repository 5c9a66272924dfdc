/*
 * Checks the lookups that lead from an owner or a billing group to an item's index, and the counts
 * of an item's billing rows. The lists are filled in an order unlike that of the owners, so an
 * index mistaken for another gives a wrong number instead of passing by chance. Lookups that find
 * nothing must give -1, and counts 0.
 */
#include "hydrel/meterlookup.h"
#include "hydrelfixture.h"

#include <gtest/gtest.h>

TEST(MeterLookup, IndexesOfFlatAndHouseItems)
{
    HydrelFixture f;
    f.owner(10);                    // owner 0: no items
    f.owner(20);                    // owner 1
    f.owner(30, 2);                 // owner 2
    f.house(1);                     // water 0
    f.water(30, 2);                 // water 1
    f.water(20);                    // water 2
    f.water(30, 1);                 // water 3: another owner of flat 30
    f.water(20);                    // water 4: a second item of the same key is never found
    auto* flatFs2 = f.water(99);    // water 5: a flat item in group 2 is no house item
    flatFs2->fs = 2;
    f.house(2);                     // water 6
    f.house(2);                     // water 7

    // Owner 2 is flat 30 with idPor 2, so it must find water 1 and not water 3, which shares only
    // the id. Index 3 is one past the last owner.
    struct Case { int owner; int expected; };
    for (const Case c : {Case{0, -1}, Case{1, 2}, Case{2, 1}, Case{3, -1}, Case{-1, -1}})
        EXPECT_EQ(RetVodaIndex(c.owner, f.najomnici, f.voda), c.expected) << c.owner;
    // The whole owner list at once finds the same items.
    EXPECT_EQ(waterItemOfEachOwner(f.najomnici, f.voda), (std::vector<int>{-1, 2, 1}));

    EXPECT_EQ(getVodaIndexByNajID(20, 1, f.najomnici, f.voda), 2);
    EXPECT_EQ(getVodaIndexByNajID(30, 2, f.najomnici, f.voda), 1);
    EXPECT_EQ(getVodaIndexByNajID(30, 1, f.najomnici, f.voda), -1); // an item without an owner
    EXPECT_EQ(getVodaIndexByNajID(10, 1, f.najomnici, f.voda), -1);

    // Group 2 has two house items, at 6 and 7, and the first one counts; the flat item at 5 has
    // the same group but is passed over.
    EXPECT_EQ(getVodaDomIndex(f.voda, 1), 0);
    EXPECT_EQ(getVodaDomIndex(f.voda, 2), 6);
    EXPECT_EQ(getVodaDomIndex(f.voda, 3), -1);
}

// The only heat item belongs to the second owner, so owner index 1 must give item index 0.
TEST(MeterLookup, HeatItems)
{
    HydrelFixture f;
    f.owner(10);
    f.owner(20);
    auto* k = new Kurenie;
    k->id = 20;
    k->idPor = 1;
    f.kurenie.Add(k);
    EXPECT_EQ(getKurenieIndex(1, f.najomnici, f.kurenie), 0);
    EXPECT_EQ(getKurenieIndex(0, f.najomnici, f.kurenie), -1);
    EXPECT_EQ(getKurenieIndex(2, f.najomnici, f.kurenie), -1);
}

TEST(MeterLookup, EmptyWaterListFindsNothing)
{
    HydrelFixture f;
    f.owner(10);
    EXPECT_EQ(RetVodaIndex(0, f.najomnici, f.voda), -1);
    EXPECT_EQ(getVodaIndexByNajID(10, 1, f.najomnici, f.voda), -1);
    EXPECT_EQ(getVodaDomIndex(f.voda, 1), -1);
    EXPECT_EQ(getKurenieIndex(0, f.najomnici, f.kurenie), -1);
}

// Kinds 10 and 11 count as pocetSV, 20 and 21 as pocetTV, and kind 2 is no correction. Point 1
// holds 10, 11 and 21, giving 2 and 1; point 2 holds 20 and 11, giving 1 and 1; together they make
// 3 and 2. An index past a given list counts nothing and does not fall back to the item.
TEST(MeterLookup, CorrectionRowCounts)
{
    HydrelFixture f;
    auto* v = f.flat(10);
    for (int druh : {10, 11, 21, 2})
        v->AddVyuct(billingRow(druh, 1, 2, 1, 1, 1, 1));
    v->AddVyuct(billingRow(20, 1, 2, 1, 1, 1, 2));
    v->AddVyuct(billingRow(11, 1, 2, 1, 1, 1, 2));

    struct Case { const char* name; int index; const VodaList_t* list; int point; const VodaItems* item; int sv, tv; };
    const Case cases[] = {
        {"every point", -1, nullptr, -1, v, 3, 2},
        {"point 1", -1, nullptr, 1, v, 2, 1},
        {"point 2 through the list", 0, &f.voda, 2, nullptr, 1, 1},
        {"the list wins over the item", 0, &f.voda, -1, nullptr, 3, 2},
        {"neither", -1, nullptr, -1, nullptr, 0, 0},
        {"index past the list", 5, &f.voda, -1, v, 0, 0},
    };
    for (const auto& c : cases) {
        const TMeracCount count = CountDouctSVTV(c.index, c.list, c.point, c.item);
        EXPECT_EQ(count.pocetSV, c.sv) << c.name;
        EXPECT_EQ(count.pocetTV, c.tv) << c.name;
        EXPECT_EQ(count.pocetUK, 0) << c.name;
    }
}

// Of the six rows only 1, 2 and 2 count. Index 1 is past the single item and gives 0 instead of
// reading beyond the list.
TEST(MeterLookup, BillingRowsOfColdAndHotWater)
{
    HydrelFixture f;
    auto* v = f.flat(10);
    for (int druh : {1, 2, 10, 2, 21, 3})
        v->AddVyuct(billingRow(druh, 1, 2, 1, 1));
    EXPECT_EQ(CountVyuct(0, f.voda), 3);
    EXPECT_EQ(CountVyuct(1, f.voda), 0);
}
