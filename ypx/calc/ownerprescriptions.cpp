#include "ypx/calc/ownerprescriptions.h"

#include "common/model/najomnik.h"
#include "ypx/calc/oplexbridge.h"

PredpisIndexList ownerPredpisList(const Najomnik& owner, const OwningList<Predpis>* prescriptions)
{
    return oplexbridge::ownerPredpisList(owner.id, owner.idPor, owner.odhlasenyK, prescriptions);
}
