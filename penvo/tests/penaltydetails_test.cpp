/*
 * Checks what the penalty details window shows and stores, without opening the window: the grid of
 * cases with its headings and total, the tidying and storing of typed discount rows, the
 * recomputation of one owner's cases, and the texts of single grid cells. penaltyCase() builds
 * finished records by hand, so the grid tests do not depend on the penalty calculation. Cells are
 * compared as texts with a decimal comma, just as the grid receives them. The recomputation test
 * is the one that runs the calculation, with today's date fixed.
 */
#include "penvo/penaltydetails.h"

#include "penvo/gridcells.h"

#include "testsupport/fixtures/penaltyassociation.h"

#include <gtest/gtest.h>

using namespace penvotest;
namespace pd = penaltydetails;

namespace {

TEvPoplOmesk penaltyCase(int owner, int typ, double poplatok, double zlava = 0.0, double vyrovnane = 0.0)
{
    TEvPoplOmesk c;
    // The numbering matches the one Association::addOwner() gives out, so index 0 means owner
    // 100101 in both.
    c.IDcislo = 100101 + owner;
    c.IDpor = 1;
    c.Typ = typ;
    c.Splatnost = d(2023, 2, 15);
    c.DatumOd = d(2023, 2, 15);
    // 0.0 asks for the default settlement on 17 March, 30 days after 15 February. A negative date
    // makes an open case, so the sign cannot serve as the mark for "not given".
    c.Vyrovnane = vyrovnane == 0.0 ? d(2023, 3, 17) : vyrovnane;
    c.SumaPredpis = 100.0;
    c.SumaZaplatene = 20.0;
    c.Sadzba = 0.05;
    c.Poplatok = poplatok;
    c.ZlavaSuma = zlava;
    return c;
}

TEST(PenaltyDetails, caseGridHeadsPrescriptionAndBillingCasesAndNumbersRunOn)
{
    Association a;
    a.cases.Add(penaltyCase(0, 1, 1.5));
    a.cases.Add(penaltyCase(1, 1, 9.0)); // another owner's
    a.cases.Add(penaltyCase(0, 1, 2.0, 0.5, -d(2023, 6, 1)));
    a.cases.Add(penaltyCase(0, 2, 3.25));

    const pd::CaseGrid grid = pd::caseGrid(100101, 1, a.cases, a.ypx);
    // Two headings and three cases; the second owner's case is left out.
    ASSERT_EQ(grid.rows.size(), 5u);
    EXPECT_TRUE(pd::isHeadingRow(grid.rows[0]));
    EXPECT_EQ(grid.rows[0][1], QStringLiteral("Predpis záloh a poplatkov"));
    // The difference is paid less prescribed, 20 - 100 = -80, so a debt shows as negative.
    const pd::CaseRow first{QStringLiteral("1"),     QStringLiteral("15.02.2023"), QStringLiteral("100"),
                            QStringLiteral("20"),    QStringLiteral("-80"),        QStringLiteral("17.03.2023"),
                            QStringLiteral("30"),    QStringLiteral("0,05"),       QStringLiteral("1,50"),
                            QStringLiteral("0,00"),  QStringLiteral("1,50")};
    EXPECT_EQ(grid.rows[1], first);
    // A case still open: no settlement day, its days counted to the day kept.
    EXPECT_EQ(grid.rows[2][0], QStringLiteral("2"));
    EXPECT_EQ(grid.rows[2][5], QStringLiteral("-"));
    // 15 February to 1 June: 13 + 31 + 30 + 31 + 1 = 106 days. The total beside it is 2.00 less
    // 0.50.
    EXPECT_EQ(grid.rows[2][6], QStringLiteral("106"));
    EXPECT_EQ(grid.rows[2][10], QStringLiteral("1,50"));
    EXPECT_TRUE(pd::isHeadingRow(grid.rows[3]));
    EXPECT_EQ(grid.rows[3][1], QStringLiteral("VYÚČTOVANIE - skutočných nákladov za služby spojené s bývaním"));
    // The running number goes on past the heading and does not start again at 1 for billing cases.
    EXPECT_EQ(grid.rows[4][0], QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(grid.total, 1.5 + 1.5 + 3.25);
}

// Each row adds up as it is shown: the fee less the discount is the total
// to pay, both to the cent, whatever the exact figures round to; the total
// to pay is the exact one rounded (the figure the card and the window's
// total add up), the discount takes what lies between.
TEST(PenaltyDetails, theFeeLessTheDiscountShownIsTheTotalShown)
{
    // In the first row the total is 2.784, shown as 2,78, and the fee 5.568 shows as 5,57. The
    // discount is then 5,57 - 2,78 = 2,79, although 2.784 by itself would round to 2,78.
    const struct {
        double poplatok;
        double zlava;
        const char* fee;
        const char* discount;
        const char* total;
    } cases[] = {
        {5.568, 2.784, "5,57", "2,79", "2,78"},    // half of 5,568 off
        {1.067, 0.0, "1,07", "0,00", "1,07"},      // no discount
        {3.333, 3.333, "3,33", "3,33", "0,00"},    // all of it off
        {10.004, 0.005, "10,00", "0,00", "10,00"}, // a discount below half a cent
        {2.346, 1.116, "2,35", "1,12", "1,23"},
    };
    for (const auto& c : cases) {
        Association a;
        a.cases.Add(penaltyCase(0, 1, c.poplatok, c.zlava));
        const pd::CaseGrid grid = pd::caseGrid(100101, 1, a.cases, a.ypx);
        ASSERT_EQ(grid.rows.size(), 2u);
        const pd::CaseRow& row = grid.rows[1];
        EXPECT_EQ(row[8], QString::fromLatin1(c.fee)) << c.poplatok;
        EXPECT_EQ(row[9], QString::fromLatin1(c.discount)) << c.poplatok;
        EXPECT_EQ(row[10], QString::fromLatin1(c.total)) << c.poplatok;
        // Dropping the comma turns a two-decimal text into whole cents, so "5,57" becomes 557 and
        // the subtraction is exact, free of floating-point error.
        const auto cents = [](const QString& text) { return QString(text).remove(QLatin1Char(',')).toLongLong(); };
        EXPECT_EQ(cents(row[8]) - cents(row[9]), cents(row[10])) << c.poplatok;
    }
}

TEST(PenaltyDetails, billingCasesWithoutPrescriptionCasesGetNoHeadingAndNoCaseLeavesOneEmptyRow)
{
    Association a;
    a.cases.Add(penaltyCase(0, 2, 4.0));
    const pd::CaseGrid billingOnly = pd::caseGrid(100101, 1, a.cases, a.ypx);
    // The size alone shows that the heading is missing: the single row is the case itself.
    ASSERT_EQ(billingOnly.rows.size(), 1u);
    EXPECT_EQ(billingOnly.rows[0][0], QStringLiteral("1"));

    const pd::CaseGrid none = pd::caseGrid(100102, 1, a.cases, a.ypx);
    ASSERT_EQ(none.rows.size(), 1u);
    // A value-initialised row has empty texts in its cells, so the grid still gets one row to
    // draw.
    EXPECT_EQ(none.rows[0], pd::CaseRow{});
    EXPECT_DOUBLE_EQ(none.total, 0.0);
}

TEST(PenaltyDetails, rateHeadingFollowsTheFirstRule)
{
    Association a;
    // Without a rule there is no rate to name, so the result is empty and the window can keep the
    // heading it has.
    EXPECT_FALSE(pd::rateHeading(a.settings, a.ypx).has_value());
    a.addRule(0, 15, 0.1, 1);
    // The heading is the currency because the rule charges an amount a day (rate mode 1); rule b,
    // with mode 0, gives a percent sign.
    a.ypx.hlavnaMena = 1;
    EXPECT_EQ(pd::rateHeading(a.settings, a.ypx), QStringLiteral("€"));
    Association b;
    b.addRule(0, 15, 0.1, 0);
    EXPECT_EQ(pd::rateHeading(b.settings, b.ypx), QStringLiteral("%"));
}

TEST(PenaltyDetails, rowCheckMovesDatesIntoTheDataYearOrdersThemAndLimitsTheDiscount)
{
    struct Case {
        const char* what;
        pd::DiscountRow typed;
        pd::DiscountRow checked;
    };
    // The first cell, the running number, is left empty on both sides. The days are typed as "0"
    // throughout, so another figure in the expected row shows that the check worked it out.
    auto row = [](const char* from, const char* to, const char* percent, const char* days, const char* appliesTo) {
        return pd::DiscountRow{QString(), QString::fromUtf8(from), QString::fromUtf8(to), QString::fromUtf8(percent),
                               QString::fromUtf8(days), QString::fromUtf8(appliesTo)};
    };
    // A date of another year keeps its day and month: 5.3.2019 becomes 05.03.2023, and to 1 April
    // that is 27 days. 29 February cannot be moved into 2023, so its text stays and gets the mark.
    // An empty discount stays empty, while one that is no number becomes 0.
    const Case cases[] = {
        {"another year", row("5.3.2019", "1.4.2023", "10", "0", "1"),
         row("05.03.2023", "01.04.2023", "10", "27", "1")},
        {"day and month only", row("1.2", "28.2.", "", "0", ""), row("01.02.2023", "28.02.2023", "", "27", "")},
        {"to before from", row("20.6.2023", "10.6.2023", "5", "0", "2"),
         row("10.06.2023", "20.06.2023", "5", "10", "2")},
        {"no such day", row("31.2.2023", "10.6.2023", "5", "0", "1"),
         row("31.2.2023 !!!", "10.06.2023", "5", "0", "1")},
        {"marked once", row("31.2.2023 !!!", "", "5", "0", "1"), row("31.2.2023 !!!", "", "5", "0", "1")},
        {"29 February of a year that has one", row("29.2.2024", "", "", "0", ""),
         row("29.2.2024 !!!", "", "", "0", "")},
        {"no date at all", row("abc", "1.1.2023", "", "0", ""), row("abc !!!", "01.01.2023", "", "0", "")},
        {"discount above 100", row("", "", "150", "0", ""), row("", "", "100", "0", "")},
        {"discount below 0", row("", "", "-5", "0", ""), row("", "", "0", "0", "")},
        {"discount no number", row("", "", "x", "0", ""), row("", "", "0", "0", "")},
        {"discount with decimals", row("", "", "12,5", "0", ""), row("", "", "12,5", "0", "")},
    };
    for (const Case& c : cases) {
        pd::DiscountRow r = c.typed;
        // The check rewrites the row it is given, hence the copy of the typed one.
        pd::checkDiscountRow(r, 2023);
        EXPECT_EQ(r, c.checked) << c.what;
    }
}

TEST(PenaltyDetails, storingReplacesOnlyTheOwnersPeriodsAndDropsIncompleteRows)
{
    Association a;
    TNajOmesk otherOwner;
    otherOwner.IDcislo = 100102;
    otherOwner.IDpor = 1;
    otherOwner.ZlavaPercento = 7;
    TNajOmesk old;
    old.IDcislo = 100101;
    old.IDpor = 1;
    a.settings.AddNajNastav(old);
    a.settings.AddNajNastav(otherOwner);

    // The middle row has no end date and is the one to be dropped.
    const std::vector<pd::DiscountRow> rows = {
        {QString(), QStringLiteral("01.02.2023"), QStringLiteral("28.02.2023"), QStringLiteral("50"),
         QStringLiteral("27"), QString()},
        {QString(), QStringLiteral("01.03.2023"), QString(), QStringLiteral("20"), QStringLiteral("0"),
         QStringLiteral("1")},
        {QString(), QStringLiteral("01.01.2023"), QStringLiteral("31.12.2023"), QStringLiteral("100"),
         QStringLiteral("364"), QStringLiteral("2")},
    };
    pd::storeDiscountRows(100101, 1, rows, a.settings);
    // The old period of 100101 is gone. The other owner's moves up to index 0, and the two
    // complete rows are added behind it in their typed order.
    ASSERT_EQ(a.settings.NajCount(), 3);
    EXPECT_DOUBLE_EQ(a.settings.NajNastav(0).ZlavaPercento, 7.0);
    const TNajOmesk& first = a.settings.NajNastav(1);
    EXPECT_EQ(first.IDcislo, 100101);
    EXPECT_DOUBLE_EQ(first.DatumOd, d(2023, 2, 1));
    EXPECT_DOUBLE_EQ(first.DatumDo, d(2023, 2, 28));
    EXPECT_DOUBLE_EQ(first.ZlavaPercento, 50.0);
    EXPECT_EQ(first.PlatiPre, 1); // empty counts as the prescription
    EXPECT_EQ(a.settings.NajNastav(2).PlatiPre, 2);

    const std::vector<pd::DiscountRow> shown = pd::discountRows(100101, 1, a.settings);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], (pd::DiscountRow{QString(), QStringLiteral("01.01.2023"), QStringLiteral("31.12.2023"),
                                         QStringLiteral("100"), QStringLiteral("364"), QStringLiteral("2")}));
    // An owner with no stored period still gets one empty row, so that there is something to type
    // into.
    EXPECT_EQ(pd::discountRows(100109, 1, a.settings), std::vector<pd::DiscountRow>{pd::emptyDiscountRow()});
}

TEST(PenaltyDetails, recomputingReplacesTheOwnersCasesOnlyWhilePenaltiesAreCharged)
{
    // Today is held at 30 April 2023, so the cases computed do not depend on the day the test is
    // run.
    FixedToday today(d(2023, 4, 30));
    Association a;
    const int owner = a.addOwner();
    const int other = a.addOwner();
    a.addRule(0, 15, 0.1);
    a.cases.Add(penaltyCase(other, 1, 9.0));
    // The odd fee of 99 serves as a marker: if it is found after recomputing, the old case was
    // kept.
    a.cases.Add(penaltyCase(owner, 1, 99.0)); // stale

    pd::recomputeCases(owner, &a.owners, &a.accounts, &a.prescriptions, &a.billings, a.ypx, a.cases, a.settings,
                       a.paymentTexts, a.penaltyTexts);
    EXPECT_EQ(CountOmesk(100102u, 1u, &a.cases), 1);
    const int computed = CountOmesk(100101u, 1u, &a.cases);
    // Nothing has been paid, so advances already due by 30 April must give at least one case. The
    // number itself is not pinned down here.
    EXPECT_GT(computed, 0);
    for (const TEvPoplOmesk& c : a.cases)
        EXPECT_NE(c.Poplatok, 99.0);

    // With penalties switched off the owner's cases are still removed but no new ones follow; the
    // other owner's case remains in both runs.
    a.ypx.poplatky = false;
    pd::recomputeCases(owner, &a.owners, &a.accounts, &a.prescriptions, &a.billings, a.ypx, a.cases, a.settings,
                       a.paymentTexts, a.penaltyTexts);
    EXPECT_EQ(CountOmesk(100101u, 1u, &a.cases), 0);
    EXPECT_EQ(CountOmesk(100102u, 1u, &a.cases), 1);
}

TEST(GridCells, columnsShowTheirValues)
{
    // Money gets two decimals and the currency. Text that is no number turns into a dash, whereas
    // an empty cell stays empty without a currency.
    EXPECT_EQ(gridcells::amount(QStringLiteral("1234,5"), QStringLiteral("Sk")), QStringLiteral("1234,50 Sk"));
    EXPECT_EQ(gridcells::amount(QStringLiteral("-80"), QStringLiteral("€")), QStringLiteral("-80,00 €"));
    EXPECT_EQ(gridcells::amount(QStringLiteral("x"), QStringLiteral("Sk")), QStringLiteral("- Sk"));
    EXPECT_EQ(gridcells::amount(QString(), QStringLiteral("Sk")), QString());
    EXPECT_EQ(gridcells::wholeNumber(QStringLiteral("31")), QStringLiteral("31"));
    EXPECT_EQ(gridcells::wholeNumber(QStringLiteral("3,5")), QStringLiteral("-"));
    // A rate has at least three decimals and at most six: 0,05 is filled up to 0,050 and 0,0512345
    // is rounded to 0,051235.
    EXPECT_EQ(gridcells::rate(QStringLiteral("0,05")), QStringLiteral("0,050"));
    EXPECT_EQ(gridcells::rate(QStringLiteral("0,0512345")), QStringLiteral("0,051235"));
    EXPECT_EQ(gridcells::percent(QStringLiteral("12,5")), QStringLiteral("12,50"));
    // The trailing # marks a thirteenth payment; the shown number drops it and ends in a dot like
    // the others.
    EXPECT_EQ(gridcells::runningNumber(QStringLiteral("3#")), QStringLiteral("3."));
    EXPECT_EQ(gridcells::runningNumber(QStringLiteral("12")), QStringLiteral("12."));
    EXPECT_TRUE(gridcells::isThirteenthPayment(QStringLiteral("3#")));
    EXPECT_EQ(gridcells::appliesTo(QStringLiteral("1")), QStringLiteral("Predpis"));
    EXPECT_EQ(gridcells::appliesTo(QStringLiteral("2")), QStringLiteral("Vyúčtovanie"));
    // Text that is no number falls back to the prescription, while an unknown number such as 3
    // shows nothing.
    EXPECT_EQ(gridcells::appliesTo(QStringLiteral("x")), QStringLiteral("Predpis"));
    EXPECT_EQ(gridcells::appliesTo(QStringLiteral("3")), QString());
}

} // namespace
