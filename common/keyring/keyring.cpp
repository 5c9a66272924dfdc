#include "common/keyring/keyring.h"

#include "common/keyring/keychainanswer.h"

#include "common/trace/dbglog.h"

#include <QObject>
#include <QPointer>
#include <QHash>
#include <QSet>
#include <atomic>
#include <optional>
#include <qt6keychain/keychain.h>

namespace keyring {

namespace {

const QString kService = QStringLiteral("Ypx Menvor");
std::atomic<bool> g_enabled{true};
// Why the keyring last declined a request (cancelled, refused, failed);
// none while it takes what it is given.
std::optional<Answer> g_declined;
// The client IDs whose last password handed over the keyring did not take.
QSet<QString> g_notKept;
// Those passwords, held for the run: the person was told that the program
// keeps them until it closes, so every later read gives them back.
QHash<QString, QString> g_held;
// The latest request to keep a password, by client ID: a keyring may answer
// an older request after a newer one (a prompt the person answers late),
// and only the newest password handed over is the one to hold.
QHash<QString, quint64> g_latestKeep;
quint64 g_keepRequests = 0;

QString keyOf(const QString& clientId)
{
    return QStringLiteral("bank/") + clientId;
}

Answer answerOf(const QKeychain::Job& job)
{
    return answerOfKeychain(job.error(), job.errorString(), &keyringOnSessionBus);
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
        // Where a write finds no entry, the keyring had nowhere to keep it.
        finishWith(job, [done = std::move(done)](Answer answer) {
            done(answer == Answer::NotFound ? Answer::Failed : answer);
        });
    }

    void remove(const QString& key, Done done) override
    {
        auto* job = new QKeychain::DeletePasswordJob(kService);
        job->setKey(key);
        // Nothing to remove is what a removal wants.
        finishWith(job, [done = std::move(done)](Answer answer) {
            done(answer == Answer::NotFound ? Answer::Done : answer);
        });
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

bool declines(Answer answer)
{
    return answer == Answer::Cancelled || answer == Answer::Refused || answer == Answer::Failed;
}

// A keyring that is missing is not asked again in this run: no second wait.
// One that declined gets no request of the program's own until it has kept
// one again.
void remember(Answer answer)
{
    if (answer == Answer::Done) {
        g_declined.reset();
    } else if (declines(answer)) {
        g_declined = answer;
        dbgLog(QStringLiteral("keyring"), QStringLiteral("declined"), "(%d)", int(answer));
    } else if (answer == Answer::NoKeyring) {
        g_enabled = false;
        dbgLog(QStringLiteral("keyring"), QStringLiteral("off"), "(%d)", int(answer));
    }
}

// The answer a request gets at once, without the keyring: none while the
// keyring is to be asked.
std::optional<Answer> answerWithoutAsking(AskedBy askedBy)
{
    if (!g_enabled)
        return Answer::NoKeyring;
    if (askedBy == AskedBy::Program && g_declined)
        return g_declined;
    return std::nullopt;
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

// Why the keyring did not keep a password, as a clause of a sentence; empty
// for an answer that kept it.
QString notKeptReason(Answer answer)
{
    switch (answer) {
    case Answer::Cancelled:
        return QStringLiteral("jej otázka bola zrušená");
    case Answer::Refused:
        return QStringLiteral("prístup k nej bol odmietnutý alebo ostala zamknutá");
    case Answer::Failed:
        return QStringLiteral("nastala v nej chyba");
    case Answer::NoKeyring:
        return QStringLiteral("v systéme nebeží kľúčenka, ktorá by ho uchovala");
    case Answer::Done:
    case Answer::NotFound:
        break;
    }
    return {};
}

} // namespace

void readBankPassword(const QString& clientId, QObject* context, std::function<void(const QString& password)> done)
{
    auto answer = guarded<const QString&>(context, std::move(done));
    // Newer than anything the keyring may hold: it did not take it.
    if (const auto held = g_held.constFind(clientId); !clientId.isEmpty() && held != g_held.constEnd()) {
        answer(*held);
        return;
    }
    if (clientId.isEmpty() || answerWithoutAsking(AskedBy::Program)) {
        answer(QString());
        return;
    }
    backend()->read(keyOf(clientId), [answer](Answer a, const QString& secret) {
        remember(a);
        answer(a == Answer::Done ? secret : QString());
    });
}

void keepBankPassword(const QString& clientId, const QString& password, AskedBy askedBy, QObject* context,
                      std::function<void(Answer answer)> done)
{
    auto answer = guarded<Answer>(context, std::move(done));
    const quint64 request = ++g_keepRequests;
    g_latestKeep.insert(clientId, request);
    // An older request's answer that comes after a newer one was made says
    // nothing of the password the person handed over last, nor of how the
    // keyring took it: the caller hears it, nothing else changes.
    const auto latest = [clientId, request] { return g_latestKeep.value(clientId) == request; };
    auto told = [answer, clientId, password, latest](Answer a) {
        if (!latest()) {
            answer(a);
            return;
        }
        const bool kept = !password.isEmpty();
        if (kept && declines(a))
            g_notKept.insert(clientId);
        else
            g_notKept.remove(clientId);
        // A password not taken is held for the run, as the person is told;
        // one kept, or a removal, leaves nothing to hold.
        if (kept && (declines(a) || a == Answer::NoKeyring))
            g_held.insert(clientId, password);
        else if (!kept || a == Answer::Done)
            g_held.remove(clientId);
        answer(a);
    };
    if (clientId.isEmpty()) {
        answer(Answer::NoKeyring);
        return;
    }
    if (const std::optional<Answer> now = answerWithoutAsking(askedBy)) {
        told(*now);
        return;
    }
    auto remembered = [told, latest](Answer a) {
        if (latest())
            remember(a);
        told(a);
    };
    if (password.isEmpty())
        backend()->remove(keyOf(clientId), remembered);
    else
        backend()->write(keyOf(clientId), password, remembered);
}

bool passwordNotKept(const QString& clientId)
{
    return g_notKept.contains(clientId);
}

QString notKeptMessage(Answer answer)
{
    const QString reason = notKeptReason(answer);
    if (reason.isEmpty())
        return {};
    const QString notKept = answer == Answer::NoKeyring ? QStringLiteral("Heslo k banke sa neuložilo: ")
                                                        : QStringLiteral("Kľúčenka systému heslo k banke neuložila: ");
    return notKept + reason
           + QStringLiteral(". Program si ho pamätá len do svojho zatvorenia; po novom spustení programu ho pri "
                            "prihlásení do banky zadajte znova.");
}

QString fileNotKeptMessage(Answer answer)
{
    const QString reason = notKeptReason(answer);
    if (reason.isEmpty())
        return {};
    return QStringLiteral("Súbor údajov obsahoval heslo k banke, ktoré sa do kľúčenky systému neuložilo: ") + reason
           + QStringLiteral(". Súbor ho pri ďalšom uložení už obsahovať nebude a program si ho pamätá len do svojho "
                            "zatvorenia. Potom ho zadajte znova pri prihlásení do banky alebo v okne „Nastavenie "
                            "spoločenstva“.");
}

void setEnabled(bool enabled)
{
    g_enabled = enabled;
    // A switch begins anew: no password of an earlier run is held.
    g_held.clear();
    if (enabled) {
        g_declined.reset();
        g_notKept.clear();
    }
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
