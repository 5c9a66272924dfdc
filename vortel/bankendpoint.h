#pragma once
// Where the bank's service is and which certificates vouch for it. The
// address is a setting ("serviceAddress" in the section "bank" of
// "vortel.ini" in the per-user data folder): no address, no connection.
// "trustedCaFile" may name a PEM file of certificate authorities trusted
// besides the system's (the stand-in bank of the tests prints its own);
// verification itself is never switched off.
#include <QList>
#include <QSslCertificate>
#include <QString>

namespace vortel {

struct TBankEndpoint {
    QString address;  // "https://host[:port]", no trailing slash; empty = not set
    QList<QSslCertificate> extraCaCertificates;
    int timeoutMs = 80000;
    // An address the settings give that is no https address: never used,
    // only named when the connection is refused for it.
    QString refusedAddress;
    bool isSet() const { return !address.isEmpty(); }
};

// The endpoint from the settings file (read at each call, so a changed
// setting takes effect at the next request).
TBankEndpoint endpointFromSettings();
QString settingsFile();

// The text shown when no address is set.
QString missingAddressMessage();
// The text shown when the address set is refused (not https).
QString refusedAddressMessage(const QString& address);
// Why nothing can be sent to the endpoint: no address, or one refused;
// empty when its address is set.
QString unusableAddressMessage(const TBankEndpoint& endpoint);

} // namespace vortel
