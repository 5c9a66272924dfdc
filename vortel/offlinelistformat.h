#pragma once
// The bytes of an offline order list file ("OffData.bnk", "OldData.bnk"):
// a double version (2.1 written; 1.0, whose orders have no express flag,
// still read), an int32 count, then the orders. Every integer is
// little-endian; each text is an int32 length (0 to 255) and that many
// code page 1250 bytes.
#include "vortel/offlinelist.h"

#include <QByteArray>
#include <QString>

namespace vortel::offlinelistformat {

constexpr double kVersion = 2.1;
constexpr double kOldVersion = 1.0;
// The smallest order (every text empty) in each version.
constexpr int kMinOrderBytes = 59;
constexpr int kMinOldOrderBytes = 58;

struct ReadResult {
    enum class State {
        Read,
        // The header holds neither version: not a list this program knows.
        OtherVersion,
        // A count or a length the file cannot hold, or bytes left over.
        Damaged,
    };
    State state = State::Damaged;
    TOfflineList list;     // empty unless Read
    double version = 0.0;  // the header's version (Read, OtherVersion)
    QString reason;        // what is damaged, for the message (Damaged, OtherVersion)

    bool ok() const { return state == State::Read; }
};

ReadResult read(const QByteArray& bytes);
// The list in the current version. The old version is written only to make
// files as older copies of the program left them.
QByteArray toBytes(const TOfflineList& list, double version = kVersion);

} // namespace vortel::offlinelistformat
