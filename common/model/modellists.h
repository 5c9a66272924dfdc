#pragma once
// The global lists of one association year, by record type.
#include "common/model/owninglist.h"

class Najomnik;
class Platba;
class Predpis;
class VSpDomu;
class Kurenie;
class VodaItems;
struct TCenaV;
struct CopyMem;

using NajomnikList = OwningList<Najomnik>;
using PlatbaList = OwningList<Platba>;
using PredpisList = OwningList<Predpis>;
using SpDomuList_t = OwningList<VSpDomu>;
using KurenieList_t = OwningList<Kurenie>;
using CopyMemList_t = OwningList<CopyMem>;
using VodaList_t = OwningList<VodaItems>;
using CenyList_t = OwningList<TCenaV>;
