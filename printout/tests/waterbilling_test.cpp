// The water billing of flats and the meter-readings tables: the figures
// printed against the water lines the water calculation gives, the page
// breaks of long blocks, and a printed PDF read back.
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/typx.h"
#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "common/ui/filedialogs.h"
#include "folo/tfolo.h"
#include "mesgo/scripteddialogs.h"
#include "printout/meterreadings.h"
#include "printout/printframe.h"
#include "printout/recordingcanvas.h"
#include "printout/waterbilling.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/waterhouse.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/printout/recordedpages.h"
#include "testsupport/printout/printedfigures.h"
#include "ypx/calc/waterbilling.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using fixtures::day;

namespace {

using printedfigures::money;

QString quantity(double value)
{
    // Four decimals, as the tables print consumption. Tests compare whole texts, so this format
    // has to match the printed one exactly.
    return numfmt::formatFloat(QStringLiteral("##0.0000"), value);
}

// The water house with its flats' lines computed as the meter register does.
struct WaterHouse {
    // Builds the fixture house and runs the water calculation over the whole of 2008 for each
    // flat, so the rows a test compares with the print are already in VodaList when the
    // constructor returns.
    explicit WaterHouse(int flats) : model(fixtures::waterHouse(flats))
    {
        // Set before the sweep, so that the calculation and the later print read the same ypx
        // settings.
        model->ypx.hlavnaMena = 1;
        VodaSweep sweep(*model, nullptr);
        for (int i = 0; i < model->NajomniciList.Count(); ++i)
            sweep.flat(i, day(2008, 1, 1), day(2008, 12, 31));
    }
    TWaterPrintData data() const
    {
        // Carries the address of footer, so the returned data must not be used after the house is
        // gone.
        return TWaterPrintData{model->ypx, model->NajomniciList, model->VodaList, model->CenyList, &footer};
    }
    // Returns a reference that can be changed even though the method is const, because constness
    // does not pass through the unique_ptr. Tests use it to clear or add readings and rows in
    // place before laying out.
    VodaItems& water(int flat) { return *model->VodaList.Items(flat); }

    std::unique_ptr<YpxModel> model;
    TFolo footer;
};

// last is exclusive: 0, 3 lays out flats 0, 1 and 2. The period is left at its default by the
// tests that do not restrict the rows.
std::vector<TRecordedPage> layOutWaterBilling(const WaterHouse& house, int first, int last, TObdobie period = {})
{
    return printframe::layOut([&](TPrintJob& job) { drawWaterBilling(job, first, last, period, house.data()); });
}

} // namespace

TEST(WaterBillingPrint, EveryRowAndTotalIsWhatTheWaterCalculationGave)
{
    // Expected values are taken from the calculated rows and formatted the way the print does it,
    // so the test follows the fixture's prices and readings instead of repeating them.
    WaterHouse house(3);
    const std::vector<TRecordedPage> pages = layOutWaterBilling(house, 0, 3);
    ASSERT_EQ(pages.size(), 1u);
    const TRecordedPage& page = pages[0];
    const QStringList texts = recordedpages::texts(page);
    for (int flat = 0; flat < 3; ++flat) {
        EXPECT_TRUE(texts.contains(QStringLiteral("Meno Vlastník %1").arg(flat + 1)));
        const VodaItems& water = house.water(flat);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(water.vyuct.empty());
        for (const TMeracVyuct& row : water.vyuct) {
            // Kind 1 is cold water and kind 2 hot; rows of other kinds are not compared here.
            if (row.druh != 1 && row.druh != 2)
                continue;
            EXPECT_TRUE(texts.contains(money(row.naklady))) << flat << " " << row.naklady;
            EXPECT_TRUE(texts.contains(quantity(row.spotreba))) << flat << " " << row.spotreba;
        }
        for (int kind : {1, 2}) {
            // druh is the input that selects which rows SumaVyuct adds up; the sums come back in
            // the same object, so each kind starts with a fresh one.
            TMeracVyuct total;
            total.druh = kind;
            water.SumaVyuct(total, false, house.model->ypx);
            // A zero total could match some other zero on the page and prove nothing.
            EXPECT_GT(total.naklady, 0.0);
            EXPECT_TRUE(texts.contains(money(total.naklady))) << flat << " kind " << kind;
        }
    }
    // Flat 1 (index 0): cold 10 m3 at 2.00 and 20 m3 at 3.00, 80.00 € in all.
    EXPECT_TRUE(texts.contains(money(80.0)));
    // Three flats with a cold and a hot table each give 6 total lines, and one block heading per
    // flat gives 3.
    EXPECT_EQ(texts.count(QStringLiteral("Spolu k vyúčtovaniu:")), 6);
    EXPECT_EQ(texts.count(QStringLiteral("VYÚČTOVANIE NÁKLADOV")), 3);
}

TEST(WaterBillingPrint, FlatsWithoutWaterDataLeaveNoTrace)
{
    WaterHouse house(3);
    // Readings and billing rows are both cleared, so that nothing about water is left for this
    // flat.
    house.water(1).ClearStavy();
    house.water(1).ClearVyuct();
    const std::vector<TRecordedPage> pages = layOutWaterBilling(house, 0, 3);
    const QStringList texts = recordedpages::texts(pages);
    // Flat index 1 is the owner numbered 2, since the fixture's names count from one.
    EXPECT_FALSE(texts.contains(QStringLiteral("Meno Vlastník 2")));
    EXPECT_EQ(texts.count(QStringLiteral("VYÚČTOVANIE NÁKLADOV")), 2);

    // No flat with data: nothing is laid out at all, not even a stamp.
    int blocks = -1;
    // The range 1, 2 holds just the cleared flat. blocks starts at -1, so the 0 expected below can
    // only come from a drawWaterBilling call that really ran.
    printframe::layOut([&](TPrintJob& job) { blocks = drawWaterBilling(job, 1, 2, {}, house.data()); });
    EXPECT_EQ(blocks, 0);
}

// A range of flats without water data is told before any dialog, in
// either mode: no print dialog, no file asked for, no preview.
TEST(WaterBillingPrint, ARangeWithoutWaterDataIsToldAndNothingPrinted)
{
    // Flat 0 keeps its data and lies outside the printed range 1, 3. The message therefore has to
    // depend on the flats chosen, not on the house as a whole.
    WaterHouse house(3);
    for (int flat : {1, 2}) {
        house.water(flat).ClearStavy();
        house.water(flat).ClearVyuct();
    }
    for (int mode : {printframe::kPrint, printframe::kPreview}) {
        // New scripts for each mode, so the count of one message applies to that mode alone.
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        PrintVoda(nullptr, mode, 1, 3, {}, house.data(), nullptr);
        ASSERT_EQ(dialogs.shown().size(), 1u) << mode;
        EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Upozornenie"));
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Vybraté byty nemajú zadané žiadne údaje o vode."));
        // No file was asked for, which shows that the message came before any choice of output.
        EXPECT_TRUE(files.requests().empty()) << mode;
    }
}

TEST(WaterBillingPrint, MeterExchangeListsBothMetersAndTheirRows)
{
    WaterHouse house(1);
    VodaItems& water = house.water(0);
    // Drops the hot readings as well, which is why the hot table ends up empty below.
    water.ClearStavy();
    water.AddStav(fixtures::reading(day(2008, 1, 1), 1, QStringLiteral("SV-A"), 1, 0.0, 1));
    // The exchange day has two readings: SV-A closes at 12 and SV-B starts again from 0.
    // Consumption must be taken per serial number, as the counter falls back between them.
    water.AddStav(fixtures::reading(day(2008, 9, 15), 1, QStringLiteral("SV-A"), 1, 12.0, 3));
    water.AddStav(fixtures::reading(day(2008, 9, 15), 1, QStringLiteral("SV-B"), 1, 0.0, 1));
    water.AddStav(fixtures::reading(day(2008, 12, 31), 1, QStringLiteral("SV-B"), 1, 6.0, 2));
    // The constructor's sweep used the old readings, so the rows have to be calculated again
    // before they are laid out.
    VodaSweep(*house.model, nullptr).flat(0, day(2008, 1, 1), day(2008, 12, 31));

    const std::vector<TRecordedPage> pages = layOutWaterBilling(house, 0, 1);
    const QStringList texts = recordedpages::texts(pages);
    EXPECT_TRUE(texts.contains(QStringLiteral("SV-A")));
    EXPECT_TRUE(texts.contains(QStringLiteral("SV-B")));
    // The hot table has no readings left.
    EXPECT_TRUE(texts.contains(QStringLiteral("Neboli zadané žiadne údaje")));
    TMeracVyuct total;
    total.druh = 1;
    water.SumaVyuct(total, false, house.model->ypx);
    // SV-A gives 12 - 0 and SV-B 6 - 0, together 18.
    EXPECT_DOUBLE_EQ(total.spotreba, 18.0);
    EXPECT_TRUE(texts.contains(quantity(18.0)));
    EXPECT_TRUE(texts.contains(money(total.naklady)));
}

TEST(WaterBillingPrint, ZeroConsumptionRowsShowTheirPriceAlikeInBothTables)
{
    WaterHouse house(1);
    VodaItems& water = house.water(0);
    // Removes the calculated rows so that only the two set up here are printed; they differ in
    // kind and serial number but hold the same figures.
    water.ClearVyuct();
    water.AddVyuct(fixtures::meterRow(1, day(2008, 1, 1), day(2008, 12, 31), QStringLiteral("SV0"), 0.0, -12.5, 1, 1));
    water.AddVyuct(fixtures::meterRow(2, day(2008, 1, 1), day(2008, 12, 31), QStringLiteral("TV0"), 0.0, -12.5, 1, 1));

    // consumption and cost go into the row; price and shown are what waterRowFigures is expected
    // to return for it.
    struct Case {
        double consumption, cost, price, shown;
    };
    const Case cases[] = {
        {4.0, 10.0, 2.5, 10.0},  // the cost over the consumption
        {0.0, -12.5, 12.5, 0.0}, // a stored negative cost carries the unit price
        {0.0, 7.0, 0.0, 7.0},    // a cost without consumption stays as stored
        {0.0, 0.0, 5.0, 0.0},    // nothing stored: the price of the covering period (hot water 5.00)
    };
    // Each row is passed in directly and is not added to the flat. All are hot water, so the
    // fallback in the last case finds the hot price.
    for (const Case& c : cases) {
        TMeracVyuct row = fixtures::meterRow(2, day(2008, 1, 1), day(2008, 12, 31), QStringLiteral("TV0"),
                                             c.consumption, c.cost, 1, 1);
        const TWaterRowFigures figures = waterRowFigures(row, water, house.model->CenyList);
        EXPECT_DOUBLE_EQ(figures.price, c.price) << c.consumption << " " << c.cost;
        EXPECT_DOUBLE_EQ(figures.cost, c.shown) << c.consumption << " " << c.cost;
    }

    const std::vector<TRecordedPage> pages = layOutWaterBilling(house, 0, 1);
    const TRecordedPage& page = pages.at(0);
    // Both tables print the same row alike: price 12.50, cost 0.00.
    const QStringList texts = recordedpages::texts(page);
    // Once in the cold table and once in the hot one. The stored -12.5 must not come through
    // anywhere, the total lines included.
    EXPECT_EQ(texts.count(money(12.5)), 2);
    EXPECT_EQ(texts.count(money(-12.5)), 0);
}

TEST(WaterBillingPrint, ACorrectionRowSaysSoAndAMissingTotalIsNoFigure)
{
    WaterHouse house(1);
    VodaItems& water = house.water(0);
    // Added after the sweep and not followed by another one, so the row reaches the print exactly
    // as stored, with its dates negated.
    water.AddVyuct(fixtures::meterRow(20, -day(2008, 1, 1), -day(2008, 12, 31), QString(), 1.5, 7.5, 1, 1));
    {
        const QStringList texts = recordedpages::texts(layOutWaterBilling(house, 0, 1));
        EXPECT_TRUE(texts.contains(QStringLiteral("Korekcia spotreby")));
    }
    // A period no row begins on: the totals have no data.
    TObdobie period;
    // Only the start is set. The calculated rows do not begin on 3 March, so nothing is left to
    // add up in either table, and the notice is expected twice, once for each.
    period.from = day(2008, 3, 3);
    const QStringList texts = recordedpages::texts(layOutWaterBilling(house, 0, 1, period));
    EXPECT_EQ(texts.count(QStringLiteral("Nezadané žiadne údaje")), 2);
    // With nothing to sum, words stand in place of the total; -2 must not appear as a quantity or
    // as an amount.
    EXPECT_FALSE(texts.contains(quantity(-2.0)));
    EXPECT_FALSE(texts.contains(money(-2.0)));
}

TEST(WaterBillingPrint, ALongBlockContinuesOnTheNextPagesAndNothingRunsOffThem)
{
    WaterHouse house(2);
    VodaItems& water = house.water(0);
    // One reading a day from 2 January, each with its own serial from X0 to X149, so that a lost
    // or repeated line can be named.
    for (int i = 0; i < 150; ++i)
        water.AddStav(fixtures::reading(day(2008, 1, 2) + i, 1, QStringLiteral("X%1").arg(i), 1, i, 2));
    const std::vector<TRecordedPage> pages = layOutWaterBilling(house, 0, 2);
    ASSERT_GE(pages.size(), 3u);
    const int bottom = int(6300 + 85); // the blocks' limit and one row below it, at 600 dpi
    QStringList all;
    for (const TRecordedPage& page : pages) {
        // Fatal for a page without any text; a break must not leave an empty page behind.
        ASSERT_FALSE(page.texts().empty());
        for (const TRecordedOp* op : page.texts()) {
            EXPECT_LE(op->y, bottom) << op->text.toStdString();
            all << op->text;
        }
        // Every page ends with the print stamp, and holds more than it.
        EXPECT_GT(page.texts().size(), 1u);
    }
    // The count compares whole strings, so X1 is not confused with X10. Exactly one means that a
    // page break neither swallowed the reading nor printed it again.
    for (int i = 0; i < 150; ++i)
        EXPECT_EQ(all.count(QStringLiteral("X%1").arg(i)), 1) << i;
    // The next flat still gets its block, once, after the long one.
    EXPECT_EQ(all.count(QStringLiteral("Meno Vlastník 2")), 1);
}

TEST(WaterBillingPrint, EstimateCountsReadingsAndTheLongerTable)
{
    WaterHouse house(1);
    // The estimate is a fixed 1335 plus 85 for each line of the longer reading list and 85 for
    // each row of the longer billing table, as the tables stand side by side. With 3 readings and,
    // say, 2 rows it would be 1335 + 255 + 170 = 1760.
    const VodaItems& water = house.water(0);
    // 3 cold readings against 2 hot; one row in each table.
    EXPECT_EQ(VyskaVoda(1, 0, house.model->ypx, house.model->NajomniciList, house.model->VodaList),
              1335 + 85 * 3 + 85 * int(std::max(std::count_if(water.vyuct.begin(), water.vyuct.end(),
                                                                [](const TMeracVyuct& r) { return r.druh == 1; }),
                                                  std::count_if(water.vyuct.begin(), water.vyuct.end(),
                                                                [](const TMeracVyuct& r) { return r.druh == 2; }))));
    // A flat index of -1 has no block and so no height.
    EXPECT_EQ(VyskaVoda(1, -1, house.model->ypx, house.model->NajomniciList, house.model->VodaList), 0);
}

TEST(MeterReadingsTables, SelectionNumberingAndHeight)
{
    TYpx ypx;
    // The data year, to which the fourth case below is clipped.
    ypx.rok = 2012;
    VodaItems items;
    items.AddStav(fixtures::reading(day(2012, 1, 1), 1, QStringLiteral("C1"), 1, 12.5, 2));
    items.AddStav(fixtures::reading(day(2012, 1, 2), 1, QStringLiteral("C2"), 1, 1.0, 2));
    // A start reading from the year before. It is listed in all four cases, whatever the period.
    items.AddStav(fixtures::reading(day(2011, 6, 1), 1, QStringLiteral("C3"), 1, 0.0, 1));
    // Half a day is added to the date, so comparing it for equality with 31 December does not
    // match.
    items.AddStav(fixtures::reading(day(2012, 12, 31) + 0.5, 1, QStringLiteral("C4"), 1, 3.0, 2));
    items.AddStav(fixtures::reading(day(2012, 4, 1), 1, QStringLiteral("H1"), 2, 4.0, 2));
    // Kind 3 belongs to neither the cold nor the hot table, and none of the cases lists it.
    items.AddStav(fixtures::reading(day(2012, 4, 1), 1, QStringLiteral("Z1"), 3, 4.0, 2));

    TOdpisSetup setup;
    setup.left = 300;
    setup.pad = 30;
    setup.secondTable = 2150;
    setup.width = 4270;
    setup.rowFont = 75;
    setup.headingFont = 90;
    setup.rowStep = 85;
    setup.titleBand = 105;
    setup.headingBand = 120;
    // The height above the first row: titleBand and headingBand from the setup plus 6 and 30, in
    // all 261.
    const int head = 105 + 6 + 120 + 30;

    // The settings that vary between runs, and the serials expected in the two tables; -1 stands
    // for a bound that is not set.
    struct Case {
        bool startAndEnd;
        double from, to;
        QStringList listed;
    };
    const Case cases[] = {
        {false, -1.0, -1.0, {"C1", "C2", "C3", "C4", "H1"}},
        {true, -1.0, -1.0, {"C1", "C3"}},               // 1 January and a start reading; C4 has a time of day
        {true, day(2012, 4, 1), -1.0, {"C3", "H1"}},   // the period's first day
        {true, day(2011, 10, 1), -1.0, {"C1", "C3"}},  // clipped to the data year
    };
    for (const Case& c : cases) {
        // The same setup is reused and only these three fields change, so the geometry is equal in
        // all cases.
        setup.startAndEnd = c.startAndEnd;
        setup.from = c.from;
        setup.to = c.to;
        TRecordingCanvas canvas;
        // Returns the y below the table, so subtracting the start of 1000 gives the height used.
        // The separate estimate has to agree with it, or page breaks decided from the estimate
        // would be wrong.
        const int bottom = PrintOdpisVodomerov(1000, 0, ypx, &items, &canvas, setup);
        const QStringList texts = recordedpages::texts(canvas.pages().at(0));
        for (const QString serial : {"C1", "C2", "C3", "C4", "H1", "Z1"})
            EXPECT_EQ(texts.contains(serial), c.listed.contains(serial)) << serial.toStdString();
        EXPECT_EQ(bottom - 1000, VyskaOdpisVodomerov(0, &items, ypx, setup));
        const int cold = int(std::count_if(c.listed.begin(), c.listed.end(),
                                           [](const QString& s) { return s.startsWith('C'); }));
        const int hot = int(c.listed.size()) - cold;
        // The longer side decides the height. The first case lists 4 cold and 1 hot: 261 + 85 * 4
        // = 601. The second lists 2 and 0: 261 + 170 = 431.
        EXPECT_EQ(bottom - 1000, head + 85 * std::max(cold, hot));
        EXPECT_TRUE(texts.contains(QStringLiteral("1.")));
        // The notice fills a side that has no readings, here the hot one in the second and fourth
        // cases.
        EXPECT_EQ(texts.contains(QStringLiteral("Neboli zadané žiadne údaje")), hot == 0 || cold == 0);
    }
    TRecordingCanvas canvas;
    // Without items nothing is drawn: the position comes back unchanged and the estimate is 0.
    EXPECT_EQ(PrintOdpisVodomerov(500, 0, ypx, nullptr, &canvas, setup), 500);
    EXPECT_EQ(VyskaOdpisVodomerov(0, nullptr, ypx, setup), 0);
    // An index of -1 is treated differently from missing items: the head is drawn with one row for
    // the notice, ending at 500 + 261 + 85 = 846.
    EXPECT_EQ(PrintOdpisVodomerov(500, -1, ypx, &items, &canvas, setup), 500 + head + 85);
    EXPECT_TRUE(canvas.pages().at(0).find(QStringLiteral("Žiadne záznamy sa nenašli")));
}

TEST(WaterBillingPrint, PrintedToPdfReadsBackWithItsFigures)
{
    WaterHouse house(2);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("voda.pdf"));
    // Writes the file directly, without any dialog, so this test needs no scripts and does not
    // depend on installed printers.
    ASSERT_TRUE(printframe::printToPdf(
        file, [&](TPrintJob& job) { drawWaterBilling(job, 0, 2, {}, house.data()); }, QStringLiteral("Voda")));
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_TRUE(pdf.loaded);
    ASSERT_EQ(pdf.pages.size(), 1);
    const QString text = pdf.pages.at(0);
    EXPECT_TRUE(text.contains(QStringLiteral("VYÚČTOVANIE NÁKLADOV")));
    EXPECT_TRUE(text.contains(QStringLiteral("Meno Vlastník 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Spolu k vyúčtovaniu:")));
    TMeracVyuct total;
    total.druh = 1;
    // The second flat's total, so the figure looked for comes from the later block.
    house.water(1).SumaVyuct(total, false, house.model->ypx);
    // Here the search runs inside the text of the whole page, so a plain number with two decimals
    // is enough.
    EXPECT_TRUE(text.contains(numfmt::formatFloat(QStringLiteral("##0.00"), total.naklady))) << text.toStdString();
}
