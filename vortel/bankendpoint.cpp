#include "vortel/bankendpoint.h"

#include "common/platform/apppaths.h"

#include <QSettings>
#include <QUrl>

namespace vortel {

QString settingsFile()
{
    return apppaths::userFile(QStringLiteral("vortel.ini"));
}

TBankEndpoint endpointFromSettings()
{
    QSettings ini(settingsFile(), QSettings::IniFormat);
    TBankEndpoint endpoint;
    QString address = ini.value(QStringLiteral("bank/serviceAddress")).toString().trimmed();
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    // Only an https address is ever used: the login travels in the query.
    if (address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        endpoint.address = address;
    else
        endpoint.refusedAddress = address;
    const QString caFile = ini.value(QStringLiteral("bank/trustedCaFile")).toString();
    if (!caFile.isEmpty())
        endpoint.extraCaCertificates = QSslCertificate::fromPath(caFile, QSsl::Pem);
    return endpoint;
}

QString missingAddressMessage()
{
    return QStringLiteral("Nie je nastavená adresa bankovej služby.");
}

QString refusedAddressMessage(const QString& address)
{
    // The address as far as it names the server: a user name, a password
    // or a query someone wrote into it is not shown.
    const QUrl url(address);
    const QString shown = url.isValid() && !url.host().isEmpty()
                            ? url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
                                  .toDisplayString()
                            : address.section(QLatin1Char('?'), 0, 0).left(80);
    return QStringLiteral("Adresa bankovej služby „%1“ v súbore %2 nie je zabezpečená adresa (musí sa začínať "
                          "„https://“). Program sa s bankou spája len zabezpečeným spojením, preto sa k banke "
                          "nepripojí, kým adresu neopravíte.")
        .arg(shown, QStringLiteral("vortel.ini"));
}

QString unusableAddressMessage(const TBankEndpoint& endpoint)
{
    if (endpoint.isSet())
        return {};
    return endpoint.refusedAddress.isEmpty() ? missingAddressMessage() : refusedAddressMessage(endpoint.refusedAddress);
}

} // namespace vortel
