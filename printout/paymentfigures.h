#pragma once
// The figures of an owner's payments that the account statement's summary
// and the payments overview list print: which months count, what was
// prescribed and paid in them, and how the previous year's billing stands.
#include "printout/accountprintdata.h"
#include "printout/options.h"

class Najomnik;
class Platba;

// Months 1 to 12 of the data year, both ends included; empty when from > to.
struct TMonthRange {
    int from = 1;
    int to = 12;
    bool contains(int month) const { return month >= from && month <= to; }
    bool empty() const { return from > to; }
};

// The months of the period within the data year: a date of another year
// stands for January or December, no date (-1.0) for the year's first or
// last day.
TMonthRange periodMonths(const TObdobie& period, int year);

// The period's months the owner lived in the flat (moved in, not yet out).
TMonthRange tenureMonths(const Najomnik& owner, const TObdobie& period, int year);

// The months that are due on `today`: the tenure months up to today's month
// in the current data year (a past year is due whole, whatever day it is).
TMonthRange dueMonths(const Najomnik& owner, const TObdobie& period, int year, double today);

struct TPaymentFigures {
    double prescribed = 0.0; // the account's prescribed amounts of the months
    double paid = 0.0;       // payment rows of the months but settlements
    double settled = 0.0;    // billing-settlement rows of the months
};
// The account's figures over the months (a null account has none); a row
// counts in the month of its month field.
TPaymentFigures paymentFigures(const Platba* account, const TMonthRange& months, const TPlText& paymentTexts);

// What the previous year's billing left: positive an arrear of the owner,
// negative an overpayment; 0 without such a billing.
double previousBilling(int ownerIndex, const TAccountPrintData& data);

// The amount rounded to cents, as the print-outs write it.
double cents(double amount);
