#include "ypx/calc/ownerprescriptions.h"

#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/model/predpis.h"
#include "common/model/predpisorder.h"
#include "common/time/tdatetime.h"

namespace {
quint64 ownerKey(uint32_t id, uint32_t idPor)
{
    return (quint64(id) << 32) | quint64(idPor);
}
} // namespace

// The family helper library's RetCountPredpis and getAllPredpis, by the rule
// of its RetLastPredpis: prescriptions valid from no later than the owner's
// move-out day; all of them while the owner lives there (-1.0).
PredpisIndexList ownerPredpisList(const Najomnik& owner, const OwningList<Predpis>* prescriptions)
{
    PredpisIndexList result{0};
    if (!prescriptions)
        return result;
    const bool limited = owner.odhlasenyK > 0.0;
    for (int i = 0; i < prescriptions->Count(); ++i) {
        const Predpis& prescription = *prescriptions->Items(i);
        if (prescription.id != owner.id || prescription.idPor != owner.idPor)
            continue;
        if (limited && tdate::compareDays(prescription.datum, owner.odhlasenyK) > 0)
            continue;
        result.push_back(i);
    }
    result[0] = int(result.size()) - 1;
    // The walks over an owner's list let each prescription rule the months
    // from its valid-from day on.
    predpisorder::sortByValidFrom(result.begin() + 1, result.end(), *prescriptions);
    return result;
}

OwnerPredpisIndex::OwnerPredpisIndex(const OwningList<Predpis>* prescriptions) : prescriptions_(prescriptions)
{
    if (!prescriptions)
        return;
    for (int i = 0; i < prescriptions->Count(); ++i) {
        const Predpis& prescription = *prescriptions->Items(i);
        byOwner_[ownerKey(prescription.id, prescription.idPor)].push_back(i);
    }
}

PredpisIndexList OwnerPredpisIndex::listFor(const Najomnik& owner) const
{
    PredpisIndexList result{0};
    const auto found = byOwner_.constFind(ownerKey(owner.id, owner.idPor));
    if (found == byOwner_.constEnd())
        return result;
    // The rule of ownerPredpisList.
    const bool limited = owner.odhlasenyK > 0.0;
    result.reserve(found->size() + 1);
    for (int index : *found) {
        if (!limited || tdate::compareDays(prescriptions_->Items(index)->datum, owner.odhlasenyK) <= 0)
            result.push_back(index);
    }
    result[0] = int(result.size()) - 1;
    predpisorder::sortByValidFrom(result.begin() + 1, result.end(), *prescriptions_);
    return result;
}
