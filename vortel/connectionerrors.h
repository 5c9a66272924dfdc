#pragma once
// What the user reads when a request to the bank fails: the HTTP status, the
// socket's error and the reasons a server certificate was refused, each in
// Slovak (the network library's own texts are English).
#include <QAbstractSocket>
#include <QList>
#include <QSslError>
#include <QString>

namespace vortel {

// "Banková služba odpovedala chybou HTTP 404 (požadovaná stránka sa nenašla)."
QString httpStatusText(int status);
QString socketErrorText(QAbstractSocket::SocketError error);
// Every distinct reason once, joined; the certificate is always named.
QString certificateErrorsText(const QList<QSslError>& errors);

} // namespace vortel
