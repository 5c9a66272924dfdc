/*
 * Builds a model whose footer, penalty settings and penalty-case list are already allocated, so
 * none of them starts out null.
 */
#include "ypx/model/programmodel.h"

#include "common/model/model.h"
#include "folo/tfolo.h"
#include "common/model/penaltyrecords.h"

std::unique_ptr<YpxModel> newProgramModel()
{
    auto model = std::make_unique<YpxModel>();
    model->pata = std::make_shared<TFolo>();
    model->omesk = std::make_shared<TPoplatkyOmesk>();
    model->omeskList = std::make_shared<TOmeskList>();
    return model;
}
