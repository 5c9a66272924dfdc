/*
 * Opens and closes the bank session around an export. exportLogin checks the settings, then
 * fetches the index page and only then sends the login; the first failure ends it with a message
 * ready to show. The same client should serve the login, the work and exportLogout.
 */
#include "vortel/exportsession.h"

#include "vortel/bankclient.h"
#include "vortel/replyreader.h"

#include "common/settings/progsetup.h"

namespace vortel {

TLoginResult exportLogin(TBankClient& client, const TProgSetup& setup, const TBankEndpoint& endpoint)
{
    TLoginResult result;
    if (setup.dbHeslo.isEmpty()) {
        result = {true, true, QStringLiteral("Nezadané prihlasovacie meno alebo heslo.")};
        return result;
    }
    if (!endpoint.isSet()) {
        result = {true, endpoint.refusedAddress.isEmpty(), unusableAddressMessage(endpoint)};
        return result;
    }
    // The login goes out only if this request succeeds, so an unreachable bank is told as a failed
    // connection and the password isn't sent.
    const TBankReply index = client.get(QStringLiteral("/ebanking/ibxindex.xml"));
    if (!index.ok) {
        result = {true, false, QStringLiteral("Nepodarilo sa vytvoriť spojenie. ") + index.error};
        return result;
    }
    const TBankReply login = client.get(QStringLiteral("/ebanking/login/ibxlogin.xml"),
                                        {{QStringLiteral("user_id"), setup.dbMeno},
                                         {QStringLiteral("tap"), QStringLiteral("2")},
                                         {QStringLiteral("autc"), QString()},
                                         {QStringLiteral("ac"), QString()},
                                         {QStringLiteral("pwd"), setup.dbHeslo},
                                         {QStringLiteral("lng2"), QStringLiteral("sk")}});
    // A reply that arrived can still refuse the login, so its text is searched for an error
    // element. With neither failure, result keeps its defaults: failed is false and message empty.
    if (!login.ok)
        result = {true, false, QStringLiteral("Overovanie mena a hesla. ") + login.error};
    else if (ReplyHasElement(QStringLiteral("error"), login.text))
        result = {true, false, QStringLiteral("Nepodarilo sa prihlásiť. ") + ReplyErrorText(login.text)};
    return result;
}

QString exportLogout(TBankClient& client)
{
    const TBankReply logout = client.get(QStringLiteral("/ebanking/logout/ibxlogoutyes.xml"));
    if (!logout.ok)
        return QStringLiteral("Nepodarilo sa odhlasit. ") + logout.error;
    return {};
}

} // namespace vortel
