#include "vortel/listedits.h"

#include "vortel/listhandover.h"
#include "vortel/orderroad.h"

namespace vortel {

namespace {

// The list as it stands, its marks checked against the road, and the road
// of the entry `index`; false, with the message, when the list cannot be
// read.
struct TEntry {
    TListResult read{true, QString()};
    TOfflineList list;
    std::optional<orderroadformat::OrderState> road;
};

TEntry entryOf(const TOffLineFile& file, int index)
{
    TEntry entry;
    const TListLoad loaded = file.load();
    if (!loaded.ok()) {
        entry.read = {false, loaded.message};
        return entry;
    }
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
    if (entry.road) {
        orderroadformat::Frame removed;
        removed.step = orderroadformat::Step::Removed;
        removed.order = entry.road->order;
        if (const TListResult said = TOrderRoad(file.folder()).append(removed); !said)
            return said;
    }
    return file.remove(index);
}

TListResult editListedOrder(const TOffLineFile& file, int index, const TPlatbaData& order)
{
    const TEntry entry = entryOf(file, index);
    if (!entry.read)
        return entry.read;
    if (entry.road && entry.road->bankMayHave())
        return {false, QStringLiteral("Príkaz %1 banka dostala alebo mohla dostať; zmeniť ho už nemožno.")
                           .arg(orderLine(entry.list.at(index)))};
    if (entry.road) {
        // What the list is about to hold, Klient and Doklad kept.
        TOfflineList changed = entry.list;
        changed.replace(index, order);
        orderroadformat::Frame edited;
        edited.step = orderroadformat::Step::Edited;
        edited.order = entry.road->order;
        edited.content = changed.at(index);
        if (const TListResult said = TOrderRoad(file.folder()).append(edited); !said)
            return said;
    }
    return file.replace(index, order);
}

} // namespace vortel
