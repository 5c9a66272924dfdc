/*
 * Checks PocByt, which counts the occupied flats of a house on one reference day and can narrow
 * the count to flats whose prescriptions carry a given item. The first test passes no prescription
 * list, so the count rests on move-in and move-out dates alone. The second adds prescriptions and
 * varies one property per owner, so a wrong match shows up as a changed count.
 */
#include "ypx/calc/flatcount.h"

#include "calcfixture.h"

#include <gtest/gtest.h>

namespace calcfixture {

namespace {

// A date of -1.0 leaves that end open: {-1.0, -1.0} counts as occupied on whatever day is asked.
struct Tenure {
    double in;
    double out;
};

struct CountCase {
    const char* name;
    // -1.0 asks for 31 December of model.ypx.rok. A day outside that year is pulled to its nearer
    // end: 1 June 2007 becomes 1 January 2008, so an owner from 1 January counts and one from 2
    // January does not.
    double reference;
    std::vector<Tenure> owners;
    int expected;
};

TEST(PocByt, OccupiedFlatsAtTheReferenceDay)
{
    const CountCase cases[] = {
        {"end of year, moved out on it", -1.0, {{d(2000, 1, 1), d(2008, 12, 31)}}, 0},
        {"end of year, moved out after it", -1.0, {{d(2000, 1, 1), d(2009, 1, 1)}}, 1},
        {"earlier year: 1 January", d(2007, 6, 1), {{d(2008, 1, 1), -1.0}}, 1},
        {"earlier year: moved in later", d(2007, 6, 1), {{d(2008, 1, 2), -1.0}}, 0},
        {"later year: 31 December", d(2009, 3, 1), {{d(2008, 12, 31), -1.0}}, 1},
        {"moved in on the day at noon", d(2008, 5, 5), {{d(2008, 5, 5) + 0.5, -1.0}}, 1},
        {"reference with a time of day", d(2008, 5, 5) + 0.9, {{d(2008, 5, 5), d(2008, 5, 6)}}, 1},
        {"no move-in date", d(2008, 5, 5), {{-1.0, -1.0}}, 1},
        {"moved out on the day", d(2008, 5, 5), {{-1.0, d(2008, 5, 5)}}, 0},
        {"several", -1.0, {{-1.0, -1.0}, {d(2008, 6, 1), -1.0}, {-1.0, d(2008, 3, 1)}}, 2},
        {"none", -1.0, {}, 0},
    };
    for (const auto& c : cases) {
        YpxModel model;
        model.ypx.rok = 2008;
        uint32_t id = 1;
        // The move-out day itself is no longer occupied, and times of day are ignored: noon on 5
        // May still counts for 5 May.
        for (const Tenure& t : c.owners)
            addOwner(model, id++, 1, t.in, t.out);
        EXPECT_EQ(PocByt(&model.NajomniciList, model.ypx, c.reference, nullptr, QString(), -1, -1, -1), c.expected)
            << c.name;
    }
}

TEST(PocByt, WithPrescriptionsCountsFlatsCarryingTheItem)
{
    YpxModel model;
    model.ypx.rok = 2008;
    const Najomnik& twice = addOwner(model, 1, 1);
    const Najomnik& otherUnit = addOwner(model, 2, 1);
    const Najomnik& otherGroup = addOwner(model, 3, 1);
    const Najomnik& movedOut = addOwner(model, 4, 1, -1.0, d(2008, 2, 1));
    const Najomnik& otherName = addOwner(model, 5, 1);
    addPredpis(model.PredpisyList, twice, d(2007, 1, 1), {group("Služby", {item("Výťah", 2, 5, 3.0, 1, 1)})});
    addPredpis(model.PredpisyList, twice, d(2008, 4, 1), {group("Služby", {item("Výťah", 2, 5, 4.0, 1, 1)})});
    addPredpis(model.PredpisyList, otherUnit, d(2008, 1, 1), {group("Služby", {item("Výťah", 2, 6, 3.0, 1, 1)})});
    addPredpis(model.PredpisyList, otherGroup, d(2008, 1, 1), {group("Služby", {item("Výťah", 2, 5, 3.0, 1, 2)})});
    addPredpis(model.PredpisyList, movedOut, d(2008, 1, 1), {group("Služby", {item("Výťah", 2, 5, 3.0, 1, 1)})});
    addPredpis(model.PredpisyList, otherName, d(2008, 1, 1), {group("Služby", {item("výťah", 2, 5, 3.0, 1, 1)})});
    // At the end of the year just the owner "twice" is left, counted once despite two matching
    // prescriptions. The others fail on unit 6, group 2, the move-out on 1 February and the
    // lower-case name.
    EXPECT_EQ(PocByt(&model.NajomniciList, model.ypx, -1.0, &model.PredpisyList, QStringLiteral("Výťah"), 2, 5, 1), 1);
    // On 15 January the owner who leaves in February is still in, and "twice" is covered by the
    // prescription from 2007, which gives 2.
    EXPECT_EQ(PocByt(&model.NajomniciList, model.ypx, d(2008, 1, 15), &model.PredpisyList, QStringLiteral("Výťah"), 2,
                     5, 1),
              2);
    EXPECT_EQ(PocByt(&model.NajomniciList, model.ypx, -1.0, &model.PredpisyList, QStringLiteral("Výťah"), 2, 5, 2), 1);
}

} // namespace

} // namespace calcfixture
