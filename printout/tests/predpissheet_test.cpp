// The prescription sheet: the flats' rows and item columns against the
// stored prescriptions, the columns continued in further blocks, and the
// data problems refused before the job.
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/text/numfmt.h"
#include "common/ui/filedialogs.h"
#include "folo/tfolo.h"
#include "mesgo/scripteddialogs.h"
#include "printout/predpissheet.h"
#include "printout/printframe.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/printout/recordedpages.h"

#include <QTemporaryDir>
#include <map>
#include <gtest/gtest.h>

using fixtures::day;

namespace {

QString amount(double value) { return numfmt::formatFloat(QStringLiteral("0.00"), value); }

struct SheetHouse {
    explicit SheetHouse(int owners) : model(fixtures::prescriptionHouse(owners)) {}
    TPredpisPrintData data() const
    {
        return TPredpisPrintData{model->ypx, model->NajomniciList, model->PredpisyList, model->konstanty.get(),
                                 &footer, 0.0};
    }
    std::vector<TRecordedPage> sheet() const
    {
        const TPredpisPrintData d = data();
        return printframe::layOut(
            [&](TPrintJob& job) { drawPredpisSheet(job, day(2016, 1, 1), QStringLiteral("1.1.2016"), d); }, 600, 600,
            printframe::a4PrintableSize(600, 600));
    }
    std::unique_ptr<YpxModel> model;
    TFolo footer;
};

// The texts on the line of a text, left to right.
QStringList line(const TRecordedPage& page, const TRecordedOp& at)
{
    std::vector<const TRecordedOp*> ops;
    for (const TRecordedOp& op : page.ops)
        if (op.kind == TRecordedOp::Text && op.y == at.y)
            ops.push_back(&op);
    std::sort(ops.begin(), ops.end(), [](auto* a, auto* b) { return a->x < b->x; });
    QStringList out;
    for (auto* op : ops)
        out << op->text;
    return out;
}

} // namespace

TEST(PredpisSheet, RowsHoldTheTotalAndEachItemsAmount)
{
    const SheetHouse house(9);
    const std::vector<TRecordedPage> pages = house.sheet();
    ASSERT_EQ(pages.size(), 1u);
    const TRecordedPage& page = pages[0];
    EXPECT_TRUE(page.find(QStringLiteral(" - Predpis záloh a poplatkov (1.1.2016)"), true));
    // Columns: the total, then cold water, administration, repair fund.
    const TRecordedOp* meno = page.find(QStringLiteral("Meno"));
    ASSERT_TRUE(meno);
    for (const char* caption : {"Spolu", "Studená", "voda", "Správa", "Fond opráv"})
        EXPECT_TRUE(page.find(QString::fromUtf8(caption))) << caption;
    EXPECT_FALSE(page.find(QStringLiteral("4 - Vlastník 4"))) << "no prescription of that day";
    for (int flat : {1, 2, 3, 5, 6, 7, 8, 9}) {
        const TRecordedOp* row = page.find(QStringLiteral("%1 - Vlastník %1").arg(flat));
        ASSERT_TRUE(row) << flat;
        const double administration = flat == 8 ? 7.5 : 5.5;
        const double fund = flat % 3 == 0 ? 20.0 : 0.0;
        const QStringList expected{QStringLiteral("%1 - Vlastník %1").arg(flat),
                                   amount(2 * (10.0 + flat) + administration + fund), amount(2 * (10.0 + flat)),
                                   amount(administration), amount(fund)};
        EXPECT_EQ(line(page, *row), expected) << flat;
    }
    // Two entrances, each with its address line.
    EXPECT_EQ(recordedpages::texts(page).count(QStringLiteral(" 1")), 1);
    EXPECT_EQ(recordedpages::texts(page).count(QStringLiteral(" 2")), 1);
}

// Each cell is the owner's month of the item (the water is 2 m3 at 10 + the
// flat's number a month, not that unit price), taken from the item of its
// own column: flat 2's "Správa" filed under another group shows there only.
// So every row's cells add up to its "Spolu".
TEST(PredpisSheet, CellsAreTheMonthOfTheirOwnColumnsItemAndAddUpToTheTotal)
{
    SheetHouse house(3);
    for (const auto& p : house.model->PredpisyList)
        if (p->id == house.model->NajomniciList.Items(1)->id)
            p->skupiny[1].nazov = QStringLiteral("Iné");
    const std::vector<TRecordedPage> pages = house.sheet();
    ASSERT_EQ(pages.size(), 1u);
    const TRecordedPage& page = pages[0];
    EXPECT_EQ(recordedpages::texts(page).count(QStringLiteral("Správa")), 4); // two columns, two entrances
    const QString zero = amount(0.0);
    const std::map<int, QStringList> expected{
        {1, {amount(27.5), amount(22.0), amount(5.5), zero, zero}},
        {2, {amount(29.5), amount(24.0), zero, amount(5.5), zero}},
        {3, {amount(51.5), amount(26.0), amount(5.5), zero, amount(20.0)}},
    };
    for (const auto& [flat, cells] : expected) {
        const TRecordedOp* row = page.find(QStringLiteral("%1 - Vlastník %1").arg(flat));
        ASSERT_TRUE(row) << flat;
        QStringList line = ::line(page, *row);
        line.removeFirst();
        EXPECT_EQ(line, cells) << flat;
        double sum = 0.0;
        for (int k = 1; k < line.size(); ++k)
            sum += numfmt::toDouble(line[k]);
        EXPECT_NEAR(sum, numfmt::toDouble(line[0]), 0.005) << flat;
        // The stored amount of the water is its unit price.
        EXPECT_FALSE(line.contains(amount(10.0 + flat))) << flat;
    }
}

TEST(PredpisSheet, ColumnsThatDoNotFitGoOnInFurtherBlocksEachOnce)
{
    SheetHouse house(5);
    Predpis& first = *house.model->PredpisyList.Items(0);
    std::vector<PolozkaPredpisu> items;
    for (int i = 1; i <= 25; ++i)
        items.push_back(fixtures::item(QStringLiteral("Položka %1").arg(i), 1, -1, 1, double(i)));
    first.skupiny.push_back(fixtures::group(QStringLiteral("Iné"), items));
    const std::vector<TRecordedPage> pages = house.sheet();
    const QStringList texts = recordedpages::texts(pages);
    for (int i = 1; i <= 25; ++i)
        EXPECT_EQ(texts.count(QStringLiteral("Položka %1").arg(i)), 2) << i << " once per entrance";
    // The total only in the first block of each range.
    EXPECT_EQ(texts.count(QStringLiteral("Spolu")), 2);
    // Every flat's row repeats in each block of its range.
    const int blocks = texts.count(QStringLiteral("1 - Vlastník 1"));
    EXPECT_GE(blocks, 2);
    EXPECT_EQ(texts.count(QStringLiteral("2 - Vlastník 2")), blocks);
    EXPECT_TRUE(texts.contains(amount(25.0)));
}

TEST(PredpisSheet, DataProblemsAreReportedBeforeTheJobAndPdfReadsBack)
{
    SheetHouse house(6);
    {
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        PrintPredpPlachta(nullptr, printframe::kPrint, QStringLiteral("nie je dátum"), house.data());
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("nie je dátum")));
        SheetHouse none(0);
        PrintPredpPlachta(nullptr, printframe::kPrint, QStringLiteral("1.1.2016"), none.data());
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[1].caption, QStringLiteral("Chyba!"));
        EXPECT_TRUE(files.requests().empty());
    }
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plachta.pdf"));
    const TPredpisPrintData d = house.data();
    ASSERT_TRUE(printframe::printToPdf(
        file, [&](TPrintJob& job) { drawPredpisSheet(job, day(2016, 1, 1), QStringLiteral("1.1.2016"), d); }));
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_TRUE(pdf.loaded);
    ASSERT_EQ(pdf.pages.size(), 1);
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("6 - Vlastník 6")));
    EXPECT_TRUE(pdf.pages[0].contains(amount(2 * 16.0 + 5.5 + 20.0)));
}
