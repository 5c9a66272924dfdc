#pragma once
// What the user reads when a request to the bank fails: the HTTP status, the
// socket's error, each in Slovak (the network library's own texts are
// English); a refused certificate is named by common/network/tlsfault.
#include <QAbstractSocket>
#include <QString>

namespace vortel {

// "Banková služba odpovedala chybou HTTP 404 (požadovaná stránka sa nenašla)."
QString httpStatusText(int status);
QString socketErrorText(QAbstractSocket::SocketError error);

} // namespace vortel
