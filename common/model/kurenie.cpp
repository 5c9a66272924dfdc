/*
 * Adds and clears heating read-off groups, keeping pocetSkupin equal to the vector's size.
 */
#include "common/model/kurenie.h"

void Kurenie::AddKGroup(int32_t kluc)
{
    KGroup group;
    group.kluc = kluc;
    skupiny.push_back(std::move(group));
    pocetSkupin = int32_t(skupiny.size());
}

void Kurenie::ClearKGroups()
{
    skupiny.clear();
    pocetSkupin = 0;
}
