#pragma once
// A folder kept before the orders' road was (the list, its marks and the
// hand-over records, whose names said where their orders stood) is taken
// over at the first reading of the road (TOrderRoad::load): every order of every record is put on the road
// where its record's name put it, at the place the list's marks name, and
// whether the list still holds it; every order the list holds gets its road
// (typed before the road was kept, it begins in the list as one typed now),
// and the list's version its entries, which its marks are rebuilt from. Nothing else changes, so nothing is lost;
// from then on the road decides. A folder with nothing to take over gets an
// empty road, so that records written later are never taken for old ones.
#include "vortel/offlinelistfile.h"
#include "vortel/orderroadformat.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace vortel {

// The bytes of the record (TOrderRoad::recordFileName) an earlier version kept the
// orders' roads in, beside the offline list. It was only ever appended to:
// each step one frame, on the disk before the step it announced, so a
// frame a killed run tore is recognised at the end by its length or its
// checksum and counts for nothing (its step never began).
//
//   file   = "YPXCESTA" u16 version(1) frame*
//   frame  = u32 length, payload (length bytes), u32 CRC-32 of length and payload
//   payload = u8 step, u64 order, u32 batch, u32 place, u16 n + n bytes UTF-8 `where`,
//             u32 m + m bytes of the order as a one-order list file (or none),
//             zero bytes (padding of a frame written over a reserve)
//
// Integers are little-endian. The file is outside input when read: every
// length is checked against what remains and against the limits below.
namespace roadrecord {

constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
// The largest order is under 3 KB in the list's format.
constexpr quint32 kMaxOrderBytes = 16 * 1024;
constexpr quint16 kMaxWhereBytes = 2048;
constexpr quint32 kMaxPayloadBytes = 1 + 8 + 4 + 4 + 2 + kMaxWhereBytes + 4 + kMaxOrderBytes;
constexpr quint16 kVersion = 1;
inline const QByteArray kMagic = QByteArrayLiteral("YPXCESTA");
constexpr int kHeaderBytes = 10;
// The size of a reserve frame (room kept for the outcome of the step
// before it): an outcome without content fits in it.
constexpr int kReserveBytes = 64;

QByteArray header();
// One frame's bytes; empty when a field is over its limit. With `size`,
// the payload ends in zero bytes up to that whole size (empty when it does
// not fit): a frame written over a reserve.
QByteArray frameBytes(const orderroadformat::Frame& frame, qsizetype size = 0);

struct ReadResult {
    enum class State {
        Read,
        NotARecord,  // no header of this record
        Damaged,     // a frame inside the file that cannot be read
    };
    State state = State::Damaged;
    QList<orderroadformat::Frame> frames;  // every whole frame up to the first that is not
    qint64 validBytes = 0; // the bytes those frames (and the header) take
    bool tornTail = false; // Read: bytes after the last whole frame, torn by a run that ended
    QString reason;        // what is damaged (Damaged, NotARecord)

    bool ok() const { return state == State::Read; }
};
ReadResult read(const QByteArray& bytes);

quint32 crc32(const QByteArray& bytes);

} // namespace roadrecord

// The steps of the record "OffData.bnk.cesta" an earlier version kept the
// roads in, at `path`, as the database takes them over: none when there is
// none (or it was begun and never written: a run ended while it was made,
// so there is none yet); `unreadable` says why it cannot be taken (no
// regular file, too large, unreadable, damaged inside).
std::optional<QList<orderroadformat::Frame>> recordedRoad(const QString& path, QString* unreadable);

// The steps that put the folder's orders on a new road, identities from 1:
// the records' orders, then every order of the list, with the list's
// version and its entries last (listOnRoad).
QList<orderroadformat::Frame> takeOverFrames(const TOffLineFile& file);

// The steps that put every order of `list`, a list file whose bytes are
// `bytes`, on the road, with that version of the list and its entries
// (orderroadformat::ListLayout): an order marked as one of the orders
// `known` names (the road's, or the steps before these) goes on along that
// road; an order on none begins in the list, as one typed now, with the
// identity `next` (then the next ones). An unmarked order equal to one of
// `mayStand` (one the bank may have that no entry is marked as) gets none:
// it may be that very order, and the send asks about it as before.
QList<orderroadformat::Frame> listOnRoad(const QByteArray& bytes, const TOfflineList& list,
                                         const QList<orderroadformat::Frame>& known, quint64& next,
                                         const QList<TPlatbaData>& mayStand);

} // namespace vortel
