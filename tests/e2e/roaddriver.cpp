/*
 * Drives the program's widgets with mouse and key events, finding them by object name and checking
 * their state before or after acting. A condition that does not hold throws StepFailed, which
 * carries the step name last given to beginStep, so a step has to be begun before its actions.
 * Opening a modal window blocks the caller until it closes; withModal therefore sets up timers
 * first, and these do the work from inside the window's own event loop. Calls of withModal may be
 * nested and share one stack of expected window names.
 */
#include "roaddriver.h"

#include "roadscenario.h"

#include "testsupport/widgets/typetext.h"

#include "common/time/tdatetime.h"
#include "common/ui/buttongroup.h"
#include "ypx/app/logform.h"
#include "mesgo/scripteddialogs.h"
#include "mesgo/datefield.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableWidget>
#include <QThread>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace road {

namespace {

// An unexpected modal window is closed and reported only after it has been active for longer than
// this; one that goes away sooner passes without a report.
constexpr int kStrayWindowMs = 3000;

// The modal windows the road expects at this moment, outermost first.
std::vector<QString>& expectedWindows()
{
    // One list serves all nested withModal calls. Each pushes its name before opening and pops it
    // afterwards, also when the opening throws, so pushes and pops stay paired.
    static std::vector<QString> names;
    return names;
}

QString describe(const QWidget& w)
{
    return QStringLiteral("'%1' (%2)").arg(w.objectName(), w.windowTitle());
}

// Looks among top-level windows only and passes over hidden ones, so a closed window that still
// exists under the same name is not returned. Gives null when there is none.
QWidget* shownWindow(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

static QString& stepName()
{
    static QString name;
    return name;
}

// The name stays until the next call, so a failure between two steps is reported under the earlier
// one.
void beginStep(const QString& name)
{
    stepName() = name;
}

QString currentStep()
{
    return stepName();
}

// The step's name is copied when the exception is made, so the message keeps the right step even
// if another one begins before the exception is handled. The text travels as UTF-8 in the base
// class, and text() turns it back.
StepFailed::StepFailed(const QString& what) : std::runtime_error(what.toStdString()), step_(currentStep()) {}

QString StepFailed::text() const
{
    return QString::fromStdString(what());
}

QString StepFailed::message() const
{
    return QStringLiteral("step '%1': %2").arg(step_, text());
}

// Callers build the message before the call whether or not the condition holds, so the expression
// for it must be valid in both cases.
void require(bool condition, const QString& what)
{
    if (!condition)
        throw StepFailed(what);
}

void requireText(const QString& actual, const QString& expected, const QString& what)
{
    if (actual != expected)
        throw StepFailed(QStringLiteral("%1: \"%2\" instead of \"%3\"").arg(what, actual, expected));
}

void requireAmount(double actual, double expected, const QString& what)
{
    // Amounts less than 0.005 apart count as equal: 10.004 matches 10.00, while 10.01 does not.
    // The message shows four decimals so that a difference just over the limit can be seen.
    if (std::fabs(actual - expected) >= 0.005)
        throw StepFailed(QStringLiteral("%1: %2 instead of %3")
                             .arg(what, QString::number(actual, 'f', 4), QString::number(expected, 'f', 4)));
}

// Searches all descendants of root but not root itself. Several widgets may share a name, so the
// first one whose class is or derives from typeName is taken. It throws instead of returning null,
// so callers need no check of their own.
QWidget& control(const QWidget& root, const QString& name, const char* typeName)
{
    const QList<QWidget*> found = root.findChildren<QWidget*>(name);
    for (QWidget* w : found)
        if (w->inherits(typeName))
            return *w;
    throw StepFailed(QStringLiteral("%1 has no %2 named '%3'")
                         .arg(describe(root), QString::fromLatin1(typeName), name));
}

// Sends key events instead of setting the text, so validators and edit handlers take part. The old
// content is deleted by a key of its own; without that, typing an empty text would leave the field
// as it was. What the field ends up with is not checked here.
void type(QLineEdit& edit, const QString& text)
{
    require(edit.isVisible() && edit.isEnabled(),
            QStringLiteral("the field '%1' cannot be typed into").arg(edit.objectName()));
    require(!edit.isReadOnly(), QStringLiteral("the field '%1' is read-only").arg(edit.objectName()));
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    fixtures::typeText(&edit, text);
}

void type(const QWidget& root, const QString& name, const QString& text)
{
    QLineEdit& edit = find<QLineEdit>(root, name);
    type(edit, text);
    // The comparison is exact, so a field that drops or reformats characters fails here. For such
    // a field use the overload that takes the edit itself and check the result separately, as
    // pickDate does.
    requireText(edit.text(), text, QStringLiteral("the field '%1' after typing").arg(name));
}

// The text goes to the box's own line edit, so it need not be among the offered items, and no item
// is picked.
void typeCombo(const QWidget& root, const QString& name, const QString& text)
{
    auto& box = find<QComboBox>(root, name);
    require(box.isEditable() && box.lineEdit(), QStringLiteral("the box '%1' takes no typing").arg(name));
    type(*box.lineEdit(), text);
}

// A disabled button ignores mouse events without any sign, so visibility and state are checked
// first and a failure names the button.
void click(QAbstractButton& button)
{
    require(button.isVisible(), QStringLiteral("the button '%1' is not shown").arg(button.objectName()));
    require(button.isEnabled(), QStringLiteral("the button '%1' is disabled").arg(button.objectName()));
    // A check box takes clicks on its box and text only, not on the rest of
    // a wide cell.
    QPoint at = button.rect().center();
    QStyleOptionButton option;
    // The option takes over the button's rectangle and layout direction, from which the style
    // works out where the indicator is drawn. In a wide cell the middle of the button may lie far
    // from it.
    option.initFrom(&button);
    if (qobject_cast<QCheckBox*>(&button))
        at = button.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &button).center();
    else if (qobject_cast<QRadioButton*>(&button))
        at = button.style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, &button).center();
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, at);
}

void click(const QWidget& root, const QString& name)
{
    click(find<QAbstractButton>(root, name));
}

void choose(QComboBox& box, const QString& text)
{
    // What is shown already needs no choosing (some boxes only show).
    if (box.currentText() == text)
        return;
    require(box.isEnabled(), QStringLiteral("the box '%1' is disabled").arg(box.objectName()));
    const int index = box.findText(text, Qt::MatchExactly);
    require(index >= 0, QStringLiteral("the box '%1' does not offer \"%2\"").arg(box.objectName(), text));
    box.setCurrentIndex(index);
    // Qt sends activated only when a user picks an item, not for setCurrentIndex, so it is sent by
    // hand. The index is set first, so that handlers find the new choice in place.
    Q_EMIT box.activated(index);
}

void choose(const QWidget& root, const QString& name, const QString& text)
{
    choose(find<QComboBox>(root, name), text);
}

void pickDate(const QWidget& root, const QString& name, const QDate& date)
{
    // Every date is typed as the administrator types it.
    auto& field = find<mesgo::TDateField>(root, name);
    require(field.isEnabled(), QStringLiteral("the date '%1' is disabled").arg(name));
    // Day and month carry no leading zeros: 5 March 2024 is typed as "5.3.2024".
    const QString text = date.toString(QStringLiteral("d.M.yyyy"));
    type(field, text);
    // The value is read only after confirm() has accepted the text, and is compared as a date
    // number, so a text understood as another day fails too.
    require(field.confirm() && field.value() == tdate::fromQDate(date),
            QStringLiteral("the date '%1' does not take %2").arg(name, text));
}

void typeInCell(QTableWidget& grid, int row, int column, const QString& text)
{
    // Rows and columns count from 0 in the code and from 1 in messages: row 0, column 2 is
    // reported as cell 1/3.
    const QString where = QStringLiteral("cell %1/%2 of '%3'").arg(row + 1).arg(column + 1).arg(grid.objectName());
    require(row < grid.rowCount() && column < grid.columnCount(), QStringLiteral("there is no %1").arg(where));
    QTableWidgetItem* item = grid.item(row, column);
    require(item && (item->flags() & Qt::ItemIsEditable), QStringLiteral("the %1 takes no typing").arg(where));
    grid.scrollToItem(item);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualItemRect(item).center());
    // F2 opens the current cell, so the click must have made this one current, or the text would
    // land elsewhere.
    require(grid.currentRow() == row && grid.currentColumn() == column, QStringLiteral("a click did not choose the %1").arg(where));
    QTest::keyClick(&grid, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    // An editor closed earlier can remain as a hidden child until Qt deletes it, so only a visible
    // one counts.
    for (QLineEdit* e : grid.viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    require(editor != nullptr, QStringLiteral("F2 did not open the %1 for typing").arg(where));
    editor->selectAll();
    fixtures::typeText(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view takes the editor's text and closes it in a queued call.
    QApplication::processEvents();
    // The item is fetched again because a handler that ran on the change may have put another one
    // in its place.
    requireText(grid.item(row, column)->text(), text, QStringLiteral("the %1 after typing").arg(where));
}

// Opens the cell by typing over it instead of with F2, and so needs a text of at least one
// character. The cell's final text is not compared, which leaves that check to the caller.
void typeOverCell(QTableWidget& grid, int row, int column, const QString& text)
{
    const QString where = QStringLiteral("cell %1/%2 of '%3'").arg(row + 1).arg(column + 1).arg(grid.objectName());
    require(row < grid.rowCount() && column < grid.columnCount() && grid.item(row, column),
            QStringLiteral("there is no %1").arg(where));
    require(!text.isEmpty(), QStringLiteral("nothing to type into the %1").arg(where));
    QTableWidgetItem* item = grid.item(row, column);
    grid.scrollToItem(item);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, grid.visualItemRect(item).center());
    require(grid.currentRow() == row && grid.currentColumn() == column, QStringLiteral("a click did not choose the %1").arg(where));
    // The first key opens the editor and is its first character.
    fixtures::typeText(&grid, text.left(1));
    // The editor is found through the keyboard focus, so it may be of any widget type. For "125"
    // the grid receives "1" and the editor "25".
    QWidget* editor = QApplication::focusWidget();
    require(editor != nullptr && editor != &grid, QStringLiteral("typing did not open the %1").arg(where));
    fixtures::typeText(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

void contextMenu(QWidget& widget, const QPoint& at)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget.mapToGlobal(at));
    // The event is delivered directly, so the call returns only when the handler is done. A
    // handler that runs its menu in a loop of its own holds up the caller until that menu closes.
    QApplication::sendEvent(&widget, &event);
}

void menuEntry(const QWidget& root, const QString& caption)
{
    QAction* entry = nullptr;
    // An action that only opens a submenu is passed over. If several entries carry the caption,
    // the last one found is used.
    for (QAction* a : root.findChildren<QAction*>())
        if (a->text() == caption && !a->menu())
            entry = a;
    require(entry != nullptr, QStringLiteral("%1 has no menu entry \"%2\"").arg(describe(root), caption));
    require(entry->isEnabled(), QStringLiteral("the menu entry \"%1\" is disabled").arg(caption));
    entry->trigger();
    // Triggering an action from code does not close an open popup as a mouse click on it would, so
    // visible menus are closed here.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu*>(w) && w->isVisible())
            w->close();
}

void check(const QWidget& root, const QString& name, bool on)
{
    auto& box = find<QAbstractButton>(root, name);
    // A click toggles, so it is sent only when the state differs. The chosen radio button of an
    // exclusive group cannot be clicked off, so asking for that fails at the check below.
    if (box.isChecked() != on)
        click(box);
    require(box.isChecked() == on, QStringLiteral("the check box '%1' did not change").arg(name));
}

// A disabled action would ignore trigger() silently, hence the check. The call runs the command to
// its end, so a command that opens a modal window belongs in the open argument of withModal.
void command(const QWidget& window, const QString& actionName)
{
    auto* action = window.findChild<QAction*>(actionName);
    require(action != nullptr, QStringLiteral("the command '%1' does not exist").arg(actionName));
    require(action->isEnabled(), QStringLiteral("the command '%1' (%2) is disabled").arg(actionName, action->text()));
    action->trigger();
}

// Looks once and does not wait, so the window must already be visible when this is called.
QWidget& shown(const QString& name)
{
    QWidget* w = shownWindow(name);
    require(w != nullptr, QStringLiteral("the window '%1' is not shown").arg(name));
    return *w;
}

// Runs open, which blocks while the window is up, and meanwhile lets three timers act: poll finds
// the window, worker runs work in it, and watchdog closes windows that nobody expects. The work
// must close the window itself. An empty atRest means that the window counts as ready once it is
// visible in its own event loop.
void withModal(const QString& window, const std::function<void()>& open, const std::function<void(QWidget&)>& work,
               const std::function<bool(const QWidget&)>& atRest)
{
    bool shown = false;
    std::exception_ptr failure;
    QStringList strays;
    expectedWindows().push_back(window);

    // The work runs from a timer of its own: a timer does not tick again
    // while its own handler runs, and the watchdog must go on ticking while
    // the work opens further windows.
    QPointer<QWidget> target;
    QTimer worker;
    worker.setSingleShot(true);
    QObject::connect(&worker, &QTimer::timeout, [&]() {
        // The window may have begun working on its own since it was found
        // at rest; the work waits for it to finish again.
        if (target && atRest && !atRest(*target)) {
            worker.start(5);
            return;
        }
        // An exception must not pass through Qt's event loop, so it is kept here and thrown again
        // once open has returned. Closing the window is what lets open return after a failure.
        try {
            work(*target);
            if (target && target->isVisible())
                throw StepFailed(QStringLiteral("the window %1 stayed open").arg(describe(*target)));
        } catch (...) {
            failure = std::current_exception();
            if (target && target->isVisible())
                target->close();
        }
    });
    // The window is ready once its own event loop runs: a window may let
    // events run while it is being shown (reading a file as it opens), and
    // work started then would find it half filled.
    const int outerLoops = QThread::currentThread()->loopLevel();
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&]() {
        QWidget* w = QThread::currentThread()->loopLevel() > outerLoops ? shownWindow(window) : nullptr;
        // A window slow to show on a loaded machine is still driven once it
        // shows: giving up on it would leave it open and the road blocked
        // behind it. One that never shows is told when the opening returns.
        if (!w || (atRest && !atRest(*w)))
            return;
        shown = true;
        // Polling ends with the first find, so the work is started once for each call.
        poll.stop();
        target = w;
        worker.start(0);
    });
    // A modal window nobody expects would block the road for ever.
    QElapsedTimer strayFor;
    QTimer watchdog;
    watchdog.setInterval(20);
    QObject::connect(&watchdog, &QTimer::timeout, [&]() {
        QWidget* modal = QApplication::activeModalWidget();
        const auto& expected = expectedWindows();
        // The list is read anew at each tick, so a window announced by a nested call is no stray
        // to the outer watchdog. Seeing no modal window, or an expected one, starts the waiting
        // time over.
        if (!modal || std::find(expected.begin(), expected.end(), modal->objectName()) != expected.end()) {
            strayFor.invalidate();
            return;
        }
        if (!strayFor.isValid())
            strayFor.start();
        if (strayFor.elapsed() > kStrayWindowMs) {
            // The information window says why it came.
            const auto* log = qobject_cast<TLogForm*>(modal);
            strays << describe(*modal) + (log ? QStringLiteral(": ") + log->lines().join(QStringLiteral(" / ")) : QString());
            modal->close();
            strayFor.invalidate();
        }
    });
    poll.start();
    watchdog.start();
    try {
        open();
    } catch (...) {
        // A failure from the work came first and is usually the cause, so one thrown by open
        // afterwards does not replace it.
        failure = failure ? failure : std::current_exception();
    }
    poll.stop();
    watchdog.stop();
    // Reached on failure too, since the handler above keeps the exception instead of passing it
    // on; the stack is therefore restored before anything is thrown.
    expectedWindows().pop_back();
    if (failure)
        std::rethrow_exception(failure);
    // Strays are reported before a window that did not show, because a stray may be the reason why
    // it did not.
    require(strays.isEmpty(), QStringLiteral("an unexpected window %1 showed").arg(strays.join(QStringLiteral(", "))));
    require(shown, QStringLiteral("the window '%1' did not show").arg(window));
}

void choosePage(const QWidget& root, int index, const QString& groupName)
{
    auto& group = find<TButtonGroup>(root, groupName);
    // This has to come before the last check, whose message reads items()[index] even when the
    // page did switch. The index counts from 0, the message from 1.
    require(index < group.items().size(), QStringLiteral("the page buttons have no page %1").arg(index + 1));
    QTest::mouseClick(&group, Qt::LeftButton, Qt::NoModifier, group.itemRect(index).center());
    require(group.itemIndex() == index, QStringLiteral("the page button \"%1\" did not switch").arg(group.items()[index]));
}

void requireNoMessages(const mesgo::ScriptedDialogs& dialogs, const QString& what, int asked)
{
    QStringList texts;
    for (const mesgo::ShownDialog& d : dialogs.shown())
        texts << d.caption + QStringLiteral(": ") + d.text;
    // The count must match exactly, so too few messages fail as well as too many. The texts are
    // not judged, only listed to explain a failure.
    require(texts.size() == asked, QStringLiteral("%1 showed %2 messages instead of %3: %4")
                                       .arg(what)
                                       .arg(texts.size())
                                       .arg(asked)
                                       .arg(texts.join(QStringLiteral(" / "))));
}

QString ownerText(const OwnerEntry& o)
{
    return QStringLiteral("%1 %2 (entrance %3, flat %4)").arg(o.meno, o.priezvisko).arg(o.vchod).arg(o.byt);
}

void settle()
{
    // Handles the events that are pending now and returns; a timer that is not yet due does not
    // run, so this does not replace waiting for one.
    QApplication::processEvents();
}

} // namespace road
