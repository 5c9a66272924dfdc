// Draws the docs' pictures of the house overview: the window in billing
// mode and in the mode of the advances over a period, and the pages of the
// house billing summary it prints.
// Usage: houseoverview_screenshot FOLDER
#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "mesgo/datefield.h"
#include "printout/printframe.h"
#include "printout/showform.h"
#include "printout/vyuctdom.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/housebilling.h"
#include "testsupport/fixtures/screenshot.h"
#include "testsupport/printout/pagepicture.h"
#include "ypx/billing/houseoverviewcalc.h"
#include "ypx/billing/statdomu.h"

#include <QApplication>
#include <QDir>

// Computes the house billing and lays out its pages first, then takes three pictures of one window
// over the same model, and writes the page pictures last. The lambda's result is true only if
// every picture was saved.
int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2011, 2, 1), QTime(9, 15)),
                                    [](const QStringList& arguments) {
        const QDir folder(arguments[0]);
        YpxModel model;
        housebilling::build(model);
        TPredpis work;
        const THouseBillingTotals totals = CalcStatDomu(housebilling::billingDate(), model, work);

        const TPreviewPaper paper = printframe::previewPaper();
        // Holds the addresses of work and of parts of the model, so both must outlive the layout
        // below. The arrears go in with their sign turned: -45 becomes 45.
        const THouseSummaryPage data{QStringLiteral("20.1.2011"), &work, &model.ypx, &model.NajomniciList,
                             &model.VyuctovaniaList, TSumy{totals.preplatky, -totals.nedoplatky}};
        // Laid out while dualne is still as the fixture left it; done after the switch below, the
        // pages would be drawn from a model with both currencies on.
        const std::vector<TRecordedPage> pages = printframe::layOut(
            [&](TPrintJob& job) { drawVyuctDom(job, data); }, paper.dpiX, paper.dpiY,
            printframe::previewPageSize(paper));
        fixtures::FakeMainForm main(model);
        TStatDomu window(main);
        window.prepare(TStatDomu::Mode::Billing);
        window.resize(622, 560);
        bool ok = fixtures::saveWindow(window, folder, QStringLiteral("house-overview.png"));
        window.hide();
        window.prepare(TStatDomu::Mode::Period);
        window.findChild<mesgo::TDateField*>(QStringLiteral("DatumOd"))->setValue(tdate::encode(2010, 1, 1));
        window.findChild<mesgo::TDateField*>(QStringLiteral("DatumDo"))->setValue(tdate::encode(2010, 6, 30));
        window.show();
        // Run directly instead of waiting for the delay that follows a change of date, so the
        // picture already shows the advances of January to June.
        window.StartVypocetTimer();
        window.DelPosTimer();
        // The save stands before "&& ok" so that an earlier failure does not skip this picture.
        ok = fixtures::saveWindow(window, folder, QStringLiteral("house-overview-advances.png")) && ok;
        window.hide();
        // Every amount also in the other currency, on a second line of its row.
        model.ypx.dualne = true;
        // Set while the window is hidden: the row height follows dualne when it is shown, 29 with
        // it and 20 without.
        model.ypx.kurz = 30.126;
        window.prepare(TStatDomu::Mode::Billing);
        window.resize(622, 560);
        window.show();
        QApplication::processEvents();
        ok = fixtures::saveWindow(window, folder, QStringLiteral("house-overview-dual-currency.png")) && ok;
        window.hide();
        model.ypx.dualne = false;
        // File names count from 1, so pages[0] becomes house-billing-summary-page1.png.
        for (std::size_t p = 0; p < pages.size(); ++p)
            ok = pagepicture::save(pages[p], paper,
                                   folder.filePath(QStringLiteral("house-billing-summary-page%1.png").arg(p + 1)))
                 && ok;
        return ok;
    });
}
