/*
 * Sends HTTPS requests and waits for each reply in a local event loop, so callers get a plain
 * result instead of signals. The public calls turn down an address that isAllowed refuses, start
 * the request with the settings from request() and hand the reply to run(), which turns the
 * outcome into a TFetchResult. One object's requests share its network manager, and so its cookies
 * and the proxy set on construction. A failure leaves `ok` false and puts a Slovak sentence for
 * the user in `error`.
 */
#include "common/makerservice/httpsfetch.h"

#include "common/network/tlsfault.h"
#include "common/settings/progsetup.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>
#include <QThread>
#include <QTimer>

namespace {

// Why the connection failed, in the user's words: a refused certificate
// names its fault, the usual failures their cause.
QString connectionFailure(QNetworkReply::NetworkError error, const QList<QSslError>& sslErrors)
{
    switch (error) {
    case QNetworkReply::SslHandshakeFailedError:
        return tlsfault::refusal(sslErrors);
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Server odmietol spojenie.");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Server sa nenašiel.");
    // A transfer time-out aborts the reply, which can show as a cancelled operation. The aborts
    // run() makes itself are answered before this is reached, so a cancel here means the time ran
    // out.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("Server neodpovedal včas.");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Server ukončil spojenie.");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("Spojenie cez proxy server zlyhalo (chyba %1).").arg(int(error));
    default:
        // A certificate refused on the way may still be the cause.
        if (!sslErrors.isEmpty())
            return tlsfault::refusal(sslErrors);
        return QStringLiteral("Spojenie so serverom zlyhalo (chyba %1).").arg(int(error));
    }
}

} // namespace

namespace httpsfetch {

// A proxy switched on with an empty address counts as none. NoProxy is set explicitly, because a
// manager left alone would follow the application-wide proxy.
void applyProxy(QNetworkAccessManager& manager, const TNetSetup& net)
{
    if (net.useProxy && !net.proxyAdresa.isEmpty())
        manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, net.proxyAdresa, quint16(net.proxyPort),
                                       net.proxyMeno, net.proxyHeslo));
    else
        manager.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

bool isAllowed(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace httpsfetch

// The proxy is read from `net` once, here: settings changed later need a new object.
THttpsFetch::THttpsFetch(const TNetSetup& net, int timeoutMs)
    : manager_(std::make_unique<QNetworkAccessManager>()), timeoutMs_(timeoutMs)
{
    httpsfetch::applyProxy(*manager_, net);
}

// Defined here, where QNetworkAccessManager is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
THttpsFetch::~THttpsFetch() = default;

QNetworkRequest THttpsFetch::request(const QUrl& url) const
{
    QNetworkRequest request(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    // A redirect then ends as an ordinary reply with its 3xx status, which run() reports as an
    // error.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Counts the time without any data, not the whole transfer: a long download goes on as long as
    // bytes keep coming.
    request.setTransferTimeout(timeoutMs_);
    request.setRawHeader("Accept", "text/html, */*");
    return request;
}

TFetchResult THttpsFetch::get(const QUrl& url)
{
    if (!httpsfetch::isAllowed(url))
        return {false, 0, {}, QStringLiteral("Adresa služby nie je zabezpečená (https).")};
    return run(manager_->get(request(url)), {}, {});
}

TFetchResult THttpsFetch::post(const QUrl& url, const QByteArray& body, const QByteArray& contentType)
{
    if (!httpsfetch::isAllowed(url))
        return {false, 0, {}, QStringLiteral("Adresa služby nie je zabezpečená (https).")};
    QNetworkRequest r = request(url);
    r.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return run(manager_->post(r, body), {}, {});
}

// The sink runs on the calling thread, inside the wait. It may have taken pieces before a failure,
// so only `ok` tells that what it wrote is whole.
TFetchResult THttpsFetch::download(const QUrl& url, const std::function<bool(const QByteArray&)>& sink,
                                   const std::function<void(qint64, qint64)>& progress)
{
    if (!httpsfetch::isAllowed(url))
        return {false, 0, {}, QStringLiteral("Adresa služby nie je zabezpečená (https).")};
    return run(manager_->get(request(url)), sink, progress);
}

// Takes ownership of the started reply. With an empty sink the body is collected into the result.
TFetchResult THttpsFetch::run(QNetworkReply* reply, const std::function<bool(const QByteArray&)>& sink,
                              const std::function<void(qint64, qint64)>& progress)
{
    // Declared before the loop, so destroyed after it: the lambdas are tied to the loop and are
    // already disconnected when the reply goes.
    std::unique_ptr<QNetworkReply> owned(reply);
    TFetchResult result;
    QEventLoop loop;
    bool sinkRefused = false;
    bool interrupted = false;
    // Kept only to say why: the reply is never told to ignore them.
    QList<QSslError> sslErrors;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::sslErrors, &loop,
                     [&sslErrors](const QList<QSslError>& errors) { sslErrors << errors; });
    if (sink) {
        QObject::connect(reply, &QIODevice::readyRead, &loop, [&]() {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status < 200 || status > 299)
                return; // an error page is not the file
            // Reading empties the reply's buffer, so each piece reaches the sink once and a large
            // file does not pile up in memory.
            if (!sink(reply->readAll())) {
                sinkRefused = true;
                reply->abort();
            }
        });
    }
    if (progress)
        QObject::connect(reply, &QNetworkReply::downloadProgress, &loop,
                         [&](qint64 done, qint64 total) { progress(done, total); });
    // A worker thread that is asked to stop must not wait for the server.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&]() { // not a derived figure: a request's time limit
        if (QThread::currentThread()->isInterruptionRequested()) {
            interrupted = true;
            reply->abort();
        }
    });
    // An interruption request sends no signal, so it is polled: it is noticed within about 50 ms,
    // even when the server sends nothing.
    watch.start(50);
    // A reply that finished before the connection above would never quit the loop. User input is
    // held back meanwhile, so a click cannot start something else in the middle of the call.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    watch.stop();

    result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Must come before the reply's own error: the abort leaves a cancelled operation there, which
    // would read as a server that did not answer in time. The same holds for a refusing sink
    // below.
    if (interrupted) {
        result.error = QStringLiteral("Prerušené.");
        return result;
    }
    if (sinkRefused) {
        result.sinkRefused = true;
        result.error = QStringLiteral("Údaje sa nepodarilo zapísať.");
        return result;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // The reply's own error text names the address: it is not used.
        result.error = result.httpStatus != 0 ? QStringLiteral("Server odpovedal chybou %1.").arg(result.httpStatus)
                                              : connectionFailure(reply->error(), sslErrors);
        return result;
    }
    // Reached by replies Qt does not count as errors, such as a 302 that is not followed.
    if (result.httpStatus < 200 || result.httpStatus > 299) {
        result.error = QStringLiteral("Server odpovedal chybou %1.").arg(result.httpStatus);
        return result;
    }
    if (sink) {
        // Hands over what no readyRead delivered. An empty body never calls the sink, yet the
        // download succeeds.
        const QByteArray rest = reply->readAll();
        if (!rest.isEmpty() && !sink(rest)) {
            result.sinkRefused = true;
            result.error = QStringLiteral("Údaje sa nepodarilo zapísať.");
            return result;
        }
    } else {
        result.body = reply->readAll();
    }
    result.ok = true;
    return result;
}
