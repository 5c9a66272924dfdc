#pragma once
// Certificates for the local HTTPS stand-ins of the tests, made when the tests
// run by the openssl tool: a test CA and server certificates it issues. A
// client trusts the stand-in only by adding that CA to its TLS configuration
// (clientConfiguration()); certificate and host-name checks stay on.
//
//   const TTestCertificates& certs = TTestCertificates::shared();
//   ASSERT_TRUE(certs.isValid()) << certs.error().toStdString();
//   THttpsStandIn server;
//   ASSERT_TRUE(server.start(certs.localServer()));
//   QNetworkRequest request(server.url("/path"));
//   request.setSslConfiguration(certs.clientConfiguration());
//
// A certificate the client must refuse: certs.untrustedServer() (issued by a
// second CA the client does not know) or certs.serverFor({"example.invalid"})
// (the trusted CA, another host name).
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QString>
#include <QStringList>
#include <memory>

class QTemporaryDir;

// What a server presents: its certificate (and the chain up to, not
// including, the root) with its private key.
struct TServerIdentity {
    QSslCertificate certificate;
    QSslKey privateKey;
    bool isNull() const { return certificate.isNull() || privateKey.isNull(); }
};

class TTestCertificates {
public:
    // Makes a CA and a server certificate for 127.0.0.1 and "localhost" in a
    // temporary folder of its own.
    TTestCertificates();
    ~TTestCertificates();
    TTestCertificates(const TTestCertificates&) = delete;
    TTestCertificates& operator=(const TTestCertificates&) = delete;

    // One set per test process (making keys takes a moment).
    static const TTestCertificates& shared();

    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    QSslCertificate caCertificate() const { return m_ca; }
    // The CA as a PEM file, for a program run by hand or a setting.
    QString caFile() const;

    // Issued by the test CA for 127.0.0.1 and "localhost".
    TServerIdentity localServer() const { return m_local; }
    // Issued by the test CA for the given host names (DNS names or IPs).
    TServerIdentity serverFor(const QStringList& hosts) const;
    // For 127.0.0.1 and "localhost", issued by a CA no client trusts.
    TServerIdentity untrustedServer() const;

    // The default TLS configuration (TLS 1.2 or newer, the peer verified)
    // with the test CA added to the trusted ones.
    QSslConfiguration clientConfiguration() const;
    // Adds the test CA to a configuration; nothing else changes.
    void trustIn(QSslConfiguration& configuration) const;

private:
    bool makeAuthority(const QString& name, QString* error) const;
    TServerIdentity issue(const QString& authority, const QString& name, const QStringList& hosts,
                          QString* error) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_error;
    QSslCertificate m_ca;
    TServerIdentity m_local;
};
