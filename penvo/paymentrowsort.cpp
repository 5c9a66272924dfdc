#include "penvo/paymentrowsort.h"

#include "common/model/platba.h"
#include "common/time/tdatetime.h"

#include <utility>
#include <vector>

void ZoradPlatba(int ownerIndex, bool ascending, PlatbaList* accounts)
{
    if (!accounts || ownerIndex < 0 || ownerIndex >= accounts->Count())
        return;
    std::vector<PlatbaLine>& rows = accounts->Items(ownerIndex)->platby;
    const std::size_t n = rows.size();
    // The days are worked out once and swapped with their rows: the sort
    // compares every pair. An account has a few dozen rows at most.
    int few[64];
    std::vector<int> many;
    int* days = few;
    if (n > std::size(few)) {
        many.resize(n);
        days = many.data();
    }
    for (std::size_t i = 0; i < n; ++i)
        days[i] = tdate::wholeDay(rows[i].datum);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        for (std::size_t j = i; j < n; ++j) {
            if (ascending ? days[j] < days[i] : days[i] < days[j]) {
                std::swap(rows[i], rows[j]);
                std::swap(days[i], days[j]);
            }
        }
    }
}
