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
    m_wake.wakeAll();
}

void TBalanceWatcher::setDataReady(bool ready)
{
    QMutexLocker lock(&m_mutex);
    m_dataReady = ready;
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

bool TBalanceWatcher::pause(int ms, bool whileReady)
{
    QDeadlineTimer deadline(ms);
    QMutexLocker lock(&m_mutex);
    while (!m_stop && !(whileReady && !m_dataReady) && !(m_passNow && m_dataReady)) {
        if (!m_wake.wait(&m_mutex, deadline))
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
                m_passNow = false;
            }
            Q_EMIT checking();
            const QString text = m_fetch(&setup, &m_stop);
            if (m_stop)
                break;
            Q_EMIT balances(statement::splitAccountList(text));
            if (isFailure(text))
                backoffMs = backoffMs == 0 ? m_timing.firstBackoffMs
                                           : std::min(backoffMs * 2, m_timing.maxBackoffMs);
            else
                backoffMs = 0;
            // A closed data file ends the wait at once.
            pause(std::max(m_timing.passMs, backoffMs), true);
        }
        pause(m_timing.idleMs, false);
    }
}
