// The year-transfer commands show the year-transfer window with their task.
#include "startedprogram.h"

#include "common/ui/filedialogs.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

// Triggers five menu actions and one tool button with a data file open, and checks the title of
// the window that each brings up.
TEST(YearTransferCommands, EachCommandShowsItsWizard)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    // The imports scan another file first: its open dialog is cancelled.
    filedialogs::Scripted files;
    // Ten cancels are more than the four import commands below.
    for (int i = 0; i < 10; ++i)
        files.cancel();

    QStringList shown;
    QTimer poll;
    poll.setInterval(5);
    // A command runs its window with exec() and returns only once that window closes. The timer
    // keeps ticking inside that nested event loop, so it must already be running before the first
    // trigger; otherwise the test would hang there.
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        if (QWidget* w = QApplication::activeModalWidget()) {
            shown << w->objectName() + ": " + w->windowTitle();
            w->close();
        }
    });
    poll.start();

    const QString exportTitle = QStringLiteral("FormNewYear: Sprievodca exportom údajov pre nové obdobie");
    for (const char* name : {"Exportcelejdatabzynovobdobie1", "Importdajovvytovania1", "Importpredpisuzloh1",
                             "Studenvoda2", "eplvoda2"}) {
        QAction* action = p.main()->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_TRUE(action) << name;
        EXPECT_TRUE(action->isEnabled()) << name;
        action->trigger();
    }
    auto* button = p.find<QToolButton>("ToolButton6");
    ASSERT_TRUE(button->isEnabled());
    button->click();
    // Comparing the whole list checks order and count too: a window that never came up or an
    // additional one fails. The export title stands first for the menu action and last for the
    // button.
    EXPECT_EQ(shown, (QStringList{exportTitle, "FormNewYear: Sprievodca importom vyúčtovaní",
                                  "FormNewYear: Sprievodca importom predpisu záloh",
                                  "FormNewYear: Sprievodca importom spotreby studenej vody",
                                  "FormNewYear: Sprievodca importom spotreby teplej vody", exportTitle}));
}
