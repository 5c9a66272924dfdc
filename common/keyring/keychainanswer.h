#pragma once
// How an answer of the system's keyring, as QtKeychain reports it, reads:
// kept, nothing kept, the person's cancel, a refusal, a failure, or no
// keyring at all.
#include "common/keyring/keyring.h"

#include <QString>
#include <functional>
#include <qt6keychain/keychain.h>

namespace keyring {

// `keyringRuns` is asked only where QtKeychain's code leaves it open
// whether a keyring runs at all.
Answer answerOfKeychain(QKeychain::Error error, const QString& errorText, const std::function<bool()>& keyringRuns);

// Whether a keyring service is on the session bus.
bool keyringOnSessionBus();

} // namespace keyring
