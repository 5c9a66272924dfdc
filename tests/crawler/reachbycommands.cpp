#include "reachbycommands.h"

#include "crawl.h"
#include "fields.h"
#include "opening.h"

#include "kinds.h"
#include "reachfurther.h"

#include "common/ui/buttongroup.h"
#include "mesgo/fieldkind.h"
#include "mesgo/numberfield.h"
#include "testsupport/widgets/typetext.h"

#include "testsupport/widgets/bringforward.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <optional>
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
            && !readsNothingTyped(*b) && !takesAway(*b) && b != forwardButton(window))
            out.push_back(b);
    return out;
}

} // namespace

namespace {

void fillShownPanel(QWidget& panel, const QWidget* walked);

// An item of a button group clicked with the mouse, as a person chooses it.
void pressGroupItem(const QPointer<TButtonGroup>& group, int item)
{
    const QPoint at = group->itemRect(item).center();
    QTest::mousePress(group, Qt::LeftButton, Qt::NoModifier, at);
    if (group)
        QTest::mouseRelease(group, Qt::LeftButton, Qt::NoModifier, at);
    letEventsRun();
}

// Each shown, empty, non-editable choice in `part` gets its first item,
// chosen from the keyboard.
void chooseFirstItems(QWidget& part)
{
    for (QComboBox* list : part.findChildren<QComboBox*>()) {
        QPointer<QComboBox> l = list;
        if (!l || l->window() != part.window() || !shownAndOn(l) || l->isEditable() || l->currentIndex() >= 0
            || l->count() == 0)
            continue;
        l->setFocus(Qt::TabFocusReason);
        QTest::keyClick(l, Qt::Key_Down);
        letEventsRun();
        if (l && l->currentIndex() < 0) {
            QTest::keyClick(l, Qt::Key_Home);
            letEventsRun();
        }
    }
}

// The field a command's refusal pointed at (its message told, the focus
// left in an empty field of the window: a name a wizard's step requires, a
// choice not made, an amount), filled as a person fills it before giving
// the command again: a text or a figure of its kind, the first item of a
// choice. True when something was filled.
bool fillWhatTheRefusalPointsAt(QWidget& window, const QWidget* walked)
{
    QWidget* focus = window.focusWidget();
    if (auto* list = qobject_cast<QComboBox*>(focus); list && list->isEditable())
        focus = list->lineEdit();
    if (!focus || focus == walked || focus->window() != &window || !shownAndOn(focus))
        return false;
    if (auto* list = qobject_cast<QComboBox*>(focus)) {
        if (list->currentIndex() >= 0 || list->count() == 0)
            return false;
        QTest::keyClick(list, Qt::Key_Down);
        letEventsRun();
        return list->currentIndex() >= 0;
    }
    auto* edit = qobject_cast<QLineEdit*>(focus);
    if (!edit || edit->isReadOnly() || !edit->inputMask().isEmpty() || !edit->text().trimmed().isEmpty())
        return false;
    QWidget* declared = edit;
    if (auto* list = qobject_cast<QComboBox*>(edit->parentWidget()); list && list->lineEdit() == edit)
        declared = list;
    QString text;
    if (auto* number = qobject_cast<mesgo::TNumberField*>(edit))
        text = goodFigure(number->limits());
    else if (const std::optional<mesgo::FieldKind> kind = mesgo::declaredKind(declared))
        text = kind->type == mesgo::FieldKind::Type::Number ? goodFigure(kind->limits)
             : kind->type == mesgo::FieldKind::Type::Text   ? goodText(*kind)
                                                            : QString();
    if (text.isEmpty())
        return false;
    QPointer<QLineEdit> e = edit;
    fixtures::clickAndTypeOver(edit, text);
    letEventsRun();
    return e && !e->text().trimmed().isEmpty();
}

// The commands and rows of the part of the window the hidden field sits
// in, given one by one until the field shows; true when it does. A command
// refused for what the part's shown fields lack (a wizard's next step
// before its required names) is given again once each field its refusal
// points at is filled.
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
        if (there()) {
            if (f && hidden && shownAndOn(f))
                fillShownPanel(*hidden, f);
            return f && shownAndOn(f);
        }
    }
    if (part == &window)
        return false;
    for (const QPointer<QAbstractButton>& b : commandsInPart(window, *part, hidden)) {
        if (!shownAndOn(b))
            continue;
        clickButton(*b);
        for (int filled = 0; filled < 16 && !there() && b && shownAndOn(b) && fillWhatTheRefusalPointsAt(window, f);
             ++filled)
            clickButton(*b);
        if (there()) {
            if (f && hidden && shownAndOn(f))
                fillShownPanel(*hidden, f);
            return f && shownAndOn(f);
        }
    }
    return false;
}

// The panel just shown by a command (a new price: its figures empty): its
// other empty figure fields get a good figure of their kind typed, as a
// person fills a panel before its OK, so that the OK takes the walked
// field's text and nothing else stops it.
void fillShownPanel(QWidget& panel, const QWidget* walked)
{
    // A choice left empty (a period, a billing group) gets the first item;
    // one choice may fill the next (the period's end days follow its start).
    chooseFirstItems(panel);
    for (mesgo::TNumberField* other : panel.findChildren<mesgo::TNumberField*>()) {
        if (other == walked || !shownAndOn(other) || other->isReadOnly() || !other->text().trimmed().isEmpty())
            continue;
        fixtures::clickAndTypeOver(other, goodFigure(other->limits()));
        letEventsRun();
    }
}

} // namespace

bool reachThroughCommands(QWidget& window, QWidget* field)
{
    // Figures, and texts a command shows (the bank's login, a wizard's next
    // step): a text shown greyed is one the window only shows, and a date
    // is typed where it shows at the opening.
    const std::optional<mesgo::FieldKind> kind = mesgo::declaredKind(field);
    const bool text = kind && kind->type == mesgo::FieldKind::Type::Text;
    if (!qobject_cast<mesgo::TNumberField*>(field)
        && !(kind && kind->type == mesgo::FieldKind::Type::Number) && !(text && !field->isVisible()))
        return false;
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
            pressGroupItem(g, i);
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
            if (namedAs(f, name))
                return true;
        return false;
    };
    auto there = [&]() { return found() && w && w->isVisible(); };
    // The grid or field of that name brought forward.
    QWidget* const own = widgetNamedAs(window, name);
    if (own)
        fixtures::bringForward(own);
    if (found())
        return there();
    for (TButtonGroup* group : window.findChildren<TButtonGroup*>()) {
        QPointer<TButtonGroup> g = group;
        if (group->window() != &window || !group->isVisible() || !group->isEnabled())
            continue;
        for (int i = 0; g && i < g->items().size(); ++i) {
            if (i == g->itemIndex())
                continue;
            pressGroupItem(g, i);
            if (found())
                return there();
        }
    }
    for (QAbstractItemView* view : rowViews(window)) {
        QPointer<QAbstractItemView> v = view;
        if (!view->isVisible() || view == own)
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

void chooseEmptyChoices(QWidget& window)
{
    if (greyedCommands(window).empty())
        return;
    chooseFirstItems(window);
}

std::vector<QPointer<QAbstractButton>> greyedCommands(QWidget& window)
{
    std::vector<QPointer<QAbstractButton>> out;
    for (QAbstractButton* b : commandButtons(window))
        if (b->isVisible() && !b->isEnabled() && !isCancel(b->text(), b->objectName()) && !readsNothingTyped(*b))
            out.push_back(b);
    return out;
}

std::vector<QPointer<QAbstractButton>> greyedSinceOpening(QWidget& window, bool first)
{
    static QPointer<QWidget> noted;
    static std::vector<QPointer<QAbstractButton>> greyed;
    if (first || noted != &window) {
        noted = &window;
        greyed = greyedCommands(window);
    }
    return greyed;
}

QAbstractButton* turnedOn(const std::vector<QPointer<QAbstractButton>>& greyed)
{
    for (const QPointer<QAbstractButton>& b : greyed)
        if (shownAndOn(b))
            return b;
    return nullptr;
}

bool turnedOnUnseen(const std::vector<QPointer<QAbstractButton>>& greyed)
{
    for (const QPointer<QAbstractButton>& b : greyed)
        if (b && b->isEnabled() && !b->isVisible())
            return true;
    return false;
}

} // namespace crawler
