// The summary of advance items and the rich-text listing, laid out on
// recorded pages and printed to PDF.
#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/ui/filedialogs.h"
#include "mesgo/scripteddialogs.h"
#include "printout/printframe.h"
#include "printout/richedit.h"
#include "printout/sumarzaloh.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/printout/recordedpages.h"
#include "testsupport/printout/samplehouse.h"
#include "testsupport/fixtures/records.h"

#include <QFileInfo>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// Lays the summary out on recorded pages with no printer involved. The data struct holds plain
// pointers to the items and the two fixtures, and the lambda captures it by reference, so drawing
// has to be over when layOut returns; callers may therefore pass a temporary TPredpis. The dpi is
// used for both directions.
std::vector<TRecordedPage> summary(const TPredpis& items, int dpi = 600)
{
    static const TYpx ypx = samplehouse::association();
    // Flats 3, 1 and 24 are given out of order, and the page is expected to show them as the range
    // "1 - 24".
    static const NajomnikList owners = fixtures::ownersOfFlats({3, 1, 24});
    const TSumarZaloh data{QStringLiteral("1.1.2024 - 31.12.2024"), &items, &ypx, &owners, TSumy{1.0, 70552.45}};
    return printframe::layOut([&](TPrintJob& job) { drawSumarZaloh(job, data); }, dpi, dpi);
}

} // namespace

// Checks one page of the sample summary at 600 dpi: the fixed texts, the running numbers, the
// units, and where the amounts end. QStringList compares whole strings, so each expected text must
// have been drawn as one operation.
TEST(AdvanceSummary, PartsNumbersUnitsAndTotal)
{
    const auto pages = summary(samplehouse::advanceSummary());
    ASSERT_EQ(pages.size(), 1u);
    const QStringList texts = recordedpages::texts(pages[0]);
    for (const char* expected : {"SVB Pod Hájom", "SUMÁR ZÁLOH POLOŽIEK PREDPISU", "1.1.2024 - 31.12.2024", "Adresát:",
                                 "1 - 24", "Zálohové platby", "Platby do fondu opráv", "Ostatné platby",
                                 "Mimoriadne náklady", "REKAPITULÁCIA ZÁLOH", "- 1 -",
                                 "Spoločenstvo vlastníkov bytov Pod Hájom, Hájová 12, 010 01 Žilina"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    // Advance items first (numbers 1 to 8), then the repair fund as 9.
    const TRecordedOp* fund = pages[0].find(QStringLiteral("Fond opráv"));
    // A number and its item are separate text operations; an equal y is what shows that they share
    // a row.
    const TRecordedOp* nine = pages[0].find(QStringLiteral("9."));
    ASSERT_TRUE(fund && nine);
    EXPECT_EQ(fund->y, nine->y);
    EXPECT_GT(fund->y, pages[0].find(QStringLiteral("Platby do fondu opráv"))->y);
    // Only advance items carry a unit: the lift's "osm", not the fund's "m".
    EXPECT_TRUE(pages[0].find(QStringLiteral("osm")));
    // The count matches whole texts, so the "m" inside "osm" does not add to it.
    EXPECT_EQ(texts.count(QStringLiteral("m")), 4); // heating (UP), two waters, cleaning
    // The all-zero extraordinary item is left out and takes no number.
    EXPECT_FALSE(texts.contains(QStringLiteral("Nevyčerpaná rezerva")));
    // Numbering runs on across the parts: 8 advance items, the fund as 9, and 12 as the last. A
    // number spent on the omitted item would bring up a 13.
    EXPECT_TRUE(texts.contains(QStringLiteral("12.")));
    EXPECT_FALSE(texts.contains(QStringLiteral("13.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("0,00 €")));
    // The total is the figure handed over in TSumy, not a sum made here. Its thousands separator
    // may be a plain or a no-break space, and both are accepted.
    EXPECT_TRUE(texts.contains(QStringLiteral("70 552,45 €")) || texts.contains(QString::fromUtf8("70\u00a0552,45 €")))
        << texts.join(QLatin1Char('|')).toStdString();
    // Amounts end at 4250 units from the left margin.
    const TRecordedOp* amount = pages[0].find(QStringLiteral("18240,50 €"));
    ASSERT_TRUE(amount);
    // Amounts are right-aligned, so the right edge is compared: 300 for the margin plus 4250 gives
    // 4550, whatever the length of the figure.
    EXPECT_EQ(amount->right(), 300 + 4250);
}

// The lift and the cesspool are prescribed as advances: listed with the
// other advance items, so that the rows add up to "Zálohy spolu", which the
// house overview sums over every item.
TEST(AdvanceSummary, LiftAndCesspoolAreListedAndTheRowsAddUpToTheTotal)
{
    TPredpis items = samplehouse::advanceSummary();
    PolozkaPredpisu lift;
    lift.nazov = QStringLiteral("Prevádzka výťahu");
    lift.typ = 9;
    lift.mj = 5;
    lift.suma = 1195.20;
    // Copied from the lift so that fields not set below are equal in both items.
    PolozkaPredpisu cesspool = lift;
    cesspool.nazov = QStringLiteral("Ťahanie žumpy");
    cesspool.typ = 10;
    cesspool.mj = 4;
    cesspool.suma = 486.00;
    items.AddPolozka(0, lift);
    items.AddPolozka(0, cesspool);
    // Summed only after both items are in, so it includes their 1195.20 + 486.00 = 1681.20. If
    // drawing left them out, the printed rows would fall short by that much.
    double total = 0.0;
    for (const Group& g : items.skupiny)
        for (const PolozkaPredpisu& p : g.polozky)
            total += p.suma;

    static const TYpx ypx = samplehouse::association();
    static const NajomnikList owners = fixtures::ownersOfFlats({3, 1, 24});
    const TSumarZaloh data{QStringLiteral("1.1.2024 - 31.12.2024"), &items, &ypx, &owners, TSumy{1.0, total}};
    const auto pages = printframe::layOut([&](TPrintJob& job) { drawSumarZaloh(job, data); });
    ASSERT_EQ(pages.size(), 1u);
    const TRecordedOp* advances = pages[0].find(QStringLiteral("Zálohové platby"));
    const TRecordedOp* fund = pages[0].find(QStringLiteral("Platby do fondu opráv"));
    ASSERT_TRUE(advances && fund);
    // y grows down the page, so a row of the advance part lies below its heading and above the
    // heading of the repair fund.
    for (const QString& name : {lift.nazov, cesspool.nazov}) {
        const TRecordedOp* row = pages[0].find(name);
        ASSERT_TRUE(row) << name.toStdString();
        EXPECT_GT(row->y, advances->y);
        EXPECT_LT(row->y, fund->y);
    }
    double rows = 0.0;
    double printedTotal = 0.0;
    const TRecordedOp* totalLabel = pages[0].find(QStringLiteral("Zálohy spolu"));
    ASSERT_TRUE(totalLabel);
    for (const TRecordedOp* op : pages[0].texts()) {
        // Amounts are recognised by their right edge at 4550 and the euro ending; other texts are
        // passed over.
        if (op->right() != 300 + 4250 || !op->text.endsWith(QStringLiteral(" €")))
            continue;
        QString figure = op->text.chopped(2);
        figure.remove(QLatin1Char(' ')).remove(QChar(0x00a0)).replace(QLatin1Char(','), QLatin1Char('.'));
        (op->y == totalLabel->y ? printedTotal : rows) += figure.toDouble();
    }
    EXPECT_NEAR(printedTotal, total, 0.005); // found, and read as printed
    EXPECT_NEAR(rows, total, 0.005);
}

// At 300 dpi positions are half of those at 600, which is why the expected ones are multiplied by
// 0.5f. Three pages or more ensure that there is a middle page as well as a first and a last.
TEST(AdvanceSummary, LongTableContinuesOnNewPagesWithItsHeader)
{
    const auto pages = summary(samplehouse::advanceSummary(12), 300);
    ASSERT_GE(pages.size(), 3u);
    int rows = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(pages[p].find(QStringLiteral("- %1 -").arg(p + 1))) << p;
        EXPECT_TRUE(pages[p].find(QStringLiteral("Názov položky"))) << p;
        for (const TRecordedOp* op : pages[p].texts()) {
            // Nothing below the page number's line.
            EXPECT_LE(op->y, int(6400 * 0.5f)) << op->text.toStdString();
            // Rows are counted by their number, a text ending in a full stop at x 160. The column
            // heading "P.č." ends the same way and must be excluded, or each page would add one.
            if (op->text != QStringLiteral("P.č.") && op->text.endsWith(QLatin1Char('.'))
                && op->x == int(320 * 0.5f))
                ++rows;
        }
    }
    // The sample has 12 numbered rows, and the argument 12 repeats them to 144.
    EXPECT_EQ(rows, 12 * 12); // no row lost
    EXPECT_TRUE(pages.back().find(QStringLiteral("Zálohy spolu")));
}

// An empty summary is refused once the output has been chosen, whether the
// choice was made or cancelled; no file is written.
TEST(AdvanceSummary, EmptySummaryIsRefusedAfterThePrintDialog)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    const TYpx ypx = samplehouse::association();
    TPredpis empty;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sumar.pdf"));
    for (const bool chosen : {true, false}) {
        // Both scripts are made anew for each round, so the counts below belong to one call only.
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        if (chosen)
            files.choose(file);
        else
            files.cancel();
        PrintSumarZaloh(QStringLiteral("x"), &empty, ypx, nullptr, TSumy{});
        // Exactly one file request, with its scripted answer used up, shows that the output was
        // asked for before the refusal.
        EXPECT_EQ(files.requests().size(), 1u) << chosen;
        EXPECT_EQ(files.remaining(), 0) << chosen;
        ASSERT_EQ(dialogs.shown().size(), 1u) << chosen;
        EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("Predpis nájomného nie je možné vytlačiť."));
        EXPECT_FALSE(QFileInfo::exists(file)) << chosen;
    }
}

// Runs the whole way to a real PDF and reads its text back. The file choice is scripted before
// printing starts, and no owners are passed.
TEST(AdvanceSummary, PrintedToPdfWithoutPrinter)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sumar.pdf"));
    filedialogs::Scripted files;
    files.choose(file);
    const TYpx ypx = samplehouse::association();
    const TPredpis items = samplehouse::advanceSummary();
    PrintSumarZaloh(QStringLiteral("1.1.2024 - 31.12.2024"), &items, ypx, nullptr, TSumy{0, 12.5});
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_EQ(pdf.pages.size(), 1);
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("SUMÁR ZÁLOH POLOŽIEK PREDPISU")));
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("Výmena vchodových dverí")));
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("Zálohy spolu")));
}

// Pins the listing's geometry. Lines are 85 apart: the first page holds 70, from 510 to 6375,
// under the title; the second starts at 300 without a title and holds 72, down to 6335. Of 150
// lines, 8 are left for the third.
TEST(RichText, TitleRuleAndLinesAt600Dpi)
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Chyba %1: byt č. %1 nemá predpis").arg(i);
    const auto pages = printframe::layOut(
        [&](TPrintJob& job) { drawRichEdit(job, lines, QStringLiteral("Chyby - výpočet vyúčtovania")); });
    ASSERT_EQ(pages.size(), 3u);
    const TRecordedOp* title = pages[0].find(QStringLiteral("Chyby - výpočet vyúčtovania"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->y, 300);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.height, 100);
    // The rule is the second operation, drawn straight after the title.
    const TRecordedOp& rule = pages[0].ops.at(1);
    EXPECT_EQ(rule.kind, TRecordedOp::Line);
    EXPECT_EQ(rule.y, 422);
    EXPECT_EQ(rule.x2 - rule.x, 4300);
    EXPECT_EQ(rule.pen.width, 3);
    // The colon and space keep "Chyba 10" and its like from matching.
    EXPECT_EQ(pages[0].find(QStringLiteral("Chyba 1: "), true)->y, 510);
    EXPECT_EQ(pages[0].texts().size(), 1u + 70);
    EXPECT_EQ(pages[0].texts().back()->y, 6375);
    EXPECT_EQ(pages[1].texts().size(), 72u);
    EXPECT_EQ(pages[1].texts().front()->y, 300);
    EXPECT_EQ(pages[1].texts().back()->y, 6335);
    EXPECT_EQ(pages[2].texts().front()->font.height, 80);
    EXPECT_FALSE(pages[2].texts().front()->font.bold);
}

// Tests the page break at its boundary: 70 lines just fill the first page, and the 71st opens
// another. With no lines at all the title still gets its page.
TEST(RichText, ExactFitLeavesNoEmptyPageAndEmptyTextOnePage)
{
    const auto listing = [](int count) {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << QStringLiteral("riadok");
        return printframe::layOut([&](TPrintJob& job) { drawRichEdit(job, lines, QStringLiteral("T")); });
    };
    EXPECT_EQ(listing(70).size(), 1u);
    EXPECT_EQ(listing(71).size(), 2u);
    const auto empty = listing(0);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_TRUE(empty[0].find(QStringLiteral("T")));
}

// The caption given to PrintRichEdit must arrive as the title in the PDF's own properties, besides
// the text on the page.
TEST(RichText, PrintedDocumentNamesTheJob)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("chyby.pdf"));
    filedialogs::Scripted files;
    files.choose(file);
    QTextDocument text;
    text.setPlainText(QStringLiteral("Byt 1: chýba odpočet vodomeru\nByt 2: záporná spotreba"));
    PrintRichEdit(nullptr, 1, text, QStringLiteral("Chyby - test predpisov"));
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_EQ(pdf.pages.size(), 1);
    EXPECT_EQ(pdf.title, QStringLiteral("Chyby - test predpisov"));
    // The second paragraph is the one looked for, so stopping after the first line would fail.
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("Byt 2: záporná spotreba")));
}
