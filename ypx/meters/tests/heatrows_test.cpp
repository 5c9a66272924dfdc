// The heat billing window's logic: reading the consumption and price rows,
// storing them, pricing the periods, the days offered for a price period
// and the texts the grids show.
#include "testsupport/fixtures/heathouse.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/tcenav.h"
#include "ypx/meters/heatcelltext.h"
#include "ypx/meters/heatperiodrows.h"
#include "ypx/meters/heatpricedays.h"
#include "ypx/meters/heatpricerows.h"

#include <gtest/gtest.h>

using heathouse::d;

TEST(HeatPeriodRows, EveryFilledRowMustReadWhole)
{
    struct Case {
        HeatPeriodRowText row;
        std::vector<int> refused;  // columns; none: the row is stored (or blank)
        bool stored;
    };
    const Case cases[] = {
        {{"01.01.2024", "30.06.2024", "12,5", "0"}, {}, true},
        {{"", "", "0", "0"}, {}, false},         // the empty row "Pridať" appends
        {{"", "", "", ""}, {}, false},
        {{"01.07.2024", "", "3", "0"}, {heatperiods::kDo}, false},
        {{"", "", "7", "0"}, {heatperiods::kOd, heatperiods::kDo}, false},
        {{"01.01.2024", "31.02.2024", "3", "0"}, {heatperiods::kDo}, false},
        {{"01.01.2024", "31.12.2024", "abc", "0"}, {heatperiods::kSpotreba}, false},
        {{"01.01.2024", "31.12.2024", "", "0"}, {heatperiods::kSpotreba}, false},
        {{"5.3", "31.12.2024", "1", "0"}, {heatperiods::kOd}, false},  // typed, not yet moved into the year
    };
    for (const Case& c : cases) {
        const heatperiods::Parsed parsed = heatperiods::parse({c.row}, 2);
        std::vector<int> refused;
        for (const CellProblem& problem : parsed.problems) {
            EXPECT_EQ(problem.row, 0);
            refused.push_back(problem.column);
        }
        EXPECT_EQ(refused, c.refused) << c.row.od.toStdString() << " " << c.row.spotreba.toStdString();
        EXPECT_EQ(parsed.periods.size(), c.stored ? 1u : 0u) << c.row.od.toStdString();
    }

    const heatperiods::Parsed parsed =
        heatperiods::parse({{"", "", "0", "0"}, {"01.01.2024", "30.06.2024", "12,5", "99"}}, 2);
    ASSERT_EQ(parsed.periods.size(), 1u);
    EXPECT_EQ(parsed.gridRows, std::vector<int>{1});
    const TMeracVyuct& period = parsed.periods[0];
    EXPECT_EQ(period.od, d(2024, 1, 1));
    EXPECT_EQ(period.do_, d(2024, 6, 30));
    EXPECT_EQ(period.spotreba, 12.5);
    EXPECT_EQ(period.druh, 3);
    EXPECT_EQ(period.fs, 2);
    EXPECT_EQ(period.poradie, -1);
    EXPECT_TRUE(period.cislo.isEmpty());
    EXPECT_EQ(period.odberMiesto, 1);
}

TEST(HeatPeriodRows, StoredPeriodsArePricedFromTheHeatPrices)
{
    auto model = heathouse::build();
    Kurenie& item = *model->KurenieList.Items(0);
    std::vector<TMeracVyuct> periods = heatperiods::parse({{"01.01.2024", "30.06.2024", "20", ""},
                                                           {"01.07.2024", "31.12.2024", "0", ""},
                                                           {"01.03.2024", "31.08.2024", "5", ""}},
                                                          1)
                                           .periods;
    heatperiods::replace(item, periods, &model->CenyList);
    ASSERT_EQ(item.vyuct.size(), 3u);
    EXPECT_EQ(item.vyuctPocet, 3);
    EXPECT_DOUBLE_EQ(item.vyuct[0].naklady, 200.0);
    // No consumption costs nothing, even under a price.
    EXPECT_EQ(item.vyuct[1].naklady, 0.0);
    // Across a change of price no single period covers it.
    EXPECT_EQ(item.vyuct[2].naklady, 0.0);
    EXPECT_DOUBLE_EQ(periods[0].naklady, 200.0);

    // Group 2's price is not group 1's; the first covering line wins.
    auto prices = std::make_unique<TCenaV>(*model->CenyList.Items(3));
    prices->cena = 0.5;
    model->CenyList.Add(std::move(prices));
    std::vector<TMeracVyuct> group2 = heatperiods::parse({{"01.01.2024", "31.12.2024", "1000", ""}}, 2).periods;
    heatperiods::replace(item, group2, &model->CenyList);
    EXPECT_DOUBLE_EQ(item.vyuct[0].naklady, 80.0);
}

TEST(HeatPriceRows, EveryFilledRowMustReadWhole)
{
    struct Case {
        HeatPriceRowText row;
        std::vector<int> refused;
        bool stored;
    };
    const Case cases[] = {
        {{"01.01.2024", "31.12.2024", "12,5", "2"}, {}, true},
        {{"01.01.2024", "31.12.2024", "0", "1"}, {}, true},   // a price of 0 that has its days
        {{"", "", "0", "1"}, {}, false},                      // the row deleting leaves
        {{"", "", "", ""}, {}, false},
        {{"01.01.2024", "31.12.2024", "12,5x", "1"}, {heatprices::kCena}, false},
        {{"01.01.2024", "31.12.2024", "", "1"}, {heatprices::kCena}, false},
        {{"01.01.2024", "", "10", "1"}, {heatprices::kDo}, false},  // confirmed with no end day to choose
        {{"", "", "10", "1"}, {heatprices::kOd, heatprices::kDo}, false},
        {{"01.01.2024", "31.12.2024", "10", "x"}, {heatprices::kFs}, false},
        // A thousand to a Slovak reader, 1 to the number reader: refused.
        {{"01.01.2024", "31.12.2024", "1.000", "1"}, {heatprices::kCena}, false},
        {{"01.01.2024", "31.12.2024", "0,0332", "1"}, {}, true},
        // A price below 0 would bill the heat as a credit.
        {{"01.01.2024", "31.12.2024", "-5", "1"}, {heatprices::kCena}, false},
    };
    for (const Case& c : cases) {
        const heatprices::Parsed parsed = heatprices::parse({c.row});
        std::vector<int> refused;
        for (const CellProblem& problem : parsed.problems)
            refused.push_back(problem.column);
        EXPECT_EQ(refused, c.refused) << c.row.cena.toStdString();
        EXPECT_EQ(parsed.lines.size(), c.stored ? 1u : 0u) << c.row.cena.toStdString();
    }
    const heatprices::Parsed thousand = heatprices::parse({{"01.01.2024", "31.12.2024", "2.500", "1"}});
    ASSERT_EQ(thousand.problems.size(), 1u);
    EXPECT_TRUE(thousand.problems[0].reason.startsWith(QStringLiteral("„2.500“ nie je jednoznačné")))
        << thousand.problems[0].reason.toStdString();
    const heatprices::Parsed credit = heatprices::parse({{"01.01.2024", "31.12.2024", "-5", "1"}});
    ASSERT_EQ(credit.problems.size(), 1u);
    EXPECT_EQ(credit.problems[0].reason, QStringLiteral("„-5“ nesmie byť záporné číslo"));
    // An empty billing group is the first one.
    const heatprices::Parsed parsed = heatprices::parse({{"01.01.2024", "31.12.2024", "12,5", ""}});
    ASSERT_EQ(parsed.lines.size(), 1u);
    const TCenaV& line = parsed.lines[0];
    EXPECT_EQ(line.fs, 1);
    EXPECT_EQ(line.druh, 2);
    EXPECT_EQ(line.typ, 3);
    EXPECT_EQ(line.cena, 12.5);
    EXPECT_EQ(line.od, d(2024, 1, 1));
    EXPECT_EQ(line.do_, d(2024, 12, 31));
}

TEST(HeatPriceRows, StoringReplacesOnlyTheHeatLinesInGridOrder)
{
    auto model = heathouse::build();
    // A second water line, out of order, is put in order by the way.
    auto water = std::make_unique<TCenaV>(*model->CenyList.Items(0));
    water->od = d(2023, 6, 1);
    water->cena = 2.0;
    model->CenyList.Add(std::move(water));
    const std::vector<HeatPriceRowText> rows = heatprices::rowsOf(model->CenyList);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].od, QStringLiteral("01.07.2024"));
    EXPECT_EQ(rows[2].cena, QStringLiteral("0,08"));
    EXPECT_EQ(rows[2].fs, QStringLiteral("2"));

    const heatprices::Parsed parsed = heatprices::parse(
        {{"01.07.2024", "31.12.2024", "12", "1"}, {"01.01.2024", "30.06.2024", "11", "1"}});
    heatprices::replace(model->CenyList, parsed.lines);
    ASSERT_EQ(model->CenyList.Count(), 4);
    EXPECT_EQ(model->CenyList.Items(0)->cena, 2.0);
    EXPECT_EQ(model->CenyList.Items(1)->cena, 2.5);
    EXPECT_EQ(model->CenyList.Items(2)->cena, 12.0);
    EXPECT_EQ(model->CenyList.Items(3)->cena, 11.0);
}

TEST(HeatPriceDays, StartAndEndDaysComeFromTheFlatsHeatPeriods)
{
    auto model = heathouse::build();
    for (const auto& item : model->KurenieList)
        item->ClearVyuct();
    // No heat period anywhere: the year's first and last day.
    EXPECT_EQ(heatpricedays::startDays(&model->KurenieList, 2024), QStringList{"01.01.2024"});
    heatpricedays::EndDays ends = heatpricedays::endDays(&model->KurenieList, 2024, QStringLiteral("01.01.2024"));
    EXPECT_EQ(ends.days, QStringList{"31.12.2024"});
    EXPECT_TRUE(ends.noHeatRows);

    Kurenie& item = *model->KurenieList.Items(2);
    item.AddVyuct({1, d(2024, 1, 1), d(2024, 6, 30), QString(), 3, 1.0, 0.0, 1, 0});
    item.AddVyuct({1, d(2024, 7, 1), d(2024, 12, 31), QString(), 3, 1.0, 0.0, 1, 0});
    EXPECT_EQ(heatpricedays::startDays(&model->KurenieList, 2024),
              (QStringList{"01.01.2024", "30.06.2024", "01.07.2024", "31.12.2024"}));
    ends = heatpricedays::endDays(&model->KurenieList, 2024, QStringLiteral("01.07.2024"));
    EXPECT_EQ(ends.days, QStringList{"31.12.2024"});
    EXPECT_FALSE(ends.noHeatRows);
    ends = heatpricedays::endDays(&model->KurenieList, 2024, QStringLiteral("01.01.2024"));
    EXPECT_EQ(ends.days, (QStringList{"30.06.2024", "01.07.2024", "31.12.2024"}));
    EXPECT_TRUE(heatpricedays::endDays(&model->KurenieList, 2024, QString()).days.isEmpty());
}

TEST(HeatCells, NumbersAreShownWithTheirUnitOrCurrency)
{
    EXPECT_EQ(heatcells::consumptionText(QStringLiteral("12,5"), 1), QStringLiteral("12,500 GJ"));
    EXPECT_EQ(heatcells::consumptionText(QStringLiteral("1234"), 2), QStringLiteral("1234,000 kWh"));
    EXPECT_EQ(heatcells::consumptionText(QStringLiteral("3"), -1), QStringLiteral("3,000 [-]"));
    // What is no number is shown as typed; storing names it.
    EXPECT_EQ(heatcells::consumptionText(QStringLiteral("abc"), 1), QStringLiteral("abc"));
    EXPECT_EQ(heatcells::moneyText(QStringLiteral("150"), QStringLiteral("€"), heatprices::kPrice), QStringLiteral("150,00 €"));
    EXPECT_EQ(heatcells::moneyText(QStringLiteral("0,125"), QStringLiteral("Sk"), heatprices::kPrice), QStringLiteral("0,13 Sk"));
    // A price the column refuses is drawn as it stands, never as another
    // figure; the computed cost of a period without consumption is below 0.
    EXPECT_EQ(heatcells::moneyText(QStringLiteral("1.250"), QStringLiteral("€"), heatprices::kPrice),
              QStringLiteral("1.250"));
    EXPECT_EQ(heatcells::moneyText(QStringLiteral("-5"), QStringLiteral("€"), heatprices::kPrice), QStringLiteral("-5"));
    EXPECT_EQ(heatcells::moneyText(QStringLiteral("-12.5"), QStringLiteral("€"), numinput::anyAmount()),
              QStringLiteral("-12,50 €"));
    EXPECT_EQ(heatcells::rowNumber(2), QStringLiteral("3."));
}
