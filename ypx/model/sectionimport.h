#pragma once
// What an import of a billing, a prescription or meter readings takes from a
// read file into the open model, after the whole file has been read.
#include <QString>
#include <cstdint>

class RepairLog;
class YpxModel;

// The date the year-transfer window gives imported readings.
enum class ReadingDate : int {
    None = -1,          // no choice made: nothing is imported
    FirstOfYear = 0,    // "vložiť s dátumom 1.1."
    LastOfYear = 1,     // "vložiť s dátumom 31.12."
};

// What the year-transfer window chose for its imports: the file a scan
// found (its imports read it without asking) and the date given to imported
// meter readings. It outlives the reads that use it.
struct TImportChoice {
    QString file;
    ReadingDate readingDate = ReadingDate::None;
};

// Moves what `read` (the result of an import read in `mode` for the day
// `dt`, -1.0 for none) holds for the open model into it: billings (mode 2)
// are appended in place of the owner's billing of the same date imported
// before, prescriptions (mode 3) are appended with their items' links carried
// over to the open table of constants; readings (modes 5 and 6) go, each after
// its checks, to the water item of the same owner, dated by `date` within the
// open data year, with a log line for every refused one. The log ends by
// telling what was added, or why nothing was.
void applyImport(YpxModel& open, YpxModel& read, int32_t mode, double dt, ReadingDate date, RepairLog& log);
