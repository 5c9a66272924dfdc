// The offline list sent as a mass payment from the banking window to the
// stand-in bank, as a person does it: the login typed, the list chosen from
// the menu, the send clicked, the batch confirmed and certified with a
// typed code. Whatever the bank refuses on the way, no order reaches it
// twice and no order it accepted waits in the list again.
#include "vortel/handoverrecord.h"
#include "vortel/masspayment.h"
#include "vortel/offlinelistfile.h"
#include "vortel/orderroad.h"
#include "vortel/ui/bankingwindow.h"
#include "vortel/ui/formcontrols.h"
#include "vortel/ui/masspaymentpage.h"
#include "vortel/ui/offlinelistpage.h"

#include "testsupport/bank/handrunbank.h"
#include "testsupport/bank/masspaymentstandin.h"
#include "testsupport/bank/standinbankfixture.h"
#include "testsupport/widgets/typetext.h"
#include "testsupport/qstringprint.h"

#include "common/settings/progsetup.h"
#include "common/settings/secrethash.h"
#include "common/ui/buttongroup.h"
#include "common/ui/filedialogs.h"
#include "mesgo/datefield.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <new>

namespace vortel {
using fixtures::typeText;

namespace {

TPlatbaData order(const char* vs, float amount, const char* note)
{
    TPlatbaData o;
    o.Klient = QStringLiteral("Vlastník bytu ") + QLatin1String(vs);
    o.Suma = amount;
    o.Mena = QStringLiteral("EUR");
    o.Predcislo = QStringLiteral("19");
    o.Cislo = QStringLiteral("20001") + QLatin1String(vs);
    o.KodBanky = QStringLiteral("0900");
    o.KS = QStringLiteral("0558");
    o.VS = QLatin1String(vs);
    o.Poznamka = QString::fromUtf8(note);
    o.Doklad = QStringLiteral("PD-") + QLatin1String(vs);
    o.DatumValuty = QStringLiteral("15.1.2027");
    return o;
}

// Five refunds of overpayments; the note of the third carries "&" and "=".
TOfflineList refunds()
{
    TOfflineList list;
    list.add(order("1001", 12.5f, "Preplatok 2026 byt 1"));
    list.add(order("2002", 40.0f, "Preplatok 2026 byt 2"));
    list.add(order("3003", 7.35f, "Preplatok & vrátka=áno"));
    list.add(order("4004", 120.0f, "Preplatok 2026 byt 4"));
    list.add(order("5005", 0.99f, "Preplatok 2026 byt 5"));
    return list;
}

QStringList variableSymbols(const QList<TStandInOrder>& orders)
{
    QStringList out;
    for (const TStandInOrder& o : orders)
        out << o.vs;
    return out;
}

QStringList variableSymbols(const TOfflineList& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.at(i).VS;
    return out;
}

class MassPaymentWindow : public fixtures::WithMassPayments<fixtures::StandInBankLocaleTest> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        WithMassPayments::SetUp();
        if (HasFatalFailure())
            return;
        setup.chranMeno = QStringLiteral("spravca");
        setup.chranHeslo = secrethash::make(QStringLiteral("heslo"));
        ASSERT_TRUE(file().save(refunds()));
    }
    TOffLineFile file() const { return TOffLineFile(folder.path()); }
    // The first refund handed over to the bank on a full disk: its record
    // kept and told, the list holding it marked as the bank's.
    THandOverRecord handOverRecord() const
    {
        return THandOverRecord::begin(folder.path(), QDateTime(QDate(2026, 12, 16), QTime(9, 50, 33)));
    }
    void keepFirstRefundAsTheBanks(const THandOverRecord& record) const
    {
        TOfflineList earlier;
        earlier.add(refunds().at(0));
        ASSERT_TRUE(record.keep(earlier));
        record.told();
        TOfflineList list = refunds();
        list.mark(0, {record.name(), 0});
        ASSERT_TRUE(file().save(list));
    }
    TOfflineList waiting() const { return file().load().list; }
    TOfflineList sent() const { return loadListFile(file().oldFilePath()).list; }
    // The files that keep the orders of a batch not yet finished, and the
    // marks of those the person was not yet told of.
    QStringList records() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("Odovzdane_banke_*.bnk")}, QDir::Files, QDir::Name);
    }
    QStringList marks() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("*.nepotvrdene")}, QDir::Files, QDir::Name);
    }
    TOfflineList recorded(const QString& name) const { return loadListFile(folder.filePath(name)).list; }
    // The protected password asked before a deletion, typed once the
    // dialog is up (Esc instead when `escape`).
    static void answerPassword(const QString& password, bool escape)
    {
        QTimer::singleShot(0, [=] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("EName"));
            typeText(name, QStringLiteral("spravca"));
            if (escape) {
                QTest::keyClick(name, Qt::Key_Escape);
                return;
            }
            auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("EPasswd"));
            typeText(field, password);
            QTest::keyClick(field, Qt::Key_Return);
        });
    }
    void openOfflineList(TFBanking& window)
    {
        auto* menu = child<TButtonGroup>(window, "menuOffline");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(0).center());
    }
    void openMassPayment(TFBanking& window)
    {
        auto* menu = child<TButtonGroup>(window, "menu");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(4).center());
    }

    std::unique_ptr<TFBanking> openLoggedIn()
    {
        auto window = std::make_unique<TFBanking>(setup, endpoint);
        window->setOfflineFolder(folder.path());
        window->show();
        setFieldDate(window->findChild<mesgo::TDateField*>(QStringLiteral("DateFrom")), QDate::currentDate().addDays(-30));
        typeText(child<QLineEdit>(*window, "Meno"), QStringLiteral("12345678"));
        click(*window, "CBHeslo");
        typeText(child<QLineEdit>(*window, "Heslo"), QStringLiteral("heslo"));
        click(*window, "BtLogin");
        EXPECT_TRUE(window->loggedIn());
        auto* menu = child<TButtonGroup>(*window, "menuOffline");
        QTest::mouseMove(menu, menu->itemRect(0).center());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(0).center());
        return window;
    }

    template <typename W>
    static W* child(QWidget& window, const char* name)
    {
        W* w = window.findChild<W*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void click(QWidget& window, const char* name)
    {
        QTest::mouseClick(child<QWidget>(window, name), Qt::LeftButton);
    }
    static QWidget& offlinePage(TFBanking& window) { return *window.offlinePage(); }
    static QWidget& massPage(TFBanking& window) { return *window.massPaymentPage(); }
    static QStringList messages(TFBanking& window)
    {
        const QString text = child<QPlainTextEdit>(offlinePage(window), "ErrMesg")->toPlainText();
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }
    static QString statusOf(QWidget& window) { return child<QLabel>(window, "Status")->text(); }
    // The account an order typed on the payment page goes to.
    static void typeAccount(QWidget& page)
    {
        typeText(child<QLineEdit>(page, "Cislo"), QStringLiteral("2611223344"));
        auto* banks = child<QComboBox>(page, "CBBankaVyber");
        banks->setFocus();
        typeText(banks, QStringLiteral("09"));
    }
    static QString cell(QWidget& page, int row, int column)
    {
        QTableWidgetItem* item = child<QTableWidget>(page, "TabUcet1")->item(row, column);
        return item ? item->text() : QString();
    }

    // The batch took the whole list, then the bank refused its
    // confirmation: the orders are out of the list (so that no send offers
    // them twice), and the person sees where they are at every step; the
    // batch is known unconfirmed, so they go back into the list on the
    // person's word once the batch is lost with the login. Nothing reaches
    // the bank twice.
    void sendAndHaveTheConfirmationRefused(bool giveBack)
    {
        const QStringList all = {"1001", "2002", "3003", "4004", "5005"};
        auto window = openLoggedIn();
        click(offlinePage(*window), "BtObnov");
        ASSERT_EQ(mass.batch().size(), 5);
        EXPECT_EQ(waiting().count(), 0);
        ASSERT_EQ(records().size(), 1);
        const QString record = QDir::toNativeSeparators(folder.filePath(records()[0]));

        // The list page says where the orders are.
        openOfflineList(*window);
        const QString total = QLocale().toString(180.84, 'f', 2) + " EUR";
        const QString note = window->offlinePage()->handedOverNote();
        EXPECT_TRUE(note.contains("5 príkazov v sume " + total + " z tohto zoznamu")) << note.toStdString();
        EXPECT_TRUE(note.contains(record)) << note.toStdString();
        EXPECT_TRUE(child<QLabel>(offlinePage(*window), "LOdovzdane")->isVisible());

        // The bank refuses the confirmation: the batch stays open with its
        // five orders, and the person reads where they are.
        openMassPayment(*window);
        bank.refuseNextRequestTo(QStringLiteral("/ebanking/payment/ibxmasspayconf.xml"),
                                 QStringLiteral("Služba je dočasne nedostupná"));
        click(massPage(*window), "BtObnov");
        EXPECT_TRUE(window->massPaymentPending());
        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("[ID: 299] Služba je dočasne nedostupná"));
        EXPECT_TRUE(dialogs.shown()[1].text.startsWith("Hromadná platba nebola potvrdená. Banka má z nej 5 príkazov v "
                                                       "sume " + total + " zo zoznamu OFFLINE, v zozname už nie sú"))
            << dialogs.shown()[1].text.toStdString();
        EXPECT_EQ(child<QTableWidget>(massPage(*window), "TabUcet1")->rowCount(), 6);

        // The logout, from the list page, ends the batch at the bank: "yes"
        // to the logout, then the person's word on the orders.
        openOfflineList(*window);
        EXPECT_FALSE(window->offlinePage()->handedOverNote().isEmpty());
        dialogs.answer(mesgo::kYes).answer(giveBack ? mesgo::kYes : mesgo::kNo);
        click(*window, "BtLogout");
        EXPECT_FALSE(window->loggedIn());
        ASSERT_EQ(dialogs.shown().size(), 5u);
        const mesgo::ShownDialog& question = dialogs.shown()[3];
        EXPECT_TRUE(question.text.contains("Banka dostala 5 príkazov v sume " + total + " zo zoznamu OFFLINE. Vrátiť "
                                           "ich do zoznamu?"))
            << question.text.toStdString();
        EXPECT_EQ(question.enter, mesgo::DefaultAnswer::No);
        if (giveBack) {
            EXPECT_EQ(variableSymbols(waiting()), all);
            EXPECT_EQ(dialogs.shown()[4].text, QStringLiteral("Príkazy boli vrátené do zoznamu na odoslanie."));
            // Kept, named as put back: no "Import" offers it as orders to send.
            EXPECT_TRUE(records().isEmpty()) << records().join(' ').toStdString();
            EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("Vratene_do_zoznamu_*.bnk")}).size(), 1);
            EXPECT_TRUE(marks().isEmpty());
        } else {
            EXPECT_EQ(waiting().count(), 0);
            EXPECT_EQ(variableSymbols(sent()), all);
            // Told where they stay: in a file of their own, which no later
            // send replaces as it replaces the old generation.
            ASSERT_EQ(records().size(), 1);
            EXPECT_EQ(variableSymbols(recorded(records()[0])), all);
            EXPECT_TRUE(dialogs.shown()[4].text.endsWith("„" + record + "“.")) << dialogs.shown()[4].text.toStdString();
            EXPECT_TRUE(dialogs.shown()[4].text.contains(QStringLiteral("Import")));
            // Told once: the next opening says nothing of them.
            EXPECT_TRUE(marks().isEmpty());
        }
        // The page shows the list as it is now, without the batch's note.
        EXPECT_TRUE(window->offlinePage()->isVisible());
        EXPECT_TRUE(window->offlinePage()->handedOverNote().isEmpty());
        EXPECT_EQ(child<QTableWidget>(offlinePage(*window), "TabUcet1")->rowCount(), giveBack ? 6 : 1);
        // None was sent twice, and none was confirmed.
        EXPECT_EQ(variableSymbols(mass.received()), all);
        EXPECT_TRUE(mass.confirmed().isEmpty());
    }

    QTemporaryDir folder;
    TProgSetup setup;
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
};

} // namespace

TEST_P(MassPaymentWindow, TheWholeListGoesIntoOneBatchWhichIsConfirmedAndCertified)
{
    auto window = openLoggedIn();
    ASSERT_TRUE(offlinePage(*window).isVisible());
    EXPECT_EQ(child<QTableWidget>(offlinePage(*window), "TabUcet1")->rowCount(), 6);
    EXPECT_EQ(cell(offlinePage(*window), 3, 1), QStringLiteral("PD-3003"));
    EXPECT_EQ(cell(offlinePage(*window), 3, 3), QStringLiteral("19-200013003/0900"));
    EXPECT_EQ(cell(offlinePage(*window), 3, 4), QStringLiteral("Vlastník bytu 3003"));
    EXPECT_EQ(child<QLabel>(offlinePage(*window), "LSpolu")->text(), QLocale().toString(180.84, 'f', 2) + " EUR");

    click(offlinePage(*window), "BtObnov");

    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text.toStdString();
    EXPECT_EQ(mass.initialisations(), 1);
    const QStringList all = {"1001", "2002", "3003", "4004", "5005"};
    EXPECT_EQ(variableSymbols(mass.received()), all);
    EXPECT_EQ(variableSymbols(mass.batch()), all);
    const TStandInOrder third = mass.received()[2];
    EXPECT_EQ(third.note, QStringLiteral("Preplatok & vrátka=áno"));
    EXPECT_EQ(third.amount, QStringLiteral("7.35"));
    EXPECT_EQ(third.pa, QStringLiteral("1"));
    // Handed over: nothing waits, the old generation holds the batch.
    EXPECT_FALSE(QFile::exists(file().filePath()));
    EXPECT_EQ(variableSymbols(sent()), all);
    EXPECT_TRUE(window->massPaymentPending());
    // Kept apart too until the batch is finished.
    ASSERT_EQ(records().size(), 1);
    EXPECT_EQ(variableSymbols(recorded(records()[0])), all);
    EXPECT_EQ(marks(), QStringList{records()[0] + ".nepotvrdene"});
    // The record of what was sent.
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("Rtf"))).entryList({QStringLiteral("*.rtf")}).size(), 1);

    // The mass-payment page shows the batch.
    ASSERT_TRUE(massPage(*window).isVisible());
    EXPECT_EQ(statusOf(*window), QStringLiteral("Hotovo ..."));
    EXPECT_EQ(child<QTableWidget>(massPage(*window), "TabUcet1")->rowCount(), 6);
    EXPECT_EQ(cell(massPage(*window), 3, 1), QStringLiteral("4713#15.1.2027 "));
    EXPECT_EQ(cell(massPage(*window), 3, 5), QStringLiteral("0# VS:3003 ŠS: KS:0558"));
    // The list page is back at its list, now empty.
    EXPECT_FALSE(window->offlinePage()->progressViewShown());
    EXPECT_EQ(child<QTableWidget>(offlinePage(*window), "TabUcet1")->rowCount(), 1);

    // Confirmed by SMS: the code is asked for and typed in capitals.
    click(massPage(*window), "BtObnov");
    EXPECT_FALSE(window->massPaymentPending());
    ASSERT_EQ(mass.confirmed().size(), 1);
    EXPECT_EQ(variableSymbols(mass.confirmed()[0]), all);
    auto* certify = child<QPushButton>(massPage(*window), "BtCertif");
    EXPECT_TRUE(certify->isEnabled());
    EXPECT_EQ(child<QLabel>(massPage(*window), "Label21")->text(), QStringLiteral("Vložte SMS kód"));
    // The batch's ID stands apart from its caption ("ID: HP4716").
    auto* caption = child<QLabel>(massPage(*window), "Label15");
    auto* id = child<QLabel>(massPage(*window), "IDOperacie");
    EXPECT_TRUE(id->text().startsWith(QStringLiteral("HP"))) << id->text().toStdString();
    const int captionEnd = caption->mapTo(window.get(), QPoint(caption->fontMetrics().horizontalAdvance(caption->text()), 0)).x();
    EXPECT_GE(id->mapTo(window.get(), QPoint(0, 0)).x() - captionEnd, 4);
    auto* code = child<QLineEdit>(massPage(*window), "CERTIF");
    // No code typed: nothing goes to the bank.
    const qsizetype requests = bank.server().requests().size();
    click(massPage(*window), "BtCertif");
    EXPECT_EQ(bank.server().requests().size(), requests);
    EXPECT_FALSE(mass.certified());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Certifikačný kód nie je zadaný.")));
    EXPECT_TRUE(certify->isEnabled());
    typeText(code, QStringLiteral("ab"));
    EXPECT_EQ(code->text(), QStringLiteral("AB"));
    QTest::keyClick(code, Qt::Key_Backspace);
    QTest::keyClick(code, Qt::Key_Backspace);
    typeText(code, QStringLiteral("112233"));
    click(massPage(*window), "BtCertif");
    EXPECT_TRUE(mass.certified());
    EXPECT_FALSE(certify->isEnabled());
    EXPECT_EQ(cell(massPage(*window), 1, 1), QString());
    EXPECT_EQ(code->text(), QString());
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Informácia"));
    EXPECT_EQ(dialogs.shown().back().text, QStringLiteral("Hromadná platba bola certifikovaná."));
    // Finished: no file keeps the orders apart as orders to send any more;
    // their record stays, named as carried out, which "Import" never offers.
    EXPECT_TRUE(records().isEmpty()) << records().join(' ').toStdString();
    EXPECT_TRUE(marks().isEmpty());
    const QStringList done = QDir(folder.path()).entryList({QStringLiteral("Vykonane_banke_*.bnk")});
    ASSERT_EQ(done.size(), 1);
    EXPECT_EQ(variableSymbols(recorded(done[0])), all);
    // Finished: the list page no longer speaks of orders handed over.
    openOfflineList(*window);
    EXPECT_EQ(window->offlinePage()->handedOverNote(), QString());
    openMassPayment(*window);

    // With no open batch the page sends nothing and says why.
    const int sentBefore = int(bank.server().requests().size());
    const std::size_t shownBefore = dialogs.shown().size();
    click(massPage(*window), "SpeedButton1");
    EXPECT_EQ(statusOf(*window), QStringLiteral("Chyba - (Hr. príkaz)!!"));
    click(massPage(*window), "BtObnov");
    EXPECT_EQ(statusOf(*window), QStringLiteral("Chyba !!!"));
    EXPECT_EQ(bank.server().requests().size(), sentBefore);
    ASSERT_EQ(dialogs.shown().size(), shownBefore + 2);
    for (std::size_t i = shownBefore; i < dialogs.shown().size(); ++i) {
        EXPECT_EQ(dialogs.shown()[i].caption, QStringLiteral("Chyba!"));
        EXPECT_TRUE(dialogs.shown()[i].text.startsWith(QStringLiteral("V banke nie je otvorená žiadna hromadná platba")));
    }
}

TEST_P(MassPaymentWindow, ARefusalInTheMiddleKeepsOnlyTheUnsentOrdersAndTheResendSendsOnlyThose)
{
    mass.refuseVariableSymbol(QStringLiteral("3003"), QStringLiteral("Neplatný účet príjemcu"));
    auto window = openLoggedIn();
    click(offlinePage(*window), "BtObnov");

    // Two accepted, the third refused, the rest never sent.
    EXPECT_EQ(variableSymbols(mass.received()), QStringList({"1001", "2002", "3003"}));
    EXPECT_EQ(variableSymbols(mass.batch()), QStringList({"1001", "2002"}));
    EXPECT_EQ(variableSymbols(waiting()), QStringList({"3003", "4004", "5005"}));
    EXPECT_EQ(variableSymbols(sent()), QStringList({"1001", "2002"}));
    EXPECT_TRUE(window->massPaymentPending());
    EXPECT_EQ(statusOf(*window), QStringLiteral("Chyba ..."));
    ASSERT_TRUE(window->offlinePage()->progressViewShown());
    EXPECT_EQ(messages(*window), QStringList({"Príkaz s ID 4711, sumou " + QLocale().toString(12.5, 'f', 2) + " Pripravovaný",
                                              "Príkaz s ID 4712, sumou " + QLocale().toString(40.0, 'f', 2) + " Pripravovaný",
                                              "[ID: 210] Neplatný účet príjemcu", "Zadávanie prerušené !!!"}));
    // The bar shows the two orders the bank took, of five.
    EXPECT_EQ(child<QProgressBar>(offlinePage(*window), "Progress")->value(), 2);
    EXPECT_EQ(child<QProgressBar>(offlinePage(*window), "Progress")->maximum(), 5);
    EXPECT_EQ(child<QLabel>(offlinePage(*window), "Label2")->text(), QString());
    EXPECT_TRUE(child<QPushButton>(offlinePage(*window), "BtClose")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(offlinePage(*window), "BtObnov")->isEnabled());

    click(offlinePage(*window), "BtClose");
    EXPECT_FALSE(window->offlinePage()->progressViewShown());
    EXPECT_EQ(child<QTableWidget>(offlinePage(*window), "TabUcet1")->rowCount(), 4);
    EXPECT_EQ(cell(offlinePage(*window), 1, 1), QStringLiteral("PD-3003"));

    // A re-send warns first; "no" sends nothing.
    dialogs.answer(mesgo::kNo);
    click(offlinePage(*window), "BtObnov");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].kind, mesgo::kWarningQuestion);
    EXPECT_TRUE(dialogs.shown()[0].text.contains(QStringLiteral("už prijala 2 príkaz(y)"))) << dialogs.shown()[0].text.toStdString();
    EXPECT_EQ(mass.received().size(), 3);

    // The bank now takes the order: the re-send adds only the three waiting
    // orders, into the same batch.
    mass.refuseVariableSymbol(QString(), QString());
    dialogs.answer(mesgo::kYes);
    click(offlinePage(*window), "BtObnov");
    EXPECT_EQ(mass.initialisations(), 1);
    EXPECT_EQ(variableSymbols(mass.received()), QStringList({"1001", "2002", "3003", "3003", "4004", "5005"}));
    const QStringList all = {"1001", "2002", "3003", "4004", "5005"};
    EXPECT_EQ(variableSymbols(mass.batch()), all);
    EXPECT_FALSE(QFile::exists(file().filePath()));
    EXPECT_EQ(variableSymbols(sent()), all);
    ASSERT_TRUE(massPage(*window).isVisible());
    EXPECT_EQ(child<QTableWidget>(massPage(*window), "TabUcet1")->rowCount(), 6);

    // Prepared for signing: no code is asked for.
    auto* box = child<QComboBox>(massPage(*window), "CertifBox");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(box->currentIndex(), 2);
    EXPECT_FALSE(child<QWidget>(massPage(*window), "CERTIF")->isVisible());
    click(massPage(*window), "BtObnov");
    EXPECT_EQ(bank.server().requests().last().queryValue(QStringLiteral("pa")), QStringLiteral("9"));
    ASSERT_EQ(mass.confirmed().size(), 1);
    EXPECT_EQ(variableSymbols(mass.confirmed()[0]), all);
    EXPECT_FALSE(window->massPaymentPending());
    EXPECT_EQ(dialogs.shown().back().text, QStringLiteral("[Platba ID: HP4716] Hromadná platba je pripravená na podpis."));
}

// The bank does not open the batch: the page stops asking to wait and says
// that nothing was sent; after the logout it shows its list again.
TEST_P(MassPaymentWindow, AStartTheBankRefusesIsToldOnThePageAndTheLogoutShowsTheListAgain)
{
    auto window = openLoggedIn();
    bank.server().setReply(QStringLiteral("/ebanking/payment/ibxpay.xml"), TScriptedReply::text("<reply><nok/></reply>"));
    click(offlinePage(*window), "BtObnov");
    EXPECT_FALSE(window->massPaymentPending());
    EXPECT_TRUE(mass.received().isEmpty());
    EXPECT_EQ(variableSymbols(waiting()), QStringList({"1001", "2002", "3003", "4004", "5005"}));
    ASSERT_TRUE(window->offlinePage()->progressViewShown());
    const QString heading = child<QLabel>(offlinePage(*window), "Label1")->text();
    EXPECT_FALSE(heading.contains(QStringLiteral("Čakajte"))) << heading.toStdString();
    EXPECT_EQ(heading, QStringLiteral("Odosielanie príkazov do banky sa zastavilo."));
    EXPECT_EQ(messages(*window),
              QStringList({"Hromadnú platbu sa v banke nepodarilo začať. Žiadny príkaz nebol odoslaný, všetky zostali "
                           "v zozname na odoslanie."}));
    EXPECT_TRUE(child<QPushButton>(offlinePage(*window), "BtClose")->isEnabled());

    click(*window, "BtLogout");
    EXPECT_FALSE(window->loggedIn());
    EXPECT_FALSE(window->offlinePage()->progressViewShown());
    EXPECT_TRUE(dialogs.shown().empty());
}

// A page that is no reply of the service may follow a confirmation the
// bank took: the batch stays open here and the person is told so, with
// where to look, never that it was not confirmed.
TEST_P(MassPaymentWindow, AConfirmationWithoutTheExpectedElementKeepsTheBatchOpen)
{
    auto window = openLoggedIn();
    click(offlinePage(*window), "BtObnov");
    ASSERT_TRUE(window->massPaymentPending());
    bank.server().setReply(QStringLiteral("/ebanking/payment/ibxmasspayconf.xml"),
                           TScriptedReply::text("<html><body>Údržba</body></html>", "text/html"));
    click(massPage(*window), "BtObnov");
    EXPECT_TRUE(window->massPaymentPending());
    EXPECT_EQ(statusOf(*window), QStringLiteral("Chyba !!!"));
    EXPECT_FALSE(child<QPushButton>(massPage(*window), "BtCertif")->isEnabled());
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, lostConfirmationOpenText(5, QString()));
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(
        QStringLiteral("Odpoveď banky na potvrdenie hromadnej platby sa nedá prečítať. Podľa jej zoznamu je hromadná "
                       "platba ešte otvorená, príkazov v nej je 5")))
        << dialogs.shown()[0].text.toStdString();
    EXPECT_EQ(child<QTableWidget>(massPage(*window), "TabUcet1")->rowCount(), 6);
}

// The batch took the whole list, then the bank refused its confirmation:
// the orders are out of the list (so that no send offers them twice), and
// the person sees where they are at every step; they go back into the list
// only on the person's word, once the batch is lost with the login.
// Nothing reaches the bank twice.
TEST_P(MassPaymentWindow, AnUnconfirmedBatchKeepsItsOrdersInSightAndGivesThemBackWhenAsked)
{
    sendAndHaveTheConfirmationRefused(true);
}

TEST_P(MassPaymentWindow, AnUnconfirmedBatchKeepsItsOrdersInSightAndSaysWhereTheyStay)
{
    sendAndHaveTheConfirmationRefused(false);
}

// Confirmed, then the certification refused: the orders stay out of the
// list and the person reads where they are; after the logout they go back
// on the person's word.
TEST_P(MassPaymentWindow, AnUncertifiedBatchKeepsItsOrdersInSight)
{
    auto window = openLoggedIn();
    click(offlinePage(*window), "BtObnov");
    click(massPage(*window), "BtObnov");
    ASSERT_FALSE(window->massPaymentPending());
    ASSERT_EQ(mass.confirmed().size(), 1);
    openOfflineList(*window);
    EXPECT_TRUE(window->offlinePage()->handedOverNote().contains(QStringLiteral("5 príkazov")));
    openMassPayment(*window);

    typeText(child<QLineEdit>(massPage(*window), "CERTIF"), QStringLiteral("999999"));
    click(massPage(*window), "BtCertif");
    EXPECT_FALSE(mass.certified());
    ASSERT_GE(dialogs.shown().size(), 2u);
    EXPECT_TRUE(dialogs.shown().back().text.startsWith(
        QStringLiteral("Hromadná platba nebola certifikovaná. Banka má z nej 5 príkazov v sume ")))
        << dialogs.shown().back().text.toStdString();

    // No new batch meanwhile: it would replace the one waiting.
    ASSERT_TRUE(file().add(order("6006", 3.0f, "Ďalší")));
    openOfflineList(*window);
    click(offlinePage(*window), "BtObnov");
    EXPECT_EQ(mass.initialisations(), 1);
    EXPECT_EQ(mass.received().size(), 5);
    EXPECT_TRUE(dialogs.shown().back().text.startsWith(
        QStringLiteral("Hromadná platba s príkazmi zo zoznamu OFFLINE (5) čaká na certifikáciu.")))
        << dialogs.shown().back().text.toStdString();
    ASSERT_TRUE(file().remove(0));

    const std::size_t before = dialogs.shown().size();
    dialogs.answer(mesgo::kYes);
    click(*window, "BtLogout");
    EXPECT_FALSE(window->loggedIn());
    ASSERT_EQ(dialogs.shown().size(), before + 2);
    EXPECT_TRUE(dialogs.shown()[before].text.startsWith(QStringLiteral("Hromadná platba nebola dokončená")));
    EXPECT_EQ(variableSymbols(waiting()), QStringList({"1001", "2002", "3003", "4004", "5005"}));
    EXPECT_EQ(mass.received().size(), 5);
}

// A batch belongs to the account it was begun on: another account chosen
// while it holds an order is refused with a word, and the next order joins
// the same batch under the first account; a batch that holds nothing is
// left and the other account begins its own.
TEST_P(MassPaymentWindow, AnotherAccountChosenWhileABatchHoldsOrdersIsTold)
{
    auto window = openLoggedIn();
    auto* menu = child<TButtonGroup>(*window, "menu");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(2).center());
    QWidget& page = *child<QWidget>(*window, "FrPlatba1");
    typeAccount(page);
    typeText(child<QLineEdit>(page, "Suma"), QStringLiteral("12,5"));
    auto* accounts = child<QListWidget>(*window, "CBAccount");
    ASSERT_GE(accounts->count(), 2);
    ASSERT_EQ(accounts->currentRow(), 0);
    const QString first = window->accounts()[0].accountNumber;

    click(page, "BtHrAdd");
    ASSERT_EQ(mass.batch().size(), 1);
    const std::size_t before = dialogs.shown().size();
    const qsizetype selections = requestsTo(QStringLiteral("/ebanking/accinfo/ibxaccinfo.xml")).size();
    QTest::mouseClick(accounts->viewport(), Qt::LeftButton, {},
                      accounts->visualItemRect(accounts->item(1)).center());
    EXPECT_EQ(accounts->currentRow(), 0);
    // The list shows the account the requests go from, once the click is through.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        const QModelIndexList chosen = accounts->selectionModel()->selectedRows();
        return chosen.size() == 1 && chosen[0].row() == 0;
    }));
    EXPECT_EQ(accounts->currentRow(), 0);
    EXPECT_EQ(child<QLabel>(*window, "AccName")->text().left(first.size() + 7), "000000-" + first);
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    EXPECT_TRUE(dialogs.shown().back().text.startsWith(QStringLiteral("Hromadná platba z účtu ")))
        << dialogs.shown().back().text.toStdString();
    EXPECT_TRUE(dialogs.shown().back().text.contains(first)) << dialogs.shown().back().text.toStdString();
    EXPECT_EQ(requestsTo(QStringLiteral("/ebanking/accinfo/ibxaccinfo.xml")).size(), selections);

    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(2).center());
    click(page, "BtHrAdd");
    EXPECT_EQ(mass.initialisations(), 1);
    EXPECT_EQ(mass.batch().size(), 2);
    EXPECT_TRUE(window->massPaymentPending());
}

TEST_P(MassPaymentWindow, AnEmptyBatchIsLeftWhenAnotherAccountIsChosen)
{
    auto window = openLoggedIn();
    mass.refuseVariableSymbol(QStringLiteral("1001"), QStringLiteral("Neplatný účet príjemcu"));
    click(offlinePage(*window), "BtObnov");
    ASSERT_TRUE(window->massPaymentPending());
    ASSERT_TRUE(mass.batch().isEmpty());
    click(offlinePage(*window), "BtClose");
    auto* accounts = child<QListWidget>(*window, "CBAccount");
    const std::size_t before = dialogs.shown().size();
    QTest::mouseClick(accounts->viewport(), Qt::LeftButton, {},
                      accounts->visualItemRect(accounts->item(1)).center());
    EXPECT_EQ(accounts->currentRow(), 1);
    EXPECT_EQ(dialogs.shown().size(), before);
    EXPECT_FALSE(window->massPaymentPending());
}

TEST_P(MassPaymentWindow, DeletingNeedsThePasswordAndEscCancelsIt)
{
    auto window = openLoggedIn();
    auto* grid = child<QTableWidget>(offlinePage(*window), "TabUcet1");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(2, 3)).center());
    ASSERT_EQ(window->offlinePage()->selectedOrder(), 1);

    ASSERT_NO_FATAL_FAILURE(answerPassword(QString(), true));
    click(offlinePage(*window), "SpeedButton1");
    EXPECT_EQ(waiting().count(), 5);

    ASSERT_NO_FATAL_FAILURE(answerPassword(QStringLiteral("heslo"), false));
    click(offlinePage(*window), "SpeedButton1");
    EXPECT_EQ(variableSymbols(waiting()), QStringList({"1001", "3003", "4004", "5005"}));
    EXPECT_EQ(grid->rowCount(), 5);

    // The whole list: answered "no" keeps it, "yes" hands it over.
    dialogs.answer(mesgo::kNo);
    ASSERT_NO_FATAL_FAILURE(answerPassword(QStringLiteral("heslo"), false));
    click(offlinePage(*window), "SpeedButton2");
    EXPECT_EQ(waiting().count(), 4);
    dialogs.answer(mesgo::kYes);
    ASSERT_NO_FATAL_FAILURE(answerPassword(QStringLiteral("heslo"), false));
    click(offlinePage(*window), "SpeedButton2");
    EXPECT_FALSE(QFile::exists(file().filePath()));
    EXPECT_EQ(variableSymbols(sent()), QStringList({"1001", "3003", "4004", "5005"}));
    EXPECT_EQ(statusOf(*window), QStringLiteral("Offline zoznam je prázdny."));
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_TRUE(mass.received().isEmpty());
}

// The whole list deleted while a batch holds orders of the list: the
// deleted list would replace the file the handed-over orders wait in, so
// it is refused and said why; nothing moves.
TEST_P(MassPaymentWindow, TheListIsNotDeletedOverOrdersHandedToAnUnfinishedBatch)
{
    const QStringList all = {"1001", "2002", "3003", "4004", "5005"};
    auto window = openLoggedIn();
    click(offlinePage(*window), "BtObnov");
    ASSERT_TRUE(window->massPaymentPending());
    ASSERT_EQ(variableSymbols(sent()), all);
    // One more order typed into the list meanwhile.
    ASSERT_TRUE(file().add(sent().at(0)));
    openOfflineList(*window);
    const std::size_t told = dialogs.shown().size();
    click(offlinePage(*window), "SpeedButton2");
    ASSERT_EQ(dialogs.shown().size(), told + 1);
    const QString text = dialogs.shown().back().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Zoznam teraz nemožno vymazať"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("OldData.bnk")));
    EXPECT_TRUE(text.contains(QStringLiteral("5 príkazov")));
    EXPECT_LE(text.size(), 255);
    EXPECT_EQ(variableSymbols(sent()), all);
    EXPECT_EQ(variableSymbols(waiting()), QStringList{"1001"});
}

// The person kept the orders of an unfinished batch out of the list at the
// logout; a new batch sent later, and the whole list deleted, replace the
// old generation, never the file the person was sent to.
TEST_P(MassPaymentWindow, OrdersLeftOutAtTheLogoutStayInTheirOwnFileThroughANewBatchAndADeletedList)
{
    const QStringList all = {"1001", "2002", "3003", "4004", "5005"};
    {
        auto window = openLoggedIn();
        click(offlinePage(*window), "BtObnov");
        ASSERT_EQ(mass.batch().size(), 5);
        dialogs.answer(mesgo::kYes).answer(mesgo::kNo);
        click(*window, "BtLogout");
        ASSERT_FALSE(window->loggedIn());
    }
    ASSERT_EQ(records().size(), 1);
    const QString first = records()[0];
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_TRUE(dialogs.shown().back().text.endsWith("„" + QDir::toNativeSeparators(folder.filePath(first)) + "“."))
        << dialogs.shown().back().text.toStdString();

    // A new order, sent after a new login in a batch of its own, which is
    // confirmed and certified. The opening says nothing more of the first
    // orders: the person was told at the logout.
    ASSERT_TRUE(file().add(order("6006", 3.0f, "Ďalší")));
    const std::size_t before = dialogs.shown().size();
    auto window = openLoggedIn();
    EXPECT_EQ(dialogs.shown().size(), before);
    click(offlinePage(*window), "BtObnov");
    EXPECT_EQ(mass.initialisations(), 2);
    EXPECT_EQ(variableSymbols(sent()), QStringList{"6006"});
    EXPECT_EQ(records().size(), 2);
    click(massPage(*window), "BtObnov");
    typeText(child<QLineEdit>(massPage(*window), "CERTIF"), QStringLiteral("112233"));
    click(massPage(*window), "BtCertif");
    ASSERT_TRUE(mass.certified());
    EXPECT_EQ(records(), QStringList{first});
    EXPECT_EQ(variableSymbols(recorded(first)), all);

    // The whole list deleted: it replaces the old generation only.
    ASSERT_TRUE(file().add(order("7007", 4.0f, "Zrušený")));
    openOfflineList(*window);
    dialogs.answer(mesgo::kYes);
    answerPassword(QStringLiteral("heslo"), false);
    click(offlinePage(*window), "SpeedButton2");
    EXPECT_EQ(variableSymbols(sent()), QStringList{"7007"});
    EXPECT_EQ(records(), QStringList{first});
    EXPECT_EQ(variableSymbols(recorded(first)), all);
    EXPECT_TRUE(marks().isEmpty());
    // None was sent twice.
    EXPECT_EQ(variableSymbols(mass.received()), all + QStringList{"6006"});
}

// The run ended (killed, a crash, the power) after the bank took the batch
// and before it was confirmed: nothing asked the person. The next opening
// of the window says where the orders are and how to load them, once; the
// import it names brings them back.
TEST_P(MassPaymentWindow, ABatchLeftByARunThatEndedIsToldOnceAtTheNextOpening)
{
    const QStringList all = {"1001", "2002", "3003", "4004", "5005"};
    {
        auto window = openLoggedIn();
        click(offlinePage(*window), "BtObnov");
        ASSERT_EQ(mass.batch().size(), 5);
        ASSERT_TRUE(window->massPaymentPending());
        // Gone without its closing path.
    }
    ASSERT_EQ(records().size(), 1);
    const QString path = QDir::toNativeSeparators(folder.filePath(records()[0]));
    EXPECT_EQ(waiting().count(), 0);

    const std::size_t before = dialogs.shown().size();
    auto window = openLoggedIn();
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    const mesgo::ShownDialog& told = dialogs.shown().back();
    EXPECT_EQ(told.caption, QStringLiteral("Upozornenie"));
    const QString total = QLocale().toString(180.84, 'f', 2) + " EUR";
    EXPECT_TRUE(told.text.startsWith(QStringLiteral("Pri predchádzajúcej práci s bankou sa program skončil skôr")))
        << told.text.toStdString();
    EXPECT_TRUE(told.text.contains("Banka dostala alebo mohla dostať 5 príkazov v sume " + total + " zo zoznamu OFFLINE. "
                                   "V zozname na odoslanie nie sú."))
        << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(QStringLiteral("„Import“")));
    EXPECT_TRUE(told.text.endsWith("„" + path + "“.")) << told.text.toStdString();
    EXPECT_TRUE(marks().isEmpty());

    // Loaded back with "Import" from the file named.
    files.choose(folder.filePath(records()[0]));
    click(offlinePage(*window), "SBImport");
    EXPECT_EQ(variableSymbols(waiting()), all);

    // Told once only.
    window.reset();
    const std::size_t again = dialogs.shown().size();
    window = openLoggedIn();
    EXPECT_EQ(dialogs.shown().size(), again);
    // Nothing was sent twice.
    EXPECT_EQ(variableSymbols(mass.received()), all);
}

// While the open batch holds orders handed over, their record imported
// would put them back into the list, from where the next send would add
// them to the same batch again.
TEST_P(MassPaymentWindow, ImportWaitsWhileTheBatchHoldsOrdersHandedOver)
{
    auto window = openLoggedIn();
    click(offlinePage(*window), "BtObnov");
    ASSERT_EQ(mass.batch().size(), 5);
    ASSERT_EQ(records().size(), 1);
    const std::size_t before = dialogs.shown().size();
    files.choose(folder.filePath(records()[0]));
    click(offlinePage(*window), "SBImport");
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    EXPECT_TRUE(dialogs.shown().back().text.startsWith(QStringLiteral("Zoznam teraz nemožno načítať")))
        << dialogs.shown().back().text.toStdString();
    EXPECT_EQ(waiting().count(), 0);
}

// What an earlier run left, written by hand: a mark whose orders never
// left the list (the run ended before the first hand-over) is dropped
// unsaid; a kept file that cannot be read is named with the reason, and
// stays.
TEST_P(MassPaymentWindow, AnEarlierRunsMarkWithoutOrdersIsDroppedAndADamagedFileIsNamed)
{
    auto write = [this](const char* name, const QByteArray& bytes) {
        QFile out(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
    };
    ASSERT_NO_FATAL_FAILURE(write("Odovzdane_banke_2026-12-15_08-00-00.bnk.nepotvrdene", QByteArray()));
    ASSERT_NO_FATAL_FAILURE(write("Odovzdane_banke_2026-12-16_09-50-33.bnk.nepotvrdene", QByteArray()));
    ASSERT_NO_FATAL_FAILURE(write("Odovzdane_banke_2026-12-16_09-50-33.bnk", QByteArray("\x05zlé")));

    auto window = openLoggedIn();
    ASSERT_EQ(dialogs.shown().size(), 1u);
    const QString text = dialogs.shown()[0].text;
    EXPECT_TRUE(text.contains(
        "„" + QDir::toNativeSeparators(folder.filePath("Odovzdane_banke_2026-12-16_09-50-33.bnk")) + "“, ten sa však nedá prečítať"))
        << text.toStdString();
    EXPECT_TRUE(marks().isEmpty());
    EXPECT_EQ(records(), QStringList{"Odovzdane_banke_2026-12-16_09-50-33.bnk"});
    EXPECT_EQ(waiting().count(), 5);
}

TEST_P(MassPaymentWindow, ARecordThatCannotBeWrittenIsToldAndTheListIsStillHandedOver)
{
    QFile blocker(folder.filePath(QStringLiteral("Rtf")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    auto window = openLoggedIn();
    click(offlinePage(*window), "BtObnov");
    EXPECT_EQ(mass.batch().size(), 5);
    EXPECT_FALSE(QFile::exists(file().filePath()));
    EXPECT_EQ(sent().count(), 5);
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Nepodarilo sa vytvoriť adresár")));
    EXPECT_TRUE(massPage(*window).isVisible());
    EXPECT_EQ(statusOf(*window), QStringLiteral("Hotovo ..."));
}

TEST_P(MassPaymentWindow, AnOrderTypedOnThePaymentPageGoesIntoTheListOrIntoTheBatch)
{
    auto window = openLoggedIn();
    auto* menu = child<TButtonGroup>(*window, "menu");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(2).center());
    QWidget& page = *child<QWidget>(*window, "FrPlatba1");
    ASSERT_TRUE(page.isVisible());
    typeText(child<QLineEdit>(page, "Cislo"), QStringLiteral("2611223344"));
    auto* banks = child<QComboBox>(page, "CBBankaVyber");
    banks->setFocus();
    typeText(banks, QStringLiteral("09"));
    typeText(child<QLineEdit>(page, "VariabS"), QStringLiteral("6006"));
    auto* amount = child<QLineEdit>(page, "Suma");
    typeText(amount, QStringLiteral("12,5x"));

    // An amount that is no number is refused, never stored as 0; the field
    // names it once and keeps the focus.
    click(page, "BtAddOffLine");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, QStringLiteral("„12,5x“ v poli „Suma“ nie je číslo. Zadajte číslo, napríklad 1250,50."));
    EXPECT_EQ(waiting().count(), 5);
    click(page, "BtHrAdd");
    EXPECT_TRUE(mass.received().isEmpty());
    EXPECT_EQ(mass.initialisations(), 0);
    EXPECT_TRUE(amount->hasFocus());

    // The refused text stands selected: what is typed replaces it.
    typeText(amount, QStringLiteral("12,5"));
    click(page, "BtAddOffLine");
    ASSERT_EQ(waiting().count(), 6);
    const TPlatbaData added = waiting().at(5);
    EXPECT_EQ(added.VS, QStringLiteral("6006"));
    EXPECT_EQ(added.Cislo, QStringLiteral("2611223344"));
    EXPECT_EQ(added.KodBanky, QStringLiteral("0900"));
    EXPECT_EQ(amountCents(added.Suma), 1250);
    EXPECT_EQ(added.Mena, QStringLiteral("EUR"));
    EXPECT_EQ(statusOf(*window), QStringLiteral("Pridané do súboru"));
    EXPECT_EQ(dialogs.shown().back().text, QStringLiteral("Platobný príkaz bol úspešne pridaný do zoznamu na odoslanie."));
    ASSERT_TRUE(offlinePage(*window).isVisible());
    EXPECT_EQ(child<QTableWidget>(offlinePage(*window), "TabUcet1")->rowCount(), 7);

    // Added online twice: one initialisation, both orders in one batch.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(2).center());
    click(page, "BtHrAdd");
    click(page, "BtHrAdd");
    EXPECT_EQ(mass.initialisations(), 1);
    ASSERT_EQ(mass.batch().size(), 2);
    EXPECT_EQ(mass.batch()[0].amount, QStringLiteral("12.50"));
    EXPECT_EQ(mass.batch()[0].pa, QStringLiteral("7"));
    EXPECT_EQ(mass.batch()[0].valueDate, QString());
    EXPECT_TRUE(window->massPaymentPending());
    EXPECT_EQ(dialogs.shown().back().text, "Príkaz s ID 4712, sumou " + QLocale().toString(12.5, 'f', 2) + " Pripravovaný");
    EXPECT_FALSE(child<QWidget>(page, "BtObnov")->isVisible());
    ASSERT_TRUE(child<QWidget>(page, "BtNext")->isVisible());
    click(page, "BtNext");
    ASSERT_TRUE(massPage(*window).isVisible());
    EXPECT_EQ(child<QTableWidget>(massPage(*window), "TabUcet1")->rowCount(), 3);
}

TEST_P(MassPaymentWindow, AnOrderOfTheListIsEditedOnThePaymentPage)
{
    auto window = openLoggedIn();
    auto* grid = child<QTableWidget>(offlinePage(*window), "TabUcet1");
    // The header opens nothing.
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 3)).center());
    EXPECT_TRUE(offlinePage(*window).isVisible());

    const QPoint second = grid->visualItemRect(grid->item(2, 3)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, second);
    QWidget& page = *child<QWidget>(*window, "FrPlatba1");
    ASSERT_TRUE(page.isVisible());
    EXPECT_TRUE(child<QWidget>(page, "Panel3")->isVisible());
    EXPECT_FALSE(child<QWidget>(page, "Panel1")->isVisible());
    auto* amount = child<QLineEdit>(page, "Suma");
    EXPECT_EQ(amount->text(), QLocale().toString(40.0, 'f', 2));
    EXPECT_EQ(child<QLineEdit>(page, "VariabS")->text(), QStringLiteral("2002"));

    amount->setFocus();
    amount->selectAll();
    typeText(amount, QStringLiteral("41,20"));
    click(page, "SpeedButton5");
    EXPECT_EQ(dialogs.shown().back().text, QStringLiteral("Platobný príkaz bol úspešne upravený."));
    const TPlatbaData edited = waiting().at(1);
    EXPECT_EQ(amountCents(edited.Suma), 4120);
    EXPECT_EQ(edited.Klient, QStringLiteral("Vlastník bytu 2002"));
    EXPECT_EQ(edited.Doklad, QStringLiteral("PD-2002"));
    EXPECT_EQ(waiting().count(), 5);
    ASSERT_TRUE(offlinePage(*window).isVisible());
    EXPECT_EQ(cell(offlinePage(*window), 2, 2), QLocale().toString(41.2, 'f', 2));

    // "Zrušiť" leaves the list as it was and the page back in its normal mode.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, second);
    typeText(amount, QStringLiteral("9"));
    click(page, "SpeedButton7");
    EXPECT_EQ(amountCents(waiting().at(1).Suma), 4120);
    EXPECT_TRUE(offlinePage(*window).isVisible());
    auto* menu = child<TButtonGroup>(*window, "menu");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(2).center());
    EXPECT_TRUE(child<QWidget>(page, "Panel1")->isVisible());
    EXPECT_FALSE(child<QWidget>(page, "Panel3")->isVisible());
}

TEST_P(MassPaymentWindow, AnEmptyListSendsNoOrder)
{
    ASSERT_TRUE(file().save(TOfflineList()));
    auto window = openLoggedIn();
    click(offlinePage(*window), "BtObnov");
    EXPECT_TRUE(mass.received().isEmpty());
    EXPECT_EQ(messages(*window), QStringList({"Chyba, nie sú zadané žiadne platby.", "Zadávanie prerušené !!!"}));
    EXPECT_EQ(statusOf(*window), QStringLiteral("Chyba ..."));
}

// Nothing of a batch stays on the mass-payment page once the login that
// confirmed it is over: no ID, no code, no "Certifikovať platbu" to click
// while logged out; a new batch shows its own ID only once it is confirmed.
TEST_P(MassPaymentWindow, TheCertificationPageIsClearedAtTheLogoutAndShowsOnlyTheNewBatch)
{
    auto window = openLoggedIn();
    click(offlinePage(*window), "BtObnov");
    click(massPage(*window), "BtObnov");
    ASSERT_EQ(mass.confirmed().size(), 1);
    auto* certify = child<QPushButton>(massPage(*window), "BtCertif");
    auto* id = child<QLabel>(massPage(*window), "IDOperacie");
    auto* code = child<QLineEdit>(massPage(*window), "CERTIF");
    ASSERT_TRUE(certify->isEnabled());
    const QString first = id->text();
    ASSERT_FALSE(first.isEmpty());
    typeText(code, QStringLiteral("11"));

    click(*window, "BtLogout");
    ASSERT_FALSE(window->loggedIn());
    EXPECT_FALSE(certify->isEnabled());
    EXPECT_EQ(id->text(), QString());
    EXPECT_EQ(code->text(), QString());
    EXPECT_EQ(child<QLineEdit>(massPage(*window), "CIASTKA")->text(), QString());
    const qsizetype sent = bank.server().requests().size();
    const std::size_t told = dialogs.shown().size();
    window->FrHrCertif1BtCertifClick();
    EXPECT_EQ(bank.server().requests().size(), sent);
    EXPECT_EQ(dialogs.shown().size(), told);

    // Logged in again, a new batch: nothing of the first until it is confirmed.
    ASSERT_TRUE(file().add(order("6006", 3.0f, "Ďalší")));
    typeText(child<QLineEdit>(*window, "Heslo"), QStringLiteral("heslo"));
    click(*window, "BtLogin");
    ASSERT_TRUE(window->loggedIn());
    openOfflineList(*window);
    click(offlinePage(*window), "BtObnov");
    ASSERT_TRUE(window->massPaymentPending());
    EXPECT_EQ(id->text(), QString());
    EXPECT_FALSE(certify->isEnabled());
    click(massPage(*window), "BtObnov");
    ASSERT_EQ(mass.confirmed().size(), 2);
    EXPECT_FALSE(id->text().isEmpty());
    EXPECT_NE(id->text(), first);
    EXPECT_TRUE(certify->isEnabled());
}

// The saves of the list, its old generation and its marks that a killed
// program left half done are gone once the window opens; nothing else is.
TEST_P(MassPaymentWindow, TheLeftoversOfKilledSavesOfTheListGoWhenTheWindowOpens)
{
    const QStringList left = {"OffData.bnk.ukladanie-a1B2c3", "OldData.bnk.ukladanie-Zz09aB",
                              "OffData.bnk.odovzdane.ukladanie-Qq1234"};
    const QStringList kept = {"OffData.bnk.ukladanie-abc", "OldData.bnk.zaloha", "OffData.bnk.ukladanie-a1B2c3x"};
    for (const QString& name : left + kept) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto window = openLoggedIn();
    for (const QString& name : left)
        EXPECT_FALSE(QFile::exists(folder.filePath(name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFile::exists(folder.filePath(name))) << name.toStdString();
    EXPECT_EQ(waiting().count(), 5);
}

// The reply to the list's last order was lost and the bank's list of the
// batch could not be read: the logout asks about orders the bank got or may
// have got, as the opening after a killed run does.
TEST_P(MassPaymentWindow, AnAddWhoseOutcomeStayedUnknownIsToldAtTheLogoutAsMaybeReceived)
{
    auto window = openLoggedIn();
    bank.loseNextReplyTo(QStringLiteral("/ebanking/payment/ibxmasspayadd.xml"), 4);
    bank.cutNextConnectionTo(QStringLiteral("/ebanking/payment/ibxmasspaylist.xml"));
    click(offlinePage(*window), "BtObnov");
    ASSERT_EQ(mass.batch().size(), 5);
    EXPECT_EQ(waiting().count(), 0);
    click(offlinePage(*window), "BtClose");
    const std::size_t before = dialogs.shown().size();
    dialogs.answer(mesgo::kYes).answer(mesgo::kNo);
    click(*window, "BtLogout");
    ASSERT_FALSE(window->loggedIn());
    ASSERT_GE(dialogs.shown().size(), before + 2);
    const QString question = dialogs.shown()[before + 1].text;
    const QString total = QLocale().toString(180.84, 'f', 2) + " EUR";
    EXPECT_TRUE(question.contains("Banka dostala alebo mohla dostať 5 príkazov v sume " + total + " zo zoznamu OFFLINE."))
        << question.toStdString();
}

// The notice of a confirmation whose reply was lost is the longest there
// is, and its end says where to look and what went wrong: the message box
// shows it whole, within the screen.
TEST_P(MassPaymentWindow, TheLostConfirmationsNoticeIsShownWhole)
{
    auto window = openLoggedIn();
    click(offlinePage(*window), "BtObnov");
    ASSERT_TRUE(window->massPaymentPending());
    bank.loseNextReplyTo(QStringLiteral("/ebanking/payment/ibxmasspayconf.xml"));
    // The real message box, as the person sees it.
    std::destroy_at(&dialogs);
    QString boxText;
    QRect boxPlace;
    QRect screen;
    // Each box the window shows is read once it is up, and closed.
    QTimer person;
    person.setInterval(20);
    QObject::connect(&person, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (boxText.isEmpty()) {
            boxText = box->text();
            boxPlace = box->frameGeometry();
            screen = box->screen()->availableGeometry();
        }
        box->buttons().first()->click();
    });
    person.start();
    click(massPage(*window), "BtObnov");
    new (&dialogs) mesgo::ScriptedDialogs;
    const QString expected = lostConfirmationText(true, QStringLiteral("Spojenie s bankou sa prerušilo."));
    EXPECT_GT(boxText.size(), 303);
    EXPECT_TRUE(boxText.startsWith(expected.left(300))) << boxText.toStdString();
    EXPECT_TRUE(boxText.contains(QStringLiteral("Overte ju na stránke „Príkazy EB“ alebo v obratoch účtu. Komunikačná "
                                                "chyba: ")))
        << boxText.toStdString();
    EXPECT_TRUE(screen.contains(boxPlace)) << boxPlace.width() << "x" << boxPlace.height();
}

// An order of the list equal to one the bank has, whose mark was lost (the
// list written anew without it): the page marks it, and the send asks about
// it, showing it, before anything goes to the bank; Enter sends nothing.
TEST_P(MassPaymentWindow, AnOrderThatMayBeOneTheBankHasIsAskedAboutBeforeAnythingIsSent)
{
    const THandOverRecord record = handOverRecord();
    ASSERT_NO_FATAL_FAILURE(keepFirstRefundAsTheBanks(record));
    ASSERT_TRUE(saveListFile(file().filePath(), refunds()));

    auto window = openLoggedIn();
    EXPECT_TRUE(window->offlinePage()->isMarkedRow(0));
    EXPECT_FALSE(window->offlinePage()->isMarkedRow(1));
    EXPECT_TRUE(window->offlinePage()->handedOverNote().contains(QStringLiteral("V zozname je 1 príkaz rovnaký ako príkaz, "
                                                                                "ktorý banka dostala alebo mohla dostať")))
        << window->offlinePage()->handedOverNote().toStdString();
    const std::size_t before = dialogs.shown().size();
    click(offlinePage(*window), "BtObnov");
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    const mesgo::ShownDialog& asked = dialogs.shown().back();
    EXPECT_EQ(asked.kind, mesgo::kWarningQuestion);
    EXPECT_EQ(asked.enter, mesgo::DefaultAnswer::No);
    EXPECT_TRUE(asked.text.contains(QStringLiteral("príkaz č. 1: ") + QLocale().toString(12.5, 'f', 2)
                                    + QStringLiteral(" EUR na účet 19-200011001/0900, VS 1001")))
        << asked.text.toStdString();
    EXPECT_TRUE(asked.text.contains(QDir::toNativeSeparators(record.filePath()))) << asked.text.toStdString();
    EXPECT_EQ(mass.initialisations(), 0);
    EXPECT_TRUE(mass.received().isEmpty());
    EXPECT_EQ(waiting().count(), 5);

    dialogs.answer(mesgo::kYes);
    click(offlinePage(*window), "BtObnov");
    EXPECT_EQ(variableSymbols(mass.batch()), QStringList({"1001", "2002", "3003", "4004", "5005"}));
    EXPECT_EQ(waiting().count(), 0);
}

// An order added online that the bank took but answered with a page the
// program cannot read: the order is the batch's on its road, told as one the
// bank may have with where to look, never "Hotovo", and not sent again.
TEST_P(MassPaymentWindow, AnAddAnsweredUnreadablyIsTheBanksMaybeAndNeverDone)
{
    auto window = openLoggedIn();
    auto* menu = child<TButtonGroup>(*window, "menu");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(2).center());
    QWidget& page = *child<QWidget>(*window, "FrPlatba1");
    typeAccount(page);
    typeText(child<QLineEdit>(page, "VariabS"), QStringLiteral("6006"));
    typeText(child<QLineEdit>(page, "Suma"), QStringLiteral("12,5"));
    bank.garbleNextReplyTo(QStringLiteral("/ebanking/payment/ibxmasspayadd.xml"));
    click(page, "BtHrAdd");
    ASSERT_EQ(mass.batch().size(), 1);
    EXPECT_EQ(dialogs.shown().back().text, unreadableAddReplyText());
    EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Chyba!"));
    EXPECT_TRUE(statusOf(*window).startsWith(QStringLiteral("Chyba!"))) << statusOf(*window).toStdString();
    // The list's orders wait on their roads; the online one is the batch's.
    const TRoadLoad road = TOrderRoad(folder.path()).load();
    QList<orderroadformat::OrderState> online;
    for (const orderroadformat::OrderState& order : road.orders)
        if (order.where.isEmpty())
            online.append(order);
    ASSERT_EQ(online.size(), 1);
    const orderroadformat::OrderState order = online.first();
    EXPECT_EQ(order.step, orderroadformat::Step::Unknown);
    ASSERT_TRUE(order.content);
    EXPECT_EQ(order.content->VS, QStringLiteral("6006"));
    EXPECT_EQ(amountCents(order.content->Suma), 1250);

    // Added again unchanged: nothing goes, and the person is told why.
    click(page, "BtHrAdd");
    EXPECT_EQ(mass.received().size(), 1);
    EXPECT_EQ(mass.batch().size(), 1);
    EXPECT_FALSE(statusOf(*window).startsWith(QStringLiteral("Hotovo")));
}

// An order of the list that the bank has (handed over on a full disk, so
// it stands in the list marked) is not changed in place: the edit asks
// whether to add the changed copy as a new order; Enter keeps everything as
// it was, "Áno" adds the copy and the bank's order stays as the bank has it.
TEST_P(MassPaymentWindow, AnOrderTheBankHasIsNeverChangedInPlace)
{
    const THandOverRecord record = handOverRecord();
    ASSERT_NO_FATAL_FAILURE(keepFirstRefundAsTheBanks(record));

    auto window = openLoggedIn();
    auto* grid = child<QTableWidget>(offlinePage(*window), "TabUcet1");
    const QPoint first = grid->visualItemRect(grid->item(1, 3)).center();
    QWidget& page = *child<QWidget>(*window, "FrPlatba1");
    auto* amount = child<QLineEdit>(page, "Suma");
    for (const int answer : {mesgo::kNo, mesgo::kYes}) {
        SCOPED_TRACE(answer);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, first);
        ASSERT_TRUE(page.isVisible());
        amount->setFocus();
        amount->selectAll();
        typeText(amount, QStringLiteral("99,99"));
        const std::size_t before = dialogs.shown().size();
        if (answer == mesgo::kYes)
            dialogs.answer(mesgo::kYes);
        click(page, "SpeedButton5");
        ASSERT_GT(dialogs.shown().size(), before);
        const mesgo::ShownDialog& asked = dialogs.shown()[before];
        EXPECT_EQ(asked.kind, mesgo::kWarningQuestion);
        EXPECT_EQ(asked.enter, mesgo::DefaultAnswer::No);
        EXPECT_TRUE(asked.text.contains(QLocale().toString(99.99, 'f', 2))) << asked.text.toStdString();
        const TOfflineList now = waiting();
        EXPECT_EQ(amountCents(now.at(0).Suma), 1250);
        EXPECT_TRUE(now.isMarked(0));
        ASSERT_EQ(now.count(), answer == mesgo::kYes ? 6 : 5);
        if (answer == mesgo::kYes) {
            EXPECT_EQ(amountCents(now.at(5).Suma), 9999);
            // A new order on a road of its own, in the list; its mark names
            // that road, never the bank's.
            ASSERT_TRUE(now.isMarked(5));
            const THandOverMark mark = *now.markOf(5);
            EXPECT_EQ(mark.record, TOrderRoad::inListWhere());
            const TRoadLoad road = TOrderRoad(folder.path()).load();
            ASSERT_TRUE(road.orders.contains(quint64(mark.order)));
            const orderroadformat::OrderState& copy = road.orders.value(quint64(mark.order));
            EXPECT_EQ(copy.step, orderroadformat::Step::Listed);
            ASSERT_TRUE(copy.content);
            EXPECT_EQ(amountCents(copy.content->Suma), 9999);
            EXPECT_FALSE(copy.bankMayHave());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, MassPaymentWindow, ::testing::Values("sk", "C"));

// The bank the program ypx_bank_standin runs for a person who tries the
// window by hand serves the mass payment as the tests' bank does: the list
// goes into a batch that is confirmed and certified with the one code the
// program prints.
TEST(HandRunBank, ServesTheWholeMassPaymentOfTheOfflineList)
{
    ASSERT_TRUE(TTestCertificates::shared().isValid());
    THandRunBank standIn;
    ASSERT_TRUE(standIn.bank().start());
    TBankEndpoint endpoint = fixtures::standInEndpoint(standIn.bank());
    endpoint.timeoutMs = 20000;
    QTemporaryDir folder;
    ASSERT_TRUE(TOffLineFile(folder.path()).save(refunds()));
    mesgo::ScriptedDialogs dialogs;
    TProgSetup setup;
    TFBanking window(setup, endpoint);
    window.setOfflineFolder(folder.path());
    window.show();
    typeText(window.findChild<QLineEdit*>(QStringLiteral("Meno")), QStringLiteral("12345678"));
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("CBHeslo")), Qt::LeftButton);
    typeText(window.findChild<QLineEdit*>(QStringLiteral("Heslo")), QStringLiteral("heslo"));
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("BtLogin")), Qt::LeftButton);
    ASSERT_TRUE(window.loggedIn());
    auto* menu = window.findChild<TButtonGroup*>(QStringLiteral("menuOffline"));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->itemRect(0).center());
    QTest::mouseClick(window.offlinePage()->findChild<QWidget*>(QStringLiteral("BtObnov")), Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown().empty()) << dialogs.shown().front().text.toStdString();
    EXPECT_EQ(standIn.massPayments().batch().size(), 5);
    ASSERT_TRUE(window.massPaymentPage()->isVisible());
    QTest::mouseClick(window.massPaymentPage()->findChild<QWidget*>(QStringLiteral("BtObnov")), Qt::LeftButton);
    typeText(window.massPaymentPage()->findChild<QLineEdit*>(QStringLiteral("CERTIF")), THandRunBank::certificationCode());
    QTest::mouseClick(window.massPaymentPage()->findChild<QWidget*>(QStringLiteral("BtCertif")), Qt::LeftButton);
    EXPECT_TRUE(standIn.massPayments().certified());
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text, QStringLiteral("Hromadná platba bola certifikovaná."));
}

// The confirmation, and the person's "Nie" to the return at the logout, are
// on the orders' road before what follows them: the batch's orders wait
// confirmed, then kept in their record; the next opening tells nothing
// again, and the next send sends none of them.
TEST_P(MassPaymentWindow, TheConfirmationAndTheOrdersThePersonKeptAreOnTheRoad)
{
    using orderroadformat::Step;
    auto steps = [this] {
        QList<Step> out;
        for (const orderroadformat::OrderState& order : TOrderRoad(folder.path()).load().orders)
            out << order.step;
        return out;
    };
    auto window = openLoggedIn();
    click(offlinePage(*window), "BtObnov");
    click(massPage(*window), "BtObnov");
    ASSERT_FALSE(window->massPaymentPending());
    EXPECT_EQ(steps(), QList<Step>(5, Step::Confirmed));

    const std::size_t before = dialogs.shown().size();
    click(*window, "BtLogout");
    ASSERT_FALSE(window->loggedIn());
    ASSERT_EQ(dialogs.shown().size(), before + 2);
    EXPECT_TRUE(dialogs.shown()[before].text.startsWith(QStringLiteral("Hromadná platba nebola dokončená")));
    EXPECT_EQ(steps(), QList<Step>(5, Step::Kept));
    EXPECT_TRUE(marks().isEmpty());

    window.reset();
    const std::size_t again = dialogs.shown().size();
    ASSERT_TRUE(file().add(order("6006", 3.0f, "Ďalší")));
    window = openLoggedIn();
    EXPECT_EQ(dialogs.shown().size(), again);
    click(offlinePage(*window), "BtObnov");
    EXPECT_EQ(variableSymbols(mass.received()), QStringList({"1001", "2002", "3003", "4004", "5005", "6006"}));
}

} // namespace vortel
