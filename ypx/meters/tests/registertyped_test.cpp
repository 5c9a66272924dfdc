// The meter register's grids as a person types into them, on a Slovak
// desktop and on one in the C locale: every column a person can type into
// says what it holds, a column nobody types into takes no typing, and a
// figure is read where it is typed by the one number reader: a text that is
// no figure of its column is refused naming the column, and the cell stays
// open with what was typed.
#include "registertestsupport.h"

#include "mesgo/fieldkind.h"
#include "testsupport/fixtures/waterhouse.h"
#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/paintedtexts.h"
#include "testsupport/widgets/typetext.h"
#include "ypx/meters/correctionrows.h"
#include "ypx/meters/waterrecompute.h"

#include "common/model/datafile.h"
#include "common/model/model.h"
#include "common/model/vodaitems.h"
#include "common/ui/buttongroup.h"
#include "mesgo/mesgo.h"
#include "ravel/datafilewriter.h"

#include <QBuffer>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <set>

namespace {

// Four flats with their water lines computed and a house meter, so that
// every grid of the register has rows.
class RegisterTyped : public RegisterFixture, public ::testing::WithParamInterface<const char*> {
protected:
    std::unique_ptr<YpxModel> makeModel() override
    {
        auto house = fixtures::waterHouse(4);
        recomputeAll(*house, false);
        return house;
    }
    void SetUp() override
    {
        fixtures::setDesktopLocale(GetParam());
        RegisterFixture::SetUp();
    }
    void TearDown() override
    {
        RegisterFixture::TearDown();
        fixtures::setDesktopLocale("sk");
    }

    struct NamedGrid {
        const char* page;
        std::function<TMeterGrid*()> grid;
        std::function<void()> show;
    };
    std::vector<NamedGrid> grids()
    {
        auto house = [this](int tab) {
            return [this, tab] {
                window->SBtOnClick(4);
                window->FrFEMerac41->TabSh->setCurrentIndex(tab);
            };
        };
        auto flat = [this](int page) { return [this, page] { window->SBtOnClick(page); }; };
        return {
            {"TabSV", [this] { return sv(); }, flat(1)},
            {"TabTV", [this] { return tv(); }, flat(2)},
            {"TabDouctSV", [this] { return window->FrFEMerac11->tabDouct; }, flat(1)},
            {"TabDouctTV", [this] { return window->FrFEMerac21->tabDouct; }, flat(2)},
            {"MeracDomSV", [this] { return domSV(); }, house(TFrFEMerac4::kTabSV)},
            {"MeracDomTV", [this] { return domTV(); }, house(TFrFEMerac4::kTabTV)},
            {"MeracDomKor", [this] { return window->FrFEMerac41->MeracDomKor; }, house(TFrFEMerac4::kTabKorekcia)},
        };
    }
};

// A column counts as typed into when a cell of it is editable, as anyone
// who walks the window's fields reads it.
std::set<int> editableColumnsOf(const TMeterGrid* grid)
{
    std::set<int> columns;
    for (int c = 0; c < grid->columnCount(); ++c)
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->model()->flags(grid->model()->index(r, c)).testFlag(Qt::ItemIsEditable))
                columns.insert(c);
    return columns;
}

} // namespace

TEST_P(RegisterTyped, EveryColumnTypedIntoSaysWhatItHoldsAndNoOtherTakesTyping)
{
    // The readings: date, serial, state; the flats' corrections: the
    // period, the consumption, the price; the house correction: the target.
    const std::map<std::string, std::set<int>> typedInto{
        {"TabSV", {1, 2, 3}},          {"TabTV", {1, 2, 3}},      {"TabDouctSV", {1, 2, 3, 4}},
        {"TabDouctTV", {1, 2, 3, 4}},  {"MeracDomSV", {1, 2, 3}}, {"MeracDomTV", {1, 2, 3}},
        {"MeracDomKor", {4}},
    };
    for (const NamedGrid& g : grids()) {
        SCOPED_TRACE(g.page);
        g.show();
        TMeterGrid* grid = g.grid();
        ASSERT_GT(grid->rowCount(), 0);
        const std::set<int> editable = editableColumnsOf(grid);
        EXPECT_EQ(editable, typedInto.at(g.page));
        for (int c : editable)
            EXPECT_TRUE(mesgo::declaredColumnKind(grid, c).has_value()) << "column " << c;
        // A column nobody types into opens no cell, also with F2.
        for (int c = 0; c < grid->columnCount(); ++c)
            if (!editable.count(c) && !grid->isColumnHidden(c)) {
                EXPECT_EQ(fixtures::typeInOpenCell(grid, 0, c, QStringLiteral("5")), nullptr) << "column " << c;
                EXPECT_NE(grid->text(0, c), QStringLiteral("5")) << "column " << c;
            }
    }
}

TEST_P(RegisterTyped, AFigureIsRefusedWhereItIsTypedNamingItsColumn)
{
    struct Case {
        const char* page;
        int column;
        const char* typed;
        const char* refusal;  // empty: taken
        int dataYear = 2008;
    };
    const Case cases[] = {
        {"TabSV", 3, "2,5x", "„2,5x“ v poli „Stav merača“ nie je číslo"},
        {"TabSV", 3, "-5", "„-5“ v poli „Stav merača“ nesmie byť záporné číslo"},
        {"TabTV", 3, "66,9 m2", "„66,9 m2“ v poli „Stav merača“ nie je číslo"},
        {"MeracDomSV", 3, "abc", "„abc“ v poli „Stav merača“ nie je číslo"},
        {"MeracDomTV", 3, "-5", "„-5“ v poli „Stav merača“ nesmie byť záporné číslo"},
        {"MeracDomSV", 3, "140,5", ""},
        {"TabDouctSV", 3, "2,5x", "„2,5x“ v poli „Spotreba“ nie je číslo"},
        {"TabDouctTV", 3, "99999999999", "„99999999999“ v poli „Spotreba“ má priveľa číslic"},
        // A correction may take back what was read.
        {"TabDouctSV", 3, "-2,5", ""},
        {"TabDouctSV", 4, "-5", "„-5“ v poli „Cena za m³“ nesmie byť záporné číslo", 2006},
        {"TabDouctTV", 4, "1,255", "„1,255“ v poli „Cena za m³“", 2006},
        {"TabDouctSV", 4, "1,25", "", 2006},
        {"MeracDomKor", 4, "-5", "„-5“ v poli „Korigovať na“ nesmie byť záporné číslo"},
        {"MeracDomKor", 4, "2,5x", "„2,5x“ v poli „Korigovať na“ nie je číslo"},
        {"MeracDomKor", 4, "60,1234", "„60,1234“ v poli „Korigovať na“"},
        {"MeracDomKor", 4, "60,5", ""},
    };
    const std::vector<NamedGrid> all = grids();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.typed);
        model->ypx.rok = c.dataYear;
        const auto found = std::find_if(all.begin(), all.end(),
                                        [&](const NamedGrid& g) { return std::string(g.page) == c.page; });
        ASSERT_NE(found, all.end());
        found->show();
        TMeterGrid* grid = found->grid();
        const QString held = grid->text(0, c.column);
        const std::size_t messages = dialogs.shown().size();
        ASSERT_TRUE(fixtures::typeInCell(grid, 0, c.column, QString::fromUtf8(c.typed)));
        if (*c.refusal == 0) {
            EXPECT_EQ(dialogs.shown().size(), messages);
            EXPECT_EQ(grid->text(0, c.column), QString::fromUtf8(c.typed));
            continue;
        }
        ASSERT_EQ(dialogs.shown().size(), messages + 1);
        EXPECT_TRUE(lastMessage().startsWith(QString::fromUtf8(c.refusal))) << lastMessage().toStdString();
        EXPECT_EQ(grid->text(0, c.column), held);
        // The cell stays open with what was typed; Esc drops it.
        QLineEdit* open = fixtures::openCellEditor(grid);
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->text(), QString::fromUtf8(c.typed));
        QTest::keyClick(open, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(grid->text(0, c.column), held);
    }
}

// A correction's consumption is taken to the four decimals of the meters:
// typed with all four, the grid draws all four where the person reads it,
// not the figure rounded to three.
TEST_P(RegisterTyped, ACorrectionTypedWithFourDecimalsIsDrawnWithThem)
{
    const std::vector<NamedGrid> all = grids();
    for (const NamedGrid& g : {all[2], all[3]}) {
        SCOPED_TRACE(g.page);
        g.show();
        TMeterGrid* grid = g.grid();
        ASSERT_TRUE(fixtures::typeInCell(grid, 0, 3, QStringLiteral("6,1234")));
        const QModelIndex cell = grid->model()->index(0, 3);
        QStyleOptionViewItem option;
        option.initFrom(grid->viewport());
        option.rect = grid->visualRect(cell);
        option.font = grid->font();
        fixtures::PaintedTexts painted(grid->viewport()->size());
        {
            QPainter p(&painted);
            grid->itemDelegateForIndex(cell)->paint(&p, option, cell);
        }
        QStringList drawn;
        for (const fixtures::PaintedText& t : painted.texts())
            drawn << t.text;
        EXPECT_TRUE(drawn.join(QLatin1Char(' ')).contains(QRegularExpression(QStringLiteral("\\b6[,.]1234\\b"))))
            << drawn.join(QLatin1Char('|')).toStdString();
    }
}

namespace {

// The association's data as the data file holds it.
QByteArray registerDataFile(YpxModel& model)
{
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    ravel::writeDataFile(written, model.bundle(), model.ypx);
    return written.data();
}

} // namespace

// A reading refused in the house meters' grid (the cell still open with its
// text), then "Zatvoriť" clicked and its "store before closing?" answered
// as Enter answers it: nothing is stored while the refused text stays, and
// the window stays open showing it.
TEST_P(RegisterTyped, ClosingOverARefusedReadingStoresNothing)
{
    for (const char* typed : {"2,5x", "-5", "1.250"}) {
        SCOPED_TRACE(typed);
        grids()[4].show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        TMeterGrid* grid = domSV();
        const QString held = grid->text(0, 3);
        const QByteArray before = registerDataFile(*model);
        dialogs.answerBy([](const mesgo::ShownDialog& d) {
            return d.enter && *d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
        });
        ASSERT_NE(fixtures::typeInOpenCell(grid, 0, 3, QString::fromUtf8(typed)), nullptr);
        QTest::mouseClick(window->ButtonStorno, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(registerDataFile(*model), before) << "the data changed over a refused reading";
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(grid->text(0, 3), held);
        QLineEdit* open = fixtures::openCellEditor(grid);
        ASSERT_NE(open, nullptr) << "the refused cell closed";
        EXPECT_EQ(open->text(), QString::fromUtf8(typed));
        QTest::keyClick(open, Qt::Key_Escape);
        QApplication::processEvents();
        dialogs.answerBy({});
    }
}

// A consumption refused in a flat's correction grid, then "Použiť" clicked
// with the mouse: the refusal is told, naming the column, the cell stays
// open with the text typed, and nothing is stored.
TEST_P(RegisterTyped, UsingOverARefusedCorrectionTellsAndStoresNothing)
{
    for (const char* typed : {"2,5x", "1.250", "99999999999"}) {
        SCOPED_TRACE(typed);
        grids()[3].show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        TMeterGrid* grid = window->FrFEMerac21->tabDouct;
        const QString held = grid->text(0, 3);
        const QByteArray before = registerDataFile(*model);
        const std::size_t told = dialogs.shown().size();
        ASSERT_NE(fixtures::typeInOpenCell(grid, 0, 3, QString::fromUtf8(typed)), nullptr);
        QTest::mouseClick(window->ButtonOK, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_GT(dialogs.shown().size(), told) << "the refused text was dropped without a word";
        EXPECT_TRUE(dialogs.shown()[told].text.startsWith(QStringLiteral("„%1“ v poli „Spotreba“").arg(QString::fromUtf8(typed))))
            << dialogs.shown()[told].text.toStdString();
        EXPECT_EQ(registerDataFile(*model), before);
        EXPECT_EQ(grid->text(0, 3), held);
        QLineEdit* open = fixtures::openCellEditor(grid);
        ASSERT_NE(open, nullptr) << "the refused cell closed";
        EXPECT_EQ(open->text(), QString::fromUtf8(typed));
        QTest::keyClick(open, Qt::Key_Escape);
        QApplication::processEvents();
    }
}

// A correction target typed in the house correction grid and the window
// closed by its close box with the cell still open: the closing asks
// whether to store it first, and Enter's answer stores it as "Prepočítať"
// does.
TEST_P(RegisterTyped, ClosingOverATypedCorrectionTargetAsksAndEnterStoresIt)
{
    grids()[6].show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    TMeterGrid* grid = window->FrFEMerac41->MeracDomKor;
    const QByteArray before = registerDataFile(*model);
    dialogs.answerBy([](const mesgo::ShownDialog& d) {
        return d.enter && *d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
    });
    ASSERT_NE(fixtures::typeInOpenCell(grid, 0, 4, QStringLiteral("12,5")), nullptr);
    const std::size_t told = dialogs.shown().size();
    window->close();
    QApplication::processEvents();
    ASSERT_GT(dialogs.shown().size(), told) << "a figure typed was dropped without a question";
    EXPECT_EQ(dialogs.shown()[told].text, QStringLiteral("Zmeny v tabuľkách meračov ešte neboli uložené (Použiť). "
                                                         "Uložiť ich pred zatvorením okna?"));
    EXPECT_EQ(dialogs.shown()[told].enter, mesgo::DefaultAnswer::Yes);
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(registerDataFile(*model), before) << "the correction target was not stored";
    dialogs.answerBy({});
}

// A house reading typed, then another page chosen and the house meters
// chosen again with the mouse: the reading typed is still there, still to
// be stored by "Použiť" (the house grids were once filled again from the
// data, dropping it without a question).
TEST_P(RegisterTyped, AHouseReadingTypedOutlivesAVisitToAnotherPage)
{
    window->SBtOnClick(1);
    window->BtSet1->setItemIndex(0);
    const auto choosePage = [this](int item) {
        QTest::mouseClick(window->BtSet1, Qt::LeftButton, {}, window->BtSet1->itemRect(item).center());
        QApplication::processEvents();
    };
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    choosePage(2);
    ASSERT_TRUE(window->FrFEMerac41->isVisible());
    TMeterGrid* grid = domSV();
    const QByteArray before = registerDataFile(*model);
    ASSERT_TRUE(fixtures::typeInCell(grid, 0, 3, QStringLiteral("140,5")));
    const QString typed = grid->text(0, 3);
    EXPECT_TRUE(window->BtDomMeracUse->isEnabled());
    choosePage(0);
    ASSERT_FALSE(window->FrFEMerac41->isVisible());
    choosePage(2);
    EXPECT_EQ(grid->text(0, 3), typed) << "the reading typed was dropped without a question";
    EXPECT_TRUE(window->BtDomMeracUse->isVisible());
    EXPECT_TRUE(window->BtDomMeracUse->isEnabled());
    EXPECT_EQ(registerDataFile(*model), before);
}

// A consumption refused in a flat's correction grid as another flat is
// clicked in the owner list, and the question to store first answered as
// Enter answers it: nothing is stored over the refused cell, the flat
// stays, and the cell is open again with the text typed.
TEST_P(RegisterTyped, AnotherFlatClickedOverARefusedCellStoresNothing)
{
    grids()[2].show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    TMeterGrid* grid = window->FrFEMerac11->tabDouct;
    const QByteArray before = registerDataFile(*model);
    const int flat = window->ZozNaj->currentRow();
    dialogs.answerBy([](const mesgo::ShownDialog& d) {
        return d.enter && *d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
    });
    ASSERT_NE(fixtures::typeInOpenCell(grid, 0, 3, QStringLiteral("2,5x")), nullptr);
    const QModelIndex other = window->ZozNaj->model()->index(flat + 1, 0);
    QTest::mouseClick(window->ZozNaj->viewport(), Qt::LeftButton, {}, window->ZozNaj->visualRect(other).center());
    QApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->ZozNaj->currentRow() == flat; }, 1000))
        << "another flat shown over the refused cell";
    EXPECT_EQ(registerDataFile(*model), before) << "the data changed over a refused cell";
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixtures::openCellEditor(grid) != nullptr; }, 1000))
        << "the refused cell closed";
    EXPECT_EQ(fixtures::openCellEditor(grid)->text(), QStringLiteral("2,5x"));
    QTest::keyClick(fixtures::openCellEditor(grid), Qt::Key_Escape);
    dialogs.answerBy({});
}

// A unit price that is no figure typed in a flat's correction grid (a data
// year whose corrections carry a price), the cell still open, then another
// flat clicked and the
// question whether to store first answered as Enter answers it: the price
// is refused aloud naming its column, nothing is stored, the flat stays
// and the cell stays open with what was typed.
TEST_P(RegisterTyped, AnotherFlatClickedOverARefusedCorrectionPriceStoresNothing)
{
    struct PriceCase {
        int grid;  // index into grids()
        const char* typed;
    };
    const PriceCase cases[] = {{2, "2,5x"}, {3, "66,9 m2"}, {2, "1.250"}, {3, "1.250"}, {2, "6,005"}, {3, "6,005"}};
    model->ypx.rok = 2006;
    for (const PriceCase& c : cases) {
        const NamedGrid named = grids()[std::size_t(c.grid)];
        SCOPED_TRACE(std::string(named.page) + " " + c.typed);
        named.show();
        // Another window active meanwhile (a message read, a look at the
        // main window): the click on the flat comes before the cell's own
        // focus-out ever takes the text.
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        TMeterGrid* grid = named.grid();
        const QString held = grid->text(0, correctionrows::kCena);
        const QByteArray before = registerDataFile(*model);
        const int flat = window->ZozNaj->currentRow();
        const std::size_t told = dialogs.shown().size();
        dialogs.answerBy([](const mesgo::ShownDialog& d) {
            return d.enter && *d.enter == mesgo::DefaultAnswer::Yes ? mesgo::kYes : mesgo::kNo;
        });
        ASSERT_NE(fixtures::typeInOpenCell(grid, 0, correctionrows::kCena, QString::fromUtf8(c.typed)), nullptr);
        const QModelIndex other = window->ZozNaj->model()->index(flat + 1, 0);
        QTest::mouseClick(window->ZozNaj->viewport(), Qt::LeftButton, {},
                          window->ZozNaj->visualRect(other).center());
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->ZozNaj->currentRow() == flat; }, 1000))
            << "another flat shown over the refused price";
        bool namedTheField = false;
        for (std::size_t i = told; i < dialogs.shown().size(); ++i)
            namedTheField = namedTheField || dialogs.shown()[i].text.contains(QStringLiteral("„Cena za m³“"));
        EXPECT_TRUE(namedTheField) << "the refused price was not told naming its column";
        EXPECT_EQ(registerDataFile(*model), before) << "the data changed over a refused price";
        EXPECT_EQ(grid->text(0, correctionrows::kCena), held);
        ASSERT_TRUE(QTest::qWaitFor([&] { return fixtures::openCellEditor(grid) != nullptr; }, 1000))
            << "the refused cell closed";
        EXPECT_EQ(fixtures::openCellEditor(grid)->text(), QString::fromUtf8(c.typed));
        QTest::keyClick(fixtures::openCellEditor(grid), Qt::Key_Escape);
        QApplication::processEvents();
        dialogs.answerBy({});
    }
}

// A serial longer than the file holds pasted into a flat's hot-water cell
// is refused whole naming the column, the cell keeps the serial it held,
// and "Použiť" then stores that serial: nothing of the paste reaches the
// data.
TEST_P(RegisterTyped, ALongerSerialPastedIsRefusedAndUsingStoresTheSerialHeld)
{
    grids()[1].show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    TMeterGrid* grid = tv();
    const QString held = grid->text(0, 2);
    ASSERT_FALSE(held.isEmpty());
    const std::size_t told = dialogs.shown().size();
    QLineEdit* editor = fixtures::typeInOpenCell(grid, 0, 2, QString());
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    fixtures::pasteText(editor, QString(256, QLatin1Char('a')));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.shown().size() > told; }, 1000)) << "the paste was refused without a word";
    EXPECT_TRUE(dialogs.shown()[told].text.contains(QStringLiteral("„Výr. číslo“"))) << dialogs.shown()[told].text.toStdString();
    EXPECT_EQ(editor->text(), held);
    QTest::mouseClick(window->ButtonOK, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(grid->text(0, 2), held);
    bool heldStored = false;
    for (int i = 0; i < model->VodaList.Count(); ++i)
        for (const TMeracStav& reading : model->VodaList.Items(i)->stavy) {
            EXPECT_LE(reading.cislo.size(), 255);
            heldStored = heldStored || (reading.medium == 2 && reading.cislo == held);
        }
    EXPECT_TRUE(heldStored);
    EXPECT_FALSE(registerDataFile(*model).contains(QByteArray(255, 'a')));
}

// A reading's cells opened with F2 and left unchanged (Enter, Esc), the
// cursor moved with the arrows: no typed work. "Použiť" stays greyed, and
// "Zatvoriť" or Esc in the grid closes without asking whether to store a
// change that is none (once every key lit "Použiť" and the close asked).
TEST_P(RegisterTyped, ACellOpenedAndLeftUnchangedIsNoTypedWork)
{
    struct Case {
        int grid;
        std::function<QPushButton*()> apply;
        bool closedByEsc;
    };
    const Case cases[] = {
        {0, [this] { return window->ButtonOK; }, false},
        {1, [this] { return window->ButtonOK; }, true},
        {4, [this] { return window->BtDomMeracUse; }, false},
        {4, [this] { return window->BtDomMeracUse; }, true},
    };
    for (const Case& c : cases) {
        const NamedGrid g = grids()[std::size_t(c.grid)];
        SCOPED_TRACE(g.page);
        window->show();
        g.show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        TMeterGrid* grid = g.grid();
        ASSERT_GT(grid->rowCount(), 1);
        ASSERT_FALSE(c.apply()->isEnabled());
        const QByteArray before = registerDataFile(*model);
        const std::size_t told = dialogs.shown().size();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 3)).center());
        ASSERT_EQ(grid->currentRow(), 1);
        for (int column : {1, 2, 3}) {
            for (Qt::Key end : {Qt::Key_Return, Qt::Key_Escape}) {
                grid->setCurrentCell(1, column);
                QTest::keyClick(grid, Qt::Key_F2);
                QLineEdit* editor = fixtures::openCellEditor(grid);
                ASSERT_NE(editor, nullptr) << "column " << column;
                QTest::keyClick(editor, end);
                ASSERT_TRUE(QTest::qWaitFor([&] { return !fixtures::openCellEditor(grid); }, 1000));
            }
        }
        for (Qt::Key move : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right})
            QTest::keyClick(grid, move);
        EXPECT_FALSE(c.apply()->isEnabled()) << "nothing was typed";
        EXPECT_EQ(dialogs.shown().size(), told) << lastMessage().toStdString();
        if (c.closedByEsc)
            QTest::keyClick(grid, Qt::Key_Escape);
        else
            QTest::mouseClick(window->ButtonStorno, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 1000)) << "the window stayed open";
        EXPECT_EQ(dialogs.shown().size(), told) << "asked: " << lastMessage().toStdString();
        EXPECT_EQ(registerDataFile(*model), before);
    }
}

// A reading's state emptied (Delete in its open cell) while another window
// is active (a message read, a look at the main window), then "Použiť"
// clicked with the mouse: the cell's own focus-out never took the empty
// text, and the command takes it all the same. An emptied state is no
// reading 0: it is refused naming the column, the cell stays emptied, and
// nothing is stored until a state is typed again.
TEST_P(RegisterTyped, AnEmptiedStateIsNoReadingAndUsingRefusesIt)
{
    struct Case {
        int grid;
        std::function<QPushButton*()> apply;
    };
    const Case cases[] = {
        {0, [this] { return window->ButtonOK; }},
        {1, [this] { return window->ButtonOK; }},
        {4, [this] { return window->BtDomMeracUse; }},
    };
    for (const Case& c : cases) {
        const NamedGrid g = grids()[std::size_t(c.grid)];
        SCOPED_TRACE(g.page);
        g.show();
        TMeterGrid* grid = g.grid();
        ASSERT_GT(grid->rowCount(), 1);
        ASSERT_FALSE(grid->text(1, 2).isEmpty()) << "a reading with its serial";
        const QString held = grid->text(1, 3);
        ASSERT_FALSE(held.isEmpty());
        const QByteArray before = registerDataFile(*model);
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        const std::size_t told = dialogs.shown().size();
        QLineEdit* editor = fixtures::typeInOpenCell(grid, 1, 3, QString());
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Delete);
        ASSERT_TRUE(editor->text().isEmpty());
        ASSERT_TRUE(c.apply()->isEnabled());
        QTest::mouseClick(c.apply(), Qt::LeftButton);
        QApplication::processEvents();
        bool namedTheColumn = false;
        for (std::size_t i = told; i < dialogs.shown().size(); ++i)
            namedTheColumn = namedTheColumn || dialogs.shown()[i].text.contains(QStringLiteral("Stav merača: chýba stav merača"));
        EXPECT_TRUE(namedTheColumn) << "the emptied state was not refused: " << lastMessage().toStdString();
        EXPECT_EQ(registerDataFile(*model), before);
        EXPECT_TRUE(grid->text(1, 3).isEmpty()) << "the state held is back: " << grid->text(1, 3).toStdString();
        EXPECT_TRUE(c.apply()->isEnabled());
        // The state typed again is stored, as "Použiť" stores it.
        QLineEdit* again = fixtures::typeInOpenCell(grid, 1, 3, held);
        ASSERT_NE(again, nullptr);
        QTest::keyClick(again, Qt::Key_Return);
        QApplication::processEvents();
        QTest::mouseClick(c.apply(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_FALSE(c.apply()->isEnabled());
        EXPECT_EQ(grid->text(1, 3), held);
    }
}

// A state of three decimals (1,125) opened with F2 and left with Enter, on
// either desktop: the cell's own text is taken as it stands, nothing is
// refused and "Použiť" stays greyed. On a desktop with a decimal point the
// grid holds "1.125", which the one reader takes for thousands: the editor
// once showed it so and refused it as ambiguous, keeping the cell open.
TEST_P(RegisterTyped, AStateOfThreeDecimalsOpenedAndLeftIsTakenAsItStands)
{
    for (int i = 0; i < model->VodaList.Count(); ++i)
        for (TMeracStav& reading : model->VodaList.Items(i)->stavy)
            if (reading.medium == 1 && reading.stav == 10.0)
                reading.stav = 1.125;
    window->hide();
    window->show();
    grids()[0].show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    TMeterGrid* grid = sv();
    const QString held = grid->text(1, 3);
    ASSERT_EQ(numinput::readWritten(held, numinput::anyAmount()).value, 1.125) << held.toStdString();
    const std::size_t told = dialogs.shown().size();
    grid->setFocus();
    grid->setCurrentCell(1, 3);
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = fixtures::openCellEditor(grid);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(numinput::read(editor->text(), numinput::anyAmount()).ok())
        << "the editor shows a text the reader refuses: " << editor->text().toStdString();
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixtures::openCellEditor(grid); }, 1000))
        << "the state held was refused: " << lastMessage().toStdString();
    EXPECT_EQ(dialogs.shown().size(), told) << lastMessage().toStdString();
    EXPECT_EQ(grid->text(1, 3), held);
    EXPECT_FALSE(window->ButtonOK->isEnabled());
    // Typed again as the editor showed it, it is the same state.
    ASSERT_TRUE(fixtures::typeInCell(grid, 1, 3, QStringLiteral("1,1250")));
    EXPECT_EQ(dialogs.shown().size(), told) << lastMessage().toStdString();
    QTest::mouseClick(window->ButtonOK, Qt::LeftButton);
    QApplication::processEvents();
    bool stored = false;
    for (const TMeracStav& reading : water(0).stavy)
        stored = stored || (reading.medium == 1 && reading.stav == 1.125);
    EXPECT_TRUE(stored);
}

YPX_IN_BOTH_LOCALES(RegisterTyped);
