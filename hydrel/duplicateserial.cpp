#include "hydrel/duplicateserial.h"

#include "common/model/najomnik.h"
#include "common/model/vodaitems.h"
#include "hydrel/meterlists.h"

#include <cstdint>

namespace {

constexpr int kMedia[] = {1, 2};

uint64_t ownerKey(uint32_t id, uint32_t idPor) { return (uint64_t(id) << 32) | idPor; }

} // namespace

TExMeracIndex::TExMeracIndex(const VodaList_t& voda, const NajomnikList& najomnici)
    : voda_(voda), najomnici_(najomnici)
{
    // The first water item of each key, as the index lookup finds it.
    QHash<uint64_t, int> firstItem;
    firstItem.reserve(voda.Count());
    for (int i = 0; i < voda.Count(); ++i) {
        const uint64_t key = ownerKey(voda.Items(i)->id, voda.Items(i)->idPor);
        if (!firstItem.contains(key))
            firstItem.insert(key, i);
    }

    vodaOfOwner_.assign(std::size_t(najomnici.Count()), -1);
    // A flat has a few meters of each medium.
    owners_.reserve(qsizetype(najomnici.Count()) * 4);
    for (int k = 0; k < najomnici.Count(); ++k) {
        const Najomnik* naj = najomnici.Items(k);
        const int index = firstItem.value(ownerKey(naj->id, naj->idPor), -1);
        vodaOfOwner_[std::size_t(k)] = index;
        if (index < 0)
            continue;
        for (int medium : kMedia)
            for (const auto& meter : meracList(*voda.Items(index), medium, false))
                owners_[{medium, meter.cislo}].push_back(k);
    }
}

TExMerac TExMeracIndex::test(int najIndex) const
{
    TExMerac result;
    if (najIndex < 0 || najIndex >= int(vodaOfOwner_.size()) || vodaOfOwner_[std::size_t(najIndex)] < 0)
        return result;
    const VodaItems& own = *voda_.Items(vodaOfOwner_[std::size_t(najIndex)]);
    for (int medium : kMedia) {
        for (const auto& meter : meracList(own, medium, false)) {
            const auto found = owners_.constFind({medium, meter.cislo});
            if (found == owners_.cend())
                continue;
            for (int k : *found) {
                if (k == najIndex)
                    continue;
                const VodaItems& other = *voda_.Items(vodaOfOwner_[std::size_t(k)]);
                result.IDcislo = int32_t(other.id);
                result.IDpor = int32_t(other.idPor);
                result.typ = medium;
                return result;
            }
        }
    }
    return result;
}

TExMerac TestExMerac(int najIndex, const VodaList_t& voda, const NajomnikList& najomnici)
{
    if (najIndex < 0)
        return {};
    return TExMeracIndex(voda, najomnici).test(najIndex);
}
