#pragma once
// The payment orders of the stand-in bank: a domestic order and a foreign
// payment entered, prepared for a signature or waiting for a certification
// code, and certified by an SMS code or a code of the client's code
// calculator. Each request's keys are checked against the service's list,
// in its order, and its amount and date against the one wire format; a
// request that differs is refused with the service's error reply, so a test
// sees it fail.
#include "testsupport/https/httpsstandin.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

struct TStandInPayment {
    QString kind;  // "domestic" or "foreign"
    QList<std::pair<QString, QString>> query;  // each key and value decoded, as received
    QString transId;
    QString method;  // "pa": 7 SMS, 1 EOK, 9 prepared for a signature
    bool certified = false;
    QString value(const QString& key) const;
};

class TStandInPayments {
public:
    // The codes it accepts: the SMS it "sent" and the calculator's code.
    QString smsCode = QStringLiteral("SMS4711");
    QString eokCode = QStringLiteral("EOK2468");
    QList<TStandInPayment> payments;

    // The reply to a payment request of a logged-in client with that account
    // chosen (empty when none); nullopt when the path is no payment path.
    std::optional<TScriptedReply> answer(const TRecordedRequest& request, const QString& fromAccount,
                                         const QString& clientId);

    static QStringList domesticKeys();
    static QStringList foreignKeys();
};
