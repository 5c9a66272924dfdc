#include "printout/billingdate.h"

#include "common/time/tdatetime.h"
#include "mesgo/mesgo.h"

#include <cmath>

std::optional<double> billingDateOf(const QString& text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QStringLiteral("Rok"))) {
        bool ok = false;
        const int year = t.mid(3).trimmed().toInt(&ok); // outside the reader: a billing's stored period text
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

// A date that cannot be read is told as what it is, before the print dialog:
// the drawing-failure message would send the administrator to check a
// printer that has nothing to do with it.
void reportBadBillingDate(const QString& text)
{
    MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Dátum vyúčtovania \"") + text + QStringLiteral("\" nie je platný dátum."),
              mesgo::kNotice);
}
