/*
 * Works out a new monthly advance from what an owner's prescriptions held for an item this year
 * and what last year's billing charged for it. Bounds-checked lookups turn the caller's positions
 * into items, so a bad prescription, group or row index gives 0. RetZalohuPr and RetVNakladyPol
 * supply the two sums and NewZaloha combines them. zalohaVsetkym repeats this over the owners and
 * writes the price into model.PredpisyList in place.
 */
#include "ypx/prescriptions/zaloha.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"
#include "ypx/calc/itemqueries.h"
#include "ypx/calc/ownerprescriptions.h"
#include "ypx/calc/predpisfilter.h"

#include <QDate>

namespace {

const Najomnik* ownerAt(const NajomnikList* owners, int index)
{
    return owners && index >= 0 && index < owners->Count() ? owners->Items(index) : nullptr;
}

const PolozkaPredpisu* itemAt(const PredpisList* predpisy, int predpis, int group, int row)
{
    if (!predpisy || predpis < 0 || predpis >= predpisy->Count())
        return nullptr;
    const Predpis& p = *predpisy->Items(predpis);
    if (group < 0 || group >= int(p.skupiny.size()))
        return nullptr;
    const Group& g = p.skupiny[std::size_t(group)];
    if (row < 0 || row >= int(g.polozky.size()))
        return nullptr;
    return &g.polozky[std::size_t(row)];
}

// The position is only a hint: it counts when the item there also bears the name. Otherwise the
// first item of that name in any group is taken. The pointer leads into `predpis` itself, so a
// write through it changes the stored prescription.
PolozkaPredpisu* findItem(Predpis& predpis, int group, int row, const QString& name)
{
    if (group >= 0 && group < int(predpis.skupiny.size())) {
        Group& g = predpis.skupiny[std::size_t(group)];
        if (row >= 0 && row < int(g.polozky.size()) && g.polozky[std::size_t(row)].nazov == name)
            return &g.polozky[std::size_t(row)];
    }
    for (Group& g : predpis.skupiny)
        for (PolozkaPredpisu& item : g.polozky)
            if (item.nazov == name)
                return &item;
    return nullptr;
}

bool isSk(const TYpx& ypx)
{
    return ypx.getMenaText() == QStringLiteral("Sk");
}

// A billing taken over from last year is looked up under minus its year instead of a day: for data
// year 2024 the key is 1 - 2024 = -2023.
int lastYearsBillingIndex(int owner, const NajomnikList* owners, const PredpisList* vyuctovania, const TYpx& ypx)
{
    return RetVyuctIndex(owner, double(1 - ypx.rok), owners, vyuctovania);
}

} // namespace

double NewZaloha(const TZalohaData& data)
{
    if (data.mesiace <= 0.0)
        return 0.0;
    // With a cost of 1200, a coefficient of 1.1, 600 paid and 6 months, the rest is 1320 - 600 =
    // 720 and the advance 120. An overpaid item has a negative rest and gets 0.
    const double rest = data.zaklad * data.koeficient - data.zaplatene;
    return rest > 0.0 ? rest / data.mesiace : 0.0;
}

double RetZalohuPr(int owner, int predpis, int odMesiaca, int mesiac, int group, int row, const NajomnikList* owners,
                   const PredpisList* predpisy, const TYpx& ypx)
{
    const Najomnik* o = ownerAt(owners, owner);
    const PolozkaPredpisu* item = itemAt(predpisy, predpis, group, row);
    // A `mesiac` of 0 is an ordinary case: zalohaVsetkym passes the month before the target, so a
    // January target has nothing paid yet.
    if (!o || !item || odMesiaca < 1 || mesiac < odMesiaca || mesiac > 12)
        return 0.0;
    const QString groupName = predpisy->Items(predpis)->skupiny[std::size_t(group)].nazov;
    const double from = tdate::encode(ypx.rok, odMesiaca, 1);
    const double to = tdate::encode(ypx.rok, mesiac, QDate(ypx.rok, mesiac, 1).daysInMonth());
    const PredpisIndexList list = filterPredpisRok(ypx.rok, ownerPredpisList(*o, predpisy), predpisy);
    return SumZalohaPolozky(owner, from, to, list, groupName, item->nazov, item->typ, item->mj, owners, predpisy);
}

double RetVNakladyPol(int owner, int predpis, int group, int row, const NajomnikList* owners,
                      const PredpisList* predpisy, const PredpisList* vyuctovania, const TYpx& ypx)
{
    const PolozkaPredpisu* item = itemAt(predpisy, predpis, group, row);
    const int billing = lastYearsBillingIndex(owner, owners, vyuctovania, ypx);
    if (!item || billing < 0)
        return 0.0;
    double cost = 0.0;
    // Items of the same name add up across the groups: 300 in one and 200 in another give 500.
    for (const Group& g : vyuctovania->Items(billing)->skupiny)
        for (const PolozkaPredpisu& billed : g.polozky)
            if (billed.nazov == item->nazov)
                cost += billed.naklady;
    return cost;
}

bool maVyuctovanieMinulehoRoka(int owner, const YpxModel& model)
{
    return lastYearsBillingIndex(owner, &model.NajomniciList, &model.VyuctovaniaList, model.ypx) >= 0;
}

QString zalohaAmountText(double value, const TYpx& ypx)
{
    return numfmt::formatFloat(isSk(ypx) ? QStringLiteral("0.0'0'") : QStringLiteral("0.00"), value);
}

QString koeficientText(double value)
{
    return numfmt::formatFloat(QStringLiteral("0.0########'0'"), value);
}

ZalohaVsetkymResult zalohaVsetkym(YpxModel& model, const ZalohaCiel& ciel, double mesiace, double koeficient,
                                  int vybranyVlastnik, const std::function<void(int owner)>& step)
{
    ZalohaVsetkymResult result;
    TZalohaData data;
    data.mesiace = mesiace;
    data.koeficient = koeficient;
    // Summed once before the loop, and only when podielMJ is set; otherwise RetMnozstvoKluca is
    // handed 0.
    const double sumaVPDomu = model.ypx.podielMJ != 0 ? getSumaVP(&model.NajomniciList) : 0.0;
    for (int i = 0; i < model.NajomniciList.Count(); ++i) {
        // Without last year's billing there is nothing to base an advance on.
        if (!maVyuctovanieMinulehoRoka(i, model)) {
            // Skipped owners are reported too, so a progress display fed by `step` still reaches
            // the last owner.
            if (step)
                step(i);
            continue;
        }
        // The months before the target count as paid: for month 4 these are 1 to 3. The item is
        // identified through the prescription in `ciel`, while the sum is taken for owner i.
        data.zaplatene = RetZalohuPr(i, ciel.predpis, 1, ciel.mesiac - 1, ciel.group, ciel.row, &model.NajomniciList,
                                     &model.PredpisyList, model.ypx);
        data.zaklad = RetVNakladyPol(i, ciel.predpis, ciel.group, ciel.row, &model.NajomniciList,
                                     &model.PredpisyList, &model.VyuctovaniaList, model.ypx);
        const double zaloha = NewZaloha(data);
        // Noted before the owner's own item is sought, so the unrounded proposal is returned even
        // when nothing can be stored for him.
        if (i == vybranyVlastnik)
            result.zalohaVybraneho = zaloha;
        const int p = RetPredpisIndex(i, ciel.den, &model.NajomniciList, &model.PredpisyList);
        PolozkaPredpisu* item = p >= 0 ? findItem(*model.PredpisyList.Items(p), ciel.group, ciel.row, ciel.nazov)
                                       : nullptr;
        // A linked item takes its price from the constant: nothing to store.
        if (item && item->idKonst == -1) {
            const double quantity = RetMnozstvoKluca(item->kluc, *model.NajomniciList.Items(i),
                                                     model.PredpisyList.Items(p)->datum, &model.ypx, sumaVPDomu);
            // A zero quantity cannot be divided by, so the old price stays and the owner is not
            // counted. An advance of 100 over a quantity of 3 stores 33.33 per unit.
            if (quantity != 0.0) {
                item->suma = numfmt::roundDecimals(zaloha / quantity, 2);
                ++result.zmenene;
            }
        }
        if (step)
            step(i);
    }
    return result;
}
