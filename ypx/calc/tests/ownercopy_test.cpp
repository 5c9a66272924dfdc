// Copying an owner into the clipboard and pasting the copy as a new owner
// with the chosen groups of data.
#include "ypx/calc/ownercopy.h"

#include "common/model/copymem.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "testsupport/fixtures/records.h"

#include <gtest/gtest.h>

namespace {

using fixtures::day;

// A model with one owner, an account and a heat item, all at position 0. Fields are filled with
// values that differ from those of a new owner, so a pasted value can be told from one left out.
struct Source {
    YpxModel m;
    Source()
    {
        m.ypx.kod = 7;
        Najomnik& o = fixtures::addOwner(m.NajomniciList, 123, 1);
        o.titul = "Ing.";
        o.meno = "Eva";
        o.priezvisko = "Kováčová";
        o.datumNar = day(1970, 5, 6);
        o.prihlasenyOd = day(2010, 2, 1);
        o.odhlasenyK = day(2016, 3, 31);
        o.cisloBytu = 12;
        o.vlastnictvo = 1;
        o.vytah = 1;
        o.podlazie = 3;
        o.vchod = 2;
        o.osoby.fill(3);
        o.plochaCP = 70.5f;
        o.plochaUP = 65.25f;
        o.podielVP = 0.04f;
        o.reserved1 = 11;
        o.reserved2 = 22;
        o.telMobil = "0905 111 222";
        o.posta = "Trenčín";
        o.email = "eva@example.sk";
        o.banka.cisloUctu = "0011223344";
        o.banka.kodBanky = "0900";
        // This, inkaso, podielVP and the move-out date are filled to show that a paste leaves them
        // behind.
        o.vs = "212";
        o.inkaso = "inkaso";
        o.setVykur({Miestnost{"Izba", 20.0f, 0.0f, 1}});
        o.setNevykur({Miestnost{"Pivnica", 4.0f, 0.0f, 0}});
        o.setSpoluB({SpoluB{"Peter", "Kováč", day(1968, 1, 1), "manžel"}});
        o.pozicia = 0;
        Platba& a = fixtures::addAccount(m.PlatbyList, 123);
        a.setPlatby({fixtures::paymentRow(1, day(2016, 1, 10), 80.0, "záloha")});
        // The platby13 row and the month below are there to show that even the payments group
        // brings only platby.
        a.setPlatby13({fixtures::paymentRow(1, day(2016, 1, 20), 5.0, "13-ta platba")});
        a.mesiace[0] = PlatbaMesiac{day(2016, 1, 1), 80.0};
        auto heat = std::make_unique<Kurenie>();
        // The same key as the owner, id 123 and idPor 1, ties the heat item to them.
        heat->id = 123;
        heat->idPor = 1;
        heat->AddKGroup(4);
        m.KurenieList.Add(std::move(heat));
    }
    // Returns the list position of the new owner, or -1 when nothing has been copied yet.
    int paste(const CopyGroups& groups)
    {
        return CopyFromMem(&m.CopyMemList, &m.NajomniciList, &m.PlatbyList, &m.KurenieList, groups, true, m.ypx.kod);
    }
};

CopyGroups only(int group)
{
    // The braces clear all the flags; without them the other groups could hold arbitrary values.
    CopyGroups g{};
    g[std::size_t(group)] = true;
    return g;
}

} // namespace

TEST(OwnerCopy, NothingPastesBeforeACopy)
{
    Source s;
    EXPECT_EQ(s.paste(CopyGroups{}), -1);
    // Position -1 names no owner, so the clipboard stays empty.
    CopyToMem(-1, &s.m.CopyMemList, &s.m.NajomniciList, &s.m.PlatbyList, &s.m.KurenieList);
    EXPECT_EQ(s.m.CopyMemList.Count(), 0);
}

TEST(OwnerCopy, EachGroupAloneComesFromTheCopy)
{
    Source s;
    // One copy serves all eight pastes, so pasting must not use up the snapshot.
    CopyToMem(0, &s.m.CopyMemList, &s.m.NajomniciList, &s.m.PlatbyList, &s.m.KurenieList);
    // Held while the pastes lengthen the list, so the test relies on growth not moving the
    // records.
    const Najomnik& from = *s.m.NajomniciList.Items(0);
    for (int group = 0; group < 8; ++group) {
        const int i = s.paste(only(group));
        ASSERT_GE(i, 0) << group;
        const Najomnik& o = *s.m.NajomniciList.Items(i);
        // The same position is used in the owner, account and heat lists, which a paste has to
        // keep in step.
        const Platba& a = *s.m.PlatbyList.Items(i);
        // A new ID of the same flat key, never used before.
        EXPECT_EQ(o.id, from.id) << group;
        // Earlier pastes stay in the model, so the new pair of id and idPor is checked against
        // them as well as against the source.
        for (int k = 0; k < i; ++k)
            EXPECT_FALSE(s.m.NajomniciList.Items(k)->id == o.id && s.m.NajomniciList.Items(k)->idPor == o.idPor)
                << group;
        EXPECT_EQ(o.pozicia, i);
        EXPECT_EQ(a.id, o.id);
        // The move-out date stays behind even when the group with the move-in date is chosen.
        EXPECT_EQ(o.odhlasenyK, -1.0);
        EXPECT_EQ(o.podielVP, 0.0f);
        EXPECT_TRUE(o.vs.isEmpty());
        EXPECT_TRUE(o.inkaso.isEmpty());
        EXPECT_TRUE(a.platby13.empty());
        EXPECT_EQ(a.mesiace[0].predpis, 0.0);
        // The heat groups come along whatever is chosen.
        ASSERT_EQ(s.m.KurenieList.Items(i)->skupiny.size(), 1u);
        EXPECT_EQ(s.m.KurenieList.Items(i)->idPor, o.idPor);

        // From here on each field is expected from the copy only in the pass of its own group. In
        // the other passes it has the value of a new owner, which for the name is the placeholder
        // "Zadajte" "Meno".
        EXPECT_EQ(o.meno, group == kCopyOsobne ? "Eva" : "Zadajte") << group;
        EXPECT_EQ(o.priezvisko, group == kCopyOsobne ? "Kováčová" : "Meno") << group;
        EXPECT_EQ(o.datumNar, group == kCopyOsobne ? from.datumNar : -1.0) << group;
        EXPECT_EQ(o.prihlasenyOd, group == kCopyPrihlasenie ? from.prihlasenyOd : -1.0) << group;
        EXPECT_EQ(o.cisloBytu, group == kCopyZakladneByt ? 12 : 0) << group;
        EXPECT_EQ(o.vchod, group == kCopyZakladneByt ? 2 : 0) << group;
        EXPECT_EQ(o.vytah, group == kCopyZakladneByt ? 1 : 0) << group;
        EXPECT_EQ(o.osoby[5], group == kCopyOsoby ? 3 : 0) << group;
        EXPECT_EQ(o.vykur.size(), group == kCopyMiestnosti ? 1u : 0u) << group;
        EXPECT_EQ(o.pocetNevykur, group == kCopyMiestnosti ? 1 : 0) << group;
        EXPECT_EQ(o.spoluB.size(), group == kCopySpoluvlastnik ? 1u : 0u) << group;
        EXPECT_EQ(o.plochaUP, group == kCopyOstatne ? 65.25f : 0.0f) << group;
        // Compared with a default owner because the initial e-mail need not be empty.
        EXPECT_EQ(o.email, group == kCopyOstatne ? "eva@example.sk" : Najomnik().email) << group;
        EXPECT_EQ(o.banka.cisloUctu, group == kCopyOstatne ? "0011223344" : QString()) << group;
        EXPECT_EQ(o.reserved2, group == kCopyOstatne ? 22 : 0) << group;
        EXPECT_EQ(a.platby.size(), group == kCopyPlatby ? 1u : 0u) << group;
    }
}

TEST(OwnerCopy, ALaterCopyReplacesTheSnapshotOnly)
{
    Source s;
    CopyToMem(0, &s.m.CopyMemList, &s.m.NajomniciList, &s.m.PlatbyList, &s.m.KurenieList);
    // Holds no defined values until fill() sets every group.
    CopyGroups all;
    all.fill(true);
    const int first = s.paste(all);
    s.m.NajomniciList.Items(0)->meno = "Zmenená";
    // The snapshot does not follow the source...
    const int second = s.paste(all);
    EXPECT_EQ(s.m.NajomniciList.Items(second)->meno, "Eva");
    // ...until it is copied again; earlier pastes stay as they were.
    CopyToMem(0, &s.m.CopyMemList, &s.m.NajomniciList, &s.m.PlatbyList, &s.m.KurenieList);
    // A second copy replaces the first instead of being added to it.
    EXPECT_EQ(s.m.CopyMemList.Count(), 1);
    const int third = s.paste(all);
    EXPECT_EQ(s.m.NajomniciList.Items(third)->meno, "Zmenená");
    EXPECT_EQ(s.m.NajomniciList.Items(first)->meno, "Eva");
    EXPECT_EQ(s.m.NajomniciList.Items(third)->prihlasenyOd, s.m.NajomniciList.Items(0)->prihlasenyOd);
    // Even with all groups chosen, the move-in date comes along and the move-out date does not.
    EXPECT_EQ(s.m.NajomniciList.Items(third)->odhlasenyK, -1.0);
}
