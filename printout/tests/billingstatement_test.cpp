// The billing statement of owners whose billings the billing engine has
// computed: every figure printed against the billing record, read back from
// a printed PDF; the cost table continued over pages with the page count
// right in every footer; the closing sections, their order and their
// options; the messages before a job.
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/text/numfmt.h"
#include "common/ui/filedialogs.h"
#include "folo/tfolo.h"
#include "mesgo/scripteddialogs.h"
#include "oplex/billinghelpers.h"
#include "oplex/oplex.h"
#include "printout/billingstatement.h"
#include "printout/printframe.h"
#include "printout/recordingcanvas.h"
#include "testsupport/fixtures/billinghouse.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/printout/recordedpages.h"
#include "testsupport/printout/printedfigures.h"

#include <QPrinterInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

using printedfigures::money;

struct StatementHouse {
    explicit StatementHouse(const fixtures::BillingHouseOptions& options = {}) : model(fixtures::billingHouse(options))
    {
        footer.AddLeftVLine(QStringLiteral("Vypracoval: ##MENO"));
        footer.AddRightVLine(QStringLiteral("Strana ##PG z ##CPG"));
        footer.dateMode = 0;
    }
    TStatementData data(bool readings = false) const { return TStatementData{*model, &footer, NPrintSetup{readings}}; }
    Predpis& billing(int owner) const
    {
        const int k = RetVyuctIndexOf(owner);
        return *model->VyuctovaniaList.Items(k);
    }
    int RetVyuctIndexOf(int owner) const
    {
        const Najomnik& o = *model->NajomniciList.Items(owner);
        for (int k = 0; k < model->VyuctovaniaList.Count(); ++k)
            if (model->VyuctovaniaList.Items(k)->id == o.id)
                return k;
        return -1;
    }
    std::vector<TRecordedPage> layOut(int first, int end, bool readings = false) const
    {
        const TStatementData d = data(readings);
        return printframe::layOut([&](TPrintJob& job) {
            drawBillingStatements(job, first, end, fixtures::billingHouseDate(), d);
        });
    }
    pdftext::Document pdf(int first, int end, bool readings = false) const
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("vyuctovanie.pdf"));
        const TStatementData d = data(readings);
        EXPECT_TRUE(printframe::printToPdf(file, [&](TPrintJob& job) {
            drawBillingStatements(job, first, end, fixtures::billingHouseDate(), d);
        }));
        return pdftext::read(file);
    }

    std::unique_ptr<YpxModel> model;
    TFolo footer;
};

QString allText(const pdftext::Document& pdf) { return pdf.pages.join(QLatin1Char('\n')); }

// Every figure of the billing record that the statement prints.
void expectFigures(const QString& text, const Predpis& billing, bool recapitulation = true)
{
    for (const Group& group : billing.skupiny)
        for (const PolozkaPredpisu& item : group.polozky) {
            if (item.typ == 1 || item.typ == 7)
                continue; // summed on their summary lines
            if (!isZalForPrint(item.typ) && item.typ != 6 && item.typ != 100)
                continue; // in no section of the table
            EXPECT_TRUE(text.contains(item.nazov)) << item.nazov.toStdString();
            EXPECT_TRUE(text.contains(money(item.suma))) << item.nazov.toStdString() << " " << item.suma;
            EXPECT_TRUE(text.contains(money(item.naklady))) << item.nazov.toStdString() << " " << item.naklady;
            // The difference of the two amounts as printed, in cents.
            EXPECT_TRUE(text.contains(money(numberRound(2, item.suma) - numberRound(2, item.naklady))))
                << item.nazov.toStdString();
        }
    EXPECT_TRUE(text.contains(money(billing.celkom)));
    EXPECT_TRUE(text.contains(money(billing.naklady)));
    EXPECT_TRUE(text.contains(money(billing.celkom - billing.naklady)));
    EXPECT_TRUE(text.contains(money(billing.zaplatene)));
    if (!recapitulation)
        return;
    EXPECT_TRUE(text.contains(QStringLiteral("Platby za rok 2010")));
    const double result = billing.zostatok;
    EXPECT_TRUE(text.contains(result > 0 ? QStringLiteral("7. PREPLATOK") : QStringLiteral("7. NEDOPLATOK")));
    EXPECT_TRUE(text.contains(money(std::abs(result))));
}

void expectPageNumbers(const pdftext::Document& pdf, int first, int count)
{
    for (int p = 0; p < count; ++p)
        EXPECT_TRUE(pdf.pages[first + p].contains(QStringLiteral("Strana %1 z %2").arg(p + 1).arg(count)))
            << "page " << first + p << ": " << pdf.pages[first + p].right(200).toStdString();
}

// The amounts of one column of the cost table as the PDF holds them, page
// after page: every amount whose currency mark ends where the column's head
// word ends (the column is right-aligned). The table's totals come last.
std::vector<double> columnAmounts(const pdftext::Document& pdf, const QString& head)
{
    std::vector<double> amounts;
    for (const std::vector<pdftext::Word>& words : pdf.words) {
        const auto heading =
            std::find_if(words.begin(), words.end(), [&](const pdftext::Word& w) { return w.text == head; });
        if (heading == words.end())
            continue;
        const double right = heading->box.right();
        for (size_t i = 1; i < words.size(); ++i) {
            const pdftext::Word& mark = words[i];
            const pdftext::Word& figure = words[i - 1];
            if (mark.text != QStringLiteral("€") || std::abs(mark.box.right() - right) > 1.0
                || std::abs(figure.box.center().y() - mark.box.center().y()) > 1.0)
                continue;
            bool ok = false;
            const double value = QString(figure.text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            EXPECT_TRUE(ok) << figure.text.toStdString();
            amounts.push_back(value);
        }
    }
    return amounts;
}

// The rows of the advances' and the differences' columns add up to the
// totals line, which holds the billing's own totals.
void expectAdvancesAndDifferencesAddUp(const pdftext::Document& pdf, const Predpis& billing, const std::string& what)
{
    for (const auto& [head, total] : {std::pair{QStringLiteral("Zálohové"), billing.celkom},
                                      std::pair{QStringLiteral("Rozdiel"), billing.celkom - billing.naklady}}) {
        const std::vector<double> amounts = columnAmounts(pdf, head);
        ASSERT_GE(amounts.size(), 3u) << what << " " << head.toStdString();
        const double rows = std::accumulate(amounts.begin(), amounts.end() - 1, 0.0);
        EXPECT_NEAR(amounts.back(), total, 0.005) << what << " " << head.toStdString();
        EXPECT_NEAR(rows, amounts.back(), 0.005) << what << " " << head.toStdString();
    }
}

} // namespace

TEST(BillingStatement, OnePageStatementPrintsTheBillingRecordsFigures)
{
    const StatementHouse house;
    // Only the payments below the table: one page.
    house.model->ypx.pocetCasti = 1;
    house.model->ypx.poradieCasti = {1, 3, 2, 0};
    const pdftext::Document pdf = house.pdf(0, 1);
    ASSERT_TRUE(pdf.loaded);
    const int pages = PocetPageVyuct(1, 0, fixtures::billingHouseDate(), house.data());
    ASSERT_EQ(int(pdf.pages.size()), pages);
    ASSERT_EQ(pages, 1);
    const QString text = allText(pdf);
    expectFigures(text, house.billing(0), false);
    expectPageNumbers(pdf, 0, pages);
    EXPECT_TRUE(text.contains(QStringLiteral("Ing. Ľubomír Kováč")));
    EXPECT_TRUE(text.contains(QStringLiteral("1.1.2010 - 31.12.2010")));
    // Twelve months, each as prescribed and as paid.
    EXPECT_TRUE(text.contains(QStringLiteral("December")));
    EXPECT_TRUE(text.contains(QStringLiteral("Preddavková platba:")));
    EXPECT_TRUE(text.contains(money(25.0)));
}

TEST(BillingStatement, LongCostTableRunsOnWithItsHeadAndTheFooterCountsEveryPage)
{
    fixtures::BillingHouseOptions options;
    options.longOwner = 1;
    options.extraItems = 90;
    const StatementHouse house(options);
    const pdftext::Document pdf = house.pdf(0, 3);
    ASSERT_TRUE(pdf.loaded);
    const TStatementData data = house.data();
    const double date = fixtures::billingHouseDate();
    const int first = PocetPageVyuct(1, 0, date, data);
    const int second = PocetPageVyuct(1, 1, date, data);
    const int third = PocetPageVyuct(1, 2, date, data);
    EXPECT_GE(second, 3);
    ASSERT_EQ(int(pdf.pages.size()), first + second + third);
    expectPageNumbers(pdf, 0, first);
    expectPageNumbers(pdf, first, second);
    expectPageNumbers(pdf, first + second, third);
    QString long_;
    for (int p = first; p < first + second; ++p)
        long_ += pdf.pages[p];
    expectFigures(long_, house.billing(1));
    EXPECT_TRUE(long_.contains(QStringLiteral("Služba domu č. 90")));

    // Every page with rows of the table has the table's head; no figure of
    // the body reaches into the footer.
    const std::vector<TRecordedPage> pages = house.layOut(1, 2);
    ASSERT_EQ(int(pages.size()), second);
    const int footerTop = 6350;
    const int itemNumberX = 300 + 20;
    int tablePages = 0;
    for (const TRecordedPage& page : pages) {
        bool rows = false;
        for (const TRecordedOp* op : page.texts()) {
            rows = rows || (op->x == itemNumberX && op->text.endsWith(QLatin1Char('.')) && op->text.size() <= 4);
            if (op->y < footerTop) {
                EXPECT_LE(op->y + op->height(), footerTop - 40) << op->text.toStdString();
            }
        }
        if (rows) {
            ++tablePages;
            EXPECT_TRUE(page.find(QStringLiteral("Názov položky"))) << tablePages;
        }
    }
    EXPECT_GE(tablePages, 2);
}

TEST(BillingStatement, DualCurrencyMeterReadingsAndNoteReadBackFromThePdf)
{
    const StatementHouse house;
    house.model->ypx.dualne = true;
    house.model->ypx.kurz = 30.126;
    const Predpis& billing = house.billing(0);
    const pdftext::Document pdf = house.pdf(0, 1, true);
    const QString text = allText(pdf);
    expectPageNumbers(pdf, 0, int(pdf.pages.size()));
    expectFigures(text, billing);
    EXPECT_TRUE(text.contains(QStringLiteral("Odpis vodomerov")));
    EXPECT_TRUE(text.contains(QStringLiteral("SV-1")));
    EXPECT_TRUE(text.contains(QStringLiteral("POZNÁMKA")));
    EXPECT_TRUE(text.contains(QStringLiteral("Nedoplatok uhraďte do 30.6.2011.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Konverzný kurz 1€ = 30,1260 Sk")));
    EXPECT_TRUE(text.contains(numfmt::formatFloat(QStringLiteral("0.00"), std::abs(billing.zostatok) * 30.126)
                              + QStringLiteral(" Sk")));
}

TEST(BillingStatement, MeterReadingsOnlyWhenAskedForAndTheNoteWithoutPlaceholders)
{
    const StatementHouse house;
    const QStringList with = recordedpages::texts(house.layOut(0, 1, true));
    EXPECT_TRUE(with.contains(QStringLiteral("Odpis vodomerov")));
    EXPECT_TRUE(with.contains(QStringLiteral("SV-1")));
    EXPECT_TRUE(with.contains(QStringLiteral("TV-1")));
    const QStringList without = recordedpages::texts(house.layOut(0, 1, false));
    EXPECT_FALSE(without.contains(QStringLiteral("Odpis vodomerov")));
    EXPECT_TRUE(without.contains(QStringLiteral("POZNÁMKA")));
    EXPECT_TRUE(without.contains(QStringLiteral("Preplatok vrátime do 31.5.2011.")));
    EXPECT_TRUE(without.contains(QStringLiteral("Nedoplatok uhraďte do 30.6.2011.")));
    EXPECT_FALSE(without.contains(QStringLiteral("Miesto pre vloženie poznámky")));

    // A note that was never filled prints nothing at all.
    house.billing(0).poznamky = {QStringLiteral("Miesto pre vloženie poznámky"), QStringLiteral("Text")};
    EXPECT_FALSE(recordedpages::texts(house.layOut(0, 1)).contains(QStringLiteral("POZNÁMKA")));
}

TEST(BillingStatement, ClosingSectionsFollowTheAssociationsOrder)
{
    const StatementHouse house;
    house.model->ypx.pocetCasti = 2;
    house.model->ypx.poradieCasti = {3, 1, 2, 0};
    const std::vector<TRecordedPage> pages = house.layOut(0, 1, true);
    const recordedpages::Found note = recordedpages::find(pages, QStringLiteral("POZNÁMKA"));
    const recordedpages::Found payments = recordedpages::find(pages, QStringLiteral("Prehľad platieb"));
    ASSERT_TRUE(note.op && payments.op);
    EXPECT_TRUE(note.page < payments.page || (note.page == payments.page && note.op->y < payments.op->y));
    EXPECT_FALSE(recordedpages::find(pages, QStringLiteral("ÚDAJE ZA CELÝ DOM")).op);
    EXPECT_FALSE(recordedpages::find(pages, QStringLiteral("Odpis vodomerov")).op);
}

TEST(BillingStatement, ResultLinesOfTheRecapitulation)
{
    struct Case {
        double balance;
        double fees;
        QString label;
        QString value;
    };
    const Case cases[] = {
        {-25.40, 0.0, QStringLiteral("7. NEDOPLATOK"), money(25.40)},
        {12.0, 2.0, QStringLiteral("7. PREPLATOK"), money(12.0)},
        {0.0, 0.0, QStringLiteral("7. Vyúčtovanie celkom"), money(0.0)},
        {-0.004, 0.0, QStringLiteral("7. Vyúčtovanie celkom"), money(0.0)},
    };
    for (const Case& c : cases) {
        const StatementHouse house;
        Predpis& billing = house.billing(0);
        billing.zostatok = c.balance;
        billing.odpocet = c.fees;
        const std::vector<TRecordedPage> pages = house.layOut(0, 1);
        const recordedpages::Found label = recordedpages::find(pages, c.label);
        ASSERT_TRUE(label.op) << c.label.toStdString();
        bool found = false;
        for (const TRecordedOp* op : pages[size_t(label.page)].texts())
            found = found || (op->y == label.op->y && op->text == c.value);
        EXPECT_TRUE(found) << c.label.toStdString() << " " << c.balance;
    }
}

TEST(BillingStatement, AddresseeTakesTheBillingAddressElseTheOtherDefaults)
{
    StatementHouse house;
    EXPECT_TRUE(recordedpages::texts(house.layOut(0, 1)).contains(QStringLiteral("Hájová - vyúčtovanie 1/1")));
    house.model->ypx.adresy[1].typ = -1; // no billing address: the prescriptions' one
    EXPECT_TRUE(recordedpages::texts(house.layOut(0, 1)).contains(QStringLiteral("Hájová 1/1")));
    house.model->ypx.adresy.clear();
    EXPECT_TRUE(recordedpages::texts(house.layOut(0, 1)).contains(QStringLiteral(" 1/1")));
}

TEST(BillingStatement, ReferenceTextWrapsWithNothingCut)
{
    const StatementHouse house;
    house.model->ypx.textList = 1;
    Predpis& billing = house.billing(0);
    for (int g = 0; g < 6; ++g)
        billing.skupiny.push_back(fixtures::group(QStringLiteral("Skupina s veľmi dlhým názvom %1").arg(g),
                                                  {fixtures::item(QStringLiteral("Správa %1").arg(g), 7, 5, -1, 1.0)}));
    const QStringList texts = recordedpages::texts(house.layOut(0, 1));
    const QString joined = texts.join(QLatin1Char('|'));
    for (int g = 0; g < 6; ++g)
        EXPECT_TRUE(joined.contains(QStringLiteral("Predpis - Skupina s veľmi dlhým názvom %1, položky: 1").arg(g)))
            << g;
    EXPECT_TRUE(joined.contains(QStringLiteral("položky: 1)")));
}

TEST(BillingStatement, OwnersWithoutABillingLeaveNoPageAndABadRangeIsRefused)
{
    const StatementHouse house;
    // The last owner of the range has no billing: no blank page after the others.
    house.model->VyuctovaniaList.Delete(house.RetVyuctIndexOf(2));
    const TStatementData data = house.data();
    const double date = fixtures::billingHouseDate();
    const int expected = PocetPageVyuct(1, 0, date, data) + PocetPageVyuct(1, 1, date, data);
    EXPECT_EQ(int(house.layOut(0, 3).size()), expected);

    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    PrintVyuct(nullptr, 1, -1, 3, date, data, nullptr);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Predpis nájomného nie je možné vytlačiť.")));
    EXPECT_TRUE(files.requests().empty());
}

// Each owner of the range without a billing of the date is told, one message
// each, before the job; the others print. A range without any billing, and
// an empty range, still give the job its one blank page.
TEST(BillingStatement, EachOwnerWithoutABillingIsToldAndTheOthersPrint)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers";
    const StatementHouse house;
    house.model->VyuctovaniaList.Delete(house.RetVyuctIndexOf(2));
    house.model->VyuctovaniaList.Delete(house.RetVyuctIndexOf(1));
    const TStatementData data = house.data();
    const double date = fixtures::billingHouseDate();
    const QString notice = QStringLiteral("Vybratý vlastník nemá pre zadaný dátmum vypracovania žiadne vyúčtovanie.");
    QTemporaryDir dir;
    struct Case {
        int first;
        int end;
        double date;
        std::size_t messages;
        int pages;
        bool blank;
    };
    const int firstOwnersPages = PocetPageVyuct(1, 0, date, data);
    for (const Case& c : {Case{0, 3, date, 2, firstOwnersPages, false},
                          Case{0, 3, fixtures::day(2000, 1, 1), 3, 1, true}, Case{1, 1, date, 0, 1, true}}) {
        SCOPED_TRACE(testing::Message() << c.first << "-" << c.end << " " << c.messages);
        const QString file = dir.filePath(QStringLiteral("vyuctovanie-%1-%2.pdf").arg(c.end).arg(c.messages));
        mesgo::ScriptedDialogs dialogs;
        filedialogs::Scripted files;
        files.choose(file);
        PrintVyuct(nullptr, 1, c.first, c.end, c.date, data, nullptr);
        ASSERT_EQ(dialogs.shown().size(), c.messages);
        for (const auto& shown : dialogs.shown()) {
            EXPECT_EQ(shown.caption, QStringLiteral("Chyba!"));
            EXPECT_EQ(shown.text, notice);
        }
        ASSERT_EQ(files.requests().size(), 1u);
        const pdftext::Document pdf = pdftext::read(file);
        ASSERT_TRUE(pdf.loaded);
        ASSERT_EQ(int(pdf.pages.size()), c.pages);
        EXPECT_EQ(pdf.pages[0].trimmed().isEmpty(), c.blank);
    }
}

namespace {

const TRecordedOp* textAt(const std::vector<TRecordedPage>& pages, int x, const QString& text)
{
    for (const TRecordedPage& page : pages)
        for (const TRecordedOp* op : page.texts())
            if (op->x == x && op->text.startsWith(text))
                return op;
    return nullptr;
}

} // namespace

TEST(BillingStatement, MeterBreakdownsOfTheCostTable)
{
    const double date = fixtures::day(2010, 1, 1);
    const double end = fixtures::day(2010, 12, 31);
    const int bandColdX = 300 + 1700;
    {
        // No meter rows at all: the water items show "-", the heat for hot
        // water only its sub-total.
        const StatementHouse house;
        house.billing(0).meracVyuct.clear();
        const QStringList texts = recordedpages::texts(house.layOut(0, 1));
        EXPECT_EQ(texts.count(QStringLiteral("Spolu:")), 2);
        EXPECT_FALSE(texts.contains(QStringLiteral("Celková suma nákladov")));
    }
    {
        // Cold water without its own rows: one line with the item's cost.
        const StatementHouse house;
        std::vector<TMeracVyuct>& rows = house.billing(0).meracVyuct;
        std::erase_if(rows, [](const TMeracVyuct& r) { return r.druh == 1; });
        const QStringList texts = recordedpages::texts(house.layOut(0, 1));
        EXPECT_EQ(texts.count(QStringLiteral("Celková suma nákladov")), 1);
    }
    {
        // A row without consumption and cost takes the price period's
        // price; a heat component with a negative cost carries its price.
        const StatementHouse house;
        Predpis& billing = house.billing(0);
        billing.meracVyuct.push_back(fixtures::meterRow(1, date, end, QStringLiteral("SV-9"), 0.0, 0.0, 1, 1));
        billing.meracVyuct.push_back(fixtures::meterRow(4, date, end, QStringLiteral("Spotreba"), 0.0, -12.5, 1, 1));
        const std::vector<TRecordedPage> pages = house.layOut(0, 1);
        const QStringList texts = recordedpages::texts(pages);
        EXPECT_TRUE(texts.contains(QStringLiteral("0,000")));
        EXPECT_TRUE(texts.contains(QStringLiteral("12,50")));
        EXPECT_TRUE(texts.contains(money(0.0)));
        // A row without consumption and cost does not decide the band.
        EXPECT_TRUE(textAt(pages, bandColdX, QStringLiteral("2,25 €/")));
    }
    {
        // Two cold-water rows at different prices: the band says "Rozpis".
        const StatementHouse house;
        house.billing(0).meracVyuct.push_back(fixtures::meterRow(10, -date, -end, QString(), 2.0, 10.0, 1, 1));
        const std::vector<TRecordedPage> pages = house.layOut(0, 1);
        EXPECT_TRUE(textAt(pages, bandColdX, QStringLiteral("Rozpis")));
        EXPECT_TRUE(recordedpages::find(pages, QStringLiteral("Korekcia spotreby")).op);
    }
}

// The words of the PDF line whose words include `word`, left to right.
QString pdfLineWith(const pdftext::Document& pdf, const QString& word)
{
    for (const std::vector<pdftext::Word>& words : pdf.words)
        for (const pdftext::Word& at : words) {
            if (at.text != word)
                continue;
            std::vector<pdftext::Word> line;
            for (const pdftext::Word& w : words)
                if (std::abs(w.box.center().y() - at.box.center().y()) < 2.0)
                    line.push_back(w);
            std::sort(line.begin(), line.end(),
                      [](const pdftext::Word& a, const pdftext::Word& b) { return a.box.left() < b.box.left(); });
            QStringList texts;
            for (const pdftext::Word& w : line)
                texts << w.text;
            return texts.join(QLatin1Char(' '));
        }
    return QString();
}

// Heat billed by meters breaks down by the heat components' rule: a row
// with a negative cost carries its unit price in that cost and costs
// nothing, whatever its consumption; a row with a cost shows the cost over
// the consumption.
TEST(BillingStatement, HeatRowsByMetersShowTheHeatComponentsFigures)
{
    const StatementHouse house;
    Predpis& billing = house.billing(0);
    const auto heatItem = [&billing]() -> const PolozkaPredpisu* {
        for (const Group& group : billing.skupiny)
            for (const PolozkaPredpisu& item : group.polozky)
                if (int(item.quantity()) == -50)
                    return &item;
        return nullptr;
    };
    ASSERT_TRUE(heatItem()) << "the house bills its heat by meters";
    billing.meracVyuct.push_back(fixtures::meterRow(3, fixtures::day(2010, 5, 1), fixtures::day(2010, 9, 30),
                                                    QStringLiteral("UK"), 5.0, -12.5, 1, 1));
    const pdftext::Document pdf = house.pdf(0, 1);
    ASSERT_TRUE(pdf.loaded);
    // Price 12.50, consumption 5.00, no cost.
    const QString negative = pdfLineWith(pdf, QStringLiteral("30.9.2010"));
    EXPECT_TRUE(negative.startsWith(QStringLiteral("Obdobie: 1.5.2010 - 30.9.2010"))) << negative.toStdString();
    EXPECT_TRUE(negative.endsWith(QStringLiteral(" 12,50 5,00 0,00 €"))) << negative.toStdString();
    // 310.00 over 8.00: 38.75 a unit.
    const QString costed = pdfLineWith(pdf, QStringLiteral("30.4.2010"));
    EXPECT_TRUE(costed.endsWith(QStringLiteral(" 38,75 8,00 310,00 €"))) << costed.toStdString();
}

TEST(BillingStatement, LaidOutAtThePreviewsResolutionsTheSameWay)
{
    fixtures::BillingHouseOptions options;
    options.longOwner = 0;
    options.extraItems = 60;
    const StatementHouse house(options);
    const TStatementData data = house.data();
    for (const auto& [dpiX, dpiY] : {std::pair{600, 600}, std::pair{300, 300}, std::pair{600, 300}}) {
        const auto pages = printframe::layOut(
            [&](TPrintJob& job) { drawBillingStatements(job, 0, 1, fixtures::billingHouseDate(), data); }, dpiX,
            dpiY);
        ASSERT_GE(pages.size(), 2u) << dpiX << "x" << dpiY;
        const QString last = QStringLiteral("Strana %1 z %1").arg(pages.size());
        EXPECT_TRUE(recordedpages::find(pages, last).op) << dpiX << "x" << dpiY;
        EXPECT_TRUE(recordedpages::find(pages, QStringLiteral("Služba domu č. 60")).op);
    }
}

// Every item the billing charges has its row: the advances and the
// differences of the rows add up to the totals below them, the lift and the
// cesspool included, whether the owner uses the lift or not.
TEST(BillingStatement, RowsAddUpToTheTotalsWithTheLiftAndTheCesspool)
{
    const StatementHouse house;
    house.model->ypx.pocetCasti = 0; // the table alone: no other amount in its columns
    // A cesspool item as the billing computes it from the flat's water.
    Predpis& second = house.billing(1);
    PolozkaPredpisu cesspool = fixtures::item(QStringLiteral("Ťahanie žumpy"), 10, 4, -1, 36.0);
    cesspool.zaloha = 21.5;
    cesspool.datum = 1.93;
    cesspool.naklady = 41.5;
    second.skupiny.back().polozky.push_back(cesspool);
    second.celkom += cesspool.suma;
    second.naklady += cesspool.naklady;

    for (int owner : {0, 1}) {
        const Predpis& billing = house.billing(owner);
        const pdftext::Document pdf = house.pdf(owner, owner + 1);
        ASSERT_TRUE(pdf.loaded);
        const QString text = allText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("Výťah"))) << owner;
        EXPECT_EQ(text.contains(QStringLiteral("Ťahanie žumpy")), owner == 1);
        ASSERT_NO_FATAL_FAILURE(expectAdvancesAndDifferencesAddUp(pdf, billing, std::to_string(owner)));
    }
}

// The house table of a statement prints for an item billed per
// person-month the person-months its unit price was divided by: the flats'
// billings holding the item, not a count typed for the house before a
// flat's count changed; for the lift only the flats that use it (a flat
// that does not is billed nothing). Heat per person-month, divided by the
// house's typed quantity, prints that quantity.
TEST(BillingStatement, HouseTablePrintsThePersonMonthsTheFlatsAreBilledFor)
{
    for (const int typ : {2, 9, 5}) {
        SCOPED_TRACE(typ);
        const StatementHouse house;
        const QString name = QStringLiteral("Upratovanie");
        for (Group& g : house.model->SpDomuList.Items(0)->skupiny)
            for (PolozkaPredpisu& p : g.polozky)
                if (p.nazov == name) {
                    ASSERT_EQ(p.mj, 6);
                    p.quantity() = 999.0;
                    p.typ = typ;
                }
        double billed = 0.0;
        for (int owner = 0; owner < house.model->NajomniciList.Count(); ++owner) {
            const bool lift = house.model->NajomniciList.Items(owner)->vytah;
            for (Group& g : house.billing(owner).skupiny)
                for (PolozkaPredpisu& p : g.polozky)
                    if (p.nazov == name) {
                        p.typ = typ;
                        // As the billing bills the lift: nothing to a flat without it.
                        if (typ == 9 && !lift)
                            p.quantity() = 0.0;
                    }
            if (typ != 9 || lift)
                billed += house.billing(owner).pocetMes;
        }
        // By hand: every owner's person-months, for the lift those of the
        // flats that use it.
        EXPECT_GT(billed, 0.0);
        const pdftext::Document pdf = house.pdf(0, 1);
        ASSERT_TRUE(pdf.loaded);
        const QString text = allText(pdf);
        const int row = text.indexOf(name, text.indexOf(QStringLiteral("ÚDAJE ZA CELÝ DOM")));
        ASSERT_GE(row, 0) << text.toStdString();
        const QString line = text.mid(row, text.indexOf(QLatin1Char('\n'), row) - row);
        const double printed = typ == 5 ? 999.0 : billed;
        EXPECT_TRUE(line.contains(numfmt::formatFloat(QStringLiteral("##0.00"), printed))) << line.toStdString();
        EXPECT_EQ(line.contains(QStringLiteral("999")), typ == 5) << line.toStdString();
    }
}

// An item whose cost the billing could not compute keeps the marker -1,
// which the billing's totals leave out: its row says so and leaves it out
// as well, so that the rows still add up to "Spolu", on a Slovak desktop
// and on one in the C locale.
TEST(BillingStatement, AnItemWhoseCostWasNotComputedAddsNothingAndSaysSo)
{
    for (const QLocale& locale : {QLocale(QLocale::Slovak, QLocale::Slovakia), QLocale::c()}) {
        QLocale::setDefault(locale);
        const StatementHouse house;
        house.model->ypx.pocetCasti = 0; // the table alone: no other amount in its columns
        Predpis& billing = house.billing(0);
        PolozkaPredpisu unknown = fixtures::item(QStringLiteral("Údržba antény"), 100, -1, -1, 12.0);
        unknown.naklady = -1.0;
        billing.skupiny.back().polozky.push_back(unknown);
        billing.celkom += unknown.suma; // the billing counts the advances, not the marker
        const pdftext::Document pdf = house.pdf(0, 1);
        ASSERT_TRUE(pdf.loaded);
        const QString text = allText(pdf);
        EXPECT_FALSE(text.contains(money(-1.0))) << text.toStdString();
        EXPECT_FALSE(text.contains(money(13.0))) << "the marker counted in the difference";
        // The row says that its cost was not computed, on the item's line.
        const pdftext::Word* name = nullptr;
        const pdftext::Word* note = nullptr;
        for (const std::vector<pdftext::Word>& words : pdf.words)
            for (const pdftext::Word& w : words) {
                if (w.text == QStringLiteral("antény"))
                    name = &w;
                if (w.text == QStringLiteral("nevypočítané"))
                    note = &w;
            }
        ASSERT_TRUE(name && note) << text.toStdString();
        EXPECT_NEAR(note->box.center().y(), name->box.center().y(), 1.0);
        // The advances and the differences, breakdown lines aside, add up to
        // the totals line.
        ASSERT_NO_FATAL_FAILURE(expectAdvancesAndDifferencesAddUp(pdf, billing, locale.name().toStdString()));
    }
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}

// With the second currency the result takes two more lines; the section
// after it starts below them, its heading and its rule clear of them.
TEST(BillingStatement, NoteStartsBelowTheConvertedResult)
{
    const StatementHouse house;
    house.model->ypx.dualne = true;
    house.model->ypx.kurz = 30.126;
    house.model->ypx.pocetCasti = 2;
    house.model->ypx.poradieCasti = {2, 3, 1, 0};
    // A house column shorter than the recapitulation: the result's lines are the lowest.
    house.model->SpDomuList.Items(0)->skupiny.resize(1);
    house.model->SpDomuList.Items(0)->skupiny[0].polozky.resize(2);
    // A short cost table, so that the note fits on the same page.
    house.billing(0).skupiny.resize(2);

    const pdftext::Document pdf = house.pdf(0, 1);
    ASSERT_TRUE(pdf.loaded);
    const auto word = [&](const QString& text) -> const pdftext::Word* {
        for (const auto& page : pdf.words)
            for (const pdftext::Word& w : page)
                if (w.text == text)
                    return &w;
        return nullptr;
    };
    const pdftext::Word* rate = word(QStringLiteral("Konverzný"));
    const pdftext::Word* note = word(QStringLiteral("POZNÁMKA"));
    ASSERT_TRUE(rate && note);
    EXPECT_GT(note->box.top(), rate->box.bottom());

    // The note's rule, laid out: below the conversion line too.
    const std::vector<TRecordedPage> pages = house.layOut(0, 1);
    const recordedpages::Found rateOp = recordedpages::find(pages, QStringLiteral("Konverzný kurz"), true);
    const recordedpages::Found noteOp = recordedpages::find(pages, QStringLiteral("POZNÁMKA"));
    ASSERT_TRUE(rateOp.op && noteOp.op);
    ASSERT_EQ(rateOp.page, noteOp.page);
    const int rateBottom = rateOp.op->y + rateOp.op->height();
    EXPECT_GT(noteOp.op->y, rateBottom);
    int rules = 0;
    for (const TRecordedOp& op : pages[size_t(noteOp.page)].ops)
        if (op.kind == TRecordedOp::Line && op.y == op.y2 && op.x2 - op.x == 4300 && op.y > noteOp.op->y
            && op.y < noteOp.op->y + 2 * 110) {
            ++rules;
            EXPECT_GT(op.y, rateBottom);
        }
    EXPECT_EQ(rules, 1);
}

// Wherever the table ends, the house data and the recapitulation, the
// result in the other currency and the rate included, stay above the
// footer: a section that does not fit starts on the next page.
TEST(BillingStatement, RecapitulationNeverReachesIntoTheFooter)
{
    const int footerTop = 6350;
    for (const bool dual : {false, true})
        for (int extra = 0; extra <= 60; ++extra) {
            fixtures::BillingHouseOptions options;
            options.owners = 1;
            options.longOwner = 0;
            options.extraItems = extra;
            const StatementHouse house(options);
            house.model->ypx.dualne = dual;
            house.model->ypx.kurz = 30.126;
            house.model->ypx.pocetCasti = 1;
            house.model->ypx.poradieCasti = {2, 3, 1, 0};
            // Few house items: the recapitulation is the longer column.
            house.model->SpDomuList.Items(0)->skupiny.resize(1);
            house.model->SpDomuList.Items(0)->skupiny[0].polozky.resize(2);
            const std::vector<TRecordedPage> pages = house.layOut(0, 1);
            ASSERT_TRUE(recordedpages::find(pages, QStringLiteral("Konverzný kurz"), true).op || !dual);
            for (size_t p = 0; p < pages.size(); ++p)
                for (const TRecordedOp* op : pages[p].texts())
                    if (op->y < footerTop) {
                        EXPECT_LE(op->y + op->height(), footerTop - 40)
                            << op->text.toStdString() << " dual " << dual << " extra " << extra << " page " << p;
                    }
        }
}

namespace {

// The lines of every page as the PDF lays its words out, left to right.
QStringList pdfLines(const pdftext::Document& pdf)
{
    QStringList lines;
    for (std::vector<pdftext::Word> words : pdf.words) {
        std::sort(words.begin(), words.end(), [](const pdftext::Word& a, const pdftext::Word& b) {
            return std::abs(a.box.center().y() - b.box.center().y()) >= 2.0 ? a.box.center().y() < b.box.center().y()
                                                                            : a.box.left() < b.box.left();
        });
        QStringList line;
        double y = -1000.0;
        for (const pdftext::Word& w : words) {
            if (std::abs(w.box.center().y() - y) >= 2.0 && !line.isEmpty()) {
                lines << line.join(QLatin1Char(' '));
                line.clear();
            }
            y = w.box.center().y();
            line << w.text;
        }
        if (!line.isEmpty())
            lines << line.join(QLatin1Char(' '));
    }
    return lines;
}

// The amounts in euro a line holds, left to right.
std::vector<double> euros(const QString& line)
{
    std::vector<double> amounts;
    const QStringList words = line.split(QLatin1Char(' '));
    for (int i = 1; i < words.size(); ++i)
        if (words[i] == QStringLiteral("€"))
            amounts.push_back(QString(words[i - 1]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    return amounts;
}

} // namespace

// A flat whose cold water cannot be billed for the period (its meter was
// first read before the period, and that interval is left out) shows no
// water rows that count for nothing: its statement says the water could not
// be billed, and every breakdown that is printed adds up to its item's cost.
TEST(BillingStatement, AFlatWhoseWaterCouldNotBeBilledSaysSoAndEveryBreakdownAddsUp)
{
    fixtures::BillingHouseOptions options;
    options.lateColdWaterOwner = 0;
    const StatementHouse house(options);
    house.model->ypx.pocetCasti = 0;
    const Predpis& billing = house.billing(0);
    for (const TMeracVyuct& row : billing.meracVyuct)
        EXPECT_NE(row.druh, 1) << "a cold water row the billing does not count";

    const pdftext::Document pdf = house.pdf(0, 1);
    ASSERT_TRUE(pdf.loaded);
    const QStringList lines = pdfLines(pdf);
    const QString reason =
        QStringLiteral("Spotrebu nebolo možné vyúčtovať: nesprávne obdobie alebo záporná spotreba");
    const qsizetype said = lines.indexOf(reason);
    ASSERT_GE(said, 1) << lines.join(QLatin1Char('\n')).toStdString();
    // Right under the cold water's line, which bills nothing for it.
    EXPECT_TRUE(lines[said - 1].contains(QStringLiteral("Studená voda"))) << lines[said - 1].toStdString();
    const std::vector<double> cold = euros(lines[said - 1]);
    ASSERT_EQ(cold.size(), 3u) << lines[said - 1].toStdString();
    EXPECT_EQ(cold[1], 0.0);
    EXPECT_FALSE(allText(pdf).contains(QStringLiteral("Obdobie: 30.6.2010 - 31.12.2010")));

    // Every row shown as a cost is counted in its item's cost ("Spolu:").
    int breakdowns = 0;
    double rows = 0.0;
    int rowCount = 0;
    for (const QString& line : lines) {
        // (The heading's "Obdobie:" line holds no amount.)
        if ((line.startsWith(QStringLiteral("Obdobie:")) || line.startsWith(QStringLiteral("Korekcia spotreby")))
            && line.endsWith(QStringLiteral("€"))) {
            const std::vector<double> amounts = euros(line);
            ASSERT_EQ(amounts.size(), 1u) << line.toStdString();
            rows += amounts[0];
            ++rowCount;
        } else if (line.startsWith(QStringLiteral("Spolu:")) && rowCount > 0) {
            const std::vector<double> amounts = euros(line);
            ASSERT_EQ(amounts.size(), 3u) << line.toStdString();
            EXPECT_NEAR(rows, amounts[1], 0.005) << line.toStdString();
            ++breakdowns;
            rows = 0.0;
            rowCount = 0;
        }
    }
    // Heat and hot water.
    EXPECT_EQ(breakdowns, 2) << lines.join(QLatin1Char('\n')).toStdString();
    ASSERT_NO_FATAL_FAILURE(expectAdvancesAndDifferencesAddUp(pdf, billing, "water not billed"));
}
