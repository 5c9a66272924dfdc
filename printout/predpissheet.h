#pragma once
// "Prehľad predpisov": the prescription sheet of the house for one
// valid-from day. One row per flat whose owner has a prescription of that
// day, one column per item found in any of them (item columns continued in
// further blocks when they do not fit across the page), by address group;
// each cell the owner's monthly amount of the item, the first column the
// prescription's total.
#include "printout/predpisprint.h"

#include <QString>

class QWidget;
class TPrintJob;

void drawPredpisSheet(TPrintJob& job, double day, const QString& dateText, const TPredpisPrintData& data);

// Prints (mode 1) or previews (mode 2) the sheet of the prescriptions valid
// from `dateText` ("d.M.yyyy"). A text that is no date, or no stored
// prescription at all, is reported before anything is asked.
void PrintPredpPlachta(QWidget* owner, int mode, const QString& dateText, const TPredpisPrintData& data);
