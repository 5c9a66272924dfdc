#include "penvo/ui/omeskform.h"
#include "penvo/ui/penvowindows.h"

#include "penvo/penaltydetails.h"
#include "common/model/penaltyrecords.h"

#include "common/model/datafile.h"
#include "common/text/numfmt.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/fixtures/penaltyassociation.h"
#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/roads.h"
#include "mesgo/mesgo.h"
#include "mesgo/questioncancel.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace penvotest {

namespace {

// One owner prescribed 100 a month in 2023 who paid January late and owes
// last year's arrear of 300; an advances rule (due on the 15th) and a
// one-off billing rule (due 1 March), 0.1 % a day each. Today is 30 April.
struct DetailsFixture : ::testing::Test {
    FixedToday today{d(2023, 4, 30)};
    Association a;
    int owner = -1;
    TDataFile bundle;

    void SetUp() override
    {
        owner = a.addOwner();
        a.owners.Items(owner)->cisloBytu = 12;
        a.owners.Items(owner)->meno = QStringLiteral("Ján");
        a.owners.Items(owner)->priezvisko = QStringLiteral("Oneskorený");
        a.addOwner(); // a neighbour whose cases stay as they are
        a.pay(owner, d(2023, 2, 20), 100.0);
        a.addRule(0, 15, 0.1);
        a.addRule(1, int(d(2023, 3, 1)), 0.1, 0, 1);
        auto billing = std::make_unique<Predpis>();
        billing->id = a.owners.Items(owner)->id;
        billing->idPor = a.owners.Items(owner)->idPor;
        billing->datum = 1.0 - a.ypx.rok;
        billing->zostatok = -300.0;
        a.billings.Add(std::move(billing));
        for (int i = 0; i < a.owners.Count(); ++i)
            penaltydetails::recomputeCases(i, &a.owners, &a.accounts, &a.prescriptions, &a.billings, a.ypx, a.cases,
                                           a.settings, a.paymentTexts, a.penaltyTexts);
        bundle.najomnici = &a.owners;
        bundle.platby = &a.accounts;
        bundle.predpisy = &a.prescriptions;
        bundle.vyuctovania = &a.billings;
        bundle.omesk = &a.settings;
    }

    void load(TOmeskForm& form)
    {
        form.load(owner, bundle, a.cases, a.settings, a.ypx, a.paymentTexts, a.penaltyTexts);
    }

    // Loaded, shown and active, as a person finds it before a click.
    void showActive(TOmeskForm& form)
    {
        load(form);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    static QTableWidget* grid(const QWidget& form, const char* name)
    {
        return form.findChild<QTableWidget*>(QString::fromLatin1(name));
    }
    static QPushButton* button(const QWidget& form, const char* name)
    {
        return form.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static QString text(const QTableWidget* g, int row, int column) { return g->item(row, column)->text(); }

    // Types a discount row as the administrator does: the cells, then on
    // to another cell of the row, which checks it.
    static void type(QTableWidget* g, int row, const char* from, const char* to, const char* percent)
    {
        g->setCurrentCell(row, 1);
        g->item(row, 1)->setText(QString::fromUtf8(from));
        g->item(row, 2)->setText(QString::fromUtf8(to));
        g->item(row, 3)->setText(QString::fromUtf8(percent));
        g->setCurrentCell(row, 2);
    }

    double ownersPenalty(int typ, double TEvPoplOmesk::*field) const
    {
        double sum = 0.0;
        for (const TEvPoplOmesk& c : a.cases)
            if (c.IDcislo == int(a.owners.Items(owner)->id) && c.Typ == typ)
                sum += c.*field;
        return sum;
    }
    const TEvPoplOmesk& firstOwnersCase() const
    {
        for (const TEvPoplOmesk& c : a.cases)
            if (c.IDcislo == int(a.owners.Items(owner)->id))
                return c;
        return a.cases.Items(0);
    }
    int neighbourCases() const { return CountOmesk(a.owners.Items(1)->id, 1u, &a.cases); }
};

TEST_F(DetailsFixture, showsTheOwnersCasesUnderTheirHeadingsAndTheTotal)
{
    TOmeskForm form;
    load(form);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Poplatky z omeškania - podrobnosti"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("Meno"))->text(), QStringLiteral("12 - Ján Oneskorený"));
    QTableWidget* cases = grid(form, "TabPrehlad");
    const int count = CountOmesk(a.owners.Items(owner)->id, 1u, &a.cases);
    ASSERT_GE(count, 2);
    EXPECT_EQ(cases->rowCount(), count + 2); // two headings
    EXPECT_EQ(text(cases, 0, 0), penaltydetails::kHeadingMark);
    EXPECT_EQ(text(cases, 0, 1), QStringLiteral("Predpis záloh a poplatkov"));
    EXPECT_EQ(text(cases, 1, 0), QStringLiteral("1"));
    EXPECT_EQ(text(cases, 1, 1), QStringLiteral("15.01.2023"));
    EXPECT_EQ(cases->currentRow(), 1);
    EXPECT_EQ(cases->columnSpan(0, 0), 11);
    EXPECT_EQ(cases->horizontalHeaderItem(7)->text(), QStringLiteral("%"));
    const double total = ownersPenalty(1, &TEvPoplOmesk::Poplatok) + ownersPenalty(2, &TEvPoplOmesk::Poplatok);
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("LSpolu"))->text(),
              numfmt::formatFloat(QStringLiteral("0.00"), total) + QStringLiteral("Sk"));
    // No discount yet: one empty row that cannot be deleted.
    EXPECT_EQ(grid(form, "TabSetup")->rowCount(), 1);
    EXPECT_FALSE(button(form, "DelLine")->isEnabled());
    EXPECT_FALSE(button(form, "BtUse")->isEnabled());
}

TEST_F(DetailsFixture, aDiscountPeriodAndAnExceptionAreStoredAndTheCasesComputedAgain)
{
    const double advancePenalty = ownersPenalty(1, &TEvPoplOmesk::Poplatok);
    const double billingPenalty = ownersPenalty(2, &TEvPoplOmesk::Poplatok);
    ASSERT_GT(advancePenalty, 0.0);
    ASSERT_GT(billingPenalty, 0.0);
    const int neighbour = neighbourCases();

    TOmeskForm form;
    load(form);
    QTableWidget* setup = grid(form, "TabSetup");
    type(setup, 0, "1.1", "31.12", "50");
    // A day and month alone fall in the data year.
    EXPECT_EQ(text(setup, 0, 1), QStringLiteral("01.01.2023"));
    EXPECT_EQ(text(setup, 0, 4), QStringLiteral("364"));
    EXPECT_TRUE(button(form, "BtUse")->isEnabled());

    // The exception: the whole billing penalty forgiven.
    button(form, "AddLine")->click();
    ASSERT_EQ(setup->rowCount(), 2);
    type(setup, 1, "1.1", "31.12.2023", "100");
    setup->setCurrentCell(1, 5);
    auto* chooser = form.findChild<QComboBox*>(QStringLiteral("CBSelect"));
    ASSERT_TRUE(chooser->isVisibleTo(setup));
    chooser->setCurrentIndex(1);
    Q_EMIT chooser->activated(1);
    EXPECT_FALSE(chooser->isVisibleTo(setup));
    EXPECT_EQ(text(setup, 1, 5), QStringLiteral("2"));

    button(form, "BtUse")->click();
    EXPECT_FALSE(button(form, "BtUse")->isEnabled());
    ASSERT_EQ(form.settings().NajCount(), 2);
    EXPECT_DOUBLE_EQ(form.settings().NajNastav(0).ZlavaPercento, 50.0);
    EXPECT_EQ(form.settings().NajNastav(0).PlatiPre, 1);
    EXPECT_EQ(form.settings().NajNastav(1).PlatiPre, 2);
    // The shared cases carry the discounts at once; the caller's settings
    // get the periods when the window closes.
    EXPECT_NEAR(ownersPenalty(1, &TEvPoplOmesk::ZlavaSuma), advancePenalty / 2, 1e-9);
    EXPECT_NEAR(ownersPenalty(2, &TEvPoplOmesk::ZlavaSuma), billingPenalty, 1e-9);
    EXPECT_EQ(neighbourCases(), neighbour);
    EXPECT_EQ(a.settings.NajCount(), 0);
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("LSpolu"))->text(),
              numfmt::formatFloat(QStringLiteral("0.00"), advancePenalty / 2) + QStringLiteral("Sk"));
    EXPECT_EQ(text(grid(form, "TabPrehlad"), 1, 9),
              numfmt::formatFloat(QStringLiteral("0.00"), firstOwnersCase().ZlavaSuma));

    form.handBack(a.settings);
    ASSERT_EQ(a.settings.NajCount(), 2);
    EXPECT_EQ(a.settings.DefCount(), 2);
    EXPECT_DOUBLE_EQ(a.settings.NajNastav(1).ZlavaPercento, 100.0);
}

// The discount grid typed key by key on a Slovak desktop and on one in the
// C locale.
struct DetailsTyped : DetailsFixture, ::testing::WithParamInterface<const char*> {
    void SetUp() override
    {
        fixtures::setDesktopLocale(GetParam());
        DetailsFixture::SetUp();
    }
    void TearDown() override { fixtures::setDesktopLocale("sk"); }
};

TEST_P(DetailsTyped, whatTheCellCannotHoldIsRefusedAndTheCellKeepsItsValue)
{
    // A day that does not exist, a date of another year, a word and a
    // discount outside 0..100 are refused with an error message naming the
    // field; the cell keeps what it held and nothing is changed silently.
    const int before = a.cases.Count();
    TOmeskForm form;
    load(form);
    form.show();
    QTableWidget* setup = grid(form, "TabSetup");
    struct Case {
        int column;
        const char* typed;
        const char* held;     // what the cell holds afterwards
        const char* refusal;  // part of the message; empty: taken
    };
    const QString half = numfmt::floatToStr(2.5);
    const Case cases[] = {
        {1, "31.2.2026", "", "„31.2.2026“ nie je platný dátum"},
        {1, "31.2.2023", "", "„31.2.2023“ nie je platný dátum"},
        {1, "1.1.2020", "", "„1.1.2020“ v poli „Dátum Od“ nie je deň roku 2023"},
        {1, "abc", "", "„abc“ nie je platný dátum"},
        {1, "15.3", "15.03.2023", ""},
        {2, "-5", "", "„-5“ nie je platný dátum"},
        {2, "99999999999", "", "„99999999999“ nie je platný dátum"},
        {2, "2,50", "", "„2,50“ nie je platný dátum"},
        {2, "1.1.2020", "", "„1.1.2020“ v poli „Dátum Do“ nie je deň roku 2023"},
        {2, "30.4.2023", "30.04.2023", ""},
        {3, "abc", "", "„abc“ v poli „Zľava [%]“ nie je číslo"},
        {3, "-5", "", "„-5“ v poli „Zľava [%]“ nesmie byť záporné číslo"},
        {3, "150", "", "„150“ v poli „Zľava [%]“ nesmie byť väčšie ako 100"},
        {3, "99999999999", "", "„99999999999“ v poli „Zľava [%]“ má priveľa číslic"},
        {3, "31.2.2026", "", "„31.2.2026“ v poli „Zľava [%]“ nie je číslo"},
        {3, "2,50", "2,5", ""},
        {3, "150", "2,5", "nesmie byť väčšie ako 100"},
    };
    for (const Case& c : cases) {
        mesgo::ScriptedDialogs dialogs;
        ASSERT_TRUE(fixtures::typeInCell(setup, 0, c.column, QString::fromUtf8(c.typed))) << c.typed;
        QString held = QString::fromUtf8(c.held);
        if (held == QStringLiteral("2,5"))
            held = half;
        EXPECT_EQ(text(setup, 0, c.column), held) << c.column << " " << c.typed;
        if (*c.refusal == 0) {
            EXPECT_TRUE(dialogs.shown().empty()) << c.typed;
            continue;
        }
        ASSERT_EQ(dialogs.shown().size(), 1u) << c.column << " " << c.typed;
        EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba")) << c.typed;
        EXPECT_TRUE(dialogs.shown()[0].text.contains(QString::fromUtf8(c.refusal)))
            << c.typed << ": " << dialogs.shown()[0].text.toStdString();
        EXPECT_EQ(setup->currentRow(), 0);
        EXPECT_EQ(setup->currentColumn(), c.column) << c.typed;
        // The cell stays open with the text; Esc drops it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fixtures::openCellEditor(setup) != nullptr; })) << c.typed;
        EXPECT_EQ(fixtures::openCellEditor(setup)->text(), QString::fromUtf8(c.typed));
        QTest::keyClick(fixtures::openCellEditor(setup), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fixtures::openCellEditor(setup); })) << c.typed;
        EXPECT_EQ(text(setup, 0, c.column), held) << c.column << " " << c.typed;
    }
    EXPECT_EQ(a.cases.Count(), before);
    EXPECT_EQ(form.settings().NajCount(), 0);

    // What was taken is stored as typed.
    button(form, "BtUse")->click();
    ASSERT_EQ(form.settings().NajCount(), 1);
    EXPECT_DOUBLE_EQ(form.settings().NajNastav(0).DatumOd, d(2023, 3, 15));
    EXPECT_DOUBLE_EQ(form.settings().NajNastav(0).DatumDo, d(2023, 4, 30));
    EXPECT_DOUBLE_EQ(form.settings().NajNastav(0).ZlavaPercento, 2.5);
}

// A discount typed over the one applied and "Použiť" clicked with the mouse
// while the cell is still open: a text the cell refuses stops the command,
// the cell stays open with it, and the discount applied stays stored.
TEST_P(DetailsTyped, aRefusedDiscountLeftOpenStopsTheClickAndStoresNothing)
{
    TOmeskForm form;
    ASSERT_NO_FATAL_FAILURE(showActive(form));
    QTableWidget* setup = grid(form, "TabSetup");
    mesgo::ScriptedDialogs dialogs;
    ASSERT_TRUE(fixtures::typeInCell(setup, 0, 1, QStringLiteral("1.1")));
    ASSERT_TRUE(fixtures::typeInCell(setup, 0, 2, QStringLiteral("31.12")));
    ASSERT_TRUE(fixtures::typeInCell(setup, 0, 3, QStringLiteral("10")));
    fixtures::clickCommand(button(form, "BtUse"));
    ASSERT_EQ(form.settings().NajCount(), 1);
    ASSERT_TRUE(dialogs.shown().empty());

    for (const char* typed : {"2,5x", "150", "-5", "1.250"}) {
        SCOPED_TRACE(typed);
        // Another cell of the row typed and taken, so that "Použiť" is offered.
        ASSERT_TRUE(fixtures::typeInCell(setup, 0, 2, QStringLiteral("30.12")));
        QPointer<QLineEdit> cell = fixtures::typeInOpenCell(setup, 0, 3, QString::fromUtf8(typed));
        ASSERT_NE(cell, nullptr);
        const std::size_t told = dialogs.shown().size();
        fixtures::clickCommand(button(form, "BtUse"));
        EXPECT_DOUBLE_EQ(form.settings().NajNastav(0).ZlavaPercento, 10.0);
        EXPECT_DOUBLE_EQ(form.settings().NajNastav(0).DatumDo, d(2023, 12, 31)) << "the command went on";
        ASSERT_EQ(dialogs.shown().size(), told + 1);
        EXPECT_TRUE(dialogs.shown().back().text.contains(QStringLiteral("„%1“").arg(QString::fromUtf8(typed))))
            << dialogs.shown().back().text.toStdString();
        EXPECT_TRUE(dialogs.shown().back().text.contains(QStringLiteral("Zľava [%]")));
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->isVisible());
        EXPECT_TRUE(cell->hasFocus());
        EXPECT_EQ(cell->text(), QString::fromUtf8(typed));
        EXPECT_EQ(text(setup, 0, 3), QStringLiteral("10"));
        // Esc gives the cell back what it held.
        QTest::keyClick(cell, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !cell || !cell->isVisible(); }));
    }
    // The date taken is applied; a text left open in a cell afterwards is
    // typed work: closing over it asks, and the way back keeps the window.
    fixtures::clickCommand(button(form, "BtUse"));
    EXPECT_DOUBLE_EQ(form.settings().NajNastav(0).DatumDo, d(2023, 12, 30));
    ASSERT_FALSE(button(form, "BtUse")->isEnabled());
    QPointer<QLineEdit> cell = fixtures::typeInOpenCell(setup, 0, 3, QStringLiteral("2,5x"));
    ASSERT_NE(cell, nullptr);
    dialogs.answer(mesgo::kCancel);
    QTest::mouseClick(button(form, "BtStorno"), Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(dialogs.shown().back().function, QStringLiteral("MyMessageCancel"));
    EXPECT_DOUBLE_EQ(form.settings().NajNastav(0).ZlavaPercento, 10.0);
}

// A discount the cell refuses, left open by a click elsewhere in the grid
// (a double-click on the row's number, another cell of the row): refused
// once, naming the field, and the cell stays open with the text typed;
// nothing is stored.
TEST_P(DetailsTyped, aRefusedDiscountLeftByAClickInTheGridStaysOpenWithItsText)
{
    TOmeskForm form;
    ASSERT_NO_FATAL_FAILURE(showActive(form));
    QTableWidget* setup = grid(form, "TabSetup");
    const auto clickAt = [&](int row, int column, bool twice) {
        const QPoint at = setup->visualRect(setup->model()->index(row, column)).center();
        QTest::mouseClick(setup->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (twice)
            QTest::mouseDClick(setup->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    const struct {
        const char* road;
        int column;
        bool twice;
    } roads[] = {{"a double-click on the row's number", 0, true}, {"a click on „Dátum Od“", 1, false}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        mesgo::ScriptedDialogs dialogs;
        QPointer<QLineEdit> cell = fixtures::typeInOpenCell(setup, 0, 3, QStringLiteral("101"));
        ASSERT_NE(cell, nullptr);
        clickAt(0, road.column, road.twice);
        ASSERT_TRUE(QTest::qWaitFor([&] {
            const QLineEdit* open = fixtures::openCellEditor(setup);
            return open && open->text() == QStringLiteral("101");
        })) << "the cell dropped what was typed";
        QApplication::processEvents();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("„101“ v poli „Zľava [%]“")))
            << dialogs.shown()[0].text.toStdString();
        EXPECT_EQ(setup->currentRow(), 0);
        EXPECT_EQ(setup->currentColumn(), 3);
        EXPECT_EQ(text(setup, 0, 3), QString());
        EXPECT_EQ(form.settings().NajCount(), 0);
        QTest::keyClick(fixtures::openCellEditor(setup), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fixtures::openCellEditor(setup); }));
    }
}

// A freshly opened window over a period applied before: a discount typed
// into its cell offers "Použiť" at once, and the mouse click on it, with the
// cell still open, takes the cell and stores exactly what was typed.
TEST_P(DetailsTyped, aDiscountTypedIntoAFreshWindowIsAppliedByTheClick)
{
    const Najomnik& flat = *a.owners.Items(owner);
    a.settings.AddNajNastav(TNajOmesk{int(flat.id), int(flat.idPor), d(2023, 1, 1), d(2023, 12, 31), 10.0, 1});
    TOmeskForm form;
    ASSERT_NO_FATAL_FAILURE(showActive(form));
    QTableWidget* setup = grid(form, "TabSetup");
    ASSERT_FALSE(button(form, "BtUse")->isEnabled());
    mesgo::ScriptedDialogs dialogs;
    // The desktop's own decimal sign, and the comma either desktop reads.
    const QString typed = numfmt::floatToStr(12.5);
    for (const QString& discount : {typed, QStringLiteral("7,25")}) {
        SCOPED_TRACE(discount.toStdString());
        QPointer<QLineEdit> cell = fixtures::typeInOpenCell(setup, 0, 3, discount);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->isVisible());
        EXPECT_TRUE(button(form, "BtUse")->isEnabled()) << "typing is a change to apply";
        fixtures::clickCommand(button(form, "BtUse"));
        EXPECT_TRUE(dialogs.shown().empty());
        ASSERT_EQ(form.settings().NajCount(), 1);
        EXPECT_DOUBLE_EQ(form.settings().NajNastav(0).ZlavaPercento, discount == typed ? 12.5 : 7.25);
        EXPECT_DOUBLE_EQ(form.settings().NajNastav(0).DatumOd, d(2023, 1, 1));
        EXPECT_DOUBLE_EQ(form.settings().NajNastav(0).DatumDo, d(2023, 12, 31));
        EXPECT_FALSE(button(form, "BtUse")->isEnabled());
    }
    // Closed without a question: everything typed was applied.
    QTest::mouseClick(button(form, "BtStorno"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(dialogs.shown().empty());
    form.handBack(a.settings);
    ASSERT_EQ(a.settings.NajCount(), 1);
    EXPECT_DOUBLE_EQ(a.settings.NajNastav(0).ZlavaPercento, 7.25);
}

TEST_P(DetailsTyped, closingOverPeriodsNotAppliedAsksFirst)
{
    TOmeskForm form;
    load(form);
    form.show();
    QTableWidget* setup = grid(form, "TabSetup");
    mesgo::ScriptedDialogs dialogs;
    ASSERT_TRUE(fixtures::typeInCell(setup, 0, 1, QStringLiteral("1.2")));
    ASSERT_TRUE(fixtures::typeInCell(setup, 0, 3, QStringLiteral("10")));

    // Esc, the close box and "Zatvoriť" ask; the way back keeps the window
    // and the row, which lacks its end date.
    dialogs.answer(mesgo::kCancel).answer(mesgo::kCancel).answer(mesgo::kCancel);
    QTest::keyClick(&form, Qt::Key_Escape);
    form.close();
    QTest::mouseClick(button(form, "BtStorno"), Qt::LeftButton);
    ASSERT_EQ(dialogs.shown().size(), 3u);
    for (const mesgo::ShownDialog& asked : dialogs.shown()) {
        EXPECT_EQ(asked.function, QStringLiteral("MyMessageCancel"));
        EXPECT_TRUE(asked.text.contains(QStringLiteral("Riadok 1 nie je úplný (chýba Dátum Do)")))
            << asked.text.toStdString();
    }
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(text(setup, 0, 1), QStringLiteral("01.02.2023"));

    // Completed and applied by "Áno": the window closes with the period stored.
    ASSERT_TRUE(fixtures::typeInCell(setup, 0, 2, QStringLiteral("28.2")));
    dialogs.answer(mesgo::kYes);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(form.settings().NajCount(), 1);
    EXPECT_DOUBLE_EQ(form.settings().NajNastav(0).DatumDo, d(2023, 2, 28));

    // Nothing new: no question.
    form.show();
    const std::size_t asked = dialogs.shown().size();
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(dialogs.shown().size(), asked);
}

YPX_IN_BOTH_LOCALES(DetailsTyped);

TEST_F(DetailsFixture, rowsAreAddedOnlyAfterACompleteRowAndDeletedWithTheirChoice)
{
    TOmeskForm form;
    load(form);
    QTableWidget* setup = grid(form, "TabSetup");
    type(setup, 0, "1.2", "10.2", "");
    button(form, "AddLine")->click(); // the discount is missing
    EXPECT_EQ(setup->rowCount(), 1);

    setup->item(0, 3)->setText(QStringLiteral("10"));
    button(form, "AddLine")->click();
    type(setup, 1, "1.3", "10.3", "20");
    button(form, "AddLine")->click();
    type(setup, 2, "1.4", "10.4", "30");
    setup->item(2, 5)->setText(QStringLiteral("2"));
    ASSERT_EQ(setup->rowCount(), 3);
    EXPECT_EQ(text(setup, 2, 4), QStringLiteral("9"));

    setup->setCurrentCell(1, 1);
    button(form, "DelLine")->click();
    ASSERT_EQ(setup->rowCount(), 2);
    EXPECT_EQ(text(setup, 1, 3), QStringLiteral("30"));
    EXPECT_EQ(text(setup, 1, 5), QStringLiteral("2"));

    setup->setCurrentCell(0, 1);
    button(form, "DelLine")->click();
    setup->setCurrentCell(0, 1);
    button(form, "DelLine")->click();
    ASSERT_EQ(setup->rowCount(), 1);
    EXPECT_TRUE(text(setup, 0, 1).isEmpty());
    EXPECT_EQ(text(setup, 0, 4), QStringLiteral("0"));
    EXPECT_FALSE(button(form, "DelLine")->isEnabled());
    // The number and the days are never edited nor selected.
    EXPECT_FALSE(setup->item(0, 0)->flags() & Qt::ItemIsEnabled);
    EXPECT_FALSE(setup->item(0, 4)->flags() & Qt::ItemIsEditable);
}

TEST_F(DetailsFixture, closingWithoutApplyingHandsBackTheCallersPeriodsUnchanged)
{
    TNajOmesk neighbours;
    neighbours.IDcislo = int(a.owners.Items(1)->id);
    neighbours.IDpor = 1;
    neighbours.ZlavaPercento = 5;
    TNajOmesk own;
    own.IDcislo = int(a.owners.Items(owner)->id);
    own.IDpor = 1;
    own.DatumOd = d(2023, 1, 1);
    own.DatumDo = d(2023, 1, 31);
    own.ZlavaPercento = 15;
    a.settings.AddNajNastav(neighbours);
    a.settings.AddNajNastav(own);

    TOmeskForm form;
    load(form);
    QTableWidget* setup = grid(form, "TabSetup");
    EXPECT_EQ(text(setup, 0, 1), QStringLiteral("01.01.2023"));
    EXPECT_EQ(text(setup, 0, 3), QStringLiteral("15"));
    EXPECT_EQ(text(setup, 0, 4), QStringLiteral("30"));
    EXPECT_TRUE(button(form, "DelLine")->isEnabled());
    setup->item(0, 3)->setText(QStringLiteral("99"));
    form.handBack(a.settings);
    ASSERT_EQ(a.settings.NajCount(), 2);
    EXPECT_DOUBLE_EQ(a.settings.NajNastav(0).ZlavaPercento, 5.0);
    EXPECT_DOUBLE_EQ(a.settings.NajNastav(1).ZlavaPercento, 15.0);
}

TEST_F(DetailsFixture, theCallShowsTheWindowAndHandsTheAppliedPeriodsBack)
{
    QWidget parent;
    int shown = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        if (auto* form = qobject_cast<TOmeskForm*>(QApplication::activeModalWidget())) {
            poll.stop();
            ++shown;
            type(grid(*form, "TabSetup"), 0, "1.1", "31.12", "100");
            button(*form, "BtUse")->click();
            button(*form, "BtStorno")->click();
        }
    });
    poll.start();
    OmeskPrehlad(&parent, owner, bundle, a.cases, a.settings, nullptr, a.ypx, a.paymentTexts, a.penaltyTexts);
    EXPECT_EQ(shown, 1);
    ASSERT_EQ(a.settings.NajCount(), 1);
    EXPECT_NEAR(ownersPenalty(1, &TEvPoplOmesk::ZlavaSuma), ownersPenalty(1, &TEvPoplOmesk::Poplatok), 1e-9);

    OmeskPrehlad(&parent, -1, bundle, a.cases, a.settings, nullptr, a.ypx, a.paymentTexts, a.penaltyTexts);
    EXPECT_EQ(shown, 1);
}

} // namespace

} // namespace penvotest
