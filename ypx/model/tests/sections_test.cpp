// The sections after the owner blocks: read back byte for byte through the
// file library's writer, read from every older version, the imports and
// scans, the repairs of the sections and of the completion of an opening,
// and damaged files.
#include "common/io/binarywriter.h"
#include "common/model/datafile.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "mesgo/scripteddialogs.h"
#include "oplex/oplex.h"
#include "penvo/calculatepenale.h"
#include "common/model/penaltyrecords.h"
#include "ravel/datafilewriter.h"
#include "testsupport/fixtures/modelcompare.h"
#include "ypx/calc/listmaintenance.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/datafilereader.h"
#include "ypx/model/openf.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/tests/support/datafilewriter.h"
#include "ypx/model/tests/support/samplemodel.h"
#include "ypx/model/tests/support/sectioncompare.h"
#include "ypx/model/tests/support/sectionfixtures.h"
#include "ypx/model/valuechecker.h"
#include "ypx/prescriptions/prescriptiontotals.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <random>

// GoogleTest prints a QString through this function when a comparison fails. It is declared in the
// global namespace, where the lookup for QString finds it, and ahead of the tests that compare
// texts; the definition has to be linked in.
void PrintTo(const QString& text, std::ostream* out);

namespace {

const QString kLogin = QStringLiteral("svb12");
const QString kHeslo = QStringLiteral("heslo");

// The sample with every section filled, free of the values a read changes
// (old payment purposes, heat read-offs), so that it reads back unchanged.
std::unique_ptr<YpxModel> goldenModel(bool withSections = true)
{
    auto m = sampleModel();
    for (const auto& platba : m->PlatbyList) {
        // The rows are copied, renamed and handed back as a whole through setPlatby. The two old
        // purposes are replaced by the wording a read would give them, otherwise the written file
        // would differ from the one read.
        std::vector<PlatbaLine> rows = platba->platby;
        for (PlatbaLine& row : rows)
            if (row.popis == QStringLiteral("Platba nájomného"))
                row.popis = QStringLiteral("Platba podľa predpisu");
            else if (row.popis == QStringLiteral("Vyrovnanie nedoplatku"))
                row.popis = QStringLiteral("Vyrovnanie vyúčtovania");
        platba->setPlatby(std::move(rows));
    }
    for (const auto& kurenie : m->KurenieList)
        for (KGroup& group : kurenie->skupiny) {
            // The read-offs and their count are cleared together, so that the group does not
            // announce entries it no longer has.
            group.odpisy.clear();
            group.pocet = 0;
        }
    // Without the sections the model holds just the owner blocks; the tests use that form as the
    // model that is open before a file is read.
    if (withSections)
        addSampleSections(*m);
    return m;
}

// The fixture writer fills the three unused bytes of each password
// character, which the writer of the program leaves zero; a golden file has
// no password.
QByteArray fixture(const YpxModel& model, double version = 2.08, bool withPassword = true)
{
    FixtureOptions options;
    options.version = version;
    options.dbMeno = kLogin;
    options.dbHeslo = withPassword ? kHeslo : QString();
    return writeDataFile(model, options);
}

QByteArray writtenByRavel(YpxModel& model, const QString& login, const QString& heslo)
{
    // Runs the program's own writer into memory. The login and password are set on the bundle
    // separately because a read returns them next to the model, in the result. A failing writer is
    // recorded as a test failure, but the bytes written so far are still returned for the
    // comparison.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TDataFile bundle = model.bundle();
    bundle.login = login;
    bundle.heslo = heslo;
    EXPECT_TRUE(ravel::writeDataFile(buffer, bundle, model.ypx));
    return buffer.data();
}

// Returns the index of the first differing byte, or -1 for equal arrays. When one array is the
// beginning of the other, the difference is at the end of the shorter one: 10 and 12 bytes with
// the same first 10 give 10.
qsizetype firstDifference(const QByteArray& a, const QByteArray& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return i;
    return a.size() == b.size() ? -1 : n;
}

// Answers OpenF in place of the program's windows. The three questions for a file give the same
// path, so openings, imports and scans alike read what store() wrote last. The remaining calls
// just leave a trace that the tests look at: how often an opened file was shown, the last status
// text and whether the last read ended in an opening.
class Host : public DataFileHost {
public:
    QString chooseFile(const QString&) override { return file; }
    QString fileToOpen() override { return file; }
    QString importFile() override { return file; }
    ReadingDate importReadingDate() override { return readingDate; }
    void showOpenedFile(const QString&) override { ++shown; }
    void updatingData(const QString& text) override { status = text; }
    void readFinished(int32_t, const QString&, bool wasOpened, const RepairLog&) override { opened = wasOpened; }

    QString file;
    QString status;
    ReadingDate readingDate = ReadingDate::None;
    int shown = 0;
    // Keeps its value until the next readFinished, so a test that reads repeatedly has to reset it
    // where a stale true would mislead.
    bool opened = false;
};

// Gives the tests two ways in. parse() runs the reader alone over bytes in memory, which shows the
// repairs made while reading; store() followed by open() goes through OpenF with a real file,
// which adds the choice of mode, the merging into the open model and the completion. The clock
// stands at noon on 15 June 2024, so results that depend on today are the same on any day.
class SectionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ypxclock::setFixed(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
        ASSERT_TRUE(dir.isValid());
        // Just the path; the file comes into being with the first store().
        host.file = dir.filePath(QStringLiteral("data.ypx"));
    }
    void TearDown() override { ypxclock::reset(); }

    // Result and log of one read, kept together so that a test can look at both. model()
    // dereferences the result without a check, so it is meant for reads that succeeded.
    struct Parsed {
        DataFileReadResult result;
        RepairLog log;
        YpxModel& model() { return *result.model; }
    };

    // Reads the bytes with an empty open model, no date and no progress display. OpenF is not
    // involved, so there is no completion, and the log has to be started here before the reader
    // gets it.
    std::unique_ptr<Parsed> parse(const QByteArray& bytes, int32_t mode = datafile::kOpenStored)
    {
        auto p = std::make_unique<Parsed>();
        p->log.start();
        YpxModel current;
        DataFileReader reader(mode, -1.0, current, p->log, checker, nullptr);
        p->result = reader.read(bytes);
        return p;
    }

    // An ASSERT leaves just the function it stands in. Callers therefore wrap this in
    // ASSERT_NO_FATAL_FAILURE, otherwise a test would go on with a missing or old file.
    void store(const QByteArray& bytes)
    {
        QFile file(host.file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Hands the fixture's host, log and checker to OpenF. The same log serves successive calls,
    // and the tests find in it the entries of the latest one. The result is the list of dates of a
    // scan and is empty for openings and imports; dt picks the records an import takes, with -1
    // for no date.
    std::vector<int32_t> open(YpxModel& model, int32_t mode, double dt = -1.0)
    {
        return OpenF(model, mode, dt, host, log, checker);
    }

    QTemporaryDir dir;
    Host host;
    RepairLog log;
    ValueChecker checker;
    // No message window is ever shown; notices are recorded.
    mesgo::ScriptedDialogs dialogs;
};

// The dates the sample's records carry: prescriptions from 1 January and 1 July, water readings of
// 30 June and billings of 31 December of the year before. They have to follow the sample if it
// changes, since the imports below select by them.
const double kJan1 = tdate::encode(2024, 1, 1);
const double kJul1 = tdate::encode(2024, 7, 1);
const double kJun30 = tdate::encode(2024, 6, 30);
const double kDec31Last = tdate::encode(2023, 12, 31);

// ---------------------------------------------------------------------------
// Byte-for-byte round trip through the file library's writer.

TEST_F(SectionsTest, GoldenFilesReadAndWrittenBackByteForByte)
{
    // Each model is built by a function, so that a variant changes its own fresh copy.
    const std::vector<std::pair<const char*, std::function<std::unique_ptr<YpxModel>()>>> fixtures = {
        {"every section filled", [] { return goldenModel(); }},
        {"no records after the owners", [] { return goldenModel(false); }},
        {"long names, odd values", [] {
             auto m = goldenModel();
             Predpis& p = *m->PredpisyList.Items(0);
             p.skupiny[0].nazov = QString(255, QChar(0x161)); // š, one byte in the file
             p.skupiny[0].polozky[0].text = QString(255, QLatin1Char('x'));
             // The largest value one byte can hold.
             p.skupiny[0].polozky[0].priznak = 255;
             m->VyuctovaniaList.Items(1)->datum = -2023.0; // an imported billing
             // Negative zero equals 0.0 in a comparison of numbers; a lost sign shows up only when
             // the bytes are compared.
             m->VodaList.Items(0)->stavy[0].stav = -0.0;
             m->CenyList.Items(0)->typ = 7;  // kept, only reported
             // An empty group name, the opposite extreme to the 255 characters above.
             m->konstanty->skupiny[1].nazov.clear();
             return m;
         }},
    };
    for (const auto& [name, make] : fixtures) {
        SCOPED_TRACE(name);
        const QByteArray bytes = fixture(*make(), 2.08, /*withPassword=*/false);
        auto parsed = parse(bytes);
        ASSERT_EQ(parsed->result.status, DataFileReadResult::Status::Ok) << parsed->result.damage.toStdString();
        // The name and password come from the read, not from the constants, so they take part in
        // the round trip too.
        const QByteArray written = writtenByRavel(parsed->model(), parsed->result.dbMeno, parsed->result.dbHeslo);
        const qsizetype at = firstDifference(bytes, written);
        // On a failure this shows 40 bytes of both files, beginning 16 before the difference: for
        // a difference at 100 from byte 84, for one at 5 from byte 0, because the start may not
        // become negative.
        EXPECT_EQ(at, -1) << "sizes " << bytes.size() << " and " << written.size() << "\n"
                          << bytes.mid(std::max<qsizetype>(0, at - 16), 40).toHex(' ').toStdString() << "\n"
                          << written.mid(std::max<qsizetype>(0, at - 16), 40).toHex(' ').toStdString();
    }
}

// ---------------------------------------------------------------------------
// Every accepted version: what the version stores comes back, what it lacks
// gets its default, and the file written as 2.08 keeps it all.

TEST_F(SectionsTest, OlderVersionsReadAndWrittenAsCurrentKeepEveryValue)
{
    for (double version : datafile::kAcceptedVersions) {
        SCOPED_TRACE(testing::Message() << "version " << version);
        // The sample has every value, but the fixture writer leaves out what the given version
        // does not store. The expected model is brought down to the same level by
        // downgradeSections, so the comparison covers both the values kept and the defaults filled
        // in.
        auto parsed = parse(fixture(*goldenModel(), version));
        ASSERT_EQ(parsed->result.status, DataFileReadResult::Status::Ok) << parsed->result.damage.toStdString();
        auto expected = goldenModel();
        downgradeSections(*expected, version);
        fixtures::expectSectionsEqual(*expected, parsed->model());

        // From here the file is in the current format. It is compared with the first read and not
        // with the sample, since values an old version lacks cannot come back.
        const QByteArray current =
            writtenByRavel(parsed->model(), parsed->result.dbMeno, parsed->result.dbHeslo);
        auto again = parse(current);
        ASSERT_EQ(again->result.status, DataFileReadResult::Status::Ok);
        EXPECT_EQ(again->result.header.verzia, 2.08);
        fixtures::expectSectionsEqual(parsed->model(), again->model());
        // A second writing must give the same bytes, so reading and writing has settled after one
        // round. Both arrays come from the program's writer here, which is why a password does no
        // harm, unlike in the golden files.
        EXPECT_EQ(firstDifference(current, writtenByRavel(again->model(), again->result.dbMeno,
                                                          again->result.dbHeslo)),
                  -1);
    }
}

TEST_F(SectionsTest, VersionDefaultsOfTheSections)
{
    // Fixed numbers for three versions, independent of downgradeSections, which would hide a
    // mistake that it shares with the reader. At 1.6 the balance, the quantity of a price and the
    // house mark of a water item fall back to zero or false, while the fee of 3.5 is still read
    // from the file.
    auto v16 = parse(fixture(*goldenModel(), 1.6));
    const Predpis& billing16 = *v16->model().VyuctovaniaList.Items(0);
    EXPECT_EQ(v16->model().PredpisyList.Items(0)->skupiny[0].polozky[0].priznak, 1); // the flag is there
    EXPECT_EQ(v16->model().PredpisyList.Items(0)->skupiny[0].polozky[1].fs, 1);      // fs is not
    EXPECT_EQ(billing16.zostatok, 0.0);
    EXPECT_EQ(billing16.odpocet, 3.5);
    EXPECT_EQ(v16->model().CenyList.Items(0)->mnozstvo, 0.0);
    EXPECT_EQ(v16->model().omesk->NajNastav(0).PlatiPre, 1);
    EXPECT_FALSE(v16->model().VodaList.Items(2)->dom);

    // Between the two: 2.06 already stores the balance of 71.25 and the point of a reading, but
    // not sumaA.
    auto v206 = parse(fixture(*goldenModel(), 2.06));
    EXPECT_EQ(v206->model().VyuctovaniaList.Items(0)->sumaA, 0.0);
    EXPECT_EQ(v206->model().VyuctovaniaList.Items(0)->zostatok, 71.25);
    EXPECT_EQ(v206->model().VodaList.Items(0)->stavy[3].odberMiesto, 2);
    auto v187 = parse(fixture(*goldenModel(), 1.87));
    EXPECT_EQ(v187->model().CenyList.Items(1)->fs, 1);
    EXPECT_EQ(v187->model().CenyList.Items(1)->naklady, 0.0);
}

// ---------------------------------------------------------------------------
// Scans: the found dates in file order, then the data year of the file.

TEST_F(SectionsTest, ScansReturnTheFoundDatesAndTheYear)
{
    auto file = goldenModel();
    file->ypx.rok = 2024;
    ASSERT_NO_FATAL_FAILURE(store(fixture(*file)));
    const int32_t jan1 = tdate::wholeDay(kJan1);
    const int32_t jul1 = tdate::wholeDay(kJul1);
    const int32_t jun30 = tdate::wholeDay(kJun30);
    const int32_t dec31 = tdate::wholeDay(kDec31Last);
    // The first number tells how many follow, the year included: two dates and the year make 3. A
    // date appears once however many records carry it, so the January prescriptions of both owners
    // give a single entry.
    const std::vector<std::pair<int32_t, std::vector<int32_t>>> cases = {
        {datafile::kScanVyuct, {2, dec31, 2024}},
        {datafile::kScanPredpis, {3, jan1, jul1, 2024}},
        {datafile::kScanSV, {2, jun30, 2024}},
        {datafile::kScanTV, {2, jun30, 2024}},
        // Imports and openings return nothing.
        {datafile::kImportVyuct, {}},
        {datafile::kOpenStored, {}},
    };
    for (const auto& [mode, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        auto model = goldenModel(false);
        EXPECT_EQ(open(*model, mode), expected);
    }
}

TEST_F(SectionsTest, ScanDatesAreWholeDaysInFileOrder)
{
    auto file = goldenModel();
    file->ypx.rok = 2010;
    // Cut to whole days these are 5 and 2. The later date stands first in the file and stays first
    // in the result, so nothing is sorted. The 3 in front counts the two dates and the year.
    file->VyuctovaniaList.Items(0)->datum = 5.75;
    file->VyuctovaniaList.Items(1)->datum = 2.25;
    ASSERT_NO_FATAL_FAILURE(store(fixture(*file)));
    auto model = goldenModel(false);
    EXPECT_EQ(open(*model, datafile::kScanVyuct), (std::vector<int32_t>{3, 5, 2, 2010}));
}

// ---------------------------------------------------------------------------
// Imports.

TEST_F(SectionsTest, BillingImportTakesTheDateOfExistingOwnersAsAnImportedYear)
{
    auto file = goldenModel();
    file->VyuctovaniaList.Items(1)->datum = kDec31Last + 0.5; // same day
    ASSERT_NO_FATAL_FAILURE(store(fixture(*file)));

    auto model = goldenModel(false);
    // Both billings of the file match the date, but just one of them still has an owner here.
    model->NajomniciList.Delete(1); // the second owner is not in the open model
    // The open year is one ahead of the file's. The billing is therefore stored as -2024, which is
    // 1 - 2025, the form in which last year's billing is looked for.
    model->ypx.rok = 2025;
    open(*model, datafile::kImportVyuct, kDec31Last);
    ASSERT_EQ(model->VyuctovaniaList.Count(), 1);
    const Predpis& v = *model->VyuctovaniaList.Items(0);
    EXPECT_EQ(v.id, 120302u);
    EXPECT_EQ(v.datum, -2024.0); // the data year of the file it came from
    EXPECT_EQ(v.meracVyuct.size(), 2u);
    // The second text of an item is dropped from an imported billing; an imported prescription
    // keeps it, as the next test shows.
    EXPECT_TRUE(v.skupiny[0].polozky[0].text.isEmpty());
    // Nothing else of the other file reaches the open model.
    EXPECT_TRUE(model->PredpisyList.isEmpty());
    EXPECT_TRUE(model->SpDomuList.isEmpty());
    EXPECT_TRUE(model->CenyList.isEmpty());
    EXPECT_EQ(model->konstanty->pocet, 0);
    EXPECT_EQ(model->omesk->DefCount(), 0);

    auto other = goldenModel(false);
    open(*other, datafile::kImportVyuct, kJan1); // no billing of that date
    EXPECT_TRUE(other->VyuctovaniaList.isEmpty());
}

TEST_F(SectionsTest, PrescriptionImportOfADate)
{
    auto file = goldenModel();
    // A second prescription of the first owner on the same day: only the
    // first one is taken.
    auto twin = std::make_unique<Predpis>(*file->PredpisyList.Items(0));
    // A number of its own makes the twin recognisable: the check for 10 below would see 77 if the
    // later one had won.
    twin->cislo = 77;
    file->PredpisyList.Add(std::move(twin));
    ASSERT_NO_FATAL_FAILURE(store(fixture(*file)));

    auto model = goldenModel(false);
    // The part of a day is ignored: 1 January plus 0.3 still finds the prescriptions of that day.
    // The records keep the numbers they have in the file, 10 and 12.
    open(*model, datafile::kImportPredpis, kJan1 + 0.3);
    ASSERT_EQ(model->PredpisyList.Count(), 2);
    EXPECT_EQ(model->PredpisyList.Items(1)->id, 130302u);
    EXPECT_EQ(model->PredpisyList.Items(0)->cislo, 10);
    EXPECT_EQ(model->PredpisyList.Items(1)->cislo, 12);
    EXPECT_EQ(model->PredpisyList.Items(0)->skupiny[0].polozky[1].text, QStringLiteral("osoby"));

    // An owner who has a prescription of that day keeps his own.
    open(*model, datafile::kImportPredpis, kJan1);
    EXPECT_EQ(model->PredpisyList.Count(), 2);

    // An owner the open model does not have gets nothing.
    auto fewer = goldenModel(false);
    fewer->NajomniciList.Delete(1);
    open(*fewer, datafile::kImportPredpis, kJan1);
    ASSERT_EQ(fewer->PredpisyList.Count(), 1);
    EXPECT_EQ(fewer->PredpisyList.Items(0)->id, 120302u);
}

TEST_F(SectionsTest, AnImportedOlderPrescriptionLeavesTheOwnersCurrentOneItsMonths)
{
    ASSERT_NO_FATAL_FAILURE(store(fixture(*goldenModel())));
    auto model = goldenModel(false);
    // The first owner's own prescription from 16 December: 9,00 a month.
    const Najomnik& owner = *model->NajomniciList.Items(0);
    auto own = std::make_unique<Predpis>();
    own->id = owner.id;
    own->idPor = owner.idPor;
    // The own prescription is dated after the imported one but stands before it in the list.
    // Position and date thus disagree, and the monthly totals must go by the date.
    own->datum = tdate::encode(2024, 12, 16);
    PolozkaPredpisu fee;
    fee.nazov = QStringLiteral("Správca");
    fee.kluc = 1;
    fee.suma = 9.0;
    own->skupiny.push_back(Group{QStringLiteral("Správa"), {fee}, 1});
    model->PredpisyList.Add(std::move(own));

    // The other file's last valid one (from July) is appended after it.
    open(*model, datafile::kImportPredpis, -1.0);
    // The own prescription plus the last valid one of each of the two owners; the July one sits at
    // position 1, behind the own.
    ASSERT_EQ(model->PredpisyList.Count(), 3);
    ASSERT_EQ(model->PredpisyList.Items(1)->datum, kJul1);

    PrescriptionTotals totals(&model->NajomniciList, &model->PredpisyList, model->konstanty.get(), model->ypx);
    const MesacnyPredpis months = totals.SumaCelk2(0);
    // Months count from zero, so 6 to 10 are July to November, where the imported prescription
    // applies. December, at 11, belongs wholly to the own one although that starts on the 16th,
    // and its total is the 9.00 of its single item.
    for (int m = 6; m < 11; ++m)
        EXPECT_EQ(months[std::size_t(m)].datum, kJul1) << m;
    EXPECT_EQ(months[11].datum, tdate::encode(2024, 12, 16));
    EXPECT_DOUBLE_EQ(months[11].predpis, 9.0);
}

TEST_F(SectionsTest, ImportedLinkedItemsKeepTheirPriceOrTellWhatChanged)
{
    // In the other file "Teplo" is linked to constant 4, "Teplo za m2" of
    // "Ceny energií", worth 1,15.
    ASSERT_NO_FATAL_FAILURE(store(fixture(*goldenModel())));
    // Prices in the expected lines go through the formatter instead of being typed in, so the
    // texts do not depend on its decimal separator.
    const auto n = [](double v) { return numfmt::formatFloat(QStringLiteral("0.00"), v); };
    const QString item = QStringLiteral("Položka Teplo (predpis záloh): ");
    struct Case {
        const char* name;
        // The open file's table: constant 4 means something else here.
        std::vector<std::pair<QString, Konstanta>> table; // group, constant
        int32_t link;
        double ownPrice; // the item's own price when unlinked
        QString line;
    };
    // It has the same number 4 as the constant in the other file but another meaning. An import
    // that followed the number alone would price the heat at 0.55, so the link has to be found
    // again through the names of group and constant.
    const Konstanta unrelated{4, QStringLiteral("Fond opráv za m2"), 0.55};
    // The three outcomes: no such constant, so the item carries its price of 1.15 with it and link
    // -1; the constant under number 17 at the same price, which is worth a note; and under 17 at
    // 1.30, which is a warning because the item's price changes. In the third case the right group
    // stands first, so its position does not decide either.
    const std::vector<Case> cases = {
        {"no constant of that meaning",
         {{QStringLiteral("Fond"), unrelated}},
         -1, 1.15,
         QStringLiteral("POZOR: ") + item + QStringLiteral("konštanta Ceny energií / Teplo za m2 v tomto súbore nie "
                                                          "je, položka sa preniesla bez prepojenia s vlastnou cenou ") +
             n(1.15) + QLatin1Char('.')},
        {"the same constant at the same value",
         {{QStringLiteral("Fond"), unrelated},
          {QStringLiteral("Ceny energií"), Konstanta{17, QStringLiteral("Teplo za m2"), 1.15}}},
         17, 0.0,
         QStringLiteral("INFO: ") + item + QStringLiteral("prepojená na konštantu Ceny energií / Teplo za m2 tohto "
                                                         "súboru, cena ") +
             n(1.15) + QStringLiteral(" zostáva.")},
        {"the same constant at another value",
         {{QStringLiteral("Ceny energií"), Konstanta{17, QStringLiteral("Teplo za m2"), 1.3}},
          {QStringLiteral("Fond"), unrelated}},
         17, 0.0,
         QStringLiteral("POZOR: ") + item + QStringLiteral("prepojená na konštantu Ceny energií / Teplo za m2 tohto "
                                                          "súboru, cena sa mení z ") +
             n(1.15) + QStringLiteral(" na ") + n(1.3) + QLatin1Char('.')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = goldenModel(false);
        // The table of the open model is replaced as a whole, so that it holds exactly what the
        // case lists.
        model->konstanty = std::make_unique<TKonstanty>();
        for (const auto& [group, konstanta] : c.table) {
            // Looks the group up by name and creates it when it is missing. A new group goes to
            // the end, so its index is the size less one.
            int g = -1;
            for (std::size_t i = 0; i < model->konstanty->skupiny.size(); ++i)
                if (model->konstanty->skupiny[i].nazov == group)
                    g = int(i);
            if (g == -1) {
                model->konstanty->AddGroup(CGroup{group, {}, 0});
                g = int(model->konstanty->skupiny.size()) - 1;
            }
            model->konstanty->AddKonstanta(g, konstanta);
        }
        open(*model, datafile::kImportPredpis, kJan1);
        ASSERT_EQ(model->PredpisyList.Count(), 2);
        for (const auto& p : model->PredpisyList) {
            const PolozkaPredpisu& teplo = p->skupiny[0].polozky[0];
            EXPECT_EQ(teplo.idKonst, c.link);
            // A linked item takes its price from the constant, so its own price matters just for
            // the unlinked one.
            if (c.link == -1) {
                EXPECT_DOUBLE_EQ(teplo.suma, c.ownPrice);
            }
            // The unit price the prescription prices the item at.
            const TRiadokPredpisu line = RetRiadokPredpisu(teplo, *model->NajomniciList.Items(0), kJan1,
                                                           &model->ypx, model->konstanty.get(), 0.0);
            // The expected price is chosen by the wording of the expected line: the one that says
            // the price changes goes with 1.30, the other two with 1.15. Changing these texts can
            // therefore change what is checked here.
            EXPECT_DOUBLE_EQ(line.cena, c.line.contains(QStringLiteral("mení")) ? 1.3 : 1.15);
        }
        // Told once for the item, though both owners' prescriptions carry it.
        EXPECT_EQ(log.entries(), (QStringList{c.line, QStringLiteral("Pridané predpisy záloh (s dátumom platnosti "
                                                                     "1.1.2024): 2.")}));
        EXPECT_EQ(log.heading(), QStringLiteral("Výsledok importu"));
    }
}

TEST_F(SectionsTest, EveryImportSaysWhatItAddedOrWhyNothing)
{
    ASSERT_NO_FATAL_FAILURE(store(fixture(*goldenModel())));
    auto model = goldenModel(false);
    // Gives the linked heat item a constant with the same names and price. A line about the link
    // comes before the summary, which is why the tests below look at the last entry.
    model->konstanty->AddGroup(CGroup{QStringLiteral("Ceny energií"), {}, 0});
    model->konstanty->AddKonstanta(0, Konstanta{4, QStringLiteral("Teplo za m2"), 1.15});
    open(*model, datafile::kImportPredpis, kJul1);
    // One, because of the two owners the first alone has a prescription from July in the file.
    EXPECT_EQ(log.entries().last(), QStringLiteral("Pridané predpisy záloh (s dátumom platnosti 1.7.2024): 1."));
    // The same date again changes nothing, and says why.
    open(*model, datafile::kImportPredpis, kJul1);
    EXPECT_EQ(model->PredpisyList.Count(), 1);
    EXPECT_EQ(log.entries().last(),
              QStringLiteral("Nepridal sa žiadny predpis záloh (s dátumom platnosti 1.7.2024): vlastníci tohto súboru "
                             "už majú predpis s rovnakým dátumom platnosti, alebo ho pre nich súbor nemá."));
    // Without a date both owners are served, although the first already got his July prescription
    // above; the refusal of an equal date applies to imports by date.
    open(*model, datafile::kImportPredpis, -1.0);
    EXPECT_EQ(log.entries().last(),
              QStringLiteral("Pridané predpisy záloh (posledný platný): 2."));

    // Moves the open model to the year after the file, so that the file's billings are those of
    // last year.
    model->ypx.rok = 2025;
    open(*model, datafile::kImportVyuct, kDec31Last);
    EXPECT_EQ(log.entries(), (QStringList{QStringLiteral("Pridané vyúčtovania: 2.")}));
    // Billings behave differently from prescriptions: a repeated import replaces the earlier ones.
    // The line counts both the added and, among them, the replaced. The whole list is compared, so
    // the entries of the import before must be gone.
    open(*model, datafile::kImportVyuct, kDec31Last);
    EXPECT_EQ(log.entries(),
              (QStringList{QStringLiteral("Pridané vyúčtovania: 2, z toho nahradili skôr importované: 2.")}));
    open(*model, datafile::kImportVyuct, kJan1);
    EXPECT_EQ(log.entries(), (QStringList{QStringLiteral("Nepridalo sa žiadne vyúčtovanie: súbor nemá vyúčtovanie "
                                                         "s označeným dátumom pre vlastníkov tohto súboru.")}));
    EXPECT_EQ(log.heading(), QStringLiteral("Výsledok importu"));
}

TEST_F(SectionsTest, PrescriptionImportWithoutADateTakesEachOwnersLast)
{
    ASSERT_NO_FATAL_FAILURE(store(fixture(*goldenModel())));
    auto model = goldenModel(false);
    // With -1 there is no date to match, and each owner's last valid prescription is chosen from
    // the file.
    open(*model, datafile::kImportPredpis, -1.0);
    ASSERT_EQ(model->PredpisyList.Count(), 2);
    // The first owner lives there: his latest prescription (from July). The
    // second moved out on 30 June: the one valid then (from January).
    const Predpis& first = *model->PredpisyList.Items(0);
    EXPECT_EQ(first.id, 120302u);
    EXPECT_EQ(first.datum, kJul1);
    // A prescription taken this way loses its number and gets -1, whereas an import by date keeps
    // the one from the file.
    EXPECT_EQ(first.cislo, -1);
    const Predpis& second = *model->PredpisyList.Items(1);
    EXPECT_EQ(second.id, 130302u);
    EXPECT_EQ(second.datum, kJan1);
    EXPECT_EQ(second.cislo, -1);
    ASSERT_EQ(second.skupiny.size(), 3u);
    // The choice of the last one copies the record complete, with the second texts of the items,
    // the groups and the notes.
    EXPECT_EQ(second.skupiny[0].polozky[1].text, QStringLiteral("osoby"));
    EXPECT_EQ(second.poznamky.size(), 2);
}

// The open model's first owner has a cold-water meter "M0-0" at point 1 and
// another serial at point 2; hot water has no meter at all.
std::unique_ptr<YpxModel> modelWithMeters()
{
    auto model = goldenModel(false);
    auto voda = std::make_unique<VodaItems>();
    // ID and second ID have to match the sample's first owner, because the import finds the meters
    // of an owner through them.
    voda->id = 120302;
    voda->idPor = 1;
    TMeracStav a;
    a.datum = tdate::encode(2024, 3, 15);
    a.odberMiesto = 1;
    a.cislo = QStringLiteral("M0-0");
    a.medium = 1;
    a.druh = 1;
    voda->AddStav(a);
    // Differs from the first reading in point and serial alone, so date, medium and kind stay
    // equal.
    TMeracStav b = a;
    b.odberMiesto = 2;
    b.cislo = QStringLiteral("X-9");
    voda->AddStav(b);
    model->VodaList.Add(std::move(voda));
    return model;
}

TEST_F(SectionsTest, ReadingImportsByMediumAndDateChoice)
{
    ASSERT_NO_FATAL_FAILURE(store(fixture(*goldenModel())));
    const QString owner = QStringLiteral("Vlastník 120302-1 (") +
                          getNajName(120302, 1, 4, &goldenModel(false)->NajomniciList) + QStringLiteral(")");
    // The file has meter M0-1 where the open model knows X-9, so that reading is refused and
    // named. Hot water has no meters to contradict the file, so its readings are accepted.
    const QString unknownMeter = owner + QStringLiteral(" nemá evidovaný merač číslo: M0-1 - stav sa neimportuje");
    struct Case {
        const char* name;
        int32_t mode;
        ReadingDate date;
        std::vector<std::pair<QString, double>> added; // serial, date
        QStringList lines;
    };
    const double dec31 = tdate::encode(2024, 12, 31);
    const QString oneRefused = QStringLiteral("Neprevzaté stavy meračov: 1 (dôvody sú uvedené vyššie).");
    const QString noneForReasons = QStringLiteral("Nepridal sa žiadny stav merača: dôvody sú uvedené vyššie.");
    // Refusals and errors come first in the log, the sums after them. When something was added,
    // the refused readings are counted in a line of their own; when nothing was, one line points
    // to the reasons above. Without a chosen date the reading is refused even for the known meter.
    const std::vector<Case> cases = {
        {"cold water on 1 January", datafile::kImportSV, ReadingDate::FirstOfYear,
         {{QStringLiteral("M0-0"), kJan1}},
         {unknownMeter, QStringLiteral("Pridané stavy meračov: 1, s dátumom 01.01.2024."), oneRefused}},
        {"cold water on 31 December", datafile::kImportSV, ReadingDate::LastOfYear,
         {{QStringLiteral("M0-0"), dec31}},
         {unknownMeter, QStringLiteral("Pridané stavy meračov: 1, s dátumom 31.12.2024."), oneRefused}},
        {"no date chosen", datafile::kImportSV, ReadingDate::None, {},
         {QStringLiteral("chybne označený datum pre import stavu merača"), unknownMeter, noneForReasons}},
        {"hot water at points without meters", datafile::kImportTV, ReadingDate::FirstOfYear,
         {{QStringLiteral("M0-2"), kJan1}, {QStringLiteral("M0-3"), kJan1}},
         {QStringLiteral("Pridané stavy meračov: 2, s dátumom 01.01.2024.")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = modelWithMeters();
        model->ypx.rok = 2024;
        host.readingDate = c.date;
        // The date passed here selects the readings in the file. The date they are stored under
        // comes from the host's choice and the open year: 1 January or 31 December 2024.
        open(*model, c.mode, kJun30);
        const VodaItems& voda = *model->VodaList.Items(0);
        // The two existing readings keep their places and the new ones follow, hence the offset of
        // 2 below.
        ASSERT_EQ(voda.stavy.size(), 2 + c.added.size());
        for (std::size_t i = 0; i < c.added.size(); ++i) {
            const TMeracStav& s = voda.stavy[2 + i];
            EXPECT_EQ(s.cislo, c.added[i].first);
            EXPECT_EQ(s.datum, c.added[i].second);
            EXPECT_EQ(s.druh, 2);
            // The sample's states follow the point: 4.5 at point 1, 14.5 at point 2.
            EXPECT_EQ(s.stav, s.cislo == QStringLiteral("M0-0") ? 4.5 : 10.0 * (s.odberMiesto - 1) + 4.5);
        }
        EXPECT_EQ(log.entries(), c.lines);
        // A sound file read for an import is no damaged file.
        EXPECT_EQ(log.heading(), QStringLiteral("Výsledok importu"));
    }

    // A second import of the same date meets the reading the first one made.
    auto model = modelWithMeters();
    model->ypx.rok = 2024;
    host.readingDate = ReadingDate::FirstOfYear;
    open(*model, datafile::kImportSV, kJun30);
    open(*model, datafile::kImportSV, kJun30);
    // Two readings from the start and the one of the first import; the second import added none.
    EXPECT_EQ(model->VodaList.Items(0)->stavy.size(), 3u);
    EXPECT_EQ(log.entries(), (QStringList{owner + QStringLiteral(" má evidovaný odpis ku: 01.01.2024 - "
                                                                 "stav sa neimportuje"),
                                          unknownMeter, noneForReasons}));
    EXPECT_EQ(log.heading(), QStringLiteral("Výsledok importu"));
    // The opening line of an import's log differs from the one a log shows that was not used for
    // anything.
    EXPECT_NE(log.lines().front(), RepairLog().lines().front());

    // A reading date of -1 imports nothing, and says so.
    auto none = modelWithMeters();
    // The owner does have meters here, so it is the date alone that keeps the readings out.
    open(*none, datafile::kImportSV, -1.0);
    EXPECT_EQ(none->VodaList.Items(0)->stavy.size(), 2u);
    EXPECT_EQ(log.entries(), (QStringList{QStringLiteral("Nepridal sa žiadny stav merača: súbor nemá odpis s "
                                                         "označeným dátumom pre vlastníkov tohto súboru, ktorí "
                                                         "majú vodomery.")}));
}

// ---------------------------------------------------------------------------
// Repairs of the sections: value read, value kept, line logged.

TEST_F(SectionsTest, RepairsOfTheSections)
{
    const QString bad = QStringLiteral("CHYBA: ");
    // One damaged value or group of values: change spoils the model before it is written, check
    // looks at the model read back, and lines holds the complete log in its order. The places %1
    // and %2 are filled with names of the first owner in the loop below.
    struct Case {
        const char* name;
        std::function<void(YpxModel&)> change;
        std::function<void(YpxModel&)> check;
        QStringList lines;
    };
    const std::vector<Case> cases = {
        {"prescription of a missing owner",
         [](YpxModel& m) { m.PredpisyList.Items(2)->id = 555; },
         [](YpxModel& m) { EXPECT_EQ(m.PredpisyList.Count(), 2); },
         {QStringLiteral("Vlastník číslo 555-2 neexistuje. Predpis pre vlastníka 555-2 zmazaný.")}},
        {"trailing blanks of prescription names",
         [](YpxModel& m) {
             m.PredpisyList.Items(0)->skupiny[1].nazov = QStringLiteral("Fond opráv  ");
             m.PredpisyList.Items(0)->skupiny[1].polozky[0].nazov = QStringLiteral("Voda ");
         },
         [](YpxModel& m) {
             EXPECT_EQ(m.PredpisyList.Items(0)->skupiny[1].nazov, QStringLiteral("Fond opráv"));
             EXPECT_EQ(m.PredpisyList.Items(0)->skupiny[1].polozky[0].nazov, QStringLiteral("Voda"));
         },
         {QStringLiteral("Oprava názvu položky, odstránená medzera na konci (predpis záloh, byt %1, %2): Fond opráv"),
          QStringLiteral("Oprava názvu položky, odstránená medzera na konci (predpis záloh, byt %1, %2): Voda")}},
        {"trailing blanks of constants",
         [](YpxModel& m) {
             m.konstanty->skupiny[0].nazov = QStringLiteral("Voda ");
             m.konstanty->skupiny[0].konstanty[1].nazov = QStringLiteral("Ohrev   ");
         },
         [](YpxModel& m) {
             EXPECT_EQ(m.konstanty->skupiny[0].nazov, QStringLiteral("Voda"));
             EXPECT_EQ(m.konstanty->skupiny[0].konstanty[1].nazov, QStringLiteral("Ohrev"));
         },
         {QStringLiteral("Oprava názvu skupiny položiek, odstránená medzera na konci (tabuľka konštanty): Voda"),
          QStringLiteral("Oprava názvu položky, odstránená medzera na konci (tabuľka konštanty): Ohrev")}},
        {"billings of an unfinished wizard",
         [](YpxModel& m) {
             // Exactly -1 marks a billing of an unfinished wizard, unlike -2023, which is a year
             // and stays. The removed billings share one message with their number instead of a
             // line each.
             m.VyuctovaniaList.Items(0)->datum = -1.0;
             m.VyuctovaniaList.Items(1)->datum = -1.0;
         },
         [](YpxModel& m) { EXPECT_TRUE(m.VyuctovaniaList.isEmpty()); },
         {QStringLiteral("Pocas otvárania súboru sa našli chybné položky:"),
          QStringLiteral("-- niekoré vypracované vyúčtovania uložené po páde programu pri nedokončenom "
                         "sprievodcovi sú poškodené a boli odstránené."),
          QStringLiteral("-- počet chybných vyúčtovaní: 2")}},
        {"water readings",
         [](YpxModel& m) {
             // Too large for a date, so it becomes 0. The unknown medium two lines further is set
             // to 1 and reported with the position of the reading, counted from zero.
             m.VodaList.Items(0)->stavy[0].datum = 1e9;
             m.VodaList.Items(0)->stavy[4].medium = 7;
         },
         [](YpxModel& m) {
             EXPECT_EQ(m.VodaList.Items(0)->stavy[0].datum, 0.0);
             EXPECT_EQ(m.VodaList.Items(0)->stavy[4].medium, 1);
         },
         {bad + QStringLiteral("Dátum odpisu vody - nesprávna hodnota: 120302-1"),
          QStringLiteral("POZOR: VYÚČTOVANIE Typ merača - nesprávna hodnota: ID:120302-1 [Položka 4] obnovená "
                         "hodnota pre SV")}},
        {"water billing rows",
         [](YpxModel& m) {
             m.VodaList.Items(1)->vyuct[0].od = -5000.0;
             TMeracVyuct extra = m.VodaList.Items(1)->vyuct[1];
             // Rows of this kind carry their dates with a minus sign. The negative start date is
             // therefore valid and kept, while -5000 in the first row, which is of another kind,
             // is reset to 0.
             extra.druh = 20;
             extra.od = -tdate::encode(2024, 1, 1);
             extra.do_ = 1e9; // negated: far before any date
             m.VodaList.Items(1)->AddVyuct(extra);
             // An unknown kind is reported but not changed. The rows are checked one after
             // another, so this warning stands between the date errors of rows 0 and 4.
             m.VodaList.Items(1)->vyuct[2].druh = 5;
         },
         [](YpxModel& m) {
             const VodaItems& v = *m.VodaList.Items(1);
             EXPECT_EQ(v.vyuct[0].od, 0.0);
             EXPECT_EQ(v.vyuct[4].od, -tdate::encode(2024, 1, 1));
             EXPECT_EQ(v.vyuct[4].do_, 0.0);
             EXPECT_EQ(v.vyuct[2].druh, 5);
         },
         {bad + QStringLiteral("Vyúčtovanie vody - Dátum OD - nesprávna hodnota: 130302-2"),
          QStringLiteral("POZOR: Denník meračov, typ merača - nesprávna hodnota: ID:130302-2 [Položka 2] "
                         "prepočítajte vyúčtovanie vody!!!"),
          bad + QStringLiteral("Vyúčtovanie vody - Dátum DO - nesprávna hodnota: 130302-2")}},
        {"price periods",
         [](YpxModel& m) {
             // Wrong dates are reset to 0, each side of the period by itself. An unknown type
             // stays as it is and brings a warning to check the table.
             m.CenyList.Items(0)->do_ = 1e9;
             m.CenyList.Items(1)->od = -1000.5;
             m.CenyList.Items(1)->typ = 0;
         },
         [](YpxModel& m) {
             EXPECT_EQ(m.CenyList.Items(0)->do_, 0.0);
             EXPECT_EQ(m.CenyList.Items(1)->od, 0.0);
             EXPECT_EQ(m.CenyList.Items(1)->typ, 0);
         },
         {bad + QStringLiteral("Cena vody - Dátum DO - nesprávna hodnota "),
          bad + QStringLiteral("Cena vody - Dátum OD - nesprávna hodnota "),
          QStringLiteral("POZOR: Cena vody, typ merača - nesprávna hodnota:  - skontrolujte tabuľku cien vody!!!")}},
        {"penalty discounts",
         [](YpxModel& m) {
             // The discount is copied, changed and put back through clearing and adding. It is the
             // sample's one discount, so none is lost by the clearing.
             TNajOmesk d = m.omesk->NajNastav(0);
             d.DatumDo = 1e9;
             d.DatumOd = -1.0; // no date is a valid one
             m.omesk->ClearNajNastav();
             m.omesk->AddNajNastav(d);
         },
         [](YpxModel& m) {
             EXPECT_EQ(m.omesk->NajNastav(0).DatumDo, 0.0);
             EXPECT_EQ(m.omesk->NajNastav(0).DatumOd, -1.0);
         },
         {bad + QStringLiteral("Poplatky z omeškania - Dátum DO - nesprávna hodnota: 120302-1")}},
    };
    // The owner list below is a reference into this model, which therefore has to live until the
    // loop is done.
    const auto sample = goldenModel(false);
    const NajomnikList& owners = sample->NajomniciList;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = goldenModel();
        c.change(*file);
        auto parsed = parse(fixture(*file));
        ASSERT_EQ(parsed->result.status, DataFileReadResult::Status::Ok);
        c.check(parsed->model());
        QStringList lines;
        // The names come from getNajName, so they are put in here and not written into the table.
        // Lines without a placeholder are taken as they stand.
        for (const QString& line : c.lines)
            lines.append(line.contains(QStringLiteral("%1"))
                             ? line.arg(getNajName(120302, 1, 5, &owners), getNajName(120302, 1, 1, &owners))
                             : line);
        // The whole log in its order, so an additional line fails the test as much as a missing
        // one.
        EXPECT_EQ(parsed->log.entries(), lines);
    }
}

TEST_F(SectionsTest, OtherModesTrimWithoutLinesButLogWaterPriceAndPenaltyRepairs)
{
    auto file = goldenModel();
    // Five kinds of damage, each of which brings an entry when a file is opened. In a scan the
    // blanks, the missing owner and the unfinished billing pass without a word, and the unknown
    // price type is the one that is still reported.
    file->PredpisyList.Items(0)->skupiny[0].polozky[0].nazov = QStringLiteral("Voda ");
    file->PredpisyList.Items(2)->id = 555;
    file->konstanty->skupiny[0].nazov = QStringLiteral("Voda ");
    file->VyuctovaniaList.Items(0)->datum = -1.0;
    file->CenyList.Items(0)->typ = 9;
    auto parsed = parse(fixture(*file), datafile::kScanPredpis);
    ASSERT_EQ(parsed->result.status, DataFileReadResult::Status::Ok);
    EXPECT_EQ(parsed->log.entries(),
              QStringList{QStringLiteral(
                  "POZOR: Cena vody, typ merača - nesprávna hodnota:  - skontrolujte tabuľku cien vody!!!")});
}

TEST_F(SectionsTest, OpeningTakesTheTableAndListsAndDropsHouseItemTexts)
{
    // Opening replaces the sections of the open model, where an import adds to them.
    auto file = goldenModel();
    file->SpDomuList.Items(0)->skupiny[0].polozky[0].text = QStringLiteral("druhý text");
    ASSERT_NO_FATAL_FAILURE(store(fixture(*file)));
    auto model = goldenModel(false);
    // A group from the file opened before. If the table were merged, the count below would be 3
    // and this group would come first.
    model->konstanty->AddGroup(CGroup{QStringLiteral("stará"), {}, 0});
    open(*model, datafile::kOpenStored);
    ASSERT_TRUE(host.opened);
    ASSERT_EQ(model->konstanty->pocet, 2);
    EXPECT_EQ(model->konstanty->skupiny[0].nazov, QStringLiteral("Ceny energií"));
    EXPECT_EQ(model->SpDomuList.Count(), 1);
    EXPECT_TRUE(model->SpDomuList.Items(0)->skupiny[0].polozky[0].text.isEmpty());
    EXPECT_EQ(model->CenyList.Count(), 2);
    EXPECT_EQ(model->PredpisyList.Count(), 3);
    EXPECT_EQ(model->VyuctovaniaList.Count(), 2);
    EXPECT_EQ(model->omesk->DefCount(), 2);
    EXPECT_EQ(model->omesk->TypVypoctu, 1);
    EXPECT_FALSE(model->omesk->AutoAktual);

    // An empty table in the file empties the program's.
    auto empty = goldenModel();
    // An empty section has to be taken over like a full one; skipping it would leave the constants
    // of the previous file in use.
    empty->konstanty = std::make_unique<TKonstanty>();
    ASSERT_NO_FATAL_FAILURE(store(fixture(*empty)));
    open(*model, datafile::kOpenStored);
    EXPECT_EQ(model->konstanty->pocet, 0);
}

TEST_F(SectionsTest, ProgressStepsOncePerRecordRuleAndDiscount)
{
    struct Counter : ReadProgress {
        void setMaximum(int maximum) override { max = maximum; }
        void step() override { ++steps; }
        // Starts at -1, so a reader that does not announce a maximum is told from one that
        // announces 0.
        int max = -1;
        int steps = 0;
    } progress;
    RepairLog repairs;
    repairs.start();
    YpxModel current;
    DataFileReader reader(datafile::kOpenStored, -1.0, current, repairs, checker, &progress);
    ASSERT_EQ(reader.read(fixture(*goldenModel())).status, DataFileReadResult::Status::Ok);
    // 2 owners, 3 prescriptions, 2 constant groups, 2 billings, 1 house
    // consumption, 3 water items, 2 price periods; then 2 rules, 1 discount.
    EXPECT_EQ(progress.max, 15);
    // The maximum covers the 15 records. The 2 rules and the discount step as well but are not
    // part of it, so the steps run 3 past the maximum, and a display has to cope with that.
    EXPECT_EQ(progress.steps, 18);
}

// Imports take only their own records; scans take nothing. The open model's
// other sections stay as they were in every such mode.
TEST_F(SectionsTest, ImportsAndScansLeaveTheOtherSectionsOfTheOpenModel)
{
    ASSERT_NO_FATAL_FAILURE(store(fixture(*goldenModel())));
    host.readingDate = ReadingDate::FirstOfYear;
    // Mode and date of one run, and how many prescriptions, billings and readings the open model
    // has after it.
    struct Case {
        int32_t mode;
        double dt;
        int predpisy, vyuctovania, readings;
    };
    const std::vector<Case> cases = {
        {datafile::kImportVyuct, kDec31Last, 0, 2, 0}, {datafile::kImportPredpis, kJul1, 1, 0, 0},
        {datafile::kImportSV, kJun30, 0, 0, 2},        {datafile::kImportTV, kJun30, 0, 0, 2},
        {datafile::kScanVyuct, -1.0, 0, 0, 0},         {datafile::kScanPredpis, -1.0, 0, 0, 0},
        {datafile::kScanSV, -1.0, 0, 0, 0},            {datafile::kScanTV, -1.0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        auto model = goldenModel(false);
        // Readings are added to an owner's existing water item, so an empty one is provided for
        // the first owner. It has no meters to contradict the file, and both readings of the
        // medium are accepted.
        model->VodaList.Add(std::make_unique<VodaItems>());
        model->VodaList.Items(0)->id = 120302;
        model->VodaList.Items(0)->idPor = 1;
        model->ypx.nazov = QStringLiteral("Otvorené");
        open(*model, c.mode, c.dt);
        EXPECT_EQ(model->PredpisyList.Count(), c.predpisy);
        EXPECT_EQ(model->VyuctovaniaList.Count(), c.vyuctovania);
        EXPECT_EQ(model->VodaList.Count(), 1);
        EXPECT_EQ(model->VodaList.Items(0)->stavyPocet, c.readings);
        // A name that differs from the file's, to notice if the file's general data came through.
        EXPECT_EQ(model->ypx.nazov, QStringLiteral("Otvorené"));
        EXPECT_EQ(model->konstanty->pocet, 0);
        EXPECT_TRUE(model->SpDomuList.isEmpty());
        EXPECT_TRUE(model->CenyList.isEmpty());
        EXPECT_EQ(model->omesk->DefCount(), 0);
        EXPECT_EQ(model->omesk->NajCount(), 0);
        EXPECT_EQ(host.shown, 0); // no completion
    }
}

// ---------------------------------------------------------------------------
// The completion of an opening.

TEST_F(SectionsTest, CompletionRepairsAndRecomputes)
{
    // One opening: change spoils the file, version says in which format it is written, and check
    // gets the completed model together with the windows shown and the log entries.
    struct Case {
        const char* name;
        double version;
        std::function<void(YpxModel&)> change;
        std::function<void(YpxModel&, const std::vector<mesgo::ShownDialog>&, const QStringList&)> check;
    };
    const QString penaltyNotice = QStringLiteral("CHYBA: Výpočet poplatkov z omeškania má nesprávny deň začiatku "
                                                 "výpočtu. Automaticky sa nastavuje výpočet od prvého dňa v mesiaci");
    const QString oldFileNotice = QStringLiteral("POZOR !!! Aby bola suma vyúčtovania správne zobrazená, vymažte a "
                                                 "nanovo Importujte vyúčtovanie predchádzajúceho roku.");
    const QString refreshedNotice = QStringLiteral("Celková suma všetkých vyúčtovaní bola úspešne prepočítaná.");
    // Counts the windows with exactly this text, the caption for information and the expected
    // kind. The tests thereby see a notice shown twice as well as one that is missing.
    auto noticesOf = [](const std::vector<mesgo::ShownDialog>& shown, const QString& text) {
        int n = 0;
        for (const auto& d : shown)
            if (d.text == text && d.caption == QStringLiteral("Informácia!") && d.kind == 5)
                ++n;
        return n;
    };
    const std::vector<Case> cases = {
        {"nothing to repair", 2.08, [](YpxModel&) {},
         [&](YpxModel& m, const auto& shown, const QStringList& lines) {
             EXPECT_TRUE(lines.isEmpty());
             EXPECT_EQ(noticesOf(shown, penaltyNotice), 0);
             EXPECT_EQ(noticesOf(shown, oldFileNotice), 0);
             // The loop below puts a case into the list beforehand, so 0 also says that the cases
             // of the model open before are gone.
             EXPECT_EQ(m.omeskList->Count(), 0); // penalties are off in the sample
         }},
        {"owners without an ID", 2.08,
         [](YpxModel& m) {
             m.NajomniciList.Items(0)->id = 0;
             m.NajomniciList.Items(1)->id = 0;
         },
         [&](YpxModel& m, const auto&, const QStringList& log) {
             // (Their prescriptions name the old keys and are dropped.)
             const QStringList lines = log.filter(QStringLiteral("Byt číslo"));
             // The log has further lines here, so it is filtered first. The new IDs are read from
             // the model, because they are generated and not known in advance.
             ASSERT_EQ(lines.size(), 2);
             for (int i = 0; i < 2; ++i) {
                 const Najomnik& n = *m.NajomniciList.Items(i);
                 EXPECT_NE(n.id, 0u);
                 EXPECT_TRUE(lines.contains(QStringLiteral("CHYBA: Byt číslo %1(%2) mal ID vlastníka nulové. "
                                                           "Vygenerovalo sa nové ID: %3-%4")
                                                .arg(n.cisloBytu)
                                                .arg(n.priezvisko)
                                                .arg(n.id)
                                                .arg(n.idPor)));
             }
         }},
        {"advances rules without a start day", 2.08,
         [](YpxModel& m) {
             m.ypx.poplatky = true;
             m.omesk->ClearDefNastavenie();
             // The second value is the start day. Both 0 and -3 count as missing and become 1. The
             // third rule differs from the first in the last value alone, is not one for advances
             // and keeps its 0.
             m.omesk->AddDefNastavenie(TDefOmesk{0, 0, 0.05, 0, 10});
             m.omesk->AddDefNastavenie(TDefOmesk{0, -3, 0.05, 0, 20});
             m.omesk->AddDefNastavenie(TDefOmesk{0, 0, 0.05, 0, 1});
         },
         [&](YpxModel& m, const auto& shown, const QStringList&) {
             EXPECT_EQ(m.omesk->DefNastavenie(0).Den, 1);
             EXPECT_EQ(m.omesk->DefNastavenie(1).Den, 1);
             EXPECT_EQ(m.omesk->DefNastavenie(2).Den, 0);
             // Two rules were corrected, but the user is told once.
             EXPECT_EQ(noticesOf(shown, penaltyNotice), 1);
         }},
        {"penalties on", 2.08, [](YpxModel& m) { m.ypx.poplatky = true; },
         [&](YpxModel& m, const auto& shown, const QStringList&) {
             EXPECT_EQ(noticesOf(shown, penaltyNotice), 0);
             // The same cases as a computation of every owner from scratch.
             TOmeskList expected;
             // The same computation over the completed model, collected in a separate list. The
             // case left from the earlier model would make the numbers differ if it were still
             // there.
             for (int i = 0; i < m.NajomniciList.Count(); ++i)
                 CalculatePenale(i, TObdobieDat{}, &m.NajomniciList, m.ypx, &m.PlatbyList, &m.PredpisyList,
                                 &m.VyuctovaniaList, expected, m.omesk.get(), m.plText, m.plText2);
             EXPECT_EQ(m.omeskList->Count(), expected.Count());
         }},
        {"version 1.7 refreshes the billings", 1.7, [](YpxModel&) {},
         [&](YpxModel& m, const auto& shown, const QStringList&) {
             EXPECT_EQ(noticesOf(shown, refreshedNotice), 1);
             EXPECT_EQ(noticesOf(shown, oldFileNotice), 0);
             EXPECT_EQ(host.status, QStringLiteral("Aktualizácia dát ..."));
             // A file of 1.7 stores no balance: it is the payments less the
             // costs and the fee, with the settlement payments of the year.
             for (int i = 0; i < m.VyuctovaniaList.Count(); ++i) {
                 const Predpis& b = *m.VyuctovaniaList.Items(i);
                 double settlement = 0.0;
                 // The account is taken at the index of the billing, which relies on the sample
                 // listing both in the order of the owners. Of its payments, those with a
                 // settlement purpose are summed.
                 for (const PlatbaLine& row : m.PlatbyList.Items(i)->platby)
                     if (IsVyuctText(row.popis, m.plText))
                         settlement += row.suma;
                 EXPECT_EQ(b.zostatokMinuly, 0.0);
                 EXPECT_EQ(b.vyrovnanie, settlement);
                 EXPECT_DOUBLE_EQ(b.zostatok, b.zaplatene - b.naklady + settlement - b.odpocet);
                 // With nothing but zeros the equation above would hold without any computation.
                 EXPECT_NE(b.zostatok, 0.0);
             }
         }},
        {"version 1.7 with last year's billing taken over", 1.7,
         [](YpxModel& m) { m.VyuctovaniaList.Items(1)->datum = -2023.0; },
         [&](YpxModel& m, const auto& shown, const QStringList&) {
             EXPECT_EQ(noticesOf(shown, oldFileNotice), 1);
             EXPECT_EQ(noticesOf(shown, refreshedNotice), 0);
             const Predpis& taken = *m.VyuctovaniaList.Items(1);
             EXPECT_DOUBLE_EQ(taken.zostatok, taken.zaplatene - taken.naklady - taken.odpocet);
         }},
        {"version 1.71 does not", 1.71, [](YpxModel&) {},
         [&](YpxModel& m, const auto& shown, const QStringList&) {
             EXPECT_EQ(noticesOf(shown, oldFileNotice), 0);
             EXPECT_EQ(noticesOf(shown, refreshedNotice), 0);
             EXPECT_EQ(m.VyuctovaniaList.Items(0)->zostatok, 71.25);
         }},
        {"water of owners that are gone", 2.08,
         [](YpxModel& m) {
             m.VodaList.Items(1)->id = 777; // neither an owner nor a house item
         },
         [&](YpxModel& m, const auto&, const QStringList&) {
             // One of the three water items is dropped. The first has its owner, and the last
             // belongs to the house, so it needs none.
             ASSERT_EQ(m.VodaList.Count(), 2);
             EXPECT_EQ(m.VodaList.Items(0)->id, 120302u);
             EXPECT_TRUE(m.VodaList.Items(1)->dom);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = goldenModel();
        c.change(*file);
        // The change is made before the writing, so the damage passes through the format of the
        // given version like a real old file.
        ASSERT_NO_FATAL_FAILURE(store(fixture(*file, c.version)));
        auto model = goldenModel(false);
        model->omeskList = std::make_shared<TOmeskList>();
        model->omeskList->Add(TEvPoplOmesk{}); // a case of the model that was open
        // A recorder of its own for each case, so that the notices of earlier cases are not
        // counted again.
        mesgo::ScriptedDialogs shown;
        open(*model, datafile::kOpenStored);
        ASSERT_TRUE(host.opened);
        c.check(*model, shown.shown(), log.entries());
    }
}

TEST_F(SectionsTest, CompletionDerivesMonthlyTotalsAndHouseAreas)
{
    auto file = goldenModel();
    // A false area and, below, empty months: if the opening merely took over what the file says,
    // both would still be seen in the result.
    file->ypx.plochaCP = 1.0f;
    for (const auto& platba : file->PlatbyList)
        platba->mesiace = {};
    ASSERT_NO_FATAL_FAILURE(store(fixture(*file)));
    auto model = goldenModel(false);
    open(*model, datafile::kOpenStored);
    ASSERT_TRUE(host.opened);
    EXPECT_EQ(host.shown, 1);

    // What the sweeps give over the same lists.
    auto parsed = parse(fixture(*file));
    // The same file read without the completion; the monthly sweep is then run on it directly, and
    // its result is the expected one. The values come from equal computations, so they are
    // compared exactly.
    SumaCelk2Vsetci(parsed->model());
    for (int i = 0; i < model->PlatbyList.Count(); ++i)
        for (std::size_t m = 0; m < 12; ++m) {
            EXPECT_EQ(model->PlatbyList.Items(i)->mesiace[m].datum, parsed->model().PlatbyList.Items(i)->mesiace[m].datum);
            EXPECT_EQ(model->PlatbyList.Items(i)->mesiace[m].predpis,
                      parsed->model().PlatbyList.Items(i)->mesiace[m].predpis);
        }
    // Both sides could agree on zeros; this shows that a total was computed.
    EXPECT_NE(model->PlatbyList.Items(0)->mesiace[0].predpis, 0.0);
    const auto [cp, up] = CountPlochaDomu(&model->NajomniciList, model->ypx.rok);
    EXPECT_EQ(model->ypx.plochaCP, cp);
    EXPECT_EQ(model->ypx.plochaUP, up);
    // The 1.0 written above is gone, so the area comes from the owners and not from the file.
    EXPECT_NE(model->ypx.plochaCP, 1.0f);
}

// ---------------------------------------------------------------------------
// Damage in the later sections: every truncation and seeded random byte
// changes stop the read cleanly and leave the open model as it was.

TEST_F(SectionsTest, DamageInTheLaterSectionsLeavesTheOpenModel)
{
    const QByteArray valid = fixture(*goldenModel());
    // The sections after the owners start where a file without them ends
    // (less its empty penalty settings: two ints, a byte, two counts).
    const qsizetype start = fixture(*goldenModel(false)).size() - 17;
    // The 17 bytes taken off are four values of 4 bytes and one single byte. The two checks make
    // sure that the loop below has something to cut.
    ASSERT_GT(start, 0);
    ASSERT_LT(start, valid.size());

    auto model = goldenModel(false);
    model->ypx.nazov = QStringLiteral("Otvorené");
    // Says that the last opening failed and that nothing of the file reached the open model. The
    // ASSERT in it ends just this lambda, so the calls are wrapped to stop the test as well.
    auto expectKept = [&] {
        ASSERT_FALSE(host.opened);
        EXPECT_EQ(model->ypx.nazov, QStringLiteral("Otvorené"));
        EXPECT_TRUE(model->PredpisyList.isEmpty());
        EXPECT_TRUE(model->VodaList.isEmpty());
        EXPECT_EQ(model->omesk->DefCount(), 0);
    };
    // Cuts the file at each length from the first byte of the later sections up to one byte short
    // of the whole, so each field is cut at its start and within it.
    for (qsizetype size = start; size < valid.size(); ++size) {
        SCOPED_TRACE(size);
        ASSERT_NO_FATAL_FAILURE(store(valid.left(size)));
        open(*model, datafile::kOpenStored);
        ASSERT_NO_FATAL_FAILURE(expectKept());
        // Imports and scans stop the same way.
        const std::vector<int32_t> found = open(*model, datafile::kScanSV);
        // A scan of a cut file still returns a list in the usual form, whose first number counts
        // the rest. A caller can rely on that without knowing about the damage; a list of a single
        // 0 would do too.
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front(), int32_t(found.size()) - 1);
        // Even when the cut lies far behind the prescriptions, those read before it are not taken
        // over: an import happens completely or not at all.
        open(*model, datafile::kImportPredpis, kJan1);
        ASSERT_NO_FATAL_FAILURE(expectKept());
    }

    // A fixed seed repeats the same damage in each run with the same standard library, so a
    // failing round can be found again.
    std::mt19937 random(20241214);
    std::uniform_int_distribution<qsizetype> position(start, valid.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> changes(1, 6);
    int damaged = 0;
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes = valid;
        // One to six changes. A byte can be hit twice or get the value it had, so a round may
        // leave the file as it was; such a file opens and goes the way of the branch below.
        for (int n = changes(random); n > 0; --n)
            bytes[position(random)] = char(byte(random));
        ASSERT_NO_FATAL_FAILURE(store(bytes));
        // Cleared by hand, since a success of the round before must not count for this one.
        host.opened = false;
        open(*model, datafile::kOpenStored);
        // The opening has put the file's content into the model, so the later checks need a fresh
        // one that carries the marking name again.
        if (host.opened) {
            // A change the format cannot tell from data: start again.
            model = goldenModel(false);
            model->ypx.nazov = QStringLiteral("Otvorené");
            continue;
        }
        ++damaged;
        ASSERT_NO_FATAL_FAILURE(expectKept());
    }
    // Guards the test itself: if nearly all rounds opened, the checks for refused files would
    // hardly have run. More than 100 of the 2000 have to be refused.
    EXPECT_GT(damaged, 100);
}

} // namespace
