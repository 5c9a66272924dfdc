/*
 * Derives balances and checks from the journal's entries on each call, storing nothing. A balance
 * starts from the opening amount, then adds receipts and takes off payments over the whole list,
 * so the entries' order and dates play no part. The account checks share one rule per entry, and
 * the column lookups share one search.
 */
#include "kasor/journalbalances.h"

#include <algorithm>

namespace {

// `values` picks which of the entry's lists is searched; the first value with the id wins, and an
// entry index out of range gives -1 just as a missing value does.
int valueIndex(int32_t stlpecId, int zaznam, const TDennikList& list,
               std::vector<TDennikStlpec> TDennik::*values)
{
    if (zaznam < 0 || zaznam >= list.Count())
        return -1;
    const std::vector<TDennikStlpec>& found = list.Items(zaznam)->*values;
    for (std::size_t i = 0; i < found.size(); ++i)
        if (found[i].id == stlpecId)
            return int(i);
    return -1;
}

} // namespace

int getPenazneStlpecIndex(int32_t stlpecId, int zaznam, const TDennikList& list)
{
    return valueIndex(stlpecId, zaznam, list, &TDennik::penazne);
}

int getPrijemStlpecIndex(int32_t stlpecId, int zaznam, const TDennikList& list)
{
    return valueIndex(stlpecId, zaznam, list, &TDennik::prijmy);
}

int getVydavokStlpecIndex(int32_t stlpecId, int zaznam, const TDennikList& list)
{
    return valueIndex(stlpecId, zaznam, list, &TDennik::vydavky);
}

double GetZostatok(int32_t kluc, int druh, const TDennikList& list, const TPocZostatky& poc)
{
    using namespace dennikid;
    if (druh == dennikzostatok::kPokladnica) {
        double balance = poc.pokladnica;
        for (const auto& entry : list)
            for (const TDennikStlpec& v : entry->penazne) {
                if (!v.platna)
                    continue;
                if (v.id == kPokladnicaPrijem)
                    balance += v.suma;
                else if (v.id == kPokladnicaVydavok)
                    balance -= v.suma;
            }
        return balance;
    }
    if (druh != dennikzostatok::kBankovyUcet)
        return 0.0;
    // An account missing from the opening balances starts at 0, and its valid values still count.
    // With 100 at the opening, 50 received and 30 paid, the result is 120.
    double balance = 0.0;
    for (const TPocUcet& u : poc.ucty)
        if (u.id == kluc) {
            balance = u.zostatok;
            break;
        }
    for (const auto& entry : list)
        for (const TDennikStlpec& v : entry->penazne) {
            if (!v.platna || v.ucet != kluc)
                continue;
            if (v.id == kBankaPrijem)
                balance += v.suma;
            else if (v.id == kBankaVydavok)
                balance -= v.suma;
        }
    return balance;
}

double getZostatokPriebezny(const TDennikList& list, const TPocZostatky& poc)
{
    double balance = poc.priebezna;
    for (const auto& entry : list)
        for (const TDennikStlpec& v : entry->penazne) {
            if (v.skupina != dennikskupina::kPriebezna)
                continue;
            if (v.id == dennikid::kPriebeznaPrijem)
                balance += v.suma;
            else if (v.id == dennikid::kPriebeznaVydavok)
                balance -= v.suma;
        }
    return balance;
}

namespace {

// One bank value on a known account is enough to pass, even beside another on an unknown one; an
// entry without bank values passes too. A value of the bank group with another id cannot pass the
// entry, yet it counts as a bank value.
bool entryPassesAccountTest(const TDennik& entry, const TPocZostatky& poc)
{
    bool hasBankValue = false;
    for (const TDennikStlpec& v : entry.penazne) {
        if (v.skupina != dennikskupina::kBanka)
            continue;
        hasBankValue = true;
        if (v.id != dennikid::kBankaPrijem && v.id != dennikid::kBankaVydavok)
            continue;
        if (std::any_of(poc.ucty.begin(), poc.ucty.end(), [&v](const TPocUcet& u) { return u.id == v.ucet; }))
            return true;
    }
    return !hasBankValue;
}

} // namespace

bool testUcty(const TDennikList& list, const TPocZostatky& poc)
{
    return std::all_of(list.begin(), list.end(), [&poc](const auto& entry) {
        return entryPassesAccountTest(*entry, poc);
    });
}

bool testUcetZaznamu(int zaznam, const TDennikList& list, const TPocZostatky& poc)
{
    // An index that names no entry has nothing to fail, so it passes.
    if (zaznam < 0 || zaznam >= list.Count())
        return true;
    return entryPassesAccountTest(*list.Items(zaznam), poc);
}
