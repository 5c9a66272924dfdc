#include "hydrel/housetotals.h"

#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"

#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace {

// Which total rows have a given kind, billing group and current unit price.
// The matching takes the first such row in result order, so each key keeps
// its rows' indexes sorted; a row moves when its sums change its price.
class TotalsIndex {
public:
    using Key = std::tuple<int, int, double>;

    int first(const Key& key) const
    {
        const auto found = rows_.find(key);
        return found == rows_.end() ? -1 : *found->second.begin();
    }
    void add(const Key& key, int row) { rows_[key].insert(row); }
    void move(const Key& from, const Key& to, int row)
    {
        if (from == to)
            return;
        auto found = rows_.find(from);
        found->second.erase(row);
        if (found->second.empty())
            rows_.erase(found);
        add(to, row);
    }

private:
    std::map<Key, std::set<int>> rows_;
};

TotalsIndex::Key keyOf(const TMeracVyuct& row)
{
    return {row.druh, row.fs, jednotkovaCena(row.spotreba, row.naklady)};
}

void addRow(std::vector<TMeracVyuct>& totals, TotalsIndex& index, const TMeracVyuct& source)
{
    const TotalsIndex::Key sourceKey = keyOf(source);
    const int match = index.first(sourceKey);
    if (match >= 0) {
        TMeracVyuct& total = totals[std::size_t(match)];
        // Correction rows carry negative dates, which never widen a period.
        if (tdate::wholeDay(source.od) < tdate::wholeDay(total.od) && source.od > 0)
            total.od = source.od;
        if (tdate::wholeDay(source.do_) > tdate::wholeDay(total.do_) && source.do_ > 0)
            total.do_ = source.do_;
        if (source.spotreba != 0.0) {
            const TotalsIndex::Key before = keyOf(total);
            total.spotreba += source.spotreba;
            total.naklady += source.naklady;
            index.move(before, keyOf(total), match);
        }
        return;
    }
    if (source.spotreba == 0.0 || source.naklady == 0.0)
        return;
    TMeracVyuct total;
    total.od = source.od;
    total.do_ = source.do_;
    total.druh = source.druh;
    total.spotreba = source.spotreba;
    total.naklady = source.naklady;
    total.fs = source.fs;
    totals.push_back(total);
    index.add(keyOf(total), int(totals.size()) - 1);
}

// The exchange sort of the house overview: by kind over all rows, then the
// cold- and hot-water rows of one kind by start day.
void sortTotals(std::vector<TMeracVyuct>& rows)
{
    const std::size_t n = rows.size();
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t k = i; k < n; ++k)
            if (rows[k].druh < rows[i].druh)
                std::swap(rows[i], rows[k]);
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t k = i; k < n; ++k)
            if (rows[k].druh == rows[i].druh && (rows[i].druh == 1 || rows[i].druh == 2)
                && tdate::wholeDay(rows[k].od) < tdate::wholeDay(rows[i].od))
                std::swap(rows[i], rows[k]);
}

} // namespace

double jednotkovaCena(double spotreba, double naklady)
{
    double cena = 0.0;
    if (spotreba != 0.0)
        cena = naklady / spotreba;
    else if (naklady < 0.0)
        cena = -naklady;
    return numfmt::roundByFormat(cena, QStringLiteral("##0.00"));
}

VodaItems VCountSpDomu(const VodaList_t& voda, THydrelProgress* progress)
{
    VodaItems result;
    if (progress) {
        progress->setMaximum(voda.Count());
        progress->setPosition(0);
    }
    std::vector<TMeracVyuct> totals;
    TotalsIndex index;
    int position = 0;
    for (const auto& item : voda) {
        if (!item->dom)
            for (const auto& row : item->vyuct)
                addRow(totals, index, row);
        if (progress)
            progress->setPosition(++position);
    }
    sortTotals(totals);
    for (auto& row : totals)
        result.AddVyuct(std::move(row));
    return result;
}
