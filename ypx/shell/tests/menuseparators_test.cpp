// The lines between the groups of a menu are separators: neither the mouse nor
// the keyboard can stop on them, in the main window's menus and in those of
// every window the program creates.
#include "startedprogram.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Searches the running program's menus for items that look like lines but are not separators, then
// tests one such line by its place among its neighbours and by arrow keys. Each test starts a
// StartedProgram of its own, and the search reads the widgets that exist at that moment, so it has
// to run while the program is alive. An empty result means that no such item was found.
QStringList itemsDrawnAsLines()
{
    QStringList found;
    // Submenus are widgets of their own and turn up here too, so the search needs no recursion.
    for (QWidget* widget : QApplication::allWidgets()) {
        const auto* menu = qobject_cast<QMenu*>(widget);
        if (!menu)
            continue;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator() && action->text() == QLatin1String("-"))
                found << menu->objectName() + QLatin1Char('/') + action->objectName();
    }
    return found;
}

} // namespace

TEST(MenuSeparators, NoMenuOfTheProgramHoldsAnItemCaptionedAsALine)
{
    StartedProgram p;
    const QStringList lines = itemsDrawnAsLines();
    EXPECT_TRUE(lines.isEmpty()) << lines.join(QStringLiteral(", ")).toStdString();
}

TEST(MenuSeparators, TheLineAfterEditingTheOwnerIsASeparator)
{
    StartedProgram p;
    auto* card = p.find<QMenu>(QStringLiteral("Kartavlastnka1"));
    ASSERT_NE(card, nullptr);
    const QList<QAction*> items = card->actions();
    const auto editing = std::find_if(items.begin(), items.end(), [](const QAction* a) {
        return a->objectName() == QLatin1String("Editovaudaje1");
    });
    // Each step past the found item is checked against end() before it is dereferenced, so a
    // shortened menu fails here instead of reading past the list.
    ASSERT_NE(editing, items.end());
    ASSERT_NE(editing + 1, items.end());
    const QAction* line = *(editing + 1);
    EXPECT_TRUE(line->isSeparator());
    EXPECT_EQ(line->objectName(), QStringLiteral("N1"));
    ASSERT_NE(editing + 2, items.end());
    EXPECT_EQ((*(editing + 2))->objectName(), QStringLiteral("PrihlsenieOdhlsenievlastnka1"));
}

TEST(MenuSeparators, TheKeyboardPassesOverTheLineAfterEditingTheOwner)
{
    StartedProgram p;
    auto* card = p.find<QMenu>(QStringLiteral("Kartavlastnka1"));
    ASSERT_NE(card, nullptr);
    auto* editing = p.find<QMenu>(QStringLiteral("Editovaudaje1"));
    auto* moving = p.find<QAction>(QStringLiteral("PrihlsenieOdhlsenievlastnka1"));
    ASSERT_NE(editing, nullptr);
    ASSERT_NE(moving, nullptr);
    // Both sides of the line enabled, as with an owner shown.
    editing->menuAction()->setEnabled(true);
    moving->setEnabled(true);
    card->popup(QPoint(10, 10));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(card));
    // The parent menu lists a submenu through its menuAction(), so that action is activated and
    // compared, not the QMenu.
    card->setActiveAction(editing->menuAction());
    QTest::keyClick(card, Qt::Key_Down);
    EXPECT_EQ(card->activeAction(), moving);
    QTest::keyClick(card, Qt::Key_Up);
    EXPECT_EQ(card->activeAction(), editing->menuAction());
    card->close();
}
