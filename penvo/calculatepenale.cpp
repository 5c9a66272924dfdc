#include "penvo/calculatepenale.h"

#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/pltext.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"
#include "penvo/caselimits.h"
#include "penvo/duedate.h"
#include "penvo/paymentrowsort.h"
#include "common/model/penaltyrecords.h"

#include <array>
#include <cmath>

namespace {

int day(double value) { return tdate::wholeDay(value); }

enum class RuleKind { None, Advances, Billing };

// Everything one owner's computation reads, gathered once.
struct OwnerContext {
    int ownerIndex;
    const Najomnik& owner;
    const Platba& account;
    const NajomnikList* owners;
    const PredpisList* billings;
    int previousYearBilling; // index into billings, -1 none
    const TYpx& ypx;
    const TObdobieDat& period;
    const TPoplatkyOmesk* settings;
    const TPlText& paymentTexts;
    TOmeskList& cases;
    int today;
    int todayMonth; // 0 for January
};

// Which payment rows a rule counts towards its amounts due.
class CountedPayments {
public:
    CountedPayments(RuleKind kind, const TDefOmesk& rule, const TPlText& penaltyTexts,
                    const TPlText& paymentTexts)
        : kind_(kind), paymentTexts_(paymentTexts)
    {
        if (kind == RuleKind::Billing) {
            purposes_[count_++] = penaltyTexts[3];
        } else if (kind == RuleKind::Advances) {
            purposes_[count_++] = penaltyTexts[0];
            if (rule.TypPlatby == 10 || rule.TypPlatby == 20)
                purposes_[count_++] = penaltyTexts[1];
        }
        for (int i = 0; i < count_; ++i) {
            allPayments_ |= kind == RuleKind::Advances && purposes_[i] == kVsetkyPlatby;
            allSettlements_ |= kind == RuleKind::Billing && purposes_[i] == kVsetkyPlatbyVyuctovania;
        }
    }

    bool counts(const PlatbaLine& row) const
    {
        if (!row.popis.isEmpty())
            for (int i = 0; i < count_; ++i)
                if (row.popis == purposes_[i])
                    return true;
        if (allPayments_ && !IsVyuctText(row.popis, paymentTexts_))
            return true;
        if (allSettlements_ && IsVyuctText(row.popis, paymentTexts_))
            return true;
        return false;
    }

private:
    RuleKind kind_;
    const TPlText& paymentTexts_;
    std::array<QString, 2> purposes_;
    int count_ = 0;
    bool allPayments_ = false;
    bool allSettlements_ = false;
};

// More is owed than was paid. Amounts are whole cents, but their sums in
// binary are not: three months of 6.53 paid at once as 19.59 leave the third
// month a few units of the last bit short, and an exact comparison charged a
// fee (under a fixed amount a day a whole one) on what was paid in full. A
// shortfall of less than half a cent is no shortfall; the amounts themselves
// stay unrounded.
bool owes(double owed, double paid)
{
    return owed - paid >= 0.005;
}

RuleKind kindOf(const TDefOmesk& rule)
{
    switch (rule.TypPlatby) {
    case 0:
    case 10:
    case 20:
        return RuleKind::Advances;
    case 1:
        return RuleKind::Billing;
    default:
        return RuleKind::None;
    }
}

// Walks the months of one rule and appends its cases: each month's amount is
// set against the counted payments up to its due date; a shortfall stays a
// case until the next counted payment (or today), a partial payment ends one
// case and starts the next, and a payment after the next month's due date
// splits the case there.
class RuleWalk {
public:
    RuleWalk(const OwnerContext& ctx, const TDefOmesk& rule, RuleKind kind, const CountedPayments& counted)
        : ctx_(ctx), rule_(rule), kind_(kind), counted_(counted), rows_(ctx.account.platby),
          rowCount_(int(rows_.size()))
    {
        if (kind_ == RuleKind::Billing)
            billingArrear_ = previousYearArrear();
    }

    void run()
    {
        due_ = dueDate(DueDateKind::First, 0);
        // Every pass advances the month, uses up a payment row or ends the
        // walk; the bound only protects against a fault in that reasoning.
        const int maxPasses = 2 * (rowCount_ + 13) + 10;
        for (int pass = 0; !done_ && pass < maxPasses; ++pass)
            onePass();
    }

private:
    int dueDate(DueDateKind kind, int monthIndex) const
    {
        return day(DatumSplatnosti(int(kind), rule_.Intenzita, ctx_.settings->PocitajOd, rule_.Den,
                                   short(ctx_.ypx.rok), monthIndex));
    }

    double prescribed(int monthIndex) const
    {
        return ctx_.account.mesiace[std::size_t(monthIndex)].predpis;
    }

    double amountDue() const { return kind_ == RuleKind::Advances ? prescribed(month_) : billingArrear_; }

    double previousYearArrear() const
    {
        const int index = ctx_.previousYearBilling;
        if (index < 0 || !ctx_.billings || index >= ctx_.billings->Count())
            return 0.0;
        return -ctx_.billings->Items(index)->zostatok;
    }

    bool exhausted() const { return cursor_ >= rowCount_; }
    const PlatbaLine& row(int index) const { return rows_[std::size_t(index)]; }

    void onePass()
    {
        // Payments made on or before the due day count as paid in time.
        while (!exhausted() && day(row(cursor_).datum) <= due_) {
            if (counted_.counts(row(cursor_)))
                paid_ += row(cursor_).suma;
            ++cursor_;
        }

        const double owed = amountDue();
        Charge charge = Charge::None;
        if (owes(owed, paid_))
            charge = chargeShortfall(owed);
        endOfPass(owed, charge);
    }

    enum class Charge {
        None,         // nothing owed beyond what was paid in time
        NoDays,       // owed, but no day to charge
        Open,         // charged up to today: no later payment counts
        UntilPayment, // charged up to a later payment, which is now used
    };

    // Turns the shortfall of this pass into cases.
    Charge chargeShortfall(double owed)
    {
        int settling = -1;
        if (!exhausted()) {
            while (!exhausted() && !counted_.counts(row(cursor_)))
                ++cursor_;
            if (!exhausted())
                settling = cursor_;
        }

        // After a payment that came past the next month's due date, what is
        // still owed runs on from that payment together with the next month's
        // amount, as the split case before it did.
        const bool pastNextDue = splitMonth_ == month_;
        // A case continues from the last partial payment of the same amount.
        const int start = pastNextDue || due_ == lastDue_ ? int(std::fabs(lastStart_)) : due_;
        const int payDay = settling >= 0 ? day(row(settling).datum) : 0;
        int days = settling >= 0 ? payDay - start : ctx_.today - start;

        bool split = false;
        int nextDue = 0;
        int secondDays = 0;
        if (settling >= 0 && month_ < 11 && !pastNextDue) {
            nextDue = dueDate(DueDateKind::NextMonth, month_);
            if (start < nextDue && nextDue < payDay) {
                days = nextDue - start;
                secondDays = payDay - nextDue;
                split = true;
            }
        }
        if (days <= 0)
            return Charge::NoDays;

        const double settledOn = settling < 0 ? -double(ctx_.today) : double(split ? nextDue : payDay);
        TEvPoplOmesk first = pastNextDue ? withNextMonth(owed, start, settledOn)
                                         : makeCase(due_, start, settledOn, owed);
        first.Poplatok = penaltyForDays(first, rule_.TypVypoctu, days);
        remember(first);
        keep(first);

        if (split) {
            TEvPoplOmesk second = withNextMonth(owed, nextDue, payDay);
            second.Poplatok = penaltyForDays(second, rule_.TypVypoctu, secondDays);
            remember(second);
            keep(second);
            splitMonth_ = month_;
        }

        if (settling < 0)
            return Charge::Open;
        paid_ += row(settling).suma;
        cursor_ = settling + 1;
        return Charge::UntilPayment;
    }

    // A case past the next month's due date: it owes both months' amounts.
    TEvPoplOmesk withNextMonth(double owed, int from, double settledOn) const
    {
        const double together =
            owed + (kind_ == RuleKind::Advances ? prescribed(month_ + 1) : prescribed(month_));
        return makeCase(dueDate(DueDateKind::OfMonth, month_ + 1), from, settledOn, together);
    }

    void endOfPass(double owed, Charge charge)
    {
        double surplus = paid_ - owed;
        // Using up the last row is not running out of payments: what it left
        // unpaid is charged on by the next pass.
        const bool ranOut = exhausted() && charge != Charge::UntilPayment;
        bool advance = false;
        if (ranOut) {
            if (month_ < ctx_.todayMonth) {
                // An arrear is not carried into the next month; an overpayment is.
                advance = true;
                if (surplus < 0)
                    surplus = 0;
            } else {
                done_ = true;
            }
        } else if (!owes(owed, paid_)) {
            advance = true;
        }

        if (advance) {
            if (month_ >= 11) {
                done_ = true;
                return;
            }
            ++month_;
            paid_ = surplus;
            due_ = dueDate(DueDateKind::OfMonth, month_);
            if (due_ >= ctx_.today)
                done_ = true;
        } else if (!done_ && charge == Charge::NoDays && !exhausted()) {
            if (counted_.counts(row(cursor_)))
                paid_ += row(cursor_).suma;
            ++cursor_;
        }
    }

    TEvPoplOmesk makeCase(int dueDay, int from, double settledOn, double owed) const
    {
        TEvPoplOmesk c;
        c.IDcislo = int(ctx_.owner.id);
        c.IDpor = int(ctx_.owner.idPor);
        c.Typ = kind_ == RuleKind::Advances ? 1 : 2;
        c.Splatnost = dueDay;
        c.DatumOd = from;
        c.Vyrovnane = settledOn;
        c.SumaPredpis = owed;
        c.SumaZaplatene = paid_;
        c.Sadzba = rule_.Hodnota;
        return c;
    }

    void remember(const TEvPoplOmesk& c)
    {
        lastDue_ = day(c.Splatnost);
        lastStart_ = c.Vyrovnane;
    }

    void keep(TEvPoplOmesk c) const
    {
        const int rateMode = rule_.TypVypoctu;
        if (!DatPrihlaseniaTest(&c, ctx_.ownerIndex, ctx_.owners, rateMode))
            return;
        if (!ObdobieTest(&c, ctx_.period, ctx_.ypx, rateMode))
            return;
        Zlava(&c, rateMode, ctx_.settings);
        ctx_.cases.Add(c);
    }

    const OwnerContext& ctx_;
    const TDefOmesk& rule_;
    RuleKind kind_;
    const CountedPayments& counted_;
    const std::vector<PlatbaLine>& rows_;
    int rowCount_;
    double billingArrear_ = 0.0;

    double paid_ = 0.0;
    int cursor_ = 0;
    int month_ = 0;
    int due_ = 0;
    int lastDue_ = 0;
    double lastStart_ = 0.0;
    int splitMonth_ = -1; // the month whose amount is owed past the next due date
    bool done_ = false;
};

// "Today" as the computation sees it: held within the data year.
int computationDay(int dataYear)
{
    const double today = ypxclock::today();
    const int year = tdate::yearOf(today);
    if (year > dataYear)
        return day(tdate::encode(dataYear, 12, 31));
    if (year < dataYear)
        return day(tdate::encode(dataYear, 1, 1));
    return day(today);
}

} // namespace

void CalculatePenale(int ownerIndex, const TObdobieDat& period, const NajomnikList* owners,
                     const TYpx& ypx, PlatbaList* accounts, const PredpisList* /*prescriptions*/,
                     const PredpisList* billings, TOmeskList& cases, const TPoplatkyOmesk* settings,
                     const TPlText& paymentTexts, const TPlText& penaltyTexts,
                     const std::vector<int>* previousYearBillings)
{
    if (ownerIndex < 0 || !owners || !accounts || !settings)
        return;
    if (ownerIndex >= owners->Count() || ownerIndex >= accounts->Count())
        return;

    const int today = computationDay(ypx.rok);
    ZoradPlatba(ownerIndex, true, accounts);
    const int previousYearBilling =
        previousYearBillings && std::size_t(ownerIndex) < previousYearBillings->size()
            ? (*previousYearBillings)[std::size_t(ownerIndex)]
            : RetVyuctIndex(ownerIndex, 1.0 - ypx.rok, owners, billings);

    const OwnerContext ctx{ownerIndex,
                           *owners->Items(ownerIndex),
                           *accounts->Items(ownerIndex),
                           owners,
                           billings,
                           previousYearBilling,
                           ypx,
                           period,
                           settings,
                           paymentTexts,
                           cases,
                           today,
                           tdate::monthOf(today) - 1};

    for (int i = 0; i < settings->DefCount(); ++i) {
        const TDefOmesk& rule = settings->DefNastavenie(i);
        const RuleKind kind = kindOf(rule);
        if (kind == RuleKind::None)
            continue;
        const CountedPayments counted(kind, rule, penaltyTexts, paymentTexts);
        RuleWalk(ctx, rule, kind, counted).run();
    }
}
