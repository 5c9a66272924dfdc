/*
 * Builds the in-memory association that the heat billing tests start from. build() fills one
 * YpxModel and hands it over to the caller. The owners go in first, because prescribe() and the
 * heat periods reach their records by list position. Prices are appended last, and their order
 * counts too, since tests pick them by position.
 */
#include "heathouse.h"

#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "testsupport/fixtures/records.h"

namespace heathouse {

namespace {

constexpr int kHeating = 5;

// owner is a position in NajomniciList, not an id, so that owner must already be in the list. Each
// pair is a unit and a billing group: {{1, 1}, {2, 1}} gives one prescription with two heating
// items.
void prescribe(YpxModel& model, int owner, const std::vector<std::pair<int, int>>& unitsAndGroups)
{
    const Najomnik& o = *model.NajomniciList.Items(owner);
    auto p = std::make_unique<Predpis>();
    p->id = o.id;
    p->idPor = o.idPor;
    p->datum = d(2024, 1, 1);
    std::vector<PolozkaPredpisu> items;
    for (auto [mj, fs] : unitsAndGroups) {
        PolozkaPredpisu heating = fixtures::item(QStringLiteral("Kúrenie"), kHeating, mj, -2, 30.0);
        heating.fs = fs;
        items.push_back(heating);
    }
    p->skupiny.push_back(fixtures::group(QStringLiteral("Zálohy"), items));
    // Kept in step by hand with skupiny, which holds the one group pushed above.
    p->skupinyPocet = 1;
    model.PredpisyList.Add(std::move(p));
}

void price(YpxModel& model, int druh, int typ, double od, double do_, double cena, int fs)
{
    auto line = std::make_unique<TCenaV>();
    line->od = od;
    line->do_ = do_;
    line->druh = druh;
    line->typ = typ;
    line->cena = cena;
    line->fs = fs;
    model.CenyList.Add(std::move(line));
}

} // namespace

double d(int year, int month, int day) { return fixtures::day(year, month, day); }

std::unique_ptr<YpxModel> build()
{
    auto model = std::make_unique<YpxModel>();
    model->ypx.rok = 2024;
    model->ypx.hlavnaMena = 1;
    // A new association has billing group 1.
    model->ypx.AddFS(2);
    const double since = d(2010, 1, 1);
    fixtures::addFlatOwner(*model, 101, 1, 1, 0, 1, QStringLiteral("Ján"), QStringLiteral("Novák"), since);
    fixtures::addFlatOwner(*model, 102, 1, 2, 0, 1, QStringLiteral("Eva"), QStringLiteral("Malá"), since);
    fixtures::addFlatOwner(*model, 103, 1, 3, 1, 1, QStringLiteral("Peter"), QStringLiteral("Veľký"), since);
    fixtures::addFlatOwner(*model, 104, 1, 4, 1, 1, QStringLiteral("Mária"), QStringLiteral("Nová"), since);
    fixtures::addFlatOwner(*model, 105, 1, 5, 2, 1, QStringLiteral("Karol"), QStringLiteral("Starý"), since);
    prescribe(*model, 0, {{1, 1}});
    prescribe(*model, 1, {{4, 1}});
    prescribe(*model, 2, {{1, 1}, {2, 1}});
    prescribe(*model, 3, {{2, 2}});

    Kurenie& novak = *model->KurenieList.Items(0);
    // The later half-year goes in first, so stored order is not date order. The costs agree with
    // the prices below: 12.5 × 12 = 150 and 20 × 10 = 200.
    novak.AddVyuct(fixtures::meterRow(3, d(2024, 7, 1), d(2024, 12, 31), QString(), 12.5, 150.0, 1, 1));
    novak.AddVyuct(fixtures::meterRow(3, d(2024, 1, 1), d(2024, 6, 30), QString(), 20.0, 200.0, 1, 1));
    Kurenie& mala = *model->KurenieList.Items(1);
    mala.AddVyuct(fixtures::meterRow(3, d(2024, 1, 1), d(2024, 12, 31), QString(), 40.0, 480.0, 1, 1));

    price(*model, 1, 1, d(2024, 1, 1), d(2024, 12, 31), 2.5, 1);
    price(*model, 2, 3, d(2024, 1, 1), d(2024, 6, 30), 10.0, 1);
    price(*model, 2, 3, d(2024, 7, 1), d(2024, 12, 31), 12.0, 1);
    // Covers the days of both lines above, but for group 2, so a lookup has to compare the group
    // as well as the days.
    price(*model, 2, 3, d(2024, 1, 1), d(2024, 12, 31), 0.08, 2);
    return model;
}

} // namespace heathouse
