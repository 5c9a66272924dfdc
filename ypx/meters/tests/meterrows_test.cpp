// The meter grids' rows read back into readings, corrections and prices:
// what is taken, what is refused, and that a refusal changes nothing.
#include "meterhouse.h"

#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "testsupport/fixtures/records.h"
#include "ypx/meters/correctionrows.h"
#include "ypx/meters/meterdates.h"
#include "ypx/meters/pricerows.h"
#include "ypx/meters/readingrows.h"

#include <gtest/gtest.h>

using heathouse::d;

// A refused text gives a result that tests as false, so success and refusal are told apart without
// a special date value.
TEST(MeterDates, ReadBothCellFormsAndRefuseTheRest)
{
    EXPECT_EQ(meterdates::parse(QStringLiteral("05.03.2008")), d(2008, 3, 5));
    EXPECT_EQ(meterdates::parse(QStringLiteral("5. 3. 2008")), d(2008, 3, 5));
    // Blanks around a day, month or year are ignored, but blanks inside a number are not: "1
    // 5.3.2008" and "5.3.20 08" are refused below.
    EXPECT_EQ(meterdates::parse(QStringLiteral(" 5 .3 . 2008 ")), d(2008, 3, 5));
    EXPECT_EQ(meterdates::gridText(d(2008, 3, 5)), QStringLiteral("05.03.2008"));
    EXPECT_EQ(meterdates::correctionText(d(2008, 3, 5)), QStringLiteral("5. 3. 2008"));
    // The refusals cover a day the calendar lacks, a two-digit year, text that is no date, an
    // empty cell, a wrong separator, a split number and a missing month.
    for (const char* bad : {"31.02.2008", "5.3.08", "abc", "", "5/3/2008", "1 5.3.2008", "5..3.2008", "5.3.20 08"})
        EXPECT_FALSE(meterdates::parse(QString::fromLatin1(bad))) << bad;
}

// The typed year is replaced by the data year, and the result is written in the padded grid form,
// or in the spaced correction form when the third argument is true.
TEST(MeterDates, ATypedDateMovesIntoTheDataYear)
{
    EXPECT_EQ(meterdates::inDataYear(QStringLiteral("31.12.2001"), 2008), QStringLiteral("31.12.2008"));
    EXPECT_EQ(meterdates::inDataYear(QStringLiteral("1. 2. 2005"), 2008, true), QStringLiteral("1. 2. 2008"));
    // The 29th of February of a leap year into a common year.
    EXPECT_EQ(meterdates::inDataYear(QStringLiteral("29.02.2008"), 2009), QStringLiteral("28.02.2009"));
    // A day and month typed without a year.
    EXPECT_EQ(meterdates::inDataYear(QStringLiteral("5.3"), 2024), QStringLiteral("05.03.2024"));
    EXPECT_EQ(meterdates::inDataYear(QStringLiteral("29.2."), 2023), QStringLiteral("28.02.2023"));
    EXPECT_EQ(meterdates::inDataYear(QStringLiteral("5 . 3 ."), 2024, true), QStringLiteral("5. 3. 2024"));
    // A two-digit year is neither a full year nor a missing one, so it is refused and not taken as
    // a day and month alone.
    EXPECT_FALSE(meterdates::inDataYear(QStringLiteral("5.3.08"), 2024));
    // Only the leap day is moved to a day that exists; 31 April exists in no year and is refused.
    EXPECT_FALSE(meterdates::inDataYear(QStringLiteral("31.4"), 2024));
    // An unreadable date stays for storing to name it; it never becomes today.
    EXPECT_FALSE(meterdates::inDataYear(QStringLiteral("32.12.2008"), 2008));
}

TEST(ReadingRows, EveryFilledRowMustReadWhole)
{
    struct Case {
        ReadingRowText row;
        int column;  // the refused column, 0 for none
    };
    // Cells run date, serial, state, kind. A state of "0" with kind "-1" does not make a row
    // filled, while a serial without a date does and is refused at the date.
    const Case cases[] = {
        {{"05.03.2008", "A1", "12,5", "2"}, 0},
        {{"", "", "0", "-1"}, 0},               // an empty row is left out
        {{"", "", "", ""}, 0},
        {{"", "A1", "0", "2"}, readingrows::kDatum},
        {{"31.02.2008", "A1", "1", "2"}, readingrows::kDatum},
        {{"05.03.2008", "", "1", "3"}, readingrows::kCislo},
        {{"05.03.2008", "A1", "12a", "2"}, readingrows::kStav},
        {{"05.03.2008", "A1", "", "2"}, readingrows::kStav},
        {{"05.03.2008", "A1", "1", ""}, readingrows::kDruh},   // a kind never chosen
        {{"05.03.2008", "A1", "1", "-1"}, readingrows::kDruh},
        {{"05.03.2008", "A1", "1", "x"}, readingrows::kDruh},
    };
    for (const Case& c : cases) {
        const readingrows::Parsed parsed = readingrows::parse({c.row}, 1, 2);
        if (c.column == 0) {
            EXPECT_TRUE(parsed.ok()) << c.row.datum.toStdString() << "|" << c.row.stav.toStdString();
            continue;
        }
        // An assertion that stops the test, since the next line indexes the first problem.
        ASSERT_EQ(parsed.problems.size(), 1u) << c.row.datum.toStdString() << "|" << c.row.stav.toStdString();
        EXPECT_EQ(parsed.problems[0].column, c.column);
        EXPECT_TRUE(parsed.stavy.empty());
    }
    // Medium and take-off point come from the arguments, not from the row. The serial loses its
    // outer blanks but keeps its case, and the decimal comma is read.
    const readingrows::Parsed read = readingrows::parse({{"05.03.2008", " a1 ", "12,5", "3"}}, 2, 4);
    ASSERT_EQ(read.stavy.size(), 1u);
    const TMeracStav& stav = read.stavy[0];
    EXPECT_EQ(stav.datum, d(2008, 3, 5));
    EXPECT_EQ(stav.cislo, QStringLiteral("a1"));
    EXPECT_EQ(stav.medium, 2);
    EXPECT_EQ(stav.odberMiesto, 4);
    EXPECT_EQ(stav.stav, 12.5);
    EXPECT_EQ(stav.druh, 3);
    EXPECT_EQ(stav.miestnost, -1);
}

// Replacing removes the readings that match medium, point and filter together, then appends the
// new ones; whatever fails one of the three stays.
TEST(ReadingRows, ReplacingKeepsWhatTheFilterHides)
{
    VodaItems item;
    item.AddStav(fixtures::reading(d(2008, 1, 1), 1, "A", 1, 0, 1));
    item.AddStav(fixtures::reading(d(2008, 6, 1), 1, "A", 1, 5, 2));
    item.AddStav(fixtures::reading(d(2008, 6, 1), 2, "C", 1, 7, 2));  // another take-off point
    item.AddStav(fixtures::reading(d(2008, 6, 1), 1, "B", 2, 9, 2));  // hot water
    // Exchanges only: the regular readings stay.
    EXPECT_EQ(readingrows::rowsOf(item, 1, 1, readingrows::kExchanges).size(), 1u);
    readingrows::replace(item, 1, 1, readingrows::kExchanges,
                         {fixtures::reading(d(2008, 2, 1), 1, "N", 1, 3, 1)});
    // One exchange reading went and one came, so the count is four again, with the new one last.
    // The separate counter stavyPocet has to follow the vector's size.
    ASSERT_EQ(item.stavy.size(), 4u);
    EXPECT_EQ(item.stavyPocet, 4);
    EXPECT_EQ(item.stavy[3].cislo, QStringLiteral("N"));
    EXPECT_EQ(readingrows::rowsOf(item, 1, 1, readingrows::kRegular).size(), 1u);
    // Every reading of the medium at the point.
    readingrows::replace(item, 1, 1, readingrows::kAll, {});
    // The regular "A" and the new "N" are gone; "C" at the other point and the hot "B" remain.
    EXPECT_EQ(item.stavy.size(), 2u);
    // Point -1 matches readings at whatever point, so "C" at point 2 is found, while "B" is left
    // out by its medium.
    const auto rows = readingrows::rowsOf(item, 1, -1, readingrows::kAll);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].datum, QStringLiteral("01.06.2008"));
    EXPECT_EQ(rows[0].stav, QStringLiteral("7"));
    EXPECT_EQ(rows[0].druh, QStringLiteral("2"));
}

// A text that is no number, an empty cell and zero are passed over, and one negative row among
// others is enough.
TEST(ReadingRows, NegativeStatesAreFoundAmongNumbersOnly)
{
    EXPECT_TRUE(readingrows::hasNegativeState({{"", "", "1", ""}, {"", "", "-3,5", ""}}));
    EXPECT_FALSE(readingrows::hasNegativeState({{"", "", "abc", ""}, {"", "", "", ""}, {"", "", "0", ""}}));
}

namespace {
// The target says where typed corrections belong. It keeps only a pointer to the price list, so
// the list must outlive it; without one, the tests for 2006 rely on the price typed in the row.
correctionrows::Target target(int year, const CenyList_t* prices = nullptr)
{
    correctionrows::Target t;
    t.medium = 2;
    t.point = 3;
    t.dataYear = year;
    t.idCislo = 10101;
    t.idPor = 7;
    t.fs = 1;
    t.prices = prices;
    return t;
}
} // namespace

// The cost is the consumption times the listed price of the medium: 12 × 4 = 48, and -1,5 × 4 = -6
// for a correction that takes back. The "9,99" typed in the second row has no effect.
TEST(CorrectionRows, From2007APeriodPricedFromTheWaterPrices)
{
    CenyList_t prices;
    fixtures::addPrice(prices, d(2008, 1, 1), d(2008, 12, 31), 2, 4.0);
    VodaItems item;
    const correctionrows::Parsed parsed = correctionrows::parse(
        {{"", "1. 2. 2008", "30. 6. 2008", "12", ""}, {"#", "1. 1. 2008", "31. 12. 2008", "-1,5", "9,99"}}, item,
        target(2008, &prices));
    ASSERT_TRUE(parsed.ok());
    ASSERT_EQ(parsed.rows.size(), 2u);
    const TMeracVyuct& typed = parsed.rows[0];
    EXPECT_EQ(typed.druh, 20);
    // Period dates are stored negated; rowsOf turns them back into the typed text below.
    EXPECT_EQ(typed.od, -d(2008, 2, 1));
    EXPECT_EQ(typed.do_, -d(2008, 6, 30));
    // The serial is idCislo followed by idPor: 10101 and 7.
    EXPECT_EQ(typed.cislo, QStringLiteral("101017"));
    EXPECT_EQ(typed.odberMiesto, 3);
    EXPECT_EQ(typed.naklady, 48.0);  // the typed price is not used
    EXPECT_EQ(parsed.rows[1].druh, 21);
    EXPECT_EQ(parsed.rows[1].naklady, -6.0);

    item.AddVyuct(typed);
    const auto shown = correctionrows::rowsOf(item, 2, 3, 2008);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].od, QStringLiteral("1. 2. 2008"));
    // rowsOf gets no price list, so the price shown has to come from the stored line; its 48 over
    // 12 agrees with 4,00.
    EXPECT_EQ(shown[0].cena, QStringLiteral("4,00"));
}

// For 2006 the typed unit price counts: 10 × 2,5 = 25. An empty price is taken as zero cost, not
// refused, and the dashes stand for no period.
TEST(CorrectionRows, Before2007AUnitPriceAndNoPeriod)
{
    VodaItems item;
    const correctionrows::Parsed parsed =
        correctionrows::parse({{"", "-", "-", "10", "2,5"}, {"", "-", "-", "4", ""}}, item, target(2006));
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.rows[0].od, -10.0);
    EXPECT_EQ(parsed.rows[0].do_, -10.0);
    EXPECT_EQ(parsed.rows[0].naklady, 25.0);
    EXPECT_EQ(parsed.rows[1].naklady, 0.0);
    item.AddVyuct(parsed.rows[0]);
    EXPECT_EQ(correctionrows::rowsOf(item, 2, 3, 2006)[0].od, QStringLiteral("-"));
}

// The data year decides which cells matter: both dates are needed in 2008, while the bad price is
// tried in 2006, where it is used. An empty consumption is refused once another cell is filled.
TEST(CorrectionRows, UnreadableCellsAreRefused)
{
    VodaItems item;
    const struct {
        CorrectionRowText row;
        int year;
        int column;
    } cases[] = {
        {{"", "1. 2. 2008", "30. 6. 2008", "x", ""}, 2008, correctionrows::kSpotreba},
        {{"", "1. 2. 2008", "", "3", ""}, 2008, correctionrows::kDo},
        {{"", "31. 2. 2008", "30. 6. 2008", "3", ""}, 2008, correctionrows::kOd},
        {{"", "-", "-", "3", "abc"}, 2006, correctionrows::kCena},
        {{"", "-", "-", "", "2"}, 2006, correctionrows::kSpotreba},
    };
    for (const auto& c : cases) {
        const correctionrows::Parsed parsed = correctionrows::parse({c.row}, item, target(c.year));
        ASSERT_EQ(parsed.problems.size(), 1u) << c.row.spotreba.toStdString();
        EXPECT_EQ(parsed.problems[0].column, c.column);
        EXPECT_TRUE(parsed.rows.empty());
    }
    // A wholly empty row gives no correction.
    EXPECT_TRUE(correctionrows::parse({{"", "", "", "", ""}}, item, target(2008)).rows.empty());
}

// Cells run start, end, medium, price, cost, quantity, group. The empty middle row is dropped, so
// the third row becomes lines[1]; an empty cost reads as 0 and an empty group as 1.
TEST(PriceRows, EmptyAmountsAndGroupAreTakenAndShown)
{
    const pricerows::Parsed parsed =
        pricerows::parse({{"01.01.2008", "31.12.2008", "SV", "2,5", "", "", ""}, {"", "", "", "", "", "", ""},
                          {"01.01.2008", "31.12.2008", "TÚV", "4", "100", "25", "2"}});
    ASSERT_TRUE(parsed.ok());
    ASSERT_EQ(parsed.lines.size(), 2u);
    EXPECT_EQ(parsed.lines[0].typ, 1);
    EXPECT_EQ(parsed.lines[0].druh, 1);
    EXPECT_EQ(parsed.lines[0].fs, 1);
    EXPECT_EQ(parsed.lines[0].naklady, 0.0);
    EXPECT_EQ(parsed.lines[1].typ, 2);
    EXPECT_EQ(parsed.lines[1].fs, 2);
    EXPECT_EQ(parsed.lines[1].mnozstvo, 25.0);
    // Lists the grid rows whose defaults have to be written back, by grid index and in step with
    // shown. The last row left nothing empty, so it is not listed.
    ASSERT_EQ(parsed.shownRows, std::vector<int>{0});
    EXPECT_EQ(parsed.shown[0].fs, QStringLiteral("1"));
    EXPECT_EQ(parsed.shown[0].naklady, QStringLiteral("0"));
}

// Parsing goes on after a bad cell, so the third row alone reports two problems, price and group,
// and the total is 1 + 2 + 1 = 4. One bad row withholds even the good first one.
TEST(PriceRows, ABadRowLeavesThePriceListWhole)
{
    const pricerows::Parsed parsed =
        pricerows::parse({{"01.01.2008", "30.06.2008", "SV", "2", "", "", "1"},
                          {"01.07.2008", "xx", "SV", "3", "", "", "1"},
                          {"01.07.2008", "31.12.2008", "SV", "3a", "", "", "b"},
                          {"01.07.2008", "", "SV", "3", "", "", "1"}});
    ASSERT_EQ(parsed.problems.size(), 4u);
    EXPECT_EQ(parsed.problems[0].column, pricerows::kDo);
    EXPECT_EQ(parsed.problems[1].column, pricerows::kCena);
    EXPECT_EQ(parsed.problems[2].column, pricerows::kFs);
    // Rows count from 0, so this is the last one, refused for its empty end date.
    EXPECT_EQ(parsed.problems[3].row, 3);
    EXPECT_TRUE(parsed.lines.empty());
}

TEST(PriceRows, ReplacingKeepsTheHeatPricesAndOrdersByStart)
{
    CenyList_t prices;
    fixtures::addPrice(prices, d(2008, 1, 1), d(2008, 12, 31), 3, 700.0, 1, 2);
    fixtures::addPrice(prices, d(2008, 1, 1), d(2008, 12, 31), 1, 1.0);
    TCenaV later;
    later.od = d(2008, 7, 1);
    later.do_ = d(2008, 12, 31);
    later.druh = 1;
    later.typ = 1;
    TCenaV earlier = later;
    earlier.od = d(2008, 1, 1);
    earlier.do_ = d(2008, 6, 30);
    // Passed in the wrong order on purpose of the check: the January price must still come out
    // before the July one.
    pricerows::replaceWaterPrices(prices, {later, earlier});
    // The heat price, druh 2, plus the two new lines; the old water price of 1.0 is gone.
    ASSERT_EQ(prices.Count(), 3);
    EXPECT_EQ(prices.Items(0)->druh, 2);
    EXPECT_EQ(prices.Items(1)->od, d(2008, 1, 1));
    EXPECT_EQ(prices.Items(2)->od, d(2008, 7, 1));
    // An empty list clears the water prices and leaves the heat price, which rowsOf does not show.
    pricerows::replaceWaterPrices(prices, {});
    EXPECT_EQ(prices.Count(), 1);
    EXPECT_EQ(pricerows::rowsOf(prices).size(), 0u);
}
