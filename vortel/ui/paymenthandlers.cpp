// The banking window's handlers of the domestic payment page and of the
// foreign payment wizard: entering an order at the bank and certifying it.
//
// An order goes out only with an amount that is one; and once the bank
// took it (or might have: the connection broke while it was on its way) the
// same order is not sent again until its data change or the page is
// cleared. While a request runs the whole window is disabled.
#include "vortel/ui/bankingwindow.h"

#include "vortel/domesticorder.h"
#include "vortel/foreignpayment.h"
#include "vortel/masspaymententry.h"
#include "vortel/offlinelistfile.h"
#include "vortel/orderroad.h"
#include "vortel/replyreader.h"
#include "vortel/ui/domesticorderpage.h"
#include "vortel/ui/foreignpaymentwizard.h"

#include "mesgo/mesgo.h"
#include "mesgo/settling.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <utility>

namespace vortel {

namespace {

const QString kDone = QStringLiteral("Hotovo ...");
const QString kEnterStep = QStringLiteral("Zadať platbu");
const QString kCertifyStep = QStringLiteral("Certifikácia");

} // namespace

void TFBanking::connectPaymentPages()
{
    mesgo::command(this, frPlatba_->sendButton(), [this] { FrPlatba1BtObnovClick(); });
    mesgo::command(this, frPlatba_->certifyButton(), [this] { FrPlatba1BtCertifClick(); });
    // Clearing the page begins a new order.
    // reads nothing typed: it forgets the order sent last, as the page empties its fields
    connect(frPlatba_->findChild<QPushButton*>(QStringLiteral("SpeedButton1")), &QPushButton::clicked, this,
            [this] {
                domesticSent_.clear();
                onlineAdded_.clear();
            });
    mesgo::command(this, frZPlatba_->nextButton(), [this] { FrZPlatba1BtNextClick(); });
    // reads nothing typed: it forgets the payment sent last, as the wizard empties its fields
    connect(frZPlatba_->findChild<QPushButton*>(QStringLiteral("SpeedButton1")), &QPushButton::clicked, this,
            [this] { foreignSent_.clear(); });
}

bool TFBanking::InitPayment()
{
    if (!connected_ || cbAccount_->currentRow() < 0)
        return false;
    return SimpleRequest(QStringLiteral("Inicializácia ..."), QStringLiteral("Inicializácia"),
                         QStringLiteral("/ebanking/payment/ibxpay.xml"), {}, QStringLiteral("Chyba! (Výber účtu)"));
}

void TFBanking::FrPlatba1BtObnovClick()
{
    // What is typed is read before anything is sent, while the field it
    // refuses can still take the focus.
    if (busy_ > 0 || !frPlatba_->confirmOrder())
        return;
    guarded(kEnterStep, [this] {
        if (SelectAccount() && EnterPayment()) {
            frPlatba_->addOnlineButton()->setEnabled(false);
            SetStatus(kDone);
        }
    });
}

bool TFBanking::EnterPayment()
{
    if (!connected_)
        return false;
    if (!frPlatba_->confirmOrder()) {
        SetStatus(QStringLiteral("Chyba! (") + kEnterStep + QLatin1Char(')'));
        return false;
    }
    const TQuery query = domesticOrderQuery(frPlatba_->order(), frPlatba_->amountCents());
    if (!domesticSent_.mayBeSent(query)) {
        SetStatus(QStringLiteral("Chyba! (") + kEnterStep + QLatin1Char(')'));
        notice(QStringLiteral("Informácia!"), alreadySentText());
        return false;
    }
    // On its road before the request leaves: from then on the bank may
    // have it, whatever ends the run.
    const TOrderRoad road(offlineFile().folder());
    TListResult kept;
    domesticOrder_ = road.sendingAlone(TSingleOrderKind::Domestic,
                                       domesticOrderOnRoad(frPlatba_->order(), frPlatba_->amountCents()), &kept);
    if (!kept) {
        SetStatus(QStringLiteral("Chyba! (") + kEnterStep + QLatin1Char(')'));
        notice(QStringLiteral("Chyba!"), QStringLiteral("Platba sa banke neodoslala. ") + kept.message);
        return false;
    }
    // The bank has or may have the typed order: it is no typed work left on
    // the page, and not sent again.
    auto orderTakenByBank = [this](const TQuery& query, bool done) {
        domesticSent_.taken(query, done);
        frPlatba_->orderTaken();
    };
    SetStatus(QStringLiteral("Zadáva sa platba ..."));
    const TBankReply reply = client_->get(QStringLiteral("/ebanking/payment/ibxpayconf.xml"), query);
    if (!reply.ok) {
        tellOutcomeNotKept(road.stepAlone(domesticOrder_, orderroadformat::Step::Unknown));
        orderTakenByBank(query, true);
        reportUnknownOutcome(kEnterStep, reply.error);
        return false;
    }
    const TOrderReply order =
        readOrderReply(reply.text, QStringLiteral("reply-payment-conf"), QStringLiteral("reply-payment"));
    switch (order.kind) {
    case TOrderReply::Error:
        tellOutcomeNotKept(road.stepAlone(domesticOrder_, orderroadformat::Step::Refused));
        SetStatus(QStringLiteral("Chyba! (") + kEnterStep + QLatin1Char(')'));
        notice(QStringLiteral("Informácia!"), order.text);
        return false;
    case TOrderReply::Confirmed:
        tellOutcomeNotKept(road.stepAlone(domesticOrder_, orderroadformat::Step::Done));
        orderTakenByBank(query, true);
        notice(QStringLiteral("Informácia!"), order.text);
        break;
    case TOrderReply::ToCertify:
        tellOutcomeNotKept(road.stepAlone(domesticOrder_, orderroadformat::Step::Taken));
        orderTakenByBank(query, false);
        frPlatba_->showCertifData(order.certif);
        break;
    case TOrderReply::Unrecognised:
        tellOutcomeNotKept(road.stepAlone(domesticOrder_, orderroadformat::Step::Unknown));
        orderTakenByBank(query, true);
        SetStatus(QStringLiteral("Chyba! (") + kEnterStep + QLatin1Char(')'));
        notice(QStringLiteral("Chyba!"), unrecognisedOrderReplyText());
        return false;
    }
    SetStatus(kDone);
    return true;
}

void TFBanking::FrPlatba1BtCertifClick()
{
    if (busy_ > 0 || refuseEmptyCode(frPlatba_->typedCode(), frPlatba_))
        return;
    guarded(kCertifyStep, [this] {
        if (CertifyPayment()) {
            frPlatba_->addOnlineButton()->setEnabled(true);
            SetStatus(kDone);
        }
    });
}

bool TFBanking::CertifyPayment()
{
    if (!connected_ || refuseEmptyCode(frPlatba_->typedCode(), frPlatba_))
        return false;
    SetStatus(QStringLiteral("Certifikácia ..."));
    const TBankReply reply = client_->get(
        QStringLiteral("/ebanking/payment/ibxpayconf2.xml"),
        certifyQuery(frPlatba_->operationId(), frPlatba_->typedCode(), meno_->text(),
                     certificationPa(frPlatba_->certificationMethod())));
    if (!reply.ok) {
        certificationUnanswered_ = TUnanswered::Lost;
        reportUnknownOutcome(kCertifyStep, reply.error);
        return false;
    }
    if (!finishCertification(reply.text, {QStringLiteral("reply-payment-conf")}))
        return false;
    tellOutcomeNotKept(TOrderRoad(offlineFile().folder()).stepAlone(domesticOrder_, orderroadformat::Step::Done));
    frPlatba_->certifyButton()->setEnabled(false);
    return true;
}

bool TFBanking::finishCertification(const QString& text, const QStringList& confirmations)
{
    const TCertifReply reply = readCertifReply(text, confirmations);
    const TUnanswered earlierUnanswered = std::exchange(certificationUnanswered_, TUnanswered::None);
    if (reply.kind == TCertifReply::Confirmed) {
        for (const QString& confirmation : reply.texts)
            notice(QStringLiteral("Informácia"), confirmation);
        SetStatus(kDone);
        return true;
    }
    SetStatus(QStringLiteral("Chyba! (") + kCertifyStep + QLatin1Char(')'));
    // A code the bank refused (a wrong one, a late one) is an error.
    const QString why = reply.kind == TCertifReply::Error ? reply.texts.value(0) : unconfirmedCertificationText();
    // Until one certification is answered, a refusal may only mean that
    // the unanswered one went through; one answered in a form that cannot
    // be read is no answer either.
    certificationUnanswered_ = earlierUnanswered != TUnanswered::None ? earlierUnanswered
                               : reply.kind == TCertifReply::Unconfirmed ? TUnanswered::Unreadable
                                                                         : TUnanswered::None;
    notice(QStringLiteral("Chyba!"), earlierUnanswered != TUnanswered::None
                                         ? refusedAfterLostReplyText(why, earlierUnanswered)
                                         : why);
    return false;
}

bool TFBanking::refuseEmptyCode(const QString& code, QWidget* page)
{
    if (!code.trimmed().isEmpty())
        return false;
    SetStatus(QStringLiteral("Chyba! (") + kCertifyStep + QLatin1Char(')'));
    QWidget* field = page->findChild<QWidget*>(QStringLiteral("CERTIF"));
    notice(QStringLiteral("Chyba!"), QStringLiteral("Certifikačný kód nie je zadaný. Zadajte kód z SMS správy alebo "
                                                    "z kalkulátora EOK a potvrďte ho znova."));
    if (field && field->isVisible())
        field->setFocus();
    return true;
}

void TFBanking::FrZPlatba1BtNextClick()
{
    TFrZPlatba* page = frZPlatba_;
    if (busy_ > 0)
        return;
    // Steps 1 and 2 ask the bank nothing; each field they refuse is shown
    // on its step with the focus, and nothing is sent.
    const QString caption = page->nextButton()->text();
    if (caption == QStringLiteral("Krok 2")) {
        page->BtNextClick();
        return;
    }
    if (caption == kEnterStep && !page->checkSteps(2))
        return;
    if (caption == QStringLiteral("Certifikovať") && refuseEmptyCode(page->typedCode(), page))
        return;
    guarded(QStringLiteral("Zahraničná platba"), [this, page] {
        if (page->nextButton()->text() == kEnterStep) {
            page->setSending(true);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (SelectAccount())
                SendForeignPayment();
            else
                SetStatus(QStringLiteral("Chyba !!!"));
            page->setSending(false);
        }
        if (page->nextButton()->text() == QStringLiteral("Certifikovať")) {
            const TCertifInfo info{QStringLiteral("paymentforeign/ibxpayconf2.xml"), page->operationId(),
                                   page->typedCode(), meno_->text(),
                                   certificationPa(page->certificationMethod())};
            // A certified payment is done: a new one begins with the menu.
            if (CertifyTransaction(info))
                page->nextButton()->setEnabled(false);
        }
        page->BtNextClick();
    });
}

bool TFBanking::SendForeignPayment()
{
    if (!connected_)
        return false;
    TFrZPlatba* page = frZPlatba_;
    page->setHoldFlag(1);
    if (!page->checkSteps(2)) {
        SetStatus(QStringLiteral("Chyba! (") + kEnterStep + QLatin1Char(')'));
        return false;
    }
    const TQuery query = foreignPaymentQuery(page->payment(), page->amountCents());
    if (!foreignSent_.mayBeSent(query)) {
        SetStatus(QStringLiteral("Chyba! (") + kEnterStep + QLatin1Char(')'));
        notice(QStringLiteral("Informácia!"), alreadySentText());
        return false;
    }
    const TOrderRoad road(offlineFile().folder());
    TListResult kept;
    foreignOrder_ = road.sendingAlone(TSingleOrderKind::Foreign, foreignOrderOnRoad(page->payment(), page->amountCents()),
                                      &kept);
    if (!kept) {
        SetStatus(QStringLiteral("Chyba! (") + kEnterStep + QLatin1Char(')'));
        notice(QStringLiteral("Chyba!"), QStringLiteral("Platba sa banke neodoslala. ") + kept.message);
        return false;
    }
    SetStatus(QStringLiteral("Zadáva sa platba ..."));
    const TBankReply reply = client_->get(QStringLiteral("/ebanking/paymentforeign/ibxpayconf.xml"), query);
    if (!reply.ok) {
        tellOutcomeNotKept(road.stepAlone(foreignOrder_, orderroadformat::Step::Unknown));
        foreignSent_.taken(query, true);
        reportUnknownOutcome(kEnterStep, reply.error);
        return false;
    }
    const TOrderReply order =
        readOrderReply(reply.text, QStringLiteral("reply-fpayment-conf"), QStringLiteral("reply-fpayment"));
    switch (order.kind) {
    case TOrderReply::Error:
        tellOutcomeNotKept(road.stepAlone(foreignOrder_, orderroadformat::Step::Refused));
        SetStatus(QStringLiteral("Chyba! (") + kEnterStep + QLatin1Char(')'));
        notice(QStringLiteral("Chyba!"), QStringLiteral("Nepodarilo sa odoslať platbu. ") + order.text);
        return false;
    case TOrderReply::Confirmed:
        tellOutcomeNotKept(road.stepAlone(foreignOrder_, orderroadformat::Step::Done));
        foreignSent_.taken(query, true);
        notice(QStringLiteral("Informácia!"), order.text);
        break;
    case TOrderReply::ToCertify:
        tellOutcomeNotKept(road.stepAlone(foreignOrder_, orderroadformat::Step::Taken));
        foreignSent_.taken(query, false);
        page->showBankSummary(order.certif, foreignSummaryValues(reply.text));
        page->setHoldFlag(0);
        break;
    case TOrderReply::Unrecognised:
        tellOutcomeNotKept(road.stepAlone(foreignOrder_, orderroadformat::Step::Unknown));
        foreignSent_.taken(query, true);
        SetStatus(QStringLiteral("Chyba! (") + kEnterStep + QLatin1Char(')'));
        notice(QStringLiteral("Chyba!"), unrecognisedOrderReplyText());
        return false;
    }
    SetStatus(kDone);
    return true;
}

void TFBanking::tellOutcomeNotKept(const TListResult& kept, bool batch)
{
    if (!kept)
        notice(QStringLiteral("Upozornenie"), TOrderRoad::outcomeNotKeptText(kept, batch));
}

void TFBanking::tellToldNotKept(const TListResult& kept)
{
    // The road still holds the orders as untold: the record's mark may go,
    // the next opening tells them again from the road.
    if (!kept)
        MyMessage(QStringLiteral("Upozornenie"), TOrderRoad::toldNotKeptText(kept), mesgo::kNotice);
}

bool TFBanking::CertifyTransaction(const TCertifInfo& info)
{
    if (!connected_ || refuseEmptyCode(info.code, frZPlatba_))
        return false;
    SetStatus(QStringLiteral("Certifikácia ..."));
    const TBankReply reply = client_->get(QStringLiteral("/ebanking/") + info.path,
                                          certifyQuery(info.transId, info.code, info.clientId, info.kind));
    if (!reply.ok) {
        certificationUnanswered_ = TUnanswered::Lost;
        reportUnknownOutcome(kCertifyStep, reply.error);
        return false;
    }
    if (!finishCertification(reply.text,
                             {QStringLiteral("reply-fpayment-conf"), QStringLiteral("reply-payment-conf")}))
        return false;
    tellOutcomeNotKept(TOrderRoad(offlineFile().folder()).stepAlone(foreignOrder_, orderroadformat::Step::Done));
    return true;
}

} // namespace vortel
