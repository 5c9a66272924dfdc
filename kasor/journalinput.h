#pragma once
// What the journal's fields take when a person types a number into them:
// an entry's amount and the parts of its split, a flat number, the opening
// balances and a page number of the journal's print-outs. A text a field
// cannot hold is refused with its reason (numinput::refusal), never read
// as 0.
#include "common/text/numberinput.h"

namespace journalinput {

// The entry's amount: what came in or went out, so never negative; two
// decimals and at most nine digits before the comma (999 999 999,99).
numinput::Limits amount();
// A part of the amount in the split table: as the amount; an empty cell
// is 0.
numinput::Limits splitPart();
// The flat number the owners are looked for by: a whole number, empty for
// none (read as -1).
numinput::Limits flatNumber();
// The cash box's opening balance: what the box held, never negative; an
// empty field is 0.
numinput::Limits cashBalance();
// A bank account's or the clearing item's opening balance: may be
// negative (an overdrawn account, money in transit out); an empty field
// is 0.
numinput::Limits accountBalance();
// A page of a print-out: a whole number from 1, empty for all pages (-1).
numinput::Limits pageNumber();

} // namespace journalinput
