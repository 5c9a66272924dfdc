// The billing helpers: rounding, months, the house item table's lookups and
// the house values of one billing date.
#include "oplex/billinghelpers.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "testsupport/fixtures/records.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

double d(int y, int m, int day) { return fixtures::day(y, m, day); }

} // namespace

TEST(BillingHelpers, NumberRoundHalfAwayFromZero)
{
    // The number of decimal places comes first, then the value and the expected result. 2.675 has
    // no exact binary form and is stored slightly below the half, so rounding the stored value
    // strictly would give 2.67; 2.68 is required, and -2.68 for the mirrored value. 1.004999 lies
    // truly below the half and has to stay 1.0, which limits how much an adjustment may add before
    // rounding.
    const struct {
        int digits;
        double value, expected;
    } cases[] = {{2, 2.675, 2.68}, {2, -2.675, -2.68}, {3, 1234.5678, 1234.568}, {2, 49.995, 50.0},
                 {3, 3.3333333, 3.333}, {0, 0.5, 1.0}, {2, 1.004999, 1.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(numberRound(c.digits, c.value), c.expected) << c.value;
}

TEST(BillingHelpers, MonthsOfAPeriod)
{
    // Both end months count and the days do not: March to October is 10 - 3 + 1 = 8, although the
    // 10th comes before the 15th. A start of -1.0 gives 0, not a long span up to 2010.
    EXPECT_EQ(PocetMesiacov(d(2010, 3, 15), d(2010, 10, 10)), 8);
    EXPECT_EQ(PocetMesiacov(d(2010, 1, 1), d(2010, 12, 31)), 12);
    EXPECT_EQ(PocetMesiacov(d(2009, 7, 1), d(2010, 6, 30)), 12);
    EXPECT_EQ(PocetMesiacov(d(2011, 1, 1), d(2010, 12, 31)), 0);
    EXPECT_EQ(PocetMesiacov(-1.0, d(2010, 12, 31)), 0);
}

TEST(BillingHelpers, HouseItemTableLookups)
{
    TPredpis house;
    for (const char* name : {"A", "B"}) {
        Group g;
        g.nazov = QString::fromUtf8(name);
        house.AddGroup(g);
    }
    // The last three numbers come back from different lookups: 101 from vRetMJPol, 12 from
    // VRetPlatnostPol and 2000.0 from VRetIDRec. The zaloha set next is what VRetSpotreba and
    // vRetNakladyPol return.
    PolozkaPredpisu heat = fixtures::item(QStringLiteral("Ohrev"), 8, 101, 12, 2000.0);
    heat.zaloha = 100.0;
    // Copied after zaloha is set, so both items hold the same 100.0 and differ just in fs and
    // suma.
    PolozkaPredpisu otherGroup = heat;
    otherGroup.fs = 2;
    otherGroup.suma = 500.0;
    house.AddPolozka(0, otherGroup);
    house.AddPolozka(1, heat);
    // Found by name and billing group whatever the group and link given.
    EXPECT_EQ(VRetIDRec(QStringLiteral("Ohrev"), 8, 1, 1, 0, 0, &house), 2000.0);
    EXPECT_EQ(VRetIDRec(QStringLiteral("Ohrev"), 8, 1, 2, 1, 0, &house), 500.0);
    EXPECT_EQ(VRetPlatnostPol(QStringLiteral("Ohrev"), 8, 1, 1, 1, 0, &house), 12);
    EXPECT_EQ(VRetSpotreba(QStringLiteral("Ohrev"), 8, 1, 1, 1, 0, &house), 100.0);
    EXPECT_EQ(vRetMJPol(QStringLiteral("Ohrev"), 8, 1, 1, 1, 0, &house), 101);
    // The house heat and its unit are looked up in the group given alone.
    EXPECT_EQ(vRetNakladyPol(QStringLiteral("Ohrev"), 8, 1, 1, 1, 0, &house), 100.0);
    // Group 0 does hold an Ohrev item with 100.0, but its fs is 2 and 1 is asked for, so the miss
    // shows that fs is compared along with the group.
    EXPECT_EQ(vRetNakladyPol(QStringLiteral("Ohrev"), 8, 1, 1, 0, 0, &house), -1.0);
    EXPECT_EQ(vRetMJPol(QStringLiteral("Ohrev"), 8, 1, 1, 0, 0, &house), -1);
    // Not in the table.
    EXPECT_EQ(VRetIDRec(QStringLiteral("Ohrev"), 8, 1, 1, -1, -1, &house), -1.0);
    EXPECT_EQ(VRetIDRec(QStringLiteral("Iné"), 8, 1, 1, 0, 0, &house), -1.0);
    EXPECT_EQ(vRetNakladyPol(QStringLiteral("Iné"), 8, 1, 1, 0, 0, &house), -1.0);
    EXPECT_EQ(vRetMJPol(QStringLiteral("Iné"), 8, 1, 1, 0, 0, &house), -1);
    // A miss gives 0 here, where the lookups above give -1.
    EXPECT_EQ(VRetPlatnostPol(QStringLiteral("Iné"), 8, 1, 1, 0, 0, &house), 0);
}

TEST(BillingHelpers, HouseValuesOfTheBillingsOfADate)
{
    NajomnikList owners;
    PredpisList billings;
    const double date = d(2011, 1, 20);
    // Builds a billing with a single group and hands it over to the list. The order of the calls
    // matters: of two billings with the same owner and date, the one added first is counted.
    auto addBilling = [&](const Najomnik& n, double when, int personMonths, std::vector<PolozkaPredpisu> items) {
        auto b = std::make_unique<Predpis>();
        b->id = n.id;
        b->idPor = n.idPor;
        b->datum = when;
        b->pocetMes = personMonths;
        b->skupiny = {fixtures::group(QStringLiteral("G"), items)};
        billings.Add(std::move(b));
    };
    const PolozkaPredpisu lift = fixtures::item(QStringLiteral("Výťah"), 9, 5, 1, 0.0);
    const PolozkaPredpisu area = fixtures::item(QStringLiteral("Správa"), 2, 3, 1, 0.0);
    // Flat 1 changed hands; flat 2 uses no lift; flat 3 has a billing of
    // another date only.
    Najomnik& before = fixtures::addOwner(owners, 1, 1);
    Najomnik& after = fixtures::addOwner(owners, 2, 1);
    Najomnik& second = fixtures::addOwner(owners, 3, 1);
    Najomnik& third = fixtures::addOwner(owners, 4, 1);
    for (Najomnik* n : {&before, &after})
        n->cisloBytu = 1;
    second.cisloBytu = 2;
    third.cisloBytu = 3;
    // Both owners of flat 1 carry the same 60.0, as the area belongs to the flat; adding it per
    // owner would give 160 instead of 100.
    before.plochaUP = after.plochaUP = 60.0f;
    second.plochaUP = 40.0f;
    third.plochaUP = 1000.0f;
    before.vytah = after.vytah = 1;
    addBilling(before, date, 12, {lift, area});
    addBilling(after, date, 10, {lift, area});
    addBilling(second, date, 24, {lift, area});
    addBilling(third, d(2010, 1, 20), 5, {lift, area});
    addBilling(before, date, 99, {lift}); // a second one of the date is not the owner's

    const TDomVyuctSumy sums(date, &owners, &billings);
    // 12 + 10 + 24 = 46: person-months add up per owner, so both owners of flat 1 count. The 5 of
    // the 2010 billing and the 99 of the repeated one stay out.
    EXPECT_EQ(sums.osmDom(), 46);
    EXPECT_EQ(sums.osmDom(1, QStringLiteral("Výťah"), true), 22);
    EXPECT_EQ(sums.osmDom(1, QStringLiteral("Výťah"), false), 46);
    EXPECT_EQ(sums.osmDom(2, QStringLiteral("Výťah"), false), 0);
    EXPECT_FLOAT_EQ(sums.plocha(2, 1, QStringLiteral("Správa")), 100.0f);
    // Flats are counted, not owners: flat 1 with its two owners is one, and flat 2 joins when the
    // lift is not asked for.
    EXPECT_EQ(sums.bytCount(QStringLiteral("Výťah"), 9, 5, 1, true), 1);
    EXPECT_EQ(sums.bytCount(QStringLiteral("Výťah"), 9, 5, 1, false), 2);
    EXPECT_EQ(OsmDom(date, &owners, &billings), 46);
    EXPECT_EQ(getBytCount(date, QStringLiteral("Výťah"), 9, 5, 1, &owners, &billings, 1), 1);
}
