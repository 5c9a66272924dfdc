// The print dialog's date lists and its period of whole months.
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "testsupport/fixtures/records.h"
#include "ypx/print/printchoice.h"
#include "ypx/print/printdates.h"

#include <gtest/gtest.h>

namespace printsetup {
using fixtures::day;

namespace {

struct DatedHouse {
    DatedHouse()
    {
        fixtures::addOwner(model.NajomniciList, 1, 0);
        fixtures::addOwner(model.NajomniciList, 2, 0);
        // Two prescriptions of the same day (one with a time of day) give one entry.
        fixtures::addPrescription(model.PredpisyList, 2, 0, day(2008, 1, 1), {});
        fixtures::addPrescription(model.PredpisyList, 1, 0, day(2008, 1, 1) + 0.5, {});
        fixtures::addPrescription(model.PredpisyList, 1, 0, day(2008, 7, 1), {});
        fixtures::addPrescription(model.VyuctovaniaList, 1, 0, -2007.0, {});
        fixtures::addPrescription(model.VyuctovaniaList, 1, 0, day(2009, 3, 15), {});
        fixtures::addPrescription(model.VyuctovaniaList, 2, 0, day(2009, 3, 15), {});
    }
    YpxModel model;
};

} // namespace

TEST(PrintDates, ListsHoldEachDayOnceInOrder)
{
    DatedHouse house;
    const QStringList all{QStringLiteral("1.1.2008"), QStringLiteral("1.7.2008")};
    EXPECT_EQ(dateEntries(kPredpisZaloh, true, 1, house.model), all);
    EXPECT_EQ(dateEntries(kSumarPredpisov, false, -1, house.model), all);
    EXPECT_EQ(dateEntries(kPrehladPredpisov, false, -1, house.model), all);
    // "Označený": the marked owner's prescriptions only; none without a marked owner.
    EXPECT_EQ(dateEntries(kPredpisZaloh, false, 1, house.model), QStringList{QStringLiteral("1.1.2008")});
    EXPECT_EQ(dateEntries(kPredpisZaloh, false, 0, house.model), all);
    EXPECT_TRUE(dateEntries(kPredpisZaloh, false, -1, house.model).isEmpty());
}

// An owner who moved out is offered only the prescriptions the print-out
// can print for him: none valid from after the day he left.
TEST(PrintDates, MarkedOwnersDatesEndWhenHeMovedOut)
{
    DatedHouse house;
    house.model.NajomniciList.Items(0)->odhlasenyK = day(2008, 5, 31);
    EXPECT_EQ(dateEntries(kPredpisZaloh, false, 0, house.model), QStringList{QStringLiteral("1.1.2008")});
    // Moving out on the very day a prescription starts keeps it.
    house.model.NajomniciList.Items(0)->odhlasenyK = day(2008, 7, 1) + 0.75;
    EXPECT_EQ(dateEntries(kPredpisZaloh, false, 0, house.model),
              (QStringList{QStringLiteral("1.1.2008"), QStringLiteral("1.7.2008")}));
    // "Všetky" lists every stored prescription.
    house.model.NajomniciList.Items(0)->odhlasenyK = day(2008, 5, 31);
    EXPECT_EQ(dateEntries(kPredpisZaloh, true, 0, house.model),
              (QStringList{QStringLiteral("1.1.2008"), QStringLiteral("1.7.2008")}));
}

TEST(PrintDates, PreviousYearBillingOnlyInTheBillingSummary)
{
    DatedHouse house;
    EXPECT_EQ(dateEntries(kSumarVyuctovani, false, -1, house.model),
              (QStringList{QStringLiteral("Rok 2007"), QStringLiteral("15.3.2009")}));
    EXPECT_EQ(dateEntries(kVyuctovanie, true, 0, house.model), QStringList{QStringLiteral("15.3.2009")});
    EXPECT_EQ(dateEntries(kPrehladVyuctovani, false, -1, house.model), QStringList{QStringLiteral("15.3.2009")});
}

// The entry a list made anew opens with: the one chosen before while the
// list holds it, the only one, or the latest billing; no prescription date
// among several.
TEST(PrintDates, ChosenEntryOfAListMadeAnew)
{
    const QStringList billings{QStringLiteral("Rok 2009"), QStringLiteral("15.3.2009"), QStringLiteral("20.1.2011"),
                               QStringLiteral("2.2.2010")};
    const QStringList prescriptions{QStringLiteral("1.1.2008"), QStringLiteral("1.7.2008")};
    struct Case {
        int printout;
        QStringList entries;
        const char* before;
        int chosen;
    };
    const Case cases[] = {
        {kSumarVyuctovani, billings, "", 2},
        {kVyuctovanie, billings, "", 2},
        {kPrehladVyuctovani, billings, "15.3.2009", 1},
        {kVyuctovanie, billings, "1.1.2000", 2},
        {kSumarVyuctovani, {QStringLiteral("Rok 2008"), QStringLiteral("Rok 2009")}, "", 1},
        {kPredpisZaloh, prescriptions, "", -1},
        {kSumarPredpisov, prescriptions, "1.7.2008", 1},
        {kPrehladPredpisov, {QStringLiteral("1.1.2008")}, "", 0},
        {kVyuctovanie, {}, "", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chosenEntry(c.printout, c.entries, QString::fromLatin1(c.before)), c.chosen)
            << c.printout << ' ' << c.before;
}

TEST(PrintDates, NoListsWithoutOwnersOrForUndatedPrintouts)
{
    DatedHouse house;
    for (int printout : {kVyuctovanieVody, kPlatby, kSumarPlatieb, kZoznamVlastnikov, kNone})
        EXPECT_TRUE(dateEntries(printout, true, 0, house.model).isEmpty()) << printout;
    YpxModel empty;
    fixtures::addPrescription(empty.PredpisyList, 1, 0, day(2008, 1, 1), {});
    EXPECT_TRUE(dateEntries(kSumarPredpisov, true, 0, empty).isEmpty());
}

TEST(PrintDates, OpeningPeriodNeverInverts)
{
    struct Row {
        int dataYear;
        QDate today;
        QDate to;
    };
    for (const Row& r : {Row{2010, QDate(2010, 5, 20), QDate(2010, 5, 20)},
                         Row{2009, QDate(2010, 5, 20), QDate(2009, 12, 31)},
                         Row{2011, QDate(2010, 5, 20), QDate(2011, 12, 31)}}) {
        const TPeriod p = openingPeriod(r.dataYear, r.today);
        EXPECT_EQ(p.from, QDate(r.dataYear, 1, 1));
        EXPECT_EQ(p.to, r.to) << r.dataYear;
        EXPECT_LE(p.from, p.to);
    }
}

TEST(PrintDates, PickedDaysBecomeWholeMonthsOfTheDataYear)
{
    const TPeriod year{QDate(2008, 1, 1), QDate(2008, 12, 31)};
    EXPECT_EQ(pickFrom(year, QDate(2011, 3, 15), 2008).from, QDate(2008, 3, 1));
    EXPECT_EQ(pickTo(year, QDate(2008, 2, 10), 2008).to, QDate(2008, 2, 29));
    EXPECT_EQ(pickTo(year, QDate(2009, 2, 10), 2009).to, QDate(2009, 2, 28));
    EXPECT_EQ(pickTo(year, QDate(2008, 12, 3), 2008).to, QDate(2008, 12, 31));
    // An end before the start moves the start to the first day of the end's month.
    const TPeriod late{QDate(2008, 9, 1), QDate(2008, 12, 31)};
    const TPeriod moved = pickTo(late, QDate(2008, 5, 10), 2008);
    EXPECT_EQ(moved.from, QDate(2008, 5, 1));
    EXPECT_EQ(moved.to, QDate(2008, 5, 31));
    const TPeriod early{QDate(2008, 1, 1), QDate(2008, 3, 31)};
    const TPeriod after = pickFrom(early, QDate(2008, 6, 20), 2008);
    EXPECT_EQ(after.from, QDate(2008, 3, 1));
    EXPECT_EQ(after.to, QDate(2008, 3, 31));
}

} // namespace printsetup
