#pragma once
// The payment account of an owner for the print-outs that walk the owner
// list: no owner is left out because a stored position is stale.
#include "common/model/modellists.h"

// The account at the owner's stored position when it is his (same owner
// key), else the one at his own index when that is his, else the first
// account with his key; failing all, the account at the stored position or
// at his index, whichever exists; null when there is none.
const Platba* ownerAccount(int ownerIndex, const NajomnikList& owners, const PlatbaList& accounts);
