#include "kasor/journalservices.h"

#include "kasor/journalbalances.h"

#include "common/model/predpis.h"

namespace journalservices {

namespace {

int32_t expenseColumnId(const TDefHlavickaDennik& def, const QString& nazov)
{
    for (const TDefStlpecDennik& c : def.vydavky)
        if (c.nazov == nazov)
            return c.id;
    return -1;
}

double expenseTotal(const TDennikList& entries, int32_t columnId, int32_t fs)
{
    double total = 0.0;
    if (columnId < 0)
        return total;
    for (const auto& entry : entries)
        for (const TDennikStlpec& v : entry->vydavky)
            if (v.id == columnId && v.fs == fs) {
                // Only the first matching value of an entry counts.
                total += v.suma;
                break;
            }
    return total;
}

void convert(double& amount, bool multiply, double kurz)
{
    amount = multiply ? amount * kurz : amount / kurz;
}

void convertValues(std::vector<TDennikStlpec>& values, bool multiply, double kurz, bool keepDate)
{
    for (TDennikStlpec& v : values)
        if (!(keepDate && v.id == dennikid::kDatum))
            convert(v.suma, multiply, kurz);
}

} // namespace

void vydavkyPodlaPoloziek(TDefHlavickaDennik& def, const TDennikList& entries, TPredpis& costs)
{
    if (def.vydavky.empty())
        return;
    def.ZoradVydavky(true);
    for (Group& group : costs.skupiny)
        for (PolozkaPredpisu& item : group.polozky)
            item.suma = expenseTotal(entries, expenseColumnId(def, item.nazov), item.fs);
}

void prepocitajMenu(TPocZostatky& balances, TDennikList& entries, const QString& mena, double kurz)
{
    const bool multiply = mena == QLatin1String("Sk");
    convert(balances.pokladnica, multiply, kurz);
    convert(balances.priebezna, multiply, kurz);
    for (TPocUcet& u : balances.ucty)
        convert(u.zostatok, multiply, kurz);
    for (const auto& entry : entries) {
        convertValues(entry->penazne, multiply, kurz, true);
        convertValues(entry->prijmy, multiply, kurz, false);
        convertValues(entry->vydavky, multiply, kurz, false);
        convertValues(entry->ostatne, multiply, kurz, false);
    }
}

void zostatkyDoNovehoRoka(TPocZostatky& balances, const TDennikList& entries)
{
    const TPocZostatky opening = balances;
    balances.pokladnica = GetZostatok(0, dennikzostatok::kPokladnica, entries, opening);
    for (TPocUcet& u : balances.ucty)
        u.zostatok = GetZostatok(u.id, dennikzostatok::kBankovyUcet, entries, opening);
}

} // namespace journalservices
