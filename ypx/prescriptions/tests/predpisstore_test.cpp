/*
 * Exercises the path from an edited prescription to the stored ones: checking its items, building
 * a copy for an owner, asking before a prescription of the same month is replaced, and writing the
 * monthly amounts. The tests start from a fresh fixture association and the same edited
 * prescription, then read the results back from the model's prescription list and payment
 * accounts. Amounts are worked out per owner, so one edited prescription gives different totals.
 */
#include "ypx/prescriptions/predpisstore.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/fixtures/records.h"
#include "ypx/prescriptions/prescriptiontotals.h"

#include <gtest/gtest.h>

using fixtures::day;

namespace {

// Holds the model, the edited prescription and a log of the consent questions. GoogleTest builds a
// new object for each test, so changes to the model do not carry over.
class Store : public ::testing::Test {
protected:
    Store() : model(fixtures::prescriptionAssociation())
    {
        // The editor shows Novák's prescription of May.
        work.skupiny = model->PredpisyList.Items(2)->skupiny;
        // Assigning skupiny directly leaves this separate count untouched, so it has to be set by
        // hand.
        work.skupinyPocet = int(work.skupiny.size());
        work.AddPoznamka(QStringLiteral("Splatné do 15. dňa v mesiaci."));
    }

    // Runs storePredpis with scripted consent: the first question gets answers[0], the second
    // answers[1], and so on. A question beyond the script counts as "no", so an unexpected one
    // refuses instead of reading past the vector. The default mode -1 stores the edited
    // prescription with its items as they are.
    StoreResult store(double datum, std::vector<int> owners, std::vector<bool> answers = {}, int mode = -1)
    {
        return storePredpis(*model, work, datum, owners, mode, [this, answers](int owner) {
            asked.push_back(owner);
            return asked.size() <= answers.size() && answers[asked.size() - 1];
        });
    }

    // The pointers lead into the model's list. Fetch them again after a store, which may take a
    // prescription out.
    std::vector<Predpis*> predpisyOf(int owner) const { return fixtures::prescriptionsOf(*model, owner); }

    const std::array<PlatbaMesiac, 12>& months(int owner) const { return model->PlatbyList.Items(owner)->mesiace; }

    std::unique_ptr<YpxModel> model;
    TPredpis work;
    // Owners in the order they were asked. Its length also picks the next scripted answer, so
    // clear it before a second store that brings its own answers.
    std::vector<int> asked;
};

} // namespace

TEST_F(Store, ChecksOfTheItems)
{
    EXPECT_TRUE(checkPredpis(work).ok());

    TPredpis twice = work;
    // The first "Studená voda" is in group 0, so names are compared across groups and not just
    // within one.
    twice.skupiny[1].AddPolozka(fixtures::item(QStringLiteral("Studená voda"), 1, -1, 1, 1.0));
    EXPECT_TRUE(checkPredpis(twice).duplicateNames);
    EXPECT_FALSE(checkPredpis(twice).zWithoutUnit);

    TPredpis cased = work;
    cased.skupiny[1].AddPolozka(fixtures::item(QStringLiteral("studená voda"), 1, -1, 1, 1.0));
    EXPECT_TRUE(checkPredpis(cased).ok());

    TPredpis z = work;
    z.skupiny[0].AddPolozka(fixtures::item(QStringLiteral("Iná"), 2, 5, 1, 1.0));
    EXPECT_TRUE(checkPredpis(z).ok());
    // Differs from the accepted row above in its third argument, -1 instead of 5; that alone
    // raises zWithoutUnit.
    z.skupiny[1].AddPolozka(fixtures::item(QStringLiteral("Bez MJ"), 2, -1, 1, 1.0));
    EXPECT_TRUE(checkPredpis(z).zWithoutUnit);
    EXPECT_FALSE(checkPredpis(z).duplicateNames);
}

TEST_F(Store, ANewMonthIsAddedWithTheNextSerial)
{
    // The picker's date may carry a time; the prescription holds the day.
    const StoreResult result = store(day(2016, 8, 1) + 0.4, {0});
    EXPECT_TRUE(asked.empty());
    ASSERT_EQ(result.stored, std::vector<int>{0});
    ASSERT_EQ(predpisyOf(0).size(), 3u);
    const Predpis& added = *predpisyOf(0).back();
    // Novák already has January and May, so the next serial is 3.
    EXPECT_EQ(added.cislo, 3);
    EXPECT_DOUBLE_EQ(added.datum, day(2016, 8, 1));
    EXPECT_DOUBLE_EQ(added.celkom, 50.75);  // 50.5 m2 × 0.5 + 2 × 10 + 5.5
    EXPECT_EQ(added.skupiny.size(), 2u);
    EXPECT_EQ(added.poznamky, QStringList{QStringLiteral("Splatné do 15. dňa v mesiaci.")});
    EXPECT_EQ(added.poznamkyPocet, 1);
    // Index 7 is August. Storing writes from the start month on; the months before stay at 0 even
    // though older prescriptions cover them.
    for (int m = 0; m < 12; ++m) {
        const bool written = m >= 7;
        EXPECT_DOUBLE_EQ(months(0)[std::size_t(m)].predpis, written ? 50.75 : 0.0) << m;
        EXPECT_DOUBLE_EQ(months(0)[std::size_t(m)].datum, written ? day(2016, 8, 1) : 0.0) << m;
    }
}

TEST_F(Store, TheSameMonthIsReplacedOnlyWithConsent)
{
    // "No": nothing is stored, the owner keeps one prescription of May.
    StoreResult result = store(day(2016, 5, 20), {0}, {false});
    EXPECT_EQ(asked, std::vector<int>{0});
    EXPECT_TRUE(result.stored.empty());
    EXPECT_EQ(predpisyOf(0).size(), 2u);
    EXPECT_DOUBLE_EQ(months(0)[4].predpis, 0.0);

    // "Yes": the May one is taken out, the new one keeps its serial.
    asked.clear();
    // Raising this flat amount from 5.5 to 7.5 lifts the total from 50.75 to 52.75, which shows
    // that the new content was stored.
    work.skupiny[1].polozky[0].suma = 7.5;
    result = store(day(2016, 5, 20), {0}, {true});
    EXPECT_EQ(asked, std::vector<int>{0});
    ASSERT_EQ(predpisyOf(0).size(), 2u);
    const Predpis& replaced = *predpisyOf(0).back();
    EXPECT_DOUBLE_EQ(replaced.datum, day(2016, 5, 20));
    EXPECT_EQ(replaced.cislo, 2);
    EXPECT_DOUBLE_EQ(replaced.skupiny[1].polozky[0].suma, 7.5);
    EXPECT_DOUBLE_EQ(months(0)[3].predpis, 0.0);
    EXPECT_DOUBLE_EQ(months(0)[4].predpis, 52.75);
}

TEST_F(Store, ForEveryOwnerEachGetsHisOwnTotal)
{
    // Novák and Malá have January; one "yes" holds for both.
    StoreResult result = store(day(2016, 1, 1), {0, 1, 2}, {true});
    EXPECT_EQ(asked, std::vector<int>{0});
    EXPECT_EQ(result.stored, (std::vector<int>{0, 1, 2}));
    // Malá's 40 m2 give 40 × 0.5 + 2 × 10 + 5.5 = 45.5.
    const double totals[] = {50.75, 45.5, 60.5};  // by each owner's area
    for (int o = 0; o < 3; ++o) {
        const std::vector<Predpis*> list = predpisyOf(o);
        // Novák's old January is taken out and the new one goes behind his May, hence index 1. The
        // other two owners hold a single prescription.
        const Predpis& january = *list[o == 0 ? 1 : 0];
        EXPECT_DOUBLE_EQ(january.datum, day(2016, 1, 1)) << o;
        EXPECT_DOUBLE_EQ(january.celkom, totals[o]) << o;
        for (const PlatbaMesiac& m : months(o))
            EXPECT_DOUBLE_EQ(m.predpis, totals[o]) << o;
    }
    EXPECT_EQ(predpisyOf(2).front()->cislo, 1) << "an owner's first prescription";

    // "No" asks again at the next owner who has one, and skips each refused.
    asked.clear();
    result = store(day(2016, 1, 15), {0, 1, 2}, {false, false});
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(result.stored.empty());
    EXPECT_EQ(model->PredpisyList.Count(), 4);
}

TEST_F(Store, OtherYearsWriteNoMonthlyAmount)
{
    // The serial still advances for a date outside the data year; just the payment account is left
    // alone.
    const StoreResult result = store(day(2017, 2, 1), {1});
    ASSERT_EQ(result.stored, std::vector<int>{1});
    for (const PlatbaMesiac& m : months(1))
        EXPECT_DOUBLE_EQ(m.predpis, 0.0);
    EXPECT_EQ(predpisyOf(1).back()->cislo, 2);
}

TEST_F(Store, NewPrescriptionModes)
{
    const Najomnik& mala = *model->NajomniciList.Items(1);
    const PredpisPricing pricing = predpisPricing(*model);
    const double datum = day(2016, 9, 1);
    // Keeps the group names and the notes but drops the items, and pocet has to follow.
    const auto empty = buildPredpis(work, kNewPredpisEmptyGroups, mala, datum, pricing);
    ASSERT_EQ(empty->skupiny.size(), 2u);
    EXPECT_EQ(empty->skupiny[0].nazov, QStringLiteral("Zálohy"));
    EXPECT_TRUE(empty->skupiny[0].polozky.empty());
    EXPECT_EQ(empty->skupiny[0].pocet, 0);
    EXPECT_EQ(empty->poznamky.size(), 1);

    const auto copy = buildPredpis(work, kNewPredpisCopy, mala, datum, pricing);
    EXPECT_EQ(copy->skupiny[0].polozky[0].idKonst, 7);
    EXPECT_DOUBLE_EQ(copy->skupiny[0].polozky[0].suma, 0.5) << "linked items keep their amount";
    EXPECT_DOUBLE_EQ(copy->skupiny[0].polozky[1].suma, 0.0);
    EXPECT_DOUBLE_EQ(copy->skupiny[1].polozky[0].suma, 0.0);

    // Without links the prescription prescribes the same: the area item
    // becomes one unit of the owner's line, whatever amount it held.
    work.skupiny[0].polozky[0].suma = 99.0;
    // The overwritten 99.0 must not show up: the price still comes from the constant before the
    // link is cut, and kluc 1 then makes the owner's amount count once.
    const auto unlinked = buildPredpis(work, kNewPredpisCopyUnlinked, mala, datum, pricing);
    const PolozkaPredpisu& fond = unlinked->skupiny[0].polozky[0];
    EXPECT_EQ(fond.idKonst, -1);
    EXPECT_EQ(fond.kluc, 1);
    EXPECT_DOUBLE_EQ(fond.suma, 20.0);  // 40 m2 × 0.5
    EXPECT_DOUBLE_EQ(unlinked->skupiny[0].polozky[1].suma, 10.0);

    store(datum, {1}, {}, kNewPredpisCopyUnlinked);
    // 20 + 2 × 10 + 5.5, the same total the linked items give for Malá.
    EXPECT_DOUBLE_EQ(predpisyOf(1).back()->celkom, 45.5);
    store(day(2016, 10, 1), {1}, {}, kNewPredpisCopy);
    // A plain copy clears the unlinked amounts, so just the linked area item counts: 40 × 0.5.
    EXPECT_DOUBLE_EQ(predpisyOf(1).back()->celkom, 20.0);
    EXPECT_DOUBLE_EQ(months(1)[9].predpis, 20.0);
}
