/*
 * Finds and deletes rows in an owner's two separate lists, ordinary and 13th payments; an index
 * from a find function fits only the list it searched, until that list changes.
 */
#include "kasor/ownerpayments.h"

#include "common/model/platba.h"

#include <vector>

namespace {

// No tolerance is applied: a row holding 0.1 + 0.2 is not found by 0.3.
int findRow(const std::vector<PlatbaLine>& rows, double datum, double suma)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].datum == datum && rows[i].suma == suma)
            return int(i);
    return -1;
}

const Platba* account(int najomnik, const PlatbaList& platby)
{
    // The null returned here becomes -1 in both find functions, the same as no match.
    if (najomnik < 0 || najomnik >= platby.Count())
        return nullptr;
    return platby.Items(najomnik);
}

} // namespace

int findPlatbaOsUcet(int najomnik, double datum, double suma, const PlatbaList& platby)
{
    const Platba* p = account(najomnik, platby);
    return p ? findRow(p->platby, datum, suma) : -1;
}

int find13PlatbaOsUcet(int najomnik, double datum, double suma, const PlatbaList& platby)
{
    const Platba* p = account(najomnik, platby);
    return p ? findRow(p->platby13, datum, suma) : -1;
}

bool DelPlatbaOsUcet(int najomnik, int riadok, int rezim, PlatbaList& platby)
{
    if (najomnik < 0 || najomnik >= platby.Count())
        return false;
    // Must precede the flag below, which would treat a mode such as 102 as ordinary payments.
    if (rezim != platbaosucet::kPlatby && rezim != platbaosucet::kPlatby13)
        return false;
    Platba& p = *platby.Items(najomnik);
    const bool thirteenth = rezim == platbaosucet::kPlatby13;
    std::vector<PlatbaLine>& rows = thirteenth ? p.platby13 : p.platby;
    if (riadok < 0 || riadok >= int(rows.size()))
        return false;
    // Later rows move down: after erasing row 1, the former row 2 is row 1.
    rows.erase(rows.begin() + riadok);
    // The counts follow the rows.
    if (thirteenth)
        p.setPlatby13(std::move(rows));
    else
        p.setPlatby(std::move(rows));
    return true;
}
