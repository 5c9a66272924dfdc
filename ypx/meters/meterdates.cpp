#include "ypx/meters/meterdates.h"

#include "common/time/tdatetime.h"

#include <QDate>
#include <QRegularExpression>

namespace meterdates {

QString gridText(double date) { return tdate::format(date, QStringLiteral("dd.MM.yyyy")); }

QString correctionText(double date) { return tdate::format(date, QStringLiteral("d. M. yyyy")); }

std::optional<double> parse(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{1,2})\\s*\\.\\s*(\\d{1,2})\\s*\\.\\s*(\\d{4})\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return tdate::fromQDate(date);
}

std::optional<QString> inDataYear(const QString& text, int dataYear, bool correction)
{
    const auto typed = parse(text);
    if (!typed || dataYear < 1 || dataYear > 9999)
        return std::nullopt;
    const QDate date = tdate::toQDate(*typed);
    int day = date.day();
    if (date.month() == 2 && day == 29 && !QDate::isLeapYear(dataYear))
        day = 28;
    const double moved = tdate::fromQDate(QDate(dataYear, date.month(), day));
    return correction ? correctionText(moved) : gridText(moved);
}

} // namespace meterdates
