#pragma once
// The banking window logged in at the stand-in bank with the password and
// opened on a page of its menu, shared by the tests that type orders into
// the payment pages.
#include "vortel/ui/bankingwindow.h"

#include "testsupport/bank/standinbankfixture.h"
#include "testsupport/widgets/typetext.h"

#include "common/settings/progsetup.h"
#include "common/ui/buttongroup.h"
#include "mesgo/scripteddialogs.h"

#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <new>

namespace bankpages {

inline const QString kDomestic = QStringLiteral("/ebanking/payment/ibxpayconf.xml");
inline const QString kDomesticCertify = QStringLiteral("/ebanking/payment/ibxpayconf2.xml");
inline const QString kForeign = QStringLiteral("/ebanking/paymentforeign/ibxpayconf.xml");
inline const QString kForeignCertify = QStringLiteral("/ebanking/paymentforeign/ibxpayconf2.xml");

class LoggedInBankTest : public fixtures::StandInBankLocaleTest {
protected:
    // Logged in with the password, on the page of that menu item, nothing
    // sent or shown yet.
    std::unique_ptr<vortel::TFBanking> openOn(int menuItem)
    {
        auto window = std::make_unique<vortel::TFBanking>(setup, endpoint);
        window->show();
        fixtures::typeText(child<QLineEdit>(*window, "Meno"), QStringLiteral("12345678"));
        click(*window, "CBHeslo");
        fixtures::typeText(child<QLineEdit>(*window, "Heslo"), QStringLiteral("heslo"));
        click(*window, "BtLogin");
        EXPECT_TRUE(window->loggedIn());
        auto* menu = child<TButtonGroup>(*window, "menu");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(menuItem).center());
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
};

} // namespace bankpages
