#pragma once
// What a payment order puts on the wire whatever the desktop's regional
// settings: amounts as whole cents written "1234.50", dates "5.3.2009";
// the reading of the bank's reply to an order; and the guard that keeps an
// order the bank took from going out a second time.
#include "vortel/bankclient.h"
#include "vortel/certifyrequest.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace vortel {

// A typed amount in whole cents: digits, optionally grouped by blanks, with
// a decimal comma or point and at most two decimals. Nothing else (no sign,
// no letters, no empty text, no zero) is an amount to pay.
std::optional<int64_t> typedAmountCents(const QString& text);
// The message for a typed text that is no amount.
QString amountRefusedText(const QString& typed);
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
// Shown when the bank's reply to an order is none of the three.
QString unrecognisedOrderReplyText();

// Remembers the order the bank took last. The same order (the same query
// but its "pa") is not sent again once the bank confirmed it; an order that
// waits for its certification may go again only with another method (the
// code of the first never came). Cleared when the page is cleared.
class TSentOrderGuard {
public:
    bool mayBeSent(const TQuery& query) const;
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
