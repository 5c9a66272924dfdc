#pragma once
// The query under which one order of the offline list goes to the bank as
// part of a mass payment. The keys are the service's; every value is
// percent-encoded by the client on its own, the note included.
#include "vortel/bankclient.h"
#include "vortel/offlinelist.h"

namespace vortel {

// The order's parameters, the amount and the value date in the wire forms of
// every payment order ("1234.50", "15.1.2026"; a stored date that is no date
// goes as it is), in the service's order: pu_predcislo, pu_cislo,
// pu_kbanky, ks, vs, ss, suma, mena, poznamka, typu, datum_valuty, odvol,
// opak, opak_dni, zrpr, sprava_pre_banku (empty), pay_back (empty).
TQuery offlinePaymentQuery(const TPlatbaData& order);

} // namespace vortel
