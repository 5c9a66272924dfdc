#pragma once
// The water billing of one flat or of a range of flats: per flat a block
// with its heading, its meter readings and its billing rows (cold water on
// the left, hot water on the right) with their totals; blocks follow one
// another down the page, separated by cut marks.
#include "common/model/modellists.h"
#include "printout/options.h"

class QProgressBar;
class QWidget;
class TFolo;
class TPrintJob;
class TYpx;
struct TMeracVyuct;

struct TWaterPrintData {
    const TYpx& ypx;
    const NajomnikList& owners;
    const VodaList_t& voda;
    const CenyList_t& ceny;
    const TFolo* footer = nullptr;
};

// The flats from `first` to before `last` (clamped to the owner list) on
// the job. Flats without water data are left out. Returns how many blocks
// were drawn.
int drawWaterBilling(TPrintJob& job, int first, int last, const TObdobie& period, const TWaterPrintData& data,
                     QProgressBar* progress = nullptr);

// Prints (mode 1) or previews (mode 2) the water billing of the flats. A
// range in which no flat has water data is told so and nothing is printed.
// The progress bar may be null.
void PrintVoda(QWidget* owner, int mode, int first, int last, const TObdobie& period, const TWaterPrintData& data,
               QProgressBar* progress);

// The height in 1/600 inch the block of the owner is expected to take; 0
// for owner index -1, an empty list or a flat without water items.
int VyskaVoda(int mode, int ownerIndex, const TYpx& ypx, const NajomnikList& owners, const VodaList_t& voda);

// The unit price and the cost a billing row shows. A row without
// consumption whose stored cost is negative carries its unit price in that
// cost, and costs nothing; one without consumption and cost shows the
// price of the price period that covers it.
struct TWaterRowFigures {
    double price = 0.0;
    double cost = 0.0;
};
TWaterRowFigures waterRowFigures(const TMeracVyuct& row, const VodaItems& items, const CenyList_t& ceny);
