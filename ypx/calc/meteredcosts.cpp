// Heating and water items: from the flat's heat and water meter rows when
// the item carries a meter marker, otherwise by a key over the house costs.
#include "common/model/kurenie.h"
#include "common/model/predpis.h"
#include "common/time/tdatetime.h"
#include "oplex/billinghelpers.h"
#include "ypx/calc/billingdata.h"
#include "ypx/calc/billinghouse.h"
#include "ypx/calc/billingitems.h"
#include "ypx/calc/heatpricing.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kHeatMarker = -50.0;
constexpr double kColdMarker = -30.0;
constexpr double kHotMarker = -40.0;

enum Unit { kM2UP = 3, kM3 = 4, kByt = 5, kOsm = 6, kM2CP = 7, kM2 = 8, kM2vPl = 13, kM2nPl = 14 };

bool isHeatingAreaUnit(int mj)
{
    return mj == kM2UP || mj == kM2CP || mj == kM2 || mj == kM2vPl || mj == kM2nPl;
}

const Kurenie* heatItemOf(const VyuctByt& flat)
{
    const KurenieList_t* heat = flat.data.kurenie;
    if (flat.ownerIndex < 0 || !heat || flat.ownerIndex >= heat->Count())
        return nullptr;
    return heat->Items(flat.ownerIndex);
}

void metersNotForFlatUnit(VyuctByt& flat, const PolozkaPredpisu& item, double& q)
{
    flat.info(item, QStringLiteral(" - PREDPIS má nastavenú MJ na byt. AUTO prepojenie nepovolené.")
                        + QStringLiteral(")"));
    q = 0.0;
}

// The billing's meter rows become the given rows followed by its own rows
// of the kinds the predicate keeps.
template <typename Keep>
void replaceRows(Predpis& billing, std::vector<TMeracVyuct> rows, Keep keep)
{
    for (const TMeracVyuct& row : billing.meracVyuct)
        if (keep(row))
            rows.push_back(row);
    billing.setMeracVyuct(std::move(rows));
}

bool isMediumKind(int druh, int medium)
{
    return druh == medium || druh == medium * 10 || druh == medium * 10 + 1;
}

// A heat row of zero consumption costs nothing. Older data files store such
// a row with minus its unit price as the cost; summed as stored it would
// credit the flat that price.
double heatRowCost(const TMeracVyuct& row)
{
    return row.spotreba == 0.0 ? 0.0 : row.naklady;
}

// A cost typed per flat waits in the quantity until a computation moves it
// into the cost; computed again (an edited billing whose item was not shown
// in the consumption step, which moves it back) the quantity is empty and
// the cost stays, as for an amount entered per flat: a cost of 0 would be
// billed for a flat only because the item was not looked at.
bool costKept(const PolozkaPredpisu& item, double q)
{
    return q == 0.0 && item.datum == -1.0 && item.naklady != -1.0;
}

double houseWaterOfKinds(TVyuctDom& dom, int medium)
{
    double sum = 0.0;
    for (const TMeracVyuct& row : dom.houseWater().vyuct)
        if (isMediumKind(row.druh, medium))
            sum += row.spotreba;
    return sum;
}

// The heat rows are billed at the heat prices of the moment, not at the
// costs stored when their flat was last applied: a price period changed
// since then would otherwise bill one period at two prices.
void priceHeatRows(VyuctByt& flat)
{
    std::vector<heatpricing::Unpriced> unpriced;
    heatpricing::priceRows(flat.billing.meracVyuct, flat.data.ceny, &unpriced);
    for (const heatpricing::Unpriced& period : unpriced)
        flat.error(QStringLiteral("] Kúrenie - Obdobie ") + tdate::format(period.od) + QStringLiteral(" - ")
                   + tdate::format(period.do_) + QStringLiteral(" nepokrýva žiadna cena tepla, náklady 0 !!!"));
}

} // namespace

void calcHeating(VyuctByt& flat, VyuctPolozka& ref)
{
    PolozkaPredpisu& item = ref.item;
    double q = item.zaloha;
    int months = 12;
    int validity = 12;
    // A cost per flat cannot come from the heat rows.
    if (item.mj == kByt && q == kHeatMarker)
        metersNotForFlatUnit(flat, item, q);
    if (q == kHeatMarker) {
        const Kurenie* heat = heatItemOf(flat);
        int others = 0;
        for (const TMeracVyuct& row : flat.billing.meracVyuct)
            if (row.druh != 3)
                ++others;
        const int heatRows = heat ? int(heat->vyuct.size()) : 0;
        if (heatRows + others >= 1)
            replaceRows(flat.billing, heat ? heat->vyuct : std::vector<TMeracVyuct>{},
                        [](const TMeracVyuct& row) { return row.druh != 3; });
        priceHeatRows(flat);
        double cost = 0.0;
        for (const TMeracVyuct& row : flat.billing.meracVyuct)
            if (row.druh == 3)
                cost += heatRowCost(row);
        item.naklady = numberRound(2, cost);
    } else if (item.mj != kByt) {
        const DomHodnoty house = domHodnoty(flat, item);
        validity = house.platnost;
        months = flat.months;
        // Missing house costs give no price, not a negative one.
        item.datum = house.spotreba == 0.0 || house.naklady == -1.0 ? 0.0
                                                                      : numberRound(3, house.naklady / house.spotreba);
        item.naklady = item.datum <= 0.0 ? 0.0 : numberRound(2, item.datum * q);
    }
    if (isHeatingAreaUnit(item.mj)) {
        // Prorated only for a flat billed for fewer months than the costs
        // cover: scaling up would charge the flats more than the house paid.
        if (validity == 0) {
            if (item.naklady != 0.0)
                divisionByZero(flat, item);
            item.naklady = 0.0;
        } else if (months < validity) {
            item.naklady = numberRound(2, double(months) / validity * item.naklady);
        }
    }
    if (item.mj == kByt) {
        if (!costKept(item, q))
            item.naklady = q == -1.0 ? 0.0 : numberRound(2, q);
        item.zaloha = 0.0;
        item.datum = -1.0;
    }
}

void calcWater(VyuctByt& flat, VyuctPolozka& ref)
{
    PolozkaPredpisu& item = ref.item;
    double q = item.zaloha;
    if (item.mj == kByt && (q == kColdMarker || q == kHotMarker))
        metersNotForFlatUnit(flat, item, q);
    const int whole = int(std::trunc(q));
    const int medium = whole == -40 ? 2 : whole == -30 ? 1 : 0;
    if (medium != 0) {
        item.zaloha = q;
        if (!flat.water) {
            item.naklady = 0.0;
            flat.setResult(2);
            return;
        }
        item.naklady = flatMeterSum(flat, medium, item.fs, false).naklady;
        if (item.naklady < 0.0) {
            item.naklady = 0.0;
            flat.setResult(4);
            // The rows of a medium that could not be billed count for
            // nothing: copied into the billing they would print costs over
            // an item of 0. The billing keeps none of them, and its
            // statement says the water could not be billed instead.
            replaceRows(flat.billing, {}, [medium](const TMeracVyuct& row) { return !isMediumKind(row.druh, medium); });
            return;
        }
        int ownKinds = 0;
        for (const TMeracVyuct& row : flat.water->vyuct)
            if (isMediumKind(row.druh, medium))
                ++ownKinds;
        int others = 0;
        for (const TMeracVyuct& row : flat.billing.meracVyuct)
            if (!isMediumKind(row.druh, medium))
                ++others;
        if (!flat.water->vyuct.empty() && ownKinds + others >= 1) {
            std::vector<TMeracVyuct> rows;
            for (const TMeracVyuct& row : flat.water->vyuct)
                if (isMediumKind(row.druh, medium))
                    rows.push_back(row);
            replaceRows(flat.billing, std::move(rows),
                        [medium](const TMeracVyuct& row) { return !isMediumKind(row.druh, medium); });
        }
        return;
    }
    if (item.mj == kByt) {
        if (!costKept(item, q))
            item.naklady = q;
        item.zaloha = 0.0;
        item.datum = -1.0;
        return;
    }
    const DomHodnoty house = domHodnoty(flat, item);
    if (item.mj == kOsm) {
        if (house.naklady == -1.0) {
            item.naklady = 0.0;
            return;
        }
        // Divided by the house's person-months of the item as the house
        // totals hold them, as water per m3 is divided by the house's m3:
        // the billing wizard keeps that figure at the flats' quantities of
        // the item while they are what it was, and shows it where it is not
        // (an owner deleted since, a figure typed apart), so a flat is never
        // billed at a unit price other than the house's shown one, and the
        // share of an owner deleted from the data is not spread over the
        // others unseen. With no figure entered, the flats' quantities of
        // the item (not the billings' person-months: a quantity entered or
        // kept apart from a flat's count would otherwise leave part of the
        // costs billed to nobody, or bill more).
        const double n = house.spotreba > 0.0 ? house.spotreba
                                               : flat.dom.itemQuantity(item.nazov, item.typ, item.mj, item.fs);
        item.datum = n == 0.0 ? 0.0 : numberRound(3, house.naklady / n);
        item.naklady = numberRound(2, item.zaloha * item.datum);
        if (n == 0.0)
            divisionByZero(flat, item);
    } else if (item.mj == kM3) {
        if (house.naklady == -1.0) {
            item.naklady = 0.0;
            return;
        }
        item.datum = house.spotreba == 0.0 ? 0.0 : numberRound(3, house.naklady / house.spotreba);
        item.naklady = item.datum > 0.0 ? numberRound(3, item.datum * item.zaloha) : 0.0;
    }
}

void calcWaterShare(VyuctByt& flat, VyuctPolozka& ref)
{
    PolozkaPredpisu& item = ref.item;
    bool failed = false;
    auto medium = [&](int typ, double marker, int kind, double& house, double& own) {
        const double c = getVSpotrebaByID(typ, kM3, item.fs, &flat.billing);
        if (c == marker) {
            own = 0.0;
            if (!flat.water) {
                flat.setResult(2);
                return;
            }
            house = houseWaterOfKinds(flat.dom, kind);
            const MeterSum sum = flatMeterSum(flat, kind, item.fs, false);
            if (sum.naklady < 0.0)
                flat.setResult(4);
            // A sum that failed is no quantity: the item is skipped below.
            if (sum.failed())
                failed = true;
            else
                own = sum.spotreba;
        } else {
            house = flat.dom.enteredQuantity(typ, kM3, item.fs);
            own = c;
        }
    };
    double houseCold = 0.0;
    double cold = 0.0;
    double houseHot = 0.0;
    double hot = 0.0;
    medium(3, kColdMarker, 1, houseCold, cold);
    medium(4, kHotMarker, 2, houseHot, hot);
    item.naklady = 0.0;
    const DomHodnoty house = domHodnoty(flat, item);
    const double houseWater = houseCold + houseHot;
    item.zaloha = cold + hot;
    if (house.naklady != -1.0 && houseWater != 0.0 && !failed) {
        item.datum = numberRound(3, house.naklady / houseWater);
        item.naklady = numberRound(2, item.zaloha * (house.naklady / houseWater));
    } else {
        item.naklady = 0.0;
        if (houseWater == 0.0 || failed)
            flat.error(QStringLiteral("] TZ - Nedostatok údajov pre výpočet. Položka preskočená !!!"));
    }
}
