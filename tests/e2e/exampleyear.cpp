/*
 * Carries a walk through the example's year by clicking and typing in the program's own widgets.
 * SetUp fixes the day and opens a fresh copy, and the helpers then act on that one running
 * program, so each builds on what the earlier ones left. Helpers that need a dialog give withModal
 * two steps, one that issues the menu command and one that fills in the dialog it brings up.
 * Problems are reported through the require functions.
 */
#include "exampleyear.h"

#include "exampleprogram.h"

#include "roadchecks.h"
#include "roaddriver.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/time/clock.h"
#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "ypx/shell/mainform.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTest>

void ExampleYear::SetUp()
{
    file = road::exampleFile(folder.path());
    // The day is fixed before the program starts, so whatever start-up reads from the clock
    // already falls in December 2026.
    road::fixExampleDay();
    // A failed assertion leaves SetUp at once, so the next line does not reach through an empty
    // program pointer.
    ASSERT_TRUE(road::act([this]() { program = road::openExample(folder.path()); }));
    ASSERT_EQ(program->model().fileName, file);
}

void ExampleYear::TearDown()
{
    // The program goes first, so it still sees the fixed day while it shuts down.
    program.reset();
    ypxclock::reset();
}

// Compares all three values and returns the position of the first match in the model, or -1 when
// none fits; select turns a -1 into a failure. Passing the result to select relies on the list
// showing owners in the model's order.
int ExampleYear::ownerIndex(int vchod, int byt, const QString& priezvisko) const
{
    for (int i = 0; i < model().NajomniciList.Count(); ++i) {
        const Najomnik& n = *model().NajomniciList.Items(i);
        if (n.vchod == vchod && n.cisloBytu == byt && n.priezvisko == priezvisko)
            return i;
    }
    return -1;
}

void ExampleYear::select(int index) const
{
    auto& list = road::find<QListWidget>(main(), QStringLiteral("ZoznamNaj"));
    road::require(index >= 0 && index < list.count(), QStringLiteral("no owner %1 in the list").arg(index));
    QListWidgetItem* item = list.item(index);
    // visualItemRect gives viewport coordinates, so a row scrolled out of view would have its
    // centre outside the viewport and the click would miss it.
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(item).center());
    road::require(list.currentRow() == index, QStringLiteral("a click did not select owner %1").arg(index));
}

void ExampleYear::month(int m) const
{
    auto& list = road::find<QListWidget>(main(), QStringLiteral("Mesiac"));
    // Months count from 1 and rows from 0, so month 12 is row 11. The month has to name an
    // existing row, as item() returns null for others.
    QListWidgetItem* item = list.item(m - 1);
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(item).center());
    road::require(list.currentRow() == m - 1, QStringLiteral("a click did not choose month %1").arg(m));
}

QString ExampleYear::label(const char* name) const
{
    return road::find<QLabel>(main(), QString::fromLatin1(name)).text();
}

// The purpose is an index into the model's plText, and the entry is chosen by that text. The
// amount is typed as text, just as a user would enter it.
void ExampleYear::pay(const QDate& day, const QString& amount, int purpose) const
{
    mesgo::ScriptedDialogs dialogs;
    road::withModal(
        QStringLiteral("Platby"), [this]() { road::command(main(), QStringLiteral("Zapsaplatbu1")); },
        [&](QWidget& dialog) {
            road::pickDate(dialog, QStringLiteral("Date"), day);
            road::choose(dialog, QStringLiteral("Komentar"), model().plText[purpose]);
            road::typeCombo(dialog, QStringLiteral("Suma"), amount);
            road::click(dialog, QStringLiteral("BtOk"));
        });
    road::requireNoMessages(dialogs, QStringLiteral("the payment dialog"));
}

// Works in two stages: the wizard exports to a new file, then the open command loads that file.
// Afterwards the program holds the new year instead of the example, so an index taken from
// ownerIndex before has to be looked up again.
void ExampleYear::newYear(bool withBilling) const
{
    const QString next = folder.filePath(QStringLiteral("rok2027.ypx"));
    {
        mesgo::ScriptedDialogs dialogs;
        road::withModal(
            QStringLiteral("FormNewYear"),
            [this]() { road::command(main(), QStringLiteral("Exportcelejdatabzynovobdobie1")); },
            [&](QWidget& wizard) {
                road::type(wizard, QStringLiteral("LFileName"), next);
                auto& parts = road::find<QListWidget>(wizard, QStringLiteral("SelectionExport"));
                // Without billing the condition is false from the start, and the list of parts
                // stays as the wizard presents it.
                for (int i = 0; withBilling && i < parts.count(); ++i)
                    if (parts.item(i)->text() == QStringLiteral("Údaje posledného vyúčtovania")) {
                        QTest::mouseClick(parts.viewport(), Qt::LeftButton, Qt::NoModifier,
                                          parts.visualItemRect(parts.item(i)).center());
                        // The click makes the row current and the space key toggles its check box.
                        // A row that was already checked would be cleared by this, which the next
                        // check reports.
                        QTest::keyClick(parts.viewport(), Qt::Key_Space);
                        road::require(parts.item(i)->checkState() == Qt::Checked,
                                      QStringLiteral("the billing is not chosen for the new year"));
                    }
                road::click(wizard, QStringLiteral("ButtonOK"));
            });
        road::requireNoMessages(dialogs, QStringLiteral("the new-year export"), 1);
    }
    mesgo::ScriptedDialogs dialogs;
    dialogs.answer(mesgo::kNo);
    filedialogs::Scripted files;
    files.choose(next);
    road::command(main(), QStringLiteral("Otvori1"));
    road::requireNoMessages(dialogs, QStringLiteral("opening the new year"), 1);
    road::requireText(model().fileName, next, QStringLiteral("the file opened"));
}

void ExampleYear::feeOnLastYearsArrear() const
{
    mesgo::ScriptedDialogs dialogs;
    road::withModal(
        QStringLiteral("YpxSetup"), [this]() { road::command(main(), QStringLiteral("Parametrespoloenstva1")); },
        [&](QWidget& setup) {
            road::choosePage(setup, 6);
            road::check(setup, QStringLiteral("CB2"), true);
            // Picked by its text from the model, the same source pay uses, so the fee refers to
            // the purpose with index 3.
            road::choose(setup, QStringLiteral("PlTyp2"), model().plText[3]);
            road::typeCombo(setup, QStringLiteral("CBDen2"), QStringLiteral("31"));
            road::type(setup, QStringLiteral("EHodnota2"), QStringLiteral("0,05"));
            // The order matters: the dialog is still needed after ButtonOK, and ButtonStorno is
            // the last click before the step ends.
            road::click(setup, QStringLiteral("ButtonOK"));
            road::click(setup, QStringLiteral("ButtonStorno"));
        });
    road::requireNoMessages(dialogs, QStringLiteral("the association settings"));
}

void ExampleYear::printList(const QString& entry, const QString& day, const QString& pdf) const
{
    filedialogs::Scripted files;
    // The file name is queued before the print command runs, ready for when the program asks where
    // to save.
    files.choose(pdf);
    road::withModal(
        QStringLiteral("PrintSetup"), [this]() { road::command(main(), QStringLiteral("la1")); },
        [&](QWidget& setup) {
            auto& list = road::find<QListWidget>(setup, QStringLiteral("NajMoznost"));
            const auto found = list.findItems(entry, Qt::MatchExactly);
            road::require(!found.isEmpty(), QStringLiteral("no \"%1\" to print").arg(entry));
            QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                              list.visualItemRect(found.front()).center());
            // An empty day leaves the date choice as the dialog set it.
            if (!day.isEmpty())
                road::choose(setup, QStringLiteral("DateSelect"), day);
            road::click(setup, QStringLiteral("ButtonOK"));
        });
}
