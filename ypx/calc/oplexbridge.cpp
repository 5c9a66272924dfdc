#include "ypx/calc/oplexbridge.h"

#include "common/model/konstanty.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"

namespace oplexbridge {

namespace {
bool reaches(const Predpis& prescription, double date)
{
    return date == -1.0 || tdate::wholeDay(prescription.datum) <= tdate::wholeDay(date);
}
} // namespace

PredpisIndexList ownerPredpisList(uint32_t id, uint32_t idPor, double date, const PredpisList* list)
{
    PredpisIndexList result{0};
    if (!list)
        return result;
    for (int i = 0; i < list->Count(); ++i) {
        const Predpis& prescription = *list->Items(i);
        if (prescription.id == id && prescription.idPor == idPor && reaches(prescription, date))
            result.push_back(i);
    }
    result[0] = int(result.size()) - 1;
    return result;
}

int lastPredpis(uint32_t id, uint32_t idPor, double date, const PredpisList* list)
{
    if (!list)
        return -1;
    int last = -1;
    for (int i = 0; i < list->Count(); ++i) {
        const Predpis& prescription = *list->Items(i);
        if (prescription.id != id || prescription.idPor != idPor || !reaches(prescription, date))
            continue;
        if (last < 0 || prescription.datum >= list->Items(last)->datum)
            last = i;
    }
    return last;
}

int billingIndex(int ownerIndex, double date, const NajomnikList* owners, const PredpisList* billings)
{
    if (!owners || !billings || ownerIndex < 0 || ownerIndex >= owners->Count())
        return -1;
    const Najomnik& owner = *owners->Items(ownerIndex);
    for (int i = 0; i < billings->Count(); ++i) {
        const Predpis& billing = *billings->Items(i);
        if (billing.id == owner.id && billing.idPor == owner.idPor && billing.datum == date)
            return i;
    }
    return -1;
}

bool ownerExists(uint32_t id, uint32_t idPor, const NajomnikList* owners)
{
    if (!owners)
        return false;
    for (const auto& owner : *owners) {
        if (owner->id == id && owner->idPor == idPor)
            return true;
    }
    return false;
}

double constantValue(const TKonstanty* table, int id)
{
    if (!table)
        return 0.0;
    for (const CGroup& group : table->skupiny) {
        for (const Konstanta& constant : group.konstanty) {
            if (constant.id == id)
                return constant.hodnota;
        }
    }
    return 0.0;
}

} // namespace oplexbridge
