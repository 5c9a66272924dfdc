/*
 * Builds a throwaway certificate hierarchy by running the openssl tool in a temporary folder and
 * loading the PEM files it writes into Qt objects. The constructor makes two self-signed
 * authorities and then one server certificate signed by the first. Later calls for further server
 * certificates sign with the key files still lying in that folder, so the folder lives as long as
 * the object. Failures travel as text through an error pointer: the constructor keeps that text as
 * the object's state, while the later calls drop it and return a null identity.
 */
#include "testsupport/https/testcertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <atomic>

namespace {

// Elliptic-curve keys: made in milliseconds, unlike RSA ones.
const QStringList kNewKey = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                             QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};

// Runs one openssl command to its end, with the folder as working directory, so that callers can
// pass bare file names such as ca.pem. On failure it fills the error and returns false; on success
// the error is left untouched.
bool runOpenssl(const QString& folder, const QStringList& arguments, QString* error)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (program.isEmpty()) {
        *error = QStringLiteral("the openssl tool is not installed (scripts/install-deps.sh)");
        return false;
    }
    QProcess process;
    process.setWorkingDirectory(folder);
    // openssl writes its complaints to standard error; merged, they end up in the readAll() of the
    // message below.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The wait also fails when the program cannot be started or runs longer than 60 seconds. The
    // exit status comes before the exit code because the code means something only after a normal
    // exit.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        *error = QStringLiteral("openssl %1 failed: %2")
                     .arg(arguments.value(0), QString::fromLocal8Bit(process.readAll()));
        return false;
    }
    return true;
}

// A file that cannot be opened gives an empty array, from which Qt makes a null certificate or
// key; the callers detect the failure by that.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Numbers both certificates and file names. If shared() is the first user, the local certificate
// gets serial 1001, and the first serverFor() then names its files server1002 and signs with
// serial 1003.
QString nextSerial()
{
    static std::atomic<int> counter{1};
    return QString::number(1000 + counter++);
}

}  // namespace

TTestCertificates::TTestCertificates()
    : m_dir(std::make_unique<QTemporaryDir>())
{
    if (!m_dir->isValid()) {
        m_error = QStringLiteral("no temporary folder for the test certificates");
        return;
    }
    QString error;
    if (!makeAuthority(QStringLiteral("ca"), &error)
        || !makeAuthority(QStringLiteral("otherca"), &error)) {
        m_error = error;
        return;
    }
    m_ca = QSslCertificate(readAll(caFile()), QSsl::Pem);
    m_local = issue(QStringLiteral("ca"), QStringLiteral("local"),
                    {QStringLiteral("127.0.0.1"), QStringLiteral("localhost")}, &error);
    // readAll() reports no text of its own, so an empty error here means that openssl succeeded
    // but its result could not be loaded.
    if (m_ca.isNull() || m_local.isNull())
        m_error = error.isEmpty() ? QStringLiteral("the test certificates cannot be read") : error;
}

TTestCertificates::~TTestCertificates() = default;

const TTestCertificates& TTestCertificates::shared()
{
    // Built on the first call and destroyed at process exit, which also removes the temporary
    // folder.
    static const TTestCertificates certificates;
    return certificates;
}

QString TTestCertificates::caFile() const
{
    return m_dir->filePath(QStringLiteral("ca.pem"));
}

TServerIdentity TTestCertificates::serverFor(const QStringList& hosts) const
{
    QString error;
    // The error text is lost here, so a caller learns of a failure only from isNull() of the
    // result.
    return issue(QStringLiteral("ca"), QStringLiteral("server") + nextSerial(), hosts, &error);
}

TServerIdentity TTestCertificates::untrustedServer() const
{
    QString error;
    return issue(QStringLiteral("otherca"), QStringLiteral("untrusted") + nextSerial(),
                 {QStringLiteral("127.0.0.1"), QStringLiteral("localhost")}, &error);
}

QSslConfiguration TTestCertificates::clientConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setProtocol(QSsl::TlsV1_2OrLater);
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    trustIn(configuration);
    return configuration;
}

void TTestCertificates::trustIn(QSslConfiguration& configuration) const
{
    configuration.addCaCertificate(m_ca);
}

// One req -x509 call makes both the key and the self-signed certificate, as name.key and name.pem;
// issue() finds them again by that name. Without CA:TRUE and keyCertSign a verifier would not
// accept it as an issuer.
bool TTestCertificates::makeAuthority(const QString& name, QString* error) const
{
    QStringList arguments = {QStringLiteral("req"), QStringLiteral("-x509")};
    arguments << kNewKey
              << QStringLiteral("-keyout") << name + QStringLiteral(".key")
              << QStringLiteral("-out") << name + QStringLiteral(".pem")
              << QStringLiteral("-days") << QStringLiteral("3")
              << QStringLiteral("-subj") << QStringLiteral("/CN=Ypx Menvor test CA %1").arg(name)
              << QStringLiteral("-addext") << QStringLiteral("basicConstraints=critical,CA:TRUE")
              << QStringLiteral("-addext") << QStringLiteral("keyUsage=critical,keyCertSign,cRLSign");
    return runOpenssl(m_dir->path(), arguments, error);
}

// Works in three steps that hand files to each other: the extensions file, then a new key with a
// signing request, then the certificate signed by the authority. The name must be unused in the
// folder, or the earlier files are overwritten.
TServerIdentity TTestCertificates::issue(const QString& authority, const QString& name,
                                         const QStringList& hosts, QString* error) const
{
    QStringList names;
    for (const QString& host : hosts) {
        const bool isAddress = !host.isEmpty() && host.front().isDigit() && host.contains(QLatin1Char('.'));
        names << (isAddress ? QStringLiteral("IP:") : QStringLiteral("DNS:")) + host;
    }
    const QString extensions = name + QStringLiteral(".ext");
    QFile extFile(m_dir->filePath(extensions));
    if (!extFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = QStringLiteral("cannot write %1").arg(extFile.fileName());
        return TServerIdentity();
    }
    extFile.write("basicConstraints=critical,CA:FALSE\n"
                  "keyUsage=critical,digitalSignature,keyEncipherment\n"
                  "extendedKeyUsage=serverAuth\n");
    extFile.write("subjectAltName=" + names.join(QLatin1Char(',')).toUtf8() + "\n");
    // Closing flushes the buffered text, so that the openssl process started below reads the whole
    // file.
    extFile.close();

    QStringList request = {QStringLiteral("req"), QStringLiteral("-new")};
    request << kNewKey << QStringLiteral("-keyout") << name + QStringLiteral(".key")
            << QStringLiteral("-out") << name + QStringLiteral(".csr")
            << QStringLiteral("-subj") << QStringLiteral("/CN=") + hosts.value(0);
    const QStringList sign = {QStringLiteral("x509"), QStringLiteral("-req"),
                              QStringLiteral("-in"), name + QStringLiteral(".csr"),
                              QStringLiteral("-CA"), authority + QStringLiteral(".pem"),
                              QStringLiteral("-CAkey"), authority + QStringLiteral(".key"),
                              QStringLiteral("-set_serial"), nextSerial(),
                              QStringLiteral("-days"), QStringLiteral("2"),
                              QStringLiteral("-extfile"), extensions,
                              QStringLiteral("-out"), name + QStringLiteral(".pem")};
    // The order matters: the second command reads the .csr that the first one writes, and it is
    // skipped when the first fails.
    if (!runOpenssl(m_dir->path(), request, error) || !runOpenssl(m_dir->path(), sign, error))
        return TServerIdentity();
    TServerIdentity identity;
    identity.certificate = QSslCertificate(readAll(m_dir->filePath(name + QStringLiteral(".pem"))), QSsl::Pem);
    // QSsl::Ec has to match the algorithm in kNewKey; with another kind of key this would load as
    // null.
    identity.privateKey = QSslKey(readAll(m_dir->filePath(name + QStringLiteral(".key"))), QSsl::Ec, QSsl::Pem);
    if (identity.isNull())
        *error = QStringLiteral("the certificate %1 cannot be read").arg(name);
    return identity;
}
