#pragma once
// The water-meter readings of one flat as the water billing and the billing
// statement print them: the cold-water readings on the left, the hot-water
// readings on the right, under a band with the two water names and a band
// with the column headings.
#include <functional>

class TCanvas;
class TYpx;
class VodaItems;

// What the caller hands the tables. Every length is in device pixels the
// caller has converted already; only the column positions inside the tables
// are converted here, with `scaleX`.
struct TOdpisSetup {
    bool startAndEnd = false;   // list only start and end readings and those of the period's first and last day
    double from = -1.0;         // period the selection is clipped to; -1.0 none
    double to = -1.0;
    double scaleX = 1.0;        // device pixels per 1/600 inch
    int left = 0;               // L
    int pad = 0;                // p: indent of the row numbers; 0.2 p above the headings, p below them
    int secondTable = 0;        // D: the hot-water table's offset from L
    int width = 0;              // W: right edge of the hot values; the bands reach L + W + p
    int rowFont = 0;
    int headingFont = 0;
    int rowStep = 0;
    int spareLine = 0;          // carried for the callers; the tables do not read it
    int titleBand = 0;
    int headingBand = 0;
};

// Where a row is drawn when the tables run long: given the y a row of
// `height` would take, the y it is drawn at (the top of a new page when the
// caller broke the page there). None: the rows run on down the page.
using TRowRoom = std::function<int(int y, int height)>;

// Draws the tables with the title band at y and returns the y below them.
// `waterIndex` -1 means the flat has no water items (one row "Žiadne
// záznamy sa nenašli"); null items draw nothing and return y.
int PrintOdpisVodomerov(int y, int waterIndex, const TYpx& ypx, const VodaItems* items, TCanvas* canvas,
                        const TOdpisSetup& setup, const TRowRoom& room = {});

// The height the tables take when drawn on one page; 0 for null items.
int VyskaOdpisVodomerov(int waterIndex, const VodaItems* items, const TYpx& ypx, const TOdpisSetup& setup);
