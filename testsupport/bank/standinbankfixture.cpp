#include "testsupport/bank/standinbankfixture.h"

#include <QLocale>

namespace fixtures {

vortel::TBankEndpoint standInEndpoint(const TBankStandIn& bank)
{
    vortel::TBankEndpoint endpoint;
    endpoint.address = bank.address();
    endpoint.extraCaCertificates = {TTestCertificates::shared().caCertificate()};
    return endpoint;
}

bool startSampleBank(TBankStandIn& bank)
{
    bank.setAccounts(TBankStandIn::sampleAccounts());
    // Without valid certificates the bank is not started at all.
    return TTestCertificates::shared().isValid() && bank.start();
}

void StandInBankTest::SetUp()
{
    ASSERT_TRUE(TTestCertificates::shared().isValid()) << TTestCertificates::shared().error().toStdString();
    ASSERT_TRUE(bank.start()) << bank.server().error().toStdString();
    bank.setAccounts(TBankStandIn::sampleAccounts());
    endpoint = standInEndpoint(bank);
    endpoint.timeoutMs = 20000;
}

QList<TRecordedRequest> StandInBankTest::requestsTo(const QString& path)
{
    QList<TRecordedRequest> out;
    for (const TRecordedRequest& r : bank.server().requests())
        if (r.path == path)
            out << r;
    return out;
}

void StandInBankLocaleTest::SetUp()
{
    // Compared as text, since the parameter is a bare pointer. The locale is set before the bank
    // starts.
    if (QByteArray(GetParam()) == "C")
        QLocale::setDefault(QLocale::c());
    StandInBankTest::SetUp();
}

void StandInBankLocaleTest::TearDown()
{
    // GoogleTest calls this even when SetUp failed, so the C locale does not leak into the next
    // test.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
}

} // namespace fixtures
