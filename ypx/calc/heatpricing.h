#pragma once
// The cost of a heat consumption row is derived from the heat price periods,
// which are global: when they change, every flat's rows follow, and the
// annual billing prices the rows it copies from the periods of the moment,
// so a cost stored before a price changed is never billed.
#include "common/model/modellists.h"
#include "common/model/vodaitems.h"

#include <QString>
#include <vector>

namespace heatpricing {

// The rows of kind 3 that no heat price period covers (they cost 0).
struct Unpriced {
    double od = -1.0;
    double do_ = -1.0;
};

// Prices every heat row (kind 3) of the rows; returns whether a cost
// changed. The periods no price covers are added to `unpriced` (may be null).
bool priceRows(std::vector<TMeracVyuct>& rows, const CenyList_t* prices, std::vector<Unpriced>* unpriced = nullptr);

// The costs of every flat's heat rows, flat by flat.
using Costs = std::vector<std::vector<double>>;
Costs costsOf(const KurenieList_t& heat);

struct Result {
    std::vector<int> repriced;  // owner indexes whose rows' costs changed
    std::vector<int> unpriced;  // owner indexes with a row no price covers
};
// Every flat's heat rows, priced from the price list. A flat counts as
// re-priced when its costs differ from `before` (taken before the change
// that led here began), or from its costs of the moment without it.
Result repriceAll(KurenieList_t& heat, const CenyList_t& prices, const Costs* before = nullptr);

// What the person is told after the prices changed: how many flats were
// re-priced and which flats have a period no price covers. Empty when
// nothing changed and every row is priced.
QString notice(const Result& result, const NajomnikList& owners);

} // namespace heatpricing
