// An administrator's first month with a new association, through the
// program's own windows, and every figure of the file opened again checked
// against values worked out by hand below.
#include "roadchecks.h"
#include "firstmonth.h"
#include "roaddriver.h"
#include "roadprogram.h"

#include "common/model/konstanty.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/text/shortstringlist.h"
#include "common/time/tdatetime.h"
#include "common/model/penaltyrecords.h"
#include "testsupport/fixtures/modelcompare.h"
#include "ypx/model/datafileformat.h"
#include "ypx/model/datafilereader.h"
#include "ypx/model/repairlog.h"
#include "ypx/model/valuechecker.h"
#include "ypx/shell/mainform.h"

#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

namespace {

using road::act;

using road::OwnerEntry;

// SVB Lipová 7: three owners, two in entrance 1 and one in entrance 2; the
// month is January 2026 and today is 10 February.
road::Scenario lipova()
{
    // Amounts, areas and meter states are text with a decimal comma, and the checks on the stored
    // lists expect the converted value: "64,5" must come back as 64.5, the postal code "01001" as
    // 1001 and the code "07" as 7. Changing a figure here means reworking the sums above
    // expectedFigures and the stored values at the end of the test.
    road::Scenario s;
    s.today = QDate(2026, 2, 10);
    s.nazov = QStringLiteral("SVB Lipová 7");
    s.ulica = QStringLiteral("Lipová 7");
    s.mesto = QStringLiteral("Žilina");
    s.psc = QStringLiteral("01001");
    s.rok = 2026;
    s.kod = QStringLiteral("07");
    s.ico = QStringLiteral("42123456");

    OwnerEntry novak;
    novak.meno = QStringLiteral("Ján");
    novak.priezvisko = QStringLiteral("Novák");
    novak.vchod = 1;
    novak.byt = 1;
    novak.podlazie = 1;
    novak.osoby = 2;
    novak.prihlasenyOd = QDate(2012, 3, 1);
    novak.vs = QStringLiteral("101");
    novak.plochaCP = QStringLiteral("64,5");
    novak.plochaUP = QStringLiteral("60");
    novak.podiel = QStringLiteral("30");
    novak.telMobil = QStringLiteral("0905 111 222");
    novak.email = QStringLiteral("jan.novak@example.sk");
    // The first meter states are dated the day before the month starts, so each meter ends up with
    // two readings: here 10 on 31 December and 13,5 on 31 January.
    novak.meraceOd = QDate(2025, 12, 31);
    novak.studena = QStringLiteral("SV-101");
    novak.studenaStav = QStringLiteral("10");
    novak.tepla = QStringLiteral("TV-101");
    novak.teplaStav = QStringLiteral("5");

    // A copy of Novák with the differing fields overwritten. Whatever is not set again stays his:
    // floor 1, entrance 1 and the meter date of 31 December. The checks rely on this, for they
    // expect floor 1 for all three owners.
    OwnerEntry kovacova = novak;
    kovacova.titul = QStringLiteral("Ing.");
    kovacova.meno = QStringLiteral("Mária");
    kovacova.priezvisko = QStringLiteral("Kováčová");
    kovacova.byt = 2;
    kovacova.osoby = 3;
    kovacova.prihlasenyOd = QDate(2018, 6, 15);
    kovacova.vs = QStringLiteral("102");
    kovacova.plochaCP = QStringLiteral("80");
    kovacova.plochaUP = QStringLiteral("75,5");
    kovacova.podiel = QStringLiteral("40");
    kovacova.telMobil = QStringLiteral("0905 333 444");
    kovacova.email = QStringLiteral("maria.kovacova@example.sk");
    kovacova.studena = QStringLiteral("SV-102");
    kovacova.studenaStav = QStringLiteral("20");
    kovacova.tepla = QStringLiteral("TV-102");
    kovacova.teplaStav = QStringLiteral("8");

    // Copied from Novák and not from Kováčová, so her title does not come along. Entrance 2 with
    // flat 1 repeats Novák's flat number, which makes the entrance the only thing that tells the
    // two flats apart.
    OwnerEntry horvath = novak;
    horvath.meno = QStringLiteral("Peter");
    horvath.priezvisko = QStringLiteral("Horváth");
    horvath.vchod = 2;
    horvath.byt = 1;
    horvath.osoby = 1;
    horvath.prihlasenyOd = QDate(2020, 1, 1);
    horvath.vs = QStringLiteral("201");
    horvath.plochaCP = QStringLiteral("52");
    horvath.plochaUP = QStringLiteral("48");
    horvath.podiel = QStringLiteral("30");
    horvath.telMobil = QStringLiteral("0905 555 666");
    horvath.email = QStringLiteral("peter.horvath@example.sk");
    horvath.studena = QStringLiteral("SV-201");
    horvath.studenaStav = QStringLiteral("30");
    horvath.tepla = QStringLiteral("TV-201");
    horvath.teplaStav = QStringLiteral("12");

    // Added in this order; the owner list shows them by entrance and flat.
    s.owners = {kovacova, horvath, novak};
    // Ten places, as in the variable symbols of the statement below. The last three fit the
    // entrance and the two-digit flat: 0000000102 is entrance 1, flat 2, and 0000000201 is
    // entrance 2, flat 1.
    s.maska = QStringLiteral("0000000vbb");
    // The day of the month on which payment is due and the daily rate in percent; they are checked
    // below as Den 15 and Hodnota 0.05.
    s.penale = {QStringLiteral("15"), QStringLiteral("0,05")};

    s.konstantySkupina = QStringLiteral("Ceny");
    // The name ties this constant to the prescription item that gives "Fond opráv" in its last
    // field. That item has no amount of its own, and its stored idKonst must equal the id of this
    // constant.
    s.konstanty = {{QStringLiteral("Fond opráv"), QStringLiteral("0,5")}};
    s.predpisOd = QDate(2026, 1, 1);
    // Each item gives its name, type, an empty field, key, amount and constant. Two items have key
    // "1" and a fixed amount. The middle one has key "UP" and a constant, so its amount differs by
    // owner: 0,5 x 48 = 24,00 for Horváth and 0,5 x 75,5 = 37,75 for Kováčová.
    s.predpis = {{QStringLiteral("Zálohy"),
                  {{QStringLiteral("Správa domu"), QStringLiteral("YPX - Činnosť spoločenstva"), QString(),
                    QStringLiteral("1"), QStringLiteral("6"), QString()},
                   {QStringLiteral("Fond opráv"), QStringLiteral("FO - Fond opráv domu"), QString(),
                    QStringLiteral("UP"), QString(), QStringLiteral("Fond opráv")},
                   {QStringLiteral("Odmena výboru"), QStringLiteral("S - Stála platba"), QString(),
                    QStringLiteral("1"), QStringLiteral("1,5"), QString()}}}};

    // The leading number is an index into s.owners as filled above, not the row of the sorted
    // owner list: 0 is Kováčová, 1 Horváth, 2 Novák. The statement, the meter states and
    // prehladOwner count the same way, so reordering s.owners means renumbering them all.
    s.platby = {{2, QDate(2026, 1, 12), QStringLiteral("37,50")}};
    s.vypisOd = QDate(2026, 1, 1);
    s.vypisDo = QDate(2026, 1, 31);
    // Statement amounts are whole cents, unlike the text amounts elsewhere: 4525 is 45,25. The two
    // lines make the two kinds of penalty: the full prescription paid after the 15th, and a part
    // of it paid before the 15th with the rest left open.
    s.vypis = {{0, QStringLiteral("0000000102"), 4525, QDate(2026, 1, 20), QStringLiteral("KOVACOVA ZALOHA 1")},
               {1, QStringLiteral("0000000201"), 2000, QDate(2026, 1, 14), QStringLiteral("HORVATH ZALOHA 1")}};
    s.odpocet = QDate(2026, 1, 31);
    s.odpocetPoznamka = QStringLiteral("Odpis január");
    // Cold water first, then warm. Each state is higher than the owner's first one, for example
    // Kováčová's 20 to 26 and 8 to 11,25.
    s.stavy = {{2, QStringLiteral("13,5"), QStringLiteral("7")},
               {0, QStringLiteral("26"), QStringLiteral("11,25")},
               {1, QStringLiteral("32"), QStringLiteral("13")}};
    s.prehladOwner = 0;
    return s;
}

// The saved file, read on its own, holds what the program had open.
void expectSavedAsOpen(const QString& fileName, const YpxModel& open)
{
    QFile file(fileName);
    // A failed ASSERT leaves only this function, so the caller has to wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    RepairLog log;
    const ValueChecker checker;
    DataFileReadResult read = DataFileReader(datafile::kOpen, -1.0, open, log, checker).read(file.readAll());
    ASSERT_EQ(read.status, DataFileReadResult::Status::Ok) << read.damage.toStdString();
    ASSERT_TRUE(read.model);
    // A file that reads with status Ok can still have entries in the repair log. A freshly saved
    // file must give no cause to show it.
    EXPECT_FALSE(log.shouldShow()) << log.entries().join(u'\n').toStdString();
    const YpxModel& saved = *read.model;
    fixtures::expectSameAssociation(open.ypx, saved.ypx);
    // Both counts must agree before the loop, which uses one index for owners and accounts in both
    // models.
    ASSERT_EQ(saved.NajomniciList.Count(), open.NajomniciList.Count());
    ASSERT_EQ(saved.PlatbyList.Count(), open.PlatbyList.Count());
    for (int i = 0; i < open.NajomniciList.Count(); ++i) {
        SCOPED_TRACE(testing::Message() << "owner " << i);
        fixtures::expectSameOwner(*open.NajomniciList.Items(i), *saved.NajomniciList.Items(i));
        fixtures::expectSameAccount(*open.PlatbyList.Items(i), *saved.PlatbyList.Items(i));
    }
    fixtures::expectSectionsEqual(open, saved);
}

QString label(const road::FirstMonth& road, const char* name)
{
    auto* l = road.program().main().findChild<QLabel*>(QString::fromLatin1(name));
    // A missing label gives a text naming it instead of a null pointer, so the comparison fails
    // with the label's name in the message and the remaining checks still run.
    return l ? l->text() : QStringLiteral("<no label %1>").arg(QString::fromLatin1(name));
}

// The month view's rows below the heading: date, amount, purpose.
QStringList paymentRows(const road::FirstMonth& road)
{
    auto* grid = road.program().main().findChild<QTableWidget*>(QStringLiteral("TabPlatby"));
    QStringList rows;
    // Row 0 is the heading. Without the table the condition is false at once and the list stays
    // empty, which then differs from the expected January rows.
    for (int r = 1; grid && r < grid->rowCount(); ++r) {
        // A row counts as a payment only if its date cell has text; blank rows of the grid are
        // passed over. A row with a date is expected to have its amount and purpose cells too.
        if (!grid->item(r, 1) || grid->item(r, 1)->text().isEmpty())
            continue;
        rows << QStringList{grid->item(r, 1)->text(), grid->item(r, 2)->text(), grid->item(r, 3)->text()}.join(
            QStringLiteral(" | "));
    }
    return rows;
}

// What one owner's card and January's month view must show, worked out by
// hand from what the road entered.
struct Figures {
    int owner;  // in the scenario
    const char* meno;
    const char* id;
    const char* vchod;
    const char* byt;
    const char* vs;
    const char* cp;
    const char* up;
    const char* tenure;
    // The penalty as the card shows it, rounded to cents: 0,113125 becomes 0,11 and 0,1495 becomes
    // 0,15. The unrounded values are checked in the stored penalty list.
    const char* penale;
    QStringList january;
    // January's payments, its prescription and the first less the second: for Horváth 20,00 -
    // 31,50 = -11,50.
    const char* spolu;
    const char* predpis;
    const char* rozdiel;
    // The same three figures for the whole year. Only January has been paid, so Kováčová's
    // difference is 45,25 - 543,00 = -497,75.
    const char* rSpolu;
    const char* rPredpis;
    const char* rRozdiel;
};

// The purpose expected on all three payments, the one entered by hand and the two imported. The
// statement's own texts, such as "KOVACOVA ZALOHA 1", must not appear in its place.
const QString kPodlaPredpisu = QStringLiteral("Platba podľa predpisu");

// Monthly prescription: Správa domu 6,00 + Fond opráv 0,50 per m2 of the
// floor area (the constant, key UP) + Odmena výboru 1,50:
//   Novák     6,00 + 0,50 x 60,00 + 1,50 = 37,50, a year 450,00
//   Kováčová  6,00 + 0,50 x 75,50 + 1,50 = 45,25, a year 543,00
//   Horváth   6,00 + 0,50 x 48,00 + 1,50 = 31,50, a year 378,00
//
// Penalties, due on the 15th, 0,05 % a day, today 10 February:
//   Novák paid 37,50 on 12 January: in time, none.
//   Kováčová paid 45,25 on 20 January, 5 days late:
//     45,25 x 0,05 x 5 x 0,01 = 0,113125.
//   Horváth paid 20,00 on 14 January; 11,50 still open from 15 January to
//   today, 26 days: 11,50 x 0,05 x 26 x 0,01 = 0,1495.
std::vector<Figures> expectedFigures()
{
    // Listed by entrance and flat, while the first number is still the scenario index, hence 2, 0,
    // 1. The middle digits of the identifier start with the flat and end with the entrance:
    // Kováčová, flat 2 in entrance 1, has 020101, stored as the number 20101. A zero difference is
    // expected as "0 €", without decimals.
    return {
        {2, "Ján Novák", "07-010101-001", "1", "1", "101", "64,50", "60,00", "Ján Novák používa byt od 1.3.2012",
         "0,00 €", {QStringLiteral("12.1.2026 | 37,5 | ") + kPodlaPredpisu}, "37,50 €", "37,50 €", "0 €",
         "37,50 €", "450,00 €", "-412,50 €"},
        {0, "Mária Kováčová", "07-020101-001", "1", "2", "102", "80,00", "75,50",
         "Mária Kováčová používa byt od 15.6.2018", "0,11 €",
         {QStringLiteral("20.1.2026 | 45,25 | ") + kPodlaPredpisu}, "45,25 €", "45,25 €", "0 €", "45,25 €",
         "543,00 €", "-497,75 €"},
        {1, "Peter Horváth", "07-010102-001", "2", "1", "201", "52,00", "48,00",
         "Peter Horváth používa byt od 1.1.2020", "0,15 €", {QStringLiteral("14.1.2026 | 20 | ") + kPodlaPredpisu},
         "20,00 €", "31,50 €", "-11,50 €", "20,00 €", "378,00 €", "-358,00 €"},
    };
}

class FirstMonthTest : public ::testing::Test {
protected:
    // Fresh for each test and removed with the fixture. The road is a local of the test body, so
    // it is destroyed before the folder its files lie in.
    QTemporaryDir folder;
};

// The road runs in two halves so that the saved file can be compared with the data still open in
// the program. After the reopening, the same figures are checked three ways: on the labels and
// lists of the main window, in the overview the road kept, and in the stored lists.
TEST_F(FirstMonthTest, EveryFigureOfTheReopenedFileIsWhatTheMonthGives)
{
    const road::Scenario scenario = lipova();
    road::FirstMonth road(scenario, folder.path());
    ASSERT_TRUE(act([&road]() { road.untilSaved(); }));
    {
        SCOPED_TRACE("step 'save': the file read back against the open data");
        // This has to come before closeAndReopen, while the program that wrote the file still
        // holds the data to compare with.
        ASSERT_NO_FATAL_FAILURE(expectSavedAsOpen(road.fileName(), road.program().model()));
    }
    ASSERT_TRUE(act([&road]() { road.closeAndReopen(); }));
    // Both references are taken only now, because the reopening puts a new program in the place of
    // the old one; references taken earlier would point into the closed one.
    const YpxModel& m = road.program().model();
    TMainForm& main = road.program().main();

    {
        SCOPED_TRACE("step 'owner card' of the reopened file");
        // Fatal, because the stored list checks further down read the owners at positions 0 to 2.
        ASSERT_EQ(m.NajomniciList.Count(), 3);
        EXPECT_EQ(label(road, "LMenoYpx"), "SVB Lipová 7");
        EXPECT_EQ(label(road, "LRokPlatn"), "2026");
        for (const Figures& f : expectedFigures()) {
            SCOPED_TRACE(f.meno);
            // Selecting the owner comes first, since every label read below shows the currently
            // selected owner.
            ASSERT_TRUE(act([&]() { road.selectOwner(f.owner); }));
            EXPECT_EQ(label(road, "MenoNaj"), QString::fromUtf8(f.meno));
            EXPECT_EQ(label(road, "IDCislo"), QString::fromUtf8(f.id));
            EXPECT_EQ(label(road, "LVchod"), QString::fromUtf8(f.vchod));
            EXPECT_EQ(label(road, "LByt"), QString::fromUtf8(f.byt));
            EXPECT_EQ(label(road, "LPoschodie"), "1");
            EXPECT_EQ(label(road, "LVS"), QString::fromUtf8(f.vs));
            EXPECT_EQ(label(road, "CP"), QString::fromUtf8(f.cp));
            EXPECT_EQ(label(road, "UP"), QString::fromUtf8(f.up));
            EXPECT_EQ(label(road, "LDateStav"), QString::fromUtf8(f.tenure));
            EXPECT_EQ(label(road, "PoplOmesk"), QString::fromUtf8(f.penale));
            EXPECT_EQ(label(road, "UsedPeriod"), "Obdobie výpočtu 01 - 12/2026");
        }
    }
    {
        SCOPED_TRACE("step 'month view' of January");
        for (const Figures& f : expectedFigures()) {
            SCOPED_TRACE(f.meno);
            ASSERT_TRUE(act([&]() {
                // Owner first, then the month. Item 0 is January, and the click goes to the
                // viewport because visualItemRect gives its rectangle in viewport coordinates.
                road.selectOwner(f.owner);
                auto& months = road::find<QListWidget>(main, QStringLiteral("Mesiac"));
                QTest::mouseClick(months.viewport(), Qt::LeftButton, Qt::NoModifier,
                                  months.visualItemRect(months.item(0)).center());
            }));
            EXPECT_EQ(label(road, "Label15"), "Január");
            EXPECT_EQ(paymentRows(road), f.january);
            EXPECT_EQ(label(road, "Spolu"), QString::fromUtf8(f.spolu));
            EXPECT_EQ(label(road, "LPredpis"), QString::fromUtf8(f.predpis));
            EXPECT_EQ(label(road, "Rozdiel"), QString::fromUtf8(f.rozdiel));
            EXPECT_EQ(label(road, "RSpolu"), QString::fromUtf8(f.rSpolu));
            EXPECT_EQ(label(road, "RPredpis"), QString::fromUtf8(f.rPredpis));
            EXPECT_EQ(label(road, "RRozdiel"), QString::fromUtf8(f.rRozdiel));
            EXPECT_EQ(label(road, "Label37"), "Vyúčtovanie neexistuje");
        }
    }
    {
        SCOPED_TRACE("step 'account overview'");
        // These values come from what the road recorded when it had the overview open, not from
        // widgets of the reopened program.
        const road::OverviewSeen& seen = road.overview();
        EXPECT_EQ(seen.owner, "07-020101-001 Kováčová");
        // January and February are due by today: 2 x 45,25 = 90,50, of
        // which 45,25 came.
        EXPECT_EQ(seen.sums.value("Label11"), "Aktuálne obdobie: 01 - 02/2026");
        EXPECT_EQ(seen.sums.value("LNajPredpis"), "90,50 €");
        EXPECT_EQ(seen.sums.value("LNajPrijate"), "45,25 €");
        EXPECT_EQ(seen.sums.value("Label19"), "Nedoplatok na platbách");
        // The difference carries no sign here; the text in Label19 tells that it is an arrear.
        EXPECT_EQ(seen.sums.value("LNajRozdiel"), "45,25 €");
        ASSERT_GE(seen.rows.size(), 2);
        // The month has a heading row of its own with the other four cells empty, and its payments
        // follow with the first cell empty. Dates here have two-digit days and months, 20.01.2026,
        // where the month view shows 20.1.2026.
        EXPECT_EQ(seen.rows[0], "Január |  |  |  | ");
        EXPECT_EQ(seen.rows[1], " | 1 | 20.01.2026 | 45,25 | " + kPodlaPredpisu);
    }
    {
        SCOPED_TRACE("step 'stored lists'");
        const TYpx& y = m.ypx;
        EXPECT_EQ(y.nazov, "SVB Lipová 7");
        // The scenario gives a single name, and it is expected in both the short and the full
        // field.
        EXPECT_EQ(y.nazovPlny, "SVB Lipová 7");
        EXPECT_EQ(y.ulica, "Lipová 7");
        EXPECT_EQ(y.mesto, "Žilina");
        EXPECT_EQ(y.psc, 1001);
        EXPECT_EQ(y.rok, 2026);
        EXPECT_EQ(y.kod, 7);
        EXPECT_EQ(y.ico, "42123456");
        EXPECT_EQ(y.hlavnaMena, 1);
        EXPECT_TRUE(y.poplatky);
        EXPECT_EQ(y.priradenie, 0);
        ASSERT_TRUE(y.masky);
        // maska is an index into the list of masks, so it must not be negative before it is used
        // on the next line.
        ASSERT_GE(y.maska, 0);
        EXPECT_EQ(y.masky->polozky()[std::size_t(y.maska)], "0000000vbb");

        // The table of constants.
        ASSERT_TRUE(m.konstanty);
        ASSERT_EQ(m.konstanty->skupiny.size(), 1u);
        EXPECT_EQ(m.konstanty->skupiny[0].nazov, "Ceny");
        ASSERT_EQ(m.konstanty->skupiny[0].konstanty.size(), 1u);
        // Kept for the owner loop below, where the id of this constant is compared with idKonst of
        // the prescription item.
        const Konstanta& fond = m.konstanty->skupiny[0].konstanty[0];
        EXPECT_EQ(fond.nazov, "Fond opráv");
        EXPECT_DOUBLE_EQ(fond.hodnota, 0.5);

        // By entrance and flat: Novák, Kováčová, Horváth.
        struct Owner {
            const char* priezvisko;
            int vchod, byt, osoby;
            float cp, up, podiel;
            QDate od;
            double fondOprav, mesacne;
        };
        // The areas and the share are float as in the stored owner and are compared with
        // EXPECT_FLOAT_EQ; the amounts are double. The last two numbers are the area times 0,5 and
        // the whole month: 75,5 x 0,5 = 37,75, and 6 + 37,75 + 1,5 = 45,25.
        const Owner owners[] = {{"Novák", 1, 1, 2, 64.5f, 60.0f, 30.0f, QDate(2012, 3, 1), 30.0, 37.5},
                                {"Kováčová", 1, 2, 3, 80.0f, 75.5f, 40.0f, QDate(2018, 6, 15), 37.75, 45.25},
                                {"Horváth", 2, 1, 1, 52.0f, 48.0f, 30.0f, QDate(2020, 1, 1), 24.0, 31.5}};
        // The index is the position in both the owner list and the account list, and must also
        // equal the stored pozicia.
        for (int i = 0; i < 3; ++i) {
            const Owner& e = owners[i];
            SCOPED_TRACE(e.priezvisko);
            const Najomnik& n = *m.NajomniciList.Items(i);
            EXPECT_EQ(n.priezvisko, QString::fromUtf8(e.priezvisko));
            EXPECT_EQ(n.vchod, e.vchod);
            EXPECT_EQ(n.cisloBytu, e.byt);
            EXPECT_EQ(n.podlazie, 1);
            EXPECT_EQ(n.pozicia, i);
            // The number of persons was entered once and must fill all twelve months.
            for (int month = 0; month < 12; ++month)
                EXPECT_EQ(n.osoby[std::size_t(month)], e.osoby) << month;
            EXPECT_FLOAT_EQ(n.plochaCP, e.cp);
            EXPECT_FLOAT_EQ(n.plochaUP, e.up);
            EXPECT_FLOAT_EQ(n.podielVP, e.podiel);
            EXPECT_EQ(n.prihlasenyOd, tdate::fromQDate(e.od));
            // No date of leaving was entered, which is stored as -1.
            EXPECT_EQ(n.odhlasenyK, -1.0);
            const Platba& account = *m.PlatbyList.Items(i);
            EXPECT_EQ(account.id, n.id);
            for (const PlatbaMesiac& month : account.mesiace) {
                EXPECT_DOUBLE_EQ(month.predpis, e.mesacne);
                // Every month carries the date from which the prescription is valid, 1 January,
                // and not a date of its own.
                EXPECT_EQ(month.datum, tdate::fromQDate(QDate(2026, 1, 1)));
            }
            // One prescription each, with the owner's own amounts.
            std::vector<const Predpis*> prescriptions;
            // Prescriptions are matched by the pair id and idPor, so their order in the list does
            // not matter. Exactly one must be found before it is dereferenced: none or a duplicate
            // ends the test.
            for (const auto& p : m.PredpisyList)
                if (p->id == n.id && p->idPor == n.idPor)
                    prescriptions.push_back(p.get());
            ASSERT_EQ(prescriptions.size(), 1u);
            const Predpis& p = *prescriptions[0];
            EXPECT_EQ(p.datum, tdate::fromQDate(QDate(2026, 1, 1)));
            EXPECT_DOUBLE_EQ(p.celkom, e.mesacne);
            ASSERT_EQ(p.skupiny.size(), 1u);
            EXPECT_EQ(p.skupiny[0].nazov, "Zálohy");
            ASSERT_EQ(p.skupiny[0].polozky.size(), 3u);
            const PolozkaPredpisu& sprava = p.skupiny[0].polozky[0];
            EXPECT_EQ(sprava.nazov, "Správa domu");
            EXPECT_EQ(sprava.typ, 7);
            EXPECT_EQ(sprava.kluc, 1);
            // An item with a fixed amount refers to no constant, which is stored as -1.
            EXPECT_EQ(sprava.idKonst, -1);
            EXPECT_DOUBLE_EQ(sprava.suma, 6.0);
            const PolozkaPredpisu& fondOprav = p.skupiny[0].polozky[1];
            EXPECT_EQ(fondOprav.nazov, "Fond opráv");
            EXPECT_EQ(fondOprav.text, "UP");
            EXPECT_EQ(fondOprav.typ, 6);
            // The key "UP" is kept twice, as text and as the number -2; a key of "1" is stored as
            // 1.
            EXPECT_EQ(fondOprav.kluc, -2);
            EXPECT_EQ(fondOprav.idKonst, fond.id);
            EXPECT_DOUBLE_EQ(fondOprav.suma, e.fondOprav);
            const PolozkaPredpisu& odmena = p.skupiny[0].polozky[2];
            EXPECT_EQ(odmena.nazov, "Odmena výboru");
            EXPECT_EQ(odmena.typ, 1);
            EXPECT_EQ(odmena.kluc, 1);
            EXPECT_DOUBLE_EQ(odmena.suma, 1.5);
        }
        auto rows = [&m](int i) {
            QStringList texts;
            // QString::arg writes numbers with a decimal point and no trailing zeros, so the
            // expected texts have 37.5 and 20 where the windows show 37,50 and 20,00. The purpose
            // goes in last, so nothing in it can be taken for a place marker.
            for (const PlatbaLine& r : m.PlatbyList.Items(i)->platby)
                texts << QStringLiteral("%1 %2 %3 %4").arg(r.mesiac).arg(tdate::format(r.datum)).arg(r.suma).arg(r.popis);
            return texts;
        };
        EXPECT_EQ(rows(0), QStringList{"1 12.1.2026 37.5 " + kPodlaPredpisu});
        EXPECT_EQ(rows(1), QStringList{"1 20.1.2026 45.25 " + kPodlaPredpisu});
        EXPECT_EQ(rows(2), QStringList{"1 14.1.2026 20 " + kPodlaPredpisu});

        // The rule and its one case.
        ASSERT_TRUE(m.omesk);
        ASSERT_EQ(m.omesk->DefCount(), 1);
        EXPECT_EQ(m.omesk->DefNastavenie(0).Den, 15);
        EXPECT_DOUBLE_EQ(m.omesk->DefNastavenie(0).Hodnota, 0.05);
        ASSERT_TRUE(m.omeskList);
        // Two cases: Kováčová's late payment and Horváth's open remainder. Novák paid in time and
        // has none, and February's due day, the 15th, lies after today.
        ASSERT_EQ(m.omeskList->Count(), 2);
        const TEvPoplOmesk& late = m.omeskList->Items(0);
        EXPECT_EQ(uint32_t(late.IDcislo), m.NajomniciList.Items(1)->id);
        EXPECT_EQ(late.Splatnost, tdate::fromQDate(QDate(2026, 1, 15)));
        EXPECT_EQ(late.DatumOd, tdate::fromQDate(QDate(2026, 1, 15)));
        // A positive date is the day the debt was settled. For a debt still open the same field
        // holds the negated date up to which the penalty is counted, as in the second case below.
        EXPECT_EQ(late.Vyrovnane, tdate::fromQDate(QDate(2026, 1, 20)));
        EXPECT_DOUBLE_EQ(late.SumaPredpis, 45.25);
        // The amount paid by the due day: nothing for Kováčová, so the penalty runs on the whole
        // 45,25. Horváth had paid 20 by then, which leaves 31,5 - 20 = 11,5.
        EXPECT_DOUBLE_EQ(late.SumaZaplatene, 0.0);
        // The stored penalty is not rounded; the tolerance is far below a cent, so a value rounded
        // to 0,11 would fail.
        EXPECT_NEAR(late.Poplatok, 0.113125, 1e-9);
        const TEvPoplOmesk& open = m.omeskList->Items(1);
        EXPECT_EQ(uint32_t(open.IDcislo), m.NajomniciList.Items(2)->id);
        EXPECT_EQ(open.DatumOd, tdate::fromQDate(QDate(2026, 1, 15)));
        EXPECT_EQ(open.Vyrovnane, -tdate::fromQDate(QDate(2026, 2, 10))) << "open until today";
        EXPECT_DOUBLE_EQ(open.SumaPredpis, 31.5);
        EXPECT_DOUBLE_EQ(open.SumaZaplatene, 20.0);
        EXPECT_NEAR(open.Poplatok, 0.1495, 1e-9);

        // The meters fitted with the flats, with their first readings.
        ASSERT_EQ(m.VodaList.Count(), 3);
        QStringList readings;
        for (const auto& water : m.VodaList)
            for (const TMeracStav& r : water->stavy)
                readings << QStringLiteral("%1 %2 %3 %4 %5 %6")
                                .arg(water->id)
                                .arg(r.cislo)
                                .arg(r.medium)
                                .arg(tdate::format(r.datum))
                                .arg(r.stav)
                                .arg(r.druh);
        // Sorting makes the check independent of the order of flats and meters in the list. The
        // order is that of text and not of time: "31.1.2026" comes before "31.12.2025", and the
        // expected list must be written the same way.
        readings.sort();
        // Twelve lines: three flats, two meters each, two readings per meter. The number after the
        // meter is 1 for cold and 2 for warm water; the last one is 1 for the first state and 2
        // for the January reading.
        EXPECT_EQ(readings, (QStringList{"10101 SV-101 1 31.1.2026 13.5 2", "10101 SV-101 1 31.12.2025 10 1",
                                         "10101 TV-101 2 31.1.2026 7 2", "10101 TV-101 2 31.12.2025 5 1",
                                         "10102 SV-201 1 31.1.2026 32 2", "10102 SV-201 1 31.12.2025 30 1",
                                         "10102 TV-201 2 31.1.2026 13 2", "10102 TV-201 2 31.12.2025 12 1",
                                         "20101 SV-102 1 31.1.2026 26 2", "20101 SV-102 1 31.12.2025 20 1",
                                         "20101 TV-102 2 31.1.2026 11.25 2", "20101 TV-102 2 31.12.2025 8 1"}));
    }
}

} // namespace
