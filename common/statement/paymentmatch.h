#pragma once
// Which owner a bank turnover names: the association's mask laid over the
// payment symbol it matches by gives the entrance and the flat, and the
// owner who paid is the one of that flat in that entrance. The owners'
// payment import and the journal's statement import both propose by it.
#include "common/model/modellists.h"
#include "common/statement/paymentsymbol.h"

#include <QString>
#include <functional>
#include <vector>

class TYpx;
struct TImpPlatba;

namespace statement {

// The decoder to lay the mask with (the bound one of the file library, or
// the program's own with the same rules).
using Decoder = std::function<TVchodByt(const QString& mask, const QString& symbol)>;

// The association's mask laid over the symbol it matches by (0 the
// variable, 1 the specific symbol). Another symbol choice, or a mask index
// outside the association's masks, decodes nothing.
TVchodByt decodeTurnover(const TYpx& ypx, const TImpPlatba& turnover, const Decoder& decode = &IDPlDecode);

// The owners of the flat, in list order; with an entrance, only those in it.
std::vector<int> ownersOfFlat(const NajomnikList& owners, int flat);
std::vector<int> ownersOfFlat(const NajomnikList& owners, int flat, int entrance);

} // namespace statement
