/*
 * Runs the later section readers in file order on one shared context: each starts reading where
 * the one before it stopped. The counts come from the header; the penalty settings take none.
 */
#include "ypx/model/datafilesections.h"

#include "ypx/model/constantssection.h"
#include "ypx/model/datafilereader.h"
#include "ypx/model/housesection.h"
#include "ypx/model/metersection.h"
#include "ypx/model/penaltysection.h"
#include "ypx/model/prescriptionsection.h"
#include "ypx/model/sectioncontext.h"

void readLaterSections(const SectionContext& ctx, const DataFileHeader& header)
{
    readPrescriptions(ctx, header.pocetPredpisov);
    readConstants(ctx, header.pocetSkupinKonstant);
    readBillings(ctx, header.pocetVyuctovani);
    readHouseConsumption(ctx, header.pocetSpDomu);
    readWaterItems(ctx, header.pocetVoda);
    readPricePeriods(ctx, header.pocetCien);
    readPenaltySettings(ctx);
}
