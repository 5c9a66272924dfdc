// Draws the docs' pictures of the billing print-outs: the pages of an
// owner's billing statement (and of a long one whose cost table runs on),
// the first page of the billing list and of the billing sheet of a house.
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
