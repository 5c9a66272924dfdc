/*
 * Checks which prescriptions count for a year or a span of years, and which is the first to link a
 * constant. The filters take and return positions in PredpisyList, not records. They keep what
 * becomes valid within the period plus the latest earlier one, which still applies at its start;
 * one valid from 1 January of the first year makes the earlier one needless. Later ones are
 * dropped and the given order is kept.
 */
#include "ypx/calc/predpisfilter.h"

#include "calcfixture.h"

#include <gtest/gtest.h>

namespace calcfixture {

namespace {

struct FilterCase {
    const char* name;
    std::vector<double> validFrom;
    std::vector<int> kept; // positions in validFrom
};

TEST(FilterPredpisRok, KeepsTheLatestEarlierOneAndThoseOfTheYear)
{
    const FilterCase cases[] = {
        {"older one dropped", {d(2008, 3, 1), d(2009, 7, 1), d(2010, 4, 1)}, {1, 2}},
        {"january drops the earlier", {d(2008, 3, 1), d(2009, 7, 1), d(2010, 1, 1)}, {2}},
        {"later year dropped", {d(2009, 7, 1), d(2011, 1, 1), d(2010, 6, 15)}, {0, 2}},
        {"same date: first listed stays", {d(2009, 5, 1), d(2009, 5, 1)}, {0}},
        {"order kept", {d(2010, 9, 1), d(2009, 2, 1), d(2010, 3, 1)}, {0, 1, 2}},
        {"no date never wins", {-1.0, 0.0}, {}},
        {"only the year", {d(2010, 2, 1), d(2010, 1, 10)}, {0, 1}},
    };
    for (const auto& c : cases) {
        YpxModel model;
        const Najomnik& owner = addOwner(model, 1, 1);
        // The first entry of an index list is the number of indexes that follow, so three
        // prescriptions give {3, 0, 1, 2}. The expected list below is built the same way.
        PredpisIndexList list{int(c.validFrom.size())};
        for (double date : c.validFrom) {
            addPredpis(model.PredpisyList, owner, date, {});
            // The model starts empty, so this index equals the position in validFrom, and kept can
            // be compared with the result directly.
            list.push_back(model.PredpisyList.Count() - 1);
        }
        PredpisIndexList expected{int(c.kept.size())};
        for (int k : c.kept)
            expected.push_back(k);
        EXPECT_EQ(filterPredpisRok(2010, list, &model.PredpisyList), expected) << c.name;
    }
}

TEST(FilterPredpisRoky, KeepsThoseOfEveryYearOfThePeriod)
{
    // The period is 2009 to 2010. A prescription from January 2010 does not displace the one from
    // March 2008, because that one still covers 2009.
    const FilterCase cases[] = {
        {"both years and the latest earlier one", {d(2008, 3, 1), d(2009, 7, 1), d(2010, 1, 1), d(2011, 2, 1)},
         {0, 1, 2}},
        {"january of the first year drops the earlier", {d(2008, 3, 1), d(2009, 1, 1), d(2010, 8, 1)}, {1, 2}},
        {"january of the second year drops nothing", {d(2008, 3, 1), d(2010, 1, 1)}, {0, 1}},
    };
    for (const auto& c : cases) {
        YpxModel model;
        const Najomnik& owner = addOwner(model, 1, 1);
        PredpisIndexList list{int(c.validFrom.size())};
        for (double date : c.validFrom) {
            addPredpis(model.PredpisyList, owner, date, {});
            list.push_back(model.PredpisyList.Count() - 1);
        }
        PredpisIndexList expected{int(c.kept.size())};
        for (int k : c.kept)
            expected.push_back(k);
        EXPECT_EQ(filterPredpisRoky(2009, 2010, list, &model.PredpisyList), expected) << c.name;
    }
}

TEST(FilterPredpisRok, UsesTheGivenIndexesAndLeavesEmptyListsAlone)
{
    YpxModel model;
    const Najomnik& owner = addOwner(model, 1, 1);
    addPredpis(model.PredpisyList, owner, d(2009, 1, 1), {});
    addPredpis(model.PredpisyList, owner, d(2008, 1, 1), {});
    addPredpis(model.PredpisyList, owner, d(2010, 5, 1), {});
    // Two indexes, 2 and 1. The prescription at 0, from 2009, is a later predecessor than the one
    // at 1, but it was not given and so must not displace it.
    EXPECT_EQ(filterPredpisRok(2010, {2, 2, 1}, &model.PredpisyList), (PredpisIndexList{2, 2, 1}));
    // A count of zero, so an empty list comes back empty.
    EXPECT_EQ(filterPredpisRok(2010, {0}, &model.PredpisyList), (PredpisIndexList{0}));
    // An index past the list is dropped instead of read.
    EXPECT_EQ(filterPredpisRok(2010, {2, 7, 2}, &model.PredpisyList), (PredpisIndexList{1, 2}));
}

TEST(IsConstUsed, FindsTheFirstPrescriptionLinkingTheConstant)
{
    YpxModel model;
    const Najomnik& owner = addOwner(model, 1, 1);
    PolozkaPredpisu linked = item("Fond opráv", 2, 3, 0.5);
    linked.idKonst = 7;
    addPredpis(model.PredpisyList, owner, d(2010, 1, 1), {group("A", {item("x", 2, 5, 1.0)})});
    // The group without items comes first, so the search has to go on past it to reach the link in
    // the next group.
    addPredpis(model.PredpisyList, owner, d(2010, 2, 1), {group("Prázdna", {}), group("B", {linked})});
    addPredpis(model.PredpisyList, owner, d(2010, 3, 1), {group("C", {linked})});
    // Positions 1 and 2 both link constant 7, and the first is returned.
    EXPECT_EQ(isConstUsed(7, &model.PredpisyList), 1);
    EXPECT_EQ(isConstUsed(8, &model.PredpisyList), -1);
    YpxModel empty;
    EXPECT_EQ(isConstUsed(7, &empty.PredpisyList), -1);
}

} // namespace

} // namespace calcfixture
