#include "vortel/ui/keyringpasswords.h"

#include "common/keyring/keyring.h"
#include "mesgo/mesgo.h"

#include <QCoreApplication>

namespace vortel {

TPasswordKeeper keyringPasswords()
{
    return {&keyring::readBankPassword, [](const QString& clientId, const QString& password) {
                // The person typed the password and logged in with it: the
                // keyring is asked even after it declined a request of the
                // program's own. What it did not take is told, whenever it
                // answers, also after the banking window has closed; the
                // program holds the password for the run meanwhile.
                keyring::keepBankPassword(
                    clientId, password, keyring::AskedBy::Person, nullptr, [](keyring::Answer answer) {
                        const QString told = keyring::notKeptMessage(answer);
                        if (told.isEmpty())
                            return;
                        QMetaObject::invokeMethod(
                            QCoreApplication::instance(),
                            [told] { MyMessage(QStringLiteral("Upozornenie"), told, mesgo::kNotice); },
                            Qt::QueuedConnection);
                    });
            }};
}

} // namespace vortel
