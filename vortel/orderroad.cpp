#include "vortel/orderroad.h"

#include "vortel/handoverrecord.h"
#include "vortel/offlinelistformat.h"
#include "vortel/roadtakeover.h"
#include "vortel/singleorderroad.h"

#include "common/io/safesave.h"
#include "common/io/wholefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace vortel {

using namespace orderroadformat;

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

quint64 TRoadLoad::nextOrder() const
{
    quint64 next = 1;
    for (const Frame& frame : frames)
        next = std::max(next, frame.order + 1);
    return next;
}

quint32 TRoadLoad::nextBatch() const
{
    quint32 next = 1;
    // A list entry's `batch` is its mark's place, no batch.
    for (const Frame& frame : frames)
        if (isOrderStep(frame.step))
            next = std::max(next, frame.batch + 1);
    return next;
}

TRoadByMark ordersByMark(const TRoadLoad& road)
{
    TRoadByMark out;
    // A single order is out of the list from its first step: no mark of
    // the list names it, and none of the list's layout, marks or page counts
    // it (a damaged marks file that names its `where` included).
    for (const OrderState& order : road.orders)
        if (!order.where.isEmpty() && !isSingleOrder(order))
            out.insert({order.where, int(order.place)}, order);
    return out;
}

TOrderRoad::TOrderRoad(const QString& folder) : folder_(folder) {}

QString TOrderRoad::filePath() const { return QDir(folder_).filePath(fileName()); }

TRoadLoad TOrderRoad::load() const
{
    TRoadLoad road = loadAsItIs();
    if (road.state != TRoadLoad::State::Absent)
        return road;
    QByteArray bytes = header();
    for (const Frame& frame : takeOverFrames(TOffLineFile(folder_)))
        bytes += frameBytes(frame);
    QDir().mkpath(folder_);
    if (const safesave::Result written = safesave::append(filePath(), bytes, 0); !written) {
        road.state = TRoadLoad::State::Unreadable;
        road.message = QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ sa nedá založiť (%2).")
                           .arg(shown(filePath()), written.error);
        return road;
    }
    marksFromTheRoad();
    return loadAsItIs();
}

void TOrderRoad::marksFromTheRoad() const
{
    // The marks file of a folder just taken over names none of the roads
    // its list's orders got: it goes, and the marks are those the road
    // names (offlinelistfile.h), written again with the lost ones it held.
    // A run that ends between the two leaves the road's marks, and the
    // lost ones on the road as orders the list may hold.
    const TOffLineFile list(folder_);
    const TListLoad before = list.load();
    if (before.state != TListLoad::State::Read || (before.list.markedCount() == 0 && before.list.lostMarks().empty()
                                                   && !QFileInfo::exists(list.marksPath())))
        return;
    list.dropMarks();
    TListLoad after = list.load();
    if (after.state != TListLoad::State::Read)
        return;
    after.list.setLostMarks(before.list.lostMarks());
    list.saveMarks(after.list);
}

TRoadLoad TOrderRoad::loadAsItIs() const
{
    TRoadLoad result;
    const BoundedRead file = readRegularFile(filePath(), kMaxFileBytes);
    switch (file.state) {
    case BoundedRead::State::Absent:
        return result;
    case BoundedRead::State::NotRegular:
        result.state = TRoadLoad::State::Unreadable;
        result.message = QStringLiteral("„%1“ nie je obyčajný súbor, záznam o príkazoch odovzdávaných banke v ňom nie "
                                        "je.")
                             .arg(shown(filePath()));
        return result;
    case BoundedRead::State::TooLarge:
        result.state = TRoadLoad::State::Unreadable;
        result.message = QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ je príliš veľký.")
                             .arg(shown(filePath()));
        return result;
    case BoundedRead::State::Failed:
        result.state = TRoadLoad::State::Unreadable;
        result.message = QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ sa nedá prečítať (%2).")
                             .arg(shown(filePath()), file.reason);
        return result;
    case BoundedRead::State::Read:
        break;
    }
    // Begun and never written: a run ended while the record was made (its
    // first write takes the folder over), so there is none yet.
    if (file.bytes.size() < kHeaderBytes && header().startsWith(file.bytes))
        return result;
    const ReadResult read = orderroadformat::read(file.bytes);
    if (!read.ok()) {
        result.state = TRoadLoad::State::Unreadable;
        result.message = QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ je poškodený (%2). Program doň "
                                        "nič nepridá a neodošle nič, čo by v ňom musel zapísať; súbor zostáva bez "
                                        "zmeny.")
                             .arg(shown(filePath()), read.reason);
        return result;
    }
    result.state = TRoadLoad::State::Read;
    result.frames = read.frames;
    result.orders = fold(read.frames);
    result.validBytes = read.validBytes;
    result.tornTail = read.tornTail;
    for (const Frame& frame : read.frames)
        if (frame.step == Step::ListVersion || frame.step == Step::ListLayout)
            result.listVersion = frame.where;
    return result;
}

TListResult TOrderRoad::append(const QList<Frame>& frames, TRoadSpan* span) const
{
    const TRoadLoad now = load();
    if (!now.ok())
        return {false, now.message};
    QByteArray bytes;
    for (const Frame& frame : frames) {
        const QByteArray one = frameBytes(frame);
        if (one.isEmpty())
            return {false, QStringLiteral("Príkaz sa do záznamu „%1“ nezmestí.").arg(shown(filePath()))};
        bytes += one;
    }
    if (now.validBytes + bytes.size() > kMaxFileBytes)
        return {false, QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ je plný.").arg(shown(filePath()))};
    QDir().mkpath(folder_);
    const safesave::Result appended = safesave::append(filePath(), bytes, now.validBytes);
    if (!appended)
        return {false, QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ sa nedá zapísať (%2).")
                           .arg(shown(filePath()), appended.error)};
    if (span)
        *span = {now.validBytes, now.validBytes + bytes.size()};
    return {true, QString()};
}

TListResult TOrderRoad::takeBack(const TRoadSpan& span) const
{
    const TRoadLoad now = loadAsItIs();
    if (span.from < kHeaderBytes || now.state != TRoadLoad::State::Read || now.tornTail || now.validBytes != span.to)
        return {false, QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ sa zatiaľ zmenil.")
                           .arg(shown(filePath()))};
    // An append of nothing cuts the record back to `from` and syncs it.
    if (const safesave::Result cut = safesave::append(filePath(), QByteArray(), span.from); !cut)
        return {false, QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ sa nedá vrátiť (%2).")
                           .arg(shown(filePath()), cut.error)};
    return {true, QString()};
}

qint64 TOrderRoad::appendWithReserve(const Frame& frame, TListResult* result) const
{
    return appendWithReserve(QList{frame}, result);
}

qint64 TOrderRoad::appendWithReserve(const QList<Frame>& frames, TListResult* result) const
{
    Frame reserve;
    reserve.step = Step::Reserve;
    reserve.order = frames.isEmpty() ? 0 : frames.last().order;
    *result = append(frames + QList{reserve});
    if (!*result)
        return -1;
    const TRoadLoad now = load();
    return now.ok() ? now.validBytes - kReserveBytes : -1;
}

TListResult TOrderRoad::settle(qint64 reserve, const Frame& outcome) const
{
    const TRoadLoad now = load();
    if (!now.ok())
        return {false, now.message};
    const QByteArray over = frameBytes(outcome, kReserveBytes);
    if (reserve >= 0 && !over.isEmpty() && now.validBytes == reserve + kReserveBytes && !now.frames.isEmpty()
        && now.frames.last().step == Step::Reserve && now.frames.last().order == outcome.order) {
        const safesave::Result written = safesave::overwriteInPlace(filePath(), reserve, over);
        if (written)
            return {true, QString()};
    }
    return append(outcome);
}

TListResult TOrderRoad::stepEach(const std::function<bool(const OrderState&)>& which, Step step) const
{
    const TRoadLoad now = load();
    if (!now.ok())
        return {false, now.message};
    QList<Frame> frames;
    for (const OrderState& order : now.orders) {
        if (!which(order))
            continue;
        Frame frame;
        frame.step = step;
        frame.order = order.order;
        frames.append(frame);
    }
    return frames.isEmpty() ? TListResult{true, QString()} : append(frames);
}

bool TOrderRoad::ofBatch(const OrderState& order, quint32 batch, const QString& record)
{
    return (batch != 0 && order.batch == batch) || (!record.isEmpty() && THandOverRecord::sameRecord(order.where, record));
}

TListResult TOrderRoad::batchConfirmed(quint32 batch, const QString& record) const
{
    return stepEach(
        [batch, &record](const OrderState& order) {
            return order.bankMayHave() && order.step != Step::Done && order.step != Step::Confirmed
                && order.step != Step::Kept && ofBatch(order, batch, record);
        },
        Step::Confirmed);
}

TListResult TOrderRoad::keptIn(const QString& record) const
{
    return stepEach(
        [&record](const OrderState& order) {
            return order.bankMayHave() && order.step != Step::Done && order.step != Step::Kept
                && ofBatch(order, 0, record);
        },
        Step::Kept);
}

TListResult TOrderRoad::leftTheList(const QList<THandOverMark>& marks) const
{
    if (marks.isEmpty())
        return {true, QString()};
    return stepEach(
        [&marks](const OrderState& order) {
            return !order.outOfList && order.bankMayHave() && marks.contains(THandOverMark{order.where, int(order.place)});
        },
        Step::OutOfList);
}

Frame TOrderRoad::listVersion(const TOfflineList& list)
{
    Frame frame;
    frame.step = Step::ListVersion;
    frame.where = QString::fromLatin1(
        QCryptographicHash::hash(offlinelistformat::toBytes(list), QCryptographicHash::Sha256).toHex());
    return frame;
}

QList<Frame> TOrderRoad::listLayout(const TOfflineList& list, const TRoadLoad& road, const QList<Frame>& before)
{
    TRoadLoad after = road;
    after.frames += before;
    after.orders = fold(after.frames);
    const TRoadByMark byMark = ordersByMark(after);
    QList<Frame> entries;
    for (int i = 0; i < list.count(); ++i) {
        const std::optional<THandOverMark> mark = list.markOf(i);
        if (!mark)
            continue;
        Frame entry;
        entry.step = Step::ListEntry;
        entry.place = quint32(i);
        entry.where = mark->record;
        entry.batch = quint32(mark->order);
        if (const auto it = byMark.find({mark->record, mark->order}); it != byMark.end())
            entry.order = it->order;
        entries.append(entry);
    }
    Frame layout = listVersion(list);
    layout.step = Step::ListLayout;
    layout.place = quint32(entries.size());
    return QList<Frame>{layout} + entries;
}

TListResult TOrderRoad::saveList(const TOffLineFile& file, const TOfflineList& list, const QList<Frame>& before,
                                 bool* stepsStand) const
{
    if (stepsStand)
        *stepsStand = false;
    const TRoadLoad now = load();
    if (!now.ok())
        return {false, now.message};
    TRoadSpan span;
    if (const TListResult said = append(before + listLayout(list, now, before), &span); !said)
        return said;
    const TListResult saved = file.save(list);
    // A list the file holds after all keeps its steps.
    if (saved || listIs(listVersion(list).where))
        return saved;
    if (stepsStand)
        *stepsStand = !takeBack(span);
    else
        takeBack(span);
    return saved;
}

TListResult TOrderRoad::saveListWithout(const TOffLineFile& file, const TOfflineList& rest, quint64 order) const
{
    const TRoadLoad now = load();
    if (!now.ok())
        return {false, now.message};
    const std::optional<ListLayout> was = layoutOf(now.frames, now.listVersion);
    if (!was || !was->orders.values().contains(order) || !listIs(now.listVersion))
        return saveList(file, rest);
    Frame layout = listVersion(rest);
    layout.step = Step::ListLayout;
    layout.order = order;
    if (const TListResult said = append(layout); !said)
        return said;
    return file.save(rest);
}

bool TOrderRoad::listIs(const QString& version) const
{
    const BoundedRead read = readRegularFile(TOffLineFile(folder_).filePath(), kMaxListFileBytes);
    return read.state == BoundedRead::State::Read
        && QString::fromLatin1(QCryptographicHash::hash(read.bytes, QCryptographicHash::Sha256).toHex()) == version;
}

QString TOrderRoad::stepText(Step step)
{
    switch (step) {
    case Step::Listed: return QStringLiteral("v zozname na odoslanie");
    case Step::Sending: return QStringLiteral("odosielaný banke, odpoveď neprišla");
    case Step::Taken: return QStringLiteral("v hromadnej platbe v banke");
    case Step::Refused: return QStringLiteral("banka ho odmietla");
    case Step::Unknown: return QStringLiteral("banka ho mohla prijať, odpoveď sa nedala prečítať");
    case Step::Confirmed: return QStringLiteral("v potvrdenej hromadnej platbe");
    case Step::Done: return QStringLiteral("banka ho vykonala");
    case Step::Returned: return QStringLiteral("vrátený do zoznamu na odoslanie");
    case Step::Edited: return QStringLiteral("zmenený v zozname na odoslanie");
    case Step::Removed: return QStringLiteral("vymazaný");
    case Step::Kept: return QStringLiteral("mimo zoznamu, v súbore na import");
    case Step::OutOfList: return QStringLiteral("vyradený zo zoznamu na odoslanie");
    case Step::Dropped: return QStringLiteral("v hromadnej platbe, ktorú banka nevykonala");
    case Step::Reserve:
    case Step::ListVersion:
    case Step::ListLayout:
    case Step::ListEntry:
    case Step::OldGeneration: break;
    }
    return {};
}

} // namespace vortel
