// Draws the docs' pictures of the billing print-outs: the pages of an
// owner's billing statement (and of a long one whose cost table runs on, and
// one printed with the longest footer the footer editor takes and with a
// footer longer than the page holds, as a data file may bring), the first
// page of the billing list and of the billing sheet of a house.
// Usage: billingprint_screenshot FOLDER
#include "common/model/model.h"
#include "folo/tfolo.h"
#include "printout/billinglist.h"
#include "printout/billingsheet.h"
#include "printout/billingstatement.h"
#include "printout/printframe.h"
#include "printout/showform.h"
#include "testsupport/fixtures/billinghouse.h"
#include "testsupport/fixtures/screenshot.h"
#include "testsupport/printout/pagepicture.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Words of a footer line, `length` characters long.
QString footerWords(int length, const QString& first)
{
    const QString words = QStringLiteral("Spoločenstvo vlastníkov bytov Pod Hájom, Hájová 12, 010 01 Žilina, "
                                         "IČO 42123456, DIČ 2023123456, bankové spojenie SK31 1100 0000 0026 2001 "
                                         "2345, správca Bytservis s.r.o., ");
    QString text = first;
    while (text.size() < length)
        text += QLatin1Char(' ') + words;
    return text.left(length).trimmed();
}

} // namespace

int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2011, 3, 20), QTime(10, 30)),
                                    [](const QStringList& arguments) {
        const QDir folder(arguments[0]);
        const TPreviewPaper paper = printframe::previewPaper();
        const QSize size = printframe::previewPageSize(paper);
        fixtures::BillingHouseOptions options;
        options.owners = 6;
        const std::unique_ptr<YpxModel> model = fixtures::billingHouse(options);
        options.longOwner = 1;
        options.extraItems = 45;
        const std::unique_ptr<YpxModel> longModel = fixtures::billingHouse(options);
        TFolo footer;
        footer.ciaraV = 1;
        footer.AddLeftVLine(QStringLiteral("Vypracoval: ##MENO"));
        footer.AddRightVLine(QStringLiteral("Strana ##PG z ##CPG"));
        TStatementData data{*model, &footer, NPrintSetup{true}};
        TStatementData longData{*longModel, &footer, NPrintSetup{true}};
        const double date = fixtures::billingHouseDate();
        bool ok = true;
        const auto statement = [&](const TStatementData& data, int owner) {
            return printframe::layOut(
                [&](TPrintJob& job) { drawBillingStatements(job, owner, owner + 1, date, data); }, paper.dpiX,
                paper.dpiY, size);
        };
        const std::vector<TRecordedPage> pages = statement(data, 0);
        for (size_t i = 0; i < pages.size(); ++i)
            ok = pagepicture::save(pages[i], paper,
                                   folder.filePath(QStringLiteral("billing-statement-page%1.png").arg(i + 1)))
                 && ok;
        // A long cost table runs on with its head repeated.
        ok = pagepicture::save(statement(longData, 1).at(1), paper,
                               folder.filePath(QStringLiteral("billing-statement-continued-page.png")))
             && ok;
        // The first page printed to PDF with a long footer, as the file shows it.
        const auto footerPage = [&](const TFolo& long_, const QString& name) {
            QTemporaryDir dir;
            const QString pdf = dir.filePath(QStringLiteral("vyuctovanie.pdf"));
            const TStatementData printed{*model, &long_, NPrintSetup{true}};
            return printframe::printToPdf(
                       pdf, [&](TPrintJob& job) { drawBillingStatements(job, 0, 1, date, printed); })
                   && pagepicture::savePdfPage(pdf, 0, folder.filePath(name));
        };
        TFolo longest;
        longest.ciaraV = 1;
        longest.AddLeftVLine(footerWords(255, QStringLiteral("Vyúčtovanie vypracoval:")));
        longest.AddLeftVLine(QStringLiteral("Vypracoval: správca"));
        longest.AddStredVLine(QString());
        longest.AddStredVLine(QStringLiteral("Tel. 041 123 45 67"));
        longest.AddRightVLine(QString());
        longest.AddRightVLine(QStringLiteral("Strana ##PG z ##CPG"));
        ok = footerPage(longest, QStringLiteral("billing-statement-long-footer.png")) && ok;
        TFolo tooLong;
        tooLong.ciaraV = 1;
        for (const auto& [first, add] : {std::pair{QStringLiteral("Ľavý"), &TFolo::AddLeftVLine},
                                         {QStringLiteral("Stredný"), &TFolo::AddStredVLine},
                                         {QStringLiteral("Pravý"), &TFolo::AddRightVLine}})
            (tooLong.*add)(footerWords(200, first));
        tooLong.AddRightVLine(QStringLiteral("Strana ##PG z ##CPG"));
        ok = footerPage(tooLong, QStringLiteral("billing-statement-footer-too-long.png")) && ok;

        const TBillingListData list{*model, &footer};
        TSetPrint byEntrance;
        byEntrance.byEntrance = true;
        const std::vector<TRecordedPage> listPages = printframe::layOut(
            [&](TPrintJob& job) { drawBillingList(job, byEntrance, date, QStringLiteral("Podpis"), list); },
            paper.dpiX, paper.dpiY, size);
        ok = pagepicture::save(listPages.at(0), paper, folder.filePath(QStringLiteral("billing-list-print.png"))) && ok;
        const TBillingSheetData sheet{*model, &footer};
        const std::vector<TRecordedPage> sheetPages = printframe::layOut(
            [&](TPrintJob& job) { drawBillingSheet(job, date, sheet); }, paper.dpiX, paper.dpiY, size);
        ok = pagepicture::save(sheetPages.at(0), paper, folder.filePath(QStringLiteral("billing-sheet-print.png")))
             && ok;
        return ok;
    });
}
