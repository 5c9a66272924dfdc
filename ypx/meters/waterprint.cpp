/*
 * Prints the water billing of the flat selected in a list, taking the list's row directly as the
 * owner index.
 */
#include "ypx/meters/waterprint.h"

#include "ypx/app/mainformlink.h"

#include "common/model/model.h"
#include "printout/printframe.h"
#include "printout/waterbilling.h"

#include <QListWidget>

void printSelectedFlatWater(TMainFormLink& main, const QListWidget* flats)
{
    YpxModel& model = main.model();
    if (!flats || model.NajomniciList.Count() == 0)
        return;
    const int owner = flats->currentRow();
    if (owner < 0)
        return;
    const TWaterPrintData data{model.ypx, model.NajomniciList, model.VodaList, model.CenyList, model.pata.get()};
    // The range from owner to owner + 1 covers the one selected flat.
    PrintVoda(main.mainWindow(), printframe::kPrint, owner, owner + 1, TObdobie{}, data, main.saveStatus());
}
