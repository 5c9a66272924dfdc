#pragma once
// Drives the program's windows as the administrator does: controls found by
// their names, text typed and buttons clicked with QTest, commands chosen
// from the menus, and a modal window worked on while it is shown. Whatever
// goes wrong stops the road with a StepFailed that says what was missing or
// what differed; the road's runner adds the name of the step.
#include <QString>

#include <functional>
#include <stdexcept>

class QAbstractButton;
class QComboBox;
class QDate;
class QLineEdit;
class QPoint;
class QTableWidget;
class QWidget;

namespace mesgo {
class ScriptedDialogs;
}

namespace road {

struct OwnerEntry;

// The step the road is in from now on; every StepFailed names it.
void beginStep(const QString& name);
QString currentStep();

class StepFailed : public std::runtime_error {
public:
    explicit StepFailed(const QString& what);
    QString step() const { return step_; }
    QString text() const;
    // "step 'payments': what went wrong"
    QString message() const;

private:
    QString step_;
};

// Stops the step with the text when the condition does not hold.
void require(bool condition, const QString& what);
// Stops the step when the two texts differ, naming what was compared.
void requireText(const QString& actual, const QString& expected, const QString& what);
// Stops the step when the two amounts differ by more than half a cent.
void requireAmount(double actual, double expected, const QString& what);

// The named child of the root (searched at any depth), of the given type.
QWidget& control(const QWidget& root, const QString& name, const char* typeName);
template <class T>
T& find(const QWidget& root, const QString& name)
{
    QWidget& w = control(root, name, T::staticMetaObject.className());
    return static_cast<T&>(w);
}

// Clears the line edit and types the text with key clicks.
void type(QLineEdit& edit, const QString& text);
void type(const QWidget& root, const QString& name, const QString& text);
// Types into an editable combo box's line.
void typeCombo(const QWidget& root, const QString& name, const QString& text);
// Clicks a button with the left mouse button (it must be visible and enabled).
void click(QAbstractButton& button);
void click(const QWidget& root, const QString& name);
// Chooses the entry with exactly this text, as a click in the drop-down does.
void choose(QComboBox& box, const QString& text);
void choose(const QWidget& root, const QString& name, const QString& text);
// Types the day into the date field, as the administrator types it.
void pickDate(const QWidget& root, const QString& name, const QDate& date);
// Types into a cell of a grid as the administrator does: a click on the
// cell, F2, the text, Enter.
void typeInCell(QTableWidget& grid, int row, int column, const QString& text);
// Types into a cell of a grid that starts editing on any key: a click on
// the cell, the text, Enter.
void typeOverCell(QTableWidget& grid, int row, int column, const QString& text);
// Opens the widget's context menu at the point (widget coordinates), as a
// right click does; the caller chooses an entry with `command`.
void contextMenu(QWidget& widget, const QPoint& at);
// Chooses the menu entry with this caption among the root's menus (a
// context menu opened before), then closes the menus that are open.
void menuEntry(const QWidget& root, const QString& caption);
// Sets the check box's state by clicking it when it differs.
void check(const QWidget& root, const QString& name, bool on);
// Chooses a menu command (or a tool button's action) of the window by its
// name; it must be enabled.
void command(const QWidget& window, const QString& actionName);

// The top-level window of that name that is shown (a window that is not
// modal, such as a picker beside its editor).
QWidget& shown(const QString& name);

// Runs `open`, which shows the top-level window named `window` modally, and
// `work` on that window once it shows; `work` must close it. A window that
// never shows, work that fails or leaves the window open, and any other
// modal window that shows in the meantime stop the step. `atRest` tells
// when a window that works on its own as it opens (a check run from a
// timer, letting events through) has done so: the work waits for it, since
// work started from within that check would find the window half way.
void withModal(const QString& window, const std::function<void()>& open, const std::function<void(QWidget&)>& work,
               const std::function<bool(const QWidget&)>& atRest = {});

// Clicks item `index` of a page button group (a TButtonGroup).
void choosePage(const QWidget& root, int index, const QString& groupName = QStringLiteral("ButtonGroup1"));

// `asked` is the number of answers the step scripted; every other message
// stops it, with their texts.
void requireNoMessages(const mesgo::ScriptedDialogs& dialogs, const QString& what, int asked = 0);

// "Ján Novák (entrance 1, flat 1)", for the road's messages.
QString ownerText(const OwnerEntry& owner);

// Lets the queued events run.
void settle();

} // namespace road
