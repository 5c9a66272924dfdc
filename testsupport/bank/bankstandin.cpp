/*
 * Plays an electronic banking server for tests: it answers requests with small XML pages and keeps
 * the session, the selected account, the orders and the payments between them. The constructor's
 * handler takes a request through the faults that stop it, then through State::answer, then
 * through the faults that spoil a finished reply. A client logs in and selects an account before
 * it asks for turnovers or lists orders, and an order is prepared before it is signed or
 * cancelled. The setters, the getters and the handler share one State, guarded by its mutex.
 */
#include "testsupport/bank/bankstandin.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {

// Declares UTF-8, which toUtf8() in element() and the accented literals below have to match.
const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
const QByteArray kCookie = "IBXSESSION";

// Writes the text unescaped, so a value must hold no '<' or '&' if the reply is to stay
// well-formed. Starting from a QByteArray makes the first + a concatenation and not pointer
// arithmetic.
QByteArray element(const char* name, const QString& text)
{
    return QByteArray("<") + name + '>' + text.toUtf8() + "</" + name + '>';
}

// Reads day, month, year with exactly one non-digit between them: "1.9.2016" gives 1 September
// 2016, while "1. 9. 2016" does not match because of the spaces. Both a text that does not match
// and an impossible day such as 31.2. come back as an invalid QDate, which the turnover filter
// answers with an error.
QDate queryDate(const QString& text)
{
    static const QRegularExpression date(QStringLiteral("^(\\d{1,2})\\D(\\d{1,2})\\D(\\d{4})$"));
    const QRegularExpressionMatch m = date.match(text);
    return m.hasMatch() ? QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()) : QDate();
}

} // namespace

struct TBankStandIn::State {
    // Not recursive: answer() locks it itself and must be called without it, while strikes(),
    // findOrder() and answerOrders() count on the caller holding it.
    QMutex mutex;
    QString userId = QStringLiteral("12345678");
    QString password = QStringLiteral("heslo");
    // Accepted at the login in place of the password. The codes that certify payments are kept
    // apart, in `payments`.
    QString eokCode = QStringLiteral("246810");
    QString title = QStringLiteral("Ing."), name = QStringLiteral("Ján"), surname = QStringLiteral("Novák");
    QList<TStandInAccount> accounts;
    // Certifies the signing or cancelling of a prepared order, together with the user's id.
    QString certificationCode = QStringLiteral("AB12CD");
    QStringList signedOrders, cancelledOrders;
    // The order and operation prepared last, waiting for the certification.
    QString preparedOrder, preparedOperation;
    QByteArray session;  // the cookie value of the login, empty when logged out
    // Numbers the logins, so that a new login gets another cookie value: s1, then s2.
    int sessions = 0;
    // Index into `accounts`, -1 while none is selected. It is set by the account request and is
    // left as it is by a logout.
    int selected = -1;
    QList<TService> services;
    // Faults armed for a path: each strikes once `skip` requests to it
    // went through.
    struct Armed {
        // `text` carries what the kind of fault needs: the refusal's words, the HTTP status or the
        // number of answers to wait for, the last two as decimal digits. The other kinds leave it
        // empty.
        QString path;
        int skip = 0;
        QString text;
    };
    QList<Armed> lostReplies;     // the reply never comes back
    QList<Armed> heldReplies;     // ... and the connection stays open meanwhile
    QList<Armed> cutConnections;  // the request is not carried out
    QList<Armed> refusals;        // ... but refused, with the text
    QList<Armed> gatewayErrors;   // carried out, answered with the status in `text`
    QList<Armed> garbledReplies;  // carried out, answered (200) with a page that is no reply
    QList<Armed> slowRequests;    // carried out after `text` answers to other paths
    // There is one slot, so a second slow request takes the place of one that still waits, and the
    // first is then not carried out.
    std::optional<TRecordedRequest> workingOn;  // a slow request not yet carried out
    int answersBeforeDone = 0;                  // ... and how many answers it waits for still

    // The armed fault of `faults` that strikes this request, counting the
    // request against the others of its path.
    static std::optional<Armed> strikes(QList<Armed>& faults, const QString& path)
    {
        // At most one fault of a list strikes a request, but the loop runs on so that the later
        // ones of the same path count it too. Armed with skips 0 and 1, the first strikes the
        // first request while the second drops from 1 to 0, and so strikes the second request.
        std::optional<Armed> struck;
        for (qsizetype i = 0; i < faults.size(); ++i) {
            if (faults[i].path != path)
                continue;
            // The old value is compared and then lowered: skip 2 lets two requests through (2, 1)
            // and strikes at the third (0).
            if (faults[i].skip-- == 0 && !struck) {
                struck = faults.takeAt(i);
                // takeAt() moved the next fault into this slot; stepping back keeps it from being
                // passed over uncounted.
                --i;
            }
        }
        return struck;
    }

    // The pointer leads into `accounts`, so it holds only while the mutex is held and the list is
    // unchanged.
    TStandInEbOrder* findOrder(const QString& id);
    std::optional<TScriptedReply> answerOrders(const TRecordedRequest& request);
    TStandInPayments payments;

    // Carries a request out and makes its reply; nullopt means that nothing here knows the path.
    // The order of the tests matters: the index page and the login come before the session check,
    // everything after it needs the cookie. The mutex is held to the end, also while a service or
    // `payments` answers.
    std::optional<TScriptedReply> answer(const TRecordedRequest& request)
    {
        QMutexLocker lock(&mutex);
        const QString path = request.path;
        // Answered without a session, since a client may ask for it before it has logged in.
        if (path == QLatin1String("/ebanking/ibxindex.xml"))
            return TScriptedReply::text(okReply());
        if (path == QLatin1String("/ebanking/login/ibxlogin.xml")) {
            const QString tap = request.queryValue(QStringLiteral("tap"));
            // The way of logging in is told by `tap`, and the field of the other way must be
            // empty: a request with tap 2, the right password and also a code is refused.
            const bool byPassword = tap == QLatin1String("2") && request.queryValue(QStringLiteral("pwd")) == password
                                 && request.queryValue(QStringLiteral("autc")).isEmpty();
            const bool byCode = tap == QLatin1String("1") && request.queryValue(QStringLiteral("autc")) == eokCode
                             && request.queryValue(QStringLiteral("pwd")).isEmpty();
            // A failed login returns before `session` is touched, so a session already open stays
            // open.
            if (request.queryValue(QStringLiteral("user_id")) != userId || !(byPassword || byCode))
                return TScriptedReply::text(errorReply(QStringLiteral("process"), QStringLiteral("101"),
                                                       QStringLiteral("Nesprávne prihlasovacie údaje")));
            // Replaces the value of an earlier login: once s2 is given out, a request still
            // carrying s1 is answered as not logged in.
            session = "s" + QByteArray::number(++sessions);
            TScriptedReply reply = TScriptedReply::text(loginReply(title, name, surname));
            reply.headers.append({"Set-Cookie", kCookie + '=' + session + "; Path=/; Secure; HttpOnly"});
            return reply;
        }
        if (!path.startsWith(QLatin1String("/ebanking/")))
            return std::nullopt;
        // The empty session is tested first, because after a logout the text searched for would be
        // just the name and '='. The header is searched rather than compared, so other cookies may
        // stand beside this one.
        if (session.isEmpty() || !request.header("cookie").contains(kCookie + '=' + session))
            return TScriptedReply::text(errorReply(QStringLiteral("process"), QStringLiteral("100"),
                                                   QStringLiteral("Nie ste prihlásený")));
        for (const TService& service : services)
            if (std::optional<TScriptedReply> reply = service(request))
                return reply;
        if (path == QLatin1String("/ebanking/accounts/ibxaccounts.xml"))
            return TScriptedReply::text(accountListReply(accounts));
        if (path == QLatin1String("/ebanking/accinfo/ibxaccinfo.xml")) {
            // Cleared before the search, so a request for an unknown account leaves none selected
            // instead of the previous one.
            selected = -1;
            // Id and number must both match the same account.
            for (int i = 0; i < accounts.size(); ++i)
                if (accounts[i].id == request.queryValue(QStringLiteral("uid"))
                    && accounts[i].number == request.queryValue(QStringLiteral("ucis")))
                    selected = i;
            if (selected < 0)
                return TScriptedReply::text(errorReply(QStringLiteral("process"), QStringLiteral("102"),
                                                       QStringLiteral("Neznámy účet")));
            return TScriptedReply::text(okReply());
        }
        if (path == QLatin1String("/ebanking/accto/ibxtofilter.xml")) {
            if (selected < 0)
                return TScriptedReply::text(errorReply(QStringLiteral("process"), QStringLiteral("103"),
                                                       QStringLiteral("Nie je vybraný účet")));
            const QDate from = queryDate(request.queryValue(QStringLiteral("no_f_no_od")));
            const QDate to = queryDate(request.queryValue(QStringLiteral("no_f_no_do")));
            // An error of the kind "checker", unlike the "process" errors around it, with the name
            // of the field at fault as its text.
            if (!from.isValid() || !to.isValid())
                return TScriptedReply::text(errorReply(QStringLiteral("checker"), QStringLiteral("17"),
                                                       QStringLiteral("Dátum")));
            const bool credits = request.queryValue(QStringLiteral("no_c_kreditne")) == QLatin1String("1");
            const bool debits = request.queryValue(QStringLiteral("no_c_debetne")) == QLatin1String("1");
            QList<TStandInTurnover> chosen;
            // Both ends of the period count. The sign of the amount's text decides the side:
            // "-120.00" is a debit, anything without a leading minus a credit. With the sample
            // data, a period from two days ago until today and credits alone gives the one
            // turnover of 62.30; with debits as well it also gives the -120.00 of yesterday. With
            // neither flag set the list is empty.
            for (const TStandInTurnover& t : accounts[selected].turnovers) {
                const QDate day = QDate::fromString(t.maturityDate, QStringLiteral("d.M.yyyy"));
                const bool credit = !t.amount.startsWith(QLatin1Char('-'));
                if (day >= from && day <= to && (credit ? credits : debits))
                    chosen.append(t);
            }
            return TScriptedReply::text(turnoverReply(chosen));
        }
        // Paths under this prefix end here: one that answerOrders() does not know gives nullopt
        // and is not offered to `payments`.
        if (path.startsWith(QLatin1String("/ebanking/acctbpay/")))
            return answerOrders(request);
        // The paying account as prefix-number, "000000-1234567890" for the first sample account,
        // or empty while none is selected.
        const QString from = selected >= 0 ? accounts[selected].prefix + QLatin1Char('-') + accounts[selected].number
                                           : QString();
        if (auto reply = payments.answer(request, from, userId))
            return reply;
        if (path == QLatin1String("/ebanking/logout/ibxlogoutyes.xml")) {
            // Ends the session and nothing else; the selected account and a prepared order stay.
            session.clear();
            return TScriptedReply::text(logoutReply());
        }
        return std::nullopt;
    }
};

// Searches the orders of all accounts, not just the selected one, and gives a pointer that can be
// written through, which the signing uses to change the status. An empty id finds nothing, so a
// request without trans_id cannot hit an order that has no id.
TStandInEbOrder* TBankStandIn::State::findOrder(const QString& id)
{
    for (TStandInAccount& account : accounts)
        for (TStandInEbOrder& order : account.orders)
            if (!id.isEmpty() && order.id == id)
                return &order;
    return nullptr;
}

// Answers the order requests: listing, signatures, preparing and certifying. It runs under the
// lock taken by answer(). Only the listing needs a selected account; the others find their order
// by its id.
std::optional<TScriptedReply> TBankStandIn::State::answerOrders(const TRecordedRequest& request)
{
    const QString path = request.path;
    auto refuse = [](const char* id, const QString& text) {
        return TScriptedReply::text(errorReply(QStringLiteral("process"), QLatin1String(id), text));
    };
    if (path == QLatin1String("/ebanking/acctbpay/ibxtbpfilter.xml")) {
        if (selected < 0)
            return refuse("103", QStringLiteral("Nie je vybraný účet"));
        // An empty filter lets every value through; with both given, an order must match both.
        const QString status = request.queryValue(QStringLiteral("tbp_s_status"));
        const QString type = request.queryValue(QStringLiteral("tbp_s_type"));
        QList<TStandInEbOrder> chosen;
        for (const TStandInEbOrder& order : accounts[selected].orders)
            if ((status.isEmpty() || order.status == status) && (type.isEmpty() || order.type == type))
                chosen.append(order);
        return TScriptedReply::text(orderListReply(chosen));
    }
    if (path == QLatin1String("/ebanking/acctbpay/ibxlistsign.xml")) {
        const TStandInEbOrder* order = findOrder(request.queryValue(QStringLiteral("trans_id")));
        if (!order)
            return refuse("201", QStringLiteral("Neznámy príkaz"));
        QByteArray out = kHead + "<result><sign-info><signs>";
        for (const TStandInSignature& s : order->signatures)
            out += "<sign-detail>" + element("date", s.date) + element("name", s.name)
                 + element("surname", s.surname) + "</sign-detail>";
        return TScriptedReply::text(out + "</signs></sign-info></result>");
    }
    if (path == QLatin1String("/ebanking/acctbpay/ibxpreparetbpsign.xml")) {
        // Cleared before anything is checked, so a refused preparation also withdraws the one
        // before it, and certifying that one then fails with 204.
        preparedOrder.clear();
        const TStandInEbOrder* order = findOrder(request.queryValue(QStringLiteral("trans_id")));
        const QString operation = request.queryValue(QStringLiteral("typ_operacie"));
        // The id alone is not enough: the item and the type sent must be those of the order, as
        // the listing gave them.
        if (!order || order->item != request.queryValue(QStringLiteral("item"))
            || order->type != request.queryValue(QStringLiteral("typ_prikazu")))
            return refuse("201", QStringLiteral("Neznámy príkaz"));
        // Only these two statuses can be signed or cancelled. Certifying sets 104 or 102, so an
        // order once dealt with is refused here.
        if (order->status != QLatin1String("101") && order->status != QLatin1String("115"))
            return refuse("202", QStringLiteral("Príkaz nečaká na podpis"));
        if (operation != QLatin1String("1") && operation != QLatin1String("2"))
            return refuse("203", QStringLiteral("Neznáma operácia"));
        // Remembered for the certifying request, which must name the same order and the same
        // operation.
        preparedOrder = order->id;
        preparedOperation = operation;
        const QByteArray eok = "<eok-info>" + element("id", QStringLiteral("OP") + order->id)
                             + element("from-account", accounts[selected < 0 ? 0 : selected].number)
                             + element("to-account", order->counterAccount) + element("spec-symb", order->ss)
                             + element("amount", order->amount) + element("operation-code", operation + order->id)
                             + element("serial-number", QStringLiteral("EOK-004217"))
                             + element("login-name", userId) + "</eok-info>";
        return TScriptedReply::text(kHead + "<result><reply-payment>" + eok + "</reply-payment></result>");
    }
    if (path == QLatin1String("/ebanking/acctbpay/ibxtbpsign.xml")) {
        const QString id = request.queryValue(QStringLiteral("trans_id"));
        const QString operation = request.queryValue(QStringLiteral("typ_operacie"));
        TStandInEbOrder* order = findOrder(id);
        // Because `preparedOrder` is emptied after use, sending the same certification twice gives
        // 204 the second time. An order prepared for signing (1) cannot be cancelled (2) with that
        // preparation either.
        if (!order || id != preparedOrder || operation != preparedOperation)
            return refuse("204", QStringLiteral("Operácia nebola pripravená"));
        // A wrong code leaves the preparation in place, so the client can try again without
        // preparing anew.
        if (request.queryValue(QStringLiteral("sign_1")) != certificationCode
            || request.queryValue(QStringLiteral("eok_1")) != userId)
            return refuse("205", QStringLiteral("Nesprávny certifikačný kód"));
        preparedOrder.clear();
        // Operation 1 signs, and 2, the only other value a preparation lets through, cancels.
        // Signing order 5001 takes it from 115 to 104, sets its sign to 1 and adds "5001" to
        // signedOrders; its list of signatures is not extended.
        const bool sign = operation == QLatin1String("1");
        order->status = sign ? QStringLiteral("104") : QStringLiteral("102");
        if (sign) {
            order->sign = QStringLiteral("1");
            signedOrders.append(id);
        } else {
            cancelledOrders.append(id);
        }
        return TScriptedReply::text(kHead + "<result><reply-payment-conf>" + element("payment-result", id)
                                    + element("text", sign ? QStringLiteral("Príkaz bol podpísaný.")
                                                           : QStringLiteral("Príkaz bol zrušený."))
                                    + "</reply-payment-conf></result>");
    }
    return std::nullopt;
}

// Installs the handler that every request passes through. It captures the state and not `this`, so
// it does not depend on the address or the lifetime of the TBankStandIn.
TBankStandIn::TBankStandIn()
    : m_state(std::make_shared<State>())
{
    std::shared_ptr<State> state = m_state;
    m_server.setHandler([state](const TRecordedRequest& request) -> std::optional<TScriptedReply> {
        std::optional<TRecordedRequest> finished;
        {
            // These faults strike before the request is carried out, so the state stays as it was.
            // The first one to strike ends the turn, and the lists after it do not count the
            // request: with a cut and a refusal both armed for the next request to a path, the
            // first request is cut and the second refused.
            QMutexLocker lock(&state->mutex);
            if (State::strikes(state->cutConnections, request.path))
                return TScriptedReply::dropped();
            if (const auto refusal = State::strikes(state->refusals, request.path))
                return TScriptedReply::text(errorReply(QStringLiteral("process"), QStringLiteral("299"), refusal->text));
            if (const auto slow = State::strikes(state->slowRequests, request.path)) {
                // Kept for later, while the client is left without an answer for now.
                state->workingOn = request;
                state->answersBeforeDone = slow->text.toInt();
                return TScriptedReply::silent();
            }
            // Counts requests to other paths that got past the faults above. With 2 to wait for,
            // the first lowers the count to 1 and the second to 0, which releases the slow
            // request; 0 acts like 1. The exchange empties the slot, so it is carried out once.
            if (state->workingOn && state->workingOn->path != request.path && --state->answersBeforeDone <= 0)
                finished = std::exchange(state->workingOn, std::nullopt);
        }
        // Called after the block has given the lock back, since answer() takes it itself. A
        // released slow request meets the state this answer leaves behind: if this one was the
        // logout, the slow one finds no session and changes nothing. Its own reply is thrown away.
        std::optional<TScriptedReply> reply = state->answer(request);
        // Done with the slow one only after this answer was made.
        if (finished)
            state->answer(*finished);
        QMutexLocker lock(&state->mutex);
        // From here on the request has been carried out and just the reply is spoiled: an order
        // whose signing reply is lost is signed all the same. Testing `reply` first keeps a
        // request that nobody answered from using up a fault.
        if (reply && State::strikes(state->lostReplies, request.path))
            return TScriptedReply::dropped();
        if (reply && State::strikes(state->heldReplies, request.path))
            return TScriptedReply::silent();
        if (reply)
            if (const auto gateway = State::strikes(state->gatewayErrors, request.path))
                return TScriptedReply::withStatus(gateway->text.toInt(), "<html><body>Gateway error</body></html>");
        if (reply && State::strikes(state->garbledReplies, request.path))
            return TScriptedReply::text(QByteArrayLiteral("<html><body>Služba je dočasne nedostupná</body></html>"));
        return reply;
    });
}

TBankStandIn::~TBankStandIn() = default;

// Serves with the shared test certificate for the local server; the other overload takes an
// identity of the test's choice.
bool TBankStandIn::start(quint16 port)
{
    return start(TTestCertificates::shared().localServer(), port);
}

bool TBankStandIn::start(const TServerIdentity& identity, quint16 port)
{
    return m_server.start(identity, port);
}

// Holds for the next login and leaves an open session alone. The user's id is also compared when
// an order is certified, so changing it during a session changes what is accepted there.
void TBankStandIn::setLogin(const QString& userId, const QString& password)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->userId = userId;
    m_state->password = password;
}

// Sets the code for the login, not the one that setCertificationCodes() sets for payments.
void TBankStandIn::setEokCode(const QString& code)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->eokCode = code;
}

void TBankStandIn::setClientName(const QString& title, const QString& name, const QString& surname)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->title = title;
    m_state->name = name;
    m_state->surname = surname;
}

// Sets the code for signing and cancelling orders; payments have their own two.
void TBankStandIn::setCertificationCode(const QString& code)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->certificationCode = code;
}

// Ids in the order they were signed, copied under the lock, so the list returned does not grow
// with later requests.
QStringList TBankStandIn::signedOrders() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->signedOrders;
}

QStringList TBankStandIn::cancelledOrders() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->cancelledOrders;
}

// True from a successful login until the logout request is carried out, even if the reply to
// either got lost on the way.
bool TBankStandIn::loggedIn() const
{
    QMutexLocker lock(&m_state->mutex);
    return !m_state->session.isEmpty();
}

QList<TStandInPayment> TBankStandIn::payments() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->payments.payments;
}

// Sets the codes that `payments` checks.
void TBankStandIn::setCertificationCodes(const QString& sms, const QString& eok)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->payments.smsCode = sms;
    m_state->payments.eokCode = eok;
}

// Replaces the orders as well, along with any status changed by signing. The selection is an index
// and is not reset, so set the accounts before the client selects one.
void TBankStandIn::setAccounts(const QList<TStandInAccount>& accounts)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->accounts = accounts;
}

// `after` is the number of answered requests to the path that still go through: 0 strikes the next
// one, 1 the one after it. The request itself is carried out.
void TBankStandIn::loseNextReplyTo(const QString& path, int after)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->lostReplies.append({path, after, {}});
}

void TBankStandIn::holdNextReplyTo(const QString& path, int after)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->heldReplies.append({path, after, {}});
}

// In contrast to a lost reply, the request has no effect on the bank, though the client sees a
// dropped connection in both cases.
void TBankStandIn::cutNextConnectionTo(const QString& path, int after)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->cutConnections.append({path, after, {}});
}

// The words come back as process error 299, even for a client that is not logged in, since the
// refusal comes before the session check.
void TBankStandIn::refuseNextRequestTo(const QString& path, const QString& text, int after)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->refusals.append({path, after, text});
}

// The request is carried out first; the client gets the status and an HTML page in place of its
// XML.
void TBankStandIn::gatewayErrorOnNextReplyTo(const QString& path, int status, int after)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->gatewayErrors.append({path, after, QString::number(status)});
}

void TBankStandIn::garbleNextReplyTo(const QString& path, int after)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->garbledReplies.append({path, after, QString()});
}

// `meanwhile` is how many requests to other paths are answered before this one takes effect.
// Further requests to the same path do not count.
void TBankStandIn::workSlowlyOnNextRequestTo(const QString& path, int meanwhile, int after)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->slowRequests.append({path, after, QString::number(meanwhile)});
}

// Services are asked in the order they were added.
void TBankStandIn::addService(TService service)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->services.append(std::move(service));
}

// Two accounts with turnovers and orders dated relative to the machine's current day, so that a
// filter over the last days finds them whenever the tests run. Expected dates have to be reckoned
// from the same day.
QList<TStandInAccount> TBankStandIn::sampleAccounts()
{
    TStandInAccount current;
    current.id = QStringLiteral("1001");
    current.name = QStringLiteral("Bežný účet SVB Žilina");
    current.prefix = QStringLiteral("000000");
    current.number = QStringLiteral("1234567890");
    current.balance = QStringLiteral("12345.67");
    current.disponible = QStringLiteral("12000.00");
    current.minBalance = QStringLiteral("0.00");
    current.iban = QStringLiteral("SK3109000000001234567890");
    const QDate today = QDate::currentDate();
    // Counts backwards: day(3) is three days ago, day(-2) the day after tomorrow. The format is
    // the one the turnover filter parses, without leading zeros.
    auto day = [&today](int back) { return today.addDays(-back).toString(QStringLiteral("d.M.yyyy")); };
    // Filled by position, so the order of the values has to follow the order of the struct's
    // members; the fields further back are set by name below.
    current.turnovers = {
        {QStringLiteral("000000"), QStringLiteral("2611223344"), QStringLiteral("0900"), QStringLiteral("1"),
         QStringLiteral("45.50"), QStringLiteral("101"), QStringLiteral("0308"), QString(), day(3),
         QStringLiteral("Záloha byt 1"), QStringLiteral("Ján Novák")},
        {QStringLiteral("19"), QStringLiteral("2000145399"), QStringLiteral("0200"), QStringLiteral("2"),
         QStringLiteral("62.30"), QStringLiteral("102"), QStringLiteral("0308"), QString(), day(2),
         QStringLiteral("Platba za byt 2"), QString()},
        {QString(), QStringLiteral("5566778899"), QStringLiteral("1100"), QStringLiteral("3"),
         QStringLiteral("-120.00"), QString(), QString(), QString(), day(1), QStringLiteral("Upratovanie"),
         QString()},
    };
    current.date = day(0);
    current.lastTurnover = day(1);
    current.turnovers[0].description = QStringLiteral("Prijatá platba");
    current.turnovers[1].description = QStringLiteral("Prijatá platba");
    current.turnovers[1].note = QStringLiteral("záloha december");
    current.turnovers[2].description = QStringLiteral("Trvalý príkaz");
    current.turnovers[2].type = QStringLiteral("3");
    TStandInAccount repairs;
    repairs.id = QStringLiteral("1002");
    repairs.name = QStringLiteral("Fond opráv");
    repairs.prefix = QStringLiteral("000019");
    repairs.number = QStringLiteral("9876543210");
    repairs.balance = QStringLiteral("50210.00");
    repairs.disponible = QStringLiteral("50210.00");
    repairs.minBalance = QStringLiteral("100.00");
    repairs.iban = QStringLiteral("SK6809000000199876543210");
    repairs.date = day(0);
    repairs.lastTurnover = day(4);
    // One order that waits with a signature already on it, one that waits without any, and one
    // already signed, so that both the accepting and the refusing branch of the preparation can be
    // reached.
    current.orders = {
        {QStringLiteral("5001"), QString(), QStringLiteral("1"), QStringLiteral("101"), QStringLiteral("115"),
         QStringLiteral("105"), day(-2), day(0), QStringLiteral("120.00"), QStringLiteral("EUR"),
         QStringLiteral("000000"), QStringLiteral("5566778899"), QStringLiteral("1100"),
         QStringLiteral("Upratovanie Čistota s.r.o."), QString(), QStringLiteral("0"),
         QStringLiteral("Upratovanie december"), QStringLiteral("2026012"), QString(), QStringLiteral("0308"),
         {{day(1), QStringLiteral("Mária"), QStringLiteral("Kováčová")}}},
        {QStringLiteral("5002"), QStringLiteral("77"), QStringLiteral("2"), QStringLiteral("110"),
         QStringLiteral("101"), QStringLiteral("106"), day(-5), day(0), QStringLiteral("45.00"),
         QStringLiteral("EUR"), QStringLiteral("19"), QStringLiteral("2000145399"), QStringLiteral("0200"),
         QStringLiteral("Teplárne Žilina a.s."), QStringLiteral("15"), QStringLiteral("0"),
         QStringLiteral("Záloha za teplo"), QStringLiteral("77001"), QStringLiteral("12"), QStringLiteral("0558"),
         {}},
        {QStringLiteral("4990"), QString(), QStringLiteral("3"), QStringLiteral("101"), QStringLiteral("104"),
         QStringLiteral("101"), day(6), day(7), QStringLiteral("62.30"), QStringLiteral("EUR"),
         QStringLiteral("000000"), QStringLiteral("2611223344"), QStringLiteral("0900"),
         QStringLiteral("Vodárne a.s."), QString(), QStringLiteral("1"), QStringLiteral("Vodné november"),
         QStringLiteral("301"), QString(), QStringLiteral("0308"),
         {{day(8), QStringLiteral("Ján"), QStringLiteral("Novák")}}},
    };
    repairs.orders = {
        {QStringLiteral("5101"), QString(), QStringLiteral("1"), QStringLiteral("101"), QStringLiteral("115"),
         QStringLiteral("105"), day(-1), day(0), QStringLiteral("980.00"), QStringLiteral("EUR"),
         QStringLiteral("000000"), QStringLiteral("1122334455"), QStringLiteral("0900"),
         QStringLiteral("Strechy Martin"), QString(), QStringLiteral("0"), QStringLiteral("Oprava strechy"),
         QStringLiteral("2026100"), QString(), QStringLiteral("0308"), {}},
    };
    repairs.turnovers = {
        {QStringLiteral("000000"), QStringLiteral("2611223344"), QStringLiteral("0900"), QStringLiteral("11"),
         QStringLiteral("20.00"), QStringLiteral("101"), QString(), QString(), day(4),
         QStringLiteral("Fond opráv byt 1"), QString()},
    };
    return {current, repairs};
}

QByteArray TBankStandIn::okReply()
{
    return kHead + "<result><ok/></result>";
}

// `kind` becomes the name of the element around id and text, so it must be a valid tag: "process"
// with 101 gives <process><id>101</id>... inside <error>.
QByteArray TBankStandIn::errorReply(const QString& kind, const QString& id, const QString& text)
{
    return kHead + "<result><error><" + kind.toUtf8() + '>' + element("id", id) + element("text", text) + "</"
         + kind.toUtf8() + "></error></result>";
}

// An empty list still gives a valid reply with no account in it. The name and the disponible
// balance are each written twice, under two tags; the rate of 1 agrees with the balance in euros
// being the same figure.
QByteArray TBankStandIn::accountListReply(const QList<TStandInAccount>& accounts)
{
    QByteArray out = kHead + "<result><reply-account-list>";
    for (const TStandInAccount& a : accounts) {
        out += "<account-data>" + element("account-id", a.id) + element("account-type", a.type)
             + element("account-name", a.name) + element("account-name-www", a.name)
             + element("account-prefix", a.prefix) + element("account-number", a.number)
             + element("currency", a.currency) + element("balance", a.balance)
             + element("min-balance", a.minBalance) + element("disponible-balance", a.disponible)
             + element("prohibitions", QStringLiteral("0.00")) + element("pledge", QStringLiteral("0.00"))
             + element("rezervations", QStringLiteral("0.00")) + element("blocking", QStringLiteral("0.00"))
             + element("disp_balance_eur", a.disponible) + element("rate", QStringLiteral("1"))
             + element("date", a.date) + element("last-turnover", a.lastTurnover)
             + element("account-iban", a.iban) + "</account-data>";
    }
    return out + "</reply-account-list></result>";
}

// Writes the turnovers in the order given; the filtering is done by the caller.
QByteArray TBankStandIn::turnoverReply(const QList<TStandInTurnover>& turnovers)
{
    QByteArray out = kHead + "<result><turnovers>";
    for (const TStandInTurnover& t : turnovers) {
        out += "<turnover>" + element("counter-prefix", t.counterPrefix)
             + element("counter-account", t.counterAccount) + element("counter-bank", t.counterBank)
             + element("statement", t.statement) + element("amount", t.amount)
             + element("variable-symb", t.vs) + element("constant-symb", t.ks) + element("spec-symb", t.ss)
             + element("maturity-date", t.maturityDate) + element("message1", t.message1)
             + element("message2", t.message2) + element("type", t.type)
             + element("trans-date", t.transDate.isEmpty() ? t.maturityDate : t.transDate)
             + element("description", t.description) + element("note", t.note) + element("storno", t.storno)
             + element("currency", t.currency) + "</turnover>";
    }
    return out + "</turnovers></result>";
}

// Gives the id, item and type that a client has to send back to prepare an order. The signatures
// are left out, as they have a request of their own.
QByteArray TBankStandIn::orderListReply(const QList<TStandInEbOrder>& orders)
{
    QByteArray out = kHead + "<result><orders>";
    for (const TStandInEbOrder& o : orders) {
        out += "<order>" + element("id", o.id) + element("sum-id", o.sumId) + element("item", o.item)
             + element("type", o.type) + element("status", o.status) + element("process-type", o.processType)
             + element("maturity-date", o.maturityDate) + element("trans-date", o.transDate)
             + element("amount", o.amount) + element("currency", o.currency)
             + element("counter-prefix", o.counterPrefix) + element("counter-account", o.counterAccount)
             + element("counter-bank", o.counterBank) + element("counter-name", o.counterName)
             + element("repeat-day", o.repeatDay) + element("sign", o.sign) + element("note", o.note)
             + element("variable-symb", o.vs) + element("spec-symb", o.ss) + element("constant-symb", o.ks)
             + "</order>";
    }
    return out + "</orders></result>";
}

// Carries just the client's name; the session travels in the Set-Cookie header that answer() adds.
QByteArray TBankStandIn::loginReply(const QString& title, const QString& name, const QString& surname)
{
    return kHead + "<result><reply-login>" + element("title", title) + element("name", name)
         + element("surname", surname) + "</reply-login></result>";
}

QByteArray TBankStandIn::logoutReply()
{
    return kHead + "<result><logout>Boli ste úspešne odhlásený.</logout></result>";
}
