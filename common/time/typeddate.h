#pragma once
// The program's one reader of typed dates, the same whatever the desktop's
// locale, and its message for a text that is no date. Windows read dates
// through mesgo::TDateField, which uses both.
#include <QString>
#include <optional>

namespace tdate {

// "d.M.yyyy", blanks allowed around the dots ("5. 3. 2026"); a year of one
// or two digits counts from 2000; a day and month alone ("15.3" or "15.3.")
// fall in `defaultYear`. nullopt when the text is no calendar date
// ("31.2.2026", "15.13", "x"): a typed date is never rolled into another day.
std::optional<double> readTyped(const QString& text, int defaultYear);

QString typedDateRefused(const QString& typed);

} // namespace tdate
