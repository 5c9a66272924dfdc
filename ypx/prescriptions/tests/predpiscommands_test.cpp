/*
 * Checks the commands that change all prescriptions of one day at once, and the date proposed for
 * a new prescription. Each test runs a command on the fixture's list, then looks at the returned
 * count and at the single prescriptions, including those of another day or entrance that must stay
 * as they were. Prescriptions are addressed by their position in the list, so the order in which a
 * test adds or deletes them matters.
 */
#include "ypx/prescriptions/predpiscommands.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/fixtures/records.h"

#include <gtest/gtest.h>

namespace predpiscommands {
using fixtures::day;

namespace {

// GoogleTest builds this object anew for each test, so a test may change the prescriptions freely.
// The list starts with Novák's January prescription at 0, Malá's at 1 and Novák's May one at 2;
// added ones follow from 3.
class Commands : public ::testing::Test {
protected:
    Commands() : model(fixtures::prescriptionAssociation()) {}
    Predpis& at(int index) const { return *model->PredpisyList.Items(index); }
    std::unique_ptr<YpxModel> model;
};

} // namespace

TEST_F(Commands, DeletingADayComparesWholeDays)
{
    // Novák and Malá on 1.1.2016; another at noon of that day.
    fixtures::addStandardPredpis(*model, 2, day(2016, 1, 1) + 0.5);
    // Dates are day numbers with the time as the fraction, so the added one at + 0.5 still belongs
    // to the day: with the two of the fixture that makes 3.
    EXPECT_EQ(deleteDay(model->PredpisyList, day(2016, 1, 1)), 3);
    ASSERT_EQ(model->PredpisyList.Count(), 1);
    EXPECT_DOUBLE_EQ(at(0).datum, day(2016, 5, 1));
    EXPECT_EQ(deleteDay(model->PredpisyList, day(2016, 1, 1)), 0);
}

TEST_F(Commands, AnItemCarriedIntoThePrescriptionsOfTheDay)
{
    // Malá's January prescription names the water differently and has no
    // second group; Novák's has both.
    at(1).skupiny[0].polozky[1].nazov = QStringLiteral("Voda");
    // Leaves Malá without a group at index 1, so that the last call below has nowhere to append
    // for her.
    at(1).skupiny.pop_back();
    PolozkaPredpisu teplo = fixtures::item(QStringLiteral("Studená voda SV"), 3, 5, 3, 7.0);
    teplo.fs = 4;
    // The result counts the prescriptions changed: Novák's item is found by its old name and
    // edited, Malá's is not found and gets the whole item appended, which makes 2.
    EXPECT_EQ(updateItem(model->PredpisyList, day(2016, 1, 1), 0, QStringLiteral("Studená voda"), teplo), 2);
    const PolozkaPredpisu& novak = at(0).skupiny[0].polozky[1];
    EXPECT_EQ(novak.nazov, QStringLiteral("Studená voda SV"));
    EXPECT_EQ(novak.mj, 5);
    EXPECT_EQ(novak.kluc, 2) << "a count stays";
    EXPECT_DOUBLE_EQ(novak.suma, 10.0) << "the amount stays";
    EXPECT_EQ(novak.fs, 1) << "the billing group stays";
    ASSERT_EQ(at(1).skupiny[0].polozky.size(), 3u);
    EXPECT_DOUBLE_EQ(at(1).skupiny[0].polozky[2].suma, 7.0) << "appended whole";
    EXPECT_EQ(at(1).skupiny[0].polozky[2].fs, 4);
    EXPECT_EQ(at(2).skupiny[0].polozky[1].nazov, QStringLiteral("Studená voda")) << "May is another day";

    // A key becomes the own-priced count; into a group a prescription lacks,
    // nothing is added.
    PolozkaPredpisu fond = fixtures::item(QStringLiteral("Fond opráv"), 6, 3, 1, 0.0);
    // The item sits in group 0 although index 1 is passed: an existing item is found by its name
    // outside the given group, and the index matters for appending.
    EXPECT_EQ(updateItem(model->PredpisyList, day(2016, 1, 1), 1, QStringLiteral("Fond opráv"), fond), 2);
    EXPECT_EQ(at(0).skupiny[0].polozky[0].kluc, 1);
    EXPECT_EQ(at(0).skupiny[0].polozky[0].idKonst, -1);
    PolozkaPredpisu nova = fixtures::item(QStringLiteral("Výťah"), 9, 5, 1, 3.0);
    // Neither prescription has this item, and only Novák's has a group at index 1, so the result
    // is 1.
    EXPECT_EQ(updateItem(model->PredpisyList, day(2016, 1, 1), 1, QStringLiteral("Výťah"), nova), 1);
    EXPECT_EQ(at(0).skupiny[1].polozky.back().nazov, QStringLiteral("Výťah"));
}

TEST_F(Commands, GroupNamesNotesAndBillingGroupsOfTheDay)
{
    EXPECT_EQ(renameGroup(model->PredpisyList, day(2016, 1, 1), QStringLiteral("Služby"), QStringLiteral("Správa")), 2);
    EXPECT_EQ(at(1).skupiny[1].nazov, QStringLiteral("Správa"));
    EXPECT_EQ(at(2).skupiny[1].nazov, QStringLiteral("Služby"));

    EXPECT_EQ(setNote(model->PredpisyList, day(2016, 5, 1), {QStringLiteral("a"), QStringLiteral("b")}), 1);
    EXPECT_EQ(at(2).poznamky.size(), 2);
    // The stored number of note lines has to follow the list itself.
    EXPECT_EQ(at(2).poznamkyPocet, 2);
    setNote(model->PredpisyList, day(2016, 5, 1), {});
    EXPECT_TRUE(at(2).poznamky.isEmpty());

    // Entrance 1: Novák and Malá; Malá's prescription lacks the item.
    fixtures::addStandardPredpis(*model, 2, day(2016, 1, 1));
    at(1).skupiny[0].polozky[1].nazov = QStringLiteral("Voda");
    // Malá's item was just renamed, so the search by name fails for her: her prescription is
    // skipped with one log line, while Novák's is still changed.
    const QStringList log = setEntranceFs(model->PredpisyList, model->NajomniciList, day(2016, 1, 1), 1,
                                          QStringLiteral("Studená voda"), 3);
    EXPECT_EQ(at(0).skupiny[0].polozky[1].fs, 3);
    EXPECT_EQ(at(3).skupiny[0].polozky[1].fs, 1) << "another entrance";
    EXPECT_EQ(at(2).skupiny[0].polozky[1].fs, 1) << "another day";
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0], QStringLiteral("Byt 2 Malá Eva - Predpis neobsahuje položku: Studená voda. Aktualizácia "
                                     "fakturačnej skupiny neúspešná."));
}

TEST_F(Commands, TheNewDateIsAMonthAfterTheLatest)
{
    const Najomnik& novak = *model->NajomniciList.Items(0);
    EXPECT_DOUBLE_EQ(proposeNewDate(novak, model->PredpisyList), day(2016, 6, 1));
    struct Case {
        double latest;
        double proposal;
    };
    // The day of the month is kept where the next month has it and cut to that month's last day
    // where it does not: 31 January gives 29 February in the leap year 2016.
    const Case cases[] = {
        {day(2016, 11, 1), day(2016, 12, 1)},
        {day(2016, 12, 1), day(2017, 1, 1)},
        {day(2016, 4, 15), day(2016, 5, 15)},
        {day(2016, 1, 31), day(2016, 2, 29)},
    };
    for (const Case& c : cases) {
        // A fresh model for each case, since a later date left by an earlier case would stay the
        // latest. Owner 2 has no prescription in the fixture, so the added one alone decides.
        auto m = fixtures::prescriptionAssociation();
        fixtures::addStandardPredpis(*m, 2, c.latest);
        EXPECT_DOUBLE_EQ(proposeNewDate(*m->NajomniciList.Items(2), m->PredpisyList), c.proposal);
    }
    // Across a year end the latest date wins, not the latest month.
    auto m = fixtures::prescriptionAssociation();
    fixtures::addStandardPredpis(*m, 2, day(2015, 12, 1));
    fixtures::addStandardPredpis(*m, 2, day(2016, 3, 1));
    EXPECT_DOUBLE_EQ(proposeNewDate(*m->NajomniciList.Items(2), m->PredpisyList), day(2016, 4, 1));
    // With no prescription to start from, the answer is -1 instead of a date.
    EXPECT_DOUBLE_EQ(proposeNewDate(*model->NajomniciList.Items(2), model->PredpisyList), -1.0);
}

} // namespace predpiscommands
