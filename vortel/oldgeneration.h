#pragma once
// The old generation of the offline list ("OldData.bnk"): the orders of
// the list as they were last handed over to the bank, or the whole list as
// the person deleted it. It is written from the orders' road, after the
// step that names it (orderroadformat::Step::OldGeneration): a run that
// ends or a disk that fills between the two leaves the road saying which
// generation the file is to hold, and the next opening writes it from the
// road, each order that went once and none missing.
#include "vortel/offlinelistfile.h"
#include "vortel/orderroadformat.h"

#include <QList>
#include <QString>

namespace vortel {

// The orders the road, as `frames` leave it, says went to the bank into
// the hand-over record `record` (sent and not refused), in the order they
// went.
TOfflineList handedOverOnRoad(const QList<orderroadformat::Frame>& frames, const QString& record);

// A send handed orders of the list over into the record `record`: they
// become the old generation, named on the road first. False, with the
// message, when either could not be written (the record keeps them).
TListResult oldGenerationFromRecord(const TOffLineFile& file, const QString& record);
// The step that names the old generation about to be written: the orders
// of the record `where`, or (the list file's `where`) the whole list, which
// becomes it by one rename when the person deletes it (removeWholeList).
orderroadformat::Frame oldGenerationStep(const QString& where);
// At the opening: the old generation the road names last is written when
// the file does not hold it already. True when nothing was left to do.
TListResult finishOldGeneration(const TOffLineFile& file);

} // namespace vortel
