#pragma once
// The row of the main window's payment grid under the selection, read as the
// commands that act on a payment need it: its grid row number and the texts
// by which the payment is found again among the owner's rows.
#include "ypx/owners/paymentaccount.h"

#include <optional>

class TMainFormLink;

struct SelectedPaymentRow {
    int gridRow = 0;
    paymentaccount::GridRowKey key;
};

// The top row of the grid's selection and the month of the month list;
// nothing for the heading row, an empty row or no month chosen.
std::optional<SelectedPaymentRow> selectedPaymentRow(TMainFormLink& main);
