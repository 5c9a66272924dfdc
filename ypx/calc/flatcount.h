#pragma once
// How many flats are occupied at a day of the data year and, with a
// prescription list, how many of them carry a given cost item.
#include <QString>

class Najomnik;
class OwnerPredpisIndex;
class Predpis;
class TYpx;
template <typename T> class OwningList;

int PocByt(const OwningList<Najomnik>* owners, const TYpx& ypx, double dDate,
           const OwningList<Predpis>* prescriptions, const QString& itemName, int typ, int mj, int fs);

// The same for a sweep: the owners' prescriptions come from the index built
// once over the prescription list.
int PocByt(const OwningList<Najomnik>* owners, const TYpx& ypx, double dDate, const OwnerPredpisIndex& prescriptions,
           const QString& itemName, int typ, int mj, int fs);
