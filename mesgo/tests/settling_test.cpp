// A window's one settling step: what leaving a field does is wired once, and
// every command runs it first however it is given (a click that moves the
// focus, a button that takes none, a lookup still waiting on its timer); a
// change it makes stops the command and is shown, a cell's text it refuses
// stops it with the cell still open.
#include "mesgo/numbercelldelegate.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/settling.h"

#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/typetext.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A helper of persons × months whose sum a command stores, and a flat
// number whose owner is looked up a while after typing, as the billing
// wizard and the payment dialog have them.
struct SettlingWindow {
    SettlingWindow()
    {
        auto* layout = new QVBoxLayout(&dialog);
        grid = new QTableWidget(2, 2, &dialog);
        grid->setHorizontalHeaderLabels({QStringLiteral("Osoby"), QStringLiteral("Mesiace")});
        auto* cells = new TNumberCellDelegate(grid);
        cells->setNumberColumn(0, {QStringLiteral("Osoby"), wholeCell(3), {}});
        cells->setNumberColumn(1, {QStringLiteral("Mesiace"), wholeCell(2, {}, 12.0), {}});
        grid->setItemDelegate(cells);
        sum = new QLabel(QStringLiteral("0"), &dialog);
        flat = new QLineEdit(&dialog);
        owner = new QLineEdit(QStringLiteral("Novák"), &dialog);
        lookup = new QTimer(&dialog);
        lookup->setSingleShot(true);
        lookup->setInterval(60000);
        auto* buttons = new QHBoxLayout;
        use = new QPushButton(QStringLiteral("Použiť"), &dialog);
        noFocus = new QPushButton(QStringLiteral("Uložiť"), &dialog);
        noFocus->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(use);
        buttons->addWidget(noFocus);
        for (QWidget* w : std::initializer_list<QWidget*>{grid, sum, flat, owner})
            layout->addWidget(w);
        layout->addLayout(buttons);

        mesgo::whenLeft(&dialog, grid, &QTableWidget::itemChanged, [this] {
            mesgo::showDerived(grid, [this] { return sum->text(); }, [this] {
                int total = 0;
                for (int r = 0; r < grid->rowCount(); ++r) {
                    const QTableWidgetItem* persons = grid->item(r, 0);
                    const QTableWidgetItem* months = grid->item(r, 1);
                    if (persons && months)
                        total += persons->text().toInt() * months->text().toInt();
                }
                sum->setText(QString::number(total));
            });
        });
        QObject::connect(flat, &QLineEdit::textEdited, lookup, qOverload<>(&QTimer::start));
        mesgo::whenLeft(&dialog, lookup, &QTimer::timeout, [this] {
            const QString found = flat->text() == QStringLiteral("3") ? QStringLiteral("Tóth") : QStringLiteral("Novák");
            if (owner->text() != found) {
                owner->setText(found);
                mesgo::changedOnItsOwn(owner);
            }
        });
        for (QPushButton* button : {use, noFocus})
            mesgo::command(&dialog, button, [this] { stored << owner->text() + QLatin1Char(' ') + sum->text(); });

        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    mesgo::ScriptedDialogs dialogs;
    QDialog dialog;
    QTableWidget* grid;
    QLabel* sum;
    QLineEdit* flat;
    QLineEdit* owner;
    QTimer* lookup;
    QPushButton* use;
    QPushButton* noFocus;
    QStringList stored;
};

} // namespace

// The cell left open and the command clicked: the click that takes it
// changes the sum, so it stores nothing and the sum is shown; the next click
// stores the sum in sight. A button that takes no focus leaves the cell
// open: the settling takes it, the same way.
TEST(Settling, ACellLeftOpenIsTakenBeforeTheCommandAndItsChangeStopsIt)
{
    for (const bool takesFocus : {true, false}) {
        SCOPED_TRACE(takesFocus ? "a button that takes the focus" : "a button that takes none");
        SettlingWindow w;
        QPushButton* command = takesFocus ? w.use : w.noFocus;
        ASSERT_TRUE(fixtures::typeInCell(w.grid, 0, 0, QStringLiteral("2")));
        ASSERT_NE(fixtures::typeInOpenCell(w.grid, 0, 1, QStringLiteral("6")), nullptr);
        EXPECT_EQ(w.sum->text(), QStringLiteral("0"));
        w.click(command);
        EXPECT_TRUE(w.stored.isEmpty());
        EXPECT_EQ(w.sum->text(), QStringLiteral("12"));
        EXPECT_EQ(w.grid->item(0, 1)->text(), QStringLiteral("6"));
        w.click(command);
        EXPECT_EQ(w.stored, QStringList{QStringLiteral("Novák 12")});
    }
}

// A text the cell cannot hold is refused with its message when the command
// takes it: nothing is stored, the cell stays open with the text, and the
// sum stays what it was.
TEST(Settling, ACellTextRefusedStopsTheCommandWithTheCellOpen)
{
    SettlingWindow w;
    ASSERT_TRUE(fixtures::typeInCell(w.grid, 0, 0, QStringLiteral("2")));
    QPointer<QLineEdit> cell = fixtures::typeInOpenCell(w.grid, 0, 1, QStringLiteral("2,5"));
    ASSERT_NE(cell, nullptr);
    w.click(w.noFocus);
    EXPECT_TRUE(w.stored.isEmpty());
    ASSERT_EQ(w.dialogs.shown().size(), 1u);
    EXPECT_TRUE(w.dialogs.shown()[0].text.contains(QStringLiteral("Mesiace")));
    EXPECT_EQ(w.sum->text(), QStringLiteral("0"));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->isVisible());
    EXPECT_EQ(cell->text(), QStringLiteral("2,5"));
}

// A flat number typed and the command given before the lookup's timer ran:
// the lookup runs first, the other owner it finds stops the command and is
// shown, and the next click stores that owner. With nothing waiting the
// command goes on at once.
TEST(Settling, ALookupStillWaitingRunsFirstAndItsChangeStopsTheCommand)
{
    SettlingWindow w;
    fixtures::clickAndTypeOver(w.flat, QStringLiteral("3"));
    ASSERT_TRUE(w.lookup->isActive());
    w.click(w.use);
    EXPECT_FALSE(w.lookup->isActive());
    EXPECT_TRUE(w.stored.isEmpty());
    EXPECT_EQ(w.owner->text(), QStringLiteral("Tóth"));
    EXPECT_TRUE(w.owner->hasFocus());
    w.click(w.use);
    EXPECT_EQ(w.stored, QStringList{QStringLiteral("Tóth 0")});
}

// The settling of a window runs what its shown frames registered, and
// leaves out a frame that is hidden; a command's own confirmation comes
// after the steps and can refuse.
TEST(Settling, AHiddenFrameIsLeftOutAndTheCommandsOwnConfirmationComesLast)
{
    QDialog dialog;
    auto* shown = new QWidget(&dialog);
    auto* hidden = new QWidget(&dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(shown);
    layout->addWidget(hidden);
    hidden->hide();
    QStringList ran;
    mesgo::addSettleStep(shown, [&] {
        ran << QStringLiteral("shown");
        return true;
    });
    mesgo::addSettleStep(hidden, [&] {
        ran << QStringLiteral("hidden");
        return true;
    });
    dialog.show();
    EXPECT_TRUE(mesgo::settle(shown, [&] {
        ran << QStringLiteral("confirm");
        return true;
    }));
    EXPECT_EQ(ran, (QStringList{QStringLiteral("shown"), QStringLiteral("confirm")}));
    EXPECT_FALSE(mesgo::settle(&dialog, [] { return false; }));
}

namespace {

// A window whose leave work reads a part of its own, counted outside it.
class TDestroyedWhileShown : public QDialog {
public:
    explicit TDestroyedWhileShown(int& leaveWorkRuns) : field(new QLineEdit(this)), runs_(leaveWorkRuns)
    {
        mesgo::whenLeft(this, field, &QLineEdit::editingFinished, [this] {
            ++runs_;
            typed_ = field->text();
        });
    }
    QLineEdit* field;

private:
    int& runs_;
    QString typed_;
};

} // namespace

// A window destroyed while it is shown, its field focused: the focus goes in
// its base's destructor and the field says it was left; the window's own
// part is gone, so its leave work does not run. Closed first, it runs.
TEST(Settling, AWindowDestroyedWhileShownRunsNoLeaveWorkOfItsOwn)
{
    for (const bool closedFirst : {false, true}) {
        SCOPED_TRACE(closedFirst ? "closed, then destroyed" : "destroyed while shown");
        int runs = 0;
        auto window = std::make_unique<TDestroyedWhileShown>(runs);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->field->hasFocus(); }));
        QTest::keyClicks(window->field, QStringLiteral("12"));
        if (closedFirst) {
            // Closing over the typed "12" asks; the person closes anyway.
            mesgo::ScriptedDialogs answers;
            answers.answer(mesgo::kYes);
            window->close();
            EXPECT_EQ(answers.shown().size(), 1u);
            EXPECT_EQ(runs, 1) << "closing leaves the field: its work runs";
        }
        window.reset();
        EXPECT_EQ(runs, closedFirst ? 1 : 0);
    }
}
