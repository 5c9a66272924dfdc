/*
 * Runs OpenF on files in a temporary folder and checks when a read replaces the open model and
 * when it must leave it alone. A test stores bytes under the name the host gives out, calls open()
 * and then looks at three places: the model, the log, and what ScriptedHost has recorded. The open
 * model starts with marked contents from resetOpenModel, and expectOpenModelKept looks for those
 * marks after a failed read, a scan or an import. Model, host and log last for a whole test, so
 * reads follow one another as in a running program and the host's counters add up.
 */
#include "common/model/copymem.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/time/clock.h"
#include "folo/tfolo.h"
#include "mesgo/scripteddialogs.h"
#include "common/model/penaltyrecords.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/openf.h"
#include "ypx/model/programmodel.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/tests/support/datafilewriter.h"
#include "ypx/model/tests/support/samplemodel.h"
#include "ypx/model/valuechecker.h"
#include "testsupport/fixtures/heathouse.h"
#include "testsupport/fixtures/records.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

// Stands in for the program around OpenF: questions are answered from fields a test sets
// beforehand, and calls are recorded in fields it reads afterwards. No window appears.
class ScriptedHost : public DataFileHost {
public:
    QString chooseFile(const QString& title) override
    {
        // The titles are collected rather than overwritten, so a test can also see that no dialog
        // was asked for, or that one came twice. An empty `chosen` plays a cancelled dialog.
        titles.append(title);
        return chosen;
    }
    QString fileToOpen() override { return stored; }
    QString importFile() override { return import; }
    void rememberImportFile(const QString& fileName) override { remembered = fileName; }
    void openingFile(const QString& fileName) override { opening = fileName; }
    void setBankLogin(const QString& meno, const QString& heslo) override
    {
        login = meno;
        password = heslo;
        // Counted apart from the texts, since a login passed on with empty texts would otherwise
        // look like none at all.
        ++logins;
    }
    void clearMainWindow() override { ++clears; }
    void modelReplaced() override { ++replacements; }
    // Keeps only the number of finished reads and whether the last one opened a file. `opened`
    // holds that answer until the next call, so a test that reads in a loop has to mind the value
    // left by the round before.
    void readFinished(int32_t, const QString&, bool wasOpened, const RepairLog&) override
    {
        ++finished;
        opened = wasOpened;
    }

    QString chosen, stored, import, remembered, opening, login, password;
    QStringList titles;
    int logins = 0, clears = 0, replacements = 0, finished = 0;
    bool opened = false;
};

// Holds everything OpenF works on. The temporary folder and its files go away with the fixture, so
// no test finds files of another.
class OpenFTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ypxclock::setFixed(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
        ASSERT_TRUE(dir.isValid());
        resetOpenModel();
        // The same name that store() uses by default; a test can therefore write a file and call
        // open() without naming it again.
        host.stored = path(QStringLiteral("data.ypx"));
    }
    void TearDown() override { ypxclock::reset(); }

    // Also called in the middle of a test, after a damaged file did open. The lists are cleared
    // first, as their counts would otherwise grow past the single record that expectOpenModelKept
    // asks for.
    void resetOpenModel()
    {
        model.NajomniciList.Clear();
        model.PlatbyList.Clear();
        model.KurenieList.Clear();
        model.CopyMemList.Clear();
        // The open model: one owner, a clipboard copy, a penalty case and texts
        // of its own, so that a failed read can be seen to leave it alone.
        model.pata = std::make_shared<TFolo>();
        model.pata->AddLeftPLine(QStringLiteral("stará päta"));
        model.omesk = std::make_shared<TPoplatkyOmesk>();
        model.omeskList = std::make_shared<TOmeskList>();
        model.omeskList->Add(TEvPoplOmesk{});
        auto n = std::make_unique<Najomnik>();
        n->priezvisko = QStringLiteral("Pôvodný");
        model.NajomniciList.Add(std::move(n));
        model.PlatbyList.Add(std::make_unique<Platba>());
        model.KurenieList.Add(std::make_unique<Kurenie>());
        model.CopyMemList.Add(std::make_unique<CopyMem>());
        model.ypx.nazov = QStringLiteral("Pôvodné SVB");
        model.plText[3] = QStringLiteral("pôvodný text");
        model.fileName = QStringLiteral("povodny.ypx");
        // Leaves a payment in the model's single owner record, so that a successful opening can be
        // seen to empty it.
        model.najomnik.AddPlatba(PlatbaLine{});
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    // Overwrites a file of the same name, since WriteOnly truncates it. The QFile closes when the
    // function returns, so the bytes are on their way out of its buffer before OpenF reads them.
    QString store(const QByteArray& bytes, const QString& name = QStringLiteral("data.ypx")) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path(name);
    }
    // Reads in the given mode with -1.0 for no particular day. The returned numbers are empty for
    // an opening and for the import tried here, and carry a scan's findings otherwise.
    std::vector<int32_t> open(int32_t mode = datafile::kOpenStored)
    {
        return OpenF(model, mode, -1.0, host, log, checker);
    }
    // Looks at one mark in each of several parts of the model. A failed ASSERT leaves only this
    // function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void expectOpenModelKept() const
    {
        ASSERT_EQ(model.NajomniciList.Count(), 1);
        EXPECT_EQ(model.NajomniciList.Items(0)->priezvisko, QStringLiteral("Pôvodný"));
        EXPECT_EQ(model.ypx.nazov, QStringLiteral("Pôvodné SVB"));
        EXPECT_EQ(model.plText[3], QStringLiteral("pôvodný text"));
        EXPECT_EQ(model.fileName, QStringLiteral("povodny.ypx"));
        EXPECT_EQ(model.pata->leftPLines.size(), 1u);
        EXPECT_EQ(model.omeskList->Count(), 1);
        EXPECT_EQ(model.CopyMemList.Count(), 1);
    }

    QTemporaryDir dir;
    // The completion of an opening shows notices (an old file's billings);
    // no message window is shown in a test.
    mesgo::ScriptedDialogs dialogs;
    YpxModel model;
    ScriptedHost host;
    RepairLog log;
    ValueChecker checker;
};

// The sample with a login of its own, so that taking over the login can be told from leaving it
// alone.
QByteArray sampleFile(double version = 2.08)
{
    FixtureOptions options;
    options.version = version;
    options.dbMeno = QStringLiteral("svb12");
    options.dbHeslo = QStringLiteral("heslo");
    return writeDataFile(*sampleModel(), options);
}

// The header's version double sits after the name and the seven counts.
QByteArray withVersion(QByteArray bytes, double version)
{
    // The file begins with the name's length as a little-endian 32-bit number, followed by the
    // name's bytes.
    const qint32 nameLength = qFromLittleEndian<qint32>(bytes.constData());
    // For the sample's name "SVB Ružová 12", 13 bytes in the file's code page, this is 4 + 13 + 28
    // = 45.
    const int at = 4 + nameLength + 7 * 4;
    quint64 bits;
    // Copies the bit pattern of the double; a cast of the value would store the whole number 2 for
    // 2.08. The next step writes it in the file's byte order on any machine.
    std::memcpy(&bits, &version, sizeof bits);
    qToLittleEndian(bits, bytes.data() + at);
    return bytes;
}

} // namespace

// What an opening must replace, what it must empty, and the one thing it leaves: the clipboard
// copy made before it.
TEST_F(OpenFTest, OpeningReplacesTheModelButKeepsTheClipboard)
{
    store(sampleFile());
    EXPECT_TRUE(open().empty());
    EXPECT_EQ(host.opening, host.stored);
    // Exactly one clearing and one replacement; a second would show that the window is torn down
    // or rebuilt twice for one file.
    EXPECT_EQ(host.clears, 1);
    EXPECT_EQ(host.replacements, 1);
    EXPECT_TRUE(host.opened);
    EXPECT_TRUE(host.titles.isEmpty()); // a stored name needs no dialog
    ASSERT_EQ(model.NajomniciList.Count(), 2);
    EXPECT_EQ(model.PlatbyList.Count(), 2);
    EXPECT_EQ(model.NajomniciList.Items(0)->priezvisko, QStringLiteral("Novák"));
    EXPECT_EQ(model.ypx.nazov, QStringLiteral("SVB Ružová 12"));
    EXPECT_EQ(model.plText[3], QStringLiteral("Účel 3"));
    EXPECT_EQ(model.fileName, host.stored);
    EXPECT_EQ(model.pata->stredPLines.size(), 2u);
    // The penalty case of the former model must not carry over to the owners of the new file.
    EXPECT_EQ(model.omeskList->Count(), 0);
    EXPECT_EQ(model.CopyMemList.Count(), 1);
    EXPECT_EQ(model.najomnik.pocetPlatieb, 0);
    EXPECT_EQ(host.login, QStringLiteral("svb12"));
    EXPECT_EQ(host.password, QStringLiteral("heslo"));
    EXPECT_FALSE(log.shouldShow());
}

// A save killed before its rename leaves its temporary file beside the data
// file: a successful opening removes it, a failed one keeps it (it may be
// the only copy), and files the save does not name stay.
TEST_F(OpenFTest, OpeningRemovesTheTemporaryFileOfACutShortSave)
{
    // The name is the data file's own, then the marker and six characters. The others each miss in
    // one way: a backup, a longer ending, and the temporary file of another data file.
    const QString leftover = QStringLiteral("data.ypx.ukladanie-q7Rt2Z");
    const QStringList others = {QStringLiteral("data.ypx.zaloha"), QStringLiteral("data.ypx.ukladanie-dlhsie1"),
                                QStringLiteral("ine.ypx.ukladanie-q7Rt2Z")};
    // The first 100 bytes alone cannot be read as a file, which gives the failed opening the test
    // begins with.
    store(sampleFile().left(100));
    store(sampleFile(), leftover);
    for (const QString& other : others)
        store(sampleFile(), other);
    open();
    ASSERT_FALSE(host.opened);
    EXPECT_TRUE(QFile::exists(path(leftover)));

    // The whole file replaces the cut one under the same name, and now the leftover is no longer
    // needed.
    store(sampleFile());
    open();
    ASSERT_TRUE(host.opened);
    EXPECT_FALSE(QFile::exists(path(leftover)));
    for (const QString& other : others)
        EXPECT_TRUE(QFile::exists(path(other))) << qPrintable(other);
}

// A price period's kind comes from the file. Kind -2147483647 times ten
// wraps around to 10 in 32 bits, the kind of an additional cold-water
// billing: the load must neither overflow nor take that price.
TEST_F(OpenFTest, HugeStoredPriceKindsLoadWithoutOverflowAndPriceNothing)
{
    // Changes the sample by one water row and a set of prices whose kinds lie at the edge of 32
    // bits.
    std::unique_ptr<YpxModel> sample = sampleModel();
    const Najomnik& owner = *sample->NajomniciList.Items(0);
    VodaItems& water = fixtures::addWater(sample->VodaList, owner.id, owner.idPor);
    const double jan = fixtures::day(2024, 1, 1), jun = fixtures::day(2024, 6, 30);
    // A row of kind 10 with 4 units and a stored cost of 99, so a cost left standing differs from
    // the 0 expected below.
    water.AddVyuct(fixtures::meterRow(10, -jan, -jun, QStringLiteral("A1"), 4.0, 99.0, -1, 1));
    // Multiplied by ten and cut to 32 bits, these kinds give 10, 0, -10 and 4. The last one,
    // 429496730, gives 4294967300 - 4294967296 = 4.
    for (const int32_t kind : {INT32_MIN + 1, INT32_MIN, INT32_MAX, 429496730}) {
        // The groups around the row's are tried as well, so that a price is not passed over merely
        // because its group differs.
        for (int32_t fs = -1; fs <= 2; ++fs) {
            auto price = std::make_unique<TCenaV>();
            price->od = jan;
            price->do_ = fixtures::day(2024, 12, 31);
            price->druh = 1;
            price->typ = kind;
            // Large enough to stand out: a price taken by mistake would bill 4 x 1000 = 4000.
            price->cena = 1000.0;
            price->fs = fs;
            sample->CenyList.Add(std::move(price));
        }
    }
    store(writeDataFile(*sample, {}));
    open();
    ASSERT_TRUE(host.opened);
    ASSERT_EQ(model.VodaList.Count(), 1);
    const VodaItems& loaded = *model.VodaList.Items(0);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(loaded.vyuct.empty());
    for (const TMeracVyuct& row : loaded.vyuct) {
        if (row.druh == 10) {
            EXPECT_EQ(row.naklady, 0.0);
        }
    }
}

// A file whose heat rows were priced at an older price (20,50 €/GJ) than
// its heat price period (25,00 €/GJ) opens with the rows priced from the
// period, as the billing prices them, and the opening's report says once
// which flats' stored heat costs were re-priced; a file priced right says
// nothing.
TEST_F(OpenFTest, StaleHeatCostsArePricedFromTheHeatPricesAndToldOnce)
{
    // Starts from a ready-made house and swaps its heat prices and heat rows for ones whose result
    // can be worked out by hand.
    std::unique_ptr<YpxModel> sample = heathouse::build();
    sample->pata = std::make_shared<TFolo>();
    sample->omesk = std::make_shared<TPoplatkyOmesk>();
    // Goes backwards because deleting a price moves the later ones down; forwards, the one after a
    // deleted price would be skipped.
    for (int i = sample->CenyList.Count() - 1; i >= 0; --i)
        if (sample->CenyList.Items(i)->druh == 2)
            sample->CenyList.Delete(i);
    const double jan = fixtures::day(2024, 1, 1), dec = fixtures::day(2024, 12, 31);
    auto price = std::make_unique<TCenaV>();
    price->od = jan;
    price->do_ = dec;
    price->druh = 2;
    price->typ = 3;
    price->cena = 25.0;
    price->fs = 1;
    sample->CenyList.Add(std::move(price));
    // Removes the rows the house came with, so that the report can name the two flats given rows
    // below and no others.
    for (int owner = 0; owner < sample->KurenieList.Count(); ++owner)
        sample->KurenieList.Items(owner)->ClearVyuct();
    // Ján 10,5 GJ and Mária 8 GJ, stored at 20,50 €/GJ.
    sample->KurenieList.Items(0)->AddVyuct(fixtures::meterRow(3, jan, dec, QString(), 10.5, 215.25, 1, 1));
    // Stored costs are 10.5 x 20.50 = 215.25 for the first row and 8 x 20.50 = 164.00 here, both
    // off from the period's price.
    sample->KurenieList.Items(3)->AddVyuct(fixtures::meterRow(3, jan, dec, QString(), 8.0, 164.0, 1, 1));
    store(writeDataFile(*sample, {}));
    open();
    ASSERT_TRUE(host.opened);
    ASSERT_EQ(model.KurenieList.Count(), 5);
    // 10,5 x 25,00 = 262,50 and 8 x 25,00 = 200,00.
    EXPECT_DOUBLE_EQ(model.KurenieList.Items(0)->vyuct.at(0).naklady, 262.5);
    EXPECT_DOUBLE_EQ(model.KurenieList.Items(3)->vyuct.at(0).naklady, 200.0);
    // One entry for both flats, not one for each, and nothing else in the log.
    EXPECT_EQ(log.entries(),
              QStringList{QStringLiteral("INFO: Náklady na teplo uložené v súbore nezodpovedali cenám tepla, boli "
                                         "prepočítané podľa platných cien: byt č. 1 (Novák), 4 (Nová).")});
    EXPECT_TRUE(log.shouldShow());

    // Saved priced right, the file opens without a word.
    store(writeDataFile(model, {}));
    // The model now holds 262.50 and 200.00, which agree with the stored price, so re-pricing
    // changes nothing and there is nothing to report.
    open();
    ASSERT_TRUE(host.opened);
    EXPECT_DOUBLE_EQ(model.KurenieList.Items(0)->vyuct.at(0).naklady, 262.5);
    EXPECT_FALSE(log.shouldShow());
}

// Each mode that asks for a file has its own question, and the log of titles shows that it is
// asked once.
TEST_F(OpenFTest, DialogTitlesByMode)
{
    // The billing scan asks for the year before the open one: 2011 here gives 2010 in the title.
    model.ypx.rok = 2011;
    const std::pair<int32_t, const char*> cases[] = {
        {datafile::kOpen, "Otvorenie"},
        {datafile::kScanVyuct, "Vyberte súbor s vyúčtovaním roku 2010"},
        {datafile::kScanPredpis, "Vyberte súbor na prevzatie predpisu"},
        {datafile::kScanSV, "Vyberte súbor na prevzatie stavu meračov"},
        {datafile::kScanTV, "Vyberte súbor na prevzatie stavu meračov"},
    };
    // `chosen` is empty, so each dialog counts as cancelled and the open model, with its year
    // 2011, stays in place for the next case.
    for (const auto& [mode, title] : cases) {
        host.titles.clear();
        open(mode);
        EXPECT_EQ(host.titles, QStringList{QString::fromUtf8(title)}) << mode;
    }
    // Cancelled dialogs and unknown modes read nothing.
    EXPECT_EQ(host.finished, 5);
    // A number that is none of the modes must end quietly, without touching the model.
    open(7);
    ASSERT_NO_FATAL_FAILURE(expectOpenModelKept());
}

// Only the version is changed in an otherwise valid file, so the refusal can come from nothing
// else.
TEST_F(OpenFTest, RejectedVersionsKeepTheOpenModel)
{
    // One version above the highest, some lying between accepted ones, one that differs only in
    // the third decimal, and zero. The log shows them with a decimal comma.
    const std::pair<double, const char*> cases[] = {
        {2.09, "2,09"}, {1.9, "1,9"}, {1.65, "1,65"}, {2.081, "2,081"}, {0.0, "0"}};
    for (const auto& [version, shown] : cases) {
        store(withVersion(sampleFile(), version));
        open();
        EXPECT_EQ(log.entries(),
                  (QStringList{QStringLiteral("CHYBA: Nesprávna verzia súboru (maximálna verzia 2.08 ::: Aktuálna ") +
                                   QString::fromUtf8(shown) + QStringLiteral(")."),
                               QStringLiteral("Súbor nemôže byť otvorený!")}))
            << version;
        ASSERT_NO_FATAL_FAILURE(expectOpenModelKept());
        // The host is the same for all versions, so zero here means that no earlier round replaced
        // the model either.
        EXPECT_EQ(host.replacements, 0);
        EXPECT_EQ(host.logins, 0);
    }
}

// The second file is opened over the first; two owners again, not four, show that the lists are
// replaced and not added to.
TEST_F(OpenFTest, OldestAndVersion2FilesOpen)
{
    for (double version : {1.6, 2.0}) {
        store(sampleFile(version));
        open();
        EXPECT_TRUE(host.opened) << version;
        EXPECT_EQ(model.NajomniciList.Count(), 2) << version;
    }
}

// The reason is told by the heading as well as by the entries: a missing file and one that cannot
// be read get different headings.
TEST_F(OpenFTest, MissingOrUnreadableFileSaysSoAndChangesNothing)
{
    host.stored = path(QStringLiteral("nie-je.ypx"));
    open();
    EXPECT_EQ(log.heading(), QStringLiteral("Súbor neexistuje"));
    EXPECT_EQ(log.entries(), (QStringList{QStringLiteral("CHYBA: Súbor ") + host.stored + QStringLiteral(" neexistuje."),
                                          QStringLiteral("Súbor nemôže byť otvorený!")}));
    EXPECT_TRUE(log.shouldShow());
    ASSERT_NO_FATAL_FAILURE(expectOpenModelKept());
    EXPECT_FALSE(host.opened);

    // A folder in the file's place exists but cannot be read as a file.
    QDir(dir.path()).mkdir(QStringLiteral("priecinok.ypx"));
    // A folder passes a test for existence but cannot be opened for reading, which brings the
    // second kind of failure without changing file rights.
    host.stored = path(QStringLiteral("priecinok.ypx"));
    open();
    EXPECT_EQ(log.heading(), QStringLiteral("Súbor sa nedá prečítať"));
    ASSERT_EQ(log.entries().size(), 2);
    EXPECT_TRUE(log.entries()[0].startsWith(QStringLiteral("CHYBA: Súbor ") + host.stored + QStringLiteral(" sa nedá prečítať")));
    ASSERT_NO_FATAL_FAILURE(expectOpenModelKept());

    // The next read starts with the repair heading again.
    host.stored = store(sampleFile());
    open();
    // The heading belongs to one read; left standing, it would blame a good file for the failure
    // before it.
    EXPECT_EQ(log.heading(), QStringLiteral("Súbor je pravdepodobne poškodený"));
}

// A scan and an import read the same file as an opening would, but the name, texts and login in it
// are not for the open model.
TEST_F(OpenFTest, ScansAndImportsTakeNeitherTextsNorLogin)
{
    const QString file = store(sampleFile());
    host.chosen = file;
    const std::vector<int32_t> found = open(datafile::kScanVyuct);
    // The second number is the year, 2024, which the sample and the fixed clock share.
    EXPECT_EQ(found, (std::vector<int32_t>{1, 2024}));
    EXPECT_EQ(host.remembered, file);
    // The import takes its file from here and not from the dialog.
    host.import = file;
    EXPECT_TRUE(open(datafile::kImportVyuct).empty());
    ASSERT_NO_FATAL_FAILURE(expectOpenModelKept());
    EXPECT_EQ(host.logins, 0);
    EXPECT_EQ(host.replacements, 0);
}

// A missing file and a cancelled dialog give the same short answer, with the year taken without a
// file to read it from.
TEST_F(OpenFTest, ScanOfAFileThatCannotBeOpenedReportsOnlyTheYear)
{
    host.chosen = path(QStringLiteral("chyba.ypx"));
    EXPECT_EQ(open(datafile::kScanPredpis), (std::vector<int32_t>{1, 2024}));
    host.chosen.clear();
    EXPECT_EQ(open(datafile::kScanSV), (std::vector<int32_t>{1, 2024}));
}

// Lengths and counts steer how much is read, so an impossible one has to end the read before it is
// used.
TEST_F(OpenFTest, OversizedTextOrCountStopsTheRead)
{
    QByteArray bytes = sampleFile();
    // One more than the longest text allowed, 255, and the first thing in the file, so the read
    // stops at once.
    qToLittleEndian<qint32>(256, bytes.data()); // the name's length
    store(bytes);
    open();
    ASSERT_EQ(log.entries().size(), 2);
    EXPECT_TRUE(log.entries()[0].startsWith(QStringLiteral("CHYBA: Súbor je poškodený")));
    ASSERT_NO_FATAL_FAILURE(expectOpenModelKept());

    bytes = sampleFile();
    const qint32 nameLength = qFromLittleEndian<qint32>(bytes.constData());
    // The number of owners is the first of the seven counts, directly after the name: byte 17 for
    // the sample's 13-byte name.
    qToLittleEndian<qint32>(1000000, bytes.data() + 4 + nameLength); // owners
    store(bytes);
    open();
    EXPECT_EQ(log.entries().size(), 2);
    ASSERT_NO_FATAL_FAILURE(expectOpenModelKept());
}

// A damaged file never crashes or hangs the read and never changes the open
// model: every truncation of a valid file, and seeded random byte changes.
TEST_F(OpenFTest, DamagedFilesLeaveTheOpenModel)
{
    const QByteArray valid = sampleFile();
    // Each length from the empty file to one byte short of the whole, so the end falls inside each
    // field once.
    for (qsizetype size = 0; size < valid.size(); ++size) {
        store(valid.left(size));
        open();
        ASSERT_FALSE(host.opened) << size;
        // Exactly two entries, the reason and the closing line: repairs noted before the file
        // ended must not remain in the log.
        ASSERT_EQ(log.entries().size(), 2) << size;
        ASSERT_NO_FATAL_FAILURE(expectOpenModelKept());
    }

    // A fixed seed repeats the same damage on each run with the same library, so a failing round
    // can be found again.
    std::mt19937 random(20240615);
    std::uniform_int_distribution<qsizetype> position(0, valid.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> changes(1, 8);
    int damaged = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes = valid;
        // The number of changes, 1 to 8, is drawn once at the start of the loop. Two of them may
        // hit the same byte or write the value already there.
        for (int n = changes(random); n > 0; --n)
            bytes[position(random)] = char(byte(random));
        store(bytes);
        // Cleared by hand, so an opening in an earlier round cannot be taken for one in this
        // round.
        host.opened = false;
        open();
        if (host.opened) {
            // A change the format cannot tell from data: the file opened.
            // Put the open model back for the next round.
            resetOpenModel();
            // Skips the check below, which holds only for a refused file.
            continue;
        }
        ++damaged;
        ASSERT_NO_FATAL_FAILURE(expectOpenModelKept());
    }
    // Guards the test itself: if nearly all of the 3000 rounds opened, the checks on refused files
    // would hardly have run.
    EXPECT_GT(damaged, 100);
}

// Code that follows these shared pointers must find objects from the program's start, before any
// file is opened. The pointers are asserted first, as the checks after them go through them.
TEST(ProgramModelTest, SharedObjectsExistFromTheStart)
{
    const auto model = newProgramModel();
    ASSERT_TRUE(model->pata);
    EXPECT_EQ(model->pata->dateMode, 3);
    ASSERT_TRUE(model->omesk);
    EXPECT_EQ(model->omesk->DefCount(), 0);
    ASSERT_TRUE(model->omeskList);
    EXPECT_EQ(model->omeskList->Count(), 0);
    EXPECT_EQ(model->NajomniciList.Count(), 0);
}
