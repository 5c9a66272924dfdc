/*
 * Checks the counting, lookup, date-list, deletion and price-ordering helpers against small
 * in-memory models. The Readings fixture gives one flat a water item with seven readings, and the
 * tests built on it expect positions in that list, so the order of its AddStav calls matters. The
 * remaining tests build their own model, enter data deliberately out of order and compare the
 * result entry by entry.
 */
#include "ypx/calc/readingqueries.h"

#include "calcfixture.h"
#include "common/model/kurenie.h"

#include <gtest/gtest.h>

namespace calcfixture {

namespace {

bool sameCount(const TMeracCount& count, int sv, int tv, int uk)
{
    return count.pocetSV == sv && count.pocetTV == tv && count.pocetUK == uk;
}

class Readings : public ::testing::Test {
protected:
    Readings()
    {
        const Najomnik& owner = addOwner(model, 1, 1);
        VodaItems& water = addWater(model, owner);
        // Positions 0 to 3 are cold water, 4 is hot water at take-off point 2, and 5 and 6 are
        // heat. A new reading put between these would shift the indexes expected below.
        water.AddStav(stav(d(2010, 1, 1), "A", 1, 10, 2));
        water.AddStav(stav(d(2010, 5, 1), "A", 1, 20, 3));
        water.AddStav(stav(d(2010, 5, 1), "B", 1, 0, 1));
        water.AddStav(stav(d(2010, 12, 31), "B", 1, 30, 2));
        water.AddStav(stav(d(2010, 12, 31), "H", 2, 5, 2, 2));
        water.AddStav(stav(d(2010, 3, 1), "K", 3, 1, 2));
        water.AddStav(stav(d(2010, 4, 1), "K", 3, 2, 1));
    }
    YpxModel model;
};

TEST_F(Readings, CountsByKindFilter)
{
    // Filter 0 takes every kind and odber -1 every take-off point. Filter 13 joins kinds 1 and 3:
    // the A reading of 20 and the B reading of 0 make two cold ones. Filter 3 expects both heat
    // readings, though they carry kinds 2 and 1.
    const struct {
        int druh, odber, sv, tv, uk;
    } cases[] = {
        {0, -1, 4, 1, 2}, {2, -1, 2, 1, 1}, {1, -1, 1, 0, 1}, {3, -1, 1, 0, 2},
        {13, -1, 2, 0, 0}, {7, -1, 0, 0, 0}, {0, 2, 0, 1, 0}, {13, 1, 2, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(sameCount(CountStavyOM(0, c.druh, &model.VodaList, c.odber, nullptr), c.sv, c.tv, c.uk))
            << c.druh << "/" << c.odber;
    // Without a list and an item the counts are zero; with an item passed directly, the index of
    // -1 and the null list do not matter.
    EXPECT_TRUE(sameCount(CountStavyOM(-1, 0, nullptr, -1, nullptr), 0, 0, 0));
    EXPECT_TRUE(sameCount(CountStavyOM(-1, 0, nullptr, -1, model.VodaList.Items(0)), 4, 1, 2));
    EXPECT_TRUE(sameCount(CountStavy(0, &model.VodaList), 4, 1, 2));
}

TEST_F(Readings, LastReadingIgnoresEndReadingsAndUndatedOnes)
{
    VodaItems& water = *model.VodaList.Items(0);
    // These land at positions 7 to 9. The 2011 reading is the latest but has kind 3, the next has
    // no date, and C shares its day with position 3, so the answer stays 3: the earlier entry wins
    // the tie.
    water.AddStav(stav(d(2011, 1, 5), "B", 1, 40, 3));
    water.AddStav(stav(-1.0, "B", 1, 50, 2));
    water.AddStav(stav(d(2010, 12, 31), "C", 1, 1, 2));
    EXPECT_EQ(RetLastStav(0, 1, &model.NajomniciList, &model.VodaList), 3);
    EXPECT_EQ(RetLastStav(0, 2, &model.NajomniciList, &model.VodaList), 4);
    EXPECT_EQ(RetLastStav(1, 1, &model.NajomniciList, &model.VodaList), -1);
}

TEST_F(Readings, ReadingByDay)
{
    // Positions 1 and 2 both fall on 1 May, and the first is returned.
    EXPECT_EQ(RetStavIndex(0, 1, float(d(2010, 5, 1)), &model.VodaList), 1);
    EXPECT_EQ(RetStavIndex(0, 2, float(d(2010, 5, 1)), &model.VodaList), -1);
    EXPECT_EQ(RetStavIndex(-1, 1, float(d(2010, 5, 1)), &model.VodaList), -1);
}

TEST(DateLists, ReadingDatesPerTakeOffPointSorted)
{
    YpxModel model;
    VodaItems& a = addWater(model, addOwner(model, 1, 1));
    VodaItems& b = addWater(model, addOwner(model, 2, 1));
    a.AddStav(stav(d(2010, 6, 30), "A2", 1, 1, 2, 2));
    a.AddStav(stav(d(2010, 6, 30), "A1", 1, 1, 2, 1));
    b.AddStav(stav(d(2010, 1, 1), "B1", 1, 1, 2, 1));
    b.AddStav(stav(d(2010, 6, 30), "B1", 1, 2, 2, 1));
    b.AddStav(stav(d(2010, 3, 1), "B1", 1, 2, 1, 1));
    b.AddStav(stav(d(2010, 2, 1), "BH", 2, 2, 2, 1));
    // Six readings shrink to three dates: the kind 1 reading of 1 March and the hot one of 1
    // February drop out, and point 1 on 30 June, read in both flats, is listed once. Equal days
    // are ordered by take-off point.
    const std::vector<TVodaDate> dates = getAllDatumOdpisu(2, 1, &model.VodaList);
    ASSERT_EQ(dates.size(), 3u);
    EXPECT_EQ(dates[0].datum, d(2010, 1, 1));
    EXPECT_EQ(dates[0].odberMiesto, 1);
    EXPECT_EQ(dates[1].datum, d(2010, 6, 30));
    EXPECT_EQ(dates[1].odberMiesto, 1);
    EXPECT_EQ(dates[2].datum, d(2010, 6, 30));
    EXPECT_EQ(dates[2].odberMiesto, 2);

    // This list keeps the order in which the days are first met, so June precedes January, and it
    // merges take-off points, which is why odberMiesto is -1.
    const std::vector<TVodaDate> all = getAllDatumStavu(1, &model.VodaList);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].datum, d(2010, 6, 30));
    EXPECT_EQ(all[1].datum, d(2010, 1, 1));
    EXPECT_EQ(all[2].datum, d(2010, 3, 1));
    EXPECT_EQ(all[2].druh, 1);
    EXPECT_EQ(all[2].odberMiesto, -1);
}

TEST(DateLists, BillingRowDates)
{
    YpxModel model;
    EXPECT_TRUE(getAllDatumVyuct(3, &model.KurenieList).empty());
    auto heat = std::make_unique<Kurenie>();
    TMeracVyuct row;
    row.druh = 3;
    row.od = d(2010, 1, 1);
    // The row begins and ends on one day. The two kind 3 rows have four boundaries but yield three
    // dates, with 1 January still there twice.
    row.do_ = d(2010, 1, 1);
    heat->AddVyuct(row);
    row.od = d(2010, 1, 1);
    row.do_ = d(2010, 6, 30);
    heat->AddVyuct(row);
    // A row of another kind, whose July date must not show up in the result.
    row.druh = 1;
    row.od = d(2010, 7, 1);
    heat->AddVyuct(row);
    model.KurenieList.Add(std::move(heat));
    const std::vector<TVodaDate> dates = getAllDatumVyuct(3, &model.KurenieList);
    ASSERT_EQ(dates.size(), 3u);
    EXPECT_EQ(dates[0].datum, d(2010, 1, 1));
    EXPECT_EQ(dates[1].datum, d(2010, 1, 1));
    EXPECT_EQ(dates[2].datum, d(2010, 6, 30));
    EXPECT_TRUE(getAllDatumVyuct(2, &model.VodaList).empty());
}

TEST(DelStavAll, RemovesEveryReadingOfTheDayMediumAndPoint)
{
    YpxModel model;
    VodaItems& a = addWater(model, addOwner(model, 1, 1));
    VodaItems& house = addHouseWater(model, 1);
    // The quarter day added to the date must not save this reading, since deletion goes by whole
    // days.
    a.AddStav(stav(d(2010, 6, 30) + 0.25, "A", 1, 1, 2, 1));
    a.AddStav(stav(d(2010, 6, 30), "A", 1, 1, 3, 1));
    a.AddStav(stav(d(2010, 6, 30), "A", 1, 1, 2, 2));
    a.AddStav(stav(d(2010, 6, 30), "H", 2, 1, 2, 1));
    a.AddStav(stav(d(2010, 7, 1), "A", 1, 1, 2, 1));
    house.AddStav(stav(d(2010, 6, 30), "D", 1, 1, 2, 1));
    // The first two readings of the flat and the one of the house match. Point 2, the hot meter
    // and 1 July each differ in one respect and stay in their old order.
    EXPECT_EQ(DelStavAll(d(2010, 6, 30), 1, &model.VodaList, 1), &model.VodaList);
    ASSERT_EQ(a.stavy.size(), 3u);
    EXPECT_EQ(a.stavyPocet, 3);
    EXPECT_EQ(a.stavy[0].odberMiesto, 2);
    EXPECT_EQ(a.stavy[1].medium, 2);
    EXPECT_EQ(a.stavy[2].datum, d(2010, 7, 1));
    EXPECT_TRUE(house.stavy.empty());
}

TEST(Prices, CountAndOrderByKind)
{
    YpxModel model;
    addPrice(model, d(2010, 7, 1), d(2010, 12, 31), 1, 2.0);
    addPrice(model, d(2010, 1, 1), d(2010, 12, 31), 2, 3.0);
    addPrice(model, d(2010, 1, 1), d(2010, 6, 30), 1, 1.0);
    addPrice(model, d(2010, 1, 1), d(2010, 12, 31), 3, 9.0, 1, 2);
    // Two prices have typ 1, yet three are counted: the number asked for parts the three water
    // prices from the heat price, not cold from hot.
    EXPECT_EQ(CountCena(1, &model.CenyList), 3);
    EXPECT_EQ(CountCena(2, &model.CenyList), 1);
    EXPECT_EQ(ZoradCena(true, &model.CenyList), &model.CenyList);
    EXPECT_EQ(model.CenyList.Items(0)->cena, 1.0);
    EXPECT_EQ(model.CenyList.Items(1)->cena, 3.0);
    EXPECT_EQ(model.CenyList.Items(2)->cena, 2.0);
    EXPECT_EQ(model.CenyList.Items(3)->cena, 9.0);
    // Descending order is no plain reversal, which would start with the heat price of 9.0 that
    // stood last.
    ZoradCena(false, &model.CenyList);
    EXPECT_EQ(model.CenyList.Items(0)->cena, 2.0);
    EXPECT_EQ(model.CenyList.Items(2)->cena, 1.0);
}

} // namespace

} // namespace calcfixture
