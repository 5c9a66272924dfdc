#pragma once
// The house costs that the flats' billings of a date do not add up to: a
// cost billed for fewer months than the house counted the flat for, a key
// that no flat carries (a lift nobody uses), a quantity the house counts and
// no flat is billed for. The billing says so instead of leaving it silent.
#include "common/model/modellists.h"

#include <QString>
#include <vector>

class TPredpis;

struct TNerozuctovane {
    QString nazov;
    int fs = 1;
    double domu = 0.0;   // the house's costs of the item
    double bytom = 0.0;  // what the flats' billings of the date add up to
};

// The items of the house item table whose costs were entered and that the
// flats' costs miss by more than the rounding of the unit price and of each
// flat's cost explains. Items whose cost is what was paid for them, and
// amounts entered per flat, are not distributed and are left out.
std::vector<TNerozuctovane> nerozuctovaneNaklady(const TPredpis& house, const NajomnikList* owners,
                                                 const PredpisList* billings, double date);
