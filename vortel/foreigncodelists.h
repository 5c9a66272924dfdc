#pragma once
// The fixed lists of the foreign payment: countries, payment titles,
// currencies, the ways of carrying the payment out and who bears the fees.
// Each item begins with the code that is sent (two letters of a country,
// three digits of a title); the rest only helps the choice.
#include <QStringList>

namespace vortel {

// 243 items "XX - name", in the bank's order of codes.
const QStringList& countryItems();
// 175 items "NNN - description" in the bank's order; a title whose wording
// the bank's form does not give shows its code alone.
const QStringList& paymentTitleItems();
// "EUR", "SKK", "AUD", ... (15 codes).
const QStringList& foreignCurrencies();
// "S - SWIFT", "A - ...", "O - ..." (sent as the position + 1).
const QStringList& realizationItems();
// "BEN - ...", "SHA - ...", "OUR - ..." (sent as the position + 1).
const QStringList& feeItems();

} // namespace vortel
