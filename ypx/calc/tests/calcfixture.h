#pragma once
// Small builders for the model records the calculation tests start from.
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"

#include <memory>

namespace calcfixture {

inline double d(int year, int month, int day)
{
    return tdate::encode(year, month, day);
}

inline Najomnik& addOwner(YpxModel& model, uint32_t id, uint32_t idPor, double in = -1.0, double out = -1.0)
{
    auto owner = std::make_unique<Najomnik>();
    owner->id = id;
    owner->idPor = idPor;
    owner->prihlasenyOd = in;
    owner->odhlasenyK = out;
    Najomnik& ref = *owner;
    model.NajomniciList.Add(std::move(owner));
    auto account = std::make_unique<Platba>();
    account->id = id;
    model.PlatbyList.Add(std::move(account));
    return ref;
}

inline PolozkaPredpisu item(const QString& name, int typ, int mj, double suma, int kluc = 1, int fs = 1)
{
    PolozkaPredpisu p;
    p.nazov = name;
    p.typ = typ;
    p.mj = mj;
    p.suma = suma;
    p.kluc = kluc;
    p.fs = fs;
    return p;
}

inline Group group(const QString& name, std::vector<PolozkaPredpisu> items)
{
    Group g;
    g.nazov = name;
    for (const auto& p : items)
        g.AddPolozka(p);
    return g;
}

inline Predpis& addPredpis(PredpisList& list, const Najomnik& owner, double datum, std::vector<Group> groups)
{
    auto p = std::make_unique<Predpis>();
    p->id = owner.id;
    p->idPor = owner.idPor;
    p->datum = datum;
    p->skupiny = std::move(groups);
    p->skupinyPocet = int32_t(p->skupiny.size());
    Predpis& ref = *p;
    list.Add(std::move(p));
    return ref;
}

inline VodaItems& addWater(YpxModel& model, const Najomnik& owner)
{
    auto item = std::make_unique<VodaItems>();
    item->id = owner.id;
    item->idPor = owner.idPor;
    VodaItems& ref = *item;
    model.VodaList.Add(std::move(item));
    return ref;
}

inline VodaItems& addHouseWater(YpxModel& model, int fs)
{
    auto item = std::make_unique<VodaItems>();
    item->id = 100;
    item->idPor = 100;
    item->dom = true;
    item->fs = fs;
    VodaItems& ref = *item;
    model.VodaList.Add(std::move(item));
    return ref;
}

inline TMeracStav stav(double datum, const QString& cislo, int medium, double value, int druh = 2, int odber = 1)
{
    TMeracStav s;
    s.datum = datum;
    s.cislo = cislo;
    s.medium = medium;
    s.stav = value;
    s.druh = druh;
    s.odberMiesto = odber;
    return s;
}

inline void addPrice(YpxModel& model, double od, double do_, int typ, double cena, int fs = 1, int oblast = 1)
{
    auto price = std::make_unique<TCenaV>();
    price->od = od;
    price->do_ = do_;
    price->typ = typ;
    price->cena = cena;
    price->fs = fs;
    price->druh = oblast;
    model.CenyList.Add(std::move(price));
}

} // namespace calcfixture
