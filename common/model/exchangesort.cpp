#include "common/model/exchangesort.h"

#include <algorithm>
#include <cstddef>

namespace exchangesort {

namespace {

// Counts over the places 0..n-1: how many are taken before a place, and
// the k-th taken place. It works in a buffer of its user's.
class CountTree {
public:
    CountTree(std::vector<int>& tree, int n, bool allTaken) : tree_(tree), n_(n)
    {
        tree_.assign(std::size_t(n) + 1, 0);
        if (allTaken) {
            // Each node counts the places it covers.
            for (int i = 1; i <= n_; ++i)
                tree_[std::size_t(i)] = i & -i;
        }
        top_ = 1;
        while (top_ * 2 <= n_)
            top_ *= 2;
    }
    void add(int place, int delta)
    {
        for (int i = place + 1; i <= n_; i += i & -i)
            tree_[std::size_t(i)] += delta;
    }
    // Taken places below `place`.
    int before(int place) const
    {
        int sum = 0;
        for (int i = place; i > 0; i -= i & -i)
            sum += tree_[std::size_t(i)];
        return sum;
    }
    // The k-th taken place, k counted from 1.
    int kth(int k) const
    {
        int place = 0;
        for (int step = top_; step > 0; step >>= 1) {
            const int next = place + step;
            if (next <= n_ && tree_[std::size_t(next)] < k) {
                place = next;
                k -= tree_[std::size_t(next)];
            }
        }
        return place;
    }

private:
    std::vector<int>& tree_;
    int n_;
    int top_ = 1;
};

// The keys as dense ranks 0..distinct-1.
std::vector<int> ranksOf(const std::vector<int64_t>& keys, int& distinct)
{
    std::vector<int64_t> values(keys);
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    distinct = int(values.size());
    std::vector<int> ranks(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        ranks[i] = int(std::lower_bound(values.begin(), values.end(), keys[i]) - values.begin());
    return ranks;
}

} // namespace

Result order(const std::vector<int64_t>& keys)
{
    int distinct = 0;
    const std::vector<int> ranks = ranksOf(keys, distinct);
    Workspace work;
    Result out;
    orderOfRanks(ranks, distinct, work, out);
    return out;
}

void orderOfRanks(const std::vector<int>& rank, int distinct, Workspace& work, Result& out)
{
    const int n = int(rank.size());
    out.order.clear();
    out.order.reserve(std::size_t(n));
    out.moved.assign(std::size_t(n), false);

    // smallerBefore[q]: entries before q with a smaller key; smallerThan[v]:
    // all entries with a key below rank v. The places of each key value, in
    // list order, lie together in `places` from smallerThan[v] on.
    std::vector<int>& smallerBefore = work.smallerBefore;
    std::vector<int>& smallerThan = work.smallerThan;
    std::vector<int>& places = work.places;
    smallerBefore.resize(std::size_t(n));
    smallerThan.assign(std::size_t(distinct) + 1, 0);
    places.resize(std::size_t(n));
    {
        CountTree seen(work.tree, distinct, false);
        for (int q = 0; q < n; ++q) {
            const int v = rank[std::size_t(q)];
            smallerBefore[std::size_t(q)] = seen.before(v);
            seen.add(v, 1);
            ++smallerThan[std::size_t(v) + 1];
        }
        for (int v = 0; v < distinct; ++v)
            smallerThan[std::size_t(v) + 1] += smallerThan[std::size_t(v)];
        work.next.assign(smallerThan.begin(), smallerThan.end() - 1);
        for (int q = 0; q < n; ++q)
            places[std::size_t(work.next[std::size_t(rank[std::size_t(q)])]++)] = q;
    }

    std::vector<int>& at = work.at;
    std::vector<int>& ring = work.ring;
    for (int v = 0; v < distinct; ++v) {
        const int* equal = places.data() + smallerThan[std::size_t(v)];
        const int m = smallerThan[std::size_t(v) + 1] - smallerThan[std::size_t(v)];
        const int smaller = smallerThan[std::size_t(v)];
        // The entries of value v join a queue in their order in the list:
        // entry j before the rounds whose first smaller entry lies behind
        // it. Every round with the queue not empty sends its front to the
        // back. The queue is kept as a ring (a linear order and the index
        // of its front); `at[j]` is where in the ring entry j was put, just
        // before the front of that moment.
        at.assign(std::size_t(m), 0);
        int front = 0;
        for (int j = 0; j < m; ++j) {
            const int q = equal[j];
            if (j > 0) {
                at[std::size_t(j)] = front;
                ++front;
            }
            const int nextSmaller = j + 1 < m ? smallerBefore[std::size_t(equal[j + 1])] : smaller;
            const int64_t rounds = int64_t(nextSmaller) - smallerBefore[std::size_t(q)];
            front = int((front + rounds) % (j + 1));
            // Entry j is the queue's front, and so exchanged, in the
            // (j + 1)-th round after it joined, if that many rounds remain.
            if (smaller - smallerBefore[std::size_t(q)] >= j + 1)
                out.moved[std::size_t(q)] = true;
        }
        if (m == 1) {
            out.order.push_back(equal[0]);
            continue;
        }
        // The ring's linear order from the places each entry was put at:
        // backwards, each takes the free slot its place counts to.
        CountTree free(work.tree, m, true);
        ring.assign(std::size_t(m), 0);
        for (int j = m - 1; j >= 0; --j) {
            const int slot = free.kth(at[std::size_t(j)] + 1);
            ring[std::size_t(slot)] = equal[j];
            free.add(slot, -1);
        }
        for (int k = 0; k < m; ++k)
            out.order.push_back(ring[std::size_t((front + k) % m)]);
    }

    // An entry that ends elsewhere was exchanged; one that ends in its own
    // place was exchanged only if it was ever sent round the queue.
    for (int p = 0; p < n; ++p)
        if (out.order[std::size_t(p)] != p)
            out.moved[std::size_t(out.order[std::size_t(p)])] = true;
}

} // namespace exchangesort
