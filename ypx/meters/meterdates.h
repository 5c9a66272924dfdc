#pragma once
// Dates in the cells of the meter grids: readings as "dd.MM.yyyy",
// correction periods as "d. M. yyyy"; typed dates are read in either form.
#include <QString>
#include <optional>

namespace meterdates {

// "05.03.2008".
QString gridText(double date);
// "5. 3. 2008".
QString correctionText(double date);
// A typed date: day, month and four-digit year separated by dots, blanks
// allowed around the numbers; nullopt when the text is no calendar date.
std::optional<double> parse(const QString& text);

// The day and month of a typed date in the association's data year,
// written back in the cell's own form (`correction` picks the form). A day
// and month typed without a year ("5.3", "5.3.") count too. The 29th of
// February becomes the 28th in a common year. nullopt when the text
// is no date or there is no data year: the caller leaves the cell as it is,
// so that storing can name it.
std::optional<QString> inDataYear(const QString& text, int dataYear, bool correction = false);

} // namespace meterdates
