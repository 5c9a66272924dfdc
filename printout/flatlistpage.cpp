/*
 * Draws the shared pieces of list pages straight onto the caller's canvas, turning units into
 * pixels through the scale passed in. The pieces that switch to grey or light colours go back to a
 * black one-pixel pen and a clear brush, so whatever is drawn next starts from a known state. Only
 * the row ruler carries anything from one call to the next.
 */
#include "printout/flatlistpage.h"

#include "printout/canvas.h"
#include "printout/furniture.h"
#include "printout/housesheet.h"
#include "printout/units.h"

#include <algorithm>

namespace flatlist {

namespace {

int left(const TScale& s) { return s.x(300); }
int right(const TScale& s) { return s.x(300) + s.x(4300); }

} // namespace

int addressBlock(TCanvas& c, const TScale& s, int top, const TYpx& ypx)
{
    TInfo info;
    info.scaleX = s.sx;
    info.scaleY = s.sy;
    info.x = left(s);
    info.y = top;
    return PrintAdresa(0, info, &c, ypx) + s.y(140) + 50;
}

void titleFrame(TCanvas& c, const TScale& s, int y)
{
    c.setPen({housesheet::kGrey, 1});
    c.setBrushColor(housesheet::kLight);
    c.rectangle(left(s), y, left(s) + s.x(4270) + s.x(30), y + s.y(160));
    c.setPen({Qt::black, 1});
    c.setBrushClear();
}

int captionBand(TCanvas& c, const TScale& s, int y)
{
    // The fill comes before both black lines, which would otherwise be covered by it.
    const int bandBottom = int(y + 2 * s.y(110) + 0.7 * s.y(20));
    c.setPen({housesheet::kLight, 1});
    c.setBrushColor(housesheet::kLight);
    c.rectangle(left(s), y, right(s), bandBottom);
    c.setPen({Qt::black, 1});
    c.setBrushClear();
    c.line(left(s), y, right(s), y);
    thickRule(c, s, bandBottom);
    return bandBottom;
}

void thickRule(TCanvas& c, const TScale& s, int y)
{
    c.setPen({Qt::black, 1});
    // The thickness follows the vertical scale: at sy 0.5 five lines are drawn, and below 0.1
    // still one.
    for (int k = 0; k < std::max(1, int(10 * s.sy)); ++k)
        c.line(left(s), y + k, right(s), y + k);
}

void rowGrid(TCanvas& c, const TScale& s, int y, int rowHeight)
{
    const int x = left(s) + s.y(1800);
    c.setPen({housesheet::kGrey, 1});
    c.line(x, y, x, int(y + 0.95 * rowHeight));
    c.setPen({Qt::black, 1});
    c.setBrushClear();
    c.setRegular();
}

void pageNumberAndStamp(TCanvas& c, const TScale& s, int page, const TFolo* footer)
{
    c.setBrushClear();
    c.textOutRight(right(s), s.y(6450), QStringLiteral("- %1 -").arg(page));
    TInfo info;
    info.x = s.x(300);
    info.y = s.y(6450);
    PrintVytlacene(info, footer, &c);
}

void TRowRuler::after(TCanvas& c, const TScale& s, int y, int rowHeight, bool pageFull, bool lastOwner)
{
    // On a full page the count drops to 0 and no rule is drawn, unless every row is ruled, which
    // forces the count to 2 afterwards. When the last owner's row brings the count to 2, it stays
    // there, so reset() has to come before further rows are counted in pairs.
    ++counter_;
    if (pageFull)
        counter_ = 0;
    if (everyRow_)
        counter_ = 2;
    if (counter_ == 2 && !lastOwner) {
        c.setPen({Qt::black, 1});
        c.line(left(s), y + rowHeight, right(s), y + rowHeight);
        counter_ = 0;
    }
}

} // namespace flatlist
