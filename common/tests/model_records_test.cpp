/*
 * Checks the starting values and editing operations of the accounting records, from single records
 * up to YpxModel, which holds lists of them. The tests build a fresh object, change it through its
 * own methods, then compare contents with the separately stored counts, because a count field and
 * its container must move together. Expected values are literals, so a changed default text or
 * sort order shows up here first. The tests share two small builders, and the clock that the first
 * one fixes and releases again.
 */
#include "common/model/copymem.h"
#include "common/model/datafile.h"
#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/pltext.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/tnajomnik.h"
#include "common/model/typx.h"
#include "common/model/vspdomu.h"
#include "common/time/clock.h"

#include <gtest/gtest.h>

namespace {

// Sets just the fields the address tests look at. The default typ of -1 gives an address that
// isDefAdresa does not count.
TAdresa adresa(int32_t id, int32_t typ = -1)
{
    TAdresa a;
    a.id = id;
    a.typ = typ;
    return a;
}

// The sort tests use suma as a label, so a row can still be recognised after it has moved.
PlatbaLine paymentLine(double datum, double suma = 0.0, const QString& popis = {})
{
    PlatbaLine r;
    r.datum = datum;
    r.suma = suma;
    r.popis = popis;
    return r;
}

} // namespace

TEST(TYpxTest, DefaultsMatchANewAssociation)
{
    // The clock must be fixed before the constructor runs, because rok is filled there. Resetting
    // it straight afterwards keeps the fixed time from reaching other tests, and rok still holds
    // 2024.
    ypxclock::setFixed(QDateTime(QDate(2024, 6, 1), QTime(12, 0)));
    TYpx ypx;
    ypxclock::reset();
    EXPECT_EQ(ypx.nazovProgramu, QStringLiteral("Ypx Menvor"));
    EXPECT_EQ(ypx.rok, 2024);
    EXPECT_EQ(ypx.nadpisy[1], QStringLiteral("VYÚČTOVANIE"));
    EXPECT_EQ(ypx.nadpisy[8], QStringLiteral("Ostatné náklady"));
    EXPECT_EQ(ypx.textPenale, QStringLiteral("Poplatky z omeškania"));
    ASSERT_EQ(ypx.pocetFs, 1);
    EXPECT_EQ(ypx.fs, std::vector<int32_t>{1});
    EXPECT_DOUBLE_EQ(ypx.kurz, 31.25);
    EXPECT_EQ(ypx.druhaMena, 1);
    // The extra parentheses are needed: the preprocessor does not treat braces or angle brackets
    // as grouping, so the commas would split the macro arguments.
    EXPECT_EQ(ypx.poradieCasti, (std::array<int32_t, 4>{0, 1, 2, 3}));
    EXPECT_EQ(ypx.pocetAdries, 0);
    EXPECT_TRUE(ypx.poplatky);
    EXPECT_EQ(ypx.zakladnaZlozka, 10);
}

TEST(TYpxTest, CurrencyText)
{
    TYpx ypx;
    // Only 1 selects the euro. Unknown values such as 7 and -1 fall back to the same text as 0.
    const std::pair<int, const char*> cases[] = {{0, "Sk"}, {1, "€"}, {7, "Sk"}, {-1, "Sk"}};
    for (const auto& [mena, text] : cases) {
        ypx.hlavnaMena = mena;
        EXPECT_EQ(ypx.getMenaText(), QString::fromUtf8(text)) << mena;
    }
}

TEST(TYpxTest, NewAddressIdIsOneAboveTheHighestUsable)
{
    struct Case { std::vector<int32_t> ids; int32_t expected; };
    // An empty book starts at 0, and {0, 5, 2} gives 6 whatever the order of entry. Negative ids
    // are the edge: -1 alone gives 0, but -5 alone gives -1 rather than -4, so the result is not
    // simply the highest id plus one.
    const Case cases[] = {{{}, 0}, {{0, 5, 2}, 6}, {{-1}, 0}, {{-5}, -1}, {{-5, 3}, 4}};
    for (const Case& c : cases) {
        TYpx ypx;
        for (int32_t id : c.ids)
            ypx.AddAdresa(adresa(id));
        EXPECT_EQ(ypx.getNewAdresaID(), c.expected);
    }
}

TEST(TYpxTest, AddressBookOperations)
{
    TYpx ypx;
    ypx.AddAdresa(adresa(4, -1));
    ypx.AddAdresa(adresa(7, 1));
    ypx.AddAdresa(adresa(9, -1));
    // DelAdresa takes a position, not an id. Positions outside the book return -1 and leave the
    // count at 3.
    EXPECT_EQ(ypx.DelAdresa(3), -1);
    EXPECT_EQ(ypx.DelAdresa(-1), -1);
    EXPECT_EQ(ypx.pocetAdries, 3);
    EXPECT_EQ(ypx.getAdresaIndex(9), 2);
    // The argument is a kind of address, not a position. Entry 0 keeps typ -1 throughout, yet the
    // answer for 0 turns true once an address of typ 2 is added below, so typ 2 also counts for
    // kind 0.
    EXPECT_TRUE(ypx.isDefAdresa(1));
    EXPECT_FALSE(ypx.isDefAdresa(0));
    // A successful delete returns the id of the removed address. Later entries move down, so id 9
    // goes from position 2 to 1 and positions remembered earlier no longer hold.
    EXPECT_EQ(ypx.DelAdresa(1), 7);
    EXPECT_EQ(ypx.pocetAdries, 2);
    EXPECT_EQ(ypx.adresy[1].id, 9);
    EXPECT_EQ(ypx.getAdresaIndex(7), -1);
    ypx.AddAdresa(adresa(1, 2));
    EXPECT_TRUE(ypx.isDefAdresa(0));
    ypx.ClearAdresy();
    EXPECT_EQ(ypx.pocetAdries, 0);
    EXPECT_TRUE(ypx.adresy.empty());
}

TEST(NajomnikTest, NewOwnerAndAreaSums)
{
    Najomnik n;
    EXPECT_EQ(n.pozicia, -1);
    EXPECT_EQ(n.adresaId, -1);
    EXPECT_EQ(n.banka.bankaIndex, -1);
    EXPECT_EQ(n.pocetVykur + n.pocetNevykur + n.pocetSpoluB, 0);
    EXPECT_DOUBLE_EQ(n.SumaVykurPlochy(), 0.0);
    // The setter updates pocetVykur along with the rooms. The areas 10.5 and 4.25 are exact in
    // binary, so their float sum is exactly 14.75.
    n.setVykur({Miestnost{QStringLiteral("a"), 10.5f, 0, 0}, Miestnost{QStringLiteral("b"), 4.25f, 0, 0}});
    n.setNevykur({Miestnost{QStringLiteral("c"), 3.0f, 0, 0}});
    EXPECT_EQ(n.pocetVykur, 2);
    EXPECT_DOUBLE_EQ(n.SumaVykurPlochy(), 14.75);
    EXPECT_DOUBLE_EQ(n.SumaNevykurPlochy(), 3.0);
}

TEST(NajomnikTest, ShareSumCountsOnlyOwnersLivingThere)
{
    NajomnikList owners;
    auto a = std::make_unique<Najomnik>();
    a->podielVP = 10.0004f;
    // An odhlasenyK of -1 means no sign-out date, so this share counts. The owner with 43000 is
    // left out, and 10.0004 is rounded to three decimals, which gives 10.0.
    a->odhlasenyK = -1.0;
    auto b = std::make_unique<Najomnik>();
    b->podielVP = 20.0003f;
    b->odhlasenyK = 43000.0;
    owners.Add(std::move(a));
    owners.Add(std::move(b));
    EXPECT_DOUBLE_EQ(getSumaVP(&owners), 10.0);
    EXPECT_DOUBLE_EQ(getSumaVP(nullptr), 0.0);

    // Each share counts as typed: 1.0005 is held as 1.00049996..., which
    // the widened sum would round down to 1.000.
    OwningList<Najomnik> one;
    auto c = std::make_unique<Najomnik>();
    c->podielVP = 1.0005f;
    c->odhlasenyK = -1.0;
    one.Add(std::move(c));
    EXPECT_DOUBLE_EQ(getSumaVP(&one), 1.001);
}

TEST(TNajomnikTest, ArraysGrowAndShrinkWithTheirCounts)
{
    TNajomnik w;
    EXPECT_EQ(w.pocetNevykur + w.pocetVykur + w.pocetSpoluB + w.pocetPlatieb + w.pocet13, 0);
    w.AddNevykur(QStringLiteral("izba"), 12.5f, 0.0f, 7);
    EXPECT_EQ(w.pocetNevykur, 1);
    w.DelNevykur(0);
    EXPECT_EQ(w.pocetNevykur, 0);
    EXPECT_TRUE(w.nevykur.empty());

    for (const char* name : {"r0", "r1", "r2"})
        w.AddVykur(QString::fromLatin1(name), 1.0f, 0.0f, 0);
    // Deleting from the middle must keep the order of the remaining rows, so r2 follows r0.
    w.DelVykur(1);
    ASSERT_EQ(w.pocetVykur, 2);
    EXPECT_EQ(w.vykur[0].nazov, QStringLiteral("r0"));
    EXPECT_EQ(w.vykur[1].nazov, QStringLiteral("r2"));

    w.AddSpoluB(QStringLiteral("Ján"), QStringLiteral("Kráľ"), -1.0, QStringLiteral("brat"));
    w.AddPlatba(paymentLine(1.0));
    w.Add13Platba(paymentLine(2.0));
    EXPECT_EQ(w.pocetSpoluB, 1);
    EXPECT_EQ(w.pocetPlatieb, 1);
    EXPECT_EQ(w.pocet13, 1);
    w.ClearAll();
    // pocetNevykur is missing from this sum because its only row was already deleted above.
    EXPECT_EQ(w.pocetVykur + w.pocetSpoluB + w.pocetPlatieb + w.pocet13, 0);
}

TEST(TNajomnikTest, SortsRowsByWholeDayWithTheExchangeSort)
{
    TNajomnik w;
    // Days 10.5 and 10.1 fall on the same whole day, 10, so only 3.9 has to move.
    w.AddPlatba(paymentLine(10.5, 1));
    w.AddPlatba(paymentLine(3.9, 2));
    w.AddPlatba(paymentLine(10.1, 3));
    // A direction other than 0 or 1 leaves the rows as they were entered; 1 sorts ascending and 0
    // descending.
    w.ZoradPlatby(2);
    EXPECT_EQ(w.platby[0].suma, 1);
    w.ZoradPlatby(1);
    EXPECT_EQ(w.platby[0].suma, 2);
    EXPECT_EQ(w.platby[1].suma, 1);
    EXPECT_EQ(w.platby[2].suma, 3);

    // Equal days are never swapped directly, but may move through others:
    // 5a 5b 1 descending -> the exact exchange sequence decides.
    TNajomnik d;
    // Traced with each slot compared to the later ones: 1 swaps with 5.2, then 5.2 and 5.7 tie,
    // then 1 swaps with 5.7. The labels end as 2, 3, 1.
    d.Add13Platba(paymentLine(1.0, 1));
    d.Add13Platba(paymentLine(5.2, 2));
    d.Add13Platba(paymentLine(5.7, 3));
    d.Zorad13Platby(0);
    EXPECT_EQ(d.platby13[0].suma, 2);
    EXPECT_EQ(d.platby13[1].suma, 3);
    EXPECT_EQ(d.platby13[2].suma, 1);
}

TEST(TPredpisTest, GroupsItemsNotesAndSort)
{
    TPredpis work;
    Group g;
    g.nazov = QStringLiteral("Zálohy");
    g.AddPolozka(PolozkaPredpisu{}); // items of the argument are not taken
    work.AddGroup(g);
    ASSERT_EQ(work.skupinyPocet, 1);
    EXPECT_EQ(work.skupiny[0].pocet, 0);
    // Entered out of order, so that both sort directions have to move items: 1 gives 1, 3, 5 and 0
    // gives 5, 3, 1.
    for (int fs : {5, 1, 3}) {
        PolozkaPredpisu p;
        p.fs = fs;
        work.AddPolozka(0, p);
    }
    work.ZoradPolozky(1);
    EXPECT_EQ(work.skupiny[0].polozky[0].fs, 1);
    EXPECT_EQ(work.skupiny[0].polozky[2].fs, 5);
    work.ZoradPolozky(0);
    EXPECT_EQ(work.skupiny[0].polozky[0].fs, 5);
    EXPECT_EQ(work.skupiny[0].polozky[1].fs, 3);
    // The arguments are group, then item. This removes the item with fs 3.
    work.DelPolozka(0, 1);
    EXPECT_EQ(work.skupiny[0].pocet, 2);
    work.AddPoznamka(QStringLiteral("pozn"));

    Predpis p;
    p.copyFrom(work, true);
    EXPECT_EQ(p.skupinyPocet, 1);
    EXPECT_EQ(p.poznamkyPocet, 1);
    // A plain copy must bring the nested items along, not just the list of groups.
    Predpis copy = p;
    EXPECT_EQ(copy.skupiny[0].pocet, 2);

    work.DelGroup(0);
    EXPECT_EQ(work.skupinyPocet, 0);
    EXPECT_TRUE(work.skupiny.empty());
    // Deleting the group does not stand in for Clear, which also has to drop the notes.
    work.Clear();
    EXPECT_EQ(work.poznamkyPocet, 0);
}

TEST(PolozkaPredpisuTest, ConstructionValues)
{
    PolozkaPredpisu p;
    EXPECT_EQ(p.idKonst, -1);
    EXPECT_EQ(p.kluc, 1);
    EXPECT_EQ(p.typ, -1);
    EXPECT_EQ(p.mj, -1);
    EXPECT_EQ(p.datum, -1.0);
    EXPECT_EQ(p.fs, 1);
}

TEST(TKonstantyTest, GroupsAndConstants)
{
    TKonstanty t;
    CGroup g;
    g.nazov = QStringLiteral("Voda");
    t.AddGroup(g);
    t.AddKonstanta(0, Konstanta{3, QStringLiteral("SV"), 2.5});
    // A group index out of range is ignored; it neither creates a group nor adds to an existing
    // one.
    t.AddKonstanta(5, Konstanta{4, QStringLiteral("x"), 1.0}); // no such group
    ASSERT_EQ(t.pocet, 1);
    EXPECT_EQ(t.skupiny[0].pocet, 1);
    t.DelKonstanta(0, 0);
    EXPECT_EQ(t.skupiny[0].pocet, 0);
    EXPECT_TRUE(t.skupiny[0].konstanty.empty());
    t.Clear();
    EXPECT_EQ(t.pocet, 0);
}

TEST(TPlTextTest, DefaultsAndOldFileTexts)
{
    TPlText t;
    EXPECT_EQ(t[0], QStringLiteral("Platba podľa predpisu"));
    EXPECT_TRUE(t[5].isEmpty());
    EXPECT_EQ(t[10], QStringLiteral("13-ta platba"));
    // Slots 2 and 10 are marked first to show that setDefPlText leaves them alone, while 1 and 8
    // hold their standard texts after the call.
    t[2] = QStringLiteral("x");
    t[10] = QStringLiteral("y");
    setDefPlText(t);
    EXPECT_EQ(t[1], QStringLiteral("Platba"));
    EXPECT_EQ(t[8], QStringLiteral("Preplatok použitý ako platba"));
    EXPECT_EQ(t[2], QStringLiteral("x"));
    EXPECT_EQ(t[10], QStringLiteral("y"));
}

TEST(TDataFileTest, NewBundleOwnsNothingAndPointsNowhere)
{
    TDataFile b;
    EXPECT_EQ(b.najomnici, nullptr);
    EXPECT_EQ(b.konstanty, nullptr);
    EXPECT_EQ(b.pata, nullptr);
    EXPECT_EQ(b.zmenaPlatieb, nullptr);
    EXPECT_EQ(b.rezim, -1);
    // The texts are the exception in an otherwise blank bundle: they are filled on construction.
    EXPECT_EQ(b.plText2[10], QStringLiteral("13-ta platba"));
}

TEST(YpxModelTest, FreshModelIsEmptyAndItsBundlePointsAtIt)
{
    YpxModel m;
    EXPECT_EQ(m.NajomniciList.Count(), 0);
    EXPECT_EQ(m.CopyMemList.Count(), 0);
    // Stops the test here on null, because the next line dereferences the pointer.
    ASSERT_NE(m.konstanty, nullptr);
    EXPECT_EQ(m.konstanty->pocet, 0);
    m.ypx.nazov = QStringLiteral("SVB");
    // The lists take ownership through unique_ptr, so these elements, including the nested
    // Najomnik, are destroyed together with m.
    auto copy = std::make_unique<CopyMem>();
    copy->najomnik = std::make_unique<Najomnik>();
    m.CopyMemList.Add(std::move(copy));
    m.SpDomuList.Add(std::make_unique<VSpDomu>());
    m.CenyList.Add(std::make_unique<TCenaV>());
    // The bundle holds the addresses of the model's own lists and constants, not copies, so it
    // must not be used after m is gone.
    const TDataFile b = m.bundle();
    EXPECT_EQ(b.najomnici, &m.NajomniciList);
    EXPECT_EQ(b.vyuctovania, &m.VyuctovaniaList);
    EXPECT_EQ(b.konstanty, m.konstanty.get());
    EXPECT_EQ(b.nazovYpx, QStringLiteral("SVB"));
}
