#pragma once
// The orders the bank holds for the chosen account, without a window: the
// query of the orders page's filter and the reading of the bank's list into
// the rows of the orders grid, each with the record that signing and
// cancelling send back to the bank.
#include "vortel/bankclient.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace vortel {

// What signing or cancelling an order sends of it: the bank's item, the
// order's type number ("-1" when the bank gave none) and its ID.
struct TPodpisInfo {
    QString item;
    QString type;
    QString id;
    bool operator==(const TPodpisInfo&) const = default;
};

// The filter of the orders page as its controls hold it.
struct TOrderFilter {
    QDate from, to;
    QString counterPrefix, counterNumber, counterBank;
    QString vs, ks, ss;
    QString typeText;   // an item of orderTypeItems()
    QString stateText;  // an item of orderStateItems()
    QString currency = QStringLiteral("EUR");
    QString batchId;
};

// "Všetko" and the bank's transaction types, in the order of their codes.
QStringList orderTypeItems();
// "Všetko" and the bank's order states, in the order of their codes.
QStringList orderStateItems();

// The query of the orders request, in the service's order. A type or state
// that is "Všetko" (or no text of the bank's tables) is sent empty.
TQuery orderListQuery(const TOrderFilter& filter);

// One order as a row of the orders grid: the texts of the columns 1 to 5
// (lines joined by "#") and the order's record.
struct TOrderRow {
    std::array<QString, 5> cells;
    TPodpisInfo record;
    // The order waits to be signed (states 101 and 115): it may be signed or
    // cancelled.
    bool signable = false;
};

// The content of one "order" element as a row.
TOrderRow orderRow(QStringView order);

// What the bank answered to the orders request.
struct TOrderListReply {
    enum Kind { Orders, Refused, Unrecognised } kind = Unrecognised;
    QList<TOrderRow> rows;  // Orders: one per complete "order", none for an empty list
    QString error;          // Refused: the bank's message
    bool whole = true;      // Orders: false when the list broke off
};
TOrderListReply readOrderList(QStringView reply);

// The ID shown as the marked order's: the record's ID, "-" when it has none.
QString markedOrderId(const TPodpisInfo& record);

} // namespace vortel
