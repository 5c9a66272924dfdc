#pragma once
// Where the lines of one footer row stand on the paper. The left, centre and
// right lines of a row share the page's width: they stand where the footer
// puts them (left at the edge, centre centred, right ending at the edge)
// while they keep a font's height clear of each other; otherwise the centre line moves aside
// and the row prints smaller, down to two thirds of the footer's font. A row
// that does not fit even so takes a line position for each line that would
// run into its neighbour, and a single line too wide for the page in two
// thirds goes on over further line positions, broken between words. Left at
// the footer's own places, a long line would print over its neighbour or
// past the paper's edge, and what it says (an account number, say) would be
// lost without anyone seeing it before the letters are out.
#include "printout/canvas.h"

#include <QString>
#include <vector>

// One column's line of a row, its field codes filled in.
struct TFooterCell {
    int column = 0;     // 0 left, 1 centre, 2 right
    QString text;
    int signature = 0;  // the writing line after the text, in pixels; 0 none
};

// A piece of a line as it is drawn.
struct TFooterPiece {
    int column = 0;
    QString text;
    TFontSpec font;
    int x = 0;          // left edge of the text
    int slot = 0;       // line position below the row's first one, from 0
    int signature = 0;  // the writing line after this piece's text
};

struct TFooterRow {
    std::vector<TFooterPiece> pieces;
    int slots = 1;      // line positions the row takes
};

// The row's cells laid out across `width` pixels from `left` in the
// footer's `font`; the cells come in column order.
TFooterRow layOutFooterRow(const std::vector<TFooterCell>& cells, const TFontSpec& font, int left, int width);

// The smallest font a footer line takes: two thirds of the footer's.
int smallestFooterHeight(const TFontSpec& font);
