#pragma once
// The crawl over the program: every command of the main window (its menus'
// items, its tool bars' buttons, its own buttons) given, every window it
// opens worked on, and every button of such a window clicked in turn to
// find the windows it opens, down to a few windows deep. Each window found
// is listed once (by its class and name) with its fields and how it is
// opened again, so that the typing walks can go back to it.
#include "fields.h"
#include "opening.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QAbstractItemView;
class QAction;
class QMainWindow;

namespace crawler {

struct FoundWindow {
    // The steps that open it: "Financie › Platby › Zapísať platbu", then
    // the buttons clicked in the windows on the way.
    QStringList road;
    QString title;
    QString objectName;
    QString className;
    std::vector<Field> fields;
    // Opens it again (from the main window) and works on it.
    Opener open;
    // The main window: never closed by a road.
    bool main = false;
    // A later step of a wizard: `open` clicks its "Ďalej" so many times,
    // and only the fields that step brought are its own (the earlier
    // steps' are the window's listed before it).
    QStringList onlyFields;
};

// A command or button the crawl does not give, and why.
struct Skip {
    // The objectName of the action or button, or its text.
    QString name;
    QString reason;
};

struct CrawlOptions {
    // Commands of the main window whose road begins with one of these
    // (its first steps joined by " › ": a top menu's caption, a branch of
    // it, "tlačidlá" for the window's buttons); empty: all.
    QStringList roadsStartingWith;
    // Branches of those roads left out (crawled by another shard).
    QStringList roadsLeftOut;
    // How deep the buttons of the windows found are followed.
    int depth = 3;
    // What is never given.
    std::vector<Skip> skipped;
    // Called after each command of the main window, when what the program
    // holds may have changed: it takes the program back to the example.
    std::function<void()> afterCommand;
};

class Crawl {
public:
    Crawl(QMainWindow& main, CrawlOptions options);

    // Gives every command and follows what opens.
    void run();

    const std::vector<std::unique_ptr<FoundWindow>>& windows() const { return windows_; }
    // What was not given, with the reason, as "Financie › …: reason".
    const QStringList& notGiven() const { return notGiven_; }
    // What was given and opened nothing.
    int commandsGiven() const { return given_; }

    // The main window's commands, each as its road and the action; the
    // main window's buttons as "tlačidlá › text".
    struct Command {
        QStringList road;
        QAction* action = nullptr;
        QWidget* button = nullptr;
        // A double-click on the first row of the main window's list of
        // this name.
        QString rowView;
    };
    std::vector<Command> commands() const;

private:
    // Works through a window opened by `first`: lists it the first time,
    // then clicks its buttons one by one (opening it again by `again` when
    // a click closed it) and goes into what they open.
    void crawl(const Opener& first, const Opener& again, const QStringList& road, int depth);
    // The window's "Ďalej" clicked step by step as a person goes through a
    // wizard; each step that brings fields of its own is listed as a window
    // of its own, opened by those clicks.
    void followSteps(const Opener& again, const QStringList& road);
    void followPendingSteps();
    const Skip* skipFor(const QString& name, const QString& text) const;

    QMainWindow& main_;
    CrawlOptions options_;
    std::vector<std::unique_ptr<FoundWindow>> windows_;
    QStringList notGiven_;
    int given_ = 0;
    // Off while a wizard's steps are followed (a step's buttons are not).
    bool stepsToFollow_ = true;
    std::vector<std::pair<Opener, QStringList>> pendingSteps_;
};

// The buttons of a window a person clicks as commands (push and tool
// buttons; not check boxes, radio buttons or a page's tab), in the order
// of the window's tree.
std::vector<QAbstractButton*> commandButtons(QWidget& window);

// A command of a window as found again in the window opened anew: its
// name and the place among the window's commands of that name; a button,
// or an item of the window's own menus and tool bars.
struct ButtonId {
    QString name;
    int nth = 0;
    bool action = false;
    // A double-click on the first row of the list or grid of that name
    // (the row's own command: an entry opened for correction).
    bool rowDoubleClick = false;
    // An option chosen first: the item of the button group of that name
    // (the billing options' "Vytvoriť nové vyúčtovania" before
    // "Sprievodca"); -1: none.
    QString option = {};
    int optionItem = -1;
    // "ButtonOK" or "voľba 2 v MoznSelect › ButtonOK".
    QString step() const;
};
// The window's commands given after another item of a button group that
// only chooses what they do (one that shows no other page): each such
// item with each command button.
std::vector<ButtonId> optionCommands(QWidget& window);
QAbstractButton* findButton(QWidget& window, const ButtonId& id);
QAction* findAction(QWidget& window, const ButtonId& id);
// The window's buttons, then its menus' items, then a double-click on the
// first row of each of its lists and grids a double-click edits nothing in.
std::vector<ButtonId> buttonIds(QWidget& window);
// The command clicked (a button, with the mouse) or chosen (a menu's
// item); false when it is not there, hidden or greyed. `cancel` tells
// whether it gives up the window's work (by its text, or marked as reading
// nothing typed): such a command must change nothing the program holds.
bool giveCommand(QWidget& window, const ButtonId& id, bool* cancel = nullptr);
// The lists and grids of the window a double-click on a row is a command
// in (not one that opens a cell's editor), with rows.
std::vector<QAbstractItemView*> rowViews(QWidget& window);
// The first row double-clicked with the mouse, as a person opens it.
bool doubleClickFirstRow(QWidget& window, const QString& viewName);
// The items of the window's own menu bars and tool bars.
std::vector<QAction*> windowActions(QWidget& window);
// The button gives up the window's work ("Zrušiť", "Storno").
bool isCancel(const QString& text, const QString& name);
// The command is marked as reading nothing typed (a cancel, a close, a
// help: let through unsettled), or is a button box's reject button.
bool readsNothingTyped(const QObject& command);

// The window's "Ďalej" (a wizard's next step), if it shows one.
QAbstractButton* forwardButton(QWidget& window);
// Brings the field or button where a person sees it and can use it: the
// tab or the page of a button group it is on chosen, a wizard's "Ďalej"
// clicked until its step shows, else what a choice in the window shows
// (a check box ticked, an option chosen, a row of a list clicked, another
// item of a drop-down list chosen from the keyboard).
void reach(QWidget& window, QWidget* target);
// Only the tab or page it is on brought forward (a wizard's through its
// "Ďalej"): how the crawl reaches a button on a page not shown.
void reachPage(QWidget& window, QWidget* target);

// A button's name in a road: its objectName, else its text.
QString buttonName(const QAbstractButton& button);

// A mouse click on the button, as a person's.
void clickButton(QAbstractButton& button);

} // namespace crawler
