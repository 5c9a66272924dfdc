#include "crawl.h"

#include "lightforward.h"
#include "reachbycommands.h"
#include "reachfurther.h"
#include "shards.h"

#include "ypx/shell/shellwidgets.h"

#include "common/ui/buttongroup.h"
#include "testsupport/widgets/bringforward.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace crawler {

namespace {

const QString kButtons = QStringLiteral("tlačidlá");

QString plainCaption(QString text)
{
    return text.remove(QLatin1Char('&')).trimmed();
}

void addMenuCommands(QMenu* menu, const QStringList& road, std::vector<Crawl::Command>& commands)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QStringList here = road + QStringList{plainCaption(action->text())};
        if (action->menu())
            addMenuCommands(action->menu(), here, commands);
        else
            commands.push_back({here, action, nullptr});
    }
}

// The key under which a window is listed once, wherever it opens from.
QString windowKey(const QWidget& window)
{
    return QString::fromLatin1(window.metaObject()->className()) + QLatin1Char('/') + window.objectName();
}

} // namespace

std::vector<QAbstractButton*> commandButtons(QWidget& window)
{
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (b->window() != &window || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)
            || qobject_cast<QTabBar*>(b->parentWidget()))
            continue;
        // A tool bar's buttons are its actions, given as the menus' are; a
        // combo box's or a spin box's arrows are no commands.
        // Qt's own parts (a grid's corner, a line's clear button, a
        // calendar's arrows) are no commands either.
        if (qobject_cast<QToolBar*>(b->parentWidget()) || qobject_cast<QAbstractItemView*>(b->parentWidget())
            || b->inherits("QLineEditIconButton") || b->objectName().startsWith(QLatin1String("qt_")))
            continue;
        buttons.push_back(b);
    }
    return buttons;
}

QAbstractButton* findButton(QWidget& window, const ButtonId& id)
{
    if (id.action || id.rowDoubleClick)
        return nullptr;
    int nth = 0;
    for (QAbstractButton* b : commandButtons(window))
        if (buttonName(*b) == id.name && nth++ == id.nth)
            return b;
    return nullptr;
}

namespace {

void collectActions(const QList<QAction*>& actions, std::vector<QAction*>& into)
{
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        if (a->menu())
            collectActions(a->menu()->actions(), into);
        else
            into.push_back(a);
    }
}

QString actionName(const QAction& action)
{
    return action.objectName().isEmpty() ? plainCaption(action.text()) : action.objectName();
}

} // namespace

std::vector<QAction*> windowActions(QWidget& window)
{
    std::vector<QAction*> actions;
    for (QMenuBar* bar : window.findChildren<QMenuBar*>())
        if (bar->window() == &window)
            collectActions(bar->actions(), actions);
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        if (bar->window() == &window)
            collectActions(bar->actions(), actions);
    return actions;
}

QAction* findAction(QWidget& window, const ButtonId& id)
{
    if (!id.action)
        return nullptr;
    int nth = 0;
    for (QAction* a : windowActions(window))
        if (actionName(*a) == id.name && nth++ == id.nth)
            return a;
    return nullptr;
}

std::vector<ButtonId> buttonIds(QWidget& window)
{
    std::vector<ButtonId> ids;
    std::map<QString, int> seen;
    for (QAbstractButton* b : commandButtons(window)) {
        const QString name = buttonName(*b);
        ids.push_back({name, seen[name]++, false});
    }
    // The main window's menus are the crawl's own commands.
    if (!qobject_cast<QMainWindow*>(&window)) {
        std::map<QString, int> seenActions;
        for (QAction* a : windowActions(window)) {
            const QString name = actionName(*a);
            ids.push_back({name, seenActions[name]++, true});
        }
    }
    for (QAbstractItemView* view : rowViews(window))
        ids.push_back({view->objectName(), 0, false, true});
    return ids;
}

std::vector<QAbstractItemView*> rowViews(QWidget& window)
{
    std::vector<QAbstractItemView*> views;
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        if (view->window() != &window || view->objectName().isEmpty() || !view->model()
            || qobject_cast<QHeaderView*>(view) || qobject_cast<QComboBox*>(view->parentWidget())
            || view->model()->rowCount(view->rootIndex()) == 0)
            continue;
        // A double-click that opens a cell's editor is the typing's road.
        const QModelIndex first = view->model()->index(0, 0, view->rootIndex());
        if (view->editTriggers().testFlag(QAbstractItemView::DoubleClicked)
            && view->model()->flags(first).testFlag(Qt::ItemIsEditable))
            continue;
        views.push_back(view);
    }
    return views;
}

bool doubleClickFirstRow(QWidget& window, const QString& viewName)
{
    auto* view = window.findChild<QAbstractItemView*>(viewName);
    if (!view || view->window() != &window || !view->isVisible() || !view->isEnabled() || !view->model()
        || view->model()->rowCount(view->rootIndex()) == 0)
        return false;
    const QModelIndex first = view->model()->index(0, 0, view->rootIndex());
    view->scrollTo(first);
    const QPoint at = view->visualRect(first).center();
    QPointer<QWidget> viewport = view->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    if (viewport)
        QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
    letEventsRun();
    return true;
}

bool isCancel(const QString& text, const QString& name)
{
    static const QStringList cancels = {QStringLiteral("Zrušiť"), QStringLiteral("Storno"), QStringLiteral("Cancel"),
                                        QStringLiteral("Späť")};
    return cancels.contains(plainCaption(text)) || name.contains(QLatin1String("Storno"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("Cancel"), Qt::CaseInsensitive)
        || name.contains(QLatin1String("Zrusit"), Qt::CaseInsensitive);
}

bool readsNothingTyped(const QObject& command)
{
    // The mark mesgo::readsNothingTyped leaves; mesgo has no reader for it.
    if (command.property("mesgoReadsNothingTyped").toBool())
        return true;
    if (auto* button = qobject_cast<const QAbstractButton*>(&command))
        for (QWidget* up = button->parentWidget(); up; up = up->parentWidget())
            if (auto* box = qobject_cast<QDialogButtonBox*>(up))
                return box->buttonRole(const_cast<QAbstractButton*>(button)) == QDialogButtonBox::RejectRole;
    return false;
}

QString ButtonId::step() const
{
    if (optionItem < 0)
        return name;
    return QStringLiteral("voľba %1 v %2 › %3").arg(optionItem + 1).arg(option, name);
}

namespace {

void clickOption(TButtonGroup& group, int index)
{
    const QPoint at = group.itemRect(index).center();
    QTest::mousePress(&group, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&group, Qt::LeftButton, Qt::NoModifier, at);
    letEventsRun();
}

// The window's widgets shown now.
std::set<QWidget*> shownIn(QWidget& window)
{
    std::set<QWidget*> shown;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->isVisible())
            shown.insert(w);
    return shown;
}

} // namespace

std::vector<ButtonId> optionCommands(QWidget& window)
{
    std::vector<ButtonId> ids;
    QPointer<QWidget> here = &window;
    for (TButtonGroup* group : window.findChildren<TButtonGroup*>()) {
        if (group->window() != &window || !group->isVisible() || !group->isEnabled() || group->objectName().isEmpty())
            continue;
        QPointer<TButtonGroup> g = group;
        const int chosen = group->itemIndex();
        const std::set<QWidget*> before = shownIn(window);
        std::vector<int> options;
        bool pages = false;
        for (int i = 0; i < group->items().size() && here && g && !pages; ++i) {
            if (i == chosen)
                continue;
            runClosingWhatOpens([&]() { clickOption(*g, i); });
            if (!here || !g)
                return ids;
            // A group that shows another page is the window's pages, not
            // an option of its commands.
            pages = shownIn(window) != before;
            options.push_back(i);
        }
        if (g && chosen >= 0 && g->itemIndex() != chosen)
            runClosingWhatOpens([&]() { clickOption(*g, chosen); });
        if (pages || !here)
            continue;
        std::map<QString, int> seen;
        std::vector<ButtonId> buttons;
        for (QAbstractButton* b : commandButtons(window)) {
            const QString name = buttonName(*b);
            const int nth = seen[name]++;
            if (b->isVisible() && !isCancel(b->text(), b->objectName()) && !readsNothingTyped(*b))
                buttons.push_back({name, nth, false});
        }
        for (int i : options)
            for (ButtonId b : buttons) {
                b.option = group->objectName();
                b.optionItem = i;
                ids.push_back(b);
            }
    }
    return ids;
}

bool giveCommand(QWidget& window, const ButtonId& id, bool* cancel)
{
    if (id.optionItem >= 0) {
        auto* group = window.findChild<TButtonGroup*>(id.option);
        if (!group || !group->isVisible() || !group->isEnabled() || id.optionItem >= group->items().size())
            return false;
        if (group->itemIndex() != id.optionItem)
            clickOption(*group, id.optionItem);
    }
    if (id.rowDoubleClick) {
        if (cancel)
            *cancel = false;
        return doubleClickFirstRow(window, id.name);
    }
    if (id.action) {
        QAction* a = findAction(window, id);
        if (!a || !a->isEnabled())
            return false;
        if (cancel)
            *cancel = isCancel(a->text(), a->objectName()) || readsNothingTyped(*a);
        a->trigger();
        letEventsRun();
        return true;
    }
    QAbstractButton* b = findButton(window, id);
    if (!b || !b->isVisible() || !b->isEnabled())
        return false;
    if (cancel)
        *cancel = isCancel(b->text(), b->objectName()) || readsNothingTyped(*b);
    clickButton(*b);
    return true;
}

// The window's "Ďalej": a wizard's later steps are reached through it, as
// a person reaches them, never by turning its pages from outside.
namespace {

void clickGroupItem(TButtonGroup& group, int index)
{
    const QPoint at = group.itemRect(index).center();
    QTest::mousePress(&group, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&group, Qt::LeftButton, Qt::NoModifier, at);
    letEventsRun();
}

} // namespace

QAbstractButton* forwardButton(QWidget& window)
{
    for (QAbstractButton* b : commandButtons(window)) {
        const QString text = b->text().remove(QLatin1Char('&')).trimmed();
        if (b->isVisible() && (text.startsWith(QStringLiteral("Ďalej")) || text.startsWith(QStringLiteral("Next"))))
            return b;
    }
    return nullptr;
}

// Brings the field where a person sees it and can type into it: the tab
// or the page of a button group it is on chosen, a wizard's "Ďalej"
// clicked until its step shows, else what a choice in the window shows:
// a check box ticked, an option chosen, a row of a list clicked, another
// item of a drop-down list chosen from the keyboard.
void reach(QWidget& window, QWidget* field)
{
    QPointer<QWidget> f = field;
    QPointer<QWidget> w = &window;
    auto there = [&]() { return !f || !w || !w->isVisible() || (f->isVisible() && f->isEnabled()); };
    if (!forwardButton(window))
        fixtures::bringForward(field);
    if (there())
        return;
    // A field reached before only by the commands near it (the bank's
    // login after "Odhlásiť", the foreign order's second step) is reached
    // so again first: the window's other choices, each of which may ask
    // the bank, are what a person who knows the way does not try.
    static std::set<QString> reachedByCommands;
    const QString key = windowKey(window) + QLatin1Char('/') + field->objectName();
    if (reachedByCommands.count(key) && reachThroughCommands(window, field))
        return;
    // A wizard's later step is reached through its "Ďalej" before any
    // button group is tried: a group's item may leave the wizard for a
    // page of the window (the new owner's pages over the new-file steps).
    if (reachThroughSteps(window, field))
        return;
    for (TButtonGroup* group : window.findChildren<TButtonGroup*>()) {
        if (group->window() != &window || !group->isVisible())
            continue;
        for (int i = 0; i < group->items().size() && !there(); ++i)
            if (i != group->itemIndex())
                clickGroupItem(*group, i);
        if (there())
            return;
    }
    for (int i = 0; i < 12 && !there(); ++i) {
        QPointer<QAbstractButton> next = litForwardButton(window, field);
        if (!next)
            break;
        clickButton(*next);
    }
    if (there())
        return;
    // A check box that turns the field on (the settings' "proxy" before
    // its port), tried again on the page a row of a list brought forward.
    auto tick = [&](QCheckBox& box) { tickBox(window, box); };
    auto tickBoxes = [&]() {
        for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
            if (!w || box->window() != &window || !box->isVisible() || !box->isEnabled())
                continue;
            QPointer<QCheckBox> b = box;
            tick(*box);
            if (there())
                return true;
            // Nothing shown by it: as it was.
            if (w && b && b->isVisible() && b->isEnabled())
                tick(*b);
        }
        return false;
    };
    if (tickBoxes())
        return;
    for (QRadioButton* option : window.findChildren<QRadioButton*>()) {
        if (option->window() != &window || !option->isVisible() || !option->isEnabled() || option->isChecked())
            continue;
        clickButton(*option);
        if (there())
            return;
    }
    if (!w)
        return;
    for (QAbstractItemView* view : rowViews(window)) {
        if (!view->isVisible() || view->isAncestorOf(field) || view == field)
            continue;
        for (int row = 0; row < std::min(5, view->model()->rowCount(view->rootIndex())) && !there(); ++row) {
            const QModelIndex index = view->model()->index(row, 0, view->rootIndex());
            view->scrollTo(index);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
            letEventsRun();
            // The field shown but greyed: a box on this page turns it on.
            if (w && f && f->isVisible() && !f->isEnabled() && tickBoxes())
                return;
        }
        if (there())
            return;
    }
    if (!w)
        return;
    for (QComboBox* list : window.findChildren<QComboBox*>()) {
        if (list->window() != &window || !list->isVisible() || !list->isEnabled() || list->isEditable()
            || list == field)
            continue;
        list->setFocus(Qt::MouseFocusReason);
        for (int i = 0; i < std::min(6, list->count()) && !there(); ++i) {
            QTest::keyClick(list, Qt::Key_Down);
            letEventsRun();
        }
        if (there())
            return;
    }
    // Then its page again with the switches that turn it on, a page's own
    // commands that show a panel; last, the commands near the field that
    // show it (a grid's price panel).
    if (w && reachFurther(window, field))
        return;
    if (w && f && !forwardButton(window) && reachThroughCommands(window, f))
        reachedByCommands.insert(key);
}

void reachPage(QWidget& window, QWidget* target)
{
    // Not the button groups' items nor the other choices: in a window
    // being crawled they are commands of their own (the journal's "new
    // entry" items), followed as such.
    if (forwardButton(window)) {
        QPointer<QWidget> t = target;
        QAbstractButton* next = litForwardButton(window);
        for (int i = 0; i < 12 && next && t && !t->isVisible(); ++i) {
            clickButton(*next);
            next = litForwardButton(window);
        }
        return;
    }
    fixtures::bringForward(target);
}

QString buttonName(const QAbstractButton& button)
{
    return button.objectName().isEmpty() ? plainCaption(button.text()) : button.objectName();
}

void clickButton(QAbstractButton& button)
{
    QWidget* window = button.window();
    if (QApplication::activeWindow() != window) {
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window, 200);
    }
    const QPoint at = button.rect().center();
    QPointer<QAbstractButton> b = &button;
    QTest::mousePress(b, Qt::LeftButton, Qt::NoModifier, at);
    // The press may have closed the window (a command wired to it).
    if (b && b->isVisible())
        QTest::mouseRelease(b, Qt::LeftButton, Qt::NoModifier, at);
    letEventsRun();
}

Crawl::Crawl(QMainWindow& main, CrawlOptions options) : main_(main), options_(std::move(options)) {}

std::vector<Crawl::Command> Crawl::commands() const
{
    std::vector<Command> commands;
    if (QMenuBar* bar = main_.menuBar())
        for (QAction* top : bar->actions())
            if (top->menu() && top->isVisible())
                addMenuCommands(top->menu(), {plainCaption(top->text())}, commands);
    std::set<QAction*> inMenus;
    for (const Command& c : commands)
        inMenus.insert(c.action);
    for (QToolBar* bar : main_.findChildren<QToolBar*>())
        for (QAction* action : bar->actions())
            if (!action->isSeparator() && action->isVisible() && !inMenus.count(action))
                commands.push_back({{QStringLiteral("panel"), plainCaption(action->text())}, action, nullptr});
    // The pop-up menus (a right click on the lists, the buttons' own
    // menus) hold commands of their own.
    for (QMenu* menu : main_.findChildren<QMenu*>()) {
        if (!menu->objectName().isEmpty() && menu->menuAction()->associatedObjects().isEmpty())
            addMenuCommands(menu, {menu->objectName()}, commands);
    }
    for (QAbstractButton* b : commandButtons(main_))
        if (b->isVisible())
            commands.push_back({{kButtons, buttonName(*b)}, nullptr, b});
    for (QAbstractItemView* view : rowViews(main_))
        if (view->isVisible())
            commands.push_back({{kButtons, QStringLiteral("dvojklik v %1").arg(view->objectName())}, nullptr, nullptr,
                                view->objectName()});
    return commands;
}

const Skip* Crawl::skipFor(const QString& name, const QString& text) const
{
    for (const Skip& s : options_.skipped)
        if (s.name == name || s.name == plainCaption(text))
            return &s;
    return nullptr;
}

void Crawl::run()
{
    // The main window's own fields go with its buttons.
    if (options_.roadsStartingWith.isEmpty() || options_.roadsStartingWith.contains(kButtons)) {
        auto found = std::make_unique<FoundWindow>();
        found->road = QStringList{QStringLiteral("hlavné okno")};
        found->title = main_.windowTitle();
        found->objectName = main_.objectName();
        found->className = QString::fromLatin1(main_.metaObject()->className());
        found->fields = fieldsOf(main_);
        QMainWindow* main = &main_;
        found->open = [main](const Work& work) {
            work(*main);
            return true;
        };
        found->main = true;
        windows_.push_back(std::move(found));
    }
    for (const Command& c : commands()) {
        if ((!options_.roadsStartingWith.isEmpty() && !roadBeginsWith(c.road, options_.roadsStartingWith))
            || roadBeginsWith(c.road, options_.roadsLeftOut))
            continue;
        if (!c.rowView.isEmpty()) {
            QMainWindow* main = &main_;
            const QString view = c.rowView;
            const Opener open = [main, view](const Work& work) {
                return runOpening([&]() { doubleClickFirstRow(*main, view); }, work);
            };
            ++given_;
            crawl(open, open, c.road, 1);
            followPendingSteps();
            if (options_.afterCommand)
                options_.afterCommand();
            continue;
        }
        const QString name = c.action ? c.action->objectName() : c.button->objectName();
        const QString text = c.action ? c.action->text() : static_cast<QAbstractButton*>(c.button)->text();
        if (const Skip* s = skipFor(name, text)) {
            notGiven_ << c.road.join(QStringLiteral(" › ")) + QStringLiteral(": ") + s->reason;
            continue;
        }
        QPointer<QAction> action = c.action;
        QPointer<QAbstractButton> button = static_cast<QAbstractButton*>(c.button);
        const Opener open = [action, button](const Work& work) {
            return runOpening(
                [&]() {
                    if (action && action->isEnabled())
                        action->trigger();
                    else if (button && button->isVisible() && button->isEnabled())
                        clickButton(*button);
                },
                work);
        };
        if ((action && !action->isEnabled()) || (button && !button->isEnabled())) {
            notGiven_ << c.road.join(QStringLiteral(" › ")) + QStringLiteral(": nedostupný na príklade");
            continue;
        }
        ++given_;
        std::set<QAbstractButton*> shownBefore;
        for (QAbstractButton* b : commandButtons(main_))
            if (b->isVisible())
                shownBefore.insert(b);
        std::set<TLinkLabel*> linksBefore;
        for (TLinkLabel* l : main_.findChildren<TLinkLabel*>())
            if (l->isVisible())
                linksBefore.insert(l);
        crawl(open, open, c.road, 1);
        followPendingSteps();
        // A command that changes the main window itself ("Nový" shows the
        // start panel) brings buttons of its own: each is followed after
        // the command given again.
        std::vector<ButtonId> brought;
        for (const ButtonId& id : buttonIds(main_))
            if (QAbstractButton* b = findButton(main_, id); b && b->isVisible() && b->isEnabled() && !shownBefore.count(b))
                brought.push_back(id);
        for (const ButtonId& id : brought) {
            QMainWindow* main = &main_;
            const Opener then = [open, action, button, main, id](const Work& work) {
                if (action && action->isEnabled())
                    action->trigger();
                else if (button && button->isVisible() && button->isEnabled())
                    clickButton(*button);
                letEventsRun();
                return runOpening([&]() { giveCommand(*main, id); }, work);
            };
            const QStringList road = c.road + QStringList{id.name};
            if (QAbstractButton* b = findButton(main_, id); b && skipFor(b->objectName(), b->text())) {
                notGiven_ << road.join(QStringLiteral(" › ")) + QStringLiteral(": ") + skipFor(b->objectName(), b->text())->reason;
                continue;
            }
            if (options_.afterCommand)
                options_.afterCommand();
            crawl(then, then, road, 2);
        }
        // The start panel's links ("Spustiť sprievodcu vytvorením nového
        // súboru") are its commands; the main window's other links (an
        // update's download) never show on the example.
        QStringList links;
        for (TLinkLabel* l : main_.findChildren<TLinkLabel*>())
            if (l->isVisible() && !linksBefore.count(l) && !l->text().isEmpty())
                links << l->text();
        for (const QString& text : links) {
            QMainWindow* main = &main_;
            const Opener then = [action, button, main, text](const Work& work) {
                if (action && action->isEnabled())
                    action->trigger();
                else if (button && button->isVisible() && button->isEnabled())
                    clickButton(*button);
                letEventsRun();
                return runOpening(
                    [&]() {
                        for (TLinkLabel* l : main->findChildren<TLinkLabel*>())
                            if (l->isVisible() && l->text() == text) {
                                QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, l->rect().center());
                                letEventsRun();
                                return;
                            }
                    },
                    work);
            };
            if (options_.afterCommand)
                options_.afterCommand();
            crawl(then, then, c.road + QStringList{plainCaption(text)}, 2);
        }
        if (options_.afterCommand)
            options_.afterCommand();
    }
}

void Crawl::crawl(const Opener& first, const Opener& again, const QStringList& road, int depth)
{
    std::vector<ButtonId> buttons;
    bool listed = false;
    bool follow = false;
    std::size_t next = 0;
    // Each opening goes on where the last one stopped; one that clicked no
    // button (the window did not show, or closed at once) ends it. A
    // wizard's later steps are followed after its buttons.
    for (int opening = 0;; ++opening) {
        const std::size_t before = next;
        const Opener& open = opening == 0 ? first : again;
        const bool opened = open([&](QWidget& window) {
            if (!listed) {
                listed = true;
                const QString key = windowKey(window);
                follow = std::none_of(windows_.begin(), windows_.end(), [&](const auto& w) {
                    return w->className + QLatin1Char('/') + w->objectName == key;
                });
                if (!follow)
                    return;
                auto found = std::make_unique<FoundWindow>();
                found->road = road;
                found->title = window.windowTitle();
                found->objectName = window.objectName();
                found->className = QString::fromLatin1(window.metaObject()->className());
                found->fields = fieldsOf(window);
                found->open = again;
                windows_.push_back(std::move(found));
                buttons = buttonIds(window);
                follow = depth < options_.depth;
                if (follow)
                    for (const ButtonId& id : optionCommands(window))
                        buttons.push_back(id);
            }
            QPointer<QWidget> here = &window;
            while (follow && next < buttons.size() && here && here->isVisible()) {
                const ButtonId id = buttons[next++];
                // A button on a page not shown (another page of the bank's
                // window, a later step of a wizard) reached as a person
                // reaches it; the bank logged in again after a logout.
                prepareWindow(window);
                if (!here)
                    break;
                QWidget* target = id.rowDoubleClick ? window.findChild<QAbstractItemView*>(id.name)
                                                    : static_cast<QWidget*>(findButton(window, id));
                if (target && !target->isVisible())
                    runClosingWhatOpens([&]() { reachPage(window, target); });
                if (!here || !here->isVisible())
                    break;
                QAbstractButton* button = findButton(window, id);
                QAction* action = findAction(window, id);
                if (id.rowDoubleClick ? !window.findChild<QAbstractItemView*>(id.name)
                    : id.action       ? !action || !action->isEnabled()
                                      : !button || !button->isVisible() || !button->isEnabled())
                    continue;
                const QStringList inner =
                    road + QStringList{id.rowDoubleClick ? QStringLiteral("dvojklik v %1").arg(id.name) : id.step()};
                if (const Skip* s = id.rowDoubleClick ? nullptr
                                    : id.action       ? skipFor(action->objectName(), action->text())
                                                      : skipFor(button->objectName(), button->text())) {
                    notGiven_ << inner.join(QStringLiteral(" › ")) + QStringLiteral(": ") + s->reason;
                    continue;
                }
                // Opened again through the window it opens from while that
                // one is still open (a window opened twice at once is no
                // road a person takes: the journal's own state is one), else
                // along the whole road.
                const Opener parent = again;
                QPointer<QWidget> in = &window;
                const Opener child = [parent, id, in](const Work& work) {
                    if (in && in->isVisible())
                        return runOpening([&]() { giveCommand(*in, id); }, work);
                    bool opened = false;
                    parent([&](QWidget& w) { opened = runOpening([&]() { giveCommand(w, id); }, work); });
                    return opened;
                };
                crawl(child, child, inner, depth + 1);
            }
        });
        if (!opened || !follow || next >= buttons.size() || next == before)
            break;
        // The closing of a window may change what the program holds (its
        // question answered by Enter): the window's next opening starts
        // from the example, as every road does. Only with no other window
        // open (what a command leaves in the main window, the start panel
        // of "Nový", is followed by the command's own crawl).
        if (const QSet<QWidget*> shown = shownWindows();
            options_.afterCommand && (shown.isEmpty() || (shown.size() == 1 && shown.contains(&main_))))
            options_.afterCommand();
    }
    // Followed once no window is open: a window may open only after the
    // one it is opened from has closed (a wizard after its options).
    if (listed && follow && stepsToFollow_)
        pendingSteps_.push_back({again, road});
}

void Crawl::followPendingSteps()
{
    while (!pendingSteps_.empty()) {
        const auto [again, road] = pendingSteps_.front();
        pendingSteps_.erase(pendingSteps_.begin());
        followSteps(again, road);
    }
}

void Crawl::followSteps(const Opener& again, const QStringList& road)
{
    stepsToFollow_ = false;
    std::vector<std::unique_ptr<FoundWindow>> steps;
    again([&](QWidget& window) {
        if (!forwardButton(window))
            return;
        std::set<QString> seen;
        for (const Field& f : fieldsOf(window))
            seen.insert(f.name);
        std::vector<ButtonId> clicks;
        QPointer<QWidget> here = &window;
        for (int step = 2; step <= 12 && here && here->isVisible(); ++step) {
            QAbstractButton* next = litForwardButton(window);
            if (!next)
                break;
            std::optional<ButtonId> id;
            for (const ButtonId& b : buttonIds(window))
                if (findButton(window, b) == next)
                    id = b;
            if (!id)
                break;
            runClosingWhatOpens([&]() { giveCommand(window, *id); });
            if (!here || !here->isVisible())
                break;
            clicks.push_back(*id);
            auto found = std::make_unique<FoundWindow>();
            for (Field& f : fieldsOf(window))
                if (seen.insert(f.name).second) {
                    found->onlyFields << f.name;
                    found->fields.push_back(std::move(f));
                }
            if (found->fields.empty())
                continue;
            found->road = road + QStringList{QStringLiteral("%1. krok").arg(step)};
            found->title = window.windowTitle();
            found->objectName = window.objectName();
            found->className = QString::fromLatin1(window.metaObject()->className());
            const std::vector<ButtonId> replay = clicks;
            found->open = [again, replay](const Work& work) {
                return again([&](QWidget& w) {
                    QPointer<QWidget> open = &w;
                    for (const ButtonId& b : replay)
                        if (open && open->isVisible())
                            runClosingWhatOpens([&]() {
                                litForwardButton(w);
                                giveCommand(w, b);
                            });
                    if (open && open->isVisible())
                        work(w);
                });
            };
            steps.push_back(std::move(found));
        }
    });
    for (auto& s : steps)
        windows_.push_back(std::move(s));
    stepsToFollow_ = true;
}

} // namespace crawler
