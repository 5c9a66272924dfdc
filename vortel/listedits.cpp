#include "vortel/listedits.h"

#include "vortel/listhandover.h"
#include "vortel/oldgeneration.h"
#include "vortel/orderroad.h"

#include <limits>

namespace vortel {

namespace {

// The list as it stands, its marks checked against the road, and the road
// of the entry `index`; false, with the message, when the list cannot be
// read.
struct TEntry {
    TListResult read{true, QString()};
    TOfflineList asRead;  // as the file and the road say, to be written back changed
    TOfflineList list;
    std::optional<orderroadformat::OrderState> road;
};

TEntry entryOf(const TOffLineFile& file, int index)
{
    TEntry entry;
    // The road first: a folder taken over at this reading has its list's
    // orders on it before the list is read.
    if (const TRoadLoad road = TOrderRoad(file.folder()).load(); !road.ok()) {
        entry.read = {false, road.message};
        return entry;
    }
    const TListLoad loaded = file.load();
    if (!loaded.ok()) {
        entry.read = {false, loaded.message};
        return entry;
    }
    entry.asRead = loaded.list;
    entry.list = loaded.list;
    checkHandOver(file, entry.list);
    entry.road = roadOfEntry(file, entry.list, index);
    return entry;
}

} // namespace

TListResult removeListedOrder(const TOffLineFile& file, int index)
{
    if (index == -1)
        return file.remove(index);
    const TEntry entry = entryOf(file, index);
    if (!entry.read)
        return entry.read;
    TOfflineList rest = entry.asRead;
    if (!rest.remove(index))
        return file.remove(index);
    QList<orderroadformat::Frame> removed;
    if (entry.road) {
        removed.append(orderroadformat::Frame{});
        removed.last().step = orderroadformat::Step::Removed;
        removed.last().order = entry.road->order;
    }
    return TOrderRoad(file.folder()).saveList(file, rest, removed);
}

TListResult editListedOrder(const TOffLineFile& file, int index, const TPlatbaData& order)
{
    const TEntry entry = entryOf(file, index);
    if (!entry.read)
        return entry.read;
    if (entry.road && entry.road->bankMayHave())
        return {false, QStringLiteral("Príkaz %1 banka dostala alebo mohla dostať; zmeniť ho už nemožno.")
                           .arg(orderLine(entry.list.at(index)))};
    // What the list is about to hold, Klient and Doklad kept.
    TOfflineList changed = entry.asRead;
    if (!changed.replace(index, order))
        return file.replace(index, order);
    QList<orderroadformat::Frame> edited;
    if (entry.road) {
        edited.append(orderroadformat::Frame{});
        edited.last().step = orderroadformat::Step::Edited;
        edited.last().order = entry.road->order;
        edited.last().content = changed.at(index);
    }
    return TOrderRoad(file.folder()).saveList(file, changed, edited);
}

QList<orderroadformat::Frame> wholeListRemoved(const TOffLineFile& file)
{
    QList<orderroadformat::Frame> removed;
    const TRoadByMark byMark = ordersByMark(TOrderRoad(file.folder()).load());
    TOfflineList list = file.load().list;
    checkHandOver(file, list);
    for (int i = 0; i < list.count(); ++i) {
        const std::optional<THandOverMark> mark = list.markOf(i);
        const auto road = mark ? byMark.find({mark->record, mark->order}) : byMark.end();
        if (road == byMark.end() || road->outOfList || road->isDone() || road->bankMayHave())
            continue;
        removed.append(orderroadformat::Frame{});
        removed.last().step = orderroadformat::Step::Removed;
        removed.last().order = road->order;
    }
    return removed;
}

TListResult removeWholeList(const TOffLineFile& file)
{
    // One write before the file changes: the orders' removals, then the
    // whole list named as the old generation it is about to become.
    const QList<orderroadformat::Frame> removed = wholeListRemoved(file);
    const TOrderRoad road(file.folder());
    if (const TListResult said = road.append(removed + QList{oldGenerationStep(TOrderRoad::inListWhere())}); !said)
        return said;
    const TListResult moved = file.moveToOld();
    if (!moved && !removed.isEmpty()) {
        // The list stays as it was: its orders are in it again.
        QList<orderroadformat::Frame> back = removed;
        for (orderroadformat::Frame& frame : back)
            frame.step = orderroadformat::Step::Listed;
        road.append(back);
    }
    return moved;
}

TListResult addListedOrder(const TOffLineFile& file, const TPlatbaData& order)
{
    // The road first: a folder taken over at this reading has its list's
    // orders on it before the list is read.
    const TOrderRoad road(file.folder());
    const TRoadLoad known = road.load();
    if (!known.ok())
        return {false, known.message};
    const TListLoad loaded = file.load();
    if (!loaded.ok())
        return {false, loaded.message};
    const quint64 identity = known.nextOrder();
    // A list's mark names a place by an int; an identity past it would
    // name another's.
    if (identity > quint64(std::numeric_limits<int>::max()))
        return {false, QStringLiteral("Záznam o príkazoch „%1“ je plný.").arg(road.filePath())};
    TOfflineList list = loaded.list;
    list.add(order);
    const THandOverMark mark{TOrderRoad::inListWhere(), int(identity)};
    list.mark(list.count() - 1, mark);
    // The road begins as a return into the list: the step that says it is
    // on its way there (and not in the list yet), then the list it is about
    // to be in. No step of its own: a return is what finishes at the next
    // opening, by the list file.
    orderroadformat::Frame entering;
    entering.step = orderroadformat::Step::Returned;
    entering.order = identity;
    entering.where = mark.record;
    entering.place = quint32(identity);
    entering.content = list.at(list.count() - 1);
    orderroadformat::Frame notYet;
    notYet.step = orderroadformat::Step::OutOfList;
    notYet.order = identity;
    const QList<orderroadformat::Frame> before = {entering, notYet};
    if (const TListResult said = road.append(before + TOrderRoad::listLayout(list, known, before)); !said)
        return said;
    if (const TListResult saved = file.save(list); !saved) {
        // The list as it was: the order never went into it.
        orderroadformat::Frame dropped;
        dropped.step = orderroadformat::Step::Removed;
        dropped.order = identity;
        road.append(dropped);
        return saved;
    }
    orderroadformat::Frame listed;
    listed.step = orderroadformat::Step::Listed;
    listed.order = identity;
    road.append(listed);
    return {true, QString()};
}

} // namespace vortel
