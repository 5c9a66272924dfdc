#pragma once
// The item of a prescription, a billing or a house consumption as the data
// file stores it, and the groups that hold the items.
#include "common/model/itemlayout.h"

#include <cstdint>
#include <functional>

class QString;
class TPredpis;
struct PolozkaPredpisu;
struct SectionContext;

// The least number of bytes an item of that layout takes.
int32_t minItemBytes(ItemLayout layout);

// Reads one item; fields the file does not hold keep their construction
// values, and the billing group is 1 before version 2.0.
PolozkaPredpisu readItem(const SectionContext& ctx, ItemLayout layout);

// Reads the group count and the groups with their items into the work
// object. `onName`, when given, sees each group's name before its item count
// is read, and each item's name before the item is added.
void readGroups(const SectionContext& ctx, TPredpis& work, ItemLayout layout,
                const std::function<void(QString&)>& onName = {});
