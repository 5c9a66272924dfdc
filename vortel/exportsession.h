#pragma once
// The login and logout of the two exports (balances, turnovers): each call
// logs in with the open association's bank login from the program settings,
// works and logs out again, all on its own client.
#include <QString>

struct TProgSetup;

namespace vortel {

class TBankClient;
struct TBankEndpoint;

struct TLoginResult {
    bool failed = false;
    bool notice = false;  // a missing login or address: told as a notice
    QString message;
};

// Without a password or a usable service address it sends nothing; an
// address the settings give but that is refused is an error, not a notice.
TLoginResult exportLogin(TBankClient& client, const TProgSetup& setup, const TBankEndpoint& endpoint);
// Empty when the logout went through, else the message.
QString exportLogout(TBankClient& client);

} // namespace vortel
