#pragma once
// Small associations built in code: owners, their water and heat items and
// the house items of billing groups.
#include "common/model/kurenie.h"
#include "common/model/modellists.h"
#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/model/vodaitems.h"

#include <QString>

struct HydrelFixture {
    NajomnikList najomnici;
    VodaList_t voda;
    KurenieList_t kurenie;

    Najomnik* owner(uint32_t id, uint32_t idPor = 1)
    {
        auto* n = new Najomnik;
        n->id = id;
        n->idPor = idPor;
        najomnici.Add(n);
        return n;
    }
    VodaItems* water(uint32_t id, uint32_t idPor = 1)
    {
        auto* v = new VodaItems;
        v->id = id;
        v->idPor = idPor;
        voda.Add(v);
        return v;
    }
    // An owner with a water item.
    VodaItems* flat(uint32_t id, uint32_t idPor = 1)
    {
        owner(id, idPor);
        return water(id, idPor);
    }
    VodaItems* house(int fs)
    {
        auto* v = water(uint32_t(-100), uint32_t(-100));
        v->dom = true;
        v->fs = fs;
        return v;
    }
};

inline TMeracStav reading(double datum, const QString& cislo, int medium = 1, int druh = 2,
                          double stav = 0.0)
{
    TMeracStav s;
    s.datum = datum;
    s.cislo = cislo;
    s.medium = medium;
    s.druh = druh;
    s.stav = stav;
    return s;
}

inline TMeracVyuct billingRow(int druh, double od, double do_, double spotreba, double naklady,
                              int fs = 1, int odberMiesto = 1)
{
    TMeracVyuct r;
    r.druh = druh;
    r.od = od;
    r.do_ = do_;
    r.spotreba = spotreba;
    r.naklady = naklady;
    r.fs = fs;
    r.odberMiesto = odberMiesto;
    return r;
}
