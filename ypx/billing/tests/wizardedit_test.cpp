// A stored billing edited through the wizard as the administrator edits it,
// on the example association (its billing of 25 January 2027, thirteen
// owners): a house cost corrected in step 5 by typing and "Dokončiť" with
// the billing type the wizard offers computes every owner again, exactly as
// a new billing with the same inputs does; the type "only the selected
// owner" computes that one alone; the billings of another day stay as they
// were. Run on a Slovak desktop and on one in the C locale.
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/vspdomu.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "mesgo/mesgo.h"
#include "mesgo/scripteddialogs.h"
#include "folo/tfolo.h"
#include "oplex/oplex.h"
#include "printout/billingstatement.h"
#include "printout/printframe.h"
#include "testsupport/fixtures/fakemainform.h"
#include "testsupport/fixtures/storedfile.h"
#include "testsupport/printout/pdftext.h"
#include "testsupport/widgets/celltyping.h"
#include "testsupport/widgets/desktoplocale.h"
#include "ypx/billing/billingsession.h"
#include "ypx/billing/formsprievodca.h"
#include "ypx/billing/frlastconst.h"
#include "ypx/billing/frminulvyuct.h"
#include "ypx/billing/frspotrebacelkom.h"
#include "ypx/billing/frsppenale.h"
#include "ypx/billing/frvyuctpoznamka.h"
#include "ypx/billing/frvypocet.h"
#include "ypx/billing/frvyuctstart.h"
#include "ypx/billing/houseoverviewcalc.h"
#include "ypx/billing/owneramountgrid.h"
#include "ypx/billing/ownergrid.h"
#include "ypx/owners/ownerchange.h"
#include "ypx/shell/ownerdelete.h"

#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

const QString kEdited = QStringLiteral("25.1.2027");

double day(int y, int m, int d) { return tdate::encode(y, m, d); }

// The example association as the program reads it, from a copy of its own.
void readExample(YpxModel& model)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("pod-hajom.ypx"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(YPX_EXAMPLE_FILE), copy));
    fixtures::readStoredFile(model, copy);
    ASSERT_GT(model.NajomniciList.Count(), 2);
    ASSERT_EQ(model.NajomniciList.Count(), int(billingOfEachOwner(day(2027, 1, 25), &model.NajomniciList,
                                                                  &model.VyuctovaniaList).size()));
}

// What one owner's billing comes to.
struct Figures {
    double naklady = 0.0;
    double zalohy = 0.0;
    double zostatok = 0.0;
    std::vector<double> polozky;  // each item's cost, in order

    bool operator==(const Figures&) const = default;
};

Figures figuresOf(const Predpis& billing)
{
    Figures f{billing.naklady, billing.celkom, billing.zostatok, {}};
    for (const Group& g : billing.skupiny)
        for (const PolozkaPredpisu& p : g.polozky)
            f.polozky.push_back(p.naklady);
    return f;
}

// Each owner's billing of the key, in the owners' order.
std::vector<Figures> billingsOf(const YpxModel& model, double key)
{
    std::vector<Figures> out;
    for (int index : billingOfEachOwner(key, &model.NajomniciList, &model.VyuctovaniaList)) {
        EXPECT_GE(index, 0);
        out.push_back(index < 0 ? Figures{} : figuresOf(*model.VyuctovaniaList.Items(index)));
    }
    return out;
}

void setHouseItemCost(TPredpis& house, const QString& item, double cost)
{
    for (Group& g : house.skupiny)
        for (PolozkaPredpisu& p : g.polozky)
            if (p.nazov == item)
                p.suma = cost;
}

// The owner's billing statement of the day, as its PDF reads.
void readStatement(const YpxModel& model, int owner, double date, QString& text)
{
    TFolo footer;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("vyuctovanie.pdf"));
    const TStatementData printed{model, &footer, NPrintSetup{false}};
    ASSERT_TRUE(printframe::printToPdf(file,
                                       [&](TPrintJob& job) { drawBillingStatements(job, owner, owner + 1, date, printed); }));
    const pdftext::Document pdf = pdftext::read(file);
    ASSERT_TRUE(pdf.loaded);
    text = pdf.pages.join(QLatin1Char('\n'));
}

// The line of the statement's house table ("ÚDAJE ZA CELÝ DOM") that names
// the item; empty when none does.
QString houseTableLine(const QString& text, const QString& item)
{
    const int houseTable = text.indexOf(QStringLiteral("ÚDAJE ZA CELÝ DOM"));
    const int row = houseTable < 0 ? -1 : text.indexOf(item, houseTable);
    return row < 0 ? QString() : text.mid(row, text.indexOf(QLatin1Char('\n'), row) - row);
}

// What the wizard's pages hold when "Dokončiť" is pressed.
struct PageInputs {
    std::vector<TVyuctVstupBytu> byty;
    QStringList poznamka;
};

// A new billing of the same owners made from their prescriptions, as the
// wizard prepares one, given what the edited billing was computed from: each
// owner's person-months and items (the consumptions, the heat links, the
// extraordinary items), the house totals of the edited day with the
// corrected cost, the period, and the cells of the fee and previous-year
// pages. The figures each owner's billing comes to, in `figures`.
void freshBilling(const QString& item, double cost, const PageInputs& pages, std::vector<Figures>& figures)
{
    YpxModel model;
    ASSERT_NO_FATAL_FAILURE(readExample(model));
    const double edited = day(2027, 1, 25);
    const std::vector<int> stored = billingOfEachOwner(edited, &model.NajomniciList, &model.VyuctovaniaList);
    TBillingSession session(model, {1, QString()});
    session.datumOd = day(2026, 1, 1);
    session.datumDo = day(2026, 12, 31);
    session.prepare(-1);
    const std::vector<Predpis*> fresh = session.wizardBillings();
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        const Predpis& from = *model.VyuctovaniaList.Items(stored[i]);
        EXPECT_NE(fresh[i], nullptr);
        if (!fresh[i])
            continue;
        fresh[i]->pocetMes = from.pocetMes;
        fresh[i]->odpocet = from.odpocet;
        fresh[i]->skupiny = from.skupiny;
        fresh[i]->skupinyPocet = from.skupinyPocet;
    }
    session.house().Clear();
    for (const Group& g : model.SpDomuList.Items(RetSpDomuIndex(edited, &model.SpDomuList))->skupiny)
        session.house().AddFullGroup(Group(g));
    setHouseItemCost(session.house(), item, cost);
    TBehVolby all;
    all.byty = pages.byty;
    all.poznamka = pages.poznamka;
    const TBehVysledok result = session.run(all);
    EXPECT_FALSE(result.odmietnuty);
    figures = billingsOf(model, result.datum);
}

class WizardEdit : public fixtures::DesktopLocaleTest {
protected:
    WizardEdit() : main(model), wizard(main) { wizard.resize(1024, 768); }

    void SetUp() override
    {
        DesktopLocaleTest::SetUp();
        ypxclock::setFixed(QDateTime(QDate(2027, 2, 1), QTime(9, 0)));
        ASSERT_NO_FATAL_FAILURE(readExample(model));
        main.fillOwnerList();
        before = billingsOf(model, day(2027, 1, 25));
    }
    void TearDown() override
    {
        ypxclock::reset();
        DesktopLocaleTest::TearDown();
    }

    QPushButton* button(const char* name) { return wizard.findChild<QPushButton*>(QString::fromLatin1(name)); }
    void next() { QTest::mouseClick(button("ButtonOK"), Qt::LeftButton); }
    void open(int operation, const QString& date = QString())
    {
        wizard.start({operation, date});
        wizard.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard));
        if (wizard.testPending())
            wizard.TestPrTimer();
        ASSERT_TRUE(button("ButtonOK")->isEnabled());
    }
    QStringList offered() const { return wizard.startPage()->types(); }
    QRadioButton* type(int entry)
    {
        return wizard.findChild<QRadioButton*>(QStringLiteral("GTypVyuct%1").arg(entry));
    }
    // A click on the type's round button.
    void choose(int entry)
    {
        QRadioButton* radio = type(entry);
        ASSERT_NE(radio, nullptr);
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(radio->height() / 2, radio->height() / 2));
        EXPECT_TRUE(radio->isChecked());
    }

    // Step 5: the house's heat cost typed over, key by key, as the
    // desktop writes a decimal number.
    void typeHeatCost(const QString& cost)
    {
        while (wizard.iKrok() < 5)
            next();
        QTableWidget* totals = wizard.houseTotalsPage()->grid();
        int row = -1;
        for (int r = 0; r < totals->rowCount(); ++r)
            if (totals->item(r, 1) && totals->item(r, 1)->text() == QStringLiteral("Teplo"))
                row = r;
        ASSERT_GE(row, 0);
        ASSERT_TRUE(fixtures::typeInCell(totals, row, 2, cost));
    }
    // Steps 6 to 8 as they are, then "Dokončiť"; what the pages held.
    PageInputs finish()
    {
        while (wizard.iKrok() < 8)
            next();
        EXPECT_EQ(button("ButtonOK")->text(), QStringLiteral("Dokončiť"));
        PageInputs pages;
        for (int r = 0; r < model.NajomniciList.Count(); ++r)
            pages.byty.push_back({wizard.feesPage()->grid()->cell(r, 4), wizard.previousYearPage()->grid()->cell(r, 3),
                                  wizard.previousYearPage()->grid()->cell(r, 4)});
        pages.poznamka = wizard.notePage()->lines();
        next();
        // A run that logged lines waits on "Zobraziť"; what it logged is kept.
        shownLog.clear();
        if (wizard.isVisible() && button("ButtonOK")->text() == QStringLiteral("Zobraziť")) {
            shownLog = wizard.computePage()->log()->toPlainText();
            next();
        }
        return pages;
    }
    QString decimal(const QString& whole, const QString& cents) const
    {
        return whole + QLocale().decimalPoint() + cents;
    }

    YpxModel model;
    fixtures::FakeMainForm main;
    TFormSprievodca wizard;
    std::vector<Figures> before;
    QString shownLog;
};

} // namespace

TEST_P(WizardEdit, TheOfferedTypeComputesEveryOwnerAsANewBillingDoes)
{
    // The billings of another day: a copy of the edited ones, dated a day
    // earlier, with their house record.
    const double other = day(2027, 1, 24);
    const int stored = model.VyuctovaniaList.Count();
    for (int i = 0; i < stored; ++i) {
        auto copy = std::make_unique<Predpis>(*model.VyuctovaniaList.Items(i));
        copy->datum = other;
        model.VyuctovaniaList.Add(std::move(copy));
    }
    auto house = std::make_unique<VSpDomu>(*model.SpDomuList.Items(0));
    house->datum = other;
    model.SpDomuList.Add(std::move(house));
    const std::vector<Figures> otherBefore = billingsOf(model, other);

    mesgo::ScriptedDialogs dialogs;
    ASSERT_EQ(main.selectedOwner(), -1);
    ASSERT_NO_FATAL_FAILURE(open(4, kEdited));
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Editácia údajov do vyúčtovania"));

    // Leaving step 1 the billings are opened under "Otváram vyúčtovanie ...".
    auto* step2 = wizard.findChild<QLabel*>(QStringLiteral("LKrok2"));
    QStringList painted;
    struct PaintWatch : QObject {
        QStringList& painted;
        PaintWatch(QStringList& p) : painted(p) {}
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                painted << static_cast<QLabel*>(o)->text();
            return false;
        }
    } watch(painted);
    step2->installEventFilter(&watch);
    next();
    step2->removeEventFilter(&watch);
    EXPECT_TRUE(painted.contains(QStringLiteral("Otváram vyúčtovanie ..."))) << painted.join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(step2->text(), QStringLiteral("2. Výber typu vyúčtovania"));

    // No new billing was prepared since the program started: the form's
    // two types, the first chosen.
    ASSERT_EQ(wizard.iKrok(), 2);
    EXPECT_EQ(offered(), TFrVyuctStart::formTypes());
    EXPECT_EQ(offered(), (QStringList{QStringLiteral("Skupinové vyúčtovanie"), QStringLiteral("Len pre vybratého nájomníka")}));
    ASSERT_NE(type(0), nullptr);
    EXPECT_TRUE(type(0)->isVisible());
    EXPECT_TRUE(type(0)->isChecked());

    ASSERT_NO_FATAL_FAILURE(typeHeatCost(decimal(QStringLiteral("8000"), QStringLiteral("50"))));
    const PageInputs pages = finish();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_TRUE(dialogs.shown().empty());

    // Every owner as a new billing computes him, and the heat's share
    // changed the costs of more than one.
    const std::vector<Figures> after = billingsOf(model, day(2027, 1, 25));
    std::vector<Figures> fresh;
    ASSERT_NO_FATAL_FAILURE(freshBilling(QStringLiteral("Teplo"), 8000.5, pages, fresh));
    ASSERT_EQ(after.size(), fresh.size());
    int changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(model.NajomniciList.Items(int(i))->priezvisko.toStdString());
        EXPECT_NEAR(after[i].naklady, fresh[i].naklady, 0.005);
        EXPECT_NEAR(after[i].zalohy, fresh[i].zalohy, 0.005);
        EXPECT_NEAR(after[i].zostatok, fresh[i].zostatok, 0.005);
        ASSERT_EQ(after[i].polozky.size(), fresh[i].polozky.size());
        for (std::size_t k = 0; k < after[i].polozky.size(); ++k)
            EXPECT_NEAR(after[i].polozky[k], fresh[i].polozky[k], 0.005) << k;
        changed += after[i].naklady != before[i].naklady ? 1 : 0;
    }
    EXPECT_GT(changed, 1);
    EXPECT_EQ(billingsOf(model, other), otherBefore);
    const VSpDomu& edited = *model.SpDomuList.Items(RetSpDomuIndex(day(2027, 1, 25), &model.SpDomuList));
    bool found = false;
    for (const Group& g : edited.skupiny)
        for (const PolozkaPredpisu& p : g.polozky)
            if (p.nazov == QStringLiteral("Teplo")) {
                EXPECT_DOUBLE_EQ(p.suma, 8000.5);
                found = true;
            }
    EXPECT_TRUE(found);
}

// A prescription changed after the billing was made: an item taken out of
// the first owner's prescriptions leaves his billing when the billings are
// edited, and its cost with it; the second owner, whose prescriptions keep
// the item, keeps it in his billing.
TEST_P(WizardEdit, AnItemTakenOutOfAPrescriptionLeavesTheEditedBilling)
{
    const double edited = day(2027, 1, 25);
    // Each item of an owner's billing, but the extraordinary ones, and its cost.
    const auto itemsOf = [&](int owner) {
        QMap<QString, double> items;
        const int index = billingOfEachOwner(edited, &model.NajomniciList, &model.VyuctovaniaList).at(std::size_t(owner));
        EXPECT_GE(index, 0);
        if (index < 0)
            return items;
        for (const Group& g : model.VyuctovaniaList.Items(index)->skupiny)
            if (g.nazov != QStringLiteral("Mimoriadne položky"))
                for (const PolozkaPredpisu& p : g.polozky)
                    items[p.nazov] += p.naklady;
        return items;
    };
    const Najomnik& first = *model.NajomniciList.Items(0);
    const auto ofFirst = [&first](const Predpis& p) { return p.id == first.id && p.idPor == first.idPor; };
    // An item of the first owner's prescriptions that costs him something
    // and that the second owner's billing holds too.
    const QMap<QString, double> firstBefore = itemsOf(0), secondBefore = itemsOf(1);
    QString item;
    for (const auto& p : model.PredpisyList)
        if (ofFirst(*p))
            for (const Group& g : p->skupiny)
                for (const PolozkaPredpisu& i : g.polozky)
                    if (item.isEmpty() && firstBefore.value(i.nazov) > 1.0 && secondBefore.contains(i.nazov))
                        item = i.nazov;
    ASSERT_FALSE(item.isEmpty());
    for (const auto& p : model.PredpisyList)
        if (ofFirst(*p))
            for (Group& g : p->skupiny)
                for (int k = int(g.polozky.size()) - 1; k >= 0; --k)
                    if (g.polozky[std::size_t(k)].nazov == item)
                        g.DelPolozka(k);

    mesgo::ScriptedDialogs dialogs;
    ASSERT_NO_FATAL_FAILURE(open(4, kEdited));
    next();
    finish();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_TRUE(dialogs.shown().empty());

    EXPECT_FALSE(itemsOf(0).contains(item)) << item.toStdString();
    EXPECT_TRUE(itemsOf(1).contains(item)) << item.toStdString();
    const std::vector<Figures> after = billingsOf(model, edited);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_LT(after[0].naklady, before[0].naklady - 1.0);
}

TEST_P(WizardEdit, OnlyTheSelectedOwnerWhenThatTypeIsChosen)
{
    // Without an owner selected the type is refused, with nothing changed.
    {
        mesgo::ScriptedDialogs dialogs;
        ASSERT_NO_FATAL_FAILURE(open(4, kEdited));
        next();
        ASSERT_NO_FATAL_FAILURE(choose(1));
        ASSERT_NO_FATAL_FAILURE(typeHeatCost(QStringLiteral("9000")));
        while (wizard.iKrok() < 8)
            next();
        next();
        ASSERT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(dialogs.shown()[0].caption, QStringLiteral("Chyba!"));
        EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Nie je vybratý vlastník")));
        EXPECT_TRUE(wizard.isVisible());
        EXPECT_EQ(wizard.iKrok(), 8);
        QTest::mouseClick(button("ButtonStorno"), Qt::LeftButton);
        EXPECT_EQ(billingsOf(model, day(2027, 1, 25)), before);
    }
    const int selected = 2;
    main.selectOwner(selected);
    mesgo::ScriptedDialogs dialogs;
    ASSERT_NO_FATAL_FAILURE(open(4, kEdited));
    next();
    // Each showing chooses the first type again.
    EXPECT_TRUE(type(0)->isChecked());
    ASSERT_NO_FATAL_FAILURE(choose(1));
    ASSERT_NO_FATAL_FAILURE(typeHeatCost(decimal(QStringLiteral("9000"), QStringLiteral("25"))));
    finish();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_TRUE(dialogs.shown().empty());
    const std::vector<Figures> after = billingsOf(model, day(2027, 1, 25));
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(model.NajomniciList.Items(int(i))->priezvisko.toStdString());
        if (int(i) == selected)
            EXPECT_GT(after[i].naklady, before[i].naklady + 1.0);
        else
            EXPECT_EQ(after[i], before[i]);
    }
}

TEST_P(WizardEdit, AfterANewBillingWasPreparedAnEditOffersItsTypes)
{
    mesgo::ScriptedDialogs dialogs;
    // A new billing prepared with Kováčová selected, then left.
    main.selectOwner(1);
    ASSERT_NO_FATAL_FAILURE(open(1));
    next();
    const QStringList prepared{QStringLiteral("Všetky vyúčtovania"),
                               QStringLiteral("Len pre: ") + model.NajomniciList.Items(1)->priezvisko};
    EXPECT_EQ(offered(), prepared);
    ASSERT_NO_FATAL_FAILURE(choose(1));
    QTest::mouseClick(button("ButtonStorno"), Qt::LeftButton);
    ASSERT_FALSE(wizard.isVisible());

    // The edit offers what that preparation offered, the first chosen.
    main.selectOwner(-1);
    ASSERT_NO_FATAL_FAILURE(open(4, kEdited));
    next();
    EXPECT_EQ(offered(), prepared);
    EXPECT_TRUE(type(0)->isChecked());
    QTest::mouseClick(button("ButtonStorno"), Qt::LeftButton);

    // A new billing prepared with no owner selected offers no type, and
    // leaves an edit the types it had rather than nothing to choose.
    ASSERT_NO_FATAL_FAILURE(open(1));
    next();
    EXPECT_TRUE(offered().isEmpty());
    QTest::mouseClick(button("ButtonStorno"), Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(open(4, kEdited));
    next();
    EXPECT_EQ(offered(), prepared);
    EXPECT_TRUE(type(0)->isChecked());
    QTest::mouseClick(button("ButtonStorno"), Qt::LeftButton);
    EXPECT_EQ(billingsOf(model, day(2027, 1, 25)), before);
}

// Step 3 of an edit: Horváth's person-months typed from 12 to 24. Step 5
// shows the house's 346 person-months for that water at once. His
// lines of the water billed per person-month bill 24 at the unit price the
// house's costs over the 346 person-months the flats are billed for give
// (hot water 1336,00 / 346 = 3,861; 24 x 3,861 = 92,66), the house record the
// statements print holds 346, and every item but the two whose costs the log
// names as not distributed adds up over the flats to the house's cost.
TEST_P(WizardEdit, PersonMonthsTypedInStepThreeReachHisLinesAndTheHouse)
{
    const double edited = day(2027, 1, 25);
    const int horvath = 2;
    ASSERT_EQ(model.NajomniciList.Items(horvath)->priezvisko, QStringLiteral("Horváth"));
    mesgo::ScriptedDialogs dialogs;
    ASSERT_NO_FATAL_FAILURE(open(4, kEdited));
    next();
    next();
    ASSERT_EQ(wizard.iKrok(), 3);
    TOwnerGrid* grid = wizard.personMonthsPage()->grid();
    ASSERT_EQ(grid->item(horvath, 2)->text(), QStringLiteral("12"));
    ASSERT_TRUE(fixtures::typeInCell(grid, horvath, 2, QStringLiteral("24")));
    EXPECT_EQ(wizard.findChild<QLabel*>(QStringLiteral("LOsmDom"))->text(), QStringLiteral("346"));

    // Step 5 shows the house's consumption of the water billed per
    // person-month as the 346 the flats are billed for now, not the 334
    // stored with the billing; every group clicked in turn.
    while (wizard.iKrok() < 5)
        next();
    TFrSpotrebaCelkom* totals = wizard.houseTotalsPage();
    QListWidget* groups = totals->groups();
    QStringList water;
    for (int g = 0; g < groups->count(); ++g) {
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, Qt::NoModifier,
                          groups->visualItemRect(groups->item(g)).center());
        ASSERT_EQ(groups->currentRow(), g);
        const QTableWidget* cells = totals->grid();
        for (int r = 0; r < cells->rowCount(); ++r) {
            const QString name = cells->item(r, 1) ? cells->item(r, 1)->text() : QString();
            if (name == QStringLiteral("Teplá voda") || name == QStringLiteral("Studená voda"))
                water << name + QLatin1Char(' ') + cells->item(r, 3)->text();
        }
    }
    water.sort();
    EXPECT_EQ(water.join(QStringLiteral(", ")).toStdString(), "Studená voda 346, Teplá voda 346");

    finish();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_TRUE(dialogs.shown().empty());
    const QString log = shownLog;
    // The run found the figure the step showed: nothing to replace.
    EXPECT_FALSE(log.contains(QStringLiteral("nahradená osobomesiacmi"))) << log.toStdString();

    const std::vector<int> billings = billingOfEachOwner(edited, &model.NajomniciList, &model.VyuctovaniaList);
    ASSERT_EQ(billings.size(), 13u);
    const Predpis& his = *model.VyuctovaniaList.Items(billings[std::size_t(horvath)]);
    EXPECT_EQ(his.pocetMes, 24);
    QMap<QString, double> flats;
    for (int index : billings)
        for (const Group& g : model.VyuctovaniaList.Items(index)->skupiny)
            for (const PolozkaPredpisu& p : g.polozky)
                flats[p.nazov] += numfmt::roundByFormat(p.cost(), QStringLiteral("0.00"));
    for (const Group& g : his.skupiny)
        for (const PolozkaPredpisu& p : g.polozky)
            if (p.typ == 3 || p.typ == 4) {
                SCOPED_TRACE(p.nazov.toStdString());
                EXPECT_EQ(p.quantity(), 24.0);
                EXPECT_DOUBLE_EQ(p.cost(), numfmt::roundByFormat(24.0 * p.unitPrice(), QStringLiteral("0.00")));
            }
    const PolozkaPredpisu* hot = nullptr;
    for (const Group& g : his.skupiny)
        for (const PolozkaPredpisu& p : g.polozky)
            if (p.nazov == QStringLiteral("Teplá voda"))
                hot = &p;
    ASSERT_NE(hot, nullptr);
    EXPECT_DOUBLE_EQ(hot->unitPrice(), 3.861);
    EXPECT_DOUBLE_EQ(hot->cost(), 92.66);

    const VSpDomu& house = *model.SpDomuList.Items(RetSpDomuIndex(edited, &model.SpDomuList));
    int items = 0;
    for (const Group& g : house.skupiny)
        for (const PolozkaPredpisu& p : g.polozky) {
            SCOPED_TRACE(p.nazov.toStdString());
            ++items;
            if (p.typ == 3 || p.typ == 4) {
                EXPECT_EQ(p.houseConsumption(), 346.0);
            }
            const bool told = log.contains(QStringLiteral(">> [Info! - ") + p.nazov + QStringLiteral("] Náklady domu"));
            if (p.nazov == QStringLiteral("Teplo") || p.nazov == QStringLiteral("Výťah"))
                EXPECT_TRUE(told) << log.toStdString();
            else {
                EXPECT_FALSE(told) << log.toStdString();
                EXPECT_NEAR(flats.value(p.nazov), p.houseCost(), 0.0005 * 346 + 0.005 * 13);
            }
        }
    EXPECT_EQ(items, 4);

    // The house overview, on screen and on paper, shows for each water item
    // the flats' 346 person-months and the unit price they were billed at;
    // the lift no flat has, none.
    TPredpis overview;
    CalcStatDomu(edited, model, overview);
    int rows = 0;
    for (const Group& g : overview.skupiny)
        for (const PolozkaPredpisu& p : g.polozky) {
            SCOPED_TRACE(p.nazov.toStdString());
            if (p.typ == 3 || p.typ == 4) {
                ++rows;
                EXPECT_EQ(p.quantity(), 346.0);
                EXPECT_DOUBLE_EQ(p.unitPrice(), p.typ == 4 ? 3.861 : 2.413);
                EXPECT_NEAR(p.cost(), p.typ == 4 ? 1336.0 : 835.0, 0.0005 * 346 + 0.005 * 13);
            } else if (p.typ == 9) {
                ++rows;
                EXPECT_EQ(p.quantity(), 0.0);
                EXPECT_EQ(p.cost(), 0.0);
            }
        }
    EXPECT_EQ(rows, 3);

    // His statement's house table prints the 346 person-months and his lines
    // the 24 at 3,861.
    QString text;
    ASSERT_NO_FATAL_FAILURE(readStatement(model, horvath, edited, text));
    const int houseTable = text.indexOf(QStringLiteral("ÚDAJE ZA CELÝ DOM"));
    ASSERT_GE(houseTable, 0);
    for (const QString& water : {QStringLiteral("Teplá voda"), QStringLiteral("Studená voda")}) {
        const QString line = houseTableLine(text, water);
        EXPECT_TRUE(line.contains(numfmt::formatFloat(QStringLiteral("##0.00"), 346.0))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("334"))) << line.toStdString();
    }
    EXPECT_TRUE(text.left(houseTable).contains(numfmt::formatFloat(QStringLiteral("0.000"), 3.861))) << text.toStdString();
    EXPECT_TRUE(text.left(houseTable).contains(numfmt::formatFloat(QStringLiteral("##0.00"), 92.66))) << text.toStdString();
}

namespace {

// The owner of that surname in the example, -1 when none.
int ownerNamed(const YpxModel& model, const QString& surname)
{
    for (int i = 0; i < model.NajomniciList.Count(); ++i)
        if (model.NajomniciList.Items(i)->priezvisko == surname)
            return i;
    return -1;
}

// The owner's billing of the day.
const Predpis* billingOfOwnerOn(const YpxModel& model, int owner, double date)
{
    const std::vector<int> billings = billingOfEachOwner(date, &model.NajomniciList, &model.VyuctovaniaList);
    return owner >= 0 && owner < int(billings.size()) && billings[std::size_t(owner)] >= 0
               ? model.VyuctovaniaList.Items(billings[std::size_t(owner)])
               : nullptr;
}

const PolozkaPredpisu* itemNamed(const Predpis& billing, const QString& name)
{
    for (const Group& g : billing.skupiny)
        for (const PolozkaPredpisu& p : g.polozky)
            if (p.nazov == name)
                return &p;
    return nullptr;
}

// The house's consumption of the item as step 5 shows it, the group of the
// item clicked first.
QString shownHouseConsumption(TFrSpotrebaCelkom* totals, const QString& name)
{
    QListWidget* groups = totals->groups();
    for (int g = 0; g < groups->count(); ++g) {
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, Qt::NoModifier,
                          groups->visualItemRect(groups->item(g)).center());
        const QTableWidget* cells = totals->grid();
        for (int r = 0; r < cells->rowCount(); ++r)
            if (cells->item(r, 1) && cells->item(r, 1)->text() == name)
                return cells->item(r, 3)->text();
    }
    return QString();
}

} // namespace

// Kollár hands his flat to Prvý on 31 March 2026 (Kollár 3 persons,
// Prvý 2), after the billing of 25 January 2027 was made; then the billing
// is edited. Each of the two is billed for his own months, as a new billing
// would bill them, and the house's person-months follow the flats'.
// By hand: Kollár January to March, 3 x 3 = 9 person-months (the billing
// held his whole year's 36); Prvý April to December, 2 x 9 = 18. The house
// 334 - 36 + 9 + 18 = 325 person-months. Hot water 1 336,00 / 325 = 4,111
// and cold water 835,00 / 325 = 2,569 a person-month: Kollár 9 x 4,111 =
// 37,00 and 9 x 2,569 = 23,12 (60,12); Prvý 18 x 4,111 = 74,00 and 18 x
// 2,569 = 46,24 (120,24). Heat 7 560,00 over 1 260 units is 6,00 a unit; the
// flat's 75 units are 450,00 a year: Kollár 3/12 of it, 112,50, Prvý 9/12,
// 337,50.
TEST_P(WizardEdit, AChangeOfOwnerBillsEachOwnerForHisOwnMonths)
{
    const double edited = day(2027, 1, 25);
    const int kollar = ownerNamed(model, QStringLiteral("Kollár"));
    ASSERT_GE(kollar, 0);
    ASSERT_EQ(billingOfOwnerOn(model, kollar, edited)->pocetMes, 36);
    OwnerChange change;
    change.outgoing = kollar;
    change.datumZmeny = day(2026, 3, 31);
    change.meno = QStringLiteral("Pavol");
    change.priezvisko = QStringLiteral("Prvý");
    change.pocetOsob = 2;
    change.copyPredpis = true;
    const int prvy = zmenaVlastnika(model, change);
    ASSERT_GE(prvy, 0);
    main.fillOwnerList();

    mesgo::ScriptedDialogs dialogs;
    ASSERT_NO_FATAL_FAILURE(open(4, kEdited));
    next();
    // The start page tells, before anything is computed, whose months were
    // counted anew and whose billing was added, with the figures.
    const QStringList info =
        wizard.startPage()->findChild<QTextEdit*>(QStringLiteral("ErrMsgBox"))->toPlainText().split(QLatin1Char('\n'));
    EXPECT_TRUE(info.contains(QStringLiteral("--- Zmenené obdobie vlastníka: Kollár (1.1.2026 - 31.3.2026)")))
        << info.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("----- Nastavené osobomesiace: 9 (predtým 36)")))
        << info.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("--- Doplnené prázdne vyúčtovanie pre: Prvý")))
        << info.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("----- Nastavené osobomesiace: 18")))
        << info.join(QLatin1Char('\n')).toStdString();

    next();
    ASSERT_EQ(wizard.iKrok(), 3);
    TOwnerGrid* months = wizard.personMonthsPage()->grid();
    EXPECT_EQ(months->item(kollar, 2)->text(), QStringLiteral("9"));
    EXPECT_EQ(months->item(prvy, 2)->text(), QStringLiteral("18"));
    EXPECT_EQ(wizard.findChild<QLabel*>(QStringLiteral("LOsmDom"))->text(), QStringLiteral("325"));

    while (wizard.iKrok() < 5)
        next();
    TFrSpotrebaCelkom* totals = wizard.houseTotalsPage();
    EXPECT_EQ(shownHouseConsumption(totals, QStringLiteral("Teplá voda")), QStringLiteral("325"));
    EXPECT_EQ(shownHouseConsumption(totals, QStringLiteral("Studená voda")), QStringLiteral("325"));
    // The step says what it replaced.
    EXPECT_TRUE(totals->waterNotes()->isVisible());
    EXPECT_TRUE(totals->waterNotes()->text().contains(
        QStringLiteral(">> [Info! - Teplá voda] Spotreba domu 334 osm nahradená osobomesiacmi bytov: 325 osm.")))
        << totals->waterNotes()->text().toStdString();

    finish();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_TRUE(dialogs.shown().empty());

    struct Expected {
        int owner;
        const char* name;
        int personMonths;
        double hot, cold, heat;
    } const expected[] = {{kollar, "Kollár", 9, 37.00, 23.12, 112.50}, {prvy, "Prvý", 18, 74.00, 46.24, 337.50}};
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const Predpis* billing = billingOfOwnerOn(model, e.owner, edited);
        ASSERT_NE(billing, nullptr);
        EXPECT_EQ(billing->pocetMes, e.personMonths);
        const PolozkaPredpisu* hot = itemNamed(*billing, QStringLiteral("Teplá voda"));
        const PolozkaPredpisu* cold = itemNamed(*billing, QStringLiteral("Studená voda"));
        const PolozkaPredpisu* heat = itemNamed(*billing, QStringLiteral("Teplo"));
        ASSERT_TRUE(hot && cold && heat);
        EXPECT_EQ(hot->quantity(), double(e.personMonths));
        EXPECT_DOUBLE_EQ(hot->unitPrice(), 4.111);
        EXPECT_DOUBLE_EQ(hot->cost(), e.hot);
        EXPECT_EQ(cold->quantity(), double(e.personMonths));
        EXPECT_DOUBLE_EQ(cold->unitPrice(), 2.569);
        EXPECT_DOUBLE_EQ(cold->cost(), e.cold);
        EXPECT_DOUBLE_EQ(heat->cost(), e.heat);
    }
    // The house record the statements print holds the 325 the prices divide.
    const VSpDomu& house = *model.SpDomuList.Items(RetSpDomuIndex(edited, &model.SpDomuList));
    for (const Group& g : house.skupiny)
        for (const PolozkaPredpisu& p : g.polozky)
            if (p.typ == 3 || p.typ == 4) {
                EXPECT_EQ(p.houseConsumption(), 325.0) << p.nazov.toStdString();
            }
    // Kollár's statement: his 9 person-months at 4,111, and the house's 325
    // in its house table.
    QString text;
    ASSERT_NO_FATAL_FAILURE(readStatement(model, kollar, edited, text));
    const int houseTable = text.indexOf(QStringLiteral("ÚDAJE ZA CELÝ DOM"));
    ASSERT_GE(houseTable, 0);
    EXPECT_TRUE(text.left(houseTable).contains(numfmt::formatFloat(QStringLiteral("0.000"), 4.111))) << text.toStdString();
    EXPECT_TRUE(text.left(houseTable).contains(numfmt::formatFloat(QStringLiteral("##0.00"), 37.0))) << text.toStdString();
    for (const QString& water : {QStringLiteral("Teplá voda"), QStringLiteral("Studená voda")}) {
        const QString line = houseTableLine(text, water);
        EXPECT_TRUE(line.contains(numfmt::formatFloat(QStringLiteral("##0.00"), 325.0))) << line.toStdString();
    }
}

// Horváth, one person all year, is deleted with his billing after the
// billing of 25 January 2027 was made; then the billing is edited. The
// house's 334 person-months typed for the water stay as they were: step 5
// shows them, and tells that the flats now hold 322; every other owner is
// billed at the unit price of the 334, and Horváth's 78,00 are told as not
// distributed instead of being spread over the others.
// By hand: hot water 1 336,00 / 334 = 4,000, cold water 835,00 / 334 =
// 2,500 a person-month; Novák 24 person-months: 96,00 and 60,00; Nagyová 18:
// 72,00 and 45,00. The flats' 322 person-months come to 1 288,00 and
// 805,00: 48,00 and 30,00 are left, 12 x 4,00 + 12 x 2,50 = 78,00.
TEST_P(WizardEdit, AnOwnerDeletedLeavesTheHousePersonMonthsAsTyped)
{
    const double edited = day(2027, 1, 25);
    const int horvath = ownerNamed(model, QStringLiteral("Horváth"));
    ASSERT_GE(horvath, 0);
    ASSERT_EQ(billingOfOwnerOn(model, horvath, edited)->pocetMes, 12);
    ASSERT_TRUE(deleteOwner(model, horvath).removed);
    main.fillOwnerList();

    mesgo::ScriptedDialogs dialogs;
    ASSERT_NO_FATAL_FAILURE(open(4, kEdited));
    while (wizard.iKrok() < 5)
        next();
    TFrSpotrebaCelkom* totals = wizard.houseTotalsPage();
    EXPECT_EQ(shownHouseConsumption(totals, QStringLiteral("Teplá voda")), QStringLiteral("334"));
    EXPECT_EQ(shownHouseConsumption(totals, QStringLiteral("Studená voda")), QStringLiteral("334"));
    EXPECT_TRUE(totals->waterNotes()->isVisible());
    for (const QString& water : {QStringLiteral("Teplá voda"), QStringLiteral("Studená voda")})
        EXPECT_TRUE(totals->waterNotes()->text().contains(
            QStringLiteral(">> [Info! - ") + water
            + QStringLiteral("] Spotreba domu 334 osm sa líši od osobomesiacov bytov: 322 osm. Náklady domu sa "
                             "rozpočítajú na 334 osm.")))
            << totals->waterNotes()->text().toStdString();

    finish();
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_TRUE(dialogs.shown().empty());
    const QString euro = model.ypx.getMenaText();
    const auto money = [&euro](double value) {
        return numfmt::formatFloat(QStringLiteral("##0.00"), value) + QLatin1Char(' ') + euro;
    };
    EXPECT_TRUE(shownLog.contains(QStringLiteral(">> [Info! - Teplá voda] Náklady domu ") + money(1336.0)
                                  + QStringLiteral(", bytom rozúčtované ") + money(1288.0)
                                  + QStringLiteral(": nerozúčtovaných zostáva ") + money(48.0) + QLatin1Char('.')))
        << shownLog.toStdString();
    EXPECT_TRUE(shownLog.contains(QStringLiteral(">> [Info! - Studená voda] Náklady domu ") + money(835.0)
                                  + QStringLiteral(", bytom rozúčtované ") + money(805.0)
                                  + QStringLiteral(": nerozúčtovaných zostáva ") + money(30.0) + QLatin1Char('.')))
        << shownLog.toStdString();

    struct Expected {
        const char* name;
        int personMonths;
        double hot, cold;
    } const expected[] = {{"Novák", 24, 96.00, 60.00}, {"Nagyová", 18, 72.00, 45.00}};
    for (const Expected& e : expected) {
        const QString name = QString::fromUtf8(e.name);
        SCOPED_TRACE(e.name);
        const Predpis* billing = billingOfOwnerOn(model, ownerNamed(model, name), edited);
        ASSERT_NE(billing, nullptr);
        EXPECT_EQ(billing->pocetMes, e.personMonths);
        const PolozkaPredpisu* hot = itemNamed(*billing, QStringLiteral("Teplá voda"));
        const PolozkaPredpisu* cold = itemNamed(*billing, QStringLiteral("Studená voda"));
        ASSERT_TRUE(hot && cold);
        EXPECT_DOUBLE_EQ(hot->unitPrice(), 4.0);
        EXPECT_DOUBLE_EQ(hot->cost(), e.hot);
        EXPECT_DOUBLE_EQ(cold->unitPrice(), 2.5);
        EXPECT_DOUBLE_EQ(cold->cost(), e.cold);
    }
    const VSpDomu& house = *model.SpDomuList.Items(RetSpDomuIndex(edited, &model.SpDomuList));
    for (const Group& g : house.skupiny)
        for (const PolozkaPredpisu& p : g.polozky)
            if (p.typ == 3 || p.typ == 4) {
                EXPECT_EQ(p.houseConsumption(), 334.0) << p.nazov.toStdString();
            }
    // Novák's statement's house table prints the 334 his unit price divides.
    QString text;
    ASSERT_NO_FATAL_FAILURE(readStatement(model, ownerNamed(model, QStringLiteral("Novák")), edited, text));
    for (const QString& water : {QStringLiteral("Teplá voda"), QStringLiteral("Studená voda")}) {
        const QString line = houseTableLine(text, water);
        EXPECT_TRUE(line.contains(numfmt::formatFloat(QStringLiteral("##0.00"), 334.0))) << line.toStdString();
    }
}

// A new billing of the example's first half year counts, for every owner,
// what was paid for January to June; his result, which the year end carries
// and returns, is built from it. By hand for Novák: six payments of 128,12
// for January to June, 768,72.
TEST(HalfYearOfTheExample, PaidIsWhatWasPaidForThePeriodsMonths)
{
    ypxclock::setFixed(QDateTime(QDate(2027, 2, 1), QTime(9, 0)));
    YpxModel model;
    ASSERT_NO_FATAL_FAILURE(readExample(model));
    TBillingSession session(model, {1, QString()});
    session.datumOd = day(2026, 1, 1);
    session.datumDo = day(2026, 6, 30);
    session.prepare(-1);
    const TBehVysledok result = session.run({});
    ypxclock::reset();
    ASSERT_FALSE(result.odmietnuty);
    const std::vector<int> billings = billingOfEachOwner(result.datum, &model.NajomniciList, &model.VyuctovaniaList);
    ASSERT_EQ(billings.size(), 13u);
    for (std::size_t i = 0; i < billings.size(); ++i) {
        const Najomnik& owner = *model.NajomniciList.Items(int(i));
        SCOPED_TRACE(owner.priezvisko.toStdString());
        ASSERT_GE(billings[i], 0);
        const Predpis& b = *model.VyuctovaniaList.Items(billings[i]);
        double paid = 0.0;
        std::array<double, 12> months{};
        for (const PlatbaLine& row : model.PlatbyList.Items(int(i))->platby) {
            const int month = row.mesiac >= 1 && row.mesiac <= 12 ? row.mesiac : tdate::monthOf(row.datum);
            if (IsVyuctText(row.popis, model.plText) || tdate::yearOf(row.datum) != 2026 || month > 6)
                continue;
            paid += row.suma;
            months[std::size_t(month - 1)] += row.suma;
        }
        EXPECT_NEAR(b.zaplatene, paid, 0.005);
        for (int m = 1; m <= 12; ++m)
            EXPECT_NEAR(b.mesiace[std::size_t(m - 1)].a, months[std::size_t(m - 1)], 0.005) << m;
        EXPECT_NEAR(b.zostatok, b.zaplatene - b.naklady + b.zostatokMinuly + b.vyrovnanie - b.odpocet, 0.005);
        if (owner.priezvisko == QStringLiteral("Novák")) {
            EXPECT_NEAR(b.zaplatene, 6 * 128.12, 0.005);
        }
    }
}

YPX_IN_BOTH_LOCALES(WizardEdit);
