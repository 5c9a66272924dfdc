/*
 * Converts between day counts and calendar dates, and reads and writes dates as text. Splitting
 * and encoding use integer arithmetic for the years 1 to 9999 and QDate elsewhere, so both paths
 * have to agree on every day. The text readers first match a pattern, then let QDate refuse days
 * the calendar lacks. Failure comes back as kNoDate, an invalid QDate, an empty text or nullopt,
 * depending on the return type.
 */
#include "common/time/tdatetime.h"
#include "common/time/typeddate.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {
const QDate kEpoch(1899, 12, 30);

// Days 1.1.0001 and 31.12.9999 as day counts: between them the calendar
// arithmetic below agrees with QDate and spares building one for every
// date a computation splits or makes (outside them, QDate decides).
constexpr int kFirstFastDay = -693593;
constexpr int kLastFastDay = 2958465;
// 30.12.1899 counted from 1.3.0000, the origin of the arithmetic.
constexpr int kEpochFromOrigin = 693899;

struct Civil {
    int year, month, day;
};

// The Gregorian date of a day count in the fast range.
Civil civilOf(int dayCount)
{
    // Years are counted from 1 March here, so a leap day comes last and shifts no month. Day count
    // 0 gives z 693899, era 4 and doe 109511, the day within a 400-year era of 146097 days.
    const int z = dayCount + kEpochFromOrigin; // never negative in the range
    const int era = z / 146097;
    const int doe = z - era * 146097;
    // Leap days passed so far are taken out before dividing by 365: 109511 - 75 + 2 - 0 is 109438,
    // so yoe is 299.
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Five months from March make 153 days. Here doy 304 gives mp 9, December, and day 304 - 275 +
    // 1 = 30, so the result is 30.12.1899. January and February, mp 10 and 11, fall in the next
    // calendar year.
    const int mp = (5 * doy + 2) / 153;
    const int day = doy - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

bool isLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be 1 to 12, as it indexes the table unchecked.
int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

bool inFastRange(double value)
{
    // The upper bound lies one day past the last, so that any time on 31.12.9999 still counts.
    return std::isfinite(value) && value >= double(kFirstFastDay) && value < double(kLastFastDay) + 1.0;
}

} // namespace

namespace tdate {

double fromQDate(const QDate& date)
{
    return date.isValid() ? double(kEpoch.daysTo(date)) : kNoDate;
}

double fromQDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return kNoDate;
    const double days = fromQDate(dateTime.date());
    const double fraction = dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    return days + fraction;
}

double encode(int year, int month, int day)
{
    // The month is tested before daysInMonth indexes with it. QDate settles the rest: 31.2.2026 is
    // invalid and gives kNoDate.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month))
        return fromQDate(QDate(year, month, day));
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400; // y is never negative here
    const int yoe = y - era * 400;
    // The reverse of civilOf: 30.12.1899 gives doy 275 + 29 = 304 and doe 109511, which ends at 0.
    const int doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return double(era * 146097 + doe - kEpochFromOrigin);
}

QDate toQDate(double value)
{
    // Has to precede wholeDay, which would turn NaN into day 0 and clamp a huge number to a real
    // date. kNoDate passes and becomes 29.12.1899, so test for it beforehand, as monthWithinYear
    // does.
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6)
        return {};
    return kEpoch.addDays(wholeDay(value));
}

namespace {

QTime timeOfDay(double value)
{
    double fraction = std::fabs(value - std::trunc(value));
    // A fraction just short of 1 can round up to 86400000, which is no time of day; the clamp
    // holds it at 23:59:59.999.
    const int msecs = std::clamp(int(std::llround(fraction * 86400000.0)), 0, 86399999);
    return QTime::fromMSecsSinceStartOfDay(msecs);
}

} // namespace

QDateTime toQDateTime(double value)
{
    const QDate date = toQDate(value);
    if (!date.isValid())
        return {};
    return QDateTime(date, timeOfDay(value));
}

int yearOf(double value)
{
    // Outside the calendar QDate is invalid and the year comes out as 0.
    return inFastRange(value) ? civilOf(wholeDay(value)).year : toQDate(value).year();
}

int monthOf(double value)
{
    return inFastRange(value) ? civilOf(wholeDay(value)).month : toQDate(value).month();
}

int dayOf(double value)
{
    return inFastRange(value) ? civilOf(wholeDay(value)).day : toQDate(value).day();
}

QString monthName(int month)
{
    static const char* const kNames[12] = {"Január", "Február", "Marec",     "Apríl",   "Máj",      "Jún",
                                           "Júl",    "August",  "September", "Október", "November", "December"};
    return month >= 1 && month <= 12 ? QString::fromUtf8(kNames[month - 1]) : QString();
}

QString format(double value)
{
    return format(value, QStringLiteral("d.M.yyyy"));
}

QString format(double value, const QString& pattern)
{
    // The day and time as kept, not a moment of the local time zone: that
    // would ask the time zone at every date of a print-out, and would move
    // a time that a change to summer time skips.
    const QDate date = toQDate(value);
    return date.isValid() ? QDateTime(date, timeOfDay(value), Qt::UTC).toString(pattern) : QString();
}

std::optional<double> parse(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return fromQDate(date);
}

std::optional<DayMonth> parseDayMonth(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})(?:\\.(\\d{1,4})?)?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const DayMonth dm{m.captured(1).toInt(), m.captured(2).toInt()};
    int year = 2000; // a leap year: any day of the calendar exists in it
    // A closing dot without a year, as in "29.2.", captures nothing and keeps the leap year.
    if (m.hasCaptured(3)) {
        year = m.captured(3).toInt();
        if (m.captured(3).size() <= 2)
            year += 2000;
    }
    // The year serves this check only and is not returned: "29.2.2025" is refused, "29.2.24"
    // passes.
    if (!QDate(year, dm.month, dm.day).isValid())
        return std::nullopt;
    return dm;
}

std::optional<double> inYear(const DayMonth& dayMonth, int year)
{
    // A 29.2 accepted by parseDayMonth fails here in a common year such as 2026.
    const QDate date(year, dayMonth.month, dayMonth.day);
    if (!date.isValid())
        return std::nullopt;
    return fromQDate(date);
}

std::optional<double> readTyped(const QString& text, int defaultYear)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{1,2})\\s*\\.\\s*(\\d{1,2})\\s*(?:\\.\\s*(\\d{1,2}|\\d{4})?)?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int year = defaultYear;
    // "5.3.26" becomes 2026, while "5.3." keeps defaultYear. Three-digit years never get past the
    // pattern.
    if (m.hasCaptured(3)) {
        year = m.captured(3).toInt();
        if (m.captured(3).size() <= 2)
            year += 2000;
    }
    // Catches a typed "0000" as well as a defaultYear out of range.
    if (year < 1 || year > 9999)
        return std::nullopt;
    const QDate date(year, m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return fromQDate(date);
}

QString typedDateRefused(const QString& typed)
{
    return QStringLiteral("„%1“ nie je platný dátum. Zadajte dátum v tvare deň.mesiac.rok, napríklad 15.3.2026.")
        .arg(typed.trimmed());
}

} // namespace tdate
