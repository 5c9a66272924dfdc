#pragma once
// Queries and edits over the meter readings and billing rows of the water
// (and heat) items, and over the price lines: counts, look-ups by day, the
// date lists the meter windows offer, removal of one reading day, and the
// count and order of the price lines.
#include "common/model/modellists.h"
#include "hydrel/hydreltypes.h"

#include <vector>

// One element of a date list: a day, a reading kind and a take-off point.
struct TVodaDate {
    double datum = -1.0;
    int druh = -1;
    int odberMiesto = -1;
};

TMeracCount CountStavyOM(int index, int druh, const VodaList_t* waterItems, int odberMiesto, const VodaItems* item);
TMeracCount CountStavy(int index, const VodaList_t* waterItems);
// The owner's reading of the medium (kind 1 or 2) with the latest date; -1 none.
int RetLastStav(int ownerIndex, int typ, const NajomnikList* owners, const VodaList_t* waterItems);
// The first reading of the medium on that day; -1 none.
int RetStavIndex(int waterIndex, int typ, float day, const VodaList_t* waterItems);

// The distinct days and take-off points of the readings of that kind and
// medium, by take-off point and then by day; with flatsOnly the house items
// are passed over.
std::vector<TVodaDate> getAllDatumOdpisu(int druh, int typ, const VodaList_t* waterItems, bool flatsOnly = false);
std::vector<TVodaDate> getAllDatumStavu(int typ, const VodaList_t* waterItems);
std::vector<TVodaDate> getAllDatumVyuct(int typ, const VodaList_t* items);
std::vector<TVodaDate> getAllDatumVyuct(int typ, const KurenieList_t* items);

// Removes from every item the readings of the medium and take-off point on that day.
VodaList_t* DelStavAll(double day, int typ, VodaList_t* waterItems, int odberMiesto);

int CountCena(int oblast, const CenyList_t* prices);
// Orders the cold-water and the hot-water lines by their start dates, each
// kind among its own places; other lines keep their places.
CenyList_t* ZoradCena(bool ascending, CenyList_t* prices);
