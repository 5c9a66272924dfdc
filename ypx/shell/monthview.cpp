#include "ypx/shell/monthview.h"

#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/pltext.h"
#include "common/model/tnajomnik.h"
#include "common/model/typx.h"
#include "common/text/amountnoise.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"

namespace {

QString amountWithCurrency(const QString& pattern, double value, const TYpx& ypx)
{
    return numfmt::formatFloat(pattern, value) + QLatin1Char(' ') + ypx.getMenaText();
}

} // namespace

MonthView computeMonthView(const MonthViewInput& in)
{
    MonthView v;
    const TYpx& ypx = *in.ypx;
    const QString zeroBlank = QStringLiteral("0.00;;0");

    double billingResult = 0.0;
    if (in.ownerSelected) {
        if (in.billingBalance) {
            billingResult = -*in.billingBalance;
            v.settlementTitle = QStringLiteral("Vyúčtovanie roku ") + QString::number(ypx.rok - 1);
            v.settlementStateVisible = true;
        } else {
            v.settlementTitle = QStringLiteral("Vyúčtovanie neexistuje");
            v.settlementStateVisible = false;
        }
    }

    v.monthChosen = in.monthSelection >= 0 && in.monthSelection < 12;
    v.monthTitle = v.monthChosen ? tdate::monthName(in.monthSelection + 1)
                                 : QStringLiteral("Mesačný prehľad");
    v.range = normalizedRange(in.fromSelection, in.toSelection);
    if (!v.monthChosen) {
        const QString dash = QStringLiteral("-");
        v.spolu = v.lPredpis = v.rozdiel = dash;
        v.rSpolu = v.rPredpis = v.rRozdiel = dash;
        v.rSpoluV = v.rPredpisV = v.rRozdielV = dash;
        return v;
    }

    const int m = in.monthSelection + 1;
    double received = 0.0;
    double settledInMonth = 0.0;
    auto list = [&](const std::vector<PlatbaLine>& rows, bool ordinary) {
        for (const PlatbaLine& row : rows) {
            if (row.mesiac != m)
                continue;
            v.anyPayment = true;
            v.rows.push_back({QString::number(int(v.rows.size()) + 1), tdate::format(row.datum),
                              numfmt::floatToStr(row.suma), row.popis});
            if (!ordinary)
                continue;
            if (IsVyuctText(row.popis, *in.plText))
                settledInMonth += row.suma;
            else
                received += row.suma;
        }
    };
    if (in.working) {
        list(in.working->platby, true);
        list(in.working->platby13, false);
    }

    // A month outside the owner's tenure is not his to pay. The account keeps
    // the flat's prescription for all twelve months, and the month column
    // would show it as his arrear, blinking, for the months after he left or
    // before he came; the period column beside it, the side bar, the account
    // overview, the penalties and the billing all count only his months, so
    // the month column does too: no prescription there, hence no arrear (what
    // he paid then still shows).
    bool owned = true;
    if (in.owner) {
        const MonthRange tenure = usedMonths(*in.owner, ypx.rok, MonthRange{});
        owned = tenure.from <= m - 1 && m - 1 <= tenure.to;
    }
    const double prescribed = in.account && owned ? in.account->mesiace[std::size_t(m - 1)].predpis : 0.0;
    v.spolu = numfmt::formatFloat(QStringLiteral("0.00 "), received) + ypx.getMenaText();
    v.lPredpis = amountWithCurrency(zeroBlank, prescribed, ypx);
    // Not rounded to cents (a shortfall of part of a cent still shows), but
    // what the sums of binary amounts leave over is no shortfall: a month
    // paid to the cent in parts must not blink as an arrear.
    const double monthDifference = amountnoise::clean(received - prescribed);
    v.rozdiel = amountWithCurrency(zeroBlank, monthDifference, ypx);
    v.rozdielNegative = monthDifference < 0;

    MonthRange used{0, 11};
    if (in.owner)
        used = usedMonths(*in.owner, ypx.rok, v.range);

    double yearReceived = 0.0, settlements = 0.0, yearPrescribed = 0.0;
    if (in.working) {
        for (const PlatbaLine& row : in.working->platby) {
            if (IsVyuctText(row.popis, *in.plText))
                settlements += row.suma;
            else if (used.from + 1 <= row.mesiac && row.mesiac <= used.to + 1)
                yearReceived += row.suma;
        }
    }
    if (in.account)
        for (int k = used.from; k <= used.to && k < 12; ++k)
            yearPrescribed += in.account->mesiace[std::size_t(k)].predpis;
    const QString twoDecimals = QStringLiteral("0.00");
    const double yearDifference = numfmt::roundByFormat(yearReceived - yearPrescribed, twoDecimals);
    const double open = numfmt::roundByFormat(settlements - billingResult, twoDecimals);

    v.rSpolu = amountWithCurrency(zeroBlank, yearReceived, ypx);
    v.rPredpis = amountWithCurrency(zeroBlank, yearPrescribed, ypx);
    v.rRozdiel = amountWithCurrency(zeroBlank, yearDifference, ypx);
    v.rSpoluV = numfmt::formatFloat(QStringLiteral("0.00 "), settlements) + ypx.getMenaText();
    v.rPredpisV = dualAmountText(billingResult, ypx);
    v.settlementResult = billingResult < 0   ? QStringLiteral("(PREPLATOK)")
                         : billingResult > 0 ? QStringLiteral("(NEDOPLATOK)")
                                             : QString();
    if (open == 0) {
        v.settlementState = QStringLiteral("Vyúčtovanie vyrovnané");
        v.rRozdielVVisible = false;
        v.rRozdielV = amountWithCurrency(zeroBlank, open, ypx);
    } else if (open > 0) {
        v.settlementState = QStringLiteral("Treba vrátiť");
        v.rRozdielVVisible = true;
        v.rRozdielV = amountWithCurrency(zeroBlank, open, ypx);
    } else {
        v.settlementState = QStringLiteral("Neuhradená suma");
        v.rRozdielVVisible = true;
        v.rRozdielV = amountWithCurrency(zeroBlank, -open, ypx);
    }
    v.rRozdielVNegative = open < 0;
    v.rRozdielNegative = yearDifference < 0;
    v.usedPeriod = usedPeriodText(used, ypx.rok);
    return v;
}
