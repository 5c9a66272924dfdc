#include "penvo/paymentrowsort.h"

#include "common/model/platba.h"
#include "common/time/tdatetime.h"

#include <utility>

void ZoradPlatba(int ownerIndex, bool ascending, PlatbaList* accounts)
{
    if (!accounts || ownerIndex < 0 || ownerIndex >= accounts->Count())
        return;
    std::vector<PlatbaLine>& rows = accounts->Items(ownerIndex)->platby;
    const int n = int(rows.size());
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i; j < n; ++j) {
            const int dayI = tdate::wholeDay(rows[std::size_t(i)].datum);
            const int dayJ = tdate::wholeDay(rows[std::size_t(j)].datum);
            if (ascending ? dayJ < dayI : dayI < dayJ)
                std::swap(rows[std::size_t(i)], rows[std::size_t(j)]);
        }
    }
}
