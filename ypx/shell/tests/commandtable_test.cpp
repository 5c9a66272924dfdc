// Every command of the main window that shows a window: which window, and in
// which mode where the window tells it.
#include "startedprogram.h"

#include "ypx/shell/mainformcommands.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/penaltyrecords.h"
#include "ypx/shell/shellwidgets.h"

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

namespace {

// The commands declared as only reading: they show, print or find, or they
// open, leave or write a data file (an opening computes what it opens).
// Every other command of the window is a data command, followed by the
// computation of every derived figure. A command added to this list must
// truly change no data.
const char* const kOnlyReading[] = {
    // Súbor
    "Nov1", "ToolButton16", "Otvori1", "ToolButton17", "MenuItem3", "Uloi1", "ToolButton18", "Uloiako1", "Koniec1",
    "Zoznamjeprzdny1", "N21", "N31", "N41", "N51", "MenuItem10", "MenuItem11", "MenuItem12", "MenuItem13",
    "MenuItem14", "la1", "ToolButton21",
    // Úpravy, Nastavenie, Nápoveda
    "Koprova1", "Hada1", "Monosti1", "NpovedapreYpxMenvora1", "OPrograme1",
    // The side bar's prescriptions and the account overview.
    "Ronprehadpredpisov1", "SumaPredpisu", "Prehadtu1", "ToolButton15",
    // The card's "Reset obdobia".
    "Label34",
};

// Whether the object is the main window's own, not one of a window it owns
// (the program's dialogs are its children too). Its menus are its own.
bool ownedByTheWindow(const QObject* object, const TMainForm& window)
{
    for (const QObject* o = object->parent(); o; o = o->parent()) {
        if (o == &window)
            return true;
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && w->isWindow() && !qobject_cast<const QMenu*>(w))
            return false;
    }
    return false;
}

bool named(const QObject* object)
{
    return !object->objectName().isEmpty() && !object->objectName().startsWith(QLatin1String("qt_"));
}

// The window's commands: its menu and pop-up entries that are no submenu
// (the five entries it never shows invoke nothing), its tool buttons, and
// the links of the owner card.
QList<QObject*> commandsOf(const TMainForm& window)
{
    QList<QObject*> commands;
    for (QAction* a : window.findChildren<QAction*>())
        if (named(a) && a->isVisible() && !a->isSeparator() && !a->menu() && ownedByTheWindow(a, window))
            commands << a;
    for (QToolButton* b : window.findChildren<QToolButton*>())
        if (named(b) && ownedByTheWindow(b, window))
            commands << b;
    for (TLinkLabel* link : window.findChild<QWidget*>(QStringLiteral("CardArea"))->findChildren<TLinkLabel*>())
        commands << link;
    return commands;
}

} // namespace

// Every command of the main window is connected as one of the two kinds: a
// command connected some other way (a new one that forgot the figures) fails
// here, and so does a command declared as only reading that this list does
// not know. (The recent-file entries are hidden while the list is short.)
TEST(MainWindowCommands, EveryCommandChangesDataAndComputesTheFiguresUnlessDeclaredOnlyReading)
{
    FixedToday today;
    StartedProgram p;
    QStringList undeclared;
    QStringList reading;
    for (QObject* command : commandsOf(*p.main())) {
        const QString kind = command->property(mainform::kCommandKind).toString();
        if (kind == QLatin1String(mainform::kOnlyReads))
            reading << command->objectName();
        else if (kind != QLatin1String(mainform::kChangesData))
            undeclared << command->objectName();
    }
    EXPECT_TRUE(undeclared.isEmpty()) << undeclared.join(QStringLiteral(", ")).toStdString();
    QStringList known;
    for (const char* name : kOnlyReading)
        known << QString::fromLatin1(name);
    for (const QString& name : reading)
        EXPECT_TRUE(known.contains(name)) << name.toStdString() << " is declared as only reading";
    EXPECT_GE(reading.size(), 20);
}

// By construction: a command connected as a data command is followed by the
// computation of every derived figure (a stale late-payment case is gone),
// one declared as only reading is not.
TEST(MainWindowCommands, ADataCommandComputesTheFiguresAndAReadingOneLeavesThem)
{
    FixedToday today;
    StartedProgram p;
    ASSERT_TRUE(p.main()->openDataFile("/data/dom.ypx"));
    YpxModel& m = p.program->model();
    for (const bool changesData : {true, false}) {
        SCOPED_TRACE(changesData ? "data command" : "only reading");
        const QString name = changesData ? QStringLiteral("Skuska1") : QStringLiteral("Skuska2");
        auto* command = new QAction(name, p.main());
        command->setObjectName(name);
        p.main()->addAction(command);
        bool ran = false;
        const auto handler = [&ran]() { ran = true; };
        changesData ? mainform::onDataCommand(*p.main(), name, handler)
                    : mainform::onReadingCommand(*p.main(), name, handler);
        TEvPoplOmesk stale;
        stale.IDcislo = int(m.NajomniciList.Items(0)->id);
        stale.IDpor = int(m.NajomniciList.Items(0)->idPor);
        stale.Poplatok = 12.34;
        m.omeskList->Add(stale);
        const int before = m.omeskList->Count();
        command->trigger();
        EXPECT_TRUE(ran);
        EXPECT_EQ(m.omeskList->Count(), changesData ? before - 1 : before);
        m.omeskList->ClearAll();
    }
}
