/*
 * Merges the groups and items of several prescriptions into one new TPredpis in two passes over
 * the same list. The first pass creates the groups and the second fills them, and both skip a
 * prescription by the same test, so the second pass finds a group for each name it meets. Where
 * names repeat, the earliest prescription in the list supplies the item.
 */
#include "kasor/prescriptionoffer.h"

#include "kasor/journalrecords.h"

#include "common/model/predpis.h"
#include "common/time/tdatetime.h"

#include <algorithm>

namespace {

bool isColumn(const TDefHlavickaDennik* def, const QString& nazov)
{
    // Without a definition no name counts as a column, so nothing is left out on that account.
    if (!def)
        return false;
    const auto named = [&nazov](const TDefStlpecDennik& c) { return c.nazov == nazov; };
    return std::any_of(def->prijmy.begin(), def->prijmy.end(), named)
           || std::any_of(def->vydavky.begin(), def->vydavky.end(), named);
}

Group* groupNamed(TPredpis& offer, const QString& nazov)
{
    for (Group& g : offer.skupiny)
        if (g.nazov == nazov)
            return &g;
    return nullptr;
}

} // namespace

std::unique_ptr<TPredpis> getPredpisPolozky(const PredpisList& predpisy, int rok, const TDefHlavickaDennik* def)
{
    auto offer = std::make_unique<TPredpis>();
    // With rok 2024 a prescription dated in 2025 is skipped, one dated in 2024 or 2019 is taken.
    const auto offered = [rok](const Predpis& p) { return tdate::yearOf(p.datum) <= rok && !p.skupiny.empty(); };
    for (const auto& p : predpisy) {
        if (!offered(*p))
            continue;
        for (const Group& g : p->skupiny)
            if (!groupNamed(*offer, g.nazov)) {
                Group named;
                named.nazov = g.nazov;
                offer->AddGroup(named);
            }
    }
    for (const auto& p : predpisy) {
        if (!offered(*p))
            continue;
        for (const Group& g : p->skupiny) {
            // Not null, because the first pass added this name; the pointer stays good while this
            // pass adds no groups.
            Group* target = groupNamed(*offer, g.nazov);
            const int groupIndex = int(target - offer->skupiny.data());
            for (const PolozkaPredpisu& item : g.polozky) {
                // Looks only inside the target group, so the same item name may still appear under
                // another group.
                const bool known = std::any_of(target->polozky.begin(), target->polozky.end(),
                                               [&item](const PolozkaPredpisu& o) { return o.nazov == item.nazov; });
                if (known || isColumn(def, item.nazov))
                    continue;
                PolozkaPredpisu copy;
                copy.nazov = item.nazov;
                copy.text = item.text;
                copy.typ = item.typ;
                copy.mj = item.mj;
                offer->AddPolozka(groupIndex, copy);
            }
        }
    }
    return offer;
}
