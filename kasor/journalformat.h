#pragma once
// The journal file (".acc"): its bytes read into the journal's records and
// the records written as bytes. Little-endian int32 and double, one-byte
// flags, texts as an int32 byte count and code page 1250 bytes; no padding,
// checksum or end marker.
//
// Version 2.02 is written; 2.0 and 2.01 are read as well. They differ only
// in the entries: 2.0 has no owner link, and neither 2.0 nor 2.01 has the
// value's presence byte (a stored amount of -1.0 means "no value"). The
// clearing item's opening balance is in no version.
//
// The file is outside input: every count and text length is checked against
// the bytes left (and texts against 255), so a damaged file is refused
// before anything is allocated for it.
#include "kasor/journalrecords.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QIODevice;

namespace journalformat {

constexpr double kVersion20 = 2.0;
constexpr double kVersion201 = 2.01;
constexpr double kVersion202 = 2.02;
constexpr double kWrittenVersion = kVersion202;

bool isReadableVersion(double version);

// Reported along the way: the seven counts (accounts, four column lists,
// groups, entries) as each is read or written, then each entry.
struct Progress {
    // Called once the entry count is known.
    std::function<void(int entries)> entriesStart;
    std::function<void()> countDone;
    std::function<void()> entryDone;
};

// What a file holds, the clearing item's balance aside (0.0 here).
struct Journal {
    TDefHlavickaDennik def;
    TDennikList entries;
    TPocZostatky balances;
};

struct ReadResult {
    enum class Status { Ok, RefusedVersion, Damaged };
    Status status = Status::Damaged;
    // The version the file states (when it could be read at all).
    double version = 0.0;
    // For a damaged file: what is wrong and at which byte.
    QString reason;
    qint64 position = 0;
    // Filled only when the status is Ok.
    Journal journal;

    bool ok() const { return status == Status::Ok; }
};

ReadResult read(const QByteArray& bytes, const Progress& progress = {});
// The journal file at that path as it is on the disk, read without a word to
// anyone; none when there is none or it cannot be read.
std::optional<Journal> readFile(const QString& path);

// Writes version 2.02; false when the device refused a write.
bool write(QIODevice& device, const TDefHlavickaDennik& def, const TDennikList& entries,
           const TPocZostatky& balances, const Progress& progress = {});
QByteArray toBytes(const TDefHlavickaDennik& def, const TDennikList& entries, const TPocZostatky& balances);

} // namespace journalformat
