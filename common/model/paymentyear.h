#pragma once
// Which year a payment's date falls in, measured against the data year.
//
// A payment row keeps a month (1-12) beside its date, and the month view,
// the account overview and the penalties count the row in that month of the
// data year: a payment of another year would be taken, without a word, for
// one of the data year's month of the same name. The next year's payments
// have a place in the file (the carry into the next year's data takes them,
// month and all), so they are recorded when the person says so; a payment
// of any other year belongs in that year's data and is refused.
#include <QString>

namespace paymentyear {

enum class Fit { DataYear, NextYear, OtherYear };

Fit fit(double date, int rok);

// The question asked before a next year's payment is recorded; "Nie", the
// default, records nothing.
QString nextYearQuestion(double date, int rok);
// "Dátum platby 31.12.2025 nie je v roku 2026, za ktorý sú vedené údaje.":
// the refusal of another year's payment begins so; the caller adds where the
// payment belongs and what was left undone.
QString notInDataYear(double date, int rok);

} // namespace paymentyear
