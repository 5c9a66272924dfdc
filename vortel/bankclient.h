#pragma once
// One client of the bank's service: GET requests over verified HTTPS (the
// peer's certificate and host name checked, TLS 1.2 or newer), each written
// once on a connection of its own (bankconnection.h), the login
// kept in the client's cookies for as long as it lives, the proxy of the
// program settings, a read time-out. A request blocks its caller and runs
// only the calling thread's own events while it waits, so it may run on a
// worker thread; a cancel flag ends it early.
//
// Every query value is percent-encoded on its own, so typed input can never
// add or override a parameter. The login and password travel in the query
// (the service wants them there): no address with its query ever reaches a
// message, a trace line or a report.
#include "vortel/bankendpoint.h"

#include <QByteArray>
#include <QList>
#include <QNetworkProxy>
#include <QString>
#include <atomic>
#include <memory>
#include <utility>

class QNetworkCookieJar;
struct TProgSetup;

namespace vortel {

struct TBankReply {
    bool ok = false;
    QString text;   // the decoded reply (ok)
    QString error;  // what went wrong (not ok), without any query
    // The service answered, if with an error status: the request did not
    // get lost on its way back.
    bool answered = false;
    int status = 0;  // the HTTP status, when answered

    // A request that failed may still have been carried out: its reply was
    // lost, or the error status came from a gateway or a server that had
    // the request (5xx) and says nothing of what the service did with it.
    // Only a refusal of the request itself (4xx and the like) says it was not.
    bool mayHaveBeenCarriedOut() const { return !ok && (!answered || status >= 500); }
    // The request went and nothing shows the bank was done with it: the
    // wait for its reply ran out (or was cancelled), or a gateway answered
    // in its place. The bank may still be at work on it, so a list of the
    // bank's read now may not show it yet.
    bool waitEnded = false;
    bool bankMayStillWork() const { return !ok && (waitEnded || (answered && status >= 500)); }
};

using TQuery = QList<std::pair<QString, QString>>;

class TBankClient {
public:
    // Proxy settings come from `setup`; `cancel` may be null.
    TBankClient(const TBankEndpoint& endpoint, const TProgSetup& setup,
                const std::atomic<bool>* cancel = nullptr);
    ~TBankClient();
    TBankClient(const TBankClient&) = delete;
    TBankClient& operator=(const TBankClient&) = delete;

    // GET of the service address + path (below "/ebanking/") + query.
    TBankReply get(const QString& path, const TQuery& query = {});

    // "?k=v&k=v" with each key and value percent-encoded; empty for none.
    static QByteArray encodeQuery(const TQuery& query);
    // The message with every URL query and user information cut out.
    static QString withoutQueries(const QString& message);

private:
    TBankEndpoint m_endpoint;
    const std::atomic<bool>* m_cancel;
    QNetworkProxy m_proxy{QNetworkProxy::NoProxy};
    std::unique_ptr<QNetworkCookieJar> m_cookies;
};

} // namespace vortel
