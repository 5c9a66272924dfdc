// The settling is the application's own: a command wired by hand, around
// mesgo::command, through a helper of a window's own, by any signal of a
// button, a button group or an action's shortcut, still settles its window
// first when a person gives it. A text the field refuses stops it with the
// field's message; a good figure is read as typed.
#include "mesgo/commandgate.h"
#include "mesgo/numberfield.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/settling.h"

#include "testsupport/widgets/desktoplocale.h"
#include "testsupport/widgets/typetext.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// How a window might wire its commands without a word of mesgo: a helper
// of its own around QObject::connect.
template <typename Sender, typename Signal>
void gateTestWireByHand(Sender* sender, Signal signal, std::function<void()> action)
{
    QObject::connect(sender, signal, sender, [action = std::move(action)] { action(); });
}

// A window with one amount ("Suma") and each kind of command, every one
// wired by hand: each records the amount it reads.
struct GateTestWindow {
    GateTestWindow()
    {
        auto* layout = new QVBoxLayout(&dialog);
        suma = new mesgo::TNumberField(&dialog);
        suma->setLimits(QStringLiteral("Suma"), numinput::Limits{.decimals = 2});
        suma->setValue(1.0);
        apply = new QPushButton(QStringLiteral("Použiť"), &dialog);
        onRelease = new QPushButton(QStringLiteral("Uložiť"), &dialog);
        toggle = new QCheckBox(QStringLiteral("Zaúčtovať"), &dialog);
        groupButton = new QPushButton(QStringLiteral("Pridať"), &dialog);
        group = new QButtonGroup(&dialog);
        group->addButton(groupButton, 7);
        toolbar = new QToolButton(&dialog);
        toolbar->setText(QStringLiteral("Zapísať"));
        toolbar->setFocusPolicy(Qt::NoFocus);
        rows = new QListWidget(&dialog);
        rows->addItems({QStringLiteral("Novák"), QStringLiteral("Tóth")});
        rows->setFocusPolicy(Qt::NoFocus);
        for (QWidget* w : std::initializer_list<QWidget*>{suma, apply, onRelease, toggle, groupButton, toolbar, rows})
            layout->addWidget(w);
        store = new QAction(QStringLiteral("Uložiť"), &dialog);
        store->setShortcut(Qt::Key_F9);
        dialog.addAction(store);

        const auto reads = [this](const char* how) {
            return [this, how] { ran << QStringLiteral("%1 %2").arg(QLatin1String(how)).arg(suma->value()); };
        };
        gateTestWireByHand(apply, &QPushButton::clicked, reads("clicked"));
        gateTestWireByHand(onRelease, &QPushButton::released, reads("released"));
        gateTestWireByHand(toggle, &QCheckBox::toggled, reads("toggled"));
        gateTestWireByHand(group, &QButtonGroup::idClicked, reads("group"));
        gateTestWireByHand(toolbar, &QToolButton::clicked, reads("toolbar"));
        gateTestWireByHand(store, &QAction::triggered, reads("shortcut"));
        gateTestWireByHand(rows, &QListWidget::itemDoubleClicked, reads("row"));

        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    mesgo::ScriptedDialogs dialogs;
    QDialog dialog;
    mesgo::TNumberField* suma;
    QPushButton* apply;
    QPushButton* onRelease;
    QCheckBox* toggle;
    QPushButton* groupButton;
    QButtonGroup* group;
    QToolButton* toolbar;
    QListWidget* rows;
    QAction* store;
    QStringList ran;
};

// One way a person gives a command; `focusLeaves`: the way moves the focus
// out of the field (a button that takes the focus on its click).
struct GateTestRoad {
    const char* name;
    void (*give)(GateTestWindow&);
};

const GateTestRoad kGateTestRoads[] = {
    {"clicked", [](GateTestWindow& w) { QTest::mouseClick(w.apply, Qt::LeftButton); }},
    {"released", [](GateTestWindow& w) { QTest::mouseClick(w.onRelease, Qt::LeftButton); }},
    {"toggled",
     [](GateTestWindow& w) {
         // On the box itself, at the left of its caption.
         QTest::mouseClick(w.toggle, Qt::LeftButton, Qt::NoModifier, QPoint(6, w.toggle->height() / 2));
     }},
    {"group", [](GateTestWindow& w) { QTest::mouseClick(w.groupButton, Qt::LeftButton); }},
    {"toolbar", [](GateTestWindow& w) { QTest::mouseClick(w.toolbar, Qt::LeftButton); }},
    {"shortcut", [](GateTestWindow& w) { QTest::keyClick(w.suma, Qt::Key_F9); }},
    {"row",
     [](GateTestWindow& w) {
         // A list that takes no focus: the field keeps it until the
         // double-click's second press.
         const QPoint at = w.rows->visualItemRect(w.rows->item(1)).center();
         QTest::mouseClick(w.rows->viewport(), Qt::LeftButton, Qt::NoModifier, at);
         QTest::mouseDClick(w.rows->viewport(), Qt::LeftButton, Qt::NoModifier, at);
     }},
};

class CommandGate : public fixtures::DesktopLocaleTest {};

} // namespace

TEST_P(CommandGate, TheTestsRunUnderTheSettlingApplication)
{
    EXPECT_TRUE(mesgo::commandsSettle());
}

// "2,5x" typed key by key into the amount, then each command given: none
// runs, the message names the field, and the field keeps the text and the
// focus to be put right.
TEST_P(CommandGate, ACommandWiredByHandDoesNotRunOnATextTheFieldRefuses)
{
    for (const GateTestRoad& road : kGateTestRoads) {
        GateTestWindow w;
        fixtures::clickAndTypeOver(w.suma, QStringLiteral("2,5x"));
        road.give(w);
        EXPECT_TRUE(w.ran.isEmpty()) << road.name << ": " << w.ran.join(u';').toStdString();
        ASSERT_EQ(w.dialogs.shown().size(), 1u) << road.name;
        EXPECT_TRUE(w.dialogs.shown()[0].text.contains(QStringLiteral("„Suma“"))) << road.name;
        EXPECT_TRUE(w.dialogs.shown()[0].text.contains(QStringLiteral("2,5x"))) << road.name;
        EXPECT_EQ(w.suma->text(), QStringLiteral("2,5x")) << road.name;
        EXPECT_TRUE(w.suma->refused()) << road.name;
        EXPECT_EQ(QApplication::focusWidget(), w.suma) << road.name;
        EXPECT_EQ(w.suma->value(), 1.0) << road.name;
        // The refused text does not give the command later either.
        EXPECT_TRUE(w.ran.isEmpty()) << road.name;
    }
}

// A good figure typed and the command given at once: it reads exactly that
// figure, also where the focus stays in the field (a tool bar's button, a
// shortcut).
TEST_P(CommandGate, ACommandWiredByHandReadsTheFigureJustTyped)
{
    for (const GateTestRoad& road : kGateTestRoads) {
        GateTestWindow w;
        fixtures::clickAndTypeOver(w.suma, QStringLiteral("12,5"));
        road.give(w);
        EXPECT_EQ(w.ran, QStringList{QStringLiteral("%1 12.5").arg(QLatin1String(road.name))}) << road.name;
        EXPECT_TRUE(w.dialogs.shown().empty()) << road.name;
    }
}

// Enter in the field given to the window's default button, wired by hand.
TEST_P(CommandGate, EnterOnADefaultButtonWiredByHandSettlesFirst)
{
    GateTestWindow w;
    w.apply->setDefault(true);
    fixtures::clickAndTypeOver(w.suma, QStringLiteral("66,9 m2"));
    QTest::keyClick(w.suma, Qt::Key_Return);
    EXPECT_TRUE(w.ran.isEmpty());
    ASSERT_EQ(w.dialogs.shown().size(), 1u);
    fixtures::typeOver(w.suma, QStringLiteral("66,9"));
    EXPECT_EQ(w.ran, QStringList{QStringLiteral("clicked 66.9")});
}

// A command wired through mesgo::command is settled once: one message, not
// one from the application and another from the command.
TEST_P(CommandGate, ACommandOfTheSettlingIsNotSettledTwice)
{
    GateTestWindow w;
    int steps = 0;
    mesgo::addSettleStep(&w.dialog, [&steps] {
        ++steps;
        return true;
    });
    auto* button = new QPushButton(QStringLiteral("Vložiť"), &w.dialog);
    w.dialog.layout()->addWidget(button);
    mesgo::command(&w.dialog, button, [&w] { w.ran << QStringLiteral("vložiť %1").arg(w.suma->value()); });
    fixtures::clickAndTypeOver(w.suma, QStringLiteral("-5"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(w.ran.isEmpty());
    EXPECT_EQ(w.dialogs.shown().size(), 1u);
    fixtures::clickAndTypeOver(w.suma, QStringLiteral("5"));
    steps = 0;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(w.ran, QStringList{QStringLiteral("vložiť 5")});
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(w.dialogs.shown().size(), 1u);
}

// A cancel that drops what was typed (it reads nothing typed) lets the
// person leave a refused text without a word.
TEST_P(CommandGate, ACancelThatReadsNothingTypedLeavesWithoutSettling)
{
    GateTestWindow w;
    auto* cancel = new QPushButton(QStringLiteral("Zrušiť"), &w.dialog);
    w.dialog.layout()->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, &w.dialog, &QDialog::reject);
    mesgo::dropsTyping(cancel);
    fixtures::clickAndTypeOver(w.suma, QStringLiteral("2,5x"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_FALSE(w.dialog.isVisible());
    QApplication::processEvents();
    EXPECT_TRUE(w.dialogs.shown().empty());
}

YPX_IN_BOTH_LOCALES(CommandGate);
