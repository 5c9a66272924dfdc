#include "oplex/oplex.h"

#include "common/model/konstanty.h"
#include "common/model/najomnik.h"
#include "common/model/pltext.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/model/vspdomu.h"
#include "penvo/penaltyrecords.h"
#include "testsupport/fixtures/records.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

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
    EXPECT_FALSE(TestExistNaj(120302, 2, &owners));
    EXPECT_FALSE(TestExistNaj(1, 1, nullptr));

    EXPECT_EQ(getNajName(120302, 1, 1, &owners), QStringLiteral("Novák Ján"));
    EXPECT_EQ(getNajName(120302, 1, 3, &owners), QStringLiteral("Ing. Ján Novák"));
    EXPECT_EQ(getNajName(120302, 1, 4, &owners), QStringLiteral("Ján Novák"));
    EXPECT_EQ(getNajName(120302, 1, 5, &owners), QStringLiteral("12"));
    EXPECT_TRUE(getNajName(120302, 1, 6, &owners).startsWith(QStringLiteral("Byt 12 Novák Ján")));
    EXPECT_TRUE(getNajName(9, 9, 1, &owners).isEmpty());
}

TEST(OplexOwners, OwnerListTextsInTheSixFormats)
{
    NajomnikList owners;
    addOwner(owners, 1, 1, QStringLiteral("Ján"), QStringLiteral("Novák"), 7, 3, 2);
    const char* expected[] = {"7 - Ján Novák",        "07 - Ján Novák",        "7 - (2) Ján Novák",
                              "07 - (2) Ján Novák",   "7 - (2/3) Ján Novák",   "07 - (2/3) Ján Novák"};
    for (int format = 0; format < 6; ++format)
        EXPECT_EQ(FormatMeno(format, 0, &owners), QString::fromUtf8(expected[format])) << format;
    EXPECT_TRUE(FormatMeno(0, 1, &owners).isEmpty());
}

TEST(OplexOwners, NewKeyForAnOwnerWithoutOne)
{
    NajomnikList owners;
    addOwner(owners, 120302, 1, {}, {}, 12, 3, 2);
    Najomnik* fresh = addOwner(owners, 0, 0, {}, {}, 12, 3, 2);
    Najomnik* empty = addOwner(owners, 0, 0);
    ASSERT_TRUE(makeIDNaj(&owners, 1));
    EXPECT_EQ(fresh->id, 120302u);
    EXPECT_EQ(fresh->idPor, 2u);
    // Flat, floor and entrance 0 give no usable key: the next free one.
    ASSERT_TRUE(makeIDNaj(&owners, 2));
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
    EXPECT_EQ(CompareChangeID(QStringLiteral("01120302001"), false, &owners, 0, 0), QStringLiteral("01120302003"));
    EXPECT_EQ(CompareChangeID(QStringLiteral("01-120302-005"), false, &owners, 0, 0), QStringLiteral("01120302005"));
    // The owner being edited keeps his own key.
    EXPECT_EQ(CompareChangeID(QStringLiteral("01120302002"), true, &owners, 120302, 2), QStringLiteral("01120302002"));
    EXPECT_EQ(CompareChangeID(QStringLiteral("01120302002"), false, &owners, 120302, 2), QStringLiteral("01120302003"));

    uint32_t id = 0, idPor = 0;
    IDdecode(&id, &idPor, QStringLiteral("07000123001"));
    EXPECT_EQ(id, 123u);
    EXPECT_EQ(idPor, 1u);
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
    addPredpis(predpisy, 5, 1, 45000.0);
    addPredpis(predpisy, 6, 1, 45100.0);
    addPredpis(predpisy, 5, 1, 45200.3);
    addPredpis(predpisy, 5, 1, 45100.0);

    EXPECT_TRUE(ExistPredpDate(45200.9, 5, 1, &owners, &predpisy));
    EXPECT_FALSE(ExistPredpDate(45300.0, 5, 1, &owners, &predpisy));
    EXPECT_EQ(RetLastPredpis(5, 1, -1.0, &predpisy), 2);
    EXPECT_EQ(RetLastPredpis(5, 1, 45150.0, &predpisy), 3);
    EXPECT_EQ(RetLastPredpis(5, 1, 44000.0, &predpisy), -1);
    EXPECT_EQ(RetLastPredpis(7, 1, -1.0, &predpisy), -1);

    PredpisList vyuct;
    addPredpis(vyuct, 6, 1, 45290.0);
    addPredpis(vyuct, 5, 1, -2023.0);
    addPredpis(vyuct, 5, 1, 45290.5);
    EXPECT_EQ(RetVyuctIndex(0, 45290.0, &owners, &vyuct), 2);
    EXPECT_EQ(RetVyuctIndex(0, 1 - 2024, &owners, &vyuct), 1);
    EXPECT_EQ(RetVyuctIndex(1, -2023.0, &owners, &vyuct), -1);
    EXPECT_EQ(RetVyuctIndex(4, 45290.0, &owners, &vyuct), -1);

    SpDomuList_t domy;
    auto d = std::make_unique<VSpDomu>();
    d->datum = 45290.0;
    domy.Add(std::move(d));
    EXPECT_EQ(RetSpDomuIndex(45290.2, &domy), 0);
    EXPECT_EQ(RetSpDomuIndex(45291.0, &domy), -1);
}

TEST(OplexTexts, SettlementAndOverpaymentPurposes)
{
    TPlText texts;
    EXPECT_TRUE(IsVyuctText(QStringLiteral("Vyrovnanie vyúčtovania"), texts));
    EXPECT_FALSE(IsVyuctText(QStringLiteral("vyrovnanie vyúčtovania"), texts));
    EXPECT_FALSE(IsVyuctText(QStringLiteral("Platba podľa predpisu"), texts));
    EXPECT_TRUE(isPreplatokAkoPlatbaText(QStringLiteral("Preplatok - použitý ako platba"), texts));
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
    EXPECT_EQ(GetFreeID(&table), 10);
    {
        // Ids used up to the top: a free one below them, never one in use.
        TKonstanty full = table;
        full.AddKonstanta(0, Konstanta{1, QStringLiteral("A"), 0.0});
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
    PolozkaPredpisu dangling;
    dangling.idKonst = 77;
    dangling.suma = 5.0;
    work.AddPolozka(0, linked);
    work.AddPolozka(0, own);
    work.AddPolozka(0, dangling);
    p->copyFrom(work);
    AktualizujPrepoj(&owners, &predpisy, &table, TYpx());
    EXPECT_DOUBLE_EQ(p->skupiny[0].polozky[0].suma, 2.5);
    EXPECT_DOUBLE_EQ(p->skupiny[0].polozky[1].suma, 3.0);
    EXPECT_DOUBLE_EQ(p->skupiny[0].polozky[2].suma, 5.0);
}
