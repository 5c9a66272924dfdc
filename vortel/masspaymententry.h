#pragma once
// The order typed on the domestic payment page on its way into a mass
// payment: added to the offline list as a record, or added at once to the
// batch open at the bank.
#include "vortel/bankclient.h"
#include "vortel/domesticorder.h"
#include "vortel/offlinelist.h"

#include <optional>

namespace vortel {

// The record of the offline list, or why the typed order cannot be one (an
// amount or a count of repeat days that is no number, no currency).
struct TTypedOfflineOrder {
    std::optional<TPlatbaData> order;
    QString refusal;
};
TTypedOfflineOrder offlineOrderFromTyped(const TDomesticOrder& typed, const QString& amountText);
// The texts, the kind of due date and the flags of the typed order in a
// record (cut to what a record holds); its amount and repeat days are the
// caller's.
TPlatbaData typedOrderRecord(const TDomesticOrder& typed);
// The record the orders' road keeps of the typed order sent on its own or
// added online, with its amount in whole cents (withCentsSent, orderroad.h).
TPlatbaData domesticOrderOnRoad(const TDomesticOrder& typed, int64_t cents);

// A record of the offline list as the payment page shows it; false when its
// value date is no date (the page cannot show it).
bool typedFromOfflineOrder(const TPlatbaData& order, TDomesticOrder* typed, QString* amountText);

// The query of "ibxmasspayadd.xml" for the typed order: the value date only
// for a future order, "pa" 7 by SMS and 1 for any other certification.
TQuery onlineMassAddQuery(const TDomesticOrder& typed, int64_t cents);

} // namespace vortel
