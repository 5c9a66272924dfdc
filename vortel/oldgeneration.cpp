/*
 * Rebuilds the old generation file from the steps on the order road. A send appends the naming
 * step, reads the record's frames back, folds them into a list and saves it. The opening repeats
 * the last three of these from the latest naming step, so both paths share one fold and an
 * interrupted write can be completed later.
 */
#include "vortel/oldgeneration.h"

#include "vortel/handoverrecord.h"
#include "vortel/offlinelistformat.h"
#include "vortel/orderroad.h"

#include "common/io/wholefile.h"

#include <QMap>

namespace vortel {

using orderroadformat::Frame;
using orderroadformat::Step;
using orderroadformat::OrderState;

Frame oldGenerationStep(const QString& where)
{
    Frame frame;
    frame.step = Step::OldGeneration;
    frame.where = where;
    return frame;
}

TOfflineList handedOverOnRoad(const QList<Frame>& frames, const QString& record)
{
    // Keyed by place, so the list comes out in place order whatever order the frames had; if two
    // orders share a place, the one folded later replaces the earlier.
    QMap<quint32, TPlatbaData> went;
    for (const OrderState& order : orderroadformat::fold(frames))
        if (order.bankMayHave() && order.content && THandOverRecord::sameRecord(order.where, record))
            went.insert(order.place, *order.content);
    TOfflineList list;
    for (const TPlatbaData& order : std::as_const(went))
        list.add(order);
    return list;
}

TListResult oldGenerationFromRecord(const TOffLineFile& file, const QString& record)
{
    const TOrderRoad road(file.folder());
    if (const TListResult said = road.append(oldGenerationStep(record)); !said)
        return said;
    QList<Frame> frames;
    QString unreadable;
    road.ordersOfRecord(record, &frames, 0, &unreadable);
    // The file stays untouched here, but the naming step is already on the road, so
    // finishOldGeneration can still write it.
    if (!unreadable.isEmpty())
        return {false, unreadable};
    return saveListFile(file.oldFilePath(), handedOverOnRoad(frames, record));
}

TListResult finishOldGeneration(const TOffLineFile& file)
{
    const TOrderRoad road(file.folder());
    // Must come first: lastOldGeneration gives nullopt for a road it cannot open too, which would
    // pass below as nothing left to do.
    if (const TRoadLoad now = road.load(); !now.ok())
        return {false, now.message};
    const std::optional<std::pair<qint64, QString>> last = road.lastOldGeneration();
    // The whole list becomes it by one rename, done or not: nothing is
    // left half way.
    if (!last || last->second == TOrderRoad::inListWhere())
        return {true, QString()};
    // The record's orders as the road said they went when it was begun.
    QList<Frame> frames;
    QString unreadable;
    road.ordersOfRecord(last->second, &frames, last->first, &unreadable);
    if (!unreadable.isEmpty())
        return {false, unreadable};
    const TOfflineList list = handedOverOnRoad(frames, last->second);
    // Comparing bytes avoids rewriting a finished file at each opening.
    const BoundedRead now = readRegularFile(file.oldFilePath(), kMaxListFileBytes);
    if (now.state == BoundedRead::State::Read && now.bytes == offlinelistformat::toBytes(list))
        return {true, QString()};
    return saveListFile(file.oldFilePath(), list);
}

} // namespace vortel
