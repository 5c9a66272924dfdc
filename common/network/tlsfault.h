#pragma once
// Why a server's certificate was refused, in the words the user reads: the
// bank client, the error report and the update check name the fault the
// same way. The connection is never made when the certificate fails; these
// texts only say why.
#include <QList>
#include <QString>

class QSslError;

namespace tlsfault {

// "Zabezpečené spojenie so serverom bolo odmietnuté: <the faults>." Every
// fault once, in the order first met; an empty list still says that the
// secured connection failed.
QString refusal(const QList<QSslError>& errors);

// One fault of the certificate, without the sentence around it.
QString fault(const QSslError& error);

} // namespace tlsfault
