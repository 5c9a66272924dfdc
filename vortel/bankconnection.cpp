/*
 * Writes one GET over TLS and waits in a local event loop until something ends the wait. Socket
 * signals and two timers feed a reply parser and a shared `over` flag; whichever ends the wait
 * first sets the flag, and later events then leave the outcome alone. After the loop the parser's
 * state, not the signal that ended the wait, decides whether there is a reply. The request is
 * written in the encrypted handler alone, so nothing goes out before the handshake is done.
 */
#include "vortel/bankconnection.h"

#include "vortel/connectionerrors.h"
#include "vortel/httpreplyparser.h"

#include "common/network/tlsfault.h"

#include <QEventLoop>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>

namespace vortel {

namespace {

// Header names and values are written as given, so they must hold no line breaks.
QByteArray requestBytes(const TBankRequest& request)
{
    const QUrl& url = request.url;
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    // The default port is left out of Host: port 8443 gives "host:8443", while 443 or none gives
    // "host".
    if (url.port() != -1 && url.port() != 443)
        host += ':' + QByteArray::number(url.port());
    QByteArray out = "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const auto& [name, value] : request.headers)
        out += name + ": " + value + "\r\n";
    // The empty line ends the headers; without it the server would go on waiting for more.
    return out + "\r\n";
}

} // namespace

TBankHttpReply sendOnce(const TBankRequest& request)
{
    TBankHttpReply result;
    if (request.url.scheme() != QLatin1String("https") || request.url.host().isEmpty()) {
        result.error = QStringLiteral("Adresa banky nie je adresa https.");
        return result;
    }

    // Declared before `loop`, so it is destroyed after it: the connections use the loop as context
    // and are gone before the socket's destructor can emit anything.
    QSslSocket socket;
    socket.setProxy(request.proxy);
    socket.setSslConfiguration(request.tls);
    THttpReplyParser parser;
    QEventLoop loop;
    QString failure;
    bool sent = false;
    // Once the wait is over, nothing the socket still reports (a close that
    // our own abort causes among it) may complete a reply that runs to the
    // end of the connection.
    bool over = false;
    // The first reason stays, as `over` blocks later ones, and a reply already complete gets none.
    const auto end = [&](const QString& why) {
        if (!over && parser.state() != THttpReplyParser::State::Complete)
            failure = why;
        over = true;
        loop.quit();
    };

    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(request.timeoutMs);
    QObject::connect(&idle, &QTimer::timeout, &loop, [&] { // not a derived figure: a reply's time limit
        // Must come before end(), which sets `over`. A time-out during the handshake leaves
        // waitEnded false, as nothing was sent; one after the write makes it true.
        result.waitEnded = sent && !over;
        end(QStringLiteral("Banka neodpovedala včas."));
        // Aborting can emit disconnected at once; that handler finds `over` set and leaves the
        // parser alone.
        socket.abort();
    });
    QTimer cancelWatch;
    if (request.cancel) {
        // The flag is a plain atomic without a signal, possibly raised by another thread, so it
        // has to be polled.
        QObject::connect(&cancelWatch, &QTimer::timeout, &loop, [&] { // not a derived figure: a cancel watched
            if (!request.cancel->load())
                return;
            result.waitEnded = sent && !over;
            end(QStringLiteral("Prerušené."));
            socket.abort();
        });
        cancelWatch.start(50);
    }

    QObject::connect(&socket, &QSslSocket::encrypted, &loop, [&] {
        if (over)
            return;
        // The one and only time the request is written.
        sent = true;
        socket.write(requestBytes(request));
        idle.start();
    });
    // The errors are not ignored, so Qt gives up the handshake and the encrypted handler does not
    // run.
    QObject::connect(&socket, &QSslSocket::sslErrors, &loop, [&](const QList<QSslError>& errors) {
        if (!over)
            end(tlsfault::refusal(errors));
    });
    // Each progress restarts the timer, so the limit measures silence, not the whole transfer: a
    // slow reply may take longer than timeoutMs in total.
    QObject::connect(&socket, &QIODevice::bytesWritten, &loop, [&] { idle.start(); });
    QObject::connect(&socket, &QIODevice::readyRead, &loop, [&] {
        if (over)
            return;
        idle.start();
        // Complete and Bad both end the wait; the empty reason does no harm, as the final switch
        // handles these states without it.
        if (parser.feed(socket.readAll()) != THttpReplyParser::State::Reading)
            end({});
    });
    // The bank closing the connection ends a reply that runs up to the
    // close; any other reply is then cut short.
    const auto closedByBank = [&] {
        // Bytes still buffered must reach the parser before finish() tells it that no more will
        // come.
        parser.feed(socket.readAll());
        parser.finish();
        end(sent ? QStringLiteral("Spojenie s bankou sa prerušilo pred celou odpoveďou.")
                 : QStringLiteral("Spojenie s bankou sa prerušilo."));
    };
    QObject::connect(&socket, &QAbstractSocket::disconnected, &loop, [&] {
        if (!over)
            closedByBank();
    });
    // A close by the bank can raise this signal and disconnected as well; the `over` check lets
    // only the first one count.
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError error) {
        if (over)
            return;
        if (error == QAbstractSocket::RemoteHostClosedError)
            closedByBank();
        else
            end(socketErrorText(error));
    });

    // The host given here is also the name the certificate is checked against; 443 applies when
    // the URL names no port.
    socket.connectToHostEncrypted(request.url.host(), quint16(request.url.port(443)));
    // Started before the connection stands, so that connecting and the handshake are limited too.
    idle.start();
    // A quit() given before exec() would be lost, so the loop is not entered when the wait has
    // already ended. User input is held back, so a click cannot start something else in the middle
    // of the request.
    if (!over)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    idle.stop();
    cancelWatch.stop();
    socket.abort();

    switch (parser.state()) {
    case THttpReplyParser::State::Complete:
        result.whole = true;
        result.status = parser.status();
        result.reason = parser.reason();
        result.setCookies = parser.headerValues("set-cookie");
        result.body = parser.body();
        break;
    case THttpReplyParser::State::Bad:
        result.error = QStringLiteral("Odpoveď banky nie je odpoveď HTTP.");
        break;
    case THttpReplyParser::State::Reading:
        // Still reading means the reply was cut short, so no part of its status or body is passed
        // on.
        result.error = failure.isEmpty() ? QStringLiteral("Spojenie s bankou sa prerušilo.") : failure;
        break;
    }
    return result;
}

} // namespace vortel
