/*
 * Pins down the rules for editing a prescription: which group names may be added, how a picked
 * start date is corrected, when an owner has two prescriptions in one month, and when the
 * hot-water warning appears. The name and warning tests grow a hand-built prescription step by
 * step, so their later expectations depend on the lines above. The date test is a table of plain
 * values, and the month test adds prescriptions to a fixture association.
 */
#include "ypx/prescriptions/predpisrules.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/fixtures/records.h"

#include <gtest/gtest.h>

using fixtures::day;

TEST(PredpisRules, NewGroupNames)
{
    TPredpis work;
    EXPECT_EQ(checkNewGroupName(work, QStringLiteral("Zálohy")), GroupNameCheck::Ok);
    work.AddGroup(fixtures::group(QStringLiteral("Zálohy")));
    EXPECT_EQ(checkNewGroupName(work, QStringLiteral("Zálohy")), GroupNameCheck::Exists);
    // The comparison respects case, so an existing "Zálohy" leaves the lower-case spelling free.
    EXPECT_EQ(checkNewGroupName(work, QStringLiteral("zálohy")), GroupNameCheck::Ok);
    EXPECT_EQ(checkNewGroupName(work, QString()), GroupNameCheck::Empty);
    // Refused although no group in the prescription bears this name yet.
    EXPECT_EQ(checkNewGroupName(work, QStringLiteral("Mimoriadne položky")), GroupNameCheck::Reserved);
    // A group that already bears the reserved name blocks no other name.
    work.AddGroup(fixtures::group(QStringLiteral("Mimoriadne položky")));
    EXPECT_EQ(checkNewGroupName(work, QStringLiteral("Služby")), GroupNameCheck::Ok);
}

TEST(PredpisRules, ValidFromDates)
{
    struct Case {
        const char* what;
        double datum;
        double today;
        double expected;
        // Set on the moving-in day itself too, where the date does not change.
        bool beforeMoveIn;
        bool afterYear;
    };
    const double movedIn = day(2016, 1, 10);
    // The fraction of a date is the time of day, so 31 December + 0.9 is still in the year. A date
    // past the year becomes today's day and month in the data year: 3 February 2017 gives 3
    // February 2016. If that falls before moving in, the moving-in day wins, yet just afterYear is
    // reported.
    const Case cases[] = {
        {"inside the year", day(2016, 5, 1), day(2016, 7, 7), day(2016, 5, 1), false, false},
        {"the last day of the year", day(2016, 12, 31) + 0.9, day(2016, 7, 7), day(2016, 12, 31) + 0.9, false, false},
        {"the moving-in day itself", movedIn, day(2016, 7, 7), movedIn, true, false},
        {"before moving in", day(2015, 1, 1), day(2016, 7, 7), movedIn, true, false},
        {"after the year: today in the year", day(2017, 1, 1), day(2017, 2, 3), day(2016, 2, 3), false, true},
        {"after the year, today before moving in", day(2017, 4, 1), day(2017, 1, 3), movedIn, false, true},
        {"29 February in a leap data year", day(2017, 1, 1), day(2016, 2, 29), day(2016, 2, 29), false, true},
    };
    for (const Case& c : cases) {
        const PlatiOdCheck check = checkPlatiOd(c.datum, movedIn, 2016, c.today);
        EXPECT_DOUBLE_EQ(check.datum, c.expected) << c.what;
        EXPECT_EQ(check.beforeMoveIn, c.beforeMoveIn) << c.what;
        EXPECT_EQ(check.afterDataYear, c.afterYear) << c.what;
    }
    // The data year 2015 has no 29 February: its last day of February.
    EXPECT_DOUBLE_EQ(checkPlatiOd(day(2016, 3, 1), day(2010, 1, 1), 2015, day(2016, 2, 29)).datum,
                     day(2015, 2, 28));
}

TEST(PredpisRules, OnePrescriptionPerMonth)
{
    auto model = fixtures::prescriptionAssociation();
    const Najomnik& novak = *model->NajomniciList.Items(0);
    EXPECT_TRUE(jedenPredpisMesacne(novak, model->PredpisyList));
    fixtures::addStandardPredpis(*model, 0, day(2017, 5, 25));
    EXPECT_TRUE(jedenPredpisMesacne(novak, model->PredpisyList)) << "May of another year";
    fixtures::addStandardPredpis(*model, 0, day(2016, 5, 25));
    EXPECT_FALSE(jedenPredpisMesacne(novak, model->PredpisyList));
    // The clash in May belongs to owner 0 and must not count against owner 1.
    EXPECT_TRUE(jedenPredpisMesacne(*model->NajomniciList.Items(1), model->PredpisyList));
}

TEST(PredpisRules, HeatForHotWaterRowsAreMarked)
{
    TPredpis work;
    work.AddGroup(fixtures::group(QStringLiteral("A")));
    work.AddPolozka(0, fixtures::item(QStringLiteral("Teplá voda"), 4, 4, 1, 1.0));
    work.AddGroup(fixtures::group(QStringLiteral("B")));
    work.AddPolozka(1, fixtures::item(QStringLiteral("Ohrev"), 8, 1, 1, 1.0));
    EXPECT_FALSE(ttvWarning(work)) << "hot water by m3";
    // The warning needs both this unit on the hot-water row and the second row, although the two
    // sit in different groups.
    work.skupiny[0].polozky[0].mj = 5;
    EXPECT_TRUE(ttvWarning(work));
    work.DelPolozka(1, 0);
    EXPECT_FALSE(ttvWarning(work));
}
