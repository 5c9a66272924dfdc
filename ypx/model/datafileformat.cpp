/*
 * Sorts version and mode numbers by plain comparison with fixed values; the three mode groups do
 * not overlap, and a number in none of them fails all three tests.
 */
#include "ypx/model/datafileformat.h"

namespace datafile {

bool isAcceptedVersion(double version)
{
    for (double accepted : kAcceptedVersions)
        if (version == accepted)
            return true;
    return false;
}

bool isOpenMode(int32_t mode)
{
    return mode == kOpen || mode == kOpenStored;
}

bool isImportMode(int32_t mode)
{
    return mode == kImportVyuct || mode == kImportPredpis || mode == kImportSV || mode == kImportTV;
}

bool isScanMode(int32_t mode)
{
    return mode == kScanVyuct || mode == kScanPredpis || mode == kScanSV || mode == kScanTV;
}

} // namespace datafile
