#include "vortel/bankendpoint.h"

#include "common/platform/apppaths.h"

#include <QSettings>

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
    const QString caFile = ini.value(QStringLiteral("bank/trustedCaFile")).toString();
    if (!caFile.isEmpty())
        endpoint.extraCaCertificates = QSslCertificate::fromPath(caFile, QSsl::Pem);
    return endpoint;
}

QString missingAddressMessage()
{
    return QStringLiteral("Nie je nastavená adresa bankovej služby.");
}

} // namespace vortel
