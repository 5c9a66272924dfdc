#pragma once
// What the readers of the sections after the owner blocks share: the file
// being read, its version and mode, the open model (which the imports check
// against), the fresh model the read fills, the repair log, the value checker
// and the progress bar.
#include <QString>
#include <cstdint>
#include <vector>

class BinaryReader;
class ReadProgress;
class RepairLog;
class TPredpis;
class ValueChecker;
class YpxModel;

struct SectionContext {
    BinaryReader& r;
    double verzia;
    int32_t mode;
    // The key of what an import takes (a billing, prescription or reading
    // date); -1.0 when none was chosen.
    double dt;
    // The model open in the program; never changed by a read.
    const YpxModel& current;
    // The model the read fills. In the import modes its lists hold only what
    // the import will add to the open model.
    YpxModel& fresh;
    RepairLog& log;
    const ValueChecker& checker;
    ReadProgress* progress;
    // The dates a scan finds, whole days in file order.
    std::vector<int32_t>& foundDates;

    bool from(double version) const { return verzia >= version; }
    bool opening() const;
    void step() const;
    // The work object in which records with groups are built.
    TPredpis& work() const;
    // Adds a whole day to the found dates unless it is there already.
    void addFoundDate(double datum) const;
};

// A text whose last character is a blank loses its trailing blanks; true
// when it did.
bool cutTrailingBlanks(QString& text);
