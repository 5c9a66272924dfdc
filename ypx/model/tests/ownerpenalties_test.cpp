#include "ypx/model/ownerpenalties.h"

#include "common/model/model.h"
#include "penvo/penaltyrecords.h"
#include "testsupport/fixtures/records.h"

#include <gtest/gtest.h>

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
    recomputeOwnerPenalties(model, 2);
    recomputeOwnerPenalties(model, -1);
    EXPECT_EQ(model.omeskList->Count(), 3);
}

} // namespace
