#include "reachbycommands.h"

#include "crawl.h"
#include "fields.h"
#include "opening.h"

#include "common/ui/buttongroup.h"

#include "testsupport/widgets/bringforward.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>
#include <QTest>

#include <vector>

namespace crawler {

namespace {

bool shownAndOn(const QWidget* w)
{
    return w && w->isVisible() && w->isEnabled();
}

// The commands shown in `part` and not inside `hidden` (the branch the
// field sits in, which shows with it).
std::vector<QAbstractItemView*> rowViewsInPart(QWidget& window, QWidget& part, const QWidget* hidden)
{
    std::vector<QAbstractItemView*> out;
    for (QAbstractItemView* view : rowViews(window))
        if (view->isVisible() && part.isAncestorOf(view) && !(hidden && hidden->isAncestorOf(view)))
            out.push_back(view);
    return out;
}

std::vector<QPointer<QAbstractButton>> commandsInPart(QWidget& window, QWidget& part, const QWidget* hidden)
{
    std::vector<QPointer<QAbstractButton>> out;
    for (QAbstractButton* b : commandButtons(window))
        if (shownAndOn(b) && part.isAncestorOf(b) && !(hidden && hidden->isAncestorOf(b)) && !isCancel(b->text(), b->objectName())
            && !readsNothingTyped(*b) && b != forwardButton(window))
            out.push_back(b);
    return out;
}

} // namespace

namespace {

// The commands and rows of the part of the window the hidden field sits
// in, given one by one until the field shows; true when it does.
bool givePartsCommands(QWidget& window, const QPointer<QWidget>& f)
{
    QPointer<QWidget> w = &window;
    auto there = [&]() { return !f || !w || !w->isVisible() || shownAndOn(f); };
    if (!f)
        return false;
    fixtures::bringForward(f);
    if (there())
        return true;
    // The part of the window that shows while the field does not: the
    // nearest shown ancestor below the window, with the hidden branch the
    // field sits in. The window's own buttons (its OK, its close) are no
    // panel's commands: in the window itself only rows are tried.
    QWidget* hidden = nullptr;
    QWidget* part = f->parentWidget();
    while (part && part != &window && !part->isVisible()) {
        hidden = part;
        part = part->parentWidget();
    }
    if (!part)
        return false;
    for (QAbstractItemView* view : rowViewsInPart(window, *part, hidden)) {
        QPointer<QAbstractItemView> v = view;
        if (!v || !v->isVisible())
            continue;
        const QModelIndex first = v->model()->index(0, 0, v->rootIndex());
        v->scrollTo(first);
        const QPoint at = v->visualRect(first).center();
        QPointer<QWidget> viewport = v->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        if (viewport)
            QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
        letEventsRun();
        if (there())
            return f && shownAndOn(f);
    }
    if (part == &window)
        return false;
    for (const QPointer<QAbstractButton>& b : commandsInPart(window, *part, hidden)) {
        if (!shownAndOn(b))
            continue;
        clickButton(*b);
        if (there())
            return f && shownAndOn(f);
    }
    return false;
}

} // namespace

bool reachThroughCommands(QWidget& window, QWidget* field)
{
    QPointer<QWidget> f = field;
    QPointer<QWidget> w = &window;
    if (givePartsCommands(window, f))
        return true;
    // A page shown by an item of a button group fills its grid and turns
    // its commands on only when that item is clicked (the heat window's
    // "Cena"): each item clicked as a person does, and the part's commands
    // given again.
    for (TButtonGroup* group : window.findChildren<TButtonGroup*>()) {
        QPointer<TButtonGroup> g = group;
        if (group->window() != &window || !group->isVisible() || !group->isEnabled())
            continue;
        for (int i = 0; g && w && f && w->isVisible() && i < g->items().size(); ++i) {
            const QPoint at = g->itemRect(i).center();
            QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, at);
            if (g)
                QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, at);
            letEventsRun();
            if (givePartsCommands(window, f))
                return true;
        }
    }
    return false;
}

bool reachMissingField(QWidget& window, const QString& name)
{
    QPointer<QWidget> w = &window;
    auto found = [&]() {
        if (!w || !w->isVisible())
            return true;
        for (const Field& f : fieldsOf(window))
            if (f.name == name)
                return true;
        return false;
    };
    auto there = [&]() { return found() && w && w->isVisible(); };
    // The grid or field of that name brought forward.
    const QString own = name.section(QLatin1Char('['), 0, 0);
    if (auto* widget = window.findChild<QWidget*>(own))
        fixtures::bringForward(widget);
    if (found())
        return there();
    for (TButtonGroup* group : window.findChildren<TButtonGroup*>()) {
        QPointer<TButtonGroup> g = group;
        if (group->window() != &window || !group->isVisible() || !group->isEnabled())
            continue;
        for (int i = 0; g && i < g->items().size(); ++i) {
            if (i == g->itemIndex())
                continue;
            const QPoint at = g->itemRect(i).center();
            QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, at);
            if (g)
                QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, at);
            letEventsRun();
            if (found())
                return there();
        }
    }
    for (QAbstractItemView* view : rowViews(window)) {
        QPointer<QAbstractItemView> v = view;
        if (!view->isVisible() || view->objectName() == own)
            continue;
        for (int row = 0; v && row < std::min(5, v->model()->rowCount(v->rootIndex())); ++row) {
            const QModelIndex index = v->model()->index(row, 0, v->rootIndex());
            v->scrollTo(index);
            QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(index).center());
            letEventsRun();
            if (found())
                return there();
        }
    }
    for (QComboBox* list : window.findChildren<QComboBox*>()) {
        QPointer<QComboBox> l = list;
        if (list->window() != &window || !list->isVisible() || !list->isEnabled() || list->isEditable())
            continue;
        list->setFocus(Qt::MouseFocusReason);
        for (int i = 0; l && i < std::min(6, l->count()); ++i) {
            QTest::keyClick(l, Qt::Key_Down);
            letEventsRun();
            if (found())
                return there();
        }
    }
    return false;
}

std::vector<QPointer<QAbstractButton>> greyedCommands(QWidget& window)
{
    std::vector<QPointer<QAbstractButton>> out;
    for (QAbstractButton* b : commandButtons(window))
        if (b->isVisible() && !b->isEnabled() && !isCancel(b->text(), b->objectName()) && !readsNothingTyped(*b))
            out.push_back(b);
    return out;
}

QAbstractButton* turnedOn(const std::vector<QPointer<QAbstractButton>>& greyed)
{
    for (const QPointer<QAbstractButton>& b : greyed)
        if (shownAndOn(b))
            return b;
    return nullptr;
}

} // namespace crawler
