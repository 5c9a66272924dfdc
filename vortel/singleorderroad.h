#pragma once
// The road of an order sent to the bank on its own: the domestic order of
// "Zadať platbu" and the foreign payment of the wizard, on the orders' road
// (orderroad.h) beside the list's orders, out of any list from its first
// step, with its amount in whole cents. It is about to be sent before its
// request leaves (committed before), then taken (it waits for its
// certification), refused, unknown (the reply was lost or could not be
// read) or carried out, as the bank's reply says; carried out once its
// certification is confirmed. Such an order is in no list and no file: its
// road alone says, at the next opening, that a run ended before the person
// saw what became of it. Those an earlier version kept apart from the road,
// in the database's table of orders (orderstore.h), are put on the road at
// the first opening that reads them.
#include "vortel/domesticorder.h"
#include "vortel/foreignpayment.h"
#include "vortel/offlinelistfile.h"
#include "vortel/orderroadformat.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vortel {

enum class TSingleOrderKind { Domestic, Foreign };

// The `where` of a single order's road: a name no file has, that says
// which page sent it.
QString singleOrderWhere(TSingleOrderKind kind);
bool isSingleOrder(const orderroadformat::OrderState& order);

// What the road keeps of a single order, in the record of an order of the
// list. The amount in whole cents goes into `Doklad` too, which a single
// order has no use for: `Suma` cannot hold every amount to the cent.
TPlatbaData domesticOrderOnRoad(const TDomesticOrder& typed, int64_t cents);
// Of a foreign payment: the beneficiary, the account, the bank's BIC and
// the amount.
TPlatbaData foreignOrderOnRoad(const TForeignPayment& payment, int64_t cents);

// One single order on its road, as the window holds it between its steps.
class TSingleOrderRoad {
public:
    TSingleOrderRoad() = default;
    TSingleOrderRoad(const QString& folder, TSingleOrderKind kind) : folder_(folder), kind_(kind) {}

    // About to be sent: on the road before the request. False, with the message, when the road cannot keep it
    // (then it must not be sent).
    TListResult sending(const TPlatbaData& order);
    // What the bank answered to the request: taken (waits for its
    // certification), refused, unknown or carried out (Done). False, with
    // the message, when the road could not keep it (it then still says the
    // order is about to be sent).
    TListResult answered(orderroadformat::Step step) const;
    // Its certification was confirmed: carried out.
    TListResult certified() const;
    bool isSet() const { return order_ != 0; }

private:
    QString folder_;
    TSingleOrderKind kind_ = TSingleOrderKind::Domestic;
    quint64 order_ = 0;
};

// The single orders of an earlier run whose end no one was told of: about
// to be sent, taken or unknown, not kept.
struct TUntoldSingleOrders {
    QList<quint64> identities;
    QStringList lines;  // each order in the person's words
    // The orders' database (the road, or the table of orders an earlier
    // version kept) could not be read: why, for the person. Whether any
    // such order is left is then not known, and no line says so.
    QString unreadable;
};
TUntoldSingleOrders singleOrdersLeftUntold(const TOffLineFile& file);
// Told at the opening of the banking window about them.
QString singleOrdersByEarlierRunText(const QStringList& lines);
// Told at the opening when they could not be read (`reason`: why, or
// empty when it was told just before).
QString singleOrdersUnreadableText(const QString& reason);
// The person was told of them (at the opening, or saw the outcome before
// the login ended): kept on their road, never told again. `which` empty:
// every single order still waiting.
TListResult singleOrdersTold(const TOffLineFile& file, const QList<quint64>& which = {});

} // namespace vortel
