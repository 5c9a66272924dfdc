// The example association's year as an administrator walks it through the
// program's own windows: payments typed into the payment dialog (part of a
// month, the rest in the next month, the month exact, more than asked), the
// owner card's month and year figures and late fees after each, the account
// overview and its print-out. Every figure is worked out by hand beside it.
#include "exampleyear.h"
#include "roadchecks.h"
#include "roadscenario.h"
#include "roaddriver.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "common/platform/wincolor.h"
#include "common/ui/filedialogs.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/printout/pdftext.h"
#include "ypx/shell/mainform.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QRadioButton>
#include <QComboBox>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

#include <algorithm>
#include <initializer_list>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using road::act;

using road::sk;

QStringList pdfLines(const QString& file)
{
    return pdftext::textLines(pdftext::read(file));
}

// Each wanted line is a whole line of the print-out; a missing one is named
// with the print-out beside it.
void expectLines(const QStringList& lines, std::initializer_list<const char*> wanted)
{
    for (const char* line : wanted)
        EXPECT_TRUE(lines.contains(sk(line))) << line << "\n" << lines.join(QLatin1Char('\n')).toStdString();
}

// Each wanted text stands within a line of the print-out.
void expectLinesHolding(const QStringList& lines, std::initializer_list<const char*> wanted)
{
    for (const char* line : wanted)
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(sk(line)); }))
            << line << "\n" << lines.join(QLatin1Char('\n')).toStdString();
}

// What the card shows of one month and of the year.
struct CardMonth {
    int month;
    const char* spolu;
    const char* predpis;
    const char* rozdiel;
    bool red;
};

// Peter Horváth, flat 1/3: 48,7 m2 and one person, so a month asks
// 0,80 x 48,7 = 38,96 + 11,50 + 7,80 + 1,20 + 0,50 x 48,7 = 24,35 + 6,00 =
// 89,81 €. The example has him pay January to September on the 10th and
// nothing after. The walk adds: 40,00 on 20 October (part of October, late),
// 49,81 on 3 November (the rest of October, paid in November), 89,81 on
// 10 November (November, in time) and 100,00 on 10 December (10,19 more than
// December asks).
TEST_F(ExampleYear, PaymentsOfAnOwnerAsTheCardTheFeesAndTheAccountOverviewShowThem)
{
    const int horvath = ownerIndex(1, 3, sk("Horváth"));
    ASSERT_GE(horvath, 0);
    ASSERT_TRUE(act([&]() { select(horvath); }));

    // Before: October unpaid; the year 12 x 89,81 = 1 077,72 asked, 9 x
    // 89,81 = 808,29 paid, 269,43 short. Fees (0,05 % of the unpaid advance
    // a day from the 15th, today held at 28 December): October 74 days,
    // November 43, December 13: 89,81 x 0,0005 x 130 = 5,83765.
    ASSERT_TRUE(act([&]() { month(10); }));
    EXPECT_EQ(label("Spolu"), sk("0,00 €"));
    EXPECT_EQ(label("LPredpis"), sk("89,81 €"));
    EXPECT_EQ(label("Rozdiel"), sk("-89,81 €"));
    EXPECT_EQ(label("RPredpis"), sk("1077,72 €"));
    EXPECT_EQ(label("RSpolu"), sk("808,29 €"));
    EXPECT_EQ(label("RRozdiel"), sk("-269,43 €"));
    EXPECT_EQ(label("PoplOmesk").left(8), sk("5,84 €"));

    const struct {
        QDate day;
        const char* amount;
    } payments[] = {{QDate(2026, 10, 20), "40,00"},
                    {QDate(2026, 11, 3), "49,81"},
                    {QDate(2026, 11, 10), "89,81"},
                    {QDate(2026, 12, 10), "100,00"}};
    for (const auto& p : payments)
        ASSERT_TRUE(act([&]() { pay(p.day, sk(p.amount)); })) << p.amount;

    // The month view counts a payment in the month of its day: October has
    // the 40,00; November the rest of October and November's advance,
    // 139,62, 49,81 more than November asks; December 10,19 more.
    const CardMonth months[] = {{10, "40,00 €", "89,81 €", "-49,81 €", true},
                                {11, "139,62 €", "89,81 €", "49,81 €", false},
                                {12, "100,00 €", "89,81 €", "10,19 €", false},
                                {9, "89,81 €", "89,81 €", "0 €", false}};
    for (const CardMonth& c : months) {
        SCOPED_TRACE(c.month);
        ASSERT_TRUE(act([&]() { month(c.month); }));
        EXPECT_EQ(label("Spolu"), sk(c.spolu));
        EXPECT_EQ(label("LPredpis"), sk(c.predpis));
        EXPECT_EQ(label("Rozdiel"), sk(c.rozdiel));
        // The year: 808,29 + 40,00 + 49,81 + 89,81 + 100,00 = 1 087,91
        // against 1 077,72: 10,19 over.
        EXPECT_EQ(label("RSpolu"), sk("1087,91 €"));
        EXPECT_EQ(label("RPredpis"), sk("1077,72 €"));
        EXPECT_EQ(label("RRozdiel"), sk("10,19 €"));
    }

    // The fees now: October's 89,81 unpaid from 15 to 20 October (5 days),
    // its remaining 49,81 from 20 October to 3 November (14 days); November
    // and December paid in time: 89,81 x 0,0005 x 5 + 49,81 x 0,0005 x 14 =
    // 0,224525 + 0,34867 = 0,573195.
    EXPECT_EQ(label("PoplOmesk").left(8), sk("0,57 €"));

    // The penalty details list the two cases with those figures: due,
    // prescribed, paid, unpaid, settled on, days, rate, fee, discount, total.
    QStringList cases;
    QString total;
    ASSERT_TRUE(act([&]() {
        road::withModal(
            QStringLiteral("OmeskForm"), [this]() { road::command(main(), QStringLiteral("Poplatkyzomekania1")); },
            [&](QWidget& form) {
                const auto& grid = road::find<QTableWidget>(form, QStringLiteral("TabPrehlad"));
                for (int r = 1; r < grid.rowCount(); ++r) {
                    QStringList cells;
                    for (int c = 1; c < grid.columnCount(); ++c)
                        cells << (grid.item(r, c) ? grid.item(r, c)->text() : QString());
                    cases << cells.join(QLatin1Char(' '));
                }
                total = road::find<QLabel>(form, QStringLiteral("LSpolu")).text();
                form.close();
            });
    }));
    EXPECT_EQ(cases, (QStringList{QStringLiteral("15.10.2026 89,81 0 -89,81 20.10.2026 5 0,05 0,22 0,00 0,22"),
                                  QStringLiteral("15.10.2026 89,81 40 -49,81 03.11.2026 14 0,05 0,35 0,00 0,35")}));
    EXPECT_EQ(total, sk("0,57€"));

    // The account overview of the year to today: 1 077,72 asked, 1 087,91
    // received, 10,19 over; no billing of 2025.
    mesgo::ScriptedDialogs dialogs;
    QTemporaryDir printed;
    const QString pdf = printed.filePath(QStringLiteral("vypis.pdf"));
    QMap<QString, QString> overview;
    ASSERT_TRUE(act([&]() {
        road::withModal(
            QStringLiteral("PlForm"), [this]() { road::command(main(), QStringLiteral("Prehadtu1")); },
            [&](QWidget& form) {
                auto& owners = road::find<QListWidget>(form, QStringLiteral("CBMeno"));
                road::require(owners.currentItem() != nullptr, QStringLiteral("the overview names no owner"));
                overview[QStringLiteral("owner")] = owners.currentItem()->text();
                for (const char* name : {"Label11", "LNajPredpis", "LNajPrijate", "Label19", "LNajRozdiel", "Label2",
                                         "LVyuctPredpis", "LVyuctPrij", "LVyuctRozdiel"})
                    overview[QString::fromLatin1(name)] = road::find<QLabel>(form, QString::fromLatin1(name)).text();
                filedialogs::Scripted files;
                files.choose(pdf);
                road::click(form, QStringLiteral("BtPrint"));
                road::click(form, QStringLiteral("BtStorno"));
            });
    }));
    EXPECT_TRUE(overview.value("owner").endsWith(sk("Horváth")));
    EXPECT_EQ(overview.value("Label11"), sk("Aktuálne obdobie: 01 - 12/2026"));
    EXPECT_EQ(overview.value("LNajPredpis"), sk("1077,72 €"));
    EXPECT_EQ(overview.value("LNajPrijate"), sk("1087,91 €"));
    EXPECT_EQ(overview.value("Label19"), sk("Preplatok na platbách"));
    EXPECT_EQ(overview.value("LNajRozdiel"), sk("10,19 €"));
    EXPECT_EQ(overview.value("Label2"), sk("Vyúčtovanie"));
    EXPECT_EQ(overview.value("LVyuctRozdiel"), sk("0,00 €"));

    // Its print-out: the same sums for the whole year.
    const pdftext::Document statement = pdftext::read(pdf);
    ASSERT_TRUE(statement.loaded);
    expectLinesHolding(pdftext::textLines(statement), {"Predpisané platby : 1077,72 €", "Prijaté platby : 1087,91 €",
                                              "Preplatok na platbách : 10,19 €"});
}


// Horváth's payment of the next January typed into the 2026 data: a row keeps
// only its month, so it would count as January 2026 paid (179,62 instead of
// 89,81, the year 898,10 instead of 808,29, his fees 6,11 instead of 5,84).
// The dialog asks first, Enter recording nothing; a payment of 2025 it
// refuses. Said "Áno", it is January's as the question told.
TEST_F(ExampleYear, APaymentOfAnotherYearIsAskedOrRefusedNeverBookedSilently)
{
    const int horvath = ownerIndex(1, 3, sk("Horváth"));
    ASSERT_GE(horvath, 0);
    ASSERT_TRUE(act([&]() { select(horvath); }));
    const auto expectJanuary = [&](const char* paid, const char* difference, const char* year, const char* fees) {
        ASSERT_TRUE(act([&]() { month(1); }));
        EXPECT_EQ(label("Spolu"), sk(paid));
        EXPECT_EQ(label("LPredpis"), sk("89,81 €"));
        EXPECT_EQ(label("Rozdiel"), sk(difference));
        EXPECT_EQ(label("RSpolu"), sk(year));
        EXPECT_EQ(label("PoplOmesk").left(8), sk(fees));
    };
    expectJanuary("89,81 €", "0 €", "808,29 €", "5,84 €");

    mesgo::ScriptedDialogs dialogs;
    ASSERT_TRUE(act([&]() {
        road::withModal(
            QStringLiteral("Platby"), [this]() { road::command(main(), QStringLiteral("Zapsaplatbu1")); },
            [&](QWidget& dialog) {
                for (const QDate& day : {QDate(2027, 1, 5), QDate(2025, 12, 31)}) {
                    road::pickDate(dialog, QStringLiteral("Date"), day);
                    road::choose(dialog, QStringLiteral("Komentar"), model().plText[0]);
                    road::typeCombo(dialog, QStringLiteral("Suma"), QStringLiteral("89,81"));
                    road::click(dialog, QStringLiteral("BtOk"));
                    road::require(dialog.isVisible(), QStringLiteral("the dialog closed on %1").arg(day.toString()));
                }
                road::click(dialog, QStringLiteral("BtStorno"));
            });
    }));
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[0].caption, sk("Upozornenie!"));
    EXPECT_EQ(dialogs.shown()[0].text,
              sk("Dátum platby 5.1.2027 nie je v roku 2026, za ktorý sú vedené údaje.\n\nV týchto údajoch sa platba "
                 "zaradí do mesiaca január 2026 a započíta sa medzi jeho platby; do údajov roku 2027 ju prenesie "
                 "prechod do nového roka s voľbou „Platby patriace na rok 2027“.\n\nZapísať platbu aj tak?"));
    EXPECT_EQ(dialogs.shown()[0].enter, mesgo::DefaultAnswer::No);
    EXPECT_EQ(dialogs.shown()[1].caption, sk("Chyba"));
    EXPECT_EQ(dialogs.shown()[1].text,
              sk("Dátum platby 31.12.2025 nie je v roku 2026, za ktorý sú vedené údaje. Zapíšte ju do údajov jej roka "
                 "alebo opravte dátum. Platba sa nezapísala."));
    expectJanuary("89,81 €", "0 €", "808,29 €", "5,84 €");

    // "Áno": January 2026 now holds 89,81 + 89,81 = 179,62, 89,81 over; the
    // year 808,29 + 89,81 = 898,10.
    mesgo::ScriptedDialogs yes;
    yes.answer(mesgo::kYes);
    ASSERT_TRUE(act([&]() {
        road::withModal(
            QStringLiteral("Platby"), [this]() { road::command(main(), QStringLiteral("Zapsaplatbu1")); },
            [&](QWidget& dialog) {
                road::pickDate(dialog, QStringLiteral("Date"), QDate(2027, 1, 5));
                road::choose(dialog, QStringLiteral("Komentar"), model().plText[0]);
                road::typeCombo(dialog, QStringLiteral("Suma"), QStringLiteral("89,81"));
                road::click(dialog, QStringLiteral("BtOk"));
            });
    }));
    ASSERT_EQ(yes.shown().size(), 1u);
    ASSERT_TRUE(act([&]() { month(1); }));
    EXPECT_EQ(label("Spolu"), sk("179,62 €"));
    EXPECT_EQ(label("RSpolu"), sk("898,10 €"));
}

// Šimková handed flat 3/4 to Šimko on 1 May 2026. Her advance, 1 person on
// 81,3 m2: 0,80 x 81,3 = 65,04 + 11,50 + 7,80 + 1,20 + 0,50 x 81,3 = 40,65
// + 6,00 = 132,19 € a month, paid January to April. Her card asks it for
// those four months only (4 x 132,19 = 528,76, paid): May to December show
// no prescription and no arrear, nothing red. Šimko's card is the other way
// round: nothing before May, his advance from May.
TEST_F(ExampleYear, AFormerOwnersCardAsksNothingAfterSheLeftNorTheNewOnesBeforeHeCame)
{
    const int simkova = ownerIndex(3, 4, sk("Šimková"));
    const int simko = ownerIndex(3, 4, sk("Šimko"));
    ASSERT_GE(simkova, 0);
    ASSERT_GE(simko, 0);
    const QColor red = wincolor::toQColor(472297);
    const auto rozdielColour = [&] {
        return road::find<QLabel>(main(), QStringLiteral("Rozdiel")).palette().color(QPalette::WindowText);
    };

    ASSERT_TRUE(act([&]() { select(simkova); }));
    ASSERT_TRUE(act([&]() { month(4); }));
    EXPECT_EQ(label("LPredpis"), sk("132,19 €"));
    EXPECT_EQ(label("Spolu"), sk("132,19 €"));
    for (int m : {5, 8, 12}) {
        SCOPED_TRACE(m);
        ASSERT_TRUE(act([&]() { month(m); }));
        EXPECT_EQ(label("Spolu"), sk("0,00 €"));
        EXPECT_EQ(label("LPredpis"), sk("0 €"));
        EXPECT_EQ(label("Rozdiel"), sk("0 €"));
        EXPECT_NE(rozdielColour(), red);
        EXPECT_EQ(label("RPredpis"), sk("528,76 €"));
        EXPECT_EQ(label("RRozdiel"), sk("0 €"));
    }

    ASSERT_TRUE(act([&]() { select(simko); }));
    ASSERT_TRUE(act([&]() { month(4); }));
    EXPECT_EQ(label("LPredpis"), sk("0 €"));
    EXPECT_EQ(label("Rozdiel"), sk("0 €"));
    EXPECT_NE(rozdielColour(), red);
    ASSERT_TRUE(act([&]() { month(5); }));
    EXPECT_NE(label("LPredpis"), sk("0 €"));
}

// What the year end carries: the billing of 2026 (done in January 2027 and
// stored in the example) becomes the previous year's settlement of every
// owner in the new year's file. Kováčová overpaid 300,22 €: the card says
// it is to be paid back, and paying it back (a payment of -300,22 with the
// settlement purpose) settles it. Horváth's arrear of 150,15 €: the card
// says it is unpaid; 100,00 paid against it leaves 50,15; the account
// overview says the same. Their advances go on as in 2026: 163,83 and
// 89,81 € a month.
TEST_F(ExampleYear, TheNewYearCarriesEachOwnersBillingAsTheSettlementStillOpen)
{
    ypxclock::setFixed(QDateTime(QDate(2027, 2, 20), QTime(9, 0)));
    ASSERT_TRUE(act([this]() { newYear(); }));
    ASSERT_EQ(model().ypx.rok, 2027);
    const int kovacova = ownerIndex(1, 2, sk("Kováčová"));
    const int horvath = ownerIndex(1, 3, sk("Horváth"));
    ASSERT_GE(kovacova, 0);
    ASSERT_GE(horvath, 0);

    const struct {
        int owner;
        const char* predpis;
        const char* vysledok;
        const char* zostava;
        const char* stav;
    } carried[] = {{kovacova, "163,83 €", "(PREPLATOK)", "300,22 €", "Treba vrátiť"},
                   {horvath, "89,81 €", "(NEDOPLATOK)", "150,15 €", "Neuhradená suma"}};
    for (const auto& c : carried) {
        SCOPED_TRACE(c.zostava);
        ASSERT_TRUE(act([&]() { select(c.owner); }));
        ASSERT_TRUE(act([&]() { month(1); }));
        EXPECT_EQ(label("Label37"), sk("Vyúčtovanie roku 2026"));
        EXPECT_EQ(label("LPredpis"), sk(c.predpis));
        EXPECT_EQ(label("Label38"), sk(c.vysledok));
        EXPECT_EQ(label("Label28"), sk(c.stav));
        EXPECT_EQ(label("RRozdielV"), sk(c.zostava));
    }

    ASSERT_TRUE(act([&]() { select(kovacova); }));
    ASSERT_TRUE(act([&]() { pay(QDate(2027, 2, 5), QStringLiteral("-300,22"), 3); }));
    ASSERT_TRUE(act([&]() { month(2); }));
    EXPECT_EQ(label("Label28"), sk("Vyúčtovanie vyrovnané"));
    EXPECT_EQ(label("RSpoluV"), sk("-300,22 €"));

    ASSERT_TRUE(act([&]() { select(horvath); }));
    ASSERT_TRUE(act([&]() { pay(QDate(2027, 2, 5), QStringLiteral("100,00"), 3); }));
    ASSERT_TRUE(act([&]() { month(2); }));
    EXPECT_EQ(label("Label28"), sk("Neuhradená suma"));
    EXPECT_EQ(label("RRozdielV"), sk("50,15 €"));
    // The settlement is no advance: February's advance is still unpaid.
    EXPECT_EQ(label("Spolu"), sk("0,00 €"));
    EXPECT_EQ(label("Rozdiel"), sk("-89,81 €"));

    // His fees of 2027: January's 89,81 unpaid from 15 January to today,
    // 20 February (36 days), February's from the 15th (5 days): 89,81 x
    // 0,0005 x 41 = 1,841105.
    EXPECT_EQ(label("PoplOmesk").left(6), sk("1,84 €"));

    QMap<QString, QString> overview;
    const QString statement = folder.filePath(QStringLiteral("vypis-horvath.pdf"));
    ASSERT_TRUE(act([&]() {
        road::withModal(
            QStringLiteral("PlForm"), [this]() { road::command(main(), QStringLiteral("Prehadtu1")); },
            [&](QWidget& form) {
                for (const char* name : {"Label2", "Label3", "LVyuctPredpis", "LVyuctPrij", "LVyuctRozdiel", "Label4",
                                         "LNajPredpis", "LNajPrijate", "Label19"})
                    overview[QString::fromLatin1(name)] = road::find<QLabel>(form, QString::fromLatin1(name)).text();
                filedialogs::Scripted files;
                files.choose(statement);
                road::click(form, QStringLiteral("BtPrint"));
                road::click(form, QStringLiteral("BtStorno"));
            });
    }));
    EXPECT_EQ(overview.value("Label4"), sk("Rok 2026"));
    EXPECT_EQ(overview.value("Label2"), sk("Nedoplatok"));
    EXPECT_EQ(overview.value("Label3"), sk("Úhrada nedoplatku"));
    EXPECT_EQ(overview.value("LVyuctPredpis"), sk("150,15 €"));
    EXPECT_EQ(overview.value("LVyuctPrij"), sk("100,00 €"));
    EXPECT_EQ(overview.value("LVyuctRozdiel"), sk("50,15 €"));
    // January and February of 2027 asked, nothing paid towards them.
    EXPECT_EQ(overview.value("LNajPredpis"), sk("179,62 €"));
    EXPECT_EQ(overview.value("LNajPrijate"), sk("0,00 €"));
    EXPECT_EQ(overview.value("Label19"), sk("Nedoplatok na platbách"));
    // The statement printed from it: the same, and all that is owed
    // together: 50,15 of the billing and 179,62 of advances, 229,77 (the
    // overview prints the statement without its section of fees, so the
    // fees are not in its total).
    expectLinesHolding(pdfLines(statement),
                       {"Predpisané platby : 179,62 €", "Nedoplatok : 150,15 €", "Prijaté platby : 0,00 €",
                        "Úhrada nedoplatku : 100,00 €", "Nedoplatok na platbách : 179,62 €",
                        "Zostáva uhradiť : 50,15 €", "Nedoplatok celkom : 229,77 €"});
}


// The house's advances of a period ("Sumár záloh") and the list of what each
// flat paid against them ("Sumár platieb"), checked against the owners'
// prescriptions and payments worked out by hand.
TEST_F(ExampleYear, TheHouseSumsAreTheSumsOfTheOwners)
{
    // The twelve flats have 799,50 m2 of floor area and 328 person-months
    // (25 persons all year and, in flat 3/4, Šimková 1 x 4 months and Šimko
    // 3 x 8). The year's advances: Teplo 0,80 x 799,50 x 12 = 7 675,20,
    // Teplá voda 11,50 x 328 = 3 772,00, Studená voda 7,80 x 328 =
    // 2 558,40, Výťah 1,20 x 328 = 393,60, Fond opráv 0,50 x 799,50 x 12 =
    // 4 797,00, Správa domu 6,00 x 12 x 12 = 864,00: 20 060,20. July to
    // December (168 person-months): 3 837,60 + 1 932,00 + 1 310,40 + 201,60
    // + 2 398,50 + 432,00 = 10 112,10.
    QStringList totals;
    const QString yearPdf = folder.filePath(QStringLiteral("sumar-zaloh.pdf"));
    ASSERT_TRUE(act([&]() {
        road::withModal(
            QStringLiteral("StatDomu"), [this]() { road::command(main(), QStringLiteral("Sumrzloh1")); },
            [&](QWidget& overview) {
                const QWidget& busy = road::find<QWidget>(overview, QStringLiteral("workShape"));
                const QLabel& total = road::find<QLabel>(overview, QStringLiteral("LNedoplatky"));
                for (const QDate& from : {QDate(2026, 1, 1), QDate(2026, 7, 1)}) {
                    const QString before = total.text();
                    road::pickDate(overview, QStringLiteral("DatumOd"), from);
                    road::pickDate(overview, QStringLiteral("DatumDo"), QDate(2026, 12, 31));
                    road::require(QTest::qWaitFor([&]() { return !busy.isVisible() && total.text() != before; }, 5000),
                                  QStringLiteral("the advances of the period were not computed"));
                    totals << total.text();
                    if (from.month() == 1) {
                        filedialogs::Scripted files;
                        files.choose(yearPdf);
                        road::click(overview, QStringLiteral("BtPrint"));
                    }
                }
                road::click(overview, QStringLiteral("ButtonStorno"));
            });
    }));
    EXPECT_EQ(totals, (QStringList{QStringLiteral("20\u00a0060,20 €"), QStringLiteral("10\u00a0112,10 €")}));
    // The year's advances printed from the window, item by item.
    expectLines(pdfLines(yearPdf), {"1. Teplo m (UP) 7675,20 €", "2. Teplá voda osm 3772,00 €",
                                    "3. Studená voda osm 2558,40 €", "4. Výťah osm 393,60 €", "5. Fond opráv 4797,00 €",
                                    "6. Správa domu 864,00 €", "Zálohy spolu 20 060,20 €"});

    // "Sumár platieb" of the year to today (28 December), the flats in
    // arrears: Kováčová 12 x 163,83 = 1 965,96 asked, 11 paid = 1 802,13;
    // December unpaid 13 days: 163,83 x 0,0005 x 13 = 1,06 of fees. The
    // house: 14 919,12 asked, 12 759,92 paid, 2 159,20 short, 43,17 of fees
    // (7,80 + 32,46 + 2,91 by entrance).
    const QString pdf = folder.filePath(QStringLiteral("sumar-platieb.pdf"));
    ASSERT_TRUE(act([&]() { printList(sk("Sumár platieb"), QString(), pdf); }));
    expectLines(pdfLines(pdf), {"2 20101-1 Mária Kováčová 1965,96 € 1802,13 € -163,83 € 1,06 €",
                                "3 30201-1 Peter Horváth 1077,72 € 808,29 € -269,43 € 5,84 €",
                                "4 40202-1 Zuzana Molnárová 1832,28 € 1068,83 € -763,45 € 28,17 €",
                                "Spolu: 5367,96 € 4796,01 € -571,95 € 7,80 €",
                                "Spolu: 14919,12 € 12759,92 € -2159,20 € 43,17 €"});

    // "Sumár predpisov" of 1 January: the monthly advances of each
    // entrance's four flats (128,12 + 163,83 + 89,81 + 193,69 = 575,45;
    // 128,12 + 122,83 + 130,81 + 152,69 = 534,45; 128,12 + 143,33 + 130,81 +
    // 132,19 = 534,45) and the house's 1 644,35.
    const QString prescriptions = folder.filePath(QStringLiteral("sumar-predpisov.pdf"));
    ASSERT_TRUE(act([&]() { printList(sk("Sumár predpisov"), QStringLiteral("1.1.2026"), prescriptions); }));
    expectLines(pdfLines(prescriptions),
                {"4 040201-001 Eva Vargová 193,69 €", "Spolu: 575,45 €", "Spolu: 534,45 €", "Spolu za dom: 1644,35 €"});
}

// The cash and bank journal of December: an opening cash balance of 500,00
// typed in; 128,12 in (Novák's advance) and 90,00 out (the entrance door)
// leave 538,12 in the cash box; the bank took Tóth's and Szabó's 2 x 128,12
// = 256,24 from an opening balance of 0. The journal book prints the same
// running balances.
TEST_F(ExampleYear, TheJournalsBalancesAreOpeningPlusIncomeLessExpense)
{
    mesgo::ScriptedDialogs dialogs;
    QMap<QString, QString> sums;
    const QString pdf = folder.filePath(QStringLiteral("dennik.pdf"));
    ASSERT_TRUE(act([&]() {
        road::withModal(
            QStringLiteral("FDennik"), [this]() { road::command(main(), QStringLiteral("Peandennk1")); },
            [&](QWidget& journal) {
                road::withModal(
                    QStringLiteral("FPociatok"),
                    [&journal]() { road::command(journal, QStringLiteral("Poiatonzostatky2")); },
                    [&](QWidget& balances) {
                        road::type(balances, QStringLiteral("EKorunova"), QStringLiteral("500"));
                        road::click(balances, QStringLiteral("BtUse"));
                        road::click(balances, QStringLiteral("BtClose"));
                    });
                for (const char* name : {"LPokladna", "poklP", "poklV", "LUcet", "ucetP", "ucetV"})
                    sums[QString::fromLatin1(name)] =
                        road::find<QLabel>(journal, QString::fromLatin1(name)).text().trimmed();
                filedialogs::Scripted files;
                files.choose(pdf);
                // The journal's print dialog has no name of its own.
                road::withModal(
                    QString(), [&journal]() { road::command(journal, QStringLiteral("la1")); },
                    [&](QWidget& setup) {
                        auto& list = road::find<QListWidget>(setup, QStringLiteral("printMoznost"));
                        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                                          list.visualItemRect(list.item(0)).center());
                        road::click(setup, QStringLiteral("ButtonOK"));
                        // It stays open for the next print-out.
                        road::click(setup, QStringLiteral("ButtonStorno"));
                    });
                road::click(journal, QStringLiteral("ButtonStorno"));
            });
    }));
    EXPECT_EQ(sums.value("LPokladna"), sk("538,12 €"));
    EXPECT_EQ(sums.value("poklP"), sk("128,12"));
    EXPECT_EQ(sums.value("poklV"), sk("90,00"));
    EXPECT_EQ(sums.value("LUcet"), sk("256,24 €"));
    EXPECT_EQ(sums.value("ucetP"), sk("256,24"));
    EXPECT_EQ(sums.value("ucetV"), sk("0,00"));
    expectLines(pdfLines(pdf), {"1. 10.12.2026 P-1 Novák Platba podľa predpisu 128,12 € 628,12 €",
                                "2. 10.12.2026 V-1 Oprava vchodových dverí -90,00 € 538,12 €",
                                "4. 14.12.2026 0000000000002 Szabó Platba podľa predpisu 128,12 € 256,24 €"});
}

// The main currency turned from the euro to the crown at the settings'
// rate of 31,25 Sk: Novák's advance 128,12 € is 4 003,75 Sk, prescribed
// as 4 004 Sk (a crown prescription is rounded up to the whole crown); the
// months he paid in full stay paid in full. Horváth's fees are computed
// again in crowns: 89,81 € = 2 806,5625 Sk, prescribed 2 807 Sk, 130 days
// unpaid at 0,05 %: 2 807 x 0,0005 x 130 = 182,455, 182,46 Sk.
TEST_F(ExampleYear, AConversionToCrownsKeepsPaidMonthsPaidAndFeesInProportion)
{
    mesgo::ScriptedDialogs dialogs;
    dialogs.answer(mesgo::kYes);
    ASSERT_TRUE(act([&]() {
        road::withModal(
            QStringLiteral("YpxSetup"), [this]() { road::command(main(), QStringLiteral("Parametrespoloenstva1")); },
            [&](QWidget& setup) {
                road::choosePage(setup, 7);
                road::choose(setup, QStringLiteral("mainM"), QStringLiteral("SKK"));
                road::require(road::find<QCheckBox>(setup, QStringLiteral("cbKonverzia")).isChecked(),
                              QStringLiteral("the conversion is not offered"));
                road::withModal(
                    QStringLiteral("LogForm"), [&setup]() { road::click(setup, QStringLiteral("ButtonOK")); },
                    [&](QWidget& log) { log.close(); });
                road::click(setup, QStringLiteral("ButtonStorno"));
            });
    }));
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const struct {
        int owner;
        int month;
        const char* spolu;
        const char* predpis;
        const char* rozdiel;
        const char* rok;
        const char* poplatok;
    } cards[] = {{ownerIndex(1, 1, sk("Novák")), 3, "4004,00 Sk", "4004,00 Sk", "0 Sk", "0 Sk", "0,00 Sk"},
                 {ownerIndex(1, 3, sk("Horváth")), 10, "0,00 Sk", "2807,00 Sk", "-2807,00 Sk", "-8421,00 Sk",
                  "182,46 Sk"}};
    for (const auto& c : cards) {
        SCOPED_TRACE(c.predpis);
        ASSERT_TRUE(act([&]() { select(c.owner); }));
        ASSERT_TRUE(act([&]() { month(c.month); }));
        EXPECT_EQ(label("Spolu"), sk(c.spolu));
        EXPECT_EQ(label("LPredpis"), sk(c.predpis));
        EXPECT_EQ(label("Rozdiel"), sk(c.rozdiel));
        EXPECT_EQ(label("RRozdiel"), sk(c.rok));
        EXPECT_EQ(label("PoplOmesk").left(QString::fromUtf8(c.poplatok).size()), sk(c.poplatok));
    }
}


// A prescription changed in the middle of the year: Novák's "Správa domu"
// goes from 6,00 to 8,00 € a month from 1 July, so his advance goes from
// 128,12 to 130,12 €. He goes on paying 128,12: the year asks 6 x 128,12 +
// 6 x 130,12 = 1 549,44 and he paid 12 x 128,12 = 1 537,44, 12,00 short,
// 2,00 a month from July. Each month's shortfall is charged until the next
// payment settles it, the next month's advance then short by 2,00 more:
// 0,05 % a day of 2,00 from 15 July to 10 August (26 days), 4,00 from 15
// August to 10 September (26), 6,00 (25), 8,00 (26), 10,00 (25) and 12,00
// from 15 December to today, 28 December (13): 0,0005 x 920 = 0,46. The
// house's advances of July to December grow by 6 x 2,00 = 12,00.
TEST_F(ExampleYear, APrescriptionChangedMidYearAsksTheNewAdvanceFromItsMonth)
{
    mesgo::ScriptedDialogs dialogs;
    dialogs.answer(mesgo::kYes);
    const int novak = ownerIndex(1, 1, sk("Novák"));
    ASSERT_TRUE(act([&]() { select(novak); }));
    ASSERT_TRUE(act([&]() {
        road::withModal(
            QStringLiteral("PredpisCreate"),
            [this]() { road::command(main(), QStringLiteral("Vytvoreniepredpisu1")); },
            [&](QWidget& editor) {
                road::choose(editor, QStringLiteral("PonukaSkupin"), sk("Správa"));
                auto& grid = road::find<QTableWidget>(editor, QStringLiteral("TabPredpis"));
                road::requireText(grid.item(0, 1)->text(), sk("Správa domu"), QStringLiteral("the item"));
                road::typeInCell(grid, 0, 3, QStringLiteral("8"));
                road::pickDate(editor, QStringLiteral("PlatiOd"), QDate(2026, 7, 1));
                road::check(editor, QStringLiteral("CheckBox1"), false);
                road::click(editor, QStringLiteral("ButtonOK"));
                road::click(editor, QStringLiteral("ButtonStorno"));
            });
    }));
    ASSERT_TRUE(act([&]() { select(novak); }));
    const CardMonth months[] = {{6, "128,12 €", "128,12 €", "0 €", false}, {7, "128,12 €", "130,12 €", "-2,00 €", true}};
    for (const CardMonth& c : months) {
        SCOPED_TRACE(c.month);
        ASSERT_TRUE(act([&]() { month(c.month); }));
        EXPECT_EQ(label("Spolu"), sk(c.spolu));
        EXPECT_EQ(label("LPredpis"), sk(c.predpis));
        EXPECT_EQ(label("Rozdiel"), sk(c.rozdiel));
        EXPECT_EQ(label("RSpolu"), sk("1537,44 €"));
        EXPECT_EQ(label("RPredpis"), sk("1549,44 €"));
        EXPECT_EQ(label("RRozdiel"), sk("-12,00 €"));
    }
    EXPECT_EQ(label("PoplOmesk").left(6), sk("0,46 €"));

    // The year's prescriptions beside the card: June under the old one,
    // July under the new one, and their sum.
    ASSERT_TRUE(act([this]() { road::command(main(), QStringLiteral("Ronprehadpredpisov1")); }));
    const QWidget& side = road::find<QWidget>(main(), QStringLiteral("FrMainFormSideBar1"));
    const auto& prescribed = road::find<QTableWidget>(side, QStringLiteral("TabPredpis"));
    ASSERT_GE(prescribed.rowCount(), 12);
    QStringList juneJuly;
    for (int r : {5, 6}) {
        QStringList cells;
        for (int c = 0; c < prescribed.columnCount(); ++c)
            cells << (prescribed.item(r, c) ? prescribed.item(r, c)->text() : QString());
        juneJuly << cells.join(QLatin1Char(' '));
    }
    EXPECT_EQ(juneJuly, (QStringList{sk("Jún 01.01.2026 128,12"), sk("Júl 01.07.2026 130,12")}));
    EXPECT_EQ(road::find<QLabel>(side, QStringLiteral("Predpis")).text(), sk("1549,44 €"));

    QString total;
    ASSERT_TRUE(act([&]() {
        road::withModal(
            QStringLiteral("StatDomu"), [this]() { road::command(main(), QStringLiteral("Sumrzloh1")); },
            [&](QWidget& overview) {
                const QWidget& busy = road::find<QWidget>(overview, QStringLiteral("workShape"));
                const QLabel& sum = road::find<QLabel>(overview, QStringLiteral("LNedoplatky"));
                const QString before = sum.text();
                road::pickDate(overview, QStringLiteral("DatumOd"), QDate(2026, 7, 1));
                road::pickDate(overview, QStringLiteral("DatumDo"), QDate(2026, 12, 31));
                road::require(QTest::qWaitFor([&]() { return !busy.isVisible() && sum.text() != before; }, 5000),
                              QStringLiteral("the advances of the period were not computed"));
                total = sum.text();
                road::click(overview, QStringLiteral("ButtonStorno"));
            });
    }));
    EXPECT_EQ(total, QStringLiteral("10\u00a0124,10 €"));
}


// Kováčová pays December's 163,83 € in three parts of 54,61 €: the month is
// paid to the cent. The card shows no difference and nothing blinks; no
// late fee is charged for December, so only what the example already held
// stays; the account overview calls the year even (12 x 163,83 asked,
// 11 x 163,83 + 3 x 54,61 paid).
TEST_F(ExampleYear, AnAdvancePaidInPartsToTheCentIsPaid)
{
    const int kovacova = ownerIndex(1, 2, sk("Kováčová"));
    ASSERT_GE(kovacova, 0);
    ASSERT_TRUE(act([&]() { select(kovacova); }));
    for (int part = 0; part < 3; ++part)
        ASSERT_TRUE(act([&]() { pay(QDate(2026, 12, 10), QStringLiteral("54,61")); }));
    ASSERT_TRUE(act([&]() { month(12); }));
    EXPECT_EQ(label("Spolu"), sk("163,83 €"));
    EXPECT_EQ(label("Rozdiel"), sk("0 €"));
    EXPECT_EQ(label("RRozdiel"), sk("0 €"));
    EXPECT_NE(road::find<QLabel>(main(), QStringLiteral("Rozdiel")).palette().color(QPalette::WindowText),
              QColor(233, 52, 7));
    EXPECT_NE(road::find<QLabel>(main(), QStringLiteral("Rozdiel")).palette().color(QPalette::WindowText),
              wincolor::toQColor(472297));
    EXPECT_EQ(label("PoplOmesk").left(6), sk("0,00 €"));

    int cases = -1;
    ASSERT_TRUE(act([&]() {
        road::withModal(
            QStringLiteral("OmeskForm"), [this]() { road::command(main(), QStringLiteral("Poplatkyzomekania1")); },
            [&](QWidget& form) {
                const auto& grid = road::find<QTableWidget>(form, QStringLiteral("TabPrehlad"));
                cases = 0;
                for (int r = 1; r < grid.rowCount(); ++r)
                    if (grid.item(r, 1) && !grid.item(r, 1)->text().isEmpty())
                        ++cases;
                form.close();
            });
    }));
    EXPECT_EQ(cases, 0);

    QMap<QString, QString> overview;
    ASSERT_TRUE(act([&]() {
        road::withModal(
            QStringLiteral("PlForm"), [this]() { road::command(main(), QStringLiteral("Prehadtu1")); },
            [&](QWidget& form) {
                for (const char* name : {"LNajPredpis", "LNajPrijate", "Label19", "LNajRozdiel"})
                    overview[QString::fromLatin1(name)] = road::find<QLabel>(form, QString::fromLatin1(name)).text();
                road::click(form, QStringLiteral("BtStorno"));
            });
    }));
    EXPECT_EQ(overview.value("LNajPredpis"), sk("1965,96 €"));
    EXPECT_EQ(overview.value("LNajPrijate"), sk("1965,96 €"));
    EXPECT_EQ(overview.value("Label19"), sk("Rozdiel"));
    EXPECT_EQ(overview.value("LNajRozdiel"), sk("0,00 €"));
}


// The new year's fees on last year's arrear: the association settings get a
// rule for the billing, due on the 31st (31 January 2027 for the arrear),
// 0,05 % a day of what is unpaid, counting the settlement payments. Horváth owes 150,15 €;
// he pays 100,00 on 5 February. By hand: 150,15 x 0,0005 x 5 days (31
// January to 5 February) = 0,375375, then 50,15 x 0,0005 x 15 days (to
// today, 20 February) = 0,376125: 0,7515 for the billing. His advances of
// 2027 are unpaid: 89,81 x 0,0005 x (36 + 5) = 1,841105. Together 2,592605.
TEST_F(ExampleYear, ANewYearsFeeOnLastYearsArrearRunsFromItsDueDay)
{
    ypxclock::setFixed(QDateTime(QDate(2027, 2, 20), QTime(9, 0)));
    ASSERT_TRUE(act([this]() { newYear(); }));
    ASSERT_TRUE(act([this]() { feeOnLastYearsArrear(); }));
    const int horvath = ownerIndex(1, 3, sk("Horváth"));
    ASSERT_TRUE(act([&]() { select(horvath); }));
    ASSERT_TRUE(act([&]() { pay(QDate(2027, 2, 5), QStringLiteral("100,00"), 3); }));
    EXPECT_EQ(label("PoplOmesk").left(6), sk("2,59 €"));

    // The penalty details: due day, settled on, days and fee of each case
    // (the grid paints its amounts from the plain numbers it holds).
    QStringList cases;
    QString total;
    ASSERT_TRUE(act([&]() {
        road::withModal(
            QStringLiteral("OmeskForm"), [this]() { road::command(main(), QStringLiteral("Poplatkyzomekania1")); },
            [&](QWidget& form) {
                const auto& grid = road::find<QTableWidget>(form, QStringLiteral("TabPrehlad"));
                const auto cell = [&grid](int r, int c) { return grid.item(r, c) ? grid.item(r, c)->text() : QString(); };
                for (int r = 0; r < grid.rowCount(); ++r)
                    cases << (cell(r, 0) == QStringLiteral("#N")
                                  ? cell(r, 1)
                                  : QStringList{cell(r, 1), cell(r, 5), cell(r, 6), cell(r, 8)}.join(QLatin1Char(' ')));
                total = road::find<QLabel>(form, QStringLiteral("LSpolu")).text();
                form.close();
            });
    }));
    EXPECT_EQ(cases, (QStringList{sk("Predpis záloh a poplatkov"), sk("15.01.2027 - 36 1,62"), sk("15.02.2027 - 5 0,22"),
                                  sk("VYÚČTOVANIE - skutočných nákladov za služby spojené s bývaním"),
                                  sk("31.01.2027 05.02.2027 5 0,38"), sk("31.01.2027 - 15 0,38")}));
    EXPECT_EQ(total, sk("2,59€"));
}


} // namespace
