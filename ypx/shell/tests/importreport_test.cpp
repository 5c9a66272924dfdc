// An import from another data file ends with its report in the information
// window; the entries of one import read one after another add their
// reports to the one shown, so none hides the one before it.
#include "startedprogram.h"

#include "ravel/datafilewriter.h"
#include "ypx/app/logform.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/sectionimport.h"
#include "ypx/shell/mainform.h"

#include "common/io/safesave.h"
#include "common/model/datafile.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "common/ui/filedialogs.h"
#include "mesgo/scripteddialogs.h"

#include <gtest/gtest.h>

namespace {

// The same association with one prescription of its first owner for each
// of the two days.
void writeOtherFile(const QString& fileName, double first, double second)
{
    YpxModel other;
    fillFixtureAssociation(other, 4);
    for (double day : {first, second}) {
        auto p = std::make_unique<Predpis>();
        p->id = other.NajomniciList.Items(0)->id;
        p->idPor = other.NajomniciList.Items(0)->idPor;
        p->datum = day;
        PolozkaPredpisu fee;
        fee.nazov = QStringLiteral("Správa");
        fee.kluc = 1;
        fee.suma = 9.0;
        p->skupiny.push_back(Group{QStringLiteral("Správa"), {fee}, 1});
        other.PredpisyList.Add(std::move(p));
    }
    TDataFile bundle = other.bundle();
    bundle.nazovYpx = other.ypx.nazov;
    const safesave::Result written = safesave::save(
        fileName, [&](QIODevice& device) { return ravel::writeDataFile(device, bundle, other.ypx); },
        safesave::Access::OwnerOnly);
    ASSERT_TRUE(written.ok) << written.error.toStdString();
}

} // namespace

TEST(ImportReport, EachEntryOfAPrescriptionImportAddsItsLineToTheReportShown)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    const double january = tdate::encode(2016, 1, 1), july = tdate::encode(2016, 7, 1);
    const QString other = p.dir.filePath(QStringLiteral("minuly.ypx"));
    ASSERT_NO_FATAL_FAILURE(writeOtherFile(other, january, july));

    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    files.choose(other);
    TImportChoice choice;
    const std::vector<int32_t> found = p.main()->readOtherDataFile(datafile::kScanPredpis, -1.0, choice, nullptr);
    ASSERT_EQ(found.size(), 4u);
    p.main()->readOtherDataFile(datafile::kImportPredpis, january, choice, nullptr);
    p.main()->readOtherDataFile(datafile::kImportPredpis, july, choice, nullptr);

    auto* report = qobject_cast<TLogForm*>(p.main()->logForm());
    ASSERT_TRUE(report);
    EXPECT_TRUE(report->isVisible());
    const QStringList lines = report->lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("Pridané predpisy záloh (s dátumom platnosti 1.1.2016): 1.")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Pridané predpisy záloh (s dátumom platnosti 1.7.2016): 1.")))
        << lines.join(QLatin1Char('\n')).toStdString();
    report->close();

    // The same day again adds nothing, and the report says why.
    p.main()->readOtherDataFile(datafile::kImportPredpis, july, choice, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_EQ(report->lines().size(), 3);
    EXPECT_TRUE(report->lines().last().startsWith(
        QStringLiteral("Nepridal sa žiadny predpis záloh (s dátumom platnosti 1.7.2016)")));
    report->close();
}
