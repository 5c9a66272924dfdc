#pragma once
// "PREHĽAD PLATIEB": per flat what was prescribed in advances for the
// period's months, what was paid against it and the difference, and in a
// last column the settlement of the previous year's billing or the owner's
// late-payment fees; page sums and, after the last flat, the house sums.
#include "printout/accountprintdata.h"
#include "printout/options.h"

class QWidget;
class Najomnik;
class TPrintJob;

// What one flat's row shows.
struct TPaymentListRow {
    double prescribed = 0.0;
    double paid = 0.0;
    double difference = 0.0; // paid - prescribed, in cents
    double billing = 0.0;    // settlements - last year's billing, in cents
    double fees = 0.0;       // late-payment fees (with TDelit.lateFees)
    bool listed = false;     // passes the "Len s nedoplatkom" filter
};
TPaymentListRow paymentListRow(int ownerIndex, const TDelit& options, const TObdobie& period,
                               const TAccountPrintData& data);

void drawPaymentList(TPrintJob& job, const TDelit& options, const TSetPrint& layout, const TObdobie& period,
                     const TAccountPrintData& data);

// Prints (mode 1) or previews (mode 2) the list.
void PrintPlatbaZoznam(QWidget* owner, int mode, const TDelit& options, const TSetPrint& layout,
                       const TObdobie& period, const TAccountPrintData& data);
