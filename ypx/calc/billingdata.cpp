/*
 * Fills the billing data from the model: lists are shared by pointer, so the model must outlive
 * it; the rest is copied.
 */
#include "ypx/calc/billingdata.h"

#include "common/model/model.h"

void bindModel(TVyuctData& data, YpxModel& model)
{
    data.najomnici = &model.NajomniciList;
    data.vyuctovania = &model.VyuctovaniaList;
    data.platby = &model.PlatbyList;
    data.voda = &model.VodaList;
    data.ceny = &model.CenyList;
    data.predpisy = &model.PredpisyList;
    data.ypx = model.ypx;
    data.plText = model.plText;
}
