// Draws the docs' pictures of the print-outs: the preview window on the
// first page of the summary of advance items, and that page alone at a
// readable size. Usage: printout_screenshot FOLDER
#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "printout/printframe.h"
#include "printout/showform.h"
#include "printout/sumarzaloh.h"
#include "testsupport/fixtures/screenshot.h"
#include "testsupport/printout/pagepicture.h"
#include "testsupport/printout/samplehouse.h"

#include <QDir>

namespace {

// Builds the sample records as locals and lets them go on return. That works because a recorded
// page holds its own texts, fonts and positions and doesn't point back at the records.
std::vector<TRecordedPage> summaryPages(const TPreviewPaper& paper)
{
    const TYpx ypx = samplehouse::association();
    const TPredpis items = samplehouse::advanceSummary(3);
    NajomnikList owners;
    for (int n : {1, 24}) {
        auto owner = std::make_unique<Najomnik>();
        owner->cisloBytu = n;
        owners.Add(std::move(owner));
    }
    const TSumarZaloh data{QStringLiteral("1.1.2024 - 31.12.2024"), &items, &ypx, &owners, TSumy{0, 211657.35}};
    return printframe::layOut([&](TPrintJob& job) { drawSumarZaloh(job, data); }, paper.dpiX, paper.dpiY,
                              printframe::previewPageSize(paper));
}

} // namespace

// One layout serves both pictures, so the page shown in the preview window is the same as the one
// saved alone.
int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2024, 12, 14), QTime(10, 30)),
                                    [](const QStringList& arguments) {
        const QDir folder(arguments[0]);
        const TPreviewPaper paper = printframe::previewPaper();
        std::vector<TRecordedPage> pages = summaryPages(paper);
        // Has to come before the preview is filled: the pages are moved into it below, and page 0
        // can't be read from the vector afterwards.
        bool ok = pagepicture::save(pages.at(0), paper, folder.filePath(QStringLiteral("advance-summary-page.png")));
        TShowForm preview(nullptr);
        preview.addPages(std::move(pages), paper);
        // Saved even when the page picture failed; either failure makes the result false.
        ok = fixtures::saveWindow(preview, folder, QStringLiteral("print-preview.png")) && ok;
        return ok;
    });
}
