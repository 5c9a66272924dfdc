#include "common/keyring/keyring.h"

#include "common/trace/dbglog.h"

#include <QObject>
#include <QPointer>
#include <atomic>
#include <qt6keychain/keychain.h>

namespace keyring {

namespace {

const QString kService = QStringLiteral("Ypx Menvor");
std::atomic<bool> g_enabled{true};

QString keyOf(const QString& clientId)
{
    return QStringLiteral("bank/") + clientId;
}

Answer answerOf(const QKeychain::Job& job)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return Answer::Done;
    case QKeychain::EntryNotFound:
        return Answer::NotFound;
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        return Answer::Refused;
    default:
        return Answer::NoKeyring;
    }
}

// The system's keyring. Each job is made on the heap and deletes itself once
// it has finished: a prompt the person answers late still finds its job.
class SystemKeyring : public Backend {
public:
    void read(const QString& key, ReadDone done) override
    {
        auto* job = new QKeychain::ReadPasswordJob(kService);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, job, [job, done = std::move(done)] {
            const Answer answer = answerOf(*job);
            done(answer, answer == Answer::Done ? job->textData() : QString());
        });
        start(job);
    }

    void write(const QString& key, const QString& secret, Done done) override
    {
        auto* job = new QKeychain::WritePasswordJob(kService);
        job->setKey(key);
        job->setTextData(secret);
        finishWith(job, std::move(done));
    }

    void remove(const QString& key, Done done) override
    {
        auto* job = new QKeychain::DeletePasswordJob(kService);
        job->setKey(key);
        finishWith(job, std::move(done));
    }

private:
    static void finishWith(QKeychain::Job* job, Done done)
    {
        QObject::connect(job, &QKeychain::Job::finished, job,
                         [job, done = std::move(done)] { done(answerOf(*job)); });
        start(job);
    }

    static void start(QKeychain::Job* job)
    {
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->start();
    }
};

std::shared_ptr<Backend>& installed()
{
    static std::shared_ptr<Backend> backend;
    return backend;
}

std::shared_ptr<Backend> backend()
{
    std::shared_ptr<Backend>& b = installed();
    if (!b)
        b = std::make_shared<SystemKeyring>();
    return b;
}

// A keyring that is missing, failed or refused is not asked again in this
// run: no second prompt, no second wait.
void remember(Answer answer)
{
    if (answer == Answer::Refused || answer == Answer::NoKeyring) {
        g_enabled = false;
        dbgLog(QStringLiteral("keyring"), QStringLiteral("off"), "(%d)", int(answer));
    }
}

// The caller's function, called only while its context lives (a call
// without a context is always made).
template <typename... Args>
std::function<void(Args...)> guarded(QObject* context, std::function<void(Args...)> done)
{
    const bool hasContext = context != nullptr;
    QPointer<QObject> guard(context);
    return [hasContext, guard, done = std::move(done)](Args... args) {
        if (!done || (hasContext && !guard))
            return;
        done(args...);
    };
}

} // namespace

void readBankPassword(const QString& clientId, QObject* context, std::function<void(const QString& password)> done)
{
    auto answer = guarded<const QString&>(context, std::move(done));
    if (!g_enabled || clientId.isEmpty()) {
        answer(QString());
        return;
    }
    backend()->read(keyOf(clientId), [answer](Answer a, const QString& secret) {
        remember(a);
        answer(a == Answer::Done ? secret : QString());
    });
}

void keepBankPassword(const QString& clientId, const QString& password, QObject* context,
                      std::function<void(Answer answer)> done)
{
    auto answer = guarded<Answer>(context, std::move(done));
    if (!g_enabled || clientId.isEmpty()) {
        answer(Answer::NoKeyring);
        return;
    }
    auto told = [answer](Answer a) {
        remember(a);
        answer(a);
    };
    if (password.isEmpty())
        backend()->remove(keyOf(clientId), told);
    else
        backend()->write(keyOf(clientId), password, told);
}

QString notKeptMessage(Answer answer)
{
    const QString forThisRun = QStringLiteral(" Program si ho pamätá len do svojho zatvorenia; pri ďalšom "
                                              "prihlásení do banky ho zadajte znova.");
    switch (answer) {
    case Answer::Refused:
        return QStringLiteral("Kľúčenka systému heslo k banke neuložila: jej otázka bola zrušená alebo prístup "
                              "odmietnutý.")
               + forThisRun;
    case Answer::NoKeyring:
        return QStringLiteral("Heslo k banke sa neuložilo: v systéme nebeží kľúčenka, ktorá by ho uchovala.")
               + forThisRun;
    default:
        return {};
    }
}

void setEnabled(bool enabled)
{
    g_enabled = enabled;
}

bool isEnabled()
{
    return g_enabled;
}

void setBackend(std::shared_ptr<Backend> backend)
{
    installed() = std::move(backend);
}

} // namespace keyring
