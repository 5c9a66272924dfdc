/*
 * Sorts the meter readings and billing rows of one flat or house entry, derives consumption and
 * cost from them and finds take-off points. SpotrebaVyuct narrows a row to the dates of the
 * readings it used and sets the consumption; NakladyVyuct multiplies that consumption by the price
 * of the period covering the row, so it has to run afterwards. SumaVyuct adds up rows already in
 * the list. The computing methods write into the row they are given and leave the entry's own
 * lists alone.
 */
#include "common/model/vodaitems.h"

#include "common/model/tcenav.h"
#include "common/model/typx.h"
#include "common/time/tdatetime.h"

#include <cmath>
#include <utility>

namespace {

// The exchange sort the program uses everywhere: for every position i and
// every k from i on, the two change places when the condition holds. The
// resulting order (unstable) is what the windows and print-outs show.
template <typename T, typename Swap>
void exchangeSort(std::vector<T>& items, Swap mustSwap)
{
    const std::size_t n = items.size();
    if (n < 2)
        return;
    for (std::size_t i = 0; i + 1 < n; ++i)
        for (std::size_t k = i; k < n; ++k)
            if (mustSwap(items[i], items[k]))
                std::swap(items[i], items[k]);
}

// true when "k" must come before "i" in the requested direction.
template <typename V>
bool before(V atK, V atI, bool ascending)
{
    return ascending ? atK < atI : atK > atI;
}

int day(double value) { return tdate::wholeDay(value); }

// Ranks the kinds so that additional billings stay beside their main kind, which the plain numbers
// would not do. Ascending gives 1, 10, 11, 2, 20, 21; descending puts the highest rank first and
// gives 11, 10, 1, 21, 20, 2, so the cold-water kinds lead both ways. An unknown kind keeps its
// rank.
int poradieOf(int druh, bool ascending, int current)
{
    switch (druh) {
    case 1: return ascending ? 1 : 4;
    case 10: return ascending ? 2 : 5;
    case 11: return ascending ? 3 : 6;
    case 2: return ascending ? 4 : 1;
    case 20: return ascending ? 5 : 2;
    case 21: return ascending ? 6 : 3;
    default: return current;
    }
}

// Additional billings of a kind are the rows of kinds 10x and 10x + 1. Both
// kinds come from the file, so the product is taken wide: a stored kind near
// the integer limit must not overflow.
bool isAdditionalOf(int32_t additional, int32_t kind)
{
    const int64_t base = int64_t(kind) * 10;
    return additional == base || additional == base + 1;
}

// The row must lie wholly inside the price period, boundary days included; a row reaching beyond
// it is not covered.
bool coversRow(const TCenaV& cena, double od, double do_)
{
    return day(cena.od) <= day(od) && day(cena.do_) >= day(do_);
}

} // namespace

void VodaItems::AddStav(TMeracStav stav)
{
    stavy.push_back(std::move(stav));
    stavyPocet = int32_t(stavy.size());
}

void VodaItems::DelStav(int index)
{
    stavy.erase(stavy.begin() + index);
    stavyPocet = int32_t(stavy.size());
}

void VodaItems::ClearStavy()
{
    stavy.clear();
    stavyPocet = 0;
}

void VodaItems::AddVyuct(TMeracVyuct row)
{
    vyuct.push_back(std::move(row));
    vyuctPocet = int32_t(vyuct.size());
}

void VodaItems::DelVyuct(int index)
{
    vyuct.erase(vyuct.begin() + index);
    vyuctPocet = int32_t(vyuct.size());
}

void VodaItems::ClearVyuct()
{
    vyuct.clear();
    vyuctPocet = 0;
}

void VodaItems::ZoradStavy(int direction)
{
    const bool asc = direction == 1;
    exchangeSort(stavy, [asc](const TMeracStav& i, const TMeracStav& k) {
        return before(k.odberMiesto, i.odberMiesto, asc);
    });
    // Each later pass swaps only entries that are equal in the earlier keys, so it cannot undo
    // their order.
    exchangeSort(stavy, [asc](const TMeracStav& i, const TMeracStav& k) {
        return i.odberMiesto == k.odberMiesto && before(day(k.datum), day(i.datum), asc);
    });
    // On one day an end reading comes before the start reading of the meter
    // that replaced it.
    exchangeSort(stavy, [asc](const TMeracStav& i, const TMeracStav& k) {
        return i.odberMiesto == k.odberMiesto && day(i.datum) == day(k.datum)
               && (asc ? i.druh < k.druh : i.druh > k.druh);
    });
}

void VodaItems::ZoradVyuct(int direction)
{
    const bool asc = direction == 1;
    for (auto& row : vyuct)
        row.poradie = poradieOf(row.druh, asc, row.poradie);
    exchangeSort(vyuct, [asc](const TMeracVyuct& i, const TMeracVyuct& k) {
        return before(k.fs, i.fs, asc);
    });
    exchangeSort(vyuct, [asc](const TMeracVyuct& i, const TMeracVyuct& k) {
        return i.fs == k.fs && before(k.odberMiesto, i.odberMiesto, asc);
    });
    exchangeSort(vyuct, [asc](const TMeracVyuct& i, const TMeracVyuct& k) {
        return i.fs == k.fs && i.odberMiesto == k.odberMiesto && before(k.poradie, i.poradie, asc);
    });
    exchangeSort(vyuct, [asc](const TMeracVyuct& i, const TMeracVyuct& k) {
        return i.fs == k.fs && i.odberMiesto == k.odberMiesto && i.poradie == k.poradie
               && before(k.druh, i.druh, asc);
    });
}

// The row's od and do_ serve first as the window to search and are then replaced by the dates of
// the readings used, so repeating the call searches the narrowed window. A start of 100, an
// ordinary reading of 140 and an end of 150 give 50.
void VodaItems::SpotrebaVyuct(TMeracVyuct& row) const
{
    const TMeracStav* start = nullptr;
    const TMeracStav* end = nullptr;
    const TMeracStav* firstOrdinary = nullptr;
    const TMeracStav* lastOrdinary = nullptr;
    for (const auto& s : stavy) {
        // The dates first: they rule out most readings more cheaply.
        if (s.datum < row.od || s.datum > row.do_ || s.cislo != row.cislo)
            continue;
        if (s.druh == 1 && !start)
            start = &s;
        else if (s.druh == 3 && !end)
            end = &s;
        else if (s.druh == 2) {
            // Of several readings on the boundary day the last one counts.
            if (!firstOrdinary || day(s.datum) <= day(firstOrdinary->datum))
                firstOrdinary = &s;
            if (!lastOrdinary || day(s.datum) >= day(lastOrdinary->datum))
                lastOrdinary = &s;
        }
    }
    // Where the window holds no start or end reading of the meter, its earliest or latest ordinary
    // reading stands in.
    if (!start)
        start = firstOrdinary;
    if (!end)
        end = lastOrdinary;
    // Without any reading both values are -1.0, so the consumption comes out as 0 and both dates
    // as 0.0. A single ordinary reading serves as both ends and also gives 0.
    const double startValue = start ? start->stav : -1.0;
    const double endValue = end ? end->stav : -1.0;
    row.od = start ? start->datum : 0.0;
    row.do_ = end ? end->datum : 0.0;
    row.spotreba = endValue - startValue;
}

double VodaItems::NakladyVyuct(TMeracVyuct& row, const OwningList<TCenaV>& ceny) const
{
    row.naklady = 0.0;
    for (const auto& cena : ceny) {
        // The first match in list order wins, so overlapping price periods are settled by their
        // position. Additional billings find no price here, since their kinds are not price types.
        if (coversRow(*cena, row.od, row.do_) && cena->typ == row.druh && cena->fs == row.fs) {
            row.naklady = row.spotreba * cena->cena;
            return cena->cena;
        }
    }
    return 0.0;
}

double VodaItems::getCenaVyuct(TMeracVyuct& row, const OwningList<TCenaV>& ceny) const
{
    row.naklady = 0.0;
    for (const auto& cena : ceny)
        if (coversRow(*cena, row.od, row.do_) && cena->typ == row.druh && cena->fs == row.fs)
            return cena->cena;
    return 0.0;
}

double VodaItems::getCenaDouct(TMeracVyuct& row, const OwningList<TCenaV>& ceny) const
{
    row.naklady = 0.0;
    // Additional billings hold their dates negated, so the sign is dropped before the comparison
    // with the price period. Kinds 20 and 21 take the price of type 2.
    const double od = std::fabs(row.od);
    const double do_ = std::fabs(row.do_);
    for (const auto& cena : ceny) {
        const bool kind = isAdditionalOf(row.druh, cena->typ);
        if (coversRow(*cena, od, do_) && kind && cena->fs == row.fs)
            return cena->cena;
    }
    return 0.0;
}

bool VodaItems::ExistVyuctDatum(int side, int druh, double datum) const
{
    for (const auto& row : vyuct) {
        if (row.druh != druh)
            continue;
        if (side == 1 && day(row.od) == day(datum))
            return true;
        if (side == 2 && day(row.do_) == day(datum))
            return true;
    }
    return false;
}

void VodaItems::SumaVyuct(TMeracVyuct& row, bool obmedz, int rok, bool korekciaTUV) const
{
    const bool doucty = !(obmedz && !korekciaTUV);

    // A boundary left at -1.0 takes the year's first or last day without needing a row there; only
    // a given date has to match the day on which a row of the kind begins or ends.
    bool odFound = true;
    if (row.od == -1.0)
        row.od = tdate::wholeDay(tdate::encode(rok, 1, 1));
    else
        odFound = ExistVyuctDatum(1, row.druh, row.od);
    bool doFound = true;
    if (row.do_ == -1.0)
        row.do_ = tdate::wholeDay(tdate::encode(rok, 12, 31));
    else
        doFound = ExistVyuctDatum(2, row.druh, row.do_);

    row.spotreba = 0.0;
    row.naklady = 0.0;
    if (vyuct.empty() || !odFound || !doFound) {
        row.spotreba = -2.0;
        row.naklady = -2.0;
        return;
    }

    for (const auto& r : vyuct) {
        if (r.druh == row.druh && day(r.od) >= day(row.od) && day(r.do_) <= day(row.do_)) {
            row.spotreba += r.spotreba;
            // A negative cost is left out of the sum, while the row's consumption still counts.
            if (r.naklady >= 0.0)
                row.naklady += r.naklady;
        }
    }
    if (!doucty)
        return;
    for (const auto& r : vyuct) {
        const bool kind = isAdditionalOf(r.druh, row.druh);
        // Negating the dates again gives the real period. Main rows of 12 and 8 and an additional
        // one of 5 sum to 25 here, or to 20 when additional billings are excluded.
        if (kind && r.fs == row.fs && day(-r.od) >= day(row.od) && day(-r.do_) <= day(row.do_)) {
            row.spotreba += r.spotreba;
            row.naklady += r.naklady;
        }
    }
}

void VodaItems::SumaVyuct(TMeracVyuct& row, bool obmedz, const TYpx& ypx) const
{
    SumaVyuct(row, obmedz, ypx.rok, ypx.korekciaTUV);
}

int VodaItems::TestStavy(int medium) const
{
    const TMeracStav* previous = nullptr;
    for (const auto& s : stavy) {
        if (s.medium != medium)
            continue;
        // Only neighbouring readings of the medium are compared, so the result depends on the
        // array's order. A different serial number may start lower: 100 on one meter followed by 3
        // on another passes.
        if (previous && s.stav < previous->stav && s.cislo == previous->cislo)
            return 0;
        previous = &s;
    }
    return 1;
}

bool VodaItems::ExistStav(const TMeracStav& stav) const
{
    for (const auto& s : stavy)
        if (day(s.datum) == day(stav.datum) && s.cislo == stav.cislo && s.medium == stav.medium
            && s.stav == stav.stav && s.druh == stav.druh)
            return true;
    return false;
}

TStavArray VodaItems::getOdberMiesta(int medium, int miestnost) const
{
    TStavArray result;
    for (const auto& s : stavy) {
        if (s.medium != medium || (medium == 3 && s.miestnost != miestnost))
            continue;
        TMeracStav* listed = nullptr;
        for (auto& e : result.stavy)
            if (e.odberMiesto == s.odberMiesto) {
                listed = &e;
                break;
            }
        if (!listed) {
            // Medium, value and kind keep their defaults in the listed entry. When a point has
            // several readings on its latest day, the first in array order stays.
            TMeracStav entry;
            entry.datum = s.datum;
            entry.odberMiesto = s.odberMiesto;
            entry.cislo = s.cislo;
            entry.miestnost = s.miestnost;
            result.stavy.push_back(entry);
        } else if (day(s.datum) > day(listed->datum)) {
            listed->datum = s.datum;
            listed->cislo = s.cislo;
            listed->miestnost = s.miestnost;
        }
    }
    exchangeSort(result.stavy, [](const TMeracStav& i, const TMeracStav& k) {
        return k.odberMiesto < i.odberMiesto;
    });
    result.pocet = int32_t(result.stavy.size());
    return result;
}

// With points 1, 2 and 4 in use the answer is 3. Heating points are numbered separately in each
// room, since getOdberMiesta lists only that room's; for other media miestnost has no effect.
int VodaItems::getNewOdberMiesto(int medium, int miestnost) const
{
    const TStavArray used = getOdberMiesta(medium, miestnost);
    for (int point = 1; point <= 10000; ++point) {
        bool taken = false;
        for (const auto& e : used.stavy)
            if (e.odberMiesto == point) {
                taken = true;
                break;
            }
        if (!taken)
            return point;
    }
    return -1;
}
