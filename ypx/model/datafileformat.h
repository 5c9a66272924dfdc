#pragma once
// The data file's versions and open modes.
#include <array>
#include <cstdint>

namespace datafile {

// The version the writer puts into every file it writes.
inline constexpr double kCurrentVersion = 2.08;

// Every version this program reads; a file's version must equal one exactly.
inline constexpr std::array<double, 23> kAcceptedVersions{
    1.6,  1.61, 1.7,  1.71, 1.72, 1.73, 1.8,  1.81, 1.82, 1.83, 1.84, 1.85,
    1.86, 1.87, 2.0,  2.01, 2.02, 2.03, 2.04, 2.05, 2.06, 2.07, 2.08};

bool isAcceptedVersion(double version);

enum Mode : int32_t {
    kOpen = 1,            // the open dialog, replaces the model
    kOpenStored = 11,     // a stored file name (recent files, command line)
    kImportVyuct = 2,     // billings of one date into the open model
    kImportPredpis = 3,   // prescriptions
    kImportSV = 5,        // cold-water readings
    kImportTV = 6,        // hot-water readings
    kScanVyuct = 21,      // found billing dates
    kScanPredpis = 31,    // found prescription dates
    kScanSV = 51,         // found cold-water reading dates
    kScanTV = 61,         // found hot-water reading dates
};

bool isOpenMode(int32_t mode);
bool isImportMode(int32_t mode);
bool isScanMode(int32_t mode);

} // namespace datafile
