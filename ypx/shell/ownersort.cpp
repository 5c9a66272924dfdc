#include "ypx/shell/ownersort.h"

#include "common/model/exchangesort.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/time/tdatetime.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The three keys of one owner: moving-in dates count by the day, not by the
// time of day.
struct SortKey {
    int32_t entrance = 0;
    int32_t flat = 0;
    int32_t day = 0;
};

// Each owner's rank among the distinct keys of a pass, the pass exchanging
// an earlier owner of a greater rank with a later one. The passes compare
// by entrance; by entrance and flat; by entrance, flat and day, where the
// ascending order puts the newest owner of a flat first. A later pass
// compares only owners that agree on the earlier keys, and after the
// earlier passes those stand together in key order, so comparing on all its
// keys at once exchanges exactly what the pass does. The descending order
// turns every comparison round, and so the ranks.
struct PassRanks {
    std::vector<int> rank[3];
    int distinct[3] = {0, 0, 0};
};

void passRanks(const std::vector<SortKey>& keys, bool ascending, std::vector<int>& byKey, PassRanks& out)
{
    const int n = int(keys.size());
    byKey.resize(std::size_t(n));
    for (int i = 0; i < n; ++i)
        byKey[std::size_t(i)] = i;
    std::sort(byKey.begin(), byKey.end(), [&keys](int a, int b) {
        const SortKey& x = keys[std::size_t(a)];
        const SortKey& y = keys[std::size_t(b)];
        if (x.entrance != y.entrance)
            return x.entrance < y.entrance;
        if (x.flat != y.flat)
            return x.flat < y.flat;
        return x.day > y.day;
    });
    for (int part = 0; part < 3; ++part) {
        out.rank[part].resize(std::size_t(n));
        out.distinct[part] = 0;
    }
    for (int k = 0; k < n; ++k) {
        const SortKey& key = keys[std::size_t(byKey[std::size_t(k)])];
        const SortKey* before = k > 0 ? &keys[std::size_t(byKey[std::size_t(k) - 1])] : nullptr;
        const bool newEntrance = !before || before->entrance != key.entrance;
        const bool newFlat = newEntrance || before->flat != key.flat;
        const bool newDay = newFlat || before->day != key.day;
        out.distinct[0] += newEntrance;
        out.distinct[1] += newFlat;
        out.distinct[2] += newDay;
        for (int part = 0; part < 3; ++part)
            out.rank[part][std::size_t(byKey[std::size_t(k)])] = out.distinct[part] - 1;
    }
    if (!ascending)
        for (int part = 0; part < 3; ++part)
            for (int& r : out.rank[part])
                r = out.distinct[part] - 1 - r;
}

// Puts entry order[p] of the list at p, by exchanges along the cycles;
// `done` is a buffer.
template <typename List>
void reorder(List& list, const std::vector<int>& order, std::vector<int>& done)
{
    done.assign(order.size(), 0);
    for (int start = 0; start < int(order.size()); ++start) {
        if (done[std::size_t(start)])
            continue;
        int at = start;
        for (;;) {
            done[std::size_t(at)] = 1;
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
    const auto owner = [&m](int i) -> const Najomnik& { return *m.NajomniciList.Items(i); };
    for (int i = 0; i < n - 1; ++i)
        for (int j = i; j < n; ++j)
            if (a ? owner(i).vchod > owner(j).vchod : owner(i).vchod < owner(j).vchod)
                exchangeOwners(m, i, j);
    for (int i = 0; i < n - 1; ++i)
        for (int j = i; j < n; ++j)
            if (owner(i).vchod == owner(j).vchod
                && (a ? owner(i).cisloBytu > owner(j).cisloBytu : owner(i).cisloBytu < owner(j).cisloBytu))
                exchangeOwners(m, i, j);
    for (int i = 0; i < n - 1; ++i)
        for (int j = i; j < n; ++j) {
            if (owner(i).vchod != owner(j).vchod || owner(i).cisloBytu != owner(j).cisloBytu)
                continue;
            const int di = tdate::wholeDay(owner(i).prihlasenyOd);
            const int dj = tdate::wholeDay(owner(j).prihlasenyOd);
            if (a ? di < dj : di > dj)
                exchangeOwners(m, i, j);
        }
}

} // namespace

struct TOwnerSort::Buffers {
    std::vector<SortKey> keys;
    std::vector<int> byKey;
    PassRanks ranks;
    std::vector<int> current, next, passKeys;
    std::vector<bool> moved;
    exchangesort::Workspace work;
    exchangesort::Result pass;
};

TOwnerSort::TOwnerSort() : buffers_(std::make_unique<Buffers>()) {}

TOwnerSort::~TOwnerSort() = default;

void TOwnerSort::sort(YpxModel& m, bool a)
{
    const int n = m.NajomniciList.Count();
    if (m.PlatbyList.Count() != n || m.KurenieList.Count() != n) {
        exchangePasses(m, a);
        return;
    }
    Buffers& b = *buffers_;
    b.keys.resize(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const Najomnik& o = *m.NajomniciList.Items(i);
        b.keys[std::size_t(i)] = {o.vchod, o.cisloBytu, tdate::wholeDay(o.prihlasenyOd)};
    }
    passRanks(b.keys, a, b.byKey, b.ranks);
    // current[p]: the owner (by index before the sort) at p after the passes
    // so far.
    b.current.resize(std::size_t(n));
    for (int i = 0; i < n; ++i)
        b.current[std::size_t(i)] = i;
    b.moved.assign(std::size_t(n), false);
    b.passKeys.resize(std::size_t(n));
    b.next.resize(std::size_t(n));
    for (int part = 0; part < 3; ++part) {
        for (int p = 0; p < n; ++p)
            b.passKeys[std::size_t(p)] = b.ranks.rank[part][std::size_t(b.current[std::size_t(p)])];
        exchangesort::orderOfRanks(b.passKeys, b.ranks.distinct[part], b.work, b.pass);
        for (int p = 0; p < n; ++p) {
            b.next[std::size_t(p)] = b.current[std::size_t(b.pass.order[std::size_t(p)])];
            if (b.pass.moved[std::size_t(p)])
                b.moved[std::size_t(b.current[std::size_t(p)])] = true;
        }
        b.current.swap(b.next);
    }
    reorder(m.NajomniciList, b.current, b.next);
    reorder(m.PlatbyList, b.current, b.next);
    reorder(m.KurenieList, b.current, b.next);
    // An exchange tells both owners their new places; an owner no exchange
    // touched keeps what it held.
    for (int p = 0; p < n; ++p)
        if (b.moved[std::size_t(b.current[std::size_t(p)])])
            m.NajomniciList.Items(p)->pozicia = p;
}

void ZoradNajomnikov(YpxModel& model, bool ascending)
{
    TOwnerSort().sort(model, ascending);
}

int selectionAfterSort(int s, int count, bool ascending, bool previousAscending)
{
    if (count <= 0)
        return -1;
    if (s < 0 || s >= count)
        return 0;
    return ascending == previousAscending ? s : count - s - 1;
}
