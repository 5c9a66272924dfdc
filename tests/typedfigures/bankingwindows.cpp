// The banking window's payment pages in the typed-figures table, logged in
// at the stand-in bank. What is stored is what reaches the bank (the last
// order's figure in its request) or the offline order list file.
#include "openedwindow.h"

#include "testsupport/bank/bankwindowtyping.h"
#include "testsupport/bank/masspaymentstandin.h"
#include "testsupport/bank/standinbankfixture.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/offlineorders.h"
#include "testsupport/widgets/namedchild.h"

#include "common/model/model.h"
#include "common/settings/progsetup.h"
#include "vortel/offlinelist.h"
#include "vortel/offlinelistfile.h"
#include "vortel/ui/bankingwindow.h"
#include "vortel/ui/domesticorderpage.h"
#include "vortel/ui/foreignpaymentwizard.h"
#include "vortel/ui/offlinelistpage.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace typedfigures {

namespace {

// What the window works with besides itself, released after it: the bank,
// the batch part of its service, the folder of the offline list, and the
// settings the window keeps a reference to.
struct Bank {
    TBankStandIn bank;
    TMassPaymentStandIn mass;
    QTemporaryDir folder;
    TProgSetup setup;
    vortel::TOffLineFile list() const { return vortel::TOffLineFile(folder.path()); }
};

void startBank(Bank& b)
{
    ASSERT_TRUE(b.folder.isValid());
    b.mass.attachTo(b.bank);
    ASSERT_TRUE(fixtures::startSampleBank(b.bank)) << b.bank.server().error().toStdString();
}

// The banking window over that bank, logged in with the password as a
// person logs in, on the page of the menu item `item`; nullptr after a
// fatal failure.
Opened loggedIn(std::function<void(Bank&)> prepare, int item, std::shared_ptr<Bank>* bank)
{
    auto b = std::make_shared<Bank>();
    *bank = b;
    Opened o;
    o.context = b;
    startBank(*b);
    if (::testing::Test::HasFatalFailure())
        return o;
    if (prepare)
        prepare(*b);
    vortel::TBankEndpoint endpoint = fixtures::standInEndpoint(b->bank);
    endpoint.timeoutMs = 20000;
    auto window = std::make_unique<vortel::TFBanking>(b->setup, endpoint);
    window->setOfflineFolder(b->folder.path());
    vortel::TFBanking* w = window.get();
    o.window = std::move(window);
    show(*w);
    bankpages::logInWithPassword(*w);
    EXPECT_TRUE(w->loggedIn());
    if (item >= 0)
        bankpages::openMenuItem(*w, item);
    return o;
}

// The figure the last request to `path` carried under `key`, as the bank
// reads it ("12.50"); nullopt when no such request reached the bank.
std::optional<double> lastSent(TBankStandIn& bank, const QString& path, const QString& key)
{
    std::optional<double> figure;
    for (const TRecordedRequest& r : bank.server().requests())
        if (r.path == path)
            figure = r.queryValue(key).toDouble();
    return figure;
}

// The figure of the order `index` of the offline list file.
std::optional<double> listed(const Bank& b, int index, const char* field)
{
    const vortel::TListLoad loaded = b.list().load();
    if (!loaded.ok() || !loaded.list.isIndex(index))
        return std::nullopt;
    const vortel::TPlatbaData& order = loaded.list.at(index);
    if (QString::fromLatin1(field) == QLatin1String("OpakDni"))
        return order.OpakDni;
    return double(vortel::amountCents(order.Suma)) / 100.0;
}

// The domestic payment page with a counter-account and an amount typed;
// "Opakovať" is checked when the field typed into is the days'.
Opened domesticPage(std::shared_ptr<Bank>* bank, const char* command)
{
    Opened o = loggedIn({}, 2, bank);
    if (!o.window)
        return o;
    vortel::TFrPlatba* page = static_cast<vortel::TFBanking*>(o.window.get())->domesticPage();
    bankpages::typeInto(*page, "Cislo", QStringLiteral("2611223344"));
    bankpages::chooseIn(*page, "CBBankaVyber", QStringLiteral("09"));
    fixtures::clickAndTypeOver(fixtures::namedChild<QWidget>(*page, "Suma"), QStringLiteral("10"));
    o.command = fixtures::namedChild<QPushButton>(*page, command);
    o.reach = [page](const char* field) {
        auto* repeat = fixtures::namedChild<QAbstractButton>(*page, "CBOpak");
        if (QString::fromLatin1(field) == QLatin1String("OpakDni") && !repeat->isChecked())
            QTest::mouseClick(repeat, Qt::LeftButton);
    };
    o.type = typingInto(*page);
    return o;
}

} // namespace

// "Zadať platbu": the order as it reaches the bank.
Opened bankDomesticOrder()
{
    std::shared_ptr<Bank> b;
    Opened o = domesticPage(&b, "BtObnov");
    o.stored = [b](const char* field) {
        return QString::fromLatin1(field) == QLatin1String("OpakDni")
                   ? lastSent(b->bank, bankpages::kDomestic, QStringLiteral("opak_dni"))
                   : lastSent(b->bank, bankpages::kDomestic, QStringLiteral("suma"));
    };
    return o;
}

// "Pridať OFFLINE": the order as the list file keeps it.
Opened bankOfflineOrder()
{
    std::shared_ptr<Bank> b;
    Opened o = domesticPage(&b, "BtAddOffLine");
    o.stored = [b](const char* field) { return listed(*b, 0, field); };
    return o;
}

// "Pridať ONLINE": the order as it reaches the bank's batch.
Opened bankBatchOrder()
{
    std::shared_ptr<Bank> b;
    Opened o = domesticPage(&b, "BtHrAdd");
    o.stored = [b](const char*) -> std::optional<double> {
        const QList<TStandInOrder> received = b->mass.received();
        if (received.isEmpty())
            return std::nullopt;
        return received.last().amount.toDouble();
    };
    return o;
}

// An order of the offline list (1,00 €) opened for editing by a double
// click on its row; "Použiť" stores the edit in the list file.
Opened bankListedOrderEdit()
{
    std::shared_ptr<Bank> b;
    Opened o = loggedIn(
        [](Bank& bank) {
            vortel::TOfflineList list = fixtures::offlineListOf({QStringLiteral("2002")});
            // An order is edited on the page only with a day it is due.
            vortel::TPlatbaData order = list.at(0);
            order.DatumValuty = QStringLiteral("15.1.2027");
            list.replace(0, order);
            EXPECT_TRUE(bank.list().save(list));
        },
        -1, &b);
    if (!o.window)
        return o;
    auto* w = static_cast<vortel::TFBanking*>(o.window.get());
    bankpages::openMenuItem(*w, 0, "menuOffline");
    QTableWidget* grid = w->offlinePage()->grid();
    EXPECT_TRUE(grid->isVisible());
    EXPECT_GE(grid->rowCount(), 2);
    if (grid->rowCount() >= 2) {
        const QPoint row = grid->visualItemRect(grid->item(1, 3)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, row);
    }
    vortel::TFrPlatba* page = w->domesticPage();
    EXPECT_TRUE(page->isVisible());
    o.command = page->applyOfflineButton();
    o.type = typingInto(*page);
    o.stored = [b](const char* field) { return listed(*b, 0, field); };
    return o;
}

// The foreign payment wizard with both steps filled in and shown again at
// step 1: "Krok 2" reads the amount, and "Zadať platbu" on step 2 sends it.
Opened bankForeignPayment()
{
    std::shared_ptr<Bank> b;
    Opened o = loggedIn({}, 3, &b);
    if (!o.window)
        return o;
    vortel::TFrZPlatba* page = static_cast<vortel::TFBanking*>(o.window.get())->foreignPage();
    bankpages::typeForeignStep1(*page);
    QTest::mouseClick(page->nextButton(), Qt::LeftButton);
    EXPECT_EQ(page->visibleStep(), 2);
    bankpages::typeForeignStep2(*page);
    QTest::mouseClick(page->backButton(), Qt::LeftButton);
    EXPECT_EQ(page->visibleStep(), 1);
    o.command = page->nextButton();
    o.type = typingInto(*page);
    o.stored = [b](const char*) { return lastSent(b->bank, bankpages::kForeign, QStringLiteral("zps_suma")); };
    return o;
}

} // namespace typedfigures
