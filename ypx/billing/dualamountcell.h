#pragma once
// An amount cell of the billing grids (the result window's and the house
// overview's): the amount at the top of the cell and, with the
// two-currency switch, its value in the other currency on a line of its
// own below, in grey. Each line keeps to its cell: a figure wider than the
// cell is drawn in a smaller font rather than over its neighbour, and the
// second line never reaches into the first.
#include <QRect>
#include <QString>

class QFont;
class QPainter;

namespace dualamount {

struct TCurrency {
    QString text;        // the main currency, "€" or "Sk"
    bool dual = false;   // every amount also in the other currency
    bool mainIsEuro = true;
    double rate = 30.126;
};

// The other currency's figure: "0.00 " and "Sk" (× rate) when the main
// currency is the euro, "€" (÷ rate) otherwise.
QString otherText(double value, const TCurrency& currency);

// The two lines of a cell: the amount's line, its height the grid's default
// row height less 4, and the other currency's line in the rest of the cell.
struct TLines {
    QRect amount;
    QRect other;
};
TLines lines(const QRect& cell, int defaultRowHeight);

// Draws the text centred vertically in the rectangle, right-aligned (1) or
// at its left edge (0), in the painter's font or, when it is too wide for
// the rectangle, in the largest smaller size that fits (6 pixels at least).
void drawFitted(QPainter* painter, const QString& text, const QRect& rect, int alignment = 1);

// The amount text right-aligned in the cell (in its top line with the
// two-currency switch, with the other currency below it in grey, its font
// as high as its line). The painter's font is the amount's.
void draw(QPainter* painter, const QRect& cell, const QString& amountText, double value, const TCurrency& currency,
          int defaultRowHeight);

} // namespace dualamount
