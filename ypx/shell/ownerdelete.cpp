/*
 * Removes an owner from all the parallel lists of the model, or makes a moved-out owner current
 * again. deleteOwner clears dependent records while the owner still stands at his index, then
 * closes the gap in the lists and may hand the flat to a predecessor found by earlierOwnerOf. Both
 * ways back to registered write the same end-date marker that registered() tests, then have that
 * owner's penalties recomputed.
 */
#include "ypx/shell/ownerdelete.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/najomnik.h"
#include "common/time/tdatetime.h"
#include "common/model/penaltyrecords.h"
#include "ypx/calc/listmaintenance.h"
#include "ypx/model/ownerpenalties.h"

namespace {

bool registered(const Najomnik& o)
{
    // A moving-out date whose whole day is -1 stands for no moving-out at all.
    return tdate::wholeDay(o.odhlasenyK) == -1;
}

void removePenaltyCases(YpxModel& model, const Najomnik& owner)
{
    if (model.omeskList)
        model.omeskList->DeleteOwner(owner.id, owner.idPor);
}

// The most recent earlier owner of the flat, when none of its owners is
// registered; -1 otherwise.
int earlierOwnerOf(const NajomnikList& owners, int vchod, int cisloBytu)
{
    int chosen = -1;
    double latest = 0.0;
    for (int i = 0; i < owners.Count(); ++i) {
        const Najomnik& o = *owners.Items(i);
        if (o.vchod != vchod || o.cisloBytu != cisloBytu)
            continue;
        if (registered(o))
            return -1;
        // The strict comparison keeps the lower index on equal dates: moving-in days 100, 300, 300
        // at indexes 2, 5, 7 give 5. A date of 0 or less is not chosen.
        if (o.prihlasenyOd > latest) {
            latest = o.prihlasenyOd;
            chosen = i;
        }
    }
    return chosen;
}

} // namespace

OwnerDeletion deleteOwner(YpxModel& model, int index)
{
    OwnerDeletion result;
    NajomnikList& owners = model.NajomniciList;
    // The lists must agree before anything of the owner is deleted.
    if (index >= 0 && index < owners.Count() && owners.Items(index)->pozicia == index
        && index < model.PlatbyList.Count() && index < model.KurenieList.Count()) {
        const Najomnik& owner = *owners.Items(index);
        // Copied now because the reference to the owner must not be used after owners.Delete.
        const bool wasRegistered = registered(owner);
        const int vchod = owner.vchod;
        const int cisloBytu = owner.cisloBytu;

        DelSelectPredpis(index, &owners, &model.PredpisyList);
        DelSelectVyuct(index, &owners, &model.VyuctovaniaList, &model.SpDomuList);
        removePenaltyCases(model, owner);
        model.PlatbyList.Delete(index);
        model.KurenieList.Delete(index);
        owners.Delete(index);
        // Positions must equal indexes again, or the check above would refuse the next deletion.
        for (int i = index; i < owners.Count(); ++i)
            owners.Items(i)->pozicia = i;
        // The working set follows its owner: deleting index 3 turns 5 into 4, and deleting 5
        // itself leaves -1.
        if (model.najomnik.index == index)
            model.najomnik.index = -1;
        else if (model.najomnik.index > index)
            --model.najomnik.index;
        result.removed = true;

        if (wasRegistered) {
            // Searched after the removal, so the result is an index into the shortened list.
            result.reRegistered = earlierOwnerOf(owners, vchod, cisloBytu);
            if (result.reRegistered >= 0) {
                owners.Items(result.reRegistered)->odhlasenyK = -1.0;
                recomputeOwnerPenalties(model, result.reRegistered);
            }
        }
    }
    recountHouseAreas(model);
    return result;
}

void recountHouseAreas(YpxModel& model)
{
    const auto [cp, up] = CountPlochaDomu(&model.NajomniciList, model.ypx.rok);
    model.ypx.plochaCP = cp;
    model.ypx.plochaUP = up;
}

ReRegistration reRegisterOwner(YpxModel& model, int index)
{
    NajomnikList& owners = model.NajomniciList;
    if (index < 0 || index >= owners.Count())
        return ReRegistration::NoOwner;
    Najomnik& owner = *owners.Items(index);
    for (int i = 0; i < owners.Count(); ++i)
        if (owners.Items(i)->id == owner.id && registered(*owners.Items(i)))
            return ReRegistration::Refused;
    owner.odhlasenyK = -1.0;
    recomputeOwnerPenalties(model, index);
    return ReRegistration::Done;
}
