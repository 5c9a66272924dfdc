#pragma once
// Where a data file's journal lives: beside it, with the data file's
// complete base name and ".acc" (dom.ypx: dom.acc; dom.2024.ypx:
// dom.2024.acc). Only a data file named "*.ypx" has a journal, so that a
// name of another kind can never lead to some other file being written.
#include <QString>
#include <functional>
#include <optional>

namespace journalpath {

// The journal of the data file; none for an empty name or one that does
// not end in ".ypx" (in any case).
std::optional<QString> forDataFile(const QString& dataFile);

// The message for a data file that has no journal path.
QString noJournalMessage(const QString& dataFile);

struct RescueName {
    QString path;
    // True when "ZACHRANENE_" and the numbers 1 to 50 were all taken and a
    // higher number had to be used.
    bool beyondLimit = false;
};

// The rescue copy of the journal after an unhandled error, beside the
// journal: "ZACHRANENE_<name>.acc", else "ZACHRANENE_<n>_<name>.acc" with
// the smallest n whose file does not exist; an existing copy is never
// written over. Only journal files count: the data file's own rescue copy
// ("ZACHRANENE_<name>.ypx") does not. None without a journal path.
std::optional<RescueName> rescueName(const QString& dataFile, const std::function<bool(const QString&)>& exists);
std::optional<RescueName> rescueName(const QString& dataFile);

} // namespace journalpath
