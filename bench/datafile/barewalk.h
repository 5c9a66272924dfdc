#pragma once
// The least any reader of a data file must do: every field of a current
// (2.08) file read and bounds-checked in file order, the bytes of every text
// read too, but no text built. The benchmarks set the program's parse and
// load against it.
#include <QByteArray>
#include <cstdint>

struct BareWalkResult {
    bool ok = false;
    int64_t records = 0;   // the records the header counts, as walked
    uint64_t checksum = 0; // of the values read, so that no read is optimised away
};

BareWalkResult bareWalk(const QByteArray& file);
