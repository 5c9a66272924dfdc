#include "vortel/bankclient.h"

#include "vortel/replyreader.h"

#include "common/settings/progsetup.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>

namespace vortel {

TBankClient::TBankClient(const TBankEndpoint& endpoint, const TProgSetup& setup,
                         const std::atomic<bool>* cancel)
    : m_endpoint(endpoint)
    , m_cancel(cancel)
    , m_manager(std::make_unique<QNetworkAccessManager>())
{
    if (setup.useProxy) {
        QNetworkProxy proxy(QNetworkProxy::HttpProxy, setup.proxyAdresa, quint16(setup.proxyPort),
                            setup.proxyMeno, setup.proxyHeslo);
        m_manager->setProxy(proxy);
    } else {
        m_manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    }
}

TBankClient::~TBankClient() = default;

QByteArray TBankClient::encodeQuery(const TQuery& query)
{
    QByteArray out;
    for (const auto& [key, value] : query) {
        out += out.isEmpty() ? '?' : '&';
        out += EncodeForUrl(key) + '=' + EncodeForUrl(value);
    }
    return out;
}

QString TBankClient::withoutQueries(const QString& message)
{
    static const QRegularExpression query(QStringLiteral("\\?[^\\s\"'<>]*"));
    static const QRegularExpression userInfo(QStringLiteral("//[^/\\s@]*@"));
    QString out = message;
    out.replace(query, QString());
    out.replace(userInfo, QStringLiteral("//"));
    return out;
}

TBankReply TBankClient::get(const QString& path, const TQuery& query)
{
    TBankReply result;
    if (!m_endpoint.isSet()) {
        result.error = missingAddressMessage();
        return result;
    }
    const QUrl url = QUrl::fromEncoded(m_endpoint.address.toUtf8() + QUrl::toPercentEncoding(path, "/")
                                           + encodeQuery(query),
                                       QUrl::StrictMode);
    QNetworkRequest request(url);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!m_endpoint.extraCaCertificates.isEmpty())
        tls.addCaCertificates(m_endpoint.extraCaCertificates);
    request.setSslConfiguration(tls);
    request.setTransferTimeout(m_endpoint.timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    // Each request on a connection of its own, as the service expects; the
    // login stays in the cookies.
    request.setRawHeader("Connection", "close");

    QNetworkReply* reply = m_manager->get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer watch;
    if (m_cancel) {
        QObject::connect(&watch, &QTimer::timeout, reply, [this, reply] {
            if (m_cancel->load())
                reply->abort();
        });
        watch.start(50);
    }
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    watch.stop();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError) {
        result.error = withoutQueries(reply->errorString());
    } else if (status < 200 || status > 299) {
        result.error = QStringLiteral("HTTP %1 %2").arg(status).arg(
            reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    } else {
        result.ok = true;
        result.text = decodeReply(reply->readAll());
    }
    delete reply;
    return result;
}

} // namespace vortel
