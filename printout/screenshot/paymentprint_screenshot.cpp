// Draws the docs' pictures of the payment print-outs: a page of account
// statements with the late-payment fees and the summary.
// Usage: paymentprint_screenshot FOLDER
#include "folo/tfolo.h"
#include "printout/accountstatement.h"
#include "printout/printframe.h"
#include "printout/showform.h"
#include "testsupport/fixtures/screenshot.h"
#include "testsupport/printout/pagepicture.h"
#include "testsupport/printout/paymenthouse.h"

#include <QDir>

int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2024, 1, 15), QTime(9, 15)),
                                    [](const QStringList& arguments) {
        const QDir folder(arguments[0]);
        const TPreviewPaper paper = printframe::previewPaper();
        const QSize size = printframe::previewPageSize(paper);
        const auto a = paymenthouse::house(true);
        TFolo footer;
        TAccountPrintData data{a->ypx, a->owners, a->accounts, a->billings, a->paymentTexts};
        data.cases = &a->cases;
        data.settings = &a->settings;
        data.footer = &footer;
        TSetPopl options;
        options.poplatky = options.zhrnutie = true;
        const std::vector<TRecordedPage> statement = printframe::layOut(
            [&](TPrintJob& job) {
                drawAccountStatement(job, options, paymenthouse::kInArrears, paymenthouse::kMovedIn + 1, {}, data);
            },
            paper.dpiX, paper.dpiY, size);
        return pagepicture::save(statement.at(0), paper, folder.filePath(QStringLiteral("account-statement-print.png")));
    });
}
