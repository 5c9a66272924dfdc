#include "kasor/journalservices.h"

#include "kasor/conversionrecord.h"
#include "kasor/journalbalances.h"
#include "kasor/journaloverview.h"
#include "kasor/journalposting.h"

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

// The entry that posted a followed payment, with the amount it is to hold.
struct Follower {
    TDennik* entry = nullptr;
    double amount = 0.0;
};

// Found before the conversion, while the entries hold the amounts the
// payments were listed with.
std::vector<Follower> followersOf(TDennikList& entries, const std::vector<TFollowedPayment>& followed)
{
    std::vector<Follower> found;
    std::vector<bool> taken(followed.size(), false);
    for (const auto& entry : entries) {
        const TDennikStlpec* income = journalposting::postedIncome(*entry);
        if (!income)
            continue;
        const double datum = journalposting::entryDate(*entry);
        for (std::size_t i = 0; i < followed.size(); ++i) {
            const TFollowedPayment& p = followed[i];
            if (!taken[i] && p.najID == entry->najID && p.najIDpor == entry->najIDpor
                && journalposting::samePayment(p.datum, p.journalAmount, datum, income->suma)) {
                taken[i] = true;
                found.push_back({entry.get(), p.amount});
                break;
            }
        }
    }
    return found;
}

// The entry receives the payment's amount. What it received went through
// the clearing item, or into its income columns, with the same amount: the
// rounding goes there too, to the last column part, so that the entry's
// parts still add up to what it received.
void follow(TDennik& entry, double amount)
{
    TDennikStlpec* income = journalposting::postedIncome(entry);
    const double rounding = amount - income->suma;
    income->suma = amount;
    for (TDennikStlpec& v : entry.penazne)
        if (v.platna && v.id == dennikid::kPriebeznaVydavok)
            v.suma += rounding;
    for (auto part = entry.prijmy.rbegin(); part != entry.prijmy.rend(); ++part)
        if (part->platna) {
            part->suma += rounding;
            break;
        }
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

void prepocitajMenu(TPocZostatky& balances, TDennikList& entries, const QString& mena, double kurz,
                    const std::vector<TFollowedPayment>& followed)
{
    const std::vector<Follower> followers = followersOf(entries, followed);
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
    for (const Follower& f : followers)
        follow(*f.entry, f.amount);
    // The running balances the entries store are the window's, computed
    // from what the entries now hold (the followed payments' roundings
    // included), not their own old figures converted.
    journaloverview::updateRunningBalances(entries, balances);
}

void zostatkyDoNovehoRoka(TPocZostatky& balances, const TDennikList& entries)
{
    const TPocZostatky opening = balances;
    balances.pokladnica = GetZostatok(0, dennikzostatok::kPokladnica, entries, opening);
    for (TPocUcet& u : balances.ucty)
        u.zostatok = GetZostatok(u.id, dennikzostatok::kBankovyUcet, entries, opening);
}

} // namespace journalservices
