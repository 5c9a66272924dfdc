#include "common/model/exchangesort.h"

#include <algorithm>
#include <cstddef>

namespace exchangesort {

namespace {

// Counts over the places 0..n-1: how many are taken before a place, and
// the k-th taken place.
class CountTree {
public:
    explicit CountTree(int n) : tree_(std::size_t(n) + 1, 0), n_(n)
    {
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
    std::vector<int> tree_;
    int n_;
    int top_;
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
    const int n = int(keys.size());
    Result out;
    out.order.reserve(std::size_t(n));
    out.moved.assign(std::size_t(n), false);
    int distinct = 0;
    const std::vector<int> rank = ranksOf(keys, distinct);

    // smallerBefore[q]: entries before q with a smaller key; smallerThan[v]:
    // all entries with a key below rank v.
    std::vector<int> smallerBefore(static_cast<std::size_t>(n));
    std::vector<int> smallerThan(std::size_t(distinct) + 1, 0);
    std::vector<std::vector<int>> places(static_cast<std::size_t>(distinct));
    {
        CountTree seen(distinct);
        for (int q = 0; q < n; ++q) {
            const int v = rank[std::size_t(q)];
            smallerBefore[std::size_t(q)] = seen.before(v);
            seen.add(v, 1);
            places[std::size_t(v)].push_back(q);
        }
        for (int v = 0; v < distinct; ++v)
            smallerThan[std::size_t(v) + 1] = smallerThan[std::size_t(v)] + int(places[std::size_t(v)].size());
    }

    for (int v = 0; v < distinct; ++v) {
        const std::vector<int>& equal = places[std::size_t(v)];
        const int m = int(equal.size());
        // The entries of value v join a queue in their order in the list,
        // each once the rounds reach the first smaller entry behind the one
        // before it; every round with c >= 1 of them in the queue sends its
        // front to the back. The queue is kept as a ring (a linear order and
        // the index of its front); `at[j]` is where in the ring entry j was
        // put, just before the front of that moment.
        std::vector<int> at(static_cast<std::size_t>(m));
        int front = 0;
        for (int j = 0; j < m; ++j) {
            const int q = equal[std::size_t(j)];
            if (j == 0) {
                at[0] = 0;
                front = 0;
            } else {
                at[std::size_t(j)] = front;
                ++front;
            }
            const int nextSmaller = j + 1 < m ? smallerBefore[std::size_t(equal[std::size_t(j) + 1])]
                                              : smallerThan[std::size_t(v)];
            const int64_t rounds = int64_t(nextSmaller) - smallerBefore[std::size_t(q)];
            front = int((front + rounds) % (j + 1));
            // Entry j is the queue's front, and so exchanged, in the j-th
            // round after it joined, if that many rounds remain.
            if (smallerThan[std::size_t(v)] - smallerBefore[std::size_t(q)] >= j + 1)
                out.moved[std::size_t(q)] = true;
        }
        // The ring's linear order from the places each entry was put at:
        // backwards, each takes the free slot its place counts to.
        CountTree free(m);
        for (int s = 0; s < m; ++s)
            free.add(s, 1);
        std::vector<int> ring(static_cast<std::size_t>(m));
        for (int j = m - 1; j >= 0; --j) {
            const int slot = free.kth(at[std::size_t(j)] + 1);
            ring[std::size_t(slot)] = equal[std::size_t(j)];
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
    return out;
}

} // namespace exchangesort
