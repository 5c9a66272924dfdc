#include "ypx/meters/meterdates.h"

#include "common/time/tdatetime.h"

#include <QDate>
#include <QRegularExpression>

namespace meterdates {

QString gridText(double date) { return tdate::format(date, QStringLiteral("dd.MM.yyyy")); }

QString correctionText(double date) { return tdate::format(date, QStringLiteral("d. M. yyyy")); }

namespace {

// The correction cells write blanks after the dots ("5. 3. 2008"); blanks
// around the dots are dropped before the date is read.
QString withoutBlanksAroundDots(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s*\\.\\s*"));
    QString compact = text;
    return compact.replace(blanks, QStringLiteral("."));
}

// "5.3" or "5.3.": a day and month that exist in some year.
std::optional<QDate> parseDayMonth(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.?\\s*$"));
    const auto m = re.match(withoutBlanksAroundDots(text));
    if (!m.hasMatch())
        return std::nullopt;
    // A leap year, so that the 29th of February reads.
    // outside the reader: the digits of a date, read by the grids' date reader
    const QDate date(2000, m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

std::optional<double> parse(const QString& text) { return tdate::parse(withoutBlanksAroundDots(text)); }

std::optional<QString> inDataYear(const QString& text, int dataYear, bool correction)
{
    if (dataYear < 1 || dataYear > 9999)
        return std::nullopt;
    std::optional<QDate> typed;
    if (const auto full = parse(text))
        typed = tdate::toQDate(*full);
    else
        typed = parseDayMonth(text);
    if (!typed)
        return std::nullopt;
    const QDate date = *typed;
    int day = date.day();
    if (date.month() == 2 && day == 29 && !QDate::isLeapYear(dataYear))
        day = 28;
    const double moved = tdate::fromQDate(QDate(dataYear, date.month(), day));
    return correction ? correctionText(moved) : gridText(moved);
}

} // namespace meterdates
