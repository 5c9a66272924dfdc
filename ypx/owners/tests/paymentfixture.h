#pragma once
// A small association for the payment windows' tests: data year 2016,
// association code 7, five owners in three flats with payment accounts
// (prescribed 80 a month), one with an arrear and one with an overpayment
// from the previous year's billing.
//
//   index  id   flat  entrance  name              billing
//   0      101  1     1         Ján Novák         -
//   1      102  2     1         Eva Kováčová      -100 (arrear)
//   2      103  2     2         Peter Horváth     +40 (overpayment)
//   3      104  12    3         Mária Tóthová     -
//   4      105  12    1         Anna Nagyová      -
#include <memory>

class YpxModel;

namespace paymentfixture {

std::unique_ptr<YpxModel> association();

// Adds the previous year's billing with that balance for the owner.
void addPreviousBilling(YpxModel& model, int ownerIndex, double balance);

} // namespace paymentfixture
