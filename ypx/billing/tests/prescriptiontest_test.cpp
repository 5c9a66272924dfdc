// The wizard's integrity test on the data, without a window: prescriptions
// after a move-out (deleted only when the administrator agrees, put back
// when he cancels), faults that stop the wizard, two residents of one flat,
// and the previous year's billings counted twice.
#include "testsupport/fixtures/wizardassociation.h"

#include "ypx/billing/billingsession.h"
#include "ypx/billing/prescriptiontest.h"

#include <gtest/gtest.h>

namespace wizardfixture {
using prescriptiontest::Zmazanie;

namespace {

// Plays the administrator's part: run() answers the test's questions from a list and notes what
// was asked and which headings came. The members of a derived class are destroyed before its
// bases, so the session goes before the association data it was built on.
class PrescriptionTest : public ::testing::Test, public Association {
protected:
    // Builds a fresh session over the same model and runs the test with one scripted answer per
    // question, in the order asked; questions beyond the list get Ano. With {Nie, Ano} the first
    // is kept, the second deleted and a third would be deleted too.
    prescriptiontest::TTestPrVysledok run(std::vector<Zmazanie> answers = {})
    {
        session = std::make_unique<TBillingSession>(model, TSprievodcaRezim{1, QString()});
        prescriptiontest::TTestPrVolby volby;
        volby.zmazat = [this, answers](const QString&, double validFrom) {
            // Noted before the answer is picked, so the size is at least 1 and size - 1 is this
            // question's index.
            asked.push_back(validFrom);
            return asked.size() <= answers.size() ? answers[asked.size() - 1] : Zmazanie::Ano;
        };
        volby.nadpis = [this](const QString& heading) { headings << heading; };
        return prescriptiontest::TestPredpisu(*session, volby);
    }

    // Flat 1 moved out on 31 March with prescriptions from 1 May and 1 June.
    void movedOut()
    {
        model.NajomniciList.Items(0)->odhlasenyK = d(2010, 3, 31);
        fixtures::addPrescription(model.PredpisyList, 1, 1, d(2010, 5, 1), {fixtures::group(kSluzby, {item(QStringLiteral("Upratovanie"), 2, 6, 6.0)})});
        fixtures::addPrescription(model.PredpisyList, 1, 1, d(2010, 6, 1), {fixtures::group(kSluzby, {item(QStringLiteral("Upratovanie"), 2, 6, 7.0)})});
    }

    // Kept after run() returns because undoOutsideChanges() must be called on the session that
    // made the deletions; the next run() replaces it.
    std::unique_ptr<TBillingSession> session;
    // Grows over all runs of one test and also counts the position in the answers, so a second
    // scripted run needs it cleared first.
    std::vector<double> asked;
    QStringList headings;
};

} // namespace

TEST_F(PrescriptionTest, ACleanAssociationPasses)
{
    const auto result = run();
    EXPECT_TRUE(result.pass);
    EXPECT_FALSE(result.info);
    EXPECT_EQ(result.log.first(), QStringLiteral("Kontrola predpisov po bytoch..."));
    EXPECT_TRUE(result.log.contains(QStringLiteral("-- Kontrola predpisov dokončená.")));
    EXPECT_EQ(result.log.last(), QStringLiteral("-- Hotovo"));
    // Unlisted questions are answered Ano, so an empty list is what shows that no deletion was
    // offered.
    EXPECT_TRUE(asked.empty());
}

TEST_F(PrescriptionTest, PrescriptionsAfterMovingOutAreDeletedWhenAgreed)
{
    movedOut();
    const auto result = run({Zmazanie::Ano, Zmazanie::Ano});
    EXPECT_TRUE(result.pass);
    EXPECT_TRUE(result.info);
    EXPECT_EQ(asked, (std::vector<double>{d(2010, 5, 1), d(2010, 6, 1)}));
    // The association starts with three prescriptions and movedOut() adds two: 5 - 2 = 3.
    EXPECT_EQ(model.PredpisyList.Count(), 3);
    EXPECT_EQ(result.log.filter(QStringLiteral("je po dátume odhlásenia. Bol zmazaný.")).size(), 2);
    // contains() compares whole entries, while filter() above matches a part of them.
    EXPECT_TRUE(result.log.contains(QStringLiteral("--- [Info] BYT-Byt 1 Novák Ján  Predpis s platnosťou (01.05.2010)je po "
                                                   "dátume odhlásenia. Bol zmazaný.")));
    // Cancelling the wizard puts them back in their places.
    session->undoOutsideChanges();
    ASSERT_EQ(model.PredpisyList.Count(), 5);
    EXPECT_EQ(model.PredpisyList.Items(3)->datum, d(2010, 5, 1));
    EXPECT_EQ(model.PredpisyList.Items(4)->datum, d(2010, 6, 1));
}

TEST_F(PrescriptionTest, NoKeepsThePrescriptionAndCancelUndoesTheDeletions)
{
    movedOut();
    auto kept = run({Zmazanie::Nie, Zmazanie::Ano});
    // Nie keeps the May prescription and Ano deletes the June one: 5 - 1 = 4. Keeping one still
    // lets the test pass.
    EXPECT_EQ(model.PredpisyList.Count(), 4);
    EXPECT_EQ(kept.log.filter(QStringLiteral("Bol ponechaný.")).size(), 1);
    EXPECT_TRUE(kept.pass);
    session->undoOutsideChanges();
    ASSERT_EQ(model.PredpisyList.Count(), 5);
    // Without this the next question would be number 3 of a two-answer list, so both would get Ano
    // and Zrusit would never be given.
    asked.clear();
    const auto cancelled = run({Zmazanie::Ano, Zmazanie::Zrusit});
    EXPECT_EQ(asked.size(), 2u);
    // The first question was answered Ano, yet all five are there after Zrusit without a call to
    // undoOutsideChanges().
    EXPECT_EQ(model.PredpisyList.Count(), 5);
    EXPECT_TRUE(cancelled.info);
}

TEST_F(PrescriptionTest, NoPrescriptionAtAllStopsTheWizard)
{
    model.PredpisyList.Clear();
    const auto result = run();
    EXPECT_FALSE(result.pass);
    EXPECT_TRUE(result.log.contains(QStringLiteral("Chyba, neboli nájdené žiadne predpisy.")));
    // The brackets are matched literally, so the line checked above, which has none, is not among
    // these three.
    EXPECT_EQ(result.log.filter(QStringLiteral("[Chyba]")).size(), 3);
}

TEST_F(PrescriptionTest, TwoResidentsOfOneFlatAreReportedOnce)
{
    // Puts the third resident into flat 1 beside the first one.
    model.NajomniciList.Items(2)->cisloBytu = 1;
    const auto result = run();
    EXPECT_FALSE(result.pass);
    EXPECT_EQ(result.log.filter(QStringLiteral("má viac ako jedného prihláseného obyvateľa súčastne.")),
              QStringList{QStringLiteral("Byt 1 - má viac ako jedného prihláseného obyvateľa súčastne.")});
    // The page names the step while the dates of moving in are checked.
    EXPECT_EQ(headings, QStringList{QStringLiteral("Test dátumov prihlásenia ...")});
}

TEST_F(PrescriptionTest, FaultLocationsCutLongNames)
{
    // Ten characters are kept and the dot comes on top, giving eleven; the next name has exactly
    // ten and stays whole.
    EXPECT_EQ(prescriptiontest::skratene(QStringLiteral("Služby domu 2010"), 10), QStringLiteral("Služby dom."));
    EXPECT_EQ(prescriptiontest::skratene(QStringLiteral("Služby 201"), 10), QStringLiteral("Služby 201"));
    fixtures::addPrescription(model.PredpisyList, 2, 1, d(2010, 8, 1),
                              {fixtures::group(QStringLiteral("Prevádzkové náklady"), {item(QString(), 2, 5, 1.0)})});
    const auto result = run();
    EXPECT_FALSE(result.pass);
    // The group's name is cut by the same rule: "Prevádzkov" is ten characters, then the dot.
    EXPECT_TRUE(result.log.contains(QStringLiteral("---- (Predpis od: 01.08.10 - Prevádzkov. :: )")));
}

TEST_F(PrescriptionTest, DifferentUnitsAndNamesOfOneItem)
{
    // One prescription carries both faults, and each must be reported exactly once.
    fixtures::addPrescription(model.PredpisyList, 2, 1, d(2010, 8, 1),
                              {fixtures::group(kSluzby, {item(QStringLiteral("Upratovanie"), 2, 5, 5.0),
                                                         item(QStringLiteral("Voda studená"), 3, 4, 10.0)})});
    const auto result = run();
    EXPECT_FALSE(result.pass);
    EXPECT_EQ(result.log.filter(QStringLiteral("Rôzna MJ pre položku: Upratovanie")).size(), 1);
    EXPECT_EQ(result.log.filter(QStringLiteral("Názov položky sa nezhoduje pre rovnaký typ. Položka: Voda studená")).size(), 1);
}

TEST_F(PrescriptionTest, TwoBillingsOfThePreviousYearAskForANewImport)
{
    for (int n = 0; n < 2; ++n) {
        auto billing = std::make_unique<Predpis>();
        billing->id = 2;
        billing->idPor = 1;
        // The date field holds the year negated, not a day: -2009.0 is reported as the year 2009.
        billing->datum = -2009.0;
        model.VyuctovaniaList.Add(std::move(billing));
    }
    const auto result = run();
    EXPECT_FALSE(result.pass);
    const int at = int(result.log.indexOf(QStringLiteral("-- CHYBA !!! Kováčová - počet vyúčtovaní za rok 2009: 2")));
    // Stops here when the line is missing: with -1 the checks below would read the log from its
    // first entry.
    ASSERT_GE(at, 0);
    EXPECT_EQ(result.log[at + 1], QStringLiteral("PRE POKRAČOVANIE JE POTREBNÉ VYMAZAŤ VŠETKY VYÚČTOVANIA ROKU 2009 A "));
    EXPECT_EQ(result.log[at + 2], QStringLiteral("ZNOVU ICH IMPORTOVAŤ."));
}

} // namespace wizardfixture
