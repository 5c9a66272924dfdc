#pragma once
// The item of a prescription, a billing or a house consumption as the data
// file stores it. The three sections store the same record with different
// fields left out.
#include <cstdint>

struct PolozkaPredpisu;
struct SectionContext;

struct ItemLayout {
    bool flag;   // the one-byte flag `priznak`
    bool text;   // the second text
    bool costs;  // date, advances and cost of a billing item
};

inline constexpr ItemLayout kPrescriptionItem{true, true, false};
inline constexpr ItemLayout kBillingItem{true, false, true};
inline constexpr ItemLayout kHouseItem{false, true, true};

// The least number of bytes an item of that layout takes.
int32_t minItemBytes(ItemLayout layout);

// Reads one item; fields the file does not hold keep their construction
// values, and the billing group is 1 before version 2.0.
PolozkaPredpisu readItem(const SectionContext& ctx, ItemLayout layout);
