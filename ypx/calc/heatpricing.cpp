/*
 * Reprices the heat rows of the stored meter lines from a price list and words the outcome for the
 * user. repriceAll compares each record's costs before and after priceRows, and keeps the
 * positions that changed and those with a period no price covers; notice turns both into text. A
 * caller that alters the rows itself can take costsOf first and pass it in, so that its own
 * changes count too.
 */
#include "ypx/calc/heatpricing.h"

#include "common/model/kurenie.h"
#include "common/model/najomnik.h"
#include "common/model/tcenav.h"
#include "ypx/calc/waterbilling.h"

#include <QStringList>

namespace heatpricing {

namespace {

constexpr int kHeatRow = 3;

// "1 byt", "2 byty", "5 bytov".
QString flatCount(int n)
{
    const QString word = n == 1 ? QStringLiteral("byt") : n >= 2 && n <= 4 ? QStringLiteral("byty") : QStringLiteral("bytov");
    return QString::number(n) + QLatin1Char(' ') + word;
}

} // namespace

bool priceRows(std::vector<TMeracVyuct>& rows, const CenyList_t* prices, std::vector<Unpriced>* unpriced)
{
    bool changed = false;
    for (TMeracVyuct& row : rows) {
        if (row.druh != kHeatRow)
            continue;
        const double before = row.naklady;
        NakladyMeracVyuct(row, prices);
        if (row.naklady != before)
            changed = true;
        // Without a price list every heat row is reported as unpriced.
        if (unpriced && (!prices || !coveringPrice(row, *prices)))
            unpriced->push_back({row.od, row.do_});
    }
    return changed;
}

namespace {
std::vector<double> rowCosts(const Kurenie& item)
{
    // Only heat rows enter, in their order, so a heat row added or removed makes the lists differ
    // just as a new cost does.
    std::vector<double> costs;
    for (const TMeracVyuct& row : item.vyuct)
        if (row.druh == kHeatRow)
            costs.push_back(row.naklady);
    return costs;
}
} // namespace

Costs costsOf(const KurenieList_t& heat)
{
    Costs costs;
    for (int i = 0; i < heat.Count(); ++i)
        costs.push_back(rowCosts(*heat.Items(i)));
    return costs;
}

Result repriceAll(KurenieList_t& heat, const CenyList_t& prices, const Costs* before)
{
    Result result;
    for (int i = 0; i < heat.Count(); ++i) {
        Kurenie& item = *heat.Items(i);
        // This must be read before priceRows overwrites the costs. A record beyond the end of the
        // earlier list is compared with its present costs.
        const std::vector<double> was =
            before && i < int(before->size()) ? (*before)[std::size_t(i)] : rowCosts(item);
        std::vector<Unpriced> unpriced;
        priceRows(item.vyuct, &prices, &unpriced);
        if (rowCosts(item) != was)
            result.repriced.push_back(i);
        if (!unpriced.empty())
            result.unpriced.push_back(i);
    }
    return result;
}

QString notice(const Result& result, const NajomnikList& owners)
{
    // With nothing repriced and nothing unpriced, the text stays empty.
    QStringList lines;
    if (!result.repriced.empty())
        lines << QStringLiteral("Náklady na teplo boli prepočítané podľa platných cien: ")
                     + flatCount(int(result.repriced.size())) + QLatin1Char('.');
    if (!result.unpriced.empty()) {
        QStringList flats;
        // A position in the heat list is used as an owner index, so both lists must keep the same
        // order; positions outside the owners are left out.
        for (int owner : result.unpriced)
            if (owner >= 0 && owner < owners.Count())
                flats << QString::number(owners.Items(owner)->cisloBytu);
        lines << QStringLiteral("Niektoré obdobia nepokrýva žiadna cena tepla, ich náklady sú 0 (byt č. ")
                     + flats.join(QStringLiteral(", ")) + QStringLiteral(").");
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace heatpricing
