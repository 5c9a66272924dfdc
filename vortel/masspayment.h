#pragma once
// A mass payment at the bank's service, without a window: orders are added
// to a batch the service keeps for the login, the batch is listed, confirmed
// once and certified once. Here are the queries of the confirmation and the
// certification, the reading of the four replies, whether a batch is
// pending, and the sending of a list of orders one by one, in which every
// order the bank accepts is handed over at once, so that a later send never
// offers it to the bank again.
#include "vortel/bankclient.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <functional>
#include <optional>

namespace vortel {

// The choices of the certification box: 0 by SMS, 1 with the code
// calculator (EOK), 2 prepared for signing.
// The "pa" code of the confirmation: "7", "1", "9"; anything else "1".
QString massConfirmationCode(int certification);
// The "pa" code of the certification: "7" by SMS, "1" otherwise.
QString massCertificationCode(int certification);

TQuery massConfirmQuery(int certification);
TQuery massCertifyQuery(const QString& code, const QString& clientId, int certification);

// The reply to one added order.
struct TMassAddReply {
    enum Kind { Added, Refused, Unrecognised } kind = Unrecognised;
    // The service's payment result, when the reply carried one.
    QString paymentResult;
    QString error;      // Refused: the service's error text
    QString addedText;  // Added: "Príkaz s ID ..., sumou ... <state>" of the batch's last order
};
TMassAddReply readMassAddReply(QStringView reply);

// One row of the mass-payment grid: the seven cell texts, lines joined by "#".
using TMassPaymentRow = std::array<QString, 7>;

struct TMassPaymentList {
    enum Kind { Listed, Refused, Unrecognised } kind = Unrecognised;
    QString error;  // Refused
    QList<TMassPaymentRow> rows;
    bool whole = true;  // false when an item of the list was cut off
};
TMassPaymentList readMassPaymentList(QStringView reply);
TMassPaymentRow massPaymentRow(QStringView item);

// The data of the code calculator the bank sends with a confirmation.
struct TMassEokInfo {
    QString fromAccount, toAccount, specSymb, amount, operationCode, id;
};

struct TMassConfirmReply {
    // Confirmed needs "reply-masspayment-conf" or "reply-masspayment-cnf":
    // any other reply is no confirmation.
    enum Kind { Confirmed, Refused, Unrecognised } kind = Unrecognised;
    QString result;  // the payment result of "reply-masspayment-conf", when any
    bool hasEokInfo = false;
    TMassEokInfo eok;
    QString error;
};
TMassConfirmReply readMassConfirmReply(QStringView reply);

struct TMassCertifyReply {
    enum Kind { Certified, Refused, Unrecognised } kind = Unrecognised;
    QString text;  // Certified: the service's text
    QString error;
};
TMassCertifyReply readMassCertifyReply(QStringView reply);

// Whether a batch is open at the bank: from a good initialisation until a
// good confirmation. An initialisation that failed leaves none; a failed add,
// list or confirmation leaves it as it was. The batch lives in the login at
// the bank: a logout and a new login end it.
class TMassPaymentState {
public:
    bool pending() const { return pending_; }
    // How many orders of offline lists the bank accepted into the open batch.
    int offlineOrdersAccepted() const { return offlineAccepted_; }
    // How many orders the open batch holds, typed or of lists, while that
    // count is known to be the bank's: after an add whose outcome stayed
    // unknown only the bank's list of the batch can say.
    std::optional<int> knownOrders() const
    {
        return countKnown_ ? std::optional<int>(ordersAccepted_) : std::nullopt;
    }
    // The open batch holds orders the bank accepted: leaving it unsigned
    // loses them (a batch opened but refused every order loses nothing).
    bool holdsOrders() const { return pending_ && ordersAccepted_ > 0; }
    // Orders of offline lists in a batch the bank confirmed and that waits
    // for its certification code.
    int offlineOrdersAwaitingCertification() const { return offlineAwaitingCertification_; }

    void initialised(bool ok);
    void offlineOrderAccepted();
    // An order typed on the payment page was added to the open batch.
    void orderAdded() { ++ordersAccepted_; }
    // An add went unanswered and the bank's list could not settle it: the
    // order is counted as the batch's, the count is no longer the bank's.
    void outcomeUnknown() { countKnown_ = false; }
    // The bank's whole list of the open batch holds this many orders.
    void listedAtBank(int orders);
    void confirmed(const TMassConfirmReply& reply);
    // The batch is the bank's: nothing of it waits any more (also after a
    // confirmation whose reply was lost).
    void certified() { newLogin(); }
    void newLogin();
    void loggedOut() { newLogin(); }
    // Another account was chosen while the open batch held nothing: it is
    // left, and the next order begins a batch of its own.
    void abandoned() { newLogin(); }

private:
    bool pending_ = false;
    int offlineAccepted_ = 0;
    int ordersAccepted_ = 0;
    bool countKnown_ = true;
    int offlineAwaitingCertification_ = 0;
};

// The question asked before a list is sent into a batch that is already
// open (after a send that stopped, or after orders added one by one).
// `countKnown` false: a reply was lost and the bank may hold fewer.
QString massResendWarning(int offlineOrdersAccepted, bool countKnown);
// Asked before a logout ends a batch that holds orders. `mayBeDone`: its
// confirmation or certification went unanswered, so the bank may have
// carried it out; the question then says so and where to look, never that
// it was not signed.
QString logoutWithOpenBatchQuestion(bool mayBeDone);
// Asked before the banking window closes while the batch's confirmation or
// (`certification`) its certification is unanswered: no reply came, or
// (`unreadable`) one that cannot be read. The batch may have been carried
// out: the question says so and where to look. Enter keeps the window.
QString closeWithUnansweredBatchQuestion(bool certification, bool unreadable);
// Why the mass-payment page can neither list nor confirm anything: no batch
// is open at the bank, and how one is opened.
QString noOpenBatchText();
// Told when the reply to a confirmation was lost and the bank's list shows
// the batch still open with `waiting` orders: the bank may be working on the
// confirmation still. `error` says how the reply was lost; empty, that it
// came in a form the program cannot read.
QString lostConfirmationOpenText(int waiting, const QString& error);
// Told when the bank refused a confirmation sent again after one whose reply
// was lost (an empty batch, one confirmed already): the first may have gone
// through. `bySms`: the code of its SMS may certify it.
QString refusedConfirmationAfterLostReplyText(const QString& refusal, bool bySms);
// Told when the reply to a confirmation was lost and the bank's list does
// not show the batch still open: the bank may have taken it. `bySms`: the
// code the bank sends by SMS may certify it. `error` says how it was lost;
// empty, that it came in a form the program cannot read.
QString lostConfirmationText(bool bySms, const QString& error);
// Told instead of confirming again after a confirmation whose reply was
// lost, when the bank's list does not show the batch still open. `bySms`:
// the code of its SMS may certify it.
QString batchMayBeConfirmedText(bool bySms);
// Told when the reply to an order added to the batch was lost and the
// bank's list of the batch did not show it there: `listRead` false when
// the list could not be read, true when it was read without the order while
// the bank may still have been at work on it.
QString lostAddUnknownText(bool listRead);
// Told when the bank answered an added order with a reply the program
// cannot read: the bank may have taken it.
QString unreadableAddReplyText();

// Where the orders of a list wait while they are sent.
class TOfflineSendStore {
public:
    virtual ~TOfflineSendStore() = default;
    // How many orders wait.
    virtual int count() const = 0;
    // The query of the first waiting order (without "pa").
    virtual TQuery firstQuery() const = 0;
    // The first waiting order is about to go to the bank: it is written down
    // as one the bank may hold, before the request leaves. False, with what
    // went wrong for the user, when that could not be written: the order is
    // then not sent.
    virtual bool recordFirst(QString* problem) = 0;
    // The bank has the first waiting order (or may have it, and nothing can
    // show otherwise): it leaves the waiting orders. False, with what went
    // wrong, when the list could not be rewritten: the order is still waiting
    // there, and recorded as the bank's.
    virtual bool handOverFirst(QString* problem) = 0;
    // The bank refused the first waiting order or never got it: it stays
    // waiting and is no longer written down as the bank's. False, with what
    // went wrong for the user, when something of that could not be written:
    // the order is then still written down as one the bank may hold, or
    // (the problem says which) it stays waiting while a file beside the
    // list still names it as handed over.
    virtual bool withdrawFirst(QString* problem) = 0;
    // Said before handOverFirst when the reply could not show whether the
    // bank took the order.
    virtual void firstMayBeTaken() {}
};

// What the bank's list of the open batch says of an order whose reply was
// lost: it is there, it is not, or the list could not show it. An order
// not there is not taken only where the bank was done with the request
// (TBankReply::bankMayStillWork): a bank still at work adds it after its
// list was read.
enum class TLostAddOutcome { Added, NotAdded, Unknown };

// How a send of a list ended.
struct TOfflineSendResult {
    bool ok = false;
    int accepted = 0;      // orders the bank took in this send, each told through `added`
    // 1 when the reply to the last order sent was lost and nothing showed
    // whether the bank has it: it left the list as if the bank had it.
    int uncertain = 0;
    QString commError;     // the request failed (without any query)
};

struct TOfflineSendProgress {
    // Before each order: its number (from 1) and the count.
    std::function<void(int number, int count)> sending;
    // A line for the message box of the progress view.
    std::function<void(const QString& line)> line;
    // The bank took an order: the text of the order added.
    std::function<void(const QString& text)> added;
    // The reply to an order was lost or unreadable: what the bank's list
    // of the batch shows (Unknown when there is no way to ask).
    std::function<TLostAddOutcome()> lostReply;
};

// Sends the waiting orders one by one ("pa" = 1) and stops at the first
// that is refused or unanswered; each order is recorded before it is sent
// and handed over before the next is sent. An order that cannot be
// recorded is not sent; one whose hand-over or refusal could not be written
// is told, and the send stops there. An empty list sends nothing.
TOfflineSendResult sendOfflineOrders(TOfflineSendStore& store,
                                     const std::function<TBankReply(const TQuery&)>& send,
                                     const TOfflineSendProgress& progress);

// The texts the send writes.
QString offlineSendingText(int number, int count);
extern const char* const kNoOrdersText;
extern const char* const kSendStoppedText;

} // namespace vortel
