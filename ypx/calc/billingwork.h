#pragma once
// The work record a billing is built in from the owners' prescriptions:
// groups are found by name, an item by its name and billing group, and an
// item enters with its texts and codes but no amounts yet.
#include "common/model/predpis.h"

#include <QString>
#include <vector>

namespace billingwork {

// The index of the group of that name, -1 where there is none.
int groupNamed(const std::vector<Group>& groups, const QString& name);
void addGroupOnce(TPredpis& work, const QString& name);
bool holdsItem(const Group& group, const QString& name, int fs);

// `link` is the item's place in its prescription's group; `months` its key.
PolozkaPredpisu newItem(const PolozkaPredpisu& source, int link, int months);

// Every group of the prescriptions once, then their items, the first of a
// name and billing group deciding; items enter with the key 1.
void mergePrescriptions(TPredpis& work, const std::vector<const Predpis*>& prescriptions);

} // namespace billingwork
