#pragma once
// A folder kept before the orders' road was (the list, its marks and the
// hand-over records, whose names said where their orders stood) is taken
// over at the first reading of the road (TOrderRoad::load): every order of every record is put on the road
// where its record's name put it, at the place the list's marks name, and
// whether the list still holds it. Nothing else changes, so nothing is lost;
// from then on the road decides. A folder with nothing to take over gets an
// empty road, so that records written later are never taken for old ones.
#include "vortel/offlinelistfile.h"
#include "vortel/orderroadformat.h"

#include <QList>

namespace vortel {

// The steps that put the folder's orders on a new road, identities from 1.
QList<orderroadformat::Frame> takeOverFrames(const TOffLineFile& file);

} // namespace vortel
