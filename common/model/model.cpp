/*
 * Creates the constants table and the two prescription work objects with the model, and hands out
 * a bundle that refers to its contents.
 */
#include "common/model/model.h"

#include "common/model/copymem.h"
#include "common/model/datafile.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"

YpxModel::YpxModel()
    : konstanty(std::make_unique<TKonstanty>())
    , predpisWork(std::make_unique<TPredpis>())
    , SpDomuPredpis(std::make_unique<TPredpis>())
{
}

// Defined here because deleting the unique_ptr members needs their complete classes, which the
// header only declares.
YpxModel::~YpxModel() = default;

TDataFile YpxModel::bundle()
{
    TDataFile b;
    // These are plain pointers into the model, so the bundle must not outlive it.
    b.najomnici = &NajomniciList;
    b.platby = &PlatbyList;
    b.predpisy = &PredpisyList;
    b.kurenie = &KurenieList;
    b.vyuctovania = &VyuctovaniaList;
    b.spDomu = &SpDomuList;
    b.voda = &VodaList;
    b.ceny = &CenyList;
    b.konstanty = konstanty.get();
    b.pata = pata.get();
    b.omesk = omesk.get();
    b.plText = plText;
    b.plText2 = plText2;
    b.nazovYpx = ypx.nazov;
    return b;
}
