#pragma once
// The page furniture of the print-outs: the association's address block
// that heads the owner documents and house lists, the page footer of the
// owner documents and the print stamp.
#include "printout/canvas.h"
#include "printout/pageinfo.h"

#include <QString>

class Najomnik;
class TCanvas;
class TFolo;
class TYpx;
struct TAdresa;

// Draws the address block (measure 0) or only works out where it ends (any
// other value; the canvas may then be null and is not touched): the
// association's name in bold, shrunk pixel by pixel to fit the 4300-unit
// block, a bar under it and the association's own address right-aligned
// below. Returns the y of the last address line. Leaves the font bold.
int32_t PrintAdresa(int measure, const TInfo& info, TCanvas* canvas, const TYpx& ypx);

// The address-book entry printed for an owner on a document of the kind
// (0 prescription documents, 1 billing statements): the owner's own print
// address, else the first entry of that kind, else the first for both
// kinds; null when there is none.
const TAdresa* ownerAddress(const Najomnik& owner, const TYpx& ypx, int kind);

// Where the owner documents print their footer, in 1/600 inch: kind 1
// the prescription, 2 the billing statement.
struct TFooterPlace {
    int top;         // the separator line, from the printable area's top
    int lineStep;    // between the footer's lines
    int fontHeight;
    int width;       // of the block, from the left margin
};
TFooterPlace footerPlace(int kind);

// The footer of kind 1 (prescription) or 2 (billing) at the foot of a page:
// the separator, the left, centre and right lines with their field codes
// filled in, then the print stamp on the line below the footer. The lines
// of a row keep clear of each other and of the paper's edges, smaller or
// over more line positions where they must (footerrows.h). A footer that
// would reach below pos.bottom even so prints smaller as a whole.
// The caller sets the font face and height.
void PrintPata(int kind, const Najomnik& owner, const TPos& pos, const TInfo& info, const TFolo* footer,
               TCanvas* canvas);

// The font a footer line prints in within `room` pixels: the footer's
// font, or the largest smaller one in which the line fits, down to two
// thirds of its height. A line too wide even then keeps two thirds and
// goes on in the line position below.
TFontSpec footerLineFont(const TFontSpec& font, const QString& text, int room);

// Whether a footer line of the kind (1 prescription, 2 billing), its field
// codes filled in as the footer editor's preview fills them (page 1 of 2,
// the date given for both dates, "Meno Priezvisko"), fits the page's width
// in that kind's footer font, shrunk to two thirds at most.
bool footerLineFitsPage(int kind, const QString& line, const QString& dateText);

// The line positions the footer of the kind takes at its own size (its
// field codes filled in as the editor's preview fills them), and how many
// an A4 page holds below the footer's top, besides the line of the print
// stamp. A footer that fits prints whole at no less than two thirds of its
// size.
struct TFooterRoom {
    int lines = 0;
    int room = 0;
    bool fits() const { return lines <= room; }
};
TFooterRoom footerRoom(int kind, const TFolo& footer, const QString& dateText);

// "Vytlačené: " with the date, the time or both (the footer's stamp mode)
// at (info.x, info.y) in the canvas's current font; nothing when the canvas
// is null or the mode is 0.
void PrintVytlacene(const TInfo& info, const TFolo* footer, TCanvas* canvas);
// The stamp's text for a mode and moment; empty for mode 0 or less.
QString stampText(int dateMode, const class QDateTime& moment);
