/*
 * Looks up an index and returns a pointer into ypx.adresy, valid while that vector is unchanged.
 */
#include "printout/billingaddress.h"

#include "common/model/typx.h"

const TAdresa* billingAddress(int adresaId, const TYpx& ypx)
{
    int index = -1;
    // A failed lookup by id does not try the defaults.
    if (adresaId != -1)
        index = ypx.getAdresaIndex(adresaId);
    else
        for (int kind : {1, 2, 0}) {
            index = ypx.getDefAdresaIndex(kind);
            if (index >= 0)
                break;
        }
    if (index < 0 || index >= int(ypx.adresy.size()))
        return nullptr;
    return &ypx.adresy[size_t(index)];
}
