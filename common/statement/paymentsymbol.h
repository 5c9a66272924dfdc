#pragma once
// The payment-symbol decoder: the association's mask, laid over a variable
// or specific symbol position by position, picks out the entrance number
// ("v" positions) and the flat number ("b" positions); any other mask
// character skips its position.
#include <QString>
#include <cstdint>

// The decoded numbers; -1 where the symbol does not yield one.
struct TVchodByt {
    int32_t vchod = -1;
    int32_t byt = -1;
};

namespace statement {

// A symbol shorter than the mask yields nothing; characters beyond the mask
// are ignored.
TVchodByt IDPlDecode(const QString& mask, const QString& symbol);

} // namespace statement
