// The annual billing of every flat of an association of 500 to 2,000
// owners: keyed costs, heating from the heat rows, water from the meters,
// heat for hot water split into its components and the water share item.
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "mesgo/scripteddialogs.h"
#include "testsupport/bench/benchmain.h"
#include "testsupport/fixtures/billingpreparation.h"
#include "testsupport/fixtures/records.h"
#include "ypx/calc/billingcreate.h"
#include "ypx/calc/billingdata.h"
#include "ypx/calc/flatbilling.h"
#include "ypx/calc/waterbilling.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using fixtures::group;

// Shorthand for the many dates below; it hands year, month and day to the fixture and adds
// nothing.
double d(int year, int month, int day) { return fixtures::day(year, month, day); }

PolozkaPredpisu item(const char* name, int typ, int mj, double suma)
{
    // The names are UTF-8 literals with Slovak letters, so they are decoded explicitly. The -1
    // takes the place of the key, which is the same for every item of this bench.
    return fixtures::item(QString::fromUtf8(name), typ, mj, -1, suma);
}

void addPrescription(YpxModel& model, const Najomnik& owner)
{
    // The amounts add up to 88.0 + 40.0 + 20.8 = 148.8. The payment rows and the monthly predpis
    // in Association repeat that figure by hand, so a changed amount here has to be carried over
    // there.
    auto p = std::make_unique<Predpis>();
    p->id = owner.id;
    p->idPor = owner.idPor;
    p->datum = d(2010, 1, 1);
    p->skupiny = {
        group(QStringLiteral("Zálohy"), {item("Kúrenie", 5, 3, 45.0), item("Studená voda", 3, 4, 12.0),
                                         item("Teplá voda", 4, 4, 15.0), item("Ohrev TÚV", 8, 1, 10.0),
                                         item("Stočné", 10, 4, 6.0)}),
        group(QStringLiteral("Fond opráv"), {item("Fond opráv", 6, 5, 40.0)}),
        group(QStringLiteral("Služby"), {item("Správa", 7, 5, 9.5), item("Poistenie", 2, 12, 3.0),
                                         item("Upratovanie", 2, 6, 2.0), item("Anténa", 2, 5, 1.5),
                                         item("Výťah", 9, 5, 4.0), item("Osvetlenie", 2, 3, 0.8)}),
    };
    // The group count is a field of its own beside the vector, so it is set after the groups are
    // in place.
    p->skupinyPocet = int32_t(p->skupiny.size());
    model.PredpisyList.Add(std::move(p));
}

void addMeter(VodaItems& water, const QString& serial, int medium, double start)
{
    // Each reading is 9.5 above the last: a meter that starts at 100.0 shows 109.5 at mid-year and
    // 119.0 at the end, 19.0 for the year. The first and last day are the limits of the billed
    // period.
    double value = start;
    for (double day : {d(2010, 1, 1), d(2010, 6, 30), d(2010, 12, 31)}) {
        water.AddStav(fixtures::reading(day, 1, serial, medium, value, 2));
        value += 9.5;
    }
}

// An association whose billings under preparation the wizard has made, with
// every item's house costs entered and the water and heating items linked to
// the meters.
struct Association {
    // The steps build on each other: owners with their prescriptions, accounts, heat and meters
    // come first, then prices and water lines, then the billings made from those lists, and last
    // the data that the timed run reads.
    explicit Association(int owners)
    {
        model.ypx.rok = 2010;
        model.ypx.zakon630 = true;
        model.ypx.zakladnaZlozka = 30;
        model.ypx.podielMJ = 1;
        for (int i = 0; i < owners; ++i) {
            Najomnik& owner = fixtures::addOwner(model.NajomniciList, uint32_t(100000 + i), 1);
            owner.prihlasenyOd = d(2000, 1, 1);
            owner.odhlasenyK = -1.0;
            // Flats are numbered 1 to 120 within an entrance: i = 250 gives flat 11 in entrance 3.
            owner.cisloBytu = i % 120 + 1;
            owner.vchod = i / 120 + 1;
            owner.plochaUP = 35.5f + float(i % 40);
            owner.podielVP = 1.0f;
            // Every third owner has no lift, and the persons below run from 1 to 4, so
            // neighbouring flats differ in what they are charged by.
            owner.vytah = i % 3 != 0;
            owner.osoby.fill(1 + i % 4);
            addPrescription(model, owner);
            Platba& account = fixtures::addAccount(model.PlatbyList, owner.id);
            std::vector<PlatbaLine> rows;
            for (int m = 1; m <= 12; ++m)
                rows.push_back(fixtures::paymentRow(m, d(2010, m, 10), 148.8, QStringLiteral("Platba podľa predpisu")));
            // Twelve payments of 148.8 meet twelve prescribed months of 148.8, so paid and
            // prescribed both come to 1,785.6 for the year.
            account.setPlatby(std::move(rows));
            for (auto& month : account.mesiace)
                month.predpis = 148.8;
            auto heat = std::make_unique<Kurenie>();
            heat->id = owner.id;
            heat->idPor = owner.idPor;
            // Two heat rows leave May to September uncovered.
            heat->AddVyuct(fixtures::meterRow(3, d(2010, 1, 1), d(2010, 4, 30), QStringLiteral("UK"), 8.0, 310.0, 1, 1));
            heat->AddVyuct(fixtures::meterRow(3, d(2010, 10, 1), d(2010, 12, 31), QStringLiteral("UK"), 6.0, 240.0, 1, 1));
            model.KurenieList.Add(std::move(heat));
            VodaItems& water = fixtures::addWater(model.VodaList, owner.id, owner.idPor);
            addMeter(water, QStringLiteral("SV-%1").arg(i), 1, 100.0 + i);
            addMeter(water, QStringLiteral("TV-%1").arg(i), 2, 50.0 + i);
        }
        fixtures::addPrice(model.CenyList, d(2010, 1, 1), d(2010, 12, 31), 1, 2.25);
        fixtures::addPrice(model.CenyList, d(2010, 1, 1), d(2010, 12, 31), 2, 5.65);
        // Runs once the meters and both prices are in the model, and before the billings are
        // filled from the meters.
        CalcVodaVsetko(model, d(2010, 1, 1), d(2010, 12, 31), false);

        // The input points at the model's own lists, so owners and prescriptions must be complete
        // before newVyuct is called.
        TNoveVyuctVstup in;
        in.najomnici = &model.NajomniciList;
        in.predpisy = &model.PredpisyList;
        in.ypx = model.ypx;
        in.datumOd = d(2010, 1, 1);
        in.datumDo = d(2010, 12, 31);
        newVyuct(house, &model.VyuctovaniaList, 12, in);
        for (const auto& billing : model.VyuctovaniaList) {
            billing->pocetMes = 24;
            fixtures::billFromMeters(*billing);
        }
        // The first figure grows with the association, 50,000 for 500 owners and 200,000 for
        // 2,000, which keeps it at 100 per owner.
        fixtures::enterHouseCosts(house, 1000.0 * owners / 10.0, owners);

        bindModel(data, model);
        // These pointers lead to members of this same object. A copied or moved Association would
        // still point into the old one, so it is built in place and stays there.
        data.kurenie = &model.KurenieList;
        data.dom = &house;
        data.datumOd = d(2010, 1, 1);
        data.datumDo = d(2010, 12, 31);
        data.poznamka = {QStringLiteral("Preplatok vrátime do 31.5.")};
    }
    YpxModel model;
    TPredpis house;
    TVyuctData data;
};

void BM_CalcVyuctAllFlats(benchmark::State& state)
{
    // Stands before the association, so that it is already in force during the set-up, which runs
    // the water calculation too.
    mesgo::ScriptedDialogs quiet;
    Association association(int(state.range(0)));
    const int owners = association.model.NajomniciList.Count();
    for (auto _ : state) {
        // Each pass makes a new calculation object over the same data, so its construction is part
        // of the time while building the association is not.
        TVyuctVypocet run(association.data, -1.0);
        int errors = 0;
        for (int i = 0; i < owners; ++i)
            errors += run.CalcVyuct(i);
        // The summed return values are kept in use, so the compiler can't drop the calls.
        benchmark::DoNotOptimize(errors);
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// Three sizes, each double the last, give the linear fit its points.
BENCHMARK(BM_CalcVyuctAllFlats)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

int main(int argc, char** argv) { return fixtures::runBenchmarks(argc, argv); }
