#pragma once
// One owner's block of the account statement, drawn from its top line down:
// the header, the payment table, the late-payment fee section and the
// summary. The block asks for room before each part that must stay whole,
// so that the caller can end the page there.
#include "printout/accountprintdata.h"
#include "printout/options.h"
#include "printout/units.h"

#include <functional>

class TCanvas;

namespace statementblock {

// The layout constants in device pixels.
struct Geometry {
    explicit Geometry(const TScale& s);
    TScale s;
    int L, p, W, nameX, dateX, amountRight, purposeX, half;
    int top, bottom, ruleStep, row, bar, headBox, box, titleGap;
    static constexpr int kGap = 100; // device pixels between blocks, not converted
};

// Given the line where `height` pixels are about to be drawn, returns the
// line to draw them at: the same, or the top of a new page.
using Room = std::function<int(int y, int height)>;

struct Context {
    const TAccountPrintData& data;
    TSetPopl options;
    TObdobie period;
    double today = 0.0; // the day the summary's months end with in the current data year
};

// Draws the block of the owner with its top at `top`; returns the line at
// which it ends.
int draw(TCanvas& canvas, const Geometry& g, const Context& context, int ownerIndex, int top, const Room& room);

} // namespace statementblock
