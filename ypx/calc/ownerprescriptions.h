#pragma once
// The list of an owner's stored prescriptions, as the calculations walk it:
// by the owner's key and move-out date.
#include "ypx/calc/predpisfilter.h"

class Najomnik;

PredpisIndexList ownerPredpisList(const Najomnik& owner, const OwningList<Predpis>* prescriptions);
