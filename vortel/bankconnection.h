#pragma once
// One GET to the bank on a TLS connection of its own, written exactly once.
//
// Qt's HTTP layer sends a request again by itself when a connection breaks
// before the reply. At a bank that could enter a payment order twice, so the
// bank's requests go through this instead: the request is written once, and
// a connection that breaks before the whole reply is an error for the caller
// to judge (the payment pages never send such an order again unasked).
//
// The peer's certificate and host name are checked by the TLS configuration
// given; a certificate error ends the connection before anything is sent.
#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <atomic>
#include <utility>

namespace vortel {

struct TBankRequest {
    QUrl url;                                           // https only
    QList<std::pair<QByteArray, QByteArray>> headers;   // beside Host
    QSslConfiguration tls;
    QNetworkProxy proxy{QNetworkProxy::NoProxy};
    int timeoutMs = 80000;                      // the longest wait for the next bytes
    const std::atomic<bool>* cancel = nullptr;  // checked every 50 ms
};

struct TBankHttpReply {
    bool whole = false;  // a complete HTTP reply arrived (any status)
    int status = 0;
    QByteArray reason;
    QList<QByteArray> setCookies;  // the values of the Set-Cookie headers
    QByteArray body;
    QString error;                 // why there is no whole reply; no address in it
    // The request was written and the wait for its reply ran out or was
    // cancelled: unlike a connection the bank closed, this says nothing of
    // whether the bank is done with it.
    bool waitEnded = false;
};

// Blocks the calling thread in a local event loop until the reply is whole,
// the connection fails, the time-out passes or `cancel` is raised.
TBankHttpReply sendOnce(const TBankRequest& request);

} // namespace vortel
