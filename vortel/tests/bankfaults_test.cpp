// Every request that carries money, on every road a payment takes (a single
// domestic or foreign order entered and certified, an order added to a
// batch by hand or from the offline list, the batch confirmed and
// certified, an order signed or cancelled), under each fault the way to the
// bank knows: the reply lost on its way back, a refusal, the connection cut
// before the bank saw the request, a gateway's error status after the bank
// carried it out, a reply the program cannot read after the bank carried it
// out, the bank still working on it when the program's wait ran out, the
// program killed while it waited. A person then follows what the
// program told, to the end, looking at the bank where the program sends
// them. The stand-in bank carries out each order at most once, and takes
// one twice only where the person chose to send it again after being told
// that the bank may hold it; no message says that something failed, or
// advises to try again, while the bank may have carried it out.
#include "vortel/tests/bankfaultroads.h"

#include "vortel/orderroad.h"
#include "vortel/offlinelistfile.h"

#include "testsupport/bank/masspaymentstandin.h"
#include "testsupport/bank/standinbankfixture.h"
#include "testsupport/fixtures/offlineorders.h"
#include "testsupport/qstringprint.h"

#include "common/ui/filedialogs.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <tuple>

namespace bankfaults {

namespace {

enum class Fault { LostReply, Refused, Cut, Gateway, Garbled, StillWorking, Killed };

const char* faultName(Fault fault)
{
    switch (fault) {
    case Fault::LostReply: return "LostReply";
    case Fault::Refused: return "Refused";
    case Fault::Cut: return "Cut";
    case Fault::Gateway: return "Gateway";
    case Fault::Garbled: return "Garbled";
    case Fault::StillWorking: return "StillWorking";
    case Fault::Killed: return "Killed";
    }
    return "";
}

// The faults after which the bank has carried the request out although no
// reply told the program so.
bool carriedOutUnseen(Fault fault)
{
    return fault == Fault::LostReply || fault == Fault::Gateway || fault == Fault::Garbled;
}
// The faults after which the program has no answer of the bank's own.
bool unanswered(Fault fault) { return fault != Fault::Refused && fault != Fault::Killed; }

// How long the program waits for a reply while the bank works slowly on a
// request: long enough for every other request of a busy machine, short
// enough for a test (the program's own wait is 80 s).
constexpr int kShortWaitMs = 3000;

class BankFaults : public fixtures::WithMassPayments<fixtures::StandInBankTest>,
                   public ::testing::WithParamInterface<std::tuple<Road, Fault>> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        WithMassPayments::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(TOffLineFile(folder.path()).save(refundList()));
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
        case Fault::Gateway: bank.gatewayErrorOnNextReplyTo(path, 502, after); break;
        case Fault::Garbled: bank.garbleNextReplyTo(path, after); break;
        // Still at work while the program looks at the batch twice (after
        // the wait, and before it confirms again).
        case Fault::StillWorking: bank.workSlowlyOnNextRequestTo(path, 2, after); break;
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
        // A program of its own: no test of this one, so the test runner
        // never lists the road that waits to be killed as a test.
        run.start(QStringLiteral(VORTEL_BANKFAULT_CHILD), {});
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
        if (unanswered(fault())) {
            EXPECT_TRUE(told(QStringLiteral("platba však mohla byť vykonaná"))) << shown().toStdString();
        }
        if (fault() == Fault::Killed) {
            // The next opening names the order the bank got and where to
            // look whether it was carried out.
            EXPECT_TRUE(told(domestic ? QStringLiteral("Banka dostala alebo mohla dostať platbu")
                                      : QStringLiteral("Banka dostala alebo mohla dostať zahraničnú platbu")))
                << shown().toStdString();
            EXPECT_TRUE(told(QStringLiteral("overte (Príkazy EB, obraty)"))) << shown().toStdString();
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
        } else if (domestic && carriedOutUnseen(fault())) {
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
        if (unanswered(fault())) {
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
        if (fault() == Fault::Garbled) {
            // Unread, the reply says nothing of the order: one the bank may
            // have, not added again as it stands.
            EXPECT_TRUE(told(unreadableAddReplyText())) << shown().toStdString();
            const qsizetype sent = requestsTo(faultedPath(road())).size();
            person.addOnline(false);
            EXPECT_EQ(requestsTo(faultedPath(road())).size(), sent);
        } else if (carriedOutUnseen(fault())) {
            EXPECT_TRUE(told(QStringLiteral("podľa jej zoznamu hromadnej platby ho však do hromadnej platby prijala")))
                << shown().toStdString();
        }
        if (fault() == Fault::StillWorking) {
            // Not in the bank's list yet when it was read: told as maybe
            // taken, and not added again as it stands.
            EXPECT_TRUE(told(QStringLiteral("zatiaľ nie je, banka ho však mohla ešte spracúvať"))) << shown().toStdString();
            const qsizetype sent = requestsTo(faultedPath(road())).size();
            person.addOnline(false);
            EXPECT_EQ(requestsTo(faultedPath(road())).size(), sent);
            // The person looks at the batch as advised; the bank meanwhile
            // has finished.
            person.refreshBatch();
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
            if (carriedOutUnseen(fault())) {
                EXPECT_EQ(mass.batch().size(), 5) << shown().toStdString();
            }
            if (fault() == Fault::StillWorking) {
                // Not in the bank's list yet: out of the list to send, as
                // one the bank may have.
                EXPECT_TRUE(told(QStringLiteral("zatiaľ nie je, banka ho však mohla ešte spracúvať")))
                    << shown().toStdString();
                EXPECT_EQ(waiting().count(), 2);
            }
            if (mass.batch().size() < 5) {
                // The rest of the list joins the same batch.
                person.closeProgress();
                person.sendList();
            }
            if (fault() == Fault::StillWorking) {
                EXPECT_TRUE(told(QStringLiteral("Banka z nej už dostala alebo mohla dostať 3 príkaz(y) zo zoznamu")))
                    << shown().toStdString();
            }
            // The slow one joins the batch when the bank is done with it,
            // after an order sent meanwhile.
            QStringList inBatch = symbols(mass.batch());
            if (fault() == Fault::StillWorking)
                inBatch.sort();
            ASSERT_EQ(inBatch, kList) << shown().toStdString();
            person.confirmBatch();
            person.certifyBatch();
        } else if (road() == Road::Confirm) {
            if (carriedOutUnseen(fault())) {
                EXPECT_TRUE(told(QStringLiteral("mohla byť vykonaná"))) << shown().toStdString();
                // Confirming again sends nothing: the bank shows no open batch.
                const qsizetype sent = requestsTo(kMassConfirm).size();
                person.confirmBatch();
                EXPECT_EQ(requestsTo(kMassConfirm).size(), sent);
            }
            const QString open = QStringLiteral("Podľa jej zoznamu je hromadná platba ešte otvorená, príkazov v nej je 5");
            if (fault() == Fault::Cut || fault() == Fault::StillWorking) {
                EXPECT_TRUE(told(open)) << shown().toStdString();
            }
            // The person does as advised: confirms again (refused by a bank
            // that meanwhile finished the first), then certifies with the
            // code of the SMS the bank sent.
            if (told(QStringLiteral("Potvrďte ju znova")) || told(QStringLiteral("Skúste to znova")))
                person.confirmBatch();
            if (fault() == Fault::StillWorking) {
                EXPECT_TRUE(told(QStringLiteral("Hromadná platba neobsahuje žiadne príkazy. Na predchádzajúce potvrdenie "
                                                "banka neodpovedala")))
                    << shown().toStdString();
            }
            person.certifyBatch();
        } else {
            if (unanswered(fault())) {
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
        if (unanswered(fault())) {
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
            QStringList received = symbols(mass.received());
            if (fault() == Fault::StillWorking)
                received.sort();
            EXPECT_EQ(received, kList) << shown().toStdString();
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
                                     QStringLiteral("Banka nepotvrdila zoznam platieb"),
                                     QStringLiteral("nebola ešte podpísaná"),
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
    // The program gives up its wait on a slow bank sooner than its 80 s.
    if (fault() == Fault::StillWorking)
        endpoint.timeoutMs = kShortWaitMs;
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

// A second payment alike (the same account, amount and symbols: a second
// payment to the same supplier) typed after the first went into the open
// batch, and another after it: the next send into that batch sends both.
// The order the bank has is known by its own mark, never by being equal.
class BankFaultsAlike : public BankFaults {};

TEST_F(BankFaultsAlike, ASecondPaymentAlikeReachesTheBankInTheSameBatch)
{
    Person person(setup, endpoint, folder.path());
    person.logIn();
    person.addOffline();
    person.sendList();
    const QString typed = QStringLiteral("101&pa=9");
    ASSERT_EQ(symbols(mass.batch()), kList + QStringList{typed}) << shown().toStdString();
    ASSERT_EQ(waiting().count(), 0);

    // The page keeps what was typed: added again as it stands, then one more.
    person.addOffline(false);
    menu(*person.window, "menu", 2);
    QLineEdit* vs = child<QLineEdit>(*person.window->domesticPage(), "VariabS");
    vs->selectAll();
    typeInto(*person.window->domesticPage(), "VariabS", QStringLiteral("202"));
    click(*person.window->domesticPage(), "BtAddOffLine");
    ASSERT_EQ(waiting().count(), 2);
    EXPECT_EQ(waiting().at(0), loadListFile(TOffLineFile(folder.path()).oldFilePath()).list.at(5));

    person.sendList();
    EXPECT_EQ(symbols(mass.batch()), kList + QStringList({typed, typed, QStringLiteral("202")})) << shown().toStdString();
    EXPECT_EQ(waiting().count(), 0);
    for (const mesgo::ShownDialog& d : dialogs.shown())
        EXPECT_FALSE(d.text.contains(QStringLiteral("program nevie"))) << d.text.toStdString();
    person.confirmBatch();
    person.certifyBatch();
    QStringList all = carriedOut();
    all.sort();
    EXPECT_EQ(all, QStringList({"1001", "101&pa=9", "101&pa=9", "2002", "202", "3003", "4004", "5005"}));
}

// The list cannot be rewritten while it is sent (made read-only: a limit on
// a file's size can no longer stand for a full disk here, since the orders'
// road, written before the list, is the larger file): the bank takes the
// first order, the list cannot be rewritten without it, so it stands there,
// marked as the bank's, in the record and on the page. However the person goes on
// (the batch confirmed and certified, or lost with the logout and the
// orders not taken back), the next session does not hand it over again.
class BankFaultsFullDisk : public BankFaults {
protected:
    void sendOnAFullDisk(Person& person)
    {
        const QString list = TOffLineFile(folder.path()).filePath();
        ASSERT_TRUE(QFile::setPermissions(list, QFileDevice::ReadOwner));
        person.sendList();
        ASSERT_TRUE(QFile::setPermissions(list, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        ASSERT_EQ(symbols(mass.batch()), QStringList{"1001"}) << shown().toStdString();
        EXPECT_TRUE(told(QStringLiteral("V zozname zostáva označený ako odovzdaný banke"))) << shown().toStdString();
        person.closeProgress();
        ASSERT_EQ(fixtures::symbolsOf(waiting()), kList);
        TFrOfflineZoz& page = *person.window->offlinePage();
        EXPECT_TRUE(page.isMarkedRow(0));
        EXPECT_FALSE(page.isMarkedRow(1));
        const QString note = page.handedOverNote();
        EXPECT_TRUE(note.contains(QStringLiteral("V zozname je z nich ešte 1 príkaz, označený ako odovzdaný banke")))
            << note.toStdString();
        EXPECT_FALSE(note.contains(QStringLiteral("už nie"))) << note.toStdString();
    }

    // A new opening of the window: the order the bank has is left out, the
    // rest go, each once.
    void sendTheRestInTheNextSession()
    {
        Person next(setup, endpoint, folder.path());
        next.logIn();
        menu(*next.window, "menuOffline", 0);
        EXPECT_TRUE(next.window->offlinePage()->isMarkedRow(0));
        EXPECT_TRUE(next.window->offlinePage()->handedOverNote().startsWith(
            QStringLiteral("V zozname je 1 príkaz, ktorý banka už dostala do hromadnej platby")))
            << next.window->offlinePage()->handedOverNote().toStdString();
        this->person = &next;
        next.sendList();
        EXPECT_TRUE(told(QStringLiteral("banka už dostala do hromadnej platby"))) << shown().toStdString();
        EXPECT_EQ(symbols(mass.batch()), kList.mid(1)) << shown().toStdString();
        EXPECT_EQ(waiting().count(), 0);
        next.confirmBatch();
        next.certifyBatch();
        this->person = nullptr;
        // No order went to the bank twice.
        EXPECT_EQ(symbols(mass.received()), kList) << shown().toStdString();
    }
};

TEST_F(BankFaultsFullDisk, TheFirstBatchCarriedOutTheNextSessionLeavesItsOrderOut)
{
    {
        Person person(setup, endpoint, folder.path());
        person.logIn();
        this->person = &person;
        ASSERT_NO_FATAL_FAILURE(sendOnAFullDisk(person));
        person.confirmBatch();
        person.certifyBatch();
        ASSERT_EQ(carriedOut(), QStringList{"1001"});
        person.logOut();
        this->person = nullptr;
    }
    // Kept, named as carried out: "Import" opens on none of it.
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("Vykonane_banke_*.bnk")}).size(), 1);
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("Odovzdane_banke_*.bnk")}).isEmpty());
    sendTheRestInTheNextSession();
    QStringList all = carriedOut();
    all.sort();
    EXPECT_EQ(all, kList);
}

TEST_F(BankFaultsFullDisk, TheFirstBatchLostUnconfirmedTheNextSessionLeavesItsOrderOut)
{
    {
        Person person(setup, endpoint, folder.path());
        person.logIn();
        this->person = &person;
        ASSERT_NO_FATAL_FAILURE(sendOnAFullDisk(person));
        // The person does not take the order back: it may have been paid.
        dialogs.answerBy([](const mesgo::ShownDialog& d) {
            return d.text.contains(QStringLiteral("Vrátiť")) ? mesgo::kNo : d.kind == mesgo::kNotice ? mesgo::kOk : mesgo::kYes;
        });
        person.logOut();
        ASSERT_FALSE(person.window->loggedIn());
        const QString left = dialogs.shown().back().text;
        EXPECT_TRUE(left.startsWith(QStringLiteral("Odovzdané banke a nevrátené do zoznamu na odoslanie: 1 príkaz")))
            << left.toStdString();
        EXPECT_TRUE(left.contains(QStringLiteral("v zozname je z nich ešte 1 príkaz, označený ako odovzdaný banke")))
            << left.toStdString();
        this->person = nullptr;
    }
    dialogs.answerBy([this](const mesgo::ShownDialog& d) { return answer(d); });
    sendTheRestInTheNextSession();
    EXPECT_EQ(symbols(mass.certifiedBatches().value(0)), kList.mid(1));
}

std::vector<std::tuple<Road, Fault>> everyRoadAndFault()
{
    std::vector<std::tuple<Road, Fault>> out;
    for (Road road : kRoads)
        for (Fault fault : {Fault::LostReply, Fault::Refused, Fault::Cut, Fault::Gateway, Fault::Garbled, Fault::Killed})
            out.emplace_back(road, fault);
    // A bank still at work when the wait ran out: an order added to the
    // batch by hand or from the list, the batch's confirmation and its
    // certification, each of which the program reads the bank's state after.
    out.emplace_back(Road::OnlineAdd, Fault::StillWorking);
    out.emplace_back(Road::ListAdd, Fault::StillWorking);
    out.emplace_back(Road::Confirm, Fault::StillWorking);
    out.emplace_back(Road::Certify, Fault::StillWorking);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Roads, BankFaults, ::testing::ValuesIn(everyRoadAndFault()),
                         [](const ::testing::TestParamInfo<std::tuple<Road, Fault>>& info) {
                             return std::string(roadName(std::get<0>(info.param))) + "_"
                                  + faultName(std::get<1>(info.param));
                         });

} // namespace

} // namespace bankfaults
