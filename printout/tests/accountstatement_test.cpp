// The account statement: its figures against the account overview's for
// the same owner and day, read back from a printed PDF; the late-payment
// fee section against the computed cases; the placement of the blocks, the
// block measure and the split of a block taller than a page.
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "folo/tfolo.h"
#include "oplex/oplex.h"
#include "penvo/accountoverview.h"
#include "printout/accountstatement.h"
#include "printout/paymentfigures.h"
#include "printout/printframe.h"
#include "printout/recordingcanvas.h"
#include "testsupport/printout/paymenthouse.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/printout/recordedpages.h"
#include "testsupport/printout/printedfigures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using penvotest::Association;
using penvotest::d;
using penvotest::FixedToday;
namespace paymenthouse {

namespace {

// Bundles the association for drawAccountStatement. The cases and settings are handed over as
// pointers into `a`, and the footer as the caller's own pointer, so both must outlive the drawing.
TAccountPrintData dataOf(const Association& a, const TFolo* footer = nullptr, bool withCases = false)
{
    TAccountPrintData data{a.ypx, a.owners, a.accounts, a.billings, a.paymentTexts};
    if (withCases) {
        // The cases and the settings go in together or not at all. Without them the late-fee
        // section stays out even where options.poplatky is set, which
        // LateFeeSectionListsTheComputedCasesAndTheirTotal relies on.
        data.cases = &a.cases;
        data.settings = &a.settings;
    }
    data.footer = footer;
    return data;
}

// The base options of most tests: the summary switched on and the rest left at its defaults. The
// fee tests add poplatky, and lenSuma for the total alone, on top of it.
TSetPopl summaryOnly()
{
    TSetPopl options;
    options.zhrnutie = true;
    return options;
}

// Lays the statements of owners `first` up to but not including `last` out on recorded pages, so
// one owner is passed as (i, i + 1). The default period stands for the whole year, and the one dpi
// value is used for both axes.
std::vector<TRecordedPage> layOutStatement(const Association& a, int first, int last, const TSetPopl& options,
                                  TObdobie period = {}, bool withCases = false, int dpi = 600,
                                  QSize page = QSize())
{
    const TAccountPrintData data = dataOf(a, nullptr, withCases);
    return printframe::layOut(
        [&](TPrintJob& job) { drawAccountStatement(job, options, first, last, period, data); }, dpi, dpi, page);
}

// The words of the PDF line that holds `label`, in reading order from it.
QString pdfLineFrom(const pdftext::Document& pdf, const QString& label)
{
    // The label may begin anywhere in a line, so each word that the label starts with is tried as
    // its first word. The rest of the line is then gathered by position, and the whole label is
    // compared only at the end.
    for (const std::vector<pdftext::Word>& words : pdf.words) {
        for (size_t i = 0; i < words.size(); ++i) {
            // The check for an empty word is needed because every string starts with an empty one;
            // such a word would count as a match.
            if (!label.startsWith(words[i].text) || words[i].text.isEmpty())
                continue;
            std::vector<pdftext::Word> line;
            // Words belong to one line when their vertical centres are less than 2 units apart.
            // Those left of the starting word are dropped, so the result begins with the label
            // even when other text stands before it.
            for (const pdftext::Word& w : words)
                if (std::abs(w.box.center().y() - words[i].box.center().y()) < 2.0 && w.box.left() >= words[i].box.left())
                    line.push_back(w);
            // The reader's order of words is not relied on; the left edges give the reading order.
            std::sort(line.begin(), line.end(),
                      [](const pdftext::Word& x, const pdftext::Word& y) { return x.box.left() < y.box.left(); });
            QStringList texts;
            for (const pdftext::Word& w : line)
                texts << w.text;
            // The comparison with the full label tells apart lines with the same first word:
            // "Nedoplatok na platbách :" is a candidate for "Nedoplatok :" too, but fails here and
            // the search goes on.
            const QString joined = texts.join(QLatin1Char(' '));
            if (joined.startsWith(label))
                return joined;
        }
    }
    // An empty string means that no line holds the label; the summary test uses this to choose
    // between two wordings.
    return QString();
}

// Prints one owner's statement to a PDF and reads it back. A failed print is only recorded as a
// failure here and the reading goes on, so callers assert `loaded` before they use the pages.
pdftext::Document printedStatement(const Association& a, int owner, const TSetPopl& options, bool withCases = false)
{
    // The directory is static, so it is shared by all calls and lasts until the program ends. The
    // file name holds only the owner's index, so a later print for the same index goes to the same
    // file.
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vypis%1.pdf").arg(owner));
    const TAccountPrintData data = dataOf(a, nullptr, withCases);
    EXPECT_TRUE(printframe::printToPdf(
        file, [&](TPrintJob& job) { drawAccountStatement(job, options, owner, owner + 1, {}, data); }));
    return pdftext::read(file);
}

using printedfigures::crowns;

} // namespace

// Each figure of the summary is the account overview's for the same owner
// on the same day: a past year, and the current year in June.
TEST(AccountStatement, SummaryFiguresAreTheAccountOverviewsReadFromThePdf)
{
    // `today` is the day the print and the overview are both made on; `months` is the span
    // expected in the heading, which is shorter for an owner who moved in or out during the year.
    struct Case {
        const char* what;
        int owner;
        double today;
        QString months;
    };
    const Case cases[] = {
        {"on time, past year", kOnTime, d(2024, 1, 15), QStringLiteral("01 - 12/2023")},
        {"in arrears, past year", kInArrears, d(2024, 1, 15), QStringLiteral("01 - 12/2023")},
        {"moved in mid-year", kMovedIn, d(2024, 1, 15), QStringLiteral("04 - 12/2023")},
        {"last year's billing", kLastYearBilling, d(2024, 1, 15), QStringLiteral("01 - 12/2023")},
        {"in arrears, current year in June", kInArrears, d(2023, 6, 20), QStringLiteral("01 - 06/2023")},
        {"moved in, current year in June", kMovedIn, d(2023, 6, 20), QStringLiteral("04 - 06/2023")},
        // Appended by addMovedOut: out on 31 March, paid on to November.
        {"moved out, past year", kOwnerCount, d(2024, 1, 15), QStringLiteral("01 - 03/2023")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The day is fixed before the house is built and stays fixed until the end of this pass,
        // so the house, the overview and the print-out share it.
        const FixedToday today(c.today);
        const auto a = house();
        // The moved-out owner must land at index kOwnerCount, just past the standard owners,
        // because the last case addresses him by that index.
        ASSERT_EQ(addMovedOut(*a), kOwnerCount);
        // In the current year nothing is paid after today.
        for (int i = 0; i < a->accounts.Count(); ++i) {
            std::vector<PlatbaLine>& rows = a->accounts.Items(i)->platby;
            // Only rows dated after the case's day go; a payment made on the day itself stays. The
            // rows are removed before both the overview and the print-out are made, so the two see
            // the same payments.
            rows.erase(std::remove_if(rows.begin(), rows.end(),
                                      [&](const PlatbaLine& r) { return r.datum > c.today; }),
                       rows.end());
        }
        const accountoverview::Overview v =
            accountoverview::compute(c.owner, a->owners, a->accounts, a->billings, a->ypx, a->paymentTexts, c.today);
        const pdftext::Document pdf = printedStatement(*a, c.owner, summaryOnly());
        ASSERT_TRUE(pdf.loaded);
        ASSERT_EQ(pdf.pages.size(), 1);
        EXPECT_TRUE(pdf.pages[0].contains(QStringLiteral("(Obdobie ") + c.months + QLatin1Char(')')));
        EXPECT_TRUE(v.period.endsWith(c.months)) << v.period.toStdString();
        // Fields are counted from 0 between blanks. The label takes fields 0 to 2 (two words and
        // the colon), so 3 and 4 are the amount and its unit, as in "100,00 Sk".
        EXPECT_EQ(pdfLineFrom(pdf, QStringLiteral("Predpisané platby :")).section(QLatin1Char(' '), 3, 4), v.najPredpis);
        EXPECT_EQ(pdfLineFrom(pdf, QStringLiteral("Prijaté platby :")).section(QLatin1Char(' '), 3, 4), v.najPrijate);
        EXPECT_EQ(pdfLineFrom(pdf, QStringLiteral("na platbách :")).isEmpty(), false);
        // The wording follows the sign of the difference, with half a hundredth as the limit: a
        // difference of exactly 0 still reads "Nedoplatok na platbách :", and one of 0.01 reads
        // "Preplatok". Both labels have four fields, so the amount starts at field 4.
        const QString line3 = pdfLineFrom(pdf, v.received - v.prescribed < 0.005 ? QStringLiteral("Nedoplatok na platbách :")
                                                                        : QStringLiteral("Preplatok na platbách :"));
        EXPECT_EQ(line3.section(QLatin1Char(' '), 4, 5), v.najRozdiel) << line3.toStdString();
        // The previous year's billing: what it left, what was settled, the rest.
        const QString billingLine = pdfLineFrom(pdf, v.billing < 0 ? QStringLiteral("Preplatok :")
                                                                   : QStringLiteral("Nedoplatok :"));
        // A negative billing is an overpayment, a positive one or zero an arrear. Both labels are
        // one word and a colon, so the amount is in fields 2 and 3.
        EXPECT_EQ(billingLine.section(QLatin1Char(' '), 2, 3), v.vyuctPredpis) << billingLine.toStdString();
        const QString settledLine = pdfLineFrom(pdf, v.billing < 0 ? QStringLiteral("Vrátený preplatok :")
                                                                   : QStringLiteral("Úhrada nedoplatku :"));
        EXPECT_EQ(settledLine.section(QLatin1Char(' '), 3, 4), v.vyuctPrij) << settledLine.toStdString();
        // The remainder is printed under one of two labels, so the second is looked up only when
        // the first is not on the page.
        const QString restLine = pdfLineFrom(pdf, QStringLiteral("Zostáva uhradiť :")).isEmpty()
                                     ? pdfLineFrom(pdf, QStringLiteral("Rozdiel :"))
                                     : pdfLineFrom(pdf, QStringLiteral("Zostáva uhradiť :"));
        // The two labels differ in their number of words, three fields against two, so the amount
        // has no fixed field and is searched for in the whole line.
        EXPECT_TRUE(restLine.contains(v.vyuctRozdiel)) << restLine.toStdString();
        // The boxed total: payments against the prescription and last year's billing.
        const double total = (v.received - v.prescribed) + (v.settled - v.billing);
        // The sign goes into the label and the amount is printed without it. With 350 received of
        // 1200 prescribed and no billing the total is -850, read as "Nedoplatok celkom :" and 850.
        // Within half a hundredth of zero the label is "Rozdiel :".
        const QString label = total < -0.005 ? QStringLiteral("Nedoplatok celkom :")
                              : total > 0.005 ? QStringLiteral("Preplatok celkom :")
                                              : QStringLiteral("Rozdiel :");
        EXPECT_TRUE(pdf.pages[0].contains(label)) << label.toStdString();
        EXPECT_TRUE(pdf.pages[0].contains(crowns(std::fabs(total)))) << crowns(std::fabs(total)).toStdString();
    }
}

// Prints one and the same house on three days, the last of them more than a year after the
// statement's year ended, and compares all the texts. A figure that depended on the day of
// printing would make the lists differ.
TEST(AccountStatement, APastYearReadsTheSameWhicheverDayItIsPrinted)
{
    // The lambda limits the fixed day to the building of the house. Each print-out below then sets
    // a day of its own, while the house and its fee cases stay as they were built.
    const auto a = [] {
        const FixedToday today(d(2024, 1, 10));
        return house(true);
    }();
    TSetPopl options = summaryOnly();
    options.poplatky = true;
    std::vector<QStringList> printouts;
    for (double day : {d(2024, 1, 10), d(2024, 8, 10), d(2025, 3, 1)}) {
        const FixedToday today(day);
        printouts.push_back(recordedpages::texts(layOutStatement(*a, 0, kOwnerCount, options, {}, true)));
    }
    EXPECT_EQ(printouts[0], printouts[1]);
    EXPECT_EQ(printouts[0], printouts[2]);
}

TEST(AccountStatement, LateFeeSectionListsTheComputedCasesAndTheirTotal)
{
    const FixedToday today(d(2024, 1, 15));
    const auto a = house(true);
    // With more than three cases the list below has several rows, so the row numbers and the total
    // are really put to the test.
    ASSERT_GT(CountOmesk(a->owners.Items(kInArrears)->id, a->owners.Items(kInArrears)->idPor, &a->cases), 3);
    TSetPopl options = summaryOnly();
    options.poplatky = true;
    const std::vector<TRecordedPage> pages = layOutStatement(*a, kInArrears, kInArrears + 1, options, {}, true);
    const QStringList texts = recordedpages::texts(pages);
    EXPECT_TRUE(texts.contains(QStringLiteral("Poplatky z omeškania - prehľad")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Predpis záloh a poplatkov")));
    // Counts the owner's cases while checking their amount, due date and number of days. The count
    // is then the number of the last row: five cases, for example, must bring a "5." to the page.
    int rows = 0;
    for (const TEvPoplOmesk& c : a->cases) {
        if (c.IDcislo != int(a->owners.Items(kInArrears)->id))
            continue;
        ++rows;
        EXPECT_TRUE(texts.contains(crowns(c.toPay()))) << c.toPay();
        EXPECT_TRUE(texts.contains(tdate::format(c.Splatnost, QStringLiteral("dd.MM.yyyy"))));
        EXPECT_TRUE(texts.contains(QString::number(c.days())));
    }
    EXPECT_TRUE(texts.contains(QString::number(rows) + QLatin1Char('.')));
    const double fees = SumaOmesk(kInArrears, &a->owners, &a->cases);
    ASSERT_GT(fees, 0.0);
    // The recorded texts keep the order of drawing, and an amount is drawn right after its label.
    // So the text at the next index is the figure that belongs to the label.
    const int at = int(texts.indexOf(QStringLiteral("Poplatky z omeškania spolu :")));
    ASSERT_GE(at, 0);
    EXPECT_EQ(texts.at(at + 1), crowns(fees));
    // The fees are part of the total: paid 350 of 1200, no billing.
    const double total = cents(350.0 - 1200.0 - fees);
    // The total is negative here, 350 - 1200 less the fees, and is negated because the arrears
    // label already carries the sign.
    EXPECT_EQ(texts.at(int(texts.indexOf(QStringLiteral("Nedoplatok celkom :"))) + 1), crowns(-total));

    // Only the total: no list, the same boxed line.
    options.lenSuma = true;
    const QStringList onlyTotal = recordedpages::texts(layOutStatement(*a, kInArrears, kInArrears + 1, options, {}, true));
    EXPECT_FALSE(onlyTotal.contains(QStringLiteral("Poplatky z omeškania - prehľad")));
    EXPECT_TRUE(onlyTotal.contains(QStringLiteral("Poplatky z omeškania spolu :")));
    // Without the case list the section is left out, as the account overview prints.
    options.lenSuma = false;
    const QStringList noCases = recordedpages::texts(layOutStatement(*a, kInArrears, kInArrears + 1, options, {}, false));
    EXPECT_FALSE(noCases.contains(QStringLiteral("Poplatky z omeškania spolu :")));
}

// A subheading of the fee cases keeps the style in force: bold under the
// heads, plain after a row. Both subheadings read "Rozpis", so the bold one
// is the wider.
TEST(AccountStatement, FeeSubheadingsKeepTheStyleInForce)
{
    const FixedToday today(d(2024, 1, 15));
    auto a = house(true);
    const Najomnik& owner = *a->owners.Items(kInArrears);
    for (const TEvPoplOmesk& c : a->cases)
        if (uint32_t(c.IDcislo) == owner.id && uint32_t(c.IDpor) == owner.idPor) {
            // The owner's own cases must be of type 1, so that the copy with type 2 opens a second
            // group with a subheading of its own.
            ASSERT_EQ(c.Typ, 1);
            TEvPoplOmesk billing = c;
            billing.Typ = 2;
            a->cases.Add(billing);
            // The loop has to end here: the list it runs over has just grown, and going on could
            // use an iterator that is no longer valid.
            break;
        }
    a->ypx.nadpisy[0] = QStringLiteral("Rozpis");
    a->ypx.nadpisy[1] = QStringLiteral("Rozpis");
    TSetPopl options = summaryOnly();
    options.poplatky = true;
    const pdftext::Document pdf = printedStatement(*a, kInArrears, options, true);
    ASSERT_TRUE(pdf.loaded);
    std::vector<pdftext::Word> subheadings;
    for (const std::vector<pdftext::Word>& words : pdf.words)
        for (const pdftext::Word& w : words)
            if (w.text == QStringLiteral("Rozpis"))
                subheadings.push_back(w);
    // Exactly two, one for each type of case; a third match would make the comparison by position
    // below meaningless.
    ASSERT_EQ(subheadings.size(), 2u);
    // Sorted from top to bottom, so index 0 is the subheading under the heads and index 1 the one
    // that follows a row.
    std::sort(subheadings.begin(), subheadings.end(),
              [](const pdftext::Word& x, const pdftext::Word& y) { return x.box.top() < y.box.top(); });
    // The margin of 3 % keeps rounding in the PDF from passing as bold: against a plain width of
    // 30 the upper one must be wider than 30.9.
    EXPECT_GT(subheadings[0].box.width(), 1.03 * subheadings[1].box.width())
        << subheadings[0].box.width() << " " << subheadings[1].box.width();
}

TEST(AccountStatement, PaymentTableRowsByMonthAndPeriod)
{
    const FixedToday today(d(2024, 1, 15));
    const auto a = house();
    // 13th payments only: they are listed, and counted in the summary.
    const QStringList thirteenth = recordedpages::texts(layOutStatement(*a, kThirteenthOnly, kThirteenthOnly + 1, summaryOnly()));
    EXPECT_FALSE(thirteenth.contains(QStringLiteral("Žiadne záznamy sa nenašli")));
    EXPECT_TRUE(thirteenth.contains(QStringLiteral("60,00 Sk")));
    EXPECT_TRUE(thirteenth.contains(QStringLiteral("Prijaté platby/13-ta platba :")));
    // The two amounts follow the two halves of the label: nothing in ordinary payments, 100,00 in
    // 13th payments.
    EXPECT_TRUE(thirteenth.contains(QStringLiteral("0,00 Sk/100,00 Sk")));

    // March to May: only those months' rows, numbered over the printed rows.
    const TObdobie spring{d(2023, 3, 1), d(2023, 5, 31)};
    const std::vector<TRecordedPage> pages = layOutStatement(*a, kOnTime, kOnTime + 1, {}, spring);
    const QStringList texts = recordedpages::texts(pages);
    // Three rows of 100,00 for March to May, and "Žiadne platby" for the other nine months, make
    // up the twelve months of the table. The numbering counts printed rows, so it ends at 3 and
    // not at the month number 5.
    EXPECT_EQ(texts.count(QStringLiteral("100,00 Sk")), 3);
    EXPECT_TRUE(texts.contains(QStringLiteral("3.")));
    EXPECT_FALSE(texts.contains(QStringLiteral("4.")));
    EXPECT_EQ(texts.count(QStringLiteral("Žiadne platby")), 9);
    EXPECT_TRUE(texts.contains(QStringLiteral("10.03.2023")));
    // A July row stands in the right column on the first row's line.
    const std::vector<TRecordedPage> year = layOutStatement(*a, kOnTime, kOnTime + 1, {});
    const TRecordedOp* january = year[0].find(QStringLiteral("10.01.2023"));
    const TRecordedOp* july = year[0].find(QStringLiteral("10.07.2023"));
    // Both pointers are checked before use, since find gives null for a text that is not on the
    // page.
    ASSERT_TRUE(january && july);
    EXPECT_EQ(january->y, july->y);
    // The distance between the left and the right half of the table, in device units. The right
    // edges 1300 and 3450 in the test of the long block are the same 2150 apart.
    EXPECT_EQ(july->x - january->x, 2150);
    // A period that runs into the next year ends with December; none (-1.0) is the whole year.
    EXPECT_EQ(periodMonths({d(2023, 11, 1), d(2024, 2, 28)}, 2023).to, 12);
    EXPECT_EQ(periodMonths({}, 2023).from, 1);
    EXPECT_EQ(periodMonths({}, 2023).to, 12);
    // November to February of the same year ends before it starts; this gives an empty range, not
    // a wrap over the turn of the year.
    EXPECT_TRUE(periodMonths({d(2023, 11, 1), d(2023, 2, 28)}, 2023).empty());
}

TEST(AccountStatement, BlocksShareAPageWithCutMarksAndTheMeasureIsTheDrawnHeight)
{
    const FixedToday today(d(2024, 1, 15));
    const auto a = house(true);
    TSetPopl options = summaryOnly();
    options.poplatky = true;
    const TAccountPrintData data = dataOf(*a, nullptr, true);
    for (int dpi : {600, 300}) {
        // One block alone: its last drawing ends within the measured height.
        for (int owner = 0; owner < kOwnerCount; ++owner) {
            // The height is measured with the same options, period and data as the drawing; the
            // two can be compared only while these agree.
            const int h = VyskaVypisu(dpi, dpi, owner, options, {}, data);
            const std::vector<TRecordedPage> pages = layOutStatement(*a, owner, owner + 1, options, {}, true, dpi);
            ASSERT_EQ(pages.size(), 1u);
            int bottom = 0;
            // Finds the lowest point of the block. A text reaches from y down by its height, while
            // another drawing ends at the lower of its two y values, as it may be recorded in
            // either direction.
            for (const TRecordedOp& op : pages[0].ops)
                bottom = std::max(bottom, op.kind == TRecordedOp::Text ? op.y + op.height() : std::max(op.y, op.y2));
            // The top margin is 100 at 600 dpi and scales with the resolution, to 50 at 300 dpi.
            const int top = int(100 * (dpi / 600.0f));
            EXPECT_LE(bottom, top + h) << owner;
            // The measure must not be much too large either, or blocks would move to a new page
            // needlessly. At 600 dpi the drawing may end less than 300 units above the measured
            // end, at 300 dpi less than 200.
            EXPECT_GT(bottom, top + h - 100 - int(200 * (dpi / 600.0f))) << owner;
        }
    }
    // An index outside the list has no block, and its height is 0.
    EXPECT_EQ(VyskaVypisu(600, 600, -1, options, {}, data), 0);

    // Two short statements: the second's top 3 gaps below the first's end.
    const std::vector<TRecordedPage> two = layOutStatement(*a, kThirteenthOnly, kLastYearBilling + 1, {});
    ASSERT_EQ(two.size(), 1u);
    const TRecordedOp* first = two[0].find(QStringLiteral("Kováčová"), true);
    const TRecordedOp* second = two[0].find(QStringLiteral("Ďurčová"), true);
    ASSERT_TRUE(first && second);
    std::vector<const TRecordedOp*> cuts;
    // The cut marks are recognised by their shape: horizontal lines exactly 180 units long. There
    // must be two of them at one height, between the two statements.
    for (const TRecordedOp& op : two[0].ops)
        if (op.kind == TRecordedOp::Line && op.y == op.y2 && op.x2 - op.x == 180)
            cuts.push_back(&op);
    ASSERT_EQ(cuts.size(), 2u);
    EXPECT_EQ(cuts[0]->y, cuts[1]->y);
    EXPECT_LT(first->y, cuts[0]->y);
    // The name stands int(0.7 * 30) = 21 units below the top of its block, so taking 21 off gives
    // that top. It lies 200 below the cut marks, which puts the name at 221 below them.
    EXPECT_EQ(second->y - int(0.7 * 30), cuts[0]->y + 200);
}

TEST(AccountStatement, ManyOwnersFillPagesAndALongBlockGoesOnOverTheNextPage)
{
    const FixedToday today(d(2024, 1, 15));
    auto a = house(true);
    // Flat 1 pays 13 times a month: 78 rows in each half-year, a block
    // taller than a page.
    for (int m = 1; m <= 12; ++m)
        for (int k = 0; k < 12; ++k)
            a->pay(kOnTime, d(2023, m, 11 + k), 1.0);
    TSetPopl options = summaryOnly();
    options.poplatky = true;
    TFolo footer;
    const TAccountPrintData data = dataOf(*a, &footer, true);
    const std::vector<TRecordedPage> pages = printframe::layOut(
        [&](TPrintJob& job) { drawAccountStatement(job, options, 0, kOwnerCount, {}, data); });
    // The long block alone needs more than one page and the other owners follow it, so fewer than
    // three pages would mean that something was lost.
    ASSERT_GE(pages.size(), 3u);
    // The lower limit for statement content at the default resolution: the top margin of 100 and
    // 6300 of usable height, so 6400. Only the stamp may stand below it.
    const int bottom = 100 + 6300;
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        // Every page holds statement content and ends with the stamp.
        EXPECT_GT(pages[p].texts().size(), 3u);
        // The stamp is drawn last on a page, so it is the last text recorded; the loop below
        // leaves it out by comparing pointers.
        const std::vector<const TRecordedOp*> texts = pages[p].texts();
        EXPECT_TRUE(texts.back()->text.startsWith(QStringLiteral("Vytlačené:")));
        for (const TRecordedOp* t : texts)
            if (t != texts.back()) {
                EXPECT_LE(t->y + t->height(), bottom) << t->text.toStdString();
            }
    }
    // Every owner once, every row of the long block printed.
    const QStringList all = recordedpages::texts(pages);
    // The heading is counted over all pages. A block that goes on over the next page must not
    // repeat it, so there are as many headings as owners.
    EXPECT_EQ(all.count(QStringLiteral("VÝPIS ÚČTU")), kOwnerCount);
    // Adds up a condition as 0 or 1. The right edge must be that of one of the two amount columns,
    // so a 1,00 Sk printed elsewhere is not counted.
    int extraRows = 0;
    for (const TRecordedPage& page : pages)
        for (const TRecordedOp* t : page.texts())
            extraRows += t->text == QStringLiteral("1,00 Sk") && (t->right() == 1300 || t->right() == 3450);
    // 12 months with 12 extra payments each.
    EXPECT_EQ(extraRows, 144);
    // The 144 extra payments and the 12 regular ones are numbered in one run, so the last row of
    // the long block is number 156.
    EXPECT_TRUE(all.contains(QStringLiteral("156.")));
}

TEST(AccountStatement, EmptyRangesAndBadIndexes)
{
    const FixedToday today(d(2024, 1, 15));
    const auto a = house();
    TFolo footer;
    // Made once and used for both layouts. The change to the owner's stored position further down
    // comes after it and before the second layout.
    const TAccountPrintData data = dataOf(*a, &footer);
    // first = last: one page with only the stamp.
    const std::vector<TRecordedPage> none =
        printframe::layOut([&](TPrintJob& job) { drawAccountStatement(job, {}, 2, 2, {}, data); });
    ASSERT_EQ(none.size(), 1u);
    // With no owner to draw, the stamp is the only text, yet the page itself is still produced.
    ASSERT_EQ(none[0].texts().size(), 1u);
    // A range past the end is cut to the list; an owner whose stored
    // position is stale still gets his own account.
    a->owners.Items(kOnTime)->pozicia = kMovedIn;
    const std::vector<TRecordedPage> pages =
        printframe::layOut([&](TPrintJob& job) { drawAccountStatement(job, {}, 0, 99, {}, data); });
    const QStringList texts = recordedpages::texts(pages);
    EXPECT_EQ(texts.count(QStringLiteral("VÝPIS ÚČTU")), kOwnerCount);
    EXPECT_TRUE(texts.contains(QStringLiteral("10.01.2023")));
}

} // namespace paymenthouse
