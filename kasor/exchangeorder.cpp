#include "kasor/exchangeorder.h"

#include <algorithm>
#include <numeric>

// Why the order can be had without the passes (ascending; descending is
// ascending on the negated keys).
//
// One pass over the positions i..end takes the chain of entries each
// strictly smaller than all before it: the first of them sits at i, the last
// is the first smallest entry. Each entry of the chain moves to the place of
// the next one, the last lands at i and stays there for good; every entry
// outside the chain keeps its place.
//
// The relative order of the entries of one key v therefore changes only
// when one of them is in a chain, and whether it is depends only on the
// entries with keys below v ("smaller" ones): a v-entry is in the chain when
// no smaller entry precedes it, and it then moves to the place of the first
// smaller entry after it. Looking only at the v-entries and the smaller
// ones, in their order, each pass does this:
//   - the front is a smaller entry: it drops out (it is, or stands in for,
//     the entry placed at i);
//   - the front is a run of v-entries followed by a smaller entry: the first
//     v-entry moves to the end of the run and the smaller entry drops out,
//     so the v-entries that follow it join the run.
// Once no smaller entry is left, the v-entries leave in the order they then
// have. So the v-entries' final order follows from a queue: walking the
// original order, a v-entry is appended to the run, a smaller entry met
// while the run is not empty moves the run's first entry to its end (a
// rotation by one), and one met while it is empty does nothing.
//
// A rotation moves a head pointer round a circular list, and appending to
// the run inserts just before the head, so each key needs only the number
// of smaller entries between its consecutive entries (a Fenwick tree over
// the positions of the keys done so far) and one insert-at-index per entry,
// laid out afterwards by filling free places from the last insert back
// (another Fenwick tree). Both are O(log N) per entry.

namespace exchangeorder {

namespace {

// Counts over positions 0..n-1.
class Fenwick {
public:
    explicit Fenwick(int n) : tree_(std::size_t(n) + 1, 0) {}

    void add(int position, int delta)
    {
        for (int i = position + 1; i < int(tree_.size()); i += i & -i)
            tree_[std::size_t(i)] += delta;
    }
    // The sum over positions 0..position (0 for position -1).
    int prefix(int position) const
    {
        int sum = 0;
        for (int i = position + 1; i > 0; i -= i & -i)
            sum += tree_[std::size_t(i)];
        return sum;
    }
    // The position of the k-th (from 1) counted place; all counts are 0 or 1.
    int kth(int k) const
    {
        int position = 0;
        int step = 1;
        while (step * 2 < int(tree_.size()))
            step *= 2;
        for (; step > 0; step /= 2) {
            const int next = position + step;
            if (next < int(tree_.size()) && tree_[std::size_t(next)] < k) {
                position = next;
                k -= tree_[std::size_t(next)];
            }
        }
        return position;
    }

private:
    std::vector<int> tree_;
};

// The final order of one key's entries (their positions, ascending) given,
// for each of them, how many smaller entries follow it before the next one
// of the key (after the last one: to the end).
std::vector<int> orderOfTies(const std::vector<int>& positions, const std::vector<int>& smallerAfter)
{
    const int m = int(positions.size());
    // Where each entry is inserted into the circular list as it is built
    // in original order, and where its head ends.
    std::vector<int> insertAt(std::size_t(m), 0);
    int head = 0;
    for (int t = 0; t < m; ++t) {
        insertAt[std::size_t(t)] = head; // before the head: at the run's end
        const int size = t + 1;
        head = t == 0 ? 0 : head + 1;
        head = int((int64_t(head) + smallerAfter[std::size_t(t)]) % size);
    }
    // The list laid out: the last insert takes its index among the free
    // places, the ones before it among those still free.
    std::vector<int> list(std::size_t(m), 0);
    Fenwick free(m);
    for (int i = 0; i < m; ++i)
        free.add(i, 1);
    for (int t = m - 1; t >= 0; --t) {
        const int place = free.kth(insertAt[std::size_t(t)] + 1);
        list[std::size_t(place)] = positions[std::size_t(t)];
        free.add(place, -1);
    }
    std::vector<int> result;
    result.reserve(std::size_t(m));
    for (int k = 0; k < m; ++k)
        result.push_back(list[std::size_t((head + k) % m)]);
    return result;
}

} // namespace

std::vector<int> order(const std::vector<int64_t>& keys, bool ascending)
{
    const int n = int(keys.size());
    const auto key = [&](int i) { return ascending ? keys[std::size_t(i)] : -keys[std::size_t(i)]; };
    std::vector<int> byKey(static_cast<std::size_t>(n));
    std::iota(byKey.begin(), byKey.end(), 0);
    std::stable_sort(byKey.begin(), byKey.end(), [&](int a, int b) { return key(a) < key(b); });

    std::vector<int> result;
    result.reserve(std::size_t(n));
    Fenwick smaller(n);
    int smallerCount = 0;
    std::vector<int> positions;
    std::vector<int> smallerAfter;
    for (int g = 0; g < n;) {
        int end = g;
        while (end < n && key(byKey[std::size_t(end)]) == key(byKey[std::size_t(g)]))
            ++end;
        positions.assign(byKey.begin() + g, byKey.begin() + end);
        smallerAfter.assign(positions.size(), 0);
        for (std::size_t t = 0; t < positions.size(); ++t) {
            const int from = smaller.prefix(positions[t]);
            const int to = t + 1 < positions.size() ? smaller.prefix(positions[t + 1] - 1) : smallerCount;
            smallerAfter[t] = to - from;
        }
        for (const int i : orderOfTies(positions, smallerAfter))
            result.push_back(i);
        for (const int p : positions)
            smaller.add(p, 1);
        smallerCount += int(positions.size());
        g = end;
    }
    return result;
}

} // namespace exchangeorder
