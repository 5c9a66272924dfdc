// The next year's data built from the open year.
#include "yeartransferfixture.h"
#include "ypx/setup/newyearexport.h"

#include <gtest/gtest.h>

namespace yeartransfer {

namespace {

// Builds the new year's model from the open one for the tests below. The options come in by value,
// so filling in the year here leaves the caller's copy as it was.
std::unique_ptr<YpxModel> next(const YpxModel& open, TNewYearOptions options = {})
{
    // A zero year counts as not given and becomes 2024, the year after the fixture's 2023. A test
    // that sets its own year, such as 2026 in the billing test, keeps it.
    if (options.newYear == 0)
        options.newYear = 2024;
    return buildNewYearModel(open, options);
}

} // namespace

TEST(NewYearExport, OwnersWhoMovedOutStayBehind)
{
    auto open = openYear();
    auto year = next(*open);
    // The count is asserted, not just expected, so a wrong count ends the test before Items() is
    // asked for a missing entry.
    ASSERT_EQ(year->NajomniciList.Count(), 2);
    EXPECT_EQ(year->NajomniciList.Items(0)->id, 1u);
    EXPECT_EQ(year->NajomniciList.Items(1)->id, 3u);
    // December's persons for the whole year.
    for (int persons : year->NajomniciList.Items(0)->osoby)
        EXPECT_EQ(persons, 3);
    // The later owner's account index moves up past the one dropped.
    EXPECT_EQ(year->NajomniciList.Items(1)->pozicia, 1);
    // Payments and heating must lose the same owner as the owner list: position 1 holds id 3 in
    // all three, so entries at one position still belong together.
    ASSERT_EQ(year->PlatbyList.Count(), 2);
    EXPECT_EQ(year->PlatbyList.Items(1)->id, 3u);
    ASSERT_EQ(year->KurenieList.Count(), 2);
    EXPECT_EQ(year->KurenieList.Items(1)->id, 3u);
    EXPECT_TRUE(year->KurenieList.Items(0)->skupiny.empty());
    EXPECT_TRUE(year->KurenieList.Items(0)->vyuct.empty());
}

TEST(NewYearExport, PaymentsOfTheNewYearAndThirteenthPayments)
{
    auto open = openYear();
    auto year = next(*open);
    const Platba& account = *year->PlatbyList.Items(0);
    ASSERT_EQ(account.platby.size(), 2u);
    EXPECT_EQ(account.platby[0].datum, d(2024, 1, 15));
    EXPECT_EQ(account.platby[0].suma, 130.0);
    EXPECT_EQ(account.platby[1].mesiac, 1);
    EXPECT_EQ(account.platby[1].datum, d(2024, 1, 1));
    EXPECT_EQ(account.platby[1].suma, 500.0);
    EXPECT_EQ(account.platby[1].popis, QStringLiteral("Mimoriadna"));
    EXPECT_TRUE(account.platby13.empty());
    EXPECT_EQ(account.mesiace[0].predpis, 0.0);

    // With payments switched off the account itself is still carried over; only its list of
    // payments is empty.
    TNewYearOptions without;
    without.payments = false;
    EXPECT_TRUE(next(*open, without)->PlatbyList.Items(0)->platby.empty());
}

TEST(NewYearExport, LastPrescriptionFromJanuaryOrWithItsDate)
{
    auto open = openYear();
    auto year = next(*open);
    ASSERT_EQ(year->PredpisyList.Count(), 2);
    const Predpis& first = *year->PredpisyList.Items(0);
    EXPECT_EQ(first.datum, d(2024, 1, 1));
    // The carried prescription has -1 as its number, and so does the carried billing in the next
    // test.
    EXPECT_EQ(first.cislo, -1);
    EXPECT_EQ(first.celkom, 120.0);
    EXPECT_EQ(first.skupiny.size(), 1u);
    EXPECT_EQ(first.poznamky, QStringList{QStringLiteral("Splatné do 15.")});

    TNewYearOptions keep;
    keep.prescriptionFromJanuary = false;
    // With the option off the prescription keeps its own date, 1 July 2023, instead of moving to 1
    // January 2024.
    EXPECT_EQ(next(*open, keep)->PredpisyList.Items(0)->datum, d(2023, 7, 1));
}

TEST(NewYearExport, LastBillingAsThePreviousYears)
{
    auto open = openYear();
    // The last billing is carried only on request: with default options the list stays empty.
    EXPECT_TRUE(next(*open)->VyuctovaniaList.isEmpty());
    TNewYearOptions options;
    options.lastBilling = true;
    options.newYear = 2026; // a later year changes nothing: the billing is of 2023
    auto year = next(*open, options);
    ASSERT_EQ(year->VyuctovaniaList.Count(), 2);
    const Predpis& b = *year->VyuctovaniaList.Items(0);
    // A carried billing holds its year as a negative number in the date field: -2023 for 2023. It
    // follows the billing's year, not newYear, so 2026 does not turn it into -2025.
    EXPECT_EQ(b.datum, -2023.0);
    EXPECT_EQ(b.zostatok, 55.0);
    EXPECT_EQ(b.cislo, -1);
    EXPECT_TRUE(b.meracVyuct.empty());
    EXPECT_EQ(year->VyuctovaniaList.Items(1)->id, 3u);
    ASSERT_EQ(year->SpDomuList.Count(), 1);
    EXPECT_EQ(year->SpDomuList.Items(0)->datum, -2023.0);
}

TEST(NewYearExport, LatestReadingOfEveryWaterPoint)
{
    auto open = openYear();
    // A copy, not a reference: compared with the open model after the export, it would show a
    // reordering done in place.
    const std::vector<TMeracStav> before = open->VodaList.Items(0)->stavy;
    auto year = next(*open);
    ASSERT_EQ(year->VodaList.Count(), 2);
    const VodaItems& a = *year->VodaList.Items(0);
    ASSERT_EQ(a.stavy.size(), 2u); // cold and hot; heat is not carried
    EXPECT_EQ(a.stavy[0].cislo, QStringLiteral("S-A"));
    EXPECT_EQ(a.stavy[0].stav, 140.0);
    EXPECT_EQ(a.stavy[0].datum, d(2024, 1, 1));
    EXPECT_EQ(a.stavy[1].cislo, QStringLiteral("T-A"));
    EXPECT_TRUE(a.vyuct.empty());
    // The new meter of an exchange, not the removed one.
    const VodaItems& c = *year->VodaList.Items(1);
    ASSERT_EQ(c.stavy.size(), 1u);
    EXPECT_EQ(c.stavy[0].cislo, QStringLiteral("S-NEW"));
    EXPECT_EQ(c.stavy[0].druh, 1);
    // The open readings keep their order.
    ASSERT_EQ(open->VodaList.Items(0)->stavy.size(), before.size());
    EXPECT_EQ(open->VodaList.Items(0)->stavy[0].datum, before[0].datum);
}

TEST(NewYearExport, AssociationTextsConstantsFooterAndPenaltyRules)
{
    auto open = openYear();
    auto year = next(*open);
    EXPECT_EQ(year->ypx.rok, 2024);
    EXPECT_EQ(year->ypx.nazov, QStringLiteral("SVB Lipová"));
    ASSERT_TRUE(year->ypx.masky);
    // The pointers must differ while the items are equal: the new year gets its own object, so
    // replacing items in one year does not reach the other.
    EXPECT_NE(year->ypx.masky, open->ypx.masky);
    EXPECT_EQ(year->ypx.masky->polozky(), open->ypx.masky->polozky());
    EXPECT_EQ(open->ypx.rok, 2023);
    EXPECT_EQ(year->plText[0], QStringLiteral("Úhrada záloh"));
    EXPECT_EQ(year->plText2[1], QStringLiteral("Zálohy podľa predpisu"));
    EXPECT_EQ(year->konstanty->skupiny.size(), 1u);
    EXPECT_EQ(year->pata->leftPLines.size(), 1u);
    EXPECT_EQ(year->omesk->DefCount(), 2);
    // The penalty definitions and calculation settings are carried over, but the count read by
    // NajCount() starts at zero.
    EXPECT_EQ(year->omesk->NajCount(), 0);
    EXPECT_EQ(year->omesk->TypVypoctu, 1);
    EXPECT_EQ(year->omesk->PocitajOd, 1);

    // Switching both options off leaves the constants and footer objects in place but empty, which
    // is why they can be dereferenced below.
    TNewYearOptions bare;
    bare.constants = false;
    bare.footer = false;
    auto plain = next(*open, bare);
    EXPECT_TRUE(plain->konstanty->skupiny.empty());
    EXPECT_TRUE(plain->pata->leftPLines.empty());
}

} // namespace yeartransfer
