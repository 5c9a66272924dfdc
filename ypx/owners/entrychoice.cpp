#include "ypx/owners/entrychoice.h"

#include "mesgo/unstorededits.h"

#include <QGuiApplication>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

namespace ownerui {

void guardEntryChoice(QTreeWidget* list, ChosenEntry entry)
{
    const auto e = std::make_shared<const ChosenEntry>(std::move(entry));
    // A question waits for the mouse press that chose: its release (a
    // click on the list) is the same choice, not another.
    const auto waiting = std::make_shared<bool>(false);
    const auto quietly = [list, e](int position) {
        const QSignalBlocker quiet(list);
        e->select(position);
    };
    const auto ask = [list, e, waiting, quietly] {
        *waiting = false;
        const int to = e->chosen();
        const int from = e->shown();
        if (to < 0 || to == from)
            return;
        const mesgo::UnstoredEdits typed{list->window()->windowTitle(), e->question, e->typed, e->take};
        if (mesgo::mayMoveFrom(typed, [&] { quietly(from); }, [&] { quietly(to); })) {
            e->show();
            return;
        }
        // The key or press that chose may still select its line once this
        // returns: the line of what was typed is selected again after it.
        QTimer::singleShot(0, list, [e, quietly, from] {
            if (e->chosen() != from)
                quietly(from);
        });
    };
    const auto chosen = [list, e, waiting, ask] {
        if (*waiting)
            return;
        const int to = e->chosen();
        // No line chosen: the fields stay as they are, as a new entry's.
        if (to < 0 || !e->typed()) {
            e->show();
            return;
        }
        // The line of what is being typed, clicked again: nothing to drop.
        if (to == e->shown())
            return;
        // A mouse press selects the line it chose only after this signal:
        // the question waits until the press is over, so that staying keeps
        // the line of what was typed selected.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            *waiting = true;
            QTimer::singleShot(0, list, ask);
        } else {
            ask();
        }
    };
    QObject::connect(list, &QTreeWidget::itemSelectionChanged, list, chosen);
    QObject::connect(list, &QTreeWidget::itemClicked, list, chosen);
}

void selectLineQuietly(QTreeWidget* list, int position)
{
    const QSignalBlocker quiet(list);
    QTreeWidgetItem* line = position >= 0 ? list->topLevelItem(position) : nullptr;
    list->clearSelection();
    list->setCurrentItem(line, 0, QItemSelectionModel::NoUpdate);
    if (line)
        line->setSelected(true);
}

} // namespace ownerui
