/*
 * Prints water billing as a stack of blocks, one for each flat in the range that has water data. A
 * flat's index is mapped to its water entry, the block's height is estimated, and a page is broken
 * first if the block would not fit. Readings, billing tables and totals are then drawn downwards,
 * with the position passing through room(), which may move it to a new page. The writer carries
 * the last block's bottom from flat to flat. After the last flat finish() has to run, or the final
 * page lacks its stamp.
 */
#include "printout/waterbilling.h"

#include "printout/canvas.h"
#include "printout/furniture.h"
#include "printout/meterreadings.h"
#include "printout/printframe.h"
#include "printout/printjob.h"
#include "printout/progresssteps.h"
#include "printout/unitlabel.h"
#include "printout/waterrows.h"

#include "common/model/najomnik.h"
#include "common/model/typx.h"
#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "hydrel/meterlookup.h"
#include "mesgo/mesgo.h"


#include <algorithm>

namespace {

const QColor kGrey(219, 219, 219);
const QColor kLightGrey(245, 245, 245);
// The column headings: a size below the section titles' 90, so that the
// narrow "Cena" and "Spotreba" columns keep their headings apart.
constexpr int kHeadingFont = 80;

// The layout of one block in device pixels, converted anew for every flat.
struct BlockLayout {
    // The numbers are 1/600 inch. L is the left edge, p a padding, W the width and D the distance
    // from L to the right-hand tables. Rows are kept above bottom, but the stamp may stand below
    // it.
    explicit BlockLayout(const TScale& s)
        : scale(s), L(s.x(300)), p(s.x(30)), W(s.x(4270)), nameX(s.x(250)), D(s.x(2150)),
          cutMark(s.x(180)), top(s.y(100)), bottom(s.y(6300)), rowStep(s.y(85)), stampGap(s.y(90))
    {
    }
    TScale scale;
    int L, p, W, nameX, D, cutMark;
    int top, bottom, rowStep, stampGap;
};

// number, period and unit are left edges; price, consumption and cost are right edges for
// right-aligned figures.
struct TableColumns {
    int number, period, unit, price, consumption, cost;
};

TableColumns coldColumns(const BlockLayout& b)
{
    const TScale& s = b.scale;
    return {b.L + b.p, b.L + s.x(180), b.L + s.x(962), b.L + s.x(1420), b.L + s.x(1770), b.L + s.x(2120)};
}

// From the unit column on, this is the cold table moved right by D's 2150 units: 962 becomes 3112,
// and 2120 becomes 4270, which is W. Moving a column in one table therefore calls for the same
// move in the other.
TableColumns hotColumns(const BlockLayout& b)
{
    const TScale& s = b.scale;
    return {b.L + b.D + b.p, b.L + s.x(2360), b.L + s.x(3112), b.L + s.x(3570), b.L + s.x(3920), b.L + b.W};
}

QString amount(double value, const TYpx& ypx)
{
    return numfmt::formatFloat(QStringLiteral("##0.00"), value) + QLatin1Char(' ') + ypx.getMenaText();
}

QString consumptionText(double value)
{
    return numfmt::formatFloat(QStringLiteral("##0.0000"), value);
}

// Draws the blocks and breaks the pages: a block that is not expected to
// fit below the last one starts a new page, and a block taller than a page
// continues on the next one between its rows. Each page ends with the
// print stamp below its last drawing.
class WaterBillingWriter {
public:
    // The period is copied, but the print data is held by reference and has to outlive the writer.
    WaterBillingWriter(TPrintJob& job, const TObdobie& period, const TWaterPrintData& data)
        : job_(job), canvas_(job.canvas()), period_(period), data_(data)
    {
    }

    void flat(int ownerIndex, const VodaItems& items, int waterIndex);
    void finish()
    {
        // Without a drawn block there is no page to stamp, and b_, which gives the stamp its left
        // edge, would still have the default scale of 1.
        if (drawn_)
            stamp(y0_ + BlockLayout(job_.scale()).stampGap);
    }

private:
    void stamp(int y);
    void newPage();
    int room(int y, int height);
    int billingRows(int y, const VodaItems& items, bool& coldBase, bool& hotBase);
    int totals(int y, const VodaItems& items, bool coldBase, bool hotBase);

    TPrintJob& job_;
    TCanvas& canvas_;
    TObdobie period_;
    const TWaterPrintData& data_;
    BlockLayout b_{TScale{}};
    int y0_ = 0;        // bottom of the last block on the page; 0 on a fresh page
    bool drawn_ = false;
};

void WaterBillingWriter::stamp(int y)
{
    TInfo info;
    info.x = b_.L;
    info.y = y;
    PrintVytlacene(info, data_.footer, &canvas_);
}

void WaterBillingWriter::newPage()
{
    job_.endPage();
    // The next block then starts at the top margin. A block that is being split sets y0_ again
    // when it ends.
    y0_ = 0;
}

int WaterBillingWriter::room(int y, int height)
{
    // A position at the top margin is accepted whatever the height, since another page would offer
    // no more room. Otherwise, at 600 dpi, y = 6250 and a row of 85 reach 6335, past 6300: the
    // page is stamped at 6340 and 100 is returned. Callers must go on from the returned value.
    if (y + height <= b_.bottom || y <= b_.top)
        return y;
    stamp(y + b_.stampGap);
    newPage();
    return b_.top;
}

void WaterBillingWriter::flat(int ownerIndex, const VodaItems& items, int waterIndex)
{
    const Najomnik& owner = *data_.owners.Items(ownerIndex);
    const TYpx& ypx = data_.ypx;
    // Comes before the estimate and all coordinates, which are converted with this scale.
    b_ = BlockLayout(job_.scale());
    const TScale& s = b_.scale;
    const int L = b_.L, p = b_.p, W = b_.W;

    // The estimate is in 1/600 inch, hence the conversion. At 600 dpi, y0_ = 3000 and an estimate
    // of 3400 exceed 6300 and bring a new page. On a fresh page the block starts regardless of its
    // height, and room() splits it where needed.
    const int expected = s.y(VyskaVoda(1, ownerIndex, ypx, data_.owners, data_.voda));
    if (y0_ > 0 && expected + y0_ > b_.bottom) {
        stamp(y0_ + b_.stampGap);
        newPage();
    }
    // On a fresh page this is the top margin; below another block the same 100 units become the
    // gap between them.
    const int T = b_.top + y0_;
    drawn_ = true;

    canvas_.setFont({QStringLiteral("Arial CE"), s.y(110), true});
    canvas_.setPen({kGrey, 1});
    canvas_.setBrushColor(kGrey);
    canvas_.rectangle(L, T, L + b_.nameX - p, T + s.y(160));
    canvas_.setBrushColor(kLightGrey);
    canvas_.rectangle(L + b_.nameX - p, T, L + W + p, T + s.y(160));
    // Texts are black on the boxes: the canvas writes in the pen's colour.
    canvas_.setPen({Qt::black, 1});
    canvas_.textOut(L + p, T + int(0.7 * p), QString::number(owner.cisloBytu));
    canvas_.textOut(L + b_.nameX, T + int(0.7 * p), owner.meno + QLatin1Char(' ') + owner.priezvisko);
    canvas_.setBrushClear();
    int y = T + s.y(190);
    canvas_.setFontHeight(s.y(150));
    canvas_.textOutRight(L + W, y, QStringLiteral("VYÚČTOVANIE NÁKLADOV"));
    canvas_.setFont({QStringLiteral("Arial CE"), s.y(105), false, true});
    y += s.y(120);
    canvas_.textOutRight(L + W, y, QStringLiteral("Voda"));
    y += s.y(100) / 2;
    canvas_.setFontHeight(s.y(90));
    canvas_.setRegular();
    canvas_.textOut(L + p, y, QStringLiteral("Odpis vodomerov"));
    y += s.y(100);

    // The readings table gets the block's geometry in pixels; scaleX alone is passed as a factor,
    // for positions the table converts itself.
    TOdpisSetup readings;
    readings.scaleX = s.sx;
    readings.left = L;
    readings.pad = p;
    readings.secondTable = b_.D;
    readings.width = W;
    readings.rowFont = s.y(75);
    readings.headingFont = s.y(kHeadingFont);
    readings.rowStep = b_.rowStep;
    readings.spareLine = s.y(100);
    readings.titleBand = s.y(105);
    readings.headingBand = s.y(120);
    // The table asks for room through the callback, so a page broken among its rows is stamped
    // like the others. The returned y may therefore lie on a later page than the one passed in.
    y = PrintOdpisVodomerov(y, waterIndex, ypx, &items, &canvas_, readings,
                            [this](int at, int height) { return room(at, height); });

    y = y + int(0.2 * b_.rowStep);
    canvas_.setPen({Qt::black, 1});
    canvas_.line(L, y, L + W + p, y);
    y = y + int(0.2 * b_.rowStep);

    // Filled by billingRows with whether each table has base rows; if neither has, the totals are
    // left out.
    bool coldBase = false;
    bool hotBase = false;
    y = billingRows(y, items, coldBase, hotBase);
    if (coldBase || hotBase)
        y = totals(y, items, coldBase, hotBase);

    y += 100; // device pixels, as the cut marks have always stood
    canvas_.setPen({Qt::black, 1});
    canvas_.line(L, y, L + b_.cutMark, y);
    canvas_.line(L + W - b_.cutMark, y, L + W, y);
    // The next block is placed from the cut marks, not from the last text.
    y0_ = y;
}

int WaterBillingWriter::billingRows(int y, const VodaItems& items, bool& coldBase, bool& hotBase)
{
    const TScale& s = b_.scale;
    const int L = b_.L, p = b_.p, W = b_.W;
    // The heading of the billing tables stays with their first row.
    y = room(y, s.y(90) + s.y(100) + s.y(120) + p + b_.rowStep);
    canvas_.setFontHeight(s.y(90));
    canvas_.textOut(L + p, y, QStringLiteral("Vyúčtovanie spotreby"));
    y += s.y(100);
    canvas_.setBrushColor(kLightGrey);
    canvas_.setPen({kGrey, 1});
    canvas_.rectangle(L, y, L + W + p, y + s.y(120));
    canvas_.setPen({Qt::black, 1});
    y = y + int(0.2 * p);
    canvas_.setBold(true);
    canvas_.setFontHeight(s.y(kHeadingFont));
    // Index 0 is cold and 1 is hot water, in the same order as the lines array below.
    const TableColumns tables[2] = {coldColumns(b_), hotColumns(b_)};
    for (const TableColumns& c : tables) {
        canvas_.textOut(c.number, y, QStringLiteral("P.č."));
        canvas_.textOut(c.period, y, QStringLiteral("Obdobie"));
        canvas_.textOut(c.unit, y, QStringLiteral("MJ"));
        canvas_.textOutRight(c.price, y, QStringLiteral("Cena"));
        canvas_.textOutRight(c.consumption, y, QStringLiteral("Spotreba"));
        canvas_.textOutRight(c.cost, y, QStringLiteral("Náklady"));
    }
    y += s.y(120) + p;
    canvas_.setBrushClear();
    canvas_.setRegular();
    canvas_.setFontHeight(s.y(75));

    // tableLines takes the medium, 1 or 2, which is one more than the array index.
    const waterrows::TTableLines lines[2] = {waterrows::tableLines(items, 1), waterrows::tableLines(items, 2)};
    coldBase = lines[0].hasBaseRows;
    hotBase = lines[1].hasBaseRows;
    const size_t count = std::max(lines[0].lines.size(), lines[1].lines.size());
    // Both tables advance together, so a page break cuts them at the same row. With three cold
    // lines and one hot line, count is 3 and the right side stays blank from the second line on.
    for (size_t row = 0; row < count; ++row) {
        y = room(y, b_.rowStep);
        for (int t = 0; t < 2; ++t) {
            if (row >= lines[t].lines.size())
                continue;
            const waterrows::TTableLine& line = lines[t].lines[row];
            const TableColumns& c = tables[t];
            // A line without a row is the note about missing data and is written across the
            // columns.
            if (!line.row) {
                canvas_.textOut(c.number, y, QStringLiteral("Neboli zadané žiadne údaje"));
                continue;
            }
            const TMeracVyuct& r = *line.row;
            canvas_.textOut(c.number, y, QString::number(line.number) + QLatin1Char('.'));
            canvas_.textOut(c.period, y, waterrows::periodText(r));
            // The unit is fixed here: code 4 is the "m" with a raised 3.
            PrintMJ(4, c.unit, y, &canvas_);
            const TWaterRowFigures figures = waterRowFigures(r, items, data_.ceny);
            canvas_.textOutRight(c.price, y, amount(figures.price, data_.ypx));
            canvas_.textOutRight(c.consumption, y, consumptionText(r.spotreba));
            canvas_.textOutRight(c.cost, y, amount(figures.cost, data_.ypx));
        }
        // A table whose only line is its note takes no room of its own.
        const bool onlyNotes = (row >= lines[0].lines.size() || !lines[0].lines[row].row)
                               && (row >= lines[1].lines.size() || !lines[1].lines[row].row);
        // If count is 1 and both sides hold notes, y stays where it is; a real row on either side
        // makes it advance.
        if (!(onlyNotes && count == 1))
            y += b_.rowStep;
    }
    return y;
}

int WaterBillingWriter::totals(int y, const VodaItems& items, bool coldBase, bool hotBase)
{
    const TScale& s = b_.scale;
    const int L = b_.L;
    // Reserves the gaps above and below the rule and the row of totals, so that the three stay on
    // one page.
    y = room(y, 2 * int(0.2 * b_.rowStep) + b_.rowStep);
    y = y + int(0.2 * b_.rowStep);
    canvas_.setPen({Qt::black, 1});
    if (coldBase)
        canvas_.line(L + s.x(962), y, L + s.x(2120), y);
    if (hotBase)
        canvas_.line(L + s.x(3112), y, L + b_.W, y);
    y = y + int(0.2 * b_.rowStep);
    canvas_.setBold(true);
    const TableColumns tables[2] = {coldColumns(b_), hotColumns(b_)};
    const bool base[2] = {coldBase, hotBase};
    for (int t = 0; t < 2; ++t) {
        if (!base[t])
            continue;
        const TableColumns& c = tables[t];
        TMeracVyuct total;
        // Medium and period are filled in before SumaVyuct is called; the sums are then read from
        // the same object.
        total.druh = t + 1;
        total.od = period_.from;
        total.do_ = period_.to;
        total.fs = 1;
        items.SumaVyuct(total, false, data_.ypx);
        canvas_.textOutRight(c.price, y, QStringLiteral("Spolu k vyúčtovaniu:"));
        if (waterrows::isNoData(total)) {
            // The label ends at the price column's right edge, so the note starts 40 units further
            // right, in place of the figures.
            canvas_.textOut(c.price + s.x(40), y, QStringLiteral("Nezadané žiadne údaje"));
            continue;
        }
        canvas_.textOutRight(c.consumption, y, consumptionText(total.spotreba));
        canvas_.textOutRight(c.cost, y, amount(total.naklady, data_.ypx));
    }
    canvas_.setBold(false);
    return y + b_.rowStep;
}

bool hasWaterData(const VodaItems& items)
{
    // Readings or billing rows alone are enough for a block.
    return !items.stavy.empty() || !items.vyuct.empty();
}

} // namespace

// Consumption is tested first, so nothing is divided by zero: 5 units costing 12.50 give a price
// of 2.50. Without consumption, a cost of -1.85 is taken as a price of 1.85 with cost 0, while a
// positive cost is kept and the price is 0.
TWaterRowFigures waterRowFigures(const TMeracVyuct& row, const VodaItems& items, const CenyList_t& ceny)
{
    if (row.spotreba != 0.0)
        return {row.naklady / row.spotreba, row.naklady};
    if (row.naklady < 0.0)
        return {-row.naklady, 0.0};
    if (row.naklady > 0.0)
        return {0.0, row.naklady};
    // With neither consumption nor cost, the price is looked up in the price list. The lookup gets
    // a copy, so the caller's row keeps its values.
    TMeracVyuct copy = row;
    return {items.getCenaVyuct(copy, ceny), 0.0};
}

// The tables stand side by side, so the longer of each pair counts: 2 cold and 3 hot readings with
// 2 cold and 1 hot billing lines give 1335 + 85 * 3 + 85 * 2 = 1760. A flat without a water entry
// gives 0.
int VyskaVoda(int /*mode*/, int ownerIndex, const TYpx& /*ypx*/, const NajomnikList& owners, const VodaList_t& voda)
{
    if (ownerIndex < 0 || owners.Count() == 0)
        return 0;
    const int index = RetVodaIndex(ownerIndex, owners, voda);
    if (index < 0)
        return 0;
    const VodaItems& items = *voda.Items(index);
    int cold = 0;
    int hot = 0;
    for (const TMeracStav& reading : items.stavy) {
        cold += reading.medium == 1;
        hot += reading.medium == 2;
    }
    const int readingRows = std::max(cold, hot);
    const int billingLines = std::max(int(waterrows::tableLines(items, 1).lines.size()),
                                      int(waterrows::tableLines(items, 2).lines.size()));
    // The 85 is the rowStep of BlockLayout before scaling; if one changes, the other must follow,
    // or pages break at the wrong blocks.
    return 1335 + 85 * readingRows + 85 * billingLines;
}

int drawWaterBilling(TPrintJob& job, int first, int last, const TObdobie& period, const TWaterPrintData& data,
                     QProgressBar* progress)
{
    // The range is half open: with 40 owners, first 0 and last 50 cover the flats 0 to 39.
    first = std::max(first, 0);
    last = std::min(last, data.owners.Count());
    TProgressSteps steps(progress, last - first);
    WaterBillingWriter writer(job, period, data);
    int blocks = 0;
    for (int i = first; i < last; ++i) {
        // Stepped before the test, because the number of steps also counts flats that are skipped.
        steps.step();
        const int index = RetVodaIndex(i, data.owners, data.voda);
        if (index < 0 || !hasWaterData(*data.voda.Items(index)))
            continue;
        writer.flat(i, *data.voda.Items(index), index);
        ++blocks;
    }
    writer.finish();
    return blocks;
}

void PrintVoda(QWidget* owner, int mode, int first, int last, const TObdobie& period, const TWaterPrintData& data,
               QProgressBar* progress)
{
    // A negative bound or an empty owner list ends the call without the notice shown below.
    if (first < 0 || last < 0 || data.owners.Count() == 0)
        return;
    bool any = false;
    // Clamping and test are the same as in drawWaterBilling, so the notice appears just when that
    // would draw no block. They have to be changed together.
    for (int i = std::max(first, 0); i < std::min(last, data.owners.Count()) && !any; ++i) {
        const int index = RetVodaIndex(i, data.owners, data.voda);
        any = index >= 0 && hasWaterData(*data.voda.Items(index));
    }
    // A range without water data would come out as a sheet holding only the
    // print stamp, which a person cannot tell from a print that went wrong
    // and which costs a sheet in the printer: nothing is printed, and the
    // notice says why.
    if (!any) {
        MyMessage(QStringLiteral("Upozornenie"), QStringLiteral("Vybraté byty nemajú zadané žiadne údaje o vode."),
                  mesgo::kNotice);
        return;
    }
    printframe::run(
        owner, mode, [&](TPrintJob& job) { drawWaterBilling(job, first, last, period, data, progress); },
        QStringLiteral("Vyúčtovanie vody"));
}
