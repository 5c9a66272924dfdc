/*
 * Picks the billing rows of one medium into numbered table lines and words their periods; the
 * lines point into the items' own rows, so the items must outlive them unchanged.
 */
#include "printout/waterrows.h"

#include "common/model/vodaitems.h"
#include "common/time/tdatetime.h"

namespace waterrows {

TTableLines tableLines(const VodaItems& items, int medium)
{
    TTableLines table;
    const int kinds[3] = {medium, 10 * medium, 10 * medium + 1};
    int number = 0;
    for (int kind : kinds) {
        for (const TMeracVyuct& row : items.vyuct)
            if (row.druh == kind)
                table.lines.push_back({&row, ++number});
        // Tested right after the first kind, while number still counts base rows alone; this also
        // puts the note ahead of the additional rows.
        if (kind == medium) {
            table.hasBaseRows = number > 0;
            if (!table.hasBaseRows)
                table.lines.push_back({});
        }
    }
    return table;
}

QString periodText(const TMeracVyuct& row)
{
    const bool additional = row.druh == 10 || row.druh == 11 || row.druh == 20 || row.druh == 21;
    if (additional && row.od < 0 && row.do_ < 0)
        return QStringLiteral("Korekcia spotreby");
    return tdate::format(row.od) + QStringLiteral(" - ") + tdate::format(row.do_);
}

bool isNoData(const TMeracVyuct& total)
{
    // Both figures must be -2; a single one does not count as missing.
    return total.spotreba == -2.0 && total.naklady == -2.0;
}

} // namespace waterrows
