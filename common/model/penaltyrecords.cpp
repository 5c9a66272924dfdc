/*
 * Keeps the delay cases, penalty rules and discount periods, and counts cases and discounts per
 * owner. An owner is the pair IDcislo and IDpor, compared as unsigned. Cases are found by scanning
 * their list, discounts through a map from owner to positions in the discount vector. That map
 * must change whenever the vector does: adding appends to both, deleting rebuilds the map.
 */
#include "common/model/penaltyrecords.h"

#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/time/tdatetime.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

template <typename T>
void eraseAt(std::vector<T>& items, int index)
{
    if (index < 0 || index >= int(items.size()))
        return;
    items.erase(items.begin() + index);
}

// Case keys are stored signed while owner keys are unsigned: compare them as
// the unsigned values both describe.
bool sameOwner(int caseIDcislo, int caseIDpor, unsigned IDcislo, unsigned IDpor)
{
    // A stored -1 matches the owner key 4294967295.
    return unsigned(caseIDcislo) == IDcislo && unsigned(caseIDpor) == IDpor;
}

uint64_t ownerKey(unsigned IDcislo, unsigned IDpor)
{
    // IDcislo 2 with IDpor 3 gives 0x200000003. The cast must come before the shift, since
    // shifting a 32-bit value by 32 is undefined.
    return (uint64_t(IDcislo) << 32) | IDpor;
}

} // namespace

int TEvPoplOmesk::days() const
{
    // An open case holds its day negated, so the magnitude is used: DatumOd 45000 and Vyrovnane
    // -45010 give 10 days.
    return tdate::wholeDay(std::fabs(Vyrovnane)) - tdate::wholeDay(DatumOd);
}

void TOmeskList::Add(TEvPoplOmesk item) { items_.push_back(std::move(item)); }
void TOmeskList::Delete(int index) { eraseAt(items_, index); }
void TOmeskList::DeleteOwner(unsigned IDcislo, unsigned IDpor)
{
    std::erase_if(items_, [&](const TEvPoplOmesk& c) { return sameOwner(c.IDcislo, c.IDpor, IDcislo, IDpor); });
}
// Swapping with an empty vector also gives up the memory, which clear() would keep.
void TOmeskList::ClearAll() { std::vector<TEvPoplOmesk>().swap(items_); }
// A negative count becomes 0; cast directly it would turn into a huge size and make reserve throw.
void TOmeskList::Reserve(int count) { items_.reserve(std::size_t(std::max(count, 0))); }

void TPoplatkyOmesk::AddDefNastavenie(TDefOmesk rule) { rules_.push_back(rule); }
void TPoplatkyOmesk::DeleteDefNastavenie(int index) { eraseAt(rules_, index); }
void TPoplatkyOmesk::ClearDefNastavenie() { std::vector<TDefOmesk>().swap(rules_); }

void TPoplatkyOmesk::AddNajNastav(TNajOmesk discount)
{
    // This must run before the push_back below, while the size still equals the position the new
    // discount will get.
    discountsByOwner_[ownerKey(unsigned(discount.IDcislo), unsigned(discount.IDpor))].push_back(
        int(discounts_.size()));
    discounts_.push_back(discount);
}

void TPoplatkyOmesk::DeleteNajNastav(int index)
{
    eraseAt(discounts_, index);
    // Erasing moves the later discounts down by one, so after deleting index 1 the old index 2 is
    // 1 and the stored positions no longer fit.
    indexDiscounts();
}

void TPoplatkyOmesk::ClearNajNastav()
{
    std::vector<TNajOmesk>().swap(discounts_);
    discountsByOwner_.clear();
}

void TPoplatkyOmesk::indexDiscounts()
{
    discountsByOwner_.clear();
    for (std::size_t i = 0; i < discounts_.size(); ++i) {
        const TNajOmesk& d = discounts_[i];
        discountsByOwner_[ownerKey(unsigned(d.IDcislo), unsigned(d.IDpor))].push_back(int(i));
    }
}

const std::vector<int>& TPoplatkyOmesk::NajIndexes(unsigned IDcislo, unsigned IDpor) const
{
    // The shared empty vector lets an owner without discounts get a valid reference. Other
    // references point into the map and must not be kept across a deletion or clearing of
    // discounts.
    static const std::vector<int> none;
    const auto it = discountsByOwner_.find(ownerKey(IDcislo, IDpor));
    return it == discountsByOwner_.end() ? none : it->second;
}

int CountOmesk(unsigned IDcislo, unsigned IDpor, const TOmeskList* cases)
{
    if (!cases)
        return 0;
    int count = 0;
    for (const TEvPoplOmesk& c : *cases)
        if (sameOwner(c.IDcislo, c.IDpor, IDcislo, IDpor))
            ++count;
    return count;
}

int CountOmesk(int ownerIndex, const OwningList<Najomnik>* owners, const TOmeskList* cases)
{
    if (!owners || ownerIndex < 0 || ownerIndex >= owners->Count())
        return 0;
    const Najomnik& owner = *owners->Items(ownerIndex);
    return CountOmesk(owner.id, owner.idPor, cases);
}

int CountNajSetup(unsigned IDcislo, unsigned IDpor, const TPoplatkyOmesk* settings)
{
    if (!settings)
        return 0;
    return int(settings->NajIndexes(IDcislo, IDpor).size());
}
