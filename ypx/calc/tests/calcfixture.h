/*
 * Wraps the shared record fixtures so that a calculation test can fill a model in a few short
 * calls. An owner comes first, since prescriptions and flat water are filed under the ids read
 * from that owner's record. The builders that add to the model's lists change the model passed in,
 * while items and meter readings are returned as values for the caller to place.
 */
#pragma once
// Small builders for the model records the calculation tests start from.
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"
#include "testsupport/fixtures/records.h"

#include <memory>

namespace calcfixture {

inline double d(int year, int month, int day)
{
    return fixtures::day(year, month, day);
}

inline Najomnik& addOwner(YpxModel& model, uint32_t id, uint32_t idPor, double in = -1.0, double out = -1.0)
{
    Najomnik& owner = fixtures::addOwner(model.NajomniciList, id, idPor);
    // The default of -1.0 stands for no date, so such an owner's tenure does not limit a billing
    // period.
    owner.prihlasenyOd = in;
    owner.odhlasenyK = out;
    // The payment account is added together with the owner, so tests can reach it by the owner's
    // position.
    fixtures::addAccount(model.PlatbyList, id);
    return owner;
}

// The amount comes before the key here, the reverse of the fixture call below; both are numbers,
// so a swap would compile unnoticed.
inline PolozkaPredpisu item(const QString& name, int typ, int mj, double suma, int kluc = 1, int fs = 1)
{
    PolozkaPredpisu p = fixtures::item(name, typ, mj, kluc, suma);
    p.fs = fs;
    return p;
}

using fixtures::group;

inline Predpis& addPredpis(PredpisList& list, const Najomnik& owner, double datum, std::vector<Group> groups)
{
    return fixtures::addPrescription(list, owner.id, owner.idPor, datum, std::move(groups));
}

inline VodaItems& addWater(YpxModel& model, const Najomnik& owner)
{
    return fixtures::addWater(model.VodaList, owner.id, owner.idPor);
}

inline VodaItems& addHouseWater(YpxModel& model, int fs)
{
    return fixtures::addHouseWater(model.VodaList, 100, fs);
}

inline TMeracStav stav(double datum, const QString& cislo, int medium, double value, int druh = 2, int odber = 1)
{
    return fixtures::reading(datum, odber, cislo, medium, value, druh);
}

inline void addPrice(YpxModel& model, double od, double do_, int typ, double cena, int fs = 1, int oblast = 1)
{
    fixtures::addPrice(model.CenyList, od, do_, typ, cena, fs, oblast);
}

} // namespace calcfixture
