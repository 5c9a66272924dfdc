#include "common/time/tdatetime.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {
const QDate kEpoch(1899, 12, 30);
}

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
    return fromQDate(QDate(year, month, day));
}

QDate toQDate(double value)
{
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6)
        return {};
    return kEpoch.addDays(wholeDay(value));
}

QDateTime toQDateTime(double value)
{
    const QDate date = toQDate(value);
    if (!date.isValid())
        return {};
    double fraction = std::fabs(value - std::trunc(value));
    const int msecs = std::clamp(int(std::llround(fraction * 86400000.0)), 0, 86399999);
    return QDateTime(date, QTime::fromMSecsSinceStartOfDay(msecs));
}

int wholeDay(double value)
{
    if (!std::isfinite(value))
        return 0;
    return int(std::trunc(std::clamp(value, -3.0e6, 3.0e6)));
}

bool sameDay(double a, double b) { return wholeDay(a) == wholeDay(b); }

int compareDays(double a, double b)
{
    const int da = wholeDay(a), db = wholeDay(b);
    return da < db ? -1 : (da > db ? 1 : 0);
}

int yearOf(double value) { return toQDate(value).year(); }
int monthOf(double value) { return toQDate(value).month(); }
int dayOf(double value) { return toQDate(value).day(); }

QString format(double value)
{
    return format(value, QStringLiteral("d.M.yyyy"));
}

QString format(double value, const QString& pattern)
{
    const QDateTime dt = toQDateTime(value);
    return dt.isValid() ? dt.toString(pattern) : QString();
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
    if (m.hasCaptured(3)) {
        year = m.captured(3).toInt();
        if (m.captured(3).size() <= 2)
            year += 2000;
    }
    if (!QDate(year, dm.month, dm.day).isValid())
        return std::nullopt;
    return dm;
}

std::optional<double> inYear(const DayMonth& dayMonth, int year)
{
    const QDate date(year, dayMonth.month, dayMonth.day);
    if (!date.isValid())
        return std::nullopt;
    return fromQDate(date);
}

} // namespace tdate
