// The stand-in bank, run by hand so the banking windows can be tried
// without the bank: it makes a test CA and a server certificate, listens on
// 127.0.0.1 and prints what to put into the banking library's settings. It
// serves every page of the banking window as the tests' stand-in does: the
// accounts, turnovers and orders, single payments and their certification,
// and mass payments (the batch, its list, confirmation and certification).
//
//   build/bin/ypx_bank_standin [--port 8443] [--user 12345678] [--password heslo]
#include "testsupport/bank/handrunbank.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A stand-in of the bank's internet-banking service."));
    parser.addHelpOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port on 127.0.0.1."),
                                  QStringLiteral("port"), QStringLiteral("8443"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Client ID it accepts."),
                                  QStringLiteral("id"), QStringLiteral("12345678"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("Password it accepts."),
                                      QStringLiteral("password"), QStringLiteral("heslo"));
    parser.addOptions({port, user, password});
    parser.process(app);

    QTextStream out(stdout);
    const TTestCertificates& certs = TTestCertificates::shared();
    if (!certs.isValid()) {
        QTextStream(stderr) << certs.error() << Qt::endl;
        return 1;
    }
    THandRunBank standIn(parser.value(user), parser.value(password));
    TBankStandIn& bank = standIn.bank();
    if (!bank.start(quint16(parser.value(port).toUInt()))) {
        QTextStream(stderr) << "Cannot listen: " << bank.server().error() << Qt::endl;
        return 1;
    }
    out << "Stand-in bank at " << bank.address() << Qt::endl
        << "Put into vortel.ini (the program's per-user data folder, ~/.local/share/ypx-menvor):" << Qt::endl
        << "  [bank]" << Qt::endl
        << "  serviceAddress=" << bank.address() << Qt::endl
        << "  trustedCaFile=" << certs.caFile() << Qt::endl
        << "Bank login in the association settings: " << parser.value(user) << " / " << parser.value(password)
        << Qt::endl
        << "Login with the code calculator (EOK): " << parser.value(user) << " / " << THandRunBank::eokLoginCode()
        << Qt::endl
        << "Certification code (SMS or EOK) of every payment, batch and signing: "
        << THandRunBank::certificationCode() << Qt::endl
        << "The CA file lives as long as this program; stop it with Ctrl+C." << Qt::endl;
    return app.exec();
}
