#pragma once
// The roads a payment takes in the banking window, walked as a person
// walks them (each step a click), shared by the fault test and the program
// it starts to be killed on a road (bankfaultchild.cpp).
#include "vortel/offlinelist.h"
#include "vortel/tests/loggedinbanktest.h"
#include "vortel/ui/bankingwindow.h"
#include "vortel/ui/domesticorderpage.h"
#include "vortel/ui/foreignpaymentwizard.h"
#include "vortel/ui/masspaymentpage.h"
#include "vortel/ui/offlinelistpage.h"
#include "vortel/ui/orderspage.h"
#include "vortel/ui/signingpage.h"

#include "common/settings/progsetup.h"
#include "common/ui/buttongroup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace bankfaults {

using namespace vortel;
using bankpages::typeDomesticOrder;
using bankpages::typeForeignStep1;
using bankpages::typeForeignStep2;
using bankpages::typeInto;

enum class Road { DomesticEntry, DomesticCertify, ForeignEntry, ForeignCertify, OnlineAdd, ListAdd, Confirm,
                  Certify, Sign, Cancel };

inline const Road kRoads[] = {Road::DomesticEntry, Road::DomesticCertify, Road::ForeignEntry, Road::ForeignCertify,
                       Road::OnlineAdd,     Road::ListAdd,         Road::Confirm,      Road::Certify,
                       Road::Sign,          Road::Cancel};

inline const char* roadName(Road road)
{
    switch (road) {
    case Road::DomesticEntry: return "DomesticEntry";
    case Road::DomesticCertify: return "DomesticCertify";
    case Road::ForeignEntry: return "ForeignEntry";
    case Road::ForeignCertify: return "ForeignCertify";
    case Road::OnlineAdd: return "OnlineAdd";
    case Road::ListAdd: return "ListAdd";
    case Road::Confirm: return "Confirm";
    case Road::Certify: return "Certify";
    case Road::Sign: return "Sign";
    case Road::Cancel: return "Cancel";
    }
    return "";
}

inline const QString kMassAdd = QStringLiteral("/ebanking/payment/ibxmasspayadd.xml");
inline const QString kMassConfirm = QStringLiteral("/ebanking/payment/ibxmasspayconf.xml");
inline const QString kMassCertify = QStringLiteral("/ebanking/payment/ibxmasspayconf2.xml");
inline const QString kOrderCertify = QStringLiteral("/ebanking/acctbpay/ibxtbpsign.xml");
inline const QStringList kList = {"1001", "2002", "3003", "4004", "5005"};

// The request of the road the fault strikes, and how many requests to its
// path go through before it (the list's third order).
inline QString faultedPath(Road road)
{
    switch (road) {
    case Road::DomesticEntry: return bankpages::kDomestic;
    case Road::DomesticCertify: return bankpages::kDomesticCertify;
    case Road::ForeignEntry: return bankpages::kForeign;
    case Road::ForeignCertify: return bankpages::kForeignCertify;
    case Road::OnlineAdd:
    case Road::ListAdd: return kMassAdd;
    case Road::Confirm: return kMassConfirm;
    case Road::Certify: return kMassCertify;
    case Road::Sign:
    case Road::Cancel: return kOrderCertify;
    }
    return {};
}
inline int faultedAfter(Road road) { return road == Road::ListAdd ? 2 : 0; }

inline bool isBatchRoad(Road road) { return road >= Road::OnlineAdd && road <= Road::Certify; }

inline TPlatbaData refund(const QString& vs, float amount)
{
    TPlatbaData o;
    o.Suma = amount;
    o.Mena = QStringLiteral("EUR");
    o.Predcislo = QStringLiteral("19");
    o.Cislo = QStringLiteral("20001") + vs;
    o.KodBanky = QStringLiteral("0900");
    o.KS = QStringLiteral("0558");
    o.VS = vs;
    o.Poznamka = QStringLiteral("Preplatok ") + vs;
    o.DatumValuty = QStringLiteral("15.1.2027");
    return o;
}

// The offline list the roads start from: a refund to each of kList.
inline TOfflineList refundList()
{
    TOfflineList list;
    const float amounts[] = {12.5f, 40.0f, 7.35f, 120.0f, 0.99f};
    for (int i = 0; i < kList.size(); ++i)
        list.add(refund(kList[i], amounts[i]));
    return list;
}

template <typename W>
W* child(QWidget& parent, const char* name)
{
    W* w = parent.findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}
inline void click(QWidget& parent, const char* name) { QTest::mouseClick(child<QWidget>(parent, name), Qt::LeftButton); }
inline void menu(TFBanking& window, const char* group, int item)
{
    auto* buttons = child<TButtonGroup>(window, group);
    QTest::mouseClick(buttons, Qt::LeftButton, {}, buttons->itemRect(item).center());
}

// The banking window as a person uses it, in the folder of the offline
// list: logged in, each step of a road a click.
class Person {
public:
    Person(const TProgSetup& setup, const TBankEndpoint& endpoint, const QString& folder)
        : window(std::make_unique<TFBanking>(setup, endpoint))
    {
        window->setOfflineFolder(folder);
        window->show();
    }
    void logIn()
    {
        bankpages::logInWithPassword(*window);
        EXPECT_TRUE(window->loggedIn());
    }
    void enterDomestic(bool typeAnew = true)
    {
        menu(*window, "menu", 2);
        if (typeAnew)
            typeDomesticOrder(*window->domesticPage());
        click(*window->domesticPage(), "BtObnov");
    }
    void certifyDomestic() { typeCode(*window->domesticPage(), QStringLiteral("sms4711"), "BtCertif"); }
    // Anew from the menu, or again from step 2 where it stands.
    void enterForeign(bool typeAnew = true)
    {
        if (typeAnew) {
            menu(*window, "menu", 3);
            typeForeignStep1(*window->foreignPage());
            click(*window->foreignPage(), "BtNext");
            typeForeignStep2(*window->foreignPage());
        }
        click(*window->foreignPage(), "BtNext");
    }
    void certifyForeign() { typeCode(*window->foreignPage(), QStringLiteral("sms4711"), "BtNext"); }
    void addOnline(bool typeAnew = true)
    {
        menu(*window, "menu", 2);
        if (typeAnew)
            typeDomesticOrder(*window->domesticPage());
        click(*window->domesticPage(), "BtHrAdd");
    }
    // The order on the payment page into the offline list.
    void addOffline(bool typeAnew = true)
    {
        menu(*window, "menu", 2);
        if (typeAnew)
            typeDomesticOrder(*window->domesticPage());
        click(*window->domesticPage(), "BtAddOffLine");
    }
    void sendList()
    {
        menu(*window, "menuOffline", 0);
        click(*window->offlinePage(), "BtObnov");
    }
    void closeProgress()
    {
        if (window->offlinePage()->closeButton()->isVisible())
            click(*window->offlinePage(), "BtClose");
    }
    void confirmBatch()
    {
        menu(*window, "menu", 4);
        click(*window->massPaymentPage(), "BtObnov");
    }
    void certifyBatch() { typeCode(*window->massPaymentPage(), QStringLiteral("112233"), "BtCertif"); }
    // The bank's list of the open batch read again ("Obnov zoznam").
    void refreshBatch()
    {
        menu(*window, "menu", 4);
        click(*window->massPaymentPage(), "SpeedButton1");
    }
    void prepareOrder(bool sign)
    {
        menu(*window, "menu", 1);
        click(*window->ordersPage(), "BtObnov");
        QTableWidget* grid = window->ordersPage()->grid();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(1, 1)).center());
        click(*window->ordersPage(), sign ? "SpeedButton2" : "SpeedButton1");
    }
    void certifyOrder() { typeCode(*window->signingPage(), QStringLiteral("AB12CD"), "BtCertif"); }
    void logOut() { click(*window, "BtLogout"); }

    // The certification code typed anew into the page's field, then its
    // button clicked.
    static void typeCode(QWidget& page, const QString& code, const char* button)
    {
        child<QLineEdit>(page, "CERTIF")->clear();
        typeInto(page, "CERTIF", code);
        click(page, button);
    }

    // The road up to and including the request the fault strikes.
    void walk(Road road)
    {
        switch (road) {
        case Road::DomesticEntry: enterDomestic(); break;
        case Road::DomesticCertify: enterDomestic(); certifyDomestic(); break;
        case Road::ForeignEntry: enterForeign(); break;
        case Road::ForeignCertify: enterForeign(); certifyForeign(); break;
        case Road::OnlineAdd: addOnline(); break;
        case Road::ListAdd: sendList(); break;
        case Road::Confirm: sendList(); confirmBatch(); break;
        case Road::Certify: sendList(); confirmBatch(); certifyBatch(); break;
        case Road::Sign: prepareOrder(true); certifyOrder(); break;
        case Road::Cancel: prepareOrder(false); certifyOrder(); break;
        }
    }

    std::unique_ptr<TFBanking> window;
};

// The program killed while it waits: the same road walked by a program of
// its own (bankfaultchild.cpp) against the same bank, killed once the bank
// has the request; these name the road, the folder and the bank for it.
inline constexpr const char* kChildRoad = "YPX_BANKFAULT_ROAD";
inline constexpr const char* kChildFolder = "YPX_BANKFAULT_FOLDER";
inline constexpr const char* kChildBank = "YPX_BANKFAULT_BANK";
inline constexpr const char* kChildCa = "YPX_BANKFAULT_CA";

} // namespace bankfaults
