#pragma once
// The banking window logged in at the stand-in bank with the password and
// opened on a page of its menu, shared by the tests that type orders into
// the payment pages.
#include "vortel/ui/bankingwindow.h"

#include "testsupport/bank/bankwindowtyping.h"
#include "testsupport/bank/standinbankfixture.h"
#include "testsupport/widgets/typetext.h"

#include "common/settings/progsetup.h"
#include "common/ui/buttongroup.h"
#include "mesgo/scripteddialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <new>

namespace bankpages {

class LoggedInBankTest : public fixtures::StandInBankLocaleTest {
protected:
    // Logged in with the password, on the page of that menu item, nothing
    // sent or shown yet.
    std::unique_ptr<vortel::TFBanking> openOn(int menuItem)
    {
        auto window = std::make_unique<vortel::TFBanking>(setup, endpoint);
        // A folder of the test's own: orders a test leaves on their road are
        // told at the next window's opening, in the test that left them.
        window->setOfflineFolder(offlineFolder.path());
        window->show();
        logInWithPassword(*window);
        EXPECT_TRUE(window->loggedIn());
        openMenuItem(*window, menuItem);
        std::destroy_at(&dialogs);
        new (&dialogs) mesgo::ScriptedDialogs;
        bank.server().clearRequests();
        return window;
    }

    template <typename W>
    static W* child(QWidget& parent, const char* name)
    {
        W* w = parent.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void click(QWidget& parent, const char* name)
    {
        QTest::mouseClick(child<QWidget>(parent, name), Qt::LeftButton);
    }

    TProgSetup setup;
    mesgo::ScriptedDialogs dialogs;
    QTemporaryDir offlineFolder;
};

} // namespace bankpages
