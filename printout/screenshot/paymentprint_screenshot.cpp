// Draws the docs' pictures of the payment print-outs: a page of account
// statements with the late-payment fees and the summary, the payments
// overview list and the payment sheet.
// Usage: paymentprint_screenshot FOLDER
#include "folo/tfolo.h"
#include "printout/accountstatement.h"
#include "printout/paymentlist.h"
#include "printout/paymentsheet.h"
#include "printout/printframe.h"
#include "printout/showform.h"
#include "testsupport/fixtures/screenshot.h"
#include "testsupport/printout/pagepicture.h"
#include "testsupport/printout/paymenthouse.h"

#include <QDir>

// Three documents are laid out from one sample house and one data record, and the first page of
// each is saved as a picture.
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
        // The cases, settings and footer are handed over as pointers, so a and footer have to live
        // until the last layout below is done.
        data.cases = &a->cases;
        data.settings = &a->settings;
        data.footer = &footer;
        TSetPopl options;
        options.poplatky = options.zhrnutie = true;
        // Both the fees and the summary are switched on in the options, and the call covers a
        // range of owners, but only page 0 is saved.
        const std::vector<TRecordedPage> statement = printframe::layOut(
            [&](TPrintJob& job) {
                drawAccountStatement(job, options, paymenthouse::kInArrears, paymenthouse::kMovedIn + 1, {}, data);
            },
            paper.dpiX, paper.dpiY, size);
        // The first picture sets ok. The later ones save first and test ok second, so each is
        // attempted even after a failure and one failure makes the result false.
        bool ok =
            pagepicture::save(statement.at(0), paper, folder.filePath(QStringLiteral("account-statement-print.png")));
        // Split by entrance and with the arrears from billing; the two empty arguments of the call
        // take default values.
        TDelit list;
        list.byEntrance = true;
        list.billingArrears = true;
        const std::vector<TRecordedPage> overview = printframe::layOut(
            [&](TPrintJob& job) { drawPaymentList(job, list, {}, {}, data); }, paper.dpiX, paper.dpiY, size);
        ok = pagepicture::save(overview.at(0), paper, folder.filePath(QStringLiteral("payment-list-print.png"))) && ok;
        const std::vector<TRecordedPage> sheet = printframe::layOut(
            [&](TPrintJob& job) { drawPaymentSheet(job, data); }, paper.dpiX, paper.dpiY, size);
        ok = pagepicture::save(sheet.at(0), paper, folder.filePath(QStringLiteral("payment-sheet-print.png"))) && ok;
        return ok;
    });
}
