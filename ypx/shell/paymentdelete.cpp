/*
 * Finds a displayed payment again in the working set and removes it, looking through the ordinary
 * payments first and the 13th payments only when those gave nothing. The account list and the
 * penalties are then derived anew from the working set.
 */
#include "ypx/shell/paymentdelete.h"

#include "common/model/model.h"
#include "common/model/platba.h"
#include "common/model/tnajomnik.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "ypx/model/ownerpenalties.h"

bool deleteShownPayment(YpxModel& model, int gridRow, const paymentaccount::GridRowKey& shown)
{
    TNajomnik& working = model.najomnik;
    bool removed = false;
    int inMonth = 0;
    for (int i = 0; i < int(working.platby.size()); ++i) {
        const PlatbaLine& row = working.platby[std::size_t(i)];
        if (row.mesiac != shown.month)
            continue;
        // Rows of the month count whatever their date: with months 3, 4, 3 and gridRow 2, the row
        // at index 2 is the candidate.
        ++inMonth;
        if (inMonth == gridRow && tdate::format(row.datum) == shown.dateText) {
            working.DelPlatba(i);
            removed = true;
            // The deletion changes the vector being walked, so neither row nor i is used
            // afterwards.
            break;
        }
    }
    if (!removed) {
        // outside the reader: the program's own text of a payment shown
        const double amount = numfmt::toDouble(shown.amountText, 0.0);
        for (int i = 0; i < int(working.platby13.size()); ++i) {
            const PlatbaLine& row = working.platby13[std::size_t(i)];
            if (row.mesiac == shown.month && tdate::format(row.datum) == shown.dateText && row.suma == amount
                && row.popis == shown.purpose) {
                working.Del13Platba(i);
                removed = true;
                break;
            }
        }
    }
    paymentaccount::rebuildFromWorkingSet(model.PlatbyList, working);
    recomputeOwnerPenalties(model, working.index);
    return removed;
}
