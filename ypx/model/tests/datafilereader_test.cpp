/*
 * Takes the sample model through a written data file and back, and compares what DataFileReader
 * makes of the bytes with the sample, version by version and repair by repair. The tests that read
 * a file go through parseSample, which changes a fresh sample, writes it in the wanted version and
 * hands the bytes to parse; the outcome is a Parsed, the read result together with its log.
 * Expected values come from a second sampleModel or from literals. The clock stands at noon on 15
 * June 2024, because a repaired year becomes 2024 and the date limits are checked against that
 * day. The last two tests use RepairLog and ValueChecker directly, without a file.
 */
#include "common/io/binarywriter.h"
#include "common/model/copymem.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/text/shortstringlist.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "folo/tfolo.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/datafilereader.h"
#include "ypx/model/openf.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/tests/support/datafilewriter.h"
#include "ypx/model/tests/support/samplemodel.h"
#include "ypx/model/valuechecker.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// Google Test finds a printer by the namespace of the argument's type, so this one stands in the
// global namespace beside QString; inside the unnamed namespace below it would not be found that
// way. The text goes out as UTF-8, in quotes, so that an empty string or a trailing space shows in
// a failure message.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// One read, kept whole: the log sits beside the result because a repair is checked in both places,
// the value in the model and the line in the log. The accessors follow result.model without asking
// whether it is set, so they fit a read that delivered a model.
struct Parsed {
    DataFileReadResult result;
    RepairLog log;

    // Handed out as const, so a check cannot change the model that the following checks still look
    // at.
    const YpxModel& model() const { return *result.model; }
    // The same index leads to the same owner in the three lists of the sample: the payments and
    // the heating record at 0 are expected to carry the id of owner 0.
    const Najomnik& owner(int i) const { return *result.model->NajomniciList.Items(i); }
    const Platba& platba(int i) const { return *result.model->PlatbyList.Items(i); }
    const Kurenie& kurenie(int i) const { return *result.model->KurenieList.Items(i); }
};

// Each test gets its own empty open model and its own checker, so nothing read in one test can
// reach another.
class DataFileTest : public ::testing::Test {
protected:
    // Without a fixed day the year repair would give the year of the test run instead of 2024, and
    // the upper date limit would move along with it.
    void SetUp() override { ypxclock::setFixed(QDateTime(QDate(2024, 6, 15), QTime(12, 0))); }
    // The fixed time is held outside the fixture, so it has to be taken back, or tests run later
    // in the same program would still see June 2024.
    void TearDown() override { ypxclock::reset(); }

    // Reads bytes in memory without a file or a host. The reader gets `current` as the open model
    // and -1.0 for no particular day, and writes its repairs into the log of the Parsed that is
    // returned.
    Parsed parse(const QByteArray& bytes, int32_t mode = datafile::kOpenStored)
    {
        Parsed p;
        // The log is started before the reader gets it, the state in which it holds its two
        // opening lines and no entries; the repair test compares the entries exactly.
        p.log.start();
        DataFileReader reader(mode, -1.0, current, p.log, checker, nullptr);
        p.result = reader.read(bytes);
        return p;
    }

    // Round trip of the sample in one file version. `change` runs on the model before it is
    // written, so a test can put a damaged value into the file without knowing at which byte it
    // lies.
    Parsed parseSample(double version, const std::function<void(YpxModel&)>& change = {})
    {
        // Built anew on each call: a damage stored by one call would otherwise still be there in
        // the next.
        auto model = sampleModel();
        // An empty std::function throws when called, and the default argument is an empty one.
        if (change)
            change(*model);
        FixtureOptions options;
        options.version = version;
        // The login is no part of the model, so it reaches the writer through the options and
        // comes back in the read result, not in YpxModel. The accented password also shows that
        // its characters survive the code page.
        options.dbMeno = QStringLiteral("svb12");
        options.dbHeslo = QStringLiteral("tajné");
        Parsed p = parse(writeDataFile(*model, options));
        // An ASSERT needs a function returning void, so a failed read is only noted here and the
        // caller goes on. Tests that would then follow a missing model repeat the check as an
        // ASSERT.
        EXPECT_EQ(p.result.status, DataFileReadResult::Status::Ok) << version << " " << p.result.damage.toStdString();
        return p;
    }

    // Stays untouched by the fixture, so its texts are what a payment text not held in the file is
    // compared with.
    YpxModel current;
    ValueChecker checker;
};

} // namespace

// Full round trip in the version that holds the fields of all the gates below. It covers the
// settings, the texts, the page footer, the owners, the payments and the heating.
TEST_F(DataFileTest, CurrentVersionReadsBackEveryField)
{
    const Parsed p = parseSample(2.08);
    ASSERT_EQ(p.result.status, DataFileReadResult::Status::Ok);
    // An undamaged file must come through without a single repair; the log lines are printed on
    // failure, as they name the value that was taken for damaged.
    EXPECT_FALSE(p.log.shouldShow()) << p.log.lines().join(QLatin1Char('\n')).toStdString();
    // The model that was written is gone once parseSample returns, so a second sample serves for
    // comparison. This needs sampleModel to give the same values on each call.
    const auto expected = sampleModel();

    const TYpx& y = p.model().ypx;
    const TYpx& e = expected->ypx;
    EXPECT_EQ(y.nazov, e.nazov);
    EXPECT_EQ(y.nazovPlny, e.nazovPlny);
    EXPECT_EQ(y.adresaId, 3);
    EXPECT_EQ(y.ico, e.ico);
    EXPECT_FALSE(y.poplatky);
    EXPECT_EQ(y.kod, 7);
    // The figures compared with EXPECT_EQ, such as 812.5, 30.5, 8.125 and 310.75, are sums of
    // powers of two. They are exact in float and double, so no tolerance is needed.
    EXPECT_EQ(y.plochaCP, 812.5f);
    EXPECT_EQ(y.rok, 2024);
    EXPECT_EQ(y.nadpisy, e.nadpisy);
    EXPECT_EQ(y.textPenale, e.textPenale);
    EXPECT_EQ(y.textList, 1);
    EXPECT_EQ(y.fs, (std::vector<int32_t>{1, 4}));
    EXPECT_EQ(y.pocetFs, 2);
    EXPECT_EQ(y.kurz, 30.5);
    EXPECT_EQ(y.hlavnaMena, 1);
    EXPECT_TRUE(y.dualne);
    EXPECT_TRUE(y.platbyCezDennik);
    // Counts are asserted before their elements are used: with a wrong count the indexing below
    // would run past the end instead of failing cleanly.
    ASSERT_EQ(y.pocetAdries, 2);
    EXPECT_EQ(y.adresy[0].ine, QStringLiteral("vchod A"));
    EXPECT_EQ(y.adresy[1].id, 5);
    ASSERT_TRUE(y.masky);
    ASSERT_EQ(y.masky->pocet(), 3);
    EXPECT_EQ((*y.masky)[2], QStringLiteral("bb00vv"));
    EXPECT_EQ(y.maska, 2);
    EXPECT_EQ(y.priradenie, 1);
    EXPECT_EQ(y.podrobnyRozpis, 2);
    EXPECT_EQ(y.poradieCasti, (std::array<int32_t, 4>{3, 2, 1, 0}));
    EXPECT_EQ(y.zakladnaZlozka, 25);
    EXPECT_FALSE(y.korekciaTUV);
    EXPECT_EQ(p.model().plText.texty, expected->plText.texty);
    // Slots 2 and 10 are left out here because they do not come from the file; the two lines after
    // the loop expect them to equal those of the open model.
    for (int slot : {0, 1, 3, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(p.model().plText2[slot], expected->plText2[slot]);
    EXPECT_EQ(p.model().plText2[2], current.plText2[2]);
    EXPECT_EQ(p.model().plText2[10], current.plText2[10]);
    EXPECT_EQ(p.result.dbMeno, QStringLiteral("svb12"));
    EXPECT_EQ(p.result.dbHeslo, QStringLiteral("tajné"));

    const TFolo& f = *p.model().pata;
    EXPECT_EQ(f.ciaraP, 2);
    EXPECT_EQ(f.ciaraV, 3);
    EXPECT_EQ(f.dateMode, 3);
    EXPECT_EQ(f.stredPLines, expected->pata->stredPLines);
    EXPECT_EQ(f.rightVLines, expected->pata->rightVLines);
    // A footer list without lines has to come back empty, next to its filled neighbours.
    EXPECT_TRUE(f.rightPLines.empty());

    ASSERT_EQ(p.model().NajomniciList.Count(), 2);
    ASSERT_EQ(p.model().PlatbyList.Count(), 2);
    ASSERT_EQ(p.model().KurenieList.Count(), 2);
    const Najomnik& n = p.owner(0);
    const Najomnik& en = *expected->NajomniciList.Items(0);
    EXPECT_EQ(n.id, en.id);
    EXPECT_EQ(n.idPor, en.idPor);
    EXPECT_EQ(n.titul, en.titul);
    EXPECT_EQ(n.prihlasenyOd, en.prihlasenyOd);
    // -1.0 lies within the accepted dates, so it comes back without a repair; it is also the value
    // that an invalid moving-out date is set to.
    EXPECT_EQ(n.odhlasenyK, -1.0);
    EXPECT_EQ(n.osoby, en.osoby);
    EXPECT_EQ(n.podielVP, 8.125f);
    EXPECT_EQ(n.reserved1, -1);
    EXPECT_EQ(n.reserved2, 77);
    EXPECT_EQ(n.email, en.email);
    EXPECT_EQ(n.banka.bankaMeno, en.banka.bankaMeno);
    EXPECT_EQ(n.banka.bankaIndex, 4);
    EXPECT_EQ(n.banka.cisloUctu, en.banka.cisloUctu);
    EXPECT_EQ(n.banka.kodBanky, en.banka.kodBanky);
    EXPECT_EQ(n.inkaso, en.inkaso);
    EXPECT_EQ(n.vs, en.vs);
    EXPECT_EQ(n.adresaId, 5);
    ASSERT_EQ(n.pocetVykur, 2);
    EXPECT_EQ(n.vykur[1].nazov, QStringLiteral("Spálňa"));
    EXPECT_EQ(n.vykur[0].vyrobneCislo, 55501);
    EXPECT_EQ(n.vykur[0].korekcia, 10.0f);
    ASSERT_EQ(n.pocetNevykur, 1);
    ASSERT_EQ(n.pocetSpoluB, 1);
    EXPECT_EQ(n.spoluB[0].vztah, QStringLiteral("manželka"));
    // One sum checks two counts of the second owner, who has neither rooms nor co-owners; his
    // records follow an owner who has both, so leftovers of the first would show here.
    EXPECT_EQ(p.owner(1).pocetVykur + p.owner(1).pocetSpoluB, 0);

    const Platba& pl = p.platba(0);
    // The payments must be tied to the same owner as the record read before them, not just stand
    // at the same place in their list.
    EXPECT_EQ(pl.id, n.id);
    EXPECT_EQ(pl.mesiace[5].predpis, 85.5);
    ASSERT_EQ(pl.pocetPlatieb, 4);
    // Two purposes of old files are renamed; a different letter case is not.
    EXPECT_EQ(pl.platby[1].popis, QStringLiteral("Platba podľa predpisu"));
    EXPECT_EQ(pl.platby[2].popis, QStringLiteral("Vyrovnanie vyúčtovania"));
    EXPECT_EQ(pl.platby[3].popis, QStringLiteral("platba nájomného"));
    ASSERT_EQ(pl.pocet13, 1);
    // Among the thirteenth payments the purpose "Platba nájomného" is expected to come back
    // unchanged.
    EXPECT_EQ(pl.platby13[0].popis, QStringLiteral("Platba nájomného"));

    const Kurenie& k = p.kurenie(0);
    EXPECT_EQ(k.id, n.id);
    EXPECT_EQ(k.idPor, n.idPor);
    ASSERT_EQ(k.pocetSkupin, 2);
    EXPECT_EQ(k.skupiny[1].kluc, 12);
    EXPECT_EQ(k.skupiny[1].pocet, 0); // read-off entries are read and dropped
    ASSERT_EQ(k.vyuctPocet, 1);
    EXPECT_EQ(k.vyuct[0].odberMiesto, 2);
    EXPECT_EQ(k.vyuct[0].fs, 4);
    EXPECT_EQ(k.vyuct[0].poradie, 7);
    EXPECT_EQ(k.vyuct[0].naklady, 310.75);
    EXPECT_EQ(k.stavyPocet, 0);
    // The single owner record of the model, apart from the list, must be left empty after a read
    // and not keep payments or rooms of the owner read last.
    EXPECT_EQ(p.model().najomnik.pocetPlatieb + p.model().najomnik.pocetVykur, 0);
}

// Each field that a version gate adds: present from its version on, the
// default in older files.
TEST_F(DataFileTest, VersionGatesPresentAndAbsent)
{
    // One row for each thing a version added. For a given file exactly one of the two predicates
    // is asked, depending on whether the file is at least as new as `from`.
    struct Gate {
        // The bound is inclusive: a file of exactly this version already holds the field.
        double from;
        const char* what;
        std::function<bool(const Parsed&)> present; // the field holds the written value
        std::function<bool(const Parsed&)> absent;  // the field holds what older files get
    };
    // Texts that files older than 1.7 get in place of stored ones; shared by the payment text
    // gate, which therefore captures by reference.
    const QString oldTexts[] = {QStringLiteral("Platba podľa predpisu"), QStringLiteral("Platba")};
    // The first gate asks the same on both sides on purpose: the older bank block holds the
    // account as a number, so 0000123456 is there as 123456 and has to come back padded to ten
    // digits. The 1.72 gate and slot 10 of the 1.83 gate compare with the open model instead of a
    // fixed default.
    const Gate gates[] = {
        {1.61, "bank data block",
         [](const Parsed& p) { return p.owner(0).banka.cisloUctu == QStringLiteral("0000123456") && p.owner(0).banka.bankaIndex == 4; },
         [](const Parsed& p) { return p.owner(0).banka.cisloUctu == QStringLiteral("0000123456") && p.owner(0).banka.bankaIndex == 4; }},
        {1.7, "payment texts",
         [](const Parsed& p) { return p.model().plText[4] == QStringLiteral("Účel 4") && p.model().plText2[5] == QStringLiteral("Typ 5"); },
         [&](const Parsed& p) {
             // Slot 5 of the second list has no old text and must be empty, while slot 1 gets the
             // same text in both lists.
             return p.model().plText[0] == oldTexts[0] && p.model().plText[1] == oldTexts[1] &&
                    p.model().plText2[1] == oldTexts[1] && p.model().plText2[5].isEmpty();
         }},
        {1.72, "payment text slot 2",
         [](const Parsed& p) { return p.model().plText[2] == QStringLiteral("Účel 2"); },
         [&](const Parsed& p) { return p.model().plText[2] == current.plText[2]; }},
        {1.73, "mask list",
         [](const Parsed& p) { return p.model().ypx.masky->pocet() == 3 && p.model().ypx.maska == 2 && p.model().ypx.priradenie == 1; },
         [](const Parsed& p) {
             // Files without a mask list still end up with one of two masks and the first
             // selected, so code that follows `masky` finds a list whatever the version.
             const TYpx& y = p.model().ypx;
             return y.masky->pocet() == 2 && (*y.masky)[0] == QStringLiteral("vvbb") && (*y.masky)[1] == QStringLiteral("bbvv") &&
                    y.maska == 0 && y.priradenie == 0;
         }},
        {1.81, "penalty title",
         [](const Parsed& p) { return p.model().ypx.textPenale == QStringLiteral("Penále"); },
         [](const Parsed& p) { return p.model().ypx.textPenale == QStringLiteral("Poplatky z omeškania"); }},
        {1.82, "bank-service login",
         [](const Parsed& p) { return p.result.dbMeno == QStringLiteral("svb12") && p.result.dbHeslo == QStringLiteral("tajné"); },
         [](const Parsed& p) { return p.result.hasLogin && p.result.dbMeno.isEmpty() && p.result.dbHeslo.isEmpty(); }},
        {1.83, "text slot 10, collection centre, symbol",
         [](const Parsed& p) { return p.model().plText[10] == QStringLiteral("Účel 10") && p.owner(0).inkaso == QStringLiteral("Stredisko 1") && p.owner(0).vs == QStringLiteral("1202"); },
         [&](const Parsed& p) { return p.model().plText[10] == current.plText[10] && p.owner(0).inkaso.isEmpty() && p.owner(0).vs.isEmpty(); }},
        {1.84, "water-table titles",
         [](const Parsed& p) { return p.model().ypx.textSV == QStringLiteral("SV tabuľka") && p.model().ypx.textTV == QStringLiteral("TV tabuľka"); },
         [](const Parsed& p) { return p.model().ypx.textSV == QStringLiteral("Studená voda") && p.model().ypx.textTV == QStringLiteral("Teplá voda"); }},
        {1.85, "thirteenth payments",
         [](const Parsed& p) { return p.platba(0).pocet13 == 1; },
         [](const Parsed& p) { return p.platba(0).pocet13 == 0 && p.platba(0).platby13.empty(); }},
        {1.86, "heating rows",
         [](const Parsed& p) { return p.kurenie(0).vyuctPocet == 1; },
         [](const Parsed& p) { return p.kurenie(0).vyuctPocet == 0; }},
        {1.87, "heat split",
         [](const Parsed& p) { return p.model().ypx.zakon630 && p.model().ypx.zakladnaZlozka == 25; },
         [](const Parsed& p) { return !p.model().ypx.zakon630 && p.model().ypx.zakladnaZlozka == 10; }},
        {2.0, "billing groups",
         [](const Parsed& p) { return p.model().ypx.fs == std::vector<int32_t>{1, 4} && p.model().ypx.fsSposob == 0 && p.kurenie(0).vyuct[0].fs == 4; },
         [](const Parsed& p) {
             // The count is asked first because files before 1.86 have no heating row to look at.
             // Versions from 1.86 up to 2.0 do have the row but no group in it, and it then
             // belongs to group 1.
             return p.model().ypx.fs == std::vector<int32_t>{1} && p.model().ypx.fsSposob == 1 &&
                    (p.kurenie(0).vyuctPocet == 0 || p.kurenie(0).vyuct[0].fs == 1);
         }},
        {2.01, "currency",
         [](const Parsed& p) { return p.model().ypx.kurz == 30.5 && p.model().ypx.hlavnaMena == 1 && p.model().ypx.dualne; },
         [](const Parsed& p) { return p.model().ypx.kurz == 30.126 && p.model().ypx.hlavnaMena == 0 && p.model().ypx.druhaMena == 1 && !p.model().ypx.dualne; }},
        {2.02, "IČO and DIČ",
         [](const Parsed& p) { return p.model().ypx.ico == QStringLiteral("12345678"); },
         [](const Parsed& p) { return p.model().ypx.ico.isEmpty() && p.model().ypx.dic.isEmpty(); }},
        {2.03, "water correction",
         [](const Parsed& p) { return !p.model().ypx.korekciaTUV; },
         [](const Parsed& p) { return p.model().ypx.korekciaTUV; }},
        {2.04, "address book, share, print address",
         [](const Parsed& p) {
             // One predicate covers the address book, the share and the owner's print address, as
             // they arrived with the same version; a failure here does not tell which of them is
             // wrong.
             return p.model().ypx.adresaId == 3 && p.model().ypx.pocetAdries == 2 && p.model().ypx.adresy[0].ine == QStringLiteral("vchod A") &&
                    p.model().ypx.podielMJ == 1 && p.owner(0).podielVP == 8.125f && p.owner(0).adresaId == 5;
         },
         [](const Parsed& p) {
             // Older files hold no address book, so two entries with ids 0 and 1 are expected to
             // be built for them. The owner's own address id becomes -1, as no entry was chosen
             // for him.
             const TYpx& y = p.model().ypx;
             return y.pocetAdries == 2 && y.adresy[0].id == 0 && y.adresy[0].typ == -1 && y.adresy[0].ulica == QStringLiteral("Ružová 12") &&
                    y.adresy[1].id == 1 && y.adresy[1].typ == 2 && y.adresy[1].psc == 1002 && y.adresaId == 0 &&
                    y.podielMJ == 0 && p.owner(0).podielVP == 0.0f && p.owner(0).adresaId == -1;
         }},
        {2.05, "journal-only payments",
         [](const Parsed& p) { return p.model().ypx.platbyCezDennik; },
         [](const Parsed& p) { return !p.model().ypx.platbyCezDennik; }},
        {2.06, "heating row take-off point",
         [](const Parsed& p) { return p.kurenie(0).vyuct[0].odberMiesto == 2; },
         [](const Parsed& p) { return p.kurenie(0).vyuctPocet == 0 || p.kurenie(0).vyuct[0].odberMiesto == 1; }},
        {2.08, "order of the billing parts",
         [](const Parsed& p) { return p.model().ypx.poradieCasti == std::array<int32_t, 4>{3, 2, 1, 0}; },
         [](const Parsed& p) { return p.model().ypx.pocetCasti == 4 && p.model().ypx.poradieCasti == std::array<int32_t, 4>{0, 1, 2, 3}; }},
    };
    // Walks through the accepted versions with all gates, so a new version is tested against the
    // existing gates as soon as it joins the list. For version 2.0, for instance, the gates from
    // 1.61 to 2.0 must be present and those from 2.01 on absent.
    for (double version : datafile::kAcceptedVersions) {
        const Parsed p = parseSample(version);
        // Stops here if the read failed, as the predicates follow the model and its first owner
        // without checks.
        ASSERT_EQ(p.result.status, DataFileReadResult::Status::Ok) << version;
        ASSERT_EQ(p.model().NajomniciList.Count(), 2) << version;
        for (const Gate& gate : gates) {
            // A plain comparison of doubles without tolerance: a version equal to its gate counts
            // as present when both were written as the same decimal number.
            const bool has = version >= gate.from;
            EXPECT_TRUE(has ? gate.present(p) : gate.absent(p))
                << "version " << version << ", " << gate.what << (has ? " present" : " absent");
        }
    }
}

// The oldest version needs the most filled in, so the built addresses, the old texts and the older
// bank block are looked at together.
TEST_F(DataFileTest, OldestVersionBuildsAddressesMasksAndOldTexts)
{
    const Parsed p = parseSample(1.6);
    const TYpx& y = p.model().ypx;
    ASSERT_EQ(y.pocetAdries, 2);
    EXPECT_EQ(y.adresy[0].id, 0);
    EXPECT_EQ(y.adresy[1].id, 1);
    EXPECT_EQ(y.adresaId, 0);
    EXPECT_EQ(p.model().plText[8], QStringLiteral("Preplatok použitý ako platba"));
    EXPECT_EQ(p.model().plText2[3], QStringLiteral("Vyrovnanie vyúčtovania"));
    // The version is compared exactly, as it is stored as a double and not as text.
    EXPECT_EQ(p.result.header.verzia, 1.6);

    // The old bank block holds the account as a number.
    const Parsed zero = parseSample(1.6, [](YpxModel& m) { m.NajomniciList.Items(0)->banka.cisloUctu = QStringLiteral("0"); });
    // The number 0 means that no account was given, so it becomes an empty text and not ten zeros.
    EXPECT_TRUE(zero.owner(0).banka.cisloUctu.isEmpty());
    const Parsed small = parseSample(1.6, [](YpxModel& m) { m.NajomniciList.Items(0)->banka.cisloUctu = QStringLiteral("123"); });
    // Leading zeros are lost in a number; the reader pads to ten digits, so 123 comes back as
    // 0000000123.
    EXPECT_EQ(small.owner(0).banka.cisloUctu, QStringLiteral("0000000123"));
}

// A stored count larger than the four places of the array must not write past it.
TEST_F(DataFileTest, StoredOrderOfMoreThanFourPartsKeepsTheFirstFour)
{
    // Six parts are announced, two more than the model holds: the count is cut to 4 and the first
    // four entries stay in their stored order.
    const Parsed p = parseSample(2.08, [](YpxModel& m) { m.ypx.pocetCasti = 6; });
    EXPECT_EQ(p.model().ypx.pocetCasti, 4);
    EXPECT_EQ(p.model().ypx.poradieCasti, (std::array<int32_t, 4>{3, 2, 1, 0}));
    // Both owners are still there, so the surplus entries did not put the read out of step with
    // the file.
    EXPECT_EQ(p.model().NajomniciList.Count(), 2);
}

// The two ends of the allowed text length. One character more than 255 is refused, as the opening
// tests show.
TEST_F(DataFileTest, TextsOfLengthZeroAnd255)
{
    const QString longest(255, QChar(0x17E)); // ž: one byte in code page 1250
    const Parsed p = parseSample(2.08, [&](YpxModel& m) {
        m.NajomniciList.Items(0)->priezvisko = longest;
        // An empty text between filled ones must not shift the fields that follow it.
        m.NajomniciList.Items(0)->titul.clear();
        m.ypx.nazov = longest;
    });
    EXPECT_EQ(p.owner(0).priezvisko, longest);
    EXPECT_TRUE(p.owner(0).titul.isEmpty());
    EXPECT_EQ(p.model().ypx.nazov, longest);
    // The name is also kept in the header of the result, apart from the model, and must be just as
    // complete there.
    EXPECT_EQ(p.result.header.nazov, longest);
}

// Each repair: a stored value, what the reader makes of it, and the line it
// logs (empty: no line).
TEST_F(DataFileTest, RepairsAndTheirLogLines)
{
    // The date from which the damaged month in "payment month 0" is derived: a payment of 15 March
    // gets month 3.
    const double mar15 = tdate::encode(2024, 3, 15);
    // A row of the table: `store` damages the sample before it is written, `repaired` looks at
    // what was read back, and `line` is the exact log entry.
    struct Repair {
        const char* name;
        // Matters for the exchange rate: a 2.0 file holds none, so the zero set in the model never
        // gets into it, and the default 30.126 is no repair and logs nothing.
        double version;
        std::function<void(YpxModel&)> store;
        std::function<bool(const Parsed&)> repaired;
        QString line;
    };
    // The return type is spelled out because a lambda would otherwise return a copy of the owner,
    // and the damage would be lost.
    auto owner0 = [](YpxModel& m) -> Najomnik& { return *m.NajomniciList.Items(0); };
    auto row0 = [](YpxModel& m) -> PlatbaLine& { return m.PlatbyList.Items(0)->platby[0]; };
    // Not each row is a repair. A moving-out date of 43000.75 silently loses its fraction, flat
    // 20000 is kept with a warning, and an area of 30000.9 stays although 30001 is refused as a
    // whole number. Month 13 without a date is kept, as there is nothing to take the month from. A
    // bad date in a read-off entry is still reported, although the entries themselves are dropped.
    // Payment lines count items from 1, heating lines from 0.
    const Repair repairs[] = {
        {"year 0", 2.08, [](YpxModel& m) { m.ypx.rok = 0; },
         [](const Parsed& p) { return p.model().ypx.rok == 2024; },
         QStringLiteral("CHYBA: Rok platnosti bolo neplatné číslo! Automaticky sa nastavil aktuálny rok.")},
        {"year -1", 2.08, [](YpxModel& m) { m.ypx.rok = -1; },
         [](const Parsed& p) { return p.model().ypx.rok == 2024; },
         QStringLiteral("CHYBA: Rok platnosti bolo neplatné číslo! Automaticky sa nastavil aktuálny rok.")},
        {"year 1025", 2.08, [](YpxModel& m) { m.ypx.rok = 1025; },
         [](const Parsed& p) { return p.model().ypx.rok == 1025; }, QString()},
        {"rate 0", 2.08, [](YpxModel& m) { m.ypx.kurz = 0.0; },
         [](const Parsed& p) { return p.model().ypx.kurz == 30.126; },
         QStringLiteral("INFO: Konverný kurz bol nastavený na hodnotu 1 Eur = 30.126 Sk")},
        {"rate 1", 2.08, [](YpxModel& m) { m.ypx.kurz = 1.0; },
         [](const Parsed& p) { return p.model().ypx.kurz == 30.126; },
         QStringLiteral("INFO: Konverný kurz bol nastavený na hodnotu 1 Eur = 30.126 Sk")},
        {"rate of a 2.0 file", 2.0, [](YpxModel& m) { m.ypx.kurz = 0.0; },
         [](const Parsed& p) { return p.model().ypx.kurz == 30.126; }, QString()},
        {"moving-out fraction", 2.08, [&](YpxModel& m) { owner0(m).odhlasenyK = 43000.75; },
         [](const Parsed& p) { return p.owner(0).odhlasenyK == 43000.0; }, QString()},
        {"birth date 1e9", 2.08, [&](YpxModel& m) { owner0(m).datumNar = 1e9; },
         [](const Parsed& p) { return p.owner(0).datumNar == -1.0; },
         QStringLiteral("CHYBA: Dátum narodenia - nesprávna hodnota: Novák")},
        {"moving-in date invalid", 2.08, [&](YpxModel& m) { owner0(m).prihlasenyOd = -5000.0; },
         [](const Parsed& p) { return p.owner(0).prihlasenyOd == 0.0; },
         QStringLiteral("CHYBA: Dátum prihlásenia - nesprávna hodnota: Novák")},
        {"moving-out date invalid", 2.08, [&](YpxModel& m) { owner0(m).odhlasenyK = 1e9; },
         [](const Parsed& p) { return p.owner(0).odhlasenyK == -1.0; },
         QStringLiteral("CHYBA: Dátum odhlásenia - nesprávna hodnota: Novák")},
        {"flat 20000", 2.08, [&](YpxModel& m) { owner0(m).cisloBytu = 20000; },
         [](const Parsed& p) { return p.owner(0).cisloBytu == 20000; },
         QStringLiteral("POZOR: Číslo bytu - pravdepodobne nesprávna hodnota: Novák")},
        {"area -5.5", 2.08, [&](YpxModel& m) { owner0(m).plochaCP = -5.5f; },
         [](const Parsed& p) { return p.owner(0).plochaCP == 0.0f; },
         QStringLiteral("CHYBA: Plocha bytu CP- nesprávna hodnota, nastavena 0: Novák")},
        {"area 30000.9", 2.08, [&](YpxModel& m) { owner0(m).plochaUP = 30000.9f; },
         [](const Parsed& p) { return p.owner(0).plochaUP == 30000.9f; }, QString()},
        {"usable area NaN", 2.08, [&](YpxModel& m) { owner0(m).plochaUP = std::numeric_limits<float>::quiet_NaN(); },
         [](const Parsed& p) { return p.owner(0).plochaUP == 0.0f; },
         QStringLiteral("CHYBA: Plocha bytu UP- nesprávna hodnota, nastavena 0: Novák")},
        {"room area 40000", 2.08, [&](YpxModel& m) { owner0(m).vykur[1].plocha = 40000.0f; },
         [](const Parsed& p) { return p.owner(0).vykur[1].plocha == 0.0f; },
         QStringLiteral("CHYBA: Plocha miestnosti- nesprávna hodnota, nastavená 0. Miestnosť: Spálňa[Meno: Novák]")},
        {"co-owner birth date", 2.08, [&](YpxModel& m) { owner0(m).spoluB[0].datumNar = -2000.0; },
         [](const Parsed& p) { return p.owner(0).spoluB[0].datumNar == -1.0; },
         QStringLiteral("CHYBA: Dátum narodenia spoluvlastníka - nesprávna hodnota: Nováková")},
        {"payment month 0", 2.08, [&](YpxModel& m) { row0(m).mesiac = 0; row0(m).datum = mar15; },
         [](const Parsed& p) { return p.platba(0).platby[0].mesiac == 3; },
         QStringLiteral("CHYBA: Platby - Mesiac index: [Položka 1] Novák - Úspešne opravené")},
        {"payment month 13 without date", 2.08, [&](YpxModel& m) { row0(m).mesiac = 13; row0(m).datum = 0.0; },
         [](const Parsed& p) { return p.platba(0).platby[0].mesiac == 13; }, QString()},
        {"payment date 1e9", 2.08, [&](YpxModel& m) { row0(m).datum = 1e9; row0(m).mesiac = 14; },
         [](const Parsed& p) { return p.platba(0).platby[0].datum == 0.0 && p.platba(0).platby[0].mesiac == 14; },
         QStringLiteral("CHYBA: Platby - Oprava dátumu: [Položka 1] [Mesiac 14] Novák")},
        {"thirteenth payment date", 2.08, [](YpxModel& m) { m.PlatbyList.Items(0)->platby13[0].datum = 1e9; },
         [](const Parsed& p) { return p.platba(0).platby13[0].datum == 0.0; },
         QStringLiteral("CHYBA: 13-ta platba - Oprava dátumu: [Položka 1] [Mesiac 6] Novák")},
        {"empty purpose", 2.08, [](YpxModel& m) { m.PlatbyList.Items(0)->platby[2].popis.clear(); },
         [](const Parsed& p) { return p.platba(0).platby[2].popis.isEmpty(); },
         QStringLiteral("POZOR: Platby - Popis platby: [Položka 3] [Mesiac 3] Novák- Popis platby nie je zadaný, platba "
                        "sa bude pravdepodobne pri výpočte vyúčtovania ignorova¶ !!!")},
        {"heat entry date", 2.08, [](YpxModel& m) { m.KurenieList.Items(0)->skupiny[1].odpisy[0].datum = -5000.0; },
         [](const Parsed& p) { return p.kurenie(0).skupiny[1].pocet == 0; },
         QStringLiteral("CHYBA: Dátum odpisu kúrenia - nesprávna hodnota: Novák [Položka 0]")},
        {"heating row kind 1", 2.08, [](YpxModel& m) { m.KurenieList.Items(0)->vyuct[0].druh = 1; },
         [](const Parsed& p) { return p.kurenie(0).vyuct[0].druh == 3; },
         QStringLiteral("CHYBA: Typ merača kúrenia [OD] - nesprávna hodnota: Novák [Položka 0] obnovená hodnota pre UK")},
        {"heating row from", 2.08, [](YpxModel& m) { m.KurenieList.Items(0)->vyuct[0].od = 1e9; },
         [](const Parsed& p) { return p.kurenie(0).vyuct[0].od == 0.0; },
         QStringLiteral("CHYBA: Dátum vyúčtovania UK [OD] - nesprávna hodnota: Novák [Položka 0]")},
        {"heating row to", 2.08, [](YpxModel& m) { m.KurenieList.Items(0)->vyuct[0].do_ = -1e9; },
         [](const Parsed& p) { return p.kurenie(0).vyuct[0].do_ == 0.0; },
         QStringLiteral("CHYBA: Dátum vyúčtovania UK [DO]- nesprávna hodnota: Novák [Položka 0]")},
    };
    // The rows do not depend on each other, and a failing one does not stop the rest; its name
    // tells which it was.
    for (const Repair& r : repairs) {
        const Parsed p = parseSample(r.version, r.store);
        EXPECT_TRUE(r.repaired(p)) << r.name;
        // The whole list of entries is compared, so an additional line from some other field fails
        // as much as a missing one.
        if (r.line.isEmpty())
            EXPECT_EQ(p.log.entries(), QStringList()) << r.name;
        else
            EXPECT_EQ(p.log.entries(), QStringList{r.line}) << r.name;
    }
}

// Shows which part of the log is fixed and which grows: the two opening lines alone give no reason
// to show it.
TEST_F(DataFileTest, RepairLogStartsWithItsTwoLines)
{
    RepairLog log;
    // Added before the start so that the test sees it go: starting the log again must drop the
    // entries of an earlier read.
    log.add(QStringLiteral("x"));
    log.start();
    EXPECT_EQ(log.heading(), QStringLiteral("Súbor je pravdepodobne poškodený"));
    ASSERT_EQ(log.lines().size(), 2);
    EXPECT_EQ(log.lines()[0], QStringLiteral("Počas otvárania súboru bolo nutné opraviť položky označené textom CHYBA:"));
    EXPECT_EQ(log.lines()[1], QString(72, QLatin1Char('-')));
    EXPECT_FALSE(log.shouldShow());
    log.add(QStringLiteral("CHYBA: x"));
    EXPECT_TRUE(log.shouldShow());
}

// The limits at which the reader begins to repair, each tried on its last good or first bad value.
TEST_F(DataFileTest, ValueCheckerBounds)
{
    // Midnight, while the clock stands at noon. If the half day counted, today + 10000.0 would
    // still lie below the limit; that it is refused shows that the limit is reckoned from the date
    // alone.
    const double today = tdate::encode(2024, 6, 15);
    EXPECT_TRUE(checker.testDatum(-1.0));
    EXPECT_TRUE(checker.testDatum(-1000.0));
    EXPECT_FALSE(checker.testDatum(-1000.5));
    EXPECT_TRUE(checker.testDatum(today + 9999.9));
    EXPECT_FALSE(checker.testDatum(today + 10000.0));
    // NaN has to be refused explicitly or by the way the comparison is written, since a test such
    // as "smaller than the lower limit" is false for it.
    EXPECT_FALSE(checker.testDatum(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(checker.testMesiac(12));
    EXPECT_FALSE(checker.testMesiac(0));
    EXPECT_TRUE(checker.testRok(1025));
    // 1024 and 3024 lie exactly 1000 years to either side of the clock's year 2024, and both are
    // already outside.
    EXPECT_FALSE(checker.testRok(1024));
    EXPECT_FALSE(checker.testRok(3024));
    EXPECT_TRUE(checker.testCisloBytu(10000));
    EXPECT_FALSE(checker.testCisloBytu(-1));
    EXPECT_TRUE(checker.testPlocha(30000));
    EXPECT_FALSE(checker.testPlocha(30001));
    // 1e30 does not fit into a 32-bit integer, so the check must refuse it without depending on a
    // conversion that would be undefined.
    EXPECT_FALSE(checker.testPlochaFloat(1e30));
}
