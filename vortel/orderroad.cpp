#include "vortel/orderroad.h"

#include "vortel/handoverrecord.h"
#include "vortel/offlinelistformat.h"
#include "vortel/roadtakeover.h"
#include "vortel/orderstore.h"

#include "common/io/wholefile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace vortel {

using namespace orderroadformat;

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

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

// The store's reason, or without one, that the database cannot be read.
QString roadNotRead(const QString& error, const QString& path)
{
    return error.isEmpty() ? QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ sa nedá prečítať.").arg(shown(path))
                           : error;
}

TRoadLoad unreadableRoad(const QString& message)
{
    TRoadLoad road;
    road.state = TRoadLoad::State::Unreadable;
    road.message = message;
    return road;
}

// The store opened and asked whether the road was begun; a store that
// cannot say is the road unreadable, with its reason.
std::optional<TRoadLoad> openRoadStore(TOrderStore& store, bool* begun)
{
    if (const TStoreResult opened = store.open(); !opened)
        return unreadableRoad(opened.message);
    QString error;
    *begun = store.roadBegun(&error);
    if (!error.isEmpty())
        return unreadableRoad(error);
    return std::nullopt;
}

} // namespace

TRoadLoad TOrderRoad::load() const
{
    QDir().mkpath(folder_);
    TOrderStore store(folder_);
    bool begun = false;
    if (std::optional<TRoadLoad> unreadable = openRoadStore(store, &begun))
        return *std::move(unreadable);
    if (!begun) {
        // The record an earlier version kept goes into the database whole,
        // in one transaction, then out of the way; a run that ends between
        // the two leaves it, and the database's road is read from then on.
        QString unreadable;
        const std::optional<QList<Frame>> recorded = recordedRoad(recordPath(), &unreadable);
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

std::optional<TRoadLoad> TOrderRoad::readBegun(const std::function<TRoadLoad(const TOrderStore&)>& read) const
{
    QDir().mkpath(folder_);
    TOrderStore store(folder_);
    bool begun = false;
    if (std::optional<TRoadLoad> unreadable = openRoadStore(store, &begun))
        return unreadable;
    if (!begun)
        return std::nullopt;
    return read(store);
}

TRoadLoad TOrderRoad::loadPlaces() const
{
    const std::optional<TRoadLoad> read = readBegun([this](const TOrderStore& store) {
        TOrderStore::TRoadPlaces places;
        QString error;
        if (!store.roadPlaces(&places, &error))
            return unreadableRoad(roadNotRead(error, filePath()));
        TRoadLoad result;
        result.state = TRoadLoad::State::Read;
        result.next = places.nextOrder;
        result.orders = std::move(places.orders);
        return result;
    });
    // A folder not taken over yet is taken over first, as at any reading
    // (readBegun closed the database, so that the take-over opens it
    // alone), and read whole this once.
    return read ? *read : load();
}

std::optional<quint64> TOrderRoad::nextOrder(QString* message) const
{
    if (const TRoadLoad road = readable(); !road.ok()) {
        *message = road.message;
        return std::nullopt;
    }
    TOrderStore store(folder_);
    QString error;
    std::optional<quint64> next;
    if (const TStoreResult opened = store.open(); !opened)
        error = opened.message;
    else
        next = store.roadNextOrder(&error);
    if (!next)
        *message = roadNotRead(error, filePath());
    return next;
}

TRoadLoad TOrderRoad::readable() const
{
    TRoadLoad readableRoad;
    readableRoad.state = TRoadLoad::State::Read;
    if (std::optional<TRoadLoad> read = readBegun([&readableRoad](const TOrderStore&) { return readableRoad; }))
        return *std::move(read);
    // Taken over first, as at any reading.
    if (TRoadLoad taken = load(); !taken.ok())
        return taken;
    return readableRoad;
}

std::optional<quint64> TOrderRoad::nextOrderOnBegunRoad() const
{
    TOrderStore store(folder_);
    if (!store.exists() || !store.open() || !store.roadBegun())
        return std::nullopt;
    return store.roadNextOrder();
}

std::optional<TListResult> TOrderRoad::appendAddedAtListEnd(const QList<Frame>& steps, const TOfflineList& list,
                                                            const QString& listHash, const QString& readHash,
                                                            TRoadSpan* span) const
{
    TOrderStore store(folder_);
    if (!store.exists())
        return std::nullopt;
    if (const TStoreResult opened = store.open(); !opened)
        return TListResult{false, opened.message};
    bool applies = false;
    std::pair<qint64, qint64> where;
    if (const TStoreResult kept = store.appendAddedAtListEnd(steps, list, listHash, readHash, &applies, &where); !kept)
        return TListResult{false, kept.message};
    if (!applies)
        return std::nullopt;
    if (span)
        *span = {where.first, where.second};
    return TListResult{true, QString()};
}

TRoadLoad TOrderRoad::readRoad(const TOrderStore& store) const
{
    // What the database holds now, read anew at every reading: one store
    // of the orders' state, at the cost of what is still on the road.
    TOrderStore::TRoadReading reading;
    QString error;
    if (!store.roadReading(&reading, &error))
        return unreadableRoad(roadNotRead(error, filePath()));
    TRoadLoad result;
    result.state = TRoadLoad::State::Read;
    result.frames = std::move(reading.frames);
    result.next = reading.nextOrder;
    result.nextBatchNumber = reading.nextBatch;
    for (const Frame& frame : std::as_const(result.frames)) {
        if (frame.step == Step::ListVersion || frame.step == Step::ListLayout)
            result.listVersion = frame.where;
    }
    // Only the orders read whole: a step read for the list's last change
    // alone says nothing of where its order stands.
    const QMap<quint64, OrderState> folded = fold(result.frames);
    for (const quint64 id : std::as_const(reading.orders))
        if (const auto order = folded.constFind(id); order != folded.constEnd())
            result.orders.insert(id, *order);
    return result;
}

bool TOrderRoad::openTakenOver(TOrderStore& store) const
{
    // As at any reading, a folder not taken over yet is taken over first.
    if (!store.exists() || !store.open() || !store.roadBegun())
        return load().ok() && store.open() && store.roadBegun();
    return true;
}

QMap<quint64, OrderState> TOrderRoad::ordersOfRecord(const QString& name, QList<Frame>* frames, qint64 before,
                                                     QString* error) const
{
    QList<std::pair<qint64, Frame>> rows;
    TOrderStore store(folder_);
    const QStringList names = THandOverRecord::namesOf(name);
    if (names.isEmpty())
        return {};
    QString why;
    if (!openTakenOver(store) || !store.roadRowsOfOrdersNamed(names, std::nullopt, before, &rows, &why)) {
        if (error)
            *error = why.isEmpty() ? QStringLiteral("Záznam o príkazoch odovzdávaných banke „%1“ sa nedá prečítať.")
                                         .arg(shown(filePath()))
                                   : why;
        return {};
    }
    QList<Frame> steps;
    steps.reserve(rows.size());
    for (auto& row : rows)
        steps << std::move(row.second);
    QMap<quint64, OrderState> orders = fold(steps);
    if (frames)
        *frames = std::move(steps);
    return orders;
}

bool TOrderRoad::recordKnown(const QString& name) const
{
    const QStringList names = THandOverRecord::namesOf(name);
    TOrderStore store(folder_);
    if (names.isEmpty() || !openTakenOver(store))
        return false;
    return store.roadOrderNamedNow(names).value_or(false);
}

namespace {

// The orders by the mark each has now (a single order is out of the list
// from its first step: no mark of the list names it, and none of the
// list's layout, marks or page counts it, a damaged marks file that names
// its `where` included). Of two orders a mark names, the later one.
TRoadByMark byMarkOf(const QMap<quint64, OrderState>& orders)
{
    TRoadByMark out;
    for (const OrderState& order : orders)
        if (!order.where.isEmpty() && !isSingleOrder(order))
            out.insert({order.where, int(order.place)}, order);
    return out;
}

QList<THandOverMark> marksOf(const TOfflineList& list)
{
    QList<THandOverMark> marks;
    QSet<std::pair<QString, int>> seen;
    const auto add = [&marks, &seen](const THandOverMark& mark) {
        if (!seen.contains({mark.record, mark.order})) {
            seen.insert({mark.record, mark.order});
            marks << mark;
        }
    };
    for (int i = 0; i < list.count(); ++i)
        if (const std::optional<THandOverMark> mark = list.markOf(i))
            add(*mark);
    for (const THandOverMark& mark : list.lostMarks())
        add(mark);
    return marks;
}

} // namespace

QMap<quint64, OrderState> TOrderRoad::ordersNamedBy(const QList<THandOverMark>& marks, QString* error) const
{
    QMap<quint64, OrderState> orders;
    TOrderStore store(folder_);
    if (marks.isEmpty())
        return orders;
    if (!openTakenOver(store)) {
        if (error)
            *error = roadNotRead(QString(), filePath());
        return orders;
    }
    for (const THandOverMark& mark : marks) {
        QList<std::pair<qint64, Frame>> rows;
        QString why;
        if (!store.roadRowsOfOrdersNamed({mark.record}, quint32(mark.order), 0, &rows, &why)) {
            if (error)
                *error = roadNotRead(why, filePath());
            return {};
        }
        QList<Frame> steps;
        for (auto& row : rows)
            steps << std::move(row.second);
        orders.insert(fold(steps));
    }
    return orders;
}

TRoadByMark TOrderRoad::ordersByMark(const QList<THandOverMark>& marks) const
{
    QSet<std::pair<QString, int>> named;
    for (const THandOverMark& mark : marks)
        named.insert({mark.record, mark.order});
    TRoadByMark out = byMarkOf(ordersNamedBy(marks));
    for (auto it = out.begin(); it != out.end();)
        it = named.contains(it.key()) ? std::next(it) : out.erase(it);
    return out;
}

TRoadByMark TOrderRoad::ordersByMark(const TRoadLoad& reading, const TOfflineList& list) const
{
    QMap<quint64, OrderState> orders = reading.orders;
    orders.insert(ordersNamedBy(marksOf(list)));
    return byMarkOf(orders);
}

bool TOrderRoad::withOrdersOfMarks(TRoadLoad& road, const TOfflineList& list, QString* error) const
{
    const QMap<quint64, OrderState> named = ordersNamedBy(marksOf(list), error);
    if (error && !error->isEmpty())
        return false;
    for (const OrderState& order : named)
        if (!road.orders.contains(order.order))
            road.orders.insert(order.order, order);
    return true;
}

std::optional<std::pair<qint64, QString>> TOrderRoad::lastOldGeneration() const
{
    TOrderStore store(folder_);
    if (!openTakenOver(store))
        return std::nullopt;
    return store.lastOldGeneration();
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
    return recordedRoad(TOrderRoad(folder).recordPath(), &unreadable);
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

QString singleOrderWhere(TSingleOrderKind kind)
{
    return kind == TSingleOrderKind::Domestic ? QStringLiteral("Jednoduchý platobný príkaz")
                                              : QStringLiteral("Zahraničný platobný príkaz");
}

namespace {

bool isSingleOrderWhere(const QString& where)
{
    return where == singleOrderWhere(TSingleOrderKind::Domestic) || where == singleOrderWhere(TSingleOrderKind::Foreign);
}

// In no list, and no one was told what became of it.
bool leftUntold(const OrderState& order)
{
    return (order.where.isEmpty() || isSingleOrderWhere(order.where)) && order.untold();
}

// A single order's first steps: about to be sent, and out of any list.
QList<Frame> sendingAloneSteps(quint64 order, const QString& where, const TPlatbaData& content)
{
    Frame sending;
    sending.step = Step::Sending;
    sending.order = order;
    sending.where = where;
    sending.content = content;
    Frame apart;
    apart.step = Step::OutOfList;
    apart.order = order;
    return {sending, apart};
}

// Single orders an earlier version kept in the database's own table of
// orders (orderstore.h), apart from the road: those still untold go on the
// road (with the identities from `next`), then are marked told in that
// table. A run that ends between the two tells them once more, never less.
// A table that cannot be read (or orders that cannot be put on the road)
// leaves `unreadable` saying why: what it holds is not known, never taken
// for nothing. Whether any went on the road.
bool storedSingleOrdersOnRoad(const TOrderRoad& road, quint64 next, QString* unreadable)
{
    TOrderStore store(road.folder());
    if (const TStoreResult opened = store.open(); !opened) {
        *unreadable = opened.message;
        return false;
    }
    QString error;
    const QList<TStoredOrder> stored = store.waiting(&error);
    if (!error.isEmpty()) {
        *unreadable = error;
        return false;
    }
    QList<Frame> frames;
    QList<std::pair<quint64, TStoredStep>> told;
    for (const TStoredOrder& order : stored) {
        if (!isSingleOrderWhere(order.where) || !order.content
            || (order.state != Step::Sending && order.state != Step::Taken && order.state != Step::Unknown))
            continue;
        TPlatbaData content = *order.content;
        content.Doklad = QString::number(order.cents);
        frames += sendingAloneSteps(next, order.where, content);
        if (order.state != Step::Sending) {
            Frame outcome;
            outcome.step = order.state;
            outcome.order = next;
            frames += outcome;
        }
        ++next;
        TStoredStep kept;
        kept.step = Step::Kept;
        told.append({order.id, kept});
    }
    if (frames.isEmpty())
        return false;
    if (const TListResult put = road.append(frames); !put) {
        *unreadable = put.message;
        return false;
    }
    store.record(told);
    return true;
}

} // namespace

bool isSingleOrder(const OrderState& order) { return isSingleOrderWhere(order.where); }

TPlatbaData withCentsSent(TPlatbaData order, qint64 cents)
{
    order.Suma = float(double(cents) / 100.0);
    order.Doklad = QString::number(cents);
    return order;
}

qint64 centsSent(const TPlatbaData& order)
{
    bool whole = false;
    // outside the reader: the whole cents the road itself wrote
    const qint64 cents = order.Doklad.toLongLong(&whole);
    return whole ? cents : amountCents(order.Suma);
}

TUntoldOrders ordersLeftUntold(const QString& folder)
{
    TUntoldOrders out;
    const TOrderRoad road(folder);
    TRoadLoad known = road.load();
    // The table of an earlier version unread, the road's orders are told
    // all the same, with why the others are not known.
    if (known.ok() && storedSingleOrdersOnRoad(road, known.nextOrder(), &out.unreadable))
        known = road.load();
    if (!known.ok()) {
        out.unreadable = known.message;
        return out;
    }
    for (const OrderState& order : std::as_const(known.orders))
        if (leftUntold(order) && order.content)
            out.orders.append(order);
    return out;
}

bool TUntoldOrders::holds(const OrderState& order) const
{
    return std::any_of(orders.begin(), orders.end(), [&order](const OrderState& one) { return one.order == order.order; });
}

quint64 TOrderRoad::sendingAlone(TSingleOrderKind kind, const TPlatbaData& content, TListResult* result) const
{
    const TRoadLoad known = load();
    *result = known.ok() ? append(sendingAloneSteps(known.nextOrder(), singleOrderWhere(kind), content))
                         : TListResult{false, known.message};
    return *result ? known.nextOrder() : 0;
}

TListResult TOrderRoad::stepAlone(quint64 order, Step step) const
{
    if (order == 0)
        return {true, QString()};
    Frame frame;
    frame.step = step;
    frame.order = order;
    return append(frame);
}

TListResult TOrderRoad::untoldNoMore(const std::function<bool(const OrderState&)>& which, Step step) const
{
    return stepEach([&which](const OrderState& order) { return leftUntold(order) && which(order); }, step);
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
    return stepEach([&record](const OrderState& order) { return order.untold() && ofBatch(order, 0, record); },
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
    frame.where = listHash(offlinelistformat::toBytes(list));
    return frame;
}

QString TOrderRoad::listHash(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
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
    // The layout first, its entries after it, in one list made once.
    QList<Frame> steps;
    steps.reserve(qsizetype(list.count()) + 1);
    Frame layout = listVersion(list);
    layout.step = Step::ListLayout;
    steps.append(std::move(layout));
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
        steps.append(std::move(entry));
    }
    steps.first().place = quint32(steps.size() - 1);
    return steps;
}

TListResult TOrderRoad::saveList(const TOffLineFile& file, const TOfflineList& list, const QList<Frame>& before,
                                 bool* stepsStand, QByteArray* fileVersion) const
{
    if (stepsStand)
        *stepsStand = false;
    if (fileVersion)
        fileVersion->clear();
    // A layout looks only for the orders the list's marks name (added
    // below) and those `before` changes, by where they stand, never at
    // their contents: without steps before it, the road need only be
    // readable, and a list saved costs its marks, not every order still
    // on the road (a send of a long list saves it after every order).
    TRoadLoad now = before.isEmpty() ? readable() : loadPlaces();
    if (!now.ok())
        return {false, now.message};
    // An entry may be marked as an order the reading leaves out (carried
    // out, out of the list): its road is named all the same.
    // Without them the layout would name no order at their entries, and
    // their marks, rebuilt from it, would be gone: nothing is written.
    if (QString error; !withOrdersOfMarks(now, list, &error))
        return {false, error};
    TRoadSpan span;
    if (const TListResult said = append(before + listLayout(list, now, before), &span); !said)
        return said;
    const TListResult saved = file.save(list, fileVersion);
    // A list the file holds after all keeps its steps.
    if (saved || listIs(listVersion(list).where))
        return saved;
    if (stepsStand)
        *stepsStand = !takeBack(span);
    else
        takeBack(span);
    return saved;
}

TListResult TOrderRoad::saveListWithout(const TOffLineFile& file, const TOfflineList& rest, quint64 order,
                                        QByteArray* fileVersion) const
{
    QByteArray unknown;
    QByteArray& version = fileVersion ? *fileVersion : unknown;
    // The last version the road holds, asked of the database alone: a send
    // takes one order out of the list after another, and reading the road
    // for each would cost every order still on it.
    QString last;
    bool holds = false;
    {
        QDir().mkpath(folder_);
        TOrderStore store(folder_);
        bool begun = false;
        if (std::optional<TRoadLoad> unreadable = openRoadStore(store, &begun))
            return {false, unreadable->message};
        QString error;
        if (begun && !store.lastListVersionHolding(order, &last, &holds, &error))
            return {false, roadNotRead(error, filePath())};
    }
    // The file is that version when it is still the file the caller knows
    // and that held it, else when its bytes are.
    const bool fileIsLast = holds
                         && ((file.isVersion(version) && TOffLineFile::versionHash(version) == last) || listIs(last));
    if (!fileIsLast)
        return saveList(file, rest, {}, nullptr, &version);
    Frame layout = listVersion(rest);
    layout.step = Step::ListLayout;
    layout.order = order;
    if (const TListResult said = append(layout); !said)
        return said;
    return file.save(rest, &version);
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
    QList<Frame> frames;
    QString unreadable;
    road.ordersOfRecord(record, &frames, 0, &unreadable);
    if (!unreadable.isEmpty())
        return {false, unreadable};
    return saveListFile(file.oldFilePath(), handedOverOnRoad(frames, record));
}

TListResult finishOldGeneration(const TOffLineFile& file)
{
    const TOrderRoad road(file.folder());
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
    const BoundedRead now = readRegularFile(file.oldFilePath(), kMaxListFileBytes);
    if (now.state == BoundedRead::State::Read && now.bytes == offlinelistformat::toBytes(list))
        return {true, QString()};
    return saveListFile(file.oldFilePath(), list);
}

namespace {

bool waitsInList(const OrderState& order)
{
    return !order.outOfList && (order.step == Step::Listed || order.step == Step::Returned || order.step == Step::Edited);
}

// A hand-over record a mark names that the road does not know: its orders
// read from the file, once, and only when asked for.
struct TNamedRecord {
    THandOverRecord record;  // null: there is none
    std::optional<TListLoad> read;

    const TListLoad& load()
    {
        if (!read)
            read = record.isNull() ? TListLoad{} : loadListFile(record.filePath());
        return *read;
    }
    bool unreadable()
    {
        return !record.isNull() && load().state != TListLoad::State::Read && load().state != TListLoad::State::Absent;
    }
    // The order at `place`, when the record holds it.
    std::optional<TPlatbaData> order(int place)
    {
        if (record.isNull() || load().state != TListLoad::State::Read || !load().list.isIndex(place))
            return std::nullopt;
        return load().list.at(place);
    }
};

// checkHandOver on a reading of the road already made.
TListHandOver handOverOn(const TOffLineFile& file, const TRoadLoad& reading, TOfflineList& list)
{
    TListHandOver out;
    const TOrderRoad orderRoad(file.folder());
    const TRoadByMark road = orderRoad.ordersByMark(reading, list);
    auto onRoad = [&road](const THandOverMark& mark) -> const OrderState* {
        const auto it = road.find({mark.record, mark.order});
        return it == road.end() ? nullptr : &*it;
    };
    QHash<QString, bool> known;
    auto knownRecord = [&orderRoad, &known](const QString& name) {
        const auto it = known.constFind(name);
        return it != known.constEnd() ? *it : *known.insert(name, orderRoad.recordKnown(name));
    };
    QHash<QString, TNamedRecord> records;
    auto recordOf = [&records, &file](const QString& name) -> TNamedRecord& {
        auto it = records.find(name);
        if (it == records.end())
            it = records.insert(name, TNamedRecord{THandOverRecord::find(file.folder(), name), std::nullopt});
        return *it;
    };
    for (int i = 0; i < list.count(); ++i) {
        const std::optional<THandOverMark> mark = list.markOf(i);
        if (!mark)
            continue;
        if (const OrderState* sent = onRoad(*mark)) {
            // Refused, or put back into the list: it waits as any other,
            // whatever its record still holds; put back, its mark stays as
            // its road's identity in the list, which an edit, a removal or
            // the next send names. Sent with no answer on the road (a run
            // that ended while it waited) it is the bank's as far as anyone
            // knows, and its record keeps it.
            if (sent->bankMayHave())
                out.handed.append(i);
            else if (waitsInList(*sent))
                out.waiting.append(i);
            else {
                list.unmark(i);
                continue;
            }
            out.roads.insert(i, *sent);
            continue;
        }
        // Every order sent into a record the road knows is on the road
        // before its request leaves: one that is not never left.
        if (knownRecord(mark->record)) {
            list.unmark(i);
            continue;
        }
        // Whether the bank has it, the record would say: an edit of the
        // entry since changes what the list holds, not what the bank got,
        // so the entry stays the bank's until the person removes it.
        TNamedRecord& named = recordOf(mark->record);
        if (named.unreadable())
            out.unsure.append({i, named.record.filePath(), std::nullopt});
        else if (named.order(mark->order))
            out.handed.append(i);
        else
            list.unmark(i);
    }
    // An order the bank may have that the list was never rewritten
    // without stands there still; with its mark gone (the marks file
    // deleted, unreadable or written for another version of the list) it
    // cannot be told from an equal one, and is asked about.
    std::vector<THandOverMark> marks = list.lostMarks();
    for (const OrderState& sent : road) {
        if (!sent.bankMayHave() || sent.outOfList)
            continue;
        const THandOverMark mark{sent.where, int(sent.place)};
        bool listed = std::find(marks.begin(), marks.end(), mark) != marks.end();
        for (int i = 0; i < list.count() && !listed; ++i)
            listed = list.markOf(i) == mark;
        if (!listed)
            marks.push_back(mark);
    }
    std::vector<THandOverMark> lost;
    for (const THandOverMark& mark : marks) {
        const OrderState* sent = onRoad(mark);
        if ((sent && !sent->bankMayHave()) || (!sent && knownRecord(mark.record)))
            continue;
        TNamedRecord& named = recordOf(mark.record);
        const bool onRoadWhole = sent && sent->content;
        if (!onRoadWhole && named.unreadable()) {
            lost.push_back(mark);
            continue;
        }
        const std::optional<TPlatbaData> order = onRoadWhole ? sent->content : named.order(mark.order);
        if (!order)
            continue;
        bool stands = false;
        for (int i = 0; i < list.count(); ++i) {
            if (list.isMarked(i) || !(list.at(i) == *order))
                continue;
            stands = true;
            if (!out.isUnsure(i))
                out.unsure.append({i, named.record.filePath(), mark});
        }
        if (stands)
            lost.push_back(mark);
    }
    list.setLostMarks(std::move(lost));
    return out;
}

} // namespace

bool TListHandOver::isUnsure(int index) const
{
    return std::any_of(unsure.begin(), unsure.end(), [index](const TUnsureOrder& u) { return u.index == index; });
}

std::optional<OrderState> TListHandOver::roadOf(int index) const
{
    const auto it = roads.constFind(index);
    return it == roads.constEnd() ? std::nullopt : std::optional(*it);
}

int TListHandOver::handedFor(const TOfflineList& list, const QString& recordName) const
{
    return int(std::count_if(handed.begin(), handed.end(), [&list, &recordName](int index) {
        const std::optional<THandOverMark> mark = list.markOf(index);
        return mark && mark->record == recordName;
    }));
}

TListHandOver checkHandOver(const TOffLineFile& file, TOfflineList& list)
{
    return handOverOn(file, TOrderRoad(file.folder()).load(), list);
}

void clearUnsure(TOfflineList& list, const TUnsureOrder& unsure)
{
    if (!unsure.lostMark) {
        list.unmark(unsure.index);
        return;
    }
    std::vector<THandOverMark> lost = list.lostMarks();
    std::erase(lost, *unsure.lostMark);
    list.setLostMarks(std::move(lost));
}

TOfflineListView offlineListView(const TOffLineFile& file)
{
    TOfflineListView view;
    const TRoadLoad road = TOrderRoad(file.folder()).load();
    if (!road.ok())
        view.roadProblem = road.message;
    view.loaded = file.load();
    view.list = view.loaded.list;
    view.state = handOverOn(file, road, view.list);
    view.grey = view.state.handed;
    for (const TUnsureOrder& unsure : view.state.unsure)
        if (!view.grey.contains(unsure.index))
            view.grey.append(unsure.index);
    for (int i = 0; i < view.list.count(); ++i)
        if (!view.grey.contains(i))
            view.toSend.add(view.list.at(i));
    return view;
}

} // namespace vortel
