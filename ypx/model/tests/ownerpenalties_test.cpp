/*
 * Checks that recomputing penalty cases for one owner touches that owner's cases alone, and that
 * recomputing the whole list gives the same cases in the same order as going owner by owner. The
 * first fixture has cases but no rules, so a recomputation shows up as cases disappearing. The
 * second has a rule and unpaid advances, so it shows up as cases appearing. Both work on one
 * YpxModel whose owners and accounts are added in the same order. The second fixture fixes the
 * clock before filling the model and resets it afterwards.
 */
#include "ypx/model/ownerpenalties.h"

#include "common/model/model.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/time/clock.h"
#include "common/model/penaltyrecords.h"
#include "testsupport/fixtures/records.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include <map>
#include <memory>

namespace {

TEvPoplOmesk caseOf(int id, int idPor)
{
    TEvPoplOmesk c;
    c.IDcislo = id;
    c.IDpor = idPor;
    return c;
}

struct OwnerPenaltiesTest : ::testing::Test {
    YpxModel model;
    void SetUp() override
    {
        // Owners 7-1 and 8-1 get the indexes 0 and 1, which the tests pass to
        // recomputeOwnerPenalties.
        fixtures::addOwner(model.NajomniciList, 7, 1);
        fixtures::addOwner(model.NajomniciList, 8, 1);
        fixtures::addAccount(model.PlatbyList, 7);
        fixtures::addAccount(model.PlatbyList, 8);
        model.omesk = std::make_shared<TPoplatkyOmesk>();
        model.omeskList = std::make_shared<TOmeskList>();
        model.omeskList->Add(caseOf(7, 1));
        model.omeskList->Add(caseOf(8, 1));
        model.omeskList->Add(caseOf(7, 2));
    }
};

TEST_F(OwnerPenaltiesTest, OnlyThatOwnersCasesAreTakenOutAndComputedAgain)
{
    model.ypx.poplatky = true;
    // Index 0 is owner 7-1, so the case 7-1 goes while 8-1 and 7-2 move up to positions 0 and 1.
    recomputeOwnerPenalties(model, 0);
    // No rules: the owner has no cases any more; the next owner's and the
    // former owner's of the flat (another second ID) stay.
    ASSERT_EQ(model.omeskList->Count(), 2);
    EXPECT_EQ(model.omeskList->Items(0).IDcislo, 8);
    EXPECT_EQ(model.omeskList->Items(1).IDpor, 2);
}

TEST_F(OwnerPenaltiesTest, NothingChangesWithoutPenaltiesOrForAnIndexOutside)
{
    model.ypx.poplatky = false;
    recomputeOwnerPenalties(model, 0);
    model.ypx.poplatky = true;
    // With two owners, 2 is the first index past the end.
    recomputeOwnerPenalties(model, 2);
    recomputeOwnerPenalties(model, -1);
    EXPECT_EQ(model.omeskList->Count(), 3);
}

// Owners who never paid their advances, under a rule that charges for them:
// every owner gets cases.
struct AllOwnersPenaltiesTest : ::testing::Test {
    YpxModel model;
    void SetUp() override
    {
        ypxclock::setFixed(QDateTime(QDate(2023, 12, 31), QTime(12, 0)));
        model.ypx.rok = 2023;
        model.ypx.poplatky = true;
        model.plText2[0] = QStringLiteral("Platba podľa predpisu");
        for (uint32_t id : {7u, 8u, 9u}) {
            Najomnik& owner = fixtures::addOwner(model.NajomniciList, id, 1);
            owner.prihlasenyOd = -1.0;
            owner.odhlasenyK = -1.0;
            // Must be read before addAccount below: the count at this moment is the index the new
            // account is about to get.
            owner.pozicia = model.PlatbyList.Count();
            for (auto& month : fixtures::addAccount(model.PlatbyList, id).mesiace)
                month = {fixtures::day(2023, 1, 1), 100.0};
        }
        model.omesk = std::make_shared<TPoplatkyOmesk>();
        TDefOmesk rule;
        rule.Intenzita = 0;
        rule.TypVypoctu = 0;
        rule.Den = 15;
        rule.Hodnota = 0.05;
        rule.TypPlatby = 0;
        model.omesk->AddDefNastavenie(rule);
        model.omeskList = std::make_shared<TOmeskList>();
    }
    void TearDown() override { ypxclock::reset(); }

    // Flattens the case list into tuples, so that one comparison covers order, both IDs and the
    // exact amounts.
    std::vector<std::tuple<int, int, double>> cases() const
    {
        std::vector<std::tuple<int, int, double>> all;
        for (int i = 0; i < model.omeskList->Count(); ++i)
            all.emplace_back(model.omeskList->Items(i).IDcislo, model.omeskList->Items(i).IDpor,
                             model.omeskList->Items(i).Poplatok);
        return all;
    }
};

TEST_F(AllOwnersPenaltiesTest, TheWholeListIsWhatOwnerByOwnerWouldGiveAndStaysWithoutPenalties)
{
    for (int i = 0; i < model.NajomniciList.Count(); ++i)
        recomputeOwnerPenalties(model, i);
    const auto ownerByOwner = cases();
    // Two empty lists would be equal as well, so the comparison below needs at least one case.
    ASSERT_FALSE(ownerByOwner.empty());

    // The list is still full from the loop above; equality therefore also shows that the old cases
    // are replaced and not doubled.
    recomputeAllOwnersPenalties(model);
    EXPECT_EQ(cases(), ownerByOwner);

    model.ypx.poplatky = false;
    model.omeskList->ClearAll();
    // A marker case: with penalties off it has to survive, so the count stays 1.
    model.omeskList->Add(caseOf(7, 1));
    recomputeAllOwnersPenalties(model);
    EXPECT_EQ(model.omeskList->Count(), 1);
}

// The billing rule charges last year's arrear: the whole list finds each
// owner's billing of last year as the owner-by-owner computation does, also
// where the billings are out of owner order, an owner has one of another
// date only, or two of the same date (the first counts).
TEST_F(AllOwnersPenaltiesTest, TheBillingRuleTakesEachOwnersOwnBillingOfLastYear)
{
    const auto addBilling = [this](uint32_t id, double datum, double zostatok) {
        auto billing = std::make_unique<Predpis>();
        billing->id = id;
        billing->idPor = 1;
        billing->datum = datum;
        billing->zostatok = zostatok;
        model.VyuctovaniaList.Add(std::move(billing));
    };
    // Gives 1 - 2023 = -2022, the negative year that marks a billing taken over from last year.
    const double lastYear = 1.0 - model.ypx.rok;
    addBilling(9, lastYear, -300.0);
    addBilling(8, fixtures::day(2023, 6, 30), -500.0);
    addBilling(7, lastYear, -120.0);
    // Same owner and date as the line before; if this one counted, the arrear below would be 900
    // instead of 120.
    addBilling(7, lastYear, -900.0);
    TDefOmesk rule;
    rule.Intenzita = 1;
    rule.TypVypoctu = 0;
    // Den holds a whole date here, where the fixture's advances rule has a day of the month.
    rule.Den = int(fixtures::day(2023, 3, 1));
    rule.Hodnota = 0.1;
    rule.TypPlatby = 1;
    model.omesk->AddDefNastavenie(rule);

    for (int i = 0; i < model.NajomniciList.Count(); ++i)
        recomputeOwnerPenalties(model, i);
    const auto ownerByOwner = cases();
    recomputeAllOwnersPenalties(model);
    EXPECT_EQ(cases(), ownerByOwner);

    // The arrears charged: 120 for owner 7, none for 8, 300 for 9.
    std::map<int, double> arrear;
    // The fixture's advances rule also produces cases, so the billing arrears are picked out by
    // Typ 2. A balance of -120 appears as a positive 120, and owner 8 must have no entry.
    for (int i = 0; i < model.omeskList->Count(); ++i)
        if (model.omeskList->Items(i).Typ == 2)
            arrear[model.omeskList->Items(i).IDcislo] = model.omeskList->Items(i).SumaPredpis;
    EXPECT_EQ(arrear, (std::map<int, double>{{7, 120.0}, {9, 300.0}}));
}

} // namespace
