/*
 * Checks the owner, prescription, billing, penalty and constant helpers against small in-memory
 * data built inside the test that uses it, so the tests share no state and can run in any order.
 * Two local builders append owners and prescriptions and return pointers through which a test sets
 * further fields. Many expected results are list indexes, so the order of the builder calls is
 * part of the test data: inserting a record in the middle shifts the numbers expected further
 * down.
 */
#include "oplex/oplex.h"

#include "common/model/konstanty.h"
#include "common/model/najomnik.h"
#include "common/model/pltext.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/model/vspdomu.h"
#include "common/model/penaltyrecords.h"
#include "testsupport/fixtures/records.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// The list owns the new record and the returned pointer is for later edits. Tests keep such
// pointers while adding further owners, so the list has to leave existing records where they are
// when it grows.
Najomnik* addOwner(NajomnikList& owners, uint32_t id, uint32_t idPor, const QString& meno = {},
                   const QString& priezvisko = {}, int flat = 0, int floor = 0, int entrance = 0)
{
    Najomnik* n = &fixtures::addOwner(owners, id, idPor);
    n->meno = meno;
    n->priezvisko = priezvisko;
    n->cisloBytu = flat;
    n->podlazie = floor;
    n->vchod = entrance;
    n->odhlasenyK = -1.0;
    return n;
}

// The raw pointer is taken before the move, because p is null afterwards. The list owns the
// prescription, and the pointer is valid as long as the list keeps it.
Predpis* addPredpis(PredpisList& list, uint32_t id, uint32_t idPor, double datum)
{
    auto p = std::make_unique<Predpis>();
    p->id = id;
    p->idPor = idPor;
    p->datum = datum;
    Predpis* raw = p.get();
    list.Add(std::move(p));
    return raw;
}

} // namespace

TEST(OplexOwners, ExistenceAndNames)
{
    NajomnikList owners;
    Najomnik* n = addOwner(owners, 120302, 1, QStringLiteral("Ján"), QStringLiteral("Novák"), 12, 3, 2);
    n->titul = QStringLiteral("Ing.");
    EXPECT_TRUE(TestExistNaj(120302, 1, &owners));
    // Both parts of the key have to match: the same id with serial 2 is another owner. A null list
    // is treated as one without owners.
    EXPECT_FALSE(TestExistNaj(120302, 2, &owners));
    EXPECT_FALSE(TestExistNaj(1, 1, nullptr));

    EXPECT_EQ(getNajName(120302, 1, 1, &owners), QStringLiteral("Novák Ján"));
    EXPECT_EQ(getNajName(120302, 1, 3, &owners), QStringLiteral("Ing. Ján Novák"));
    EXPECT_EQ(getNajName(120302, 1, 4, &owners), QStringLiteral("Ján Novák"));
    EXPECT_EQ(getNajName(120302, 1, 5, &owners), QStringLiteral("12"));
    // Just the beginning is compared, so the rest of the log line's opening may change without
    // breaking this test.
    EXPECT_TRUE(getNajName(120302, 1, 6, &owners).startsWith(QStringLiteral("Byt 12 Novák Ján")));
    EXPECT_TRUE(getNajName(9, 9, 1, &owners).isEmpty());
}

TEST(OplexOwners, OwnerListTextsInTheSixFormats)
{
    NajomnikList owners;
    addOwner(owners, 1, 1, QStringLiteral("Ján"), QStringLiteral("Novák"), 7, 3, 2);
    // The odd formats pad the flat number to two digits, formats 2 and 3 add the entrance, 4 and 5
    // the entrance and the floor. Entrance 2 and floor 3 differ so that swapping them would show.
    const char* expected[] = {"7 - Ján Novák",        "07 - Ján Novák",        "7 - (2) Ján Novák",
                              "07 - (2) Ján Novák",   "7 - (2/3) Ján Novák",   "07 - (2/3) Ján Novák"};
    for (int format = 0; format < 6; ++format)
        EXPECT_EQ(FormatMeno(format, 0, &owners), QString::fromUtf8(expected[format])) << format;
    EXPECT_TRUE(FormatMeno(0, 1, &owners).isEmpty());
}

TEST(OplexOwners, EntrancesOfTheHouseOnceEachInOrder)
{
    NajomnikList owners;
    EXPECT_TRUE(RetAllVchod(&owners).empty());
    // The entrances come unsorted, with repeats and with a gap at 3 and 4, so neither list order
    // nor counting up to the highest number gives the result. The owners all share the key 100-1,
    // which must not merge them.
    for (int entrance : {5, 1, 2, 5, 1})
        addOwner(owners, 100, 1, {}, {}, 1, 1, entrance);
    EXPECT_EQ(RetAllVchod(&owners), (std::vector<int>{1, 2, 5}));
    EXPECT_TRUE(RetAllVchod(nullptr).empty());
}

TEST(OplexOwners, AddressGroupsOnceEachByAddressThenEntrance)
{
    NajomnikList owners;
    EXPECT_TRUE(getAllAdr(&owners).empty());
    // Six owners form four groups. The address -1 is an ordinary group that sorts before 0, and
    // owners with one address but different entrances stay apart.
    const std::pair<int, int> addressAndEntrance[] = {{2, 1}, {-1, 3}, {-1, 1}, {2, 1}, {0, 2}, {-1, 3}};
    for (const auto& [address, entrance] : addressAndEntrance)
        addOwner(owners, 100, 1, {}, {}, 1, 1, entrance)->adresaId = address;
    const std::vector<TAdrGroup> expected{{-1, 1}, {-1, 3}, {0, 2}, {2, 1}};
    EXPECT_EQ(getAllAdr(&owners), expected);
    EXPECT_TRUE(getAllAdr(nullptr).empty());
}

TEST(OplexOwners, NewKeyForAnOwnerWithoutOne)
{
    NajomnikList owners;
    addOwner(owners, 120302, 1, {}, {}, 12, 3, 2);
    Najomnik* fresh = addOwner(owners, 0, 0, {}, {}, 12, 3, 2);
    Najomnik* empty = addOwner(owners, 0, 0);
    // The key is put together from flat, floor and entrance: 12, 3 and 2 give 120302. Serial 1 of
    // that id is taken by the first owner, so the new one gets 2.
    ASSERT_TRUE(makeIDNaj(&owners, 1));
    EXPECT_EQ(fresh->id, 120302u);
    EXPECT_EQ(fresh->idPor, 2u);
    // Flat, floor and entrance 0 give no usable key: the next free one.
    ASSERT_TRUE(makeIDNaj(&owners, 2));
    // The id is one above the highest in use, 120302, and the serial starts again at 1.
    EXPECT_EQ(empty->id, 120303u);
    EXPECT_EQ(empty->idPor, 1u);
    EXPECT_FALSE(makeIDNaj(&owners, 0)); // already has a key
    EXPECT_FALSE(makeIDNaj(&owners, 5));
}

TEST(OplexOwners, IdTextsAreMadeUniqueBySerial)
{
    NajomnikList owners;
    addOwner(owners, 120302, 1);
    addOwner(owners, 120302, 2);
    // The text splits into association code 01, key 120302 and serial 001. Serials 1 and 2 are
    // taken, so the text comes back with 003.
    EXPECT_EQ(CompareChangeID(QStringLiteral("01120302001"), false, &owners, 0, 0), QStringLiteral("01120302003"));
    // The dashes are dropped from the result. Serial 5 is free and therefore kept, even though 3
    // is free as well.
    EXPECT_EQ(CompareChangeID(QStringLiteral("01-120302-005"), false, &owners, 0, 0), QStringLiteral("01120302005"));
    // The owner being edited keeps his own key.
    EXPECT_EQ(CompareChangeID(QStringLiteral("01120302002"), true, &owners, 120302, 2), QStringLiteral("01120302002"));
    // The same text and key as above, but without editing the owner's own record counts as a
    // clash, so the serial moves on to 003.
    EXPECT_EQ(CompareChangeID(QStringLiteral("01120302002"), false, &owners, 120302, 2), QStringLiteral("01120302003"));

    uint32_t id = 0, idPor = 0;
    IDdecode(&id, &idPor, QStringLiteral("07000123001"));
    EXPECT_EQ(id, 123u);
    EXPECT_EQ(idPor, 1u);
    // This text has a dash and no association code. Counted from the right it reads like the full
    // form: the last three digits are the serial and the six before them the id.
    IDdecode(&id, &idPor, QStringLiteral("000512-004"));
    EXPECT_EQ(id, 512u);
    EXPECT_EQ(idPor, 4u);
}

TEST(OplexPrescriptions, LookupsByOwnerAndDay)
{
    NajomnikList owners;
    addOwner(owners, 5, 1);
    addOwner(owners, 6, 1);
    PredpisList predpisy;
    // Owner 5-1 has the indexes 0, 2 and 3, and they are not in date order: the latest
    // prescription is at 2, the one before it at 3. A lookup that takes the last match in the list
    // would fail.
    addPredpis(predpisy, 5, 1, 45000.0);
    addPredpis(predpisy, 6, 1, 45100.0);
    addPredpis(predpisy, 5, 1, 45200.3);
    addPredpis(predpisy, 5, 1, 45100.0);

    // 45200.9 finds the prescription stored as 45200.3, because the whole day is compared and the
    // fraction ignored.
    EXPECT_TRUE(ExistPredpDate(45200.9, 5, 1, &owners, &predpisy));
    EXPECT_FALSE(ExistPredpDate(45300.0, 5, 1, &owners, &predpisy));
    EXPECT_EQ(RetLastPredpis(5, 1, -1.0, &predpisy), 2);
    // 45200.3 is past the limit, so 45100.0 at index 3 wins over 45000.0 at index 0. Index 1 has
    // the same date but belongs to owner 6-1.
    EXPECT_EQ(RetLastPredpis(5, 1, 45150.0, &predpisy), 3);
    EXPECT_EQ(RetLastPredpis(5, 1, 44000.0, &predpisy), -1);
    EXPECT_EQ(RetLastPredpis(7, 1, -1.0, &predpisy), -1);
    // Valid on a day: the latest from no later than that day.
    EXPECT_EQ(RetPredpisIndex(0, 45150.5, &owners, &predpisy), 3);
    // The prescription starts at 45200.3, later than the 45200.0 asked for, yet it is valid
    // because both fall on the same day.
    EXPECT_EQ(RetPredpisIndex(0, 45200.0, &owners, &predpisy), 2);
    EXPECT_EQ(RetPredpisIndex(0, 44999.0, &owners, &predpisy), -1);
    EXPECT_EQ(RetPredpisIndex(2, 45150.0, &owners, &predpisy), -1);
    owners.Items(1)->vchod = 4;
    EXPECT_EQ(getNajVchod(6, 1, &owners), 4);
    EXPECT_EQ(getNajVchod(6, 2, &owners), -1);

    PredpisList vyuct;
    addPredpis(vyuct, 6, 1, 45290.0);
    addPredpis(vyuct, 5, 1, -2023.0);
    addPredpis(vyuct, 5, 1, 45290.5);
    EXPECT_EQ(RetVyuctIndex(0, 45290.0, &owners, &vyuct), 2);
    // 1 - 2024 is -2023, the key of the imported billing at index 1. Negative keys go through the
    // same lookup as real dates.
    EXPECT_EQ(RetVyuctIndex(0, 1 - 2024, &owners, &vyuct), 1);
    EXPECT_EQ(RetVyuctIndex(1, -2023.0, &owners, &vyuct), -1);
    EXPECT_EQ(RetVyuctIndex(4, 45290.0, &owners, &vyuct), -1);
    // Every owner at once finds the same billings.
    for (double datum : {45290.0, 1.0 - 2024, -2023.0}) {
        const std::vector<int> each = billingOfEachOwner(datum, &owners, &vyuct);
        ASSERT_EQ(int(each.size()), owners.Count());
        // The one-pass version has to agree with the single lookup owner by owner, including the
        // -1 for an owner without such a billing.
        for (int o = 0; o < owners.Count(); ++o)
            EXPECT_EQ(each[std::size_t(o)], RetVyuctIndex(o, datum, &owners, &vyuct)) << datum << " " << o;
    }
    EXPECT_EQ(billingOfEachOwner(45290.0, &owners, &vyuct), (std::vector<int>{2, 0}));

    SpDomuList_t domy;
    auto d = std::make_unique<VSpDomu>();
    d->datum = 45290.0;
    domy.Add(std::move(d));
    EXPECT_EQ(RetSpDomuIndex(45290.2, &domy), 0);
    EXPECT_EQ(RetSpDomuIndex(45291.0, &domy), -1);
}

TEST(OplexPrescriptions, SameMonthAndEqualContent)
{
    using fixtures::day;
    PredpisList predpisy;
    addPredpis(predpisy, 5, 1, day(2016, 3, 1));
    addPredpis(predpisy, 6, 1, day(2016, 5, 1));
    addPredpis(predpisy, 5, 1, day(2016, 5, 20));
    addPredpis(predpisy, 5, 1, day(2017, 5, 2));
    // The leading 3 is the count; the indexes are 0, 2 and 3. Index 1 belongs to owner 6-1 and is
    // left out, although its date is in May 2016 too.
    const std::vector<int> owner5{3, 0, 2, 3};
    // Only the listed prescriptions count, and days do not: the 2nd of May
    // 2016 finds the one of the 20th, not the other owner's nor 2017's.
    EXPECT_EQ(ComparePredpisDate(owner5, day(2016, 5, 2), &predpisy), 2);
    EXPECT_EQ(ComparePredpisDate(owner5, day(2016, 3, 31), &predpisy), 0);
    EXPECT_EQ(ComparePredpisDate(owner5, day(2016, 4, 1), &predpisy), -1);
    // A count of 0 means there is nothing to search, whatever the date.
    EXPECT_EQ(ComparePredpisDate({0}, day(2016, 5, 2), &predpisy), -1);
    // A count larger than the list reads no further than the list.
    EXPECT_EQ(ComparePredpisDate({9, 0}, day(2016, 5, 2), &predpisy), -1);

    predpisy.Items(2)->skupiny.push_back(fixtures::group(QStringLiteral("Zálohy"),
                                                         {fixtures::item(QStringLiteral("Voda"), 3, 4, 1, 10.0)}));
    Predpis same;
    same.id = 5;
    same.idPor = 1;
    // September differs from the stored 20th of May on purpose: the contents must match even
    // though the dates do not.
    same.datum = day(2016, 9, 1);
    same.skupiny = predpisy.Items(2)->skupiny;
    EXPECT_TRUE(ComparePredpis(&predpisy, &same));
    same.idPor = 2;
    EXPECT_FALSE(ComparePredpis(&predpisy, &same));
    // Each change is undone before the next one, so that every failed comparison has a single
    // cause: first the owner, then an amount, then a note line.
    same.idPor = 1;
    same.skupiny[0].polozky[0].suma = 10.5;
    EXPECT_FALSE(ComparePredpis(&predpisy, &same));
    same.skupiny = predpisy.Items(2)->skupiny;
    same.poznamky << QStringLiteral("Poznámka");
    EXPECT_FALSE(ComparePredpis(&predpisy, &same));
}

TEST(OplexTexts, SettlementAndOverpaymentPurposes)
{
    TPlText texts;
    EXPECT_TRUE(IsVyuctText(QStringLiteral("Vyrovnanie vyúčtovania"), texts));
    // The comparison is case-sensitive: a lower-case first letter is enough to miss.
    EXPECT_FALSE(IsVyuctText(QStringLiteral("vyrovnanie vyúčtovania"), texts));
    EXPECT_FALSE(IsVyuctText(QStringLiteral("Platba podľa predpisu"), texts));
    EXPECT_TRUE(isPreplatokAkoPlatbaText(QStringLiteral("Preplatok - použitý ako platba"), texts));
    // With an entry of the set cleared, an empty purpose still must not match; otherwise payments
    // without a purpose would count as settlements.
    texts[3].clear();
    EXPECT_FALSE(IsVyuctText(QString(), texts));
}

TEST(OplexPenalties, SumOfOneOwnersCasesLessDiscounts)
{
    NajomnikList owners;
    addOwner(owners, 5, 1);
    addOwner(owners, 5, 2);
    TOmeskList cases;
    auto add = [&](int id, int por, double fee, double discount) {
        TEvPoplOmesk c;
        c.IDcislo = id;
        c.IDpor = por;
        c.Poplatok = fee;
        c.ZlavaSuma = discount;
        cases.Add(c);
    };
    // The two owners share the id and differ in the serial alone, so matching by id would mix
    // their cases. For serial 1 the sum is (10.0 - 2.5) + 1.25 = 8.75.
    add(5, 1, 10.0, 2.5);
    add(5, 2, 100.0, 0.0);
    add(5, 1, 1.25, 0.0);
    EXPECT_DOUBLE_EQ(SumaOmesk(0, &owners, &cases), 8.75);
    EXPECT_DOUBLE_EQ(SumaOmesk(1, &owners, &cases), 100.0);
    EXPECT_DOUBLE_EQ(SumaOmesk(0, &owners, nullptr), 0.0);
}

TEST(OplexConstants, FreeIdValuesAndLinkedItems)
{
    TKonstanty table;
    EXPECT_EQ(GetFreeID(&table), 1);
    table.AddGroup(CGroup{});
    table.AddKonstanta(0, Konstanta{4, QStringLiteral("SV"), 2.5});
    table.AddKonstanta(0, Konstanta{9, QStringLiteral("TV"), 7.0});
    // One above the highest id, 9 + 1; the free ids below it are not filled first.
    EXPECT_EQ(GetFreeID(&table), 10);
    {
        // Ids used up to the top: a free one below them, never one in use.
        TKonstanty full = table;
        full.AddKonstanta(0, Konstanta{1, QStringLiteral("A"), 0.0});
        // With the largest int32_t in use, one above the highest would overflow. The search then
        // falls back to the lowest free id: 1 is taken, so 2.
        full.AddKonstanta(0, Konstanta{std::numeric_limits<int32_t>::max(), QStringLiteral("B"), 0.0});
        EXPECT_EQ(GetFreeID(&full), 2);
    }
    EXPECT_DOUBLE_EQ(RetSumaIDprepoj(&table, 9), 7.0);
    EXPECT_DOUBLE_EQ(RetSumaIDprepoj(&table, 3), 0.0);

    NajomnikList owners;
    PredpisList predpisy;
    Predpis* p = addPredpis(predpisy, 1, 1, 45000.0);
    TPredpis work;
    work.AddGroup(Group{});
    PolozkaPredpisu linked;
    linked.idKonst = 4;
    linked.suma = 1.0;
    PolozkaPredpisu own;
    own.suma = 3.0;
    // Linked to an id that the table does not have. RetSumaIDprepoj gives 0 for such an id, but
    // the update must leave the item's own 5.0 alone instead of writing that 0.
    PolozkaPredpisu dangling;
    dangling.idKonst = 77;
    dangling.suma = 5.0;
    work.AddPolozka(0, linked);
    work.AddPolozka(0, own);
    work.AddPolozka(0, dangling);
    p->copyFrom(work);
    // The owner list is empty, so the linked item receives the constant's bare value, 2.5. The
    // item without a link keeps its 3.0.
    AktualizujPrepoj(&owners, &predpisy, &table, TYpx());
    EXPECT_DOUBLE_EQ(p->skupiny[0].polozky[0].suma, 2.5);
    EXPECT_DOUBLE_EQ(p->skupiny[0].polozky[1].suma, 3.0);
    EXPECT_DOUBLE_EQ(p->skupiny[0].polozky[2].suma, 5.0);
}

TEST(OplexConstants, LinkedAmountsFollowTheOwner)
{
    using fixtures::day;
    TYpx ypx;
    ypx.rok = 2016;
    NajomnikList owners;
    Najomnik* o = addOwner(owners, 3, 1);
    // As a float, 50.555 is not exactly the decimal number. The quantity is compared as a double
    // below, so it passes just when the helper brings back the value as typed.
    o->plochaUP = 50.555f;
    o->plochaCP = 61.0f;
    o->podielVP = 0.25f;
    o->vytah = 0;
    o->setVykur({Miestnost{QStringLiteral("Izba"), 12.5f, 0.0f, 0}, Miestnost{QStringLiteral("Kúpeľňa"), 4.25f, 0.0f, 0}});
    // January has 1 person and December 12, so the quantity for key -4 names the month that was
    // read.
    for (int m = 0; m < 12; ++m)
        o->osoby[std::size_t(m)] = m + 1;
    struct Case {
        int kluc;
        double refDate;
        double quantity;
        double amount;
    };
    // The unit value is 0.5 throughout, and amounts are rounded to cents: 0.25 × 0.5 = 0.125 gives
    // 0.13, and the heated rooms' 12.5 + 4.25 = 16.75 give 8.375, so 8.38. The owner has no lift,
    // which makes the area 0 for key -1002 but leaves the full 61.0 for -2003.
    const Case cases[] = {
        {3, day(2016, 5, 1), 3.0, 0.5},           // a count: the value itself
        {-1, day(2016, 5, 1), 2.0, 1.0},          // two heated rooms
        {-2, day(2016, 5, 1), 50.555, 25.28},     // UP first to cents: 50.56 × 0.5
        {-1002, day(2016, 5, 1), 0.0, 0.0},       // no lift
        {-2003, day(2016, 5, 1), 61.0, 30.5},
        {-4, day(2016, 5, 20), 5.0, 2.5},         // persons of May
        {-4, day(2015, 8, 1), 1.0, 0.5},          // an earlier year: January
        {-4, day(2017, 2, 1), 12.0, 6.0},         // a later year: December
        {-5, day(2016, 5, 1), 2.0, 1.0},
        {-6, day(2016, 5, 1), 0.25, 0.13},
        {-7, day(2016, 5, 1), 16.75, 8.38},
        {-8, day(2016, 5, 1), 0.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(RetMnozstvoKluca(c.kluc, *o, c.refDate, &ypx, 0.0), c.quantity) << c.kluc;
        EXPECT_DOUBLE_EQ(RetSumaPrepojenia(c.kluc, 0.5, *o, c.refDate, ypx, 0.0), c.amount) << c.kluc;
    }
    // Shares counted as "podiel": the owner's part of the house's total.
    ypx.podielMJ = 1;
    // 0.25 of a house total of 0.5 is 0.5. In the table above podielMJ was not set, and the share
    // came back undivided.
    EXPECT_DOUBLE_EQ(RetMnozstvoKluca(-6, *o, day(2016, 5, 1), &ypx, 0.5), 0.5);
    // A house total of 0 gives 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(RetMnozstvoKluca(-6, *o, day(2016, 5, 1), &ypx, 0.0), 0.0);
    ypx.podielMJ = 0;

    TKonstanty table;
    table.AddGroup(CGroup{});
    table.AddKonstanta(0, Konstanta{7, QStringLiteral("Fond"), 0.5});
    PredpisList predpisy;
    Predpis* own = addPredpis(predpisy, 3, 1, day(2016, 5, 1));
    // Key 9-1 is not in the owner list, so there is no area to multiply by.
    Predpis* stranger = addPredpis(predpisy, 9, 1, day(2016, 5, 1));
    for (Predpis* p : {own, stranger}) {
        // The basis -2 asks for the owner's area, and the amount starts at 0.0, so whatever is
        // found later was written by the update: 50.56 × 0.5 = 25.28 for the known owner.
        PolozkaPredpisu area = fixtures::item(QStringLiteral("Fond"), 6, 3, -2, 0.0);
        area.idKonst = 7;
        p->skupiny.push_back(fixtures::group(QStringLiteral("Zálohy"), {area}));
    }
    AktualizujPrepoj(&owners, &predpisy, &table, ypx);
    EXPECT_DOUBLE_EQ(own->skupiny[0].polozky[0].suma, 25.28);
    EXPECT_DOUBLE_EQ(stranger->skupiny[0].polozky[0].suma, 0.5) << "no owner: the bare value";
}
