// Draws the docs' pictures of the water print-outs: the first page of the
// water billing of three flats and of the water billing list of a house.
// Usage: waterprint_screenshot FOLDER
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/vodaitems.h"
#include "folo/tfolo.h"
#include "printout/printframe.h"
#include "printout/showform.h"
#include "printout/waterbilling.h"
#include "printout/waterlist.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/screenshot.h"
#include "testsupport/fixtures/waterhouse.h"
#include "testsupport/printout/pagepicture.h"
#include "ypx/calc/waterbilling.h"

#include <QDir>

namespace {

// Six flats in two entrances; the cold meter of flat 2 exchanged in
// September, with the house meter's correction over the flats.
std::unique_ptr<YpxModel> house()
{
    using fixtures::day;
    // The steps build on each other: names and entrances first, then flat 2's readings are
    // rewritten, then the billing is computed from them, and last the correction row is added.
    auto model = fixtures::waterHouse(6);
    model->ypx.hlavnaMena = 1;
    model->ypx.nazov = QStringLiteral("SVB Pod Hájom");
    const char* const names[][2] = {{"Ján", "Novák"},   {"Eva", "Malá"},     {"Mária", "Kováčová"},
                                    {"Peter", "Šťastný"}, {"Ľuboš", "Horváth"}, {"Zuzana", "Ďurčová"}};
    for (int i = 0; i < 6; ++i) {
        Najomnik& owner = *model->NajomniciList.Items(i);
        owner.meno = QString::fromUtf8(names[i][0]);
        owner.priezvisko = QString::fromUtf8(names[i][1]);
        // Owners 0 to 2 go to entrance 1, owners 3 to 5 to entrance 2.
        owner.vchod = i < 3 ? 1 : 2;
    }
    // Flat 2's cold meter SV1 is exchanged for SV1-N on 15 September.
    VodaItems& water = *model->VodaList.Items(1);
    // The readings are copied out, cleared and added again, leaving out the year-end reading of
    // medium 1. It belongs to the old meter, which is no longer there on 31 December.
    std::vector<TMeracStav> kept;
    for (const TMeracStav& r : water.stavy)
        if (!(r.medium == 1 && r.datum == day(2008, 12, 31)))
            kept.push_back(r);
    water.ClearStavy();
    for (const TMeracStav& r : kept)
        water.AddStav(r);
    // Two readings fall on the day of the exchange: the old meter ends at 18.0 and the new one
    // starts at 0.0. With 14.0 at the year's end the new meter accounts for 14.0 - 0.0 = 14.0, on
    // top of what SV1 measured up to 18.0.
    water.AddStav(fixtures::reading(day(2008, 9, 15), 1, QStringLiteral("SV1"), 1, 18.0, 3));
    water.AddStav(fixtures::reading(day(2008, 9, 15), 1, QStringLiteral("SV1-N"), 1, 0.0, 1));
    water.AddStav(fixtures::reading(day(2008, 12, 31), 1, QStringLiteral("SV1-N"), 1, 14.0, 2));
    // Computed only now, so that the billing of flat 2 sees both meters. All six flats are swept
    // for the whole of 2008.
    VodaSweep sweep(*model, nullptr);
    for (int i = 0; i < 6; ++i)
        sweep.flat(i, day(2008, 1, 1), day(2008, 12, 31));
    // Written by hand after the sweep and for flat 2 only. Both dates are passed negated, unlike
    // those given to the sweep.
    water.AddVyuct(fixtures::meterRow(10, -day(2008, 1, 1), -day(2008, 12, 31), QString(), 1.25, 3.13, 1, 1));
    return model;
}

} // namespace

// Both print-outs read the same model, which therefore has to live until the second layout is
// done.
int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2009, 1, 20), QTime(9, 15)),
                                    [](const QStringList& arguments) {
        const QDir folder(arguments[0]);
        const TPreviewPaper paper = printframe::previewPaper();
        const QSize size = printframe::previewPageSize(paper);
        const std::unique_ptr<YpxModel> model = house();
        TFolo footer;
        const TWaterPrintData flats{model->ypx, model->NajomniciList, model->VodaList, model->CenyList, &footer};
        // Covers the first three flats, among them flat 2 with its exchanged meter.
        const std::vector<TRecordedPage> billing = printframe::layOut(
            [&](TPrintJob& job) { drawWaterBilling(job, 0, 3, {}, flats); }, paper.dpiX, paper.dpiY, size);
        bool ok = pagepicture::save(billing.at(0), paper, folder.filePath(QStringLiteral("water-billing-print.png")));
        TDelit options;
        // Shows the consumption of the flats and of the house together in the list.
        options.flatConsumption = options.houseConsumption = true;
        const TWaterListData list{model->ypx, model->NajomniciList, model->VodaList, &footer, nullptr};
        const std::vector<TRecordedPage> pages = printframe::layOut(
            [&](TPrintJob& job) { drawWaterList(job, options, {}, {}, list); }, paper.dpiX, paper.dpiY, size);
        ok = pagepicture::save(pages.at(0), paper, folder.filePath(QStringLiteral("water-list-print.png"))) && ok;
        return ok;
    });
}
