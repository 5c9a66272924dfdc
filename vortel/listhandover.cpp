#include "vortel/listhandover.h"

#include "vortel/handoverrecord.h"

#include "common/text/numfmt.h"

#include <QHash>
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
    for (int i = 0; i < list.count(); ++i) {
        const std::optional<THandOverMark> mark = list.markOf(i);
        if (!mark)
            continue;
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
    std::vector<THandOverMark> lost;
    for (const THandOverMark& mark : list.lostMarks()) {
        const TRecords::Found& found = records.of(mark.record);
        if (unreadable(found)) {
            lost.push_back(mark);
            continue;
        }
        const std::optional<TPlatbaData> order = markedOrder(found, mark.order);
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

QString orderLine(const TPlatbaData& order)
{
    QString account = order.Cislo + QLatin1Char('/') + order.KodBanky;
    if (!order.Predcislo.isEmpty())
        account = order.Predcislo + QLatin1Char('-') + account;
    QString line = QStringLiteral("%1 %2 na účet %3")
                       .arg(numfmt::formatFloat(QStringLiteral("0.00"), double(amountCents(order.Suma)) / 100.0),
                            order.Mena, account);
    // Only what the order holds: an empty symbol says nothing.
    const std::pair<const char*, QString> parts[] = {
        {"VS %1", order.VS}, {"KS %1", order.KS}, {"ŠS %1", order.SS}, {"poznámka „%1“", order.Poznamka}};
    for (const auto& [form, value] : parts)
        if (!value.isEmpty())
            line += QStringLiteral(", ") + QString::fromUtf8(form).arg(value);
    return line;
}

} // namespace vortel
