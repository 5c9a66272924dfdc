// The bank's HTTP reply parser, which reads whatever arrives before the
// bank's certificate has been checked: the same bytes fed byte by byte and
// in pieces must read the same, whole, garbled or cut short, before and
// after the connection ends. The first byte counts the piece lengths that
// follow (at most 7; none: the reply in one piece), each a byte giving a
// length of 1 to 256, taken in turn; the rest is the reply.
#include "fuzz/fuzzsupport.h"

#include "vortel/httpreplyparser.h"

#include <algorithm>
#include <cstdlib>

YPX_FUZZ_INIT

namespace {

using vortel::THttpReplyParser;

void expectSame(const THttpReplyParser& a, const THttpReplyParser& b)
{
    if (a.state() != b.state())
        std::abort();
    if (a.state() == THttpReplyParser::State::Complete
        && (a.status() != b.status() || a.reason() != b.reason() || a.headers() != b.headers() || a.body() != b.body()))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t cuts = data[0] % 8;
    if (size < 1 + cuts)
        return 0;
    const uint8_t* lengths = data + 1;
    const QByteArray reply = fuzzsupport::bytesOf(data + 1 + cuts, size - 1 - cuts);

    THttpReplyParser byteByByte;
    for (const char b : reply)
        byteByByte.feed(QByteArray(1, b));

    THttpReplyParser inPieces;
    qsizetype at = 0;
    for (size_t n = 0; at < reply.size(); ++n) {
        const qsizetype length = cuts == 0 ? reply.size() : qsizetype(lengths[n % cuts]) + 1;
        inPieces.feed(reply.mid(at, length));
        at += std::min(length, reply.size() - at);
    }

    expectSame(byteByByte, inPieces);
    byteByByte.finish();
    inPieces.finish();
    expectSame(byteByByte, inPieces);
    return 0;
}
