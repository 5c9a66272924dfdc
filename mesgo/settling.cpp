#include "mesgo/settling.h"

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

bool settle(QWidget* window, const std::function<bool()>& confirm)
{
    QWidget* top = window ? window->window() : nullptr;
    return settled([&] {
        if (top) {
            // A page or frame not shown in the window holds nothing the
            // command reads now.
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
        }
        return !confirm || confirm();
    });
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
        if (!editor || !guarded->viewport()->isAncestorOf(editor))
            return true;
        while (editor->parentWidget() != guarded->viewport())
            editor = editor->parentWidget();
        // The view's own commit: the delegate reads the text as the cell's
        // kind and refuses, with its message, what the cell cannot hold; the
        // cell then stays open with the text, and the command stops.
        editor->setProperty(kCellRefused, false);
        QMetaObject::invokeMethod(guarded, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
        if (editor->property(kCellRefused).toBool())
            return false;
        QMetaObject::invokeMethod(guarded, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
        return true;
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
