// The association's name in the addresses of the print-outs, printed to PDF
// and read back for an association whose full name was never set: every
// address names it by its short name, none starts with the comma after an
// empty name.
#include "common/model/konstanty.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "folo/tfolo.h"
#include "kasor/journalprintrecords.h"
#include "printout/journalentries.h"
#include "printout/predpisprint.h"
#include "printout/printframe.h"
#include "printout/sumarzaloh.h"
#include "printout/vyuctdom.h"
#include "testsupport/fixtures/journalfiles.h"
#include "testsupport/fixtures/prescriptionassociation.h"
#include "testsupport/fixtures/records.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/printout/samplehouse.h"
#include "ypx/prescriptions/prescriptiontotals.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kShortName = QStringLiteral("SVB Pod Hájom");
const QString kAddressLine = QStringLiteral("SVB Pod Hájom, Hájová 12, 010 01 Žilina");

// The sample house's association with its full name left empty.
TYpx withoutFullName()
{
    TYpx ypx = samplehouse::association();
    ypx.nazovPlny.clear();
    return ypx;
}

bool printPrescription(const QString& file)
{
    const double date = fixtures::day(2016, 6, 1);
    auto model = fixtures::prescriptionAssociation();
    const TYpx sample = withoutFullName();
    model->ypx.nazov = sample.nazov;
    model->ypx.nazovPlny = sample.nazovPlny;
    model->ypx.adresaId = sample.adresaId;
    model->ypx.adresy = sample.adresy;
    model->ypx.pocetAdries = sample.pocetAdries;
    fixtures::addEveryBasisPredpis(*model, 0, date, 0);
    SumaCelk2Vsetci(*model);
    TFolo footer;
    footer.dateMode = 0;
    const TPredpisPrintData d{model->ypx, model->NajomniciList, model->PredpisyList, model->konstanty.get(),
                              &footer, 0.0};
    return printframe::printToPdf(file, [&](TPrintJob& job) { drawPredpis(job, 0, 1, date, d); });
}

bool printHouseBilling(const QString& file)
{
    const TYpx ypx = withoutFullName();
    const NajomnikList owners = fixtures::ownersOfFlats({1, 2, 24});
    const PredpisList billings;
    const TPredpis items = samplehouse::advanceSummary();
    const THouseSummaryPage data{QStringLiteral("20.1.2025"), &items, &ypx, &owners, &billings, TSumy{310.25, 120.5}};
    return printframe::printToPdf(file, [&](TPrintJob& job) { drawVyuctDom(job, data); });
}

bool printAdvanceSummary(const QString& file)
{
    const TYpx ypx = withoutFullName();
    const NajomnikList owners = fixtures::ownersOfFlats({1, 2, 24});
    const TPredpis items = samplehouse::advanceSummary();
    const TSumarZaloh data{QStringLiteral("1.1.2024 - 31.12.2024"), &items, &ypx, &owners, TSumy{1.0, 100.0}};
    return printframe::printToPdf(file, [&](TPrintJob& job) { drawSumarZaloh(job, data); });
}

bool printJournalEntries(const QString& file)
{
    const TYpx ypx = withoutFullName();
    const auto journal = fixtures::printJournal(8);
    const TPrintDennikSetup setup;
    const TJournalEntries entries{&setup, &ypx, &journal->def, &journal->entries};
    return printframe::printToPdf(file, [&](TPrintJob& job) { drawPDennikPol(job, entries); });
}

} // namespace

// Where the print-out has both, the heading names the association by the
// name the main window shows and the address by the one its settings show,
// so the short name stands once in the heading, once in the address line
// and once above the addressee's street.
TEST(AssociationName, AnEmptyFullNameGivesEveryAddressTheShortName)
{
    struct Case {
        const char* printOut;
        std::function<bool(const QString&)> print;
        int namesOnFirstPage;
    };
    const Case cases[] = {
        {"predpis", printPrescription, 2},
        {"vyúčtovanie domu", printHouseBilling, 3},
        {"sumár záloh", printAdvanceSummary, 3},
        {"denník", printJournalEntries, 1},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printOut);
        const QString file = dir.filePath(QStringLiteral("vytlac.pdf"));
        ASSERT_TRUE(c.print(file));
        const pdftext::Document pdf = pdftext::read(file);
        ASSERT_TRUE(pdf.loaded);
        ASSERT_FALSE(pdf.pages.isEmpty());
        const QString& page = pdf.pages[0];
        EXPECT_TRUE(page.contains(kAddressLine)) << page.left(400).toStdString();
        EXPECT_EQ(page.count(kShortName), c.namesOnFirstPage) << page.left(400).toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("\n, "))) << page.left(400).toStdString();
    }
}
