#pragma once
// The logged-in banking window's fixture (loggedinbanktest.h) walked by a
// person along the roads of the fault test (bankfaultroads.h): logged in at
// the stand-in bank, the offline list in the fixture's folder, the bank's
// batches answered by the mass-payment stand-in; in the Slovak and in the C
// locale.
#include "vortel/tests/bankfaultroads.h"
#include "vortel/tests/loggedinbanktest.h"

#include "testsupport/bank/standinbankfixture.h"

#include <QStringList>
#include <memory>

namespace bankfaults {

class PersonAtBank : public fixtures::WithMassPayments<bankpages::LoggedInBankTest> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(offlineFolder.isValid());
        WithMassPayments::SetUp();
        if (HasFatalFailure())
            return;
        prepareFolder();
        if (HasFatalFailure())
            return;
        person = std::make_unique<Person>(setup, endpoint, offlineFolder.path());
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
        person = std::make_unique<Person>(setup, endpoint, offlineFolder.path());
        QStringList told;
        for (std::size_t i = before; i < dialogs.shown().size(); ++i)
            told << dialogs.shown()[i].text;
        return told;
    }

    std::unique_ptr<Person> person;
};

} // namespace bankfaults
