// The wizard's data work: the person-months defaults, the preparation of a
// new billing and the completion of an edited one, the run for every owner
// or one, and what stays in the model when the wizard is left.
#include "savedbytes.h"
#include "testsupport/fixtures/wizardassociation.h"

#include "common/model/vspdomu.h"
#include "common/text/numfmt.h"
#include "folo/tfolo.h"
#include "printout/billingstatement.h"
#include "printout/printframe.h"
#include "testsupport/printout/pdftext.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/consumptionstep.h"
#include "ypx/billing/personmonths.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace wizardfixture {

namespace {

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

// A changed person-month count carries into the water items billed per
// person-month that held the former count, and into nothing else.
TEST(PersonMonths, ChangedCountCarriesIntoThePersonMonthWater)
{
    struct Case {
        const char* name;
        int typ, mj;
        double quantity;
        int before;
        double after;
    };
    const Case cases[] = {
        {"hot water per person-month", 4, 6, 12.0, 12, 24.0},
        {"cold water per person-month", 3, 6, 12.0, 12, 24.0},
        {"given in the house's unit as well", 4, 606, 12.0, 12, 24.0},
        {"a count typed apart", 4, 6, 10.0, 12, 10.0},
        {"per m3", 4, 4, 12.0, 12, 12.0},
        {"heating", 5, 6, 12.0, 12, 12.0},
        {"no count before", 4, 6, 0.0, 0, 0.0},
        {"linked to the meters", 4, 6, -40.0, 12, -40.0},
    };
    for (const Case& c : cases) {
        Predpis billing;
        billing.pocetMes = c.before;
        PolozkaPredpisu p = item(QStringLiteral("Voda"), c.typ, c.mj, 0.0);
        p.quantity() = c.quantity;
        billing.skupiny.push_back(fixtures::group(kSluzby, {p}));
        setBillingPersonMonths(billing, 24);
        EXPECT_EQ(billing.pocetMes, 24) << c.name;
        EXPECT_EQ(billing.skupiny.front().polozky.front().quantity(), c.after) << c.name;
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

namespace {

// Steps 3 to 5 filled as above and the run for Kováčová (owner 1) alone.
void runForKovacova(TBillingSession& session, TBehVysledok& result)
{
    session.prepare(1);
    ASSERT_NO_FATAL_FAILURE(fillSteps(session));
    TBehVolby volby;
    volby.typ = 1;
    volby.vybratyVlastnik = 1;
    result = session.run(volby);
    ASSERT_FALSE(result.odmietnuty);
}

} // namespace

TEST_F(Wizard, RunForOneOwnerComputesOnlyHim)
{
    TBillingSession session(model, newBilling());
    TBehVysledok result;
    ASSERT_NO_FATAL_FAILURE(runForKovacova(session, result));
    ASSERT_EQ(model.VyuctovaniaList.Count(), 3);
    for (const auto& b : model.VyuctovaniaList)
        EXPECT_EQ(b->datum, d(2011, 1, 20));
    EXPECT_NEAR(itemOf(*model.VyuctovaniaList.Items(1), QStringLiteral("Upratovanie")).naklady, 240.0, 0.005);
    EXPECT_NEAR(itemOf(*model.VyuctovaniaList.Items(1), QStringLiteral("Oprava strechy")).naklady, 50.0, 0.005);
    // The others are dated but not computed.
    EXPECT_EQ(itemOf(*model.VyuctovaniaList.Items(0), QStringLiteral("Upratovanie")).naklady, -1.0);
}

// After a run for Kováčová alone her statement's house table prints, for
// the cleaning billed per person-month, the house's 54 person-months her
// unit price was divided by (1080,00 / 54 = 20,000; her 12 x 20,000 =
// 240,00), not her own 12: the count times the unit price is the house's
// cost.
TEST_F(Wizard, OneOwnerStatementsHouseTableCountsWhatHerPriceWasDividedBy)
{
    TBillingSession session(model, newBilling());
    TBehVysledok result;
    ASSERT_NO_FATAL_FAILURE(runForKovacova(session, result));
    const PolozkaPredpisu& hers = itemOf(*model.VyuctovaniaList.Items(1), QStringLiteral("Upratovanie"));
    ASSERT_EQ(hers.zaloha, 12.0);
    ASSERT_NEAR(hers.datum, 20.0, 0.0005);

    TFolo footer;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vyuctovanie.pdf"));
    const TStatementData printed{model, &footer, NPrintSetup{false}};
    ASSERT_TRUE(printframe::printToPdf(
        file, [&](TPrintJob& job) { drawBillingStatements(job, 1, 2, result.datum, printed); }));
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_TRUE(pdf.loaded);
    const QString text = pdf.pages.join(QLatin1Char('\n'));
    const int houseTable = text.indexOf(QStringLiteral("ÚDAJE ZA CELÝ DOM"));
    ASSERT_GE(houseTable, 0) << text.toStdString();
    const int row = text.indexOf(QStringLiteral("Upratovanie"), houseTable);
    ASSERT_GE(row, 0) << text.toStdString();
    const QString line = text.mid(row, text.indexOf(QLatin1Char('\n'), row) - row);
    EXPECT_TRUE(line.contains(numfmt::formatFloat(QStringLiteral("##0.00"), 54.0) + QStringLiteral(" osm")))
        << line.toStdString();
    EXPECT_TRUE(line.contains(numfmt::formatFloat(QStringLiteral("##0.00"), 1080.0))) << line.toStdString();
    EXPECT_FALSE(line.contains(numfmt::formatFloat(QStringLiteral("##0.00"), 12.0))) << line.toStdString();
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

namespace {

void setSessionHouseCost(TBillingSession& session, const QString& name, double costs, double quantity)
{
    PolozkaPredpisu* item = houseItem(session.house(), name);
    ASSERT_NE(item, nullptr) << name.toStdString();
    item->suma = costs;
    item->zaloha = quantity;
}

// The owner's billing of the day the fixture's billings are made on.
const Predpis& billingOfOwner(const YpxModel& model, uint32_t id)
{
    for (const auto& b : model.VyuctovaniaList)
        if (b->id == id && b->datum == d(2011, 1, 20))
            return *b;
    throw std::logic_error("no billing");
}

// Every prescription bills the item per person-month.
void perPersonMonth(YpxModel& model, const QString& name)
{
    for (const auto& p : model.PredpisyList)
        for (Group& g : p->skupiny)
            for (PolozkaPredpisu& item : g.polozky)
                if (item.nazov == name)
                    item.mj = 6;
}

} // namespace

// Showing an item in the consumption step and typing nothing changes no
// figure: the flats owe nothing for hot water, as when it is not shown.
TEST_F(Wizard, ItemShownAndNothingTypedChangesNoFigure)
{
    Association shownOnly;
    std::vector<double> costs[2];
    QStringList logs[2];
    YpxModel* models[2] = {&model, &shownOnly.model};
    for (int run = 0; run < 2; ++run) {
        TBillingSession session(*models[run], newBilling());
        session.prepare(0);
        ASSERT_NO_FATAL_FAILURE(fillSteps(session));
        // 3000.00 over the house's 300 m3.
        ASSERT_NO_FATAL_FAILURE(setSessionHouseCost(session, QStringLiteral("Teplá voda"), 3000.0, 300.0));
        if (run == 1)
            spotreba::showItem(session, QStringLiteral("Teplá voda"));
        logs[run] = session.run({}).log;
        for (const auto& b : models[run]->VyuctovaniaList) {
            costs[run].push_back(b->naklady);
            costs[run].push_back(itemOf(*b, QStringLiteral("Teplá voda")).cost());
            EXPECT_EQ(itemOf(*b, QStringLiteral("Teplá voda")).cost(), 0.0) << run;
        }
    }
    EXPECT_EQ(costs[1], costs[0]);
    for (int flat = 1; flat <= 3; ++flat)
        EXPECT_TRUE(logs[1].contains(QStringLiteral("- [Info-Byt %1] Položka Teplá voda - Spotreba nebola zadaná, "
                                                    "položka je vyúčtovaná s nulovými nákladmi.")
                                         .arg(flat)))
            << logs[1].join(QLatin1Char('\n')).toStdString();
}

// The same for every kind of item the consumption step shows: heating by
// area (the flats' areas filled in, 1500,00 over 150 m2 is 10,00 a m2) or per
// flat, water per m3, per flat or per person-month: a click with nothing
// typed bills what the billing without the click bills, flat by flat.
TEST(ItemShownAndNothingTyped, EveryKindBillsAsWithoutTheClick)
{
    struct Case {
        const char* name;
        const char* item;
        int mj;
        double houseCost, houseQuantity;
    };
    const Case cases[] = {
        {"heating by area", "Kúrenie", 3, 1500.0, 150.0},
        {"heating per flat", "Kúrenie", 5, 1500.0, 0.0},
        {"hot water per m3", "Teplá voda", 4, 3000.0, 300.0},
        {"hot water per flat", "Teplá voda", 5, 3000.0, 0.0},
        {"hot water per person-month", "Teplá voda", 6, 3000.0, 54.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.item);
        std::vector<double> costs[2];
        for (int run = 0; run < 2; ++run) {
            Association a;
            for (const auto& p : a.model.PredpisyList)
                for (Group& g : p->skupiny)
                    for (PolozkaPredpisu& item : g.polozky)
                        if (item.nazov == name)
                            item.mj = c.mj;
            TBillingSession session(a.model, newBilling());
            session.prepare(0);
            ASSERT_NO_FATAL_FAILURE(fillSteps(session));
            ASSERT_NO_FATAL_FAILURE(setSessionHouseCost(session, name, c.houseCost, c.houseQuantity));
            if (run == 1)
                spotreba::showItem(session, name);
            session.run({});
            for (const auto& b : a.model.VyuctovaniaList) {
                costs[run].push_back(b->naklady);
                costs[run].push_back(itemOf(*b, name).cost());
                EXPECT_GE(itemOf(*b, name).cost(), 0.0) << run;
            }
        }
        EXPECT_EQ(costs[1], costs[0]);
        if (c.mj == 3) {
            // Kováčová's 40 m2 at 10,00, the heat-linked first flat apart.
            ASSERT_EQ(costs[1].size(), 6u);
            EXPECT_DOUBLE_EQ(costs[1][3], 400.0);
        }
    }
}

// An edit that changes one owner's person-months bills him for the new count
// wherever the unit price counts it, and the flats add up to the house.
TEST_F(Wizard, EditedPersonMonthsReachTheOwnersLines)
{
    perPersonMonth(model, QStringLiteral("Teplá voda"));
    {
        TBillingSession first(model, newBilling());
        first.prepare(0);
        ASSERT_NO_FATAL_FAILURE(fillSteps(first));
        // "Vložiť osobomesiace": 24, 12 and 18.
        spotreba::showItem(first, QStringLiteral("Teplá voda"));
        spotreba::storeItem(first, QStringLiteral("Teplá voda"), spotreba::showPersonMonths(first));
        ASSERT_NO_FATAL_FAILURE(setSessionHouseCost(first, QStringLiteral("Teplá voda"), 1080.0, 54.0));
        first.run({});
    }
    ASSERT_DOUBLE_EQ(itemOf(billingOfOwner(model, 3), QStringLiteral("Teplá voda")).quantity(), 18.0);

    TBillingSession edit(model, {4, QStringLiteral("20.1.2011")});
    edit.prepare(-1);
    // Horváth 18 -> 30; the house's 1320.00 over 24 + 12 + 30 = 66
    // person-months is 20.00 each: Horváth 30 x 20.00 = 600.00.
    spotreba::storePersonMonths(edit, {QStringLiteral("24"), QStringLiteral("12"), QStringLiteral("30")});
    EXPECT_EQ(edit.osmDom(), 66);
    // The house's consumption stays as typed before: 54.
    ASSERT_NO_FATAL_FAILURE(setSessionHouseCost(edit, QStringLiteral("Teplá voda"), 1320.0, 54.0));
    const TBehVysledok result = edit.run({});
    const PolozkaPredpisu& horvath = itemOf(billingOfOwner(model, 3), QStringLiteral("Teplá voda"));
    EXPECT_DOUBLE_EQ(horvath.quantity(), 30.0);
    EXPECT_DOUBLE_EQ(horvath.unitPrice(), 20.0);
    EXPECT_DOUBLE_EQ(horvath.cost(), 600.0);
    double total = 0.0;
    for (uint32_t id = 1; id <= 3; ++id)
        total += itemOf(billingOfOwner(model, id), QStringLiteral("Teplá voda")).cost();
    EXPECT_DOUBLE_EQ(total, 1320.0);
    // The statements print the house's person-months of the item as the
    // unit price counted them, and the log says it changed.
    ASSERT_EQ(model.SpDomuList.Count(), 1);
    TPredpis stored;
    for (const Group& g : model.SpDomuList.Items(0)->skupiny)
        stored.AddFullGroup(Group(g));
    ASSERT_NE(houseItem(stored, QStringLiteral("Teplá voda")), nullptr);
    EXPECT_EQ(houseItem(stored, QStringLiteral("Teplá voda"))->zaloha, 66.0);
    QStringList told;
    for (const QString& line : result.log)
        if (line.startsWith(QStringLiteral(">> [Info! - Teplá voda]")))
            told << line;
    EXPECT_EQ(told, QStringList{QStringLiteral(">> [Info! - Teplá voda] Spotreba domu 54 osm nahradená osobomesiacmi bytov: 66 osm.")});
}

// An owner without a billing of the edited day gets one copied from another
// flat's; his quantities are his own, as a new billing gives them: the water
// billed per person-month his 18 person-months (3 persons from July), where
// the copied billing held its owner's 24, and the heating his 50 m2 of usable
// area, not the copied flat's link to its heat read-offs, which his flat has
// none of.
TEST_F(Wizard, AnAddedBillingTakesHisOwnQuantities)
{
    perPersonMonth(model, QStringLiteral("Teplá voda"));
    {
        TBillingSession first(model, newBilling());
        first.prepare(0);
        ASSERT_NO_FATAL_FAILURE(fillSteps(first));
        spotreba::showItem(first, QStringLiteral("Teplá voda"));
        spotreba::storeItem(first, QStringLiteral("Teplá voda"), spotreba::showPersonMonths(first));
        ASSERT_NO_FATAL_FAILURE(setSessionHouseCost(first, QStringLiteral("Teplá voda"), 1080.0, 54.0));
        first.run({});
    }
    // Horváth's billing is gone.
    model.VyuctovaniaList.Delete(2);
    TBillingSession edit(model, {4, QStringLiteral("20.1.2011")});
    const TPripravaVysledok prepared = edit.prepare(-1);
    EXPECT_TRUE(edit.doplneneVyuct());
    EXPECT_TRUE(prepared.log.contains(QStringLiteral("--- Doplnené prázdne vyúčtovanie pre: Horváth")));
    const std::vector<Predpis*> billings = edit.wizardBillings();
    ASSERT_EQ(billings.size(), 3u);
    ASSERT_NE(billings[2], nullptr);
    const Predpis& added = *billings[2];
    EXPECT_EQ(added.pocetMes, 18);
    EXPECT_EQ(itemOf(added, QStringLiteral("Teplá voda")).quantity(), 18.0);
    EXPECT_EQ(itemOf(added, QStringLiteral("Kúrenie")).quantity(), 50.0);
    // The owner it was copied from keeps his own.
    EXPECT_EQ(itemOf(*billings[0], QStringLiteral("Teplá voda")).quantity(), 24.0);
    EXPECT_EQ(itemOf(*billings[0], QStringLiteral("Kúrenie")).quantity(), -50.0);
}

// A house cost that reaches no flat is told in the run's log, with what the
// flats were billed and what is left; costs spread in full are not.
TEST_F(Wizard, RunTellsTheHouseCostsTheFlatsMiss)
{
    for (const auto& p : model.PredpisyList)
        p->skupiny.front().AddPolozka(item(QStringLiteral("Výťah"), 9, 6, 1.0));
    TBillingSession session(model, newBilling());
    session.prepare(0);
    ASSERT_NO_FATAL_FAILURE(fillSteps(session));
    // Nobody's card has the lift.
    ASSERT_NO_FATAL_FAILURE(setSessionHouseCost(session, QStringLiteral("Výťah"), 600.0, 54.0));
    const TBehVysledok result = session.run({});
    const QString euro = model.ypx.getMenaText();
    const auto money = [&euro](double value) { return numfmt::formatFloat(QStringLiteral("##0.00"), value) + ' ' + euro; };
    QStringList told;
    for (const QString& line : result.log)
        if (line.startsWith(QStringLiteral(">> [Info! - ")))
            told << line;
    EXPECT_EQ(told, QStringList{QStringLiteral(">> [Info! - Výťah] Náklady domu ") + money(600.0)
                                + QStringLiteral(", bytom rozúčtované ") + money(0.0)
                                + QStringLiteral(": nerozúčtovaných zostáva ") + money(600.0) + '.'});
}

} // namespace wizardfixture
