#pragma once
// One price period: the unit price of cold water, hot water or heating
// between two dates for one billing group, with the quantity and costs it
// was derived from. The price periods of the year form CenyList, which prices
// the meter billing rows.
#include <cstdint>

struct TCenaV {
    double od = 0.0;       // validity from
    double do_ = 0.0;      // validity to ("do" is a C++ keyword)
    int32_t druh = -1;     // 1 water price, 2 heat price
    int32_t typ = -1;      // 1 cold water, 2 hot water, 3 heating
    double cena = 0.0;     // unit price
    double mnozstvo = 0.0; // quantity the price was computed from
    double naklady = 0.0;  // costs the price was computed from
    int32_t fs = 1;        // billing group
};
