#include "vortel/orderroad.h"

#include "vortel/handoverrecord.h"
#include "vortel/offlinelistformat.h"
#include "vortel/roadtakeover.h"
#include "vortel/orderstore.h"
#include "vortel/singleorderroad.h"

#include "common/io/wholefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QMutex>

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

QString TOrderRoad::filePath() const { return TOrderStore(folder_).filePath(); }

QString TOrderRoad::recordPath() const { return QDir(folder_).filePath(recordFileName()); }

bool TOrderRoad::begun() const
{
    if (QFileInfo::exists(recordPath()))
        return true;
    TOrderStore store(folder_);
    return store.exists() && store.open() && store.roadBegun();
}

namespace {

// The steps of the record an earlier version kept: none when there is
// none (or it was begun and never written: a run ended while it was
// made, so there is none yet); `unreadable` says why it cannot be taken.
std::optional<QList<Frame>> recordFrames(const QString& path, QString* unreadable)
{
    const BoundedRead file = readRegularFile(path, kMaxFileBytes);
    switch (file.state) {
    case BoundedRead::State::Absent:
        return std::nullopt;
    case BoundedRead::State::NotRegular:
        *unreadable = QStringLiteral("„%1“ nie je obyčajný súbor, záznam o príkazoch odovzdávaných banke v ňom nie "
                                     "je.")
                          .arg(shown(path));
        return std::nullopt;
    case BoundedRead::State::TooLarge:
        *unreadable = QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ je príliš veľký.").arg(shown(path));
        return std::nullopt;
    case BoundedRead::State::Failed:
        *unreadable = QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ sa nedá prečítať (%2).")
                          .arg(shown(path), file.reason);
        return std::nullopt;
    case BoundedRead::State::Read:
        break;
    }
    if (file.bytes.size() < kHeaderBytes && header().startsWith(file.bytes))
        return std::nullopt;
    const ReadResult read = orderroadformat::read(file.bytes);
    if (!read.ok()) {
        *unreadable = QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ je poškodený (%2). Program doň nič "
                                     "nepridá a neodošle nič, čo by v ňom musel zapísať; súbor zostáva bez zmeny.")
                          .arg(shown(path), read.reason);
        return std::nullopt;
    }
    // A step a run tore while writing it never began; room kept for an
    // outcome holds none.
    QList<Frame> frames;
    for (const Frame& frame : read.frames)
        if (frame.step != Step::Reserve)
            frames << frame;
    return frames;
}

TRoadLoad unreadableRoad(const QString& message)
{
    TRoadLoad road;
    road.state = TRoadLoad::State::Unreadable;
    road.message = message;
    return road;
}

} // namespace

TRoadLoad TOrderRoad::load() const
{
    QDir().mkpath(folder_);
    TOrderStore store(folder_);
    if (const TStoreResult opened = store.open(); !opened)
        return unreadableRoad(opened.message);
    QString error;
    const bool begun = store.roadBegun(&error);
    if (!error.isEmpty())
        return unreadableRoad(error);
    if (!begun) {
        // The record an earlier version kept goes into the database whole,
        // in one transaction, then out of the way; a run that ends between
        // the two leaves it, and the database's road is read from then on.
        QString unreadable;
        const std::optional<QList<Frame>> recorded = recordFrames(recordPath(), &unreadable);
        if (!unreadable.isEmpty())
            return unreadableRoad(unreadable);
        const QList<Frame> begin = recorded ? *recorded : takeOverFrames(TOffLineFile(folder_));
        if (const TStoreResult kept = store.appendRoad(begin, true); !kept)
            return unreadableRoad(kept.message);
        if (recorded)
            QFile::rename(recordPath(), QDir(folder_).filePath(recordTakenOverName()));
        else
            marksFromTheRoad();
    }
    return readRoad(store);
}

namespace {

// What the last reading of a road read, so that the next reads only the
// steps written since: the steps as read (the last two list versions with
// their entries after them), folded, and where the last two versions are.
// It holds while the road's epoch is the same (steps taken back, or a road
// begun anew, give another). A new reading only changes its end: the
// versions before the last two lose their entries, the new steps follow,
// and the last two get theirs, so that it costs what was written since
// and the list's length, not the road's history.
struct TRoadRead {
    struct Version {
        qint64 seq = 0;
        qsizetype at = -1;      // its index in `frames`
        Frame stored;           // as stored, without its entries
        qsizetype entries = 0;  // how many follow it in `frames`
    };
    QString path;
    qint64 epoch = 0;
    qint64 lastSeq = 0;
    QList<Frame> frames;
    QList<Version> versions;  // the last two read, oldest first
    QMap<quint64, OrderState> orders;
    QString listVersion;
};

QMutex roadReadLock;
TRoadRead& lastRoadRead()
{
    static TRoadRead read;
    return read;
}

} // namespace

TRoadLoad TOrderRoad::readRoad(const TOrderStore& store) const
{
    QString error;
    const auto unreadable = [&] {
        return unreadableRoad(error.isEmpty()
                                  ? QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ sa nedá prečítať.")
                                        .arg(shown(filePath()))
                                  : error);
    };
    const std::optional<qint64> epoch = store.roadEpoch(&error);
    if (!epoch)
        return unreadable();
    QList<TOrderStore::TRoadVersion> expanded;
    if (!store.lastRoadVersions(&expanded, &error))
        return unreadable();
    const QMutexLocker locker(&roadReadLock);
    TRoadRead& read = lastRoadRead();
    if (*epoch == 0 || read.path != filePath() || read.epoch != *epoch)
        read = TRoadRead{filePath(), *epoch};
    QList<std::pair<qint64, Frame>> rows;
    if (!store.roadRowsAfter(read.lastSeq, &rows, &error)) {
        read = TRoadRead{};
        return unreadable();
    }
    // Shared with a reading still kept: copied once, with room for what
    // follows.
    if (!read.frames.isDetached())
        read.frames.reserve(read.frames.size() + rows.size() + 1024);
    // The versions as stored again, the oldest first: `at` is where each
    // is without the entries of those before it.
    for (TRoadRead::Version& version : read.versions) {
        read.frames[version.at] = version.stored;
        read.frames.remove(version.at + 1, version.entries);
        version.entries = 0;
    }
    QList<Frame> added;
    added.reserve(rows.size());
    for (auto& [seq, frame] : rows) {
        if (frame.step == Step::ListVersion || frame.step == Step::ListLayout) {
            read.versions.append({seq, read.frames.size() + added.size(), frame, 0});
            if (read.versions.size() > 2)
                read.versions.removeFirst();
            read.listVersion = frame.where;
        }
        read.lastSeq = seq;
        added << std::move(frame);
    }
    foldOnto(read.orders, added);
    read.frames << added;
    // The last two with their entries, the last first, so that the
    // entries put after the one before it move it, not its `at`.
    for (qsizetype v = read.versions.size() - 1; v >= 0; --v) {
        TRoadRead::Version& version = read.versions[v];
        const auto it = std::find_if(expanded.cbegin(), expanded.cend(),
                                     [&version](const TOrderStore::TRoadVersion& e) { return e.seq == version.seq; });
        if (it == expanded.cend() || !it->expanded)
            continue;
        read.frames[version.at] = it->frame;
        read.frames.insert(version.at + 1, it->entries.size(), Frame{});
        std::copy(it->entries.cbegin(), it->entries.cend(), read.frames.begin() + version.at + 1);
        version.entries = it->entries.size();
    }
    TRoadLoad result;
    result.state = TRoadLoad::State::Read;
    result.orders = read.orders;
    result.listVersion = read.listVersion;
    result.frames = read.frames;
    return result;
}

std::optional<QList<Frame>> roadFramesAsTheyAre(const QString& folder)
{
    TOrderStore store(folder);
    if (store.exists()) {
        if (!store.open())
            return std::nullopt;
        QString error;
        if (store.roadBegun(&error)) {
            TRoadLoad road = TOrderRoad(folder).readRoad(store);
            return road.ok() ? std::optional(std::move(road.frames)) : std::nullopt;
        }
        if (!error.isEmpty())
            return std::nullopt;
    }
    QString unreadable;
    return recordFrames(TOrderRoad(folder).recordPath(), &unreadable);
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

TListResult TOrderRoad::append(const QList<Frame>& frames, TRoadSpan* span) const
{
    QDir().mkpath(folder_);
    TOrderStore store(folder_);
    if (const TStoreResult opened = store.open(); !opened)
        return {false, opened.message};
    // The road begun first: a folder taken over at this step has its
    // orders on it before the steps.
    QString error;
    if (!store.roadBegun(&error)) {
        if (!error.isEmpty())
            return {false, error};
        if (const TRoadLoad now = load(); !now.ok())
            return {false, now.message};
    }
    std::pair<qint64, qint64> where;
    if (const TStoreResult kept = store.appendRoad(frames, false, &where); !kept)
        return {false, kept.message};
    if (span)
        *span = {where.first, where.second};
    return {true, QString()};
}

TListResult TOrderRoad::takeBack(const TRoadSpan& span) const
{
    TOrderStore store(folder_);
    if (!store.exists())
        return {false, QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ nie je.").arg(shown(filePath()))};
    if (const TStoreResult opened = store.open(); !opened)
        return {false, opened.message};
    const TStoreResult back = store.takeBackRoad({span.from, span.to});
    return {back.ok, back.message};
}

qint64 TOrderRoad::appendWithReserve(const Frame& frame, TListResult* result) const
{
    return appendWithReserve(QList{frame}, result);
}

qint64 TOrderRoad::appendWithReserve(const QList<Frame>& frames, TListResult* result) const
{
    TRoadSpan span;
    *result = append(frames, &span);
    return *result ? span.to : -1;
}

TListResult TOrderRoad::settle(qint64, const Frame& outcome) const { return append(outcome); }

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

QString TOrderRoad::outcomeNotKeptText(const TListResult& kept, bool batch)
{
    if (kept)
        return {};
    return kept.message
         + (batch ? QStringLiteral(" Čo banka s hromadnou platbou urobila, záznam preto neuvádza: pri ďalšom "
                                   "otvorení program jej príkazy uvedie ako príkazy, ktoré banka dostala alebo "
                                   "mohla dostať.")
                  : QStringLiteral(" Čo banka s príkazom urobila, záznam preto neuvádza: pri ďalšom otvorení "
                                   "ho program uvedie ako príkaz, ktorý banka dostala alebo mohla dostať."));
}

QString TOrderRoad::toldNotKeptText(const TListResult& kept)
{
    if (kept)
        return {};
    return kept.message
         + QStringLiteral(" Že ste sa o týchto príkazoch dozvedeli, záznam preto neuvádza: pri ďalšom otvorení ich "
                          "program uvedie znova.");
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
    // Only the orders `before` changes are folded again, and only the marks
    // the list holds are looked for: a layout costs the list's length and
    // a look at each order, never a copy of every order on the road.
    QMap<quint64, OrderState> changed;
    for (const Frame& frame : before)
        if (isOrderStep(frame.step) && !changed.contains(frame.order))
            changed.insert(frame.order, road.orders.value(frame.order));
    foldOnto(changed, before);
    QSet<std::pair<QString, int>> wanted;
    for (int i = 0; i < list.count(); ++i)
        if (const std::optional<THandOverMark> mark = list.markOf(i))
            wanted.insert({mark->record, mark->order});
    // As ordersByMark: of two orders a mark names, the later one.
    QHash<std::pair<QString, int>, quint64> byMark;
    auto named = [&wanted, &byMark](const OrderState& order) {
        if (!order.where.isEmpty() && !isSingleOrder(order) && wanted.contains({order.where, int(order.place)}))
            byMark.insert({order.where, int(order.place)}, order.order);
    };
    for (const OrderState& order : road.orders) {
        const auto now = changed.constFind(order.order);
        named(now == changed.constEnd() ? order : *now);
    }
    for (const OrderState& order : std::as_const(changed))
        if (!road.orders.contains(order.order))
            named(order);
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
        entry.order = byMark.value({mark->record, mark->order}, 0);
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
    std::optional<ListLayout> was;
    QString version;
    {
        // Not kept while the whole list is written instead: a reading kept
        // meanwhile would make the next one copy the road.
        const TRoadLoad now = load();
        if (!now.ok())
            return {false, now.message};
        was = layoutOf(now.frames, now.listVersion);
        version = now.listVersion;
    }
    if (!was || !was->orders.values().contains(order) || !listIs(version))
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
