/*
 * Moves an owner's dependent records from the old key to the one his owner record already holds,
 * so the caller must set the new key first and pass the old one. Prescriptions, billings, water
 * items and penalty discounts are found by comparing keys. The payment account and heat record are
 * taken at the owner's index, so those lists must still be in step with the owner list.
 */
#include "ypx/owners/ownerrekey.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/model/penaltyrecords.h"

#include <vector>

namespace {

template <typename T>
bool hasKey(const T& record, uint32_t id, uint32_t idPor)
{
    // Cast to unsigned so that records with signed key fields compare alike.
    return uint32_t(record.id) == id && uint32_t(record.idPor) == idPor;
}

} // namespace

void carryOwnerKey(YpxModel& model, int ownerIndex, uint32_t oldId, uint32_t oldIdPor)
{
    if (ownerIndex < 0 || ownerIndex >= model.NajomniciList.Count())
        return;
    const Najomnik& owner = *model.NajomniciList.Items(ownerIndex);
    const uint32_t id = owner.id;
    const uint32_t idPor = owner.idPor;
    if (id == oldId && idPor == oldIdPor)
        return;

    // Every prescription under the old key, also those dated after his
    // moving out: none may be left under a key that nobody has.
    for (PredpisList* list : {&model.PredpisyList, &model.VyuctovaniaList})
        for (const auto& p : *list)
            if (hasKey(*p, oldId, oldIdPor)) {
                p->id = id;
                p->idPor = idPor;
            }
    // Items marked dom keep their key even when it equals the old one.
    for (const auto& water : model.VodaList)
        if (!water->dom && hasKey(*water, oldId, oldIdPor)) {
            water->id = id;
            water->idPor = idPor;
        }
    if (ownerIndex < model.PlatbyList.Count())
        model.PlatbyList.Items(ownerIndex)->id = id;
    if (ownerIndex < model.KurenieList.Count()) {
        Kurenie& heat = *model.KurenieList.Items(ownerIndex);
        heat.id = id;
        heat.idPor = idPor;
    }

    if (model.omesk) {
        // Every discount is read before the list is cleared, then added back in the order read.
        std::vector<TNajOmesk> discounts;
        for (int i = 0; i < model.omesk->NajCount(); ++i)
            discounts.push_back(model.omesk->NajNastav(i));
        model.omesk->ClearNajNastav();
        for (TNajOmesk d : discounts) {
            if (uint32_t(d.IDcislo) == oldId && uint32_t(d.IDpor) == oldIdPor) {
                d.IDcislo = int(id);
                d.IDpor = int(idPor);
            }
            model.omesk->AddNajNastav(d);
        }
    }
    if (model.omeskList) {
        TOmeskList& cases = *model.omeskList;
        // Backwards, since a deletion moves the later entries down and a forward loop would skip
        // one.
        for (int i = cases.Count() - 1; i >= 0; --i)
            if (uint32_t(cases.Items(i).IDcislo) == oldId && uint32_t(cases.Items(i).IDpor) == oldIdPor)
                cases.Delete(i);
    }
}
