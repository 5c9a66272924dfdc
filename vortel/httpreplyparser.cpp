/*
 * Parses one HTTP/1.x reply incrementally, however the connection cuts its bytes. feed() appends
 * each delivery to m_pending and runs parse(), a state machine over m_phase that advances the
 * cursor m_at and moves body bytes into m_body. It goes from the head to a body that is chunked,
 * of stated length or open until the connection closes. The result is Reading until the reply is
 * Complete or Bad. The caller must call finish() when the connection closes, as a reply without a
 * stated length completes only there.
 */
#include "vortel/httpreplyparser.h"

#include <algorithm>

namespace vortel {

namespace {

// False for empty text, and stricter than Qt's number parsing, which would let a sign through
// ("+5").
bool allDigits(const QByteArray& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A chunk's size: hexadecimal, an extension after ";" ignored; -1 when the
// line is no size (or one too large to be real).
qint64 chunkSize(const QByteArray& line)
{
    const qsizetype semicolon = line.indexOf(';');
    const QByteArray digits = (semicolon < 0 ? line : line.left(semicolon)).trimmed();
    // Fifteen hexadecimal digits are 60 bits, so the value fits qint64. "1a;x=y" gives 26.
    if (digits.isEmpty() || digits.size() > 15)
        return -1;
    bool ok = false;
    const qint64 size = digits.toLongLong(&ok, 16); // outside the reader: a chunk size in the bank's reply
    return ok && size >= 0 ? size : -1;
}

} // namespace

// Names match because readHead() stores them in lower case. Repeated headers come back in order of
// arrival.
QList<QByteArray> THttpReplyParser::headerValues(const QByteArray& lowerCaseName) const
{
    QList<QByteArray> values;
    for (const auto& [name, value] : m_headers)
        if (name == lowerCaseName)
            values.append(value);
    return values;
}

THttpReplyParser::State THttpReplyParser::feed(const QByteArray& bytes)
{
    // Complete and Bad are final: later bytes are ignored.
    if (m_state != State::Reading)
        return m_state;
    m_pending.append(bytes);
    const State state = parse();
    // What was read goes once per delivery, not once per line or chunk.
    m_pending.remove(0, std::min(m_at, m_pending.size()));
    m_at = 0;
    return state;
}

THttpReplyParser::State THttpReplyParser::finish()
{
    // In any other phase a close proves nothing: a reply still Reading after this was cut short.
    if (m_state == State::Reading && m_phase == Phase::ToClose) {
        m_phase = Phase::Done;
        m_state = State::Complete;
    }
    return m_state;
}

THttpReplyParser::State THttpReplyParser::fail()
{
    m_state = State::Bad;
    m_pending.clear();
    m_at = 0;
    return m_state;
}

bool THttpReplyParser::takeLine(QByteArray* line)
{
    // Without a line end m_at stays put, so the next delivery searches from the start of the same
    // line.
    const qsizetype end = m_pending.indexOf("\r\n", m_at);
    if (end < 0)
        return false;
    *line = m_pending.mid(m_at, end - m_at);
    m_at = end + 2;
    return true;
}

bool THttpReplyParser::takeBody()
{
    // With 10 bytes due and 4 delivered, m_remaining becomes 6 and the next feed() continues from
    // there.
    const qint64 take = std::min<qint64>(m_remaining, unread());
    m_body.append(m_pending.constData() + m_at, take);
    m_at += take;
    m_remaining -= take;
    return m_remaining == 0;
}

bool THttpReplyParser::readHead(const QByteArray& head)
{
    const QList<QByteArray> lines = head.split('\n');
    const QByteArray statusLine = lines.value(0).trimmed();
    const QList<QByteArray> parts = statusLine.split(' ');
    if (parts.size() < 2 || !parts[0].startsWith("HTTP/1.") || parts[1].size() != 3 || !allDigits(parts[1]))
        return false;
    m_status = parts[1].toInt();
    // The 2 stands for the spaces around the code: "HTTP/1.1 404 Not Found" is cut at 8 + 3 + 2 =
    // 13. Without a reason the result is empty.
    m_reason = statusLine.mid(parts[0].size() + parts[1].size() + 2).trimmed();
    // Drops the headers of an interim reply, which would otherwise mix with the real ones.
    m_headers.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return false;
        m_headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
    }
    return true;
}

THttpReplyParser::State THttpReplyParser::parse()
{
    for (;;) {
        switch (m_phase) {
        case Phase::StatusAndHeaders: {
            const qsizetype end = m_pending.indexOf("\r\n\r\n", m_at);
            // Up to three bytes of the blank line may be here already after
            // a head of the longest length: whether the head is refused must
            // not depend on where the connection cut the bytes.
            if (end < 0)
                return unread() > kMaxHeadBytes + 3 ? fail() : m_state;
            if (end - m_at > kMaxHeadBytes || !readHead(m_pending.mid(m_at, end - m_at)))
                return fail();
            m_at = end + 4;
            // An interim reply ("100 Continue") comes before the real one.
            if (m_status >= 100 && m_status < 200)
                break;
            // These replies have no body even when a header states a length; waiting for one would
            // stall.
            if (m_status == 204 || m_status == 304) {
                m_phase = Phase::Done;
                break;
            }
            const QList<QByteArray> encodings = headerValues("transfer-encoding");
            // Looked at before Content-Length, so chunking wins when both are present.
            if (!encodings.isEmpty()) {
                if (!encodings.last().toLower().endsWith("chunked"))
                    return fail();
                m_phase = Phase::ChunkSize;
                break;
            }
            const QList<QByteArray> lengths = headerValues("content-length");
            if (lengths.isEmpty()) {
                m_phase = Phase::ToClose;
                break;
            }
            // Repeated lengths must match as text: "5" twice passes, "5" and "05" do not. Fifteen
            // digits fit qint64.
            for (const QByteArray& length : lengths)
                if (!allDigits(length) || length.size() > 15 || length != lengths.first())
                    return fail();
            m_remaining = lengths.first().toLongLong();
            m_phase = m_remaining > 0 ? Phase::FixedBody : Phase::Done;
            break;
        }
        case Phase::FixedBody:
            if (!takeBody())
                return m_state;
            // Bytes past the stated length belong to nothing (Done drops
            // them): the connection closes after the reply.
            m_phase = Phase::Done;
            break;
        case Phase::ChunkSize: {
            QByteArray line;
            // As the head: the line's carriage return may be here already.
            if (!takeLine(&line))
                return unread() > kMaxHeadBytes + 1 ? fail() : m_state;
            if (line.size() > kMaxHeadBytes)
                return fail();
            m_remaining = chunkSize(line);
            if (m_remaining < 0)
                return fail();
            // A chunk of size zero ends the body.
            m_phase = m_remaining > 0 ? Phase::ChunkData : Phase::Trailer;
            break;
        }
        case Phase::ChunkData:
            if (!takeBody())
                return m_state;
            m_phase = Phase::ChunkDataEnd;
            break;
        case Phase::ChunkDataEnd: {
            QByteArray line;
            // A lone carriage return may still get its line feed; two bytes without a line end
            // cannot be right.
            if (!takeLine(&line))
                return unread() >= 2 ? fail() : m_state;
            if (!line.isEmpty())
                return fail();
            m_phase = Phase::ChunkSize;
            break;
        }
        case Phase::Trailer: {
            QByteArray line;
            if (!takeLine(&line))
                return unread() > kMaxHeadBytes + 1 ? fail() : m_state;
            if (line.size() > kMaxHeadBytes)
                return fail();
            // Trailer lines are dropped, not added to m_headers; the empty one ends the reply.
            if (line.isEmpty())
                m_phase = Phase::Done;
            break;
        }
        case Phase::ToClose:
            m_body.append(m_pending.constData() + m_at, unread());
            m_at = m_pending.size();
            // Still Reading here, as only finish() can end this body.
            return m_state;
        case Phase::Done:
            m_at = m_pending.size();
            m_state = State::Complete;
            return m_state;
        }
    }
}

} // namespace vortel
