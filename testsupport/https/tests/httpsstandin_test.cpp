// The HTTPS stand-in as a client of it sees it: scripted replies, the
// requests it records, and a client that refuses a certificate it must not trust.
#include "testsupport/https/httpsstandin.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The status stays 0 when no HTTP answer arrived, as after a failed handshake.
struct TResult {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
};

// Sends one request and blocks in a local event loop until it has finished. The manager lives only
// for this call, so no connection is reused and each fetch makes its own TLS handshake. A null
// body means GET; an empty but non-null one would still be posted.
TResult fetch(const QUrl& url, const QSslConfiguration& tls, const QByteArray& postBody = {},
              int timeoutMs = 20000)
{
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setSslConfiguration(tls);
    // Also bounds the event loop below: a server that never answers makes the request abort, which
    // emits finished().
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = postBody.isNull() ? manager.get(request) : manager.post(request, postBody);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    TResult result;
    result.error = reply->error();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // An aborted reply may already be closed, and reading from a closed device only yields a
    // warning.
    if (reply->isOpen())
        result.body = reply->readAll();
    delete reply;
    return result;
}

// googletest makes a new fixture object for each test, so every test starts with a fresh server
// and an empty request list, while the certificates are shared. A failed assertion in SetUp()
// skips the test body.
class HttpsStandInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(certs().isValid()) << certs().error().toStdString();
        ASSERT_TRUE(server.start(certs().localServer())) << server.error().toStdString();
    }
    static const TTestCertificates& certs() { return TTestCertificates::shared(); }
    THttpsStandIn server;
};

}  // namespace

TEST_F(HttpsStandInTest, AnswersTheScriptedReplyAndRecordsTheDecodedQuery)
{
    server.setReply(QStringLiteral("/a/b.xml"), TScriptedReply::text("<ok/>"));
    // The query has to be split before it is decoded: %26 is an ampersand inside the first value,
    // so x is "1&2" and not "1" followed by a parameter named 2. The second x=3 raises the count
    // to 2, but queryValue() still returns the first.
    const TResult result = fetch(server.url(QStringLiteral("/a/b.xml?x=1%262&name=J%C3%A1n%20Hra&x=3")),
                                 certs().clientConfiguration());
    EXPECT_EQ(result.error, QNetworkReply::NoError);
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "<ok/>");

    const QList<TRecordedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].path, QStringLiteral("/a/b.xml"));
    EXPECT_EQ(requests[0].queryValue(QStringLiteral("x")), QStringLiteral("1&2"));
    EXPECT_EQ(requests[0].queryCount(QStringLiteral("x")), 2);
    EXPECT_EQ(requests[0].queryValue(QStringLiteral("name")), QStringLiteral("Ján Hra"));
    EXPECT_EQ(requests[0].rawQuery, "x=1%262&name=J%C3%A1n%20Hra&x=3");
}

TEST_F(HttpsStandInTest, RecordsAPostedBody)
{
    server.setReply(QStringLiteral("/send"), TScriptedReply::text("done", "text/plain"));
    const TResult result = fetch(server.url(QStringLiteral("/send")), certs().clientConfiguration(),
                                 QByteArray("report=1\nline 2"));
    EXPECT_EQ(result.body, "done");
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].method, "POST");
    EXPECT_EQ(server.requests()[0].body, "report=1\nline 2");
}

TEST_F(HttpsStandInTest, QueuedRepliesComeInTurnAndTheLastOneStays)
{
    const QString path = QStringLiteral("/q");
    server.queueReply(path, TScriptedReply::withStatus(500, "broken"));
    server.queueReply(path, TScriptedReply::text("fine"));
    const QSslConfiguration tls = certs().clientConfiguration();

    // Two replies are queued for three requests: the first takes the 500, the second takes "fine",
    // and the third gets "fine" again because the last reply is not used up.
    EXPECT_EQ(fetch(server.url(path), tls).status, 500);
    EXPECT_EQ(fetch(server.url(path), tls).body, "fine");
    EXPECT_EQ(fetch(server.url(path), tls).body, "fine");
    EXPECT_EQ(server.requests().size(), 3);
}

TEST_F(HttpsStandInTest, ADroppedConnectionReachesTheClientAsAnError)
{
    // (Qt's client sends an idempotent request once more on a dropped
    // connection: the reply stays, so the retry is dropped too.)
    server.setReply(QStringLiteral("/cut"), TScriptedReply::dropped());
    const TResult result = fetch(server.url(QStringLiteral("/cut")), certs().clientConfiguration());
    EXPECT_EQ(result.error, QNetworkReply::RemoteHostClosedError);
    // Only a lower bound, since the client's own retry may be recorded as well.
    EXPECT_GE(server.requests().size(), 1);
}

TEST_F(HttpsStandInTest, AHandlerAnswersUnscriptedPathsAndAScriptOverridesIt)
{
    // With neither a script nor a handler the answer is 404; the handler's nullopt below leads to
    // the same result.
    EXPECT_EQ(fetch(server.url(QStringLiteral("/none")), certs().clientConfiguration()).status, 404);

    server.setHandler([](const TRecordedRequest& request) -> std::optional<TScriptedReply> {
        if (request.queryValue(QStringLiteral("who")) == QStringLiteral("handler"))
            return TScriptedReply::text("handler");
        return std::nullopt;
    });
    EXPECT_EQ(fetch(server.url(QStringLiteral("/h?who=handler")), certs().clientConfiguration()).body, "handler");
    EXPECT_EQ(fetch(server.url(QStringLiteral("/h?who=other")), certs().clientConfiguration()).status, 404);
    // Scripts are keyed by the path alone, so this one also answers /h?who=handler, the very URL
    // that the handler served before.
    server.setReply(QStringLiteral("/h"), TScriptedReply::text("script"));
    EXPECT_EQ(fetch(server.url(QStringLiteral("/h?who=handler")), certs().clientConfiguration()).body, "script");
}

// The client's time-out runs from the request on, TLS handshake included,
// and the first request of a process also loads the TLS library: one request
// is answered first, and the time-out leaves room for a handshake in the
// sanitizer build on a busy machine, so that the request surely reaches the
// server before the client gives up.
TEST_F(HttpsStandInTest, ASilentReplyEndsInTheClientsTimeOut)
{
    server.setReply(QStringLiteral("/first"), TScriptedReply::text("ok"));
    ASSERT_EQ(fetch(server.url(QStringLiteral("/first")), certs().clientConfiguration()).status, 200);
    server.setReply(QStringLiteral("/slow"), TScriptedReply::silent());
    // The empty braces give a null body, which keeps this a GET while the time-out is shortened to
    // two seconds.
    const TResult result = fetch(server.url(QStringLiteral("/slow")), certs().clientConfiguration(), {}, 2000);
    EXPECT_EQ(result.error, QNetworkReply::OperationCanceledError);
    // The count of 2 includes the warm-up request to /first.
    EXPECT_TRUE(server.waitForRequests(2, 1000));
}

TEST(HttpsStandInCertificates, AClientWithoutTheTestCaRefusesTheServer)
{
    const TTestCertificates& certs = TTestCertificates::shared();
    THttpsStandIn server;
    ASSERT_TRUE(server.start(certs.localServer()));
    server.setReply(QStringLiteral("/x"), TScriptedReply::text("secret"));
    // Lacks the test CA only as long as nothing in this process has called
    // certificatesTrustedByDefault(), which changes this default for good.
    QSslConfiguration plain = QSslConfiguration::defaultConfiguration();
    const TResult result = fetch(server.url(QStringLiteral("/x")), plain);
    EXPECT_EQ(result.error, QNetworkReply::SslHandshakeFailedError);
    EXPECT_TRUE(result.body.isEmpty());
    // The client breaks off during the handshake, before it sends any HTTP, so there is nothing to
    // record.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST(HttpsStandInCertificates, ACertificateOfAnotherCaOrAnotherHostIsRefused)
{
    const TTestCertificates& certs = TTestCertificates::shared();
    // Each identity fails exactly one check: the first has the right hosts but an unknown issuer,
    // the second a trusted issuer but the wrong host. A client that skipped either check would
    // fail the test.
    const TServerIdentity identities[] = {certs.untrustedServer(),
                                          certs.serverFor({QStringLiteral("example.invalid")})};
    for (const TServerIdentity& identity : identities) {
        // A new server for each identity, so that the request list checked below belongs to this
        // certificate alone.
        THttpsStandIn server;
        ASSERT_TRUE(server.start(identity));
        server.setReply(QStringLiteral("/x"), TScriptedReply::text("secret"));
        const TResult result = fetch(server.url(QStringLiteral("/x")), certs.clientConfiguration());
        EXPECT_EQ(result.error, QNetworkReply::SslHandshakeFailedError);
        EXPECT_TRUE(server.requests().isEmpty());
    }
}
