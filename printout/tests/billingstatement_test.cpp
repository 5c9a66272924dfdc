// The billing statement of owners whose billings the billing engine has
// computed: every figure printed against the billing record, read back from
// a printed PDF; the cost table continued over pages with the page count
// right in every footer; the closing sections, their order and their
// options; the messages before a job.
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "folo/tfolo.h"
#include "mesgo/scripteddialogs.h"
#include "oplex/oplex.h"
#include "printout/billingstatement.h"
#include "printout/printframe.h"
#include "printout/recordingcanvas.h"
#include "testsupport/fixtures/billinghouse.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/printout/recordedpages.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString money(double value)
{
    return numfmt::formatFloat(QStringLiteral("##0.00"), value) + QStringLiteral(" €");
}

struct House {
    explicit House(const fixtures::BillingHouseOptions& options = {}) : model(fixtures::billingHouse(options))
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
            EXPECT_TRUE(text.contains(money(item.suma - item.naklady))) << item.nazov.toStdString();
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

} // namespace

TEST(BillingStatement, OnePageStatementPrintsTheBillingRecordsFigures)
{
    const House house;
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
    const House house(options);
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
            if (op->y < footerTop)
                EXPECT_LE(op->y + op->height(), footerTop - 40) << op->text.toStdString();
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
    const House house;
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
    const House house;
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
    const House house;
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
        const House house;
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
    House house;
    EXPECT_TRUE(recordedpages::texts(house.layOut(0, 1)).contains(QStringLiteral("Hájová - vyúčtovanie 1/1")));
    house.model->ypx.adresy[1].typ = -1; // no billing address: the prescriptions' one
    EXPECT_TRUE(recordedpages::texts(house.layOut(0, 1)).contains(QStringLiteral("Hájová 1/1")));
    house.model->ypx.adresy.clear();
    EXPECT_TRUE(recordedpages::texts(house.layOut(0, 1)).contains(QStringLiteral(" 1/1")));
}

TEST(BillingStatement, ReferenceTextWrapsWithNothingCut)
{
    const House house;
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

TEST(BillingStatement, OwnersWithoutABillingLeaveNoPageAndDataProblemsAreToldFirst)
{
    const House house;
    // The last owner of the range has no billing: no blank page after the others.
    house.model->VyuctovaniaList.Delete(house.RetVyuctIndexOf(2));
    const TStatementData data = house.data();
    const double date = fixtures::billingHouseDate();
    const int expected = PocetPageVyuct(1, 0, date, data) + PocetPageVyuct(1, 1, date, data);
    EXPECT_EQ(int(house.layOut(0, 3).size()), expected);

    mesgo::ScriptedDialogs dialogs;
    PrintVyuct(nullptr, 1, 0, 3, fixtures::day(2000, 1, 1), data, nullptr);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("nemá pre zadaný dátmum vypracovania")));
    PrintVyuct(nullptr, 1, -1, 3, date, data, nullptr);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_TRUE(dialogs.shown()[1].text.startsWith(QStringLiteral("Predpis nájomného nie je možné vytlačiť.")));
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
        const House house;
        house.billing(0).meracVyuct.clear();
        const QStringList texts = recordedpages::texts(house.layOut(0, 1));
        EXPECT_EQ(texts.count(QStringLiteral("Spolu:")), 2);
        EXPECT_FALSE(texts.contains(QStringLiteral("Celková suma nákladov")));
    }
    {
        // Cold water without its own rows: one line with the item's cost.
        const House house;
        std::vector<TMeracVyuct>& rows = house.billing(0).meracVyuct;
        std::erase_if(rows, [](const TMeracVyuct& r) { return r.druh == 1; });
        const QStringList texts = recordedpages::texts(house.layOut(0, 1));
        EXPECT_EQ(texts.count(QStringLiteral("Celková suma nákladov")), 1);
    }
    {
        // A row without consumption and cost takes the price period's
        // price; a heat component with a negative cost carries its price.
        const House house;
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
        const House house;
        house.billing(0).meracVyuct.push_back(fixtures::meterRow(10, -date, -end, QString(), 2.0, 10.0, 1, 1));
        const std::vector<TRecordedPage> pages = house.layOut(0, 1);
        EXPECT_TRUE(textAt(pages, bandColdX, QStringLiteral("Rozpis")));
        EXPECT_TRUE(recordedpages::find(pages, QStringLiteral("Korekcia spotreby")).op);
    }
}

TEST(BillingStatement, LaidOutAtThePreviewsResolutionsTheSameWay)
{
    fixtures::BillingHouseOptions options;
    options.longOwner = 0;
    options.extraItems = 60;
    const House house(options);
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
