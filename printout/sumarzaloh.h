#pragma once
// The summary of advance items: what the whole house is prescribed per item
// over a period, with the house's data, a warning that it assumes every
// owner pays in full, the items in four parts and the total. The house
// overview prints it; the table continues on further pages as needed.
#include "common/model/modellists.h"
#include "printout/options.h"

#include <QString>

class QWidget;
class TPredpis;
class TPrintJob;
class TYpx;

struct TSumarZaloh {
    QString period;                     // printed after "Obdobie:"
    const TPredpis* summary = nullptr;  // the house's items for the period
    const TYpx* ypx = nullptr;
    const NajomnikList* owners = nullptr;
    TSumy sumy;                         // the second total after "Zálohy spolu"
};

// The document, drawn on a print job.
void drawSumarZaloh(TPrintJob& job, const TSumarZaloh& data);

// Prints the summary after the print dialog (a PDF file where no printer
// exists). An empty summary is refused with "Predpis nájomného nie je možné
// vytlačiť." before anything is asked.
void PrintSumarZaloh(const QString& period, const TPredpis* summary, const TYpx& ypx, const NajomnikList* owners,
                     const TSumy& sumy, QWidget* window = nullptr);
