#include "penvo/ui/plform.h"
#include "penvo/ui/penvowindows.h"

#include "common/ui/filedialogs.h"
#include "testsupport/fixtures/penaltyassociation.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/roads.h"
#include "testsupport/widgets/typetext.h"
#include "mesgo/scripteddialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace penvotest;

namespace {

QString label(const QWidget& w, const char* name)
{
    return w.findChild<QLabel*>(QString::fromLatin1(name))->text();
}

QStringList entries(const QWidget& w)
{
    QStringList texts;
    auto* list = w.findChild<QListWidget*>(QStringLiteral("CBMeno"));
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Three owners of 100 a month in 2023: flat 2 (a late payer who moved out
// in April and a newcomer who moved in in May), flat 5 paying on time.
struct OverviewFixture : ::testing::Test {
    FixedToday today{d(2023, 6, 20)};
    Association a;
    int leaver = -1, newcomer = -1, onTime = -1;

    void SetUp() override
    {
        a.ypx.kod = 7;
        leaver = a.addOwner(100.0, -1.0, d(2023, 4, 30));
        a.owners.Items(leaver)->cisloBytu = 2;
        a.owners.Items(leaver)->priezvisko = QStringLiteral("Šťastný");
        a.pay(leaver, d(2023, 3, 28), 200.0);
        newcomer = a.addOwner(100.0, d(2023, 5, 1));
        a.owners.Items(newcomer)->cisloBytu = 2;
        a.owners.Items(newcomer)->priezvisko = QStringLiteral("Nový");
        a.pay(newcomer, d(2023, 5, 10), 100.0);
        onTime = a.addOwner();
        a.owners.Items(onTime)->cisloBytu = 5;
        a.owners.Items(onTime)->priezvisko = QStringLiteral("Včasný");
        for (int m = 1; m <= 6; ++m)
            a.pay(onTime, d(2023, m, 10), 100.0);
    }

    void load(TPlForm& form, int owner)
    {
        form.load(owner, &a.owners, &a.accounts, &a.billings, a.ypx, a.paymentTexts);
    }
};

TEST_F(OverviewFixture, showsTheOwnersOfTheFlatAndTheOwnerItWasOpenedFor)
{
    TPlForm form;
    load(form, newcomer);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Prehľad účtu"));
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("ENumBytu"))->text(), QStringLiteral("2"));
    // Both owners of the flat are listed; the newcomer it was opened for is
    // selected and his account shown, not the first owner of the number.
    EXPECT_EQ(entries(form), (QStringList{QStringLiteral("07-100101-001 Šťastný"),
                                          QStringLiteral("07-100102-001 Nový")}));
    auto* list = form.findChild<QListWidget*>(QStringLiteral("CBMeno"));
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_FALSE(form.findChild<QTimer*>(QStringLiteral("ChangeNaj"))->isActive());
    auto* grid = form.findChild<QTableWidget*>(QStringLiteral("TabPrehlad"));
    EXPECT_EQ(label(form, "Label11"), QStringLiteral("Aktuálne obdobie: 05 - 06/2023"));
    EXPECT_EQ(label(form, "LNajPredpis"), QStringLiteral("200,00 Sk"));
    EXPECT_EQ(label(form, "LNajPrijate"), QStringLiteral("100,00 Sk"));
    EXPECT_EQ(grid->item(9, 3)->text(), QStringLiteral("100,00"));

    // Choosing the first owner of the flat shows his account.
    list->setCurrentRow(0);
    form.CBMenodChange();
    EXPECT_EQ(label(form, "Label11"), QStringLiteral("Aktuálne obdobie: 01 - 04/2023"));
    EXPECT_EQ(label(form, "LNajPredpis"), QStringLiteral("400,00 Sk"));
    EXPECT_EQ(label(form, "LNajPrijate"), QStringLiteral("200,00 Sk"));
    EXPECT_EQ(label(form, "LNajRozdiel"), QStringLiteral("200,00 Sk"));
    EXPECT_EQ(label(form, "Label19"), QStringLiteral("Nedoplatok na platbách"));
    EXPECT_EQ(label(form, "Label4"), QStringLiteral("Rok 2022"));
    EXPECT_EQ(grid->rowCount(), 24);
    EXPECT_EQ(grid->item(4, 0)->text(), QStringLiteral("Marec"));
    EXPECT_EQ(grid->item(5, 3)->text(), QStringLiteral("200,00"));
}

TEST_F(OverviewFixture, anOwnerWhoseFlatNumberRepeatsInAnotherEntranceOpensOnHisOwnAccount)
{
    // Flat 5 of the second entrance, listed after flat 5 of the first.
    const int otherEntrance = a.addOwner();
    a.owners.Items(otherEntrance)->cisloBytu = 5;
    a.owners.Items(otherEntrance)->vchod = 2;
    a.owners.Items(otherEntrance)->priezvisko = QStringLiteral("Molnárová");
    a.pay(otherEntrance, d(2023, 2, 14), 37.5);

    TPlForm form;
    load(form, otherEntrance);
    auto* list = form.findChild<QListWidget*>(QStringLiteral("CBMeno"));
    ASSERT_EQ(list->count(), 2);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_TRUE(list->currentItem()->text().endsWith(QStringLiteral(" Molnárová")));
    EXPECT_EQ(label(form, "LNajPrijate"), QStringLiteral("37,50 Sk"));
    auto* grid = form.findChild<QTableWidget*>(QStringLiteral("TabPrehlad"));
    EXPECT_EQ(grid->item(3, 3)->text(), QStringLiteral("37,50"));

    // Opened for the first entrance's owner it shows his six payments.
    TPlForm first;
    load(first, onTime);
    EXPECT_TRUE(first.findChild<QListWidget*>(QStringLiteral("CBMeno"))->currentItem()->text().endsWith(
        QStringLiteral(" Včasný")));
    EXPECT_EQ(label(first, "LNajPrijate"), QStringLiteral("600,00 Sk"));
}

TEST_F(OverviewFixture, typingAFlatNumberWaitsForTheTimerAndALetterEmptiesTheList)
{
    TPlForm form;
    load(form, onTime);
    EXPECT_EQ(label(form, "Label19"), QStringLiteral("Rozdiel"));
    EXPECT_EQ(label(form, "LNajRozdiel"), QStringLiteral("0,00 Sk"));

    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("ENumBytu"));
    auto* timer = form.findChild<QTimer*>(QStringLiteral("ChangeNaj"));
    edit->setText(QStringLiteral("2"));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 750);
    EXPECT_EQ(entries(form).size(), 1); // not yet
    form.ChangeNajTimer();
    EXPECT_FALSE(timer->isActive());
    EXPECT_EQ(entries(form).size(), 2);

    edit->setText(QStringLiteral("x"));
    form.ChangeNajTimer();
    EXPECT_TRUE(entries(form).isEmpty());
    // The figures of the last owner stay.
    EXPECT_EQ(label(form, "LNajPredpis"), QStringLiteral("400,00 Sk"));

    // An empty edit keeps the timer running until a number comes.
    edit->clear();
    form.ChangeNajTimer();
    EXPECT_TRUE(timer->isActive());
}

// The flat number typed key by key on a Slovak desktop and on one in the C
// locale.
struct OverviewTyped : OverviewFixture, ::testing::WithParamInterface<const char*> {
    void SetUp() override
    {
        fixtures::setDesktopLocale(GetParam());
        OverviewFixture::SetUp();
    }
    void TearDown() override { fixtures::setDesktopLocale("sk"); }
};

TEST_P(OverviewTyped, aFlatNumberIsAWholeNumberAndEnterNeverClosesTheWindow)
{
    TPlForm form;
    load(form, newcomer);
    form.show();
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("ENumBytu"));
    const QStringList shown = entries(form);
    struct Case {
        const char* typed;
        const char* refusal;
    };
    const Case cases[] = {
        {"abc", "„abc“ v poli „Byt číslo“ nie je číslo"},
        {"-5", "„-5“ v poli „Byt číslo“ nesmie byť záporné číslo"},
        {"2,50", "„2,50“ v poli „Byt číslo“ nie je celé číslo"},
        {"99999999999", "„99999999999“ v poli „Byt číslo“ má priveľa číslic"},
        {"31.2.2026", "„31.2.2026“ v poli „Byt číslo“"},
    };
    for (const Case& c : cases) {
        mesgo::ScriptedDialogs dialogs;
        edit->setFocus();
        edit->selectAll();
        fixtures::typeText(edit, QString::fromUtf8(c.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_EQ(dialogs.shown().size(), 1u) << c.typed;
        EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba")) << c.typed;
        EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QString::fromUtf8(c.refusal)))
            << c.typed << ": " << dialogs.shown()[0].text.toStdString();
        EXPECT_TRUE(form.isVisible()) << c.typed;
        EXPECT_EQ(entries(form), shown) << c.typed;
        EXPECT_EQ(form.focusWidget(), edit) << c.typed;
    }
    // A flat number and Enter: that flat's owners at once, the window open.
    mesgo::ScriptedDialogs dialogs;
    edit->selectAll();
    fixtures::typeText(edit, QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(entries(form), QStringList{QStringLiteral("07-100103-001 Včasný")});
    // Enter anywhere else in the window does not close it either.
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
}

// Another flat number typed and the statement printed by every road before
// the pause after typing has listed that flat's owners: the statement is
// the owner's the window shows when "Tlač" is given. The owner of the flat
// typed is looked up first and shown, and the next "Tlač" prints his.
TEST_P(OverviewTyped, EveryRoadPrintsTheStatementOfTheOwnerShown)
{
    for (fixtures::Road road : fixtures::kRoads) {
        SCOPED_TRACE(fixtures::roadName(road));
        TPlForm form;
        load(form, newcomer);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        auto* edit = form.findChild<QLineEdit*>(QStringLiteral("ENumBytu"));
        auto* owners = form.findChild<QListWidget*>(QStringLiteral("CBMeno"));
        fixtures::clickAndTypeOver(edit, QStringLiteral("5"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("vypis.pdf"));
        filedialogs::Scripted scripted;
        scripted.choose(file);
        fixtures::RoadWindow window;
        window.field = edit;
        window.command = form.findChild<QToolButton*>(QStringLiteral("BtPrint"));
        window.shown = [&] {
            return QStringList{owners->currentItem() ? owners->currentItem()->text().section(QLatin1Char(' '), 1)
                                                     : QString()};
        };
        window.recorded = [&]() -> std::optional<QStringList> {
            if (!QFile::exists(file))
                return std::nullopt;
            const QString text = pdftext::read(file).pages.join(QLatin1Char('\n'));
            QStringList named;
            for (const char* surname : {"Šťastný", "Nový", "Včasný"})
                if (text.contains(QString::fromUtf8(surname)))
                    named << QString::fromUtf8(surname);
            return named;
        };
        const fixtures::RoadOutcome out = fixtures::giveCommand(road, window);
        ASSERT_TRUE(out.recorded.has_value());
        EXPECT_EQ(*out.recorded, QStringList{QStringLiteral("Včasný")});
    }
}

YPX_IN_BOTH_LOCALES(OverviewTyped);

TEST_F(OverviewFixture, stepsToTheNextAndPreviousFlatNumber)
{
    TPlForm form;
    load(form, onTime);
    auto* edit = form.findChild<QLineEdit*>(QStringLiteral("ENumBytu"));
    auto* next = form.findChild<QToolButton*>(QStringLiteral("SelNext"));
    auto* back = form.findChild<QToolButton*>(QStringLiteral("SelBack"));
    next->click(); // 5 is the highest: the lowest follows
    EXPECT_EQ(edit->text(), QStringLiteral("2"));
    EXPECT_EQ(entries(form).size(), 2);
    back->click();
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
    EXPECT_TRUE(entries(form).isEmpty());
    back->click(); // from 1 to the highest
    EXPECT_EQ(edit->text(), QStringLiteral("5"));
    EXPECT_EQ(entries(form), QStringList{QStringLiteral("07-100103-001 Včasný")});
}

// "Tlač" prints the statement of the owner the window shows (to the PDF
// file chosen where there is no printer), with the figures the window
// shows; "Náhľad" shows the same statement in the preview.
TEST_F(OverviewFixture, printAndPreviewGiveTheShownOwnersStatement)
{
    TPlForm form;
    load(form, newcomer);
    // Flat 2 lists the leaver first; the newcomer is chosen in the list.
    form.findChild<QListWidget*>(QStringLiteral("CBMeno"))->setCurrentRow(1);
    form.CBMenodChange();
    auto* print = form.findChild<QToolButton*>(QStringLiteral("BtPrint"));
    auto* preview = form.findChild<QToolButton*>(QStringLiteral("BtPrew"));
    ASSERT_TRUE(print->isEnabled());
    ASSERT_TRUE(preview->isEnabled());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vypis.pdf"));
    {
        filedialogs::Scripted scripted;
        scripted.choose(file);
        QTest::mouseClick(print, Qt::LeftButton);
    }
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_TRUE(pdf.loaded);
    const QString text = pdf.pages.join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("VÝPIS ÚČTU")));
    EXPECT_TRUE(text.contains(QStringLiteral("Nový")));
    EXPECT_FALSE(text.contains(QStringLiteral("Šťastný")));
    EXPECT_FALSE(text.contains(QStringLiteral("Vytlačené")));
    EXPECT_TRUE(text.contains(QStringLiteral("(Obdobie 05 - 06/2023)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(label(form, "LNajPredpis"))) << label(form, "LNajPredpis").toStdString();
    EXPECT_TRUE(text.contains(label(form, "LNajPrijate")));

    bool shown = false;
    QObject context;
    QTimer::singleShot(0, &context, [&] {
        const bool opened = QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000);
        QWidget* window = QApplication::activeModalWidget();
        shown = opened && window && window != &form;
        if (window)
            QTest::keyClick(window, Qt::Key_Escape);
    });
    form.show();
    QTest::mouseClick(preview, Qt::LeftButton);
    EXPECT_TRUE(shown);
}

TEST_F(OverviewFixture, theCallShowsTheWindowModallyAndNothingForNoOwner)
{
    QWidget owner;
    int shown = 0;
    QString flat;
    // The window is looked for until it is shown, then closed.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        if (auto* form = qobject_cast<TPlForm*>(QApplication::activeModalWidget())) {
            poll.stop();
            ++shown;
            flat = form->findChild<QLineEdit*>(QStringLiteral("ENumBytu"))->text();
            form->reject();
        }
    });
    poll.start();
    PlPrehlad(&owner, onTime, &a.owners, &a.accounts, &a.billings, a.ypx, nullptr, a.paymentTexts);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(flat, QStringLiteral("5"));

    // Returns at once: no window waits to be closed.
    PlPrehlad(&owner, -1, &a.owners, &a.accounts, &a.billings, a.ypx, nullptr, a.paymentTexts);
    EXPECT_EQ(shown, 1);
}

} // namespace
