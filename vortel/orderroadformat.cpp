/*
 * Folds a list of steps, in the order given, into the latest state of each order, and works out
 * from the same steps which order stood at which index of a list file. layoutOf follows the list
 * versions, calling without where one order is taken out. marksOnRoad joins both results: the
 * layout tells which order an entry is, the fold tells where that order is now.
 */
#include "vortel/orderroadformat.h"

#include <QCryptographicHash>

namespace vortel::orderroadformat {

// foldOnto asks this when a Removed step comes. A step not named here counts as not the bank's, so
// a deletion replaces it.
bool OrderState::bankMayHave() const
{
    switch (step) {
    case Step::Sending:
    case Step::Taken:
    case Step::Unknown:
    case Step::Confirmed:
    case Step::Done:
    // Left out of the list on the person's word (or told of): it waits
    // in its record, the bank's as far as anyone knows.
    case Step::Kept:
        return true;
    default:
        return false;
    }
}

QMap<quint64, OrderState> fold(const QList<Frame>& frames)
{
    QMap<quint64, OrderState> states;
    foldOnto(states, frames);
    return states;
}

void foldOnto(QMap<quint64, OrderState>& states, const QList<Frame>& frames)
{
    for (const Frame& frame : frames) {
        if (!isOrderStep(frame.step))
            continue;
        OrderState& state = states[frame.order];
        state.order = frame.order;
        if (frame.step == Step::OutOfList) {
            state.outOfList = true;
            continue;
        }
        // The person deleting the row of an order the bank has only takes
        // it out of the list: what the bank has stays the bank's.
        if (frame.step == Step::Removed && state.bankMayHave()) {
            // Sending, Taken, Removed ends as Taken with outOfList set; Listed, Removed ends as
            // Removed.
            state.outOfList = true;
            continue;
        }
        state.step = frame.step;
        // Put back, it is out of the list until it is there again.
        if (frame.step == Step::Refused || frame.step == Step::Listed)
            state.outOfList = false;
        // A step without a batch, record or content keeps what earlier steps named. `place` counts
        // within `where`, so the two change together.
        if (frame.batch != 0)
            state.batch = frame.batch;
        if (!frame.where.isEmpty()) {
            state.where = frame.where;
            state.place = frame.place;
        }
        if (frame.content)
            state.content = frame.content;
    }
}

ListLayout without(const ListLayout& layout, quint64 order)
{
    // `order` must be in the layout, as layoutOf checks before the call, because the shift starts
    // at its index. Without 7, {0: 5, 1: 7, 2: 9} becomes {0: 5, 1: 9}; the marks shift alike and
    // so stay with their orders.
    const int gone = layout.orders.key(order, -1);
    ListLayout out;
    out.hash = layout.hash;
    for (auto it = layout.orders.begin(); it != layout.orders.end(); ++it)
        if (it.key() != gone)
            out.orders.insert(it.key() > gone ? it.key() - 1 : it.key(), it.value());
    for (auto it = layout.marks.begin(); it != layout.marks.end(); ++it)
        if (it.key() != gone)
            out.marks.insert(it.key() > gone ? it.key() - 1 : it.key(), it.value());
    return out;
}

std::optional<ListLayout> layoutOf(const QList<Frame>& frames, const QString& hash)
{
    // Every version written, the last two kept: each with whether its
    // entries are whole.
    struct Version {
        ListLayout layout;
        qsizetype expected = -1;  // -1: written without entries
        bool derived = false;     // from the version before: no entries follow
        bool whole() const { return expected >= 0 && layout.orders.size() == expected; }
    };
    std::optional<Version> last;
    std::optional<Version> before;
    for (const Frame& frame : frames) {
        if (frame.step == Step::ListVersion || frame.step == Step::ListLayout) {
            Version next;
            if (frame.step == Step::ListLayout && frame.order != 0) {
                next.derived = true;
                // Only a whole version that holds the order can be derived from. Otherwise
                // `expected` stays -1, and neither this version nor one derived from it is whole.
                if (last && last->whole() && last->layout.orders.values().contains(frame.order)) {
                    next.layout = without(last->layout, frame.order);
                    next.expected = next.layout.orders.size();
                }
            } else if (frame.step == Step::ListLayout) {
                // With place 3 and only two entries after it, the version is not whole; with place
                // 0 it is whole at once.
                next.expected = qsizetype(frame.place);
            }
            next.layout.hash = frame.where;
            before = last;
            last = next;
            continue;
        }
        if (frame.step != Step::ListEntry || !last || last->expected < 0 || last->derived)
            continue;
        last->layout.orders.insert(int(frame.place), frame.order);
        if (!frame.where.isEmpty())
            last->layout.marks.insert(int(frame.place), {frame.where, int(frame.batch)});
    }
    // The newer version is asked first, and the first with this hash decides: if it is not whole,
    // the older one is not tried.
    for (const std::optional<Version>& version : {last, before}) {
        if (!version || version->layout.hash != hash)
            continue;
        if (!version->whole())
            return std::nullopt;
        return version->layout;
    }
    return std::nullopt;
}

std::optional<QList<std::pair<int, std::pair<QString, int>>>> marksOnRoad(const QList<Frame>& frames,
                                                                         const QByteArray& listBytes)
{
    const std::optional<ListLayout> layout = layoutOf(
        frames, QString::fromLatin1(QCryptographicHash::hash(listBytes, QCryptographicHash::Sha256).toHex()));
    if (!layout)
        return std::nullopt;
    const QMap<quint64, OrderState> states = fold(frames);
    QList<std::pair<int, std::pair<QString, int>>> marks;
    for (auto it = layout->orders.begin(); it != layout->orders.end(); ++it) {
        const auto state = states.find(it.value());
        // Order 0 is on no road, so its entry can only have the mark as written. An entry with
        // neither mark is left out of the result.
        if (it.value() != 0 && state != states.end() && !state->where.isEmpty())
            marks.append({it.key(), {state->where, int(state->place)}});
        else if (layout->marks.contains(it.key()))
            marks.append({it.key(), layout->marks.value(it.key())});
    }
    return marks;
}

} // namespace vortel::orderroadformat
