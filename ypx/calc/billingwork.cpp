/*
 * Merges prescriptions into one work record in two passes, first the group names and then the
 * items, so that each item finds its group already there. Groups and items are searched one by
 * one, and the first one met wins.
 */
#include "ypx/calc/billingwork.h"

namespace billingwork {

int groupNamed(const std::vector<Group>& groups, const QString& name)
{
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (groups[g].nazov == name)
            return int(g);
    return -1;
}

void addGroupOnce(TPredpis& work, const QString& name)
{
    if (groupNamed(work.skupiny, name) == -1) {
        Group group;
        group.nazov = name;
        work.AddGroup(group);
    }
}

// The same name under another fs is a different item, so both are kept side by side.
bool holdsItem(const Group& group, const QString& name, int fs)
{
    for (const PolozkaPredpisu& item : group.polozky)
        if (item.nazov == name && item.fs == fs)
            return true;
    return false;
}

PolozkaPredpisu newItem(const PolozkaPredpisu& source, int link, int months)
{
    PolozkaPredpisu item;
    item.idKonst = link;
    item.nazov = source.nazov;
    item.text = source.text;
    item.kluc = months;
    // The flat billing leaves a suma of -1 out of its total, which a 0 would not show as missing.
    item.suma = -1.0;
    item.typ = source.typ;
    item.mj = source.mj;
    item.datum = -1.0;
    item.zaloha = 0.0;
    item.naklady = 0.0;
    item.fs = source.fs;
    return item;
}

void mergePrescriptions(TPredpis& work, const std::vector<const Predpis*>& prescriptions)
{
    for (const Predpis* prescription : prescriptions)
        for (const Group& group : prescription->skupiny)
            addGroupOnce(work, group.nazov);
    for (const Predpis* prescription : prescriptions)
        for (const Group& group : prescription->skupiny) {
            const int target = groupNamed(work.skupiny, group.nazov);
            // The link is k, the place in the source group: an item third there gets 2 even when
            // it lands first in the work group.
            for (std::size_t k = 0; k < group.polozky.size(); ++k) {
                const PolozkaPredpisu& source = group.polozky[k];
                if (!holdsItem(work.skupiny[std::size_t(target)], source.nazov, source.fs))
                    work.AddPolozka(target, newItem(source, int(k), 1));
            }
        }
}

} // namespace billingwork
