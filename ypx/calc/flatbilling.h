#pragma once
// The annual billing of one flat: its period, person-months, payments month
// by month, water billing lines and, item by item, the advances paid, the
// unit price, the quantity and the cost; then the totals and the balance.
#include "hydrel/hydreltypes.h"

#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TPredpis;
struct TVyuctData;
class TVyuctDom;

// Water error codes of a flat's billing (their texts: RetVodaErrText).
enum VyuctVodaKod {
    kVyuctBezChyby = 0,
    kVyuctBezVodomeru = 2,   // an item needs the flat's meters, the flat has none
    kVyuctSpolocnyMerac = 3, // another flat has a meter of the same serial
    kVyuctChybaSuctu = 4,    // the flat's meter rows cannot be summed for the period
};

// The billings of one date computed flat by flat. Before the first flat is
// billed, the water lines of every flat with a billing of the date are
// rebuilt for its period; the house values that every flat divides by
// (person-months, areas, flat counts, the house water) are gathered once,
// when the first flat needs them, so a run over every flat stays linear; the
// lists must not change between the calls of a run except through the
// computation itself.
class TVyuctVypocet {
public:
    TVyuctVypocet(TVyuctData& data, double platnost);
    ~TVyuctVypocet();
    TVyuctVypocet(const TVyuctVypocet&) = delete;
    TVyuctVypocet& operator=(const TVyuctVypocet&) = delete;

    // Computes the owner's billing of the run's date; 0 or the first water
    // error code met. An owner index of -1, or an owner without a billing
    // of the date, changes nothing and gives 0.
    int CalcVyuct(int ownerIndex);

private:
    void rebuildWater();

    TVyuctData& data_;
    double platnost_;
    std::unique_ptr<TVyuctDom> dom_;
    // What rebuilding each billed flat's water lines answered (another
    // flat's meter of the same serial), per owner index.
    bool waterRebuilt_ = false;
    std::vector<std::optional<TExMerac>> water_;
};

// One flat on its own (a run of one).
int CalcVyuct(int ownerIndex, double platnost, TVyuctData* data);

// The first item of the house item table with that name, walking the groups
// and their items in order: {group index, the item's link}; {-1, -1} none.
std::pair<int, int> getPolozkaByName(const QString& name, const TPredpis* house);
