// The logic behind the water windows: the days a price period may run
// between, what the entry panel makes of a row, overlapping price periods,
// where the cursor goes past a heading row, and the number cells of the
// billing grids.
#include "meterhouse.h"

#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "testsupport/fixtures/records.h"
#include "ypx/meters/billingcelltext.h"
#include "ypx/meters/priceentry.h"
#include "ypx/meters/pricerows.h"
#include "ypx/meters/rowskipper.h"

#include <gtest/gtest.h>

using heathouse::d;

TEST(PriceEntry, PeriodsRunFromFirstJanuaryOrAReadingDayToALaterOneOr31December)
{
    auto model = meterhouse::build();
    // Cold readings in the data on 1.1., 30.6. and 31.12.; one more on 15.3.
    model->VodaList.Items(1)->AddStav(fixtures::reading(d(2008, 3, 15), 1, "A2", 1, 9, 2));
    EXPECT_EQ(priceentry::fromDays(model->VodaList, 1, 2008),
              (QStringList{"01.01.2008", "30.06.2008", "31.12.2008", "15.03.2008"}));
    EXPECT_EQ(priceentry::toDays(model->VodaList, 1, 2008, d(2008, 3, 15)),
              (QStringList{"30.06.2008", "31.12.2008", "15.03.2008"}));
    EXPECT_EQ(priceentry::toDays(model->VodaList, 1, 2008, d(2008, 12, 31) + 0.7), (QStringList{"31.12.2008"}));
    // No reading of the medium at all: 1 January and 31 December only.
    model->VodaList.Clear();
    EXPECT_FALSE(priceentry::hasReadings(model->VodaList, 2));
    EXPECT_EQ(priceentry::fromDays(model->VodaList, 2, 2008), (QStringList{"01.01.2008"}));
    EXPECT_EQ(priceentry::toDays(model->VodaList, 2, 2008, d(2008, 1, 1)), (QStringList{"31.12.2008"}));
}

TEST(PriceEntry, TheAmountIsThePriceBefore2007AndTheCostsFrom2007)
{
    const PriceRowText present{"01.01.2006", "31.12.2006", "SV", "1", "7", "8", "1"};
    struct Case {
        int year;
        QString suma, mnozstvo;
        QString cena, naklady, mnozstvoOut;
    };
    const Case cases[] = {
        {2006, "12,5", "99", "12,5", "7", "8"},   // costs and quantity stay as they were
        {2008, "1000", "400", "2,5", "1000", "400"},
    };
    for (const Case& c : cases) {
        const priceentry::Fields fields{"15.03.2008", "30.06.2008", "TÚV", c.suma, c.mnozstvo, "2"};
        ASSERT_TRUE(priceentry::check(fields, c.year).ok()) << c.year;
        const PriceRowText row = priceentry::row(fields, c.year, present);
        EXPECT_EQ(row.od, QStringLiteral("15.03.2008"));
        EXPECT_EQ(row.typ, QStringLiteral("TÚV"));
        EXPECT_EQ(row.cena, c.cena) << c.year << " " << c.suma.toStdString();
        EXPECT_EQ(row.naklady, c.naklady);
        EXPECT_EQ(row.mnozstvo, c.mnozstvoOut);
        EXPECT_EQ(row.fs, QStringLiteral("2"));
        EXPECT_EQ(priceentry::amountOf(row, c.year), c.year < 2007 ? row.cena : row.naklady);
    }
}

TEST(PriceEntry, WrongFieldsAreNamed)
{
    const priceentry::Fields good{"01.01.2008", "31.12.2008", "SV", "10", "4", "1"};
    EXPECT_TRUE(priceentry::check(good, 2008).ok());
    priceentry::Fields fields = good;
    fields.suma = "abc";
    fields.fs.clear();
    priceentry::Checked checked = priceentry::check(fields, 2008);
    EXPECT_TRUE(checked.sumaWrong);
    EXPECT_TRUE(checked.fsWrong);
    EXPECT_FALSE(checked.mnozstvoWrong);
    fields = good;
    fields.mnozstvo = "4x";
    fields.do_.clear();
    checked = priceentry::check(fields, 2008);
    EXPECT_TRUE(checked.mnozstvoWrong);
    EXPECT_TRUE(checked.doWrong);
    // Before 2007 the quantity is not read.
    EXPECT_TRUE(priceentry::check({"01.01.2006", "31.12.2006", "SV", "10", "4x", "1"}, 2006).ok());

    // Costs, a price or a quantity below 0, and a quantity of 0 (costs ÷ 0
    // is no price) are refused, naming the field by its label.
    const struct {
        int year;
        const char* suma;
        const char* mnozstvo;
        const char* sumaReason;
        const char* mnozstvoReason;
    } refused[] = {
        {2008, "-5", "4", "„-5“ v poli „Náklady“ nesmie byť záporné číslo", ""},
        {2008, "10", "-5", "", "„-5“ v poli „Množstvo“ nesmie byť záporné číslo"},
        {2008, "10", "0", "", "„0“ v poli „Množstvo“"},
        {2008, "10", "66,9 m3", "", "„66,9 m3“ v poli „Množstvo“ nie je číslo"},
        {2006, "-2,5", "", "„-2,5“ v poli „Cena za m3“ nesmie byť záporné číslo", ""},
    };
    for (const auto& r : refused) {
        const priceentry::Checked c =
            priceentry::check({"01.01.2008", "31.12.2008", "SV", r.suma, r.mnozstvo, "1"}, r.year);
        EXPECT_FALSE(c.ok()) << r.suma << " " << r.mnozstvo;
        for (const auto& [reason, expected] : {std::pair{c.sumaReason, r.sumaReason},
                                               std::pair{c.mnozstvoReason, r.mnozstvoReason}}) {
            EXPECT_EQ(reason.isEmpty(), *expected == 0) << reason.toStdString();
            if (*expected) {
                EXPECT_TRUE(reason.startsWith(QString::fromUtf8(expected))) << reason.toStdString();
            }
        }
    }
}

TEST(PriceRows, OverlappingPeriodsOfOneTypeAndGroupAreRefused)
{
    struct Case {
        const char* od;
        const char* do_;
        const char* typ;
        const char* fs;
        bool refused;
    };
    // Against 01.01.2008 - 30.06.2008, cold water, group 1.
    const Case cases[] = {
        {"30.06.2008", "31.12.2008", "SV", "1", false},  // starts on the day the first ends
        {"15.06.2008", "31.12.2008", "SV", "1", true},
        {"01.03.2008", "01.04.2008", "SV", "1", true},   // inside it
        {"01.01.2008", "30.06.2008", "SV", "1", true},   // the same period
        {"15.06.2008", "31.12.2008", "TÚV", "1", false}, // another medium
        {"15.06.2008", "31.12.2008", "SV", "2", false},  // another group
    };
    for (const Case& c : cases) {
        const std::vector<PriceRowText> rows{{"01.01.2008", "30.06.2008", "SV", "2", "0", "0", "1"},
                                             {c.od, c.do_, c.typ, "3", "0", "0", c.fs}};
        const pricerows::Parsed parsed = pricerows::parse(rows);
        EXPECT_EQ(!parsed.ok(), c.refused) << c.od << " " << c.typ << " " << c.fs;
        if (c.refused) {
            ASSERT_EQ(parsed.problems.size(), 1u);
            EXPECT_EQ(parsed.problems[0].row, 1);
            EXPECT_EQ(parsed.problems[0].column, int(pricerows::kOd));
            EXPECT_TRUE(parsed.problems[0].reason.contains(QStringLiteral("riadku 1")));
            EXPECT_TRUE(parsed.lines.empty());
        }
    }
}

TEST(MarkerRows, TheCursorGoesOnPastAHeadingButNeverAboveRowOne)
{
    struct Case {
        int row, lastForced, target;
    };
    const Case cases[] = {
        {3, 2, 4},  // coming down: the row below
        {3, 4, 2},  // coming up: the row above
        {3, 3, 2},
        {1, 2, 1},  // never above row 1
        {0, 0, 1},  // the top heading
        {0, 5, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(forcedSelectionRow(c.row, c.lastForced), c.target) << c.row << " " << c.lastForced;
}

TEST(BillingCells, NumbersWithTheirDecimalsAndCurrency)
{
    EXPECT_EQ(billingcells::money(QStringLiteral("1234,5"), QStringLiteral("Sk")), QStringLiteral("1234,50 Sk"));
    EXPECT_EQ(billingcells::money(QStringLiteral("0"), QStringLiteral("€")), QStringLiteral("0,00 €"));
    EXPECT_EQ(billingcells::money(QStringLiteral("x"), QStringLiteral("€")), QStringLiteral("- €"));
    EXPECT_EQ(billingcells::consumption(QStringLiteral("12,5")), QStringLiteral("12,500"));
    EXPECT_EQ(billingcells::consumption(QStringLiteral("Err")), QStringLiteral("Chyba !!!"));
    EXPECT_EQ(billingcells::consumption(QStringLiteral("abc")), QStringLiteral("-"));
}
