#pragma once
// The balances of all the client's accounts as one text, for the balance
// box of the main window and the account choice of the payment import.
//
// Accounts: items joined by "&", each
//   name " #" prefix "-" number " @UZ: " balance " " currency
//   " DZ: " available " " currency " MZ: " minimum " " currency
// with the bank's texts as they came (amounts not reformatted; a missing
// element is empty). A failure: "Databanking#Informácia@" + text for a
// missing login or service address, "Databanking#Chyba !!!@" + text for
// every other one, so that readers splitting at "#" and "@" never take a
// message for an account.
#include <QString>
#include <atomic>

struct TProgSetup;

namespace vortel {

struct TBankEndpoint;

QString balanceText(const TBankEndpoint& endpoint, const TProgSetup& setup,
                    const std::atomic<bool>* cancel = nullptr);

// The item of one account-data element's content.
QString balanceItem(QStringView accountData);

} // namespace vortel
