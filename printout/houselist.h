#pragma once
// The page layout the house lists share (one row per flat, grouped by
// address and entrance): the page header with the association's address
// block, the title, the date and entrance lines, the print date and the
// caption band; the rows with their grid and separator lines; the thick
// rule, the page number and the print stamp at the foot of a page.
//
// The list's own rules (which flats, the sums, when a page ends) stay with
// each list; this only draws.
#include "oplex/oplex.h"
#include "printout/options.h"
#include "printout/units.h"

#include <QString>

class Najomnik;
class TCanvas;
class TFolo;
class TPrintJob;
class TYpx;

// What a list puts into the shared header.
struct THouseListHead {
    QString title;
    QString dateLine;        // empty: no date line
    int textFont = 90;       // date line, captions, rows, page numbers (1/600 inch)
    int entranceFont = 130;
    QString amountCaption;   // right-aligned to the amount edge
    QString lastColumnTitle; // the caption of the column whose cells stay empty
};

class THouseList {
public:
    THouseList(TPrintJob& job, const TYpx& ypx, const TFolo* footer, const TSetPrint& options,
               const THouseListHead& head);

    TCanvas& canvas() { return c_; }
    const TScale& scale() const { return s_; }

    // Measures in device pixels.
    int left() const { return L_; }
    int textRight() const { return L_ + W_; }
    int col(int units) const { return L_ + s_.y(units); } // the lists' columns scale vertically
    int amountEdge() const { return col(2600) - 2 * s_.y(30); }
    int lineHeight() const { return s_.y(140); }
    int rowLimit() const { return s_.y(6150); }
    int bottomLine() const { return s_.y(6450); }
    int top() const { return 100; } // device pixels, as the lists have always begun
    int rowHeight() const { return rowHeight_; }

    int y = 0;

    // The header at the top of a page for the group (its entrance line only
    // when the list is split by entrances).
    void header(const TAdrGroup& group);
    // The same with the list's own entrance line.
    void header(const QString& entranceLine);
    // One row at y: flat number, owner ID, name, the amount (bold, may be
    // empty) and the grid lines; y is not moved.
    void row(const Najomnik& owner, const QString& amount);
    // A black line across the text width at the height.
    void separator(int atY);
    // The thick rule: ten one-pixel lines from the height down.
    void thickRule(int fromY);
    // "- n -" right-aligned at the bottom line.
    void pageNumber(int page);
    // The print stamp at the bottom line's left.
    void stamp();
    // The page is full: what is drawn next starts a new page at the top.
    void newPage();

private:
    TPrintJob& job_;
    TCanvas& c_;
    TScale s_;
    const TYpx& ypx_;
    const TFolo* footer_;
    TSetPrint options_;
    THouseListHead head_;
    int L_;
    int W_;
    int rowHeight_;
};
