#pragma once
// The banking window ("DATABANKING - Slovenská Sporiteľňa"): the login at
// the bank's service, the client's accounts on the left, the chosen
// account's figures in the head and the pages below them. The window keeps
// one client, and with it the bank's login, for as long as it is open.
//
// Each handler that talks to the bank runs as one request at a time: the
// window's controls are disabled until it ends and a second start (a click
// that reached the window meanwhile) is refused. An error inside a handler
// is shown there and never leaves it.
#include "vortel/accountlist.h"
#include "vortel/bankclient.h"
#include "vortel/bankendpoint.h"
#include "vortel/certifyrequest.h"
#include "vortel/handedoverorders.h"
#include "vortel/handoverrecord.h"
#include "vortel/paymentwire.h"
#include "vortel/ordersigning.h"
#include "vortel/masspayment.h"
#include "vortel/offlinelist.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QWidget;
class TButtonGroup;
struct TProgSetup;

namespace vortel {

class TFrObraty;
class TFrPlatba;
class TFrZPlatba;
class TFrPodpis;
class TFrPrikazEB;
class TFrOfflineZoz;
class TOffLineFile;
class TFrHrCertif;
class TOfflineFileSendStore;
struct TPlatbaData;

// Where the window finds and keeps the bank password of a client ID outside
// the settings (the system keyring); either may be empty. Neither makes the
// window wait: the keyring may first ask the person at its own prompt.
struct TPasswordKeeper {
    // Asks for the kept password; the answer (empty: none) comes to `done`
    // at once or later, and only while `context` lives.
    std::function<void(const QString& clientId, QObject* context, std::function<void(const QString& password)> done)>
        read;
    // Keeps a password that let the client in.
    std::function<void(const QString& clientId, const QString& password)> keep;
};

class TFBanking : public QDialog {
    Q_OBJECT
public:
    TFBanking(const TProgSetup& setup, const TBankEndpoint& endpoint, QWidget* owner = nullptr,
              TPasswordKeeper passwords = {});
    ~TFBanking() override;

    // The window's handlers, as its controls call them.
    void BtLoginClick();
    void BtLogoutClick();
    void CBEOKClick();
    void CBHesloClick();
    void CBAccountClick();
    void BtObnovClick();
    void FrObraty1BtObnovClick();
    void FrPrikazEB1BtObnovClick();
    // Sign and cancel the order marked on the orders page.
    void FrPrikazEB1SpeedButton2Click();
    void FrPrikazEB1SpeedButton1Click();
    // Certifies the operation prepared last.
    void FrPodpis1BtCertifClick();
    void menuItemClick(int index);
    void menuOfflineItemClick(int index);

    // The requests; each returns false at once while there is no connection.
    bool LoginToBank();
    bool LogoutFromBank();
    bool LoadAccountList();
    bool SelectAccount();
    bool DownloadTurnovers();
    // `quiet`: a failure is left to the caller's notice, which explains
    // what it means.
    bool LoadOrderList(bool quiet = false);
    // Prepares the operation on the order marked on the orders page and
    // shows the signing page; true when the bank named the operation.
    bool PrepareOrderOperation(TOrderOperation operation);
    // Certifies the prepared operation; true when the bank confirmed it.
    bool CertifyOrderOperation();

    // The domestic payment page and the foreign payment wizard.
    void FrPlatba1BtObnovClick();
    void FrPlatba1BtCertifClick();
    void FrZPlatba1BtNextClick();
    bool InitPayment();
    bool EnterPayment();
    bool CertifyPayment();
    bool SendForeignPayment();
    bool CertifyTransaction(const TCertifInfo& info);
    TFrPlatba* domesticPage() const { return frPlatba_; }
    TFrZPlatba* foreignPage() const { return frZPlatba_; }
    // The offline list page and the mass-payment page (masspaymenthandlers.cpp).
    void FrOfflineZoz1BtObnovClick();
    void FrOfflineZoz1SpeedButton1Click();
    void FrOfflineZoz1SpeedButton2Click();
    void FrOfflineZoz1SpeedButton3Click();
    void FrHrCertif1SpeedButton1Click();
    void FrHrCertif1BtObnovClick();
    void FrHrCertif1BtCertifClick();
    // Sends the waiting orders `store` holds into the open batch.
    bool AddOfflineListToMassPayment(TOfflineFileSendStore& store);
    bool LoadMassPaymentList();
    bool ConfirmMassPayment();
    bool CertifyMassPayment();
    void FrPlatba1BtAddOffLineClick();
    void FrPlatba1BtHrAddClick();
    void FrPlatba1BtNextClick();
    bool AddToMassPayment();
    void FrOfflineZoz1TabUcet1DblClick();
    void FrPlatba1SpeedButton5Click();
    void FrPlatba1SpeedButton7Click();
    TFrOfflineZoz* offlinePage() const { return frOfflineZoz_; }
    TFrHrCertif* massPaymentPage() const { return frHrCertif_; }
    // The folder of the offline list files; empty: the per-user data folder.
    void setOfflineFolder(const QString& folder) { offlineFolder_ = folder; }

    // The status line shows the text at once, before the next request.
    void SetStatus(const QString& text);
    // 1: a request begins (the window's controls off), 2: it ended.
    void SetBusy(int mode);
    bool isBusy() const { return busy_ > 0; }

    bool loggedIn() const { return loggedIn_; }
    int closeAttempts() const { return closeAttempts_; }
    const QList<TAccInfo>& accounts() const { return accounts_; }
    TFrObraty* turnoversPage() const { return frObraty_; }
    TFrPrikazEB* ordersPage() const { return frPrikazEB_; }
    TFrPodpis* signingPage() const { return frPodpis_; }
    // A mass payment begun at the bank and not yet confirmed.
    bool massPaymentPending() const { return massPayment_.pending(); }

    // Closing runs the logout first and may refuse (close box, Esc,
    // "Zatvoriť").
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    QWidget* buildLeftColumn();
    QWidget* buildTopBand();
    QWidget* buildAccountBand();
    void FormCreate();
    void FormShow();
    bool FormCloseQuery();
    // The logout sequence of the logout button and of closing.
    void logoutSequence();
    // Closing drops a foreign payment typed and not finished, and a payment
    // that waits for its certification code (only a login can still
    // certify it): true when there is none, or when the user answers that
    // it may go.
    bool mayDropPayments();
    bool foreignPaymentUnfinished() const;
    // After a logout: the accounts, their figures and lists, the client's
    // name and the password leave the window.
    void clearLoginView();
    // A status line that tells of an error is emptied when the user turns
    // to another page.
    void clearOldError();
    // An empty certification code is refused before anything is sent: the
    // message, and the code field of `page` gets the focus. True when it was
    // refused.
    bool refuseEmptyCode(const QString& code, QWidget* page);
    // The password chosen as the login method and filled in.
    void offerPassword(const QString& password);
    void switchLoggedIn();
    void switchLoggedOut();
    void showAccount(int row);
    void showPage(QWidget* page);
    // The orders listed so far, the marked one and a prepared operation
    // belong to the account and the login they were listed for.
    void clearOrders();
    void ReportCommError(const QString& step, const QString& prefix, const QString& error);
    // One request whose reply only has to be OK: `busy` shown while it
    // runs, a failed connection reported as `step`, a reply that is not OK
    // shown as `refused`. True when the bank answered OK.
    bool SimpleRequest(const QString& busy, const QString& step, const QString& path, const TQuery& query,
                       const QString& refused);
    void notice(const QString& caption, const QString& text);
    // Runs a handler as one request: refused while another runs; an error
    // it raises is shown.
    void guarded(const QString& step, const std::function<void()>& handler);
    void connectPaymentPages();
    // The reply to a certification: its confirmations shown (true), or its
    // error or the missing confirmation told (false).
    bool finishCertification(const QString& reply, const QStringList& confirmations);
    void connectMassPaymentPages();
    // A request of the mass payment: `busy` shown while it runs, a failed
    // connection reported as `step`. The reply's text; nothing when not
    // connected or the request failed.
    // `mayBeDone`: a lost reply leaves it open whether the bank carried the
    // request out, and the person is told so.
    std::optional<QString> massPaymentReply(const QString& busy, const QString& step, const QString& path,
                                            const TQuery& query = {}, bool mayBeDone = false);
    // A button of the mass-payment page: with no batch open at the bank
    // only `notPending` is shown, else the request runs and its outcome is
    // shown.
    void runOnOpenBatch(const QString& step, const QString& notPending, bool (TFBanking::*request)());
    // Selects the chosen account and opens a batch at the bank for it.
    void beginBatch();
    // No new batch while the list's orders of a confirmed one wait for its
    // certification: told, and true.
    bool refuseNewBatch();
    // The order typed on the payment page as a record of the offline list;
    // nothing once why it cannot be one is shown.
    std::optional<TPlatbaData> typedOfflineOrder();
    // Shows the offline list page with the orders of the list file.
    void reloadOfflinePage();
    TOffLineFile offlineFile() const;
    // The orders of the offline list the open batch holds (or may hold) and
    // that are no longer in the list: nothing when the batch holds none.
    std::optional<TOfflineList> handedOverOrders() const;
    // How many of the batch's orders of the list went with a reply that was
    // lost or could not be read, as their road says.
    int batchOrdersMaybeAtBank() const;
    TBatchOutcome batchOutcome() const;
    // Asked before the window closes while a payment waits for its code.
    QString waitingPaymentQuestion() const;
    // Asks the bank what the open batch holds, shows it on the mass-payment
    // page and gives the number of its orders; 0 when the bank has no open
    // batch, nothing when it could not be asked or read. Tells nothing.
    // `showNone` false: a bank with no order in an open batch leaves the
    // page as it was.
    std::optional<int> batchOrdersAtBank(bool showNone = true);
    // The orders of the open batch when the bank's list shows it still open
    // and unconfirmed (a confirmation whose reply was lost did not go
    // through); nothing when nothing shows that.
    std::optional<int> unconfirmedAtBank();
    // After a confirmation or certification the bank refused: where the
    // list's orders of the batch are.
    void tellUnfinishedBatch(bool confirmed);
    // After a confirmation that may have gone through unseen, the code the
    // bank sent by SMS may certify the batch: offered with that method.
    // True for it.
    bool offerCertificationBySms();
    // What the bank's list says of an order added to the open batch whose
    // reply was lost, against the orders the batch held until then.
    TLostAddOutcome lostAddOutcome();
    // The batch that held them is gone unconfirmed: they go back into the
    // list when the person says so, else the person is told where they are.
    // `mayBeDone`: the bank may have carried the batch out unseen; then they
    // are not offered back. `mayHaveGot`: an order's add went unanswered.
    void offerHandedOverBack(const TOfflineList& sent, bool mayBeDone, bool mayHaveGot);
    // How many of the batch's orders stand in the list still, marked.
    int batchOrdersStillListed() const;
    // Asks about each order of the list that may be one the bank has, or
    // another equal to it; true when every one of them may go (Enter
    // sends nothing).
    bool sendUnsureOrders(TOfflineFileSendStore& store);
    // Where the person now finds the orders handed over to the open batch:
    // the batch's own record.
    QString handedOverPath() const;
    // The open batch is finished: its record and what the window kept of
    // it go.
    void finishBatch();
    // Orders an earlier run handed to a batch it never finished, told once.
    void tellHandOversLeftUntold();
    // A request whose reply was lost may have been carried out: the text
    // with the reason, for the step `step`.
    void reportUnknownOutcome(const QString& step, const QString& error);
    // The bank's answer that the orders' road could not keep, told with
    // what the next opening says of the order (of the batch's orders).
    void tellOutcomeNotKept(const TListResult& kept, bool batch = false);
    // keptIn could not be written: the orders just told of are told again.
    void tellToldNotKept(const TListResult& kept);

    const TProgSetup& setup_;
    TBankEndpoint endpoint_;
    std::unique_ptr<TBankClient> client_;
    TPasswordKeeper passwords_;
    // The client ID and password the keyring gave, joined by a line end.
    QString keptLogin_;
    QList<TAccInfo> accounts_;
    bool connected_ = false;
    bool loggedIn_ = false;
    int closeAttempts_ = 0;
    int busy_ = 0;
    TMassPaymentState massPayment_;
    // The row of the account the open batch was begun on; -1 none.
    int batchAccountRow_ = -1;
    // The file that keeps the orders of the list handed to the open batch,
    // which no later send or deletion replaces; null before the batch took
    // one.
    THandOverRecord batchRecord_;
    // A certification went out and no reply came back, or one that cannot
    // be read: a refusal of the next one may mean the bank had already
    // carried it out.
    TUnanswered certificationUnanswered_ = TUnanswered::None;
    // The orders of offline lists the open batch holds or may hold, as its
    // record keeps them; empty when it holds none.
    TOfflineList batchOrders_;
    // The confirmation or the certification of the open batch went out and
    // its reply was lost, and nothing the bank showed since says whether it
    // was carried out: its orders are not put back into the list unseen.
    bool massConfirmationUnknown_ = false;
    bool massCertificationUnknown_ = false;
    // How the last of them was left unanswered.
    TUnanswered massUnanswered_ = TUnanswered::None;
    // The reply to an order of the list added to the open batch was lost
    // and nothing showed whether the bank has it.
    bool batchAddUnknown_ = false;
    // The open batch's number on the orders' road (orderroad.h).
    quint32 roadBatch_ = 0;
    // The online order added last whose reply was lost: not added again
    // unseen.
    TSentOrderGuard onlineAdded_;
    QString offlineFolder_;
    // The list index of the offline order open on the payment page; -1 none.
    int offlineEditIndex_ = -1;
    bool shown_ = false;
    // 1 while a login fills the account list: a change of account then
    // sends nothing of its own.
    int accountTag_ = 0;

    QWidget* content_ = nullptr;
    QWidget* panelLogin_ = nullptr;
    QWidget* panelUcet_ = nullptr;
    QLineEdit* meno_ = nullptr;
    QLineEdit* heslo_ = nullptr;
    QLabel* autentif_ = nullptr;
    QCheckBox* cbEok_ = nullptr;
    QCheckBox* cbHeslo_ = nullptr;
    QLabel* lKlient_ = nullptr;
    QLabel* name_ = nullptr;
    QListWidget* cbAccount_ = nullptr;
    QPushButton* btLogin_ = nullptr;
    QPushButton* btLogout_ = nullptr;
    QPushButton* btObnov_ = nullptr;
    TButtonGroup* menu_ = nullptr;
    TButtonGroup* menuOffline_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    TFrObraty* frObraty_ = nullptr;
    TFrPlatba* frPlatba_ = nullptr;
    TFrZPlatba* frZPlatba_ = nullptr;
    TSentOrderGuard domesticSent_;
    TSentOrderGuard foreignSent_;
    // The identities on the orders' road of the single orders sent last
    // from each page (0: none).
    quint64 domesticOrder_ = 0;
    quint64 foreignOrder_ = 0;
    TFrPrikazEB* frPrikazEB_ = nullptr;
    TFrPodpis* frPodpis_ = nullptr;
    // The operation prepared last and the order it was prepared for: the
    // certification sends exactly that order, once.
    std::optional<TPendingOrderOperation> pendingOrder_;
    TFrOfflineZoz* frOfflineZoz_ = nullptr;
    TFrHrCertif* frHrCertif_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* buttonStorno_ = nullptr;
};

} // namespace vortel
