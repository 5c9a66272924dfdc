#pragma once
// Inside one flat's annual billing: what the cost of every item is computed
// from, the house lookup of an item and the log lines. The computations of
// the item types (keyed, metered, heat for hot water) share it.
#include "common/model/vodaitems.h"

#include <QString>

class Group;
class Najomnik;
class Predpis;
class TVyuctDom;
class VodaItems;
struct PolozkaPredpisu;
struct TVyuctData;

struct VyuctByt {
    TVyuctData& data;
    TVyuctDom& dom;
    int ownerIndex = -1;
    double platnost = -1.0;
    Predpis& billing;
    const Najomnik& owner;
    VodaItems* water = nullptr;   // the flat's water item, none without
    int months = 0;               // of the flat's billing period
    int result = 0;               // the first water error code met

    // A water error code counts only while none was met.
    void setResult(int code)
    {
        if (result == 0)
            result = code;
    }
    // ">> [Err! - Byt č. " + flat number + "- " + surname, then the text.
    void error(const QString& text) const;
    // "- [Info-Byt " + flat number + "] Položka " + item name, then the text.
    void info(const PolozkaPredpisu& item, const QString& text, bool repaint = true) const;
};

// An item of the billing and the index of its group.
struct VyuctPolozka {
    PolozkaPredpisu& item;
    int groupIndex = -1;
};

// What a flat's meter rows give for one medium over the billing period.
struct MeterSum {
    double spotreba = 0.0;
    double naklady = 0.0;
    // The rows could not be summed for the period (no rows, or no row
    // starting or ending on the period's days): no quantity to use.
    bool failed() const { return spotreba < 0.0; }
};
// The flat's water item summed for a medium (1 cold, 2 hot) and billing
// group; additional billings count unless `restricted` and the association
// keeps no hot-water correction.
MeterSum flatMeterSum(const VyuctByt& flat, int medium, int fs, bool restricted);

// The house values of an item: relinks the billing item to the house item
// table's entry of its name.
struct DomHodnoty {
    int group = -1;
    int link = -1;
    double naklady = -1.0;  // house costs; -1.0 missing
    int platnost = 0;       // the months the costs cover
    double spotreba = 0.0;  // house quantity
};
DomHodnoty domHodnoty(const VyuctByt& flat, PolozkaPredpisu& item);

// The cost x / validity x months, guarded: a validity of 0 gives 0 and a log
// line, never a division by zero.
double prorate(const VyuctByt& flat, const PolozkaPredpisu& item, double cost, int validity);
void divisionByZero(const VyuctByt& flat, const PolozkaPredpisu& item);

// Type 2 "Z" and type 9 "VYT": costs distributed by area, share, persons or flats.
void calcKeyed(VyuctByt& flat, VyuctPolozka& ref);
// Type 5 "UK": heating from the heat rows or by a key.
void calcHeating(VyuctByt& flat, VyuctPolozka& ref);
// Types 3 "SV" and 4 "TUV": water from the meter rows or by a key.
void calcWater(VyuctByt& flat, VyuctPolozka& ref);
// Type 10 "TZ": distributed by the flat's share of the house water.
void calcWaterShare(VyuctByt& flat, VyuctPolozka& ref);
// Type 8 "TTV": heat for hot water, split into its two components when the
// association splits it.
void calcHotWaterHeat(VyuctByt& flat, VyuctPolozka& ref);
