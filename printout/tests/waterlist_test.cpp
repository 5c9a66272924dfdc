// The water billing list: the flats' rows and page sums by address group,
// and the house section, against the water lines the water calculation
// gives.
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/typx.h"
#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "folo/tfolo.h"
#include "hydrel/housetotals.h"
#include "printout/printframe.h"
#include "printout/waterlist.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/waterhouse.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/printout/recordedpages.h"
#include "testsupport/printout/printedfigures.h"
#include "ypx/calc/waterbilling.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using fixtures::day;

namespace {

using printedfigures::money;

// Six flats, the first three in entrance 1, the others in entrance 2.
struct WaterListHouse {
    // Flats 0 to 2 get entrance 1 and flats 3 to 5 entrance 2, which gives the grouping tests two
    // equal groups in list order. The sweep then calculates the 2008 rows of each flat.
    WaterListHouse() : model(fixtures::waterHouse(6))
    {
        model->ypx.hlavnaMena = 1;
        for (int i = 0; i < 6; ++i)
            model->NajomniciList.Items(i)->vchod = i < 3 ? 1 : 2;
        VodaSweep sweep(*model, nullptr);
        for (int i = 0; i < 6; ++i)
            sweep.flat(i, day(2008, 1, 1), day(2008, 12, 31));
    }
    TWaterListData data() const
    {
        // Holds the address of footer, so the house must live as long as the data is in use.
        return TWaterListData{model->ypx, model->NajomniciList, model->VodaList, &footer, nullptr};
    }
    // The cost of one flat for one kind, 1 for cold and 2 for hot, from the flat's own SumaVyuct.
    // Tests add these up to get the page sums they expect.
    double total(int flat, int kind) const
    {
        TMeracVyuct row;
        // Must be set before the call, as it selects the rows to be summed.
        row.druh = kind;
        model->VodaList.Items(flat)->SumaVyuct(row, false, model->ypx);
        return row.naklady;
    }
    std::unique_ptr<YpxModel> model;
    TFolo footer;
};

std::vector<TRecordedPage> layOutWaterList(const WaterListHouse& house, const TDelit& options, TSetPrint layout = {})
{
    // The options choose the sections and the grouping; the layout stays at its defaults unless a
    // test passes one.
    return printframe::layOut([&](TPrintJob& job) { drawWaterList(job, options, layout, {}, house.data()); });
}

// The list printed to a PDF file and read back; a file not written reads
// back as not loaded.
pdftext::Document printedWaterList(const WaterListHouse& house, const TDelit& options)
{
    // The directory and the file vanish when the function returns, so the document is read
    // completely before that and handed back by value.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zoznam.pdf"));
    const bool written = printframe::printToPdf(file, [&](TPrintJob& job) {
        drawWaterList(job, options, {}, {}, house.data());
    });
    // Not an ASSERT, because those may only be used in functions returning void. The failure is
    // recorded here, and callers stop on the unloaded document.
    EXPECT_TRUE(written);
    return written ? pdftext::read(file) : pdftext::Document{};
}

} // namespace

TEST(WaterListPrint, FlatRowsAndPageSumsEqualTheFlatsTotals)
{
    WaterListHouse house;
    TDelit options;
    options.flatConsumption = true;
    const std::vector<TRecordedPage> pages = layOutWaterList(house, options);
    ASSERT_EQ(pages.size(), 1u);
    const QStringList texts = recordedpages::texts(pages);
    // Summed from the unrounded totals and formatted only at the end, as a page sum of rounded
    // rows could differ by a cent.
    double cold = 0.0, hot = 0.0;
    for (int flat = 0; flat < 6; ++flat) {
        EXPECT_TRUE(texts.contains(money(house.total(flat, 1)))) << flat;
        EXPECT_TRUE(texts.contains(money(house.total(flat, 2)))) << flat;
        EXPECT_TRUE(texts.contains(QStringLiteral("Meno Vlastník %1").arg(flat + 1)));
        cold += house.total(flat, 1);
        hot += house.total(flat, 2);
    }
    // A single page carries a single sum line, so it has to cover all six flats.
    EXPECT_EQ(texts.count(QStringLiteral("Spolu:")), 1);
    EXPECT_TRUE(texts.contains(money(cold)));
    EXPECT_TRUE(texts.contains(money(hot)));
    EXPECT_TRUE(texts.contains(QStringLiteral("100000-001")));
    EXPECT_TRUE(texts.contains(QStringLiteral("- 1 -")));
}

TEST(WaterListPrint, ByEntranceEachGroupHasItsPageAndSums)
{
    WaterListHouse house;
    TDelit options;
    options.flatConsumption = true;
    options.byEntrance = true;
    const std::vector<TRecordedPage> pages = layOutWaterList(house, options);
    // One page for each of the two entrances, though all six flats fit on one page without
    // grouping.
    ASSERT_EQ(pages.size(), 2u);
    for (int page = 0; page < 2; ++page) {
        const QStringList texts = recordedpages::texts(pages[size_t(page)]);
        double cold = 0.0;
        // Page 0 holds flats 0 to 2 and page 1 flats 3 to 5.
        for (int flat = 3 * page; flat < 3 * page + 3; ++flat) {
            EXPECT_TRUE(texts.contains(QStringLiteral("Meno Vlastník %1").arg(flat + 1)));
            cold += house.total(flat, 1);
        }
        // Only this group's flats are in the sum; one carried over from the page before would not
        // match.
        EXPECT_TRUE(texts.contains(money(cold))) << page;
        EXPECT_TRUE(texts.contains(QStringLiteral("- %1 -").arg(page + 1)));
        EXPECT_TRUE(texts.contains(QStringLiteral(" %1").arg(page + 1)));
    }
}

TEST(WaterListPrint, AFlatWithoutBillingRowsAddsNothing)
{
    WaterListHouse house;
    // Only the billing rows go; the readings stay. The missing rows alone must bring up the
    // notice.
    house.model->VodaList.Items(1)->ClearVyuct();
    TDelit options;
    options.flatConsumption = true;
    const QStringList texts = recordedpages::texts(layOutWaterList(house, options));
    EXPECT_EQ(texts.count(QStringLiteral("Nezadané žiadne údaje")), 1);
    double cold = 0.0;
    // Flat 1 is left out of the expected sum, so any stray figure added for it would show up here.
    for (int flat : {0, 2, 3, 4, 5})
        cold += house.total(flat, 1);
    EXPECT_TRUE(texts.contains(money(cold)));
}

TEST(WaterListPrint, HouseSectionListsTheHouseRowsAndTheirTotals)
{
    WaterListHouse house;
    TDelit options;
    options.houseConsumption = true;
    const std::vector<TRecordedPage> pages = layOutWaterList(house, options);
    ASSERT_EQ(pages.size(), 1u);
    const QStringList texts = recordedpages::texts(pages);
    EXPECT_TRUE(texts.contains(QStringLiteral("Dom")));
    // The flat list's heading must be absent when only the house section is chosen.
    EXPECT_FALSE(texts.contains(QStringLiteral("Byty")));
    // Adds up the flats' water lines for the whole house; the printed totals are compared with
    // sums over this result.
    const VodaItems totals = VCountSpDomu(house.model->VodaList);
    for (int kind : {1, 2}) {
        TMeracVyuct row;
        row.druh = kind;
        totals.SumaVyuct(row, false, house.model->ypx);
        EXPECT_TRUE(texts.contains(money(row.naklady))) << kind;
    }
    // One total line for cold water and one for hot.
    EXPECT_EQ(texts.count(QStringLiteral("Spolu k vyúčtovaniu:")), 2);

    // Following the flat list on the same page when it fits.
    options.flatConsumption = true;
    EXPECT_EQ(layOutWaterList(house, options).size(), 1u);
}

// The house section on a page of its own carries the page's number: 1 when
// the house is listed alone, else the number after the flat list's pages.
// The house on a page of its own carries the page number; so does a house
// after a flat list that printed no flat, and it has the letterhead.
TEST(WaterListPrint, HouseOnAPageOfItsOwnIsNumbered)
{
    // flats and byEntrance set the options, pages is the expected count, and owners set to false
    // empties the list of flats.
    struct Case {
        bool flats;
        bool byEntrance;
        int pages;
        bool owners;
    };
    // The house alone takes 1 page; two entrance pages plus the house make 3; a flat list without
    // owners prints no page, so the house is on page 1 again.
    for (const Case& c : {Case{false, false, 1, true}, Case{true, true, 3, true}, Case{true, false, 1, false}}) {
        // Built anew for each case, because the last one clears the owners.
        WaterListHouse house;
        // A known name, by which the letterhead can be recognised on the last page.
        house.model->ypx.nazov = QStringLiteral("SVB Pod Hájom");
        // Only the owners are removed. The water lines stay in VodaList, so the house section
        // still has something to print.
        if (!c.owners)
            house.model->NajomniciList.Clear();
        TDelit options;
        options.houseConsumption = true;
        options.flatConsumption = c.flats;
        options.byEntrance = c.byEntrance;
        const pdftext::Document pdf = printedWaterList(house, options);
        ASSERT_TRUE(pdf.loaded);
        // Fatal because the loop below indexes the pages up to the expected count.
        ASSERT_EQ(pdf.pages.size(), c.pages) << c.flats;
        // The number ends the page ("- 3 -", read back without its blanks).
        for (int p = 0; p < c.pages; ++p)
            EXPECT_TRUE(pdf.pages[p].contains(QRegularExpression(QStringLiteral("-\\s*%1\\s*-\\s*$").arg(p + 1))))
                << c.flats << " page " << p << ": " << pdf.pages[p].right(120).toStdString();
        EXPECT_TRUE(pdf.pages.back().contains(QStringLiteral("Dom"))) << c.flats;
        EXPECT_TRUE(pdf.pages.back().contains(QStringLiteral("SVB Pod Hájom"))) << c.flats;
    }
}

TEST(WaterListPrint, ManyFlatsBreakPagesWithSumsAndNumbers)
{
    WaterListHouse house;
    // Adds 74 owners to the six, all in entrance 2. No readings or rows are added for them here,
    // so the test is about page breaks and not about amounts.
    for (int i = 6; i < 80; ++i) {
        Najomnik& owner = fixtures::addOwner(house.model->NajomniciList, uint32_t(200000 + i), 1);
        owner.vchod = 2;
        owner.meno = QStringLiteral("Ďalší");
        // The index as surname makes each name unique on the pages, from "Ďalší 6" to "Ďalší 79".
        owner.priezvisko = QString::number(i);
    }
    TDelit options;
    options.flatConsumption = true;
    const std::vector<TRecordedPage> pages = layOutWaterList(house, options);
    ASSERT_GE(pages.size(), 2u);
    QStringList all = recordedpages::texts(pages);
    for (int i = 6; i < 80; ++i)
        EXPECT_EQ(all.count(QStringLiteral("Ďalší %1").arg(i)), 1) << i;
    // Each page has to close with its own sum line and number, the last one included, and keep its
    // texts within the limit.
    for (size_t p = 0; p < pages.size(); ++p) {
        const QStringList texts = recordedpages::texts(pages[p]);
        EXPECT_TRUE(texts.contains(QStringLiteral("Spolu:"))) << p;
        EXPECT_TRUE(texts.contains(QStringLiteral("- %1 -").arg(p + 1))) << p;
        for (const TRecordedOp* op : pages[p].texts())
            EXPECT_LE(op->y, 6450);
    }
}

TEST(WaterListPrint, PrintedToPdfReadsBack)
{
    WaterListHouse house;
    TDelit options;
    // Both sections together, so the flat list and the house section go through the same PDF.
    options.flatConsumption = options.houseConsumption = true;
    const pdftext::Document pdf = printedWaterList(house, options);
    ASSERT_TRUE(pdf.loaded);
    // The pages are joined so that the checks do not depend on which page a text landed on.
    const QString text = pdf.pages.join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("VYÚČTOVANIE VODY")));
    EXPECT_TRUE(text.contains(QStringLiteral("Meno Vlastník 6")));
    // Index 5 is the owner numbered 6, the last flat in the list; the figure is its cold water
    // cost.
    EXPECT_TRUE(text.contains(numfmt::formatFloat(QStringLiteral("##0.00"), house.total(5, 1))));
}
