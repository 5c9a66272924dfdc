#pragma once
// How many flats are occupied at a day of the data year and, with a
// prescription list, how many of them carry a given cost item.
#include <QString>

class Najomnik;
class Predpis;
class TYpx;
template <typename T> class OwningList;

int PocByt(const OwningList<Najomnik>* owners, const TYpx& ypx, double dDate,
           const OwningList<Predpis>* prescriptions, const QString& itemName, int typ, int mj, int fs);
