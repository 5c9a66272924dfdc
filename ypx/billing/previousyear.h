#pragma once
// What the billing carries over besides the year's costs (the wizard's steps
// 6 and 7), without a window: each owner's result of the previous year's
// billing with this year's payments that settled it, and the late-payment
// fees computed and charged.
#include <QString>
#include <vector>

class TBillingSession;

namespace previousyear {

struct TMinulyVysledok {
    double vysledok = 0.0;   // positive overpayment, negative arrear
    double vyrovnanie = 0.0; // this year's settlement payments
};

// The owner's previous-year result and settlement payments; both 0 when
// the wizard edits the previous year's billings themselves.
TMinulyVysledok minulyVysledok(TBillingSession& session, int ownerIndex);

// One owner's cells of steps 6 and 7.
struct TRiadok {
    // false: the owner's rows keep what they held (an edited billing the
    // owner has none of).
    bool filled = false;
    QString vysledok, vyrovnanie, rozdiel; // step 6 columns 3, 4, 5
    QString vypocitane, pouzite;           // step 7 columns 3, 4
};

// A fee as its cells hold it: exact, in the shortest decimal form.
QString amountCell(double value);

// ShowLastVyuct: the rows of every owner; empty when there are fewer
// billings than owners or the wizard neither makes nor edits a billing. A
// new billing computes each owner's penalty cases of the billing period
// anew, an edit those of the whole time; the shared case list as it was
// before is kept in the session so that cancelling puts it back. Fees are
// charged to the cent; an edit shows the stored fee as it is.
std::vector<TRiadok> ShowLastVyuct(TBillingSession& session);

// The popup command "Aktualizovať podľa tabuľky platieb": step 6 of every
// owner from the data; empty when there are fewer billings than owners.
std::vector<TRiadok> aktualizujPodlaPlatieb(TBillingSession& session);

} // namespace previousyear
