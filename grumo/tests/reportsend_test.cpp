// Sending a report to the maker's service, against a local HTTPS stand-in
// whose certificate comes from a test CA the client trusts.
#include "grumo/errorreport.h"
#include "grumo/exceptform.h"
#include "grumo/reportsender.h"

#include "testsupport/https/httpsstandin.h"
#include "testsupport/https/trusteddefault.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Both steps of the exchange, the check and the send, go to this one path, so the tests script
// their replies in the order of the requests.
const QString kPath = "/lib/bugReport/sendBug.php";
const QByteArray kAnswer = "a1b2c3d4e5f6_7";

// GoogleTest builds a new fixture object for each test, so scripted replies and recorded requests
// do not carry over from one test to the next.
class ReportService : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the server needs the certificates to start, and its address is read
        // once it runs. A failed ASSERT here makes GoogleTest skip the test body.
        const TTestCertificates& certs = certificatesTrustedByDefault();
        ASSERT_TRUE(certs.isValid()) << certs.error().toStdString();
        ASSERT_TRUE(server.start(certs.localServer())) << server.error().toStdString();
        service.address = server.baseAddress();
        service.reportAnswer = QString::fromLatin1(kAnswer);
    }
    // The form fields of a POST body, decoded.
    static QUrlQuery fieldsOf(const QByteArray& body)
    {
        // QUrlQuery does not turn a plus sign into a space, so the comparisons hold only if the
        // body carries spaces as percent escapes.
        return QUrlQuery(QString::fromLatin1(body));
    }
    THttpsStandIn server;
    TMakerService service;
};

} // namespace

TEST_F(ReportService, TheReportTravelsInThePostBodyAfterTheServicesCheck)
{
    // The first queued reply answers the check, the second the send.
    server.queueReply(kPath, TScriptedReply::text(kAnswer, "text/plain"));
    server.queueReply(kPath, TScriptedReply::text("OK", "text/plain"));
    const QString message = errorreport::wireMessage("a\nPopis chyby:\tb & c=d", {"stopa"});
    std::vector<reportsender::Step> steps;
    const reportsender::Result r = reportsender::send(service, TNetSetup{}, "spravca@dom.sk", message,
                                                      [&steps](reportsender::Step s) { steps.push_back(s); });
    EXPECT_EQ(r.outcome, reportsender::Outcome::Sent) << r.error.toStdString();
    EXPECT_EQ(steps, (std::vector{reportsender::Step::Connecting, reportsender::Step::Sending}));
    const QList<TRecordedRequest> requests = server.requests();
    // A fatal check, because the lines below index both entries.
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].queryValue("bugStep"), "fver2008");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].path, kPath);
    // Nothing of the report in the address.
    EXPECT_TRUE(requests[1].rawQuery.isEmpty());
    // Only the start is compared, which leaves room for a parameter such as a charset after the
    // type.
    EXPECT_TRUE(requests[1].header("content-type").startsWith("application/x-www-form-urlencoded"));
    const QUrlQuery fields = fieldsOf(requests[1].body);
    EXPECT_EQ(fields.queryItemValue("bugStep"), "send");
    EXPECT_EQ(fields.queryItemValue("email", QUrl::FullyDecoded), "spravca@dom.sk");
    // The newline after "a" arrives as -br-, the tab after the colon as -br- with a dash and a
    // space, and the trace line is joined on with another -br-. The & and = delimit form fields;
    // unescaped, the & would end the message value after "b".
    EXPECT_EQ(fields.queryItemValue("message", QUrl::FullyDecoded), "a-br-Popis chyby:-br-- b & c=d-br-stopa");
    EXPECT_FALSE(fields.hasQueryItem("c"));
}

TEST_F(ReportService, AnAnswerThatIsNotExactlyTheExpectedOneFails)
{
    // What the service replies to each step, the outcome that must follow and how many requests
    // may reach the server.
    struct Case { QByteArray check; QByteArray send; reportsender::Outcome outcome; int requests; };
    using reportsender::Outcome;
    // A wrong check reply, even one with just a line break added, ends the exchange after one
    // request, so the report is never posted. With the right check reply the post goes out, and
    // "OK" plus a newline still counts as a refusal.
    const Case cases[] = {
        {kAnswer + "\r\n", "OK", Outcome::WrongService, 1},
        {"iny_server", "OK", Outcome::WrongService, 1},
        {kAnswer, "OK\n", Outcome::Refused, 2},
        {kAnswer, "CHYBA", Outcome::Refused, 2},
    };
    for (const Case& c : cases) {
        // A case that stops at the check leaves its second reply queued; without clearing, the
        // next case would get that "OK" as its check reply, and the request counts would add up
        // across cases.
        server.clearReplies();
        server.clearRequests();
        server.queueReply(kPath, TScriptedReply::text(c.check, "text/plain"));
        server.queueReply(kPath, TScriptedReply::text(c.send, "text/plain"));
        const reportsender::Result r = reportsender::send(service, TNetSetup{}, "@", "x");
        EXPECT_EQ(r.outcome, c.outcome) << c.check.constData() << " / " << c.send.constData();
        EXPECT_EQ(server.requests().size(), c.requests);
    }
    // A server error and a dropped connection: the send never counts.
    server.clearReplies();
    server.queueReply(kPath, TScriptedReply::text(kAnswer, "text/plain"));
    // The body is the expected "OK", so the status alone has to make the send fail.
    server.queueReply(kPath, TScriptedReply::withStatus(500, "OK"));
    EXPECT_EQ(reportsender::send(service, TNetSetup{}, "@", "x").outcome, Outcome::SendFailed);
    server.clearReplies();
    // Here the check itself gets no answer, hence NotConnected and not SendFailed, which is the
    // outcome once the check has passed.
    server.setReply(kPath, TScriptedReply::dropped());
    EXPECT_EQ(reportsender::send(service, TNetSetup{}, "@", "x").outcome, Outcome::NotConnected);
}

TEST_F(ReportService, AServerWhoseCertificateIsNotTrustedGetsNothing)
{
    THttpsStandIn stranger;
    ASSERT_TRUE(stranger.start(TTestCertificates::shared().untrustedServer()));
    // The stranger would give the right check answer, so its certificate is the one thing that can
    // stop the exchange.
    stranger.setReply(kPath, TScriptedReply::text(kAnswer, "text/plain"));
    // A copy keeps the expected answer and changes just the address, and leaves the fixture's own
    // service usable.
    TMakerService other = service;
    other.address = stranger.baseAddress();
    const reportsender::Result r = reportsender::send(other, TNetSetup{}, "@", "tajne udaje");
    EXPECT_EQ(r.outcome, reportsender::Outcome::NotConnected);
    // The user reads what was wrong with the server's certificate.
    EXPECT_EQ(r.error, "Zabezpečené spojenie so serverom bolo odmietnuté: certifikát servera nevydala dôveryhodná "
                       "certifikačná autorita.");
    EXPECT_TRUE(stranger.requests().isEmpty());
    // The server may notice the broken handshake after the client has returned, so the event loop
    // runs for up to ten seconds until it is counted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return stranger.failedHandshakes() >= 1; }, 10000));

    // So does the dialog, and the report may be sent again.
    TexceptionForm form(TNetSetup{}, other);
    form.fill({"std::runtime_error", "zle", "Chyba počas behu programu"}, "s", "v", QString());
    form.show();
    // The label is read straight after the click with no waiting, so the click handler must not
    // return before the attempt has ended.
    QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(form.findChild<QLabel*>("Label15")->text(),
              "Chyba, pripojenie sa nepodarilo. Zabezpečené spojenie so serverom bolo odmietnuté: certifikát "
              "servera nevydala dôveryhodná certifikačná autorita.");
    EXPECT_TRUE(form.findChild<QPushButton*>("Button1")->isEnabled());
    EXPECT_TRUE(stranger.requests().isEmpty());

    // A server that is no longer there says so too.
    quint16 gone = 0;
    {
        // Starting a server yields a port that was really in use; leaving the block destroys it,
        // so the address built below has no listener.
        THttpsStandIn closed;
        ASSERT_TRUE(closed.start(TTestCertificates::shared().localServer()));
        gone = closed.port();
    }
    TMakerService dead = service;
    dead.address = "https://127.0.0.1:" + QString::number(gone);
    const reportsender::Result noServer = reportsender::send(dead, TNetSetup{}, "@", "x");
    EXPECT_EQ(noServer.outcome, reportsender::Outcome::NotConnected);
    EXPECT_EQ(noServer.error, "Server odmietol spojenie.");
    // Nor does a plain-HTTP address of the service.
    other.address = "http://127.0.0.1:" + QString::number(server.port());
    // The port belongs to the fixture's running server, so the scheme decides the outcome, and the
    // empty request list confirms that nothing arrived.
    EXPECT_EQ(reportsender::send(other, TNetSetup{}, "@", "x").outcome, reportsender::Outcome::NoService);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(ReportService, TheDialogSendsTheCleanReportAndSaysSo)
{
    server.queueReply(kPath, TScriptedReply::text(kAnswer, "text/plain"));
    server.queueReply(kPath, TScriptedReply::text("OK", "text/plain"));
    QTemporaryDir dir;
    const QString trace = dir.filePath("err.rpt");
    {
        // The inner block closes the file, which flushes it to disk before the form is given its
        // path.
        QFile f(trace);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("krok https://banka.sk/ebanking/login?heslo=abc \r\nproxy proxyTajne123 \r\n");
    }
    TNetSetup net;
    // The same password stands in the trace, so the report has to mask it there.
    net.proxyHeslo = "proxyTajne123";
    TexceptionForm form(net, service);
    form.fill({"std::runtime_error", "zle", "Chyba počas behu programu"}, "ZoznamNaj", "Verzia programu (ypx.exe): 2.8.0.0", trace);
    form.show();
    QTest::mouseClick(form.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    EXPECT_EQ(form.findChild<QLabel*>("Label15")->text(),
              "Hlásenie o chybe bolo úspešne odoslané. Ďakujem za Váš čas.");
    // After a success both buttons are off, while the failures in these tests leave Button1 on.
    EXPECT_FALSE(form.findChild<QPushButton*>("Button1")->isEnabled());
    EXPECT_FALSE(form.findChild<QPushButton*>("Button2")->isEnabled());
    const QList<TRecordedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    const QString message = fieldsOf(requests[1].body).queryItemValue("message", QUrl::FullyDecoded);
    EXPECT_TRUE(message.startsWith("Hlásenie o chybe-br-----------------")) << message.toStdString();
    // The address loses its query with the password, the proxy password becomes three asterisks,
    // and the line break turns into -br- with the space before it kept.
    EXPECT_TRUE(message.contains("krok https://banka.sk/ebanking/login -br-proxy *** ")) << message.toStdString();
    EXPECT_FALSE(message.contains("abc"));
    EXPECT_FALSE(message.contains("proxyTajne123"));
    // No e-mail was entered in the form, so the field is left out and not sent empty.
    EXPECT_FALSE(fieldsOf(requests[1].body).hasQueryItem("email"));

    // A failing service: the dialog says so and the report may be sent again.
    TexceptionForm again(net, service);
    // A second form is needed because Button1 of the first is disabled by now.
    again.fill({"X", "zle", "Chyba počas behu programu"}, "s", "v", QString());
    again.show();
    server.clearReplies();
    server.setReply(kPath, TScriptedReply::text("iny", "text/plain"));
    QTest::mouseClick(again.findChild<QPushButton*>("Button1"), Qt::LeftButton);
    // A wrong check reply appears under the same connection-failed heading as a refused
    // certificate, followed by the server's host without its port.
    EXPECT_EQ(again.findChild<QLabel*>("Label15")->text(),
              "Chyba, pripojenie sa nepodarilo. Server 127.0.0.1 odpovedal chybou.");
    EXPECT_TRUE(again.findChild<QPushButton*>("Button1")->isEnabled());
}
