/*
 * Resolves a bank turnover to an entrance and a flat, and a flat to positions in the owner list.
 * The two steps share no state; the numbers decoded by the first can serve as search keys for the
 * second.
 */
#include "common/statement/paymentmatch.h"

#include "common/model/najomnik.h"
#include "common/model/timpplatba.h"
#include "common/model/typx.h"
#include "common/text/shortstringlist.h"

namespace statement {

TVchodByt decodeTurnover(const TYpx& ypx, const TImpPlatba& turnover, const Decoder& decode)
{
    const QString* symbol = ypx.priradenie == 0 ? &turnover.vs : ypx.priradenie == 1 ? &turnover.ss : nullptr;
    // Checked before the mask is fetched below; the empty result leaves both numbers at -1.
    if (!symbol || !ypx.masky || ypx.maska < 0 || ypx.maska >= ypx.masky->pocet() || !decode)
        return {};
    return decode((*ypx.masky)[ypx.maska], *symbol);
}

std::vector<int> ownersOfFlat(const NajomnikList& owners, int flat)
{
    std::vector<int> found;
    for (int i = 0; i < owners.Count(); ++i)
        if (owners.Items(i)->cisloBytu == flat)
            found.push_back(i);
    return found;
}

// Narrows the flat-only result, so list order is kept. The values are indices and hold only while
// the list stays unchanged.
std::vector<int> ownersOfFlat(const NajomnikList& owners, int flat, int entrance)
{
    std::vector<int> found;
    for (int i : ownersOfFlat(owners, flat))
        if (owners.Items(i)->vchod == entrance)
            found.push_back(i);
    return found;
}

} // namespace statement
