#pragma once
// The frame the two house summaries share (the summary of advance items and
// the house billing summary): their common measures, the house heading over
// the title, the page number at every page's foot, the addressee's font and
// the four sections the house's items are printed in.
#include "printout/units.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class TPrintJob;
class TYpx;
struct PolozkaPredpisu;

// The measures both summaries lay their pages out with, in device pixels,
// converted once; x positions are measured from the left margin.
struct THouseSummaryLayout {
    explicit THouseSummaryLayout(const TScale& s);
    int x0, y0, W, big, part, row, fHeading, fLabel, fRow, bar;
    int cNumber, cName, cValue, cUnit, pageFoot;
    TScale s;
};

// "PSČ city" of the house's own address.
QString houseCityLine(const TYpx& ypx);

// The house's name over a full-width bar, its full address right-aligned
// below and the title centred under it; returns the title's y.
int drawHouseHeading(TCanvas& c, const THouseSummaryLayout& L, const TYpx& ypx, const QString& title);

// "- n -" right-aligned at the foot of every page of the section it starts.
void numberHouseSummaryPages(TPrintJob& job, const THouseSummaryLayout& L);

// A regular font of `height`, made smaller until every line fits `width`
// (never below half the label font).
void fitAddresseeFont(TCanvas& c, const THouseSummaryLayout& L, const QStringList& lines, int height, int width);

// One section of the item table: its heading, which items it holds and
// whether they show their unit.
struct THouseItemSection {
    QString heading;
    std::function<bool(const PolozkaPredpisu&)> takes;
    bool units;
};

// The sections in their order under the house's headings 3 to 6: the
// advances, the items of type 6, those of types 7 and 1, and those of type
// 100 unless both their amounts read 0,00.
std::array<THouseItemSection, 4> houseItemSections(const TYpx& ypx);
