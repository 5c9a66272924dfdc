/*
 * Fills an in-memory model through the shared fixture helpers and returns it to the caller, who
 * owns it. The loop gives each flat its owner, account and prescription; water readings and prices
 * follow, tied to the flats by the same ids. The exchange then edits a model built this way,
 * finding its flat by position in VodaList and not by id, so the order in which water is added
 * matters.
 */
#include "meterhouse.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "testsupport/fixtures/records.h"

namespace meterhouse {

void exchangeColdMeter(YpxModel& model)
{
    VodaItems& flat = *model.VodaList.Items(0);
    // Runs from the last reading down, so a deletion shifts only readings already looked at;
    // counting up would skip the one after each deletion. The cast to int lets an empty list start
    // at -1 and end at once.
    for (int i = int(flat.stavy.size()) - 1; i >= 0; --i)
        if (flat.stavy[std::size_t(i)].medium == 1)
            flat.DelStav(i);
    flat.AddStav(fixtures::reading(d(2008, 1, 1), 1, QStringLiteral("A1"), 1, 0.0, 1));
    // Two readings share this day: kind 3 ends the old meter and kind 1 starts the new one, so the
    // year's cold consumption is 12 + 7 = 19.
    flat.AddStav(fixtures::reading(d(2008, 6, 30), 1, QStringLiteral("A1"), 1, 12.0, 3));
    flat.AddStav(fixtures::reading(d(2008, 6, 30), 1, QStringLiteral("N1"), 1, 0.0, 1));
    flat.AddStav(fixtures::reading(d(2008, 12, 31), 1, QStringLiteral("N1"), 1, 7.0, 2));
}

std::unique_ptr<YpxModel> build()
{
    auto model = std::make_unique<YpxModel>();
    model->ypx.rok = 2008;
    model->ypx.fs = {1};
    struct Flat {
        uint32_t id;
        int number;
        const char* meno;
        const char* priezvisko;
    };
    const Flat flats[] = {{10101, 1, "Ján", "Novák"}, {20201, 2, "Eva", "Malá"}, {120301, 120, "Peter", "Veľký"}};
    for (const Flat& flat : flats) {
        Najomnik& owner = fixtures::addOwner(model->NajomniciList, flat.id, 1);
        owner.cisloBytu = flat.number;
        owner.meno = QString::fromUtf8(flat.meno);
        owner.priezvisko = QString::fromUtf8(flat.priezvisko);
        owner.prihlasenyOd = d(2000, 1, 1);
        owner.odhlasenyK = -1.0;
        fixtures::addAccount(model->PlatbyList, flat.id);
        fixtures::addPrescription(model->PredpisyList, flat.id, 1, d(2008, 1, 1),
                                  {fixtures::group(QStringLiteral("Voda"),
                                                   {fixtures::item(QStringLiteral("SV"), 3, 4, 1, 1.0),
                                                    fixtures::item(QStringLiteral("TÚV"), 4, 4, 1, 1.0)})});
    }
    VodaItems& first = fixtures::addWater(model->VodaList, 10101, 1);
    first.AddStav(fixtures::reading(d(2008, 1, 1), 1, QStringLiteral("A1"), 1, 0.0, 1));
    first.AddStav(fixtures::reading(d(2008, 6, 30), 1, QStringLiteral("A1"), 1, 10.0, 2));
    first.AddStav(fixtures::reading(d(2008, 12, 31), 1, QStringLiteral("A1"), 1, 25.0, 2));
    first.AddStav(fixtures::reading(d(2008, 1, 1), 1, QStringLiteral("B1"), 2, 0.0, 1));
    first.AddStav(fixtures::reading(d(2008, 12, 31), 1, QStringLiteral("B1"), 2, 8.0, 2));
    VodaItems& second = fixtures::addWater(model->VodaList, 20201, 1);
    // Starts at 5, so the year's consumption is 15 and not the end state 20.
    second.AddStav(fixtures::reading(d(2008, 1, 1), 1, QStringLiteral("A2"), 1, 5.0, 1));
    second.AddStav(fixtures::reading(d(2008, 12, 31), 1, QStringLiteral("A2"), 1, 20.0, 2));
    // The conversion wraps to 4294967196, an id none of the flats has.
    VodaItems& house = fixtures::addHouseWater(model->VodaList, uint32_t(-100), 1);
    house.AddStav(fixtures::reading(d(2008, 1, 1), 1, QStringLiteral("D1"), 1, 0.0, 2));
    // The house counts 50 against 25 + 15 = 40 in the flats, a difference of 10.
    house.AddStav(fixtures::reading(d(2008, 12, 31), 1, QStringLiteral("D1"), 1, 50.0, 2));
    fixtures::addPrice(model->CenyList, d(2008, 1, 1), d(2008, 12, 31), 1, 2.0);
    fixtures::addPrice(model->CenyList, d(2008, 1, 1), d(2008, 12, 31), 2, 5.0);
    return model;
}

} // namespace meterhouse
