/*
 * Prepares the billings of a new run and, from them, the house item table. newVyuct uses the
 * caller's `house` object twice: first as a work area where each owner's prescriptions are merged
 * before they are copied into a billing, then for the table itself, so whatever it held before is
 * lost. The date -1.0 links the steps, since the table is built from the billings that carry it.
 * DoplnPrazdneVyuct works apart from this and copies one existing billing for another owner.
 */
#include "ypx/calc/billingcreate.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"
#include "oplex/billinghelpers.h"
#include "oplex/oplex.h"
#include "ypx/calc/billingwork.h"
#include "ypx/calc/calctrace.h"
#include "ypx/calc/flatcount.h"
#include "ypx/calc/ownerprescriptions.h"

#include <memory>

using namespace billingwork;

namespace {

// The owner's prescriptions of the year merged into the work object.
void mergeOwnersPrescriptions(TPredpis& work, const Najomnik& owner, const TNoveVyuctVstup& in, int year,
                              const OwnerPredpisIndex& index)
{
    // Element 0 of the list is the number of entries and the indices follow from 1, so the loop
    // runs up to and including list[0].
    const PredpisIndexList list = filterPredpisRok(year, index.listFor(owner), in.predpisy);
    std::vector<const Predpis*> taking;
    for (int k = 1; k <= list[0]; ++k) {
        const Predpis* prescription = in.predpisy->Items(list[std::size_t(k)]);
        if (tdate::yearOf(prescription->datum) <= year)
            taking.push_back(prescription);
    }
    mergePrescriptions(work, taking);
}

std::unique_ptr<Predpis> billingFrom(const TPredpis& work, const Najomnik& owner)
{
    auto billing = std::make_unique<Predpis>();
    billing->id = owner.id;
    billing->idPor = owner.idPor;
    billing->datum = -1.0;
    billing->pocetMes = 0;
    billing->skupiny = work.skupiny;
    for (Group& group : billing->skupiny)
        for (PolozkaPredpisu& item : group.polozky) {
            item.datum = -1.0;
            item.zaloha = 0.0;
            item.naklady = -1.0;
        }
    billing->skupinyPocet = int32_t(billing->skupiny.size());
    return billing;
}

// The house item table from every billing under preparation.
void buildHouseTable(TPredpis& house, const PredpisList& billings, int months, const TNoveVyuctVstup& in,
                     TNoveVyuctVysledok& out)
{
    // Every billing in the list dated -1.0 is taken, not only those newVyuct has just added. One
    // without groups has nothing to give the table.
    std::vector<const Predpis*> preparing;
    for (const auto& billing : billings)
        if (billing->datum == -1.0 && !billing->skupiny.empty())
            preparing.push_back(billing.get());
    // All groups are made before the first item is placed, so the target lookup further down finds
    // each of them. They keep the order in which the billings first name them.
    for (const Predpis* billing : preparing)
        for (const Group& group : billing->skupiny)
            if (groupNamed(house.skupiny, group.nazov) == -1) {
                out.skupiny.append(group.nazov);
                addGroupOnce(house, group.nazov);
            }
    int flats = -1; // the flats occupied at the period's end, counted once
    for (const Predpis* billing : preparing)
        for (const Group& group : billing->skupiny) {
            const int target = groupNamed(house.skupiny, group.nazov);
            for (std::size_t k = 0; k < group.polozky.size(); ++k) {
                const PolozkaPredpisu& source = group.polozky[k];
                // The first billing that holds an item supplies it, and the same name and fs in a
                // later billing is skipped, so an item common to all flats appears once in its
                // group.
                if (holdsItem(house.skupiny[std::size_t(target)], source.nazov, source.fs)
                    || !isEnabledForFaktur(source.typ))
                    continue;
                PolozkaPredpisu item = newItem(source, int(k), months);
                // Here the house quantity is a number of flats and is known already: 12 occupied
                // flats give 12.0, while a count of 0 is stored as 1.0. The count is made only
                // when such an item turns up, then reused for the others.
                if (source.typ == 2 && source.mj == 5) {
                    if (flats == -1)
                        flats = PocByt(in.najomnici, in.ypx, in.datumDo, nullptr, QString(), -1, -1, -1);
                    item.zaloha = flats == 0 ? 1.0 : double(flats);
                }
                house.AddPolozka(target, item);
            }
        }
    for (const Group& group : house.skupiny)
        for (const PolozkaPredpisu& item : group.polozky) {
            // These are the items whose consumption is typed in per flat. Names differing only in
            // letter case are listed once, even when they come from different groups.
            const bool entered =
                item.typ == 3 || item.typ == 4 || item.typ == 5 || (item.typ == 2 && item.mj == 10);
            if (entered && !out.polozkySpotreby.contains(item.nazov, Qt::CaseInsensitive))
                out.polozkySpotreby.append(item.nazov);
        }
}

} // namespace

TNoveVyuctVysledok newVyuct(TPredpis& house, PredpisList* billings, int months, const TNoveVyuctVstup& in)
{
    CALC_TRACE("newVyuct", "(platnost:%d)", months);
    TNoveVyuctVysledok out;
    const bool haveOwners = in.najomnici && !in.najomnici->isEmpty();
    out.bezVlastnikov = !haveOwners;
    if (haveOwners && billings) {
        const int year = tdate::yearOf(in.datumOd);
        const OwnerPredpisIndex index(in.predpisy);
        for (const auto& owner : *in.najomnici) {
            // Without this the items of the previous owner would still be in the work object and
            // pass into this owner's billing.
            house.Clear();
            if (in.predpisy)
                mergeOwnersPrescriptions(house, *owner, in, year, index);
            // The billing is added even when there is no prescription list, then without groups,
            // so that the new billings and the rows both stay one per owner, in the same order.
            billings->Add(billingFrom(house, *owner));
            out.riadky.push_back({QString::number(owner->cisloBytu),
                                  owner->priezvisko + QLatin1Char(' ') + owner->meno, owner->priezvisko});
        }
    }
    // This has to follow the loop, because the billings dated -1.0 that it counts are added there.
    out.osmDom = OsmDom(-1.0, in.najomnici, billings);
    if (in.najomnici && in.vybratyVlastnik >= 0 && in.vybratyVlastnik < in.najomnici->Count())
        out.typyVyuctovania = {QStringLiteral("Všetky vyúčtovania"),
                               QStringLiteral("Len pre: ") + in.najomnici->Items(in.vybratyVlastnik)->priezvisko};
    // The last owner's merged items are still in the work object and must not become part of the
    // house table.
    house.Clear();
    if (haveOwners && billings && !billings->isEmpty())
        buildHouseTable(house, *billings, months, in, out);
    return out;
}

void DoplnPrazdneVyuct(int source, int target, const NajomnikList* owners, PredpisList* billings, int date)
{
    CALC_TRACE("DoplnPrazdneVyuct", "(source:%d, target:%d, date:%d)", source, target, date);
    if (source < 0 || target < 0 || !owners || !billings || target >= owners->Count())
        return;
    const int index = RetVyuctIndex(source, date, owners, billings);
    if (index < 0)
        return;
    const Predpis& from = *billings->Items(index);
    auto billing = std::make_unique<Predpis>();
    billing->skupiny = from.skupiny;
    for (Group& group : billing->skupiny)
        for (PolozkaPredpisu& item : group.polozky) {
            item.datum = 0.0;
            // A negative value is a marker and survives the copy, whereas an amount is the source
            // flat's own and is cleared: -1.0 stays -1.0, 35.5 becomes 0.0.
            if (item.zaloha >= 0.0)
                item.zaloha = 0.0;
            item.naklady = 0.0;
        }
    billing->skupinyPocet = int32_t(billing->skupiny.size());
    billing->poznamky = from.poznamky;
    billing->poznamkyPocet = int32_t(billing->poznamky.size());
    // The date and period come from the source, so the copy belongs to the same billing day; only
    // the identification below is the target owner's.
    billing->datum = from.datum;
    billing->obdobieOd = from.obdobieOd;
    billing->obdobieDo = from.obdobieDo;
    const Najomnik& owner = *owners->Items(target);
    billing->id = owner.id;
    billing->idPor = owner.idPor;
    billings->Add(std::move(billing));
}
