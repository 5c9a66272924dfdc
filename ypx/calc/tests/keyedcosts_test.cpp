// Costs distributed by area, ownership share, person-months and flats.
#include "billingfixture.h"
#include "oplex/oplex.h"

#include <cmath>
#include <functional>

namespace billingfixture {

namespace {

// One row of the table: the house item to distribute, a change to the two flats, and what the
// first flat's billing must then hold. unitPrice, cost and quantity are compared with the item's
// datum, naklady and zaloha. A unit price of -1.0 means that none was set.
struct KeyedCase {
    const char* name;
    int typ;
    int mj;
    double costs;
    // Months the house costs cover. A tenure shorter than this is prorated: 7 of 12 months turn
    // 720 into 420. With a validity of 6 the same 7 months pay the full 720.
    int validity;
    // Sets up the two flats (areas, shares, persons, lift, dates).
    std::function<void(Association&)> setup;
    double unitPrice;
    double cost;
    double quantity;
    // Text after the common kInfo prefix. When it is null, the log must stay empty.
    const char* logLine = nullptr; // the log line the case writes, if any
};

// Two flats of 60 and 40 m2 whose billings both hold the item, each with a
// prescription of 50.00 a month for it.
void twoFlats(Association& a, const KeyedCase& c)
{
    Najomnik& first = a.owner(1, 1, 60.0f);
    Najomnik& second = a.owner(2, 2, 40.0f);
    // Both flats get the item in prescription and billing alike, so both take part in the house
    // totals and a test has to change just the quantity it is about.
    for (Najomnik* n : {&first, &second}) {
        addPredpis(a.model.PredpisyList, *n, d(2010, 1, 1),
                   {group(QStringLiteral("Služby"), {item(QStringLiteral("Položka"), c.typ, c.mj, 50.0, -1)})});
        a.billing(*n, {group(QStringLiteral("Služby"),
                             {Association::billed(QStringLiteral("Položka"), c.typ, c.mj)})});
    }
    a.houseItem(QStringLiteral("Položka"), c.typ, c.mj, c.costs, c.validity);
}

const QString kInfo = QStringLiteral("- [Info-Byt 1] Položka Položka");

} // namespace

TEST(KeyedCosts, EachKeyAsTheExamplesGiveIt)
{
    auto movedIn = [](int month) {
        // The month is captured by value because the returned function runs long after movedIn has
        // ended.
        return [month](Association& a) { a.ownerAt(0).prihlasenyOd = d(2010, month, 1); };
    };
    auto noop = [](Association&) {};
    // The plain rows divide the costs by the house total and multiply by the flat's part: 1200 /
    // (60 + 40) = 12, and 12 x 60 = 720. Per flat it is 1000 / 2 = 500, halved to 250 for a
    // move-in on 1 July.
    const KeyedCase cases[] = {
        {"area UP, the whole year", 2, 3, 1200, 12, noop, 12.0, 720.0, 60.0},
        {"area UP, 7 months of 12 are prorated", 2, 3, 1200, 12, movedIn(6), 12.0, 420.0, 60.0},
        {"area UP, 7 months of 6 are not", 2, 3, 1200, 6, movedIn(6), 12.0, 720.0, 60.0},
        {"area CP", 2, 7, 1000, 12,
         [](Association& a) {
             a.ownerAt(0).plochaCP = 70.0f;
             a.ownerAt(1).plochaCP = 30.0f;
         },
         10.0, 700.0, 70.0},
        {"heated rooms", 2, 13, 1000, 12,
         [](Association& a) {
             // Here the rooms replace the flat's area: 1000 / (30 + 20) = 20, and 20 x 30 = 600.
             a.ownerAt(0).setVykur({Miestnost{QStringLiteral("Izba"), 30.0f}});
             a.ownerAt(1).setVykur({Miestnost{QStringLiteral("Izba"), 20.0f}});
         },
         20.0, 600.0, 30.0},
        {"a house area of 0 costs nothing", 2, 3, 1200, 12,
         [](Association& a) {
             // With no area in the house there is nothing to divide by. The price stays unset,
             // cost and quantity are 0, and the log says why.
             a.ownerAt(0).plochaUP = 0.0f;
             a.ownerAt(1).plochaUP = 0.0f;
         },
         -1.0, 0.0, 0.0, " Vnútorná chyba programu, pokus o delenie nulou !!!"},
        {"no months of a validity of 0 cost nothing", 2, 3, 1200, 0,
         [](Association& a) { a.ownerAt(0).prihlasenyOd = d(2011, 1, 1); }, 12.0, 0.0, 60.0,
         " Vnútorná chyba programu, pokus o delenie nulou !!!"},
        {"share in percent not adding up to 100", 2, 12, 995, 12,
         [](Association& a) {
             // The shares add up to 99.5, and the costs are divided by that sum, not by 100: 995 /
             // 99.5 = 10, and 10 x 59.5 = 595. The log line is a notice and does not stop the
             // calculation.
             a.model.ypx.podielMJ = 0;
             a.ownerAt(0).podielVP = 59.5f;
             a.ownerAt(1).podielVP = 40.0f;
         },
         10.0, 595.0, 59.5, " Súčet podielov nie je 100 percent. Aktuálna hodnota: 99,500"},
        {"shares adding up to 0 cost nothing", 2, 12, 995, 12, noop, -1.0, 0.0, 0.0,
         " Vnútorná chyba programu, pokus o delenie nulou !!!"},
        {"person-months", 2, 6, 360, 12,
         [](Association& a) { a.billingOf(1).pocetMes = 12; }, 10.0, 240.0, 24.0},
        {"person-months of the house 0", 2, 6, 360, 12,
         [](Association& a) {
             // Unlike a house area of 0, a house total of 0 person-months leaves a unit price of
             // 0.0, not -1.0.
             a.billingOf(0).pocetMes = 0;
             a.billingOf(1).pocetMes = 0;
         },
         0.0, 0.0, 0.0, " Vnútorná chyba programu, pokus o delenie nulou !!!"},
        {"per flat, 12 months of 12", 2, 5, 1000, 12, noop, 500.0, 500.0, 1.0},
        {"per flat, 6 months of 12", 2, 5, 1000, 12, movedIn(7), 500.0, 250.0, 1.0},
        {"per flat without house costs", 2, 5, -1.0, 12, noop, -1.0, 0.0, 1.0},
        {"lift per flat without the lift", 9, 5, 1000, 12, noop, -1.0, 0.0, 0.0},
        {"lift per flat", 9, 5, 1000, 12,
         [](Association& a) {
             // Type 9 counts just the flats marked as having the lift. With both marked the price
             // is 1000 / 2; in the row before, the unmarked flat pays nothing and has quantity 0.
             a.ownerAt(0).vytah = 1;
             a.ownerAt(1).vytah = 1;
         },
         500.0, 500.0, 1.0},
        {"lift by person-months, none in lift flats", 9, 6, 360, 12,
         [](Association& a) {
             // The first flat is the only one with the lift and has no person-months. Those of the
             // second flat do not count, so the divisor is 0.
             a.ownerAt(0).vytah = 1;
             a.billingOf(0).pocetMes = 0;
         },
         0.0, 0.0, 0.0, " Vnútorná chyba, pokus o delenie nulou !!!"},
    };
    for (const KeyedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Association a;
        // Owners and billings must exist before the case's setup reaches them by index, and the
        // setup must be done before the calculation reads them. The fresh Association keeps one
        // case from affecting the next.
        twoFlats(a, c);
        c.setup(a);
        a.calc(0);
        const Predpis& b = a.billingOf(0);
        const PolozkaPredpisu& p = Association::itemOf(b, QStringLiteral("Položka"));
        EXPECT_DOUBLE_EQ(p.datum, c.unitPrice);
        EXPECT_DOUBLE_EQ(p.naklady, c.cost);
        EXPECT_NEAR(p.zaloha, c.quantity, 1e-5);
        // A division by zero that slipped through would spread as infinity or NaN into the
        // billing's totals, even where the item itself looks right.
        EXPECT_TRUE(std::isfinite(b.naklady) && std::isfinite(b.zostatok));
        if (c.logLine)
            EXPECT_EQ(a.log.lines, QStringList{kInfo + QString::fromUtf8(c.logLine)});
        else
            EXPECT_TRUE(a.log.lines.isEmpty()) << a.log.lines.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(KeyedCosts, HeatedRoomsAreaBecomesTheBillingsHouseArea)
{
    Association a;
    // twoFlats reads just the type, unit, costs and validity, so the empty setup and the expected
    // values of 0 are fillers.
    KeyedCase c{"", 2, 13, 1000, 12, {}, 0, 0, 0};
    twoFlats(a, c);
    a.ownerAt(0).setVykur({Miestnost{QStringLiteral("Izba"), 30.0f}});
    a.ownerAt(1).setVykur({Miestnost{QStringLiteral("Izba"), 20.0f}});
    a.calc(0);
    // The sum is 30 + 20 from the rooms, although the flats' own areas are 60 and 40.
    EXPECT_DOUBLE_EQ(a.billingOf(0).sumaA, 50.0);
}

TEST(KeyedCosts, AmountPerFlatMovesIntoTheCostOnce)
{
    Association a;
    Najomnik& n = a.owner(1, 1);
    // The amount stands in the billing itself, so no house item is needed. It is moved into the
    // cost rounded to three decimals, and its old place is set to 0.
    a.billing(n, {group(QStringLiteral("Služby"), {Association::billed(QStringLiteral("Výťah"), 2, 10, 1234.5678)})});
    // The second run finds that place already 0 and must keep the cost from the first run instead
    // of overwriting it with 0.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        a.calc(0);
        const PolozkaPredpisu& p = Association::itemOf(a.billingOf(0), QStringLiteral("Výťah"));
        EXPECT_DOUBLE_EQ(p.naklady, 1234.568);
        EXPECT_EQ(p.zaloha, 0.0);
        EXPECT_EQ(p.datum, -1.0);
    }
}

TEST(KeyedCosts, FlatThatChangedHandsCountsOnceInTheHouseArea)
{
    // Flat 1 changed hands on 1 July: both owners pay half of its share.
    Association a;
    KeyedCase c{"", 2, 3, 1000, 12, {}, 0, 0, 0};
    twoFlats(a, c);
    Najomnik& earlier = a.ownerAt(0);
    earlier.odhlasenyK = d(2010, 6, 30);
    // The third owner has the same flat number as the first. The house area must stay 60 + 40 =
    // 100; counted twice, flat 1 would make it 160 and the price 6.25 instead of 10. Each of its
    // owners pays 600 x 6 / 12 = 300, and with the 400 of flat 2 the full 1000 is distributed.
    Najomnik& later = a.owner(3, 1, 60.0f);
    later.prihlasenyOd = d(2010, 7, 1);
    a.billing(later, {group(QStringLiteral("Služby"), {Association::billed(QStringLiteral("Položka"), 2, 3)})});
    a.calcAll();
    EXPECT_DOUBLE_EQ(Association::itemOf(a.billingOf(0), QStringLiteral("Položka")).naklady, 300.0);
    EXPECT_DOUBLE_EQ(Association::itemOf(a.billingOf(2), QStringLiteral("Položka")).naklady, 300.0);
    EXPECT_DOUBLE_EQ(Association::itemOf(a.billingOf(1), QStringLiteral("Položka")).naklady, 400.0);
}

TEST(KeyedCosts, AreaOrShareIsPricedAsInThePrescription)
{
    // Flat 1 holds the area or share given, flat 2 the rest of 100, so the
    // house's unit price is the prescription's 1.15 a unit. Widened from
    // its float, 65.1 is 65.0999985 and would bill 74.86.
    struct Case {
        const char* name;
        int mj;
        int kluc; // the prescription's basis of the same quantity
        double value;
        std::function<void(Najomnik&, float)> set;
        double cost;
    };
    const auto up = [](Najomnik& n, float v) { n.plochaUP = v; };
    const auto cp = [](Najomnik& n, float v) { n.plochaCP = v; };
    const auto share = [](Najomnik& n, float v) { n.podielVP = v; };
    const auto heatedRooms = [](Najomnik& n, float v) {
        // The area is split over two rooms, so the sum of two floats also has to come back as
        // 65.1.
        n.setVykur({Miestnost{QStringLiteral("Izba"), v - 25.0f}, Miestnost{QStringLiteral("Kuchyňa"), 25.0f}});
    };
    // The products end in half a cent and are rounded up: 1.15 x 65.3 = 75.095 gives 75.10, and
    // 1.15 x 65.1 = 74.865 gives 74.87. The slightest loss in the quantity tips the second one
    // down.
    const Case cases[] = {
        {"area UP 65.3", 3, -2, 65.3, up, 75.10},
        {"area UP 65.1", 3, -2, 65.1, up, 74.87},
        {"area CP 65.1", 7, -3, 65.1, cp, 74.87},
        {"heated rooms 40.1 + 25", 13, -7, 65.1, heatedRooms, 74.87},
        {"share 65.1 %", 12, -6, 65.1, share, 74.87},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Association a;
        a.model.ypx.podielMJ = 0;
        KeyedCase keyed{"", 2, c.mj, 115.0, 12, {}, 0, 0, 0};
        twoFlats(a, keyed);
        c.set(a.ownerAt(0), float(c.value));
        c.set(a.ownerAt(1), float(100.0 - c.value));
        a.calc(0);
        const PolozkaPredpisu& p = Association::itemOf(a.billingOf(0), QStringLiteral("Položka"));
        EXPECT_DOUBLE_EQ(p.datum, 1.15);
        // The stored float must come back as the decimal number that was entered, since the
        // comparison is with the double 65.1.
        EXPECT_DOUBLE_EQ(p.zaloha, c.value);
        EXPECT_DOUBLE_EQ(p.naklady, c.cost);
        // Prices the same quantity through the prescription's own function, so a difference in
        // rounding between prescribing and billing fails here.
        const double prescribed =
            RetSumaPrepojenia(c.kluc, 1.15, a.ownerAt(0), d(2010, 1, 1), a.model.ypx, getSumaVP(&a.model.NajomniciList));
        EXPECT_DOUBLE_EQ(p.naklady, prescribed);
    }
}

} // namespace billingfixture
