/*
 * Brings stored billings back in line with the prescriptions: one function does it for a single
 * owner's billing, the other for the house record of a date. Both collect the prescribed groups
 * and items into a union, copy the stored groups into a work object, add what the union has and
 * the copy lacks, and then drop what the union no longer holds. The result replaces the old record
 * in its list through Delete and Add, so list indexes taken before a call should not be reused
 * after it. When no record matches the date, nothing is changed.
 */
#include "ypx/calc/billingadjust.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/time/tdatetime.h"
#include "oplex/billinghelpers.h"
#include "oplex/oplex.h"
#include "ypx/calc/billingwork.h"
#include "ypx/calc/calctrace.h"
#include "ypx/calc/ownerprescriptions.h"

#include <memory>
#include <set>
#include <tuple>

using namespace billingwork;

namespace {

// The owner's prescriptions in force in the data year that have groups.
std::vector<const Predpis*> takingPart(const Najomnik& owner, const PredpisList* prescriptions, int year,
                                       const OwnerPredpisIndex& index)
{
    // The filtered list carries its length in element 0 and its entries from element 1 on. The
    // caller must pass prescriptions that are not null.
    std::vector<const Predpis*> result;
    const PredpisIndexList list = filterPredpisRok(year, index.listFor(owner), prescriptions);
    for (int k = 1; k <= list[0]; ++k) {
        const Predpis* prescription = prescriptions->Items(list[std::size_t(k)]);
        if (tdate::yearOf(prescription->datum) <= year && !prescription->skupiny.empty())
            result.push_back(prescription);
    }
    return result;
}

// Appends the item to the group of that name, or to the last group.
void addToGroup(TPredpis& work, const QString& groupName, const PolozkaPredpisu& item)
{
    // Both callers add the union's groups to the work object before any item, so that the name can
    // be found here; the last group is only the fallback.
    int target = groupNamed(work.skupiny, groupName);
    if (target == -1)
        target = int(work.skupiny.size()) - 1;
    work.AddPolozka(target, item);
}

// Amounts are left out of the comparison on purpose of identity: an item whose prescribed amount
// alone has changed still matches, and the stored item is kept with its own figures.
bool sameBillingItem(const PolozkaPredpisu& a, const PolozkaPredpisu& b)
{
    return a.nazov == b.nazov && a.typ == b.typ && a.mj == b.mj && a.fs == b.fs;
}

// A house item stands for prescription items of its unit modulo 100.
bool sameHouseItem(const PolozkaPredpisu& fromUnion, const PolozkaPredpisu& house)
{
    // The order of the arguments matters, as only the house side is reduced: a house unit of 105
    // matches a prescription unit of 5, but not the other way round.
    return fromUnion.nazov == house.nazov && fromUnion.typ == house.typ && fromUnion.fs == house.fs
           && fromUnion.mj == house.mj % 100;
}

} // namespace

QString mimoriadnePolozky()
{
    return QStringLiteral("Mimoriadne položky");
}

void porovnajUpravVyuct(int iNaj, double dDate, const QString& extraGroup, const NajomnikList* owners,
                        const PredpisList* prescriptions, PredpisList* billings, const TYpx& ypx)
{
    CALC_TRACE("porovnajUpravVyuct", "(iNaj:%d, dDate:%f)", iNaj, dDate);
    if (!owners || !billings || iNaj < 0 || iNaj >= owners->Count())
        return;
    const Najomnik& owner = *owners->Items(iNaj);

    TPredpis unionWork;
    // Without prescriptions the union stays empty, and the passes below then strip the billing
    // down to the extra group.
    if (prescriptions) {
        const OwnerPredpisIndex index(prescriptions);
        mergePrescriptions(unionWork, takingPart(owner, prescriptions, ypx.rok, index));
    }

    const int index = RetVyuctIndex(iNaj, dDate, owners, billings);
    if (index == -1)
        return;
    const Predpis& old = *billings->Items(index);
    TPredpis work;
    work.skupiny = old.skupiny;
    work.skupinyPocet = old.skupinyPocet;

    for (const Group& group : unionWork.skupiny)
        addGroupOnce(work, group.nazov);
    for (const Group& group : unionWork.skupiny)
        for (const PolozkaPredpisu& item : group.polozky) {
            bool present = false;
            for (const Group& own : work.skupiny) {
                // An item in the extra group does not count as present, so a prescribed item with
                // the same identity is still added to its regular group.
                if (own.nazov == extraGroup)
                    continue;
                for (const PolozkaPredpisu& candidate : own.polozky)
                    present = present || sameBillingItem(candidate, item);
            }
            if (!present)
                addToGroup(work, group.nazov, item);
        }
    // The extraordinary items are the wizard's own: they stay whatever the
    // prescriptions hold, also when these hold nothing at all.
    for (int g = int(work.skupiny.size()) - 1; g >= 0; --g) {
        Group& group = work.skupiny[std::size_t(g)];
        if (group.nazov == extraGroup)
            continue;
        // Runs from the end because DelPolozka moves the later items down; going forward would
        // skip the item after each deleted one.
        for (int i = int(group.polozky.size()) - 1; i >= 0; --i) {
            bool stays = false;
            for (const Group& fromUnion : unionWork.skupiny)
                for (const PolozkaPredpisu& item : fromUnion.polozky)
                    stays = stays || sameBillingItem(item, group.polozky[std::size_t(i)]);
            if (!stays)
                work.DelPolozka(g, i);
        }
    }
    for (int g = int(work.skupiny.size()) - 1; g >= 0; --g) {
        const QString& name = work.skupiny[std::size_t(g)].nazov;
        if (name != extraGroup && groupNamed(unionWork.skupiny, name) == -1)
            work.DelGroup(g);
    }

    // Starts from a full copy, so the fields not set below keep their old values, while the meter
    // data and both sums are cleared. The copy must be made before Delete, because old refers to
    // the element inside the list.
    auto adjusted = std::make_unique<Predpis>(old);
    adjusted->skupiny = work.skupiny;
    adjusted->skupinyPocet = int32_t(adjusted->skupiny.size());
    adjusted->setMeracVyuct({});
    adjusted->sumaA = 0.0;
    adjusted->sumaB = 0.0;
    billings->Delete(index);
    billings->Add(std::move(adjusted));
}

void porovnajUpravSpDomu(double dDate, const NajomnikList* owners, const PredpisList* prescriptions,
                         SpDomuList_t* houseRecords, const TYpx& ypx, const std::function<void()>& step)
{
    CALC_TRACE("porovnajUpravSpDomu", "(dDate:%f)", dDate);
    auto advance = [&step] {
        // An empty std::function throws when called, hence the test. With 40 owners the step runs
        // 40 times in the loop and 5 times afterwards, or just 40 times when no house record is
        // found.
        if (step)
            step();
    };
    TPredpis unionWork;
    if (owners) {
        const OwnerPredpisIndex index(prescriptions);
        // Every owner adds his items; the same item (group, name, codes,
        // billing group) from a later owner would change nothing.
        std::set<std::tuple<QString, QString, int, int, int>> seen;
        for (const auto& owner : *owners) {
            if (prescriptions) {
                const std::vector<const Predpis*> taking = takingPart(*owner, prescriptions, ypx.rok, index);
                // All group names go in before the items, so the lookup of the target below finds
                // each item's group.
                for (const Predpis* prescription : taking)
                    for (const Group& group : prescription->skupiny)
                        addGroupOnce(unionWork, group.nazov);
                for (const Predpis* prescription : taking)
                    for (const Group& group : prescription->skupiny) {
                        const int target = groupNamed(unionWork.skupiny, group.nazov);
                        for (std::size_t k = 0; k < group.polozky.size(); ++k) {
                            const PolozkaPredpisu& source = group.polozky[k];
                            // The insertion both tests and records the key, so the first owner's
                            // version of an item wins. The type is tested first, which keeps
                            // disabled items out of the set. As the group name is part of the key,
                            // an item prescribed in two groups enters the union twice.
                            if (isDisableForFaktur(source.typ)
                                || !seen.insert({group.nazov, source.nazov, source.typ, source.mj, source.fs}).second)
                                continue;
                            unionWork.AddPolozka(target, newItem(source, int(k), 12));
                        }
                    }
            }
            advance();
        }
    }

    // Looked up only after the union is built, so the step has already run for each owner even if
    // there is nothing to adjust.
    const int index = houseRecords ? RetSpDomuIndex(dDate, houseRecords) : -1;
    if (index == -1)
        return;
    const VSpDomu& old = *houseRecords->Items(index);
    TPredpis work;
    work.skupiny = old.skupiny;
    work.skupinyPocet = int32_t(work.skupiny.size());
    advance();

    for (const Group& group : unionWork.skupiny)
        addGroupOnce(work, group.nazov);
    advance();

    for (const Group& group : unionWork.skupiny)
        for (const PolozkaPredpisu& item : group.polozky) {
            // No group is exempt here, unlike in the owner's billing: the house record has no
            // extra group to protect.
            bool present = false;
            for (const Group& own : work.skupiny)
                for (const PolozkaPredpisu& candidate : own.polozky)
                    present = present || sameHouseItem(item, candidate);
            if (!present)
                addToGroup(work, group.nazov, item);
        }
    advance();

    for (int g = int(work.skupiny.size()) - 1; g >= 0; --g) {
        Group& group = work.skupiny[std::size_t(g)];
        for (int i = int(group.polozky.size()) - 1; i >= 0; --i) {
            bool stays = false;
            for (const Group& fromUnion : unionWork.skupiny)
                for (const PolozkaPredpisu& item : fromUnion.polozky)
                    stays = stays || sameHouseItem(item, group.polozky[std::size_t(i)]);
            if (!stays)
                work.DelPolozka(g, i);
        }
    }
    advance();

    for (int g = int(work.skupiny.size()) - 1; g >= 0; --g)
        if (groupNamed(unionWork.skupiny, work.skupiny[std::size_t(g)].nazov) == -1)
            work.DelGroup(g);

    // An item stays in the first group that holds it.
    for (std::size_t g = 0; g < work.skupiny.size(); ++g) {
        for (int i = int(work.skupiny[g].polozky.size()) - 1; i >= 0; --i) {
            const PolozkaPredpisu item = work.skupiny[g].polozky[std::size_t(i)];
            // Example: an item held by groups 0 and 2 is met first at g = 0 and deleted from group
            // 2. Duplicates inside one group are not touched, since a group is never compared with
            // itself. Units are compared in full here, so 105 and 5 count as two different items.
            for (std::size_t h = 0; h < work.skupiny.size(); ++h) {
                if (h == g)
                    continue;
                Group& other = work.skupiny[h];
                for (int j = int(other.polozky.size()) - 1; j >= 0; --j) {
                    const PolozkaPredpisu& candidate = other.polozky[std::size_t(j)];
                    if (candidate.nazov == item.nazov && candidate.typ == item.typ && candidate.mj == item.mj
                        && candidate.fs == item.fs)
                        other.DelPolozka(j);
                }
            }
        }
    }
    work.ZoradPolozky(1);
    advance();

    // Unlike the owner's billing, this record is built new: only the date and the groups are
    // carried over, and other fields start from their defaults. Both are taken from the old record
    // before Delete removes it.
    auto adjusted = std::make_unique<VSpDomu>();
    adjusted->datum = old.datum;
    adjusted->skupiny = work.skupiny;
    adjusted->skupinyPocet = int32_t(adjusted->skupiny.size());
    houseRecords->Delete(index);
    houseRecords->Add(std::move(adjusted));
}
