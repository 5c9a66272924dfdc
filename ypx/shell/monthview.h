#pragma once
// The month view of one owner's payments, worked out without a window: the
// payments of the chosen month, the month's and the period's totals, and the
// settlement of the previous year's billing.
#include "ypx/shell/ownercard.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Najomnik;
class Platba;
class TNajomnik;
class TPlText;
class TYpx;

struct MonthViewInput {
    const TNajomnik* working = nullptr;  // the owner's rows, sorted by day
    const Platba* account = nullptr;     // the account at the working set's index; may be absent
    const Najomnik* owner = nullptr;     // the owner at that index; may be absent
    // The previous year's billing balance, when the owner has such a billing
    // (and an owner is selected).
    std::optional<double> billingBalance;
    bool ownerSelected = false;
    const TYpx* ypx = nullptr;
    const TPlText* plText = nullptr;
    int monthSelection = -1;  // 0-11, -1 none
    int fromSelection = -1;
    int toSelection = -1;
};

struct MonthView {
    // Grid rows: number, date, amount, purpose.
    std::vector<QStringList> rows;
    bool anyPayment = false;  // enables deleting and correcting a payment

    QString monthTitle;  // Label15
    // Month column, year column and settlement; "-" without a month.
    QString spolu, lPredpis, rozdiel;
    QString rSpolu, rPredpis, rRozdiel;
    QString rSpoluV, rPredpisV, rRozdielV;
    bool rozdielNegative = false;
    bool rRozdielNegative = false;
    bool rRozdielVNegative = false;
    bool rRozdielVVisible = false;

    // Settlement title (Label37), its state (Label28) and result (Label38);
    // unchanged when no owner is selected.
    std::optional<QString> settlementTitle;
    std::optional<bool> settlementStateVisible;
    QString settlementState;
    QString settlementResult;

    MonthRange range;  // the period boxes after the range rule
    QString usedPeriod;
    bool monthChosen = false;
};

MonthView computeMonthView(const MonthViewInput& in);
