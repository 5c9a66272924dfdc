/*
 * Turns a flat's meters and readings into the text rows of the water detail grids. meterRows lists
 * the meters, cold before hot. consumptionRows finds the flat's water item, orders its readings,
 * checks them, orders the prices and then builds a heading and the period rows for both media. The
 * sorting works on the model's own lists, which is why that function takes the model non-const.
 */
#include "ypx/meters/waterdetailrows.h"

#include "common/model/model.h"
#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "hydrel/meterlists.h"
#include "hydrel/meterlookup.h"
#include "ypx/calc/readingqueries.h"
#include "ypx/meters/waterrecompute.h"

#include <algorithm>
#include <cmath>

namespace waterdetail {

std::vector<MeterRow> meterRows(const YpxModel& model, int ownerIndex)
{
    const TMeracList cold = RetAllMerac(ownerIndex, 1, false, model.NajomniciList, model.VodaList);
    const TMeracList hot = RetAllMerac(ownerIndex, 2, false, model.NajomniciList, model.VodaList);
    // Two cold and one hot meter give 3 rows. No cold and two hot give 1 + 2 = 3 rows, of which
    // the hot meters fill the first two and the last stays blank.
    std::vector<MeterRow> rows(std::max<std::size_t>(1, cold.size()) + hot.size());
    std::size_t at = 0;
    for (const TMeracList* meters : {&cold, &hot})
        for (const TMeracVyuct& meter : *meters)
            rows[at++] = {meter.cislo, meter.druh == 1 ? QStringLiteral("SV") : QStringLiteral("TV")};
    return rows;
}

std::vector<DetailRow> consumptionRows(YpxModel& model, int ownerIndex)
{
    // One row of five empty texts, not an empty vector.
    const std::vector<DetailRow> empty(1);
    const int waterIndex = RetVodaIndex(ownerIndex, model.NajomniciList, model.VodaList);
    if (waterIndex < 0)
        return empty;
    VodaItems& water = *model.VodaList.Items(waterIndex);
    const WaterYear year = waterYear(model.ypx.rok);
    // Ordering comes first, as a fall can only be judged between neighbouring readings.
    water.ZoradStavy(1);
    // A reading lower than the one before it gives no consumption to show.
    if (!water.TestStavy(1) || !water.TestStavy(2))
        return empty;
    ZoradCena(true, &model.CenyList);

    std::vector<DetailRow> rows;
    for (int medium : {1, 2}) {
        DetailRow heading;
        heading[0] = medium == 1 ? QStringLiteral("Studená voda") : QStringLiteral("Teplá voda");
        heading[1] = kHeading;
        rows.push_back(heading);
        // Remembered after the heading is added, so an unchanged size below means that no period
        // was taken.
        const std::size_t first = rows.size();
        TMeracList periods = RetAllMerac(ownerIndex, medium, true, model.NajomniciList, model.VodaList);
        for (TMeracVyuct& period : periods) {
            // Days are compared without their time, so a period ending at noon on 31 December
            // still belongs to the year. A period that reaches over either end is left out whole,
            // not cut.
            if (std::floor(period.od) < std::floor(year.od) || std::floor(period.do_) > std::floor(year.do_))
                continue;
            DetailRow row;
            row[1] = tdate::format(period.od) + QStringLiteral(" - ") + tdate::format(period.do_);
            // Consumption and cost are worked out before spotreba and naklady are read below.
            water.SpotrebaVyuct(period);
            const double price = water.NakladyVyuct(period, model.CenyList);
            // A negative consumption leaves price and cost blank; the period and the marked serial
            // still show which reading is concerned.
            if (period.spotreba < 0.0) {
                row[0] = period.cislo + QStringLiteral(" !!!");
                row[3] = QStringLiteral("Err");
            } else {
                row[0] = period.cislo;
                row[2] = price == 0.0 ? QStringLiteral("0") : numfmt::floatToStr(price);
                row[3] = numfmt::floatToStr(period.spotreba);
                row[4] = numfmt::floatToStr(period.naklady);
            }
            rows.push_back(row);
        }
        // Keeps a blank line between the two headings; nothing follows the hot water, so it needs
        // none.
        if (medium == 1 && rows.size() == first)
            rows.push_back(DetailRow{});
    }
    return rows;
}

} // namespace waterdetail
