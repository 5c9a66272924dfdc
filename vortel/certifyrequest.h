#pragma once
// The certification request of a single order the bank took (a domestic
// order or a foreign payment): the choice offered, the prompt beside the
// code field, the query that sends the code and the reading of its reply.
#include "vortel/bankclient.h"
#include "vortel/certification.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace vortel {

// The items of a certification choice: SMS, EOK and, where an order may
// wait for a signature at the bank, "Pripraviť na podpis".
QStringList certificationMethods(bool withSignature = true);
// The prompt beside the code field: empty when no code is typed (signature).
QString certificationPrompt(int item);

// "trans_id", "sign_1", "eok_1", "pa" in the service's order.
TQuery certifyQuery(const QString& transId, const QString& code, const QString& clientId, const QString& pa);

// One certification request: the path below "/ebanking/", the bank's
// transaction ID, the code, the client ID and the kind of code ("pa").
struct TCertifInfo {
    QString path, transId, code, clientId, kind;
};

// What a certification reply says. Confirmed only on one of the named
// confirmation elements; an error gives the bank's text; anything else is
// no confirmation (never read as success).
struct TCertifReply {
    enum Kind { Error, Confirmed, Unconfirmed } kind = Unconfirmed;
    QStringList texts;  // Error: the bank's text; Confirmed: one per confirmation element
};
TCertifReply readCertifReply(QStringView reply, const QStringList& confirmations);

// Shown when a certification reply neither confirms nor refuses: the bank
// may have carried the payment out.
QString unconfirmedCertificationText();

} // namespace vortel
