#include "vortel/ui/keyringpasswords.h"

#include "common/keyring/keyring.h"

namespace vortel {

TPasswordKeeper keyringPasswords()
{
    return {&keyring::readBankPassword,
            [](const QString& clientId, const QString& password) {
                keyring::keepBankPassword(clientId, password, keyring::AskedBy::Program);
            }};
}

} // namespace vortel
