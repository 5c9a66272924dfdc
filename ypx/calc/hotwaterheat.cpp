// Heat for hot water: the house's cost of the heat that warms the hot water,
// distributed by the flat's share of the house's hot water, and, when the
// association splits it, stored as a basic and a consumption component.
#include "common/model/predpis.h"
#include "oplex/billinghelpers.h"
#include "ypx/calc/billingdata.h"
#include "ypx/calc/billinghouse.h"
#include "ypx/calc/billingitems.h"

#include <vector>

namespace {

constexpr double kHotMarker = -40.0;
constexpr double kSplitMarker = -45.0;
constexpr int kM3 = 4;
constexpr int kComponentKind = 4;

// The basic component's row is named after the unit of the house heat (a
// later match wins: 211 is MWh).
QString basicRowName(int unit)
{
    const int upper = unit / 100;
    const int lower = unit % 100;
    QString name;
    if (upper == 1 || lower == 1)
        name = QStringLiteral("BasicGJ");
    if (upper == 2 || lower == 2)
        name = QStringLiteral("BasickWh");
    if (upper == 11 || lower == 11)
        name = QStringLiteral("BasicMWh");
    return name;
}

double houseHotWater(TVyuctDom& dom, int fs, bool withCorrections)
{
    double sum = 0.0;
    for (const TMeracVyuct& row : dom.houseWater().vyuct) {
        if (row.fs != fs)
            continue;
        if (row.druh == 2 || (withCorrections && (row.druh == 20 || row.druh == 21)))
            sum += row.spotreba;
    }
    return sum;
}

void skipped(const VyuctByt& flat)
{
    flat.error(QStringLiteral("] TTV - Nedostatok údajov pre výpočet. Položka preskočená !!!"));
}

} // namespace

void calcHotWaterHeat(VyuctByt& flat, VyuctPolozka& ref)
{
    PolozkaPredpisu& item = ref.item;
    const TYpx& ypx = flat.data.ypx;
    double houseHot = 0.0;
    const double x = getVSpotrebaByID(4, kM3, item.fs, &flat.billing);
    if (x == kHotMarker) {
        item.zaloha = 0.0;
        item.naklady = 0.0;
        if (!flat.water) {
            flat.setResult(2);
        } else {
            houseHot = houseHotWater(flat.dom, item.fs, ypx.korekciaTUV);
            const MeterSum sum = flatMeterSum(flat, 2, item.fs, true);
            if (sum.naklady < 0.0)
                flat.setResult(4);
            // A sum that failed is no quantity: it would become a negative cost.
            if (sum.failed()) {
                skipped(flat);
                return;
            }
            item.zaloha = sum.spotreba;
        }
    } else {
        item.zaloha = x;
        item.naklady = 0.0;
        houseHot = flat.dom.enteredQuantity(4, kM3, item.fs);
    }

    const DomHodnoty house = domHodnoty(flat, item);
    if (house.naklady == -1.0 || houseHot == 0.0) {
        item.naklady = 0.0;
        if (houseHot == 0.0)
            skipped(flat);
        return;
    }
    item.datum = numberRound(3, house.naklady / houseHot);
    item.naklady = numberRound(2, item.zaloha * item.datum);
    if (!ypx.zakon630)
        return;

    const QString groupText = QStringLiteral("FS: ") + QString::number(item.fs);
    double heat = vRetNakladyPol(item.nazov, item.typ, item.mj, item.fs, ref.groupIndex, item.idKonst, flat.data.dom);
    const int unit = vRetMJPol(item.nazov, item.typ, item.mj, item.fs, ref.groupIndex, item.idKonst, flat.data.dom);
    if (heat == -1.0) {
        flat.error(groupText + QStringLiteral("] TTV - Nenašla sa spotreba domu pre fakturačnú skupinu."));
        heat = 0.0;
    }
    if (unit == -1)
        flat.error(groupText + QStringLiteral("] TTV - Nenašla sa merná jednotka pre fakturačnú skupinu."));

    const double basicHeat = ypx.zakladnaZlozka * 0.01 * heat;
    const double consumptionHeat = heat - basicHeat;
    const int flats = flat.dom.pocByt(flat.billing.datum, item.nazov, item.typ, item.mj, item.fs);
    double flatBasic = flats > 0 ? basicHeat / flats : 0.0;
    const double pricePerUnit = heat == 0.0 ? 0.0 : house.naklady / heat;
    if (flat.months <= house.platnost && house.platnost > 0)
        flatBasic = flatBasic / house.platnost * flat.months;

    TMeracVyuct basic;
    basic.cislo = basicRowName(unit);
    basic.druh = kComponentKind;
    basic.od = flat.billing.obdobieOd;
    basic.do_ = flat.billing.obdobieDo;
    basic.spotreba = flatBasic;
    basic.naklady = flatBasic * pricePerUnit;
    basic.fs = item.fs;

    const double consumptionPrice =
        heat == 0.0 || houseHot == 0.0 ? 0.0 : house.naklady / heat * consumptionHeat / houseHot;
    TMeracVyuct consumption = basic;
    consumption.cislo = QStringLiteral("Spotr");
    consumption.spotreba = item.zaloha;
    consumption.naklady = item.zaloha * consumptionPrice;

    std::vector<TMeracVyuct> rows = flat.billing.meracVyuct;
    rows.push_back(basic);
    rows.push_back(consumption);
    flat.billing.setMeracVyuct(std::move(rows));
    item.zaloha = kSplitMarker;
    // Only this item's two rows: a second heat-for-hot-water item must not
    // count the first one's components again.
    item.naklady = numberRound(2, basic.naklady + consumption.naklady);
}
