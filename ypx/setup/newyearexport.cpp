/*
 * Builds the next year's model from the open one, which is only read, and finds a free file name
 * for it. Owners are walked first, and the open positions of those who stay are collected; the
 * later steps use these positions to pick accounts, heat items, prescriptions, billings and water
 * readings. Accounts and heat items are matched to owners by position, the rest through lookup
 * functions. The options decide which optional parts come along, and a callback reports progress
 * during the walks.
 */
#include "ypx/setup/newyearexport.h"

#include "common/model/konstanty.h"
#include "common/model/kurenie.h"
#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/model/vspdomu.h"
#include "common/text/shortstringlist.h"
#include "common/time/tdatetime.h"
#include "common/ui/datafiledialogs.h"
#include "folo/tfolo.h"
#include "kasor/journalpath.h"
#include "ypx/calc/listmaintenance.h"
#include "hydrel/meterlookup.h"
#include "oplex/oplex.h"
#include "common/model/penaltyrecords.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace {

// The callback is empty by default, and calling an empty std::function throws.
void advance(const TNewYearStep& step)
{
    if (step)
        step();
}

// -1.0 stands for an owner who has not moved out; any other value, 0.0 included, counts as moved
// out.
bool movedOut(const Najomnik& owner)
{
    return owner.odhlasenyK != -1.0;
}

// The groups, items and notes of a prescription or billing, without its
// meter rows.
void copyContent(const Predpis& from, Predpis& to)
{
    // The counters are set from the copied lists, so the two cannot disagree.
    to.skupiny = from.skupiny;
    to.skupinyPocet = int32_t(to.skupiny.size());
    to.poznamky = from.poznamky;
    to.poznamkyPocet = int32_t(to.poznamky.size());
}

std::unique_ptr<Platba> carriedAccount(const Platba& old, const TNewYearOptions& options)
{
    auto account = std::make_unique<Platba>();
    account->id = old.id;
    // The account is made even when no payments are carried, so that each carried owner still has
    // one at the matching position.
    if (!options.payments)
        return account;
    std::vector<PlatbaLine> rows;
    // For the new year 2025 a row dated 3 January 2025 is kept and one of 20 December 2024 is left
    // out. The platby13 rows below all come along, redated to 1 January 2025 with their sum and
    // text unchanged.
    for (const PlatbaLine& row : old.platby)
        if (tdate::yearOf(row.datum) == options.newYear)
            rows.push_back(row);
    const double january = tdate::encode(options.newYear, 1, 1);
    for (const PlatbaLine& row : old.platby13)
        rows.push_back(PlatbaLine{1, january, row.suma, row.popis});
    account->setPlatby(std::move(rows));
    return account;
}

std::unique_ptr<Predpis> carriedPrescription(const Predpis& old, const Najomnik& owner, const TNewYearOptions& options)
{
    auto prescription = std::make_unique<Predpis>();
    // The identifiers come from the owner, not from the old prescription. Fields are copied one by
    // one, so whatever is not named here, the meter rows among them, keeps its default.
    prescription->id = owner.id;
    prescription->idPor = owner.idPor;
    prescription->cislo = -1;
    prescription->datum = options.prescriptionFromJanuary ? tdate::encode(options.newYear, 1, 1) : old.datum;
    prescription->celkom = old.celkom;
    prescription->naklady = old.naklady;
    prescription->zaplatene = old.zaplatene;
    prescription->odpocet = old.odpocet;
    copyContent(old, *prescription);
    return prescription;
}

// The billing as the previous year's: its totals, months, groups and notes,
// dated minus the old year; its meter rows stay behind.
std::unique_ptr<Predpis> carriedBilling(const Predpis& old, int oldYear)
{
    // Works the other way round from carriedPrescription: everything is copied, then number, date
    // and meter rows are overwritten. A new field of Predpis is therefore carried here by itself,
    // but not there.
    auto billing = std::make_unique<Predpis>(old);
    billing->cislo = -1;
    billing->datum = -double(oldYear);
    billing->setMeracVyuct({});
    return billing;
}

// The latest reading of every cold- and hot-water take-off point, dated
// 1 January of the new year.
std::unique_ptr<VodaItems> carriedWater(const VodaItems& old, int newYear)
{
    auto water = std::make_unique<VodaItems>();
    water->id = old.id;
    water->idPor = old.idPor;
    // Sorting changes the order of the readings, so it is done on a copy.
    VodaItems sorted = old;
    sorted.ZoradStavy(1);
    const double january = tdate::encode(newYear, 1, 1);
    for (int medium = 1; medium <= 2; ++medium) {
        for (const TMeracStav& point : sorted.getOdberMiesta(medium, -1).stavy) {
            const TMeracStav* latest = nullptr;
            for (const TMeracStav& s : sorted.stavy) {
                if (s.medium != medium || s.odberMiesto != point.odberMiesto)
                    continue;
                // On the day of a meter exchange the removed meter's last
                // reading sorts first; the new meter's is the one to carry.
                if (!latest || tdate::wholeDay(s.datum) > tdate::wholeDay(latest->datum)
                    || (tdate::sameDay(s.datum, latest->datum) && latest->druh == 3 && s.druh != 3))
                    latest = &s;
            }
            if (!latest)
                continue;
            TMeracStav carried = *latest;
            carried.datum = january;
            water->AddStav(carried);
        }
    }
    return water;
}

// Starting at 0.0, it ignores billings dated with a negative year, as carriedBilling makes them,
// and gives 0.0 for an empty list.
double latestBillingDay(const PredpisList& billings)
{
    double latest = 0.0;
    for (const auto& billing : billings)
        latest = std::max(latest, double(tdate::wholeDay(billing->datum)));
    return latest;
}

} // namespace

// Uses the sizes of the open lists alone, so it can be asked before the build starts; missing
// constants add nothing.
int newYearStepCount(const YpxModel& open)
{
    return 2 * open.NajomniciList.Count() + 3 * open.PredpisyList.Count()
           + 3 * (open.konstanty ? int(open.konstanty->skupiny.size()) : 0) + open.KurenieList.Count()
           + open.PlatbyList.Count();
}

std::unique_ptr<YpxModel> buildNewYearModel(const YpxModel& open, const TNewYearOptions& options,
                                            const TNewYearStep& step)
{
    auto year = std::make_unique<YpxModel>();
    const int oldYear = open.ypx.rok;

    // Owners: those who moved out stay behind, with their accounts and heat
    // items; the others keep December's persons for the whole year.
    std::vector<int> carried; // the open indexes of the carried owners
    int dropped = 0;
    for (int i = 0; i < open.NajomniciList.Count(); ++i) {
        const Najomnik& old = *open.NajomniciList.Items(i);
        advance(step);
        if (movedOut(old)) {
            ++dropped;
            continue;
        }
        auto owner = std::make_unique<Najomnik>(old);
        // osoby holds one entry per month, so index 11 is December.
        owner->osoby.fill(old.osoby[11]);
        // Closes the gaps left by those who moved out. If the second of three owners is gone, the
        // third moves up by one place, while carried holds the open positions 0 and 2.
        owner->pozicia = old.pozicia - dropped;
        year->NajomniciList.Add(std::move(owner));
        carried.push_back(i);
    }
    const std::set<int> kept(carried.begin(), carried.end());

    for (int i = 0; i < open.PlatbyList.Count(); ++i) {
        advance(step);
        if (kept.count(i))
            year->PlatbyList.Add(carriedAccount(*open.PlatbyList.Items(i), options));
    }
    for (int i = 0; i < open.KurenieList.Count(); ++i) {
        advance(step);
        if (!kept.count(i))
            continue;
        const Kurenie& old = *open.KurenieList.Items(i);
        // The new heat item gets its two identifiers and otherwise the defaults; no values of the
        // old year are taken over.
        auto heat = std::make_unique<Kurenie>();
        heat->id = old.id;
        heat->idPor = old.idPor;
        year->KurenieList.Add(std::move(heat));
    }

    for (int i : carried) {
        const Najomnik& owner = *open.NajomniciList.Items(i);
        // -1 means that no prescription was found. The owner is then carried without one, so this
        // list can be shorter than the list of owners and must not be matched by position.
        const int last = RetLastPredpis(owner.id, owner.idPor, owner.odhlasenyK, &open.PredpisyList);
        if (last != -1)
            year->PredpisyList.Add(carriedPrescription(*open.PredpisyList.Items(last), owner, options));
        advance(step);
    }

    if (options.lastBilling) {
        // One reference day serves both the owners' billings and the house record, so that they
        // belong to the same billing.
        const double reference = latestBillingDay(open.VyuctovaniaList);
        const std::vector<int> billingOf =
            billingOfEachOwner(reference, &open.NajomniciList, &open.VyuctovaniaList);
        for (int i : carried) {
            // billingOf is indexed by the open position, which is what carried holds; the position
            // in the new year would point to another owner once somebody has been dropped.
            const int index = billingOf[std::size_t(i)];
            if (index != -1)
                year->VyuctovaniaList.Add(carriedBilling(*open.VyuctovaniaList.Items(index), oldYear));
            advance(step);
        }
        const int house = RetSpDomuIndex(reference, &open.SpDomuList);
        if (house != -1) {
            auto record = std::make_unique<VSpDomu>(*open.SpDomuList.Items(house));
            record->datum = -double(oldYear);
            year->SpDomuList.Add(std::move(record));
        }
    }

    for (int i : carried) {
        const int index = RetVodaIndex(i, open.NajomniciList, open.VodaList);
        if (index != -1)
            year->VodaList.Add(carriedWater(*open.VodaList.Items(index), options.newYear));
        advance(step);
    }

    // Created even when the open year has no penalty rules, so the new model has an object here in
    // either case.
    year->omesk = std::make_shared<TPoplatkyOmesk>();
    if (open.omesk) {
        year->omesk->TypVypoctu = open.omesk->TypVypoctu;
        year->omesk->PocitajOd = open.omesk->PocitajOd;
        year->omesk->AutoAktual = open.omesk->AutoAktual;
        for (int r = 0; r < open.omesk->DefCount(); ++r)
            year->omesk->AddDefNastavenie(open.omesk->DefNastavenie(r));
    }

    year->ypx = open.ypx;
    // Must follow the copy of the record, which would otherwise bring the old year back.
    year->ypx.rok = options.newYear;
    // Copying the record copies only the shared pointer to the masks. Without a list of its own, a
    // mask changed in the new year would change in the open year too.
    year->ypx.masky = std::make_shared<TShortStringList>();
    if (open.ypx.masky)
        for (const QString& mask : open.ypx.masky->polozky())
            year->ypx.masky->Add(mask);
    // The association's own payment texts, which the carried rows use.
    year->plText = open.plText;
    year->plText2 = open.plText2;
    // Assigns the contents and not the pointer, so the two years do not share one object. When the
    // constants are not chosen, the new model keeps those it was created with.
    if (options.constants && open.konstanty)
        *year->konstanty = *open.konstanty;
    // The footer is a copy or an empty TFolo, so the pointer is set in both cases.
    year->pata = options.footer && open.pata ? std::make_shared<TFolo>(*open.pata) : std::make_shared<TFolo>();
    return year;
}

QString freeNewYearName(const QString& typed)
{
    if (typed.isEmpty())
        return typed;
    // The extension comes first because the search must test the name really written: "dom2025" is
    // looked for as "dom2025.ypx".
    const QString fileName = datafiledialogs::withDataFileExtension(typed);
    // The function answers true for a name that is taken. A name whose data file is absent still
    // counts as taken when its journal exists; when no journal path is given for it, the data file
    // alone decides.
    return CompareFileName(fileName, [](const QString& name) {
        if (QFileInfo::exists(name))
            return true;
        const std::optional<QString> journal = journalpath::forDataFile(name);
        return journal && QFileInfo::exists(*journal);
    });
}
