// Costs distributed by a key: floor area, ownership share, person-months or
// flats, and an amount entered per flat.
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/text/numfmt.h"
#include "oplex/billinghelpers.h"
#include "ypx/calc/billingdata.h"
#include "ypx/calc/billinghouse.h"
#include "ypx/calc/billingitems.h"

namespace {

enum Unit { kM2UP = 3, kByt = 5, kOsm = 6, kM2CP = 7, kBytVh = 10, kVP = 12, kM2vPl = 13, kM2nPl = 14 };

bool isAreaUnit(int mj)
{
    return mj == kM2UP || mj == kM2CP || mj == kM2vPl || mj == kM2nPl;
}

// The area kind of getPlocha for an area unit.
int areaKind(int mj)
{
    switch (mj) {
    case kM2UP:
        return 2;
    case kM2CP:
        return 1;
    case kM2vPl:
        return 3;
    default:
        return 4;
    }
}

// Areas and shares are read as typed, as the prescriptions read them, so a
// flat's billing and its prescription price the same area alike.
double flatArea(const Najomnik& owner, int mj)
{
    switch (mj) {
    case kM2UP:
        return numfmt::shortestDecimal(owner.plochaUP);
    case kM2CP:
        return numfmt::shortestDecimal(owner.plochaCP);
    case kM2vPl:
        return owner.SumaVykurPlochy();
    default:
        return owner.SumaNevykurPlochy();
    }
}

// The cost of one unit prorated when the flat's months do not exceed the
// months the house costs cover.
double prorateUpTo(const VyuctByt& flat, const PolozkaPredpisu& item, double cost, int validity)
{
    return flat.months <= validity ? prorate(flat, item, cost, validity) : cost;
}

// Prorated only when the flat's months are fewer.
double prorateBelow(const VyuctByt& flat, const PolozkaPredpisu& item, double cost, int validity)
{
    return flat.months < validity ? prorate(flat, item, cost, validity) : cost;
}

void byArea(VyuctByt& flat, PolozkaPredpisu& item)
{
    const DomHodnoty house = domHodnoty(flat, item);
    const double area = flatArea(flat.owner, item.mj);
    if (house.naklady == -1.0) {
        item.naklady = 0.0;
    } else {
        const double houseArea = flat.dom.sumy().plocha(areaKind(item.mj), item.fs, item.nazov);
        if (item.mj == kM2vPl)
            flat.billing.sumaA = houseArea;
        else if (item.mj == kM2nPl)
            flat.billing.sumaB = houseArea;
        if (houseArea == 0.0) {
            divisionByZero(flat, item);
            item.naklady = 0.0;
        } else {
            item.datum = numberRound(3, house.naklady / houseArea);
            const double cost = prorateUpTo(flat, item, item.datum * area, house.platnost);
            item.naklady = numberRound(2, cost);
        }
    }
    item.zaloha = area;
}

void byShare(VyuctByt& flat, PolozkaPredpisu& item)
{
    const double share = numfmt::shortestDecimal(flat.owner.podielVP);
    double sum = flat.dom.sumaVP();
    if (flat.data.ypx.podielMJ == 0) {
        const QString shown = numfmt::formatFloat(QStringLiteral("0.000"), sum);
        sum = numfmt::toDouble(shown, 0.0); // outside the reader: the program's own rounded text of the sum
        if (sum != 100.0)
            flat.info(item, QStringLiteral(" Súčet podielov nie je 100 percent. Aktuálna hodnota: ") + shown, false);
    }
    const DomHodnoty house = domHodnoty(flat, item);
    if (house.naklady == -1.0) {
        item.naklady = 0.0;
    } else if (sum == 0.0) {
        divisionByZero(flat, item);
        item.naklady = 0.0;
    } else {
        item.datum = numberRound(3, house.naklady / sum);
        const double cost = prorateUpTo(flat, item, share * item.datum, house.platnost);
        item.naklady = numberRound(2, cost);
    }
    item.zaloha = share;
}

// Person-months; the lift key counts only the flats that use the lift.
void byPersonMonths(VyuctByt& flat, PolozkaPredpisu& item, bool lift)
{
    const DomHodnoty house = domHodnoty(flat, item);
    if (lift && !flat.owner.vytah) {
        item.naklady = 0.0;
        item.zaloha = 0.0;
        return;
    }
    if (house.naklady == -1.0) {
        item.naklady = 0.0;
        item.zaloha = lift ? 0.0 : double(flat.billing.pocetMes);
        return;
    }
    const int n = flat.dom.sumy().osmDom(item.fs, item.nazov, lift);
    item.datum = n == 0 ? 0.0 : numberRound(3, house.naklady / n);
    item.naklady = numberRound(2, flat.billing.pocetMes * item.datum);
    item.zaloha = flat.billing.pocetMes;
    if (n == 0)
        flat.info(item, lift ? QStringLiteral(" Vnútorná chyba, pokus o delenie nulou !!!")
                             : QStringLiteral(" Vnútorná chyba programu, pokus o delenie nulou !!!"));
}

// Per flat; the lift key counts only the flats that use the lift.
void byFlat(VyuctByt& flat, PolozkaPredpisu& item, bool lift)
{
    const DomHodnoty house = domHodnoty(flat, item);
    if (lift && (!flat.owner.vytah || house.naklady == -1.0)) {
        item.naklady = 0.0;
        item.zaloha = 0.0;
        return;
    }
    if (house.naklady == -1.0) {
        item.naklady = 0.0;
    } else {
        int n = lift ? flat.dom.sumy().bytCount(item.nazov, item.typ, item.mj, item.fs, true)
                     : flat.dom.pocByt(flat.billing.datum, item.nazov, item.typ, item.mj, item.fs);
        if (n == 0)
            n = 1;
        item.datum = numberRound(3, house.naklady / n);
        item.naklady = numberRound(2, prorateBelow(flat, item, item.datum, house.platnost));
    }
    item.zaloha = 1.0;
}

// An amount entered per flat waits in the quantity until the first
// computation moves it into the cost; later ones keep that cost.
void enteredPerFlat(PolozkaPredpisu& item)
{
    if (item.zaloha != 0.0 && item.datum == -1.0) {
        item.naklady = numberRound(3, item.zaloha);
        item.zaloha = 0.0;
    }
    item.datum = -1.0;
}

} // namespace

void calcKeyed(VyuctByt& flat, VyuctPolozka& ref)
{
    PolozkaPredpisu& item = ref.item;
    if (item.typ == 2) {
        if (isAreaUnit(item.mj))
            byArea(flat, item);
        else if (item.mj == kVP)
            byShare(flat, item);
        else if (item.mj == kOsm)
            byPersonMonths(flat, item, false);
        else if (item.mj == kByt)
            byFlat(flat, item, false);
        else if (item.mj == kBytVh)
            enteredPerFlat(item);
    } else if (item.typ == 9) {
        if (item.mj == kByt)
            byFlat(flat, item, true);
        else if (item.mj == kOsm)
            byPersonMonths(flat, item, true);
    }
}
