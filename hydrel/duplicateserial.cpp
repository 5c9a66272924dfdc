#include "hydrel/duplicateserial.h"

#include "common/model/najomnik.h"
#include "common/model/vodaitems.h"
#include "hydrel/meterlists.h"
#include "hydrel/meterlookup.h"

#include <cstdint>

namespace {

constexpr int kMedia[] = {1, 2};

} // namespace

TExMeracIndex::TExMeracIndex(const VodaList_t& voda, const NajomnikList& najomnici)
    : voda_(voda), najomnici_(najomnici)
{
    vodaOfOwner_ = waterItemOfEachOwner(najomnici, voda);
    // Every owner's meters, not only those of the owners whose index is
    // below the number of water items: with more owners than water items
    // (owners whose flat has no water item) a serial shared with a flat
    // farther down the list would go unnoticed, and both flats would be
    // billed for the same meter.
    // A flat has a few meters of each medium.
    owners_.reserve(qsizetype(najomnici.Count()) * 4);
    for (int k = 0; k < najomnici.Count(); ++k) {
        const int index = vodaOfOwner_[std::size_t(k)];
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
