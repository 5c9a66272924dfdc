#include "mesgo/unstorededits.h"

#include "mesgo/questioncancel.h"

#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>

#include <memory>

namespace mesgo {

bool mayDropEdits(const QString& caption, const QString& question, const std::function<bool()>& store)
{
    const int answer = MyMessageCancel(caption, question, kQuestion, DefaultAnswer::Yes);
    if (answer == kNo)
        return true;
    if (answer != kYes)
        return false;
    return store();
}

bool mayMoveFrom(const UnstoredEdits& edits, const std::function<void()>& back, const std::function<void()>& forth)
{
    if (!edits.present || !edits.present())
        return true;
    back();
    if (!mayDropEdits(edits.caption, edits.question, edits.store))
        return false;
    forth();
    return true;
}

void guardRowMoves(QListWidget* list, const UnstoredEdits& edits, const std::function<bool()>& quiet,
                   const std::function<void()>& load)
{
    struct State {
        bool moving = false;
        // The row whose data the window shows, and whose edits these are.
        int shown = -1;
    };
    auto state = std::make_shared<State>();
    state->shown = list->currentRow();
    // The list's own signals stay quiet: the window learns of the move
    // through `load` alone.
    auto quietly = [list, state](int row) {
        const QSignalBlocker blockList(list);
        state->moving = true;
        list->setCurrentRow(row);
        state->moving = false;
    };
    auto loadRow = [list, state, load] {
        state->shown = list->currentRow();
        load();
    };
    QObject::connect(
        list->selectionModel(), &QItemSelectionModel::currentRowChanged, list,
        [list, edits, quiet, loadRow, quietly, state](const QModelIndex& now, const QModelIndex&) {
            if (state->moving)
                return;
            if (quiet && quiet()) {
                state->shown = now.row();
                return;
            }
            if (now.row() == state->shown || state->shown < 0 || !edits.present || !edits.present()) {
                loadRow();
                return;
            }
            const int to = now.row();
            auto ask = [list, edits, loadRow, quietly, state, to] {
                // Moved on again meanwhile: that move asks in its turn.
                if (list->currentRow() != to || state->shown == to)
                    return;
                const int from = state->shown;
                if (mayMoveFrom(edits, [&] { quietly(from); }, [&] { quietly(to); })) {
                    loadRow();
                    return;
                }
                // The key or press that moved may still select the row it
                // moved to once this returns: the row of the edits is
                // selected again after it.
                QTimer::singleShot(0, list, [list, quietly, from] {
                    if (list->currentRow() == from)
                        quietly(from);
                });
            };
            // A mouse press selects the row it moved to only after this
            // signal: the question waits until the press is over, so that
            // staying leaves the row of the edits both current and selected.
            if (QGuiApplication::mouseButtons() != Qt::NoButton)
                QTimer::singleShot(0, list, ask);
            else
                ask();
        });
}

} // namespace mesgo
