#pragma once
// "VÝPIS ÚČTU": the account statement of one owner or of a range of owners
// for the data year. Each owner gets one block: his flat and name, the
// year's payments and 13th payments in two half-year columns, and by the
// options his late-payment fees and a summary of the account. Blocks follow
// one another down the page, separated by cut marks; a block that does not
// fit below the last one starts a new page, and one taller than a page goes
// on over the next one. Each page ends with the print stamp.
#include "printout/accountprintdata.h"
#include "printout/options.h"

class QProgressBar;
class QWidget;
class TPrintJob;

// The owners from `first` to before `last` (clamped to the owner list) on
// the job; the progress bar may be null.
void drawAccountStatement(TPrintJob& job, const TSetPopl& options, int first, int last, const TObdobie& period,
                          const TAccountPrintData& data, QProgressBar* progress = nullptr);

// Prints (mode 1) or previews (mode 2) the statements. Nothing happens for
// a negative index or an empty owner list.
void PrintPlatba(QWidget* owner, int mode, const TSetPopl& options, int first, int last, const TObdobie& period,
                 const TAccountPrintData& data, QProgressBar* progress);

// The height in device pixels at that resolution the owner's block takes,
// the gap below it included; 0 for index -1 or an empty owner list.
int VyskaVypisu(int dpiX, int dpiY, int ownerIndex, const TSetPopl& options, const TObdobie& period,
                const TAccountPrintData& data);
