#include "printout/meterreadings.h"

#include "printout/canvas.h"

#include "common/model/typx.h"
#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QColor kGrey(219, 219, 219);
const QColor kLightGrey(245, 245, 245);

// The first and last day a start-and-end selection keeps: the period
// clipped to the data year, or the whole data year.
struct SelectionDays {
    double start = 0.0;
    double end = 0.0;
};

SelectionDays selectionDays(const TOdpisSetup& setup, const TYpx& ypx)
{
    SelectionDays days;
    days.start = tdate::encode(ypx.rok, 1, 1);
    days.end = tdate::encode(ypx.rok, 12, 31);
    if (setup.from > days.start)
        days.start = std::trunc(setup.from);
    if (setup.to != -1.0 && setup.to < days.end)
        days.end = std::trunc(setup.to);
    return days;
}

bool selected(const TMeracStav& reading, const TOdpisSetup& setup, const SelectionDays& days)
{
    if (!setup.startAndEnd)
        return true;
    return reading.druh == 1 || reading.druh == 3 || reading.datum == days.start || reading.datum == days.end;
}

// The listed readings of one medium, in the order the flat keeps them.
std::vector<const TMeracStav*> listed(const VodaItems& items, int medium, const TOdpisSetup& setup,
                                      const TYpx& ypx)
{
    const SelectionDays days = selectionDays(setup, ypx);
    std::vector<const TMeracStav*> rows;
    for (const TMeracStav& reading : items.stavy)
        if (reading.medium == medium && selected(reading, setup, days))
            rows.push_back(&reading);
    return rows;
}

struct Columns {
    int number;  // x of the row number
    int date;    // x of the date
    int serial;  // right edge of the serial number
    int value;   // right edge of the value
};

int headingHeight(const TOdpisSetup& setup)
{
    return setup.titleBand + int(0.2 * setup.pad) + setup.headingBand + setup.pad;
}

} // namespace

int PrintOdpisVodomerov(int y, int waterIndex, const TYpx& ypx, const VodaItems* items, TCanvas* canvas,
                        const TOdpisSetup& setup, const TRowRoom& room)
{
    if (!items || !canvas)
        return y;
    const auto scaled = [&](int units) { return int(units * setup.scaleX); };
    const int L = setup.left;
    const int p = setup.pad;
    const int right = L + setup.width + p;
    const Columns cold{L + p, L + scaled(180), L + scaled(1450), L + scaled(2120)};
    const Columns hot{L + setup.secondTable + p, L + scaled(2330), L + scaled(3600), L + setup.width};

    // The bands and the first row stay together on a page.
    if (room)
        y = room(y, headingHeight(setup) + setup.rowStep);

    canvas->setFontHeight(setup.headingFont);
    canvas->setPen({kGrey, 1});
    canvas->setBrushColor(kGrey);
    canvas->rectangle(L, y, right, y + setup.titleBand);
    // Texts are black on the bands: the canvas writes in the pen's colour.
    canvas->setPen({Qt::black, 1});
    canvas->setBold(true);
    canvas->textOut(cold.number, y, ypx.textSV);
    canvas->textOut(hot.number, y, ypx.textTV);
    y += setup.titleBand;

    canvas->setBrushColor(kLightGrey);
    canvas->setPen({kGrey, 1});
    canvas->rectangle(L, y, right, y + setup.headingBand);
    canvas->setPen({Qt::black, 1});
    y = y + int(0.2 * p);
    for (const Columns& c : {cold, hot}) {
        canvas->textOut(c.number, y, QStringLiteral("P.č."));
        canvas->textOut(c.date, y, QStringLiteral("Dátum odpisu"));
        canvas->textOutRight(c.serial, y, QStringLiteral("Výrobné číslo"));
        canvas->textOutRight(c.value, y, QStringLiteral("Stav"));
    }
    y += setup.headingBand + p;

    canvas->setBrushClear();
    canvas->setRegular();
    canvas->setFontHeight(setup.rowFont);

    if (waterIndex == -1) {
        canvas->textOut(L + p, y, QStringLiteral("Žiadne záznamy sa nenašli"));
        return y + setup.rowStep;
    }

    // Both tables fill row by row together, so that a page break between
    // rows continues both tables on the next page at the same height.
    const std::vector<const TMeracStav*> tables[2] = {listed(*items, 1, setup, ypx), listed(*items, 2, setup, ypx)};
    const Columns* columns[2] = {&cold, &hot};
    const size_t rows = std::max(tables[0].size(), tables[1].size());
    const QString noData = QStringLiteral("Neboli zadané žiadne údaje");
    if (rows == 0) {
        canvas->textOut(cold.number, y, noData);
        canvas->textOut(hot.number, y, noData);
        return y;
    }
    for (size_t row = 0; row < rows; ++row) {
        if (room)
            y = room(y, setup.rowStep);
        for (int t = 0; t < 2; ++t) {
            const Columns& c = *columns[t];
            if (tables[t].empty()) {
                if (row == 0)
                    canvas->textOut(c.number, y, noData);
                continue;
            }
            if (row >= tables[t].size())
                continue;
            const TMeracStav& reading = *tables[t][row];
            canvas->textOut(c.number, y, QString::number(row + 1) + QLatin1Char('.'));
            canvas->textOut(c.date, y, tdate::format(reading.datum));
            canvas->textOutRight(c.serial, y, reading.cislo);
            canvas->textOutRight(c.value, y, numfmt::formatFloat(QStringLiteral("##0.0000"), reading.stav));
        }
        y += setup.rowStep;
    }
    return y;
}

int VyskaOdpisVodomerov(int waterIndex, const VodaItems* items, const TYpx& ypx, const TOdpisSetup& setup)
{
    if (!items)
        return 0;
    const int head = headingHeight(setup);
    if (waterIndex == -1)
        return head + setup.rowStep;
    const size_t rows = std::max(listed(*items, 1, setup, ypx).size(), listed(*items, 2, setup, ypx).size());
    return head + setup.rowStep * int(rows);
}
