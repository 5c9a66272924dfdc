#pragma once
// The bank password in the system keyring (Secret Service or KWallet
// through QtKeychain), never in a file of the program. Where no keyring
// runs, nothing is kept: the banking window asks for the password at login.
// After the first failure to reach a keyring the process stops asking it,
// so a missing keyring costs one short wait at most.
#include <QString>

namespace keyring {

// The password kept for that client ID; empty when none is kept or no
// keyring runs.
QString bankPassword(const QString& clientId);
// Keeps the password for that client ID (an empty one removes it); false
// when no keyring took it.
bool storeBankPassword(const QString& clientId, const QString& password);

// Tests and programs without a desktop session switch the keyring off.
void setEnabled(bool enabled);

} // namespace keyring
