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
};

// A command or button the crawl does not give, and why.
struct Skip {
    // The objectName of the action or button, or its text.
    QString name;
    QString reason;
};

struct CrawlOptions {
    // Commands of the main window whose road starts with one of these
    // texts (a top menu's caption, "tlačidlá" for the window's buttons);
    // empty: all.
    QStringList roadsStartingWith;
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
    };
    std::vector<Command> commands() const;

private:
    // Works through a window opened by `first`: lists it the first time,
    // then clicks its buttons one by one (opening it again by `again` when
    // a click closed it) and goes into what they open.
    void crawl(const Opener& first, const Opener& again, const QStringList& road, int depth);
    const Skip* skipFor(const QString& name, const QString& text) const;

    QMainWindow& main_;
    CrawlOptions options_;
    std::vector<std::unique_ptr<FoundWindow>> windows_;
    QStringList notGiven_;
    int given_ = 0;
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
};
QAbstractButton* findButton(QWidget& window, const ButtonId& id);
QAction* findAction(QWidget& window, const ButtonId& id);
// The window's buttons, then its menus' items.
std::vector<ButtonId> buttonIds(QWidget& window);
// The command clicked (a button, with the mouse) or chosen (a menu's
// item); false when it is not there, hidden or greyed. `cancel` tells
// whether it gives up the window's work.
bool giveCommand(QWidget& window, const ButtonId& id, bool* cancel = nullptr);
// The items of the window's own menu bars and tool bars.
std::vector<QAction*> windowActions(QWidget& window);
// The button gives up the window's work ("Zrušiť", "Storno").
bool isCancel(const QString& text, const QString& name);

// A button's name in a road: its objectName, else its text.
QString buttonName(const QAbstractButton& button);

// A mouse click on the button, as a person's.
void clickButton(QAbstractButton& button);

} // namespace crawler
