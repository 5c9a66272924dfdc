#pragma once
// The meters of one flat, or of the house, for the data year: the readings
// and the billing rows (consumption and cost of one meter over one period).
// The arrays change only through the methods below, which keep the count
// fields equal to the arrays' sizes.
#include "common/model/owninglist.h"

#include <QString>
#include <cstdint>
#include <vector>

struct TCenaV;
class TYpx;

// One meter reading.
struct TMeracStav {
    double datum = -1.0;       // reading date
    int32_t odberMiesto = 1;   // take-off point, numbered from 1
    int32_t miestnost = -1;    // room of a heating meter; kept in memory only
    QString cislo;             // meter serial number
    int32_t medium = -1;       // 1 cold water, 2 hot water, 3 heating
    double stav = 0.0;         // value read
    int32_t druh = -1;         // 1 start of a meter, 2 ordinary, 3 end of a meter
};

// One meter billing row. Additional billings (kinds 10, 11, 20, 21) hold
// their period negated.
struct TMeracVyuct {
    int32_t odberMiesto = 1;
    double od = -1.0;
    double do_ = -1.0;         // "do" is a C++ keyword
    QString cislo;
    int32_t druh = -1;         // 1 cold, 2 hot water; 10/11 and 20/21 additional billings
    double spotreba = -1.0;    // consumption
    double naklady = 0.0;      // cost
    int32_t fs = 1;            // billing group
    int32_t poradie = 0;       // working order of the row sort; kept in memory only
};

// Take-off points in use, as getOdberMiesta lists them.
struct TStavArray {
    std::vector<TMeracStav> stavy;
    int32_t pocet = 0;
};

class VodaItems {
public:
    VodaItems() = default;
    VodaItems(const VodaItems&) = default;
    VodaItems& operator=(const VodaItems&) = default;
    VodaItems(VodaItems&&) = default;
    VodaItems& operator=(VodaItems&&) = default;
    virtual ~VodaItems() = default;

    uint32_t id = 0;           // owner key; house entries carry keys of their own
    uint32_t idPor = 0;
    std::vector<TMeracStav> stavy;
    std::vector<TMeracVyuct> vyuct;
    int32_t fs = 1;            // billing group of a house entry
    bool dom = false;          // a house entry, not a flat's
    int32_t stavyPocet = 0;
    int32_t vyuctPocet = 0;

    void AddStav(TMeracStav stav);
    void DelStav(int index);
    void ClearStavy();
    void AddVyuct(TMeracVyuct row);
    void DelVyuct(int index);
    void ClearVyuct();

    // direction: 1 ascending, 0 descending.
    void ZoradStavy(int direction);
    void ZoradVyuct(int direction);

    // Sets the row's period and consumption from the readings of its meter.
    void SpotrebaVyuct(TMeracVyuct& row) const;
    // Sets the row's cost from the first matching price; returns the unit
    // price, 0 when none applies.
    double NakladyVyuct(TMeracVyuct& row, const OwningList<TCenaV>& ceny) const;
    // Unit price of a row of kind 1 or 2, or of an additional billing; both
    // clear the row's cost.
    double getCenaVyuct(TMeracVyuct& row, const OwningList<TCenaV>& ceny) const;
    double getCenaDouct(TMeracVyuct& row, const OwningList<TCenaV>& ceny) const;

    // side 1: a row of that kind starts on the date's day; side 2: ends on it.
    bool ExistVyuctDatum(int side, int druh, double datum) const;
    // Sums the rows of row.druh over row's period (-1.0 = the data year's
    // first or last day) into row.spotreba and row.naklady; -2.0 in both
    // when the entry has no rows or no row starts or ends on a given date.
    // Additional billings count unless restricted and the association keeps
    // no hot-water correction.
    void SumaVyuct(TMeracVyuct& row, bool obmedz, int rok, bool korekciaTUV) const;
    // The same with the data year and the correction switch of the association.
    void SumaVyuct(TMeracVyuct& row, bool obmedz, const TYpx& ypx) const;

    // 1 when no reading of the medium is lower than the one before it of the
    // same meter (in array order), else 0.
    int TestStavy(int medium) const;
    bool ExistStav(const TMeracStav& stav) const;

    // The take-off points in use, ascending, each with its latest reading's
    // date, serial and room (for heating only the readings of that room).
    TStavArray getOdberMiesta(int medium, int miestnost) const;
    // Smallest free take-off point from 1 to 10000; -1 when all are taken.
    int getNewOdberMiesto(int medium, int miestnost) const;
};
