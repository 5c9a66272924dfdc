/*
 * Runs a loop on its own thread that fetches balances while the data is ready and the bank is
 * free, and rests in between. Callers steer it through flags; the mutex guards the setup and the
 * counters behind restingMs, and the wait condition ends a rest early. Repeated failures lengthen
 * the rest.
 */
#include "ypx/app/balancewatcher.h"

#include "common/statement/readstatementfile.h"

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>

TBalanceWatcher::TBalanceWatcher(Fetch fetch, const TBalanceTiming& timing, QObject* parent)
    : QObject(parent), m_fetch(std::move(fetch)), m_timing(timing)
{
}

TBalanceWatcher::~TBalanceWatcher()
{
    stop();
}

void TBalanceWatcher::start()
{
    if (m_thread || !m_fetch)
        return;
    m_stop = false;
    m_thread.reset(QThread::create([this] { run(); }));
    m_thread->setObjectName(QStringLiteral("OnlineUct"));
    m_thread->start(QThread::LowPriority);
}

void TBalanceWatcher::stop()
{
    if (!m_thread)
        return;
    {
        // Set under the lock that pause() holds between its check and its wait, so the wake-up
        // cannot fall between the two and be lost.
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_wake.wakeAll();
    }
    m_thread->wait();
    m_thread.reset();
}

bool TBalanceWatcher::isRunning() const
{
    return m_thread && m_thread->isRunning();
}

void TBalanceWatcher::setDataReady(bool ready, const TProgSetup& setup)
{
    QMutexLocker lock(&m_mutex);
    if (ready && (setup.dbMeno != m_setup.dbMeno || setup.dbHeslo != m_setup.dbHeslo))
        m_passNow = true;
    m_setup = setup;
    m_dataReady = ready;
    ++m_changes;
    m_wake.wakeAll();
}

void TBalanceWatcher::setDataReady(bool ready)
{
    QMutexLocker lock(&m_mutex);
    m_dataReady = ready;
    ++m_changes;
    m_wake.wakeAll();
}

void TBalanceWatcher::setBankFree(bool free)
{
    m_bankFree = free;
}

bool TBalanceWatcher::isFailure(const QString& text)
{
    return text.startsWith(QStringLiteral("Databanking#Chyba !!!@"));
}

int TBalanceWatcher::nextBackoffMs(int backoffMs, bool failed, const TBalanceTiming& timing)
{
    if (!failed)
        return 0;
    // With the default timing, failures in a row give 1, 2, 4, 8, 16 and then 30 minutes, the
    // doubled 32 being capped.
    return backoffMs == 0 ? timing.firstBackoffMs : std::min(backoffMs * 2, timing.maxBackoffMs);
}

int TBalanceWatcher::restingMs() const
{
    QMutexLocker lock(&m_mutex);
    return m_restTaken == m_changes ? m_restMs : -1;
}

bool TBalanceWatcher::pause(int ms, bool whileReady)
{
    QDeadlineTimer deadline(ms);
    QMutexLocker lock(&m_mutex);
    m_restMs = ms;
    while (!m_stop && !(whileReady && !m_dataReady) && !(m_passNow && m_dataReady)) {
        // Visible to restingMs only during the wait, which is when the mutex is released.
        m_restTaken = m_changes;
        const bool woken = m_wake.wait(&m_mutex, deadline);
        m_restTaken = -1;
        if (!woken)
            break;
    }
    return !m_stop && !(whileReady && !m_dataReady);
}

void TBalanceWatcher::run()
{
    int backoffMs = 0;
    while (!m_stop) {
        if (m_dataReady && m_bankFree) {
            TProgSetup setup;
            {
                QMutexLocker lock(&m_mutex);
                setup = m_setup;
                // Cleared together with the copy, so a login changed after this point requests
                // another pass.
                m_passNow = false;
            }
            Q_EMIT checking();
            const QString text = m_fetch(&setup, &m_stop);
            if (m_stop)
                break;
            Q_EMIT balances(statement::splitAccountList(text));
            // The longer wait wins below, so with the default timing the first three failures
            // still rest five minutes and the fourth rests eight.
            backoffMs = nextBackoffMs(backoffMs, isFailure(text), m_timing);
            // A closed data file ends the wait at once.
            pause(std::max(m_timing.passMs, backoffMs), true);
        }
        pause(m_timing.idleMs, false);
    }
}
