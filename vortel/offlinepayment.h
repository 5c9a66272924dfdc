#pragma once
// The query under which one order of the offline list goes to the bank as
// part of a mass payment. The keys are the service's; every value is
// percent-encoded by the client on its own, the note included.
#include "vortel/bankclient.h"
#include "vortel/offlinelist.h"

namespace vortel {

// The amount as the service gets it, in one fixed form: whole cents with a
// decimal point ("1234.50"), whatever the desktop's settings.
QString wireAmount(float suma);
// The value date in its one stored form ("15.1.2026"); a text that is no
// date goes as it is.
QString wireValueDate(const QString& datumValuty);

// The order's parameters, in the service's order: pu_predcislo, pu_cislo,
// pu_kbanky, ks, vs, ss, suma, mena, poznamka, typu, datum_valuty, odvol,
// opak, opak_dni, zrpr, sprava_pre_banku (empty), pay_back (empty).
TQuery offlinePaymentQuery(const TPlatbaData& order);

} // namespace vortel
