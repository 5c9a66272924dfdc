#pragma once
// The annual billing statement of an owner: the association's heading, the
// titles, the addressee, the flat's data and the price band, the cost table
// of every billing item, then in the association's order the payments of
// the year, the house data with the recapitulation of the result, the
// meter readings and the note. Each owner's statement is a document of its
// own pages, each page ending with the billing footer ("##PG" of "##CPG").
#include "printout/options.h"

class QProgressBar;
class QWidget;
class TFolo;
class TPrintJob;
class YpxModel;
namespace statement {
class HouseFigures;
}

// What a statement reads: the association record, the owners and their
// payment accounts (index-parallel), the billings, the house consumption,
// the water items, the price periods and the payment-purpose texts.
struct TStatementData {
    const YpxModel& model;
    const TFolo* footer = nullptr;
    NPrintSetup setup;
};

// The statements of the owners from `first` to before `end` (clamped to the
// owners list) whose billing falls on `date` (minus a year: the billing of
// that year), each starting on a new page; owners without such a billing
// are left out. Returns how many statements were drawn.
int drawBillingStatements(TPrintJob& job, int first, int end, double date, const TStatementData& data,
                          QProgressBar* progress = nullptr);
// The same with the house's figures looked up by an earlier run of the same
// print-out (the preview's).
int drawBillingStatements(TPrintJob& job, int first, int end, double date, const TStatementData& data,
                          statement::HouseFigures& house, QProgressBar* progress = nullptr);

// Prints (mode 1) or previews (mode 2) the statements. A bad range or no
// owners is told and nothing printed; each owner of the range without a
// billing of the date is told before the job, and the others print (a range
// without any gives one blank page). The progress bar may be null.
void PrintVyuct(QWidget* owner, int mode, int first, int end, double date, const TStatementData& data,
                QProgressBar* progress);

// The pages the owner's statement takes, laid out as it is printed (A4 at
// 600 dpi); 1 for owner index -1, an empty list or an owner without a
// billing of the date.
int PocetPageVyuct(int mode, int ownerIndex, double date, const TStatementData& data);
