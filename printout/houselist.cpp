/*
 * Draws the pieces of a house-list page on the print job's canvas, with y as the shared cursor.
 * The constructor and newPage put y at the top, header moves it down to the first row, and row
 * draws at y without moving it, so the caller advances it between rows. The page number and the
 * stamp sit at a fixed bottom line, independent of y.
 */
#include "printout/houselist.h"

#include "common/model/najomnik.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "printout/entranceheading.h"
#include "printout/furniture.h"
#include "printout/housesheet.h"
#include "printout/printjob.h"

#include <QColor>
#include <algorithm>

namespace {

using housesheet::kArial;
using housesheet::kGrey;
using housesheet::kLight;

} // namespace

THouseList::THouseList(TPrintJob& job, const TYpx& ypx, const TFolo* footer, const TSetPrint& options,
                       const THouseListHead& head)
    : job_(job), c_(job.canvas()), s_(job.scale()), ypx_(ypx), footer_(footer), options_(options), head_(head),
      L_(s_.x(300)), W_(s_.x(4300))
{
    // A row is at least one text line high, however small the height the options give.
    rowHeight_ = std::max(options.rowHeightPixels(c_.dpiY()), lineHeight());
    y = top();
}

void THouseList::header(const TAdrGroup& group)
{
    header(entranceHeading(group, ypx_));
}

void THouseList::header(const QString& entranceLine)
{
    const int text = s_.y(head_.textFont);
    y = top();
    c_.setFont(TFontSpec{kArial, text, true});
    TInfo info{s_.sx, s_.sy, L_, y, 0, 0, -1.0};
    // PrintAdresa returns the y of its last address line, so a line height is added to get below
    // it; the further 50 are device pixels and do not scale.
    y = PrintAdresa(0, info, &c_, ypx_) + lineHeight() + 50;

    // Centres with the font and the y in force at the call, so the font must be set before it and
    // y moved after it.
    const auto centred = [&](const QString& line) { c_.textOut(L_ + W_ / 2 - c_.textWidth(line) / 2, y, line); };
    c_.setFont(TFontSpec{kArial, s_.y(170), true});
    centred(head_.title);
    y += int(1.4 * lineHeight());
    c_.setFont(TFontSpec{kArial, text, true});
    if (!head_.dateLine.isEmpty()) {
        centred(head_.dateLine);
        y += lineHeight();
    }
    if (options_.byEntrance) {
        c_.setFontHeight(s_.y(head_.entranceFont));
        centred(entranceLine);
        y += lineHeight();
    }
    c_.setFontHeight(int(0.8 * text));
    c_.textOutRight(L_ + W_, y,
                    QStringLiteral("Vytlačené dňa: ") + tdate::format(ypxclock::today(), QStringLiteral("dd.MM.yyyy")));
    c_.setFontHeight(text);
    y += int(0.7 * lineHeight());

    // At one pixel per unit the band is 220 + 14 = 234 high and the rows start at 220 + 55 = 275,
    // 41 below its lower edge, which clears the 10 lines of the thick rule.
    const int band = 2 * s_.y(110) + int(0.7 * s_.y(20));
    c_.setPen(TPenSpec{kLight, 1});
    c_.setBrushColor(kLight);
    c_.rectangle(L_, y, L_ + W_, y + band);
    c_.setBrushClear();
    c_.setPen(TPenSpec{});
    c_.line(L_, y, L_ + W_, y);
    thickRule(y + band);

    const int captions = y + s_.y(110) - text / 2;
    c_.textOut(col(20), captions, QStringLiteral("Byt"));
    c_.textOut(col(180), captions, QStringLiteral("ID číslo"));
    c_.textOut(col(650), captions, QStringLiteral("Meno a priezvisko"));
    c_.textOutRight(amountEdge(), captions, head_.amountCaption);
    c_.textOut(col(2600) + 2 * s_.y(30), captions, head_.lastColumnTitle);
    c_.setRegular();
    y += 2 * s_.y(110) + s_.y(110) / 2;
}

void THouseList::row(const Najomnik& owner, const QString& amount)
{
    const int text = s_.y(head_.textFont);
    c_.setFont(TFontSpec{kArial, text, false});
    // Centres the text in the row: a height of 140 and a font of 90 put it 25 below y.
    const int textTop = y + (rowHeight_ - text) / 2;
    c_.setPen(TPenSpec{kGrey, 1});
    // The column lines stop at 95 percent of the row, 133 of 140, so they break between rows.
    c_.line(col(2000), y, col(2000), int(y + 0.95 * rowHeight_));
    c_.line(col(2600), y, col(2600), int(y + 0.95 * rowHeight_));
    c_.setPen(TPenSpec{});
    c_.setBrushClear();
    c_.textOut(col(20), textTop, QString::number(owner.cisloBytu));
    c_.textOut(col(180), textTop,
               numfmt::formatFloat(QStringLiteral("000000"), owner.id) + QLatin1Char('-')
                   + numfmt::formatFloat(QStringLiteral("000"), owner.idPor));
    c_.textOut(col(650), textTop, owner.meno + QLatin1Char(' ') + owner.priezvisko);
    if (!amount.isEmpty()) {
        c_.setBold(true);
        c_.textOutRight(amountEdge(), textTop, amount);
        c_.setRegular();
    }
}

void THouseList::separator(int atY)
{
    c_.setPen(TPenSpec{});
    c_.line(L_, atY, L_ + W_, atY);
}

void THouseList::thickRule(int fromY)
{
    c_.setPen(TPenSpec{});
    // At least one line is drawn where ten units scale to less than a pixel.
    for (int k = 0; k < std::max(1, s_.y(10)); ++k)
        c_.line(L_, fromY + k, L_ + W_, fromY + k);
}

void THouseList::pageNumber(int page)
{
    // The font is put back at the end, so a page number can be drawn between other output.
    const TFontSpec keep = c_.font();
    c_.setFont(TFontSpec{kArial, s_.y(head_.textFont), false});
    c_.setBrushClear();
    c_.textOutRight(L_ + W_, bottomLine(), QStringLiteral("- %1 -").arg(page));
    c_.setFont(keep);
}

void THouseList::stamp()
{
    const TFontSpec keep = c_.font();
    c_.setFont(TFontSpec{kArial, s_.y(head_.textFont), false});
    TInfo info;
    info.x = s_.x(300);
    info.y = bottomLine();
    PrintVytlacene(info, footer_, &c_);
    c_.setFont(keep);
}

void THouseList::newPage()
{
    job_.endPage();
    y = top();
}
