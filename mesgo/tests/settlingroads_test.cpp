// Commands given other ways than a button's click settle their window the
// same way: a menu's action by its shortcut while a cell is still being
// typed into, and Enter in a field whose lookup still waits. A change the
// settling makes stops the command and is shown; given again, the command
// reads what is in sight.
#include "mesgo/numbercelldelegate.h"
#include "mesgo/ownchanges.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/settling.h"

#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/typetext.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// A grid of amounts whose total a menu command stores (its shortcut F9),
// and a flat number whose owner is looked up a while after typing, stored
// by Enter in the flat number.
struct RoadsWindow {
    RoadsWindow()
    {
        auto* layout = new QVBoxLayout(&dialog);
        grid = new QTableWidget(2, 1, &dialog);
        auto* cells = new TNumberCellDelegate(grid);
        cells->setNumberColumn(0, {QStringLiteral("Suma"), wholeCell(5), {}});
        grid->setItemDelegate(cells);
        total = new QLabel(QStringLiteral("0"), &dialog);
        flat = new QLineEdit(&dialog);
        owner = new QLabel(QStringLiteral("Novák"), &dialog);
        lookup = new QTimer(&dialog);
        lookup->setSingleShot(true);
        lookup->setInterval(60000);
        for (QWidget* w : std::initializer_list<QWidget*>{grid, total, flat, owner})
            layout->addWidget(w);

        mesgo::whenLeft(&dialog, grid, &QTableWidget::itemChanged, [this] {
            mesgo::showDerived(grid, [this] { return total->text(); }, [this] {
                int sum = 0;
                for (int r = 0; r < grid->rowCount(); ++r)
                    if (const QTableWidgetItem* item = grid->item(r, 0))
                        sum += item->text().toInt();
                total->setText(QString::number(sum));
            });
        });
        QObject::connect(flat, &QLineEdit::textEdited, lookup, qOverload<>(&QTimer::start));
        mesgo::whenLeft(&dialog, lookup, &QTimer::timeout, [this] {
            const QString found = flat->text() == QStringLiteral("3") ? QStringLiteral("Tóth") : QStringLiteral("Novák");
            if (owner->text() != found) {
                owner->setText(found);
                mesgo::changedOnItsOwn(flat);
            }
        });

        store = new QAction(QStringLiteral("Uložiť"), &dialog);
        store->setShortcut(Qt::Key_F9);
        dialog.addAction(store);
        mesgo::command(&dialog, store, &QAction::triggered, [this] { stored << total->text(); });
        mesgo::command(&dialog, flat, &QLineEdit::returnPressed, [this] { stored << owner->text(); });

        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    mesgo::ScriptedDialogs dialogs;
    QDialog dialog;
    QTableWidget* grid;
    QLabel* total;
    QLineEdit* flat;
    QLabel* owner;
    QTimer* lookup;
    QAction* store;
    QStringList stored;
};

} // namespace

// The amount typed and the menu's shortcut pressed with the cell still
// open: the settling takes the cell, the total it changes stops the command
// and is shown; the shortcut again stores the total in sight.
TEST(SettlingRoads, AMenuCommandByItsShortcutTakesTheOpenCellFirst)
{
    RoadsWindow w;
    ASSERT_TRUE(fixtures::typeInCell(w.grid, 0, 0, QStringLiteral("40")));
    ASSERT_EQ(w.total->text(), QStringLiteral("40"));
    QLineEdit* cell = fixtures::typeInOpenCell(w.grid, 1, 0, QStringLiteral("25"));
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_F9);
    EXPECT_TRUE(w.stored.isEmpty());
    EXPECT_EQ(w.total->text(), QStringLiteral("65"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    EXPECT_EQ(w.stored, QStringList{QStringLiteral("65")});
    EXPECT_TRUE(w.dialogs.shown().empty());
}

// A text the cell refuses stops the menu's command with its message and
// the cell still open with the text.
TEST(SettlingRoads, AMenuCommandStopsOnACellItRefuses)
{
    RoadsWindow w;
    QPointer<QLineEdit> cell = fixtures::typeInOpenCell(w.grid, 0, 0, QStringLiteral("2,5x"));
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_F9);
    EXPECT_TRUE(w.stored.isEmpty());
    ASSERT_EQ(w.dialogs.shown().size(), 1u);
    EXPECT_TRUE(w.dialogs.shown()[0].text.contains(QStringLiteral("Suma")));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->text(), QStringLiteral("2,5x"));
}

// The flat number typed and Enter before the lookup ran: the lookup runs
// first and the other owner it shows stops the command; Enter again stores
// that owner.
TEST(SettlingRoads, EnterInAFieldRunsTheWaitingLookupFirst)
{
    RoadsWindow w;
    fixtures::clickAndTypeOver(w.flat, QStringLiteral("3"));
    ASSERT_TRUE(w.lookup->isActive());
    QTest::keyClick(w.flat, Qt::Key_Return);
    EXPECT_FALSE(w.lookup->isActive());
    EXPECT_TRUE(w.stored.isEmpty());
    EXPECT_EQ(w.owner->text(), QStringLiteral("Tóth"));
    QTest::keyClick(w.flat, Qt::Key_Return);
    EXPECT_EQ(w.stored, QStringList{QStringLiteral("Tóth")});
}

// A window whose commands read its grids' cells as they stand takes the
// cell still open by one step of its own.
TEST(SettlingRoads, AWindowsOpenCellIsTakenByItsOwnStep)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* grid = new QTableWidget(1, 1, &dialog);
    layout->addWidget(grid);
    mesgo::addSettleStep(&dialog, mesgo::commitOpenCell(&dialog));
    QStringList stored;
    auto* store = new QAction(QStringLiteral("Uložiť"), &dialog);
    store->setShortcut(Qt::Key_F9);
    dialog.addAction(store);
    mesgo::command(&dialog, store, &QAction::triggered, [&] {
        const QTableWidgetItem* item = grid->item(0, 0);
        stored << (item ? item->text() : QString());
    });
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QLineEdit* cell = fixtures::typeInOpenCell(grid, 0, 0, QStringLiteral("17,5"));
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_F9);
    EXPECT_EQ(stored, QStringList{QStringLiteral("17,5")});
}
