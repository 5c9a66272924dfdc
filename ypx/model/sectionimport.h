#pragma once
// What an import of a billing, a prescription or meter readings takes from a
// read file into the open model, after the whole file has been read.
#include <cstdint>

class RepairLog;
class YpxModel;

// The date the year-transfer window gives imported readings.
enum class ReadingDate : int {
    None = -1,          // no choice made: nothing is imported
    FirstOfYear = 0,    // "vložiť s dátumom 1.1."
    LastOfYear = 1,     // "vložiť s dátumom 31.12."
};

// Moves what `read` (the result of an import read in `mode`) holds for the
// open model into it: billings (mode 2) and prescriptions (mode 3) are
// appended; readings (modes 5 and 6) go, each after its checks, to the water
// item of the same owner, dated by `date` within the open data year, with a
// log line for every refused one.
void applyImport(YpxModel& open, YpxModel& read, int32_t mode, ReadingDate date, RepairLog& log);
