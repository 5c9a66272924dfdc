/*
 * Moves items from one file's constant numbering to another's in two lookups. An item's id is
 * first resolved in the source table, then the group and constant names found there are searched
 * in the target table. The item ends up unlinked at zero, unlinked with a copied price, or linked
 * under a new id, and it is rewritten in place before the outcome is reported. One set of told
 * keys spans the whole run, so repeats stay out of the log.
 */
#include "ypx/model/constantlinks.h"

#include "common/model/konstanty.h"
#include "common/model/predpis.h"
#include "common/text/numfmt.h"
#include "ypx/model/repairlog.h"

#include <QSet>

namespace {

// Both pointers are set together or both are null, so testing konstanta alone is enough. They
// point into the searched table and hold only while its lists stay unchanged.
struct FoundConstant {
    const CGroup* group = nullptr;
    const Konstanta* konstanta = nullptr;
};

// A null table and an unknown id both give the empty result; with a duplicate id the first match
// in table order wins.
FoundConstant byId(const TKonstanty* table, int32_t id)
{
    if (table)
        for (const CGroup& group : table->skupiny)
            for (const Konstanta& k : group.konstanty)
                if (k.id == id)
                    return {&group, &k};
    return {};
}

// The same meaning is the same name in a group of the same name: an id says
// nothing across files, since each file numbers its own constants.
FoundConstant byName(const TKonstanty* table, const QString& groupName, const QString& name)
{
    if (table)
        for (const CGroup& group : table->skupiny)
            if (group.nazov == groupName)
                for (const Konstanta& k : group.konstanty)
                    if (k.nazov == name)
                        return {&group, &k};
    return {};
}

QString price(double value)
{
    return numfmt::formatFloat(QStringLiteral("0.00"), value);
}

// Call it only with a found constant, since both pointers are dereferenced.
QString constantName(const FoundConstant& c)
{
    return c.group->nazov + QStringLiteral(" / ") + c.konstanta->nazov;
}

} // namespace

void carryConstantLinks(PredpisList& imported, const TKonstanty* source, const TKonstanty* target, RepairLog& log)
{
    QSet<QString> told;
    auto tell = [&](const PolozkaPredpisu& item, int32_t sourceId, const QString& line) {
        // The line break keeps name and number apart: without it, item "Voda1" with id 2 and item
        // "Voda" with id 12 would share the key "Voda12".
        if (!told.contains(item.nazov + QLatin1Char('\n') + QString::number(sourceId))) {
            told.insert(item.nazov + QLatin1Char('\n') + QString::number(sourceId));
            log.add(line);
        }
    };
    for (const auto& prescription : imported)
        for (Group& group : prescription->skupiny)
            for (PolozkaPredpisu& item : group.polozky) {
                if (item.idKonst == -1)
                    continue;
                // Kept aside because idKonst is overwritten before tell builds its key from the
                // source id.
                const int32_t sourceId = item.idKonst;
                const QString itemText = QStringLiteral("Položka ") + item.nazov + QStringLiteral(" (predpis záloh): ");
                const FoundConstant own = byId(source, sourceId);
                if (!own.konstanta) {
                    // The other file priced it at nothing; so does this one,
                    // but without a link that a new constant could take up.
                    item.idKonst = -1;
                    item.suma = 0.0;
                    tell(item, sourceId,
                         QStringLiteral("POZOR: ") + itemText + QStringLiteral("konštanta číslo ") +
                             QString::number(sourceId) +
                             QStringLiteral(" v importovanom súbore nie je, položka sa preniesla bez prepojenia "
                                            "s cenou ") +
                             price(0.0) + QLatin1Char('.'));
                    continue;
                }
                const FoundConstant here = byName(target, own.group->nazov, own.konstanta->nazov);
                // Say source id 5 is worth 1.20. If the target has the same group and name as id
                // 9, the item gets idKonst 9; if not, it gets idKonst -1 and suma 1.20.
                if (!here.konstanta) {
                    item.idKonst = -1;
                    item.suma = own.konstanta->hodnota;
                    tell(item, sourceId,
                         QStringLiteral("POZOR: ") + itemText + QStringLiteral("konštanta ") + constantName(own) +
                             QStringLiteral(" v tomto súbore nie je, položka sa preniesla bez prepojenia s vlastnou "
                                            "cenou ") +
                             price(own.konstanta->hodnota) + QLatin1Char('.'));
                    continue;
                }
                item.idKonst = here.konstanta->id;
                // Compares the exact doubles, not their two-decimal texts. Neither linked branch
                // touches suma.
                if (here.konstanta->hodnota == own.konstanta->hodnota)
                    tell(item, sourceId,
                         QStringLiteral("INFO: ") + itemText + QStringLiteral("prepojená na konštantu ") +
                             constantName(here) + QStringLiteral(" tohto súboru, cena ") +
                             price(here.konstanta->hodnota) + QStringLiteral(" zostáva."));
                else
                    tell(item, sourceId,
                         QStringLiteral("POZOR: ") + itemText + QStringLiteral("prepojená na konštantu ") +
                             constantName(here) + QStringLiteral(" tohto súboru, cena sa mení z ") +
                             price(own.konstanta->hodnota) + QStringLiteral(" na ") +
                             price(here.konstanta->hodnota) + QLatin1Char('.'));
            }
}
