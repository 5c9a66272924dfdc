// The two sweeps over every owner of an association: the monthly prescribed
// amounts and the water billing lines, for 500 to 2,000 owners.
#include "common/model/konstanty.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/tcenav.h"
#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/bench/benchmain.h"
#include "testsupport/fixtures/records.h"
#include "ypx/calc/waterbilling.h"
#include "ypx/prescriptions/prescriptiontotals.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using fixtures::group;

double d(int year, int month, int day) { return fixtures::day(year, month, day); }

PolozkaPredpisu item(const char* name, int typ, int mj, int kluc, double suma, int idKonst = -1)
{
    // The fixture takes no constant, so idKonst is set afterwards; -1 is the default for items
    // without one.
    PolozkaPredpisu p = fixtures::item(QString::fromUtf8(name), typ, mj, kluc, suma);
    p.idKonst = idKonst;
    return p;
}

// Only the three items of the first group follow the scale. With 1.1 the heating goes from 0.85 to
// 0.935 and cold water from 4.5 to 4.95, while the other groups stay equal in both prescriptions.
// Fond opráv has the amount 0.0 and names constant 1, which association() adds.
void addPrescription(YpxModel& model, const Najomnik& owner, double datum, double scale)
{
    auto p = std::make_unique<Predpis>();
    p->id = owner.id;
    p->idPor = owner.idPor;
    p->datum = datum;
    p->skupiny = {
        group("Zálohy", {item("Kúrenie", 5, 3, -2, 0.85 * scale), item("Studená voda", 3, 4, -4, 4.5 * scale),
                         item("Teplá voda", 4, 4, -4, 6.0 * scale)}),
        group("Fond opráv", {item("Fond opráv", 2, 7, -3, 0.0, 1), item("Poistenie", 2, 12, -6, 120.0)}),
        group("Ostatné", {item("Správa", 2, 5, 1, 9.5), item("Výťah", 2, 6, -4, 1.2), item("Vodomer", 2, 5, -5, 0.4)}),
    };
    p->skupinyPocet = int32_t(p->skupiny.size());
    model.PredpisyList.Add(std::move(p));
}

void addMeter(VodaItems& water, const QString& serial, int medium, double start)
{
    // Four readings make three intervals of 7.5 each: 100.0, 107.5, 115.0 and 122.5, so 22.5 for
    // the year. 30 April is also the day the prices change, so no interval spans two price
    // periods.
    const double days[] = {d(2010, 1, 1), d(2010, 4, 30), d(2010, 9, 30), d(2010, 12, 31)};
    double value = start;
    for (double day : days) {
        // The metering place is taken from a default-made reading, so it follows that default if
        // it changes.
        water.AddStav(fixtures::reading(day, TMeracStav{}.odberMiesto, serial, medium, value, 2));
        value += 7.5;
    }
}

// The end date is called do_ because do is a keyword.
void addPrice(YpxModel& model, double od, double do_, int typ, double cena)
{
    auto price = std::make_unique<TCenaV>();
    price->od = od;
    price->do_ = do_;
    price->druh = 1;
    price->typ = typ;
    price->cena = cena;
    model.CenyList.Add(std::move(price));
}

// An association of `owners` flats: two prescriptions each (last year's and
// one from April), a water item with a cold and a hot meter read four times,
// two price periods per medium and one house item.
std::unique_ptr<YpxModel> association(int owners)
{
    auto model = std::make_unique<YpxModel>();
    model->ypx.rok = 2010;
    model->ypx.podielMJ = 1;
    // The group has to be added first, since the constant goes into the group at index 0.
    CGroup constants;
    constants.nazov = QStringLiteral("Ceny");
    model->konstanty->AddGroup(constants);
    model->konstanty->AddKonstanta(0, {1, QStringLiteral("Fond opráv"), 0.33});
    for (int i = 0; i < owners; ++i) {
        Najomnik* owner = &fixtures::addOwner(model->NajomniciList, uint32_t(100000 + i), 1);
        owner->prihlasenyOd = d(2000, 1, 1);
        owner->odhlasenyK = -1.0;
        // The remainders have different periods (50, 40, 7, 2 and 4), so areas, shares, lift and
        // persons combine in many ways across the owners.
        owner->plochaCP = 40.0f + float(i % 50);
        owner->plochaUP = 35.5f + float(i % 40);
        owner->podielVP = 1.0f + float(i % 7);
        owner->vytah = i % 2;
        owner->osoby.fill(1 + i % 4);
        // The older prescription goes in first, then the one from April, so the year 2010 has a
        // change of prescription within it.
        addPrescription(*model, *owner, d(2009, 1, 1), 1.0);
        addPrescription(*model, *owner, d(2010, 4, 1), 1.1);
        VodaItems& water = fixtures::addWater(model->VodaList, owner->id, owner->idPor);
        addMeter(water, QStringLiteral("SV-%1").arg(i), 1, 100.0 + i);
        addMeter(water, QStringLiteral("TV-%1").arg(i), 2, 50.0 + i);
        // The sweeps find accounts by position; the bench leaves their IDs unset.
        fixtures::addAccount(model->PlatbyList, 0);
    }
    // The house item comes after those of the owners, with a cold and a hot meter that start far
    // higher but rise by the same 7.5.
    VodaItems& house = fixtures::addHouseWater(model->VodaList, 0, 1);
    addMeter(house, QStringLiteral("DOM-SV"), 1, 10000.0);
    addMeter(house, QStringLiteral("DOM-TV"), 2, 5000.0);
    // The two periods of a medium meet on 30 April, which is the end of one and the start of the
    // other.
    addPrice(*model, d(2010, 1, 1), d(2010, 4, 30), 1, 2.10);
    addPrice(*model, d(2010, 4, 30), d(2010, 12, 31), 1, 2.25);
    addPrice(*model, d(2010, 1, 1), d(2010, 4, 30), 2, 5.40);
    addPrice(*model, d(2010, 4, 30), d(2010, 12, 31), 2, 5.65);
    return model;
}

void BM_SumaCelk2AllOwners(benchmark::State& state)
{
    // The model is built once outside the loop; each pass computes the totals again over the same
    // lists.
    auto model = association(int(state.range(0)));
    for (auto _ : state) {
        SumaCelk2Vsetci(*model);
        // Reads December of the first account, so the stored totals count as used. This needs at
        // least one owner.
        benchmark::DoNotOptimize(model->PlatbyList.Items(0)->mesiace[11].predpis);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CalcVodaAllOwners(benchmark::State& state)
{
    auto model = association(int(state.range(0)));
    // Set up before the sweep, so that a message raised by it is answered without a window.
    mesgo::ScriptedDialogs quiet;
    for (auto _ : state) {
        const VodaSweepResult sweep = CalcVodaVsetko(*model, d(2010, 1, 1), d(2010, 12, 31), false);
        // The sweep's result is kept in use, since nothing else in the loop reads it.
        benchmark::DoNotOptimize(sweep.stoppedAt);
    }
    // Counts owners, so the report gives owners per second and can be compared across sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_SumaCelk2AllOwners)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcVodaAllOwners)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return fixtures::runBenchmarks(argc, argv); }
