#pragma once
// The billing date the house lists are asked for, as the print dialog's
// "Dátum vyúčtovania" offers it: a day ("15.3.2011") for the billings made
// on that day, or "Rok 2010" for the billings of a whole year, which are
// stored under minus the year.
#include <QString>
#include <optional>

// The date value the billings are stored under; nullopt when the text is
// neither a day nor "Rok" with a year.
std::optional<double> billingDateOf(const QString& text);

// The date as the lists print it: "Rok 2010" for a year's billings (also
// when it came as the day that minus the year stands for), else the day.
QString billingDateText(double date);

// The message shown, before any print dialog, when the billing date the
// list or sheet is asked for is neither a day nor "Rok" with a year.
void reportBadBillingDate(const QString& text);
