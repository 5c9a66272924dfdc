// The figures an opening derives are derived again after a change the same
// way; only the opening tells what stops the water rows.
#include "ypx/model/derivedfigures.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/penaltyrecords.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/time/clock.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/records.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

using fixtures::day;

// A flat of 2010 with 12,00 a month prescribed from January, whose
// prescription bills cold water but no hot water, and whose hot-water meter
// was read in January and December: the water rows stop at the flat.
class DerivedFigures : public ::testing::Test {
protected:
    void SetUp() override
    {
        ypxclock::setFixed(QDateTime(QDate(2010, 12, 20), QTime(9, 0)));
        model.ypx.rok = 2010;
        fixtures::addFlatOwner(model, 1, 1, 1, 0, 1, QStringLiteral("Ján"), QStringLiteral("Novák"), day(2000, 1, 1));
        fixtures::addPrescription(model.PredpisyList, 1, 1, day(2010, 1, 1),
                                  {fixtures::group(QStringLiteral("Zálohy"),
                                                   {fixtures::item(QStringLiteral("Studená voda"), 3, 4, 1, 12.0)})});
        VodaItems& water = fixtures::addWater(model.VodaList, 1, 1);
        water.AddStav(fixtures::reading(day(2010, 1, 1), 1, QStringLiteral("H"), 2, 10.0, 2));
        water.AddStav(fixtures::reading(day(2010, 12, 1), 1, QStringLiteral("H"), 2, 15.0, 2));
        fixtures::addPrice(model.CenyList, day(2010, 1, 1), day(2010, 12, 31), 1, 2.0);
    }
    void TearDown() override { ypxclock::reset(); }

    YpxModel model;
};

TEST_F(DerivedFigures, AChangeDerivesWhatTheOpeningDerivesAndTellsNothing)
{
    mesgo::ScriptedDialogs dialogs;
    refreshDerivedFigures(model, DerivedFiguresFor::Opening);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_DOUBLE_EQ(model.PlatbyList.Items(0)->mesiace[0].predpis, 12.0);
    const std::vector<TMeracVyuct> opened = model.VodaList.Items(0)->vyuct;

    // The prescription raised to 15,00 and the months taken away: a change
    // derives them again, and says nothing of the water it cannot bill.
    model.PredpisyList.Items(0)->skupiny[0].polozky[0].suma = 15.0;
    model.PlatbyList.Items(0)->mesiace = {};
    refreshDerivedFigures(model, DerivedFiguresFor::Change);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    for (const PlatbaMesiac& month : model.PlatbyList.Items(0)->mesiace) {
        EXPECT_DOUBLE_EQ(month.predpis, 15.0);
        EXPECT_DOUBLE_EQ(month.datum, day(2010, 1, 1));
    }
    const std::vector<TMeracVyuct>& changed = model.VodaList.Items(0)->vyuct;
    ASSERT_EQ(changed.size(), opened.size());
    for (std::size_t k = 0; k < opened.size(); ++k) {
        EXPECT_EQ(changed[k].druh, opened[k].druh);
        EXPECT_DOUBLE_EQ(changed[k].spotreba, opened[k].spotreba);
        EXPECT_DOUBLE_EQ(changed[k].naklady, opened[k].naklady);
    }
}

// The penalties switched off in the settings: an opening finds no case, and
// neither does the open data after the change.
TEST_F(DerivedFigures, PenaltiesSwitchedOffLeaveNoCase)
{
    model.omeskList = std::make_shared<TOmeskList>();
    TEvPoplOmesk old;
    old.IDcislo = 1;
    old.IDpor = 1;
    old.Poplatok = 3.0;
    model.omeskList->Add(old);
    model.ypx.poplatky = false;
    refreshDerivedFigures(model, DerivedFiguresFor::Change);
    EXPECT_EQ(model.omeskList->Count(), 0);
}

} // namespace
