#pragma once
// An association of 2023 for the print-outs of payments (account statement,
// payments overview list, payment sheet), their tests and pictures: owners
// whose accounts cover the cases the print-outs tell apart. Every month
// prescribes 100.
#include "testsupport/fixtures/penaltyassociation.h"

#include <memory>

namespace paymenthouse {

enum Owner {
    kOnTime = 0,      // flat 1, pays 100 on the 10th of every month
    kInArrears,       // flat 2, pays January to March late, May half, nothing more
    kMovedIn,         // flat 3, moved in on 15 April, pays from April on
    kThirteenthOnly,  // flat 4, only two 13th payments
    kLastYearBilling, // flat 5 (entrance 2), last year's arrear of 80, 50 of it settled
    kOwnerCount
};

// The association; the late-payment rule (due on the 15th, 0.1 % a day) is
// set, and the cases are computed for every owner when `withCases`, on the
// clock's day (which the caller fixes).
std::unique_ptr<penvotest::Association> house(bool withCases = false);

// Appends Pavol Kollár, flat 6 of entrance 1, prescribed 130,81 a month,
// who moved out on 31 March and whose account goes on receiving the
// advance: 130,81 on the 10th of January to November, eleven rows of
// which eight fall after the move-out. Returns his index.
int addMovedOut(penvotest::Association& a);

// A previous-year billing of the owner with that balance (negative: his
// arrear).
void addPreviousBilling(penvotest::Association& a, int owner, double balance);

} // namespace paymenthouse
