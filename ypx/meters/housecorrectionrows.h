#pragma once
// The house correction grid of one billing group: a line per billing row of
// the house's water item, with the house meter's consumption ("Dom"), the
// flats' consumption of the same kind and period ("Byty") and the typed
// target ("Korigovať na"); hidden, the house meter's serial and the period
// of the flats' total row. KorDomuLine is one line read back.
#include "ypx/meters/cellproblems.h"

#include <QString>
#include <array>
#include <vector>

class VodaItems;

using HouseCorrectionRow = std::array<QString, 8>;

struct KorDomuLine {
    QString merac;
    int typ = -1;             // 1 cold, 2 hot water; 0 for any other text
    double dtFrom = 0.0;      // the period of the flats' rows
    double dtTo = 0.0;
    double spotrebaKor = 0.0; // target of the flats together
    double spotrebaDom = 0.0; // the house meter
    double spotrebaByty = 0.0; // the flats in the period
    double koeficient = 0.0;  // (target - flats) / flats; 0 without flats' consumption
};

namespace housecorrectionrows {

enum Column { kObdobie = 0, kTyp = 1, kDom = 2, kByty = 3, kKorigovat = 4, kMerac = 5, kOd = 6, kDo = 7 };

// The lines of group fs from the house item and the flats' totals (both with
// their billing rows ordered).
std::vector<HouseCorrectionRow> rowsOf(const VodaItems& house, const VodaItems& totals, int fs);

// The flats' consumption of the kind (with its corrections) of group fs in
// the period, and the period of the last total row of that very kind.
struct FlatsSum {
    double spotreba = 0.0;
    double od = -1.0;
    double do_ = -1.0;
    bool period = false;
};
FlatsSum flatsSum(const VodaItems& totals, int kind, int fs, double od, double do_);

// One line as the correction reads it.
KorDomuLine read(const HouseCorrectionRow& row);
// The target typed in column 4 ("Korigovať na"): what the flats together
// are corrected to, a consumption at the grid's three decimals and never
// below 0 (a target below 0 would bill the flats a negative consumption);
// empty means none.
numinput::Limits targetLimits();
// The target typed in column 4 must be one of those (empty means none).
std::vector<CellProblem> check(const std::vector<HouseCorrectionRow>& rows);

double koeficient(double target, double flats);

} // namespace housecorrectionrows
