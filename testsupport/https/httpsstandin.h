#pragma once
// A small HTTPS server on 127.0.0.1 for the tests of every client of an
// outside web service (bank, error report, update check). It answers with
// scripted replies per path and records each request it received. It runs
// on a thread of its own, so a client may block the test's thread (or run on
// a worker) while it waits for the reply.
//
//   const TTestCertificates& certs = TTestCertificates::shared();
//   THttpsStandIn server;
//   ASSERT_TRUE(server.start(certs.localServer())) << server.error().toStdString();
//   server.setReply("/api/version.xml", TScriptedReply::text("<ok/>"));
//   server.queueReply("/api/send", TScriptedReply::dropped());   // first call: connection cut
//   server.queueReply("/api/send", TScriptedReply::text("done")); // later calls: this
//   ... the client asks server.url("/api/version.xml") with
//       certs.clientConfiguration() as its TLS configuration ...
//   ASSERT_EQ(server.requests().size(), 1);
//   EXPECT_EQ(server.requests()[0].queryValue("id"), "7");
//
// A path with scripted replies gets them; any other goes to the handler
// (setHandler), which runs on the server's thread and may keep state of its
// own (a login, for instance), so a script overrides a handler's answer for
// one path. A request nobody answers gets "404 Not Found". Every reply closes its
// connection, so each request opens a TLS connection of its own.
#include "testsupport/https/testcertificates.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// One request as the server received it.
struct TRecordedRequest {
    QByteArray method;                          // "GET", "POST", ...
    QString path;                               // decoded, without the query
    QByteArray rawQuery;                        // as sent, without the "?"
    QList<std::pair<QString, QString>> query;   // each key and value decoded, in order
    QList<std::pair<QByteArray, QByteArray>> headers;  // names in lower case
    QByteArray body;                            // chunked bodies joined

    // The decoded value of the first pair with that key (empty when none).
    QString queryValue(const QString& key) const;
    bool hasQueryKey(const QString& key) const;
    // How many pairs carry that key.
    int queryCount(const QString& key) const;
    QByteArray header(const QByteArray& lowerCaseName) const;
};

// What the server does with one request.
struct TScriptedReply {
    enum class Action {
        Answer,          // send status, headers and body
        DropConnection,  // close the connection without a reply
        NoAnswer,        // keep the connection open and never answer (time-outs)
        Raw,             // send the body's bytes as they are, then close
    };
    Action action = Action::Answer;
    int status = 200;
    QList<std::pair<QByteArray, QByteArray>> headers;  // e.g. {"Set-Cookie", "id=1"}
    QByteArray body;

    static TScriptedReply text(const QByteArray& body,
                               const QByteArray& contentType = "text/xml; charset=UTF-8");
    static TScriptedReply withStatus(int status, const QByteArray& body = {});
    static TScriptedReply dropped();
    static TScriptedReply silent();
    // Exactly these bytes (status line, headers and all), then the close.
    static TScriptedReply raw(const QByteArray& bytes);

    // The bytes the server sends for this reply (none when it sends none).
    QByteArray bytes() const;
};

class THttpsStandIn {
public:
    using Handler = std::function<std::optional<TScriptedReply>(const TRecordedRequest&)>;

    THttpsStandIn();
    ~THttpsStandIn();  // stops the server and its thread
    THttpsStandIn(const THttpsStandIn&) = delete;
    THttpsStandIn& operator=(const THttpsStandIn&) = delete;

    // Listens on 127.0.0.1 (port 0 = any free one) with that identity.
    bool start(const TServerIdentity& identity, quint16 port = 0);
    QString error() const;
    quint16 port() const;
    // "https://127.0.0.1:<port>" (no trailing slash).
    QString baseAddress() const;
    QUrl url(const QString& pathAndQuery) const;

    // The reply to every request of that path from now on.
    void setReply(const QString& path, const TScriptedReply& reply);
    // Replies given in turn, one per request; the last one stays.
    void queueReply(const QString& path, const TScriptedReply& reply);
    void clearReplies();
    void setHandler(Handler handler);

    // Copies of the requests received so far, in order of arrival.
    QList<TRecordedRequest> requests() const;
    void clearRequests();
    // Waits (without an event loop of the caller) until that many requests
    // arrived; false on time-out.
    bool waitForRequests(int count, int timeoutMs = 10000) const;
    // TLS handshakes the server saw fail (a client refusing the certificate).
    int failedHandshakes() const;

private:
    class Worker;
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<class QThread> m_thread;
    Worker* m_worker = nullptr;  // lives on m_thread
};
