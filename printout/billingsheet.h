#pragma once
// The billing sheet of the house ("Prehľad vyúčtovaní"): one row per flat
// whose owner has a billing of the chosen date, one column per cost item of
// those billings, grouped by address and entrance; first the advances paid
// ("Náklady zálohové"), then from a new page the actual costs ("Náklady
// skutočné"). Columns that do not fit across the page continue in further
// blocks with the rows repeated.
#include "printout/options.h"

#include <QString>
#include <vector>

class QWidget;
class TFolo;
class TPrintJob;
class YpxModel;

struct TBillingSheetData {
    const YpxModel& model;
    const TFolo* footer = nullptr;
};

// Draws the sheet of the billings of `date` (as billingdate.h reads it).
void drawBillingSheet(TPrintJob& job, double date, const TBillingSheetData& data);

// Prints (mode 1) or previews (mode 2) the sheet. A date text that is no
// billing date, or a date without any billing, is told before anything is
// printed.
void PrintVyuctPlachta(QWidget* owner, int mode, const TSetPrint& options, const QString& dateText,
                       const TBillingSheetData& data);
