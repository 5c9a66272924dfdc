// A grid's number cell that refuses what was typed stays open with the
// text, whichever way the person leaves it (Enter, Tab, a click on another
// cell or another field), so that nothing typed turns into the old value
// without a word; Esc drops the text and keeps the old value.
#include "mesgo/numbercelldelegate.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/typedwork.h"

#include "common/text/numfmt.h"

#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/typetext.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

struct CellGridWindow {
    // The number column takes `decimals` places and holds `held` in each row.
    explicit CellGridWindow(int decimals = 2, const QString& held = QStringLiteral("23,40"))
    {
        auto* layout = new QVBoxLayout(&dialog);
        grid = new QTableWidget(2, 2, &dialog);
        auto* cells = new TNumberCellDelegate(grid);
        cells->setNumberColumn(1, {QStringLiteral("Časť"), decimalCell(decimals, false), {}});
        grid->setItemDelegate(cells);
        for (int r = 0; r < 2; ++r) {
            grid->setItem(r, 0, new QTableWidgetItem(QStringLiteral("Fond opráv")));
            grid->setItem(r, 1, new QTableWidgetItem(held));
        }
        other = new QLineEdit(&dialog);
        layout->addWidget(grid);
        layout->addWidget(other);
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // The editor open in the grid now, if any.
    QLineEdit* openCell() const
    {
        for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }

    mesgo::ScriptedDialogs dialogs;
    QDialog dialog;
    QTableWidget* grid;
    QLineEdit* other;
};

struct CellLeaving {
    const char* name;
    void (*leave)(CellGridWindow&, QLineEdit* cell);
};

const CellLeaving kCellLeavings[] = {
    {"Enter", [](CellGridWindow&, QLineEdit* cell) { QTest::keyClick(cell, Qt::Key_Return); }},
    {"Tab", [](CellGridWindow&, QLineEdit* cell) { QTest::keyClick(cell, Qt::Key_Tab); }},
    {"another cell",
     [](CellGridWindow& w, QLineEdit*) {
         const QPoint at = w.grid->visualItemRect(w.grid->item(1, 1)).center();
         QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
     }},
    {"another field", [](CellGridWindow& w, QLineEdit*) { QTest::mouseClick(w.other, Qt::LeftButton); }},
};

class NumberCell : public fixtures::DesktopLocaleTest {};

} // namespace

TEST_P(NumberCell, ARefusedCellStaysOpenWithItsTextWhicheverWayItIsLeft)
{
    for (const CellLeaving& leaving : kCellLeavings) {
        for (const char* typed : {"23,405", "2,5x", "-5"}) {
            CellGridWindow w;
            QLineEdit* cell = fixtures::typeInOpenCell(w.grid, 0, 1, QString::fromUtf8(typed));
            ASSERT_NE(cell, nullptr);
            leaving.leave(w, cell);
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            const std::string what = std::string(leaving.name) + " " + typed;
            ASSERT_EQ(w.dialogs.shown().size(), 1u) << what;
            EXPECT_TRUE(w.dialogs.shown()[0].text.startsWith(
                QStringLiteral("„%1“ v poli „Časť“").arg(QString::fromUtf8(typed))))
                << what << ": " << w.dialogs.shown()[0].text.toStdString();
            EXPECT_EQ(w.grid->item(0, 1)->text(), QStringLiteral("23,40")) << what;
            QLineEdit* open = w.openCell();
            ASSERT_NE(open, nullptr) << what;
            EXPECT_EQ(open->text(), QString::fromUtf8(typed)) << what;
            EXPECT_EQ(w.grid->currentRow(), 0) << what;
            EXPECT_EQ(QApplication::focusWidget(), open) << what;
            // Esc drops what was typed: the cell keeps its value, no word.
            QTest::keyClick(open, Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_EQ(w.openCell(), nullptr) << what;
            EXPECT_EQ(w.grid->item(0, 1)->text(), QStringLiteral("23,40")) << what;
            EXPECT_EQ(w.dialogs.shown().size(), 1u) << what;
        }
    }
}

TEST_P(NumberCell, AGoodFigureIsTakenAsTyped)
{
    CellGridWindow w;
    ASSERT_TRUE(fixtures::typeInCell(w.grid, 0, 1, QStringLiteral("6,05")));
    EXPECT_EQ(w.grid->item(0, 1)->text(), QStringLiteral("6,05"));
    EXPECT_EQ(w.openCell(), nullptr);
    EXPECT_TRUE(w.dialogs.shown().empty());
}

// A figure of three decimals as the program writes it ("1.125" on a
// desktop with a decimal point, where a point before three digits may group
// thousands when typed): opened by F2 or a double-click and left as it
// opened, whichever way, it is no typing. Nothing is refused, the cell
// closes holding what it held, and the window holds no typed work; a
// changed text is read as ever.
TEST_P(NumberCell, ACellOpenedAndLeftUnchangedIsNoTyping)
{
    const QString held = numfmt::formatFloat(QStringLiteral("##0.000"), 1.125);
    const struct {
        const char* name;
        void (*open)(CellGridWindow&);
    } openings[] = {
        {"F2",
         [](CellGridWindow& w) {
             w.grid->setFocus();
             w.grid->setCurrentCell(0, 1);
             QTest::keyClick(w.grid, Qt::Key_F2);
         }},
        {"double-click",
         [](CellGridWindow& w) {
             const QPoint at = w.grid->visualItemRect(w.grid->item(0, 1)).center();
             QTest::mouseClick(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
             QTest::mouseDClick(w.grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
         }},
    };
    for (const auto& opening : openings) {
        for (const CellLeaving& leaving : kCellLeavings) {
            const std::string what = std::string(opening.name) + ", " + leaving.name;
            CellGridWindow w(3, held);
            opening.open(w);
            QLineEdit* cell = w.openCell();
            ASSERT_NE(cell, nullptr) << what;
            ASSERT_EQ(cell->text(), held) << what;
            leaving.leave(w, cell);
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            EXPECT_TRUE(w.dialogs.shown().empty())
                << what << ": " << (w.dialogs.shown().empty() ? "" : w.dialogs.shown()[0].text.toStdString());
            // closed (Tab opens the next cell)
            EXPECT_EQ(w.grid->indexWidget(w.grid->model()->index(0, 1)), nullptr) << what;
            EXPECT_EQ(w.grid->item(0, 1)->text(), held) << what;
            EXPECT_FALSE(mesgo::holdsRefusedCell(&w.dialog)) << what;
            EXPECT_FALSE(mesgo::holdsTypedWork(&w.dialog)) << what;
        }
    }
    // The text changed is read: a point before three digits is refused.
    CellGridWindow w(3, held);
    QLineEdit* cell = fixtures::typeInOpenCell(w.grid, 0, 1, QStringLiteral("1.126"));
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(w.dialogs.shown().size(), 1u);
    EXPECT_TRUE(w.dialogs.shown()[0].text.startsWith(QStringLiteral("„1.126“ v poli „Časť“")))
        << w.dialogs.shown()[0].text.toStdString();
    EXPECT_EQ(w.grid->item(0, 1)->text(), held);
    ASSERT_NE(w.openCell(), nullptr);
    EXPECT_EQ(w.openCell()->text(), QStringLiteral("1.126"));
}

YPX_IN_BOTH_LOCALES(NumberCell);
