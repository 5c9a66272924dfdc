// The banking window on one road of the fault test (bankfaults_test.cpp),
// run as a program of its own so that the test can kill it while the bank
// holds the reply to the road's request: the road, the folder of the
// offline list and the bank come in the environment. It walks the road and
// waits there until it is killed. Not a test: nothing lists it among the
// tests, and run by hand without the environment it does nothing.
#include "vortel/tests/bankfaultroads.h"

#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"

#include <QSslCertificate>

using namespace bankfaults;

TEST(BankFaultChild, WalksTheRoadUntilKilled)
{
    if (qEnvironmentVariableIsEmpty(kChildRoad))
        GTEST_SKIP() << "run by the fault test only";
    TBankEndpoint endpoint;
    endpoint.address = qEnvironmentVariable(kChildBank);
    endpoint.extraCaCertificates = QSslCertificate::fromPath(qEnvironmentVariable(kChildCa));
    endpoint.timeoutMs = 120000;
    TProgSetup setup;
    mesgo::ScriptedDialogs dialogs;
    dialogs.answerBy([](const mesgo::ShownDialog& d) { return d.kind == mesgo::kNotice ? mesgo::kOk : mesgo::kYes; });
    Person person(setup, endpoint, qEnvironmentVariable(kChildFolder));
    person.logIn();
    person.walk(Road(qEnvironmentVariableIntValue(kChildRoad)));
    ADD_FAILURE() << "the road ended before the process was killed";
}
