// The prescription of an owner: printed to PDF and read back against the
// prescription totals the program stores, its page count against the pages
// of the same layout, a long note kept above the footer, the range checks.
#include "common/model/konstanty.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "folo/tfolo.h"
#include "mesgo/scripteddialogs.h"
#include "oplex/oplex.h"
#include "printout/furniture.h"
#include "printout/predpisprint.h"
#include "printout/printframe.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/printout/recordedpages.h"
#include "testsupport/printout/printedfigures.h"
#include "ypx/prescriptions/prescriptiontotals.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using fixtures::day;

namespace {

const double kDate = day(2016, 6, 1);

using printedfigures::money;

// The association of the prescription tests with, for Ján Novák, a
// prescription of every basis code valid from 1.6.2016; the stored totals
// come from the program's own sweep.
struct PredpisHouse {
    explicit PredpisHouse(int noteLines = 3, bool dual = false, bool footerLines = true)
        : model(fixtures::prescriptionAssociation())
    {
        model->ypx.nazov = QStringLiteral("SVB Pod Hájom");
        model->ypx.dualne = dual;
        model->ypx.kurz = 30.126;
        model->NajomniciList.Items(0)->vs = QStringLiteral("1001");
        fixtures::addEveryBasisPredpis(*model, 0, kDate, noteLines);
        SumaCelk2Vsetci(*model);
        if (footerLines) {
            footer.AddLeftPLine(QStringLiteral("Vypracoval: správca"));
            footer.AddRightPLine(QStringLiteral("Strana ##PG z ##CPG"));
        }
        footer.dateMode = 0;
    }
    TPredpisPrintData data() const
    {
        return TPredpisPrintData{model->ypx, model->NajomniciList, model->PredpisyList, model->konstanty.get(),
                                 &footer, 0.0};
    }
    const Predpis& predpis() const { return *model->PredpisyList.Items(model->PredpisyList.Count() - 1); }
    // Sixty more rows in the last group, so that it runs on to a second page.
    Predpis& withLongGroup()
    {
        Predpis& p = *model->PredpisyList.Items(model->PredpisyList.Count() - 1);
        for (int i = 0; i < 60; ++i)
            p.skupiny[2].AddPolozka(fixtures::item(QStringLiteral("Položka %1").arg(i + 2), 1, -1, 1, 1.0));
        SumaCelk2Vsetci(*model);
        return p;
    }
    std::vector<TRecordedPage> layOut(int first = 0, int end = 1, int dpi = 600) const
    {
        const TPredpisPrintData d = data();
        return printframe::layOut([&](TPrintJob& job) { drawPredpis(job, first, end, kDate, d); }, dpi, dpi,
                                  printframe::a4PrintableSize(dpi, dpi));
    }
    // The first owner's prescription printed to a PDF file and read back;
    // a file not written reads back as not loaded.
    pdftext::Document printed() const
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("predpis.pdf"));
        const TPredpisPrintData d = data();
        const bool written = printframe::printToPdf(file, [&](TPrintJob& job) { drawPredpis(job, 0, 1, kDate, d); });
        EXPECT_TRUE(written);
        return written ? pdftext::read(file) : pdftext::Document{};
    }
    std::unique_ptr<YpxModel> model;
    TFolo footer;
};

} // namespace

TEST(PredpisPrint, PdfReadsBackEveryRowAndTheStoredTotal)
{
    PredpisHouse house(3, true);
    const pdftext::Document pdf = house.printed();
    ASSERT_TRUE(pdf.loaded);
    ASSERT_EQ(pdf.pages.size(), 1);
    const QString text = pdf.pages.join(QLatin1Char('\n'));
    for (const char* expected : {"Predpis záloh a poplatkov", "Platný od:", "1.6.2016", "Adresát:", "Ján Novák",
                                 "Byt číslo:", "Variabilný symbol:", "1001", "Vlastnícky podiel:", "Služby", "Fond",
                                 "POZNÁMKA", "Poznámka riadok 3", "Strana 1 z 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

    const Predpis& p = house.predpis();
    const Najomnik& owner = *house.model->NajomniciList.Items(0);
    double sum = 0.0;
    for (const Group& g : p.skupiny)
        for (const PolozkaPredpisu& item : g.polozky) {
            const TRiadokPredpisu line =
                RetRiadokPredpisu(item, owner, kDate, &house.model->ypx, house.model->konstanty.get(), 0.0);
            EXPECT_TRUE(text.contains(money(line.suma))) << item.nazov.toStdString();
            // The second currency is the row's amount converted, for area keys too.
            EXPECT_TRUE(text.contains(numfmt::formatFloat(QStringLiteral("0.00 "), line.suma * 30.126) + "Sk"))
                << item.nazov.toStdString();
            sum += line.suma;
        }
    // The rows add up to the total the program stores, which the document prints.
    EXPECT_NEAR(numfmt::roundDecimals(sum, 2), p.celkom, 1e-9);
    EXPECT_GT(p.celkom, 0.0);
    EXPECT_TRUE(text.contains(numfmt::formatFloat(QStringLiteral("0.00 "), p.celkom) + QStringLiteral("€")));
    EXPECT_TRUE(text.contains(numfmt::formatFloat(QStringLiteral("0.00 "), std::ceil(p.celkom * 30.126)) + "Sk"));
    EXPECT_TRUE(text.contains(QStringLiteral("Konverzný kurz 1€ = ") + numfmt::formatFloat("0.0000 ", 30.126) + "Sk"));
    // The area key: the constant as the unit price, the area as the quantity.
    EXPECT_TRUE(text.contains(money(0.85)));
    EXPECT_TRUE(text.contains(numfmt::formatFloat(QStringLiteral("0.##"), 50.5)));
}

namespace {

// The words of the page's line that holds `word`, left to right.
std::vector<pdftext::Word> lineWith(const std::vector<pdftext::Word>& words, const QString& word)
{
    std::vector<pdftext::Word> line;
    for (const pdftext::Word& at : words) {
        if (at.text != word)
            continue;
        for (const pdftext::Word& w : words)
            if (std::abs(w.box.center().y() - at.box.center().y()) < 2.0)
                line.push_back(w);
        break;
    }
    std::sort(line.begin(), line.end(),
              [](const pdftext::Word& a, const pdftext::Word& b) { return a.box.left() < b.box.left(); });
    return line;
}

QString withoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

} // namespace

// A footer line wider than the page prints smaller, down to two thirds of
// the footer's font, so that it ends within the page's right edge (where
// the right column ends) and keeps its end, the account number. A line too
// wide even in two thirds, as one of two hundred characters is, is what
// the footer editor marks.
TEST(PredpisPrint, LongFooterLinePrintsSmallerWithinThePage)
{
    const QString account = QStringLiteral("IBAN SK31 1100 0000 0026 2001 2345");
    const QString association = QStringLiteral("Spoločenstvo vlastníkov bytov Pod Hájom, Hájová 12, 010 01 Žilina");
    const QString lines[] = {
        association + QStringLiteral(", IČO 42123456, bankové spojenie: ") + account,
        association + QStringLiteral(", IČO 42123456, DIČ 2023123456, účet: ")
            + account,
    };
    for (const QString& line : lines) {
        SCOPED_TRACE(line.size());
        EXPECT_TRUE(footerLineFitsPage(1, line, QStringLiteral("1.6.2016")));
        PredpisHouse house;
        // Under the first line, clear of the right column's page number.
        house.footer.AddLeftPLine(line);
        const pdftext::Document pdf = house.printed();
        ASSERT_TRUE(pdf.loaded);
        ASSERT_EQ(pdf.pages.size(), 1);
        const std::vector<pdftext::Word> pageNumber = lineWith(pdf.words[0], QStringLiteral("Strana"));
        ASSERT_FALSE(pageNumber.empty());
        const double rightEdge = pageNumber.back().box.right();
        const std::vector<pdftext::Word> printed = lineWith(pdf.words[0], QStringLiteral("IČO"));
        ASSERT_FALSE(printed.empty());
        QString text;
        for (const pdftext::Word& w : printed) {
            text += w.text;
            EXPECT_LE(w.box.right(), rightEdge + 0.5) << w.text.toStdString();
        }
        EXPECT_EQ(text.toStdString(), withoutBlanks(line).toStdString());
        EXPECT_GT(printed.front().box.left(), 0.0);
    }
    const QString tooLong = association + QStringLiteral(", IČO 42123456, DIČ 2023123456, zapísané v registri "
                                                         "Okresného úradu Žilina, bankové spojenie: Tatra banka, ")
                            + account;
    EXPECT_GE(tooLong.size(), 200);
    EXPECT_FALSE(footerLineFitsPage(1, tooLong, QStringLiteral("1.6.2016")));
    EXPECT_FALSE(footerLineFitsPage(2, tooLong, QStringLiteral("1.6.2016")));
    // A field code counts as what it prints.
    EXPECT_TRUE(footerLineFitsPage(2, QStringLiteral("Strana ##PG z ##CPG"), QStringLiteral("1.6.2016")));
}

// The lines of one footer row never print over each other, and a line too
// wide for the page even in two thirds of the footer's font goes on in the
// line below rather than past the paper's edge: every word of every line is
// on the paper, within the footer's width, no word's box in another's, and
// the print stamp below them all.
TEST(PredpisPrint, FooterRowsKeepTheirLinesApartAndWithinThePage)
{
    const QString account = QStringLiteral("IBAN SK31 1100 0000 0026 2001 2345");
    const QString association = QStringLiteral("Spoločenstvo vlastníkov bytov Pod Hájom, Hájová 12, 010 01 Žilina");
    const QString wide = association + QStringLiteral(", IČO 42123456, bankové spojenie: ") + account;
    const QString tooLong = association + QStringLiteral(", IČO 42123456, DIČ 2023123456, zapísané v registri "
                                                         "Okresného úradu Žilina, bankové spojenie: Tatra banka, ")
                            + account;
    const QString page = QStringLiteral("Strana ##PG z ##CPG");
    const QString made = QStringLiteral("Vypracoval: správca");
    struct Case {
        const char* name;
        QString left, centre, right;
    };
    const Case cases[] = {
        {"wide left", wide, page, made},
        {"wide right", made, QString(), wide},
        {"wide centre", made, association + QStringLiteral(", správca Bytservis s.r.o."), page},
        {"too long alone", tooLong, QString(), QString()},
        {"too long beside the page number", page, QString(), tooLong},
    };
    // The footer's block in points from the sheet's corner: the printable
    // area starts 100 units (1/6 inch) in, the block spans 300 to 4600
    // units across and starts at 6300 units down.
    const auto points = [](int units) { return (units + 100) * 72.0 / 600.0; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PredpisHouse house(0, false, false);
        house.footer.dateMode = 1;
        QStringList expected;
        for (const auto& [line, add] : {std::pair{c.left, &TFolo::AddLeftPLine}, std::pair{c.centre, &TFolo::AddStredPLine},
                                        std::pair{c.right, &TFolo::AddRightPLine}}) {
            if (line.isEmpty())
                continue;
            (house.footer.*add)(line);
            expected += QString(line).replace(QStringLiteral("##PG"), QStringLiteral("1"))
                            .replace(QStringLiteral("##CPG"), QStringLiteral("1"))
                            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        const pdftext::Document pdf = house.printed();
        ASSERT_TRUE(pdf.loaded);
        ASSERT_EQ(pdf.pages.size(), 1);
        const pdftext::Word* stamp = nullptr;
        for (const pdftext::Word& w : pdf.words[0])
            if (w.text == QStringLiteral("Vytlačené:"))
                stamp = &w;
        ASSERT_TRUE(stamp);
        std::vector<pdftext::Word> footer;
        for (const pdftext::Word& w : pdf.words[0]) {
            const bool stampLine = std::abs(w.box.top() - stamp->box.top()) < 1.0 && w.box.left() >= stamp->box.left();
            if (w.box.center().y() > points(6300) && !stampLine)
                footer.push_back(w);
        }
        QStringList printed;
        for (size_t i = 0; i < footer.size(); ++i) {
            const pdftext::Word& w = footer[i];
            printed += w.text;
            EXPECT_GE(w.box.left(), points(300) - 0.5) << w.text.toStdString();
            EXPECT_LE(w.box.right(), points(4600) + 0.5) << w.text.toStdString();
            EXPECT_LT(w.box.bottom(), stamp->box.top() + 0.5) << w.text.toStdString();
            for (size_t k = i + 1; k < footer.size(); ++k)
                EXPECT_FALSE(w.box.adjusted(0.2, 0.2, -0.2, -0.2).intersects(footer[k].box.adjusted(0.2, 0.2, -0.2, -0.2)))
                    << w.text.toStdString() << " / " << footer[k].text.toStdString();
        }
        printed.sort();
        expected.sort();
        EXPECT_EQ(printed.join(QLatin1Char(' ')).toStdString(), expected.join(QLatin1Char(' ')).toStdString());
    }
}

TEST(PredpisPrint, PageCountIsThePagesOfTheSameLayout)
{
    struct Case {
        int noteLines;
        bool dual;
        bool footerLines;
        int dpi;
    };
    for (const Case& c : {Case{0, false, true, 600}, Case{3, true, true, 600}, Case{40, false, true, 600},
                          Case{120, true, false, 600}, Case{70, false, true, 300}, Case{200, true, true, 300}}) {
        PredpisHouse house(c.noteLines, c.dual, c.footerLines);
        const std::vector<TRecordedPage> pages = house.layOut(0, 1, c.dpi);
        const int n = int(pages.size());
        SCOPED_TRACE(c.noteLines);
        if (c.dpi == 600) {
            EXPECT_EQ(PocetPagePredpis(0, kDate, house.data()), n);
            EXPECT_EQ(predpisPageCount(*house.model->NajomniciList.Items(0), house.predpis(), house.data()), n);
        }
        if (!c.footerLines)
            continue;
        for (int i = 0; i < n; ++i)
            EXPECT_TRUE(pages[size_t(i)].find(QStringLiteral("Strana %1 z %2").arg(i + 1).arg(n))) << i;
    }
    // No owner, no prescription: one page.
    PredpisHouse house;
    EXPECT_EQ(PocetPagePredpis(-1, kDate, house.data()), 1);
    EXPECT_EQ(PocetPagePredpis(2, kDate, house.data()), 1);
}

TEST(PredpisPrint, LongNoteGoesOnUnderTheAddressBlockAboveTheFooter)
{
    PredpisHouse house(90);
    const std::vector<TRecordedPage> pages = house.layOut();
    ASSERT_GE(pages.size(), 3u);
    int lines = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        for (const TRecordedOp& op : pages[i].ops) {
            if (op.kind != TRecordedOp::Text || !op.text.startsWith(QStringLiteral("Poznámka riadok")))
                continue;
            ++lines;
            EXPECT_LE(op.y + op.height(), 6300) << op.text.toStdString();
        }
        // Every page of the owner begins with the association's heading but
        // the ones a group runs on to.
        EXPECT_TRUE(pages[i].find(QStringLiteral("SVB Pod Hájom"))) << i;
    }
    EXPECT_EQ(lines, 90);
    EXPECT_TRUE(recordedpages::find(pages, QStringLiteral("Poznámka riadok 90")).op);
}

TEST(PredpisPrint, RowsRunOnUnderTheGroupsHeadWithTheirNumbers)
{
    PredpisHouse house(0);
    const Predpis& p = house.withLongGroup();
    const std::vector<TRecordedPage> pages = house.layOut();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_FALSE(pages[1].find(QStringLiteral("SVB Pod Hájom")));
    const TRecordedOp* head = pages[1].find(QStringLiteral("Fond"));
    ASSERT_TRUE(head);
    const QString firstOnPage = recordedpages::texts(pages[1]).filter(QRegularExpression(QStringLiteral("^\\d+\\.$"))).first();
    EXPECT_GT(firstOnPage.chopped(1).toInt(), 1);
    EXPECT_TRUE(pages[1].find(QStringLiteral("61.")));
    EXPECT_TRUE(pages[1].find(QStringLiteral("Strana 2 z 2")));
    EXPECT_TRUE(pages[1].find(numfmt::formatFloat(QStringLiteral("0.00 "), p.celkom) + QStringLiteral("€")));
}

// A footer without prescription lines: with nothing else drawn the rows
// run on down to 6500 units; with its separator or its print stamp (on by
// default) they stop at 6000, clear of the line at 6300 and of the stamp
// below it.
TEST(PredpisPrint, FooterWithoutLinesGivesTheRoomItDoesNotDrawOn)
{
    struct Case {
        int separator;
        int stamp;
        bool roomDownTo6500;
    };
    for (const Case& c : {Case{0, 0, true}, Case{0, 3, false}, Case{1, 0, false}, Case{2, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.separator << " " << c.stamp);
        PredpisHouse house(0, false, false);
        house.footer.ciaraP = c.separator;
        house.footer.dateMode = c.stamp;
        house.withLongGroup();
        const std::vector<TRecordedPage> pages = house.layOut();
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(PocetPagePredpis(0, kDate, house.data()), 2);
        int lowestRow = 0;
        for (const TRecordedOp* op : pages[0].texts())
            if (op->text.startsWith(QStringLiteral("Položka ")))
                lowestRow = std::max(lowestRow, op->y);
        if (c.roomDownTo6500) {
            EXPECT_GT(lowestRow, 6000);
            EXPECT_LT(lowestRow, 6500);
            EXPECT_FALSE(pages[0].find(QStringLiteral("Vytlačené: "), true));
            continue;
        }
        EXPECT_LT(lowestRow, 6000);
        // Every text ends above the separator; the stamp stands below it.
        for (const TRecordedOp* op : pages[0].texts()) {
            if (op->text.startsWith(QStringLiteral("Vytlačené: "))) {
                EXPECT_GT(op->y, 6300);
                continue;
            }
            EXPECT_LT(op->y + op->height(), 6300) << op->text.toStdString();
        }
        EXPECT_EQ(pages[0].find(QStringLiteral("Vytlačené: "), true) != nullptr, c.stamp > 0);
    }
}

TEST(PredpisPrint, RangeLeavesOutOwnersWithoutPrescriptionAndRefusesNoOwner)
{
    PredpisHouse house(0);
    const std::vector<TRecordedPage> pages = house.layOut(0, 3);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(pages[0].find(QStringLiteral("Ján Novák")));
    EXPECT_TRUE(pages[1].find(QStringLiteral("Eva Malá")));
    EXPECT_FALSE(recordedpages::find(pages, QStringLiteral("Veľký"), true).op);
    // A range without prescriptions still gives its one empty page.
    EXPECT_EQ(house.layOut(2, 3).size(), 1u);

    mesgo::ScriptedDialogs dialogs;
    PrintPredpis(nullptr, printframe::kPreview, -1, 0, kDate, house.data());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Predpis nájomného nie je možné vytlačiť.")));
}

TEST(PredpisPrint, ShareAtItsOwnPrecisionAndPriceDetailModes)
{
    const QString comma = QLocale().decimalPoint();
    TYpx ypx;
    ypx.podielMJ = 0;
    EXPECT_EQ(shareText(0.1f, ypx), QStringLiteral("0") + comma + QStringLiteral("1%"));
    EXPECT_EQ(shareText(12.5f, ypx), QStringLiteral("12") + comma + QStringLiteral("5%"));
    ypx.podielMJ = 1;
    EXPECT_EQ(shareText(0.1f, ypx), QStringLiteral("0") + comma + QStringLiteral("1"));

    PredpisHouse house(0);
    house.model->ypx.podrobnyRozpis = 2;
    auto pages = house.layOut();
    EXPECT_FALSE(pages[0].find(QStringLiteral("Cena za")));
    EXPECT_FALSE(pages[0].find(money(0.85)));
    house.model->ypx.podrobnyRozpis = 1;
    pages = house.layOut();
    EXPECT_TRUE(pages[0].find(QStringLiteral("Cena za")));
    // "Správa" is 3 x 2.50: its price shows; "Poistenie" counts 0 of 5.00.
    EXPECT_TRUE(pages[0].find(money(2.5)));
    EXPECT_TRUE(pages[0].find(money(0.85)));
}
