// Draws the docs' pictures of the prescription print-outs: both pages of an
// owner's prescription (the item table with the second currency, and the
// note that goes on on the next page), and the first pages of the
// prescription sheet, the prescription list and of the owner list of a house of 24 flats split by
// entrances.
// Usage: prescriptionprint_screenshot FOLDER
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "folo/tfolo.h"
#include "printout/ownerlist.h"
#include "printout/predpislist.h"
#include "printout/predpissheet.h"
#include "printout/predpisprint.h"
#include "printout/printframe.h"
#include "printout/showform.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/fixtures/screenshot.h"
#include "testsupport/printout/pagepicture.h"
#include "ypx/prescriptions/prescriptiontotals.h"

#include <QDir>

namespace {

// The prescription association with its address book, a prescription of
// every basis code for Ján Novák and a long note.
std::unique_ptr<YpxModel> house()
{
    using fixtures::day;
    // The fixture supplies the base records; the rest fills in what the printed page needs on top
    // of them. The order matters at the end: the prescription is added, then its note, then the
    // totals are computed.
    auto model = fixtures::prescriptionAssociation();
    TYpx& ypx = model->ypx;
    ypx.nazov = QStringLiteral("SVB Pod Hájom");
    ypx.nazovPlny = QStringLiteral("Spoločenstvo vlastníkov bytov Pod Hájom");
    ypx.AddAdresa(TAdresa{1, 2, QStringLiteral("Hájová 12"), QStringLiteral("Žilina"), 1001, QString()});
    ypx.adresaId = 1;
    // Set for the second currency that the item table shows next to the main one.
    ypx.dualne = true;
    ypx.kurz = 30.126;
    Najomnik& novak = *model->NajomniciList.Items(0);
    novak.titul = QStringLiteral("Ing.");
    novak.vs = QStringLiteral("1001");
    fixtures::addEveryBasisPredpis(*model, 0, day(2016, 6, 1), 0);
    // Takes the last entry of the list, which relies on addEveryBasisPredpis having put the new
    // prescription at the end. The note would otherwise land on another prescription.
    Predpis& p = *model->PredpisyList.Items(model->PredpisyList.Count() - 1);
    p.poznamky << QStringLiteral("Zálohy na teplo sú od 1. júna zvýšené podľa rozhodnutia schôdze vlastníkov.");
    // Thirty numbered lines after the opening sentence make the note long enough to go on on the
    // next page. main() reads page index 1, so shortening the note can leave it without a second
    // page to save.
    for (int i = 1; i <= 30; ++i)
        p.poznamky << QStringLiteral("Riadok poznámky %1: platby posielajte na účet spoločenstva s variabilným symbolom.").arg(i);
    // Runs after the prescription has been added, so that the totals take it in.
    SumaCelk2Vsetci(*model);
    return model;
}

// The house of the lists, with real names and the association's address.
std::unique_ptr<YpxModel> listHouse()
{
    // Starts from the 24 flats of the fixture and replaces their names, gives the association an
    // address and makes one prescription much longer than the others.
    auto model = fixtures::prescriptionHouse(24);
    model->ypx.nazov = QStringLiteral("SVB Pod Hájom");
    model->ypx.nazovPlny = QStringLiteral("Spoločenstvo vlastníkov bytov Pod Hájom");
    model->ypx.AddAdresa(TAdresa{1, 2, QStringLiteral("Hájová 12"), QStringLiteral("Žilina"), 1001, QString()});
    model->ypx.adresaId = 1;
    const char* const first[] = {"Ján", "Eva", "Mária", "Peter", "Ľuboš", "Zuzana", "Štefan", "Jana"};
    const char* const last[] = {"Novák", "Malá", "Kováčová", "Šťastný", "Horváth", "Ďurčová", "Žiak", "Čierna"};
    // Flat 2 pays for more services: the sheet continues its columns below.
    Predpis& more = *model->PredpisyList.Items(2); // flat 2, valid from 1.1.2016
    // Eleven services at 3.0 each go into one extra group, enough columns to make the sheet wrap.
    std::vector<PolozkaPredpisu> services;
    const char* const names[] = {"Teplá voda", "Kúrenie", "Výťah", "Upratovanie", "Osvetlenie", "Smeti",
                                 "Poistenie domu", "Komínár", "Anténa", "Deratizácia", "Revízie"};
    for (const char* name : names)
        services.push_back(fixtures::item(QString::fromUtf8(name), 1, -1, 1, 3.0));
    // The group is pushed straight into the prescription, so its total has to be raised by hand to
    // match: 11 services times 3.0 adds 33.0 to celkom. Changing the list of names keeps this
    // right, but changing the 3.0 in the items means changing it here too.
    more.skupiny.push_back(fixtures::group(QStringLiteral("Služby domu"), services));
    more.celkom += 3.0 * double(services.size());
    for (int i = 0; i < model->NajomniciList.Count(); ++i) {
        Najomnik& o = *model->NajomniciList.Items(i);
        // The names are UTF-8 literals, hence fromUtf8. The surname index moves in steps of three,
        // and as 3 and 8 share no factor all eight surnames are used: owner 1 takes first name 1
        // and surname 3, owner 4 takes 4 and 12 % 8 = 4. The pairs repeat every eight owners, so
        // 24 owners carry each full name three times.
        o.meno = QString::fromUtf8(first[i % 8]);
        o.priezvisko = QString::fromUtf8(last[(i * 3) % 8]);
    }
    return model;
}

} // namespace

// Works on two models: the prescription association for the two pages of one owner's prescription,
// and the house of 24 flats for the two lists and the sheet. All of them share one footer.
int main(int argc, char** argv)
{
    return fixtures::screenshotMain(argc, argv, 1, QDateTime(QDate(2016, 5, 25), QTime(10, 30)),
                                    [](const QStringList& arguments) {
        const QDir folder(arguments[0]);
        const TPreviewPaper paper = printframe::previewPaper();
        const QSize size = printframe::previewPageSize(paper);
        const std::unique_ptr<YpxModel> model = house();
        TFolo footer;
        footer.AddLeftPLine(QStringLiteral("Vypracoval: správca ##LN"));
        // The page count in this line is known only when the whole document has been laid out,
        // which is why the pages are recorded before they are saved.
        footer.AddRightPLine(QStringLiteral("Strana ##PG z ##CPG"));
        footer.ciaraP = 1;
        footer.dateMode = 1;
        // The constants are passed as a plain pointer that the model goes on owning, so model must
        // outlive the layout.
        const TPredpisPrintData data{model->ypx, model->NajomniciList, model->PredpisyList, model->konstanty.get(),
                                     &footer, 0.0};
        const std::vector<TRecordedPage> pages = printframe::layOut(
            [&](TPrintJob& job) { drawPredpis(job, 0, 1, fixtures::day(2016, 6, 1), data); }, paper.dpiX,
            paper.dpiY, size);
        bool ok = pagepicture::save(pages.at(0), paper, folder.filePath(QStringLiteral("prescription-print-1.png")));
        // Needs the note to have run over: at() throws when the layout gave a single page.
        ok = pagepicture::save(pages.at(1), paper, folder.filePath(QStringLiteral("prescription-print-2.png"))) && ok;

        const std::unique_ptr<YpxModel> flats = listHouse();
        // The same options split both the prescription list and the owner list by entrance.
        TSetPrint split;
        split.byEntrance = true;
        const THouseListData list{flats->ypx, flats->NajomniciList, flats->PredpisyList, &footer};
        const std::vector<TRecordedPage> sums = printframe::layOut(
            [&](TPrintJob& job) {
                drawPredpisList(job, split, fixtures::day(2016, 1, 1), QStringLiteral("1.1.2016"),
                                QStringLiteral("Poznámka"), list);
            },
            paper.dpiX, paper.dpiY, size);
        ok = pagepicture::save(sums.at(0), paper, folder.filePath(QStringLiteral("prescription-list-print.png"))) && ok;
        const std::vector<TRecordedPage> owners = printframe::layOut(
            [&](TPrintJob& job) {
                drawOwnerList(job, split, QStringLiteral("Podpis"), flats->ypx, flats->NajomniciList, &footer);
            },
            paper.dpiX, paper.dpiY, size);
        ok = pagepicture::save(owners.at(0), paper, folder.filePath(QStringLiteral("owner-list-print.png"))) && ok;
        // The sheet reads the same flats as the lists, including flat 2 with its added services,
        // but takes the constants as well.
        const TPredpisPrintData sheetData{flats->ypx, flats->NajomniciList, flats->PredpisyList,
                                          flats->konstanty.get(), &footer, 0.0};
        const std::vector<TRecordedPage> sheet = printframe::layOut(
            [&](TPrintJob& job) {
                drawPredpisSheet(job, fixtures::day(2016, 1, 1), QStringLiteral("1.1.2016"), sheetData);
            },
            paper.dpiX, paper.dpiY, size);
        ok = pagepicture::save(sheet.at(0), paper, folder.filePath(QStringLiteral("prescription-sheet-print.png"))) && ok;
        return ok;
    });
}
