#pragma once
// What a payment order puts on the wire whatever the desktop's regional
// settings: amounts as whole cents written "1234.50", dates "5.3.2009";
// the reading of the bank's reply to an order; and the guard that keeps an
// order the bank took from going out a second time.
#include "vortel/bankclient.h"
#include "vortel/certifyrequest.h"

#include "common/text/numberinput.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace vortel {

// What the amount of a payment order holds: above 0, two decimals, at most
// nine digits before them (999 999 999,99, the largest amount a credit
// transfer carries). An empty field reads as nothing typed yet (0); an
// order is sent only with an amount typed.
numinput::Limits orderAmountLimits();
// The days an order repeats after a failed payment: a whole number of at
// most three digits; an empty field is 0.
numinput::Limits repeatDaysLimits();
// The amount read by the program's one number reader with the order's
// limits, in whole cents; nothing for a text that is no amount to pay
// (empty, letters, a sign, a third decimal, too many digits, zero).
std::optional<int64_t> typedAmountCents(const QString& text);
// A value of the amount field in whole cents.
int64_t amountToCents(double amount);
// The message for a typed text that is no amount, naming the field "Suma".
QString amountRefusedText(const QString& typed);
// What follows the refusal of an amount field's text for that problem: for
// a sign or a zero, which say nothing of how an amount is written, the
// example the other refusals give; nothing otherwise.
QString amountRefusalNote(numinput::Problem problem);
// "1234.50".
QString wireAmount(int64_t cents);
// Day.month.year without leading zeros: "5.3.2009".
QString wireDate(const QDate& date);

// The first `count` characters of a list item: the code it stands for.
QString itemCode(const QString& item, int count);

// What the bank says to an order.
struct TOrderReply {
    enum Kind { Error, Confirmed, ToCertify, Unrecognised } kind = Unrecognised;
    QString text;       // Error: the bank's text; Confirmed: the payment's result
    TCertificationFields certif; // ToCertify
};
// Tested in this order: "error", the confirmation element, the element of
// an order that waits for its certification.
TOrderReply readOrderReply(QStringView reply, const QString& confirmation, const QString& toCertify);
// Shown when the bank's reply to an order is none of the three: the bank
// may have taken the order.
QString unrecognisedOrderReplyText();
// Shown when a request that enters, confirms or certifies a payment went
// out and its reply was lost (`error` says how) or, with an empty `error`,
// came in a form the program cannot read: the bank may have carried it
// out. The advice comes first, so the cut of a long reason never hides it.
QString unknownOutcomeText(const QString& error);
// How a request that may have carried a payment out was left unanswered:
// no reply from the bank (a connection lost, a gateway's error in its
// place), or a reply that came in a form the program cannot read.
enum class TUnanswered { None, Lost, Unreadable };
// Added to the bank's refusal of a certification repeated after one whose
// reply was lost or unreadable (`how`, which the text names): the refusal
// may only mean that the first one went through. A refusal too long for one
// message is shortened, never the advice.
QString refusedAfterLostReplyText(const QString& refusal, TUnanswered how);
// Asked before the banking window closes while an order's certification
// is unanswered (`how`): the order may have been carried out, and where to
// look. Enter keeps the window.
QString closeWithUnansweredPaymentQuestion(TUnanswered how);
// The bank's reason followed by the program's advice, within the 255
// characters a message holds: a long reason is shortened, never the advice.
QString reasonWithAdvice(const QString& reason, const QString& advice);

// Remembers the order the bank took last. The same order (the same query
// but its "pa") is not sent again once the bank confirmed it; an order that
// waits for its certification may go again only with another method (the
// code of the first never came). Cleared when the page is cleared.
class TSentOrderGuard {
public:
    bool mayBeSent(const TQuery& query) const;
    // The bank confirmed this very order (whatever its "pa").
    bool isDone(const TQuery& query) const;
    void taken(const TQuery& query, bool confirmed);
    void clear();

private:
    TQuery order_;
    QString method_;
    bool confirmed_ = false;
    bool set_ = false;
};
QString alreadySentText();

} // namespace vortel
