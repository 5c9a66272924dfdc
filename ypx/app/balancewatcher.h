#pragma once
// The balance check of the main window's bank box: a thread of its own that
// asks the banking library for the balance text of the open association
// every five minutes while a data file is loaded and the banking window is
// closed. It touches no widget: each pass's start and result reach the
// window thread as queued signals. After a failed pass it waits longer each
// time (up to half an hour), so a wrong login is not tried every few
// minutes; it stops within moments when the program closes.
#include "common/settings/progsetup.h"

#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QWaitCondition>
#include <atomic>
#include <functional>
#include <memory>

class QThread;

struct TBalanceTiming {
    int passMs = 5 * 60 * 1000;       // between good passes
    int idleMs = 10 * 1000;           // between looks while asking is not allowed
    int firstBackoffMs = 60 * 1000;   // after the first failed pass; doubles
    int maxBackoffMs = 30 * 60 * 1000;
};

class TBalanceWatcher : public QObject {
    Q_OBJECT
public:
    // The banking library's balance export, called on the watcher's thread.
    using Fetch = std::function<QString(TProgSetup* setup, const std::atomic<bool>* cancel)>;

    explicit TBalanceWatcher(Fetch fetch, const TBalanceTiming& timing = {}, QObject* parent = nullptr);
    ~TBalanceWatcher() override;  // stops and joins the thread

    void start();
    void stop();
    bool isRunning() const;

    // A data file is loaded and not being changed. Becoming ready takes the
    // open association's login: only that one is ever sent. A login other
    // than the one last taken is tried at once, without waiting for the
    // next pass: the box then no longer reports the old one's failure.
    void setDataReady(bool ready, const TProgSetup& setup);
    void setDataReady(bool ready);
    // The banking window is closed.
    void setBankFree(bool free);

    // A text that reports a failure (the library's error head).
    static bool isFailure(const QString& text);
    // The wait after a pass: `backoffMs` the one after the pass before (0
    // after a good one); doubles from the first back-off up to the longest.
    static int nextBackoffMs(int backoffMs, bool failed, const TBalanceTiming& timing);

    // How long the thread rests before it looks again, once it rests having
    // taken every change of the data's readiness told to it; -1 while it
    // asks the bank or has not yet taken the last change. Nothing is asked
    // while it rests, so a window (or a test) learns from it that the
    // watcher has finished reacting to a change.
    int restingMs() const;

Q_SIGNALS:
    // A pass begins (the window shows "Kontrolujem účty ...").
    void checking();
    // A pass ended with these entries ("&"-separated items of the text).
    void balances(const QStringList& entries);

private:
    void run();
    // Sleeps up to ms; false when it was stopped, or (when `whileReady`)
    // when the data file stopped being ready.
    bool pause(int ms, bool whileReady);

    Fetch m_fetch;
    TBalanceTiming m_timing;
    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_dataReady{false};
    std::atomic<bool> m_bankFree{true};
    std::atomic<bool> m_passNow{false};
    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    TProgSetup m_setup;  // guarded by m_mutex
    // Guarded by m_mutex: the changes told so far, the last of them the
    // resting thread has taken (-1 while it does not rest), and its rest.
    int m_changes = 0;
    int m_restTaken = -1;
    int m_restMs = 0;
};
