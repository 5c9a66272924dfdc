// The billing's logic without windows: the options' date list and
// deletions, the house totals' units and own-value totals, the journal's
// costs, the previous year's figures with the fees, and the result window's
// rows and balance.
#include "testsupport/fixtures/wizardassociation.h"

#include "common/model/platba.h"
#include "common/model/vspdomu.h"
#include "common/model/penaltyrecords.h"
#include "ypx/billing/billingoptions.h"
#include "ypx/billing/billingresult.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/housetotals.h"
#include "ypx/billing/previousyear.h"

#include <gtest/gtest.h>

namespace wizardfixture {

namespace {

// The list takes over the record; only its datum is set, since deletion matches house records by
// that.
void addHouse(YpxModel& model, double datum)
{
    auto record = std::make_unique<VSpDomu>();
    record->datum = datum;
    model.SpDomuList.Add(std::move(record));
}

// A datum counts days, with the time as a fraction: 10:20 is 620 minutes, so 620 / 1440 = 0.43 is
// added to the day.
double timeOf(int y, int m, int day, int hour, int minute)
{
    return d(y, m, day) + (hour * 60 + minute) / 1440.0;
}

// Google Test builds a new object of this class for each test, so billings and payments added to
// the association in one test do not reach the next.
class BillingLogic : public ::testing::Test, public Association {};

} // namespace

// Entries keep the order in which the billings were added and are not sorted. The two times on
// 15.3.2009 collapse into one entry, a negative datum is listed as a year, and 0.5, less than one
// whole day, becomes "Rok 0".
TEST_F(BillingLogic, DateEntriesAreDistinctDaysAndYearsInListOrder)
{
    model.ypx.rok = 2009;
    addBilling(model, 1, timeOf(2009, 3, 15, 10, 20));
    addBilling(model, 2, timeOf(2009, 3, 15, 14, 0));
    addBilling(model, 1, -2008.0);
    addBilling(model, 3, 0.5);
    EXPECT_EQ(billingoptions::dateEntries(model.VyuctovaniaList),
              (QStringList{QStringLiteral("15.3.2009"), QStringLiteral("Rok 2008"), QStringLiteral("Rok 0")}));
    // entryKey() goes back from the shown text to a datum: a year returns as its negative number,
    // a day as midnight. The time of day is lost, so users of the key must compare whole days.
    EXPECT_EQ(billingoptions::entryKey(QStringLiteral("Rok 2008")), -2008.0);
    EXPECT_EQ(billingoptions::entryKey(QStringLiteral("15.3.2009")), d(2009, 3, 15));
}

// The list mixes two billings of one day at different times, a year billing and the following day,
// so that both a match by exact time and one that is too wide would show.
TEST_F(BillingLogic, DeletingADayTakesEveryBillingOfThatDayAndItsHouseRecord)
{
    addBilling(model, 1, timeOf(2011, 1, 20, 10, 20));
    addBilling(model, 2, timeOf(2011, 1, 20, 14, 0));
    addBilling(model, 1, -2009.0);
    addBilling(model, 3, d(2011, 1, 21));
    addHouse(model, timeOf(2011, 1, 20, 10, 20));
    // The year's house record must outlive the first deletion; it is the one still counted after
    // it.
    addHouse(model, -2009.0);
    // Both billings of the day go, though neither is at midnight.
    EXPECT_EQ(billingoptions::deleteBillingsOfKey(model, billingoptions::entryKey(QStringLiteral("20.1.2011"))), 3);
    ASSERT_EQ(model.VyuctovaniaList.Count(), 2);
    EXPECT_EQ(model.VyuctovaniaList.Items(0)->datum, -2009.0);
    EXPECT_EQ(model.SpDomuList.Count(), 1);
    // The result counts house records along with billings: here one of each, and in the first
    // deletion two billings and one house record, 3.
    EXPECT_EQ(billingoptions::deleteBillingsOfKey(model, -2009.0), 2);
    EXPECT_EQ(billingoptions::dateEntries(model.VyuctovaniaList), QStringList{QStringLiteral("21.1.2011")});
    billingoptions::deleteAllBillings(model);
    EXPECT_TRUE(model.VyuctovaniaList.isEmpty());
    EXPECT_TRUE(model.SpDomuList.isEmpty());
}

// The answer stays false for an empty list, a year billing and a billing of 19.1.2011. It turns
// true with the one of 20.1.2011 at 8:00, so the time within the day does not matter.
TEST_F(BillingLogic, OneBillingPerDay)
{
    EXPECT_FALSE(billingoptions::TestDateVyuct(model.VyuctovaniaList));
    addBilling(model, 1, -2010.0);
    addBilling(model, 1, d(2011, 1, 19));
    EXPECT_FALSE(billingoptions::TestDateVyuct(model.VyuctovaniaList));
    addBilling(model, 1, timeOf(2011, 1, 20, 8, 0));
    EXPECT_TRUE(billingoptions::TestDateVyuct(model.VyuctovaniaList));
}

// A unit holds the flat's own unit in its last two digits and the house type in the hundreds
// above. Setting a type replaces the hundreds: 1102 keeps its 2 and with 200 becomes 202, not
// 1302. A unit of -1 counts as 0, giving 200.
TEST_F(BillingLogic, HouseUnitsReplaceOnlyTheHouseUnit)
{
    struct Case {
        int unit;
        int typ;
        int expected;
    } cases[] = {{4, 200, 204}, {2, 1100, 1102}, {1102, 200, 202}, {4, 600, 604}, {-1, 200, 200}, {105, 300, 305}};
    for (const Case& c : cases) {
        TPredpis house;
        house.AddFullGroup(fixtures::group(kSluzby, {item(QStringLiteral("X"), 8, c.unit, 1.0)}));
        housetotals::ZapisCelkTyp(house, 0, 0, c.typ);
        EXPECT_EQ(house.skupiny[0].polozky[0].mj, c.expected) << c.unit << " " << c.typ;
        // A group of -1 and an item past the end are ignored, so the unit set just before must
        // still stand.
        housetotals::ZapisCelkTyp(house, -1, 0, 100);
        housetotals::ZapisCelkTyp(house, 0, 5, 100);
        EXPECT_EQ(house.skupiny[0].polozky[0].mj, c.expected);
    }
    TPredpis house;
    house.AddFullGroup(fixtures::group(kSluzby, {item(QStringLiteral("Teplo TÚV"), 8, 105, 1.0)}));
    // Unit 105 is 100 + 5 and answers to both parts, 1 and 5, but not to 2. An item index past the
    // end gives false.
    EXPECT_TRUE(housetotals::isCelkTyp(house, 0, 0, 1));
    EXPECT_TRUE(housetotals::isCelkTyp(house, 0, 0, 5));
    EXPECT_FALSE(housetotals::isCelkTyp(house, 0, 0, 2));
    EXPECT_FALSE(housetotals::isCelkTyp(house, 0, 1, 1));
}

TEST_F(BillingLogic, OwnValueHouseTotalsSumTheFlatsValues)
{
    // Flat 1: quantity 3; flat 2: no quantity nor price, cost 25; flat 3:
    // no quantity, cost -1 (none) which becomes 0.
    const QString name = QStringLiteral("Revízia");
    // For these items the fields carry other things than their names say: zaloha holds the
    // quantity and datum the price, with -1 for no price.
    auto ownItem = [&](double quantity, double price, double cost) {
        PolozkaPredpisu p = item(name, 2, 10, 0.0);
        p.zaloha = quantity;
        p.datum = price;
        p.naklady = cost;
        return p;
    };
    const PolozkaPredpisu items[] = {ownItem(3.0, 2.0, 0.0), ownItem(0.0, -1.0, 25.0), ownItem(0.0, -1.0, -1.0)};
    // The flats' items lie in billings with datum -1, which the call below reads although it is
    // given 20.1.2011.
    for (uint32_t id = 1; id <= 3; ++id)
        addBilling(model, id, -1.0).skupiny.push_back(fixtures::group(kSluzby, {items[id - 1]}));
    TPredpis house;
    house.AddFullGroup(fixtures::group(kSluzby, {item(name, 2, 10, -1.0), item(QStringLiteral("Iné"), 2, 5, 40.0)}));
    housetotals::aktualTabFaktura(house, d(2011, 1, 20), &model.NajomniciList, &model.VyuctovaniaList);
    // The total is 3 + 25 + 0 = 28: the quantity where there is one, otherwise the cost. It
    // replaces the -1 the item started with, while the item with unit 5 keeps its 40.
    EXPECT_EQ(house.skupiny[0].polozky[0].suma, 28.0);
    EXPECT_EQ(house.skupiny[0].polozky[1].suma, 40.0);
    // The call also writes to the billings in the model: the third flat's cost of -1 is now stored
    // as 0.
    EXPECT_EQ(model.VyuctovaniaList.Items(2)->skupiny[0].polozky[0].naklady, 0.0);
}

TEST_F(BillingLogic, JournalCostsChangeOnlyItemsWithExpenses)
{
    TPredpis house;
    house.AddFullGroup(fixtures::group(kSluzby, {item(QStringLiteral("Upratovanie"), 2, 6, 900.0),
                                                 item(QStringLiteral("Poistenie"), 2, 5, 300.0),
                                                 item(QStringLiteral("Revízia"), 2, 10, 28.0)}));
    // The journal starts as a copy, so its groups and items stand at the same indexes as those of
    // the house.
    TPredpis journal = house;
    journal.skupiny[0].polozky[0].suma = 1080.0;
    journal.skupiny[0].polozky[1].suma = 0.0; // no column, or nothing booked
    journal.skupiny[0].polozky[2].suma = 0.0;
    // The return value is the number of items changed. Only 900 gives way to 1080; a journal sum
    // of 0 is not taken as a cost of nothing, so 300 and 28 stay.
    EXPECT_EQ(housetotals::applyJournalCosts(house, journal), 1);
    EXPECT_EQ(house.skupiny[0].polozky[0].suma, 1080.0);
    EXPECT_EQ(house.skupiny[0].polozky[1].suma, 300.0);
    EXPECT_EQ(house.skupiny[0].polozky[2].suma, 28.0);
}

TEST_F(BillingLogic, PreviousYearResultSettlementAndTheirSum)
{
    // Flat 1: an arrear of 120,50 settled this year; flat 2: a billing
    // without a balance whose advances exceed its costs by 50; flat 3: none,
    // but a negative settlement.
    addBilling(model, 1, -2009.0).zostatok = -120.5;
    Predpis& second = addBilling(model, 2, -2009.0);
    second.celkom = 500.0;
    second.naklady = 450.0;
    model.PlatbyList.Items(0)->platby.push_back(
        fixtures::paymentRow(2, d(2010, 2, 10), 120.5, QStringLiteral("Vyrovnanie vyúčtovania")));
    // This payment differs from the settlement by its text and must be left out; counted in, it
    // would raise flat 1's settlement from 120,50 to 190,50.
    model.PlatbyList.Items(0)->platby.push_back(fixtures::paymentRow(2, d(2010, 2, 11), 70.0, QStringLiteral("Záloha")));
    model.PlatbyList.Items(2)->platby.push_back(
        fixtures::paymentRow(3, d(2010, 3, 1), -15.0, QStringLiteral("Vyrovnanie vyúčtovania")));
    TBillingSession session(model, {1, QString()});
    // Flat 1 takes its stored balance as it is. Flat 2 has none, so its result is worked out as
    // 500 - 450 = 50. Flat 3 has no billing yet, but its settlement still counts.
    const previousyear::TMinulyVysledok expected[] = {{-120.5, 120.5}, {50.0, 0.0}, {0.0, -15.0}};
    for (int i = 0; i < 3; ++i) {
        const previousyear::TMinulyVysledok got = previousyear::minulyVysledok(session, i);
        EXPECT_EQ(got.vysledok, expected[i].vysledok) << i;
        EXPECT_EQ(got.vyrovnanie, expected[i].vyrovnanie) << i;
    }
    // Editing the taken-over billings themselves: nothing carried over.
    addBilling(model, 3, -2009.0);
    // This session opens the year's billings themselves, so the same flat that gave -120,50 and
    // 120,50 above now gives zeros.
    TBillingSession previous(model, {4, QStringLiteral("Rok 2009")});
    EXPECT_EQ(previousyear::minulyVysledok(previous, 0).vysledok, 0.0);
    EXPECT_EQ(previousyear::minulyVysledok(previous, 0).vyrovnanie, 0.0);
    const std::vector<previousyear::TRiadok> rows = previousyear::aktualizujPodlaPlatieb(previous);
    // There is one row for each of the three flats, and the payment of 120,50 still in the list
    // does not show up as a difference.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].rozdiel, QStringLiteral("0"));
}

TEST_F(BillingLogic, AnEditShowsTheStoredFeeAsItIsAndCancelRestoresThePenaltyCases)
{
    for (uint32_t id = 1; id <= 3; ++id) {
        Predpis& b = addBilling(model, id, d(2011, 1, 10));
        // The third decimal is there on purpose: a fee rounded to two places on its way to the
        // table would no longer read 12.345.
        b.odpocet = 12.345;
        b.zostatokMinuly = -120.5;
        b.vyrovnanie = 100.0;
    }
    model.omeskList = std::make_shared<TOmeskList>();
    TEvPoplOmesk stale;
    stale.IDcislo = 1;
    stale.IDpor = 1;
    // The sum of 999 serves as a mark by which this case is recognised after the list has been
    // rebuilt and restored.
    stale.SumaPredpis = 999.0;
    model.omeskList->Add(stale);
    // With fees switched off the computed fee is 0, yet the stored one must still be shown as
    // used.
    model.ypx.poplatky = false;
    {
        TBillingSession session(model, {4, QStringLiteral("10.1.2011")});
        const std::vector<previousyear::TRiadok> rows = previousyear::ShowLastVyuct(session);
        ASSERT_EQ(rows.size(), 3u);
        // The rows hold text in the locale's format, so the expected decimal point is replaced to
        // let the test pass under any locale.
        EXPECT_EQ(rows[0].pouzite, QStringLiteral("12.345").replace(QLatin1Char('.'), QLocale().decimalPoint()));
        EXPECT_EQ(rows[0].vypocitane, QStringLiteral("0"));
        EXPECT_EQ(rows[0].vysledok, QStringLiteral("-120.5").replace(QLatin1Char('.'), QLocale().decimalPoint()));
        // The difference is the previous result plus the settlement: -120.5 + 100 = -20.5.
        EXPECT_EQ(rows[0].rozdiel, QStringLiteral("-20.5").replace(QLatin1Char('.'), QLocale().decimalPoint()));
    }
    model.ypx.poplatky = true;
    TBillingSession session(model, {4, QStringLiteral("10.1.2011")});
    // With fees switched on, showing the rows changes the model's penalty cases too, so merely
    // opening the table has an effect outside the session.
    previousyear::ShowLastVyuct(session);
    bool staleLeft = false;
    for (const TEvPoplOmesk& c : *model.omeskList)
        staleLeft = staleLeft || c.SumaPredpis == 999.0;
    EXPECT_FALSE(staleLeft);
    // The list must come back as it was before the session: exactly one case, the marked one, with
    // nothing left of those computed meanwhile.
    session.undoOutsideChanges();
    ASSERT_EQ(model.omeskList->Count(), 1);
    EXPECT_EQ(model.omeskList->Items(0).SumaPredpis, 999.0);
}

TEST_F(BillingLogic, BalanceIsComputedOnceAndStored)
{
    // Paid 12 000, costs 11 500, last year's balance 200, a settlement of
    // -50 and fees of 10: 12000 - 11500 + 200 - 50 - 10 = 640.
    Predpis& billing = addBilling(model, 1, d(2011, 1, 20));
    billing.zaplatene = 12000.0;
    billing.naklady = 11500.0;
    billing.odpocet = 10.0;
    addBilling(model, 1, -2009.0).zostatok = 200.0;
    model.PlatbyList.Items(0)->platby.push_back(
        fixtures::paymentRow(4, d(2010, 4, 2), -50.0, QStringLiteral("Vyrovnanie vyúčtovania")));
    // While the billing has no balance of its own, last year's figures are looked up: 200 from the
    // billing of 2009 and -50 from the settlement payment.
    const billingresult::TMinule m = billingresult::minule(billing, 0, d(2011, 1, 20), model);
    EXPECT_EQ(m.vysledok, 200.0);
    EXPECT_EQ(m.vyrovnanie, -50.0);
    EXPECT_EQ(billingresult::zostatok(billing, m), 640.0);
    // zostatok() also writes its result into the billing, and the calls below depend on that.
    EXPECT_EQ(billing.zostatok, 640.0);
    // Once stored, the billing's own figures are shown.
    billing.zostatokMinuly = 1.0;
    billing.vyrovnanie = 2.0;
    const billingresult::TMinule stored = billingresult::minule(billing, 0, d(2011, 1, 20), model);
    EXPECT_EQ(stored.vysledok, 1.0);
    EXPECT_EQ(stored.vyrovnanie, 2.0);
    // Computed anew with the figures 1 and 2 the balance would be 12000 - 11500 + 1 + 2 - 10 =
    // 493. Getting 640 shows that the stored balance is returned.
    EXPECT_EQ(billingresult::zostatok(billing, stored), 640.0);
    // The taken-over billing itself, without a balance: a dash.
    Predpis& taken = addBilling(model, 2, -2009.0);
    EXPECT_TRUE(billingresult::minule(taken, 1, -2009.0, model).pomlcka);
}

// The two heat items have a negative zaloha and are split into a heading, any parts found and a
// total; the water has a real quantity of 12.5 and stays on one row.
TEST_F(BillingLogic, GridRowsOfMeteredItems)
{
    Predpis& billing = addBilling(model, 1, d(2011, 1, 20));
    PolozkaPredpisu heatWater = item(QStringLiteral("Ohrev TÚV"), 8, 2, 0.0);
    heatWater.zaloha = -45.0;
    heatWater.suma = 100.0;
    heatWater.naklady = 90.0;
    PolozkaPredpisu heating = item(QStringLiteral("Kúrenie"), 5, 3, 0.0);
    heating.zaloha = -50.0;
    heating.suma = 40.0;
    heating.naklady = 30.0;
    PolozkaPredpisu water = item(QStringLiteral("Studená voda"), 3, 4, 0.0);
    water.zaloha = 12.5;
    water.datum = 2.40;
    water.suma = 50.0;
    water.naklady = 30.0;
    billing.skupiny.push_back(fixtures::group(kSluzby, {heatWater, heating, water}));
    // Dates of -1 mean a part without a period, so its row is titled without dates, unlike the
    // consumption part added next.
    billing.meracVyuct.push_back(fixtures::meterRow(4, -1.0, -1.0, QStringLiteral("BasickWh"), 100.0, 20.0, 1, 1));
    billing.meracVyuct.push_back(fixtures::meterRow(4, d(2010, 1, 1), d(2010, 12, 31), QStringLiteral("Spotr"), 7.0, 70.0, 1, 1));
    const std::vector<billingresult::TRiadok> rows = billingresult::riadky(billing, d(2011, 1, 20), model);
    // One group row, four for the water heating (heading, two parts, total), two for the heating
    // (heading, total) and one for the cold water make 8.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_TRUE(rows[0].skupina());
    EXPECT_EQ(rows[1].cells[1], QStringLiteral("1#Ohrev TÚV"));
    // The heading leaves the amounts blank; they appear in the item's total row, where the
    // difference is 100 - 90 = 10.
    EXPECT_TRUE(rows[1].cells[5].isEmpty());
    EXPECT_EQ(rows[2].cells[1], QStringLiteral("Základná zložka"));
    EXPECT_EQ(rows[2].cells[2], QStringLiteral("2"));
    EXPECT_EQ(rows[3].cells[1], QStringLiteral("Spotrebná zložka: 1.1.2010 - 31.12.2010"));
    EXPECT_EQ(rows[3].cells[2], QStringLiteral("2"));
    EXPECT_EQ(rows[4].cells[1], QStringLiteral("Spolu:"));
    EXPECT_EQ(rows[4].cells[5], QStringLiteral("100"));
    EXPECT_EQ(rows[4].cells[7], QStringLiteral("10"));
    // Heating with meter rows but none of its kind: still a total row.
    EXPECT_EQ(rows[5].cells[0], QStringLiteral("2"));
    EXPECT_EQ(rows[6].cells[1], QStringLiteral("Spolu:"));
    EXPECT_EQ(rows[6].cells[6], QStringLiteral("30"));
    EXPECT_EQ(rows[7].cells[2], QStringLiteral("4"));
    EXPECT_EQ(rows[7].cells[4], QStringLiteral("12.5").replace(QLatin1Char('.'), QLocale().decimalPoint()));
    EXPECT_EQ(rows[7].cells[7], QStringLiteral("20"));
    // The billing taken over from the previous year shows no quantity.
    EXPECT_TRUE(billingresult::riadky(billing, -2009.0, model)[7].cells[4].isEmpty());
}

TEST_F(BillingLogic, AWaterRowWithNothingUsedShowsThePriceOfItsPeriod)
{
    // Cold water of 2010 costs 2,10 a cubic metre in group 1 and 3,00 in
    // group 2; the flat's first half-year used nothing, its second 4 m3.
    fixtures::addPrice(model.CenyList, d(2010, 1, 1), d(2010, 12, 31), 1, 3.0, 2);
    // This price is added after the one of group 2 for the same dates, so a search that ignored
    // the group and took the first match would show 3 instead of 2,10.
    fixtures::addPrice(model.CenyList, d(2010, 1, 1), d(2010, 12, 31), 1, 2.1, 1);
    Predpis& billing = addBilling(model, 1, d(2011, 1, 20));
    PolozkaPredpisu water = item(QStringLiteral("Studená voda"), 3, 4, 0.0);
    water.zaloha = -30.0;
    water.suma = 20.0;
    water.naklady = 8.4;
    billing.skupiny.push_back(fixtures::group(kSluzby, {water}));
    // With quantity and cost both 0 the price cannot be had by dividing one by the other; it has
    // to come from the price list.
    billing.meracVyuct.push_back(fixtures::meterRow(1, d(2010, 1, 1), d(2010, 6, 30), QStringLiteral("SV-1"), 0.0, 0.0, 1, 1));
    billing.meracVyuct.push_back(fixtures::meterRow(1, d(2010, 7, 1), d(2010, 12, 31), QStringLiteral("SV-1"), 4.0, 8.4, 1, 1));
    // A period no price covers stays without one.
    billing.meracVyuct.push_back(fixtures::meterRow(1, d(2011, 1, 1), d(2011, 1, 10), QStringLiteral("SV-1"), 0.0, 0.0, 1, 1));
    const std::vector<billingresult::TRiadok> rows = billingresult::riadky(billing, d(2011, 1, 20), model);
    // A group row, the item's heading, three periods and the total make 6; the periods with
    // nothing used keep their rows.
    ASSERT_EQ(rows.size(), 6u);
    const QString comma = QLocale().decimalPoint();
    EXPECT_EQ(rows[2].cells[1], QStringLiteral("Obdobie: 1.1.2010 - 30.6.2010"));
    EXPECT_EQ(rows[2].cells[3], QStringLiteral("2") + comma + QStringLiteral("1"));
    EXPECT_EQ(rows[2].cells[6], QStringLiteral("0"));
    // Here the list price and the row's own figures agree: 8.4 / 4 = 2.1.
    EXPECT_EQ(rows[3].cells[3], QStringLiteral("2") + comma + QStringLiteral("1"));
    EXPECT_EQ(rows[3].cells[6], QStringLiteral("8") + comma + QStringLiteral("4"));
    // Both prices end on 31.12.2010, so the period in January 2011 gets an empty cell rather than
    // 0 or the last known price.
    EXPECT_TRUE(rows[4].cells[3].isEmpty());
    EXPECT_EQ(rows[5].cells[1], QStringLiteral("Spolu:"));
}

} // namespace wizardfixture
