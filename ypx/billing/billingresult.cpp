/*
 * Computes what one flat's billing shows, as text cells and plain numbers. riadky walks the groups
 * and items and adds meter rows where an item's quantity is one of several negative marker values.
 * minule finds what the previous year left over, and zostatok combines that with the billing's own
 * sums. Call minule before zostatok: once a nonzero balance is stored, minule stops looking things
 * up and returns the figures kept in the billing.
 */
#include "ypx/billing/billingresult.h"

#include "common/model/model.h"
#include "common/model/platba.h"
#include "common/model/predpis.h"
#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "oplex/billinghelpers.h"
#include "oplex/oplex.h"

namespace billingresult {

namespace {

QString num(double value)
{
    return numfmt::floatToStr(value);
}

// Fills a row for one meter reading and leaves cells 5 and 7 empty, since advances and the
// difference belong to the item as a whole. The unit price is derived: 10 used at a cost of 25
// shows 2.5.
TRiadok meterRow(const QString& text, int unit, const TMeracVyuct& row, bool water, const YpxModel& model)
{
    TRiadok r;
    r.cells[1] = text;
    r.cells[2] = QString::number(unit);
    r.cells[4] = num(row.spotreba);
    double cost = row.naklady;
    // With nothing used there is no price to derive, and the test avoids dividing by zero.
    double price = row.spotreba != 0.0 ? cost / row.spotreba : 0.0;
    // Outside water, a negative cost carries a price instead of an amount: -12.5 is shown as price
    // 12.5 and cost 0.
    if (!water && cost < 0.0) {
        price = -cost;
        cost = 0.0;
    }
    if (water && cost == 0.0 && row.spotreba == 0.0) {
        // A reading with nothing used still shows what a cubic metre cost
        // in its period.
        TMeracVyuct priced = row;
        // The cost is read back from the copy after this call; the stored reading stays as it was.
        price = VodaItems().getCenaVyuct(priced, model.CenyList);
        cost = priced.naklady;
    }
    if (price == 0.0)
        r.cells[3] = water ? QString() : QStringLiteral("-");
    else
        r.cells[3] = num(price);
    r.cells[6] = num(cost);
    return r;
}

TRiadok spoluRow()
{
    TRiadok r;
    r.cells[1] = QStringLiteral("Spolu:");
    return r;
}

} // namespace

QString obdobie(double od, double do_)
{
    return (od == -1.0 ? QStringLiteral("??? - ") : tdate::format(od) + QStringLiteral(" - "))
           + (do_ == -1.0 ? QStringLiteral("???") : tdate::format(do_));
}

std::vector<TRiadok> riadky(const Predpis& billing, double key, const YpxModel& model)
{
    std::vector<TRiadok> out;
    // Items are numbered through all groups, not from 1 in each.
    int number = 0;
    for (const Group& group : billing.skupiny) {
        TRiadok head;
        head.cells[0] = QStringLiteral("N");
        head.cells[1] = group.nazov;
        out.push_back(head);
        for (const PolozkaPredpisu& item : group.polozky) {
            TRiadok row;
            row.cells[0] = QString::number(++number);
            row.cells[1] = QString::number(item.fs) + QLatin1Char('#') + item.nazov;
            out.push_back(row);
            // Index of the row that gets the item's money cells: the item's own row, unless a
            // "Spolu:" row is added below. An index is kept because push_back may move the rows
            // and leave a reference dangling.
            std::size_t amounts = out.size() - 1;
            const double quantity = item.quantity();
            const auto& meters = billing.meracVyuct;
            // Negative quantities such as -50, -45, -40 and -30 choose which meter rows follow; -1
            // and 0 show the unit alone.
            if (quantity == -1.0 || quantity == 0.0) {
                out.back().cells[2] = QString::number(item.mj);
            } else if (quantity == -50.0) {
                if (!meters.empty()) {
                    for (const TMeracVyuct& m : meters)
                        if (m.druh == 3)
                            out.push_back(meterRow(QStringLiteral("Obdobie: ") + obdobie(m.od, m.do_), item.mj, m, false,
                                                   model));
                    out.push_back(spoluRow());
                    amounts = out.size() - 1;
                }
            } else if (quantity == -45.0) {
                for (const TMeracVyuct& m : meters) {
                    if (m.druh != 4)
                        continue;
                    // Any name containing "Basic" gets the basic component's label without a
                    // period, but only the three exact names below replace the item's unit.
                    const bool basic = m.cislo.contains(QLatin1String("Basic"));
                    int unit = item.mj;
                    if (m.cislo == QLatin1String("BasickWh"))
                        unit = 2;
                    else if (m.cislo == QLatin1String("BasicGJ"))
                        unit = 1;
                    else if (m.cislo == QLatin1String("BasicMWh"))
                        unit = 11;
                    out.push_back(meterRow(basic ? QStringLiteral("Základná zložka")
                                                 : QStringLiteral("Spotrebná zložka: ") + obdobie(m.od, m.do_),
                                           unit, m, false, model));
                }
                out.push_back(spoluRow());
                amounts = out.size() - 1;
            } else if (quantity == -40.0 || quantity == -30.0) {
                // The factor selects the meter kinds: -40 takes druh 2, 20 and 21, and -30 takes
                // 1, 10 and 11.
                const int k = quantity == -40.0 ? 2 : 1;
                bool any = false;
                for (const TMeracVyuct& m : meters) {
                    if (m.druh != k && m.druh != 10 * k && m.druh != 10 * k + 1)
                        continue;
                    any = true;
                    // A two-digit druh with both dates negative is a correction and has no period
                    // to print; a one-digit druh without dates still prints question marks.
                    const bool correction = m.od < 0.0 && m.do_ < 0.0 && m.druh >= 10;
                    out.push_back(meterRow(correction ? QStringLiteral("Korekcia spotreby")
                                                      : QStringLiteral("Obdobie: ") + obdobie(m.od, m.do_),
                                           item.mj, m, true, model));
                }
                if (any) {
                    out.push_back(spoluRow());
                    amounts = out.size() - 1;
                }
            } else {
                TRiadok& r = out.back();
                r.cells[2] = QString::number(item.mj);
                r.cells[3] = num(item.unitPrice());
                // For a year taken over the key is negative and the quantity cell stays empty.
                if (key >= 0.0) {
                    if ((item.mj >= 1 && item.mj <= 5) || item.mj == 7)
                        r.cells[4] = num(quantity);
                    else if (item.mj == 6)
                        r.cells[4] = QString::number(OsmDom(key, item.fs, item.nazov, &model.NajomniciList,
                                                            &model.VyuctovaniaList, 0));
                    else
                        r.cells[4] = QStringLiteral("-1");
                }
            }
            // Taken only now that the item's rows are all in place. Advances of 100 against a cost
            // of 120 give -20 in the last cell.
            TRiadok& target = out[amounts];
            target.cells[5] = num(item.advances());
            target.cells[6] = num(item.cost());
            target.cells[7] = num(item.advances() - item.cost());
        }
    }
    return out;
}

TMinule minule(const Predpis& billing, int ownerIndex, double key, const YpxModel& model)
{
    TMinule out;
    // Years are keyed by their negative: rok 2026 looks for -2025.
    const double previousKey = -double(model.ypx.rok - 1);
    // A nonzero balance means the billing was already settled with its own carried figures, so
    // these are used and later payments don't change them.
    if (billing.zostatok != 0.0) {
        out.vysledok = billing.zostatokMinuly;
        out.vyrovnanie = billing.vyrovnanie;
        return out;
    }
    if (key == previousKey) {
        out.pomlcka = true;
        return out;
    }
    const int index = RetVyuctIndex(ownerIndex, previousKey, &model.NajomniciList, &model.VyuctovaniaList);
    // A negative index means no previous billing was found; the result then stays 0.
    if (index >= 0)
        out.vysledok = model.VyuctovaniaList.Items(index)->zostatok;
    // Adds up the owner's payments whose description is recognised as a settlement.
    if (ownerIndex >= 0 && ownerIndex < model.PlatbyList.Count())
        for (const PlatbaLine& row : model.PlatbyList.Items(ownerIndex)->platby)
            if (IsVyuctText(row.popis, model.plText))
                out.vyrovnanie += row.suma;
    return out;
}

// Paid 500, costs 450, previous result -20, settlement 20 and fees 5 give 45, which is written
// into the billing. Zero means not stored yet, so a balance that comes out as 0 is computed again
// on the next call.
double zostatok(Predpis& billing, const TMinule& m)
{
    if (billing.zostatok == 0.0)
        billing.zostatok = billing.zaplatene - billing.naklady + m.vysledok + m.vyrovnanie - billing.odpocet;
    return billing.zostatok;
}

} // namespace billingresult
