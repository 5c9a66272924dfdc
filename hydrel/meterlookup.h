#pragma once
// Finding the water or heat item of a flat or of the house, and counting the
// billing rows of an item. Negative or out-of-range indexes find nothing.
#include "common/model/modellists.h"
#include "hydrel/hydreltypes.h"

#include <cstdint>
#include <vector>

// Index of the water item of the owner at najIndex, or -1.
int RetVodaIndex(int najIndex, const NajomnikList& najomnici, const VodaList_t& voda);
// RetVodaIndex of every owner in list order, the water list walked once.
std::vector<int> waterItemOfEachOwner(const NajomnikList& najomnici, const VodaList_t& voda);
// Index of the heat item of the owner at najIndex, or -1.
int getKurenieIndex(int najIndex, const NajomnikList& najomnici, const KurenieList_t& kurenie);
// Index of the water item of the first owner with that key, or -1.
int getVodaIndexByNajID(uint32_t idCislo, uint32_t idPor, const NajomnikList& najomnici,
                        const VodaList_t& voda);
// Index of the first house water item of billing group fs, or -1.
int getVodaDomIndex(const VodaList_t& voda, int fs);

// Correction rows of one water item: the entry at vodaIndex of the list when
// both are given, else the item itself; odberMiesto -1 counts every point.
TMeracCount CountDouctSVTV(int vodaIndex, const VodaList_t* voda, int odberMiesto,
                           const VodaItems* item);
// Billing rows of kind 1 or 2 of the water item at vodaIndex.
int CountVyuct(int vodaIndex, const VodaList_t& voda);
