/*
 * Builds each GET from the endpoint, the proxy and the stored cookies, hands it to sendOnce and
 * sorts the outcome into a TBankReply. Cookies from one reply go into the jar and out again with
 * the next request, so calls that belong to one login must use the same client. The outcome is one
 * of three: no whole reply, a reply with an error status, or a decoded text.
 */
#include "vortel/bankclient.h"

#include "vortel/replyreader.h"

#include "common/settings/progsetup.h"

#include "vortel/bankconnection.h"
#include "vortel/connectionerrors.h"

#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>

namespace vortel {

// The endpoint is copied, but the cancel flag is kept as a pointer and must outlive the client's
// requests.
TBankClient::TBankClient(const TBankEndpoint& endpoint, const TProgSetup& setup,
                         const std::atomic<bool>* cancel)
    : m_endpoint(endpoint)
    , m_cancel(cancel)
    , m_cookies(std::make_unique<QNetworkCookieJar>())
{
    if (setup.useProxy)
        m_proxy = QNetworkProxy(QNetworkProxy::HttpProxy, setup.proxyAdresa, quint16(setup.proxyPort),
                                setup.proxyMeno, setup.proxyHeslo);
}

// Defined here because the header only declares QNetworkCookieJar, and unique_ptr needs the
// complete type to delete it.
TBankClient::~TBankClient() = default;

QByteArray TBankClient::encodeQuery(const TQuery& query)
{
    QByteArray out;
    for (const auto& [key, value] : query) {
        // The first pair finds `out` empty and gets '?', later ones '&': a=1 and b=x&y give
        // ?a=1&b=x%26y.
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
        result.error = unusableAddressMessage(m_endpoint);
        return result;
    }
    // The path and query are already percent-encoded here, hence fromEncoded; "/" is exempted so
    // that the path keeps its segments.
    const QUrl url = QUrl::fromEncoded(m_endpoint.address.toUtf8() + QUrl::toPercentEncoding(path, "/")
                                           + encodeQuery(query),
                                       QUrl::StrictMode);
    TBankRequest request;
    request.url = url;
    request.tls = QSslConfiguration::defaultConfiguration();
    request.tls.setProtocol(QSsl::TlsV1_2OrLater);
    request.tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Added to the authorities of the default configuration, not put in their place.
    if (!m_endpoint.extraCaCertificates.isEmpty())
        request.tls.addCaCertificates(m_endpoint.extraCaCertificates);
    request.proxy = m_proxy;
    request.timeoutMs = m_endpoint.timeoutMs;
    request.cancel = m_cancel;
    request.headers = {{"Accept", "text/html, */*"},
                       {"User-Agent", "Mozilla/3.0 (compatible; Indy Library)"},
                       // Each request on a connection of its own, as the
                       // service expects; the login stays in the cookies.
                       {"Connection", "close"}};
    const QList<QNetworkCookie> cookies = m_cookies->cookiesForUrl(url);
    if (!cookies.isEmpty()) {
        QByteArray cookieHeader;
        for (const QNetworkCookie& cookie : cookies) {
            if (!cookieHeader.isEmpty())
                cookieHeader += "; ";
            // A Cookie header carries just name=value pairs; attributes such as Path or Expires
            // belong to Set-Cookie.
            cookieHeader += cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
        }
        request.headers.append({"Cookie", cookieHeader});
    }

    const TBankHttpReply reply = sendOnce(request);
    // Stored before the status is looked at, so cookies sent with an error status are kept as
    // well.
    for (const QByteArray& setCookie : reply.setCookies)
        m_cookies->setCookiesFromUrl(QNetworkCookie::parseCookies(setCookie), url);
    // `answered` stays false on this path, which makes mayHaveBeenCarriedOut() true: without a
    // reply the request's fate is unknown.
    if (!reply.whole) {
        result.error = withoutQueries(reply.error);
        result.waitEnded = reply.waitEnded;
    } else if (reply.status < 200 || reply.status > 299) {
        result.answered = true;
        result.status = reply.status;
        result.error = httpStatusText(reply.status);
    } else {
        result.answered = true;
        result.status = reply.status;
        result.ok = true;
        result.text = decodeReply(reply.body);
    }
    return result;
}

} // namespace vortel
