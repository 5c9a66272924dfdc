#include "vortel/offlinesendstore.h"

#include "vortel/offlinepayment.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace vortel {

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

TOfflineFileSendStore::TOfflineFileSendStore(const TOffLineFile& file, const THandOverRecord& record,
                                             const TOfflineList& handed)
    : file_(file)
    , record_(record)
    , handed_(handed)
    , road_(file.folder())
{
}

bool TOfflineFileSendStore::open(QString* message)
{
    // Without its road nothing can be sent: no step could be kept.
    if (const TRoadLoad road = road_.load(); !road.ok()) {
        *message = road.message;
        return false;
    }
    TListLoad waiting = file_.load();
    if (!waiting.ok()) {
        *message = waiting.message;
        return false;
    }
    list_ = waiting.list;
    listVersion_ = waiting.version;
    TListHandOver state = checkHandOver(file_, list_);
    if (!state.handed.isEmpty()) {
        // Orders the bank has stand in the list only when it could not be
        // rewritten without them: it gets another chance now, and failing,
        // they stay there marked and are left out all the same.
        TOfflineList rest = list_;
        for (qsizetype k = state.handed.size() - 1; k >= 0; --k)
            rest.remove(state.handed[k]);
        const TListResult saved = road_.saveList(file_, rest, {}, nullptr, &listVersion_);
        for (int index : state.handed) {
            const TPlatbaData& order = list_.at(index);
            const QString record = THandOverRecord::find(file_.folder(), list_.markOf(index)->record).filePath();
            leftOut_ << QStringLiteral("Príkaz %1 banka už dostala do hromadnej platby (súbor „%2“); znova sa "
                                       "neodošle. %3")
                            .arg(orderLine(order), shown(record),
                                 saved ? QStringLiteral("Zo zoznamu na odoslanie bol vyradený.")
                                       : QStringLiteral("V zozname zostáva označený ako odovzdaný banke."));
        }
        if (saved) {
            QList<THandOverMark> out;
            for (int index : state.handed)
                out.append(*list_.markOf(index));
            road_.leftTheList(out);
            list_ = rest;
            state = checkHandOver(file_, list_);
        }
    }
    unsure_ = state.unsure;
    for (int index : state.waiting) {
        const THandOverMark mark = *list_.markOf(index);
        waiting_.insert({mark.record, mark.order});
    }
    return true;
}

void TOfflineFileSendStore::sendAnyway(int index)
{
    for (qsizetype k = unsure_.size() - 1; k >= 0; --k) {
        if (unsure_[k].index != index)
            continue;
        clearUnsure(list_, unsure_[k]);
        unsure_.removeAt(k);
    }
}

bool TOfflineFileSendStore::sendable(int index) const
{
    for (const TUnsureOrder& u : unsure_)
        if (u.index == index)
            return false;
    // Marked as one put back into the list, it waits as any other.
    return !list_.isMarked(index) || waits(*list_.markOf(index));
}

int TOfflineFileSendStore::first() const
{
    if (inFlight_ >= 0)
        return inFlight_;
    for (int i = 0; i < list_.count(); ++i)
        if (sendable(i))
            return i;
    return -1;
}

int TOfflineFileSendStore::count() const
{
    int n = inFlight_ >= 0 ? 1 : 0;
    for (int i = 0; i < list_.count(); ++i)
        n += sendable(i) ? 1 : 0;
    return n;
}

TQuery TOfflineFileSendStore::firstQuery() const
{
    return offlinePaymentQuery(list_.at(first()));
}

bool TOfflineFileSendStore::recordFirst(QString* problem)
{
    const int index = first();
    // An order put back into the list goes on along its own road. Only the
    // identity a new one gets is asked of the road, not its reading: a
    // send asks it for every order.
    QString roadMessage;
    const std::optional<quint64> next = road_.nextOrder(&roadMessage);
    quint64 identity = next.value_or(0);
    if (const std::optional<THandOverMark> was = list_.markOf(index); was && waits(*was)) {
        const TRoadByMark byMark = road_.ordersByMark(QList<THandOverMark>{*was});
        if (const auto it = byMark.find({was->record, was->order}); it != byMark.end())
            identity = it->order;
    }
    // The mark before the record: a run that ends between the two leaves a
    // mark whose record does not hold the order, which then counts for
    // nothing; the other way round, the record would name an order that
    // also waits unmarked in the list, and its "Import" would add it twice.
    TOfflineList marked = list_;
    marked.mark(index, {record_.name(), handed_.count()});
    if (const TListResult saved = file_.saveMarks(marked, listVersion_); !saved) {
        *problem = saved.message;
        return false;
    }
    TOfflineList mayHave = handed_;
    mayHave.add(list_.at(index));
    if (const TListResult kept = record_.keep(mayHave); !kept) {
        file_.saveMarks(list_, listVersion_);
        *problem = kept.message;
        return false;
    }
    // The last write before the request: from here on the bank may have it.
    orderroadformat::Frame sending;
    sending.step = orderroadformat::Step::Sending;
    sending.order = identity;
    sending.batch = batch_;
    sending.place = quint32(handed_.count());
    sending.where = record_.name();
    sending.content = list_.at(index);
    TListResult kept{false, roadMessage};
    const qint64 room = next ? road_.appendWithReserve(sending, &kept) : -1;
    if (!kept) {
        if (handed_.isEmpty())
            record_.drop();
        else
            record_.keep(handed_);
        file_.saveMarks(list_, listVersion_);
        *problem = kept.message;
        return false;
    }
    list_ = marked;
    inFlight_ = index;
    inFlightOrder_ = sending.order;
    outcomeRoom_ = room;
    unknown_ = false;
    return true;
}

bool TOfflineFileSendStore::handOverFirst(QString* problem)
{
    const int index = inFlight_;
    inFlight_ = -1;
    handed_.add(list_.at(index));
    // What the bank answered, before the list changes: a road that cannot
    // say it still says the bank may have the order, which the mark and
    // the record say too.
    orderroadformat::Frame taken;
    taken.step = unknown_ ? orderroadformat::Step::Unknown : orderroadformat::Step::Taken;
    taken.order = inFlightOrder_;
    taken.batch = batch_;
    // Not written (a full disk), the order stays "sent" on the road, the
    // safe side; told at once, and the send stops: the next steps would
    // write to the same disk. It still leaves the list, as any order the
    // bank may have.
    const QString outcome = TOrderRoad::outcomeNotKeptText(road_.settle(outcomeRoom_, taken));
    TOfflineList rest = list_;
    rest.remove(index);
    if (const TListResult saved = road_.saveListWithout(file_, rest, inFlightOrder_, &listVersion_); !saved) {
        *problem = (outcome.isEmpty() ? QString() : outcome + QLatin1Char(' '))
                 + QStringLiteral("Zo zoznamu na odoslanie ho však nebolo možné vyradiť. %1 V zozname zostáva označený "
                                  "ako odovzdaný banke (je zapísaný v súbore „%2“), ďalšie odoslanie ho vynechá.")
                       .arg(saved.message, shown(record_.filePath()));
        return false;
    }
    list_ = rest;
    for (TUnsureOrder& u : unsure_)
        if (u.index > index)
            --u.index;
    orderroadformat::Frame out;
    out.step = orderroadformat::Step::OutOfList;
    out.order = inFlightOrder_;
    // Unsaid, the road still has the order in the list it is no longer
    // in: told, and no further order goes on a road that cannot follow.
    if (const TListResult said = road_.append(out); !said) {
        *problem = (outcome.isEmpty() ? QString() : outcome + QLatin1Char(' '))
                 + QStringLiteral("Zo zoznamu na odoslanie bol vyradený, záznam to však neuvádza: %1 Na rovnaký "
                                  "príkaz v zozname sa program preto pred ďalším odoslaním najprv opýta.")
                       .arg(said.message);
        return false;
    }
    if (!outcome.isEmpty()) {
        *problem = outcome;
        return false;
    }
    return true;
}

bool TOfflineFileSendStore::withdrawFirst(QString* problem)
{
    const int index = inFlight_;
    inFlight_ = -1;
    // The refusal on the road first: whatever of the record and the marks
    // cannot be rewritten then (a full disk), the mark counts for nothing.
    orderroadformat::Frame refused;
    refused.step = orderroadformat::Step::Refused;
    refused.order = inFlightOrder_;
    refused.batch = batch_;
    // Not written, the road still says the bank may have the order: the
    // record keeps it and the list its mark, as a run that ended before
    // the refusal leaves them, so that every file says the same and the
    // next opening tells it with its record. Told, and the send stops.
    if (const TListResult said = road_.settle(outcomeRoom_, refused); !said) {
        *problem = TOrderRoad::outcomeNotKeptText(said);
        return false;
    }
    // The record next: a run that ends between the two leaves a mark whose
    // record no longer holds the order, which counts for nothing.
    const TListResult kept = handed_.isEmpty() ? (record_.drop(), TListResult{true, QString()}) : record_.keep(handed_);
    const std::optional<THandOverMark> mark = list_.markOf(index);
    list_.unmark(index);
    if (!kept && mark) {
        // The record still names the order, which waits unmarked in the
        // list: equal to a lost mark, it is asked about before it goes again.
        std::vector<THandOverMark> lost = list_.lostMarks();
        lost.push_back(*mark);
        list_.setLostMarks(std::move(lost));
    }
    // Marks not rewritten name a record that no longer holds the order, or
    // none: they count for nothing once the road says the refusal. What
    // could not be rewritten is told all the same, with what the next send
    // does with the order, so that a file the person looks into and finds
    // saying otherwise was named.
    const TListResult marked = file_.saveMarks(list_, listVersion_);
    if (kept && marked)
        return true;
    QStringList unwritten;
    if (!kept)
        unwritten << kept.message;
    if (!marked)
        unwritten << marked.message;
    *problem = QStringLiteral("Príkaz zostáva v zozname na odoslanie a ďalšie odoslanie ho odošle ako každý iný "
                              "príkaz zoznamu: záznam o príkazoch odovzdávaných banke uvádza, že ho banka neprijala. "
                              "Jeho označenie ako príkazu odovzdaného banke sa však nepodarilo zrušiť: %1")
                   .arg(unwritten.join(QLatin1Char(' ')));
    return false;
}

bool TOfflineFileSendStore::finish() const
{
    if (!list_.isEmpty())
        return true;
    file_.dropMarks();
    return !QFile::exists(file_.filePath()) || QFile::remove(file_.filePath());
}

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
