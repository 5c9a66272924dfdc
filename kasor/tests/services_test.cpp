// The journal's services for the program, each on a real journal file:
// house costs per prescription item, the currency conversion and the
// journal of the new year. A journal that cannot be read is never written
// over, and a data file without a journal never gets another one's accounts.
#include "kasor/conversionrecord.h"
#include "kasor/journalformat.h"
#include "kasor/journaloverview.h"
#include "testsupport/fixtures/filebytes.h"
#include "kasor/serviceresult.h"
#include "kasor/services.h"

#include "testsupport/fixtures/journalfiles.h"

#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "mesgo/scripteddialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using fixtures::journalEntry;
using fixtures::journalValue;
using namespace dennikid;
using namespace dennikskupina;

std::unique_ptr<TDennik> expenses(std::vector<TDennikStlpec> values)
{
    auto e = journalEntry(45300.0, {});
    for (TDennikStlpec& v : values)
        e->AddVydavok(v);
    return e;
}

TPredpis costItems(std::vector<std::pair<QString, int32_t>> items)
{
    TPredpis costs;
    Group g;
    g.nazov = QStringLiteral("Náklady");
    costs.AddGroup(g);
    for (const auto& [name, fs] : items) {
        PolozkaPredpisu p;
        p.nazov = name;
        p.fs = fs;
        p.suma = -7.0;
        costs.AddPolozka(0, p);
    }
    return costs;
}

double amountOf(const TPredpis& costs, int item)
{
    return costs.skupiny.at(0).polozky.at(std::size_t(item)).suma;
}

class Services : public ::testing::Test {
protected:
    QString data(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // The data file saved since the journal was as it is now, and the record
    // of the conversion the journal owes it beside the journal.
    void recordOwed(const TOwedConversion& owed)
    {
        ASSERT_TRUE(fixtures::writeBytes(data("dom.ypx"), "uz ulozene"));
        TJournalConversionRecord record;
        record.dennik = conversionrecord::stateOf(data("dom.acc")).sha256;
        record.udaje = QByteArray(64, '0');
        record.poUlozeni = owed;
        ASSERT_TRUE(conversionrecord::write(*conversionrecord::pathFor(data("dom.ypx")), record));
    }

    QTemporaryDir dir;
    mesgo::ScriptedDialogs dialogs;
};

TEST_F(Services, HouseCostsAreTheExpensesOfEachItemAndBillingGroup)
{
    fixtures::SampleJournal j;
    // Two columns named "Výťah": after sorting by group the one of group 0
    // comes first and is the only one counted.
    j.def.AddSkupina(0, QStringLiteral("Služby"));
    j.def.AddVydavok(5, -1, QStringLiteral("Výťah"), QStringLiteral("Výťah"));
    j.def.AddVydavok(6, 0, QStringLiteral("Výťah"), QStringLiteral("Výťah"));
    j.def.AddVydavok(7, -1, QStringLiteral("Upratovanie"), QStringLiteral("Upratovanie"));
    j.entries.Add(expenses({journalValue(6, -1, 1000.0, true, 2)}));
    j.entries.Add(expenses({journalValue(6, -1, 500.0, true, 1)}));
    j.entries.Add(expenses({journalValue(5, -1, 300.0, true, 2)}));
    // Two values of one column and group in one entry: the first counts,
    // whether present or not.
    j.entries.Add(expenses({journalValue(7, -1, 40.0, false, 1), journalValue(7, -1, 9.0, true, 1)}));
    j.entries.Add(expenses({journalValue(7, -1, 2.5, true, 1)}));
    ASSERT_TRUE(fixtures::writeBytes(data("dom.acc"), fixtures::journalFileBytes(j, 2.02)));

    TPredpis costs = costItems({{QStringLiteral("Výťah"), 2},
                                {QStringLiteral("Výťah"), 1},
                                {QStringLiteral("Upratovanie"), 1},
                                {QStringLiteral("Teplo"), 1}});
    EXPECT_EQ(kasor::getNaklady(data("dom.ypx"), nullptr, nullptr, costs), kasorresult::kHotovo);
    EXPECT_EQ(amountOf(costs, 0), 1000.0);
    EXPECT_EQ(amountOf(costs, 1), 500.0);
    EXPECT_EQ(amountOf(costs, 2), 42.5);
    EXPECT_EQ(amountOf(costs, 3), 0.0);
    // Nothing is written.
    EXPECT_EQ(fixtures::bytesOf(data("dom.acc")), fixtures::journalFileBytes(j, 2.02));
}

TEST_F(Services, HouseCostsLeaveTheItemsWhenThereIsNothingToRead)
{
    fixtures::SampleJournal noExpenseColumns;
    noExpenseColumns.def = newDefinitionWithMoneySection();
    ASSERT_TRUE(fixtures::writeBytes(data("bez.acc"), fixtures::journalFileBytes(noExpenseColumns, 2.02)));
    ASSERT_TRUE(fixtures::writeBytes(data("zla.acc"), fixtures::journalFileBytes(noExpenseColumns, 2.03)));
    struct Case {
        const char* dataFile;
        int result;
    };
    for (const Case& c : {Case{"bez.ypx", kasorresult::kHotovo}, Case{"ziadny.ypx", kasorresult::kHotovo},
                          Case{"zla.ypx", kasorresult::kDennikNecitatelny},
                          Case{"dom.txt", kasorresult::kBezCestyDennika}}) {
        SCOPED_TRACE(c.dataFile);
        TPredpis costs = costItems({{QStringLiteral("Teplo"), 1}});
        EXPECT_EQ(kasor::getNaklady(data(c.dataFile), nullptr, nullptr, costs), c.result);
        EXPECT_EQ(amountOf(costs, 0), -7.0);
    }
    // A work object without groups is refused before any file is read.
    mesgo::ScriptedDialogs none;
    TPredpis empty;
    EXPECT_EQ(kasor::getNaklady(data("zla.ypx"), nullptr, nullptr, empty), kasorresult::kBezSkupin);
    EXPECT_TRUE(none.shown().empty());
}

TEST_F(Services, ConversionMultipliesIntoCrownsAndDividesIntoEuros)
{
    const auto sample = fixtures::sampleJournal();
    ASSERT_TRUE(fixtures::writeBytes(data("dom.acc"), fixtures::journalFileBytes(*sample, 2.01)));
    TYpx ypx;
    ypx.hlavnaMena = 0; // "Sk"
    ypx.kurz = 30.126;
    ASSERT_EQ(kasor::prepocKonverzMena(data("dom.ypx"), ypx), kasorresult::kHotovo);
    journalformat::ReadResult crowns = journalformat::read(fixtures::bytesOf(data("dom.acc")));
    ASSERT_TRUE(crowns.ok());
    EXPECT_EQ(crowns.version, 2.02);
    const TDennik& payment = *crowns.journal.entries.Items(1);
    EXPECT_EQ(payment.penazne.at(0).suma, 45300.0); // the date stays
    EXPECT_EQ(payment.vydavky.at(0).suma, 1000.0 * 30.126);
    EXPECT_EQ(crowns.journal.balances.pokladnica, 150.5 * 30.126);
    EXPECT_EQ(crowns.journal.balances.ucty.at(1).zostatok, -3.75 * 30.126);
    EXPECT_EQ(crowns.journal.entries.Items(2)->ostatne.at(0).suma, 7.0 * 30.126);

    ypx.hlavnaMena = 1; // "€"
    ASSERT_EQ(kasor::prepocKonverzMena(data("dom.ypx"), ypx), kasorresult::kHotovo);
    journalformat::ReadResult euros = journalformat::read(fixtures::bytesOf(data("dom.acc")));
    ASSERT_TRUE(euros.ok());
    EXPECT_DOUBLE_EQ(euros.journal.entries.Items(1)->vydavky.at(0).suma, 1000.0);
    EXPECT_EQ(euros.journal.entries.Items(1)->penazne.at(0).suma, 45300.0);
}

TEST_F(Services, ConversionOfAnExpenseOfOneCrown)
{
    fixtures::SampleJournal j;
    j.entries.Add(expenses({journalValue(0, -1, 1.0)}));
    ASSERT_TRUE(fixtures::writeBytes(data("dom.acc"), fixtures::journalFileBytes(j, 2.02)));
    TYpx ypx;
    ypx.hlavnaMena = 0;
    ypx.kurz = 30.126;
    ASSERT_EQ(kasor::prepocKonverzMena(data("dom.ypx"), ypx), kasorresult::kHotovo);
    EXPECT_EQ(journalformat::read(fixtures::bytesOf(data("dom.acc"))).journal.entries.Items(0)->vydavky.at(0).suma, 30.126);
    ypx.hlavnaMena = 1;
    ASSERT_EQ(kasor::prepocKonverzMena(data("dom.ypx"), ypx), kasorresult::kHotovo);
    EXPECT_EQ(journalformat::read(fixtures::bytesOf(data("dom.acc"))).journal.entries.Items(0)->vydavky.at(0).suma, 1.0);
}

// The data's conversion rounded Novák's cash receipt of 85.00 € to 2 561 Sk
// (85 x 30.126 = 2 560.71) and says so in the record beside the journal:
// the entry that posted it takes 2 561, its last column part the rounding,
// so that the entry and the payment agree to the cent and the parts still
// add up. A second entry of that day and amount finds no payment left and
// is converted exactly, as is every other entry. A record of another
// conversion is not followed.
TEST_F(Services, ConversionFollowsThePaymentsTheDataRoundedEachOnce)
{
    auto j = fixtures::sampleJournal();
    const TDennik& receipt = *j->entries.Items(0);
    auto twice = std::make_unique<TDennik>(receipt);
    // The same owner's receipt through the clearing item.
    auto cleared = journalEntry(45292.0, {journalValue(kPokladnicaPrijem, kHotovost, 10.0),
                                          journalValue(kPriebeznaVydavok, kPriebezna, 10.0)});
    cleared->najID = receipt.najID;
    cleared->najIDpor = receipt.najIDpor;
    j->entries.Add(std::move(twice));
    j->entries.Add(std::move(cleared));
    const QByteArray journal = fixtures::journalFileBytes(*j, 2.02);

    const auto convertWith = [&](const TOwedConversion& owed) {
        EXPECT_TRUE(fixtures::writeBytes(data("dom.acc"), journal));
        recordOwed(owed);
        TYpx ypx;
        ypx.hlavnaMena = 0;
        ypx.kurz = 30.126;
        EXPECT_EQ(kasor::prepocKonverzMena(data("dom.ypx"), ypx), kasorresult::kHotovo);
        journalformat::ReadResult read = journalformat::read(fixtures::bytesOf(data("dom.acc")));
        EXPECT_TRUE(read.ok());
        return std::move(read.journal);
    };
    const std::vector<TFollowedPayment> rounded{{receipt.najID, receipt.najIDpor, 45292.0, 85.0, 2561.0},
                                                {receipt.najID, receipt.najIDpor, 45292.0, 10.0, 302.0}};

    const journalformat::Journal followed = convertWith({0, 30.126, rounded});
    const TDennik& first = *followed.entries.Items(0);
    EXPECT_EQ(first.penazne.at(3).suma, 2561.0);
    EXPECT_EQ(first.prijmy.at(0).suma, 60.0 * 30.126);
    EXPECT_NEAR(first.prijmy.at(1).suma, 25.0 * 30.126 + (2561.0 - 85.0 * 30.126), 1e-9);
    EXPECT_NEAR(first.prijmy.at(0).suma + first.prijmy.at(1).suma, 2561.0, 1e-9);
    // The running balance stored with it is the window's: the opening
    // balance converted and the payment as rounded.
    EXPECT_EQ(first.penazne.at(5).suma, 150.5 * 30.126 + 2561.0);
    EXPECT_EQ(followed.entries.Items(3)->penazne.at(3).suma, 85.0 * 30.126);
    const TDennik& throughClearing = *followed.entries.Items(4);
    EXPECT_EQ(throughClearing.penazne.at(1).suma, 302.0);
    EXPECT_EQ(throughClearing.penazne.at(2).suma, 302.0);
    EXPECT_EQ(followed.entries.Items(1)->vydavky.at(0).suma, 1000.0 * 30.126);
    EXPECT_EQ(followed.balances.pokladnica, 150.5 * 30.126);

    // A record of the conversion to euros does not lead this one.
    const journalformat::Journal exact = convertWith({1, 30.126, rounded});
    EXPECT_EQ(exact.entries.Items(0)->penazne.at(3).suma, 85.0 * 30.126);
    EXPECT_EQ(exact.entries.Items(4)->penazne.at(1).suma, 10.0 * 30.126);
}

// What the converted journal's file stores is what its window shows: every
// running balance of the cash box and the bank is the one the window
// computes from the converted entries, with the followed payments'
// roundings, so opening the window changes nothing in it.
TEST_F(Services, AConvertedJournalStoresTheBalancesItsWindowShows)
{
    const auto sample = fixtures::sampleJournal();
    const TDennik& receipt = *sample->entries.Items(0);
    ASSERT_TRUE(fixtures::writeBytes(data("dom.acc"), fixtures::journalFileBytes(*sample, 2.02)));
    ASSERT_NO_FATAL_FAILURE(
        recordOwed(TOwedConversion{0, 30.126, {{receipt.najID, receipt.najIDpor, 45292.0, 85.0, 2561.0}}}));
    TYpx ypx;
    ypx.hlavnaMena = 0;
    ypx.kurz = 30.126;
    ASSERT_EQ(kasor::prepocKonverzMena(data("dom.ypx"), ypx), kasorresult::kHotovo);

    journalformat::ReadResult stored = journalformat::read(fixtures::bytesOf(data("dom.acc")));
    ASSERT_TRUE(stored.ok());
    TDennikList shown;
    for (const auto& entry : stored.journal.entries)
        shown.Add(std::make_unique<TDennik>(*entry));
    EXPECT_FALSE(journaloverview::updateRunningBalances(shown, stored.journal.balances));
    int balances = 0;
    for (int e = 0; e < shown.Count(); ++e)
        for (std::size_t v = 0; v < shown.Items(e)->penazne.size(); ++v) {
            const TDennikStlpec& was = stored.journal.entries.Items(e)->penazne[v];
            if (was.id != kPokladnicaZostatok && was.id != kBankaZostatok)
                continue;
            ++balances;
            EXPECT_EQ(was.suma, shown.Items(e)->penazne[v].suma) << "entry " << e;
            EXPECT_TRUE(was.platna) << "entry " << e;
        }
    EXPECT_GE(balances, 2);
    EXPECT_EQ(stored.journal.entries.Items(0)->penazne.at(5).suma, 150.5 * 30.126 + 2561.0);
}

TEST_F(Services, ConversionWritesNothingWithoutAReadableJournal)
{
    const auto sample = fixtures::sampleJournal();
    const QByteArray refused = fixtures::journalFileBytes(*sample, 2.03);
    ASSERT_TRUE(fixtures::writeBytes(data("zla.acc"), refused));
    ASSERT_TRUE(fixtures::writeBytes(data("dom.acc"), fixtures::journalFileBytes(*sample, 2.02)));
    TYpx ypx;
    ypx.kurz = 30.126;
    // A journal with accounts is read first: its accounts must not reach
    // the journal-less data file.
    TPredpis costs = costItems({{QStringLiteral("Fond opráv"), 1}});
    ASSERT_EQ(kasor::getNaklady(data("dom.ypx"), nullptr, nullptr, costs), kasorresult::kHotovo);
    EXPECT_EQ(kasor::prepocKonverzMena(data("novy.ypx"), ypx), kasorresult::kHotovo);
    EXPECT_FALSE(QFile::exists(data("novy.acc")));
    EXPECT_EQ(kasor::prepocKonverzMena(data("zla.ypx"), ypx), kasorresult::kDennikNecitatelny);
    EXPECT_EQ(fixtures::bytesOf(data("zla.acc")), refused);
    ypx.kurz = 0.0;
    const QByteArray before = fixtures::bytesOf(data("dom.acc"));
    EXPECT_EQ(kasor::prepocKonverzMena(data("dom.ypx"), ypx), kasorresult::kZlyKurz);
    EXPECT_EQ(fixtures::bytesOf(data("dom.acc")), before);
}

TEST_F(Services, NewYearStartsFromTheClosingBalancesWithTheSameColumns)
{
    auto j = fixtures::sampleJournal();
    j->balances.pokladnica = 100.0;
    j->entries.Clear();
    j->entries.Add(journalEntry(1.0, {journalValue(kPokladnicaPrijem, kHotovost, 50.0),
                                      journalValue(kPokladnicaVydavok, kHotovost, 30.0),
                                      journalValue(kBankaPrijem, kBanka, 1000.0, true, 1, 0)}));
    ASSERT_TRUE(fixtures::writeBytes(data("2024.acc"), fixtures::journalFileBytes(*j, 2.02)));
    ASSERT_EQ(kasor::exportForNewYear(data("2024.ypx"), data("2025.ypx"), nullptr), kasorresult::kHotovo);

    const journalformat::ReadResult next = journalformat::read(fixtures::bytesOf(data("2025.acc")));
    ASSERT_TRUE(next.ok());
    EXPECT_EQ(next.journal.balances.pokladnica, 120.0);
    ASSERT_EQ(next.journal.balances.uctyCount(), 2);
    EXPECT_EQ(next.journal.balances.ucty[0].zostatok, 12000.25 + 1000.0);
    // An account whose entries all lie on other accounts keeps its balance.
    EXPECT_EQ(next.journal.balances.ucty[1].zostatok, -3.75);
    EXPECT_EQ(next.journal.balances.ucty[1].nazov, j->balances.ucty[1].nazov);
    EXPECT_EQ(next.journal.def, j->def);
    EXPECT_EQ(next.journal.entries.Count(), 0);
    // The current journal is not touched.
    EXPECT_EQ(fixtures::bytesOf(data("2024.acc")), fixtures::journalFileBytes(*j, 2.02));
}

TEST_F(Services, NewYearWritesNothingWithoutAReadableJournal)
{
    const auto sample = fixtures::sampleJournal();
    ASSERT_TRUE(fixtures::writeBytes(data("dom.acc"), fixtures::journalFileBytes(*sample, 2.02)));
    ASSERT_TRUE(fixtures::writeBytes(data("zla.acc"), fixtures::journalFileBytes(*sample, 1.9)));
    TPredpis costs = costItems({{QStringLiteral("Fond opráv"), 1}});
    ASSERT_EQ(kasor::getNaklady(data("dom.ypx"), nullptr, nullptr, costs), kasorresult::kHotovo);
    EXPECT_EQ(kasor::exportForNewYear(data("ziadny.ypx"), data("novy.ypx"), nullptr), kasorresult::kBezDennika);
    EXPECT_FALSE(QFile::exists(data("novy.acc")));
    EXPECT_EQ(kasor::exportForNewYear(data("zla.ypx"), data("novy.ypx"), nullptr), kasorresult::kDennikNecitatelny);
    EXPECT_FALSE(QFile::exists(data("novy.acc")));
    EXPECT_EQ(kasor::exportForNewYear(data("dom.ypx"), data("novy.dat"), nullptr), kasorresult::kBezCestyDennika);
}

} // namespace
