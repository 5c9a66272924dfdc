#pragma once
// What a payment settles: the owner's billing of the previous year, the
// purposes a payment of his may carry, the arrear a settlement pays off and
// the split of a settlement that pays more than the arrear. The payment
// dialog and the statement import share these rules.
#include <QStringList>
#include <optional>
#include <vector>

class TPlText;
class YpxModel;
struct PlatbaLine;

namespace paymentsettlement {

// The balance of the owner's billing of the previous year (negative for an
// arrear, positive for an overpayment); nothing when he has no such billing.
std::optional<double> previousBillingBalance(const YpxModel& model, int ownerIndex);

// The purposes offered for the owner: texts 0 and 1; with a billing of the
// previous year text 3, then for an arrear texts 4 and 5, for an overpayment
// texts 7 and 8, each only when not empty.
QStringList purposesFor(const YpxModel& model, int ownerIndex);

// The arrear a payment of this purpose settles: for the settlement purpose,
// when the owner has a billing of the previous year, minus its balance to
// the cent; otherwise 0.
double arrearFor(const YpxModel& model, int ownerIndex, const QString& purpose);

// The rows a payment makes: with an arrear above 0 that the amount exceeds,
// first the arrear with the payment's purpose, then the rest with text 2,
// both of the payment's month and date; otherwise the payment itself.
std::vector<PlatbaLine> splitSettlement(const PlatbaLine& payment, double arrear, const TPlText& texts);

} // namespace paymentsettlement
