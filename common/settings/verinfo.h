#pragma once
// The answer of the update library's version check.
#include <QString>
#include <cstdint>

struct TVerInfo {
    // The newest build the maker offers; -1 when the check failed, 0 when
    // the answer held no build. Only a build above the program's own counts
    // as newer.
    int32_t build = 0;
    int32_t reserved = 0;
    // What went wrong when the check failed (never shown to the user).
    QString chyba;
};
