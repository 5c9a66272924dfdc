// What the register stores and computes outside its window: the repeated
// date of the previous flat, the stored flat and house items, the water
// computation after storing with its messages, the flat's billing rows and
// the removal of one reading day.
#include "meterhouse.h"

#include "common/model/najomnik.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "hydrel/meterlookup.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/records.h"
#include "ypx/meters/flatbillingrows.h"
#include "ypx/meters/meterstore.h"
#include "ypx/meters/previousflatdate.h"
#include "ypx/meters/readingdays.h"
#include "ypx/meters/waterrecompute.h"

#include <gtest/gtest.h>

using heathouse::d;

TEST(PreviousFlatDate, TheNthReadingOfTheFlatAbove)
{
    auto model = meterhouse::build();
    // Flat 2 repeats flat 1's cold readings in their order of date.
    VodaItems& first = *model->VodaList.Items(0);
    std::swap(first.stavy[0], first.stavy[2]);
    RepeatedDate date = previousFlatDate(*model, 1, 1, 1);
    EXPECT_EQ(date.kind, RepeatedDate::Date);
    EXPECT_EQ(date.datum, d(2008, 6, 30));
    // The stored order stays.
    EXPECT_EQ(first.stavy[0].datum, d(2008, 12, 31));
    // Flat 1 has three cold readings: a fourth row gets none.
    EXPECT_EQ(previousFlatDate(*model, 1, 1, 3).kind, RepeatedDate::Empty);
    // The first flat repeats the last one, which has no water item.
    EXPECT_EQ(previousFlatDate(*model, 0, 1, 0).kind, RepeatedDate::Empty);
    // Flat 120 follows flat 2.
    date = previousFlatDate(*model, 2, 1, 0);
    EXPECT_EQ(date.datum, d(2008, 1, 1));
    // No flat selected: nothing is looked up.
    EXPECT_EQ(previousFlatDate(*model, -1, 1, 0).kind, RepeatedDate::KeepText);
    // A water item without readings: the cell keeps its text.
    model->VodaList.Items(1)->ClearStavy();
    EXPECT_EQ(previousFlatDate(*model, 2, 1, 0).kind, RepeatedDate::KeepText);
}

TEST(MeterStore, AFlatWithoutWaterItemGetsOneWithItsKey)
{
    auto model = meterhouse::build();
    VodaItems working;
    working.AddStav(fixtures::reading(d(2008, 12, 31), 1, "X", 1, 4, 2));
    working.AddStav(fixtures::reading(d(2008, 1, 1), 1, "X", 1, 1, 1));
    const int before = model->VodaList.Count();
    EXPECT_TRUE(storeFlatWater(*model, 2, working));
    ASSERT_EQ(model->VodaList.Count(), before + 1);
    const int index = RetVodaIndex(2, model->NajomniciList, model->VodaList);
    ASSERT_GE(index, 0);
    const VodaItems& stored = *model->VodaList.Items(index);
    EXPECT_EQ(stored.id, 120301u);
    ASSERT_EQ(stored.stavyPocet, 2);
    EXPECT_EQ(stored.stavy[0].datum, d(2008, 1, 1));  // ordered before storing
    EXPECT_TRUE(working.stavy.empty());
    // Falling readings are stored all the same, and told.
    working.AddStav(fixtures::reading(d(2008, 1, 1), 1, "X", 1, 9, 1));
    working.AddStav(fixtures::reading(d(2008, 12, 31), 1, "X", 1, 4, 2));
    EXPECT_FALSE(storeFlatWater(*model, 2, working));
    EXPECT_EQ(model->VodaList.Items(index)->stavy.size(), 2u);
    EXPECT_EQ(model->VodaList.Items(index)->stavy[0].stav, 9.0);
}

TEST(MeterStore, HouseReadingsOfAGroupWithoutItemMakeOne)
{
    auto model = meterhouse::build();
    model->ypx.fs = {1, 2};
    storeHouseReadings(*model, 2, {fixtures::reading(d(2008, 1, 1), 1, "H", 1, 0, 2)},
                       {fixtures::reading(d(2008, 1, 1), 1, "T", 2, 0, 2)});
    const int index = getVodaDomIndex(model->VodaList, 2);
    ASSERT_GE(index, 0);
    const VodaItems& house = *model->VodaList.Items(index);
    EXPECT_TRUE(house.dom);
    EXPECT_EQ(int32_t(house.id), -100);
    EXPECT_EQ(int32_t(house.idPor), -100);
    ASSERT_EQ(house.stavy.size(), 2u);
    EXPECT_EQ(house.stavy[1].medium, 2);
    // Storing again replaces both media.
    storeHouseReadings(*model, 2, {}, {});
    EXPECT_TRUE(model->VodaList.Items(index)->stavy.empty());
    EXPECT_EQ(model->VodaList.Items(getVodaDomIndex(model->VodaList, 1))->stavy.size(), 2u);
}

// The house grids of a group without a house item stored as they were
// loaded, empty (the closing's question answered Áno over nothing typed):
// no empty item is made, the data stays as it was.
TEST(MeterStore, NoHouseReadingsOfAGroupWithoutItemChangeNothing)
{
    auto model = meterhouse::build();
    model->ypx.fs = {1, 2};
    const int items = model->VodaList.Count();
    storeHouseReadings(*model, 2, {}, {});
    EXPECT_EQ(model->VodaList.Count(), items);
    EXPECT_LT(getVodaDomIndex(model->VodaList, 2), 0);
}

TEST(WaterRecompute, TheDuplicateNoticeNamesBothFlatsWithTheirEntrancesAndOwners)
{
    auto model = meterhouse::build();
    for (int i = 0; i < model->NajomniciList.Count(); ++i)
        model->NajomniciList.Items(i)->vchod = 1;
    TExMerac other;
    other.IDcislo = 120301;
    other.IDpor = 1;
    other.typ = 1;
    const QString text = duplicateSerialText(*model, other, 1);
    // Flat 120's key would give "12" by its first digits.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Byt č. 120 (vchod 1, Veľký) a byt č. 02 (vchod 1, Malá) majú zadané "
                                               "rovnaké výrobné čísla meračov STUDENEJ VODY !!!")))
        << text.toStdString();
    other.IDcislo = 51203;  // no longer listed: its key is all there is
    other.typ = 2;
    const QString unknown = duplicateSerialText(*model, other, 0);
    EXPECT_TRUE(unknown.startsWith(QStringLiteral("Byt č. 05 (ID 051203-001) a byt č. 01 (vchod 1, Novák)")))
        << unknown.toStdString();
    EXPECT_TRUE(unknown.contains(QStringLiteral("TEPLEJ VODY")));

    // Flat 2 of another entrance: the two flats 02 are told apart.
    model->NajomniciList.Items(2)->cisloBytu = 2;
    model->NajomniciList.Items(2)->vchod = 2;
    other.IDcislo = 120301;
    const QString same = duplicateSerialText(*model, other, 1);
    EXPECT_TRUE(same.startsWith(QStringLiteral("Byt č. 02 (vchod 2, Veľký) a byt č. 02 (vchod 1, Malá)")))
        << same.toStdString();
}

TEST(WaterRecompute, AllFlatsStopAtASharedSerialAndTellTheProblems)
{
    auto model = meterhouse::build();
    // Flat 2's meter carries flat 1's serial; flat 1's hot meter falls.
    for (TMeracStav& stav : model->VodaList.Items(1)->stavy)
        stav.cislo = QStringLiteral("A1");
    model->VodaList.Items(0)->stavy[4].stav = -1.0;
    WaterRecompute result = recomputeAll(*model, true);
    EXPECT_EQ(result.sharedAt, 0);
    EXPECT_EQ(result.shared.IDcislo, 20201);
    EXPECT_EQ(result.stoppedAt, -1);
    // Not stopping, the sweep names the same first flat and goes on.
    result = recomputeAll(*model, false);
    EXPECT_EQ(result.sharedAt, 0);

    model->VodaList.Items(1)->stavy[0].cislo = QStringLiteral("A2");
    model->VodaList.Items(1)->stavy[1].cislo = QStringLiteral("A2");
    // A price that covers only half of flat 2's period.
    model->CenyList.Items(0)->do_ = d(2008, 6, 30);
    result = recomputeFlat(*model, 1);
    EXPECT_EQ(result.sharedAt, -1);
    const QStringList lines = problemLines(*model, result.problems);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0], QStringLiteral("Byt č. 02 (Malá): obdobie 01.01.2008 - 31.12.2008 merača SV č. A2 "
                                       "nepokrýva žiadna cena vody (FS 1), náklady sú 0."));
    result = recomputeFlat(*model, 0);
    const QStringList falling = problemLines(*model, result.problems);
    ASSERT_EQ(falling.size(), 1);
    EXPECT_TRUE(falling[0].startsWith(QStringLiteral("Byt č. 01 (Novák): stav merača TÚV č. B1 zo dňa 31.12.2008 "
                                                     "je nižší")))
        << falling[0].toStdString();
}

TEST(WaterRecompute, TheHouseOfAGroup)
{
    auto model = meterhouse::build();
    recomputeHouse(*model, 1);
    const VodaItems& house = *model->VodaList.Items(2);
    ASSERT_EQ(house.vyuct.size(), 1u);
    EXPECT_EQ(house.vyuct[0].spotreba, 50.0);
    EXPECT_EQ(house.vyuct[0].naklady, 100.0);
    EXPECT_TRUE(recomputeHouse(*model, -1).problems.empty());
}

TEST(FlatBillingRows, HeadingsTextAndValuesRowsThenTotals)
{
    auto model = meterhouse::build();
    VodaItems& flat = *model->VodaList.Items(0);
    flat.AddVyuct(fixtures::meterRow(1, d(2008, 1, 1), d(2008, 6, 30), "A1", 10, 20, 1, 1));
    flat.AddVyuct(fixtures::meterRow(1, d(2008, 6, 30), d(2008, 12, 31), "A1", 0, 0, 1, 1));
    flat.AddVyuct(fixtures::meterRow(20, -d(2008, 1, 1), -d(2008, 12, 31), "101011", 2, 10, 1, 1));
    flat.AddVyuct(fixtures::meterRow(2, d(2008, 1, 1), d(2008, 12, 31), "B1", -2, 0, 1, 1));
    flat.ZoradVyuct(1);
    const auto rows = flatbilling::rowsOf(*model, 0, flat);
    const auto kind = [&rows](int r) { return rows[std::size_t(r)][1]; };
    const auto text = [&rows](int r) { return rows[std::size_t(r)][0]; };
    ASSERT_EQ(rows.size(), 2u * 4 + 2 + 3);
    EXPECT_EQ(text(0), QStringLiteral("Studená voda"));
    EXPECT_EQ(kind(0), flatbilling::kHeading);
    EXPECT_EQ(text(1), QStringLiteral("Obdobie: 01.01.2008 - 30.06.2008"));
    EXPECT_EQ(kind(1), flatbilling::kText);
    EXPECT_EQ(text(2), QStringLiteral("A1"));
    EXPECT_EQ(rows[2][2], QStringLiteral("2"));
    // No consumption and no cost: the price of the price lines.
    EXPECT_EQ(rows[4][2], QStringLiteral("2"));
    EXPECT_EQ(rows[4][4], QStringLiteral("0"));
    EXPECT_EQ(text(5), QStringLiteral("Teplá voda"));
    EXPECT_EQ(text(6), QStringLiteral("Obdobie: 01.01.2008 - 31.12.2008"));
    EXPECT_EQ(text(7), QStringLiteral("B1 !!!"));
    EXPECT_EQ(rows[7][3], QStringLiteral("Err"));
    EXPECT_EQ(text(8), QStringLiteral("Korekcia spotreby (FS: 1)  (OM: 1) 01.01.2008 - 31.12.2008"));
    EXPECT_EQ(text(9), QStringLiteral("-"));
    EXPECT_EQ(rows[9][2], QStringLiteral("5"));
    EXPECT_EQ(text(10), QStringLiteral("Celkové vyúčtovanie bytu"));
    EXPECT_EQ(text(11), QStringLiteral("SV"));
    EXPECT_EQ(rows[11][3], QStringLiteral("10"));
    EXPECT_EQ(rows[12][3], QStringLiteral("0"));  // -2 and the correction's 2
    // Without billing rows one row tells it.
    const auto none = flatbilling::rowsOf(*model, 1, *model->VodaList.Items(1));
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0][0], QStringLiteral("Nedostatok údajov"));
}

TEST(ReadingDays, OnlyTheFlatsRegularReadingsOfThatDayGo)
{
    auto model = meterhouse::build();
    model->VodaList.Items(1)->AddStav(fixtures::reading(d(2008, 12, 31), 1, "A3", 1, 0, 1));
    const int removed = deleteRegularReadings(model->VodaList, d(2008, 12, 31) + 0.5, 1, 1);
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(model->VodaList.Items(0)->stavy.size(), 4u);  // its hot reading of the day stays
    EXPECT_EQ(model->VodaList.Items(1)->stavy.size(), 2u);  // the exchange of the day stays
    EXPECT_EQ(model->VodaList.Items(2)->stavy.size(), 2u);  // the house stays
}
