#pragma once
// One flat's billing as the billing result window shows it, without a
// window: the rows of its grid (groups, items, meter rows and their
// totals), the previous year's result and settlement payments it carries,
// and its balance.
#include <QString>
#include <array>
#include <vector>

class Predpis;
class YpxModel;

namespace billingresult {

// One grid row: unformatted cells; a group row has "N" in cell 0.
struct TRiadok {
    std::array<QString, 8> cells;
    bool skupina() const { return cells[0] == QLatin1String("N"); }
};

std::vector<TRiadok> riadky(const Predpis& billing, double key, const YpxModel& model);

// The previous year's result P and the settlement payments V the billing
// carries; `pomlcka` when they are not shown (the previous year's billing
// itself with no balance yet).
struct TMinule {
    double vysledok = 0.0;
    double vyrovnanie = 0.0;
    bool pomlcka = false;
};
TMinule minule(const Predpis& billing, int ownerIndex, double key, const YpxModel& model);

// The balance shown: the stored one, or, when none is stored yet (0),
// paid - costs + P + V - fees, which is then stored.
double zostatok(Predpis& billing, const TMinule& minule);

// The period text of a meter row ("???" for a missing date).
QString obdobie(double od, double do_);

} // namespace billingresult
