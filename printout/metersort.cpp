#include "printout/metersort.h"

#include "common/model/vodaitems.h"

#include <algorithm>

namespace {

// The position of a kind in the ascending order; other kinds last.
int rank(int kind)
{
    switch (kind) {
    case 1: return 0;
    case 10: return 1;
    case 11: return 2;
    case 2: return 3;
    case 20: return 4;
    case 21: return 5;
    default: return 6;
    }
}

bool cold(int kind) { return kind == 1 || kind == 10 || kind == 11; }

} // namespace

void ZoradMeracVyuct(VodaItems* items, bool ascending)
{
    if (!items)
        return;
    std::vector<TMeracVyuct>& rows = items->vyuct;
    std::stable_sort(rows.begin(), rows.end(), [ascending](const TMeracVyuct& a, const TMeracVyuct& b) {
        const int ra = rank(a.druh), rb = rank(b.druh);
        if (ra == 6 || rb == 6)
            return ra < rb;
        // Descending keeps cold water before hot and reverses the kinds
        // within each medium.
        const bool ca = cold(a.druh), cb = cold(b.druh);
        if (ca != cb)
            return ca;
        return ascending ? ra < rb : ra > rb;
    });
    for (TMeracVyuct& row : rows) {
        if (cold(row.druh))
            row.poradie = ascending ? 1 : 2;
        else if (rank(row.druh) < 6)
            row.poradie = ascending ? 2 : 1;
    }
}
