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

#include <QList>
#include <QString>
#include <optional>

namespace vortel {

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
