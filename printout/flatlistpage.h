#pragma once
// The page pieces the flat lists by address group share (the payment list
// and the water list): the address block, the title box's frame, the
// caption band, the thick rule, a row's grid line, the rule under every
// second row, and the page number with the print stamp. The text width runs
// from 300 to 300 + 4300 units; the columns scale vertically, as the lists
// always have.
class TCanvas;
class TFolo;
class TYpx;
struct TScale;

namespace flatlist {

// The association's address block from `top`; returns the y below it.
int addressBlock(TCanvas& c, const TScale& s, int top, const TYpx& ypx);

// The light box with its grey border that holds the list's title.
void titleFrame(TCanvas& c, const TScale& s, int y);

// The light caption band from y with its top line and the thick rule under
// it; returns the band's bottom.
int captionBand(TCanvas& c, const TScale& s, int y);

// Black one-pixel lines across the text width from y down.
void thickRule(TCanvas& c, const TScale& s, int y);

// The grey grid line after the name column of the row at y; leaves a black
// pen, a clear brush and a regular font.
void rowGrid(TCanvas& c, const TScale& s, int y, int rowHeight);

// "- n -" right-aligned and the print stamp at the page's foot.
void pageNumberAndStamp(TCanvas& c, const TScale& s, int page, const TFolo* footer);

// Rules off every second row counted from the page's top or the last
// reset (every row when asked), never the owners list's last row.
class TRowRuler {
public:
    explicit TRowRuler(bool everyRow) : everyRow_(everyRow) {}
    // After the row at y; a full page starts the count again.
    void after(TCanvas& c, const TScale& s, int y, int rowHeight, bool pageFull, bool lastOwner);
    void reset() { counter_ = 0; }

private:
    bool everyRow_;
    int counter_ = 0;
};

} // namespace flatlist
