#pragma once
// The order the program's exchange sorts leave a list in, computed in
// O(n log n). Those sorts compare every position i with every later position
// j and exchange the two entries when key(i) > key(j). They are not stable:
// entries of equal keys can change places, and the order they end in is part
// of what the user sees (and of what is saved), so it is reproduced exactly,
// while the n² comparisons and exchanges are not made.
//
// Why it can be done: in round i the entry at i is exchanged with each later
// entry that is smaller than everything before it, so the strictly falling
// run of those entries moves one place along the run and the smallest comes
// to i. Seen from one key value v, the entries smaller than v leave the list
// one per round in their first place, and the entries of value v change
// order only in one way: in a round with c of them before the first smaller
// entry, the first of the v's goes behind the other c - 1. How many rounds
// see each c follows from how many smaller entries lie between the v's at
// the start, so the v's end in an order that a queue turned once per round
// gives.
#include <cstdint>
#include <vector>

namespace exchangesort {

struct Result {
    // order[p]: the index (before the sort) of the entry that ends at p.
    std::vector<int> order;
    // moved[i]: entry i took part in at least one exchange (it may still end
    // where it began).
    std::vector<bool> moved;
};

// The sort that exchanges i and j (i < j) when keys[i] > keys[j]; a
// descending sort passes the keys negated.
Result order(const std::vector<int64_t>& keys);

// The buffers of the computation, kept by a caller that sorts several times
// in a row, so that each sort does not take fresh memory from the system.
struct Workspace {
    std::vector<int> smallerBefore, smallerThan, places, next, tree, at, ring;
};
// The same for keys that are ranks already: every one in 0..distinct-1.
void orderOfRanks(const std::vector<int>& ranks, int distinct, Workspace& work, Result& out);

} // namespace exchangesort
