#include "ypx/model/billingrefresh.h"

int AktualAllVyuct(AktualVyuctParams&)
{
    // The annual billing computes the totals; until it is part of the program
    // the stored totals stay as they are, and the caller is told so.
    return -1;
}
