#include "vortel/sendcutshort.h"

#include "vortel/handoverrecord.h"
#include "vortel/orderroad.h"

#include <QSet>

namespace vortel {

int marksLeftBySendCutShort(const TOffLineFile& file)
{
    const TOrderRoad road(file.folder());
    const TRoadLoad known = road.load();
    // Which road each entry of the list is, by the layout the road wrote
    // for the very bytes the list file holds; a list file it did not write
    // is read by its marks alone.
    if (!known.ok() || !road.listIs(known.listVersion))
        return 0;
    const std::optional<orderroadformat::ListLayout> layout = orderroadformat::layoutOf(known.frames, known.listVersion);
    const TListLoad loaded = file.load();
    if (!layout || !loaded.ok())
        return 0;
    auto onRoad = [&road](const QString& record) { return road.recordKnown(record); };
    TOfflineList list = loaded.list;
    QSet<QString> cutShort;
    for (auto it = layout->orders.begin(); it != layout->orders.end(); ++it) {
        const auto order = known.orders.find(it.value());
        if (it.value() == 0 || order == known.orders.end() || !list.isIndex(it.key()) || order->where.isEmpty())
            continue;
        using orderroadformat::Step;
        const bool waits = !order->outOfList && !order->bankMayHave()
                        && (order->step == Step::Listed || order->step == Step::Returned || order->step == Step::Edited);
        const std::optional<THandOverMark> mark = list.markOf(it.key());
        const THandOverMark own{order->where, int(order->place)};
        // Only the send marks an entry without the road's layout; a record
        // no step names is one whose first request never left (every
        // order's Sending step is on the road before its request), begun
        // by that send for this order alone.
        if (!waits || !mark || *mark == own || onRoad(mark->record))
            continue;
        list.mark(it.key(), own);
        cutShort.insert(mark->record);
    }
    if (cutShort.isEmpty() || !file.saveMarks(list))
        return 0;
    for (const QString& name : std::as_const(cutShort))
        if (const THandOverRecord record = THandOverRecord::find(file.folder(), name); !record.isNull())
            record.drop();
    return int(cutShort.size());
}

} // namespace vortel
