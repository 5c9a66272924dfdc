// The mass payment without a window: the queries of the confirmation and the
// certification, the four replies, the pending batch and the sending of a
// list order by order.
#include "vortel/masspayment.h"
#include "vortel/masspaymententry.h"

#include "testsupport/bank/masspaymentstandin.h"
#include "testsupport/qstringprint.h"

#include <gtest/gtest.h>

namespace vortel {

// The confirmation and the certification each turn the same choice into a pa code, and they part
// only at choice 2, where the confirmation sends 9 and the certification 1.
TEST(MassPayment, TheCertificationChoiceGivesThePaCodes)
{
    // Choice 0 gives 7 on both sides. Numbers outside 0 to 2, here -1 and 5, fall back to 1, so an
    // unset selection still gives a usable code.
    const struct {
        int choice;
        const char* confirm;
        const char* certify;
    } cases[] = {{0, "7", "7"}, {1, "1", "1"}, {2, "9", "1"}, {-1, "1", "1"}, {5, "1", "1"}};
    for (const auto& c : cases) {
        EXPECT_EQ(massConfirmationCode(c.choice), QLatin1String(c.confirm)) << c.choice;
        EXPECT_EQ(massCertificationCode(c.choice), QLatin1String(c.certify)) << c.choice;
    }
    // The encoded query carries its own leading question mark. Below, the & and = inside the typed
    // code become %26 and %3D, so the only pa the bank reads is the last one, 7 for choice 0.
    EXPECT_EQ(TBankClient::encodeQuery(massConfirmQuery(2)), QByteArray("?pa=9"));
    // A typed code can add no parameter of its own.
    EXPECT_EQ(TBankClient::encodeQuery(massCertifyQuery(QStringLiteral("12&pa=9"), QStringLiteral("777"), 0)),
              QByteArray("?sign_1=12%26pa%3D9&eok_1=777&pa=7"));
}

// The bank answers an add with the whole batch so far, so the text shown must come from the last
// item. Its amount is rewritten with a decimal comma and its status number turned into words.
TEST(MassPayment, AnAddReplyNamesTheLastOrderOfTheBatch)
{
    // Three items with different ids, amounts and states, so that a reader picking the first item,
    // or mixing fields of two, gives a different sentence. The last one, 30.50 with status 115,
    // must give 30,50 and the waiting-for-signature text.
    const QString three = QStringLiteral(
        "<result><reply-masspayment-add>"
        "<masspayment-list><id>1</id><amount>10.00</amount><status>110</status></masspayment-list>"
        "<masspayment-list><id>2</id><amount>20.00</amount><status>104</status></masspayment-list>"
        "<masspayment-list><id>3</id><amount>30.50</amount><status>115</status></masspayment-list>"
        "</reply-masspayment-add></result>");
    TMassAddReply reply = readMassAddReply(three);
    EXPECT_EQ(reply.kind, TMassAddReply::Added);
    EXPECT_EQ(reply.addedText, QStringLiteral("Príkaz s ID 3, sumou 30,50 Čakajúci na podpis"));

    // A state that is no number has no text; a field the item lacks is
    // never taken from another item.
    reply = readMassAddReply(QStringLiteral("<result><reply-masspayment-add>"
                                            "<masspayment-list><id>7</id><status>x</status></masspayment-list>"
                                            "</reply-masspayment-add></result>"));
    // The two spaces at the end are expected: the missing amount and the unknown state are both
    // empty, and only the space before each of them remains.
    EXPECT_EQ(reply.addedText, QStringLiteral("Príkaz s ID 7, sumou  "));

    // The reply element alone counts as acceptance. Without an item there is no id or amount to
    // name, so a general sentence stands in for the text.
    reply = readMassAddReply(QStringLiteral("<result><reply-masspayment-add/></result>"));
    EXPECT_EQ(reply.kind, TMassAddReply::Added);
    EXPECT_EQ(reply.addedText, QStringLiteral("Príkaz bol pridaný do hromadnej platby."));

    // One reply can hold a payment result and an error together. The error decides that it is a
    // refusal, yet both texts are kept, each with its own id in front.
    reply = readMassAddReply(QStringLiteral(
        "<result><reply-payment-conf><payment-result>55</payment-result><text>Prijaté</text></reply-payment-conf>"
        "<error><process><id>9</id><text>Zlý účet</text></process></error></result>"));
    EXPECT_EQ(reply.kind, TMassAddReply::Refused);
    EXPECT_EQ(reply.paymentResult, QStringLiteral("[Platba ID: 55] Prijaté"));
    EXPECT_EQ(reply.error, QStringLiteral("[ID: 9] Zlý účet"));

    // A page that is neither an add reply nor an error, such as a maintenance notice sent as HTML,
    // must be neither an acceptance nor a refusal.
    EXPECT_EQ(readMassAddReply(QStringLiteral("<html>Údržba</html>")).kind, TMassAddReply::Unrecognised);
}

TEST(MassPayment, TheListGivesOneRowPerOrder)
{
    TStandInOrder order;
    order.id = QStringLiteral("4711");
    order.valueDate = QStringLiteral("15.1.2027");
    order.amount = QStringLiteral("12.50");
    order.currency = QStringLiteral("EUR");
    order.repeatDays = QStringLiteral("30");
    order.prefix = QStringLiteral("19");
    order.account = QStringLiteral("123");
    order.bank = QStringLiteral("0900");
    order.type = QStringLiteral("2");
    order.vs = QStringLiteral("101");
    order.ss = QStringLiteral("5");
    order.ks = QStringLiteral("0308");
    order.note = QStringLiteral("Preplatok 2026");
    // Differs from the first order in its type alone, which is a word where a number is expected.
    // The second row must show -1 for it and leave the symbols beside it untouched.
    TStandInOrder second = order;
    second.type = QStringLiteral("budúci");
    const TMassPaymentList list = readMassPaymentList(QString::fromUtf8(TMassPaymentStandIn::listReply({order, second})));
    // The kind and the size are asserted, not just expected, because the rows are indexed below
    // and a short list would be read past its end.
    ASSERT_EQ(list.kind, TMassPaymentList::Listed);
    ASSERT_EQ(list.rows.size(), 2);
    // Each row has seven cells, and a # parts the two halves of a cell that holds two values. The
    // spaces after the date and after the last # belong to the expected text. The amount 12.50 and
    // its currency are joined to 12,50 EUR, and prefix, account and bank to 19-123/0900.
    const TMassPaymentRow expected = {QStringLiteral("1"),
                                      QStringLiteral("4711#15.1.2027 "),
                                      QStringLiteral("12,50 EUR"),
                                      QStringLiteral("30"),
                                      QStringLiteral("19-123/0900#Pripravovaný"),
                                      QStringLiteral("2# VS:101 ŠS:5 KS:0308"),
                                      QStringLiteral("Preplatok 2026# ")};
    EXPECT_EQ(list.rows[0], expected);
    EXPECT_EQ(list.rows[1][5], QStringLiteral("-1# VS:101 ŠS:5 KS:0308"));

    // A list reply without orders gives no rows, which is not the same as a reply that could not
    // be read.
    EXPECT_TRUE(readMassPaymentList(QString::fromUtf8(TMassPaymentStandIn::listReply({}))).rows.isEmpty());
    const TMassPaymentList refused = readMassPaymentList(
        QStringLiteral("<result><error><checker><id>3</id><text>Nie</text></checker></error></result>"));
    EXPECT_EQ(refused.kind, TMassPaymentList::Refused);
    // Only the end is compared, so the words put before the bank's own text for a checker error
    // may change without breaking this test.
    EXPECT_TRUE(refused.error.endsWith(QStringLiteral("Nie"))) << refused.error.toStdString();
    // A well-formed reply without the list element is not taken for an empty list. Otherwise a
    // lost order could be judged missing from a list that was never given.
    EXPECT_EQ(readMassPaymentList(QStringLiteral("<result><ok/></result>")).kind, TMassPaymentList::Unrecognised);
    // The text breaks off inside the second item. Only the closed first item becomes a row, and
    // whole turns false so that a caller can tell this list from a complete one.
    const TMassPaymentList cut =
        readMassPaymentList(QStringLiteral("<reply-masspayment-list><list><id>1</id></list><list><id>2</id>"));
    EXPECT_EQ(cut.rows.size(), 1);
    EXPECT_FALSE(cut.whole);
}

// Follows one batch through its states: opened by an initialisation, kept open by replies that do
// not confirm it, closed by a confirmation, and dropped by a new login.
TEST(MassPayment, OnlyTheExpectedElementConfirmsAndEndsThePendingBatch)
{
    TMassPaymentState state;
    // A failed initialisation opens no batch.
    state.initialised(false);
    EXPECT_FALSE(state.pending());
    state.initialised(true);
    // Counts one order from the offline list, so that the checks below can tell a kept count from
    // one that was reset to zero.
    state.offlineOrderAccepted();
    ASSERT_TRUE(state.pending());

    // A bare ok is not the element that confirms a mass payment. The state is given the reply all
    // the same and must leave the batch pending, since the bank may still hold it unconfirmed.
    TMassConfirmReply reply = readMassConfirmReply(QStringLiteral("<result><ok/></result>"));
    EXPECT_EQ(reply.kind, TMassConfirmReply::Unrecognised);
    state.confirmed(reply);
    EXPECT_TRUE(state.pending());
    reply = readMassConfirmReply(QStringLiteral("<result><error><process><id>1</id><text>T</text></process></error></result>"));
    EXPECT_EQ(reply.kind, TMassConfirmReply::Refused);
    state.confirmed(reply);
    EXPECT_TRUE(state.pending());
    // Neither the unreadable reply nor the refusal may touch the count: the accepted order is
    // still in the bank's open batch.
    EXPECT_EQ(state.offlineOrdersAccepted(), 1);
    // A second initialisation while the batch is open keeps its count.
    state.initialised(true);
    EXPECT_EQ(state.offlineOrdersAccepted(), 1);

    reply = readMassConfirmReply(QStringLiteral(
        "<result><reply-masspayment-cnf><eok-info><from-account>1-2</from-account><to-account>3</to-account>"
        "<spec-symb>4</spec-symb><amount>50.00</amount><operation-code>73</operation-code><id>HP1</id>"
        "</eok-info></reply-masspayment-cnf></result>"));
    ASSERT_EQ(reply.kind, TMassConfirmReply::Confirmed);
    // This form of confirmation carries the data for the code calculator. They are kept as the
    // bank wrote them, except the amount, where 50.00 becomes 50,00.
    ASSERT_TRUE(reply.hasEokInfo);
    EXPECT_EQ(reply.eok.fromAccount, QStringLiteral("1-2"));
    EXPECT_EQ(reply.eok.toAccount, QStringLiteral("3"));
    EXPECT_EQ(reply.eok.specSymb, QStringLiteral("4"));
    EXPECT_EQ(reply.eok.amount, QStringLiteral("50,00"));
    EXPECT_EQ(reply.eok.operationCode, QStringLiteral("73"));
    EXPECT_EQ(reply.eok.id, QStringLiteral("HP1"));
    // Closing the batch moves its count: the accepted orders go from 1 to 0 and the ones awaiting
    // certification from 0 to 1, so the order is never in both.
    state.confirmed(reply);
    EXPECT_FALSE(state.pending());
    EXPECT_EQ(state.offlineOrdersAccepted(), 0);
    // Confirmed with the code calculator's data: the list's order waits for
    // the certification until it succeeds.
    EXPECT_EQ(state.offlineOrdersAwaitingCertification(), 1);
    state.certified();
    EXPECT_EQ(state.offlineOrdersAwaitingCertification(), 0);

    // A second element also confirms, one with a result text and no calculator data. This reply is
    // only read and not handed to the state.
    reply = readMassConfirmReply(QStringLiteral(
        "<result><reply-masspayment-conf><payment-result>HP2</payment-result><text>Na podpis</text>"
        "</reply-masspayment-conf></result>"));
    EXPECT_EQ(reply.kind, TMassConfirmReply::Confirmed);
    EXPECT_FALSE(reply.hasEokInfo);
    EXPECT_EQ(reply.result, QStringLiteral("[Platba ID: HP2] Na podpis"));

    // A batch opened in one session does not outlive it: a new login ends the pending state
    // without any confirmation.
    state.initialised(true);
    state.newLogin();
    EXPECT_FALSE(state.pending());
}

// The certification is read from the same element as the second form of confirmation, here with no
// payment id, so the text stands without a prefix.
TEST(MassPayment, TheCertificationReply)
{
    TMassCertifyReply reply = readMassCertifyReply(
        QStringLiteral("<result><reply-masspayment-conf><text>Certifikované</text></reply-masspayment-conf></result>"));
    EXPECT_EQ(reply.kind, TMassCertifyReply::Certified);
    EXPECT_EQ(reply.text, QStringLiteral("Certifikované"));
    reply = readMassCertifyReply(QStringLiteral("<result><error><process><id>214</id><text>Zlý kód</text></process></error></result>"));
    EXPECT_EQ(reply.kind, TMassCertifyReply::Refused);
    EXPECT_EQ(reply.error, QStringLiteral("[ID: 214] Zlý kód"));
    // An empty result is no success: a certification is believed only when its element is there.
    EXPECT_EQ(readMassCertifyReply(QStringLiteral("<result/>")).kind, TMassCertifyReply::Unrecognised);
}

namespace {

// Waiting orders kept in memory; each is known by its variable symbol. The
// record holds what the bank may have: the sent orders and the one on its way.
class MemoryStore : public TOfflineSendStore {
public:
    // An order moves from waiting to sent, while record is rebuilt from sent at each step and may
    // run one order ahead of it, the one on its way.
    QStringList waiting, sent, record;
    bool failRecord = false;
    bool failHandOver = false;
    int count() const override { return int(waiting.size()); }
    // Needs at least one waiting order. The variable symbol is the only parameter given here; the
    // sender adds the pa code after it.
    TQuery firstQuery() const override { return {{QStringLiteral("vs"), waiting.first()}}; }
    bool recordFirst(QString* problem) override
    {
        if (failRecord) {
            *problem = QStringLiteral("Disk je plný.");
            return false;
        }
        // With 1 and 2 sent and 3 waiting first, the record becomes 1, 2, 3 before anything leaves
        // for the bank. On failure it stays as it was.
        record = sent + QStringList{waiting.first()};
        return true;
    }
    bool handOverFirst(QString* problem) override
    {
        // Appended before the failure is tried, because by then the bank has the order even if the
        // list cannot be written. After such a failure the order stands in both sent and waiting.
        sent << waiting.first();
        if (failHandOver) {
            *problem = QStringLiteral("Zoznam sa nedá zapísať.");
            return false;
        }
        waiting.removeFirst();
        return true;
    }
    // Takes the order on its way out of the record again and leaves it first in waiting, for an
    // order the bank surely does not have.
    bool withdrawFirst(QString*) override
    {
        record = sent;
        return true;
    }
};

// The bank's acceptance of one order, with the variable symbol used as its id, so that each line
// told can be traced to the order that caused it.
QString added(const QString& vs)
{
    return QStringLiteral("<result><reply-masspayment-add><masspayment-list><id>") + vs
         + QStringLiteral("</id><amount>1.00</amount><status>110</status></masspayment-list></reply-masspayment-add></result>");
}

} // namespace

// Runs a list of five orders through one fault per case and compares what is still waiting, what
// counts as sent, what was told and what was recorded.
TEST(MassPayment, EachOrderIsRecordedBeforeItIsSentAndHandedOverBeforeTheNext)
{
    // Lost: the bank closed the connection before its reply; Slow: the wait
    // for the reply ran out; Gateway: a gateway's error status in its place.
    enum Reply { Refused, Unreadable, Lost, Slow, Gateway };
    // An empty faultyVs matches no order, so its reply has no effect. The shown outcome matters
    // only for a reply that is neither an acceptance nor a refusal.
    struct Case {
        const char* name;
        QString faultyVs;  // the bank answers this order with `reply`
        Reply reply;
        TLostAddOutcome shown;  // what the bank's list shows of a lost one
        bool failRecord, failHandOver;
        bool ok;
        QStringList waiting, sent, lines;
        int accepted, uncertain;
    };
    const QStringList five = {"1", "2", "3", "4", "5"};
    auto addedLine = [](int id) { return QStringLiteral("Príkaz s ID %1, sumou 1,00 Pripravovaný").arg(id); };
    const QStringList all = {addedLine(1), addedLine(2), addedLine(3), addedLine(4), addedLine(5)};
    const QString lostAdded = QStringLiteral("Príkaz 3/5 banka prijala (odpoveď sa stratila, ukazuje ho jej zoznam "
                                             "hromadnej platby).");
    const QString lostNotAdded = QStringLiteral("Banka na príkaz 3/5 neodpovedala; v jej zozname hromadnej platby nie "
                                                "je, zostáva v zozname na odoslanie.");
    const QString lostUnknown = QStringLiteral("Banka na príkaz 3/5 neodpovedala a jej zoznam hromadnej platby sa "
                                               "nepodarilo načítať: príkaz mohla prijať. Zo zoznamu na odoslanie bol "
                                               "preto vyradený; pred ďalším odoslaním ho overte v zozname hromadnej "
                                               "platby („Obnov zoznam“).");
    const QString notShownYet = QStringLiteral("Banka na príkaz 3/5 neodpovedala a v jej zozname hromadnej platby "
                                               "zatiaľ nie je, banka ho však mohla ešte spracúvať: príkaz mohla "
                                               "prijať. Zo zoznamu na odoslanie bol preto vyradený; pred ďalším "
                                               "odoslaním ho overte v zozname hromadnej platby („Obnov zoznam“).");
    // In each row the sent orders number accepted plus uncertain: a slow third order gives 3 sent,
    // 2 accepted and 1 uncertain. Sending goes on past a fault only where the bank's list shows
    // the order; every other fault ends the run. A lost order missing from the list keeps waiting
    // only when the connection was closed, not after a timeout or a gateway error.
    const Case cases[] = {
        {"all accepted", {}, Refused, {}, false, false, true, {}, five, all, 5, 0},
        {"third refused", "3", Refused, {}, false, false, false, {"3", "4", "5"}, {"1", "2"},
         {addedLine(1), addedLine(2), "[ID: 9] Zlý účet"}, 2, 0},
        {"third lost, the list shows it", "3", Lost, TLostAddOutcome::Added, false, false, true, {}, five,
         {addedLine(1), addedLine(2), lostAdded, addedLine(4), addedLine(5)}, 5, 0},
        {"third lost, not in the list", "3", Lost, TLostAddOutcome::NotAdded, false, false, false, {"3", "4", "5"},
         {"1", "2"}, {addedLine(1), addedLine(2), lostNotAdded}, 2, 0},
        // A bank that may still be at work on it adds it after its list was
        // read: sent again, it could be there twice.
        {"third slow, not in the list yet", "3", Slow, TLostAddOutcome::NotAdded, false, false, false, {"4", "5"},
         {"1", "2", "3"}, {addedLine(1), addedLine(2), notShownYet}, 2, 1},
        {"third behind a gateway, not in the list yet", "3", Gateway, TLostAddOutcome::NotAdded, false, false, false,
         {"4", "5"}, {"1", "2", "3"}, {addedLine(1), addedLine(2), notShownYet}, 2, 1},
        {"third lost, the list unread", "3", Lost, TLostAddOutcome::Unknown, false, false, false, {"4", "5"},
         {"1", "2", "3"}, {addedLine(1), addedLine(2), lostUnknown}, 2, 1},
        {"third unreadable, the list unread", "3", Unreadable, TLostAddOutcome::Unknown, false, false, false,
         {"4", "5"}, {"1", "2", "3"}, {addedLine(1), addedLine(2), lostUnknown}, 2, 1},
        {"record not written", {}, Refused, {}, true, false, false, five, {}, {"Príkaz 1/5 sa neodoslal: Disk je plný."},
         0, 0},
        {"hand-over not written", {}, Refused, {}, false, true, false, five, {"1"},
         {"Banka príkaz 1/5 prijala. Zoznam sa nedá zapísať."}, 1, 0},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        store.waiting = five;
        store.failRecord = c.failRecord;
        store.failHandOver = c.failHandOver;
        QStringList sentToBank, lines, progress, told;
        TOfflineSendProgress report;
        report.sending = [&](int n, int count) { progress << offlineSendingText(n, count); };
        report.line = [&](const QString& line) { lines << line; };
        report.added = [&](const QString& text) { told << text; };
        // Stands in for asking the bank's own list, and gives the outcome set by the case without
        // a request.
        report.lostReply = [&] { return c.shown; };
        const TOfflineSendResult result = sendOfflineOrders(
            store,
            [&](const TQuery& query) {
                // The sender puts pa=1 at the end of the store's query, so orders from the list
                // are added with that code whatever the store holds.
                EXPECT_EQ(query.last(), std::make_pair(QStringLiteral("pa"), QStringLiteral("1")));
                const QString vs = query.first().second;
                // Never sent before it is recorded as the bank's.
                EXPECT_EQ(store.record.value(store.record.size() - 1), vs) << c.name;
                sentToBank << vs;
                TBankReply reply;
                // A reply that arrived is ok even when its text is a refusal or unreadable. The
                // last three branches replace the whole reply with one that is not ok: a timeout
                // is marked by its last flag, a gateway error by its status 504, and a closed
                // connection by neither.
                reply.ok = true;
                if (vs != c.faultyVs)
                    reply.text = added(vs);
                else if (c.reply == Refused)
                    reply.text = QStringLiteral("<error><process><id>9</id><text>Zlý účet</text></process></error>");
                else if (c.reply == Unreadable)
                    reply.text = QStringLiteral("<html/>");
                else if (c.reply == Lost)
                    reply = TBankReply{false, {}, QStringLiteral("Connection closed")};
                else if (c.reply == Slow)
                    reply = TBankReply{false, {}, QStringLiteral("Banka neodpovedala včas."), false, 0, true};
                else
                    reply = TBankReply{false, {}, QStringLiteral("HTTP 504"), true, 504};
                return reply;
            },
            report);
        EXPECT_EQ(result.ok, c.ok) << c.name;
        EXPECT_EQ(store.waiting, c.waiting) << c.name;
        EXPECT_EQ(store.sent, c.sent) << c.name;
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(result.accepted, c.accepted) << c.name;
        // Every order the bank took is told as added, none other.
        EXPECT_EQ(told.size(), c.accepted) << c.name;
        EXPECT_EQ(result.uncertain, c.uncertain) << c.name;
        // The record holds exactly what the bank has or may have.
        EXPECT_EQ(store.record, c.failRecord ? QStringList() : c.sent) << c.name;
        // Nothing is offered to the bank twice.
        EXPECT_EQ(sentToBank.removeDuplicates(), 0) << c.name;
        // The last progress text names the last order tried, out of the 5 there were at the start,
        // though the waiting list shrinks. When the record cannot be written nothing is sent, yet
        // order 1 was already announced, hence the lower bound of 1.
        EXPECT_EQ(progress.last(), offlineSendingText(std::max<int>(1, int(sentToBank.size())), 5)) << c.name;
    }
    EXPECT_EQ(offlineSendingText(3, 12), QStringLiteral("Pridáva sa platba 3/12"));
}

TEST(MassPayment, AnEmptyListOrABrokenConnectionSendsNoMore)
{
    MemoryStore empty;
    QStringList lines;
    int requests = 0;
    // Answers with an error and no text, and counts the calls. Both halves of the test share the
    // counter.
    auto send = [&requests](const TQuery&) {
        ++requests;
        TBankReply reply;
        reply.error = QStringLiteral("Connection closed");
        return reply;
    };
    TOfflineSendProgress report;
    report.line = [&](const QString& l) { lines << l; };
    // An empty list is a failure with a line of its own, found before any request is made.
    TOfflineSendResult result = sendOfflineOrders(empty, send, report);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(lines, QStringList({QStringLiteral("Chyba, nie sú zadané žiadne platby.")}));
    EXPECT_EQ(requests, 0);

    // Without a way to ask the bank's list, a lost reply is one the bank
    // may have: out of the list, and no more is sent.
    MemoryStore store;
    store.waiting = {"1", "2"};
    // The report has no callbacks set, so the sender must manage without a place for its lines and
    // progress as well as without the question about the list.
    result = sendOfflineOrders(store, send, {});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.commError, QStringLiteral("Connection closed"));
    EXPECT_EQ(result.uncertain, 1);
    // One request in total: the second order is not tried once the first has lost its reply.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(store.waiting, QStringList{"2"});
    EXPECT_EQ(store.record, QStringList{"1"});
}

// The same typed order takes two forms: a record kept for later sending, and a query sent at once.
// They differ in how they treat the amount and the due date.
TEST(MassPayment, TheTypedOrderAsAnOfflineRecordAndAsAnOnlineAdd)
{
    TDomesticOrder typed;
    typed.number = QStringLiteral("123");
    typed.bankCode = QStringLiteral("0900");
    // The symbol is kept as typed, with its & and =. Escaping is left to the encoding of the
    // query, so a record that escaped it too would change the symbol.
    typed.vs = QStringLiteral("1&pa=9");
    typed.dueDate = QDate(2027, 1, 15);
    // Empty days are accepted here because the order does not repeat, and the record then holds 0.
    // With repeat set, the same empty text is refused below.
    typed.repeatDays = QString();
    // The amount is read with a space between the thousands and a decimal comma: 1 250,50 becomes
    // 125050 cents.
    TTypedOfflineOrder record = offlineOrderFromTyped(typed, QStringLiteral("1 250,50"));
    ASSERT_TRUE(record.order) << record.refusal.toStdString();
    EXPECT_EQ(amountCents(record.order->Suma), 125050);
    EXPECT_EQ(record.order->OpakDni, 0);
    EXPECT_EQ(record.order->Typ, 0);
    EXPECT_EQ(record.order->DatumValuty, QStringLiteral("15.1.2027"));
    EXPECT_EQ(record.order->VS, QStringLiteral("1&pa=9"));

    // Each row spoils one thing: an amount that is empty, no number or zero, days that are empty
    // or no number on a repeating order, or a missing currency.
    const struct {
        const char* amount;
        bool repeat;
        const char* days;
        const char* currency;
    } refused[] = {{"", false, "0", "EUR"},  {"abc", false, "0", "EUR"}, {"0", false, "0", "EUR"},
                   {"10", true, "", "EUR"},  {"10", true, "x", "EUR"},   {"10", false, "0", ""}};
    for (const auto& r : refused) {
        TDomesticOrder o = typed;
        o.repeat = r.repeat;
        o.repeatDays = QLatin1String(r.days);
        o.currency = QLatin1String(r.currency);
        record = offlineOrderFromTyped(o, QLatin1String(r.amount));
        EXPECT_FALSE(record.order) << r.amount << "/" << r.days << "/" << r.currency;
        // A refusal always comes with words to show, never as a silent missing record.
        EXPECT_FALSE(record.refusal.isEmpty());
    }

    // Gives a marker for a key the query lacks, so that an absent parameter is not mistaken for
    // one sent with an empty value.
    auto value = [](const TQuery& query, const char* key) {
        for (const auto& [k, v] : query)
            if (k == QLatin1String(key))
                return v;
        return QStringLiteral("(none)");
    };
    // The online add takes the amount in cents and writes it with a decimal point, 125050 as
    // 1250.50.
    TQuery query = onlineMassAddQuery(typed, 125050);
    EXPECT_EQ(value(query, "suma"), QStringLiteral("1250.50"));
    EXPECT_EQ(value(query, "typu"), QStringLiteral("0"));
    // An order that is not a future one sends its date empty even though a due date was typed,
    // while the offline record above keeps 15.1.2027.
    EXPECT_EQ(value(query, "datum_valuty"), QString());
    EXPECT_EQ(value(query, "pa"), QStringLiteral("7"));
    typed.future = true;
    // Both choices give pa=1, because the add follows the certification code. The confirmation
    // code would give 9 for choice 2.
    for (int certification : {1, 2}) {
        typed.certification = certification;
        query = onlineMassAddQuery(typed, 100);
        EXPECT_EQ(value(query, "typu"), QStringLiteral("2"));
        EXPECT_EQ(value(query, "datum_valuty"), QStringLiteral("15.1.2027"));
        EXPECT_EQ(value(query, "pa"), QStringLiteral("1"));
    }
}

} // namespace vortel
