#pragma once
// The banking library pointed at the stand-in bank, as the window and
// program tests that bind the real library do it, and the turnovers those
// tests script.
#include "testsupport/bank/bankstandin.h"

namespace fixtures {

// Writes the user's banking settings (the service's address and the test CA
// to trust) for as long as it lives; the settings file goes again after.
class StandInBankSettings {
public:
    explicit StandInBankSettings(const TBankStandIn& bank);
    ~StandInBankSettings();
    Q_DISABLE_COPY(StandInBankSettings)
};

// A turnover from the counter account 000000-2611223344/0900 with the
// message "Platba"; the amount as the bank writes it ("45.50", "-12.30"),
// the date as "4.3.2024".
TStandInTurnover counterTurnover(const char* amount, const char* vs, const char* date);

} // namespace fixtures
