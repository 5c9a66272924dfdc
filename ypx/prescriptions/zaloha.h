#pragma once
// The advance of one prescription item proposed from last year's billing:
// what the item has prescribed this year so far, what last year's billing
// found it cost, spread over the rest of the year with a coefficient.
#include "common/model/modellists.h"

#include <QString>
#include <functional>

class TYpx;
class YpxModel;

// What the proposal is made of.
struct TZalohaData {
    double mesiace = 1.0;     // months to spread over
    double zaplatene = 0.0;   // paid for the item this year before those months
    double zaklad = 0.0;      // the item's billed cost of last year
    double koeficient = 1.0;  // increase
};

// The new monthly advance: last year's cost times the coefficient, less what
// was paid, spread over the months; 0 for no months or nothing left to pay.
double NewZaloha(const TZalohaData& data);

// What the owner's prescriptions of the data year prescribe for the item of
// the prescription at `predpis` (its group `group`, row `row`: by group name,
// item name, type and unit) from month `odMesiaca` up to the month before
// the zero-based month `mesiac` (so up to month `mesiac`, 1-based).
double RetZalohuPr(int owner, int predpis, int odMesiaca, int mesiac, int group, int row, const NajomnikList* owners,
                   const PredpisList* predpisy, const TYpx& ypx);

// The cost last year's billing of the owner found for that item (by name);
// 0 when there is no billing or no such item in it.
double RetVNakladyPol(int owner, int predpis, int group, int row, const NajomnikList* owners,
                      const PredpisList* predpisy, const PredpisList* vyuctovania, const TYpx& ypx);

// The owner has a billing of last year (taken over into this data file).
bool maVyuctovanieMinulehoRoka(int owner, const YpxModel& model);

// Texts of the calculator's amounts: paid and billed amounts as the currency
// counts them ("0.0'0'" in crowns, "0.00" otherwise), and a coefficient.
QString zalohaAmountText(double value, const TYpx& ypx);
QString koeficientText(double value);

// Where the advance of every owner goes: the item at this group and row of
// the selected owner's prescription (found by name in each owner's own),
// valid on the day, with the month of the editor's date.
struct ZalohaCiel {
    int predpis = -1;
    int group = -1;
    int row = -1;
    int mesiac = 1;  // 1..12
    double den = -1.0;
    QString nazov;
};

struct ZalohaVsetkymResult {
    int zmenene = 0;
    // The advance proposed for the owner asked about (-1: not computed).
    double zalohaVybraneho = -1.0;
};

// Proposes each owner's advance and stores it in his prescription valid on
// the day as the item's price (the advance divided by the item's quantity,
// to cents). Owners without last year's billing, without such a
// prescription or item, or whose item takes its price from a constant, are
// left as they are. `step` is told each
// owner processed.
ZalohaVsetkymResult zalohaVsetkym(YpxModel& model, const ZalohaCiel& ciel, double mesiace, double koeficient,
                                  int vybranyVlastnik, const std::function<void(int owner)>& step);
