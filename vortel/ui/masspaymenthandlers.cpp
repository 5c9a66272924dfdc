// The banking window's handlers of the offline list page and the
// mass-payment page: the list shown and deleted, the list sent into a batch
// at the bank, the batch listed, confirmed and certified.
#include "vortel/ui/bankingwindow.h"

#include "vortel/handedoverorders.h"
#include "vortel/listedits.h"
#include "vortel/offlinelistfile.h"
#include "vortel/offlinertf.h"
#include "vortel/masspaymententry.h"
#include "vortel/offlinesendstore.h"
#include "vortel/orderroad.h"
#include "vortel/paymentwire.h"
#include "vortel/replyreader.h"
#include "vortel/ui/domesticorderpage.h"
#include "vortel/ui/masspaymentpage.h"
#include "vortel/ui/offlinelistbackup.h"
#include "vortel/ui/offlinelistpage.h"
#include "vortel/ui/passworddialog.h"

#include "common/io/fileerror.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "mesgo/commandgate.h"
#include "mesgo/mesgo.h"
#include "mesgo/settling.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <utility>

#include <cerrno>

namespace vortel {

namespace {

const QString kDone = QStringLiteral("Hotovo ...");
const QString kFailed = QStringLiteral("Chyba ...");
const QString kCommPrefix = QStringLiteral("Komunikačná chyba. Vznikla chyba: ");
const QString kAddStep = QStringLiteral("Pridať platbu");
const QString kInformation = QStringLiteral("Informácia!");

TOfflineRow offlineRow(const TPlatbaData& order)
{
    return {order.Doklad,
            numfmt::formatFloat(QStringLiteral("0.00"), double(amountCents(order.Suma)) / 100.0),
            order.Predcislo + QLatin1Char('-') + order.Cislo + QLatin1Char('/') + order.KodBanky,
            order.Klient,
            order.VS,
            order.KS};
}

} // namespace

void TFBanking::connectMassPaymentPages()
{
    // reads nothing typed: the list goes as its file holds it
    connect(frOfflineZoz_->sendButton(), &QPushButton::clicked, this, [this] { FrOfflineZoz1BtObnovClick(); });
    // reads nothing typed: the order chosen in the list
    connect(frOfflineZoz_->deleteOrderButton(), &QPushButton::clicked, this,
            [this] { FrOfflineZoz1SpeedButton1Click(); });
    // reads nothing typed: the whole list file
    connect(frOfflineZoz_->deleteListButton(), &QPushButton::clicked, this,
            [this] { FrOfflineZoz1SpeedButton2Click(); });
    // reads nothing typed: it closes the progress view of a send
    connect(frOfflineZoz_->closeButton(), &QPushButton::clicked, this, [this] { FrOfflineZoz1SpeedButton3Click(); });
    // reads nothing typed: the list file written as a document
    connect(frOfflineZoz_->rtfButton(), &QPushButton::clicked, this, [this] {
        if (busy_ > 0)
            return;
        const TRtfExport written = exportRtf(offlineFile());
        notice(written ? QStringLiteral("Informácia") : QStringLiteral("Chyba!"), written.message);
    });
    // reads nothing typed: the list file copied where the person chooses
    connect(frOfflineZoz_->exportButton(), &QPushButton::clicked, this, [this] {
        if (busy_ == 0)
            exportOfflineListClick(this, offlineFile());
    });
    // reads nothing typed: a list file the person chooses
    connect(frOfflineZoz_->importButton(), &QPushButton::clicked, this, [this] {
        if (busy_ > 0)
            return;
        // An import while the batch is open could bring the batch's
        // own orders back for the next send into it: it waits until the
        // batch is finished or the login ends.
        if (const std::optional<TOfflineList> sent = handedOverOrders()) {
            notice(QStringLiteral("Upozornenie"), importWaitsWhileHandedOverText(*sent));
            return;
        }
        if (importOfflineListClick(this, offlineFile()))
            reloadOfflinePage();
    });
    mesgo::command(this, frPlatba_->addOfflineButton(), [this] { FrPlatba1BtAddOffLineClick(); });
    mesgo::command(this, frPlatba_->addOnlineButton(), [this] { FrPlatba1BtHrAddClick(); });
    mesgo::command(this, frPlatba_->applyOfflineButton(), [this] { FrPlatba1SpeedButton5Click(); });
    // reads nothing typed: the edit is dropped, as its caption says
    connect(frPlatba_->cancelOfflineButton(), &QPushButton::clicked, this, [this] { FrPlatba1SpeedButton7Click(); });
    mesgo::readsNothingTyped(frPlatba_->cancelOfflineButton());
    // reads nothing typed: the order chosen in the list
    connect(frOfflineZoz_->grid(), &QTableWidget::cellDoubleClicked, this, [this] { FrOfflineZoz1TabUcet1DblClick(); });
    // reads nothing typed: it shows the batch's page
    connect(frPlatba_->confirmListButton(), &QPushButton::clicked, this, [this] { FrPlatba1BtNextClick(); });
    // reads nothing typed: the batch as the bank lists it
    connect(frHrCertif_->reloadButton(), &QPushButton::clicked, this, [this] { FrHrCertif1SpeedButton1Click(); });
    mesgo::command(this, frHrCertif_->confirmButton(), [this] { FrHrCertif1BtObnovClick(); });
    mesgo::command(this, frHrCertif_->certifyButton(), [this] { FrHrCertif1BtCertifClick(); });
}

TOffLineFile TFBanking::offlineFile() const
{
    return offlineFolder_.isEmpty() ? TOffLineFile() : TOffLineFile(offlineFolder_);
}

void TFBanking::reloadOfflinePage()
{
    showPage(frOfflineZoz_);
    if (frOfflineZoz_->progressViewShown())
        return;
    // Read as the next send reads it: the road says which order each row
    // is and where it stands, the list file what it says.
    const TOfflineListView view = offlineListView(offlineFile());
    const TOfflineList& list = view.list;
    const TListHandOver& state = view.state;
    QList<TOfflineRow> rows;
    for (int i = 0; i < list.count(); ++i)
        rows.append(offlineRow(list.at(i)));
    // The total is of what waits to be sent: the orders the bank has, or
    // may have, stand there only because the list could not lose them.
    frOfflineZoz_->showRows(rows, view.toSend.totalsText(), view.grey);
    // What is said of the batch's orders and of the others the bank has is
    // read from the list as it is now.
    const int standing = batchRecord_.isNull() ? 0 : state.handedFor(list, batchRecord_.name());
    QStringList notes;
    if (const std::optional<TOfflineList> handedOver = handedOverOrders())
        notes << handedOverNote(*handedOver, handedOverPath(), batchOutcome(), standing, batchOrdersMaybeAtBank());
    notes << listMarksNote(int(state.handed.size()) - standing, int(state.unsure.size()));
    notes.removeAll(QString());
    frOfflineZoz_->showHandedOver(notes.join(QLatin1Char(' ')));
    if (!view.loaded.ok())
        notice(QStringLiteral("Chyba!"), view.loaded.message);
}

int TFBanking::batchOrdersStillListed() const
{
    if (batchRecord_.isNull())
        return 0;
    const TOffLineFile file = offlineFile();
    TOfflineList list = file.load().list;
    return checkHandOver(file, list).handedFor(list, batchRecord_.name());
}

int TFBanking::batchOrdersMaybeAtBank() const
{
    if (batchRecord_.isNull())
        return 0;
    int count = 0;
    for (const orderroadformat::OrderState& order : TOrderRoad(offlineFile().folder()).load().orders)
        count += order.where == batchRecord_.name() && order.step == orderroadformat::Step::Unknown ? 1 : 0;
    return count;
}

std::optional<TOfflineList> TFBanking::handedOverOrders() const
{
    if (batchOrders_.isEmpty())
        return std::nullopt;
    return batchOrders_;
}

TBatchOutcome TFBanking::batchOutcome() const
{
    if (massConfirmationUnknown_ || massCertificationUnknown_)
        return TBatchOutcome::Unknown;
    return massPayment_.pending() ? TBatchOutcome::Open : TBatchOutcome::AwaitingCertification;
}

void TFBanking::offerHandedOverBack(const TOfflineList& sent, bool mayBeDone, bool mayHaveGot)
{
    const TOffLineFile file = offlineFile();
    const QString path = handedOverPath();
    const int standing = batchOrdersStillListed();
    // Told, then kept on the road, then the record's mark goes: a run that
    // ends before the person saw it leaves them untold for the next opening.
    auto told = [this, &file](const QString& text) {
        MyMessage(kInformation, text, mesgo::kNotice);
        tellToldNotKept(TOrderRoad(file.folder()).keptIn(batchRecord_.name()));
        batchRecord_.told();
    };
    auto leftOut = [&told, &sent, &path, standing] { told(handedOverLeftText(sent, path, standing)); };
    if (mayBeDone) {
        // The bank may have carried the batch out unseen: the orders are not
        // offered back; the person learns where to look and where they are.
        told(handedOverMayBeDoneText(sent, path, standing));
    } else if (MyMessage(QStringLiteral("DATABANKING"), returnHandedOverQuestion(sent, mayHaveGot), mesgo::kQuestion,
                         mesgo::DefaultAnswer::No)
               != mesgo::kYes) {
        // The bank may have confirmed a batch whose reply was lost: only
        // the person puts them back, Enter leaves them where they are.
        leftOut();
    } else if (const TReturnedOrders returned = returnHandedOverOrders(file, batchRecord_, sent); returned.result) {
        notice(kInformation, sent.count() == 1 ? QStringLiteral("Príkaz bol vrátený do zoznamu na odoslanie.")
                                               : QStringLiteral("Príkazy boli vrátené do zoznamu na odoslanie."));
    } else {
        notice(QStringLiteral("Chyba!"),
               QStringLiteral("Príkazy sa nepodarilo vrátiť do zoznamu. ") + returned.result.message);
        leftOut();
    }
    batchRecord_ = THandOverRecord();
}

QString TFBanking::handedOverPath() const
{
    return batchRecord_.filePath();
}

void TFBanking::finishBatch()
{
    // Carried out, on the road first: a record whose name could not say it
    // is still never offered by "Import" as orders to send.
    const QString record = batchRecord_.name();
    const quint32 batch = roadBatch_;
    tellOutcomeNotKept(TOrderRoad(offlineFile().folder())
                           .stepEach(
                               [&record, batch](const orderroadformat::OrderState& order) {
                                   return order.bankMayHave() && order.step != orderroadformat::Step::Done
                                       && TOrderRoad::ofBatch(order, batch, record);
                               },
                               orderroadformat::Step::Done),
                       true);
    // Kept, named as carried out: what was paid stays on record, apart from
    // what "Import" offers. A name that could not be changed is told: the
    // person would otherwise look for the file under the name that says so.
    const QString carriedName = batchRecord_.nameIn(THandOverRecord::State::Done);
    const bool target
        = !batchRecord_.isNull() && QFileInfo::exists(QDir(offlineFile().folder()).filePath(carriedName));
    const THandOverRecord carried = batchRecord_.withState(THandOverRecord::State::Done);
    const int renameError = errno;
    if (!batchRecord_.isNull() && carried.state() != THandOverRecord::State::Done)
        notice(kInformation,
               QStringLiteral("Hromadnú platbu banka vykonala, ale súbor „%1“ sa nepodarilo premenovať na „%2“ (%3). "
                              "Príkazy v ňom sú vykonané a program ich na odoslanie neponúkne.")
                   .arg(QDir::toNativeSeparators(batchRecord_.filePath()), carriedName,
                        target ? QStringLiteral("súbor s týmto názvom už existuje") : fileerror::reason(renameError)));
    batchRecord_ = THandOverRecord();
    batchAddUnknown_ = false;
    batchOrders_ = TOfflineList();
    massConfirmationUnknown_ = false;
    massCertificationUnknown_ = false;
}

void TFBanking::tellHandOversLeftUntold()
{
    const TOffLineFile file = offlineFile();
    // Saves killed before their rename: the list's own and the records'.
    file.removeLeftovers();
    THandOverRecord::removeLeftovers(file.folder());
    // A record of the orders' roads that cannot be read lets nothing be
    // sent or added: named now, before the person types or sends anything,
    // not only at the send.
    const TRoadLoad road = TOrderRoad(file.folder()).load();
    if (!road.ok())
        MyMessage(QStringLiteral("Upozornenie"), road.message, mesgo::kNotice);
    // Before anything reads the marks: a send cut short before its request
    // left leaves a mark naming a record the road never knew.
    marksLeftBySendCutShort(file);
    // The old generation the road named last, should a run have ended
    // before it was written (it is written again at the next opening when
    // this one cannot).
    finishOldGeneration(file);
    // Before the returns: a return left half way would write the list
    // again from the list as it is, over the change the road announced.
    if (const QString change = finishListEditLeftHalfWay(file); !change.isEmpty())
        MyMessage(QStringLiteral("Upozornenie"), change, mesgo::kNotice);
    QString problem;
    QList<TPlatbaData> typed;
    QList<std::pair<QString, QString>> renamed;
    if (const int returned = finishReturnsLeftHalfWay(file, &problem, &typed, &renamed); returned >= 0) {
        if (!typed.isEmpty())
            MyMessage(QStringLiteral("Upozornenie"), typedAddsFinishedText(typed), mesgo::kNotice);
        if (returned > typed.size())
            MyMessage(QStringLiteral("Upozornenie"), returnsFinishedText(returned - int(typed.size())), mesgo::kNotice);
        // A return the list held already, whose record kept its old name.
        else
            for (const auto& [was, now] : renamed)
                MyMessage(QStringLiteral("Upozornenie"), returnedRecordText(was, now), mesgo::kNotice);
    } else
        MyMessage(QStringLiteral("Upozornenie"),
                  QStringLiteral("Príkazy, ktoré program vracal do zoznamu na odoslanie, keď sa skončil, sa do neho "
                                 "nepodarilo vrátiť: %1 Program to skúsi znova pri ďalšom otvorení.")
                      .arg(problem),
                  mesgo::kNotice);
    // What the road says no one was told of; told, then kept on the road,
    // then the record's mark goes (a run that ends between them tells it
    // again, never not at all).
    for (const TUntoldHandOver& untold : handOversLeftUntold(file)) {
        const THandOverRecord& record = untold.record;
        // A mark without orders was left before the first order was sent:
        // nothing is out of the person's sight.
        if (untold.unreadable.isEmpty() && untold.orders.isEmpty()) {
            record.drop();
            continue;
        }
        if (untold.unreadable.isEmpty()) {
            recordTrimmedToRoad(file, record);
            const TEarlierHandOver list = takeEarlierHandOverOutOfList(file, record);
            MyMessage(QStringLiteral("Upozornenie"), handedOverByEarlierRunText(untold.orders, list, record.filePath()),
                      mesgo::kNotice);
        } else {
            MyMessage(QStringLiteral("Upozornenie"), unreadableHandedOverText(record.filePath(), untold.unreadable),
                      mesgo::kNotice);
        }
        tellToldNotKept(TOrderRoad(file.folder()).keptIn(record.name()));
        record.told();
    }
    // Orders added one by one have no record, nor do orders sent on their
    // own: the road alone keeps them, and says whether anyone was told. The
    // opening tells them though no page of the window did: a run that ended
    // while the bank held such an order's reply left it in no list and no
    // file, and the person who typed it would otherwise never learn that
    // the bank may have it.
    const TUntoldOrders untold = ordersLeftUntold(file.folder());
    for (const QString& text : untoldOrdersTexts(untold.orders))
        MyMessage(QStringLiteral("Upozornenie"), text, mesgo::kNotice);
    if (!untold.orders.isEmpty())
        tellToldNotKept(TOrderRoad(file.folder()).untoldNoMore(
            [&untold](const orderroadformat::OrderState& order) { return untold.holds(order); }));
    // Not read, they may be there: said, never shown as none (the reason
    // once, when it is the road's told above).
    if (!untold.unreadable.isEmpty())
        MyMessage(QStringLiteral("Upozornenie"),
                  singleOrdersUnreadableText(!road.ok() && untold.unreadable == road.message ? QString()
                                                                                            : untold.unreadable),
                  mesgo::kNotice);
}

std::optional<int> TFBanking::batchOrdersAtBank(bool showNone)
{
    if (!connected_)
        return std::nullopt;
    SetStatus(QStringLiteral("Aktualizácia zoznamu ..."));
    const TBankReply reply = client_->get(QStringLiteral("/ebanking/payment/ibxmasspaylist.xml"));
    if (!reply.ok)
        return std::nullopt;
    const TMassPaymentList list = readMassPaymentList(reply.text);
    // The bank keeps no batch to list: none is open.
    if (list.kind == TMassPaymentList::Refused) {
        if (showNone)
            frHrCertif_->clearRows();
        return 0;
    }
    if (list.kind != TMassPaymentList::Listed || !list.whole)
        return std::nullopt;
    if (showNone || !list.rows.isEmpty())
        frHrCertif_->showRows(list.rows);
    return int(list.rows.size());
}

std::optional<int> TFBanking::unconfirmedAtBank()
{
    // A bank that no longer lists the batch after a confirmation went
    // unanswered may have confirmed it: the page keeps the orders it showed,
    // those the bank may carry out, in place of one empty row.
    const std::optional<int> held = batchOrdersAtBank(false);
    if (!held || *held < 1)
        return std::nullopt;
    return held;
}

TLostAddOutcome TFBanking::lostAddOutcome()
{
    // Without a count the bank's list agrees with, the list cannot tell
    // whether it grew by this order.
    const std::optional<int> before = massPayment_.knownOrders();
    if (!before)
        return TLostAddOutcome::Unknown;
    const std::optional<int> held = batchOrdersAtBank();
    if (held && *held == *before + 1)
        return TLostAddOutcome::Added;
    if (held && *held == *before)
        return TLostAddOutcome::NotAdded;
    return TLostAddOutcome::Unknown;
}

bool TFBanking::refuseNewBatch()
{
    // A new batch would replace, at the bank and in the old generation,
    // the one whose list orders still wait for their certification.
    const int waiting = massPayment_.offlineOrdersAwaitingCertification();
    if (waiting < 1)
        return false;
    SetStatus(QStringLiteral("Chyba - (Hr. príkaz)!!"));
    notice(QStringLiteral("Upozornenie"),
           QStringLiteral("Hromadná platba s príkazmi zo zoznamu OFFLINE (%1) čaká na certifikáciu. Certifikujte ju na "
                          "stránke „Hromadná certifikácia“ alebo sa odhláste; až potom začnite ďalšiu.")
               .arg(waiting));
    return true;
}

void TFBanking::beginBatch()
{
    const quint32 earlier = roadBatch_;
    const bool earlierMayBeDone = batchOutcome() == TBatchOutcome::Unknown;
    massPayment_.initialised(SelectAccount() && InitPayment());
    // The bank opened a batch in place of the earlier one, which was
    // confirmed and never certified: its online orders say so on their
    // road, so that no opening tells them as a run's that ended. (A new
    // batch begins without a question; the person was told of the earlier
    // one's outcome when it came.)
    if (massPayment_.pending() && earlier != 0)
        TOrderRoad(offlineFile().folder())
            .untoldNoMore([earlier](const orderroadformat::OrderState& order) { return order.batch == earlier; },
                          earlierMayBeDone ? orderroadformat::Step::Kept : orderroadformat::Step::Dropped);
    roadBatch_ = TOrderRoad(offlineFile().folder()).load().nextBatch();
    batchAccountRow_ = massPayment_.pending() ? cbAccount_->currentRow() : -1;
    // What the page showed of an earlier batch (its ID, its code) is no
    // longer what a certification would send.
    if (massPayment_.pending())
        frHrCertif_->clearCertification();
}

void TFBanking::FrOfflineZoz1SpeedButton1Click()
{
    if (busy_ > 0 || !askProtectedPassword(this, setup_))
        return;
    const int index = frOfflineZoz_->selectedOrder();
    const TOffLineFile file = offlineFile();
    const TListResult removed = removeListedOrder(file, index);
    if (!removed && !removed.message.isEmpty())
        notice(QStringLiteral("Chyba!"), removed.message);
    reloadOfflinePage();
}

void TFBanking::FrOfflineZoz1SpeedButton2Click()
{
    if (busy_ > 0)
        return;
    // The deleted list becomes the old generation, where the orders of an
    // unfinished batch wait: they would leave the person's sight unsaid.
    if (const std::optional<TOfflineList> sent = handedOverOrders()) {
        notice(QStringLiteral("Upozornenie"), listKeptWhileHandedOverText(*sent));
        return;
    }
    if (!askProtectedPassword(this, setup_))
        return;
    if (MyMessage(QStringLiteral("DATABANKING"), QStringLiteral("Naozaj VYMAZAŤ VŠETKY položky zoznamu?"),
                  mesgo::kQuestion, mesgo::DefaultAnswer::No)
        == mesgo::kYes) {
        const TOffLineFile file = offlineFile();
        QString roadProblem;
        if (removeWholeList(file, &roadProblem)) {
            SetStatus(QStringLiteral("Offline zoznam je prázdny."));
            notice(kInformation, QStringLiteral("Zoznam platieb na odoslanie bol úspešne vymazaný"));
        } else {
            SetStatus(QStringLiteral("Chyba mazania zoznamu!"));
            // The road that still calls the list's orders removed is told
            // besides; otherwise the list and the road are as they were.
            notice(QStringLiteral("Chyba!"), roadProblem.isEmpty()
                                                 ? QStringLiteral("Zoznam sa nepodarilo vymazať.")
                                                 : QStringLiteral("Zoznam sa nepodarilo vymazať. ") + roadProblem);
        }
    }
    reloadOfflinePage();
}

void TFBanking::FrOfflineZoz1BtObnovClick()
{
    if (busy_ > 0)
        return;
    if (!massPayment_.pending() && refuseNewBatch())
        return;
    // Orders already in the open batch stay there; the list holds only
    // those not sent, and they join the same batch.
    const bool continuing = massPayment_.pending();
    if (continuing
        && MyMessage(QStringLiteral("DATABANKING"), massResendWarning(massPayment_.offlineOrdersAccepted(),
                                                         massPayment_.knownOrders().has_value()),
                     mesgo::kWarningQuestion, mesgo::DefaultAnswer::Yes)
               != mesgo::kYes)
        return;
    // A batch's first order of a list begins its record; later sends into
    // the same batch add theirs to it.
    const TOffLineFile file = offlineFile();
    const bool gathering = continuing && !batchOrders_.isEmpty() && !batchRecord_.isNull();
    const THandOverRecord record = gathering ? batchRecord_ : THandOverRecord::begin(file.folder(), ypxclock::now());
    TOfflineFileSendStore store(file, record, gathering ? batchOrders_ : TOfflineList());
    store.setBatch(roadBatch_);
    QString problem;
    const bool opened = store.open(&problem);
    // The page's lines go with the progress view: what the send left out
    // is told on its own, whether or not anything is sent.
    auto tellLeftOut = [this, &store] {
        if (!store.leftOut().isEmpty())
            notice(kInformation, store.leftOut().join(QLatin1Char('\n')));
    };
    // Asked before anything goes to the bank, the batch's opening included.
    if (opened && !sendUnsureOrders(store)) {
        tellLeftOut();
        reloadOfflinePage();
        return;
    }
    frOfflineZoz_->showProgressView();
    frOfflineZoz_->setCloseEnabled(false);
    for (const QString& line : store.leftOut())
        frOfflineZoz_->addMessage(line);
    bool sent = false;
    guarded(kAddStep, [&] {
        if (!opened) {
            SetStatus(kFailed);
            frOfflineZoz_->showSendStopped(problem);
            return;
        }
        if (!continuing) {
            beginBatch();
            store.setBatch(roadBatch_);
        }
        if (!massPayment_.pending()) {
            SetStatus(kFailed);
            frOfflineZoz_->showSendStopped(
                QStringLiteral("Hromadnú platbu sa v banke nepodarilo začať. Žiadny príkaz nebol odoslaný, všetky "
                               "zostali v zozname na odoslanie."));
            return;
        }
        sent = AddOfflineListToMassPayment(store);
        if (sent) {
            LoadMassPaymentList();
            SetStatus(kDone);
        } else {
            SetStatus(kFailed);
            frOfflineZoz_->showSendStopped(QString::fromUtf8(kSendStoppedText));
        }
    });
    frOfflineZoz_->setCloseEnabled(true);
    if (sent) {
        tellLeftOut();
        FrOfflineZoz1SpeedButton3Click();
        menuItemClick(4);
    }
}

bool TFBanking::sendUnsureOrders(TOfflineFileSendStore& store)
{
    const QList<TUnsureOrder> unsure = store.unsure();
    for (const TUnsureOrder& order : unsure) {
        const QString text =
            QStringLiteral("V zozname na odoslanie je príkaz č. %1: %2. Rovnaký príkaz banka dostala alebo mohla dostať "
                           "do hromadnej platby (súbor „%3“) a program nevie, či je to ten istý príkaz, alebo ďalší, "
                           "rovnaký. Odoslať ho banke? Ak je to ten istý, odpovedzte Nie a vymažte ho zo zoznamu; "
                           "neodošle sa nič.")
                .arg(order.index + 1)
                .arg(orderLine(store.list().at(order.index)), QDir::toNativeSeparators(order.recordPath));
        if (MyMessage(QStringLiteral("DATABANKING"), text, mesgo::kWarningQuestion, mesgo::DefaultAnswer::No)
            != mesgo::kYes)
            return false;
        store.sendAnyway(order.index);
    }
    return true;
}

bool TFBanking::AddOfflineListToMassPayment(TOfflineFileSendStore& store)
{
    if (!connected_)
        return false;
    const TOffLineFile file = offlineFile();
    batchRecord_ = store.record();
    // The bar counts the orders the bank took, so a send that stops never
    // shows as done.
    int count = 0;
    int accepted = 0;
    TOfflineSendProgress progress;
    progress.sending = [this, &count, &accepted](int number, int orders) {
        count = orders;
        frOfflineZoz_->setSending(offlineSendingText(number, orders));
        frOfflineZoz_->setProgress(accepted, orders);
        SetStatus(QStringLiteral("Pridáva sa platba ..."));
    };
    progress.line = [this](const QString& line) { frOfflineZoz_->addMessage(line); };
    progress.added = [this, &count, &accepted](const QString& text) {
        massPayment_.offlineOrderAccepted();
        frOfflineZoz_->setProgress(++accepted, count);
        frOfflineZoz_->setSending(text);
    };
    progress.lostReply = [this] { return lostAddOutcome(); };
    const TOfflineSendResult result = sendOfflineOrders(
        store, [this](const TQuery& query) { return client_->get(QStringLiteral("/ebanking/payment/ibxmasspayadd.xml"), query); },
        progress);
    // An order whose reply was lost unseen counts as the batch's: the
    // logout asks before the batch goes, and says that the bank may have it.
    if (result.uncertain > 0) {
        massPayment_.offlineOrderAccepted();
        massPayment_.outcomeUnknown();
        batchAddUnknown_ = true;
    }
    batchOrders_ = store.handedOver();
    if (batchOrders_.isEmpty()) {
        // Nothing went: a mark written before a record that could not be
        // is no news for the next opening.
        batchRecord_.drop();
        batchRecord_ = THandOverRecord();
    } else if (!oldGenerationFromRecord(file, batchRecord_.name())) {
        // The record keeps them; the old generation is only the list as it
        // was handed over last, written from the road (the next opening
        // writes it when the road named it).
        frOfflineZoz_->addMessage(QStringLiteral("Odoslané príkazy sa nepodarilo zapísať do súboru „%1“; sú v súbore "
                                                 "„%2“.")
                                      .arg(QDir::toNativeSeparators(file.oldFilePath()),
                                           QDir::toNativeSeparators(batchRecord_.filePath())));
    }
    // A reply lost unseen is told on the page's lines: the order may be the
    // bank's, which a communication error alone would not say.
    if (!result.commError.isEmpty() && result.uncertain == 0)
        ReportCommError(kAddStep, kCommPrefix, result.commError);
    if (!result.ok)
        return false;
    if (!store.finish())
        frOfflineZoz_->addMessage(QStringLiteral("Prázdny zoznam čakajúcich platieb sa nepodarilo odstrániť."));
    // The record of what went to the bank; the orders are handed over
    // whether or not it can be written.
    const TRtfExport rtf = exportRtf(store.handedOver(), QDir(file.folder()).filePath(QStringLiteral("Rtf")));
    if (!rtf)
        notice(QStringLiteral("Chyba!"), rtf.message);
    SetStatus(kDone);
    return true;
}

void TFBanking::FrOfflineZoz1SpeedButton3Click()
{
    frOfflineZoz_->showListView();
    reloadOfflinePage();
}

std::optional<QString> TFBanking::massPaymentReply(const QString& busy, const QString& step, const QString& path,
                                                   const TQuery& query, bool mayBeDone)
{
    if (!connected_)
        return std::nullopt;
    SetStatus(busy);
    const TBankReply reply = client_->get(path, query);
    if (!reply.ok) {
        if (mayBeDone)
            reportUnknownOutcome(step, reply.error);
        else
            ReportCommError(step, kCommPrefix, reply.error);
        return std::nullopt;
    }
    return reply.text;
}

bool TFBanking::LoadMassPaymentList()
{
    const std::optional<QString> reply = massPaymentReply(
        QStringLiteral("Aktualizácia zoznamu ..."), QStringLiteral("Zoznam platieb"),
        QStringLiteral("/ebanking/payment/ibxmasspaylist.xml"));
    if (!reply)
        return false;
    const TMassPaymentList list = readMassPaymentList(*reply);
    if (list.kind == TMassPaymentList::Unrecognised)
        return false;
    if (list.kind == TMassPaymentList::Refused) {
        notice(kInformation, list.error);
    } else {
        frHrCertif_->showRows(list.rows);
        if (list.whole)
            massPayment_.listedAtBank(int(list.rows.size()));
        else
            notice(QStringLiteral("Chyba!"), QStringLiteral("Zoznam platieb od banky nie je úplný."));
    }
    SetStatus(kDone);
    return true;
}

bool TFBanking::ConfirmMassPayment()
{
    if (!connected_)
        return false;
    const QString step = QStringLiteral("Potvrdenie");
    SetStatus(QStringLiteral("Potvrdzuje sa zoznam ..."));
    const TBankReply reply = client_->get(QStringLiteral("/ebanking/payment/ibxmasspayconf.xml"),
                                          massConfirmQuery(frHrCertif_->certification()));
    const TMassConfirmReply confirmed = reply.ok ? readMassConfirmReply(reply.text) : TMassConfirmReply();
    if (confirmed.kind == TMassConfirmReply::Unrecognised) {
        // However the reply was lost, or if it cannot be read, the bank may
        // have taken the confirmation, and may be working on it still: a
        // list that shows the batch open cannot say that it will not be
        // confirmed. Until a confirmation is answered, nothing is told as
        // failed and the orders are not offered back. (An empty error:
        // the reply came, unreadable.)
        const QString error = reply.ok ? QString() : reply.error;
        massConfirmationUnknown_ = true;
        massUnanswered_ = reply.ok ? TUnanswered::Unreadable : TUnanswered::Lost;
        SetStatus(QStringLiteral("Chyba! (") + step + QLatin1Char(')'));
        if (const std::optional<int> waiting = unconfirmedAtBank())
            notice(QStringLiteral("Chyba!"), lostConfirmationOpenText(*waiting, error));
        else
            notice(QStringLiteral("Chyba!"), lostConfirmationText(offerCertificationBySms(), error));
        return false;
    }
    massPayment_.confirmed(confirmed);
    switch (confirmed.kind) {
    case TMassConfirmReply::Refused:
        if (massConfirmationUnknown_) {
            // A batch confirmed already is refused a second confirmation:
            // the refusal may only mean that the unanswered one went
            // through.
            notice(QStringLiteral("Chyba!"),
                   refusedConfirmationAfterLostReplyText(confirmed.error, offerCertificationBySms()));
            return false;
        }
        notice(kInformation, confirmed.error);
        tellUnfinishedBatch(false);
        return false;
    case TMassConfirmReply::Unrecognised: // told above, as unanswered
        return false;
    case TMassConfirmReply::Confirmed:
        break;
    }
    // On the road before anything follows the confirmation: the batch's
    // orders now wait only for their certification.
    tellOutcomeNotKept(TOrderRoad(offlineFile().folder()).batchConfirmed(roadBatch_, batchRecord_.name()), true);
    massConfirmationUnknown_ = false;
    if (!confirmed.result.isEmpty())
        notice(kInformation, confirmed.result);
    if (confirmed.hasEokInfo) {
        frHrCertif_->showEokInfo(confirmed.eok);
        frHrCertif_->setCertifyEnabled(true);
    }
    SetStatus(kDone);
    return true;
}

bool TFBanking::offerCertificationBySms()
{
    // The SMS with the code comes whatever became of the confirmation's
    // reply; the calculator's data came only with the reply.
    const bool bySms = frHrCertif_->certification() == 0;
    frHrCertif_->setCertifyEnabled(bySms);
    return bySms;
}

void TFBanking::tellUnfinishedBatch(bool confirmed)
{
    // The list's orders are out of the list while the batch waits: the
    // person learns where they are. Not while the bank may have carried
    // the batch out: that was told, and "try again" would be no advice.
    if (batchOutcome() == TBatchOutcome::Unknown)
        return;
    if (const std::optional<TOfflineList> sent = handedOverOrders())
        notice(QStringLiteral("Upozornenie"),
               unfinishedBatchText(*sent, handedOverPath(), confirmed, batchOrdersStillListed()));
}

bool TFBanking::CertifyMassPayment()
{
    if (connected_ && refuseEmptyCode(frHrCertif_->certificationCode(), frHrCertif_))
        return false;
    const std::optional<QString> reply = massPaymentReply(
        QStringLiteral("Certifikácia ..."), QStringLiteral("Certifikácia"),
        QStringLiteral("/ebanking/payment/ibxmasspayconf2.xml"),
        massCertifyQuery(frHrCertif_->certificationCode(), meno_->text(), frHrCertif_->certification()), true);
    if (!reply) {
        if (connected_) {
            certificationUnanswered_ = TUnanswered::Lost;
            massCertificationUnknown_ = true;
            massUnanswered_ = TUnanswered::Lost;
        }
        return false;
    }
    const TMassCertifyReply certified = readMassCertifyReply(*reply);
    if (certified.kind == TMassCertifyReply::Unrecognised) {
        // A reply that cannot be read may follow a batch the bank carried
        // out: told as one lost on its way, never left unsaid.
        certificationUnanswered_ = TUnanswered::Unreadable;
        massCertificationUnknown_ = true;
        massUnanswered_ = TUnanswered::Unreadable;
        reportUnknownOutcome(QStringLiteral("Certifikácia"), QString());
        return false;
    }
    if (certified.kind == TMassCertifyReply::Refused) {
        SetStatus(QStringLiteral("Chyba! (Certifikácia)"));
        if (certificationUnanswered_ != TUnanswered::None) {
            // The refusal may only mean that the unanswered one went through.
            notice(QStringLiteral("Chyba!"), refusedAfterLostReplyText(certified.error, certificationUnanswered_));
        } else {
            notice(QStringLiteral("Chyba!"), certified.error);
            tellUnfinishedBatch(true);
        }
        return false;
    }
    certificationUnanswered_ = TUnanswered::None;
    massCertificationUnknown_ = false;
    notice(QStringLiteral("Informácia"), certified.text);
    frHrCertif_->setCertifyEnabled(false);
    SetStatus(kDone);
    return true;
}

void TFBanking::runOnOpenBatch(const QString& step, const QString& notPending, bool (TFBanking::*request)())
{
    guarded(step, [this, &notPending, request] {
        if (!massPayment_.pending()) {
            SetStatus(notPending);
            notice(QStringLiteral("Chyba!"), noOpenBatchText());
            return;
        }
        SetStatus((this->*request)() ? kDone : QStringLiteral("Chyba !!!"));
    });
}

void TFBanking::FrHrCertif1SpeedButton1Click()
{
    runOnOpenBatch(QStringLiteral("Zoznam platieb"), QStringLiteral("Chyba - (Hr. príkaz)!!"),
                   &TFBanking::LoadMassPaymentList);
}

void TFBanking::FrHrCertif1BtObnovClick()
{
    if (busy_ > 0)
        return;
    const bool wasPending = massPayment_.pending();
    // A confirmation whose reply was lost goes again only once the bank
    // shows the batch still open and unconfirmed.
    if (massConfirmationUnknown_) {
        bool unconfirmed = false;
        guarded(QStringLiteral("Potvrdenie"), [this, &unconfirmed] { unconfirmed = unconfirmedAtBank().has_value(); });
        if (!unconfirmed) {
            SetStatus(QStringLiteral("Chyba !!!"));
            notice(QStringLiteral("Upozornenie"), batchMayBeConfirmedText(offerCertificationBySms()));
            return;
        }
    }
    runOnOpenBatch(QStringLiteral("Potvrdenie"), QStringLiteral("Chyba !!!"), &TFBanking::ConfirmMassPayment);
    // Confirmed with nothing left to certify: the batch is the bank's. One
    // that waits for its code is not carried out yet: its orders stay
    // confirmed on their road until it is certified, or given up.
    if (wasPending && !massPayment_.pending() && massPayment_.offlineOrdersAwaitingCertification() < 1
        && !massConfirmationUnknown_ && !frHrCertif_->certifyButton()->isEnabled())
        finishBatch();
}

void TFBanking::FrHrCertif1BtCertifClick()
{
    // A batch is certified in the login that confirmed it, never after it.
    if (busy_ > 0 || !loggedIn_ || refuseEmptyCode(frHrCertif_->certificationCode(), frHrCertif_))
        return;
    guarded(QStringLiteral("Certifikácia"), [this] {
        if (!CertifyMassPayment())
            return;
        massPayment_.certified();
        finishBatch();
        frHrCertif_->clearRows();
        frHrCertif_->clearCertificationFields();
    });
}

std::optional<TPlatbaData> TFBanking::typedOfflineOrder()
{
    if (!frPlatba_->confirmOrder())
        return std::nullopt;
    TTypedOfflineOrder typed = offlineOrderFromTyped(frPlatba_->order(), frPlatba_->typedAmount());
    if (!typed.order)
        notice(QStringLiteral("Chyba!"), typed.refusal);
    return std::move(typed.order);
}

void TFBanking::FrPlatba1BtAddOffLineClick()
{
    if (busy_ > 0)
        return;
    const std::optional<TPlatbaData> order = typedOfflineOrder();
    if (!order)
        return;
    // On its road from the moment it enters the list: an edit, a removal
    // and the next send go on it, named by its mark.
    const TListResult added = addListedOrder(offlineFile(), *order);
    if (!added) {
        SetStatus(QStringLiteral("Chyba Offline zápisu!"));
        notice(QStringLiteral("Chyba!"), QStringLiteral("Platobný príkaz sa nepodarilo pridať. ") + added.message);
        return;
    }
    frPlatba_->orderTaken();
    SetStatus(QStringLiteral("Pridané do súboru"));
    notice(kInformation, QStringLiteral("Platobný príkaz bol úspešne pridaný do zoznamu na odoslanie."));
    menuOfflineItemClick(0);
}

void TFBanking::FrPlatba1BtHrAddClick()
{
    // Nothing is initialised at the bank for an order that cannot be sent.
    if (busy_ > 0 || !frPlatba_->confirmOrder() || (!massPayment_.pending() && refuseNewBatch()))
        return;
    guarded(kAddStep, [this] {
        if (!massPayment_.pending())
            beginBatch();
        if (!massPayment_.pending() || !AddToMassPayment())
            return;
        LoadMassPaymentList();
        // Single orders wait until the batch is confirmed.
        frPlatba_->sendButton()->setEnabled(false);
        frPlatba_->sendButton()->hide();
        frPlatba_->confirmListButton()->show();
        // Only after the bank took it: whatever failed has said so in
        // the status line.
        SetStatus(kDone);
    });
}

bool TFBanking::AddToMassPayment()
{
    if (!connected_ || !frPlatba_->confirmOrder())
        return false;
    const TQuery query = onlineMassAddQuery(frPlatba_->order(), frPlatba_->amountCents());
    if (!onlineAdded_.mayBeSent(query)) {
        SetStatus(QStringLiteral("Chyba! (") + kAddStep + QLatin1Char(')'));
        notice(kInformation, alreadySentText());
        return false;
    }
    // The order's road begins before its request leaves: from then on the
    // bank may have it, whatever ends the run.
    const TOrderRoad road(offlineFile().folder());
    const TRoadLoad known = road.load();
    orderroadformat::Frame step;
    step.step = orderroadformat::Step::Sending;
    step.order = known.nextOrder();
    step.batch = roadBatch_;
    // With its amount in whole cents, as the request sends it: the list's
    // float cannot hold every amount (150 000,01), and an order without
    // content would never be told at the next opening.
    step.content = domesticOrderOnRoad(frPlatba_->order(), frPlatba_->amountCents());
    TListResult kept{false, known.message};
    const qint64 room = known.ok() ? road.appendWithReserve(step, &kept) : -1;
    if (!kept) {
        SetStatus(QStringLiteral("Chyba! (") + kAddStep + QLatin1Char(')'));
        notice(QStringLiteral("Chyba!"), QStringLiteral("Príkaz sa banke neodoslal. ") + kept.message);
        return false;
    }
    auto onRoad = [this, &road, &step, room](orderroadformat::Step next) {
        step.step = next;
        step.content.reset();
        tellOutcomeNotKept(road.settle(room, step));
    };
    SetStatus(QStringLiteral("Pridáva sa platba ..."));
    const TBankReply reply = client_->get(QStringLiteral("/ebanking/payment/ibxmasspayadd.xml"), query);
    if (!reply.ok && !reply.mayHaveBeenCarriedOut()) {
        onRoad(orderroadformat::Step::Refused);
        ReportCommError(kAddStep, kCommPrefix, reply.error);
        return false;
    }
    if (!reply.ok) {
        // Lost on its way back, or a gateway's error, perhaps after the bank
        // took it: the bank's list of the batch says.
        TLostAddOutcome outcome = lostAddOutcome();
        const bool listRead = outcome == TLostAddOutcome::NotAdded;
        if (listRead && reply.bankMayStillWork())
            outcome = TLostAddOutcome::Unknown;
        switch (outcome) {
        case TLostAddOutcome::Added:
            onRoad(orderroadformat::Step::Taken);
            massPayment_.orderAdded();
            frPlatba_->orderTaken();
            notice(kInformation, QStringLiteral("Banka na pridanie príkazu neodpovedala, podľa jej zoznamu hromadnej "
                                                "platby ho však do hromadnej platby prijala."));
            SetStatus(kDone);
            return true;
        case TLostAddOutcome::NotAdded:
            onRoad(orderroadformat::Step::Refused);
            ReportCommError(kAddStep, kCommPrefix, reply.error);
            return false;
        case TLostAddOutcome::Unknown:
            // Counted as the batch's, and not added again until its data
            // change or the page is cleared.
            onRoad(orderroadformat::Step::Unknown);
            massPayment_.orderAdded();
            frPlatba_->orderTaken();
            massPayment_.outcomeUnknown();
            onlineAdded_.taken(query, true);
            SetStatus(QStringLiteral("Chyba! (") + kAddStep + QLatin1Char(')'));
            notice(QStringLiteral("Chyba!"), lostAddUnknownText(listRead));
            return false;
        }
    }
    const TMassAddReply added = readMassAddReply(reply.text);
    if (!added.paymentResult.isEmpty())
        notice(kInformation, added.paymentResult);
    if (added.kind == TMassAddReply::Refused) {
        onRoad(orderroadformat::Step::Refused);
        SetStatus(QStringLiteral("Chyba! (") + kAddStep + QLatin1Char(')'));
        notice(kInformation, added.error);
        return false;
    }
    if (added.kind != TMassAddReply::Added) {
        // A reply the program cannot read may follow an order the bank
        // took: it is the batch's until the bank's list shows otherwise,
        // as after a reply lost on its way.
        onRoad(orderroadformat::Step::Unknown);
        massPayment_.orderAdded();
        frPlatba_->orderTaken();
        massPayment_.outcomeUnknown();
        onlineAdded_.taken(query, true);
        SetStatus(QStringLiteral("Chyba! (") + kAddStep + QLatin1Char(')'));
        notice(QStringLiteral("Chyba!"), unreadableAddReplyText());
        return false;
    }
    onRoad(orderroadformat::Step::Taken);
    massPayment_.orderAdded();
    frPlatba_->orderTaken();
    notice(kInformation, added.addedText);
    SetStatus(kDone);
    return true;
}

void TFBanking::FrPlatba1BtNextClick()
{
    if (busy_ > 0)
        return;
    menuItemClick(4);
    frPlatba_->sendButton()->show();
    frPlatba_->confirmListButton()->hide();
}

void TFBanking::FrOfflineZoz1TabUcet1DblClick()
{
    const int index = frOfflineZoz_->selectedOrder();
    if (busy_ > 0 || index < 0)
        return;
    // Opening an order writes it over the payment page's fields. Typed work
    // there not yet given is asked about first, as closing a window asks:
    // written over without a word it would be lost. The page is shown while
    // asked, so that what the question speaks of, and a field its storing
    // refuses, are seen.
    const bool editing = frPlatba_->editsOfflineOrder();
    const mesgo::UnstoredEdits unstored = frPlatba_->ungivenEdits([this, editing] {
        if (!mesgo::settle(this))
            return false;
        editing ? FrPlatba1SpeedButton5Click() : FrPlatba1BtAddOffLineClick();
        return !frPlatba_->holdsUngivenChanges();
    });
    auto showTyped = [this, editing] {
        menuItemClick(2);
        if (editing)
            frPlatba_->showForOfflineEdit();
    };
    if (!mesgo::mayMoveFrom(unstored, showTyped, [] {}))
        return;
    const TListLoad loaded = offlineFile().load();
    if (!loaded.ok() || !loaded.list.isIndex(index)) {
        notice(QStringLiteral("Chyba!"), loaded.ok() ? QStringLiteral("Platobný príkaz sa v zozname už nenachádza.")
                                                     : loaded.message);
        return;
    }
    TDomesticOrder typed = frPlatba_->order();
    QString amount;
    const TPlatbaData& stored = loaded.list.at(index);
    if (!typedFromOfflineOrder(stored, &typed, &amount)) {
        notice(QStringLiteral("Chyba!"), QStringLiteral("Dátum úhrady platobného príkazu nie je platný dátum; "
                                                        "príkaz nemožno upraviť."));
        return;
    }
    offlineEditIndex_ = index;
    frPlatba_->showOrder(typed, amountCents(stored.Suma));
    menuItemClick(2);
    frPlatba_->showForOfflineEdit();
}

void TFBanking::FrPlatba1SpeedButton5Click()
{
    if (busy_ > 0)
        return;
    const std::optional<TPlatbaData> order = typedOfflineOrder();
    if (!order)
        return;
    // An order the bank has or may have stays as the bank got it: the
    // changed copy can only be a new order, on the person's word.
    const TOffLineFile file = offlineFile();
    if (TListLoad loaded = file.load(); loaded.ok() && loaded.list.isIndex(offlineEditIndex_)) {
        const TListHandOver state = checkHandOver(file, loaded.list);
        if (state.isHanded(offlineEditIndex_) || state.isUnsure(offlineEditIndex_)) {
            if (MyMessage(QStringLiteral("DATABANKING"), editedHandedOverQuestion(loaded.list.at(offlineEditIndex_), *order),
                          mesgo::kWarningQuestion, mesgo::DefaultAnswer::No)
                == mesgo::kYes) {
                const TListResult added = addListedOrder(file, *order);
                if (added) {
                    frPlatba_->orderTaken();
                    notice(kInformation, QStringLiteral("Zmenený príkaz bol pridaný do zoznamu na odoslanie ako nový "
                                                        "príkaz; ten, ktorý má banka, zostal bez zmeny."));
                } else {
                    notice(QStringLiteral("Chyba!"), QStringLiteral("Platobný príkaz sa nepodarilo pridať. ")
                                                         + added.message);
                }
            } else {
                // The person's own word on the changed copy: no new order.
                frPlatba_->orderTaken();
            }
            FrPlatba1SpeedButton7Click();
            return;
        }
    }
    const TListResult replaced = editListedOrder(file, offlineEditIndex_, *order);
    if (replaced) {
        frPlatba_->orderTaken();
        notice(kInformation, QStringLiteral("Platobný príkaz bol úspešne upravený."));
    } else {
        notice(QStringLiteral("Chyba!"), QStringLiteral("Platobný príkaz sa nepodarilo upraviť. ") + replaced.message);
    }
    FrPlatba1SpeedButton7Click();
}

void TFBanking::FrPlatba1SpeedButton7Click()
{
    if (busy_ > 0)
        return;
    frPlatba_->showForNewOrder();
    offlineEditIndex_ = -1;
    menuOfflineItemClick(0);
}

} // namespace vortel
