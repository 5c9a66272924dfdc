/*
 * Gives the tests three lists to fill and short builders for them, each handing back the new item
 * so that readings and billing rows can be added to it. Lists keep the order of the calls, which
 * tests rely on when they expect an index.
 */
#pragma once
// Small associations built in code: owners, their water and heat items and
// the house items of billing groups.
#include "common/model/kurenie.h"
#include "common/model/modellists.h"
#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/model/vodaitems.h"
#include "testsupport/fixtures/records.h"

#include <QString>

struct HydrelFixture {
    NajomnikList najomnici;
    VodaList_t voda;
    KurenieList_t kurenie;

    Najomnik* owner(uint32_t id, uint32_t idPor = 1) { return &fixtures::addOwner(najomnici, id, idPor); }
    VodaItems* water(uint32_t id, uint32_t idPor = 1) { return &fixtures::addWater(voda, id, idPor); }
    // An owner with a water item.
    VodaItems* flat(uint32_t id, uint32_t idPor = 1)
    {
        owner(id, idPor);
        return water(id, idPor);
    }
    // Every house item gets the same id, so only fs tells two of them apart.
    VodaItems* house(int fs) { return &fixtures::addHouseWater(voda, uint32_t(-100), fs); }
};

inline TMeracStav reading(double datum, const QString& cislo, int medium = 1, int druh = 2,
                          double stav = 0.0)
{
    // The consumption point is the one a fresh TMeracStav has, so the tests follow its default.
    return fixtures::reading(datum, TMeracStav{}.odberMiesto, cislo, medium, stav, druh);
}

inline TMeracVyuct billingRow(int druh, double od, double do_, double spotreba, double naklady,
                              int fs = 1, int odberMiesto = 1)
{
    return fixtures::meterRow(druh, od, do_, QString(), spotreba, naklady, fs, odberMiesto);
}
