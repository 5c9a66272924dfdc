// An administrator's year end on the example association, through the
// program's own windows, every figure checked against values worked out by
// hand below.
#include "roadchecks.h"
#include "firstmonth.h"
#include "podhajom.h"
#include "roaddriver.h"
#include "roadprogram.h"
#include "yearend.h"

#include "common/model/model.h"
#include "common/platform/apppaths.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "ypx/shell/mainform.h"
#include "testsupport/bank/masspaymentstandin.h"
#include "testsupport/bank/standinbankfixture.h"
#include "testsupport/bank/standinsettings.h"
#include "testsupport/https/testcertificates.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using road::act;

// The owners of Pod Hájom 12 in the order of the example's scenario.
enum Owner { kNovak, kKovacova, kHorvath, kVargova, kToth, kNagyova, kBalaz, kMolnarova, kSzabo, kLukacova, kKollar,
             kSimkova, kSimko, kOwners };

// One owner's year, worked out by hand. The monthly advance is
// 1,30 x floor area (Teplo 0,80 + Fond opráv 0,50) + 20,50 x persons
// (Teplá voda 11,50 + Studená voda 7,80 + Výťah 1,20) + 6,00 (Správa domu).
// The fee is the advance left unpaid x 0,05 % x the days from its due day
// (the 15th) to the end of the year. The result is paid - costs - fee.
struct Year {
    Owner owner;
    const char* meno;
    const char* obdobie;
    const char* osobomesiace;
    const char* poplatokVypocitany;
    const char* poplatok;
    const char* zaplatene;
    const char* vysledok;
    const char* suma;
    const char* naklady;
};

// Novák: 62,4 m2, 2 persons: 128,12 a month, paid 11 x 128,12 from the
//   bank and December's in cash on the 10th, in time: 1 537,44, no fee.
//   Costs: heat 100 x 6,00 = 600,00; hot water 24 x 4,00 = 96,00; cold
//   water 24 x 2,50 = 60,00; fund 12 x 31,20 = 374,40; management 72,00;
//   roof 30,00: 1 232,40. 1 537,44 - 1 232,40 = 305,04 overpaid.
// Kováčová: 74,1 m2, 3 persons: 163,83; paid 11 x = 1 802,13. Costs 720,00
//   + 144,00 + 90,00 + 444,60 + 72,00 + 30,00 = 1 500,60; fee 163,83 x
//   0,0005 x 16 = 1,31064: 300,22.
// Horváth: 48,7 m2, 1 person: 89,81; paid 9 x = 808,29. Costs 480,00 +
//   48,00 + 30,00 + 292,20 + 72,00 + 30,00 = 952,20; October, November and
//   December unpaid: 89,81 x 0,0005 x (77 + 46 + 16) = 6,241795: -150,15.
// Vargová: 81,3 m2, 4 persons: 193,69, paid 11 x 198,69 = 2 185,59. Costs
//   780,00 + 192,00 + 120,00 + 487,80 + 72,00 + 30,00 = 1 681,80; fee
//   193,69 x 0,0005 x 16 = 1,10952: 502,68.
// Tóth: as Novák but 95 units (570,00): 1 202,40; December paid to the
//   bank on the 14th (the statement): 1 537,44 - 1 202,40 = 335,04.
// Nagyová: 74,1 m2, 1 person: 122,83; paid 10 x = 1 228,30. Costs 660,00 +
//   18 x 4,00 + 18 x 2,50 + 444,60 + 72,00 + 30,00 = 1 323,60; November and
//   December unpaid: 122,83 x 0,0005 x (46 + 16) = 3,80773: -99,11.
// Baláž: 48,7 m2, 3 persons: 130,81; paid 11 x = 1 438,91. Costs 420,00 +
//   144,00 + 90,00 + 292,20 + 72,00 + 30,00 = 1 048,20; fee 130,81 x
//   0,0005 x 16 = 1,04648: 389,66.
// Molnárová: 81,3 m2, 2 persons: 152,69; paid 7 x = 1 068,83. Costs 750,00
//   + 96,00 + 60,00 + 487,80 + 72,00 + 30,00 = 1 495,80; August to December
//   unpaid: 152,69 x 0,0005 x (138 + 107 + 77 + 46 + 16) = 29,31648: -456,29.
// Szabó: as Novák, December paid to the bank on the 14th: 305,04.
// Lukáčová: 74,1 m2, 2 persons: 143,33; paid 11 x = 1 576,63. Costs 690,00
//   + 96,00 + 60,00 + 444,60 + 72,00 + 30,00 = 1 392,60; fee 143,33 x
//   0,0005 x 16 = 1,14664: 182,88.
// Kollár: as Baláž but 75 units (450,00): 1 078,20; 359,66.
// Šimková, January to April: 81,3 m2, 1 person: 132,19; paid 4 x = 528,76.
//   Costs 50 x 6,00 x 4/12 = 100,00 + 16,00 + 10,00 + 4 x 40,65 + 24,00 =
//   312,60; nothing unpaid: 216,16.
// Šimko, May to December: 81,3 m2, 3 persons: 173,19; paid May to November
//   7 x = 1 212,33. Costs 90 x 6,00 x 8/12 = 360,00 + 96,00 + 60,00 + 8 x
//   40,65 + 48,00 + 30,00 = 919,20; fee 173,19 x 0,0005 x 16 = 1,38552:
//   291,74.
const Year kYears[] = {
    {kNovak, "Ján Novák", "1.1.2026 - 31.12.2026", "24", "0", "0", "1537,44 €", "Preplatok", "305,04 €", "1232,40"},
    {kKovacova, "Mária Kováčová", "1.1.2026 - 31.12.2026", "36", "1,31064", "1,31", "1802,13 €", "Preplatok",
     "300,22 €", "1500,60"},
    {kHorvath, "Peter Horváth", "1.1.2026 - 31.12.2026", "12", "6,241795", "6,24", "808,29 €", "Nedoplatok",
     "-150,15 €", "952,20"},
    {kVargova, "Eva Vargová", "1.1.2026 - 31.12.2026", "48", "1,10952", "1,11", "2185,59 €", "Preplatok", "502,68 €", "1681,80"},
    {kToth, "Jozef Tóth", "1.1.2026 - 31.12.2026", "24", "0", "0", "1537,44 €", "Preplatok", "335,04 €", "1202,40"},
    {kNagyova, "Anna Nagyová", "1.1.2026 - 31.12.2026", "18", "3,80773", "3,81", "1228,30 €", "Nedoplatok",
     "-99,11 €", "1323,60"},
    {kBalaz, "Milan Baláž", "1.1.2026 - 31.12.2026", "36", "1,04648", "1,05", "1438,91 €", "Preplatok", "389,66 €", "1048,20"},
    {kMolnarova, "Zuzana Molnárová", "1.1.2026 - 31.12.2026", "24", "29,31648", "29,32", "1068,83 €", "Nedoplatok",
     "-456,29 €", "1495,80"},
    {kSzabo, "Ivan Szabó", "1.1.2026 - 31.12.2026", "24", "0", "0", "1537,44 €", "Preplatok", "305,04 €", "1232,40"},
    {kLukacova, "Katarína Lukáčová", "1.1.2026 - 31.12.2026", "24", "1,14664", "1,15", "1576,63 €", "Preplatok",
     "182,88 €", "1392,60"},
    {kKollar, "Martin Kollár", "1.1.2026 - 31.12.2026", "36", "1,04648", "1,05", "1438,91 €", "Preplatok", "359,66 €", "1078,20"},
    {kSimko, "Roman Šimko", "1.5.2026 - 31.12.2026", "24", "1,38552", "1,39", "1212,33 €", "Preplatok", "291,74 €", "919,20"},
    {kSimkova, "Helena Šimková", "1.1.2026 - 30.4.2026", "4", "0", "0", "528,76 €", "Preplatok", "216,16 €", "312,60"},
};

// A grid's rows as the road read them: cells joined by " | ".
QStringList rowsOf(const road::YearEnd& end, const char* grid)
{
    return end.seen.value(QString::fromLatin1(grid)).split(QLatin1Char('\n'));
}

// A line holds the text (columns side by side share a line).
bool hasLine(const QStringList& lines, const char* text)
{
    const QString wanted = QString::fromUtf8(text);
    return std::any_of(lines.begin(), lines.end(), [&wanted](const QString& line) { return line.contains(wanted); });
}

// Of every billing statement, the addressee and the lines of the
// recapitulation that carry the owner's figures, in the order printed.
QStringList statementFigures(const pdftext::Document& pdf)
{
    QStringList figures;
    for (const QString& line : pdftext::textLines(pdf)) {
        if (line.startsWith(QStringLiteral("Byt číslo:"))) {
            // "Byt číslo: 1 1-4 Ing. Mária Kováčová": the name after the
            // flat and the house's flats, titles left out.
            const QStringList words = line.split(QLatin1Char(' '));
            figures << words.mid(words.size() - 2).join(QLatin1Char(' '));
        }
        for (const char* start :
             {"3. Platby za rok", "4. Skutočné náklady", "6. Poplatky z omeškania", "7. PREPLATOK", "7. NEDOPLATOK"})
            if (line.startsWith(QString::fromUtf8(start)))
                figures << line;
    }
    return figures;
}

// The lines of the owner's billing statement, from its heading to the
// next statement's.
QStringList statementOf(const pdftext::Document& pdf, const QString& name)
{
    QStringList statement;
    bool his = false;
    for (const QString& line : pdftext::textLines(pdf)) {
        if (line == QStringLiteral("VYÚČTOVANIE")) {
            if (his)
                break;
            statement.clear();
        }
        his = his || (line.startsWith(QStringLiteral("Byt číslo:")) && line.endsWith(name));
        statement << line;
    }
    return his ? statement : QStringList{};
}

class YearEndTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
};

TEST_F(YearEndTest, EveryFigureOfTheYearEndIsWhatTheYearGives)
{
    road::FirstMonth first(road::podHajom(), folder.path());
    ASSERT_TRUE(act([&first]() { first.run(); }));
    road::YearEnd end(first, road::podHajomYearEnd(), folder.path());
    const bool journaled = act([&end]() { end.journal(true); });
    {
        SCOPED_TRACE("step 'journal'");
        ASSERT_TRUE(journaled);
        // Novák's 128,12 split as his prescription asks a month: Teplo
        // 0,80 x 62,4 = 49,92, Teplá voda 11,50 x 2 = 23,00, Studená voda
        // 7,80 x 2 = 15,60, Výťah 1,20 x 2 = 2,40, Fond opráv 0,50 x 62,4 =
        // 31,20, Správa domu 6,00.
        EXPECT_EQ(end.incomeSplit, (QStringList{"Teplo 49,92", "Teplá voda 23", "Studená voda 15,6", "Výťah 2,4",
                                                "Fond opráv 31,2", "Správa domu 6"}));
        EXPECT_EQ(end.expenseSplit, (QStringList{"Fond opráv 60", "Správa domu 30"}));
        // The cash box: 128,12 in, 90,00 out, 38,12 left.
        EXPECT_EQ(end.journalSums.value("poklP").trimmed(), "128,12");
        EXPECT_EQ(end.journalSums.value("poklV").trimmed(), "90,00");
        EXPECT_EQ(end.journalSums.value("LPokladna"), "38,12 €");
    }
    {
        SCOPED_TRACE("step 'statement import'");
        // Each turnover of the statement found its owner by the symbol
        // (entrance and flat), took the bank's document number and was
        // split by his prescription; the account took 2 x 128,12.
        EXPECT_EQ(end.turnovers,
                  (QStringList{"1/2 0000000000001 128,12 Tóth Platba podľa predpisu 12-010102-001 Tóth",
                               "2/2 0000000000002 128,12 Szabó Platba podľa predpisu 12-010103-001 Szabó"}));
        EXPECT_EQ(end.journalSums.value("ucetP").trimmed(), "256,24");
        EXPECT_EQ(end.journalSums.value("ucetV").trimmed(), "0,00");
        EXPECT_EQ(end.journalSums.value("LUcet"), "256,24 €");
        for (Owner o : {kToth, kSzabo}) {
            const Platba& account = *first.program().model().PlatbyList.Items(first.ownerIndex(o));
            ASSERT_FALSE(account.platby.empty());
            EXPECT_EQ(int(account.platby.back().datum), int(tdate::fromQDate(QDate(2026, 12, 14))));
            EXPECT_DOUBLE_EQ(account.platby.back().suma, 128.12);
            EXPECT_EQ(account.platby.back().mesiac, 12);
        }
        const Platba& novak = *first.program().model().PlatbyList.Items(first.ownerIndex(kNovak));
        ASSERT_FALSE(novak.platby.empty());
        const PlatbaLine& cash = novak.platby.back();
        EXPECT_EQ(int(cash.datum), int(tdate::fromQDate(QDate(2026, 12, 10))));
        EXPECT_EQ(cash.mesiac, 12);
        EXPECT_DOUBLE_EQ(cash.suma, 128.12);
        EXPECT_EQ(cash.popis, "Platba podľa predpisu");
    }
    const bool billed = act([&end]() { end.billing(); });
    {
        SCOPED_TRACE("step 'annual billing': the wizard's pages");
        ASSERT_TRUE(billed);
        EXPECT_EQ(end.seen.value("house person-months"), QStringLiteral("334"));
        const QStringList months = rowsOf(end, "person-months");
        const QStringList heat = rowsOf(end, "heating units");
        const QStringList fees = rowsOf(end, "fees");
        ASSERT_EQ(months.size(), kOwners);
        ASSERT_EQ(fees.size(), kOwners);
        for (int row = 0; row < kOwners; ++row) {
            const Year& y = kYears[row];
            SCOPED_TRACE(y.meno);
            EXPECT_TRUE(months[row].endsWith(QStringLiteral(" | ") + QString::fromLatin1(y.osobomesiace))) << months[row].toStdString();
            EXPECT_TRUE(heat[row].endsWith(QStringLiteral(" | ") + road::podHajomYearEnd().teploJednotky[std::size_t(y.owner)]))
                << heat[row].toStdString();
            EXPECT_TRUE(fees[row].endsWith(QStringLiteral(" | %1 | %2").arg(QString::fromLatin1(y.poplatokVypocitany),
                                                                               QString::fromLatin1(y.poplatok))))
                << fees[row].toStdString();
        }
        EXPECT_EQ(rowsOf(end, "house totals"),
                  (QStringList{" | Teplo | 7650 | 1260 | 12 | 1", " | Teplá voda | 1336 | 334 | 12 | 1",
                               " | Studená voda | 835 | 334 | 12 | 1", " | Výťah | 600 | 334 | 12 | 1"}));
    }
    // The heat typed as 7 650,00 € billed Novák 100 units at 6,071 a unit
    // (7 650,00 / 1 260 to three places): 607,10 instead of 600,00, so
    // 297,94 overpaid instead of 305,04.
    const std::vector<road::YearEnd::OwnerResult> typedWrong = end.results;
    ASSERT_FALSE(typedWrong.empty());
    EXPECT_EQ(typedWrong.front().suma, QStringLiteral("297,94 €"));
    const bool corrected = act([&end]() { end.correction(); });
    {
        SCOPED_TRACE("step 'billing correction'");
        ASSERT_TRUE(corrected);
        // The types of the billing prepared before, everybody's first.
        EXPECT_EQ(end.editTypes, (QStringList{"Všetky vyúčtovania", "Len pre: Novák"}));
        EXPECT_EQ(rowsOf(end, "corrected house totals"),
                  (QStringList{" | Teplo | 7560 | 1260 | 12 | 1", " | Teplá voda | 1336 | 334 | 12 | 1",
                               " | Studená voda | 835 | 334 | 12 | 1", " | Výťah | 600 | 334 | 12 | 1"}));
        // The house costs no flat was billed for are told: the lift nobody
        // uses, and the heat of flat 3/4 counted whole in the house's 1 260
        // units but billed to its two owners for their months: Šimková 50
        // x 6,00 x 4/12 = 100,00 of 300,00, Šimko 90 x 6,00 x 8/12 = 360,00
        // of 540,00; 7 560,00 - 380,00 = 7 180,00 reached the flats.
        const QString billingLog = end.seen.value("billing log");
        EXPECT_TRUE(billingLog.contains(
            QStringLiteral(">> [Info! - Výťah] Náklady domu 600,00 €, bytom rozúčtované 0,00 €: nerozúčtovaných zostáva 600,00 €.")))
            << billingLog.toStdString();
        EXPECT_TRUE(billingLog.contains(QStringLiteral(">> [Info! - Teplo] Náklady domu 7560,00 €, bytom rozúčtované 7180,00 €: "
                                                       "nerozúčtovaných zostáva 380,00 €.")))
            << billingLog.toStdString();
        // Every owner's result moved, not only the one selected.
        ASSERT_EQ(end.results.size(), typedWrong.size());
        for (std::size_t k = 0; k < typedWrong.size(); ++k)
            EXPECT_NE(end.results[k].suma, typedWrong[k].suma) << typedWrong[k].meno.toStdString();
    }
    {
        SCOPED_TRACE("step 'annual billing': the result window, owner by owner");
        ASSERT_EQ(end.results.size(), std::size(kYears));
        for (std::size_t k = 0; k < std::size(kYears); ++k) {
            const Year& y = kYears[k];
            const road::YearEnd::OwnerResult& r = end.results[k];
            SCOPED_TRACE(y.meno);
            EXPECT_EQ(r.meno, QString::fromUtf8(y.meno));
            EXPECT_EQ(r.obdobie, QString::fromLatin1(y.obdobie));
            EXPECT_EQ(r.vysledok, QString::fromLatin1(y.vysledok));
            EXPECT_EQ(r.suma, QString::fromUtf8(y.suma));
            const QString fee = QString::fromLatin1(y.poplatok);
            EXPECT_EQ(r.penale, (fee == QLatin1String("0") ? QStringLiteral("0,00") : fee) + QStringLiteral(" €"));
            EXPECT_EQ(r.zaplatene, QString::fromUtf8(y.zaplatene));
        }
    }
    {
        SCOPED_TRACE("step 'annual billing': the stored billings");
        const YpxModel& m = first.program().model();
        for (const Year& y : kYears) {
            SCOPED_TRACE(y.meno);
            const Najomnik& n = *m.NajomniciList.Items(first.ownerIndex(y.owner));
            const Predpis* billing = nullptr;
            for (const auto& b : m.VyuctovaniaList)
                if (b->id == n.id && b->idPor == n.idPor)
                    billing = b.get();
            ASSERT_NE(billing, nullptr);
            const double shown = QLocale().toDouble(QString::fromUtf8(y.suma).chopped(2));
            EXPECT_NEAR(billing->zostatok, shown, 0.005);
            EXPECT_EQ(billing->poznamky, QStringList{road::podHajomYearEnd().poznamka});
        }
    }
    {
        SCOPED_TRACE("step 'mass payment'");
        TBankStandIn bank;
        TMassPaymentStandIn mass;
        mass.attachTo(bank);
        ASSERT_TRUE(fixtures::startSampleBank(bank)) << TTestCertificates::shared().error().toStdString();
        const fixtures::StandInBankSettings settings(bank);
        ASSERT_TRUE(act([&end]() { end.refunds(); }));
        // Vargová's 502,68 and Baláž's 389,66, the overpayments of the
        // result window, each to the account the scenario gives, with her
        // flat's symbol; 892,34 together.
        const QString vargova = first.scenario().owners[kVargova].vs;
        const QString balaz = first.scenario().owners[kBalaz].vs;
        EXPECT_EQ(end.offlineRows, (QStringList{vargova + " 19-2611223344/0900 502,68", balaz + " 0-2944556677/1100 389,66"}));
        EXPECT_EQ(end.offlineTotal, "892,34 EUR");
        // Each order reached the bank once, into one batch (one
        // initialisation; the batch ends with the login when the window
        // closes unconfirmed).
        EXPECT_EQ(mass.initialisations(), 1);
        const QList<TStandInOrder> received = mass.received();
        ASSERT_EQ(received.size(), 2);
        QStringList orders;
        for (const TStandInOrder& o : received)
            orders << QStringList{o.vs, o.prefix, o.account, o.bank, o.amount, o.currency, o.note}.join(QLatin1Char(' '));
        EXPECT_EQ(orders, (QStringList{vargova + " 19 2611223344 0900 502.68 EUR Preplatok 2026 byt 1/4",
                                       balaz + " 0 2944556677 1100 389.66 EUR Preplatok 2026 byt 2/3"}));
        // The list handed over: nothing waits to be sent again.
        EXPECT_EQ(end.offlineRowsAfter, 0);
        EXPECT_FALSE(QFile::exists(apppaths::userFile(QStringLiteral("OffData.bnk"))));
        EXPECT_TRUE(QFile::exists(apppaths::userFile(QStringLiteral("OldData.bnk"))));
        EXPECT_EQ(end.bankingStatus, "Hotovo ...");
        const QString added = QStringLiteral("Platobný príkaz bol úspešne pridaný do zoznamu na odoslanie.");
        const QString kept = apppaths::userFile(QStringLiteral("Odovzdane_banke_2027-01-25_09-00-00.bnk"));
        // No keyring runs on the road's desktop: the password the login was
        // to keep is told as held for the run. The batch left unconfirmed
        // hands its two orders back only on the person's word: Enter keeps
        // them out of the list (the bank may have carried them out) and the
        // program says where they are.
        EXPECT_EQ(end.bankingMessages,
                  (QStringList{"Heslo k banke sa neuložilo: v systéme nebeží kľúčenka, ktorá by ho uchovala. Program si "
                               "ho pamätá len do svojho zatvorenia; po novom spustení programu ho pri prihlásení do banky zadajte "
                               "znova.",
                               added, added,
                               "POZOR !!! Hromadná platba bola inicializovaná ale nebola ešte podpísaná. Naozaj sa chcete "
                               "odhlásiť?",
                               "Hromadná platba nebola dokončená; po odhlásení ju už nemožno potvrdiť ani certifikovať. "
                               "Banka dostala 2 príkazy v sume 892,34 EUR zo zoznamu OFFLINE. Vrátiť ich do zoznamu? "
                               "Ak ich banka predsa vykonala (Príkazy EB, obraty), odpovedzte Nie.",
                               "Odovzdané banke a nevrátené do zoznamu na odoslanie: 2 príkazy v sume 892,34 EUR. Do "
                               "zoznamu ich možno načítať tlačidlom „Import“ zo súboru „" + QDir::toNativeSeparators(kept)
                                   + "“."}));
        // The file of their own, named by the moment of the hand-over, stays
        // whatever the next send does to the list's previous generation.
        EXPECT_TRUE(QFile::exists(kept));
    }
    const bool overviewShown = act([&end]() { end.houseOverview(); });
    {
        SCOPED_TRACE("step 'house overview'");
        ASSERT_TRUE(overviewShown);
        // The advances are what the owners' prescriptions asked for the
        // months they held the flats: the floor areas of the twelve flats
        // add up to 799,50 m2 and the persons to 328 person-months, so
        // Teplo 0,80 x 799,50 x 12 = 7 675,20, Teplá voda 11,50 x 328 =
        // 3 772,00, Studená voda 7,80 x 328 = 2 558,40, Výťah 1,20 x 328 =
        // 393,60, Fond opráv 0,50 x 799,50 x 12 = 4 797,00 and Správa domu
        // 6,00 x 12 x 12 = 864,00. The costs are the flats' costs: the heat
        // of the house less the months the change of owner leaves out
        // (7 560,00 - 540,00 x 4/12 - 300,00 x 8/12 = 7 180,00); nobody has
        // the lift.
        QStringList items;
        for (const QString& row : end.overviewRows)
            items << row.section(QStringLiteral(" | "), 1, 1);
        EXPECT_EQ(items, (QStringList{"Služby", "Teplo", "Teplá voda", "Studená voda", "Výťah", "Fond opráv", "Fond opráv",
                                      "Správa", "Správa domu", "Mimoriadne položky", "Oprava strechy"}));
        EXPECT_EQ(end.overviewSums.value("Losm"), "334");
        EXPECT_EQ(end.overviewSums.value("LUP"), "799,50");
        EXPECT_EQ(end.overviewSums.value("LCP"), "853,50");
        // Paid: the sum of the owners' payments of the year; the balances
        // of the owners who overpaid and of those who did not.
        // (thousands apart by the locale's non-breaking blank)
        EXPECT_EQ(end.overviewSums.value("Label19"), QStringLiteral("17\u00a0901,00"));
        EXPECT_EQ(end.overviewSums.value("LPreplatky"), "3188,12 €");
        EXPECT_EQ(end.overviewSums.value("LNedoplatky"), "705,55 €");
        const QStringList summary = pdftext::textLines(end.houseSummary);
        for (const char* line :
             {"1. Teplo m (UP) 6,00 1260 7675,20 € 7180,00 € 495,20 €",
              "2. Teplá voda osm 4,00 334 3772,00 € 1336,00 € 2436,00 €",
              "3. Studená voda osm 2,50 334 2558,40 € 835,00 € 1723,40 €",
              // The lift is billed with the advances: its row is there,
              // with nothing spent, so that the rows add up to the totals.
              "4. Výťah osm - 0 393,60 € 0,00 € 393,60 €",
              "5. Fond opráv 4797,00 € 4797,00 € 0,00 €", "6. Správa domu 864,00 € 864,00 € 0,00 €",
              "7. Oprava strechy 0,00 € 360,00 € -360,00 €", "1. Nedoplatky spolu 705,55 €",
              "2. Preplatky spolu 3188,12 €", "Osobomesiace domu: 334"})
            EXPECT_TRUE(hasLine(summary, line)) << line;
    }
    const bool printed = act([&end]() { end.printouts(); });
    {
        SCOPED_TRACE("step 'print-outs': the billing statements of all owners");
        ASSERT_TRUE(printed);
        QStringList expected;
        for (const Year& y : kYears) {
            const QString result = QString::fromUtf8(y.suma);
            expected << QString::fromUtf8(y.meno)
                     << QStringLiteral("3. Platby za rok 2026 ") + QString::fromUtf8(y.zaplatene)
                     << QStringLiteral("4. Skutočné náklady za rok 2026 ") + QString::fromLatin1(y.naklady) + QStringLiteral(" €")
                     << QStringLiteral("6. Poplatky z omeškania ")
                            + (QString::fromLatin1(y.poplatok) == QLatin1String("0") ? QStringLiteral("0,00")
                                                                                   : QString::fromLatin1(y.poplatok))
                            + QStringLiteral(" €")
                     << (result.startsWith(u'-') ? QStringLiteral("7. NEDOPLATOK ") + result.mid(1)
                                                 : QStringLiteral("7. PREPLATOK ") + result);
        }
        EXPECT_EQ(statementFigures(end.statements), expected);
    }
    {
        SCOPED_TRACE("step 'print-outs': the heat of the corrected billing");
        // Novák, selected while the billing was corrected, and Kováčová,
        // who was not: both billed at the corrected 6,00 € a unit (7 560,00
        // over 1 260 units), the house's heat printed as corrected.
        for (const auto& [name, heat] :
             {std::pair{"Ján Novák", "1. Teplo m (UP) 6,0000 100 599,04 € 600,00 € -0,96 €"},
              std::pair{"Mária Kováčová", "1. Teplo m (UP) 6,0000 120 711,36 € 720,00 € -8,64 €"}}) {
            const QStringList statement = statementOf(end.statements, QString::fromUtf8(name));
            ASSERT_FALSE(statement.isEmpty()) << name;
            EXPECT_TRUE(statement.contains(QString::fromUtf8(heat))) << name;
            EXPECT_TRUE(statement.contains(QStringLiteral("1 Teplo 1260,00 m (UP) 7560,00 €"))) << name;
        }
    }
    {
        SCOPED_TRACE("step 'print-outs': the account statement of Kováčová");
        // Twelve advances of 163,83 = 1 965,96 prescribed, eleven paid;
        // December's 163,83 unpaid for 16 days: 1,31 of fees.
        const QStringList statement = pdftext::textLines(end.accountStatement);
        for (const char* line :
             {"VÝPIS ÚČTU", "Predpisané platby : 1965,96 €", "Prijaté platby : 1802,13 €",
              "Nedoplatok na platbách : 163,83 €", "Poplatky z omeškania spolu : 1,31 €", "Nedoplatok celkom : 165,14 €",
              "1. 15.12.2026 163,83 € 0,00 € -163,83 € - 16 0,050 1,31 € 0,00 € 1,31 €"})
            EXPECT_TRUE(hasLine(statement, line)) << line;
        EXPECT_TRUE(end.accountStatement.pages.first().contains(QStringLiteral("Mária Kováčová")));
    }
    const bool opened = act([&end]() { end.newYear(); });
    {
        SCOPED_TRACE("step 'new year': the balances carried into 2027");
        ASSERT_TRUE(opened);
        const YpxModel& y = first.program().model();
        // Šimková left in April: the new year has the other twelve owners,
        // each with the year's result as the billing of "Rok 2026".
        ASSERT_EQ(y.NajomniciList.Count(), kOwners - 1);
        ASSERT_EQ(y.VyuctovaniaList.Count(), kOwners - 1);
        for (const Year& year : kYears) {
            if (year.owner == kSimkova)
                continue;
            SCOPED_TRACE(year.meno);
            ASSERT_TRUE(act([&]() { first.selectOwner(year.owner); }));
            const Najomnik& n = *y.NajomniciList.Items(first.ownerIndex(year.owner));
            const Predpis* carried = nullptr;
            for (const auto& b : y.VyuctovaniaList)
                if (b->id == n.id && b->idPor == n.idPor)
                    carried = b.get();
            ASSERT_NE(carried, nullptr);
            EXPECT_EQ(carried->datum, -2026.0);
            EXPECT_NEAR(carried->zostatok, QLocale().toDouble(QString::fromUtf8(year.suma).chopped(2)), 0.005);
            auto* title = first.program().main().findChild<QLabel*>(QStringLiteral("Label37"));
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->text(), QStringLiteral("Vyúčtovanie roku 2026"));
        }
    }
}

} // namespace
