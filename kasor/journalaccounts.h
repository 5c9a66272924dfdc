#pragma once
// The journal's bank accounts as the opening balances edit them. An
// account's id is never given to a new account while an entry may still
// name it: entries would otherwise move silently to an unrelated account.
#include "kasor/journalrecords.h"

namespace journalaccounts {

// How many entries have a bank value naming the account.
int entriesUsing(const TDennikList& entries, int32_t accountId);

// The next account id: above every account id of `balances`, every account
// an entry names, and `highWater` (the first id not yet given out in this
// session).
int32_t newAccountId(const TPocZostatky& balances, const TDennikList& entries, int32_t highWater);

} // namespace journalaccounts
