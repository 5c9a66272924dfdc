#pragma once
// Which fields the data file stores for an item of a group: prescriptions,
// billings and house consumption store the same record with different
// fields left out. The reader and the writer follow this one description.

struct ItemLayout {
    bool flag;   // the one-byte flag `priznak`
    bool text;   // the second text
    bool costs;  // date, advances and cost of a billing item
};

inline constexpr ItemLayout kPrescriptionItem{true, true, false};
inline constexpr ItemLayout kBillingItem{true, false, true};
inline constexpr ItemLayout kHouseItem{false, true, true};
