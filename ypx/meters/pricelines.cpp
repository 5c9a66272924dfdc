/*
 * Swaps the lines of one kind in the shared price list, deleting from the end so that indexes stay
 * valid, then sorts again.
 */
#include "ypx/meters/pricelines.h"

#include "ypx/calc/readingqueries.h"

#include <memory>

void replacePriceLines(CenyList_t& prices, int druh, const std::vector<TCenaV>& lines)
{
    for (int i = prices.Count() - 1; i >= 0; --i)
        if (prices.Items(i)->druh == druh)
            prices.Delete(i);
    for (const TCenaV& line : lines)
        prices.Add(std::make_unique<TCenaV>(line));
    ZoradCena(true, &prices);
}
