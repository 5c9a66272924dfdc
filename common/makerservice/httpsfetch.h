#pragma once
// One request sequence to the maker's web service: a client of its own (its
// own cookies, the caller's proxy), verified TLS 1.2 or newer only, no
// redirects followed, at most 10 s without data. The calls block the calling
// thread in a local event loop; a worker thread asked to stop
// (QThread::requestInterruption) has its request aborted at once.
//
// Error texts never hold the address: a query may carry a token.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkRequest;
class QNetworkReply;
struct TNetSetup;

struct TFetchResult {
    bool ok = false;          // a reply with a 2xx status arrived whole
    int httpStatus = 0;
    QByteArray body;          // empty for a streamed download
    QString error;            // what went wrong, without the address
    bool sinkRefused = false; // the download's receiver refused a piece
};

class THttpsFetch {
public:
    explicit THttpsFetch(const TNetSetup& net, int timeoutMs = 10000);
    ~THttpsFetch();
    THttpsFetch(const THttpsFetch&) = delete;
    THttpsFetch& operator=(const THttpsFetch&) = delete;

    TFetchResult get(const QUrl& url);
    TFetchResult post(const QUrl& url, const QByteArray& body, const QByteArray& contentType);
    // Hands the body to `sink` piece by piece (false from the sink aborts)
    // and reports the bytes so far and the total (-1: unknown).
    TFetchResult download(const QUrl& url, const std::function<bool(const QByteArray&)>& sink,
                          const std::function<void(qint64 done, qint64 total)>& progress);

    // A request for this client: verified TLS, no redirects, the time-out.
    QNetworkRequest request(const QUrl& url) const;

private:
    TFetchResult run(QNetworkReply* reply, const std::function<bool(const QByteArray&)>& sink,
                     const std::function<void(qint64, qint64)>& progress);
    std::unique_ptr<QNetworkAccessManager> manager_;
    int timeoutMs_;
};

namespace httpsfetch {
// The proxy of the settings (none unless switched on).
void applyProxy(QNetworkAccessManager& manager, const TNetSetup& net);
// Only https with a host is ever asked.
bool isAllowed(const QUrl& url);
} // namespace httpsfetch
