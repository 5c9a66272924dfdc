#pragma once
// The refresh of every stored billing that files of version 1.7 and older
// need after they are opened, because they stored billing totals the later
// billing computes otherwise.
#include "common/model/modellists.h"

#include <cstdint>

class TYpx;

struct AktualVyuctParams {
    NajomnikList* najomnici = nullptr;
    PredpisList* vyuctovania = nullptr;
    PlatbaList* platby = nullptr;
    VodaList_t* voda = nullptr;
    CenyList_t* ceny = nullptr;
    PredpisList* predpisy = nullptr;
    const TYpx* ypx = nullptr;
    int32_t reserved1 = 0;
    int32_t reserved2 = 0;
};

// Brings the totals of every stored billing up to date; -1 when they were
// not brought up to date.
int AktualAllVyuct(AktualVyuctParams& params);
