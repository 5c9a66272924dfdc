#pragma once
// The banking window as a person works it: logged in at the stand-in bank
// with the client ID and the password typed, a page of its menu chosen by
// the mouse, and the payment pages' orders typed key by key. Shared by the
// banking library's window tests and the typed-figures table.
#include "testsupport/widgets/typetext.h"

#include "common/ui/buttongroup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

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

// The client ID and the password the stand-in bank takes, typed into the
// window's login fields, and "Prihlásiť" clicked.
inline void logInWithPassword(QWidget& window)
{
    auto* id = window.findChild<QLineEdit*>(QStringLiteral("Meno"));
    auto* password = window.findChild<QLineEdit*>(QStringLiteral("Heslo"));
    auto* choosePassword = window.findChild<QWidget*>(QStringLiteral("CBHeslo"));
    auto* login = window.findChild<QWidget*>(QStringLiteral("BtLogin"));
    ASSERT_TRUE(id && password && choosePassword && login);
    fixtures::typeText(id, QStringLiteral("12345678"));
    QTest::mouseClick(choosePassword, Qt::LeftButton);
    fixtures::typeText(password, QStringLiteral("heslo"));
    QTest::mouseClick(login, Qt::LeftButton);
}

// The page of the window's menu item `item` (0 "Obraty" … 4 "Hromadná
// certifikácia"; of "menuOffline", 0 "OFFLINE zoznam"), chosen by the mouse.
inline void openMenuItem(QWidget& window, int item, const char* menuName = "menu")
{
    auto* menu = window.findChild<TButtonGroup*>(QLatin1String(menuName));
    ASSERT_NE(menu, nullptr) << menuName;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(item).center());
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

} // namespace bankpages
