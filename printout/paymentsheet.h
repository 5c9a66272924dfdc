#pragma once
// "Prehľad platieb" as a sheet: per entrance group a row of the twelve
// months, and per flat its payments of the year, each in the column of the
// month its row belongs to, several payments of a month one under another.
#include "printout/accountprintdata.h"
#include "printout/options.h"

class QWidget;
class TPrintJob;

// Draws the sheet on the job; returns how many flat blocks were drawn
// (every owner once).
int drawPaymentSheet(TPrintJob& job, const TAccountPrintData& data);

// Prints (mode 1) or previews (mode 2) the sheet. The layout options are
// not read: the sheet always goes by entrance.
void PrintPlatbaPlachta(QWidget* owner, int mode, const TSetPrint& layout, const TAccountPrintData& data);
