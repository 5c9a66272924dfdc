#include "common/keyring/keyring.h"

#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <qt6keychain/keychain.h>

namespace keyring {

namespace {

const QString kService = QStringLiteral("Ypx Menvor");
constexpr int kWaitMs = 3000;
std::atomic<bool> g_enabled{true};

QString keyOf(const QString& clientId)
{
    return QStringLiteral("bank/") + clientId;
}

// Runs a job to its end (or the wait's); false when it failed.
bool run(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kWaitMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished || (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)) {
        // No keyring here: do not wait for it again.
        if (!finished || job.error() == QKeychain::NoBackendAvailable || job.error() == QKeychain::OtherError
            || job.error() == QKeychain::AccessDenied)
            g_enabled = false;
        return false;
    }
    return true;
}

} // namespace

QString bankPassword(const QString& clientId)
{
    if (!g_enabled || clientId.isEmpty())
        return {};
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(keyOf(clientId));
    if (!run(job) || job.error() != QKeychain::NoError)
        return {};
    return job.textData();
}

bool storeBankPassword(const QString& clientId, const QString& password)
{
    if (!g_enabled || clientId.isEmpty())
        return false;
    if (password.isEmpty()) {
        QKeychain::DeletePasswordJob job(kService);
        job.setKey(keyOf(clientId));
        return run(job);
    }
    QKeychain::WritePasswordJob job(kService);
    job.setKey(keyOf(clientId));
    job.setTextData(password);
    return run(job);
}

void setEnabled(bool enabled)
{
    g_enabled = enabled;
}

} // namespace keyring
