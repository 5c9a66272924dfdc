#include "ypx/shell/ownersort.h"

#include "common/model/exchangesort.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/time/tdatetime.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

namespace {

// The three keys of one owner, turned so that each pass exchanges when the
// earlier entry's key is the greater.
struct SortKey {
    int64_t entrance = 0;
    int64_t flat = 0;
    int64_t day = 0;
};

SortKey keyOf(const Najomnik& o, bool ascending)
{
    // Moving-in dates count by the day, not by the time of day; within one
    // flat the ascending order puts the newest owner first.
    const int64_t day = tdate::wholeDay(o.prihlasenyOd);
    return ascending ? SortKey{o.vchod, o.cisloBytu, -day} : SortKey{-int64_t(o.vchod), -int64_t(o.cisloBytu), day};
}

// Ranks of the keys in their current order, compared on the first `parts`
// of them. A later pass compares only entries that agree on the earlier
// keys, and after the earlier passes those stand together in key order, so
// comparing on all its keys at once exchanges exactly what the pass does.
std::vector<int64_t> passKeys(const std::vector<SortKey>& keys, const std::vector<int>& current, int parts)
{
    auto tie = [parts](const SortKey& k) {
        return std::make_tuple(k.entrance, parts > 1 ? k.flat : 0, parts > 2 ? k.day : 0);
    };
    std::vector<int> byKey(current.size());
    for (std::size_t p = 0; p < byKey.size(); ++p)
        byKey[p] = int(p);
    std::sort(byKey.begin(), byKey.end(), [&](int a, int b) {
        return tie(keys[std::size_t(current[std::size_t(a)])]) < tie(keys[std::size_t(current[std::size_t(b)])]);
    });
    std::vector<int64_t> ranks(current.size());
    int64_t rank = 0;
    for (std::size_t k = 0; k < byKey.size(); ++k) {
        if (k > 0
            && tie(keys[std::size_t(current[std::size_t(byKey[k - 1])])])
                   != tie(keys[std::size_t(current[std::size_t(byKey[k])])]))
            ++rank;
        ranks[std::size_t(byKey[k])] = rank;
    }
    return ranks;
}

// Puts entry order[p] of the list at p, by exchanges along the cycles.
template <typename List>
void reorder(List& list, const std::vector<int>& order)
{
    std::vector<bool> done(order.size(), false);
    for (int start = 0; start < int(order.size()); ++start) {
        if (done[std::size_t(start)])
            continue;
        int at = start;
        for (;;) {
            done[std::size_t(at)] = true;
            const int from = order[std::size_t(at)];
            if (from == start)
                break;
            list.Exchange(at, from);
            at = from;
        }
    }
}

// The passes exchange by exchange: for lists that are not parallel, where
// an exchange moves the payment accounts or heat items only when both
// places exist in them.
void exchangeOwners(YpxModel& m, int i, int j)
{
    m.NajomniciList.Items(i)->pozicia = j;
    m.NajomniciList.Items(j)->pozicia = i;
    m.NajomniciList.Exchange(i, j);
    if (i < m.PlatbyList.Count() && j < m.PlatbyList.Count())
        m.PlatbyList.Exchange(i, j);
    if (i < m.KurenieList.Count() && j < m.KurenieList.Count())
        m.KurenieList.Exchange(i, j);
}

void exchangePasses(YpxModel& m, bool a)
{
    const int n = m.NajomniciList.Count();
    for (int parts = 1; parts <= 3; ++parts)
        for (int i = 0; i < n - 1; ++i)
            for (int j = i; j < n; ++j) {
                const SortKey x = keyOf(*m.NajomniciList.Items(i), a);
                const SortKey y = keyOf(*m.NajomniciList.Items(j), a);
                const bool outOfOrder = parts == 1 ? x.entrance > y.entrance
                                        : parts == 2
                                            ? x.entrance == y.entrance && x.flat > y.flat
                                            : x.entrance == y.entrance && x.flat == y.flat && x.day > y.day;
                if (outOfOrder)
                    exchangeOwners(m, i, j);
            }
}

} // namespace

void ZoradNajomnikov(YpxModel& m, bool a)
{
    const int n = m.NajomniciList.Count();
    if (m.PlatbyList.Count() != n || m.KurenieList.Count() != n) {
        exchangePasses(m, a);
        return;
    }
    std::vector<SortKey> keys(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        keys[std::size_t(i)] = keyOf(*m.NajomniciList.Items(i), a);
    // current[p]: the owner (by index before the sort) at p after the passes
    // so far.
    std::vector<int> current(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        current[std::size_t(i)] = i;
    std::vector<bool> moved(std::size_t(n), false);
    for (int parts = 1; parts <= 3; ++parts) {
        const exchangesort::Result pass = exchangesort::order(passKeys(keys, current, parts));
        std::vector<int> next(static_cast<std::size_t>(n));
        for (int p = 0; p < n; ++p) {
            next[std::size_t(p)] = current[std::size_t(pass.order[std::size_t(p)])];
            if (pass.moved[std::size_t(p)])
                moved[std::size_t(current[std::size_t(p)])] = true;
        }
        current = std::move(next);
    }
    reorder(m.NajomniciList, current);
    reorder(m.PlatbyList, current);
    reorder(m.KurenieList, current);
    // An exchange tells both owners their new places; an owner no exchange
    // touched keeps what it held.
    for (int p = 0; p < n; ++p)
        if (moved[std::size_t(current[std::size_t(p)])])
            m.NajomniciList.Items(p)->pozicia = p;
}

int selectionAfterSort(int s, int count, bool ascending, bool previousAscending)
{
    if (count <= 0)
        return -1;
    if (s < 0 || s >= count)
        return 0;
    return ascending == previousAscending ? s : count - s - 1;
}
