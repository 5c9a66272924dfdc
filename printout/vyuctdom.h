#pragma once
// The house billing summary: the billing of the whole house for one billing
// date, with the house's figures, the unit prices of heat and water, every
// cost item's advances against its costs and the flats' arrears and
// overpayments. The house overview prints it; a long table continues on
// further pages under its repeated head.
#include "common/model/modellists.h"
#include "printout/options.h"

#include <QString>

class QWidget;
class TPredpis;
class TPrintJob;
class TYpx;

// Named apart from the billing's own house type (ypx/calc): both libraries
// are linked into one program, and two classes of one name there are one
// class to the linker, which bound one's destructor to the other's calls.
struct THouseSummaryPage {
    QString dateText;                   // the billing date, "d.M.yyyy"
    const TPredpis* items = nullptr;    // the house overview's summed items
    const TYpx* ypx = nullptr;
    const NajomnikList* owners = nullptr;
    const PredpisList* billings = nullptr;
    TSumy sumy;                         // suma1 overpayments, suma2 arrears (positive)
};

// The document, drawn on a print job. A date text that is no date throws.
void drawVyuctDom(TPrintJob& job, const THouseSummaryPage& data);

// The message shown when the summary has no items.
QString emptyVyuctDomText();

// Prints the summary after the print dialog (a PDF file where no printer
// exists). A summary without groups prints nothing and, once the dialog was
// confirmed, says so.
void PrintVyuctDom(const QString& dateText, const TPredpis* items, const TYpx& ypx, const NajomnikList* owners,
                   const PredpisList* billings, const TSumy& sumy, QWidget* window = nullptr);
