/*
 * Brings penalty cases up to date after a change, either by removing one owner's cases and
 * computing them again into the same list, or in one pass over the whole model.
 */
#include "ypx/model/ownerpenalties.h"

#include "ypx/model/derivedfigures.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "penvo/calculatepenale.h"
#include "common/model/penaltyrecords.h"

#include <memory>

void recomputeOwnerPenalties(YpxModel& model, int ownerIndex)
{
    if (ownerIndex < 0 || ownerIndex >= model.NajomniciList.Count() || !model.ypx.poplatky)
        return;
    // The list is dereferenced below, so a model that came without one gets an empty list first.
    if (!model.omeskList)
        model.omeskList = std::make_shared<TOmeskList>();
    if (!model.omesk)
        model.omesk = std::make_shared<TPoplatkyOmesk>();
    const Najomnik& owner = *model.NajomniciList.Items(ownerIndex);
    TOmeskList& cases = *model.omeskList;
    cases.DeleteOwner(owner.id, owner.idPor);
    CalculatePenale(ownerIndex, TObdobieDat{}, &model.NajomniciList, model.ypx, &model.PlatbyList,
                    &model.PredpisyList, &model.VyuctovaniaList, cases, model.omesk.get(), model.plText,
                    model.plText2);
}

void recomputeAllOwnersPenalties(YpxModel& model)
{
    if (model.ypx.poplatky)
        computeAllPenalties(model);
}
