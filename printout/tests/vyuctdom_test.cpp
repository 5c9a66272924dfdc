// The house billing summary: laid out on recorded pages, and printed to PDF
// and read back, a house long enough for three pages included.
#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/model/predpis.h"
#include "common/ui/filedialogs.h"
#include "mesgo/scripteddialogs.h"
#include "printout/printframe.h"
#include "printout/vyuctdom.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/printout/recordedpages.h"
#include "testsupport/printout/samplehouse.h"
#include "testsupport/printout/printers.h"
#include "testsupport/fixtures/records.h"

#include <QFile>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <gtest/gtest.h>

namespace {

// The sample house's items as a billing sums them: unit prices, house
// quantities and costs; each name tagged with its round ("#3-5": round 3,
// item 5) so that every printed row can be told apart.
TPredpis billedHouse(int rounds = 1)
{
    // Works on a copy of the sample summary and fills in only the figures a billing adds; an item
    // of typ 100 leaves the loop early and keeps the figures advanceSummary gave it.
    TPredpis items = samplehouse::advanceSummary(rounds);
    int round = 0;
    for (Group& g : items.skupiny) {
        ++round;
        int n = 0;
        for (PolozkaPredpisu& p : g.polozky) {
            // Counted before the typ 100 skip, so the number in the tag and the quantity 10 * n
            // follow the item's position in its group, skipped items included.
            ++n;
            // With one round the names stay bare, so tests can look a row up by its exact name,
            // such as "Fond opráv".
            if (rounds > 1)
                p.nazov += QStringLiteral(" #%1-%2").arg(round).arg(n);
            if (p.typ == 100)
                continue;
            // Costs are nine tenths of the advances, so a row's difference is a tenth of its suma.
            // The quantity is at least 10 because n starts at 1, which keeps the unit price
            // division below away from zero. For n = 2 and suma 100: naklady 90, zaloha 20, datum
            // 4.5.
            p.naklady = p.suma * 0.9;
            p.zaloha = 10.0 * n;
            p.datum = p.naklady / p.zaloha;
        }
    }
    return items;
}

// Owns what the page data refers to. The data holds addresses of ypx, owners and billings, so a
// Printed object has to stay alive while layOut or PrintVyuctDom runs.
struct Printed {
    TYpx ypx = samplehouse::association();
    NajomnikList owners = fixtures::ownersOfFlats({1, 2, 24});
    PredpisList billings;

    std::vector<TRecordedPage> layOut(const TPredpis& items, int dpi = 600)
    {
        // The first sum, 310.25, comes out as the overpayments and the second, 120.5, as the
        // arrears. The recapitulation prints them in the opposite order.
        const THouseSummaryPage data{QStringLiteral("20.1.2025"), &items, &ypx, &owners, &billings, TSumy{310.25, 120.5}};
        return printframe::layOut([&](TPrintJob& job) { drawVyuctDom(job, data); }, dpi, dpi);
    }
};

using printers::noPrinters;

} // namespace

TEST(HouseBillingSummary, HeaderPricesSectionsAndRecapitulation)
{
    // Compares single texts and their coordinates on one recorded page, laid out at the default
    // 600 dpi. The positions expected below hold for that resolution only.
    Printed printed;
    TPredpis items = billedHouse();
    // The cold water's price not set: "-" in its row; heat for hot water
    // at a price of 0 still shows it.
    items.skupiny[0].polozky[2].datum = -1.0;
    // These prices are set after billedHouse() because it computes datum for the items and would
    // overwrite them.
    items.skupiny[0].polozky[1].datum = 0.0;
    items.skupiny[0].polozky[1].mj = 4;
    const auto pages = printed.layOut(items);
    // Fatal on purpose: everything below reads pages[0].
    ASSERT_EQ(pages.size(), 1u);
    const QStringList texts = recordedpages::texts(pages[0]);
    for (const char* expected :
         {"SVB Pod Hájom", "Vyúčtovanie - (SUMÁR DOMU)", "skutočných nákladov za služby spojené s bývaním",
          "Dátum vytvorenia:", "20.1.2025 (Rok 2024)", "Adresát:", "Byty:", "1 - 24", "Osobomesiace domu:",
          "Teplo na ÚK", "Teplo na TÚV", "Voda - TÚV", "Voda - SV", "P.č.", "Názov položky", "€/MJ", "Počet", "MJ/dom",
          "Náklady", "Zálohové", "Skutočné", "Rozdiel", "Zálohové platby", "Platby do fondu opráv", "Ostatné platby",
          "Mimoriadne náklady", "REKAPITULÁCIA VYÚČTOVANIA", "Nedoplatky spolu", "Preplatky spolu", "- 1 -"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;

    // Eight advance items, the fund as 9., three more; the all-zero
    // extraordinary item is left out and takes no number.
    EXPECT_TRUE(texts.contains(QStringLiteral("12.")));
    EXPECT_FALSE(texts.contains(QStringLiteral("13.")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Nevyčerpaná rezerva")));
    const TRecordedOp* fund = pages[0].find(QStringLiteral("Fond opráv"));
    ASSERT_TRUE(fund);
    EXPECT_EQ(pages[0].find(QStringLiteral("9."))->y, fund->y);

    // A row: advances, costs and the difference at their right edges.
    const TRecordedOp* advances = pages[0].find(QStringLiteral("18240,50 €"));
    // The three figures belong to one item: 18240.50 * 0.9 = 16416.45, and 18240.50 - 16416.45 =
    // 1824.05.
    const TRecordedOp* costs = pages[0].find(QStringLiteral("16416,45 €"));
    const TRecordedOp* difference = pages[0].find(QStringLiteral("1824,05 €"));
    ASSERT_TRUE(advances && costs && difference);
    // Amounts are checked by their right edge, since the left one moves with the number of digits.
    // The column offsets are counted from x = 300, so this column ends at 3560.
    EXPECT_EQ(advances->right(), 300 + 3260);
    EXPECT_EQ(costs->right(), 300 + 3750);
    EXPECT_EQ(difference->right(), 300 + 4270);
    EXPECT_TRUE(difference->font.bold);
    // Equal y shows that the amounts stand in the same row and were not picked up from different
    // items.
    EXPECT_EQ(advances->y, difference->y);

    // The unset price prints "-" in the table, the zero price 0,00 in the
    // band and in the table.
    const TRecordedOp* cold = pages[0].find(QStringLiteral("Studená voda"));
    ASSERT_TRUE(cold);
    // A "-" alone says little about where it was printed, so the loop asks for all three at once:
    // the cold water row's y, the exact text, and the right edge of the price column at 2650.
    bool dash = false;
    for (const TRecordedOp* op : pages[0].texts())
        if (op->y == cold->y && op->text == QStringLiteral("-") && op->right() == 300 + 2350)
            dash = true;
    EXPECT_TRUE(dash);
    // QStringList::contains compares whole strings, so "0,00 €/" and "0,00" must be two separate
    // texts on the page; neither check can be met by the other's text.
    EXPECT_TRUE(texts.contains(QStringLiteral("0,00 €/")));
    EXPECT_TRUE(texts.contains(QStringLiteral("0,00")));

    // The recapitulation: arrears first, then overpayments.
    const TRecordedOp* arrears = pages[0].find(QStringLiteral("120,50 €"));
    const TRecordedOp* over = pages[0].find(QStringLiteral("310,25 €"));
    ASSERT_TRUE(arrears && over);
    // The recapitulation amounts end at the same edge as the difference column, 4570.
    EXPECT_EQ(arrears->right(), 300 + 4270);
    EXPECT_EQ(arrears->y, pages[0].find(QStringLiteral("Nedoplatky spolu"))->y);
    // y grows down the page, so the smaller value is the line printed higher up.
    EXPECT_LT(arrears->y, over->y);
}

TEST(HouseBillingSummary, LongHouseBreaksPagesWithTheHeadOnEachAndNoRowOffThePage)
{
    Printed printed;
    // Twelve rounds at 300 dpi also exercise the scaling: positions are half of those at 600 dpi.
    const auto pages = printed.layOut(billedHouse(12), 300);
    ASSERT_GE(pages.size(), 2u);
    int rows = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(pages[p].find(QStringLiteral("Názov položky"))) << p;
        EXPECT_TRUE(pages[p].find(QStringLiteral("- %1 -").arg(p + 1))) << p;
        for (const TRecordedOp* op : pages[p].texts()) {
            // The row limit 6400 at 600 dpi becomes 3200 here.
            EXPECT_LE(op->y, int(6400 * 0.5f)) << op->text.toStdString();
            // Only item names carry a "#", so this counts item rows and leaves out headings, sums
            // and page numbers.
            if (op->text.contains(QLatin1Char('#')))
                ++rows;
        }
    }
    // Twelve rounds of twelve printed items, 144 rows in all. The total shows that page breaks
    // neither drop nor add rows overall; the PDF test below checks each name by itself.
    EXPECT_EQ(rows, 12 * 12);
    EXPECT_TRUE(pages.back().find(QStringLiteral("REKAPITULÁCIA VYÚČTOVANIA")));
}

TEST(HouseBillingSummary, ThreePagesPrintedToPdfHoldEveryRowOnceAndTheHeadOnEachPage)
{
    // The test answers a file dialog to choose the PDF, and it is run only on a machine without
    // printers.
    if (!noPrinters())
        GTEST_SKIP() << "this machine has printers";
    Printed printed;
    // Enough rounds for three pages.
    int rounds = 1;
    // The number of rounds is searched for instead of fixed, so a change of row height does not
    // break the test. It is laid out at 600 dpi, one round more at a time.
    while (printed.layOut(billedHouse(rounds)).size() < 3)
        ++rounds;
    // The loop stops at three pages or more; this rules out that one added round jumped from two
    // pages to four.
    ASSERT_EQ(printed.layOut(billedHouse(rounds)).size(), 3u);

    // The directory is deleted with its contents when the test ends, so the PDF has to be read
    // back before that.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sumar-domu.pdf"));
    // Both scripts are set up before the print call: dialogs records the messages shown, files
    // answers the request for a file name.
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    files.choose(file);
    const TPredpis items = billedHouse(rounds);
    PrintVyuctDom(QStringLiteral("20.1.2025"), &items, printed.ypx, &printed.owners, &printed.billings,
                  TSumy{310.25, 120.5});
    // A message here would mean that printing was refused or failed.
    EXPECT_TRUE(dialogs.shown().empty());
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_TRUE(pdf.loaded);
    ASSERT_EQ(pdf.pages.size(), 3);

    std::map<QString, int> seen;
    // The tag is appended to the name after a blank, so it reads back as a word of its own; the
    // anchors demand that the whole word is a tag.
    const QRegularExpression tag(QStringLiteral("^#\\d+-\\d+$"));
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(pdf.pages[p].contains(QStringLiteral("Názov položky"))) << p;
        EXPECT_TRUE(pdf.pages[p].contains(QStringLiteral("Zálohové"))) << p;
        // Poppler reads the page number "- 2 -" without its blanks.
        EXPECT_TRUE(pdf.pages[p].simplified().endsWith(QStringLiteral("-%1-").arg(p + 1))) << p;
        for (const pdftext::Word& w : pdf.words[std::size_t(p)])
            if (tag.match(w.text).hasMatch())
                ++seen[w.text];
    }
    // Twelve printed items a round: the all-zero one is left out.
    EXPECT_EQ(int(seen.size()), rounds * 12);
    // The number of different tags above shows that no row is missing, and a count of 1 for each
    // that none was repeated after a page break.
    for (const auto& [name, count] : seen)
        EXPECT_EQ(count, 1) << name.toStdString();
    EXPECT_TRUE(pdf.pages[2].contains(QStringLiteral("REKAPITULÁCIA VYÚČTOVANIA")));
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("Vyúčtovanie - (SUMÁR DOMU)")));
}

TEST(HouseBillingSummary, EmptySummaryIsRefusedOnlyAfterTheDialogWasConfirmed)
{
    if (!noPrinters())
        GTEST_SKIP() << "this machine has printers";
    Printed printed;
    // A summary with no groups at all, used for both runs below.
    TPredpis empty;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("prazdny.pdf"));
    {
        // First run: the dialog is cancelled. The block ends the life of this script before the
        // second run sets up its own, so the message counts stay apart.
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        files.cancel();
        PrintVyuctDom(QStringLiteral("20.1.2025"), &empty, printed.ypx, &printed.owners, &printed.billings, TSumy{});
        // No message after cancelling shows that the empty summary is examined only once a file
        // has been confirmed.
        EXPECT_TRUE(dialogs.shown().empty());
    }
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    files.choose(file);
    PrintVyuctDom(QStringLiteral("20.1.2025"), &empty, printed.ypx, &printed.owners, &printed.billings, TSumy{});
    // Second run: the same data with a file chosen gives exactly one message, and the check at the
    // end that no file was created.
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_EQ(dialogs.shown()[0].text, emptyVyuctDomText());
    EXPECT_FALSE(QFile::exists(file));
}

TEST(HouseBillingSummary, ADateTextThatIsNoDateEndsInTheFramesMessageAndNoFile)
{
    if (!noPrinters())
        GTEST_SKIP() << "this machine has printers";
    Printed printed;
    // The items are valid, so the print gets past the check for an empty summary and fails on the
    // date text alone.
    const TPredpis items = billedHouse();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("zly.pdf"));
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    files.choose(file);
    PrintVyuctDom(QStringLiteral("Rok 2009"), &items, printed.ypx, &printed.owners, &printed.billings, TSumy{});
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // Only the beginning is compared, which leaves the rest of the message free to describe the
    // cause.
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Počas pokusu o tlač vznikla chyba")))
        << dialogs.shown()[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

// The lift and the cesspool are billed with advances: rows of the advance
// items, with their units, numbered with the others.
TEST(HouseBillingSummary, LiftAndCesspoolAreAdvanceRows)
{
    Printed printed;
    TPredpis items = billedHouse();
    PolozkaPredpisu lift;
    lift.nazov = QStringLiteral("Prevádzka výťahu");
    lift.typ = 9;
    lift.mj = 6;
    // Costs above the advances give a negative difference: 1195.20 - 1250.00 = -54.80.
    lift.suma = 1195.20;
    lift.naklady = 1250.00;
    lift.zaloha = 96.0;
    lift.datum = 13.02;
    // Copied from the lift, with only name, typ and mj changed, so one expected difference serves
    // both rows.
    PolozkaPredpisu cesspool = lift;
    cesspool.nazov = QStringLiteral("Ťahanie žumpy");
    cesspool.typ = 10;
    cesspool.mj = 4;
    // Both go into the first group, whose advance items number eight without them.
    items.AddPolozka(0, lift);
    items.AddPolozka(0, cesspool);
    const auto pages = printed.layOut(items);
    ASSERT_EQ(pages.size(), 1u);
    const TRecordedOp* fundHead = pages[0].find(QStringLiteral("Platby do fondu opráv"));
    ASSERT_TRUE(fundHead);
    for (const QString& name : {lift.nazov, cesspool.nazov}) {
        const TRecordedOp* row = pages[0].find(name);
        ASSERT_TRUE(row) << name.toStdString();
        // Above the fund's heading means inside the advance section.
        EXPECT_LT(row->y, fundHead->y);
        bool unit = false, difference = false;
        for (const TRecordedOp* op : pages[0].texts()) {
            // The unit is recognised by its column, x = 2020, and not by its text, because the two
            // items have different mj values.
            unit = unit || (op->y == row->y && op->x == 300 + 1720);
            difference = difference || (op->y == row->y && op->text == QStringLiteral("-54,80 €"));
        }
        EXPECT_TRUE(unit) << name.toStdString();
        EXPECT_TRUE(difference) << name.toStdString();
    }
    // Fourteen rows now: the fund moves on to 11.
    EXPECT_EQ(pages[0].find(QStringLiteral("11."))->y, pages[0].find(QStringLiteral("Fond opráv"))->y);
}
