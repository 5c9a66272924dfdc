#pragma once
// A person logged in at the stand-in bank in the banking window, the
// offline list in a folder of the test's own, the bank's batches answered
// by the mass-payment stand-in; in the Slovak and in the C locale.
#include "vortel/tests/bankfaultroads.h"

#include "testsupport/bank/masspaymentstandin.h"
#include "testsupport/bank/standinbankfixture.h"

#include "mesgo/scripteddialogs.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace bankfaults {

class PersonAtBank : public fixtures::StandInBankLocaleTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        mass.attachTo(bank);
        StandInBankLocaleTest::SetUp();
        if (HasFatalFailure())
            return;
        prepareFolder();
        if (HasFatalFailure())
            return;
        person = std::make_unique<Person>(setup, endpoint, folder.path());
        person->logIn();
    }
    // What the folder holds before the window first opens on it.
    virtual void prepareFolder() {}
    // The window opened anew on the folder, as at the program's next run
    // (the one before ended without a logout); what it told at its opening.
    QStringList toldAtTheOpening()
    {
        person.reset();
        const std::size_t before = dialogs.shown().size();
        person = std::make_unique<Person>(setup, endpoint, folder.path());
        QStringList told;
        for (std::size_t i = before; i < dialogs.shown().size(); ++i)
            told << dialogs.shown()[i].text;
        return told;
    }

    QTemporaryDir folder;
    TMassPaymentStandIn mass;
    TProgSetup setup;
    mesgo::ScriptedDialogs dialogs;
    std::unique_ptr<Person> person;
};

} // namespace bankfaults
