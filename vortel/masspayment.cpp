/*
 * Turns the bank's replies about a mass payment into typed results, keeps the state of the open
 * batch, words the messages shown when a reply is lost, and sends a waiting list into the batch
 * order by order. The four reply readers share one order of checks: an error element makes the
 * reply Refused, then the expected outer element decides success, and otherwise the kind stays
 * Unrecognised. sendOfflineOrders takes the store's first order through recording, sending and
 * then hand-over or withdrawal, and treats an unrecognised reply as an order the bank may hold. It
 * does not touch TMassPaymentState, whose counts change through its own methods.
 */
#include "vortel/masspayment.h"

#include "vortel/codelists.h"
#include "vortel/paymentwire.h"
#include "vortel/replyreader.h"
#include "common/text/bankamount.h"

namespace vortel {

// Plain bytes with Slovak letters in UTF-8: turn them into a QString with QString::fromUtf8, as
// sendOfflineOrders does, not as Latin-1.
const char* const kNoOrdersText = "Chyba, nie sú zadané žiadne platby.";
const char* const kSendStoppedText = "Zadávanie prerušené !!!";

namespace {

// A code the bank writes as a whole number; -1 when it is none.
int wholeNumber(const QString& text)
{
    // The flag keeps a real 0 apart from text that is no number, for which toInt also returns 0: "
    // 3 " gives 3, while "" and "3a" give -1.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok); // outside the reader: a code in the bank's reply
    return ok ? value : -1;
}

// A missing or non-numeric code reaches OrderStateText as -1, so the wording for an unknown state
// is left to that function.
QString stateText(const QString& code)
{
    return OrderStateText(wholeNumber(code));
}

} // namespace

// Choice 2 has a code of its own here ("9"), but massCertificationCode gives it "1" like choice 1;
// the two mappings are not interchangeable, though both give "7" for choice 0.
QString massConfirmationCode(int certification)
{
    switch (certification) {
    case 0:
        return QStringLiteral("7");
    case 2:
        return QStringLiteral("9");
    default:
        return QStringLiteral("1");
    }
}

QString massCertificationCode(int certification)
{
    return certification == 0 ? QStringLiteral("7") : QStringLiteral("1");
}

TQuery massConfirmQuery(int certification)
{
    return {{QStringLiteral("pa"), massConfirmationCode(certification)}};
}

TQuery massCertifyQuery(const QString& code, const QString& clientId, int certification)
{
    return {{QStringLiteral("sign_1"), code},
            {QStringLiteral("eok_1"), clientId},
            {QStringLiteral("pa"), massCertificationCode(certification)}};
}

// The payment result is read before the error check, so it is filled in for a refused or
// unrecognised reply too. An error element wins over reply-masspayment-add: a reply holding both
// is Refused and its list is not looked at.
TMassAddReply readMassAddReply(QStringView reply)
{
    TMassAddReply out;
    if (ReplyHasElement(QStringLiteral("reply-payment-conf"), reply))
        out.paymentResult = PaymentResultText(QStringLiteral("reply-payment-conf"), reply);
    if (ReplyHasElement(QStringLiteral("error"), reply)) {
        out.kind = TMassAddReply::Refused;
        out.error = ReplyErrorText(reply);
        return out;
    }
    const QString outer = QStringLiteral("reply-masspayment-add");
    if (!ReplyHasElement(outer, reply))
        return out;
    out.kind = TMassAddReply::Added;
    // A reply with the outer element but without items still counts as Added; it just gets a
    // general sentence, because there is no order to name.
    const QList<QStringView> items = itemsOf(reply, outer, QStringLiteral("masspayment-list"));
    if (items.isEmpty()) {
        out.addedText = QStringLiteral("Príkaz bol pridaný do hromadnej platby.");
        return out;
    }
    // The service lists the whole batch; the order just added is its last.
    const QStringView last = items.last();
    out.addedText = QStringLiteral("Príkaz s ID ") + childText(last, QStringLiteral("id")) + QStringLiteral(", sumou ")
                  + bankamount::shown(childText(last, QStringLiteral("amount"))) + QLatin1Char(' ')
                  + stateText(childText(last, QStringLiteral("status")));
    return out;
}

// Builds the cells by position, so their order here is the order of the grid's columns. A "#"
// separates the lines within a cell: maturity-type "0" with variable symbol "123" and the other
// two symbols empty gives "0# VS:123 ŠS: KS:".
TMassPaymentRow massPaymentRow(QStringView item)
{
    auto value = [item](const char* child) { return childText(item, QLatin1String(child)); };
    const QString hash = QStringLiteral("#");
    const QString space = QStringLiteral(" ");
    return {value("trnpriority"),
            value("id") + hash + value("maturity-day") + space,
            bankamount::shown(value("amount")) + space + value("currency"),
            value("repeat-days"),
            value("counter-prefix") + QLatin1Char('-') + value("counter-account") + QLatin1Char('/')
                + value("counter-bank") + hash + stateText(value("status")),
            QString::number(wholeNumber(value("maturity-type"))) + QStringLiteral("# VS:") + value("variable-symb")
                + QStringLiteral(" ŠS:") + value("spec-symb") + QStringLiteral(" KS:") + value("constant-symb"),
            value("notice") + hash + value("bank-message") + space};
}

// An empty batch comes back as Listed with no rows, which is different from Unrecognised, where
// nothing is known of the batch. Before using the number of rows as the batch's count, check
// `whole`, since a cut-off list may show fewer orders than the bank holds.
TMassPaymentList readMassPaymentList(QStringView reply)
{
    TMassPaymentList out;
    if (ReplyHasElement(QStringLiteral("error"), reply)) {
        out.kind = TMassPaymentList::Refused;
        out.error = ReplyErrorText(reply);
        return out;
    }
    const QString outer = QStringLiteral("reply-masspayment-list");
    if (!ReplyHasElement(outer, reply))
        return out;
    out.kind = TMassPaymentList::Listed;
    for (QStringView item : itemsOf(reply, outer, QStringLiteral("list"), &out.whole))
        out.rows.append(massPaymentRow(item));
    return out;
}

// Either of two elements confirms, and a reply may carry both: the first gives the payment result,
// the second the calculator's data. With neither the kind stays Unrecognised, and
// TMassPaymentState::confirmed then changes nothing.
TMassConfirmReply readMassConfirmReply(QStringView reply)
{
    TMassConfirmReply out;
    if (ReplyHasElement(QStringLiteral("error"), reply)) {
        out.kind = TMassConfirmReply::Refused;
        out.error = ReplyErrorText(reply);
        return out;
    }
    const QString conf = QStringLiteral("reply-masspayment-conf");
    const QString cnf = QStringLiteral("reply-masspayment-cnf");
    const bool hasConf = ReplyHasElement(conf, reply);
    const bool hasCnf = ReplyHasElement(cnf, reply);
    if (!hasConf && !hasCnf)
        return out;
    out.kind = TMassConfirmReply::Confirmed;
    if (hasConf)
        out.result = PaymentResultText(conf, reply);
    if (hasCnf) {
        const QString eok = QStringLiteral("eok-info");
        // The fields are looked up inside this element's content, so an eok-info standing
        // elsewhere in the reply is not taken for the calculator's data.
        const QStringView cnfContent = elementContent(reply, cnf);
        auto field = [&](const char* child) { return ElementText(eok, QLatin1String(child), cnfContent); };
        // Set by the presence of the outer element alone, even if eok-info or some of its fields
        // are missing. TMassPaymentState::confirmed relies on this flag to decide whether the
        // batch still waits for certification.
        out.hasEokInfo = true;
        // Filled by position: the order must follow the members of TMassEokInfo, since they are
        // all QString and the compiler would not notice two of them swapped.
        out.eok = {field("from-account"), field("to-account"), field("spec-symb"),
                   bankamount::shown(field("amount")), field("operation-code"), field("id")};
    }
    return out;
}

TMassCertifyReply readMassCertifyReply(QStringView reply)
{
    TMassCertifyReply out;
    if (ReplyHasElement(QStringLiteral("error"), reply)) {
        out.kind = TMassCertifyReply::Refused;
        out.error = ReplyErrorText(reply);
        return out;
    }
    const QString conf = QStringLiteral("reply-masspayment-conf");
    if (!ReplyHasElement(conf, reply))
        return out;
    out.kind = TMassCertifyReply::Certified;
    out.text = ElementText(conf, QStringLiteral("text"), reply);
    return out;
}

// The counts are cleared just when a batch begins. A good initialisation while one is already open
// keeps them, so orders accepted earlier still show in the resend warning. A failed one drops
// pending_ and leaves the counts for the next good one to clear.
void TMassPaymentState::initialised(bool ok)
{
    if (ok && !pending_) {
        offlineAccepted_ = 0;
        ordersAccepted_ = 0;
        countKnown_ = true;
        offlineAwaitingCertification_ = 0;
    }
    pending_ = ok;
}

// The bank's figure replaces the program's own and makes the count known again: after 3 accepted
// orders and one of unknown outcome knownOrders() gives nothing, and a list of 4 makes it 4. The
// offline count is left alone, because a bare number cannot say which orders came from a list.
// Without an open batch the figure is ignored.
void TMassPaymentState::listedAtBank(int orders)
{
    if (!pending_)
        return;
    ordersAccepted_ = orders;
    countKnown_ = true;
}

// An order of a list counts in both totals, a typed one (orderAdded) just in the second: two from
// a list and one typed give offlineAccepted_ 2 and ordersAccepted_ 3.
void TMassPaymentState::offlineOrderAccepted()
{
    ++offlineAccepted_;
    ++ordersAccepted_;
}

// The number awaiting certification is taken from offlineAccepted_ before that is zeroed; the
// other way round it would come out as 0. A refused or unrecognised reply returns early and leaves
// the batch open with its counts.
void TMassPaymentState::confirmed(const TMassConfirmReply& reply)
{
    if (reply.kind != TMassConfirmReply::Confirmed)
        return;
    // With the code calculator's data the bank waits for the certification;
    // without it the batch is done here (or waits for signing at the bank).
    offlineAwaitingCertification_ = reply.hasEokInfo ? offlineAccepted_ : 0;
    pending_ = false;
    offlineAccepted_ = 0;
    ordersAccepted_ = 0;
    countKnown_ = true;
}

// Clears everything whatever the state was, unlike initialised(). Certification, logout and
// leaving an empty batch go through here too, so a field added to the class must be reset here as
// well.
void TMassPaymentState::newLogin()
{
    pending_ = false;
    offlineAccepted_ = 0;
    ordersAccepted_ = 0;
    countKnown_ = true;
    offlineAwaitingCertification_ = 0;
}

// With no accepted orders the middle sentence is left out. The parentheses around the choice make
// arg() fill in whichever wording was picked; both must therefore keep their %1.
QString massResendWarning(int offlineOrdersAccepted, bool countKnown)
{
    QString text = QStringLiteral("Hromadná platba je v banke otvorená a ešte nebola potvrdená.");
    if (offlineOrdersAccepted > 0)
        text += (countKnown ? QStringLiteral(" Banka z nej už prijala %1 príkaz(y) zo zoznamu, tie sa znova neodošlú.")
                            : QStringLiteral(" Banka z nej už dostala alebo mohla dostať %1 príkaz(y) zo zoznamu, tie "
                                             "sa znova neodošlú."))
                    .arg(offlineOrdersAccepted);
    return text + QStringLiteral(" Príkazy, ktoré sú teraz v zozname, sa pridajú do tej istej hromadnej platby. "
                                 "Pokračovať?");
}

QString logoutWithOpenBatchQuestion(bool mayBeDone)
{
    if (!mayBeDone)
        return QStringLiteral("POZOR !!! Hromadná platba bola inicializovaná ale nebola ešte podpísaná. Naozaj sa "
                              "chcete odhlásiť?");
    // The program's own wording where the bank's answer was missing: a
    // batch the bank may have carried out is not called unsigned.
    return QStringLiteral("POZOR !!! Na potvrdenie alebo certifikáciu hromadnej platby banka neodpovedala alebo jej "
                          "odpoveď sa nedala prečítať: platba mohla byť vykonaná. Overte ju na stránke „Príkazy EB“ "
                          "alebo v obratoch účtu. Ak vykonaná nebola, odhlásením sa hromadná platba v banke stratí. "
                          "Naozaj sa chcete odhlásiť?");
}

// Two independent choices give four openings: which request went unanswered fills %1, and whether
// a reply came at all picks the sentence around it.
QString closeWithUnansweredBatchQuestion(bool certification, bool unreadable)
{
    // In place of "Platba čaká na certifikačný kód. Bez certifikácie ju
    // banka nevykoná.", which a batch the bank may have carried out makes
    // untrue; it says which request was left unanswered and how, as the
    // logout's question says where to look.
    const QString step = certification ? QStringLiteral("certifikáciu") : QStringLiteral("potvrdenie");
    const QString what =
        unreadable ? QStringLiteral("POZOR !!! Odpoveď banky na %1 hromadnej platby sa nedala prečítať").arg(step)
                   : QStringLiteral("POZOR !!! Na %1 hromadnej platby banka neodpovedala").arg(step);
    return what + QStringLiteral(": platba mohla byť vykonaná. Overte ju na stránke „Príkazy EB“ alebo v obratoch "
                                 "účtu. Ak vykonaná nebola, zatvorením okna sa hromadná platba v banke stratí. Naozaj "
                                 "chcete okno databankingu zatvoriť?");
}

QString noOpenBatchText()
{
    return QStringLiteral("V banke nie je otvorená žiadna hromadná platba, preto nie je čo obnoviť ani potvrdiť. "
                          "Príkazy do hromadnej platby pridajte tlačidlom „Pridať ONLINE“ na stránke „Domáci pl. "
                          "príkaz“ alebo odošlite OFFLINE zoznam tlačidlom „Zadať hromadný príkaz“.");
}

namespace {

// Both sentences begin with a space because they are appended straight after a finished sentence.
const QString kVerifyBatch = QStringLiteral(" Overte ju na stránke „Príkazy EB“ alebo v obratoch účtu.");
const QString kCertifyBySms = QStringLiteral(" Ak vám banka poslala SMS s kódom, certifikujte platbu ním.");

} // namespace

namespace {

// How the confirmation went unanswered: lost on its way (`error` says how)
// or, with an empty `error`, answered in a form the program cannot read.
QString confirmationUnanswered(const QString& error)
{
    // Ends without a full stop, since the callers continue the sentence: one with ". Podľa jej
    // zoznamu", the other with " a v jej zozname". A new wording must read well before both.
    return error.isEmpty() ? QStringLiteral("Odpoveď banky na potvrdenie hromadnej platby sa nedá prečítať")
                           : QStringLiteral("Banka na potvrdenie hromadnej platby neodpovedala");
}

// An empty error adds nothing, in step with confirmationUnanswered, where empty means a reply came
// but could not be read.
QString commErrorTail(const QString& error)
{
    return error.isEmpty() ? QString() : QStringLiteral(" Komunikačná chyba: ") + error;
}

} // namespace

// The arg() call belongs to the middle literal and runs before the parts are joined, so a "%1"
// inside the error text would stay as it is. The error goes last, after the advice.
QString lostConfirmationOpenText(int waiting, const QString& error)
{
    return confirmationUnanswered(error)
         + QStringLiteral(". Podľa jej zoznamu je hromadná platba ešte otvorená, príkazov v nej je %1, banka však "
                          "potvrdenie mohla ešte spracúvať. Potvrďte ju znova: ak ju banka odmietne, potvrdenie už "
                          "prijala a platba mohla byť vykonaná.")
               .arg(waiting)
         + commErrorTail(error);
}

QString refusedConfirmationAfterLostReplyText(const QString& refusal, bool bySms)
{
    return reasonWithAdvice(refusal, QStringLiteral(" Na predchádzajúce potvrdenie banka neodpovedala: potvrdenie "
                                                    "mohla prijať už vtedy a platba teda mohla byť vykonaná. Znova sa "
                                                    "preto neodošle.")
                                         + (bySms ? kCertifyBySms : QString()) + kVerifyBatch);
}

// Unlike lostConfirmationOpenText, this one does not invite a second confirmation: the batch is no
// longer seen open, so the first may have taken effect. The SMS advice comes before the advice to
// check the payment, and just when bySms is set.
QString lostConfirmationText(bool bySms, const QString& error)
{
    return confirmationUnanswered(error)
         + QStringLiteral(" a v jej zozname už nie je otvorená: potvrdenie mohla prijať, platba teda mohla byť "
                          "vykonaná. Znova sa preto neodošle.")
         + (bySms ? kCertifyBySms : QString()) + kVerifyBatch + commErrorTail(error);
}

QString batchMayBeConfirmedText(bool bySms)
{
    return QStringLiteral("Na predchádzajúce potvrdenie hromadnej platby banka neodpovedala a v jej zozname už nie je "
                          "otvorená: potvrdenie mohla prijať. Znova sa preto neodošle.")
         + (bySms ? kCertifyBySms : QString())
         + QStringLiteral(" Overte platbu na stránke „Príkazy EB“ alebo v obratoch účtu.");
}

namespace {

// Why an order whose reply was lost may be at the bank although no list
// showed it there.
QString lostAddReason(bool listRead)
{
    // Both wordings start in lower case and end with a full stop, as they finish a sentence that
    // breaks off after "neodpovedala a "; lostAddUnknownText and sendOfflineOrders both use them
    // that way.
    return listRead ? QStringLiteral("v jej zozname hromadnej platby zatiaľ nie je, banka ho však mohla ešte "
                                     "spracúvať: príkaz mohla prijať.")
                    : QStringLiteral("jej zoznam hromadnej platby sa nepodarilo načítať: príkaz mohla prijať.");
}

} // namespace

QString lostAddUnknownText(bool listRead)
{
    return QStringLiteral("Banka na pridanie príkazu neodpovedala a ") + lostAddReason(listRead)
         + QStringLiteral(" Znova sa nepridá, kým ho nezmeníte alebo nevymažete; overte ho v zozname hromadnej "
                          "platby („Obnov zoznam“).");
}

QString unreadableAddReplyText()
{
    return QStringLiteral("Odpoveď banky na pridanie príkazu sa nedá prečítať: príkaz mohla prijať. Znova sa nepridá, "
                          "kým ho nezmeníte alebo nevymažete; overte ho v zozname hromadnej platby („Obnov zoznam“).");
}

QString offlineSendingText(int number, int count)
{
    return QStringLiteral("Pridáva sa platba %1/%2").arg(number).arg(count);
}

// Works on the store's first order in every turn and relies on handOverFirst to bring the next one
// forward. `ok` becomes true just when the loop ends without an early return; an empty list, a
// refusal, a lost order or a failed write leave it false, and `accepted` still tells how many
// orders the bank took before that.
TOfflineSendResult sendOfflineOrders(TOfflineSendStore& store, const std::function<TBankReply(const TQuery&)>& send,
                                     const TOfflineSendProgress& progress)
{
    TOfflineSendResult result;
    // The callbacks in `progress` may be left empty; calling an empty std::function would throw,
    // hence the check here and before the others.
    auto line = [&progress](const QString& text) {
        if (progress.line)
            progress.line(text);
    };
    // Taken once, so the numbering stays steady while the store shrinks: the second of five is
    // "2/5" although four orders are waiting by then.
    const int count = store.count();
    if (count < 1) {
        line(QString::fromUtf8(kNoOrdersText));
        return result;
    }
    for (int number = 1; number <= count; ++number) {
        if (progress.sending)
            progress.sending(number, count);
        // The store may have been emptied meanwhile, for instance from a callback; there is no
        // first order to ask for, and the send then ends as a complete one.
        if (store.count() < 1)
            break;
        const QString which = QStringLiteral("%1/%2").arg(number).arg(count);
        QString problem;
        // Must come before send(): if the run ends while the request is on its way, the record is
        // what shows that the bank may hold the order. If it cannot be written, nothing leaves and
        // commError stays empty, as there was no request.
        if (!store.recordFirst(&problem)) {
            line(QStringLiteral("Príkaz %1 sa neodoslal: ").arg(which) + problem);
            return result;
        }
        TQuery query = store.firstQuery();
        query.append({QStringLiteral("pa"), QStringLiteral("1")});
        const TBankReply reply = send(query);
        // Without a good reply the result is a default one, whose kind is Unrecognised, so a lost
        // reply and an unreadable one both end up in the lost-reply branch below.
        const TMassAddReply added = reply.ok ? readMassAddReply(reply.text) : TMassAddReply();
        if (added.kind == TMassAddReply::Refused) {
            // The record is taken back first, but the bank's reason is shown first and a failed
            // withdrawal after it. commError stays empty, because the bank did answer.
            const bool withdrawn = store.withdrawFirst(&problem);
            line(added.error);
            if (!withdrawn)
                line(problem);
            return result;
        }
        // A refusal of the request itself: the bank did not take the order.
        // A gateway's error leaves that open, as a lost reply does.
        if (!reply.ok && !reply.mayHaveBeenCarriedOut()) {
            // The order stays waiting for a later send, so it must no longer be recorded as one
            // the bank may hold. The send stops even when the withdrawal succeeds.
            if (!store.withdrawFirst(&problem))
                line(problem);
            result.commError = reply.error;
            return result;
        }
        QString addedText = added.addedText;
        if (added.kind != TMassAddReply::Added) {
            // Lost on its way back, a gateway's error, or unreadable: the
            // request may have been carried out. The bank's list of the batch
            // tells which.
            result.commError = reply.ok ? QString() : reply.error;
            // Without a way to ask, the outcome is Unknown, the cautious choice: the order is
            // taken out of the list instead of being offered again.
            TLostAddOutcome outcome = progress.lostReply ? progress.lostReply() : TLostAddOutcome::Unknown;
            // Remembered before the outcome may be changed below, because the message depends on
            // it. NotAdded from a bank that may still be working becomes Unknown with listRead
            // true, and the text says the order is not in the list yet; an Unknown from the start
            // says the list could not be read.
            const bool listRead = outcome == TLostAddOutcome::NotAdded;
            if (listRead && reply.bankMayStillWork())
                outcome = TLostAddOutcome::Unknown;
            switch (outcome) {
            case TLostAddOutcome::NotAdded:
                // The bank was done and does not show the order, so it may be sent again later and
                // its record is withdrawn. If that fails, the problem text replaces the promise
                // that the order stays in the list to be sent.
                if (!store.withdrawFirst(&problem)) {
                    line(QStringLiteral("Banka na príkaz %1 neodpovedala; v jej zozname hromadnej platby nie je. ")
                             .arg(which)
                         + problem);
                    return result;
                }
                line(QStringLiteral("Banka na príkaz %1 neodpovedala; v jej zozname hromadnej platby nie je, "
                                    "zostáva v zozname na odoslanie.")
                         .arg(which));
                return result;
            case TLostAddOutcome::Unknown:
                // Taken out of the list as if the bank had it: a second send
                // must not offer it again unseen.
                result.uncertain = 1;
                // The order counts as uncertain, not accepted, and `added` is not called for it. A
                // failed hand-over does not return early: its problem is told first, then the
                // advice to check the order in the bank's list.
                store.firstMayBeTaken();
                if (!store.handOverFirst(&problem))
                    line(problem);
                line(QStringLiteral("Banka na príkaz %1 neodpovedala a ").arg(which) + lostAddReason(listRead)
                     + QStringLiteral(" Zo zoznamu na odoslanie bol preto vyradený; pred ďalším odoslaním ho overte v "
                                      "zozname hromadnej platby („Obnov zoznam“)."));
                return result;
            // The error is cleared because the lost reply has been settled and must not be
            // reported as a failed request. The break leaves the switch, not the loop, so the
            // order is counted and handed over below like one answered normally.
            case TLostAddOutcome::Added:
                // The bank shows it: the send goes on as after any order taken.
                result.commError.clear();
                addedText = QStringLiteral("Príkaz %1 banka prijala (odpoveď sa stratila, ukazuje ho jej zoznam "
                                           "hromadnej platby).")
                                .arg(which);
                break;
            }
        }
        // Counted and announced before the hand-over, since the bank has the order whether or not
        // the list can be rewritten. If the hand-over of the third of five fails, accepted is 3
        // and ok is false.
        ++result.accepted;
        if (progress.added)
            progress.added(addedText);
        // The send has to stop here: the order would still be the store's first, and the next turn
        // would send it to the bank a second time.
        if (!store.handOverFirst(&problem)) {
            line(QStringLiteral("Banka príkaz %1 prijala. ").arg(which) + problem);
            return result;
        }
        line(addedText);
    }
    result.ok = true;
    return result;
}

} // namespace vortel
