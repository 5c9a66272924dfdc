// The wizard's data work: the person-months defaults, the preparation of a
// new billing and the completion of an edited one, the run for every owner
// or one, and what stays in the model when the wizard is left.
#include "savedbytes.h"
#include "wizardassociation.h"

#include "common/model/vspdomu.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/consumptionstep.h"
#include "ypx/billing/personmonths.h"

#include <gtest/gtest.h>

using namespace wizardfixture;

namespace {

const PolozkaPredpisu& itemOf(const Predpis& billing, const QString& name)
{
    for (const Group& g : billing.skupiny)
        for (const PolozkaPredpisu& p : g.polozky)
            if (p.nazov == name)
                return p;
    throw std::logic_error("no item");
}

PolozkaPredpisu* houseItem(TPredpis& house, const QString& name)
{
    for (Group& g : house.skupiny)
        for (PolozkaPredpisu& p : g.polozky)
            if (p.nazov == name)
                return &p;
    return nullptr;
}

TSprievodcaRezim newBilling() { return {1, QString()}; }

class Wizard : public ::testing::Test, public Association {
};

} // namespace

TEST(PersonMonths, TenureClippedWithFullDates)
{
    struct Case {
        const char* name;
        double in, out, od, do_;
        int expected;
    } cases[] = {
        {"whole year", d(2000, 1, 1), -1.0, d(2010, 1, 1), d(2010, 12, 31), 24},
        {"moved in on 15 March", d(2010, 3, 15), -1.0, d(2010, 1, 1), d(2010, 12, 31), 20},
        {"moved out on 10 April", d(2000, 1, 1), d(2010, 4, 10), d(2010, 1, 1), d(2010, 12, 31), 8},
        {"moved out the year before", d(2000, 1, 1), d(2009, 6, 30), d(2010, 1, 1), d(2010, 12, 31), 0},
        {"moves in after the period", d(2011, 2, 1), -1.0, d(2010, 1, 1), d(2010, 12, 31), 0},
        {"period across the year end", d(2011, 1, 1), -1.0, d(2010, 7, 1), d(2011, 6, 30), 12},
    };
    for (const Case& c : cases) {
        Najomnik owner;
        owner.osoby.fill(2);
        owner.prihlasenyOd = c.in;
        owner.odhlasenyK = c.out;
        EXPECT_EQ(osobomesiaceVObdobi(owner, c.od, c.do_), c.expected) << c.name;
    }
}

TEST(BillingKey, FromTheOptionsEntry)
{
    ypxclock::setFixed(QDateTime(QDate(2011, 1, 20), QTime(9, 0)));
    EXPECT_EQ(convDate({1, QStringLiteral("Rok 2007")}), d(2011, 1, 20));
    EXPECT_EQ(convDate({4, QStringLiteral("Rok 2007")}), -2007.0);
    EXPECT_EQ(convDate({4, QStringLiteral("Rok abcd")}), -2011.0);
    EXPECT_EQ(convDate({4, QStringLiteral("3.2.2010")}), d(2010, 2, 3));
    EXPECT_EQ(houseDate({4, QStringLiteral("Rok 2007")}), -1.0);
    EXPECT_EQ(houseDate({1, QString()}), -1.0);
    ypxclock::reset();
}

TEST_F(Wizard, PreparationWorksOnTheCopyOnce)
{
    const QByteArray before = savedBytes(model);
    {
        TBillingSession session(model, newBilling());
        const TPripravaVysledok prepared = session.prepare(1);
        EXPECT_EQ(prepared.log, (QStringList{QStringLiteral("Príprava vyúčtovaní...."), QStringLiteral("-- Hotovo"),
                                             QStringLiteral("Aktualizácia osobomesiacov bytov ...."),
                                             QStringLiteral("-- Hotovo")}));
        EXPECT_EQ(prepared.typyVyuctovania,
                  (QStringList{QStringLiteral("Všetky vyúčtovania"), QStringLiteral("Len pre: Kováčová")}));
        ASSERT_EQ(session.billings().Count(), 3);
        EXPECT_EQ(session.billings().Items(0)->pocetMes, 24);
        EXPECT_EQ(session.billings().Items(1)->pocetMes, 12);
        EXPECT_EQ(session.billings().Items(2)->pocetMes, 18);
        EXPECT_EQ(session.osmDom(), 54);
        // Only the flat with heat read-offs is linked to the heat table.
        EXPECT_TRUE(prepared.teploPrepojene);
        EXPECT_EQ(itemOf(*session.billings().Items(0), QStringLiteral("Kúrenie")).zaloha, -50.0);
        EXPECT_NE(itemOf(*session.billings().Items(1), QStringLiteral("Kúrenie")).zaloha, -50.0);
        // Going back and leaving step 1 again makes nothing twice.
        EXPECT_TRUE(session.prepare(1).log.isEmpty());
        EXPECT_EQ(session.billings().Count(), 3);
        EXPECT_TRUE(model.VyuctovaniaList.isEmpty());
    }
    // Leaving the wizard without the run leaves the data as it was.
    EXPECT_EQ(savedBytes(model), before);
}

namespace {

// Steps 3 to 5 as the administrator fills them: person-months as the
// defaults, cold water typed per flat, an extraordinary item, house costs.
void fillSteps(TBillingSession& session)
{
    using namespace spotreba;
    showItem(session, QStringLiteral("Studená voda"));
    storeItem(session, QStringLiteral("Studená voda"), {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30")});
    ASSERT_TRUE(addExtra(session, QStringLiteral("Oprava strechy")));
    storeExtra(session, QStringLiteral("Oprava strechy"),
               {QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("0")});
    TPredpis& house = session.house();
    houseItem(house, QStringLiteral("Upratovanie"))->suma = 1080.0;
    houseItem(house, QStringLiteral("Studená voda"))->suma = 300.0;
    houseItem(house, QStringLiteral("Studená voda"))->zaloha = 60.0;
}

} // namespace

TEST_F(Wizard, RunForAllOwnersComputesAndCommits)
{
    TBillingSession session(model, newBilling());
    session.prepare(0);
    ASSERT_NO_FATAL_FAILURE(fillSteps(session));
    TBehVolby volby;
    volby.poznamka = {QStringLiteral("Ďakujeme.")};
    const TBehVysledok result = session.run(volby);
    ASSERT_FALSE(result.odmietnuty);
    EXPECT_EQ(result.datum, d(2011, 1, 20));
    ASSERT_EQ(model.VyuctovaniaList.Count(), 3);
    ASSERT_EQ(model.SpDomuList.Count(), 1);
    EXPECT_EQ(model.SpDomuList.Items(0)->datum, d(2011, 1, 20));
    for (const auto& b : model.VyuctovaniaList) {
        EXPECT_EQ(b->datum, d(2011, 1, 20));
        EXPECT_EQ(b->poznamky, QStringList{QStringLiteral("Ďakujeme.")});
    }
    // Cleaning: 1080.00 over 54 person-months is 20.00 a person-month.
    const double cleaning[] = {480.0, 240.0, 360.0};
    // Cold water: 300.00 over 60 m3 typed is 5.00 a m3.
    const double water[] = {50.0, 100.0, 150.0};
    const double extra[] = {100.0, 50.0, 0.0};
    for (int i = 0; i < 3; ++i) {
        const Predpis& b = *model.VyuctovaniaList.Items(i);
        EXPECT_NEAR(itemOf(b, QStringLiteral("Upratovanie")).naklady, cleaning[i], 0.005) << i;
        EXPECT_NEAR(itemOf(b, QStringLiteral("Upratovanie")).datum, 20.0, 0.005) << i;
        EXPECT_NEAR(itemOf(b, QStringLiteral("Studená voda")).naklady, water[i], 0.005) << i;
        EXPECT_NEAR(itemOf(b, QStringLiteral("Oprava strechy")).naklady, extra[i], 0.005) << i;
    }
    // Advances: 5.00 a month, the third flat from July.
    EXPECT_NEAR(itemOf(*model.VyuctovaniaList.Items(0), QStringLiteral("Upratovanie")).suma, 60.0, 0.005);
    EXPECT_NEAR(itemOf(*model.VyuctovaniaList.Items(2), QStringLiteral("Upratovanie")).suma, 30.0, 0.005);
    EXPECT_TRUE(session.committed());
}

TEST_F(Wizard, RunForOneOwnerComputesOnlyHim)
{
    TBillingSession session(model, newBilling());
    session.prepare(1);
    ASSERT_NO_FATAL_FAILURE(fillSteps(session));
    TBehVolby volby;
    volby.typ = 1;
    volby.vybratyVlastnik = 1;
    const TBehVysledok result = session.run(volby);
    ASSERT_FALSE(result.odmietnuty);
    ASSERT_EQ(model.VyuctovaniaList.Count(), 3);
    for (const auto& b : model.VyuctovaniaList)
        EXPECT_EQ(b->datum, d(2011, 1, 20));
    EXPECT_NEAR(itemOf(*model.VyuctovaniaList.Items(1), QStringLiteral("Upratovanie")).naklady, 240.0, 0.005);
    EXPECT_NEAR(itemOf(*model.VyuctovaniaList.Items(1), QStringLiteral("Oprava strechy")).naklady, 50.0, 0.005);
    // The others are dated but not computed.
    EXPECT_EQ(itemOf(*model.VyuctovaniaList.Items(0), QStringLiteral("Upratovanie")).naklady, -1.0);
}

TEST_F(Wizard, OneOwnerRunWithoutSelectionIsRefused)
{
    const QByteArray before = savedBytes(model);
    TBillingSession session(model, newBilling());
    session.prepare(-1);
    TBehVolby volby;
    volby.typ = 1;
    const TBehVysledok result = session.run(volby);
    EXPECT_TRUE(result.odmietnuty);
    EXPECT_FALSE(result.sprava.isEmpty());
    EXPECT_FALSE(session.committed());
    EXPECT_EQ(savedBytes(model), before);
}

TEST_F(Wizard, ValidityWarningsAndEnergyUnits)
{
    TBillingSession session(model, newBilling());
    session.datumDo = d(2010, 6, 30);
    session.prepare(0);
    TPredpis& house = session.house();
    Group extra;
    extra.nazov = QStringLiteral("Energie");
    house.AddGroup(extra);
    const int g = int(house.skupiny.size()) - 1;
    struct Unit {
        int typ, mj, expected;
    } units[] = {{8, 105, 105}, {8, 4, 204}, {8, 2, 2}, {8, -1, 200}, {8, 1101, 1101}, {2, 4, 4}};
    for (const Unit& u : units) {
        PolozkaPredpisu p;
        p.nazov = QStringLiteral("E%1").arg(u.mj);
        p.typ = u.typ;
        p.mj = u.mj;
        p.kluc = 6;
        house.AddPolozka(g, p);
    }
    for (int typ : {4, 1, 6, 7}) {
        PolozkaPredpisu p;
        p.nazov = QStringLiteral("Typ %1").arg(typ);
        p.typ = typ;
        p.kluc = 12;
        house.AddPolozka(g, p);
    }
    const TBehVysledok result = session.run({});
    // Only the item of type TUV valid for longer than the period is flagged.
    const QStringList warnings = result.log.filter(QStringLiteral("Platnosť položky"));
    EXPECT_EQ(warnings, QStringList{QStringLiteral(">> [Info! - Typ 4] Platnosť položky presahuje obdobie "
                                                   "vyúčtovania. Pravdepodobná chyba !!!.")});
    const VSpDomu& record = *model.SpDomuList.Items(0);
    for (const Unit& u : units)
        EXPECT_EQ(record.skupiny.back().polozky[std::size_t(&u - units)].mj, u.expected) << u.mj;
}

namespace {

// A stored billing of 20 January 2011 for the first two owners, with its
// house record; the third owner has none.
void storeBilling(YpxModel& model)
{
    TBillingSession first(model, {1, QString()});
    first.prepare(0);
    ASSERT_NO_FATAL_FAILURE(fillSteps(first));
    first.run({});
    model.VyuctovaniaList.Delete(2);
}

} // namespace

TEST_F(Wizard, EditCompletesMissingBillingsAndKeepsHouseTotals)
{
    ASSERT_NO_FATAL_FAILURE(storeBilling(model));
    TBillingSession session(model, {4, QStringLiteral("20.1.2011")});
    ASSERT_NE(houseItem(session.house(), QStringLiteral("Upratovanie")), nullptr);
    EXPECT_EQ(houseItem(session.house(), QStringLiteral("Upratovanie"))->suma, 1080.0);
    const TPripravaVysledok prepared = session.prepare(-1);
    EXPECT_EQ(prepared.log, (QStringList{QStringLiteral("Kontrola vyúčtovaní ...."),
                                         QStringLiteral("--- Doplnené prázdne vyúčtovanie pre: Horváth"),
                                         QStringLiteral("----- Nastavené osobomesiace: 18")}));
    EXPECT_TRUE(session.doplneneVyuct());
    // A house total typed for an item the record lacked is kept.
    Group added;
    added.nazov = QStringLiteral("Nové");
    session.house().AddGroup(added);
    PolozkaPredpisu lift;
    lift.nazov = QStringLiteral("Výťah");
    lift.typ = 9;
    lift.suma = 77.0;
    lift.kluc = 12;
    session.house().AddPolozka(int(session.house().skupiny.size()) - 1, lift);
    houseItem(session.house(), QStringLiteral("Upratovanie"))->suma = 1620.0;
    const TBehVysledok result = session.run({});
    EXPECT_EQ(result.datum, d(2011, 1, 20));
    ASSERT_EQ(model.SpDomuList.Count(), 1);
    TPredpis stored;
    for (const Group& g : model.SpDomuList.Items(0)->skupiny)
        stored.AddFullGroup(Group(g));
    ASSERT_NE(houseItem(stored, QStringLiteral("Výťah")), nullptr);
    EXPECT_EQ(houseItem(stored, QStringLiteral("Výťah"))->suma, 77.0);
    EXPECT_EQ(houseItem(stored, QStringLiteral("Upratovanie"))->suma, 1620.0);
    // 1620.00 over 54 person-months: 30.00 each.
    int computed = 0;
    for (const auto& b : model.VyuctovaniaList)
        if (b->datum == d(2011, 1, 20) && b->id == 3) {
            EXPECT_NEAR(itemOf(*b, QStringLiteral("Upratovanie")).naklady, 540.0, 0.005);
            ++computed;
        }
    EXPECT_EQ(computed, 1);
}

TEST_F(Wizard, EditWithNothingMissingLogsNoAddition)
{
    ASSERT_NO_FATAL_FAILURE(storeBilling(model));
    // The third owner cannot be completed: no other owner of the key is left.
    model.VyuctovaniaList.Delete(1);
    model.VyuctovaniaList.Delete(0);
    TBillingSession session(model, {4, QStringLiteral("20.1.2011")});
    const TPripravaVysledok prepared = session.prepare(-1);
    EXPECT_EQ(prepared.log, QStringList{QStringLiteral("Kontrola vyúčtovaní ....")});
    EXPECT_FALSE(prepared.zobrazInfo);
    EXPECT_FALSE(session.doplneneVyuct());
}

TEST_F(Wizard, EditRunTakesOutOfEachBillingWhatThePrescriptionsNoLongerHold)
{
    ASSERT_NO_FATAL_FAILURE(storeBilling(model));
    // The fund was taken out of the first owner's prescription after his
    // billing was made: the run itself, with no check of the prescriptions
    // before it, brings each billing in line with them.
    for (const auto& p : model.PredpisyList)
        if (p->id == 1)
            for (Group& g : p->skupiny)
                for (int k = int(g.polozky.size()) - 1; k >= 0; --k)
                    if (g.polozky[std::size_t(k)].nazov == QStringLiteral("Fond opráv"))
                        g.DelPolozka(k);
    const auto holdsFund = [this](uint32_t id) {
        for (const auto& b : model.VyuctovaniaList)
            if (b->datum == d(2011, 1, 20) && b->id == id)
                for (const Group& g : b->skupiny)
                    for (const PolozkaPredpisu& p : g.polozky)
                        if (p.nazov == QStringLiteral("Fond opráv"))
                            return true;
        return false;
    };
    ASSERT_TRUE(holdsFund(1));
    TBillingSession session(model, {4, QStringLiteral("20.1.2011")});
    session.prepare(-1);
    session.run({});
    EXPECT_FALSE(holdsFund(1));
    EXPECT_TRUE(holdsFund(2));
}
