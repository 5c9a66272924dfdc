/*
 * Holds one static sheet that callers share by reference.
 */
#include "kasor/vouchersheet.h"

namespace kasor {

TDokladStrana& DokladStrana()
{
    static TDokladStrana sheet;
    return sheet;
}

void clearDokladStrana()
{
    // Other fields keep their old values.
    for (TPrijVydFormData& place : DokladStrana())
        place.obsadene = false;
}

} // namespace kasor
