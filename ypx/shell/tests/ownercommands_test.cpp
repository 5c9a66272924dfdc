// The main window's commands of the owner windows with the real windows: each
// command opens its window on its page, and the owner editor keeps the owner
// it edits selected when applying moves him in the sorted list.
#include "commandwindowsfixture.h"

#include "ypx/owners/adddeluser.h"
#include "ypx/owners/editosudaje.h"
#include "ypx/owners/frnewnaj1.h"
#include "ypx/owners/pridajnajomnika.h"

#include "common/model/najomnik.h"
#include "mesgo/scripteddialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the owner commands of one main window against three real windows: the wizard, the editor
// and the change window. run() queues a zero timer before it triggers the command, so the timer
// fires while the window is open, looks for the visible one, lets the caller work on it and
// rejects it. The tests then judge the returned window, the page noted meanwhile, or the model and
// selection left behind.
class OwnerCommandsTest : public CommandWindowsTest {
protected:
    OwnerCommandsTest()
    {
        wizard = std::make_unique<TPridajNajomnika>(*main);
        editor = std::make_unique<TEditOsUdaje>(*main);
        change = std::make_unique<TAddDelUser>(*main);
        showAssociation({wizard.get(), editor.get(), change.get()});
    }

    // Triggers the menu item or clicks the tool button of that name and
    // gives back the window that was open meanwhile (closed again).
    QDialog* run(const QString& name, const std::function<void(QDialog*)>& whileOpen = {})
    {
        QDialog* open = nullptr;
        QTimer::singleShot(0, main.get(), [&]() {
            for (QDialog* w : std::initializer_list<QDialog*>{wizard.get(), editor.get(), change.get()})
                if (w->isVisible())
                    open = w;
            if (open) {
                if (whileOpen)
                    whileOpen(open);
                open->reject();
            }
        });
        // Menu items are tried before tool buttons. A name that fits neither triggers nothing, so
        // run() returns null and the caller's ASSERT_NE reports the command.
        if (auto* action = main->findChild<QAction*>(name))
            action->trigger();
        else if (auto* button = main->findChild<QToolButton*>(name))
            button->click();
        // Lets the timer fire if the command opened no event loop. Its lambda holds references to
        // locals of run(), so it must not stay queued after the return.
        QCoreApplication::processEvents();
        return open;
    }

    // Declared in the derived class, the windows are destroyed before the inherited main window
    // they were built on.
    std::unique_ptr<TPridajNajomnika> wizard;
    std::unique_ptr<TEditOsUdaje> editor;
    std::unique_ptr<TAddDelUser> change;
    mesgo::ScriptedDialogs answers;
};

} // namespace

TEST_F(OwnerCommandsTest, EachCommandOpensItsWindowOnItsPage)
{
    struct Case {
        const char* command;
        const char* window;
        int page;
    };
    const Case cases[] = {
        {"Novkartavlastnka1", "PridajNajomnika", 1},
        {"ToolButton13", "PridajNajomnika", 1},
        {"Osobndaje1", "EditOsUdaje", 1},
        {"Ostatndaje2", "EditOsUdaje", 1},
        {"ToolButton3", "EditOsUdaje", 1},
        {"SpoluvlastnkSpolubvajci1", "EditOsUdaje", 2},
        {"Spolubvajci2", "EditOsUdaje", 2},
        {"ToolButton4", "EditOsUdaje", 2},
        {"Miestnosti1", "EditOsUdaje", 3},
        {"Miestnosti2", "EditOsUdaje", 3},
        {"ToolButton7", "EditOsUdaje", 3},
        {"PrihlsenieOdhlsenievlastnka1", "AddDelUser", 0},
        {"SBAddDelUser", "AddDelUser", 0},
    };
    for (const Case& c : cases) {
        // Stays 0 for the change window, which has no branch below; hence page 0 in its two cases.
        int page = 0;
        QDialog* open = run(QString::fromLatin1(c.command), [&](QDialog* w) {
            if (w == editor.get())
                page = editor->frame();
            else if (w == wizard.get())
                page = wizard->frame();
        });
        ASSERT_NE(open, nullptr) << c.command;
        EXPECT_EQ(open->objectName(), QString::fromLatin1(c.window)) << c.command;
        EXPECT_EQ(page, c.page) << c.command;
    }
}

TEST_F(OwnerCommandsTest, TheEditedOwnerStaysSelectedWhenApplyingMovesHim)
{
    main->ownerList()->setCurrentRow(0);
    // Applying sorts the list again, so the owner is followed by pointer; index 0 may belong to
    // somebody else afterwards.
    const Najomnik* edited = model.NajomniciList.Items(0);
    const QString name = edited->meno + QLatin1Char(' ') + edited->priezvisko;
    run(QStringLiteral("Osobndaje1"), [&](QDialog*) {
        editor->page1()->EditVchod->setText(QStringLiteral("9"));
        editor->findChild<QPushButton*>(QStringLiteral("ButtonOK"))->click();
    });
    EXPECT_EQ(edited->vchod, 9);
    const int now = model.NajomniciList.IndexOf(edited);
    EXPECT_EQ(now, model.NajomniciList.Count() - 1) << "entrance 9 sorts last";
    // The selection has to follow the owner from row 0 to the last row; keeping the old row number
    // would select another owner.
    EXPECT_EQ(main->selectedOwner(), now);
    EXPECT_EQ(main->findChild<QLabel*>(QStringLiteral("MenoNaj"))->text(), name);
}
