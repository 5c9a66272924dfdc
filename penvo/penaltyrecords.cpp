/*
 * Stores penalty cases, penalty rules and owners' discount periods in plain vectors, and counts
 * the cases or periods that belong to one owner. The three lists share one bounds-checked
 * deletion, and both counts share one key comparison. Entries are found by scanning, so a count
 * takes time in proportion to the whole list.
 */
#include "penvo/penaltyrecords.h"

#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/time/tdatetime.h"

#include <cmath>

namespace {

// An index outside the list is ignored. Entries behind the deleted one move down by one, so a loop
// that deletes by index must run from the end.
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
    return unsigned(caseIDcislo) == IDcislo && unsigned(caseIDpor) == IDpor;
}

} // namespace

int TEvPoplOmesk::days() const
{
    // An open case stores its end day negated, hence the absolute value: Vyrovnane -45010 and
    // DatumOd 45000 give 10 days.
    return tdate::wholeDay(std::fabs(Vyrovnane)) - tdate::wholeDay(DatumOd);
}

void TOmeskList::Add(TEvPoplOmesk item) { items_.push_back(item); }
void TOmeskList::Delete(int index) { eraseAt(items_, index); }
// Swapping with an empty temporary also releases the memory, which clear() would keep.
void TOmeskList::ClearAll() { std::vector<TEvPoplOmesk>().swap(items_); }

void TPoplatkyOmesk::AddDefNastavenie(TDefOmesk rule) { rules_.push_back(rule); }
void TPoplatkyOmesk::DeleteDefNastavenie(int index) { eraseAt(rules_, index); }
void TPoplatkyOmesk::ClearDefNastavenie() { std::vector<TDefOmesk>().swap(rules_); }

void TPoplatkyOmesk::AddNajNastav(TNajOmesk discount) { discounts_.push_back(discount); }
void TPoplatkyOmesk::DeleteNajNastav(int index) { eraseAt(discounts_, index); }
void TPoplatkyOmesk::ClearNajNastav() { std::vector<TNajOmesk>().swap(discounts_); }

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

// Looks up the owner's key by list position; an index without an owner counts 0.
int CountOmesk(int ownerIndex, const OwningList<Najomnik>* owners, const TOmeskList* cases)
{
    if (!owners || ownerIndex < 0 || ownerIndex >= owners->Count())
        return 0;
    const Najomnik& owner = *owners->Items(ownerIndex);
    return CountOmesk(owner.id, owner.idPor, cases);
}

// Periods for prescriptions and for billings are counted together; missing settings count as none.
int CountNajSetup(unsigned IDcislo, unsigned IDpor, const TPoplatkyOmesk* settings)
{
    if (!settings)
        return 0;
    int count = 0;
    for (int i = 0; i < settings->NajCount(); ++i) {
        const TNajOmesk& d = settings->NajNastav(i);
        if (sameOwner(d.IDcislo, d.IDpor, IDcislo, IDpor))
            ++count;
    }
    return count;
}
