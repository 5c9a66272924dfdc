#pragma once
// Balances of the cash box, the bank accounts and the clearing item over all
// entries, and the test that every bank value names an existing account.
#include "kasor/journalrecords.h"

namespace dennikzostatok {
constexpr int kBankovyUcet = 1;
constexpr int kPokladnica = 2;
} // namespace dennikzostatok

// Position in the entry's money values of the first value with the column
// id; -1 when there is none or the entry index is -1.
int getPenazneStlpecIndex(int32_t stlpecId, int zaznam, const TDennikList& list);
// The same in the entry's income values and in its expense values.
int getPrijemStlpecIndex(int32_t stlpecId, int zaznam, const TDennikList& list);
int getVydavokStlpecIndex(int32_t stlpecId, int zaznam, const TDennikList& list);

// The balance of the cash box (kind 2) or of the bank account whose id is
// the key (kind 1): the opening balance plus the present receipts minus the
// present payments of all entries; 0.0 for any other kind. An account id no
// account has starts from 0.0.
double GetZostatok(int32_t kluc, int druh, const TDennikList& list, const TPocZostatky& poc);
// The clearing item's balance; its values count whether present or not.
double getZostatokPriebezny(const TDennikList& list, const TPocZostatky& poc);

// False when an entry has bank values none of which names an existing
// account.
bool testUcty(const TDennikList& list, const TPocZostatky& poc);
// The same for one entry; true for an index outside the list.
bool testUcetZaznamu(int zaznam, const TDennikList& list, const TPocZostatky& poc);
