#pragma once
// The readings of all flats at one reading day, one grid row per owner: the
// days offered (the flats' regular readings of a medium, per take-off
// point), what each row shows for a day, and the storing of the typed
// values as regular readings. Storing reads every value first and changes
// nothing while one of them is no number.
#include "common/model/modellists.h"
#include "ypx/calc/readingqueries.h"
#include "ypx/meters/cellproblems.h"

#include <QString>
#include <optional>
#include <vector>

class YpxModel;

namespace bulkreadings {

// The grid columns of the serial and of the value.
enum Column { kSerial = 2, kValue = 3 };

// One row of a grid: the meter serial and the value typed.
struct Row {
    QString serial;
    QString value;
};

// The reading days of the medium (1 cold, 2 hot water): the flats' regular
// readings, each day and take-off point once, by take-off point and day.
std::vector<TVodaDate> entries(const VodaList_t& water, int medium);

// Before a day is chosen: each owner's serial of his latest start or
// regular reading of the medium, and "0".
std::vector<Row> latestRows(const YpxModel& model, int medium);
// The rows of a reading day and take-off point: an owner's reading of the
// medium on that day at that point (the last of several), else the serial of
// his latest start or regular reading when it is at that point, and "0".
// Without a day or point every row is empty with "0".
std::vector<Row> entryRows(const YpxModel& model, int medium, std::optional<double> day, std::optional<int> point);

struct Stored {
    std::vector<CellProblem> coldProblems;
    std::vector<CellProblem> hotProblems;
    int added = 0;         // new readings
    int rewritten = 0;     // readings of the day given the typed value
    int itemsCreated = 0;  // water items made for flats that had none
    bool ok() const { return coldProblems.empty() && hotProblems.empty(); }
};

// Stores the rows (one per owner, cold and hot) as readings of the day at
// the take-off point: an owner's reading of the medium on that day and point
// takes the value typed; otherwise a new regular reading is added when its
// value is not 0 and the same reading is not there yet. A flat without a
// water item gets one when a row holds a serial and a value other than 0.
// The owners' readings are put in order afterwards. An empty value is no
// reading (it adds none); over a reading of that day it, like a value that
// is no number, refuses the whole storing.
Stored store(YpxModel& model, double day, int point, const std::vector<Row>& cold, const std::vector<Row>& hot);

} // namespace bulkreadings
