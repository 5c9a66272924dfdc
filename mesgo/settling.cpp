#include "mesgo/settling.h"

#include "mesgo/typedwork.h"

#include "mesgo/fieldkind.h"
#include "mesgo/mesgo.h"
#include "mesgo/refusedcell.h"

#include <QApplication>
#include <QPointer>

#include <vector>

namespace mesgo {

namespace {

// The steps registered for one widget, kept as its child so that they go
// with it.
class TSettleSteps : public QObject {
public:
    using QObject::QObject;
    std::vector<SettleStep> steps;
};

TSettleSteps* stepsOf(QWidget* window)
{
    for (QObject* child : window->children())
        if (auto* found = dynamic_cast<TSettleSteps*>(child))
            return found;
    return new TSettleSteps(window);
}

} // namespace

void addSettleStep(QWidget* window, SettleStep step)
{
    if (window && step)
        stepsOf(window)->steps.push_back(std::move(step));
}

namespace {

// Every step registered in `top`'s window, in the order registered.
bool runSteps(QWidget* top)
{
    if (!top)
        return true;
    // A page or frame not shown in the window holds nothing the command
    // reads now.
    std::vector<QPointer<TSettleSteps>> registered;
    for (QObject* object : top->findChildren<QObject*>())
        if (auto* steps = dynamic_cast<TSettleSteps*>(object))
            registered.push_back(steps);
    for (const QPointer<TSettleSteps>& steps : registered) {
        if (!steps)
            continue;
        auto* owner = static_cast<QWidget*>(steps->parent());
        if (owner != top && !owner->isVisibleTo(top))
            continue;
        const std::vector<SettleStep> each = steps->steps;
        for (const SettleStep& step : each)
            if (!step())
                return false;
    }
    return true;
}

// The item view whose viewport holds `editor`, an open cell's editor.
QAbstractItemView* viewEditedBy(QWidget* editor)
{
    for (QWidget* up = editor ? editor->parentWidget() : nullptr; up; up = up->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(up))
            if (view->viewport()->isAncestorOf(editor))
                return view;
    return nullptr;
}

// The view's own commit of the editor: the delegate reads the text as the
// cell's kind and refuses, with its message, what the cell cannot hold;
// the cell then stays open with the text, and the command stops.
bool commitEditor(QAbstractItemView* view, QWidget* editor)
{
    while (editor->parentWidget() != view->viewport())
        editor = editor->parentWidget();
    editor->setProperty(kCellRefused, false);
    QMetaObject::invokeMethod(view, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
    if (editor->property(kCellRefused).toBool())
        return false;
    QMetaObject::invokeMethod(view, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                              Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    return true;
}

// A plain line the window reads as a figure of its declared kind when a
// command runs (fieldkind.h): a text typed there that is no such figure is
// refused as a typed field refuses it, naming the field, before anything
// the window does on settling (a lookup that greys the command) could make
// the command vanish without a word. An empty line, and a masked one, are
// the window's own to read.
bool holdsItsKind(QWidget* field)
{
    auto* line = qobject_cast<QLineEdit*>(field);
    if (!line || qobject_cast<TTypedField*>(line) || !line->isVisible() || !line->isEnabled() || line->isReadOnly()
        || !line->inputMask().isEmpty() || line->text().trimmed().isEmpty())
        return true;
    const std::optional<FieldKind> kind = declaredKind(line);
    if (!kind || kind->type != FieldKind::Type::Number)
        return true;
    const numinput::Reading reading = numinput::read(line->text(), kind->limits);
    if (reading.ok())
        return true;
    MyMessage(QStringLiteral("Chyba"), numinput::refusal(kind->name, line->text(), kind->limits, reading.problem),
              kNotice);
    line->setFocus();
    line->selectAll();
    return false;
}

} // namespace

bool settle(QWidget* window, const std::function<bool()>& confirm)
{
    QWidget* top = window ? window->window() : nullptr;
    // The person's command was settled on its way here (commandgate.h):
    // its refusals were told once.
    const bool ok = settledByActivation(top) ? !confirm || settled(confirm)
                                             : settled([&] {
                                                   return !refusedCellPending(top) && runSteps(top)
                                                       && (!confirm || confirm());
                                               });
    // The command reads what the window shows: what was typed there is
    // taken, and closing after it asks nothing about it (typedwork.h).
    if (ok)
        typedWorkTaken(top);
    return ok;
}

bool settleActivation(QWidget* window, bool ownChangesStop)
{
    QWidget* top = window ? window->window() : nullptr;
    if (!top)
        return true;
    // The window's focused widget, even while a menu or a message holds the
    // application's focus.
    QPointer<QWidget> left = top->focusWidget();
    const auto take = [&] {
        // A cell refused as it was left and closed by its grid, about to be
        // opened again with its text: the command stops (the refusal was
        // told), as it stops at a refused cell still open.
        if (refusedCellPending(top))
            return false;
        if (auto* typed = qobject_cast<TTypedField*>(left.data());
            typed && typed->isVisible() && typed->isEnabled() && !typed->isReadOnly() && !typed->confirm())
            return false;
        if (!holdsItsKind(left))
            return false;
        if (QAbstractItemView* view = viewEditedBy(left); view && left && left->isVisible()
                                                          && !commitEditor(view, left))
            return false;
        return runSteps(top);
    };
    return ownChangesStop ? settled(take) : take();
}

SettleStep confirmWhileFocused(TTypedField* field)
{
    // A field left has taken its text already; the one still focused (a
    // command given by Enter or by a button that takes no focus) has not.
    QPointer<TTypedField> guarded(field);
    return [guarded] { return !guarded || !guarded->hasFocus() || guarded->confirm(); };
}

SettleStep commitOpenEditor(QAbstractItemView* view)
{
    QPointer<QAbstractItemView> guarded(view);
    return [guarded] {
        if (!guarded)
            return true;
        // A cell being typed into: its editor, a child of the viewport, has
        // the focus.
        QWidget* editor = QApplication::focusWidget();
        if (!editor || editor->window() != guarded->window()) {
            // The focus not in its window (the window not active, the cell
            // typed into without ever holding the focus): the editor open
            // at the current cell keeps the typed text, and no focus-out of
            // its own will ever take it.
            const QModelIndex current = guarded->currentIndex();
            editor = current.isValid() ? guarded->indexWidget(current) : nullptr;
            if (!editor)
                return true;
        } else if (!guarded->viewport()->isAncestorOf(editor)) {
            // The focus gone elsewhere in the window (a list clicked, whose
            // move asks to store first) before the cell's own focus-out took
            // it: the editor still shown at the current cell holds the text.
            const QModelIndex current = guarded->currentIndex();
            QWidget* open = current.isValid() ? guarded->indexWidget(current) : nullptr;
            if (!open || !open->isVisible())
                return true;
            editor = open;
        }
        if (!guarded->viewport()->isAncestorOf(editor))
            return true;
        return commitEditor(guarded, editor);
    };
}

SettleStep commitOpenCell(QWidget* window)
{
    QPointer<QWidget> guarded(window);
    return [guarded] {
        QWidget* focus = QApplication::focusWidget();
        if (!guarded || !focus || !guarded->isAncestorOf(focus))
            return true;
        for (QWidget* inside = focus; inside && inside != guarded; inside = inside->parentWidget())
            if (auto* view = qobject_cast<QAbstractItemView*>(inside))
                return commitOpenEditor(view)();
        return true;
    };
}

SettleStep runWhileFocused(QLineEdit* field, std::function<void()> work)
{
    QPointer<QLineEdit> guarded(field);
    return [guarded, work = std::move(work)] {
        // As editingFinished: a masked field's text counts once whole.
        if (guarded && guarded->hasFocus() && guarded->hasAcceptableInput())
            work();
        return true;
    };
}

SettleStep runWaiting(QTimer* timer, std::function<void()> work)
{
    QPointer<QTimer> guarded(timer);
    return [guarded, work = std::move(work)] {
        if (guarded)
            runPending(guarded, work);
        return true;
    };
}

} // namespace mesgo
