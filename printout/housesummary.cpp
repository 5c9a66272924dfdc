/*
 * Provides the parts the house summaries have in common, laid out from one set of pixel measures.
 * The heading is drawn downwards from the layout's top and hands back the title's position, while
 * the page numbers come from a callback that sets its own font.
 */
#include "printout/housesummary.h"

#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "oplex/oplex.h"
#include "printout/housesheet.h"
#include "printout/printjob.h"

using namespace housesheet;

THouseSummaryLayout::THouseSummaryLayout(const TScale& s)
    : x0(s.x(300)), y0(s.y(100)), W(s.x(4300)), big(s.y(150)), part(s.y(110)), row(s.y(95)), fHeading(s.y(170)),
      fLabel(s.y(90)), fRow(s.y(80)), bar(s.y(10)), cNumber(s.x(20)), cName(s.x(200)), cValue(s.x(1100)),
      cUnit(s.x(1720)), pageFoot(s.y(6400)), s(s)
{
}

QString houseCityLine(const TYpx& ypx)
{
    return PscToText(ypx.psc) + QLatin1Char(' ') + ypx.mesto;
}

int drawHouseHeading(TCanvas& c, const THouseSummaryLayout& L, const TYpx& ypx, const QString& title)
{
    c.setBrushClear();
    c.setPen(TPenSpec{});
    font(c, L.fHeading, true);
    // At one pixel per unit the name is at 250, the bar from 425 to 435, the address at 460 and
    // the title at 660; the added 5, 60 and 50 are device pixels and do not scale.
    const int y1 = L.y0 + L.big;
    c.textOut(L.x0, y1, ypx.nazov);
    c.fillRect(L.x0, y1 + L.fHeading + 5, L.x0 + L.W, y1 + L.fHeading + 5 + L.bar, Qt::black);

    font(c, L.fLabel, true);
    const int y2 = y1 + L.big + 60;
    c.textOutRight(L.x0 + L.W, y2,
                   associationName(ypx) + QStringLiteral(", ") + ypx.ulica + QStringLiteral(", ") + houseCityLine(ypx));

    font(c, L.fHeading, true);
    const int y3 = y2 + L.big + 50;
    c.textOut(L.x0 + L.W / 2 - c.textWidth(title) / 2, y3, title);
    return y3;
}

void numberHouseSummaryPages(TPrintJob& job, const THouseSummaryLayout& L)
{
    // The layout is captured by value, so the callback does not depend on the caller's layout
    // still existing when a page ends.
    job.startSection([L](TCanvas& fc, const TPageEnd& end) {
        fc.setFont(TFontSpec{kArial, L.fRow, false});
        fc.textOutRight(L.x0 + L.W, L.pageFoot, QStringLiteral("- %1 -").arg(end.page));
    });
}

void fitAddresseeFont(TCanvas& c, const THouseSummaryLayout& L, const QStringList& lines, int height, int width)
{
    font(c, height, false);
    // The height carries over from line to line, so the font only shrinks; with a label font of 90
    // it stops at 45, even if a line is still too wide.
    for (const QString& line : lines)
        while (height > L.fLabel / 2 && c.textWidth(line) > width)
            c.setFontHeight(--height);
}

std::array<THouseItemSection, 4> houseItemSections(const TYpx& ypx)
{
    // In the last section an advance of 0 with a cost of 5 keeps the item, while 0 with 0.004
    // drops it.
    return {{
        {ypx.nadpisy[3], [](const PolozkaPredpisu& p) { return isZalForPrint(p.typ); }, true},
        {ypx.nadpisy[4], [](const PolozkaPredpisu& p) { return p.typ == 6; }, false},
        {ypx.nadpisy[5], [](const PolozkaPredpisu& p) { return p.typ == 7 || p.typ == 1; }, false},
        {ypx.nadpisy[6],
         [](const PolozkaPredpisu& p) { return p.typ == 100 && !(isZero(p.advances()) && isZero(p.cost())); }, false},
    }};
}
