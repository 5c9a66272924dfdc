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

inline const QString kDomestic = QStringLiteral("/ebanking/payment/ibxpayconf.xml");
inline const QString kDomesticCertify = QStringLiteral("/ebanking/payment/ibxpayconf2.xml");
inline const QString kForeign = QStringLiteral("/ebanking/paymentforeign/ibxpayconf.xml");
inline const QString kForeignCertify = QStringLiteral("/ebanking/paymentforeign/ibxpayconf2.xml");

// Typed into a field of the page, key by key (an editable list through its
// edit).
inline void typeInto(QWidget& page, const char* name, const QString& text)
{
    QWidget* w = page.findChild<QWidget*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable())
        w = combo->lineEdit();
    fixtures::typeText(w, text);
}
// A fixed list chosen from the keyboard: the list focused, its first
// letters typed.
inline void chooseIn(QWidget& page, const char* name, const QString& start)
{
    auto* list = page.findChild<QComboBox*>(QLatin1String(name));
    EXPECT_NE(list, nullptr) << name;
    list->setFocus();
    fixtures::typeText(list, start);
}

// The order typed on the domestic page, values with "&", "=", "#" and
// Slovak letters among them.
inline void typeDomesticOrder(QWidget& page)
{
    typeInto(page, "Cislo", QStringLiteral("2611223344"));
    chooseIn(page, "CBBankaVyber", QStringLiteral("09"));
    chooseIn(page, "CBKonstSvyber", QStringLiteral("0308"));
    typeInto(page, "VariabS", QStringLiteral("101&pa=9"));
    page.findChild<QLineEdit*>(QStringLiteral("SpecS"))->selectAll();
    typeInto(page, "SpecS", QStringLiteral("7#8"));
    typeInto(page, "Suma", QStringLiteral("1 250,5"));
    typeInto(page, "Poznamka", QStringLiteral("Záloha Ľubomír & syn = č. 5 #2"));
}

// Step 1 of the foreign payment wizard.
inline void typeForeignStep1(QWidget& page)
{
    typeInto(page, "KlMeno", QStringLiteral("Müller & Söhne = GmbH"));
    typeInto(page, "CisloUct", QStringLiteral("DE89 3704 0044 0532 0130 00"));
    typeInto(page, "KlUlica", QStringLiteral("Hauptstraße 5#b"));
    typeInto(page, "KlMesto", QStringLiteral("Köln"));
    chooseIn(page, "CBKlStat", QStringLiteral("DE"));
    typeInto(page, "BnkNazov", QStringLiteral("Commerzbank AG"));
    typeInto(page, "BnkBIC", QStringLiteral("COBADEFFXXX"));
    typeInto(page, "BnkMesto", QStringLiteral("Frankfurt"));
    chooseIn(page, "BnkStat", QStringLiteral("DE"));
    typeInto(page, "Suma", QStringLiteral("99,9"));
    chooseIn(page, "Mena", QStringLiteral("EUR"));
    chooseIn(page, "CBPlTitul", QStringLiteral("380"));
}

// The contact person step 2 asks for.
inline void typeForeignStep2(QWidget& page)
{
    typeInto(page, "KOsoba", QStringLiteral("Ján"));
    typeInto(page, "TelCislo", QStringLiteral("+421 2 1234"));
}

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
    QTemporaryDir offlineFolder;
};

} // namespace bankpages
