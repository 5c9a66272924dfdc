/*
 * Turns a flat's stored billing rows into the five text cells per grid line that the billing grid
 * shows. rowsOf passes over the stored rows once for cold and once for hot water, with textOf
 * writing the line above each values line and valuesOf the figures below it. The two marks in the
 * second cell tell headings and text lines from values lines. The yearly totals come last and are
 * summed by the stored item itself, not from the lines built here.
 */
#include "ypx/meters/flatbillingrows.h"

#include "common/model/model.h"
#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "ypx/calc/itemqueries.h"
#include "ypx/meters/correctionrows.h"
#include "ypx/meters/meterdates.h"

namespace flatbilling {

namespace {

QString periodText(double od, double do_)
{
    return (od == -1.0 ? QStringLiteral("??? - ") : meterdates::gridText(od) + QStringLiteral(" - "))
           + (do_ == -1.0 ? QStringLiteral("???") : meterdates::gridText(do_));
}

// Two negative dates mark a correction: the real dates are stored with their sign turned, so they
// are negated again before printing. Kinds 11 and 21 are titled as automatic corrections.
QString textOf(const TMeracVyuct& row)
{
    if (row.od < 0.0 && row.do_ < 0.0) {
        const bool automatic = row.druh == 11 || row.druh == 21;
        return (automatic ? QStringLiteral("Auto. korekcia") : QStringLiteral("Korekcia spotreby"))
               + QStringLiteral(" (FS: ") + QString::number(row.fs) + QStringLiteral(") ")
               + QStringLiteral(" (OM: ") + QString::number(row.odberMiesto) + QStringLiteral(") ")
               + periodText(-row.od, -row.do_);
    }
    return QStringLiteral("Obdobie: ") + periodText(row.od, row.do_);
}

// Only a row with two positive dates counts as dated. A dated row with negative consumption gets
// "Err" and no price or cost, while an undated one, such as a correction, may go below zero and
// shows "-" as its serial.
BillingGridRow valuesOf(const TMeracVyuct& row, const VodaItems& stored, const CenyList_t& prices)
{
    BillingGridRow values;
    const bool dated = row.od > 0.0 && row.do_ > 0.0;
    if (row.spotreba < 0.0 && dated) {
        values[0] = row.cislo + QStringLiteral(" !!!");
        values[3] = QStringLiteral("Err");
        return values;
    }
    values[0] = dated ? row.cislo : QStringLiteral("-");
    if (row.spotreba == 0.0 && row.naklady == 0.0) {
        TMeracVyuct priced = row;
        values[2] = numfmt::floatToStr(stored.getCenaVyuct(priced, prices));
        values[4] = QStringLiteral("0");
    } else if (row.spotreba == 0.0) {
        values[2] = QStringLiteral("0");
        values[4] = numfmt::floatToStr(row.naklady);
    } else {
        // The unit price is derived from the cost, so 12.5 units costing 25 show a price of 2. The
        // branches above keep a zero consumption from reaching this division.
        values[2] = numfmt::floatToStr(row.naklady / row.spotreba);
        values[4] = numfmt::floatToStr(row.naklady);
    }
    values[3] = numfmt::floatToStr(row.spotreba);
    return values;
}

} // namespace

std::vector<BillingGridRow> noDataRows()
{
    BillingGridRow row;
    row[0] = QStringLiteral("Nedostatok údajov");
    row[1] = kText;
    return {row};
}

std::vector<BillingGridRow> rowsOf(const YpxModel& model, int ownerIndex, const VodaItems& stored)
{
    if (stored.vyuct.empty())
        return noDataRows();
    // Two rows per billing row; the rows of kinds shown on neither pass stay
    // empty, ahead of the totals.
    std::vector<BillingGridRow> rows(2 * stored.vyuct.size());
    // Index of the last row written. With one cold and one hot row, the headings land at 0 and 3
    // and the values rows at 2 and 5.
    int counter = -1;
    auto at = [&rows](int index) -> BillingGridRow& {
        if (index >= int(rows.size()))
            rows.resize(std::size_t(index) + 1);
        return rows[std::size_t(index)];
    };
    for (int medium : {1, 2}) {
        bool headed = false;
        for (const TMeracVyuct& row : stored.vyuct) {
            if (!correctionrows::isRowOfMedium(medium, row.druh))
                continue;
            if (!headed) {
                rows.insert(rows.begin() + (counter + 1), BillingGridRow{});
                ++counter;
                at(counter)[0] = medium == 1 ? QStringLiteral("Studená voda") : QStringLiteral("Teplá voda");
                at(counter)[1] = kHeading;
                headed = true;
            }
            counter += 2;
            // at() can grow the vector and move its rows, so this reference must not be used after
            // the next at() call.
            BillingGridRow& text = at(counter - 1);
            text[0] = textOf(row);
            text[1] = kText;
            at(counter) = valuesOf(row, stored, model.CenyList);
        }
    }

    BillingGridRow heading;
    heading[0] = QStringLiteral("Celkové vyúčtovanie bytu");
    heading[1] = kHeading;
    rows.push_back(heading);
    for (int medium : {1, 2}) {
        TMeracVyuct total;
        total.od = -1.0;
        total.do_ = -1.0;
        total.druh = medium;
        total.fs = getPolozkaFS(ownerIndex, medium, &model.PredpisyList, &model.NajomniciList);
        stored.SumaVyuct(total, false, model.ypx);
        BillingGridRow row;
        row[0] = medium == 1 ? QStringLiteral("SV") : QStringLiteral("TÚV");
        row[3] = numfmt::floatToStr(total.spotreba);
        row[4] = numfmt::floatToStr(total.naklady);
        rows.push_back(row);
    }
    return rows;
}

} // namespace flatbilling
