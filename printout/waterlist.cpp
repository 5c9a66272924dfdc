/*
 * Draws the water list: a row per flat with its cold and hot consumption and cost, then the
 * billing rows of the whole house. drawWaterList makes one writer and calls flats, house and
 * finish in that order, because each picks up what the one before left: the vertical position, the
 * page number and the flags for a pending header, rows and stamp. The figures of the flats and the
 * totals come from SumaVyuct, asked for one medium and the print's period at a time. VyskaVodaDom
 * repeats the vertical steps of the house section without drawing, so that house can choose its
 * page first.
 */
#include "printout/waterlist.h"

#include "printout/canvas.h"
#include "printout/entranceheading.h"
#include "printout/flatlistpage.h"
#include "printout/furniture.h"
#include "printout/metersort.h"
#include "printout/printframe.h"
#include "printout/printjob.h"
#include "printout/unitlabel.h"
#include "printout/waterrows.h"

#include "common/model/najomnik.h"
#include "common/model/typx.h"
#include "common/model/vodaitems.h"
#include "common/text/numfmt.h"
#include "hydrel/housetotals.h"
#include "hydrel/meterlookup.h"
#include "oplex/oplex.h"

#include <algorithm>

namespace {

const QColor kGrey(219, 219, 219);
const QColor kLightGrey(245, 245, 245);
const QString kNoData = QStringLiteral("Nezadané žiadne údaje");

QString amount(double value, const TYpx& ypx)
{
    return numfmt::formatFloat(QStringLiteral("##0.00"), value) + QLatin1Char(' ') + ypx.getMenaText();
}

QString consumption(double value, const QString& pattern = QStringLiteral("##0.0000"))
{
    return numfmt::formatFloat(pattern, value);
}

struct PageSums {
    double cold = 0.0, coldAmount = 0.0, hot = 0.0, hotAmount = 0.0;
};

// Walks the flat list and the house section page by page. A page gets its
// header only when a row is about to be drawn on it, so no page holds only
// a header, and a page ends with its sums only when it has rows.
class WaterListWriter {
public:
    // The period is copied, but options, layout and data are kept as references and must outlive
    // the writer. L_ and width_ are computed from s_, so s_ has to stay declared before them.
    WaterListWriter(TPrintJob& job, const TDelit& options, const TSetPrint& layout, const TObdobie& period,
                    const TWaterListData& data)
        : job_(job), c_(job.canvas()), s_(job.scale()), options_(options), layout_(layout), period_(period),
          data_(data), L_(s_.x(300)), width_(s_.x(4300))
    {
        y_ = s_.y(100);
    }

    void flats();
    void house();
    void finish();

private:
    int col(int units) const { return L_ + s_.y(units); } // the list's columns scale vertically, as always
    // A row is the last of its page when its top is at or below this limit; the test runs before
    // y_ moves on. With a scale of 1 and rows of 100 pixels the limit is 6150 - 150 = 6000: a row
    // at 5990 lets another follow at 6090, and that one closes the page.
    int pageLimit(int rowHeight) const { return int(s_.y(6150) - 1.5 * rowHeight); }
    void header(const TAdrGroup& group);
    void titleBox(const QString& subtitle);
    void addressBlock();
    void row(int ownerIndex, int rowHeight);
    void sumsBlock(int ruleTop);
    void pageNumberAndStamp();
    void newPage();

    TPrintJob& job_;
    TCanvas& c_;
    TScale s_;
    const TDelit& options_;
    const TSetPrint& layout_;
    TObdobie period_;
    const TWaterListData& data_;
    int L_;
    int width_;
    int y_ = 0;
    int page_ = 1;
    // Set by newPage and cleared by the first row drawn; the header waits for that row because it
    // needs the row's address group.
    bool headerPending_ = true;
    bool rowsOnPage_ = false;
    // Set by the first flat row and, unlike rowsOnPage_, not cleared by newPage: house uses it to
    // tell a started list from a blank page.
    bool flatsPrinted_ = false;
    bool stampOnPage_ = false;
    PageSums sums_;
};

void WaterListWriter::addressBlock()
{
    c_.setFont({QStringLiteral("Arial CE"), c_.font().height});
    y_ = flatlist::addressBlock(c_, s_, s_.y(100), data_.ypx);
}

// Moves y_ down by 2 x 160 units, which VyskaVodaDom counts as its first two terms, and leaves the
// font at 90 units for what follows.
void WaterListWriter::titleBox(const QString& subtitle)
{
    c_.setBold(true);
    flatlist::titleFrame(c_, s_, y_);
    c_.setFontHeight(s_.y(140));
    c_.textOutRight(L_ + s_.x(4270), int(y_ + 0.7 * s_.x(30)), QStringLiteral("VYÚČTOVANIE VODY"));
    c_.setFont({QStringLiteral("Arial CE"), s_.y(115), false, true});
    y_ += s_.y(160);
    c_.textOutRight(L_ + s_.x(4270), y_, subtitle);
    y_ += s_.y(160);
    c_.setFontHeight(s_.y(90));
}

void WaterListWriter::header(const TAdrGroup& group)
{
    addressBlock();
    titleBox(QStringLiteral("Byty"));
    // Without this option several address groups may share a page under one header, so no single
    // entrance could be named there.
    if (options_.byEntrance) {
        c_.setFontHeight(s_.y(115));
        y_ += s_.y(160);
        c_.textOutRight(L_ + s_.x(4270), y_, entranceHeading(group, data_.ypx));
        y_ += s_.y(100);
    }
    c_.setFont({QStringLiteral("Arial CE"), s_.y(90), true});
    y_ = int(y_ + 0.7 * s_.y(140));
    flatlist::captionBand(c_, s_, y_);
    // The three captions without a second line are centred 110 units below the band's top, between
    // the upper and the lower captions.
    const int middle = y_ + s_.y(110) - c_.font().height / 2;
    c_.textOut(col(20), middle, QStringLiteral("Byt"));
    c_.textOut(col(180), middle, QStringLiteral("ID číslo"));
    c_.textOut(col(650), middle, QStringLiteral("Meno a priezvisko"));
    c_.textOut(col(2400 - 60), y_ + s_.y(20), QStringLiteral("Studená voda"));
    c_.textOut(col(3700 - 60), y_ + s_.y(20), QStringLiteral("Teplá voda"));
    const int lower = int(y_ + s_.y(110) - 0.3 * s_.y(20));
    c_.textOutRight(col(2400 - 20), lower, QStringLiteral("Spotreba"));
    c_.textOutRight(col(3100 - 20), lower, QStringLiteral("Suma"));
    c_.textOutRight(col(3700 - 20), lower, QStringLiteral("Spotreba"));
    c_.textOutRight(col(4270 - 20), lower, QStringLiteral("Suma"));
    c_.setRegular();
    y_ += 2 * s_.y(110) + s_.y(110) / 2;
}

// Draws one flat at y_ and leaves y_ alone, as flats still needs the row's top for the page test
// and the rules. Figures it prints are also added to the page sums.
void WaterListWriter::row(int ownerIndex, int rowHeight)
{
    const Najomnik& owner = *data_.owners.Items(ownerIndex);
    const int textTop = y_ + (rowHeight - c_.font().height) / 2;
    flatlist::rowGrid(c_, s_, y_, rowHeight);
    c_.textOut(col(20), textTop, QString::number(owner.cisloBytu));
    c_.textOut(col(180), textTop,
               numfmt::formatFloat(QStringLiteral("000000"), owner.id) + QLatin1Char('-')
                   + numfmt::formatFloat(QStringLiteral("000"), owner.idPor));
    c_.textOut(col(650), textTop, owner.meno + QLatin1Char(' ') + owner.priezvisko);

    const int index = RetVodaIndex(ownerIndex, data_.owners, data_.voda);
    // A flat without water items or without billing rows gets a single note for both media and
    // adds nothing to the sums.
    if (index < 0 || data_.voda.Items(index)->vyuct.empty()) {
        c_.textOut(col(1980), textTop, kNoData);
        return;
    }
    const VodaItems& items = *data_.voda.Items(index);
    // Right edges of the consumption and amount columns, cold first. The sums below are indexed
    // the same way, so kind - 1 picks the matching pair in both.
    const int edges[2][2] = {{2400, 3100}, {3700, 4270}};
    double* sums[2][2] = {{&sums_.cold, &sums_.coldAmount}, {&sums_.hot, &sums_.hotAmount}};
    for (int kind = 1; kind <= 2; ++kind) {
        // The object is both question and answer: kind, period and fs go in, and spotreba and
        // naklady are read back from it after SumaVyuct.
        TMeracVyuct total;
        total.druh = kind;
        total.od = period_.from;
        total.do_ = period_.to;
        total.fs = 1;
        items.SumaVyuct(total, false, data_.ypx);
        // Has to come before the adding: missing data are marked by -2 in both figures, so two
        // such flats would lower a page sum by 4.
        if (waterrows::isNoData(total)) {
            c_.textOutRight(col(edges[kind - 1][1]), textTop, kNoData);
            continue;
        }
        c_.textOutRight(col(edges[kind - 1][0]), textTop, consumption(total.spotreba));
        c_.textOutRight(col(edges[kind - 1][1]), textTop, amount(total.naklady, data_.ypx));
        *sums[kind - 1][0] += total.spotreba;
        *sums[kind - 1][1] += total.naklady;
    }
}

// Prints the sums of the current page and clears them, so nothing is carried over to the next one.
// The font is left bold, to be reset by the caller or the next header.
void WaterListWriter::sumsBlock(int ruleTop)
{
    flatlist::thickRule(c_, s_, ruleTop);
    c_.setBold(true);
    y_ = int(y_ + 0.5 * s_.y(140));
    c_.textOut(col(650), y_, QStringLiteral("Spolu:"));
    c_.textOutRight(col(2400), y_, consumption(sums_.cold));
    c_.textOutRight(col(3100), y_, amount(sums_.coldAmount, data_.ypx));
    c_.textOutRight(col(3700), y_, consumption(sums_.hot));
    c_.textOutRight(col(4270), y_, amount(sums_.hotAmount, data_.ypx));
    sums_ = PageSums{};
}

void WaterListWriter::pageNumberAndStamp()
{
    flatlist::pageNumberAndStamp(c_, s_, page_++, data_.footer);
    stampOnPage_ = true;
}

// Draws nothing on the new page: the next flat row or the house section puts its own heading
// there.
void WaterListWriter::newPage()
{
    job_.endPage();
    stampOnPage_ = false;
    y_ = s_.y(100);
    headerPending_ = true;
    rowsOnPage_ = false;
}

// Goes through the whole owner list once for each address group, so the flats of a group come
// together in list order even where groups are mixed in the list.
void WaterListWriter::flats()
{
    if (!options_.flatConsumption)
        return;
    const std::vector<TAdrGroup> groups = getAllAdr(&data_.owners);
    const int rowHeight = layout_.rowHeightPixels(c_.dpiY());
    const int owners = data_.owners.Count();
    flatlist::TRowRuler ruler(layout_.rowLines);
    for (size_t g = 0; g < groups.size(); ++g) {
        const TAdrGroup& group = groups[g];
        const bool lastGroup = g + 1 == groups.size();
        for (int i = 0; i < owners; ++i) {
            const Najomnik& owner = *data_.owners.Items(i);
            // Both parts have to match, since the same entrance value may occur at two addresses.
            if (owner.vchod != group.vchod || owner.adresaId != group.adresaId)
                continue;
            if (headerPending_) {
                header(group);
                headerPending_ = false;
            }
            row(i, rowHeight);
            rowsOnPage_ = true;
            flatsPrinted_ = true;
            // Settled before y_ moves, because the ruler has to know whether this row closes the
            // page.
            const bool pageFull = y_ >= pageLimit(rowHeight);
            ruler.after(c_, s_, y_, rowHeight, pageFull, i == owners - 1);
            y_ += rowHeight;
            if (pageFull) {
                sumsBlock(int(y_ + 0.2 * s_.y(140)));
                pageNumberAndStamp();
                newPage();
            }
        }
        // A group ends the page when entrances are split, when the space is used up or when no
        // group follows; otherwise the next group goes on directly below.
        const bool endOfPage = (!lastGroup && options_.byEntrance) || y_ >= pageLimit(s_.y(140)) || lastGroup;
        // If the group's last row filled its page, sums and stamp are already drawn and
        // rowsOnPage_ is false, so no second block of zeros appears.
        if (endOfPage && rowsOnPage_) {
            sumsBlock(y_ + 5);
            c_.setRegular();
            ruler.reset();
            pageNumberAndStamp();
            // After the last group the page stays open, so that the house section can still go
            // beneath the list.
            if (!lastGroup)
                newPage();
        } else if (endOfPage && !lastGroup && !headerPending_) {
            newPage();
        }
    }
}

void WaterListWriter::house()
{
    if (!options_.houseConsumption)
        return;
    y_ += s_.y(120);
    VodaItems items = VCountSpDomu(data_.voda, data_.progress);
    ZoradMeracVyuct(&items, true);
    // A house without billing rows has no section: no page is started for
    // it, so none holds only the letterhead.
    if (items.vyuct.empty())
        return;
    // The drawing below has no page break of its own, so the height must be known before the place
    // is chosen.
    const int h = VyskaVodaDom(c_.dpiY(), items);
    // A flat list that printed no row left its page blank, without the
    // letterhead: the house starts that page as it starts one of its own,
    // so that it is not printed without the association's heading and page
    // number.
    const bool ownPage = y_ + h >= s_.y(6150) || options_.byEntrance || !options_.flatConsumption || !flatsPrinted_;
    if (ownPage) {
        if (flatsPrinted_)
            newPage();
        y_ = s_.y(100);
        // The page is numbered on from the flat list's, or 1 when the house
        // is listed alone; its stamp comes with the number.
        pageNumberAndStamp();
        addressBlock();
    }
    titleBox(QStringLiteral("Dom"));

    y_ = int(y_ + 0.7 * s_.y(140));
    c_.setPen({kGrey, 1});
    c_.setBrushColor(kGrey);
    c_.rectangle(L_, y_, L_ + s_.x(4270) + s_.x(30), y_ + s_.y(110) + s_.y(30));
    c_.setBrushColor(kLightGrey);
    c_.rectangle(col(1800), y_, L_ + s_.x(4270) + s_.x(30), y_ + s_.y(120));
    c_.setPen({Qt::black, 1});
    c_.setRegular();
    c_.setBold(true);
    c_.setFontHeight(s_.y(115));
    c_.textOut(col(30), y_, QStringLiteral("Druh"));
    c_.setFontHeight(s_.y(90));
    y_ += s_.y(30) / 2;
    c_.textOut(col(1830), y_, QStringLiteral("P.č."));
    c_.textOut(col(2000), y_, QStringLiteral("Obdobie"));
    c_.textOut(col(2850), y_, QStringLiteral("MJ"));
    c_.textOutRight(col(3350), y_, QStringLiteral("Cena"));
    c_.textOutRight(col(3750), y_, QStringLiteral("Spotreba"));
    c_.textOutRight(col(4270), y_, QStringLiteral("Náklady"));
    c_.setBrushClear();
    y_ += s_.y(110) / 2 + s_.y(110);

    for (int medium = 1; medium <= 2; ++medium) {
        int n = 0;
        // Base rows come first, then kind 10 or 20 with the numbering running on. VyskaVodaDom
        // counts the same kinds, so a kind added here has to be added there too.
        for (int kind : {medium, 10 * medium}) {
            for (const TMeracVyuct& r : items.vyuct) {
                if (r.druh != kind)
                    continue;
                // The medium's name stands beside its first row, so a medium without rows shows
                // just its total line.
                if (n == 0) {
                    c_.setRegular();
                    c_.setBold(true);
                    c_.setFontHeight(s_.y(90));
                    c_.textOut(col(30), y_,
                               medium == 1 ? QStringLiteral("Studená voda") : QStringLiteral("Teplá voda"));
                }
                c_.setRegular();
                c_.setFontHeight(s_.y(85));
                c_.textOut(col(1830), y_, QString::number(++n) + QLatin1Char('.'));
                c_.textOut(col(2000), y_, waterrows::periodText(r));
                PrintMJ(4, col(2850), y_, &c_);
                // The unit price is worked out from the row: 30.00 for 12.5 units gives 2.40.
                // Without consumption it is 0.00, which avoids a division by zero.
                const double price = r.spotreba != 0.0 ? r.naklady / r.spotreba : 0.0;
                c_.textOutRight(col(3350), y_, amount(price, data_.ypx));
                c_.textOutRight(col(3750), y_, consumption(r.spotreba, QStringLiteral("0.0000")));
                c_.textOutRight(col(4270), y_, amount(r.naklady, data_.ypx));
                y_ += s_.y(110);
            }
        }
        c_.setPen({Qt::black, 1});
        c_.line(col(2850), y_, col(4270), y_);
        y_ = int(y_ + 0.1 * s_.y(100));
        c_.setBold(true);
        c_.textOutRight(col(3350), y_, QStringLiteral("Spolu k vyúčtovaniu:"));
        TMeracVyuct total;
        total.druh = medium;
        total.od = period_.from;
        total.do_ = period_.to;
        total.fs = 1;
        // The total is taken from SumaVyuct for the print's period, not added up from the rows
        // listed above.
        items.SumaVyuct(total, false, data_.ypx);
        if (waterrows::isNoData(total)) {
            c_.textOutRight(col(4270), y_, kNoData);
        } else {
            c_.textOutRight(col(3750), y_, consumption(total.spotreba));
            c_.textOutRight(col(4270), y_, amount(total.naklady, data_.ypx));
        }
        y_ = int(y_ + 1.5 * s_.y(110));
    }
}

// Stamps the last page if that has not been done, as when neither section drew anything; such a
// page gets no number.
void WaterListWriter::finish()
{
    if (stampOnPage_)
        return;
    TInfo info;
    info.x = s_.x(300);
    info.y = s_.y(6450);
    PrintVytlacene(info, data_.footer, &c_);
}

} // namespace

// Must be changed together with house and titleBox, whose steps it adds up. At 600 dpi the fixed
// part is 160 + 160 + 98 + 110 + 55 + 15 = 598, each listed row adds 110 and each medium 175, so
// three rows give 598 + 330 + 350 = 1278.
int VyskaVodaDom(int dpiY, const VodaItems& house)
{
    if (house.vyuct.empty())
        return 0;
    const float sy = float(dpiY) / 600.0f;
    // Each step is cut to whole pixels by itself: at 300 dpi 55 and 15 units give 27 and 7,
    // together 34 and not 35.
    const auto v = [sy](double units) { return int(units * sy); };
    int height = v(160) + v(160) + v(int(0.7 * 140)) + v(110) + v(55) + v(15);
    for (int medium = 1; medium <= 2; ++medium) {
        for (const TMeracVyuct& r : house.vyuct)
            if (r.druh == medium || r.druh == 10 * medium)
                height += v(110);
        // Counted even for a medium without rows, since its line and total are drawn regardless.
        height += v(10) + v(165);
    }
    return height;
}

void drawWaterList(TPrintJob& job, const TDelit& options, const TSetPrint& layout, const TObdobie& period,
                   const TWaterListData& data)
{
    WaterListWriter writer(job, options, layout, period, data);
    writer.flats();
    writer.house();
    writer.finish();
}

void PrintVodaZoznam(QWidget* owner, int mode, const TDelit& options, const TSetPrint& layout,
                     const TObdobie& period, const TWaterListData& data)
{
    // The lambda holds references to the arguments, so it may run only while this call lasts.
    printframe::run(
        owner, mode, [&](TPrintJob& job) { drawWaterList(job, options, layout, period, data); },
        QStringLiteral("Vyúčtovanie vody"));
}
