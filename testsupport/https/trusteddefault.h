#pragma once
// For clients that take the process's default TLS configuration (the error
// report and the update library, which run inside the program's libraries):
// the test CA is added to that default once per test process. Nothing else
// of the configuration changes; verification stays on.
#include "testsupport/https/testcertificates.h"

#include <QSslConfiguration>

inline const TTestCertificates& certificatesTrustedByDefault()
{
    const TTestCertificates& certs = TTestCertificates::shared();
    static const bool trusted = [&certs]() {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        certs.trustIn(configuration);
        QSslConfiguration::setDefaultConfiguration(configuration);
        return true;
    }();
    (void)trusted;
    return certs;
}
