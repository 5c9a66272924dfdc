// The journal print-outs: the page header and stamp they share, the cash
// book, the bank book, the journal entries on sideways pages and the cash
// vouchers, laid out on recorded pages and printed to PDF and read back.
#include "common/model/typx.h"
#include "common/time/clock.h"
#include "common/ui/filedialogs.h"
#include "kasor/journalbalances.h"
#include "kasor/journalprintrecords.h"
#include "kasor/sumaslovom.h"
#include "mesgo/scripteddialogs.h"
#include "printout/cashvoucher.h"
#include "printout/journalbooks.h"
#include "printout/journalentries.h"
#include "printout/journalpage.h"
#include "printout/printframe.h"
#include "printout/recordingcanvas.h"
#include "testsupport/fixtures/journalfiles.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/printout/recordedpages.h"
#include "testsupport/printout/samplehouse.h"
#include "testsupport/printout/printers.h"

#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using fixtures::SampleJournal;

using printers::noPrinters;

// Holds the program's clock at 5 March 2024, 14:07 for as long as the object lives, so that a
// printed stamp can be compared as fixed text. The reset sits in the destructor because a failed
// ASSERT returns from the test early, and the next test must still find the clock running.
struct FixedClock {
    FixedClock() { ypxclock::setFixed(QDateTime(QDate(2024, 3, 5), QTime(14, 7))); }
    ~FixedClock() { ypxclock::reset(); }
};

// The one association the tests print for. It comes back by value, so a test may change its copy
// without touching the others.
TYpx euroAssociation() { return samplehouse::association(); }

// Lays the cash book out on recorded pages. The null last pointer, where a bank book has its
// balances, is what makes drawJournalBook draw the cash book. The book holds pointers to the
// setup, the association and the journal, so these must stay alive until layOut has returned. At
// the default 600 dpi an A4 sheet is 7016 units high, the figure the position checks below start
// from.
std::vector<TRecordedPage> cashBook(const SampleJournal& j, const TPrintDennikSetup& setup, const TYpx& ypx,
                                    int dpi = 600)
{
    const TJournalBook book{&setup, &ypx, &j.def, &j.entries, nullptr};
    return printframe::layOut([&](TPrintJob& job) { drawJournalBook(job, book); }, dpi, dpi);
}

// Lays the bank book out. It differs from cashBook in the balances pointer; the account itself
// comes from setup.idUcet, and the resolution is the one layOut takes by default.
std::vector<TRecordedPage> bankBook(const SampleJournal& j, const TPrintDennikSetup& setup, const TYpx& ypx)
{
    const TJournalBook book{&setup, &ypx, &j.def, &j.entries, &j.balances};
    return printframe::layOut([&](TPrintJob& job) { drawJournalBook(job, book); });
}

// Lays the sideways journal out. Its struct has no place for balances: the parts to print come
// from the setup and the rows from the entries.
std::vector<TRecordedPage> entriesPrint(const SampleJournal& j, const TPrintDennikSetup& setup, const TYpx& ypx)
{
    const TJournalEntries journal{&setup, &ypx, &j.def, &j.entries};
    return printframe::layOut([&](TPrintJob& job) { drawPDennikPol(job, journal); });
}

// Fills in the title and leaves the other settings at their defaults, among them the page range
// and the account. A bank book printed from it unchanged therefore has no account chosen.
TPrintDennikSetup bookSetup(const QString& title)
{
    TPrintDennikSetup setup;
    setup.nadpis = title;
    return setup;
}

// The amount drawn right after a label on the same line.
QString amountBeside(const std::vector<TRecordedPage>& pages, const QString& label)
{
    // Finds the label first and then searches the page it stands on. Label and amount must have
    // exactly the same y, so this works for upright pages, where y is the line. The first match in
    // recorded order is taken, not the nearest one.
    const auto found = recordedpages::find(pages, label);
    // Both failures return a readable marker instead of an empty text, so the comparison in the
    // test fails with a message that tells a missing label from a missing amount.
    if (!found.op)
        return QStringLiteral("<no label>");
    for (const TRecordedOp* op : pages[size_t(found.page)].texts())
        if (op->y == found.op->y && op->x > found.op->x)
            return op->text;
    return QStringLiteral("<no amount>");
}

} // namespace

TEST(JournalPage, HeaderPageTextsAndPositions)
{
    // A section of -1 adds nothing, and a blank part drops the slash together with the letter.
    // Page 5 with a blank part and section 3 therefore reads "Strana 53", the two numbers side by
    // side. Only the first entry has to spell out the tuple, as the list takes its element type
    // from it.
    for (const auto& [part, section, expected] :
         {std::tuple{'A', -1, "Strana 5/A"}, {'C', 2, "Strana 5/C2"}, {' ', -1, "Strana 5"}, {' ', 3, "Strana 53"},
          {'D', -1, "Strana 5/D"}})
        EXPECT_EQ(journalpage::pageText(part, 5, section), QString::fromUtf8(expected));

    // At 300 dpi the sideways header puts its rule at 2257 and returns 2244;
    // measuring only gives the same.
    const TYpx ypx = euroAssociation();
    TRecordingCanvas canvas(300, 300);
    journalpage::THeader h;
    h.axis = journalpage::Axis::Sideways;
    h.linePos = 2375;
    h.lineStart = 100;
    h.lineLength = 3225;
    h.scaleY = 0.5f;
    h.part = 'B';
    // With the title left empty, all that remains of it is what the header adds for part B, so the
    // text found below is " - Príjem" with its leading dash.
    h.title = QString();
    EXPECT_EQ(journalpage::drawHeader(&canvas, h, ypx), 2244);
    // The same height without a canvas lets a caller reserve room for the header before drawing
    // it. If the two paths parted, rows would be placed against the wrong edge.
    EXPECT_EQ(journalpage::drawHeader(nullptr, h, ypx), 2244);
    const TRecordedPage& page = canvas.pages().at(0);
    EXPECT_TRUE(page.find(QStringLiteral(" - Príjem")));
    bool rule = false;
    // On a sideways page a rule along the text runs down the sheet, so its two ends share the same
    // x. Both ends are checked, which a slanted line would not pass.
    for (const TRecordedOp& op : page.ops)
        rule = rule || (op.kind == TRecordedOp::Line && op.x == 2257 && op.x2 == 2257);
    EXPECT_TRUE(rule);
    // Sideways text advances along y, so y plus width is the end of the page number. It must meet
    // the end of the line: start 100 plus length 3225 gives 3325.
    EXPECT_EQ(page.find(QStringLiteral("Strana 1/B"))->y + page.find(QStringLiteral("Strana 1/B"))->width(), 3325);
}

TEST(JournalPage, StampEndsAtItsPlaceAndKeepsTheFontHeight)
{
    FixedClock clock;
    TRecordingCanvas canvas;
    // A height other than the 60 asked for the stamp, so that the last check can tell a restored
    // font from one left at the stamp's size.
    canvas.setFontHeight(75);
    journalpage::drawStamp(canvas, journalpage::Axis::Sideways, 500, 3325, 60);
    const TRecordedOp* stamp = canvas.pages().at(0).find(QStringLiteral("Vytlačené 05.03.2024  14:07"));
    ASSERT_TRUE(stamp);
    // The place given is where the stamp ends, not where it starts, so the start moves back by the
    // measured width. That width belongs to the stamp's own font, which has to be set before
    // measuring.
    EXPECT_EQ(stamp->y, 3325 - stamp->width());
    EXPECT_EQ(stamp->font.height, 60);
    EXPECT_EQ(canvas.font().height, 75);
}

// The sample journal repeats in fours: two cash entries, then one for each of the two bank
// accounts. Eight entries thus give the cash book rows 1, 2, 5 and 6, enough to show a gap in the
// numbering.
TEST(CashBook, RowsSerialNumbersSignsAndTheJournalsBalances)
{
    FixedClock clock;
    const auto j = fixtures::printJournal(8);
    const TYpx ypx = euroAssociation();
    const auto pages = cashBook(*j, bookSetup(QStringLiteral("Pokladničná kniha")), ypx);
    ASSERT_EQ(pages.size(), 1u);
    const QStringList texts = recordedpages::texts(pages[0]);
    for (const char* expected : {"Pokladničná kniha", "Rok 2024", "Strana 1", "P.č.", "Dátum", "Doklad", "číslo",
                                 "Hotovosť (€)", "Príjem", "Výdavok", "Zostatok", "P-001", "01.01.2024",
                                 "Vytlačené 05.03.2024  14:07"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    // Cash entries are 1, 2, 5, 6: the bank entries keep their numbers.
    EXPECT_TRUE(texts.contains(QStringLiteral("5.")));
    // Entry 3 is a bank entry, so neither its serial number nor its document number may appear.
    // The fixture counts from zero, which is why entry 3 has bankDocumentNumber(2).
    EXPECT_FALSE(texts.contains(QStringLiteral("3.")));
    EXPECT_FALSE(texts.contains(fixtures::bankDocumentNumber(2)));
    // An expense prints negative, right-aligned to its slot.
    const TRecordedOp* expense = pages[0].find(QStringLiteral("-20,25"));
    ASSERT_TRUE(expense);
    // The slot ends 3625 units to the right of the left margin at 300, and the text stops 10 units
    // short of that: 300 + 3625 - 10 = 3915.
    EXPECT_EQ(expense->right(), 300 + 3625 - 10);
    // The totals are the journal's own balances of the cash box.
    EXPECT_EQ(amountBeside(pages, QStringLiteral("Počiatočný stav pokladnice")), QStringLiteral("150,50"));
    // The book was given no balances, yet its closing total must equal what GetZostatok works out
    // from the entries and the balances. The id 0 goes with the cash box; bank accounts pass their
    // own id.
    const double closing = GetZostatok(0, dennikzostatok::kPokladnica, j->entries, j->balances);
    EXPECT_EQ(amountBeside(pages, QStringLiteral("Konečný stav pokladnice")),
              journalpage::amountText(closing));
}

TEST(CashBook, LongBookPagesRangeAndNoPageWithOnlyHeader)
{
    const auto j = fixtures::printJournal(400);
    const TYpx ypx = euroAssociation();
    TPrintDennikSetup setup = bookSetup(QStringLiteral("Pokladničná kniha"));
    setup.printDate = false;
    const auto pages = cashBook(*j, setup, ypx);
    // Stops the test here if the book is too short, because pages[1] is read further down and the
    // range check needs a middle page.
    ASSERT_GE(pages.size(), 3u);
    for (size_t p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(pages[p].find(QStringLiteral("Strana %1").arg(p + 1))) << p;
        // Every page carries rows: a serial number in the first column.
        int rows = 0;
        // A row is recognised by a text that starts at the left margin, x = 300, and ends with a
        // full stop, as "17." does. Counting these shows that a page holds more than its header
        // and headings.
        for (const TRecordedOp* op : pages[p].texts())
            rows += (op->x == 300 && op->text.endsWith(QLatin1Char('.'))) ? 1 : 0;
        EXPECT_GT(rows, 0) << p;
        // The bottom margin is 200 units, so no text may reach below 7016 - 200 = 6816. The whole
        // height of the text counts, not just its top.
        for (const TRecordedOp* op : pages[p].texts())
            EXPECT_LE(op->y + op->height(), 7016 - 200) << op->text.toStdString();
    }
    // A range prints only its pages; the totals stay with the last page.
    setup.pageFrom = 2;
    // Both ends of the range are included, so 2 to 2 is one page. It keeps its own number, "Strana
    // 2", although it is the first page put out.
    setup.pageTo = 2;
    const auto ranged = cashBook(*j, setup, ypx);
    ASSERT_EQ(ranged.size(), 1u);
    EXPECT_TRUE(ranged[0].find(QStringLiteral("Strana 2")));
    EXPECT_FALSE(ranged[0].find(QStringLiteral("Konečný stav pokladnice")));
    EXPECT_EQ(ranged[0].find(QStringLiteral("Strana 2"))->text, pages[1].find(QStringLiteral("Strana 2"))->text);
    // A range past the end: one blank page.
    setup.pageFrom = setup.pageTo = 99;
    const auto none = cashBook(*j, setup, ypx);
    ASSERT_EQ(none.size(), 1u);
    // Not even the header is drawn on the blank page, so the list of operations has to be empty.
    EXPECT_TRUE(none[0].ops.empty());
}

// A journal without entries must still give one page with both total lines, or the labels looked
// up here would not exist.
TEST(CashBook, EmptyJournalShowsZeroTotals)
{
    const auto j = fixtures::printJournal(0);
    const auto pages = cashBook(*j, bookSetup(QStringLiteral("Pokladničná kniha")), euroAssociation());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(amountBeside(pages, QStringLiteral("Počiatočný stav pokladnice")), QStringLiteral("0,00"));
    EXPECT_EQ(amountBeside(pages, QStringLiteral("Konečný stav pokladnice")), QStringLiteral("0,00"));
}

TEST(BankBook, OneAccountItsLineAndItsBalances)
{
    const auto j = fixtures::printJournal(12);
    const TYpx ypx = euroAssociation();
    // Prints one book for each account of the same journal. The expectations below know just two
    // cases, the first account and the other one, so they rely on the fixture having two accounts.
    for (const TPocUcet& account : j->balances.ucty) {
        TPrintDennikSetup setup = bookSetup(QStringLiteral("Kniha účet v banke"));
        setup.idUcet = account.id;
        const auto pages = bankBook(*j, setup, ypx);
        ASSERT_EQ(pages.size(), 1u);
        const QStringList texts = recordedpages::texts(pages[0]);
        EXPECT_TRUE(texts.contains(account.text())) << account.text().toStdString();
        EXPECT_TRUE(texts.contains(QStringLiteral("Bankové účty (€)")));
        // Only this account's entries: 3, 7, 11 on the first, 4, 8, 12 on the second.
        const bool first = account.id == j->balances.ucty[0].id;
        EXPECT_EQ(texts.contains(QStringLiteral("3.")), first);
        EXPECT_EQ(texts.contains(QStringLiteral("4.")), !first);
        EXPECT_FALSE(texts.contains(QStringLiteral("1.")));
        // The opening balance is the amount stored with the account, while the closing one below
        // adds the account's entries to the check through GetZostatok.
        EXPECT_EQ(amountBeside(pages, QStringLiteral("Počiatočný stav na účte")),
                  journalpage::amountText(account.zostatok));
        EXPECT_EQ(amountBeside(pages, QStringLiteral("Konečný stav na účte")),
                  journalpage::amountText(
                      GetZostatok(account.id, dennikzostatok::kBankovyUcet, j->entries, j->balances)));
    }
    // No account chosen: no account line, no rows, totals 0,00.
    const auto pages = bankBook(*j, bookSetup(QStringLiteral("Kniha účet v banke")), ypx);
    EXPECT_FALSE(recordedpages::texts(pages).contains(j->balances.ucty[0].text()));
    EXPECT_EQ(amountBeside(pages, QStringLiteral("Konečný stav na účte")), QStringLiteral("0,00"));
}

TEST(JournalEntries, ThreePartsOnSidewaysPages)
{
    FixedClock clock;
    const auto j = fixtures::printJournal(6, 20);
    const TYpx ypx = euroAssociation();
    const auto pages = entriesPrint(*j, TPrintDennikSetup{}, ypx);
    // The money part, then the income and the expense part in two sections each.
    ASSERT_EQ(pages.size(), 5u);
    // Part A fits in one section and so has no section number. The sections of B and C are further
    // columns of the same printed page, so the page number stays 1 and only the digit after the
    // letter changes.
    const char* headers[] = {"Strana 1/A", "Strana 1/B1", "Strana 1/B2", "Strana 1/C1", "Strana 1/C2"};
    for (size_t p = 0; p < 5; ++p) {
        const TRecordedOp* header = pages[p].find(QString::fromUtf8(headers[p]));
        ASSERT_TRUE(header) << headers[p];
        // Escapement counts tenths of a degree, so -900 is a quarter turn clockwise.
        EXPECT_EQ(header->font.escapement, -900);
        // Every text is turned and stays on the sheet.
        for (const TRecordedOp* op : pages[p].texts()) {
            EXPECT_EQ(op->font.escapement, -900) << op->text.toStdString();
            // For turned text y + width is where the line ends and x - height is the far side of
            // the letters. These two are checked against the sheet instead of the right and bottom
            // edges of upright text, with one unit allowed for rounding.
            EXPECT_LE(op->y + op->width(), 7016 - 200 + 1) << op->text.toStdString();
            EXPECT_GE(op->x - op->height(), 0) << op->text.toStdString();
        }
    }
    EXPECT_TRUE(pages[1].find(QStringLiteral("Peňažný denník - Príjem")));
    EXPECT_TRUE(pages[3].find(QStringLiteral("Peňažný denník - Výdavok")));
    // Money part: running number at the line start, date, group headings,
    // an expense with its sign reversed and the currency.
    const TRecordedPage& money = pages[0];
    EXPECT_TRUE(money.find(QStringLiteral("Hotovosť (€)")));
    EXPECT_TRUE(money.find(QStringLiteral("Bankové účty (€)")));
    EXPECT_TRUE(money.find(QStringLiteral("01.01.2024")));
    const TRecordedOp* expense = money.find(QStringLiteral("-20,25 €"));
    ASSERT_TRUE(expense);
    // The line starts at 200 and its number column is 200 wide. Four columns of 475, the
    // description of 1050 and the amount's own column of 475 follow, which makes 3825; less the 10
    // units of padding the amount ends at 3815.
    EXPECT_EQ(expense->y + expense->width(), 200 + 200 + 4 * 475 + 1050 + 475 - 10);
    const TRecordedOp* one = money.find(QStringLiteral("1."));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->y, 200);
    // The description is clipped to its cell.
    for (const TRecordedOp* op : money.texts())
        if (op->text.startsWith(QStringLiteral("Úhrada"))) {
            // The description's cell ends at 200 + 200 + 3 * 475 + 1050 = 2875. A longer text
            // would run into the money columns that start there.
            EXPECT_LE(op->y + op->width(), 200 + 200 + 3 * 475 + 1050) << op->text.toStdString();
        }
    // Income part: 13 columns in the first section, its groups named.
    // A group of one column: its name is cut to that column.
    const TRecordedOp* group = pages[1].find(QStringLiteral("Opravy a"), true);
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->text.endsWith(QStringLiteral("...")));
    EXPECT_LE(group->y + group->width(), 200 + 200 + 2 * 475);
    EXPECT_TRUE(pages[2].find(QStringLiteral("Nezaradené")));
    EXPECT_TRUE(pages[1].find(QStringLiteral("10,00 €")));
    EXPECT_TRUE(pages[3].find(QStringLiteral("-20,25 €")));
}

TEST(JournalEntries, FullLastPageGetsNoPageWithOnlyHeadingsAndMoneyColumnsSection)
{
    TPrintDennikSetup setup;
    // Switches the income and expense parts off, so the page counts below are those of the money
    // part alone.
    setup.diel2 = setup.diel3 = false;
    setup.printDate = false;
    const TYpx ypx = euroAssociation();
    // 44 rows fill the money part's page at 600 dpi.
    for (int n : {44, 45}) {
        const auto j = fixtures::printJournal(n);
        const auto pages = entriesPrint(*j, setup, ypx);
        EXPECT_EQ(pages.size(), n == 44 ? 1u : 2u) << n;
        EXPECT_TRUE(recordedpages::find(pages, QStringLiteral("%1.").arg(n)).op);
    }
    // A twelfth and thirteenth money column go to a second section.
    auto j = fixtures::printJournal(3);
    // The columns are added to the journal's own definition, which the print reads through a
    // pointer, so they must be there before the layout starts.
    j->def.AddPenazny(20, dennikskupina::kPriebezna, QStringLiteral("Zostatok"), QStringLiteral("Zostatok"));
    j->def.AddPenazny(21, dennikskupina::kPriebezna, QStringLiteral("Iné"), QStringLiteral("Iné"));
    const auto pages = entriesPrint(*j, setup, ypx);
    ASSERT_EQ(pages.size(), 2u);
    // The section digit appears now that the part is split. With a single section the same page
    // reads "Strana 1/A".
    EXPECT_TRUE(pages[0].find(QStringLiteral("Strana 1/A1")));
    EXPECT_TRUE(pages[1].find(QStringLiteral("Strana 1/A2")));
    EXPECT_TRUE(pages[1].find(QStringLiteral("Iné")));
    // The data headings are repeated in the second section, so its money columns can be read
    // without the first sheet beside them.
    EXPECT_TRUE(pages[1].find(QStringLiteral("Dátum")));
    // With the line starting at 200 and 6450 long, the limit is 6675, which includes 25 units of
    // tolerance.
    for (const auto& page : pages)
        for (const TRecordedOp* op : page.texts())
            EXPECT_LE(op->y + op->width(), 200 + 6450 + 25) << op->text.toStdString();
}

namespace {

// Builds a sheet with the first and third places used and the middle one free, so the tests can
// see how a gap is handled. The flag obsadene, not the content, marks a place as used.
std::array<TPrijVydFormData, 3> vouchers()
{
    std::array<TPrijVydFormData, 3> sheet;
    TPrijVydFormData& receipt = sheet[0];
    receipt.obsadene = true;
    // A day number counted from 30 December 1899; 45356 is 5 March 2024, which the voucher prints
    // as 05.03.2024.
    receipt.datum = 45356.0;
    receipt.cislo = QStringLiteral("P-017");
    // The line break splits the payer into two lines, and the test looks for each as a text of its
    // own.
    receipt.prijateOd = QStringLiteral("Byt č. 4\r\nIng. Žofia Nováková");
    receipt.ucel = QStringLiteral("Záloha na služby");
    receipt.suma = 1234.5;
    receipt.sumaSlovom = SumaSlovom(1234.5, QStringLiteral("€"));
    receipt.vyhotovil = QStringLiteral("Kováč");
    receipt.porCislo = 17;
    receipt.typ = prijvyd::kPrijem;
    TPrijVydFormData& expense = sheet[2];
    // Copies the receipt and then changes what differs. The date, the voucher number, the purpose
    // and the name of the issuer stay the same on both, while the sum in words has to be set again
    // together with the sum.
    expense = receipt;
    expense.prijateOd = QStringLiteral("Elektro s.r.o.");
    expense.suma = 80.0;
    expense.sumaSlovom = SumaSlovom(80.0, QStringLiteral("€"));
    expense.porCislo = 18;
    expense.typ = prijvyd::kVydaj;
    return sheet;
}

} // namespace

TEST(CashVoucher, ReceiptAndExpenseOnOneSheet)
{
    const TYpx ypx = euroAssociation();
    const auto sheet = vouchers();
    const auto pages = printframe::layOut([&](TPrintJob& job) { drawPrijVydListok(job, ypx, sheet); });
    ASSERT_EQ(pages.size(), 1u);
    const QStringList texts = recordedpages::texts(pages[0]);
    // The list is searched for whole texts, so "17" is not satisfied by "P-017", and the label
    // before it needs its trailing blank.
    for (const char* expected :
         {"PRÍJMOVÝ", "VÝDAVKOVÝ", "Prijaté od:", "Vyplatené:", "pokladničný doklad (Interný)", "05.03.2024", "P-017",
          "Byt č. 4", "Ing. Žofia Nováková", "1234,50 €", "Jedentisícdvestotridsaťštyri € a 50 cent", "Osemdesiat",
          "Zaúčtované v denníku pod por. číslom: ", "17", "18", "Podpis a pečiatka"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_EQ(texts.count(QStringLiteral("pokladničný doklad (Interný)")), 2);
    // The unused middle place takes no room: the second voucher follows
    // the first one's closing rule by the top margin.
    const TRecordedOp* first = pages[0].find(QStringLiteral("PRÍJMOVÝ"));
    const TRecordedOp* second = pages[0].find(QStringLiteral("VÝDAVKOVÝ"));
    // The distance between the two titles is that between the two vouchers: 1979 for the first one
    // and 100 for the margin, 2079 in all. Room kept for the free middle place would make it
    // larger.
    EXPECT_EQ(second->y - first->y, 1979 + 100);
    // Only the second voucher used: its top 200 units below the page top.
    std::array<TPrijVydFormData, 3> alone{};
    alone[1] = sheet[0];
    const auto one = printframe::layOut([&](TPrintJob& job) { drawPrijVydListok(job, ypx, alone); });
    bool top = false;
    for (const TRecordedOp& op : one[0].ops)
        top = top || (op.kind == TRecordedOp::Line && op.y == 100 && op.y2 == 100);
    EXPECT_TRUE(top);
}

TEST(CashVoucher, PrintClearsTheSheetOnlyWhenPrintedAndRefusesAFourth)
{
    // The print below has to end in the scripted file dialog and a PDF, which depends on there
    // being no printer to choose. On a machine with printers the test is skipped instead of
    // failing.
    if (!noPrinters())
        GTEST_SKIP() << "this machine has printers";
    const TYpx ypx = euroAssociation();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("doklad.pdf"));
    auto sheet = vouchers();
    {
        // Preview keeps the sheet; a cancelled print too.
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        files.cancel();
        // Cancelling the file choice makes the print return false and must leave both vouchers
        // marked as used, so the user can try again with nothing to re-enter.
        EXPECT_FALSE(printPrijVydListok(nullptr, printframe::kPrint, ypx, sheet.data(), 3));
        EXPECT_TRUE(sheet[0].obsadene && sheet[2].obsadene);
    }
    {
        // One voucher more than a sheet has places for. The call must refuse with a single message
        // and leave the fourth place used, not print three and drop the last.
        std::array<TPrijVydFormData, 4> four{sheet[0], sheet[0], sheet[0], sheet[0]};
        mesgo::ScriptedDialogs dialogs;
        EXPECT_FALSE(printPrijVydListok(nullptr, printframe::kPrint, ypx, four.data(), 4));
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(four[3].obsadene);
    }
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    files.choose(file);
    // The same sheet as in the cancelled print, now with a file chosen. After success the used
    // places are freed, so the text can be checked in the PDF alone.
    EXPECT_TRUE(printPrijVydListok(nullptr, printframe::kPrint, ypx, sheet.data(), 3));
    EXPECT_FALSE(sheet[0].obsadene || sheet[2].obsadene);
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_TRUE(pdf.loaded);
    ASSERT_EQ(pdf.pages.size(), 1);
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("Jedentisícdvestotridsaťštyri € a 50 cent")));
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("1234,50 €")));
    EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("VÝDAVKOVÝ")));
}

TEST(JournalPrintPdf, BooksAndEntriesReadBackWithTheJournalsTotals)
{
    FixedClock clock;
    const auto j = fixtures::printJournal(60, 6);
    const TYpx ypx = euroAssociation();
    QTemporaryDir dir;
    const TPrintDennikSetup cashSetup = bookSetup(QStringLiteral("Pokladničná kniha"));
    const QString cashFile = dir.filePath(QStringLiteral("kniha.pdf"));
    const TJournalBook cash{&cashSetup, &ypx, &j->def, &j->entries, nullptr};
    ASSERT_TRUE(printframe::printToPdf(cashFile, [&](TPrintJob& job) { drawJournalBook(job, cash); }));
    const pdftext::Document book = pdftext::read(cashFile);
    ASSERT_TRUE(book.loaded);
    // The expected closing balance is worked out once and used twice: for the cash book's last
    // page here and for the money part of the journal at the end of the test.
    const QString closing =
        journalpage::amountText(GetZostatok(0, dennikzostatok::kPokladnica, j->entries, j->balances));
    EXPECT_TRUE(book.pages.last().contains(QStringLiteral("Konečný stav pokladnice")));
    EXPECT_TRUE(book.pages.last().contains(closing)) << closing.toStdString();

    TPrintDennikSetup bankSetup = bookSetup(QStringLiteral("Kniha účet v banke"));
    // Takes the second account, so a book that fell back to the first one would show another
    // closing balance.
    bankSetup.idUcet = j->balances.ucty[1].id;
    const QString bankFile = dir.filePath(QStringLiteral("banka.pdf"));
    const TJournalBook bank{&bankSetup, &ypx, &j->def, &j->entries, &j->balances};
    ASSERT_TRUE(printframe::printToPdf(bankFile, [&](TPrintJob& job) { drawJournalBook(job, bank); }));
    const pdftext::Document bankPdf = pdftext::read(bankFile);
    ASSERT_TRUE(bankPdf.loaded);
    const QString bankClosing = journalpage::amountText(
        GetZostatok(bankSetup.idUcet, dennikzostatok::kBankovyUcet, j->entries, j->balances));
    EXPECT_TRUE(bankPdf.pages.last().contains(bankClosing)) << bankClosing.toStdString();

    const TPrintDennikSetup entriesSetup;
    const QString entriesFile = dir.filePath(QStringLiteral("dennik.pdf"));
    const TJournalEntries entries{&entriesSetup, &ypx, &j->def, &j->entries};
    ASSERT_TRUE(printframe::printToPdf(entriesFile, [&](TPrintJob& job) { drawPDennikPol(job, entries); }));
    const pdftext::Document entriesPdf = pdftext::read(entriesFile);
    ASSERT_TRUE(entriesPdf.loaded);
    // Sixty rows exceed the 44 that fill one page of the money part, so it takes the pages with
    // index 0 and 1. That is why the income part is looked for at index 2 and the last cash
    // balance at index 1.
    ASSERT_EQ(entriesPdf.pages.size(), 6);
    EXPECT_TRUE(entriesPdf.pages[0].contains(QStringLiteral("Peňažný denník")));
    EXPECT_TRUE(entriesPdf.pages[2].contains(QStringLiteral("Strana 1/B1")));
    // The last stored cash balance stands in the money part as the window shows it.
    EXPECT_TRUE(entriesPdf.pages[1].contains(closing + QStringLiteral(" €"))) << closing.toStdString();
}


namespace {

// The first word of the page that reads exactly `text`; null when none.
const pdftext::Word* firstWord(const pdftext::Document& pdf, int page, const char* text)
{
    // Compares whole words, so a heading glued to its neighbour or a number cut short is not
    // found. The result points into the document, which must outlive it; the page index has to
    // exist, and the callers must check for null.
    for (const pdftext::Word& w : pdf.words[size_t(page)])
        if (w.text == QString::fromUtf8(text))
            return &w;
    return nullptr;
}

} // namespace

// The header's address line names the association as every other
// print-out's address does: by its full name, by the short one only where
// the full one is empty.
TEST(JournalPrintPdf, TheHeaderNamesTheAssociationAsTheOtherPrintOutsDo)
{
    FixedClock clock;
    const auto j = fixtures::printJournal(8);
    QTemporaryDir dir;
    struct Case {
        const char* fullName;
        const char* printed;
    };
    // The second case has no full name and must fall back to the short one. The comma and blank
    // after the name show that the address goes on in the same line.
    for (const Case& c : {Case{"Spoločenstvo vlastníkov bytov Pod Hájom", "Spoločenstvo vlastníkov bytov Pod Hájom, "},
                          Case{"", "SVB Pod Hájom, "}}) {
        TYpx ypx = euroAssociation();
        ypx.nazovPlny = QString::fromUtf8(c.fullName);
        // Guards the second case: its expected text repeats the fixture's short name, and a change
        // there should stop the test here with a clear cause.
        ASSERT_EQ(ypx.nazov, QStringLiteral("SVB Pod Hájom"));
        const TPrintDennikSetup cashSetup = bookSetup(QStringLiteral("Pokladničná kniha"));
        const QString cashFile = dir.filePath(QStringLiteral("kniha.pdf"));
        const TJournalBook cash{&cashSetup, &ypx, &j->def, &j->entries, nullptr};
        ASSERT_TRUE(printframe::printToPdf(cashFile, [&](TPrintJob& job) { drawJournalBook(job, cash); }));
        const TPrintDennikSetup entriesSetup;
        const QString entriesFile = dir.filePath(QStringLiteral("dennik.pdf"));
        const TJournalEntries entries{&entriesSetup, &ypx, &j->def, &j->entries};
        ASSERT_TRUE(printframe::printToPdf(entriesFile, [&](TPrintJob& job) { drawPDennikPol(job, entries); }));
        for (const QString& file : {cashFile, entriesFile}) {
            const pdftext::Document pdf = pdftext::read(file);
            ASSERT_TRUE(pdf.loaded);
            // The header is drawn anew on each page, so the name is checked on all of them and not
            // just the first.
            for (int p = 0; p < pdf.pages.size(); ++p)
                EXPECT_TRUE(pdf.pages[p].contains(QString::fromUtf8(c.printed)))
                    << file.toStdString() << " page " << p << ": " << pdf.pages[p].left(200).toStdString();
        }
    }
}

TEST(JournalPrintPdf, TheBooksHeadingsStandApart)
{
    // "Doklad číslo" does not fit its column with room to spare: it goes on
    // two lines and never runs into "Popis peňažnej operácie".
    const auto j = fixtures::printJournal(8);
    const TYpx ypx = euroAssociation();
    QTemporaryDir dir;
    for (const bool bank : {false, true}) {
        TPrintDennikSetup setup = bookSetup(bank ? QStringLiteral("Kniha účet v banke") : QStringLiteral("Pokladničná kniha"));
        setup.idUcet = j->balances.ucty[0].id;
        // The balances pointer alone turns the same struct from a cash book into a bank book, so
        // one loop covers the headings of both.
        const TJournalBook book{&setup, &ypx, &j->def, &j->entries, bank ? &j->balances : nullptr};
        const QString file = dir.filePath(bank ? QStringLiteral("banka.pdf") : QStringLiteral("kniha.pdf"));
        ASSERT_TRUE(printframe::printToPdf(file, [&](TPrintJob& job) { drawJournalBook(job, book); }));
        const pdftext::Document pdf = pdftext::read(file);
        ASSERT_TRUE(pdf.loaded);
        const auto word = [&](const char* text) { return firstWord(pdf, 0, text); };
        const pdftext::Word* doklad = word("Doklad");
        const pdftext::Word* cislo = word("číslo");
        const pdftext::Word* popis = word("Popis");
        ASSERT_TRUE(doklad && cislo && popis) << pdf.pages[0].left(300).toStdString();
        EXPECT_FALSE(pdf.pages[0].contains(QStringLiteral("čísloPopis")));
        // A blank's width at least between the heading and the next one.
        EXPECT_LT(std::max(doklad->box.right(), cislo->box.right()) + 1.5, popis->box.left()) << bank;
        // The box coordinates grow downwards, so a smaller bottom edge means the higher line.
        EXPECT_LT(doklad->box.bottom(), cislo->box.bottom()) << "číslo on the second heading line";
    }
}

// The journal's own print-out heads its money part as the books do: the
// entry's data headings stand apart, "Doklad číslo" on two lines when its
// column is too narrow, never run into "Popis peňažnej operácie". The
// page is printed sideways; the gap is measured whichever way it runs.
TEST(JournalPrintPdf, TheEntriesHeadingsStandApart)
{
    const auto j = fixtures::printJournal(8);
    const TYpx ypx = euroAssociation();
    QTemporaryDir dir;
    TPrintDennikSetup setup;
    setup.diel2 = setup.diel3 = false;
    const TJournalEntries entries{&setup, &ypx, &j->def, &j->entries};
    // Gives the widest clear space between two boxes along either axis, negative when they
    // overlap. With a from 0 to 10 and b from 12 to 20 across, both 0 to 5 high, the four
    // differences are 2, -20, -5 and -5, so the gap is 2. Swapping the boxes or turning the page
    // gives the same result.
    const auto gap = [](const QRectF& a, const QRectF& b) {
        return std::max({b.left() - a.right(), a.left() - b.right(), b.top() - a.bottom(), a.top() - b.bottom()});
    };
    // Prints under both locales, since the default locale is shared by the whole process and the
    // headings must stand apart whichever is set. Its name goes into the file name, so the second
    // print does not replace the first.
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(locale);
        const QString file = dir.filePath(QStringLiteral("dennik-%1.pdf").arg(locale.name()));
        ASSERT_TRUE(printframe::printToPdf(file, [&](TPrintJob& job) { drawPDennikPol(job, entries); }));
        const pdftext::Document pdf = pdftext::read(file);
        ASSERT_TRUE(pdf.loaded);
        ASSERT_FALSE(pdf.pages.isEmpty());
        const auto word = [&](const char* text) { return firstWord(pdf, 0, text); };
        const pdftext::Word* doklad = word("Doklad");
        const pdftext::Word* cislo = word("číslo");
        const pdftext::Word* popis = word("Popis");
        ASSERT_TRUE(doklad && cislo && popis) << pdf.pages[0].left(400).toStdString();
        EXPECT_FALSE(pdf.pages[0].contains(QStringLiteral("čísloPopis")));
        EXPECT_FALSE(pdf.pages[0].contains(QStringLiteral("DokladPopis")));
        // A blank's width at least between the heading and the next one.
        EXPECT_GT(gap(doklad->box, popis->box), 1.5);
        EXPECT_GT(gap(cislo->box, popis->box), 1.5);
    }
    // States the locale the following tests start with, whatever the order of the loop above.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}

// A bank entry's voucher number is its statement's thirteen-digit document
// number, the one figure that ties the entry to the bank statement: the
// journal's print-out and the bank book print it whole in its narrow
// column, in a smaller font when it must, and it keeps clear of the
// description beside it.
TEST(JournalPrintPdf, ABankEntrysDocumentNumberPrintsWhole)
{
    // Thirty entries stay below the 44 rows of a page, so both prints have one page and the search
    // can keep to page 0.
    const auto j = fixtures::printJournal(30);
    const TYpx ypx = euroAssociation();
    QTemporaryDir dir;
    TPrintDennikSetup entriesSetup;
    entriesSetup.diel2 = entriesSetup.diel3 = false;
    const TJournalEntries entries{&entriesSetup, &ypx, &j->def, &j->entries};
    TPrintDennikSetup bankSetup = bookSetup(QStringLiteral("Kniha účet v banke"));
    bankSetup.idUcet = j->balances.ucty[0].id;
    const TJournalBook bank{&bankSetup, &ypx, &j->def, &j->entries, &j->balances};
    // The lambdas hold references to the two structs above, which must live as long as this list.
    // Keeping both prints in one list puts them through the same checks.
    const std::vector<std::pair<const char*, printframe::TDocument>> documents{
        {"dennik", [&](TPrintJob& job) { drawPDennikPol(job, entries); }},
        {"banka", [&](TPrintJob& job) { drawJournalBook(job, bank); }}};
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Slovak, QLocale::Slovakia)}) {
        QLocale::setDefault(locale);
        for (const auto& [name, document] : documents) {
            SCOPED_TRACE(std::string(name) + " " + locale.name().toStdString());
            const QString file = dir.filePath(QStringLiteral("%1-%2.pdf").arg(QLatin1String(name), locale.name()));
            ASSERT_TRUE(printframe::printToPdf(file, document));
            const pdftext::Document pdf = pdftext::read(file);
            ASSERT_TRUE(pdf.loaded);
            ASSERT_EQ(pdf.pages.size(), 1);
            const bool book = std::string(name) == "banka";
            // Here n counts from zero, so the remainders 2 and 3 are the bank entries. Of the
            // thirty, the journal shows 14 numbers and the first account's book 7, from n = 2 to n
            // = 26.
            for (int n = 0; n < 30; ++n) {
                // The bank book holds the bank receipts of the first account.
                const bool printed = book ? n % 4 == 2 : n % 4 >= 2;
                if (!printed)
                    continue;
                const QString number = fixtures::bankDocumentNumber(n);
                // The word must equal the number completely, so a shortened one gives null and the
                // assertion below names the missing number.
                const pdftext::Word* word = firstWord(pdf, 0, number.toUtf8().constData());
                ASSERT_TRUE(word) << number.toStdString() << " in " << pdf.pages[0].left(600).toStdString();
                // The description counts from one, so n = 2 belongs to "Úhrada č. 3 –". The dash
                // keeps number 3 from matching the start of number 30.
                const QString description = QStringLiteral("Úhrada č. %1 –").arg(n + 1);
                // The text read back may separate two columns by a blank or by a line break, so
                // either is accepted. Some separator is required: a number running into its
                // description fails.
                EXPECT_TRUE(pdf.pages[0].contains(number + QLatin1Char(' ') + description) ||
                            pdf.pages[0].contains(number + QLatin1Char('\n') + description))
                    << number.toStdString() << " stands before its description";
            }
            // Catches a number that was cut and ended with dots instead of being set in a smaller
            // font.
            EXPECT_FALSE(pdf.pages[0].contains(QStringLiteral("000...")));
        }
    }
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}
