/*
 * Finds which water or heating item belongs to an owner or a house by matching the key pair id and
 * idPor, or the house flag and fs. Single lookups scan the list and give the first match or -1,
 * while waterItemOfEachOwner resolves all owners through one hash with the same result. The
 * counting functions at the end tally an item's billing rows by kind. Nothing is kept between
 * calls.
 */
#include "hydrel/meterlookup.h"

#include "common/model/kurenie.h"
#include "common/model/najomnik.h"
#include "common/model/vodaitems.h"

#include <QHash>

namespace {

template <typename Item>
int findByKey(const OwningList<Item>& list, uint32_t id, uint32_t idPor)
{
    for (int i = 0; i < list.Count(); ++i)
        if (list.Items(i)->id == id && list.Items(i)->idPor == idPor)
            return i;
    return -1;
}

template <typename Item>
int findForOwner(int najIndex, const NajomnikList& najomnici, const OwningList<Item>& list)
{
    // The range check comes first because the owner is fetched and dereferenced right after it.
    if (najIndex < 0 || najIndex >= najomnici.Count() || list.isEmpty())
        return -1;
    const Najomnik* naj = najomnici.Items(najIndex);
    return findByKey(list, naj->id, naj->idPor);
}

} // namespace

int RetVodaIndex(int najIndex, const NajomnikList& najomnici, const VodaList_t& voda)
{
    return findForOwner(najIndex, najomnici, voda);
}

std::vector<int> waterItemOfEachOwner(const NajomnikList& najomnici, const VodaList_t& voda)
{
    // The id fills the upper 32 bits and idPor the lower, so different pairs cannot collide: 2 and
    // 5 give 8589934597.
    const auto key = [](uint32_t id, uint32_t idPor) { return (quint64(id) << 32) | idPor; };
    // Walked from the end, the first item of a key is the one kept.
    QHash<quint64, int> first;
    for (int i = voda.Count() - 1; i >= 0; --i)
        first.insert(key(voda.Items(i)->id, voda.Items(i)->idPor), i);
    std::vector<int> result;
    result.reserve(std::size_t(najomnici.Count()));
    // Owners without an item get -1 and not a gap, so positions match owner indexes.
    for (const auto& owner : najomnici)
        result.push_back(first.value(key(owner->id, owner->idPor), -1));
    return result;
}

int getKurenieIndex(int najIndex, const NajomnikList& najomnici, const KurenieList_t& kurenie)
{
    return findForOwner(najIndex, najomnici, kurenie);
}

int getVodaIndexByNajID(uint32_t idCislo, uint32_t idPor, const NajomnikList& najomnici,
                        const VodaList_t& voda)
{
    // Only the owner's existence matters here; a water item whose key has no owner is not
    // returned.
    const int owner = [&] {
        for (int i = 0; i < najomnici.Count(); ++i)
            if (najomnici.Items(i)->id == idCislo && najomnici.Items(i)->idPor == idPor)
                return i;
        return -1;
    }();
    if (owner < 0 || voda.isEmpty())
        return -1;
    return findByKey(voda, idCislo, idPor);
}

int getVodaDomIndex(const VodaList_t& voda, int fs)
{
    for (int i = 0; i < voda.Count(); ++i)
        if (voda.Items(i)->dom && voda.Items(i)->fs == fs)
            return i;
    return -1;
}

TMeracCount CountDouctSVTV(int vodaIndex, const VodaList_t* voda, int odberMiesto,
                           const VodaItems* item)
{
    TMeracCount count;
    // A non-negative index with a list overrides the item passed in; past the end it yields zero
    // counts.
    if (vodaIndex >= 0 && voda)
        item = vodaIndex < voda->Count() ? voda->Items(vodaIndex) : nullptr;
    if (!item)
        return count;
    for (const auto& row : item->vyuct) {
        // Passing -1 counts the rows of every odberMiesto.
        if (odberMiesto != -1 && row.odberMiesto != odberMiesto)
            continue;
        if (row.druh == 10 || row.druh == 11)
            ++count.pocetSV;
        else if (row.druh == 20 || row.druh == 21)
            ++count.pocetTV;
    }
    return count;
}

int CountVyuct(int vodaIndex, const VodaList_t& voda)
{
    if (vodaIndex < 0 || vodaIndex >= voda.Count())
        return 0;
    int count = 0;
    for (const auto& row : voda.Items(vodaIndex)->vyuct)
        if (row.druh == 1 || row.druh == 2)
            ++count;
    return count;
}
