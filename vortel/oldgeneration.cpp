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
    const TRoadLoad now = road.load();
    if (!now.ok())
        return {false, now.message};
    return saveListFile(file.oldFilePath(), handedOverOnRoad(now.frames, record));
}

TListResult finishOldGeneration(const TOffLineFile& file)
{
    const TRoadLoad road = TOrderRoad(file.folder()).load();
    if (!road.ok())
        return {false, road.message};
    qsizetype last = -1;
    for (qsizetype i = 0; i < road.frames.size(); ++i)
        if (road.frames[i].step == Step::OldGeneration)
            last = i;
    // The whole list becomes it by one rename, done or not: nothing is
    // left half way.
    if (last < 0 || road.frames[last].where == TOrderRoad::inListWhere())
        return {true, QString()};
    const TOfflineList list = handedOverOnRoad(road.frames.mid(0, last), road.frames[last].where);
    const BoundedRead now = readRegularFile(file.oldFilePath(), kMaxListFileBytes);
    if (now.state == BoundedRead::State::Read && now.bytes == offlinelistformat::toBytes(list))
        return {true, QString()};
    return saveListFile(file.oldFilePath(), list);
}

} // namespace vortel
