#include "vortel/listhandover.h"

#include "vortel/handoverrecord.h"
#include "vortel/orderroad.h"

#include "common/text/numfmt.h"

#include <QHash>
#include <algorithm>
#include <optional>

namespace vortel {

namespace {

// The records the marks name, each read once.
class TRecords {
public:
    explicit TRecords(const QString& folder) : folder_(folder) {}

    struct Found {
        THandOverRecord record;  // null: there is none
        TListLoad load;
    };
    const Found& of(const QString& name)
    {
        auto it = found_.find(name);
        if (it == found_.end()) {
            Found f;
            f.record = THandOverRecord::find(folder_, name);
            if (!f.record.isNull())
                f.load = loadListFile(f.record.filePath());
            it = found_.insert(name, f);
        }
        return *it;
    }

private:
    QString folder_;
    QHash<QString, Found> found_;
};

bool unreadable(const TRecords::Found& found)
{
    return !found.record.isNull() && found.load.state != TListLoad::State::Read
        && found.load.state != TListLoad::State::Absent;
}

// The order a mark names, when its record holds it.
std::optional<TPlatbaData> markedOrder(const TRecords::Found& found, int order)
{
    if (found.record.isNull() || found.load.state != TListLoad::State::Read || !found.load.list.isIndex(order))
        return std::nullopt;
    return found.load.list.at(order);
}

bool waitsInList(const orderroadformat::OrderState& order)
{
    using orderroadformat::Step;
    return !order.outOfList
        && (order.step == Step::Listed || order.step == Step::Returned || order.step == Step::Edited);
}

} // namespace

bool TListHandOver::isUnsure(int index) const
{
    for (const TUnsureOrder& u : unsure)
        if (u.index == index)
            return true;
    return false;
}

int TListHandOver::handedFor(const TOfflineList& list, const QString& recordName) const
{
    int n = 0;
    for (int index : handed)
        if (const std::optional<THandOverMark> mark = list.markOf(index); mark && mark->record == recordName)
            ++n;
    return n;
}

TListHandOver checkHandOver(const TOffLineFile& file, TOfflineList& list)
{
    TListHandOver out;
    TRecords records(file.folder());
    // The road of each order sent from the list says what its mark stands
    // for; marks of orders sent before it was kept go by their records.
    // The reading first: a folder taken over at it has its orders on the
    // road before their marks are looked for.
    const TOrderRoad orderRoad(file.folder());
    const TRoadByMark road = orderRoad.ordersByMark(orderRoad.load(), list);
    auto onRoad = [&road](const THandOverMark& mark) -> const orderroadformat::OrderState* {
        const auto it = road.find({mark.record, mark.order});
        return it == road.end() ? nullptr : &*it;
    };
    QHash<QString, bool> known;
    auto knownRecord = [&orderRoad, &known](const QString& name) {
        const auto it = known.constFind(name);
        return it != known.constEnd() ? *it : *known.insert(name, orderRoad.recordKnown(name));
    };
    for (int i = 0; i < list.count(); ++i) {
        const std::optional<THandOverMark> mark = list.markOf(i);
        if (!mark)
            continue;
        if (const orderroadformat::OrderState* sent = onRoad(*mark)) {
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
            else
                list.unmark(i);
            continue;
        }
        // Every order sent into a record the road knows is on the road
        // before its request leaves: one that is not never left.
        if (knownRecord(mark->record)) {
            list.unmark(i);
            continue;
        }
        const TRecords::Found& found = records.of(mark->record);
        if (unreadable(found)) {
            // Whether the bank has it, the record would say.
            out.unsure.append({i, found.record.filePath(), std::nullopt});
            continue;
        }
        // The record holds the order: it went (or was on its way). An edit
        // of the entry since changes what the list holds, not what the bank
        // got, so the entry stays the bank's until the person removes it.
        if (markedOrder(found, mark->order))
            out.handed.append(i);
        else
            list.unmark(i);
    }
    // An order the bank may have that the list was never rewritten
    // without stands there still; with its mark gone (the marks file
    // deleted, unreadable or written for another version of the list) it
    // cannot be told from an equal one, and is asked about.
    std::vector<THandOverMark> marks = list.lostMarks();
    for (const orderroadformat::OrderState& sent : road) {
        if (!sent.bankMayHave() || sent.outOfList)
            continue;
        const THandOverMark mark{sent.where, int(sent.place)};
        bool known = std::find(marks.begin(), marks.end(), mark) != marks.end();
        for (int i = 0; i < list.count() && !known; ++i)
            known = list.markOf(i) == mark;
        if (!known)
            marks.push_back(mark);
    }
    std::vector<THandOverMark> lost;
    for (const THandOverMark& mark : marks) {
        const orderroadformat::OrderState* sent = onRoad(mark);
        if ((sent && !sent->bankMayHave()) || (!sent && knownRecord(mark.record)))
            continue;
        const TRecords::Found& found = records.of(mark.record);
        if (!(sent && sent->content) && unreadable(found)) {
            lost.push_back(mark);
            continue;
        }
        const std::optional<TPlatbaData> order = sent && sent->content ? sent->content : markedOrder(found, mark.order);
        if (!order)
            continue;
        bool stands = false;
        for (int i = 0; i < list.count(); ++i) {
            if (list.isMarked(i) || !(list.at(i) == *order))
                continue;
            stands = true;
            if (!out.isUnsure(i))
                out.unsure.append({i, found.record.filePath(), mark});
        }
        if (stands)
            lost.push_back(mark);
    }
    list.setLostMarks(std::move(lost));
    return out;
}

std::optional<orderroadformat::OrderState> roadOfEntry(const TOffLineFile& file, const TOfflineList& list, int index)
{
    const std::optional<THandOverMark> mark = list.markOf(index);
    if (!mark)
        return std::nullopt;
    const TOrderRoad orderRoad(file.folder());
    orderRoad.load();
    const TRoadByMark road = orderRoad.ordersByMark(QList<THandOverMark>{*mark});
    const auto it = road.find({mark->record, mark->order});
    return it == road.end() ? std::nullopt : std::optional(*it);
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

QString orderLine(const TPlatbaData& order) { return orderLine(order, amountCents(order.Suma)); }

QString orderLine(const TPlatbaData& order, int64_t cents)
{
    QString account = order.Cislo + QLatin1Char('/') + order.KodBanky;
    if (!order.Predcislo.isEmpty())
        account = order.Predcislo + QLatin1Char('-') + account;
    QString line = QStringLiteral("%1 %2 na účet %3")
                       .arg(numfmt::formatFloat(QStringLiteral("0.00"), double(cents) / 100.0), order.Mena, account);
    // Only what the order holds: an empty symbol says nothing.
    const std::pair<const char*, QString> parts[] = {
        {"VS %1", order.VS}, {"KS %1", order.KS}, {"ŠS %1", order.SS}, {"poznámka „%1“", order.Poznamka}};
    for (const auto& [form, value] : parts)
        if (!value.isEmpty())
            line += QStringLiteral(", ") + QString::fromUtf8(form).arg(value);
    return line;
}

TOfflineListView offlineListView(const TOffLineFile& file)
{
    TOfflineListView view;
    // The road first: a folder taken over at this reading has its list's
    // orders on it before the list is read.
    if (const TRoadLoad road = TOrderRoad(file.folder()).load(); !road.ok())
        view.roadProblem = road.message;
    view.loaded = file.load();
    view.list = view.loaded.list;
    view.state = checkHandOver(file, view.list);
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
