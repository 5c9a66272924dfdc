/*
 * Turns the account list of a reply into records of plain strings, then builds from one record the
 * texts to show and the query that selects it. The records keep the values as the reply gave them;
 * the balance is formatted only when accountListItem shows it. A missing element passes through as
 * an empty string.
 */
#include "vortel/accountlist.h"

#include "vortel/replyreader.h"
#include "common/text/bankamount.h"

namespace vortel {

QList<TAccInfo> readAccountList(QStringView reply, bool* found)
{
    const QString list = QStringLiteral("reply-account-list");
    // Tells a reply without the list from one whose list has no items, as both give an empty
    // result.
    if (found)
        *found = ReplyHasElement(list, reply);
    QList<TAccInfo> accounts;
    for (QStringView item : itemsOf(reply, list, QStringLiteral("account-data"))) {
        auto field = [item](const char* name) { return childText(item, QLatin1String(name)); };
        // The values fill TAccInfo by position and all are strings, so a changed order would still
        // compile and put texts into the wrong members.
        accounts.append({field("account-id"), field("account-type"), field("account-name"),
                         field("account-name-www"), field("account-prefix"), field("account-number"),
                         field("currency"), field("balance"), field("min-balance"), field("disponible-balance"),
                         field("prohibitions"), field("pledge"), field("rezervations"), field("blocking"),
                         field("date"), field("last-turnover"), field("account-iban"), field("disp_balance_eur"),
                         field("rate")});
    }
    return accounts;
}

QString accountListItem(const TAccInfo& account)
{
    return account.accountNameWww + QLatin1Char('#') + bankamount::shown(account.balance) + QLatin1Char(' ')
         + account.currency;
}

QString accountKindText(const QString& accountType)
{
    // Compared as text, not as a number: "01" would match none of the kinds.
    if (accountType == QLatin1String("0"))
        return QStringLiteral("Bežný účet - ");
    if (accountType == QLatin1String("1"))
        return QStringLiteral("Termínovaný účet - ");
    if (accountType == QLatin1String("2"))
        return QStringLiteral("Úverový účet - ");
    return {};
}

QString accountNumberText(const TAccInfo& account)
{
    return account.accountPrefix + QLatin1Char('-') + account.accountNumber;
}

TQuery accountSelectionQuery(const TAccInfo& account)
{
    // The values go in unencoded, because TBankClient::encodeQuery encodes them; encoding here too
    // would do it twice.
    return {{QStringLiteral("uid"), account.accountId},
            {QStringLiteral("utyp"), account.accountType},
            {QStringLiteral("ucis"), account.accountNumber},
            {QStringLiteral("uprcis"), account.accountPrefix}};
}

} // namespace vortel
