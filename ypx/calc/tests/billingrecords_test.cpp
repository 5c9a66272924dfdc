// Creating the billing records of a run and bringing stored billings and the
// house consumption record back into line with the prescriptions.
#include "billingfixture.h"
#include "common/model/vspdomu.h"
#include "ypx/calc/billingadjust.h"
#include "ypx/calc/billingcreate.h"

namespace billingfixture {

namespace {

const QString kZalohy = QStringLiteral("Zálohy");
const QString kFond = QStringLiteral("Fond");
const QString kExtra = QStringLiteral("Mimoriadne položky");

// The price of 10 differs from the -1 of an unpriced item, so a test can tell whether a
// prescription's price was carried into a billing.
PolozkaPredpisu prescribed(const char* name, int typ, int mj, int fs = 1, const char* keyText = "")
{
    PolozkaPredpisu p = item(QString::fromUtf8(name), typ, mj, 10.0, -1, fs);
    p.text = QString::fromUtf8(keyText);
    return p;
}

// The input points into the association's lists, so the association must outlive it; the ypx
// settings are copied, and later changes to the model's do not reach it. With selected left at -1
// every owner is billed, otherwise the one at that index.
TNoveVyuctVstup inputOf(const Association& a, int selected = -1)
{
    TNoveVyuctVstup in;
    in.najomnici = &a.model.NajomniciList;
    in.predpisy = &a.model.PredpisyList;
    in.ypx = a.model.ypx;
    in.datumOd = d(2010, 1, 1);
    in.datumDo = d(2010, 12, 31);
    in.vybratyVlastnik = selected;
    return in;
}

// Order and repeats are kept, so comparing the result checks the places of the items as well as
// their presence.
QStringList namesOf(const Group& g)
{
    QStringList names;
    for (const PolozkaPredpisu& p : g.polozky)
        names << p.nazov;
    return names;
}

QStringList groupNames(const std::vector<Group>& groups)
{
    QStringList names;
    for (const Group& g : groups)
        names << g.nazov;
    return names;
}

} // namespace

// The January and June prescriptions merge into one billing, while the one starting after the
// period adds nothing. Heating appears once although its unit changes from 3 to 8, but water
// appears twice because its fs differs, 1 and then 2.
TEST(NewBillings, PrescriptionsOfTheYearMergedByName)
{
    Association a;
    Najomnik& n = a.owner(1, 3);
    n.meno = QStringLiteral("Ján");
    addPredpis(a.model.PredpisyList, n, d(2010, 1, 1),
               {group(kZalohy, {prescribed("Kúrenie", 5, 3, 1, "plocha"), prescribed("Voda", 3, 4)}),
                group(kFond, {})});
    addPredpis(a.model.PredpisyList, n, d(2010, 6, 1),
               {group(kZalohy, {prescribed("Kúrenie", 5, 8, 1, "iný"), prescribed("Voda", 3, 4, 2),
                                prescribed("Správa", 2, 5)})});
    addPredpis(a.model.PredpisyList, n, d(2011, 1, 1), {group(QStringLiteral("Budúce"), {prescribed("X", 2, 5)})});
    TPredpis house;
    // The 12 does not show up in the billing items, whose kluc is 1; it is the house table's items
    // that receive this argument, as the next test shows with 7.
    const TNoveVyuctVysledok out = newVyuct(house, &a.model.VyuctovaniaList, 12, inputOf(a, 0));

    ASSERT_EQ(a.model.VyuctovaniaList.Count(), 1);
    const Predpis& b = *a.model.VyuctovaniaList.Items(0);
    // A new billing carries -1 as its date.
    EXPECT_EQ(b.datum, -1.0);
    EXPECT_EQ(b.id, n.id);
    EXPECT_EQ(groupNames(b.skupiny), (QStringList{kZalohy, kFond}));
    EXPECT_EQ(namesOf(b.skupiny[0]), (QStringList{"Kúrenie", "Voda", "Voda", "Správa"}));
    // A prescribed group without items is still carried over.
    EXPECT_TRUE(b.skupiny[1].polozky.empty());
    const PolozkaPredpisu& heating = b.skupiny[0].polozky[0];
    // The first prescription met decides the unit and the text; June's 8 and its other text are
    // ignored.
    EXPECT_EQ(heating.mj, 3);
    EXPECT_EQ(heating.text, QStringLiteral("plocha"));
    for (const PolozkaPredpisu& p : b.skupiny[0].polozky) {
        EXPECT_EQ(p.kluc, 1);
        EXPECT_EQ(p.suma, -1.0);
        EXPECT_EQ(p.datum, -1.0);
        EXPECT_EQ(p.zaloha, 0.0);
        EXPECT_EQ(p.naklady, -1.0);
    }
    EXPECT_EQ(b.skupiny[0].polozky[3].idKonst, 2); // its place in the June prescription
    EXPECT_EQ(b.skupiny[0].polozky[2].fs, 2);

    ASSERT_EQ(out.riadky.size(), 1u);
    EXPECT_EQ(out.riadky[0].byt, QStringLiteral("3"));
    EXPECT_EQ(out.riadky[0].menoOsm, QStringLiteral("Vlastník3 Ján"));
    EXPECT_EQ(out.typyVyuctovania, (QStringList{"Všetky vyúčtovania", "Len pre: Vlastník3"}));
    EXPECT_EQ(out.skupiny, (QStringList{kZalohy, kFond}));
    // The two water items give a single entry here, as this list goes by name, and the item of
    // type 2 is left out.
    EXPECT_EQ(out.polozkySpotreby, (QStringList{"Kúrenie", "Voda"}));
}

// Three owners with the same four prescribed items share one house table, so each name appears
// once and not three times. With no owner selected, the list of billing types stays empty.
TEST(NewBillings, HouseItemTable)
{
    Association a;
    for (uint32_t i = 1; i <= 3; ++i) {
        Najomnik& n = a.owner(i, int(i));
        addPredpis(a.model.PredpisyList, n, d(2010, 1, 1),
                   {group(kZalohy, {prescribed("Správa", 2, 5), prescribed("Voda", 3, 4), prescribed("Fond opráv", 6, 5),
                                    prescribed("voda", 2, 10)})});
    }
    // This owner leaves on 31 May: he still gets a billing, which makes three, but is not among
    // the 2 flats counted at the end of the period.
    a.ownerAt(2).odhlasenyK = d(2010, 5, 31);
    TPredpis house;
    const TNoveVyuctVysledok out = newVyuct(house, &a.model.VyuctovaniaList, 7, inputOf(a));
    EXPECT_EQ(a.model.VyuctovaniaList.Count(), 3);
    ASSERT_EQ(house.skupiny.size(), 1u);
    // The repair fund is no house cost.
    EXPECT_EQ(namesOf(house.skupiny[0]), (QStringList{"Správa", "Voda", "voda"}));
    const PolozkaPredpisu& flats = house.skupiny[0].polozky[0];
    EXPECT_EQ(flats.zaloha, 2.0); // occupied at the period's end
    EXPECT_EQ(flats.kluc, 7);
    EXPECT_EQ(flats.suma, -1.0);
    // Only the item counted by flats is given a quantity beforehand; water starts at 0.
    EXPECT_EQ(house.skupiny[0].polozky[1].zaloha, 0.0);
    EXPECT_TRUE(out.typyVyuctovania.isEmpty());
    EXPECT_EQ(out.polozkySpotreby, QStringList{"Voda"}); // "voda" is the same entry
}

// An empty owner list is reported through a flag, and neither the billings nor the house table are
// touched.
TEST(NewBillings, NoOwnersNoBillings)
{
    Association a;
    TPredpis house;
    const TNoveVyuctVysledok out = newVyuct(house, &a.model.VyuctovaniaList, 12, inputOf(a));
    EXPECT_TRUE(out.bezVlastnikov);
    EXPECT_EQ(a.model.VyuctovaniaList.Count(), 0);
    EXPECT_TRUE(house.skupiny.empty());
}

// Owner 0's billing serves as the pattern for owner 1. Groups, items, notes, period and prices are
// taken over, whereas costs, person-months and the computed item values start at 0.
TEST(EmptyBilling, CopiesTheStructureWithoutTheFlatsValues)
{
    Association a;
    Najomnik& source = a.owner(1, 1);
    a.owner(2, 2);
    // The two items differ in how their quantity is treated: the -50 of this one is copied, the
    // 12.5 of the other is reset to 0.
    PolozkaPredpisu metered = Association::billed(QStringLiteral("Kúrenie"), 5, 1, -50.0);
    metered.suma = 500.0;
    metered.datum = 3.5;
    metered.naklady = 480.0;
    PolozkaPredpisu entered = Association::billed(QStringLiteral("Voda"), 3, 4, 12.5);
    Predpis& b = addPredpis(a.model.VyuctovaniaList, source, d(2011, 1, 20), {group(kZalohy, {metered, entered})});
    b.poznamky = {QStringLiteral("Pozn.")};
    b.naklady = 900.0;
    b.pocetMes = 24;
    b.obdobieOd = d(2010, 1, 1);
    DoplnPrazdneVyuct(0, 1, &a.model.NajomniciList, &a.model.VyuctovaniaList, int(d(2011, 1, 20)));
    ASSERT_EQ(a.model.VyuctovaniaList.Count(), 2);
    const Predpis& copy = *a.model.VyuctovaniaList.Items(1);
    EXPECT_EQ(copy.id, 2u);
    EXPECT_EQ(copy.datum, d(2011, 1, 20));
    EXPECT_EQ(copy.obdobieOd, d(2010, 1, 1));
    EXPECT_EQ(copy.poznamky, b.poznamky);
    EXPECT_EQ(copy.naklady, 0.0);
    EXPECT_EQ(copy.pocetMes, 0);
    EXPECT_EQ(copy.skupiny[0].polozky[0].zaloha, -50.0);
    EXPECT_EQ(copy.skupiny[0].polozky[0].suma, 500.0);
    EXPECT_EQ(copy.skupiny[0].polozky[0].datum, 0.0);
    EXPECT_EQ(copy.skupiny[0].polozky[0].naklady, 0.0);
    EXPECT_EQ(copy.skupiny[0].polozky[1].zaloha, 0.0);

    // Neither call may add a record: the first has no valid source owner, and in the second the
    // source owner has no billing on that date.
    DoplnPrazdneVyuct(-1, 1, &a.model.NajomniciList, &a.model.VyuctovaniaList, int(d(2011, 1, 20)));
    DoplnPrazdneVyuct(1, 0, &a.model.NajomniciList, &a.model.VyuctovaniaList, int(d(2012, 1, 20)));
    EXPECT_EQ(a.model.VyuctovaniaList.Count(), 2);
}

namespace {

// An owner whose billing of 20 January 2011 holds heating (with its
// computed values), an old item no longer prescribed and an extraordinary
// item.
class BillingAdjustment : public BillingTest {
protected:
    // Each part of the billing meets a different fate: heating is still prescribed, "Staré" is
    // not, "Zrušená" is a whole group without a prescription, and the extraordinary group is kept
    // regardless.
    BillingAdjustment()
    {
        flat = &owner(1, 1);
        PolozkaPredpisu heating = billed(QStringLiteral("Kúrenie"), 5, 3, 60.0);
        heating.suma = 900.0;
        heating.datum = 12.0;
        heating.naklady = 720.0;
        heating.kluc = 3;
        heating.text = QStringLiteral("starý");
        Predpis& b = billing(*flat, {group(kZalohy, {heating, billed(QStringLiteral("Staré"), 2, 5)}),
                                     group(QStringLiteral("Zrušená"), {billed(QStringLiteral("Z1"), 2, 5)}),
                                     group(kExtra, {billed(QStringLiteral("Oprava"), 100, -1)})});
        // The balance must survive the adjustment, while the meter rows and sumaA must be cleared;
        // values other than the defaults make both visible.
        b.zostatok = 55.0;
        b.meracVyuct = {fixtures::meterRow(3, 0, 0, QString(), 1, 1, 1, 1)};
        b.meracVyuctPocet = 1;
        b.sumaA = 80.0;
        // The heating text differs from the billing's, which shows whose text wins for a kept
        // item. "Oprava" is prescribed here as well as being in the extraordinary group, so it
        // ends up in both.
        addPredpis(model.PredpisyList, *flat, d(2010, 1, 1),
                   {group(kZalohy, {prescribed("Kúrenie", 5, 3, 1, "nový"), prescribed("Voda", 3, 4),
                                    prescribed("Oprava", 100, -1)})});
    }
    void adjust() { porovnajUpravVyuct(0, kDate(), kExtra, &model.NajomniciList, &model.PredpisyList,
                                       &model.VyuctovaniaList, model.ypx); }
    // An adjusted billing is put at the end of the list, so the tests must look for it there and
    // not at its old index.
    Predpis& last() { return *model.VyuctovaniaList.Items(model.VyuctovaniaList.Count() - 1); }
    Najomnik* flat = nullptr;
};

} // namespace

// Heating keeps all its values, water is added from the prescription, and "Staré" and the group
// "Zrušená" disappear.
TEST_F(BillingAdjustment, AddsRemovesAndKeeps)
{
    // Added after the fixture's billing, so the move to the end changes the order and can be seen.
    addPredpis(model.VyuctovaniaList, *flat, d(2009, 1, 20), {}); // another date
    adjust();
    ASSERT_EQ(model.VyuctovaniaList.Count(), 2);
    EXPECT_EQ(model.VyuctovaniaList.Items(0)->datum, d(2009, 1, 20)); // the adjusted one moved to the end
    const Predpis& b = last();
    EXPECT_EQ(b.zostatok, 55.0);
    EXPECT_TRUE(b.meracVyuct.empty());
    EXPECT_EQ(b.sumaA, 0.0);
    EXPECT_EQ(groupNames(b.skupiny), (QStringList{kZalohy, kExtra}));
    EXPECT_EQ(namesOf(b.skupiny[0]), (QStringList{"Kúrenie", "Voda", "Oprava"}));
    const PolozkaPredpisu& heating = b.skupiny[0].polozky[0];
    EXPECT_EQ(heating.naklady, 720.0);
    EXPECT_EQ(heating.suma, 900.0);
    EXPECT_EQ(heating.kluc, 3);
    // A kept item keeps its own text too; the prescription's new one is not copied into it.
    EXPECT_EQ(heating.text, QStringLiteral("starý"));
    const PolozkaPredpisu& water = b.skupiny[0].polozky[1];
    EXPECT_EQ(water.suma, -1.0);
    EXPECT_EQ(water.datum, -1.0);
    // An item added by the adjustment starts with costs of 0, whereas newVyuct gives its items -1.
    EXPECT_EQ(water.naklady, 0.0);
    EXPECT_EQ(water.idKonst, 1);
    EXPECT_EQ(namesOf(b.skupiny[1]), QStringList{"Oprava"});
}

// The unit is part of the match here, unlike in newVyuct: going from 3 to 8 makes heating a new
// item in the same place, and its costs of 720 and price of 900 are lost.
TEST_F(BillingAdjustment, ChangedUnitReplacesTheItem)
{
    model.PredpisyList.Items(0)->skupiny[0].polozky[0].mj = 8;
    adjust();
    const Group& g = last().skupiny[0];
    EXPECT_EQ(namesOf(g), (QStringList{"Kúrenie", "Voda", "Oprava"}));
    EXPECT_EQ(g.polozky[0].mj, 8);
    EXPECT_EQ(g.polozky[0].naklady, 0.0);
    EXPECT_EQ(g.polozky[0].suma, -1.0);
}

// With no prescription in force in 2010 every ordinary item goes and the emptied groups go too;
// only the extraordinary group is exempt.
TEST_F(BillingAdjustment, ExtraordinaryItemsStayWithoutAnyPrescription)
{
    model.PredpisyList.Items(0)->datum = d(2011, 2, 1); // in force only from a later year
    adjust();
    const Predpis& b = last();
    EXPECT_EQ(groupNames(b.skupiny), QStringList{kExtra});
    EXPECT_EQ(namesOf(b.skupiny[0]), QStringList{"Oprava"});
}

TEST_F(BillingAdjustment, NoBillingOfTheDateChangesNothing)
{
    porovnajUpravVyuct(0, d(2012, 1, 1), kExtra, &model.NajomniciList, &model.PredpisyList, &model.VyuctovaniaList,
                       model.ypx);
    // Three groups prove that nothing ran, since an adjustment would have removed "Zrušená".
    EXPECT_EQ(last().skupiny.size(), 3u);
}

// The record is compared with the prescriptions of both owners together: an item stays if either
// has it, and a missing one is added. "Staré" goes as a group nobody is prescribed, "Výťah" as
// such an item, and "Fond" goes although it is prescribed.
TEST(HouseRecordAdjustment, AgainstEveryOwnersPrescriptions)
{
    Association a;
    Najomnik& first = a.owner(1, 1);
    Najomnik& second = a.owner(2, 2);
    addPredpis(a.model.PredpisyList, first, d(2010, 1, 1),
               {group(kZalohy, {prescribed("Kúrenie", 5, 8, 2), prescribed("Fond", 6, 5), prescribed("Voda", 3, 4)})});
    addPredpis(a.model.PredpisyList, second, d(2010, 1, 1),
               {group(kZalohy, {prescribed("Voda", 3, 6), prescribed("Správa", 2, 5)})});
    auto record = std::make_unique<VSpDomu>();
    record->datum = d(2011, 1, 20);
    // The record holds unit 108 where the prescription has 8; the two are matched, so the item
    // keeps its 108, its costs and its kluc.
    PolozkaPredpisu heating = prescribed("Kúrenie", 5, 108, 2);
    heating.suma = 5000.0;
    heating.zaloha = 800.0;
    heating.kluc = 9;
    record->skupiny = {group(QStringLiteral("Staré"), {prescribed("Správa", 2, 5)}),
                       group(kZalohy, {heating, prescribed("Fond", 6, 5), prescribed("Správa", 2, 5),
                                       prescribed("Výťah", 9, 5)})};
    a.model.SpDomuList.Add(std::move(record));
    a.model.SpDomuList.Add(std::make_unique<VSpDomu>()); // another date
    int steps = 0;
    porovnajUpravSpDomu(d(2011, 1, 20), &a.model.NajomniciList, &a.model.PredpisyList, &a.model.SpDomuList,
                        a.model.ypx, [&steps] { ++steps; });
    // The callback runs once for each of the two owners; the other five calls come only when a
    // record of the date exists.
    EXPECT_EQ(steps, 2 + 5);
    EXPECT_EQ(a.model.SpDomuList.Items(0)->datum, -1.0); // the adjusted one moved to the end
    const VSpDomu& r = *a.model.SpDomuList.Items(1);
    EXPECT_EQ(r.datum, d(2011, 1, 20));
    EXPECT_EQ(groupNames(r.skupiny), QStringList{kZalohy});
    // Sorted by billing group; both units of "Voda"; no repair fund.
    EXPECT_EQ(namesOf(r.skupiny[0]), (QStringList{"Správa", "Voda", "Voda", "Kúrenie"}));
    const PolozkaPredpisu& kept = r.skupiny[0].polozky[3];
    EXPECT_EQ(kept.mj, 108);
    EXPECT_EQ(kept.suma, 5000.0);
    EXPECT_EQ(kept.kluc, 9);
    // Added items get kluc 12 and no price yet, while the kept heating item still has its 9.
    EXPECT_EQ(r.skupiny[0].polozky[1].kluc, 12);
    EXPECT_EQ(r.skupiny[0].polozky[1].suma, -1.0);
}

// The same item is prescribed in both groups and present in both, yet only the one in "A" remains.
// "B" stays as an empty group, unlike "Staré" in the test before, which no prescription names.
TEST(HouseRecordAdjustment, DuplicateStaysInTheFirstGroupOnly)
{
    Association a;
    Najomnik& n = a.owner(1, 1);
    addPredpis(a.model.PredpisyList, n, d(2010, 1, 1),
               {group(QStringLiteral("A"), {prescribed("Správa", 2, 5)}), group(QStringLiteral("B"), {prescribed("Správa", 2, 5)})});
    auto record = std::make_unique<VSpDomu>();
    record->datum = d(2011, 1, 20);
    record->skupiny = {group(QStringLiteral("A"), {prescribed("Správa", 2, 5)}),
                       group(QStringLiteral("B"), {prescribed("Správa", 2, 5)})};
    a.model.SpDomuList.Add(std::move(record));
    int steps = 0;
    porovnajUpravSpDomu(d(2011, 1, 20), &a.model.NajomniciList, &a.model.PredpisyList, &a.model.SpDomuList,
                        a.model.ypx, [&steps] { ++steps; });
    const VSpDomu& r = *a.model.SpDomuList.Items(0);
    EXPECT_EQ(namesOf(r.skupiny[0]), QStringList{"Správa"});
    EXPECT_TRUE(r.skupiny[1].polozky.empty());

    // Reset so that the count below belongs to the second call alone; the callback adds to this
    // same variable.
    steps = 0;
    porovnajUpravSpDomu(d(2012, 1, 1), &a.model.NajomniciList, &a.model.PredpisyList, &a.model.SpDomuList,
                        a.model.ypx, [&steps] { ++steps; });
    EXPECT_EQ(steps, 1); // one per owner, no record
}

} // namespace billingfixture
