/*
 * Scans the journal's entries for the bank accounts they name, to count the entries using one
 * account or to find an id above them all; a value counts only when both its group and its id are
 * the bank's.
 */
#include "kasor/journalaccounts.h"

#include <algorithm>

namespace journalaccounts {

namespace {

bool isBankValue(const TDennikStlpec& v)
{
    return v.skupina == dennikskupina::kBanka
           && (v.id == dennikid::kBankaPrijem || v.id == dennikid::kBankaVydavok);
}

} // namespace

int entriesUsing(const TDennikList& entries, int32_t accountId)
{
    // An entry naming the account in several values counts once.
    int count = 0;
    for (const auto& entry : entries)
        if (std::any_of(entry->penazne.begin(), entry->penazne.end(),
                        [accountId](const TDennikStlpec& v) { return isBankValue(v) && v.ucet == accountId; }))
            ++count;
    return count;
}

int32_t newAccountId(const TPocZostatky& balances, const TDennikList& entries, int32_t highWater)
{
    int32_t next = std::max({highWater, balances.getNewUcetID(), 0});
    for (const auto& entry : entries)
        for (const TDennikStlpec& v : entry->penazne)
            if (isBankValue(v))
                next = std::max(next, v.ucet + 1);
    return next;
}

} // namespace journalaccounts
