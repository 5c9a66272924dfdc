#include "ypx/prescriptions/predpisstore.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"
#include "ypx/calc/ownerprescriptions.h"
#include "ypx/prescriptions/predpisgrid.h"
#include "ypx/prescriptions/prescriptiontotals.h"

#include <QSet>

namespace {

constexpr int kTypZ = 2;

} // namespace

PredpisCheck checkPredpis(const TPredpis& work)
{
    PredpisCheck check;
    QSet<QString> names;
    for (const Group& group : work.skupiny)
        for (const PolozkaPredpisu& item : group.polozky) {
            if (item.typ == kTypZ && item.mj == -1)
                check.zWithoutUnit = true;
            if (names.contains(item.nazov))
                check.duplicateNames = true;
            names.insert(item.nazov);
        }
    return check;
}

std::unique_ptr<Predpis> buildPredpis(const TPredpis& work, int mode, const Najomnik& owner, double datum,
                                      const PredpisPricing& pricing)
{
    auto predpis = std::make_unique<Predpis>();
    predpis->copyFrom(work);
    for (Group& group : predpis->skupiny) {
        if (mode == kNewPredpisEmptyGroups) {
            group.polozky.clear();
            group.pocet = 0;
            continue;
        }
        for (PolozkaPredpisu& item : group.polozky) {
            if (mode == kNewPredpisCopyUnlinked)
                predpisgrid::unlinkItem(item, owner, datum, pricing);
            else if (mode == kNewPredpisCopy && item.idKonst == -1) {
                item.suma = 0.0;
            }
        }
    }
    return predpis;
}

StoreResult storePredpis(YpxModel& model, const TPredpis& work, double platiOd, const std::vector<int>& owners,
                         int mode, const std::function<bool(int owner)>& askReplace)
{
    StoreResult result;
    const double datum = tdate::wholeDay(platiOd);
    const PredpisPricing pricing = predpisPricing(model);
    bool consent = false;
    for (int k : owners) {
        if (k < 0 || k >= model.NajomniciList.Count())
            continue;
        const Najomnik& owner = *model.NajomniciList.Items(k);
        std::unique_ptr<Predpis> predpis = buildPredpis(work, mode, owner, datum, pricing);
        predpis->id = owner.id;
        predpis->idPor = owner.idPor;
        predpis->datum = datum;
        predpis->celkom = roundTotal(sumaSkupin(predpis->skupiny, owner, datum, pricing), model.ypx);

        const PredpisIndexList list = ownerPredpisList(owner, &model.PredpisyList);
        const int sameMonth = ComparePredpisDate(list, datum, &model.PredpisyList);
        if (sameMonth != -1 && !consent)
            consent = askReplace && askReplace(k);

        if (sameMonth != -1) {
            // Refused: the owner keeps the prescription of that month.
            if (!consent)
                continue;
            predpis->cislo = model.PredpisyList.Items(sameMonth)->cislo;
            model.PredpisyList.Delete(sameMonth);
        } else {
            predpis->cislo = 1;
            const int last = RetLastPredpis(owner.id, owner.idPor, owner.odhlasenyK, &model.PredpisyList);
            if (last != -1) {
                const Predpis& lastPredpis = *model.PredpisyList.Items(last);
                predpis->cislo = lastPredpis.cislo;
                bool equal = ComparePredpis(&model.PredpisyList, predpis.get());
                if (equal && !tdate::sameDay(lastPredpis.datum, datum))
                    equal = false;
                if (equal)
                    continue;
                predpis->cislo = lastPredpis.cislo + 1;
            }
        }

        const double celkom = predpis->celkom;
        model.PredpisyList.Add(std::move(predpis));
        result.stored.push_back(k);
        if (tdate::yearOf(datum) == model.ypx.rok && k < model.PlatbyList.Count()) {
            auto& months = model.PlatbyList.Items(k)->mesiace;
            for (int m = tdate::monthOf(datum); m <= 12; ++m)
                months[std::size_t(m - 1)] = {datum, celkom};
        }
    }
    return result;
}
