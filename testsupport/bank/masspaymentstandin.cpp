/*
 * Plays the bank's side of a mass payment as a small state machine behind the bank's service hook.
 * An initialisation opens a batch, add requests fill it, a confirmation closes it and either
 * finishes it (pa 9) or parks it until the certification brings the right code. A request that
 * comes out of turn gets an error reply and moves nothing on. All of this lives in one State,
 * shared between the object a test holds and the service given to the bank, and one mutex keeps
 * the two apart.
 */
#include "testsupport/bank/masspaymentstandin.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

QByteArray element(const char* name, const QString& text)
{
    return QByteArray("<") + name + '>' + text.toUtf8() + "</" + name + '>';
}

// Copies the values as text, so amount and date are kept exactly as sent. The id stays empty here;
// answer() gives one only to an accepted order.
TStandInOrder orderOf(const TRecordedRequest& r)
{
    TStandInOrder o;
    o.prefix = r.queryValue(QStringLiteral("pu_predcislo"));
    o.account = r.queryValue(QStringLiteral("pu_cislo"));
    o.bank = r.queryValue(QStringLiteral("pu_kbanky"));
    o.ks = r.queryValue(QStringLiteral("ks"));
    o.vs = r.queryValue(QStringLiteral("vs"));
    o.ss = r.queryValue(QStringLiteral("ss"));
    o.amount = r.queryValue(QStringLiteral("suma"));
    o.currency = r.queryValue(QStringLiteral("mena"));
    o.note = r.queryValue(QStringLiteral("poznamka"));
    o.type = r.queryValue(QStringLiteral("typu"));
    o.valueDate = r.queryValue(QStringLiteral("datum_valuty"));
    o.revocable = r.queryValue(QStringLiteral("odvol"));
    o.repeat = r.queryValue(QStringLiteral("opak"));
    o.repeatDays = r.queryValue(QStringLiteral("opak_dni"));
    o.express = r.queryValue(QStringLiteral("zrpr"));
    o.pa = r.queryValue(QStringLiteral("pa"));
    return o;
}

} // namespace

struct TMassPaymentStandIn::State {
    // Guards every field below. answer() holds it for a whole request, so the accessors see the
    // state before or after a request, not halfway. QMutex is not recursive: code called from
    // answer() must not lock it again.
    mutable QMutex mutex;
    QString refusedVs, refusalText;
    QString certificationCode = QStringLiteral("112233");
    QList<TStandInOrder> received;
    QList<TStandInOrder> batch;
    QList<QList<TStandInOrder>> confirmed;
    QList<TStandInOrder> awaitingCode;  // confirmed by SMS or EOK, not yet certified
    QList<QList<TStandInOrder>> certifiedBatches;
    // The login the batch lives in: a batch, open or confirmed, is not
    // reached from another login (a program killed, a new login).
    QByteArray session;
    bool open = false;
    bool certified = false;
    int initialisations = 0;
    int nextId = 4711;

    // Handles one request. An empty result means that the path is not one of the mass payments'
    // or, at logout, that only the state had to change.
    std::optional<TScriptedReply> answer(const TRecordedRequest& request)
    {
        QMutexLocker lock(&mutex);
        const QString path = request.path;
        // Runs before the path is looked at, so a request for another page with a different cookie
        // also drops the batch. The records of what was received, confirmed and certified stay.
        if (request.header("cookie") != session) {
            open = false;
            batch.clear();
            awaitingCode.clear();
        }
        if (path == QLatin1String("/ebanking/logout/ibxlogoutyes.xml")) {
            // The batch lives in the login.
            open = false;
            batch.clear();
            return std::nullopt;
        }
        if (path == QLatin1String("/ebanking/payment/ibxpay.xml")) {
            ++initialisations;
            // The comparison above has already cleared what an earlier login left. From here on
            // requests must carry this cookie to reach the batch. A batch still open in the same
            // login is thrown away, but one awaiting its code is kept.
            session = request.header("cookie");
            open = true;
            batch.clear();
            return TScriptedReply::text(TBankStandIn::okReply());
        }
        if (path == QLatin1String("/ebanking/payment/ibxmasspayadd.xml")) {
            TStandInOrder order = orderOf(request);
            // Recorded before the checks, so a refused order is listed too; its id is empty in
            // this list, as is that of an accepted one, because the id is set on the copy
            // afterwards.
            received.append(order);
            if (!open)
                return refusal("211", QStringLiteral("Hromadná platba nie je inicializovaná"));
            // An empty refusedVs means that nothing is refused. Without that test, orders sent
            // with no variable symbol would match it.
            if (!refusedVs.isEmpty() && order.vs == refusedVs)
                return refusal("210", refusalText);
            // Only accepted orders use up a number: the first gets 4711, and if the second is
            // refused the third gets 4712.
            order.id = QString::number(nextId++);
            batch.append(order);
            return TScriptedReply::text(addReply(batch));
        }
        if (path == QLatin1String("/ebanking/payment/ibxmasspaylist.xml")) {
            if (!open)
                return refusal("211", QStringLiteral("Hromadná platba nie je inicializovaná"));
            return TScriptedReply::text(listReply(batch));
        }
        if (path == QLatin1String("/ebanking/payment/ibxmasspayconf.xml")) {
            if (!open || batch.isEmpty())
                return refusal("212", QStringLiteral("Hromadná platba neobsahuje žiadne príkazy"));
            const QString pa = request.queryValue(QStringLiteral("pa"));
            confirmed.append(batch);
            // Closed before the two ways part, so after either an add or a list gets 211 and a
            // second confirmation gets 212 until a new initialisation.
            open = false;
            // With pa 9 no code follows: awaitingCode is left as it was, and the batch appears in
            // confirmed() but not in certifiedBatches().
            if (pa == QLatin1String("9")) {
                batch.clear();
                return TScriptedReply::text(kHead + "<result><reply-masspayment-conf>"
                                            + element("payment-result", QStringLiteral("HP") + batchId())
                                            + element("text", QStringLiteral("Hromadná platba je pripravená na podpis."))
                                            + "</reply-masspayment-conf></result>");
            }
            // Taken before the batch is cleared below. It replaces a batch confirmed earlier whose
            // code has not come yet.
            awaitingCode = batch;
            double sum = 0;
            for (const TStandInOrder& o : batch)
                sum += o.amount.toDouble();
            batch.clear();
            return TScriptedReply::text(
                kHead + "<result><reply-masspayment-cnf><eok-info>"
                + element("from-account", QStringLiteral("000000-1234567890"))
                + element("to-account", QStringLiteral("hromadná platba"))
                + element("spec-symb", QString()) + element("amount", QString::number(sum, 'f', 2))
                + element("operation-code", QStringLiteral("73")) + element("id", QStringLiteral("HP") + batchId())
                + "</eok-info></reply-masspayment-cnf></result>");
        }
        if (path == QLatin1String("/ebanking/payment/ibxmasspayconf2.xml")) {
            if (awaitingCode.isEmpty())
                return refusal("213", QStringLiteral("Nie je čo certifikovať"));
            // A wrong code leaves awaitingCode alone, so the certification can be tried again.
            // After the right one it is empty and a repeat gets 213.
            if (request.queryValue(QStringLiteral("sign_1")) != certificationCode)
                return refusal("214", QStringLiteral("Nesprávny certifikačný kód"));
            certifiedBatches.append(awaitingCode);
            awaitingCode.clear();
            // Set once and not reset by later batches; certifiedBatches() tells which ones went
            // through.
            certified = true;
            return TScriptedReply::text(kHead + "<result><reply-masspayment-conf>"
                                        + element("text", QStringLiteral("Hromadná platba bola certifikovaná."))
                                        + "</reply-masspayment-conf></result>");
        }
        return std::nullopt;
    }

    // The number the next order would get, without using it up: after orders 4711 and 4712 the
    // batch is "HP4713". Batch ids still differ, because a confirmation needs at least one order
    // and each accepted order moves nextId on.
    QString batchId() const { return QString::number(nextId); }

    static TScriptedReply refusal(const char* id, const QString& text)
    {
        return TScriptedReply::text(TBankStandIn::errorReply(QStringLiteral("process"), QLatin1String(id), text));
    }
};

TMassPaymentStandIn::TMassPaymentStandIn()
    : m_state(std::make_shared<State>())
{
}

// Gives up only this object's share of the State; a service already handed to a bank keeps it
// alive.
TMassPaymentStandIn::~TMassPaymentStandIn() = default;

void TMassPaymentStandIn::attachTo(TBankStandIn& bank)
{
    // The lambda captures this copy of the pointer and not the object itself, so the bank can
    // still call the service after the object is gone.
    std::shared_ptr<State> state = m_state;
    bank.addService([state](const TRecordedRequest& request) { return state->answer(request); });
}

void TMassPaymentStandIn::refuseVariableSymbol(const QString& vs, const QString& text)
{
    // Symbol and text change under one lock, so a request cannot meet the new symbol with the old
    // text. A second call replaces the first, and an empty symbol ends the refusals.
    QMutexLocker lock(&m_state->mutex);
    m_state->refusedVs = vs;
    m_state->refusalText = text;
}

void TMassPaymentStandIn::setCertificationCode(const QString& code)
{
    QMutexLocker lock(&m_state->mutex);
    m_state->certificationCode = code;
}

QList<TStandInOrder> TMassPaymentStandIn::received() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->received;
}

QList<TStandInOrder> TMassPaymentStandIn::batch() const
{
    // Returns a copy, which later requests do not change. It is also empty after a confirmation, a
    // logout or a request with another cookie.
    QMutexLocker lock(&m_state->mutex);
    return m_state->batch;
}

QList<QList<TStandInOrder>> TMassPaymentStandIn::confirmed() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->confirmed;
}

int TMassPaymentStandIn::initialisations() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->initialisations;
}

QList<QList<TStandInOrder>> TMassPaymentStandIn::certifiedBatches() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->certifiedBatches;
}

bool TMassPaymentStandIn::certified() const
{
    QMutexLocker lock(&m_state->mutex);
    return m_state->certified;
}

// Lists the whole batch and not just the order added last, so the reply grows with each add.
QByteArray TMassPaymentStandIn::addReply(const QList<TStandInOrder>& batch)
{
    QByteArray out = kHead + "<result><reply-masspayment-add>";
    for (const TStandInOrder& o : batch)
        out += "<masspayment-list>" + element("id", o.id) + element("amount", o.amount)
             + element("status", QStringLiteral("110")) + "</masspayment-list>";
    return out + "</reply-masspayment-add></result>";
}

QByteArray TMassPaymentStandIn::listReply(const QList<TStandInOrder>& batch)
{
    QByteArray out = kHead + "<result><reply-masspayment-list>";
    // Counts positions in the batch from 1, in the order of adding; it is not stored with the
    // order.
    int priority = 1;
    for (const TStandInOrder& o : batch)
        out += "<list>" + element("trnpriority", QString::number(priority++)) + element("id", o.id)
             + element("maturity-day", o.valueDate) + element("amount", o.amount)
             + element("currency", o.currency) + element("repeat-days", o.repeatDays)
             + element("counter-prefix", o.prefix) + element("counter-account", o.account)
             + element("counter-bank", o.bank) + element("status", QStringLiteral("110"))
             + element("maturity-type", o.type) + element("variable-symb", o.vs) + element("spec-symb", o.ss)
             + element("constant-symb", o.ks) + element("notice", o.note)
             + element("bank-message", QString()) + "</list>";
    return out + "</reply-masspayment-list></result>";
}
