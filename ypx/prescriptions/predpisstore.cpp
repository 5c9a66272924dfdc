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

#include <algorithm>
#include <unordered_map>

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

namespace {

// The stored prescriptions of each owner (every one, whatever his move-out
// day), by index in list order: found once for a store for every owner,
// which asked the whole list three times for each owner.
class OwnersStored {
public:
    explicit OwnersStored(const PredpisList& list)
    {
        for (int i = 0; i < list.Count(); ++i) {
            const Predpis& p = *list.Items(i);
            byOwner_[key(p.id, p.idPor)].push_back(i);
        }
    }
    const std::vector<int>& of(const Najomnik& owner) const
    {
        static const std::vector<int> none;
        const auto found = byOwner_.find(key(owner.id, owner.idPor));
        return found == byOwner_.end() ? none : found->second;
    }

private:
    static quint64 key(uint32_t id, uint32_t idPor) { return (quint64(id) << 32) | idPor; }
    std::unordered_map<quint64, std::vector<int>> byOwner_;
};

// RetLastPredpis over the owner's own prescriptions: his latest one valid
// from no later than his move-out day, the later in the list of two of a day.
int lastOf(const std::vector<int>& own, const Najomnik& owner, const PredpisList& list)
{
    const bool limited = owner.odhlasenyK > 0.0;
    int best = -1;
    for (int i : own) {
        const Predpis& p = *list.Items(i);
        if (limited && tdate::compareDays(p.datum, owner.odhlasenyK) > 0)
            continue;
        if (best < 0 || tdate::compareDays(p.datum, list.Items(best)->datum) >= 0)
            best = i;
    }
    return best;
}

// ComparePredpis over the owner's own prescriptions.
bool storedAlready(const std::vector<int>& own, const Predpis& predpis, const PredpisList& list)
{
    for (int i : own)
        if (SamePredpisContent(*list.Items(i), predpis))
            return true;
    return false;
}

// The list without the records marked, the others in their order: one walk.
void dropMarked(PredpisList& list, const std::vector<char>& marked)
{
    std::vector<std::unique_ptr<Predpis>> all(std::size_t(list.Count()));
    for (int i = list.Count() - 1; i >= 0; --i)
        all[std::size_t(i)] = list.Take(i);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!marked[i])
            list.Add(std::move(all[i]));
}

} // namespace

StoreResult storePredpis(YpxModel& model, const TPredpis& work, double platiOd, const std::vector<int>& owners,
                         int mode, const std::function<bool(int owner)>& askReplace)
{
    StoreResult result;
    const double datum = tdate::wholeDay(platiOd);
    const PredpisPricing pricing = predpisPricing(model);
    bool consent = false;
    // Every owner's lookups are answered from the list as it was before the
    // store: a replaced prescription is dropped and the new ones appended at
    // the end, in the owners' order, as deleting each and appending it did;
    // no owner's lookup sees another owner's records.
    PredpisList& list = model.PredpisyList;
    const OwnerPredpisIndex index(&list);
    const OwnersStored stored(list);
    std::vector<char> replaced(std::size_t(list.Count()), 0);
    std::vector<std::unique_ptr<Predpis>> added;
    for (int k : owners) {
        if (k < 0 || k >= model.NajomniciList.Count())
            continue;
        const Najomnik& owner = *model.NajomniciList.Items(k);
        std::unique_ptr<Predpis> predpis = buildPredpis(work, mode, owner, datum, pricing);
        predpis->id = owner.id;
        predpis->idPor = owner.idPor;
        predpis->datum = datum;
        predpis->celkom = roundTotal(sumaSkupin(predpis->skupiny, owner, datum, pricing), model.ypx);

        const PredpisIndexList ownList = index.listFor(owner);
        const int sameMonth = ComparePredpisDate(ownList, datum, &list);
        if (sameMonth != -1 && !consent)
            consent = askReplace && askReplace(k);

        if (sameMonth != -1) {
            // Refused: the owner keeps the prescription of that month.
            if (!consent)
                continue;
            predpis->cislo = list.Items(sameMonth)->cislo;
            replaced[std::size_t(sameMonth)] = 1;
        } else {
            predpis->cislo = 1;
            const std::vector<int>& own = stored.of(owner);
            const int last = lastOf(own, owner, list);
            if (last != -1) {
                const Predpis& lastPredpis = *list.Items(last);
                predpis->cislo = lastPredpis.cislo;
                bool equal = storedAlready(own, *predpis, list);
                if (equal && !tdate::sameDay(lastPredpis.datum, datum))
                    equal = false;
                if (equal)
                    continue;
                predpis->cislo = lastPredpis.cislo + 1;
            }
        }

        const double celkom = predpis->celkom;
        added.push_back(std::move(predpis));
        result.stored.push_back(k);
        if (tdate::yearOf(datum) == model.ypx.rok && k < model.PlatbyList.Count()) {
            auto& months = model.PlatbyList.Items(k)->mesiace;
            for (int m = tdate::monthOf(datum); m <= 12; ++m)
                months[std::size_t(m - 1)] = {datum, celkom};
        }
    }
    if (std::find(replaced.begin(), replaced.end(), char(1)) != replaced.end())
        dropMarked(list, replaced);
    for (std::unique_ptr<Predpis>& p : added)
        list.Add(std::move(p));
    return result;
}
