#pragma once
// Reads an HTTP/1.1 reply as its bytes arrive: the status line, the headers,
// then the body by its Content-Length, in chunks, or up to the end of the
// connection. Nothing here touches a socket, so every shape of reply (and
// every way of cutting one short) is tested without a network.
#include <QByteArray>
#include <QList>
#include <utility>

namespace vortel {

class THttpReplyParser {
public:
    // A head (status line and headers), a chunk's size line or a trailer
    // line longer than this is no reply of the bank: the bytes are refused
    // instead of kept without end, however they arrive.
    static constexpr qsizetype kMaxHeadBytes = 64 * 1024;

    enum class State {
        Reading,   // more bytes are needed
        Complete,  // the whole reply is here
        Bad,       // the bytes are no HTTP reply
    };

    // Hands over the next bytes of the connection.
    State feed(const QByteArray& bytes);
    // The connection ended: a body that runs to the end of the connection is
    // now complete; any other reply not yet whole stays Reading (cut short).
    State finish();
    State state() const { return m_state; }
    // True once the status line and the headers are in.
    bool headersRead() const { return m_phase != Phase::StatusAndHeaders; }

    int status() const { return m_status; }
    const QByteArray& reason() const { return m_reason; }
    // Names in lower case, values without surrounding blanks, in order.
    const QList<std::pair<QByteArray, QByteArray>>& headers() const { return m_headers; }
    QList<QByteArray> headerValues(const QByteArray& lowerCaseName) const;
    const QByteArray& body() const { return m_body; }

private:
    enum class Phase { StatusAndHeaders, FixedBody, ChunkSize, ChunkData, ChunkDataEnd, Trailer, ToClose, Done };

    State parse();
    bool readHead(const QByteArray& head);
    // The next line (without its CRLF) from the pending bytes, or false.
    bool takeLine(QByteArray* line);
    // Moves what is here of the body (or of the chunk) into it; true once
    // all of it is.
    bool takeBody();
    qsizetype unread() const { return m_pending.size() - m_at; }
    State fail();

    Phase m_phase = Phase::StatusAndHeaders;
    State m_state = State::Reading;
    QByteArray m_pending;  // received, not yet read from m_at on
    qsizetype m_at = 0;
    int m_status = 0;
    QByteArray m_reason;
    QList<std::pair<QByteArray, QByteArray>> m_headers;
    QByteArray m_body;
    qint64 m_remaining = 0;  // of the fixed body or the current chunk
};

} // namespace vortel
