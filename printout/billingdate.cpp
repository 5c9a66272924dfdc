#include "printout/billingdate.h"

#include "common/time/tdatetime.h"

#include <cmath>

std::optional<double> billingDateOf(const QString& text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QStringLiteral("Rok"))) {
        bool ok = false;
        const int year = t.mid(3).trimmed().toInt(&ok);
        if (!ok || year <= 0 || year > 9999)
            return std::nullopt;
        return -double(year);
    }
    return tdate::parse(t);
}

QString billingDateText(double date)
{
    // Minus a year number is a whole year's billings; formatted as a day it
    // would read as one in the 1890s.
    if (date < 0 && date > -10000.0)
        return QStringLiteral("Rok ") + QString::number(-int(std::trunc(date)));
    return tdate::format(date);
}
