#pragma once
// "VYÚČTOVANIE VODY": the flats' cold- and hot-water consumption and amounts
// of the period, by address group, with page sums; then the house's water
// billing rows by kind with their totals.
#include "common/model/modellists.h"
#include "printout/options.h"

class QWidget;
class THydrelProgress;
class TFolo;
class TPrintJob;
class TYpx;

struct TWaterListData {
    const TYpx& ypx;
    const NajomnikList& owners;
    const VodaList_t& voda;
    const TFolo* footer = nullptr;
    THydrelProgress* progress = nullptr; // the house totals' progress; may be null
};

void drawWaterList(TPrintJob& job, const TDelit& options, const TSetPrint& layout, const TObdobie& period,
                   const TWaterListData& data);

// Prints (mode 1) or previews (mode 2) the list.
void PrintVodaZoznam(QWidget* owner, int mode, const TDelit& options, const TSetPrint& layout,
                     const TObdobie& period, const TWaterListData& data);

// The height in device pixels of the house section from the top of its
// title box, at the vertical resolution `dpiY`; 0 when the house items hold
// no billing rows.
int VyskaVodaDom(int dpiY, const VodaItems& house);
