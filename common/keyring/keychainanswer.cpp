#include "common/keyring/keychainanswer.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace keyring {

namespace {

// QtKeychain reports most of the Secret Service's answers as OtherError and
// says more only in their text. A new-keyring prompt the person cancelled
// leaves no keyring at the path the service names in its answer; the path
// is the same in every language the service speaks. The older GNOME keyring
// backend says so in a word.
bool isCancelledPrompt(const QString& errorText)
{
    return errorText.contains(QLatin1String("/org/freedesktop/secrets/collection/"))
           || errorText.contains(QLatin1String("/org/freedesktop/secrets/aliases/"))
           || errorText == QLatin1String("Cancelled");
}

} // namespace

Answer answerOfKeychain(QKeychain::Error error, const QString& errorText, const std::function<bool()>& keyringRuns)
{
    switch (error) {
    case QKeychain::NoError:
        return Answer::Done;
    case QKeychain::EntryNotFound:
        // libsecret's own words for the same missing keyring.
        return isCancelledPrompt(errorText) ? Answer::Cancelled : Answer::NotFound;
    case QKeychain::AccessDeniedByUser:
        return Answer::Cancelled;
    case QKeychain::AccessDenied:
        return Answer::Refused;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return Answer::NoKeyring;
    case QKeychain::CouldNotDeleteEntry:
        return Answer::Failed;
    case QKeychain::OtherError:
        break;
    }
    if (isCancelledPrompt(errorText))
        return Answer::Cancelled;
    // No session bus, or no keyring on it, is a missing keyring; a keyring
    // that is there and failed is not told as one that is missing.
    return keyringRuns && keyringRuns() ? Answer::Failed : Answer::NoKeyring;
}

bool keyringOnSessionBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    for (const char* name : {"org.freedesktop.secrets", "org.kde.kwalletd6", "org.kde.kwalletd5"}) {
        if (bus.interface()->isServiceRegistered(QLatin1String(name)).value())
            return true;
    }
    return false;
}

} // namespace keyring
