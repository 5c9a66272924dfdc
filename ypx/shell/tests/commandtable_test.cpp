// Every command of the main window that shows a window: which window, and in
// which mode where the window tells it.
#include "startedprogram.h"

#include "common/ui/filedialogs.h"
#include "mesgo/scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct CommandCase {
    const char* command;   // menu item, pop-up item or tool button
    const char* window;    // the window's object name
    int mode = -1;         // its mode where it has one (tag, page, bank type)
    bool needsPayment = false;
};

// The window commands of the main window, in menu order.
const CommandCase kCommands[] = {
    {"Importdajovvytovania1", "FormNewYear", 1},
    {"Importpredpisuzloh1", "FormNewYear", 2},
    {"Studenvoda2", "FormNewYear", 31},
    {"eplvoda2", "FormNewYear", 32},
    {"VBasOFFLINE1", "ImportPenvo", 1},
    {"atrabankaasOFFLINE1", "ImportPenvo", 3},
    {"DEXIAbankaasOFFLINE1", "ImportPenvo", 4},
    {"IstrobankaasOFFLINE1", "ImportPenvo", 5},
    {"UniCreditBankSlovakiaOFFLINE1", "ImportPenvo", 6},
    {"SlspasONLINE1", "ImportPenvo", 2},
    {"Exportcelejdatabzynovobdobie1", "FormNewYear", 0},
    {"Vzhadstrnky1", "PageSetup"},
    {"la1", "PrintSetup"},
    {"Vloiinak1", "CopyForm"},
    {"Hada1", "FindForm"},
    {"Novkartavlastnka1", "PridajNajomnika"},
    {"Osobndaje1", "EditOsUdaje", 1},
    {"SpoluvlastnkSpolubvajci1", "EditOsUdaje", 2},
    {"Miestnosti1", "EditOsUdaje", 3},
    {"PrihlsenieOdhlsenievlastnka1", "AddDelUser"},
    {"Kartadomu1", "YpxSetup"},
    {"Vytvoreniepredpisu1", "PredpisCreate"},
    {"Kontanty1", "PrKonstanty"},
    {"Zapsaplatbu1", "Platby"},
    {"Sumrzloh1", "StatDomu"},
    {"tatistikadomu1", "StatDomu"},
    {"Vytovaniebytu1", "FormSpKurenie"},
    {"Hromadnodpisstavu1", "FVoda"},
    {"Dennkmeraov1", "FEMeracov", 1},
    {"Byty1", "FEMeracov", 2},
    {"Dom1", "FEMeracov", 2},
    {"Parametrespoloenstva1", "YpxSetup"},
    {"Monosti1", "FPrgSetup"},
    {"OPrograme1", "AboutBox"},
    // Tool buttons.
    {"ToolButton21", "PrintSetup"},
    {"ToolButton3", "EditOsUdaje", 1},
    {"ToolButton4", "EditOsUdaje", 2},
    {"ToolButton7", "EditOsUdaje", 3},
    {"ToolButton13", "PridajNajomnika"},
    {"SBAddDelUser", "AddDelUser"},
    {"ToolButton6", "FormNewYear", 0},
    {"ToolButton8", "Platby"},
    {"ToolButton10", "PredpisCreate"},
    {"ToolButton22", "FEMeracov", 1},
    {"ToolButton23", "FEMeracov", 2},
    {"ToolButton25", "FormSpKurenie"},
    // Pop-up menus.
    {"Zapsanieplatby1", "Platby"},
    {"Ostatndaje2", "EditOsUdaje", 1},
    {"Spolubvajci2", "EditOsUdaje", 2},
    {"Miestnosti2", "EditOsUdaje", 3},
    {"MenuItem4", "FormNewYear", 1},
    {"MenuItem5", "FormNewYear", 2},
    {"Studenvoda1", "FormNewYear", 31},
    {"eplvoda1", "FormNewYear", 32},
    {"OFFLINEBankaVB1", "ImportPenvo", 1},
    {"atrabankaasOFFLINE2", "ImportPenvo", 3},
    {"DEXIAbankaasOFFLINE2", "ImportPenvo", 4},
    {"IstrobankaasOFFLINE2", "ImportPenvo", 5},
    {"MenuItem8", "ImportPenvo", 2},
    {"Exportdonovhosboru1", "FormNewYear", 0},
    {"Zapsaplatbu2", "Platby"},
    {"Opraviplatbu1", "Platby", -1, true},
};

// What a command showed modally: the window's name and its mode when it
// publishes one as the property "mode".
struct Shown {
    QString window;
    QVariant mode;
};

Shown runCommand(QObject* command)
{
    Shown shown;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&shown]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (shown.window.isEmpty()) {
            shown.window = modal->objectName();
            shown.mode = modal->property("mode");
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    watch.start();
    if (auto* action = qobject_cast<QAction*>(command))
        action->trigger();
    else if (auto* button = qobject_cast<QToolButton*>(command))
        button->click();
    QApplication::processEvents();
    return shown;
}

bool enabled(QObject* command)
{
    if (auto* action = qobject_cast<QAction*>(command))
        return action->isEnabled();
    return qobject_cast<QWidget*>(command)->isEnabled();
}

} // namespace

TEST(MainWindowCommands, EveryWindowCommandOpensItsWindow)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    p.find<QListWidget>("ZoznamNaj")->setCurrentRow(0);
    p.find<QListWidget>("Mesiac")->setCurrentRow(0);  // January holds payments
    mesgo::ScriptedDialogs answers;
    filedialogs::Scripted files;
    // Pasting is offered once an owner was copied.
    p.find<QAction>("Koprova1")->trigger();
    for (const CommandCase& c : kCommands) {
        const QString name = QString::fromLatin1(c.command);
        QObject* command = p.main()->findChild<QAction*>(name);
        if (!command)
            command = p.main()->findChild<QToolButton*>(name);
        ASSERT_NE(command, nullptr) << c.command;
        // Printing is offered without a printer too: into a PDF file.
        if (c.needsPayment)
            p.find<QTableWidget>("TabPlatby")->selectRow(1);
        ASSERT_TRUE(enabled(command)) << c.command;
        const Shown shown = runCommand(command);
        EXPECT_EQ(shown.window, QString::fromLatin1(c.window)) << c.command;
        if (c.mode >= 0 && shown.mode.isValid()) {
            EXPECT_EQ(shown.mode.toInt(), c.mode) << c.command;
        }
    }
}
