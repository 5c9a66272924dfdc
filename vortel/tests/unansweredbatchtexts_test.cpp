// What a person reads, and what the batch page shows, once the bank left
// the confirmation or the certification of a batch unanswered (a reply lost
// on its way, a gateway's error, a reply the program cannot read) after it
// had carried it out: every text says the batch may have been carried out
// and where to look, never that it was not signed; the page keeps the
// orders the bank may carry out; one notice, the one that explains, per
// click. Walked with clicks and keys at the stand-in bank, in the Slovak and
// the C locale (the texts are Slovak in both).
#include "vortel/tests/bankfaultroads.h"
#include "vortel/tests/personatbank.h"

#include "vortel/offlinelistfile.h"

#include "testsupport/bank/masspaymentstandin.h"
#include "testsupport/bank/standinbankfixture.h"
#include "testsupport/qstringprint.h"

#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <functional>
#include <QTemporaryDir>

namespace bankfaults {

namespace {

const QString kLogoutQuestionMayBeDone = QStringLiteral(
    "POZOR !!! Na potvrdenie alebo certifikáciu hromadnej platby banka neodpovedala alebo jej odpoveď sa nedala "
    "prečítať: platba mohla byť vykonaná. Overte ju na stránke „Príkazy EB“ alebo v obratoch účtu. Ak vykonaná "
    "nebola, odhlásením sa hromadná platba v banke stratí. Naozaj sa chcete odhlásiť?");

// Logged in at the stand-in bank, with the offline list of five refunds.
class UnansweredTexts : public PersonAtBank {
protected:
    void prepareFolder() override { ASSERT_TRUE(TOffLineFile(offlineFolder.path()).save(refundList())); }

    QString shownSince(std::size_t first) const
    {
        QString out;
        for (std::size_t i = first; i < dialogs.shown().size(); ++i)
            out += dialogs.shown()[i].caption + QStringLiteral(": ") + dialogs.shown()[i].text + QLatin1Char('\n');
        return out;
    }
    // The variable symbols the batch page's grid shows, one a data row
    // (empty for an empty row).
    QStringList gridSymbols() const
    {
        QTableWidget* grid = person->window->massPaymentPage()->grid();
        QStringList out;
        for (int r = 1; r < grid->rowCount(); ++r) {
            const QString cell = grid->item(r, 5) ? grid->item(r, 5)->text() : QString();
            const qsizetype at = cell.indexOf(QStringLiteral("VS:"));
            out << (at < 0 ? QString() : cell.mid(at + 3).section(QLatin1Char(' '), 0, 0));
        }
        return out;
    }
    // The bank's log: the variable symbols of the orders it took.
    QStringList received() const
    {
        QStringList out;
        for (const TStandInOrder& o : mass.received())
            out << o.vs;
        return out;
    }
    QStringList carriedOut() const
    {
        QStringList out;
        for (const QList<TStandInOrder>& batch : mass.certifiedBatches())
            for (const TStandInOrder& o : batch)
                out << o.vs;
        return out;
    }
    // The click's notices: exactly one, the one that explains.
    QString onlyNoticeSince(std::size_t first) const
    {
        EXPECT_EQ(dialogs.shown().size(), first + 1) << shownSince(first).toStdString();
        return dialogs.shown().size() > first ? dialogs.shown()[first].text : QString();
    }
};

// ... and the list sent into a batch the bank holds.
class UnansweredBatchTexts : public UnansweredTexts {
protected:
    void SetUp() override
    {
        UnansweredTexts::SetUp();
        if (HasFatalFailure())
            return;
        person->sendList();
        person->closeProgress();
        ASSERT_EQ(mass.batch().size(), 5) << shownSince(0).toStdString();
    }
};

// The confirmation's reply lost after the bank confirmed, the certification
// by the SMS code answered by a gateway's 502 after the bank carried the
// batch out. The page keeps the five orders; the logout asks with what is
// true, Enter keeps the login.
TEST_P(UnansweredBatchTexts, AConfirmationAndACertificationLeftUnansweredAreToldAsMaybeCarriedOut)
{
    bank.loseNextReplyTo(kMassConfirm);
    std::size_t before = dialogs.shown().size();
    person->confirmBatch();
    EXPECT_EQ(onlyNoticeSince(before),
              QStringLiteral("Banka na potvrdenie hromadnej platby neodpovedala a v jej zozname už nie je otvorená: "
                             "potvrdenie mohla prijať, platba teda mohla byť vykonaná. Znova sa preto neodošle. Ak vám "
                             "banka poslala SMS s kódom, certifikujte platbu ním. Overte ju na stránke „Príkazy EB“ "
                             "alebo v obratoch účtu. Komunikačná chyba: Spojenie s bankou sa prerušilo pred celou "
                             "odpoveďou."));
    EXPECT_EQ(gridSymbols(), kList);

    bank.gatewayErrorOnNextReplyTo(kMassCertify, 502);
    before = dialogs.shown().size();
    person->certifyBatch();
    ASSERT_EQ(carriedOut(), kList);
    const QString told = onlyNoticeSince(before);
    EXPECT_TRUE(told.startsWith(QStringLiteral("Banka na požiadavku neodpovedala, platba však mohla byť vykonaná. "
                                               "Pred opakovaním ju overte na stránke „Príkazy EB“ alebo v obratoch "
                                               "účtu. Komunikačná chyba: ")))
        << told.toStdString();
    EXPECT_EQ(gridSymbols(), kList);

    before = dialogs.shown().size();
    person->logOut();
    ASSERT_EQ(dialogs.shown().size(), before + 1) << shownSince(before).toStdString();
    const mesgo::ShownDialog& asked = dialogs.shown()[before];
    EXPECT_EQ(asked.text, kLogoutQuestionMayBeDone);
    EXPECT_EQ(asked.caption, QStringLiteral("DATABANKING"));
    EXPECT_EQ(asked.enter, mesgo::DefaultAnswer::No);
    EXPECT_TRUE(person->window->loggedIn());

    dialogs.answer(mesgo::kYes);
    person->logOut();
    EXPECT_FALSE(person->window->loggedIn());
    for (const mesgo::ShownDialog& d : dialogs.shown()) {
        EXPECT_FALSE(d.text.contains(QStringLiteral("nebola ešte podpísaná"))) << d.text.toStdString();
        EXPECT_FALSE(d.text.contains(QStringLiteral("Vrátiť"))) << d.text.toStdString();
    }
    // The bank's log: each order taken once and carried out once.
    EXPECT_EQ(received(), kList);
    EXPECT_EQ(mass.certifiedBatches().size(), 1);
}

// A confirmation the bank carried out and answered with a page the program
// cannot read: told as such, never "not confirmed"; the page keeps the
// orders; the SMS code certifies the batch once.
TEST_P(UnansweredBatchTexts, AConfirmationAnsweredUnreadablyIsToldAsMaybeTaken)
{
    bank.garbleNextReplyTo(kMassConfirm);
    const std::size_t before = dialogs.shown().size();
    person->confirmBatch();
    EXPECT_EQ(onlyNoticeSince(before),
              QStringLiteral("Odpoveď banky na potvrdenie hromadnej platby sa nedá prečítať a v jej zozname už nie je "
                             "otvorená: potvrdenie mohla prijať, platba teda mohla byť vykonaná. Znova sa preto "
                             "neodošle. Ak vám banka poslala SMS s kódom, certifikujte platbu ním. Overte ju na "
                             "stránke „Príkazy EB“ alebo v obratoch účtu."));
    EXPECT_EQ(gridSymbols(), kList);
    person->certifyBatch();
    EXPECT_EQ(carriedOut(), kList);
    EXPECT_EQ(gridSymbols(), QStringList{QString()});
}

// A certification the bank carried out and answered with a page the
// program cannot read: told as maybe carried out, with where to look.
TEST_P(UnansweredBatchTexts, ACertificationAnsweredUnreadablyIsToldAsMaybeCarriedOut)
{
    person->confirmBatch();
    bank.garbleNextReplyTo(kMassCertify);
    const std::size_t before = dialogs.shown().size();
    person->certifyBatch();
    ASSERT_EQ(carriedOut(), kList);
    EXPECT_EQ(onlyNoticeSince(before),
              QStringLiteral("Odpoveď banky na požiadavku sa nedá prečítať, platba však mohla byť vykonaná. Pred "
                             "opakovaním ju overte na stránke „Príkazy EB“ alebo v obratoch účtu."));
    EXPECT_EQ(child<QLabel>(*person->window, "Status")->text(), QStringLiteral("Chyba! (Certifikácia)"));
}

// The batch's certification the bank carried out, answered by no reply, a
// gateway's error or a page the program cannot read. Closing the window
// asks with what is true (Enter keeps it open), never "Bez certifikácie ju
// banka nevykoná"; the certification typed again is refused by the bank,
// and the refusal says which of the two happened to the first one. The bank
// carried the batch out once.
class UnansweredCertificationTexts : public UnansweredBatchTexts {
protected:
    void closeAndCertifyAgainAfter(const std::function<void()>& fault, bool unreadable)
    {
        person->confirmBatch();
        fault();
        person->certifyBatch();
        ASSERT_EQ(carriedOut(), kList);

        std::size_t before = dialogs.shown().size();
        QTest::keyClick(person->window.get(), Qt::Key_Escape);
        ASSERT_EQ(dialogs.shown().size(), before + 1) << shownSince(before).toStdString();
        const mesgo::ShownDialog& asked = dialogs.shown()[before];
        EXPECT_EQ(asked.text,
                  (unreadable ? QStringLiteral("POZOR !!! Odpoveď banky na certifikáciu hromadnej platby sa nedala "
                                               "prečítať")
                              : QStringLiteral("POZOR !!! Na certifikáciu hromadnej platby banka neodpovedala"))
                      + QStringLiteral(": platba mohla byť vykonaná. Overte ju na stránke „Príkazy EB“ alebo v "
                                       "obratoch účtu. Ak vykonaná nebola, zatvorením okna sa hromadná platba v banke "
                                       "stratí. Naozaj chcete okno databankingu zatvoriť?"));
        EXPECT_EQ(asked.enter, mesgo::DefaultAnswer::No);
        EXPECT_TRUE(person->window->isVisible());
        EXPECT_TRUE(person->window->loggedIn());

        before = dialogs.shown().size();
        person->certifyBatch();
        EXPECT_EQ(onlyNoticeSince(before),
                  QStringLiteral("[ID: 213] Nie je čo certifikovať. ")
                      + (unreadable ? QStringLiteral("Odpoveď banky na predchádzajúcu certifikáciu sa nedala prečítať")
                                    : QStringLiteral("Na predchádzajúcu certifikáciu banka neodpovedala"))
                      + QStringLiteral(": platba mohla byť vykonaná už vtedy. Overte ju na stránke „Príkazy EB“ "
                                       "alebo v obratoch účtu."));
        for (const mesgo::ShownDialog& d : dialogs.shown())
            EXPECT_FALSE(d.text.contains(QStringLiteral("Bez certifikácie"))) << d.text.toStdString();
        // The bank's log: each order taken once, the batch carried out once.
        EXPECT_EQ(received(), kList);
        EXPECT_EQ(mass.certifiedBatches().size(), 1);
    }
};

// The batch's certification the bank carried out, answered by no reply, a
// gateway's error or a page the program cannot read. Closing the window
// asks with what is true (Enter keeps it open), never "Bez certifikácie ju
// banka nevykoná"; the certification typed again is refused by the bank,
// and the refusal says which of the two happened to the first one.
TEST_P(UnansweredCertificationTexts, ClosingAfterALostCertificationSaysTheBatchMayHaveBeenCarriedOut)
{
    closeAndCertifyAgainAfter([this] { bank.loseNextReplyTo(kMassCertify); }, false);
}

TEST_P(UnansweredCertificationTexts, ClosingAfterAGatewaysErrorSaysTheBatchMayHaveBeenCarriedOut)
{
    closeAndCertifyAgainAfter([this] { bank.gatewayErrorOnNextReplyTo(kMassCertify, 502); }, false);
}

TEST_P(UnansweredCertificationTexts, ClosingAfterAnUnreadableCertificationSaysItsReplyCouldNotBeRead)
{
    closeAndCertifyAgainAfter([this] { bank.garbleNextReplyTo(kMassCertify); }, true);
}

// Orders added one by one to a batch that a run ended before finishing
// (the window gone without a logout) are told at the next opening from the
// road: each order, and where to look; told once. Those of a batch the
// person logged out of were asked about then, and are not told again.
class OnlineOrdersOfAnEarlierRun : public UnansweredTexts {};

TEST_P(OnlineOrdersOfAnEarlierRun, AreToldAtTheOpeningOnce)
{
    person->addOnline();
    ASSERT_EQ(mass.received().size(), 1);
    const TStandInOrder atBank = mass.received().first();
    person->window.reset();

    const QStringList told = toldAtTheOpening();
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    // The amount as the locale writes it: "1250,50", "1250.50".
    const QString amount = QStringLiteral("1250") + QLocale().decimalPoint() + QStringLiteral("50");
    EXPECT_EQ(told.first(),
              QStringLiteral("Pri predchádzajúcej práci s bankou sa program skončil skôr, ako bola hromadná platba "
                             "dokončená. Banka dostala alebo mohla dostať 1 príkaz v sume %1 EUR pridaný tlačidlom "
                             "„Pridať ONLINE“: %1 EUR na účet 0-2611223344/0900, VS %2, KS 0308, ŠS 7#8, poznámka "
                             "„Záloha Ľubomír & syn = č. 5 #2“. Nie je v žiadnom zozname ani súbore. Či ho banka "
                             "vykonala, overte (Príkazy EB, obraty); ak nie, zadajte ho znova.")
                  .arg(amount, atBank.vs));
    EXPECT_TRUE(toldAtTheOpening().isEmpty());
    // Nothing of it went into the list to be sent.
    EXPECT_EQ(TOffLineFile(offlineFolder.path()).load().list.count(), kList.size());
    EXPECT_EQ(mass.received().size(), 1);
}

// An amount the list's float cannot hold to the cent (150 000,01 becomes
// 150 000,02 there): the bank got it to the cent, and the next opening
// tells it to the cent. Before, the road's step went without the order and
// nothing was told, so the person would type it again.
TEST_P(OnlineOrdersOfAnEarlierRun, ALargeAmountIsToldToTheCent)
{
    menu(*person->window, "menu", 2);
    typeDomesticOrder(*person->window->domesticPage());
    person->window->domesticPage()->findChild<QLineEdit*>(QStringLiteral("Suma"))->selectAll();
    typeInto(*person->window->domesticPage(), "Suma", QStringLiteral("150 000,01"));
    click(*person->window->domesticPage(), "BtHrAdd");
    ASSERT_EQ(mass.received().size(), 1);
    person->window.reset();

    const QStringList told = toldAtTheOpening();
    ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
    const QString amount = QStringLiteral("150000") + QLocale().decimalPoint() + QStringLiteral("01");
    EXPECT_TRUE(told.first().contains(QStringLiteral("1 príkaz v sume %1 EUR pridaný tlačidlom „Pridať ONLINE“: %1 EUR "
                                                     "na účet 0-2611223344/0900")
                                          .arg(amount)))
        << told.first().toStdString();
    EXPECT_TRUE(toldAtTheOpening().isEmpty());
}

TEST_P(OnlineOrdersOfAnEarlierRun, AreNotToldAfterTheLogoutAskedAboutThem)
{
    person->addOnline();
    ASSERT_EQ(mass.received().size(), 1);
    dialogs.answer(mesgo::kYes);
    person->logOut();
    ASSERT_FALSE(person->window->loggedIn());
    person->window.reset();
    EXPECT_TRUE(toldAtTheOpening().isEmpty());
}

// The certification of a signing lost after the bank signed, and the
// orders page that would show it not to be read either: one notice, the one
// that says the order may have been signed and where to look, not a bare
// communication error before it.
class UnansweredSigningTexts : public UnansweredTexts {};

TEST_P(UnansweredSigningTexts, ALostSigningWithTheOrdersUnreadableIsToldInOneNotice)
{
    person->prepareOrder(true);
    bank.loseNextReplyTo(kOrderCertify);
    bank.cutNextConnectionTo(QStringLiteral("/ebanking/acctbpay/ibxtbpfilter.xml"));
    const std::size_t before = dialogs.shown().size();
    person->certifyOrder();
    ASSERT_EQ(bank.signedOrders(), QStringList{QStringLiteral("5001")});
    EXPECT_EQ(onlyNoticeSince(before),
              QStringLiteral("Banka na certifikáciu neodpovedala, príkaz však mohol byť podpísaný. Stav príkazu ukáže "
                             "stránka „Príkazy EB“ po načítaní z banky tlačidlom „Obnoviť údaje“. Komunikačná chyba: "
                             "Spojenie s bankou sa prerušilo pred celou odpoveďou."));
    EXPECT_EQ(dialogs.shown().back().caption, QStringLiteral("Chyba!"));
}

INSTANTIATE_TEST_SUITE_P(Locales, UnansweredBatchTexts, ::testing::Values("sk", "C"));
INSTANTIATE_TEST_SUITE_P(Locales, UnansweredCertificationTexts, ::testing::Values("sk", "C"));
INSTANTIATE_TEST_SUITE_P(Locales, OnlineOrdersOfAnEarlierRun, ::testing::Values("sk", "C"));
INSTANTIATE_TEST_SUITE_P(Locales, UnansweredSigningTexts, ::testing::Values("sk", "C"));

} // namespace

} // namespace bankfaults
