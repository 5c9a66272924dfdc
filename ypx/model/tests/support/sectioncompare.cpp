#include "ypx/model/tests/support/sectioncompare.h"

#include "common/model/konstanty.h"
#include "common/model/model.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "penvo/penaltyrecords.h"

#include <gtest/gtest.h>

namespace {

void expectItem(const PolozkaPredpisu& e, const PolozkaPredpisu& a)
{
    EXPECT_EQ(e.idKonst, a.idKonst);
    EXPECT_EQ(e.priznak, a.priznak);
    EXPECT_EQ(e.nazov, a.nazov);
    EXPECT_EQ(e.text, a.text);
    EXPECT_EQ(e.kluc, a.kluc);
    EXPECT_EQ(e.suma, a.suma);
    EXPECT_EQ(e.typ, a.typ);
    EXPECT_EQ(e.mj, a.mj);
    EXPECT_EQ(e.datum, a.datum);
    EXPECT_EQ(e.zaloha, a.zaloha);
    EXPECT_EQ(e.naklady, a.naklady);
    EXPECT_EQ(e.fs, a.fs);
}

void expectGroups(const std::vector<Group>& e, const std::vector<Group>& a)
{
    ASSERT_EQ(e.size(), a.size());
    for (std::size_t g = 0; g < e.size(); ++g) {
        SCOPED_TRACE(testing::Message() << "group " << g);
        EXPECT_EQ(e[g].nazov, a[g].nazov);
        EXPECT_EQ(a[g].pocet, int(a[g].polozky.size()));
        ASSERT_EQ(e[g].polozky.size(), a[g].polozky.size());
        for (std::size_t i = 0; i < e[g].polozky.size(); ++i)
            expectItem(e[g].polozky[i], a[g].polozky[i]);
    }
}

void expectRow(const TMeracVyuct& e, const TMeracVyuct& a)
{
    EXPECT_EQ(e.odberMiesto, a.odberMiesto);
    EXPECT_EQ(e.od, a.od);
    EXPECT_EQ(e.do_, a.do_);
    EXPECT_EQ(e.cislo, a.cislo);
    EXPECT_EQ(e.druh, a.druh);
    EXPECT_EQ(e.spotreba, a.spotreba);
    EXPECT_EQ(e.naklady, a.naklady);
    EXPECT_EQ(e.fs, a.fs);
}

void expectRows(const std::vector<TMeracVyuct>& e, const std::vector<TMeracVyuct>& a)
{
    ASSERT_EQ(e.size(), a.size());
    for (std::size_t i = 0; i < e.size(); ++i)
        expectRow(e[i], a[i]);
}

void expectRecord(const Predpis& e, const Predpis& a, bool billing)
{
    EXPECT_EQ(e.id, a.id);
    EXPECT_EQ(e.idPor, a.idPor);
    EXPECT_EQ(e.datum, a.datum);
    expectGroups(e.skupiny, a.skupiny);
    EXPECT_EQ(a.skupinyPocet, int(a.skupiny.size()));
    EXPECT_EQ(e.poznamky, a.poznamky);
    EXPECT_EQ(a.poznamkyPocet, int(a.poznamky.size()));
    if (!billing) {
        EXPECT_EQ(e.cislo, a.cislo);
        return;
    }
    EXPECT_EQ(e.obdobieOd, a.obdobieOd);
    EXPECT_EQ(e.obdobieDo, a.obdobieDo);
    EXPECT_EQ(e.pocetMes, a.pocetMes);
    EXPECT_EQ(e.celkom, a.celkom);
    EXPECT_EQ(e.naklady, a.naklady);
    EXPECT_EQ(e.zaplatene, a.zaplatene);
    EXPECT_EQ(e.odpocet, a.odpocet);
    EXPECT_EQ(e.zostatokMinuly, a.zostatokMinuly);
    EXPECT_EQ(e.vyrovnanie, a.vyrovnanie);
    EXPECT_EQ(e.zostatok, a.zostatok);
    EXPECT_EQ(e.sumaA, a.sumaA);
    EXPECT_EQ(e.sumaB, a.sumaB);
    EXPECT_EQ(e.priznak, a.priznak);
    for (std::size_t m = 0; m < 12; ++m) {
        EXPECT_EQ(e.mesiace[m].a, a.mesiace[m].a);
        EXPECT_EQ(e.mesiace[m].b, a.mesiace[m].b);
    }
    expectRows(e.meracVyuct, a.meracVyuct);
    EXPECT_EQ(a.meracVyuctPocet, int(a.meracVyuct.size()));
}

template <typename List, typename Check>
void expectList(const char* name, const List& e, const List& a, Check check)
{
    SCOPED_TRACE(name);
    ASSERT_EQ(e.Count(), a.Count());
    for (int i = 0; i < e.Count(); ++i) {
        SCOPED_TRACE(testing::Message() << "record " << i);
        check(*e.Items(i), *a.Items(i));
    }
}

} // namespace

void expectSectionsEqual(const YpxModel& e, const YpxModel& a)
{
    expectList("prescriptions", e.PredpisyList, a.PredpisyList,
               [](const Predpis& x, const Predpis& y) { expectRecord(x, y, false); });
    expectList("billings", e.VyuctovaniaList, a.VyuctovaniaList,
               [](const Predpis& x, const Predpis& y) { expectRecord(x, y, true); });

    ASSERT_TRUE(e.konstanty && a.konstanty);
    ASSERT_EQ(e.konstanty->skupiny.size(), a.konstanty->skupiny.size());
    EXPECT_EQ(a.konstanty->pocet, int(a.konstanty->skupiny.size()));
    for (std::size_t g = 0; g < e.konstanty->skupiny.size(); ++g) {
        const CGroup& x = e.konstanty->skupiny[g];
        const CGroup& y = a.konstanty->skupiny[g];
        EXPECT_EQ(x.nazov, y.nazov);
        ASSERT_EQ(x.konstanty.size(), y.konstanty.size());
        for (std::size_t k = 0; k < x.konstanty.size(); ++k) {
            EXPECT_EQ(x.konstanty[k].id, y.konstanty[k].id);
            EXPECT_EQ(x.konstanty[k].nazov, y.konstanty[k].nazov);
            EXPECT_EQ(x.konstanty[k].hodnota, y.konstanty[k].hodnota);
        }
    }

    expectList("house", e.SpDomuList, a.SpDomuList, [](const VSpDomu& x, const VSpDomu& y) {
        EXPECT_EQ(x.datum, y.datum);
        expectGroups(x.skupiny, y.skupiny);
        EXPECT_EQ(y.skupinyPocet, int(y.skupiny.size()));
    });

    expectList("water", e.VodaList, a.VodaList, [](const VodaItems& x, const VodaItems& y) {
        EXPECT_EQ(x.id, y.id);
        EXPECT_EQ(x.idPor, y.idPor);
        EXPECT_EQ(x.fs, y.fs);
        EXPECT_EQ(x.dom, y.dom);
        ASSERT_EQ(x.stavy.size(), y.stavy.size());
        for (std::size_t s = 0; s < x.stavy.size(); ++s) {
            EXPECT_EQ(x.stavy[s].datum, y.stavy[s].datum);
            EXPECT_EQ(x.stavy[s].odberMiesto, y.stavy[s].odberMiesto);
            EXPECT_EQ(x.stavy[s].cislo, y.stavy[s].cislo);
            EXPECT_EQ(x.stavy[s].medium, y.stavy[s].medium);
            EXPECT_EQ(x.stavy[s].stav, y.stavy[s].stav);
            EXPECT_EQ(x.stavy[s].druh, y.stavy[s].druh);
        }
        expectRows(x.vyuct, y.vyuct);
        EXPECT_EQ(y.stavyPocet, int(y.stavy.size()));
        EXPECT_EQ(y.vyuctPocet, int(y.vyuct.size()));
    });

    expectList("prices", e.CenyList, a.CenyList, [](const TCenaV& x, const TCenaV& y) {
        EXPECT_EQ(x.od, y.od);
        EXPECT_EQ(x.do_, y.do_);
        EXPECT_EQ(x.druh, y.druh);
        EXPECT_EQ(x.typ, y.typ);
        EXPECT_EQ(x.cena, y.cena);
        EXPECT_EQ(x.mnozstvo, y.mnozstvo);
        EXPECT_EQ(x.naklady, y.naklady);
        EXPECT_EQ(x.fs, y.fs);
    });

    ASSERT_TRUE(e.omesk && a.omesk);
    const TPoplatkyOmesk& x = *e.omesk;
    const TPoplatkyOmesk& y = *a.omesk;
    EXPECT_EQ(x.TypVypoctu, y.TypVypoctu);
    EXPECT_EQ(x.PocitajOd, y.PocitajOd);
    EXPECT_EQ(x.AutoAktual, y.AutoAktual);
    ASSERT_EQ(x.DefCount(), y.DefCount());
    for (int i = 0; i < x.DefCount(); ++i) {
        const TDefOmesk& r = x.DefNastavenie(i);
        const TDefOmesk& s = y.DefNastavenie(i);
        EXPECT_EQ(r.Intenzita, s.Intenzita);
        EXPECT_EQ(r.Den, s.Den);
        EXPECT_EQ(r.Hodnota, s.Hodnota);
        EXPECT_EQ(r.TypVypoctu, s.TypVypoctu);
        EXPECT_EQ(r.TypPlatby, s.TypPlatby);
    }
    ASSERT_EQ(x.NajCount(), y.NajCount());
    for (int i = 0; i < x.NajCount(); ++i) {
        const TNajOmesk& r = x.NajNastav(i);
        const TNajOmesk& s = y.NajNastav(i);
        EXPECT_EQ(r.IDcislo, s.IDcislo);
        EXPECT_EQ(r.IDpor, s.IDpor);
        EXPECT_EQ(r.DatumOd, s.DatumOd);
        EXPECT_EQ(r.DatumDo, s.DatumDo);
        EXPECT_EQ(r.ZlavaPercento, s.ZlavaPercento);
        EXPECT_EQ(r.PlatiPre, s.PlatiPre);
    }
}

void downgradeSections(YpxModel& m, double version)
{
    const bool v20 = version >= 2.0;
    const bool v206 = version >= 2.06;
    auto items = [&](std::vector<Group>& groups) {
        for (Group& g : groups)
            for (PolozkaPredpisu& i : g.polozky)
                if (!v20)
                    i.fs = 1;
    };
    auto rows = [&](std::vector<TMeracVyuct>& list) {
        for (TMeracVyuct& r : list) {
            if (!v20)
                r.fs = 1;
            if (!v206)
                r.odberMiesto = 1;
        }
    };
    for (const auto& p : m.PredpisyList)
        items(p->skupiny);
    for (const auto& v : m.VyuctovaniaList) {
        items(v->skupiny);
        rows(v->meracVyuct);
        if (!v20)
            v->priznak = 0;
        if (version < 1.71)
            v->zostatokMinuly = v->vyrovnanie = v->zostatok = 0.0;
        if (version < 2.07)
            v->sumaA = v->sumaB = 0.0;
    }
    for (const auto& s : m.SpDomuList)
        items(s->skupiny);
    for (const auto& v : m.VodaList) {
        rows(v->vyuct);
        if (!v20) {
            v->fs = 1;
            v->dom = false;
        }
        if (!v206)
            for (TMeracStav& s : v->stavy)
                s.odberMiesto = 1;
    }
    for (const auto& c : m.CenyList)
        if (!v20) {
            c->mnozstvo = 0.0;
            c->naklady = 0.0;
            c->fs = 1;
        }
    if (m.omesk && version < 1.8) {
        std::vector<TNajOmesk> discounts;
        for (int i = 0; i < m.omesk->NajCount(); ++i) {
            discounts.push_back(m.omesk->NajNastav(i));
            discounts.back().PlatiPre = 1;
        }
        m.omesk->ClearNajNastav();
        for (const TNajOmesk& d : discounts)
            m.omesk->AddNajNastav(d);
    }
}
