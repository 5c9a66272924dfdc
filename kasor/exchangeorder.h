#pragma once
// The order the journal's date sort has always given, computed in
// O(N log N) instead of by its quadratic exchange passes.
//
// The passes: for each position i and each position j from i to the end,
// the entries at i and j are exchanged when j's key comes first (ascending:
// is smaller). Equal keys are never exchanged, yet the passes are not a
// stable sort: the entry moved out of position i jumps forward over entries
// of its own key. Files and row numbers keep that order, so it is kept
// exactly, ties included.
#include <cstdint>
#include <vector>

namespace exchangeorder {

// The order the passes leave: element k is the index (in `keys` as given)
// of the entry that ends at position k.
std::vector<int> order(const std::vector<int64_t>& keys, bool ascending);

} // namespace exchangeorder
