#pragma once
// What the payment dialog proposes before the administrator types: the
// amount a purpose suggests, the date taken over from the previous owner's
// payments (so that one statement is entered owner after owner), and the
// date carried on from the last payment recorded.
#include <QString>

class YpxModel;

namespace paymentproposal {

// The date picker's value for "no date".
constexpr double kNoDate = 0.0;

// The amount the purpose suggests for the owner on the date: the arrear of
// the previous year's billing for the settlement purpose; the prescribed
// amount of the date's month for a payment by prescription; for an
// overpayment used as a payment, the overpayment less what such payments
// have used of it already; otherwise 0. In whole cents.
double proposedAmount(const YpxModel& model, int ownerIndex, const QString& purpose, double date);

// The repeat search over the previous owner in the list (for the first
// owner, the one at the last index of the account list): the first of his
// payment dates after the picker's day on whose day the selected owner has
// paid nothing, else his last payment date; at most three passes while the
// candidate falls on the picker's day. kNoDate when the search does not
// apply (not repeating, an owner without an account, no payments).
double repeatSearch(const YpxModel& model, int selectedOwner, double pickerDate, bool repeat);

// The month and day of the last payment recorded, and whether the dialog
// has not been shown yet; they live as long as the program.
struct DateMemory {
    int month = 0;
    int day = 0;
    bool firstShow = true;
};

// The date to put into a picker that holds no date (whole day 0): on the
// first show today's month and day (the day is remembered), later the
// remembered ones, the month moved on by one when repeating. A month or day
// of 0 gives today; otherwise that day of the data year, lowered until the
// month has it. A picker that holds a date keeps it.
double proposeDate(DateMemory& memory, double pickerDate, double today, int dataYear, bool repeat);

} // namespace paymentproposal
