#pragma once
// Queries over the items of the owners' prescriptions and billings.
#include "ypx/calc/predpisfilter.h"

#include <QString>

class Najomnik;
class TYpx;

// Whether any owner's billing of that date has an item of the type (and of
// the unit, unless the unit is -1).
bool isTypUsedVyuct(double date, const OwningList<Predpis>* billings, const OwningList<Najomnik>* owners, int type,
                    int unit);

// Item kinds asked of getPolozkaFS.
enum PolozkaKind { kPolozkaSV = 1, kPolozkaTUV = 2, kPolozkaUK = 3, kPolozkaTTV = 4 };

// The billing group that all of the owner's prescriptions give to their first
// item of the kind; -1 when none has one or when they differ.
int getPolozkaFS(int ownerIndex, int kind, const OwningList<Predpis>* prescriptions,
                 const OwningList<Najomnik>* owners);

// The same over an owner's list of prescriptions already made (a sweep).
int getPolozkaFS(const PredpisIndexList& ownerList, int kind, const OwningList<Predpis>* prescriptions);

// The advances the listed prescriptions prescribe for one item over the months
// of the period that fall within the owner's tenure (ownerIndex -1: no tenure
// limit). The index list is the caller's (count first).
double SumZalohaPolozky(int ownerIndex, double periodFrom, double periodTo, const PredpisIndexList& indexes,
                        const QString& groupName, const QString& itemName, int type, int unit,
                        const OwningList<Najomnik>* owners, const OwningList<Predpis>* prescriptions);

// The number of the owner's billings taken over from the previous year.
int CountMinulVyuct(int ownerIndex, const TYpx& ypx, const OwningList<Najomnik>* owners,
                    const OwningList<Predpis>* billings);

// The unit of the owner's heating items ("UK"): -2 when there is none to look
// at, -1 when they differ.
int getUkMJ(int ownerIndex, const OwningList<Najomnik>* owners, const OwningList<Predpis>* prescriptions);
