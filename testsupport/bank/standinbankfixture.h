#pragma once
// The stand-in bank as the banking tests and picture programs start it:
// the sample accounts, served over HTTPS with the test certificates, and
// the endpoint that reaches it trusting the test CA (nothing relaxed).
#include "testsupport/bank/bankstandin.h"
#include "testsupport/bank/masspaymentstandin.h"
#include "vortel/bankendpoint.h"

#include <gtest/gtest.h>

namespace fixtures {

// The endpoint of `bank` with the test CA trusted.
vortel::TBankEndpoint standInEndpoint(const TBankStandIn& bank);

// Starts `bank` with the sample accounts; false when the test certificates
// could not be made or the server did not start. For the picture programs.
bool startSampleBank(TBankStandIn& bank);

// A test against the bank started with the sample accounts; the endpoint
// waits long enough for a first TLS handshake on a busy machine.
class StandInBankTest : public ::testing::Test {
protected:
    void SetUp() override;

    // The requests the bank received for `path`, in their order.
    QList<TRecordedRequest> requestsTo(const QString& path);

    TBankStandIn bank;
    vortel::TBankEndpoint endpoint;
};

// The same, run once in the Slovak locale ("sk") and once in the C locale
// ("C"); the Slovak locale is the default again after each test.
class StandInBankLocaleTest : public StandInBankTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Either of them with the stand-in's mass payments answering its payment
// paths from the first request on.
template <typename Base>
class WithMassPayments : public Base {
protected:
    void SetUp() override
    {
        mass.attachTo(this->bank);
        Base::SetUp();
    }

    TMassPaymentStandIn mass;
};

} // namespace fixtures
