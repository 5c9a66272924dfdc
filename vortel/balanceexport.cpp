/*
 * Runs one bank session from login to logout and returns its outcome as a single text. The same
 * TBankClient serves every step, because its cookies carry the login from one request to the next.
 * Failures come back in the same string as the accounts, told apart by their heads.
 */
#include "vortel/balanceexport.h"

#include "vortel/bankclient.h"
#include "vortel/exportsession.h"
#include "vortel/replyreader.h"

namespace vortel {

namespace {

const QString kNoticeHead = QStringLiteral("Databanking#Informácia@");
const QString kErrorHead = QStringLiteral("Databanking#Chyba !!!@");

} // namespace

QString balanceItem(QStringView accountData)
{
    auto field = [accountData](const char* name) { return childText(accountData, QLatin1String(name)); };
    const QString currency = field("currency");
    // With prefix 12, number 345 and balance 7.50 in EUR the item starts: name #12-345 @UZ: 7.50
    // EUR.
    return field("account-name-www") + QStringLiteral(" #") + field("account-prefix") + QLatin1Char('-')
         + field("account-number") + QStringLiteral(" @UZ: ") + field("balance") + QLatin1Char(' ') + currency
         + QStringLiteral(" DZ: ") + field("disponible-balance") + QLatin1Char(' ') + currency
         + QStringLiteral(" MZ: ") + field("min-balance") + QLatin1Char(' ') + currency;
}

QString balanceText(const TBankEndpoint& endpoint, const TProgSetup& setup, const std::atomic<bool>* cancel)
{
    TBankClient client(endpoint, setup, cancel);
    const TLoginResult login = exportLogin(client, setup, endpoint);
    // Ends before the list request and the logout; `notice` chooses the information head instead
    // of the error head.
    if (login.failed)
        return (login.notice ? kNoticeHead : kErrorHead) + login.message;

    QString text;
    const TBankReply list = client.get(QStringLiteral("/ebanking/accounts/ibxaccounts.xml"));
    if (!list.ok) {
        text = kErrorHead + QStringLiteral("Komunikačná chyba. ") + list.error;
    } else if (ReplyHasElement(QStringLiteral("error"), list.text)) {
        // A reply with a good HTTP status can still carry an error element, so it is looked for
        // before accounts are read.
        text = kErrorHead + QStringLiteral("Komunikačná chyba. ") + ReplyErrorText(list.text);
    } else {
        QStringList items;
        for (QStringView account : itemsOf(list.text, QStringLiteral("reply-account-list"),
                                           QStringLiteral("account-data")))
            items.append(balanceItem(account));
        text = items.join(QLatin1Char('&'));
    }
    // A failed logout leaves the bank to end the session itself; the list
    // read before it stays good.
    const QString logoutError = exportLogout(client);
    // The text is empty here only when the list had no items, since both failure branches fill it.
    // A logout error is then reported in its place; beside accounts or an earlier error it is
    // dropped.
    if (!logoutError.isEmpty() && text.isEmpty())
        text = kErrorHead + logoutError;
    return text;
}

} // namespace vortel
