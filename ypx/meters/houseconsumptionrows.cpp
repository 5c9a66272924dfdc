/*
 * Lists the water billing of the whole house as four-column text rows. Cold water comes first,
 * then hot, each with a heading only if it has rows, and the year's totals close the list. Because
 * headings sit among the data rows, redirectFromHeading moves a selection off them to a
 * neighbouring row.
 */
#include "ypx/meters/houseconsumptionrows.h"

#include "common/model/typx.h"
#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "ypx/meters/correctionrows.h"

namespace houseconsumption {

namespace {

QString label(const TMeracVyuct& row)
{
    // Correction rows carry their days negated, so two negative days select a correction label
    // instead of a period. Kinds 10 and 11 are cold water, 20 and 21 hot, and the odd ones are
    // automatic: kind 21 gives "Auto. korekcia TUV".
    if (row.od < 0.0 && row.do_ < 0.0) {
        const bool automatic = row.druh == 11 || row.druh == 21;
        QString text = automatic ? QStringLiteral("Auto. korekcia") : QStringLiteral("Korekcia spotreby");
        if (row.druh == 10 || row.druh == 11)
            text += QStringLiteral(" SV");
        else if (row.druh == 20 || row.druh == 21)
            text += QStringLiteral(" TUV");
        return text;
    }
    return (row.od == -1.0 ? QStringLiteral("???") : tdate::format(row.od, QStringLiteral("dd.MM")))
           + QStringLiteral(" - ")
           + (row.do_ == -1.0 ? QStringLiteral("???") : tdate::format(row.do_, QStringLiteral("dd.MM.yyyy")));
}

} // namespace

std::vector<HouseConsumptionRow> rowsOf(const VodaItems& totals, const TYpx& ypx)
{
    std::vector<HouseConsumptionRow> rows;
    for (int medium : {1, 2}) {
        bool headed = false;
        for (const TMeracVyuct& row : totals.vyuct) {
            if (!correctionrows::isRowOfMedium(medium, row.druh))
                continue;
            if (!headed) {
                rows.push_back({medium == 1 ? QStringLiteral("Studená voda") : QStringLiteral("Teplá voda"), kHeading,
                                QString(), QString()});
                headed = true;
            }
            HouseConsumptionRow line;
            line[0] = QString::number(row.fs) + QLatin1Char('#') + label(row);
            // A negative consumption over a real period shows "Err" with no price or cost. A
            // correction may be negative, and its negated days keep it out of this branch.
            if (row.spotreba < 0.0 && row.od > 0.0 && row.do_ > 0.0) {
                line[2] = QStringLiteral("Err");
            } else {
                // The unit price is derived, cost 250 over consumption 100 giving 2.5; the test
                // avoids dividing by zero.
                line[1] = row.spotreba != 0.0 ? numfmt::floatToStr(row.naklady / row.spotreba) : QStringLiteral("0");
                line[2] = numfmt::floatToStr(row.spotreba);
                line[3] = numfmt::floatToStr(row.naklady);
            }
            rows.push_back(line);
        }
    }
    rows.push_back({QStringLiteral("Celkové vyúčtovanie domu"), kHeading, QString(), QString()});
    for (int medium : {1, 2}) {
        TMeracVyuct total;
        total.druh = medium;
        total.od = -1.0;
        total.do_ = -1.0;
        totals.SumaVyuct(total, false, ypx);
        const QString name = medium == 1 ? QStringLiteral("SV") : QStringLiteral("TÚV");
        // Both sums still at -2 mean that nothing was found to add up.
        if (total.spotreba != -2.0 || total.naklady != -2.0)
            rows.push_back({name, QString(), numfmt::floatToStr(total.spotreba), numfmt::floatToStr(total.naklady)});
        else
            rows.push_back({name + QStringLiteral(" - Nezadané údaje"), QString(), QString(), QString()});
    }
    return rows;
}

int redirectFromHeading(int heading, int rowCount, int& lastMoved)
{
    // No row lies below to move to, and lastMoved stays as it was.
    if (heading >= rowCount - 1)
        return -1;
    // The direction follows the last move: with lastMoved 2 a heading at 5 leads down to 6, and
    // coming back with lastMoved 6 it leads up to 4. The heading at row 0 would lead to -1 and is
    // sent to row 1.
    int target = heading > lastMoved ? heading + 1 : heading - 1;
    if (heading <= lastMoved && target <= 0)
        target = 1;
    lastMoved = target;
    return target;
}

} // namespace houseconsumption
