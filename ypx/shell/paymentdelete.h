#pragma once
// Deleting the payment that a row of the main window's payment grid shows.
// The grid keeps no link to the rows it shows, so the row is found again in
// the selected owner's working set by what the grid shows.
#include "ypx/owners/paymentaccount.h"

class YpxModel;

// `gridRow` is the row's number within the month (1 for the first payment).
// An ordinary payment is the gridRow-th row of the month with that date; a
// 13th payment is the first one of the month with that date, the exact
// amount and the purpose. The row found leaves the working set, the owner's
// payment account is rebuilt from the working set in its place (also when
// nothing matched) and his penalty cases are computed again when the
// association charges penalties. True when a row was removed.
bool deleteShownPayment(YpxModel& model, int gridRow, const paymentaccount::GridRowKey& shown);
