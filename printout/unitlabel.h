#pragma once
// The unit-of-measure label of a prescription or billing item, with its
// raised "2" or "3", as the print-outs draw it.
class TCanvas;

// The code the label depends on: -1 stays -1; otherwise its hundreds, or
// when those are 0 the code itself (101 and 150 give 1, 312 gives 3).
int reducedUnitCode(int code);

// Draws the label with its top-left corner at (x, y) in the canvas's
// current font and returns its width in pixels; x = -1 only measures. A code
// without a label draws nothing and returns -1. The raised digit is two
// thirds of the font's height, lifted by a third of that; the font is the
// same after the call.
int PrintMJ(int code, int x, int y, TCanvas* canvas);
