// What an administrator types into the billing wizard, key by key, on a
// Slovak desktop and on one in the C locale: each number field takes what
// its value can be and refuses the rest with a message that names it,
// keeping what it held; the period's dates are typed as text and an
// impossible day is refused.
#include "testsupport/fixtures/wizardassociation.h"

#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "common/text/numfmt.h"
#include "common/time/typeddate.h"
#include "mesgo/datefield.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/typedwork.h"
#include "oplex/oplex.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/paintedtexts.h"
#include "testsupport/widgets/roads.h"
#include "testsupport/widgets/typetext.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/formsprievodca.h"
#include "ypx/billing/frlastconst.h"
#include "ypx/billing/frminulvyuct.h"
#include "ypx/billing/frostatne.h"
#include "ypx/billing/frspotrebacelkom.h"
#include "ypx/billing/frsppenale.h"
#include "ypx/billing/owneramountgrid.h"
#include "ypx/billing/ownergrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace wizardfixture;

namespace {

PolozkaPredpisu& itemOf(Predpis& billing, const QString& name)
{
    for (Group& g : billing.skupiny)
        for (PolozkaPredpisu& p : g.polozky)
            if (p.nazov == name)
                return p;
    throw std::logic_error("no item");
}

// The texts no number field of the wizard takes as they stand.
const QStringList kNeverTaken = {QStringLiteral("abc"), QStringLiteral("99999999999"), QStringLiteral("31.2.2026")};
// A point before three digits groups thousands to a Slovak reader: a sum
// of money never takes "1.000" as 1.
const QStringList kThousands = {QStringLiteral("1.000"), QStringLiteral("2.500"), QStringLiteral("10.000")};

// A run of the wizard started, shown and active, its first step's test
// done.
void startActiveOnStepOne(TFormSprievodca& wizard)
{
    wizard.start({1, QString()});
    wizard.show();
    wizard.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
    if (wizard.testPending())
        wizard.TestPrTimer();
}

class WizardTyping : public fixtures::DesktopLocaleTest, public Association {
protected:
    WizardTyping() : main(model), wizard(main) { wizard.resize(1024, 768); }

    void SetUp() override
    {
        DesktopLocaleTest::SetUp();
        main.selectOwner(0);
        wizard.start({1, QString()});
        wizard.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
        if (wizard.testPending())
            wizard.TestPrTimer();
    }

    void next() { QTest::mouseClick(wizard.findChild<QPushButton*>(QStringLiteral("ButtonOK")), Qt::LeftButton); }
    void stepTo(int step)
    {
        while (wizard.iKrok() < step)
            next();
    }

    static QString cellText(QTableWidget* grid, int row, int column)
    {
        const QTableWidgetItem* item = grid->item(row, column);
        return item ? item->text() : QString();
    }
    // Types each text into the cell: each is refused with one message that
    // names the field, and neither the cell nor the stored value changes.
    void expectRefused(QTableWidget* grid, int row, int column, const QStringList& texts, const QString& field,
                       const std::function<double()>& stored)
    {
        const QString cellBefore = cellText(grid, row, column);
        const double storedBefore = stored();
        for (const QString& text : texts) {
            mesgo::ScriptedDialogs dialogs;
            ASSERT_TRUE(fixtures::typeInCell(grid, row, column, text));
            ASSERT_EQ(dialogs.shown().size(), 1u) << text.toStdString();
            EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba"));
            EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("„") + text + QStringLiteral("“ v poli „")
                                                           + field + QStringLiteral("“")))
                << dialogs.shown()[0].text.toStdString();
            EXPECT_EQ(cellText(grid, row, column), cellBefore) << text.toStdString();
            EXPECT_EQ(stored(), storedBefore) << text.toStdString();
            // The cell stays open with the text; Esc drops it.
            QLineEdit* open = fixtures::openCellEditor(grid);
            ASSERT_TRUE(open) << text.toStdString();
            EXPECT_EQ(open->text(), text);
            QTest::keyClick(open, Qt::Key_Escape);
            EXPECT_EQ(cellText(grid, row, column), cellBefore) << text.toStdString();
        }
    }
    // Types the text; it is taken without a word.
    void expectTaken(QTableWidget* grid, int row, int column, const QString& text)
    {
        mesgo::ScriptedDialogs dialogs;
        ASSERT_TRUE(fixtures::typeInCell(grid, row, column, text));
        EXPECT_TRUE(dialogs.shown().empty()) << text.toStdString();
        EXPECT_EQ(cellText(grid, row, column), text);
    }

    Predpis& billing(int owner) { return *wizard.session()->wizardBillings()[std::size_t(owner)]; }

    fixtures::FakeMainForm main;
    TFormSprievodca wizard;
};

TEST_P(WizardTyping, PersonMonthsAreWholeNumbersOfZeroOrMore)
{
    stepTo(3);
    TOwnerGrid* grid = wizard.personMonthsPage()->grid();
    ASSERT_EQ(grid->item(0, 2)->text(), QStringLiteral("24"));
    const QString house = wizard.findChild<QLabel*>(QStringLiteral("LOsmDom"))->text();
    ASSERT_NO_FATAL_FAILURE(expectRefused(grid, 0, 2, kNeverTaken + QStringList{QStringLiteral("-5"), QStringLiteral("2,50")},
                  QStringLiteral("Osobomesiace"), [this] { return double(billing(0).pocetMes); }));
    EXPECT_EQ(billing(0).pocetMes, 24);
    EXPECT_EQ(wizard.findChild<QLabel*>(QStringLiteral("LOsmDom"))->text(), house);
    ASSERT_NO_FATAL_FAILURE(expectTaken(grid, 0, 2, QStringLiteral("30")));
    EXPECT_EQ(billing(0).pocetMes, 30);
    // An emptied cell stands for no person-months.
    ASSERT_TRUE(fixtures::typeInCell(grid, 1, 2, QStringLiteral("\b")));
    EXPECT_EQ(grid->item(1, 2)->text(), QString());
    EXPECT_EQ(billing(1).pocetMes, 0);

    // The calculator: persons and months, whole numbers, a year at most.
    auto* help = wizard.personMonthsPage()->findChild<QTableWidget*>(QStringLiteral("TabHelp"));
    ASSERT_NO_FATAL_FAILURE(expectRefused(help, 0, 0, kNeverTaken + QStringList{QStringLiteral("-5"), QStringLiteral("2,50")},
                  QStringLiteral("Osoby"), [] { return 0.0; }));
    ASSERT_NO_FATAL_FAILURE(expectRefused(help, 0, 1, {QStringLiteral("13")}, QStringLiteral("Mesiace"), [] { return 0.0; }));
    ASSERT_NO_FATAL_FAILURE(expectTaken(help, 0, 0, QStringLiteral("3")));
    ASSERT_NO_FATAL_FAILURE(expectTaken(help, 0, 1, QStringLiteral("6")));
    QTest::keyClick(help, Qt::Key_Return);
    EXPECT_EQ(wizard.findChild<QLabel*>(QStringLiteral("LSumaOsm"))->text(), QStringLiteral("18"));
}

// The helper's persons and months typed, the last cell left open, and
// "Použiť-" given by a click or by Enter first: the owner gets the person-
// months of the sum that was on the screen. The click that takes the last
// cell changes the sum: it stores nothing and shows it, and the next click
// stores it.
TEST_P(WizardTyping, TheHelpersSumTypedAndUsedIsTheSumShown)
{
    stepTo(3);
    wizard.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
    TOwnerGrid* grid = wizard.personMonthsPage()->grid();
    auto* help = wizard.personMonthsPage()->findChild<QTableWidget*>(QStringLiteral("TabHelp"));
    auto* sum = wizard.findChild<QLabel*>(QStringLiteral("LSumaOsm"));
    auto* use = wizard.findChild<QPushButton*>(QStringLiteral("BTUse"));
    const struct {
        fixtures::Road road;
        int owner;
        const char* persons;
        const char* months;
    } cases[] = {{fixtures::Road::Click, 1, "2", "7"}, {fixtures::Road::Enter, 0, "3", "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fixtures::roadName(c.road));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(c.owner, 1)).center());
        ASSERT_EQ(grid->currentRow(), c.owner);
        ASSERT_TRUE(use->text().startsWith(QStringLiteral("Použiť-")));
        const int before = billing(c.owner).pocetMes;
        ASSERT_TRUE(fixtures::typeInCell(help, 0, 0, QString::fromLatin1(c.persons)));
        // The months typed key by key into the cell, its editor left open.
        QLineEdit* cell = fixtures::typeInOpenCell(help, 0, 1, QString::fromLatin1(c.months));
        ASSERT_NE(cell, nullptr);
        fixtures::RoadWindow window;
        window.field = cell;
        window.command = use;
        window.shown = [sum] { return QStringList{sum->text()}; };
        window.recorded = [this, c, before]() -> std::optional<QStringList> {
            if (billing(c.owner).pocetMes == before)
                return std::nullopt;
            return QStringList{QString::number(billing(c.owner).pocetMes)};
        };
        const fixtures::RoadOutcome outcome = fixtures::giveCommand(c.road, window);
        EXPECT_EQ(outcome.givenAgain, c.road == fixtures::Road::Click);
        ASSERT_TRUE(outcome.recorded);
        EXPECT_EQ(outcome.recorded->at(0),
                  QString::number(QString::fromLatin1(c.persons).toInt() * QString::fromLatin1(c.months).toInt()));
    }
}

namespace {

// What a wizard grid's delegate draws in a cell.
QStringList drawnInGridCell(QTableWidget* grid, int row, int column)
{
    fixtures::PaintedTexts device(grid->viewport()->size());
    const QModelIndex index = grid->model()->index(row, column);
    QStyleOptionViewItem option;
    option.initFrom(grid->viewport());
    option.rect = grid->visualRect(index);
    option.widget = grid;
    {
        QPainter painter(&device);
        grid->itemDelegateForIndex(index)->paint(&painter, option, index);
    }
    QStringList texts;
    for (const fixtures::PaintedText& text : device.texts())
        texts << text.text;
    return texts;
}

} // namespace

TEST_P(WizardTyping, ConsumptionIsAQuantityOrALinkAndExtraItemsAreAmounts)
{
    stepTo(4);
    TFrOstatne* page = wizard.consumptionPage();
    page->items()->setCurrentRow(0);
    ASSERT_EQ(page->items()->currentItem()->text(), QStringLiteral("Studená voda"));
    QTableWidget* grid = page->gridA();
    const auto water = [this] { return itemOf(billing(0), QStringLiteral("Studená voda")).zaloha; };
    ASSERT_NO_FATAL_FAILURE(expectRefused(grid, 0, 2, kNeverTaken + QStringList{QStringLiteral("x1"), QStringLiteral("-5")},
                  QStringLiteral("Spotreba"), water));
    ASSERT_NO_FATAL_FAILURE(expectTaken(grid, 0, 2, QStringLiteral("2,50")));
    EXPECT_EQ(water(), 2.5);
    EXPECT_TRUE(drawnInGridCell(grid, 0, 2).contains(numfmt::formatFloat(QStringLiteral("0.00"), 2.5)))
        << drawnInGridCell(grid, 0, 2).join(QLatin1Char('|')).toStdString();
    // A third decimal is taken and drawn as typed.
    ASSERT_NO_FATAL_FAILURE(expectTaken(grid, 0, 2, QStringLiteral("12,345")));
    EXPECT_DOUBLE_EQ(water(), 12.345);
    EXPECT_TRUE(drawnInGridCell(grid, 0, 2).contains(numfmt::formatFloat(QStringLiteral("0.000"), 12.345)))
        << drawnInGridCell(grid, 0, 2).join(QLatin1Char('|')).toStdString();
    ASSERT_NO_FATAL_FAILURE(expectRefused(grid, 0, 2, {QStringLiteral("1,2345")}, QStringLiteral("Spotreba"), water));
    // A link typed by hand is a link.
    ASSERT_NO_FATAL_FAILURE(expectTaken(grid, 1, 2, QStringLiteral("-30")));
    EXPECT_EQ(itemOf(billing(1), QStringLiteral("Studená voda")).zaloha, -30.0);

    page->SetFrameOstatne(2);
    {
        mesgo::ScriptedDialogs dialogs;
        dialogs.text(QStringLiteral("Oprava strechy"));
        QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("BtAdd")), Qt::LeftButton);
    }
    QTableWidget* extra = page->gridB();
    const auto roof = [this] { return itemOf(billing(0), QStringLiteral("Oprava strechy")).naklady; };
    ASSERT_NO_FATAL_FAILURE(expectRefused(extra, 0, 2, kNeverTaken + kThousands + QStringList{QStringLiteral("2,505")}, QStringLiteral("Hodnota"), roof));
    ASSERT_NO_FATAL_FAILURE(expectTaken(extra, 0, 2, QStringLiteral("2,50")));
    EXPECT_EQ(roof(), 2.5);
    // A flat may be credited.
    ASSERT_NO_FATAL_FAILURE(expectTaken(extra, 1, 2, QStringLiteral("-5")));
    EXPECT_EQ(itemOf(billing(1), QStringLiteral("Oprava strechy")).naklady, -5.0);
}

// A consumption typed into its cell and "Ďalej" clicked with the mouse
// while the cell is still open: a text the cell refuses is refused once,
// naming the field, the step does not go on, nothing is stored, and the
// cell stays open with the text typed.
TEST_P(WizardTyping, ARefusedConsumptionLeftOpenStopsTheStep)
{
    stepTo(4);
    TFrOstatne* page = wizard.consumptionPage();
    QListWidget* items = page->items();
    QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::NoModifier, items->visualItemRect(items->item(0)).center());
    ASSERT_EQ(items->currentItem()->text(), QStringLiteral("Studená voda"));
    QTableWidget* grid = page->gridA();
    const auto water = [this] { return itemOf(billing(0), QStringLiteral("Studená voda")).zaloha; };
    const double storedBefore = water();
    const QString cellBefore = cellText(grid, 0, 2);
    for (const QString& typed : {QStringLiteral("1.250"), QStringLiteral("2,5x"), QStringLiteral("-5")}) {
        SCOPED_TRACE(typed.toStdString());
        mesgo::ScriptedDialogs dialogs;
        QPointer<QLineEdit> cell = fixtures::typeInOpenCell(grid, 0, 2, typed);
        ASSERT_TRUE(cell);
        next();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.shown().empty(); }));
        QApplication::processEvents();
        EXPECT_EQ(wizard.iKrok(), 4) << "the step went on";
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("„%1“ v poli „Spotreba“").arg(typed)))
            << dialogs.shown()[0].text.toStdString();
        EXPECT_EQ(water(), storedBefore);
        EXPECT_EQ(cellText(grid, 0, 2), cellBefore);
        QLineEdit* open = fixtures::openCellEditor(grid);
        ASSERT_TRUE(open);
        EXPECT_EQ(open->text(), typed);
        QTest::keyClick(open, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !fixtures::openCellEditor(grid); }));
    }
}

// A good consumption typed into step 4's grid and the wizard then closed
// by its close box or by Esc, the cell still open or already taken: a
// question is asked whose Enter keeps the wizard open with the figure,
// which then goes on into the billing as typed.
TEST_P(WizardTyping, AConsumptionLeftByClosingTheWizardIsAskedAboutAndKept)
{
    stepTo(4);
    wizard.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
    TFrOstatne* page = wizard.consumptionPage();
    QListWidget* items = page->items();
    QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::NoModifier, items->visualItemRect(items->item(0)).center());
    ASSERT_EQ(items->currentItem()->text(), QStringLiteral("Studená voda"));
    QTableWidget* grid = page->gridA();
    enum class Leaving { CloseBox, Escape };
    const struct {
        int row;
        const char* typed;
        double figure;
        bool leftOpen;
        Leaving leaving;
    } cases[] = {
        {0, "6,123", 6.123, true, Leaving::CloseBox},
        {1, "12,5", 12.5, false, Leaving::CloseBox},
        {2, "6,123", 6.123, false, Leaving::Escape},
    };
    for (const auto& c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        SCOPED_TRACE(typed.toStdString() + (c.leftOpen ? " left open" : " taken")
                     + (c.leaving == Leaving::CloseBox ? ", close box" : ", Esc"));
        mesgo::ScriptedDialogs dialogs;
        // A person who reads the question presses Enter.
        dialogs.answerBy([](const mesgo::ShownDialog& d) {
            return d.enter && *d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
        });
        if (c.leftOpen)
            ASSERT_NE(fixtures::typeInOpenCell(grid, c.row, 2, typed), nullptr);
        else
            ASSERT_TRUE(fixtures::typeInCell(grid, c.row, 2, typed));
        if (c.leaving == Leaving::CloseBox)
            wizard.close();
        else
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &wizard, Qt::Key_Escape);
        QApplication::processEvents();
        ASSERT_EQ(dialogs.shown().size(), 1u) << "closed without a question";
        ASSERT_TRUE(dialogs.shown()[0].enter.has_value());
        EXPECT_EQ(*dialogs.shown()[0].enter, mesgo::DefaultAnswer::No);
        ASSERT_TRUE(wizard.isVisible());
        ASSERT_NE(wizard.session(), nullptr);
        EXPECT_EQ(wizard.iKrok(), 4);
        if (QLineEdit* open = fixtures::openCellEditor(grid)) {
            EXPECT_EQ(open->text(), typed);
            QTest::keyClick(open, Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !fixtures::openCellEditor(grid); }));
        }
        EXPECT_EQ(cellText(grid, c.row, 2), typed);
        EXPECT_DOUBLE_EQ(itemOf(billing(c.row), QStringLiteral("Studená voda")).zaloha, c.figure);
    }
}

// The same text left by a click on another flat's name and "Ďalej" clicked
// right after it, before the grid has opened the refused cell again: the
// refusal told as the cell was left stops the step all the same, and the
// cell is opened again with the text.
TEST_P(WizardTyping, ARefusedConsumptionLeftForAnotherRowStopsTheStepClickedAtOnce)
{
    stepTo(4);
    TFrOstatne* page = wizard.consumptionPage();
    QListWidget* items = page->items();
    QTest::mouseClick(items->viewport(), Qt::LeftButton, Qt::NoModifier, items->visualItemRect(items->item(0)).center());
    QTableWidget* grid = page->gridA();
    const auto water = [this] { return itemOf(billing(0), QStringLiteral("Studená voda")).zaloha; };
    const double storedBefore = water();
    mesgo::ScriptedDialogs dialogs;
    ASSERT_TRUE(fixtures::typeInOpenCell(grid, 0, 2, QStringLiteral("1.250")));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->visualRect(grid->model()->index(1, 1)).center());
    next();
    const bool reopened = QTest::qWaitFor([&] {
        const QLineEdit* open = fixtures::openCellEditor(grid);
        return open && open->text() == QStringLiteral("1.250");
    });
    EXPECT_EQ(wizard.iKrok(), 4) << "the step went on";
    EXPECT_TRUE(reopened) << "the cell dropped what was typed";
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("„1.250“ v poli „Spotreba“")))
        << dialogs.shown()[0].text.toStdString();
    EXPECT_EQ(water(), storedBefore);
    if (QLineEdit* open = fixtures::openCellEditor(grid))
        QTest::keyClick(open, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixtures::openCellEditor(grid); }));
}

TEST_P(WizardTyping, HouseTotalsPreviousResultsAndFeesReachTheBillingsAsTyped)
{
    stepTo(5);
    QTableWidget* totals = wizard.houseTotalsPage()->grid();
    const PolozkaPredpisu& water = wizard.session()->house().skupiny[0].polozky[1];
    ASSERT_EQ(water.nazov, QStringLiteral("Studená voda"));
    ASSERT_NO_FATAL_FAILURE(expectRefused(totals, 1, 2, kNeverTaken + kThousands + QStringList{QStringLiteral("-5")}, QStringLiteral("Náklady"),
                  [&] { return water.suma; }));
    ASSERT_NO_FATAL_FAILURE(expectTaken(totals, 1, 2, QStringLiteral("2,50")));
    EXPECT_EQ(water.suma, 2.5);
    ASSERT_NO_FATAL_FAILURE(expectRefused(totals, 1, 3, kNeverTaken + QStringList{QStringLiteral("-5")}, QStringLiteral("Spotreba"),
                  [&] { return water.zaloha; }));
    ASSERT_NO_FATAL_FAILURE(expectTaken(totals, 1, 3, QStringLiteral("2,50")));
    EXPECT_EQ(water.zaloha, 2.5);
    ASSERT_NO_FATAL_FAILURE(expectRefused(totals, 1, 4,
                  kNeverTaken + QStringList{QStringLiteral("-5"), QStringLiteral("2,50")},
                  QStringLiteral("Pl."), [&] { return double(water.kluc); }));
    ASSERT_NO_FATAL_FAILURE(expectTaken(totals, 1, 4, QStringLiteral("6")));
    EXPECT_EQ(water.kluc, 6);
    // Months outside the year are no count of the months a cost covers:
    // refused naming the column, the 6 kept.
    ASSERT_NO_FATAL_FAILURE(expectRefused(totals, 1, 4,
                                          {QStringLiteral("13"), QStringLiteral("15"), QStringLiteral("0")},
                                          QStringLiteral("Pl."), [&] { return double(water.kluc); }));
    EXPECT_EQ(water.kluc, 6);

    next(); // step 6
    TOwnerAmountGrid* previous = wizard.previousYearPage()->grid();
    ASSERT_NO_FATAL_FAILURE(expectRefused(previous, 0, 3, kNeverTaken + kThousands + QStringList{QStringLiteral("2,505")}, QStringLiteral("Vyúčtovanie"),
                  [] { return 0.0; }));
    // An arrear is negative.
    ASSERT_NO_FATAL_FAILURE(expectTaken(previous, 0, 3, QStringLiteral("-5")));
    ASSERT_NO_FATAL_FAILURE(expectTaken(previous, 0, 4, QStringLiteral("2,50")));
    EXPECT_EQ(previous->cell(0, 5), QStringLiteral("-2") + QLocale().decimalPoint() + QStringLiteral("5"));

    next(); // step 7
    TOwnerAmountGrid* fees = wizard.feesPage()->grid();
    ASSERT_NO_FATAL_FAILURE(expectTaken(fees, 0, 4, QStringLiteral("4,09")));
    ASSERT_NO_FATAL_FAILURE(expectRefused(fees, 0, 4, kNeverTaken + kThousands + QStringList{QStringLiteral("-5")}, QStringLiteral("Použitá suma"),
                  [] { return 0.0; }));
    ASSERT_NO_FATAL_FAILURE(expectTaken(fees, 1, 4, QStringLiteral("2,50")));

    next(); // step 8
    next(); // Dokončiť
    if (wizard.isVisible())
        next(); // Zobraziť
    ASSERT_FALSE(wizard.isVisible());
    const int first = RetVyuctIndex(0, d(2011, 1, 20), &model.NajomniciList, &model.VyuctovaniaList);
    const int second = RetVyuctIndex(1, d(2011, 1, 20), &model.NajomniciList, &model.VyuctovaniaList);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    EXPECT_EQ(model.VyuctovaniaList.Items(first)->odpocet, 4.09);
    EXPECT_EQ(model.VyuctovaniaList.Items(first)->zostatokMinuly, -5.0);
    EXPECT_EQ(model.VyuctovaniaList.Items(first)->vyrovnanie, 2.5);
    EXPECT_EQ(model.VyuctovaniaList.Items(second)->odpocet, 2.5);
}

// A house consumption is typed to three decimals, and drawn with the three:
// what is drawn is what the costs are divided by. A fourth decimal is
// refused naming the column.
TEST_P(WizardTyping, HouseConsumptionIsDrawnAsTyped)
{
    stepTo(5);
    QTableWidget* totals = wizard.houseTotalsPage()->grid();
    const PolozkaPredpisu& water = wizard.session()->house().skupiny[0].polozky[1];
    ASSERT_EQ(water.nazov, QStringLiteral("Studená voda"));
    ASSERT_NO_FATAL_FAILURE(expectTaken(totals, 1, 3, QStringLiteral("1234,567")));
    EXPECT_DOUBLE_EQ(water.zaloha, 1234.567);
    EXPECT_TRUE(drawnInGridCell(totals, 1, 3).contains(numfmt::formatFloat(QStringLiteral("0.000"), 1234.567)
                                                        + QStringLiteral(" m3")))
        << drawnInGridCell(totals, 1, 3).join(QLatin1Char('|')).toStdString();
    ASSERT_NO_FATAL_FAILURE(expectRefused(totals, 1, 3, {QStringLiteral("1,2345"), QStringLiteral("12,5 m3x")},
                                          QStringLiteral("Spotreba"), [&] { return water.zaloha; }));
    EXPECT_DOUBLE_EQ(water.zaloha, 1234.567);

    // A month typed outside the year and "Ďalej" clicked with the cell
    // still open: refused naming the column, the months kept.
    const int months = water.kluc;
    mesgo::ScriptedDialogs dialogs;
    ASSERT_NE(fixtures::typeInOpenCell(totals, 1, 4, QStringLiteral("13")), nullptr);
    next();
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("„13“ v poli „Pl.“")))
        << dialogs.shown()[0].text.toStdString();
    EXPECT_EQ(water.kluc, months);
    // The refused cell stays open with its text; Esc drops it.
    QLineEdit* refused = fixtures::openCellEditor(totals);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->text(), QStringLiteral("13"));
    QTest::keyClick(refused, Qt::Key_Escape);
}

// Months stored outside the year (an older file's house totals) show as the
// 12 that stands for them, and leaving the grid keeps that 12.
TEST_P(WizardTyping, HouseMonthsStoredOutsideTheYearShowAndStayTwelve)
{
    stepTo(5);
    TFrSpotrebaCelkom* page = wizard.houseTotalsPage();
    QTableWidget* totals = page->grid();
    PolozkaPredpisu& water = wizard.session()->house().skupiny[0].polozky[1];
    ASSERT_EQ(water.nazov, QStringLiteral("Studená voda"));
    for (const int stored : {15, 0, -3}) {
        water.kluc = stored;
        page->PonukaSkupinChange();
        EXPECT_EQ(cellText(totals, 1, 4), QStringLiteral("12")) << stored;
        page->TabSpotrebaExit();
        EXPECT_EQ(water.kluc, 12) << stored;
    }
    water.kluc = 7;
    page->PonukaSkupinChange();
    EXPECT_EQ(cellText(totals, 1, 4), QStringLiteral("7"));
}

TEST_P(WizardTyping, ThePeriodIsTypedAndAnImpossibleDayIsRefused)
{
    auto* od = wizard.findChild<mesgo::TDateField*>(QStringLiteral("DateOd"));
    auto* to = wizard.findChild<mesgo::TDateField*>(QStringLiteral("DateDo"));
    auto* period = wizard.findChild<QLabel*>(QStringLiteral("LObdobie"));
    ASSERT_TRUE(od && to && period);
    EXPECT_EQ(period->text(), QStringLiteral("1.1.2010 - 31.12.2010"));
    // Enter confirms a date and then goes on as "Ďalej"; Tab only confirms.
    const auto typeDate = [](mesgo::TDateField* field, const QString& text, Qt::Key key = Qt::Key_Tab) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, key);
    };
    {
        mesgo::ScriptedDialogs dialogs;
        typeDate(od, QStringLiteral("31.2.2026"), Qt::Key_Return);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, tdate::typedDateRefused(QStringLiteral("31.2.2026")));
        EXPECT_TRUE(od->refused());
        EXPECT_EQ(period->text(), QStringLiteral("1.1.2010 - 31.12.2010"));
        // "Ďalej" does not leave the step over it.
        next();
        EXPECT_EQ(wizard.iKrok(), 1);
        EXPECT_EQ(wizard.session()->datumOd, d(2010, 1, 1));
    }
    // A day of another year moves into the data year; a day and a month
    // alone fall in it.
    auto* moved = wizard.findChild<QLabel*>(QStringLiteral("LPosunObdobia"));
    ASSERT_TRUE(moved);
    EXPECT_FALSE(moved->isVisible());
    typeDate(od, QStringLiteral("1.2.2026"));
    EXPECT_EQ(period->text(), QStringLiteral("1.2.2010 - 31.12.2010"));
    // ... and the window says so.
    EXPECT_TRUE(moved->isVisible());
    EXPECT_EQ(moved->text(), QStringLiteral("Dátum 1.2.2026 nepatrí do roku 2010 – posunutý na 1.2.2010."));
    typeDate(od, QStringLiteral("15.3"));
    EXPECT_EQ(period->text(), QStringLiteral("15.3.2010 - 31.12.2010"));
    {
        // An emptied end is no period.
        mesgo::ScriptedDialogs dialogs;
        typeDate(to, QStringLiteral("\b"));
        EXPECT_EQ(to->text(), QString());
        next();
        EXPECT_EQ(wizard.iKrok(), 1);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text,
                  QStringLiteral("Obdobie vyúčtovania nie je zadané. Zadajte dátum „Od:“ aj „Do:“."));
    }
    typeDate(to, QStringLiteral("30.6.2010"));
    next();
    EXPECT_EQ(wizard.iKrok(), 2);
    EXPECT_EQ(wizard.session()->datumOd, d(2010, 3, 15));
    EXPECT_EQ(wizard.session()->datumDo, d(2010, 6, 30));
}

// A day typed into the period on the first step and the wizard then closed
// by its close box or by Esc, the date field left or still being typed
// into: asked, as the later steps ask, and Enter keeps the wizard on the
// first step with the day, which "Ďalej" then takes into the period; "Áno"
// closes it, and nothing reaches the billings. The first step was once
// closed over a typed day without a word.
TEST_P(WizardTyping, ADayTypedOnTheFirstStepAndTheWizardClosedIsAskedAbout)
{
    wizard.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
    auto* od = wizard.findChild<mesgo::TDateField*>(QStringLiteral("DateOd"));
    ASSERT_TRUE(od);
    enum class Leaving { CloseBox, Escape };
    const auto typeAndClose = [&](Leaving leaving, bool fieldLeft) {
        fixtures::clickAndTypeOver(od, QStringLiteral("15.3.2010"));
        if (fieldLeft)
            QTest::keyClick(od, Qt::Key_Tab);
        if (leaving == Leaving::CloseBox)
            wizard.close();
        else
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &wizard, Qt::Key_Escape);
        QApplication::processEvents();
    };
    for (const Leaving leaving : {Leaving::CloseBox, Leaving::Escape})
        for (const bool fieldLeft : {false, true}) {
            SCOPED_TRACE(std::string(leaving == Leaving::CloseBox ? "close box" : "Esc")
                         + (fieldLeft ? ", the field left" : ", the field being typed into"));
            mesgo::ScriptedDialogs dialogs;
            // A person who reads the question presses Enter.
            dialogs.answerBy([](const mesgo::ShownDialog& d) {
                return d.enter && *d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
            });
            typeAndClose(leaving, fieldLeft);
            ASSERT_EQ(dialogs.shown().size(), 1u) << "closed without a question";
            EXPECT_EQ(dialogs.shown()[0].text, mesgo::closeOverTypedWorkQuestion());
            ASSERT_TRUE(dialogs.shown()[0].enter.has_value());
            EXPECT_EQ(*dialogs.shown()[0].enter, mesgo::DefaultAnswer::No);
            ASSERT_TRUE(wizard.isVisible());
            ASSERT_NE(wizard.session(), nullptr);
            EXPECT_EQ(wizard.iKrok(), 1);
            EXPECT_EQ(od->text(), QStringLiteral("15.3.2010"));
        }
    {
        mesgo::ScriptedDialogs none;
        next();
        EXPECT_TRUE(none.shown().empty());
    }
    ASSERT_EQ(wizard.iKrok(), 2);
    EXPECT_EQ(wizard.session()->datumOd, d(2010, 3, 15));

    QTest::mouseClick(wizard.findChild<QPushButton*>(QStringLiteral("ButtonStorno")), Qt::LeftButton);
    ASSERT_FALSE(wizard.isVisible());

    // Shown again, the day typed and "Áno" answered: closed, storing nothing.
    for (const Leaving leaving : {Leaving::CloseBox, Leaving::Escape}) {
        SCOPED_TRACE(leaving == Leaving::CloseBox ? "close box, Áno" : "Esc, Áno");
        ASSERT_NO_FATAL_FAILURE(startActiveOnStepOne(wizard));
        ASSERT_EQ(wizard.iKrok(), 1);
        mesgo::ScriptedDialogs dialogs;
        dialogs.answer(mesgo::kYes);
        typeAndClose(leaving, false);
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].text, mesgo::closeOverTypedWorkQuestion());
        EXPECT_FALSE(wizard.isVisible());
        EXPECT_TRUE(model.VyuctovaniaList.isEmpty());
    }
}

// "Do:" typed, then an "Od:" after it, and the step left by every road: the
// billing's period is the one shown when "Ďalej" was given. Taking the
// later "Od:" puts the two days in order; the click or Enter that took it
// goes nowhere, and the next goes on with the period shown.
TEST_P(WizardTyping, EveryRoadGoesOnWithThePeriodShown)
{
    for (fixtures::Road road : fixtures::kRoads) {
        SCOPED_TRACE(fixtures::roadName(road));
        fixtures::FakeMainForm main(model);
        main.selectOwner(0);
        TFormSprievodca wizard(main);
        wizard.resize(1024, 768);
        ASSERT_NO_FATAL_FAILURE(startActiveOnStepOne(wizard));
        auto* od = wizard.findChild<mesgo::TDateField*>(QStringLiteral("DateOd"));
        auto* to = wizard.findChild<mesgo::TDateField*>(QStringLiteral("DateDo"));
        fixtures::clickAndTypeOver(to, QStringLiteral("31.3.2010"));
        fixtures::clickAndTypeOver(od, QStringLiteral("30.6.2010"));
        fixtures::RoadWindow window;
        window.field = od;
        window.command = wizard.findChild<QPushButton*>(QStringLiteral("ButtonOK"));
        window.enterGivesCommand = true;
        window.shown = [&] {
            QStringList days;
            for (mesgo::TDateField* field : {od, to})
                days << tdate::format(tdate::readTyped(field->text(), 2010).value_or(-1.0));
            return days;
        };
        window.recorded = [&]() -> std::optional<QStringList> {
            if (wizard.iKrok() < 2)
                return std::nullopt;
            return QStringList{tdate::format(wizard.session()->datumOd), tdate::format(wizard.session()->datumDo)};
        };
        const fixtures::RoadOutcome out = fixtures::giveCommand(road, window);
        ASSERT_TRUE(out.recorded.has_value());
        EXPECT_EQ(*out.recorded, (QStringList{QStringLiteral("31.3.2010"), QStringLiteral("30.6.2010")}));
    }
}

TEST_P(WizardTyping, APeriodOverTheYearsEndIsToldHowItWasMoved)
{
    auto* od = wizard.findChild<mesgo::TDateField*>(QStringLiteral("DateOd"));
    auto* to = wizard.findChild<mesgo::TDateField*>(QStringLiteral("DateDo"));
    auto* period = wizard.findChild<QLabel*>(QStringLiteral("LObdobie"));
    auto* moved = wizard.findChild<QLabel*>(QStringLiteral("LPosunObdobia"));
    ASSERT_TRUE(od && to && period && moved);
    const auto typeDate = [](mesgo::TDateField* field, const QString& text) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    };
    // 1.7.2009 - 30.6.2010 in the data of 2010: the start moves into 2010,
    // after the end, and the two change places. Neither happens silently.
    typeDate(od, QStringLiteral("1.7.2009"));
    EXPECT_EQ(moved->text(), QStringLiteral("Dátum 1.7.2009 nepatrí do roku 2010 – posunutý na 1.7.2010."));
    typeDate(to, QStringLiteral("30.6.2010"));
    EXPECT_EQ(period->text(), QStringLiteral("30.6.2010 - 1.7.2010"));
    EXPECT_TRUE(moved->isVisible());
    EXPECT_EQ(moved->text(),
              QStringLiteral("Dátum „Do:“ bol skôr ako „Od:“ – dátumy sa vymenili: 30.6.2010 - 1.7.2010."));
}

YPX_IN_BOTH_LOCALES(WizardTyping);

} // namespace
