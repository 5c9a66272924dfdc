/*
 * Runs a small TLS server on its own thread that records requests and answers them from a script
 * or a handler. The public methods and the worker meet in one Shared state under a mutex; sockets
 * and their buffers belong to the worker's thread alone. A connection's bytes gather in readFrom()
 * until parse() has a whole request, and replyTo() then records it and picks the reply. Starting
 * and stopping are handed to the worker's thread with a blocking call, so neither may be done from
 * a handler, which runs on that same thread.
 */
#include "testsupport/https/httpsstandin.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QSslServer>
#include <QSslSocket>
#include <QThread>
#include <QUrlQuery>
#include <QWaitCondition>

namespace {

constexpr qsizetype kMaxHead = 64 * 1024;
constexpr qsizetype kMaxBody = 16 * 1024 * 1024;

// A status not listed still gets a phrase: 418 goes out as "HTTP/1.1 418 Status".
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Length and close are added here for every reply, so a script that lists those headers itself
// would send them twice. Use raw() to control each byte.
QByteArray serialize(const TScriptedReply& reply)
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    out += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += reply.body;
    return out;
}

// Decodes a chunked body that starts at `from`; nullopt while it is not
// complete yet, an empty optional-of-error via `bad` when it cannot be read.
std::optional<QByteArray> dechunk(const QByteArray& buffer, qsizetype from, qsizetype* end, bool* bad)
{
    QByteArray body;
    qsizetype at = from;
    for (;;) {
        const qsizetype lineEnd = buffer.indexOf("\r\n", at);
        if (lineEnd < 0)
            return std::nullopt;
        bool ok = false;
        // The size is hexadecimal and may be followed by an extension after a semicolon: "1a;x=y"
        // means 26 bytes.
        const qsizetype size = buffer.mid(at, lineEnd - at).split(';').value(0).trimmed().toLongLong(&ok, 16);
        if (!ok || size < 0 || body.size() + size > kMaxBody) {
            *bad = true;
            return std::nullopt;
        }
        at = lineEnd + 2;
        if (size == 0) {
            // The zero chunk alone is not the end; until its closing line break is there too, the
            // body counts as incomplete.
            const qsizetype trailerEnd = buffer.indexOf("\r\n", at);
            if (trailerEnd < 0)
                return std::nullopt;
            *end = trailerEnd + 2;
            return body;
        }
        // The 2 is the line break after the data. For "4\r\nWiki\r\n" read from 0, `at` is 3 here,
        // 9 bytes are needed, and the next chunk starts at 9.
        if (buffer.size() < at + size + 2)
            return std::nullopt;
        body += buffer.mid(at, size);
        at += size + 2;
    }
}

}  // namespace

// A missing key and a key with an empty value both give an empty string; hasQueryKey() tells them
// apart.
QString TRecordedRequest::queryValue(const QString& key) const
{
    for (const auto& [name, value] : query)
        if (name == key)
            return value;
    return {};
}

bool TRecordedRequest::hasQueryKey(const QString& key) const
{
    return queryCount(key) > 0;
}

int TRecordedRequest::queryCount(const QString& key) const
{
    int count = 0;
    for (const auto& pair : query)
        count += pair.first == key ? 1 : 0;
    return count;
}

// The comparison is exact and parse() stores names in lower case, so a name such as "Content-Type"
// finds nothing.
QByteArray TRecordedRequest::header(const QByteArray& lowerCaseName) const
{
    for (const auto& [name, value] : headers)
        if (name == lowerCaseName)
            return value;
    return {};
}

TScriptedReply TScriptedReply::text(const QByteArray& body, const QByteArray& contentType)
{
    TScriptedReply reply;
    reply.body = body;
    reply.headers.append({"Content-Type", contentType});
    return reply;
}

TScriptedReply TScriptedReply::withStatus(int status, const QByteArray& body)
{
    TScriptedReply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

TScriptedReply TScriptedReply::dropped()
{
    TScriptedReply reply;
    reply.action = Action::DropConnection;
    return reply;
}

TScriptedReply TScriptedReply::raw(const QByteArray& bytes)
{
    TScriptedReply reply;
    reply.action = Action::Raw;
    reply.body = bytes;
    return reply;
}

TScriptedReply TScriptedReply::silent()
{
    TScriptedReply reply;
    reply.action = Action::NoAnswer;
    return reply;
}

QByteArray TScriptedReply::bytes() const
{
    switch (action) {
    case Action::Answer: return serialize(*this);
    case Action::Raw: return body;
    case Action::DropConnection:
    case Action::NoAnswer: break;
    }
    return {};
}

// Everything below the mutex is read and written only with it held, since the test's thread and
// the server's thread both use it.
struct THttpsStandIn::Shared {
    mutable QMutex mutex;
    mutable QWaitCondition arrived;
    QHash<QString, QList<TScriptedReply>> replies;
    Handler handler;
    QList<TRecordedRequest> requests;
    int failedHandshakes = 0;
    QString error;
    quint16 port = 0;
};

// Owns the listening server and its connections on the server's thread.
class THttpsStandIn::Worker : public QObject {
public:
    explicit Worker(std::shared_ptr<Shared> shared) : m_shared(std::move(shared)) {}

    // Must run on the worker's thread, where m_server lives; start() sees to that.
    void listen(const TServerIdentity& identity, quint16 port)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(identity.certificate);
        configuration.setPrivateKey(identity.privateKey);
        configuration.setProtocol(QSsl::TlsV1_2OrLater);
        m_server.setSslConfiguration(configuration);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] { accept(); });
        QObject::connect(&m_server, &QSslServer::errorOccurred, this,
                         [this](QSslSocket* socket, QAbstractSocket::SocketError) {
                             // An error on a socket that is already encrypted came after the
                             // handshake and is not counted.
                             if (!socket->isEncrypted()) {
                                 QMutexLocker lock(&m_shared->mutex);
                                 ++m_shared->failedHandshakes;
                             }
                         });
        const bool listening = m_server.listen(QHostAddress::LocalHost, port);
        QMutexLocker lock(&m_shared->mutex);
        // The port is set only on success, so a port of 0 tells start() that listening failed.
        if (listening)
            m_shared->port = m_server.serverPort();
        else
            m_shared->error = m_server.errorString();
    }

private:
    void accept()
    {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // Both containers are keyed by the bare pointer. Without this, a later socket at the
            // same address would inherit old bytes or count as answered.
            QObject::connect(socket, &QObject::destroyed, this, [this, socket] {
                m_buffers.remove(socket);
                m_answered.remove(socket);
            });
            // Bytes that came before readyRead was connected raise no new signal, so they are
            // fetched here.
            readFrom(socket);
        }
    }

    void readFrom(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        // The buffer still holds the answered request, so parsing it again would record it and
        // reply twice. It also keeps a NoAnswer connection silent when more bytes come.
        if (m_answered.contains(socket))
            return;  // one request per connection
        std::optional<TRecordedRequest> request;
        bool bad = false;
        request = parse(buffer, &bad);
        // An unreadable request gets a 400 and never reaches replyTo(), so it is not in
        // requests().
        if (bad) {
            m_answered.insert(socket);
            socket->write(serialize(TScriptedReply::withStatus(400)));
            socket->disconnectFromHost();
            return;
        }
        if (!request)
            return;
        m_answered.insert(socket);
        const TScriptedReply reply = replyTo(*request);
        switch (reply.action) {
        case TScriptedReply::Action::Answer:
            socket->write(serialize(reply));
            // Closes only after the written bytes are sent, whereas abort() below cuts the
            // connection at once.
            socket->disconnectFromHost();
            break;
        case TScriptedReply::Action::Raw:
            socket->write(reply.body);
            socket->disconnectFromHost();
            break;
        case TScriptedReply::Action::DropConnection:
            socket->abort();
            break;
        case TScriptedReply::Action::NoAnswer:
            break;
        }
    }

    // The request at the start of the buffer, once it arrived whole.
    static std::optional<TRecordedRequest> parse(const QByteArray& buffer, bool* bad)
    {
        // No request with `bad` unset means wait for more bytes; with `bad` set it means refuse.
        // readFrom() relies on that difference.
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        // The head limit applies only while the blank line that ends the head has not been found.
        if (headEnd < 0) {
            *bad = buffer.size() > kMaxHead;
            return std::nullopt;
        }
        const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/")) {
            *bad = true;
            return std::nullopt;
        }
        TRecordedRequest request;
        request.method = requestLine[0];
        const QByteArray target = requestLine[1];
        const qsizetype question = target.indexOf('?');
        // Decoded after the split at "?", so an escaped one stays in the path: "/a%3Fb?x=1" gives
        // the path "/a?b" and the query "x=1". Scripted paths must therefore be given decoded.
        request.path = QUrl::fromPercentEncoding(question < 0 ? target : target.left(question));
        if (question >= 0) {
            request.rawQuery = target.mid(question + 1);
            const QUrlQuery query(QString::fromLatin1(request.rawQuery));
            // QUrlQuery does not read "+" as a space, so "a+b" stays "a+b".
            request.query = query.queryItems(QUrl::FullyDecoded);
        }
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                request.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
        }
        const qsizetype bodyStart = headEnd + 4;
        // Chunked coding is looked at first, and a Content-Length beside it is then ignored.
        if (request.header("transfer-encoding").toLower().contains("chunked")) {
            qsizetype end = 0;
            std::optional<QByteArray> body = dechunk(buffer, bodyStart, &end, bad);
            if (!body)
                return std::nullopt;
            request.body = *body;
            return request;
        }
        bool ok = true;
        const QByteArray lengthText = request.header("content-length");
        // Without the header the length is 0 and `ok` stays true, so a plain GET is complete at
        // its blank line.
        const qsizetype length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&ok);
        if (!ok || length < 0 || length > kMaxBody) {
            *bad = true;
            return std::nullopt;
        }
        // With a length of 10 and 6 body bytes here, the request waits for the next read.
        if (buffer.size() - bodyStart < length)
            return std::nullopt;
        request.body = buffer.mid(bodyStart, length);
        return request;
    }

    TScriptedReply replyTo(const TRecordedRequest& request)
    {
        Handler handler;
        {
            QMutexLocker lock(&m_shared->mutex);
            // Recorded before a reply is chosen, so requests that end in a 404, a dropped
            // connection or silence are listed too.
            m_shared->requests.append(request);
            m_shared->arrived.wakeAll();
            auto found = m_shared->replies.find(request.path);
            // The last reply is never taken out: with A and B queued, the first request gets A and
            // all later ones B.
            if (found != m_shared->replies.end() && !found->isEmpty())
                return found->size() > 1 ? found->takeFirst() : found->first();
            // Copied so that it can be called without the lock. The mutex is not recursive, so a
            // handler that calls requests() or setReply() would otherwise block forever.
            handler = m_shared->handler;
        }
        if (handler) {
            // A handler that returns nullopt declines the request, which then gets the 404.
            if (std::optional<TScriptedReply> reply = handler(request))
                return *reply;
        }
        return TScriptedReply::withStatus(404);
    }

    std::shared_ptr<Shared> m_shared;
    QSslServer m_server{this};  // a child, so it moves to the thread with the worker
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QSet<QTcpSocket*> m_answered;
};

THttpsStandIn::THttpsStandIn()
    : m_shared(std::make_shared<Shared>())
    , m_thread(std::make_unique<QThread>())
{
    m_thread->setObjectName(QStringLiteral("https-stand-in"));
    m_thread->start();
    // Created without a parent, because Qt does not move an object that has one to another thread.
    m_worker = new Worker(m_shared);
    m_worker->moveToThread(m_thread.get());
}

THttpsStandIn::~THttpsStandIn()
{
    Worker* worker = m_worker;
    // The worker and its sockets must be deleted on their own thread, and that needs its event
    // loop, so this comes before quit().
    QMetaObject::invokeMethod(worker, [worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

bool THttpsStandIn::start(const TServerIdentity& identity, quint16 port)
{
    if (identity.isNull()) {
        QMutexLocker lock(&m_shared->mutex);
        m_shared->error = QStringLiteral("no server certificate");
        return false;
    }
    Worker* worker = m_worker;
    // Blocks until listen() is done, so port() and error() are settled when start() returns.
    QMetaObject::invokeMethod(worker, [worker, identity, port] { worker->listen(identity, port); },
                              Qt::BlockingQueuedConnection);
    return this->port() != 0;
}

QString THttpsStandIn::error() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->error;
}

quint16 THttpsStandIn::port() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->port;
}

QString THttpsStandIn::baseAddress() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(port());
}

// The parts are simply joined, so the argument must begin with "/".
QUrl THttpsStandIn::url(const QString& pathAndQuery) const
{
    return QUrl(baseAddress() + pathAndQuery);
}

// Replaces whatever was queued for the path, including replies not yet given.
void THttpsStandIn::setReply(const QString& path, const TScriptedReply& reply)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->replies[path] = {reply};
}

// After setReply(A), queueing B gives A once more and then B from there on.
void THttpsStandIn::queueReply(const QString& path, const TScriptedReply& reply)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->replies[path].append(reply);
}

// The handler stays, so it answers these paths again.
void THttpsStandIn::clearReplies()
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->replies.clear();
}

void THttpsStandIn::setHandler(Handler handler)
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->handler = std::move(handler);
}

QList<TRecordedRequest> THttpsStandIn::requests() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->requests;
}

// waitForRequests() counts from zero again after this.
void THttpsStandIn::clearRequests()
{
    QMutexLocker lock(&m_shared->mutex);
    m_shared->requests.clear();
}

// Requests already recorded count, so this may return at once. The wait releases the mutex while
// it sleeps; otherwise the server could not record anything.
bool THttpsStandIn::waitForRequests(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&m_shared->mutex);
    while (m_shared->requests.size() < count) {
        // Looks at the count once more, as the last request may arrive just as the time runs out.
        if (!m_shared->arrived.wait(&m_shared->mutex, deadline))
            return m_shared->requests.size() >= count;
    }
    return true;
}

int THttpsStandIn::failedHandshakes() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->failedHandshakes;
}
