// The bank's requests: written once on a connection of their own and read
// back in every shape an HTTP reply may take, whole, cut short or garbled.
#include "vortel/bankconnection.h"
#include "vortel/httpreplyparser.h"

#include "testsupport/https/httpsstandin.h"
#include "testsupport/https/testcertificates.h"
#include "testsupport/qstringprint.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

namespace {

using vortel::THttpReplyParser;
using State = THttpReplyParser::State;

// One reply as raw bytes and what the parser must make of it. `status` and `body` are compared for
// `Complete` cases alone, so the others leave them at 0 and empty.
struct ParserCase {
    const char* name;
    QByteArray bytes;
    bool connectionEnds;  // the peer closes after the bytes
    State expected;
    int status = 0;
    QByteArray body;
};

// A cut reply stays at `Reading` even after the close, while a garbled one turns `Bad`; the two
// must not be mixed up. Chunk sizes are hexadecimal: "A" announces the ten bytes ", world!!!",
// which join "hello" to a body of fifteen. The size 1000000000000000 is 2^60, which still fits a
// signed 64-bit number, so a failed 64-bit conversion alone would not refuse it.
const ParserCase kParserCases[] = {
    {"fixed length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, State::Complete, 200, "hello"},
    {"bytes past the length ignored", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhello", false, State::Complete, 200,
     "he"},
    {"chunks with an extension and a trailer",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=1\r\nhello\r\nA\r\n, world!!!\r\n0\r\nX-T: 1\r\n\r\n",
     false, State::Complete, 200, "hello, world!!!"},
    {"body up to the close", "HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\n\r\n<ok/>", true, State::Complete, 200,
     "<ok/>"},
    {"body up to the close, not yet closed", "HTTP/1.0 200 OK\r\n\r\n<ok/>", false, State::Reading, 0, {}},
    {"no body", "HTTP/1.1 204 No Content\r\n\r\n", false, State::Complete, 204, ""},
    {"an interim reply first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 302 Found\r\nContent-Length: 0\r\n\r\n", false,
     State::Complete, 302, ""},
    {"fixed length cut short", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhello", true, State::Reading, 0, {}},
    {"chunks cut short", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhel", true, State::Reading, 0, {}},
    {"last chunk without its end", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n", true, State::Reading, 0, {}},
    {"head cut short", "HTTP/1.1 200 OK\r\nContent-Len", true, State::Reading, 0, {}},
    {"no HTTP", "SSH-2.0-OpenSSH\r\n\r\n", false, State::Bad, 0, {}},
    {"status no number", "HTTP/1.1 2x0 OK\r\n\r\n", false, State::Bad, 0, {}},
    {"header without a name", "HTTP/1.1 200 OK\r\n: x\r\n\r\n", false, State::Bad, 0, {}},
    {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc", false, State::Bad, 0, {}},
    {"length no number", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", false, State::Bad, 0, {}},
    {"chunk size no number", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", false, State::Bad, 0, {}},
    {"chunk size too large", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1000000000000000\r\n", false,
     State::Bad, 0, {}},
    {"chunk longer than its size", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n", false,
     State::Bad, 0, {}},
    {"unknown transfer coding", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n", false, State::Bad, 0, {}},
};

// Every case read in one piece and byte by byte gives the same.
TEST(HttpReplyParser, EveryShapeOfReplyWholeCutOrGarbled)
{
    for (const ParserCase& c : kParserCases) {
        for (const bool byteByByte : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (byteByByte ? ", byte by byte" : ""));
            THttpReplyParser parser;
            // Bytes keep coming after the parser has settled: with a length of 2, "llo" arrives as
            // three more feeds once "he" is complete, and must change neither state nor body.
            if (byteByByte) {
                for (const char b : c.bytes)
                    parser.feed(QByteArray(1, b));
            } else {
                parser.feed(c.bytes);
            }
            // The close gives a body without a length its end: the same HTTP/1.0 reply is
            // `Complete` with this call and `Reading` without it.
            if (c.connectionEnds)
                parser.finish();
            // A mismatch leaves the whole test here, so the cases after it do not run; the trace
            // above names the one that failed.
            ASSERT_EQ(parser.state(), c.expected);
            if (c.expected == State::Complete) {
                EXPECT_EQ(parser.status(), c.status);
                EXPECT_EQ(parser.body(), c.body);
            }
        }
    }
}

// The first parser shows how headers are looked up, the second that a head which never reaches its
// blank line is given up.
TEST(HttpReplyParser, HeadersKeepTheirOrderAndAnEndlessHeadIsRefused)
{
    THttpReplyParser parser;
    // The cookie names differ in case and have another header between them, yet one lower-case
    // lookup must find both in order of arrival. The blanks around "v" are dropped, while ";
    // Path=/" stays part of its value.
    parser.feed("HTTP/1.1 200 OK\r\nSet-Cookie: a=1; Path=/\r\nX-Other:  v \r\nset-cookie: b=2\r\nContent-Length: 0\r\n\r\n");
    ASSERT_EQ(parser.state(), State::Complete);
    EXPECT_EQ(parser.reason(), QByteArray("OK"));
    EXPECT_EQ(parser.headerValues("set-cookie"), QList<QByteArray>({"a=1; Path=/", "b=2"}));
    EXPECT_EQ(parser.headerValues("x-other"), QList<QByteArray>({"v"}));

    THttpReplyParser endless;
    endless.feed("HTTP/1.1 200 OK\r\n");
    const QByteArray header = "X-Filler: " + QByteArray(1000, 'x') + "\r\n";
    // Each filler line is 1012 bytes, so a hundred of them come to about 101 kB. The bound on `i`
    // ends the loop even if the parser never refuses; the check below then fails instead of the
    // test hanging.
    for (int i = 0; i < 100 && endless.state() == State::Reading; ++i)
        endless.feed(header);
    EXPECT_EQ(endless.state(), State::Bad);
}

// A head, a chunk's size line or a trailer line of the longest length is
// read, one byte longer is refused, whether it came in one piece or was cut
// just before its line end.
TEST(HttpReplyParser, TheLengthLimitHoldsHoweverTheBytesArrive)
{
    constexpr qsizetype max = THttpReplyParser::kMaxHeadBytes;
    const QByteArray status = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-Filler: ";
    // `length` counts the status line and headers with the line ends between them, but not the
    // last header's CRLF or the blank line. The fixed text is taken off the filler, so the head
    // comes out at exactly `length` bytes.
    const auto head = [&](qsizetype length) { return status + QByteArray(length - status.size(), 'x') + "\r\n\r\nok"; };
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // "2;" is the two bytes taken off the filler; the rest is a chunk extension, which makes the
    // line long without changing the chunk's size.
    const auto sizeLine = [&](qsizetype length) {
        return chunked + "2;" + QByteArray(length - 2, 'e') + "\r\nok\r\n0\r\n\r\n";
    };
    // The five bytes taken off are "X-T: ", so name, blank and filler together are `length` bytes.
    const auto trailer = [&](qsizetype length) {
        return chunked + "2\r\nok\r\n0\r\nX-T: " + QByteArray(length - 5, 't') + "\r\n\r\n";
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        qsizetype lineEnd;  // where the longest line's CRLF starts
        State expected;
    };
    // The 10 in the trailer cases is the chunk and the last size line before the trailer,
    // "2\r\nok\r\n0\r\n": 3 + 4 + 3 bytes.
    const Case cases[] = {
        {"head of the longest length", head(max), max, State::Complete},
        {"head one byte longer", head(max + 1), max + 1, State::Bad},
        {"chunk size line of the longest length", sizeLine(max), chunked.size() + max, State::Complete},
        {"chunk size line one byte longer", sizeLine(max + 1), chunked.size() + max + 1, State::Bad},
        {"trailer line of the longest length", trailer(max), chunked.size() + 10 + max, State::Complete},
        {"trailer line one byte longer", trailer(max + 1), chunked.size() + 10 + max + 1, State::Bad},
    };
    for (const Case& c : cases) {
        // Cut before the line end, after its "\r" and, for the head, after
        // "\r\n\r" of the blank line.
        for (const qsizetype cut : {qsizetype(0), c.lineEnd, c.lineEnd + 1, c.lineEnd + 3}) {
            SCOPED_TRACE(std::string(c.name) + ", cut at " + std::to_string(cut));
            THttpReplyParser parser;
            // A cut at 0 feeds an empty piece and then everything at once. A cut at `lineEnd` + 1
            // leaves the longest allowed line waiting with its "\r" behind it, `max` + 1 bytes in
            // all; counting that "\r" against the limit would refuse a line that is allowed.
            parser.feed(c.bytes.left(cut));
            parser.feed(c.bytes.mid(cut));
            ASSERT_EQ(parser.state(), c.expected);
            if (c.expected == State::Complete) {
                EXPECT_EQ(parser.body(), QByteArray("ok"));
            }
        }
    }
}

class BankConnection : public ::testing::Test {
protected:
    // A fatal failure here keeps the test's body from running, so no test sends to a server that
    // did not start.
    void SetUp() override { ASSERT_TRUE(server.start(certs.localServer())) << server.error().toStdString(); }

    // The query carries a made-up password so that a test can look for it in error texts. The ten
    // seconds are a ceiling for replies that should come at once; the tests of waiting pass their
    // own time.
    vortel::TBankRequest request(const QString& path, int timeoutMs = 10000) const
    {
        vortel::TBankRequest r;
        r.url = server.url(path + QStringLiteral("?pu_cislo=7&pwd=secret"));
        r.tls = certs.clientConfiguration();
        r.timeoutMs = timeoutMs;
        r.headers = {{"Connection", "close"}};
        return r;
    }

    const TTestCertificates& certs = TTestCertificates::shared();
    THttpsStandIn server;
};

// Qt's own HTTP layer would have sent it again (up to four times in all).
TEST_F(BankConnection, AConnectionCutBeforeTheReplyIsAnErrorAndTheRequestWentOnce)
{
    server.setReply(QStringLiteral("/pay"), TScriptedReply::dropped());
    const vortel::TBankHttpReply reply = vortel::sendOnce(request(QStringLiteral("/pay")));
    EXPECT_FALSE(reply.whole);
    EXPECT_FALSE(reply.error.isEmpty());
    // The address holds the password in its query, so an error text that quoted the address would
    // show it to the user.
    EXPECT_FALSE(reply.error.contains(QStringLiteral("secret")));
    // The bank closed it: done with the request, whatever it did.
    EXPECT_FALSE(reply.waitEnded);
    // One recorded request is the proof that nothing was sent again. It is an ASSERT because the
    // lines below index the first entry.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].queryValue(QStringLiteral("pu_cislo")), QStringLiteral("7"));
    EXPECT_EQ(server.requests()[0].header("host"), QByteArray("127.0.0.1:") + QByteArray::number(server.port()));

    // The head promises 100 bytes and 13 come before the end, so the reply breaks off in its body,
    // not before its head as above.
    server.setReply(QStringLiteral("/pay"),
                    TScriptedReply::raw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n<result><ok/>"));
    const vortel::TBankHttpReply cut = vortel::sendOnce(request(QStringLiteral("/pay")));
    EXPECT_FALSE(cut.whole);
    EXPECT_EQ(cut.error, QStringLiteral("Spojenie s bankou sa prerušilo pred celou odpoveďou."));
    // The server's record runs on through the test: one request from the dropped reply and one
    // from this.
    EXPECT_EQ(server.requests().size(), 2);
}

// Follows three replies through `sendOnce`: one ended by its last chunk, one ended by the close,
// and one that is no HTTP at all.
TEST_F(BankConnection, RepliesInChunksUpToTheCloseOrWithCookiesArriveWhole)
{
    // The body is split inside a tag, "<ok" and "/>", so it is right only if the chunks are joined
    // without their size lines.
    server.setReply(QStringLiteral("/chunks"),
                    TScriptedReply::raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nSet-Cookie: s=1\r\n"
                                        "Set-Cookie: t=2\r\n\r\n3\r\n<ok\r\n2\r\n/>\r\n0\r\n\r\n"));
    const vortel::TBankHttpReply chunked = vortel::sendOnce(request(QStringLiteral("/chunks")));
    ASSERT_TRUE(chunked.whole) << chunked.error.toStdString();
    EXPECT_EQ(chunked.status, 200);
    EXPECT_EQ(chunked.body, QByteArray("<ok/>"));
    EXPECT_EQ(chunked.setCookies, QList<QByteArray>({"s=1", "t=2"}));

    // `whole` speaks of the transfer and not of the bank's answer: a 404 that arrived to its end
    // is whole, with its status left for the caller to judge.
    server.setReply(QStringLiteral("/close"), TScriptedReply::raw("HTTP/1.0 404 Not Found\r\n\r\nnic"));
    const vortel::TBankHttpReply toClose = vortel::sendOnce(request(QStringLiteral("/close")));
    ASSERT_TRUE(toClose.whole) << toClose.error.toStdString();
    EXPECT_EQ(toClose.status, 404);
    EXPECT_EQ(toClose.reason, QByteArray("Not Found"));
    EXPECT_EQ(toClose.body, QByteArray("nic"));

    server.setReply(QStringLiteral("/garbled"), TScriptedReply::raw("220 smtp ready\r\n\r\n"));
    const vortel::TBankHttpReply garbled = vortel::sendOnce(request(QStringLiteral("/garbled")));
    EXPECT_FALSE(garbled.whole);
    EXPECT_EQ(garbled.error, QStringLiteral("Odpoveď banky nie je odpoveď HTTP."));
}

TEST_F(BankConnection, ASilentBankEndsInTheTimeOutAndACancelEndsAtOnce)
{
    server.setReply(QStringLiteral("/slow"), TScriptedReply::silent());
    // The short limit keeps the test quick, since the wait runs its full length here.
    const vortel::TBankHttpReply late = vortel::sendOnce(request(QStringLiteral("/slow"), 1500));
    EXPECT_FALSE(late.whole);
    EXPECT_EQ(late.error, QStringLiteral("Banka neodpovedala včas."));
    // The bank had the request and may still be at work on it.
    EXPECT_TRUE(late.waitEnded);
    EXPECT_EQ(server.requests().size(), 1);

    std::atomic<bool> cancel{false};
    // Ten minutes put the time-out far out of the way, so a quick end can come from the cancel
    // alone.
    vortel::TBankRequest cancelled = request(QStringLiteral("/slow"), 600000);
    cancelled.cancel = &cancel;
    // `sendOnce` blocks this thread, so another has to raise the flag. It waits for the second
    // request, the first being the late one above, because a cancel before the request arrived
    // could leave the count below at one.
    std::thread raiser([&] {
        server.waitForRequests(2);
        cancel = true;
    });
    const vortel::TBankHttpReply stopped = vortel::sendOnce(cancelled);
    // The thread uses `cancel` and `server` by reference and must end before they do; a
    // `std::thread` destroyed unjoined would also terminate the program.
    raiser.join();
    EXPECT_FALSE(stopped.whole);
    EXPECT_EQ(stopped.error, QStringLiteral("Prerušené."));
    EXPECT_TRUE(stopped.waitEnded);
    EXPECT_EQ(server.requests().size(), 2);
}

// Tries three addresses in turn: a server with an untrusted certificate, a port where no one
// listens, and one that is not https.
TEST_F(BankConnection, AnUntrustedServerOrAnAddressThatIsNotHttpsGetsNothing)
{
    THttpsStandIn impostor;
    ASSERT_TRUE(impostor.start(certs.untrustedServer()));
    vortel::TBankRequest toImpostor = request(QStringLiteral("/pay"));
    // Only the port is changed, so the request is the usual one and the server's certificate makes
    // the difference.
    toImpostor.url.setPort(impostor.port());
    const vortel::TBankHttpReply refused = vortel::sendOnce(toImpostor);
    EXPECT_FALSE(refused.whole);
    // The user reads, in Slovak, that the certificate was the reason.
    EXPECT_EQ(refused.error, QStringLiteral("Zabezpečené spojenie so serverom bolo odmietnuté: certifikát servera "
                                            "nevydala dôveryhodná certifikačná autorita."));
    // The connection is refused during the handshake, before the request with its password is
    // sent.
    EXPECT_TRUE(impostor.requests().isEmpty());

    // Nobody listening: the socket's refusal in Slovak too.
    vortel::TBankRequest toNobody = request(QStringLiteral("/pay"));
    {
        // Started just to be given a free port; the end of the block closes it, so the address
        // points at a port that was valid a moment ago and now refuses.
        THttpsStandIn gone;
        ASSERT_TRUE(gone.start(certs.localServer()));
        toNobody.url.setPort(gone.port());
    }
    EXPECT_EQ(vortel::sendOnce(toNobody).error, QStringLiteral("Server banky odmietol spojenie."));

    vortel::TBankRequest plain = request(QStringLiteral("/pay"));
    // The address still leads to the running server, so the empty record below shows that the
    // scheme was refused before a request went out.
    plain.url.setScheme(QStringLiteral("http"));
    EXPECT_EQ(vortel::sendOnce(plain).error, QStringLiteral("Adresa banky nie je adresa https."));
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
