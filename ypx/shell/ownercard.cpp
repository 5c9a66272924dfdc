#include "ypx/shell/ownercard.h"

#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "common/trace/dbglog.h"

#include <algorithm>

Tenure tenureOf(const Najomnik& o, double today)
{
    const int t = tdate::wholeDay(today);
    const bool movedIn = tdate::wholeDay(o.prihlasenyOd) <= t;
    const bool notOut = o.odhlasenyK == tdate::kNoDate || tdate::wholeDay(o.odhlasenyK) > t;
    if (movedIn && notOut)
        return Tenure::Living;
    return o.odhlasenyK == tdate::kNoDate ? Tenure::NotYet : Tenure::Left;
}

QString tenureLine(const Najomnik& o, Tenure tenure)
{
    QString text = o.meno + QLatin1Char(' ') + o.priezvisko;
    switch (tenure) {
    case Tenure::Living: text += QStringLiteral(" používa byt od "); break;
    case Tenure::NotYet: text += QStringLiteral(" bude byt používať od "); break;
    case Tenure::Left: text += QStringLiteral(" byt nepoužíva od "); break;
    }
    const double date = o.odhlasenyK != tdate::kNoDate ? o.odhlasenyK : o.prihlasenyOd;
    return text + tdate::format(date);
}

int tenureLineColour(Tenure tenure)
{
    switch (tenure) {
    case Tenure::Living: return 16384;
    case Tenure::NotYet: return 0;
    case Tenure::Left: return 405454;
    }
    return 0;
}

QString tenureWord(Tenure tenure)
{
    switch (tenure) {
    case Tenure::Living: return QStringLiteral("prihlásený");
    case Tenure::Left: return QStringLiteral("odhlásený");
    case Tenure::NotYet: return QStringLiteral("bude prihlásený");
    }
    return {};
}

int tenureWordColour(Tenure tenure)
{
    switch (tenure) {
    case Tenure::Living: return 32000;
    case Tenure::Left: return 193;
    case Tenure::NotYet: return 0;
    }
    return 0;
}

QString ownerIdText(int kod, const Najomnik& o)
{
    return numfmt::formatFloat(QStringLiteral("00"), kod) + QLatin1Char('-')
           + numfmt::formatFloat(QStringLiteral("000000"), o.id) + QLatin1Char('-')
           + numfmt::formatFloat(QStringLiteral("000"), o.idPor);
}

QString dualAmountText(double amount, const TYpx& ypx)
{
    const QString pattern = QStringLiteral("0.00 ");
    if (!ypx.dualne)
        return numfmt::formatFloat(pattern, amount) + ypx.getMenaText();
    const QString eol = QStringLiteral("\r\n");
    const double rate = ypx.kurz;
    if (ypx.hlavnaMena == 0)
        return numfmt::formatFloat(pattern, amount) + QStringLiteral("Sk") + eol
               + numfmt::formatFloat(pattern, rate != 0.0 ? amount / rate : 0.0) + QStringLiteral("€");
    return numfmt::formatFloat(pattern, amount) + QStringLiteral("€") + eol
           + numfmt::formatFloat(pattern, amount * rate) + QStringLiteral("Sk");
}

MonthRange normalizedRange(int fromSelection, int toSelection)
{
    MonthRange r;
    r.from = fromSelection < 0 ? 0 : fromSelection;
    r.to = toSelection < 0 ? 11 : toSelection;
    if (r.from > r.to)
        r.to = r.from < 11 ? r.from + 1 : r.from;
    return r;
}

MonthRange usedMonths(const Najomnik& o, int rok, MonthRange range)
{
    MonthRange used;
    const int inYear = tdate::yearOf(o.prihlasenyOd);
    if (inYear == rok)
        used.from = std::max(tdate::monthOf(o.prihlasenyOd) - 1, range.from);
    else if (inYear < rok)
        used.from = range.from;
    else
        used.from = 11;

    if (o.odhlasenyK == tdate::kNoDate) {
        used.to = range.to;
    } else {
        const int outYear = tdate::yearOf(o.odhlasenyK);
        if (outYear == rok)
            used.to = std::min(tdate::monthOf(o.odhlasenyK) - 1, range.to);
        else if (outYear < rok)
            used.to = 0;
        else
            used.to = range.to;
    }
    return used;
}

QString usedPeriodText(MonthRange used, int rok)
{
    return QStringLiteral("Obdobie výpočtu ") + numfmt::formatFloat(QStringLiteral("00"), used.from + 1)
           + QStringLiteral(" - ") + numfmt::formatFloat(QStringLiteral("00"), used.to + 1)
           + QLatin1Char('/') + QString::number(rok);
}

SideBarRows sideBarRows(const Platba& account, MonthRange used, const TYpx& ypx)
{
    SideBarRows rows;
    double sum = 0.0;
    for (int m = 0; m < 12; ++m) {
        const PlatbaMesiac& month = account.mesiace[std::size_t(m)];
        if (used.from <= m && m <= used.to) {
            rows.validFrom[std::size_t(m)] =
                month.datum == 0.0 ? QStringLiteral("-") : tdate::format(month.datum, QStringLiteral("dd.MM.yyyy"));
            rows.amount[std::size_t(m)] = numfmt::floatToStr(month.predpis);
            sum += month.predpis;
        } else {
            rows.validFrom[std::size_t(m)] = QStringLiteral("-");
            rows.amount[std::size_t(m)] = QStringLiteral("0");
        }
    }
    rows.sum = numfmt::formatFloat(QStringLiteral("0.00;;0"), sum) + QLatin1Char(' ') + ypx.getMenaText();
    rows.usedPeriod = usedPeriodText(used, ypx.rok);
    return rows;
}

QString yesNo(int flag)
{
    return flag == 1 ? QStringLiteral("Áno") : QStringLiteral("Nie");
}

uint16_t dateDecode(double dt)
{
    dbgLog(QStringLiteral("m.c"), QStringLiteral("dateDecode"), "(dt:%f)", dt);
    return uint16_t(tdate::monthOf(dt));
}
