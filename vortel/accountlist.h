#pragma once
// The client's accounts as the service lists them after a login, and what
// the banking window shows of each: the list item, the kind of account, the
// query that chooses it at the service.
#include "vortel/bankclient.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace vortel {

// One account: the 19 texts of an "account-data" item, each read inside
// that item only (a text the item lacks stays empty).
struct TAccInfo {
    QString accountId, accountType, accountName, accountNameWww, accountPrefix, accountNumber, currency,
        balance, minBalance, disponibleBalance, prohibitions, pledge, rezervations, blocking, date,
        lastTurnover, accountIban, dispBalanceEur, rate;
};

// The items of "reply-account-list", in reply order; `found` (when given)
// tells whether the reply held the list at all.
QList<TAccInfo> readAccountList(QStringView reply, bool* found = nullptr);

// The list item's text: web name "#" balance " " currency.
QString accountListItem(const TAccInfo& account);
// "Bežný účet - ", "Termínovaný účet - ", "Úverový účet - " or nothing.
QString accountKindText(const QString& accountType);
// prefix "-" number.
QString accountNumberText(const TAccInfo& account);

// The query of the account choice ("uid", "utyp", "ucis", "uprcis").
TQuery accountSelectionQuery(const TAccInfo& account);

} // namespace vortel
