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
    // Why the check failed, in the user's words and without any address;
    // empty when the service answered (or there is no service to ask).
    QString chyba;
    // No update service is set up, so nothing was asked: the program does
    // not tell that it found nothing new when it never looked.
    bool noService = false;
};
