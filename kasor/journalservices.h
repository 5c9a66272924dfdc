#pragma once
// What the journal's services for the program compute, on a journal in
// memory: house costs per prescription item, the currency conversion and
// the opening balances of the next year.
#include "kasor/conversionrecord.h"
#include "kasor/journalrecords.h"

#include <QString>
#include <vector>

class TPredpis;

namespace journalservices {

// Every item of the work object gets the journal's expense total for it:
// over all entries, the first expense value of each entry in the column
// named as the item (the first such column after sorting the expense
// columns by group) and in the item's billing group. An item with no column
// gets 0.0; a journal without expense columns leaves the items as they are.
void vydavkyPodlaPoloziek(TDefHlavickaDennik& def, const TDennikList& entries, TPredpis& costs);

// Converts every amount of the journal by the rate: multiplied when the
// currency is "Sk", divided otherwise ("€"). The opening balances (cash,
// clearing item, every account) and every value of every entry change, the
// entries' dates excepted. Nothing is rounded, but for the entries that
// posted a payment the data's conversion rounded (`followed`): such an
// entry takes the payment's new amount, so that the two still agree to the
// cent. Each followed payment is taken by one entry at most. The running
// balances the entries store are computed again from the converted amounts,
// as the journal window computes them.
void prepocitajMenu(TPocZostatky& balances, TDennikList& entries, const QString& mena, double kurz,
                    const std::vector<TFollowedPayment>& followed = {});

// The closing balances become the opening ones: the cash box and each bank
// account (ids, numbers and names kept). The clearing item is not carried.
void zostatkyDoNovehoRoka(TPocZostatky& balances, const TDennikList& entries);

} // namespace journalservices
