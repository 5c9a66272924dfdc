#pragma once
// A stand-in of the bank's internet-banking service on the HTTPS stand-in:
// it answers the login (with a password or with a code of the client's code
// calculator), account list, account choice, turnover query and logout of
// the banking library with the service's XML replies, keeps the
// login in a cookie as the service does, lists the account's orders and
// signs or cancels one after its certification, and refuses every request but the
// index and the login without it. A test changes what it knows (accounts,
// turnovers, login) or overrides one path with a scripted reply:
//
//   TBankStandIn bank;
//   ASSERT_TRUE(bank.start());
//   bank.setAccounts(TBankStandIn::sampleAccounts());
//   bank.server().setReply("/ebanking/accto/ibxtofilter.xml",
//                          TScriptedReply::text(TBankStandIn::errorReply("process", "7", "Chyba")));
//   vortel::TBankEndpoint endpoint{bank.address(), {certs.caCertificate()}};
//
// Run by hand: build/bin/ypx_bank_standin.
#include "testsupport/bank/standinpayments.h"
#include "testsupport/https/httpsstandin.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

struct TStandInTurnover {
    QString counterPrefix, counterAccount, counterBank;
    QString statement;
    QString amount;  // as the bank writes it: "1234.50", "-12.30"
    QString vs, ks, ss;
    QString maturityDate;  // "14.12.2026"
    QString message1, message2;
    QString type = QStringLiteral("0");
    QString transDate;            // empty: the maturity date
    QString description, note;
    QString storno = QStringLiteral("0");
    QString currency = QStringLiteral("EUR");
};

struct TStandInSignature {
    QString date, name, surname;
};

// An order the bank holds for an account (the orders page lists them).
// States 101 and 115 wait to be signed; a signed order becomes 104, a
// cancelled one 102.
struct TStandInEbOrder {
    QString id, sumId, item;
    QString type = QStringLiteral("101"), status = QStringLiteral("115"), processType = QStringLiteral("105");
    QString maturityDate, transDate;  // "14.12.2026"
    QString amount, currency = QStringLiteral("EUR");
    QString counterPrefix, counterAccount, counterBank, counterName;
    QString repeatDay, sign = QStringLiteral("0");
    QString note, vs, ss, ks;
    QList<TStandInSignature> signatures;
};

struct TStandInAccount {
    QString id, type = QStringLiteral("1"), name, prefix, number, currency = QStringLiteral("EUR");
    QString balance, disponible, minBalance;
    QString iban, date, lastTurnover;
    QList<TStandInTurnover> turnovers;
    QList<TStandInEbOrder> orders;
};

class TBankStandIn {
public:
    TBankStandIn();
    ~TBankStandIn();

    // With the shared test certificates unless an identity is given.
    bool start(quint16 port = 0);
    bool start(const TServerIdentity& identity, quint16 port = 0);
    QString address() const { return m_server.baseAddress(); }
    THttpsStandIn& server() { return m_server; }

    // The client ID and password it accepts (default "12345678" / "heslo").
    void setLogin(const QString& userId, const QString& password);
    // The code of the code calculator it accepts with the client ID (tap 1;
    // default "246810").
    void setEokCode(const QString& code);
    // The client's name the login reply gives (default "Ing." "Ján" "Novák").
    void setClientName(const QString& title, const QString& name, const QString& surname);
    // Whether a login is open now (a logout ends it).
    bool loggedIn() const;
    void setAccounts(const QList<TStandInAccount>& accounts);
    // The code the certification of a signing or a cancellation takes
    // (default "AB12CD").
    void setCertificationCode(const QString& code);
    // The IDs of the orders whose signing or cancelling the stand-in
    // confirmed, in order: it confirms only the order it prepared last, for
    // the operation prepared, with the certification code and the client ID.
    QStringList signedOrders() const;
    QStringList cancelledOrders() const;
    // The payment orders it received, in order, and the two certification
    // codes it accepts (an SMS code and a code of the code calculator).
    QList<TStandInPayment> payments() const;
    void setCertificationCodes(const QString& sms, const QString& eok);
    // Two accounts of an association with a few turnovers each.
    static QList<TStandInAccount> sampleAccounts();

    // Each of these faults strikes the next request to that path once
    // `after` more requests to it went through as usual.
    //
    // The request is carried out as usual, but its reply is lost: the
    // connection closes without one (lost on its way back).
    void loseNextReplyTo(const QString& path, int after = 0);
    // The request is carried out, and its reply never comes: the
    // connection stays open (the program is killed meanwhile).
    void holdNextReplyTo(const QString& path, int after = 0);
    // The request is not carried out: the connection is cut before the
    // service sees it.
    void cutNextConnectionTo(const QString& path, int after = 0);
    // The request is not carried out but refused with the service's error
    // reply ("[ID: 299] " and the text).
    void refuseNextRequestTo(const QString& path, const QString& text, int after = 0);
    // The request is carried out, and a gateway before the service answers
    // with that HTTP error status instead of its reply (502 Bad Gateway,
    // 504 Gateway Timeout).
    void gatewayErrorOnNextReplyTo(const QString& path, int status = 502, int after = 0);
    // The request is carried out, and answered (HTTP 200) with a page that
    // is no reply of the service.
    void garbleNextReplyTo(const QString& path, int after = 0);
    // The service is slow with the request: no reply comes (the program's
    // wait runs out), and the request is carried out only once the service
    // has answered `meanwhile` requests to other paths (the program's looks
    // at what it did, which therefore still show it undone).
    void workSlowlyOnNextRequestTo(const QString& path, int meanwhile = 1, int after = 0);

    // A further part of the service (payments, for instance): asked, on the
    // server's thread, for every request of a logged-in client before the
    // paths above; it answers or passes (nullopt).
    using TService = std::function<std::optional<TScriptedReply>(const TRecordedRequest&)>;
    void addService(TService service);

    // The service's replies, UTF-8.
    static QByteArray okReply();
    static QByteArray errorReply(const QString& kind, const QString& id, const QString& text);
    static QByteArray accountListReply(const QList<TStandInAccount>& accounts);
    static QByteArray turnoverReply(const QList<TStandInTurnover>& turnovers);
    static QByteArray loginReply(const QString& title, const QString& name, const QString& surname);
    static QByteArray logoutReply();
    static QByteArray orderListReply(const QList<TStandInEbOrder>& orders);

private:
    struct State;
    std::shared_ptr<State> m_state;
    THttpsStandIn m_server;
};
