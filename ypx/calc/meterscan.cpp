/*
 * Finds water items for owners and billing groups, turns meter readings into periods, and detects
 * serials that two flats have in common. The plain lookups scan the lists on each call, while
 * SharedSerials does its scanning once in the constructor and then answers find from two tables:
 * owner index to water item, and medium with serial to owner indexes. Both tables hold positions
 * in the lists, so the lists must stay alive and unchanged for as long as the object is used.
 */
#include "ypx/calc/meterscan.h"

#include "common/model/najomnik.h"
#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"

#include <QHash>
#include <map>
#include <utility>

namespace meterscan {

namespace {

// Each half keeps its full 32 bits, so two different pairs never give the same key: id 1 with
// idPor 2 becomes 0x100000002.
quint64 ownerKey(uint32_t id, uint32_t idPor)
{
    return (quint64(id) << 32) | quint64(idPor);
}

// The item's distinct serials of the medium, in order of their first reading.
QStringList metersOf(const VodaItems& item, int medium)
{
    QStringList serials;
    for (const TMeracStav& reading : item.stavy) {
        if (reading.medium == medium && !serials.contains(reading.cislo))
            serials.append(reading.cislo);
    }
    return serials;
}

} // namespace

int waterIndexOfOwner(int ownerIndex, const NajomnikList* owners, const VodaList_t* waterItems)
{
    if (!owners || !waterItems || ownerIndex < 0 || ownerIndex >= owners->Count() || waterItems->isEmpty())
        return -1;
    const Najomnik& owner = *owners->Items(ownerIndex);
    for (int i = 0; i < waterItems->Count(); ++i) {
        const VodaItems& item = *waterItems->Items(i);
        if (item.id == owner.id && item.idPor == owner.idPor)
            return i;
    }
    return -1;
}

int houseWaterIndex(const VodaList_t* waterItems, int fs)
{
    if (!waterItems)
        return -1;
    for (int i = 0; i < waterItems->Count(); ++i) {
        const VodaItems& item = *waterItems->Items(i);
        if (item.dom && item.fs == fs)
            return i;
    }
    return -1;
}

std::vector<TMeracVyuct> readingPeriods(const VodaItems& item, int medium)
{
    std::vector<TMeracVyuct> periods;
    for (const QString& serial : metersOf(item, medium)) {
        TMeracVyuct period;
        period.od = -1.0;
        period.do_ = -1.0;
        for (const TMeracStav& reading : item.stavy) {
            if (reading.cislo != serial)
                continue;
            // The first reading only opens a period. With whole-day readings on days 10, 40 and
            // 70, day 40 closes 10-40 and opens the next period at 40, and day 70 closes 40-70.
            if (period.od == -1.0)
                period.od = tdate::wholeDay(reading.datum);
            if (period.do_ == -1.0 && period.od < reading.datum) {
                period.do_ = tdate::wholeDay(reading.datum);
                period.cislo = reading.cislo;
                period.druh = reading.medium;
                period.spotreba = -1.0;
                period.naklady = -1.0;
            }
            if (period.od != -1.0 && period.do_ != -1.0) {
                periods.push_back(period);
                // The open period left after the last reading is never stored, so a meter read
                // only once, on a whole day, yields nothing.
                TMeracVyuct next;
                next.od = period.do_;
                next.do_ = -1.0;
                period = next;
            }
        }
    }
    return periods;
}

struct SharedSerials::Data {
    QHash<quint64, int> firstWaterItem;
    // (medium, serial) -> owner indexes having such a meter, ascending.
    std::map<std::pair<int, QString>, std::vector<int>> owners;
    std::vector<int> waterOfOwner;
};

SharedSerials::SharedSerials(const NajomnikList* owners, const VodaList_t* waterItems)
    : d(std::make_unique<Data>()), owners_(owners), waterItems_(waterItems)
{
    if (!owners || !waterItems)
        return;
    // Walking backwards lets the lowest index overwrite later duplicates of a key, which gives the
    // same first match as waterIndexOfOwner.
    for (int i = waterItems->Count() - 1; i >= 0; --i) {
        const VodaItems& item = *waterItems->Items(i);
        d->firstWaterItem.insert(ownerKey(item.id, item.idPor), i);
    }
    d->waterOfOwner.assign(std::size_t(owners->Count()), -1);
    for (int k = 0; k < owners->Count(); ++k) {
        const Najomnik& owner = *owners->Items(k);
        d->waterOfOwner[std::size_t(k)] = d->firstWaterItem.value(ownerKey(owner.id, owner.idPor), -1);
    }
    // With 5 owners and 3 water items only owners 0 to 2 are entered as holders of serials; owners
    // 3 and 4 can still ask through find.
    const int scanned = std::min(owners->Count(), waterItems->Count());
    for (int k = 0; k < scanned; ++k) {
        const int w = d->waterOfOwner[std::size_t(k)];
        if (w < 0)
            continue;
        for (int medium : {1, 2}) {
            for (const QString& serial : metersOf(*waterItems->Items(w), medium))
                d->owners[{medium, serial}].push_back(k);
        }
    }
}

// Defined here because unique_ptr needs the complete Data type to delete it.
SharedSerials::~SharedSerials() = default;

TExMerac SharedSerials::find(int ownerIndex) const
{
    TExMerac result;
    if (!owners_ || !waterItems_ || ownerIndex < 0 || ownerIndex >= owners_->Count())
        return result;
    // The guard above also covers a missing list, for which the constructor left this table empty.
    const int own = d->waterOfOwner[std::size_t(ownerIndex)];
    if (own < 0)
        return result;
    for (int medium : {1, 2}) {
        for (const QString& serial : metersOf(*waterItems_->Items(own), medium)) {
            const auto found = d->owners.find({medium, serial});
            if (found == d->owners.end())
                continue;
            for (int k : found->second) {
                // The flat is itself listed under its own serials, so it has to be passed over.
                if (k == ownerIndex)
                    continue;
                // Owners without a water item were never entered, so this index cannot be -1.
                const VodaItems& other = *waterItems_->Items(d->waterOfOwner[std::size_t(k)]);
                result.IDcislo = int32_t(other.id);
                result.IDpor = int32_t(other.idPor);
                result.typ = medium;
                return result;
            }
        }
    }
    return result;
}

} // namespace meterscan
