#pragma once
// What the program holds and writes, as one fingerprint to compare before
// and after a road: the association's data as the program's own data-file
// writer writes it, and every file in the walk's folder (the data file and
// its journal as stored, the settings, what was printed or exported).
#include <QByteArray>
#include <QString>

#include <map>

class YpxModel;

namespace crawler {

struct HeldState {
    QByteArray model;
    // Each file of the folder by its name (relative to the folder).
    std::map<QString, QByteArray> files;
    bool operator==(const HeldState&) const = default;
};

HeldState heldState(YpxModel& model, const QString& folder);

// What differs: "údaje spoločenstva", "súbory: pod-hajom.acc".
QString whatDiffers(const HeldState& before, const HeldState& after);

} // namespace crawler
