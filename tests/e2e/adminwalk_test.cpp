// The example association's year as an administrator walks it through the
// program's own windows: payments typed into the payment dialog (part of a
// month, the rest in the next month, the month exact, more than asked), the
// owner card's month and year figures and late fees after each, the account
// overview and its print-out. Every figure is worked out by hand beside it.
#include "roaddriver.h"
#include "roadprogram.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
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

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Failed comparisons of texts show the texts.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

bool act(const std::function<void()>& part)
{
    try {
        part();
        return true;
    } catch (const road::StepFailed& failed) {
        ADD_FAILURE() << failed.message().toStdString();
        return false;
    }
}

QString sk(const char* text)
{
    return QString::fromUtf8(text);
}

// A copy of the committed example (its data file and journal), opened in
// the program as the administrator opens a file, on a day of December of
// its year.
class ExampleYear : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"pod-hajom.ypx", "pod-hajom.acc"}) {
            const QString from = QDir(QStringLiteral(YPX_EXAMPLE_DIR)).filePath(QString::fromLatin1(name));
            const QString to = folder.filePath(QString::fromLatin1(name));
            ASSERT_TRUE(QFile::copy(from, to)) << name;
            QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        }
        file = folder.filePath(QStringLiteral("pod-hajom.ypx"));
        ypxclock::setFixed(QDateTime(QDate(2026, 12, 28), QTime(9, 0)));
        ASSERT_TRUE(act([this]() {
            program = std::make_unique<road::Program>(folder.path());
            mesgo::ScriptedDialogs dialogs;
            filedialogs::Scripted files;
            files.choose(file);
            road::command(program->main(), QStringLiteral("Otvori1"));
            road::requireNoMessages(dialogs, QStringLiteral("opening the example"));
        }));
        ASSERT_EQ(program->model().fileName, file);
    }

    void TearDown() override
    {
        program.reset();
        ypxclock::reset();
    }

    YpxModel& model() const { return program->model(); }
    TMainForm& main() const { return program->main(); }

    int ownerIndex(int vchod, int byt, const QString& priezvisko) const
    {
        for (int i = 0; i < model().NajomniciList.Count(); ++i) {
            const Najomnik& n = *model().NajomniciList.Items(i);
            if (n.vchod == vchod && n.cisloBytu == byt && n.priezvisko == priezvisko)
                return i;
        }
        return -1;
    }

    // A click on the owner in the main window's list.
    void select(int index) const
    {
        auto& list = road::find<QListWidget>(main(), QStringLiteral("ZoznamNaj"));
        road::require(index >= 0 && index < list.count(), QStringLiteral("no owner %1 in the list").arg(index));
        QListWidgetItem* item = list.item(index);
        list.scrollToItem(item);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(item).center());
        road::require(list.currentRow() == index, QStringLiteral("a click did not select owner %1").arg(index));
    }

    // A click on the month (1 to 12) in the month list of the card.
    void month(int m) const
    {
        auto& list = road::find<QListWidget>(main(), QStringLiteral("Mesiac"));
        QListWidgetItem* item = list.item(m - 1);
        list.scrollToItem(item);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(item).center());
        road::require(list.currentRow() == m - 1, QStringLiteral("a click did not choose month %1").arg(m));
    }

    QString label(const char* name) const
    {
        return road::find<QLabel>(main(), QString::fromLatin1(name)).text();
    }

    // "Zapísať platbu" for the selected owner: the day, the purpose and the
    // amount typed, "Použiť".
    void pay(const QDate& day, const QString& amount) const
    {
        mesgo::ScriptedDialogs dialogs;
        road::withModal(
            QStringLiteral("Platby"), [this]() { road::command(main(), QStringLiteral("Zapsaplatbu1")); },
            [&](QWidget& dialog) {
                road::pickDate(dialog, QStringLiteral("Date"), day);
                road::choose(dialog, QStringLiteral("Komentar"), model().plText[0]);
                road::typeCombo(dialog, QStringLiteral("Suma"), amount);
                road::click(dialog, QStringLiteral("BtOk"));
            });
        road::requireNoMessages(dialogs, QStringLiteral("the payment dialog"));
    }

    QTemporaryDir folder;
    QString file;
    std::unique_ptr<road::Program> program;
};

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
    QStringList lines;
    for (const QString& page : statement.pages)
        for (const QString& line : page.split(QLatin1Char('\n')))
            lines << line.simplified();
    for (const char* line : {"Predpisané platby : 1077,72 €", "Prijaté platby : 1087,91 €",
                             "Preplatok na platbách : 10,19 €"})
        EXPECT_TRUE(lines.contains(sk(line)) || std::any_of(lines.begin(), lines.end(), [&](const QString& l) {
                        return l.contains(sk(line));
                    })) << line << "\n" << lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace
