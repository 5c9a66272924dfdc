// Draws the docs' pictures of the billing print-outs: the pages of an
// owner's billing statement (the first page, and the continued cost table
// with the closing sections of a long one).
// Usage: billingprint_screenshot FOLDER
#include "common/model/model.h"
#include "folo/tfolo.h"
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
        const auto statement = [&](const TStatementData& data, int owner, const QString& name) {
            const std::vector<TRecordedPage> pages = printframe::layOut(
                [&](TPrintJob& job) { drawBillingStatements(job, owner, owner + 1, date, data); }, paper.dpiX,
                paper.dpiY, size);
            for (size_t i = 0; i < pages.size(); ++i)
                ok = pagepicture::save(pages[i], paper, folder.filePath(name.arg(i + 1))) && ok;
        };
        statement(data, 0, QStringLiteral("billing-statement-page%1.png"));
        statement(longData, 1, QStringLiteral("billing-statement-long-page%1.png"));
        return ok;
    });
}
