/*
 * Finds an owner's account by trying two likely positions first and scanning the accounts only
 * when neither holds his key, then settles for an account that may carry another key.
 */
#include "printout/owneraccount.h"

#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/model/platba.h"

const Platba* ownerAccount(int ownerIndex, const NajomnikList& owners, const PlatbaList& accounts)
{
    if (ownerIndex < 0 || ownerIndex >= owners.Count())
        return nullptr;
    const Najomnik& owner = *owners.Items(ownerIndex);
    const auto exists = [&](int k) { return k >= 0 && k < accounts.Count(); };
    // The range test comes first, so a negative or outdated position never reaches Items.
    const auto his = [&](int k) { return exists(k) && accounts.Items(k)->id == owner.id; };
    if (his(owner.pozicia))
        return accounts.Items(owner.pozicia);
    if (his(ownerIndex))
        return accounts.Items(ownerIndex);
    for (int k = 0; k < accounts.Count(); ++k)
        if (his(k))
            return accounts.Items(k);
    if (exists(owner.pozicia))
        return accounts.Items(owner.pozicia);
    return exists(ownerIndex) ? accounts.Items(ownerIndex) : nullptr;
}
