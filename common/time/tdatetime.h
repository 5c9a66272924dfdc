#pragma once
// Dates as the data files keep them: a double counting days from 30.12.1899,
// the fraction being the time of day; -1.0 means "no date". Dates are
// compared by whole days.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>

namespace tdate {

constexpr double kNoDate = -1.0;

double fromQDate(const QDate& date);
double fromQDateTime(const QDateTime& dateTime);
double encode(int year, int month, int day);
// The date part; an invalid QDate for values that are no calendar date.
QDate toQDate(double value);
QDateTime toQDateTime(double value);

// The whole day a value falls on (its integer part, as the program truncates).
// Inline: sorts and sweeps compare days of every row.
inline int wholeDay(double value)
{
    if (!std::isfinite(value))
        return 0;
    return int(std::trunc(std::clamp(value, -3.0e6, 3.0e6)));
}
inline bool sameDay(double a, double b) { return wholeDay(a) == wholeDay(b); }
// <0, 0, >0 as a falls before, on or after b's day.
inline int compareDays(double a, double b)
{
    const int da = wholeDay(a), db = wholeDay(b);
    return da < db ? -1 : (da > db ? 1 : 0);
}

int yearOf(double value);
int monthOf(double value);
int dayOf(double value);
// The month's Slovak name, "Január" to "December"; empty outside 1 to 12.
QString monthName(int month);

// "d.M.yyyy", the program's only short date form.
QString format(double value);
QString format(double value, const QString& pattern);
// Reads "d.M.yyyy" (one- or two-digit day and month); nullopt when the text is
// no valid date.
std::optional<double> parse(const QString& text);

// A day and month typed as "d.M", "d.M." or "d.M.yyyy" (a year of one or two
// digits counts from 2000): for dates whose year is taken from elsewhere.
struct DayMonth {
    int day = 0;
    int month = 0;
};
// nullopt when the text is no date: in the typed year, or in any year when
// none is typed (29.2 is a date, 31.2 is none).
std::optional<DayMonth> parseDayMonth(const QString& text);
// That day of the year; nullopt when the year lacks it.
std::optional<double> inYear(const DayMonth& dayMonth, int year);

// The month a date stands for within a year: its own month in that year, 1
// for a date before it (and for no date), 12 for one after it.
inline int monthWithinYear(double date, int year)
{
    if (date == kNoDate)
        return 1;
    const int y = yearOf(date);
    return y < year ? 1 : (y > year ? 12 : monthOf(date));
}

} // namespace tdate
