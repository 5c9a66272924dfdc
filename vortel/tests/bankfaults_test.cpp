// Every request that carries money, on every road a payment takes (a single
// domestic or foreign order entered and certified, an order added to a
// batch by hand or from the offline list, the batch confirmed and
// certified, an order signed or cancelled), under each fault the way to the
// bank knows: the reply lost on its way back, a refusal, the connection cut
// before the bank saw the request, the program killed while it waited. A
// person then follows what the program told, to the end, looking at the
// bank where the program sends them. The stand-in bank carries out each
// order at most once, and takes one twice only where the person chose to
// send it again after being told that the bank may hold it; no message says
// that something failed, or advises to try again, while the bank may have
// carried it out.
#include "vortel/offlinelistfile.h"
#include "vortel/tests/loggedinbanktest.h"
#include "vortel/ui/bankingwindow.h"
#include "vortel/ui/domesticorderpage.h"
#include "vortel/ui/foreignpaymentwizard.h"
#include "vortel/ui/masspaymentpage.h"
#include "vortel/ui/offlinelistpage.h"
#include "vortel/ui/orderspage.h"
#include "vortel/ui/signingpage.h"

#include "testsupport/bank/masspaymentstandin.h"

#include "common/settings/progsetup.h"
#include "common/ui/buttongroup.h"
#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <tuple>

using namespace vortel;
using bankpages::chooseIn;
using bankpages::typeDomesticOrder;
using bankpages::typeForeignStep1;
using bankpages::typeForeignStep2;
using bankpages::typeInto;

namespace {

enum class Road { DomesticEntry, DomesticCertify, ForeignEntry, ForeignCertify, OnlineAdd, ListAdd, Confirm,
                  Certify, Sign, Cancel };
enum class Fault { LostReply, Refused, Cut, Killed };

const Road kRoads[] = {Road::DomesticEntry, Road::DomesticCertify, Road::ForeignEntry, Road::ForeignCertify,
                       Road::OnlineAdd,     Road::ListAdd,         Road::Confirm,      Road::Certify,
                       Road::Sign,          Road::Cancel};

const char* roadName(Road road)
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

const char* faultName(Fault fault)
{
    switch (fault) {
    case Fault::LostReply: return "LostReply";
    case Fault::Refused: return "Refused";
    case Fault::Cut: return "Cut";
    case Fault::Killed: return "Killed";
    }
    return "";
}

const QString kMassAdd = QStringLiteral("/ebanking/payment/ibxmasspayadd.xml");
const QString kMassConfirm = QStringLiteral("/ebanking/payment/ibxmasspayconf.xml");
const QString kMassCertify = QStringLiteral("/ebanking/payment/ibxmasspayconf2.xml");
const QString kOrderCertify = QStringLiteral("/ebanking/acctbpay/ibxtbpsign.xml");
const QStringList kList = {"1001", "2002", "3003", "4004", "5005"};

// The request of the road the fault strikes, and how many requests to its
// path go through before it (the list's third order).
QString faultedPath(Road road)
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
int faultedAfter(Road road) { return road == Road::ListAdd ? 2 : 0; }

bool isBatchRoad(Road road) { return road >= Road::OnlineAdd && road <= Road::Certify; }

TPlatbaData refund(const QString& vs, float amount)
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

template <typename W>
W* child(QWidget& parent, const char* name)
{
    W* w = parent.findChild<W*>(QLatin1String(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}
void click(QWidget& parent, const char* name) { QTest::mouseClick(child<QWidget>(parent, name), Qt::LeftButton); }
void menu(TFBanking& window, const char* group, int item)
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
        typeInto(*window, "Meno", QStringLiteral("12345678"));
        click(*window, "CBHeslo");
        typeInto(*window, "Heslo", QStringLiteral("heslo"));
        click(*window, "BtLogin");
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

// The program killed while it waits: the same road walked by a child
// process of this test program against the same bank, killed once the bank
// has the request.
constexpr const char* kChildRoad = "YPX_BANKFAULT_ROAD";
constexpr const char* kChildFolder = "YPX_BANKFAULT_FOLDER";
constexpr const char* kChildBank = "YPX_BANKFAULT_BANK";
constexpr const char* kChildCa = "YPX_BANKFAULT_CA";

class BankFaults : public fixtures::StandInBankTest,
                   public ::testing::WithParamInterface<std::tuple<Road, Fault>> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        mass.attachTo(bank);
        StandInBankTest::SetUp();
        if (HasFatalFailure())
            return;
        TOfflineList list;
        const float amounts[] = {12.5f, 40.0f, 7.35f, 120.0f, 0.99f};
        for (int i = 0; i < kList.size(); ++i)
            list.add(refund(kList[i], amounts[i]));
        ASSERT_TRUE(TOffLineFile(folder.path()).save(list));
        dialogs.answerBy([this](const mesgo::ShownDialog& d) { return answer(d); });
    }

    // The person's answer to a question: yes to go on with what they
    // started; the orders back into the list only when the bank, looked
    // at, has not carried them out.
    int answer(const mesgo::ShownDialog& d)
    {
        if (d.kind == mesgo::kNotice)
            return mesgo::kOk;
        if (d.text.contains(QStringLiteral("Vrátiť")))
            return mass.certifiedBatches().isEmpty() ? mesgo::kYes : mesgo::kNo;
        return mesgo::kYes;
    }

    Road road() const { return std::get<0>(GetParam()); }
    Fault fault() const { return std::get<1>(GetParam()); }

    void arm()
    {
        const QString path = faultedPath(road());
        const int after = faultedAfter(road());
        switch (fault()) {
        case Fault::LostReply: bank.loseNextReplyTo(path, after); break;
        case Fault::Refused: bank.refuseNextRequestTo(path, QStringLiteral("Služba je dočasne nedostupná"), after); break;
        case Fault::Cut: bank.cutNextConnectionTo(path, after); break;
        case Fault::Killed: bank.holdNextReplyTo(path, after); break;
        }
    }

    // Walks the road in a child process that is killed once the bank has
    // the faulted request.
    void walkAndBeKilled()
    {
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kChildRoad), QString::number(int(road())));
        env.insert(QLatin1String(kChildFolder), folder.path());
        env.insert(QLatin1String(kChildBank), bank.address());
        env.insert(QLatin1String(kChildCa), TTestCertificates::shared().caFile());
        run.setProcessEnvironment(env);
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=BankFaultChild.WalksTheRoadUntilKilled")});
        ASSERT_TRUE(run.waitForStarted());
        const QString path = faultedPath(road());
        const qsizetype before = requestsTo(path).size();
        const int reached = faultedAfter(road()) + 1;
        EXPECT_TRUE(QTest::qWaitFor([&] { return requestsTo(path).size() >= before + reached
                                                 || run.state() == QProcess::NotRunning; },
                                    60000));
        ASSERT_EQ(run.state(), QProcess::Running) << run.readAllStandardOutput().toStdString();
        run.kill();
        ASSERT_TRUE(run.waitForFinished());
    }

    // What the person was shown, one message a line.
    QString shown() const
    {
        QString out;
        for (const mesgo::ShownDialog& d : dialogs.shown())
            out += d.caption + QStringLiteral(": ") + d.text + QLatin1Char('\n');
        return out;
    }
    // In a message, or among the lines of the list's send.
    bool told(const QString& part) const
    {
        return shown().contains(part) || (person && child<QPlainTextEdit>(*person->window->offlinePage(), "ErrMesg")
                                                        ->toPlainText()
                                                        .contains(part));
    }
    static QStringList symbols(const QList<TStandInOrder>& orders)
    {
        QStringList out;
        for (const TStandInOrder& o : orders)
            out << o.vs;
        return out;
    }
    QStringList carriedOut() const
    {
        QStringList out;
        for (const QList<TStandInOrder>& batch : mass.certifiedBatches())
            out << symbols(batch);
        return out;
    }
    TOfflineList waiting() const { return TOffLineFile(folder.path()).load().list; }

    // After the fault: what the person reads, and what they do.
    void followTheAdvice(Person& person);

    QTemporaryDir folder;
    TMassPaymentStandIn mass;
    TProgSetup setup;
    mesgo::ScriptedDialogs dialogs;
    filedialogs::Scripted files;
    Person* person = nullptr;  // the window the person works in now
};

void BankFaults::followTheAdvice(Person& person)
{
    this->person = &person;
    const bool refused = fault() == Fault::Refused;
    if (refused) {
        EXPECT_TRUE(told(QStringLiteral("[ID: 299] Služba je dočasne nedostupná"))) << shown().toStdString();
    }
    switch (road()) {
    case Road::DomesticEntry:
    case Road::ForeignEntry: {
        const bool domestic = road() == Road::DomesticEntry;
        QWidget& page = domestic ? static_cast<QWidget&>(*person.window->domesticPage())
                                 : static_cast<QWidget&>(*person.window->foreignPage());
        if (fault() == Fault::LostReply || fault() == Fault::Cut) {
            EXPECT_TRUE(told(QStringLiteral("platba však mohla byť vykonaná"))) << shown().toStdString();
        }
        if (bank.payments().isEmpty()) {
            // Not at the bank: entered again on the person's word (typed
            // anew after the page was cleared, or sent again after a refusal).
            // The page cleared (the domestic one) or a datum changed (the
            // foreign one, where the wizard keeps its step): a new order
            // as far as the program knows, on the person's word.
            if (fault() == Fault::Cut && domestic)
                click(page, "SpeedButton1");
            if (fault() == Fault::Cut && !domestic)
                typeInto(page, "TelCislo", QStringLiteral("5"));
            const bool anew = fault() == Fault::Cut && domestic;
            domestic ? person.enterDomestic(anew) : person.enterForeign(anew);
        } else if (domestic && fault() == Fault::LostReply) {
            // At the bank: the same order does not go again as it stands.
            const qsizetype sent = requestsTo(faultedPath(road())).size();
            click(page, "BtObnov");
            EXPECT_EQ(requestsTo(faultedPath(road())).size(), sent);
            EXPECT_TRUE(dialogs.shown().back().text.startsWith(QStringLiteral("Tento príkaz už bol banke odoslaný.")));
        }
        EXPECT_EQ(bank.payments().size(), 1) << shown().toStdString();
        break;
    }
    case Road::DomesticCertify:
    case Road::ForeignCertify: {
        if (fault() == Fault::LostReply || fault() == Fault::Cut) {
            EXPECT_TRUE(told(QStringLiteral("platba však mohla byť vykonaná"))) << shown().toStdString();
        }
        ASSERT_EQ(bank.payments().size(), 1);
        if (!bank.payments()[0].certified)
            road() == Road::DomesticCertify ? person.certifyDomestic() : person.certifyForeign();
        ASSERT_EQ(bank.payments().size(), 1);
        EXPECT_TRUE(bank.payments()[0].certified) << shown().toStdString();
        break;
    }
    case Road::OnlineAdd: {
        if (fault() == Fault::LostReply) {
            EXPECT_TRUE(told(QStringLiteral("podľa jej zoznamu hromadnej platby ho však do hromadnej platby prijala")))
                << shown().toStdString();
        }
        if (fault() == Fault::Killed) {
            // The batch died with the killed run's login: never carried out.
            EXPECT_TRUE(carriedOut().isEmpty());
            person.addOnline();
        } else if (mass.batch().isEmpty()) {
            person.addOnline(false);
        }
        ASSERT_EQ(mass.batch().size(), 1) << shown().toStdString();
        person.confirmBatch();
        person.certifyBatch();
        EXPECT_EQ(carriedOut(), QStringList{"101&pa=9"}) << shown().toStdString();
        break;
    }
    case Road::ListAdd:
    case Road::Confirm:
    case Road::Certify: {
        if (fault() == Fault::Killed) {
            // The next opening names the orders the bank got and the file
            // that keeps them; the person looks at the bank and loads them
            // back only when it did not carry them out.
            const QString count = road() == Road::ListAdd ? QStringLiteral("Banka dostala alebo mohla dostať 3 príkazy")
                                                          : QStringLiteral("Banka dostala alebo mohla dostať 5 príkazov");
            EXPECT_TRUE(told(count)) << shown().toStdString();
            // The order in flight is out of the list: loaded back, it is
            // there once.
            if (road() == Road::ListAdd) {
                EXPECT_EQ(waiting().count(), 2);
            }
            if (carriedOut().isEmpty()) {
                const QStringList records = QDir(folder.path()).entryList({QStringLiteral("Odovzdane_banke_*.bnk")});
                ASSERT_EQ(records.size(), 1);
                files.choose(folder.filePath(records[0]));
                menu(*person.window, "menuOffline", 0);
                click(*person.window->offlinePage(), "SBImport");
                EXPECT_EQ(waiting().count(), 5) << shown().toStdString();
                person.sendList();
                person.confirmBatch();
                person.certifyBatch();
            }
            break;
        }
        if (road() == Road::ListAdd) {
            // A lost reply the bank's list shows taken lets the send go on.
            if (fault() == Fault::LostReply) {
                EXPECT_EQ(mass.batch().size(), 5) << shown().toStdString();
            }
            if (mass.batch().size() < 5) {
                // The rest of the list joins the same batch.
                person.closeProgress();
                person.sendList();
            }
            ASSERT_EQ(symbols(mass.batch()), kList) << shown().toStdString();
            person.confirmBatch();
            person.certifyBatch();
        } else if (road() == Road::Confirm) {
            if (fault() == Fault::LostReply) {
                EXPECT_TRUE(told(QStringLiteral("mohla byť vykonaná"))) << shown().toStdString();
                // Confirming again sends nothing: the bank shows no open batch.
                const qsizetype sent = requestsTo(kMassConfirm).size();
                person.confirmBatch();
                EXPECT_EQ(requestsTo(kMassConfirm).size(), sent);
            }
            if (fault() == Fault::Cut) {
                EXPECT_TRUE(told(QStringLiteral("Podľa jej zoznamu hromadná platba potvrdená nebola, príkazov v nej je 5")))
                    << shown().toStdString();
            }
            if (mass.confirmed().isEmpty())
                person.confirmBatch();
            // The code of the SMS the bank sent.
            person.certifyBatch();
        } else {
            if (fault() == Fault::LostReply || fault() == Fault::Cut) {
                EXPECT_TRUE(told(QStringLiteral("platba však mohla byť vykonaná"))) << shown().toStdString();
            }
            if (carriedOut().isEmpty())
                person.certifyBatch();
        }
        break;
    }
    case Road::Sign:
    case Road::Cancel: {
        const bool sign = road() == Road::Sign;
        QStringList done = sign ? bank.signedOrders() : bank.cancelledOrders();
        if (fault() == Fault::LostReply || fault() == Fault::Cut) {
            EXPECT_TRUE(told(sign ? QStringLiteral("príkaz však mohol byť podpísaný")
                                  : QStringLiteral("príkaz však mohol byť zrušený")))
                << shown().toStdString();
            // Not offered again as prepared; the orders page shows the bank's state.
            EXPECT_FALSE(person.window->signingPage()->isVisible());
            EXPECT_TRUE(person.window->ordersPage()->isVisible());
        }
        if (done.isEmpty()) {
            person.prepareOrder(sign);
            person.certifyOrder();
        }
        done = sign ? bank.signedOrders() : bank.cancelledOrders();
        EXPECT_EQ(done, QStringList{QStringLiteral("5001")}) << shown().toStdString();
        break;
    }
    }
    if (isBatchRoad(road()) && road() != Road::OnlineAdd) {
        // Each order of the list carried out once, the list empty.
        QStringList all = carriedOut();
        all.sort();
        EXPECT_EQ(all, kList) << shown().toStdString();
        EXPECT_EQ(waiting().count(), 0);
        // Taken twice only after a killed run, on the person's word.
        if (fault() != Fault::Killed) {
            EXPECT_EQ(symbols(mass.received()), kList) << shown().toStdString();
        }
    }
    // Logging out asks nothing that would send anything again.
    person.logOut();
    EXPECT_FALSE(person.window->loggedIn());
    for (const mesgo::ShownDialog& d : dialogs.shown())
        EXPECT_FALSE(d.text.contains(QStringLiteral("Vrátiť"))) << d.text.toStdString();
    if (!refused) {
        // Nothing the bank may have carried out is told as failed, nor
        // advised to be tried again.
        for (const QString& wrong : {QStringLiteral("Hromadná platba nebola potvrdená"),
                                     QStringLiteral("Hromadná platba nebola certifikovaná"),
                                     QStringLiteral("Skúste to znova")})
            EXPECT_FALSE(told(wrong)) << wrong.toStdString() << "\n" << shown().toStdString();
    }
}

TEST_P(BankFaults, EachOrderReachesTheBankOnceAndEveryMessageTellsWhatIsTrue)
{
    if (fault() == Fault::Killed) {
        arm();
        ASSERT_NO_FATAL_FAILURE(walkAndBeKilled());
        // The next opening.
        Person person(setup, endpoint, folder.path());
        person.logIn();
        followTheAdvice(person);
        return;
    }
    Person person(setup, endpoint, folder.path());
    person.logIn();
    arm();
    person.walk(road());
    // The fault struck.
    EXPECT_GE(requestsTo(faultedPath(road())).size(), faultedAfter(road()) + 1);
    followTheAdvice(person);
}

// Two faults in a row: the first order never reached the bank and its
// list could not be read, so the program counts it as the batch's; the
// second was taken and its reply lost. The bank's list then holds as many
// orders as the program counted before the second, which must not read as
// "not taken", or the order the bank holds would stay in the list to go
// again.
class BankFaultsInARow : public BankFaults {};

TEST_F(BankFaultsInARow, ALostReplyAfterAnUnsettledOneIsNotJudgedByTheCount)
{
    Person person(setup, endpoint, folder.path());
    person.logIn();
    bank.cutNextConnectionTo(kMassAdd);
    bank.cutNextConnectionTo(QStringLiteral("/ebanking/payment/ibxmasspaylist.xml"));
    person.sendList();
    person.closeProgress();
    ASSERT_TRUE(mass.batch().isEmpty()) << shown().toStdString();

    bank.loseNextReplyTo(kMassAdd);
    person.sendList();
    person.closeProgress();
    ASSERT_EQ(symbols(mass.batch()), QStringList{QStringLiteral("2002")}) << shown().toStdString();
    const TOfflineList left = waiting();
    for (int i = 0; i < left.count(); ++i)
        EXPECT_NE(left.at(i).VS, QStringLiteral("2002")) << "the order the bank holds waits to be sent again";
    EXPECT_EQ(left.count(), 3);
}

std::vector<std::tuple<Road, Fault>> everyRoadAndFault()
{
    std::vector<std::tuple<Road, Fault>> out;
    for (Road road : kRoads)
        for (Fault fault : {Fault::LostReply, Fault::Refused, Fault::Cut, Fault::Killed})
            out.emplace_back(road, fault);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Roads, BankFaults, ::testing::ValuesIn(everyRoadAndFault()),
                         [](const ::testing::TestParamInfo<std::tuple<Road, Fault>>& info) {
                             return std::string(roadName(std::get<0>(info.param))) + "_"
                                  + faultName(std::get<1>(info.param));
                         });

// The killed run: started only by BankFaults, with the road and the bank
// in its environment; it walks the road until the bank holds its reply,
// and waits there until it is killed.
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

} // namespace
