// The main window's bank box: the balance check's thread and the list of the
// association's accounts it fills.
#include "ypx/shell/mainform.h"

#include "ypx/app/balancewatcher.h"

#include "common/settings/progsetup.h"
#include "common/trace/dbglog.h"

#include <QListWidget>
#include <QTimer>

void TMainForm::setOnlineDataReady(bool ready)
{
    // The flag is kept even while no watcher exists; TimerOnlineUcetTimer hands it over when it
    // creates one. The settings go along only with readiness, so calling this again with true also
    // passes on a changed login.
    onlineDataReady_ = ready;
    if (balanceWatcher_) {
        if (ready)
            balanceWatcher_->setDataReady(true, *setup_);
        else
            balanceWatcher_->setDataReady(false);
    }
}

void TMainForm::takeKeptBankPassword(const QString& meno, const QString& heslo)
{
    if (heslo.isEmpty() || meno.isEmpty() || setup_->dbMeno != meno || !setup_->dbHeslo.isEmpty())
        return;
    setup_->dbHeslo = heslo;
    // The balance check asks with the login it was given last.
    if (onlineDataReady_)
        setOnlineDataReady(true);
}

void TMainForm::setOnlineBankFree(bool free)
{
    onlineBankFree_ = free;
    if (balanceWatcher_)
        balanceWatcher_->setBankFree(free);
}

void TMainForm::TimerOnlineUcetTimer()
{
    timerOnlineUcet_->stop();
    // An existing watcher is kept, so a second call neither starts another nor connects the
    // signals twice.
    if (!libs_.AktualStavUctu.bound || balanceWatcher_)
        return;
    auto* accounts = findChild<QListWidget*>(QStringLiteral("CBAccount"));
    balanceWatcher_ = std::make_unique<TBalanceWatcher>(libs_.AktualStavUctu.fn);
    // Queued delivery runs both handlers in the window's thread, the only one that may touch the
    // list.
    connect(balanceWatcher_.get(), &TBalanceWatcher::checking, this, [this, accounts] {
        dbgLog(QStringLiteral("OnlineUct"), QStringLiteral("Kontrola uctov"), "()");
        // Read before the clearing, which loses the selection; -1 means none. Row 2 is selected
        // again when at least three entries arrive, but not when two do.
        balanceRow_ = accounts->currentRow();
        accounts->clear();
        accounts->addItem(QStringLiteral("Stav:#Priebeh@Kontrolujem účty ..."));
    }, Qt::QueuedConnection);
    connect(balanceWatcher_.get(), &TBalanceWatcher::balances, this, [this, accounts](const QStringList& entries) {
        accounts->clear();
        accounts->addItems(entries);
        if (balanceRow_ >= 0 && balanceRow_ < accounts->count())
            accounts->setCurrentRow(balanceRow_);
    }, Qt::QueuedConnection);
    // The watcher learns the states set before it existed, ahead of its start.
    balanceWatcher_->setBankFree(onlineBankFree_);
    if (onlineDataReady_)
        balanceWatcher_->setDataReady(true, *setup_);
    balanceWatcher_->start();
}
