/*
 * Lays out one day's prescriptions as a table and starts its printing or preview. The writer's
 * constructor settles the prescription of each owner and the item columns for the whole job.
 * write() then takes the address groups in turn and cuts the owners into row ranges that fit a
 * page, and each range into column slices. One slice of one range makes a block, a header with its
 * rows. The blocks share y_, the next free height, and two measured heights that decide the page
 * changes, so the order of drawing matters.
 */
#include "printout/predpissheet.h"

#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "common/ui/ownerdraw.h"
#include "mesgo/mesgo.h"
#include "oplex/oplex.h"
#include "printout/entranceheading.h"
#include "printout/furniture.h"
#include "printout/houselist.h"
#include "printout/housesheet.h"
#include "printout/predpisofday.h"
#include "printout/printframe.h"
#include "printout/printjob.h"
#include "printout/sheetcolumns.h"

#include <QColor>
#include <algorithm>

namespace {

using housesheet::kArial;
using housesheet::kGrey;
using housesheet::kLight;

// One item column: its group's name and the first item that made it.
struct Column {
    QString group;
    PolozkaPredpisu item;
};

// Flattens the groups into one list in their order. The group's name stays with the item because
// cellValue() looks an item up by both.
std::vector<Column> columnSet(const std::vector<int>& dayPrescriptions, const PredpisList& prescriptions)
{
    std::vector<const Predpis*> records;
    for (int k : dayPrescriptions)
        records.push_back(prescriptions.Items(k));
    std::vector<Column> columns;
    for (const TSheetColumnGroup& group : sheetColumnSet(records))
        for (const PolozkaPredpisu& item : group.items)
            columns.push_back(Column{group.name, item});
    return columns;
}

bool belongs(const Najomnik& owner, const TAdrGroup& group)
{
    return owner.adresaId == group.adresaId && owner.vchod == group.vchod;
}

class PredpisSheetWriter {
public:
    PredpisSheetWriter(TPrintJob& job, double day, const QString& dateText, const TPredpisPrintData& data)
        : job_(job), c_(job.canvas()), s_(job.scale()), day_(day), dateText_(dateText), data_(data),
          x0_(s_.x(100)), top_(s_.y(100)), d_(s_.y(30)), band_(s_.y(160)), headerBand_(s_.y(190)),
          cell_(s_.y(110)), rowStep_(s_.y(120)), nameCol_(s_.y(700)), valueCol_(s_.y(380)),
          pageWidth_(job.pageSize().width()), pageHeight_(job.pageSize().height())
    {
        rightLimit_ = pageWidth_ - 3 * d_;
        // One entry per owner at the owner's own index, so an owner without a prescription needs
        // an entry too; a negative one means none.
        for (int i = 0; i < data.owners.Count(); ++i)
            ownersPrescription_.push_back(predpisOfDay(*data.owners.Items(i), day, data.prescriptions));
        std::vector<int> dayPrescriptions;
        // The columns come from the whole day's prescriptions, not from one address group's, so
        // the blocks of all groups slice the same list.
        for (int k = 0; k < data.prescriptions.Count(); ++k)
            if (tdate::sameDay(data.prescriptions.Items(k)->datum, day) && !data.prescriptions.Items(k)->skupiny.empty())
                dayPrescriptions.push_back(k);
        columns_ = columnSet(dayPrescriptions, data.prescriptions);
        y_ = top_;
    }

    void write()
    {
        const std::vector<TAdrGroup> groups = getAllAdr(&data_.owners);
        const int count = data_.owners.Count();
        for (const TAdrGroup& group : groups) {
            bool printed = false;
            for (int i = 0; i < count; ++i)
                printed = printed || (belongs(*data_.owners.Items(i), group) && ownersPrescription_[size_t(i)] >= 0);
            if (!printed)
                continue;
            // The ranges run over the indexes of all owners, and block() passes over rows of other
            // groups. rangeEnd() never returns less than start, so the loop moves on.
            for (int start = 0; start < count;) {
                const int end = rangeEnd(group, start);
                sliceRange(group, start, end, end == count - 1);
                start = end + 1;
            }
        }
        // newPage() stamps only the pages it closes, so the last page gets its footer here.
        stamp();
    }

private:
    // Columns count from 1. With the lengths unscaled, column 1 runs from 100 + 700 = 800 to 1180
    // and column 2 ends at 1560.
    int colLeft(int c) const { return x0_ + nameCol_ + (c - 1) * valueCol_; }
    int colRight(int c) const { return x0_ + nameCol_ + c * valueCol_; }

    // The last owner of the row range that begins at `start`: as many rows
    // as fit on a page under a header with its title band.
    int rangeEnd(const TAdrGroup& group, int start) const
    {
        // Where the first row begins on a fresh page, below the title, the entrance heading and
        // the column header: unscaled 100 + 320 + 60 + 133 = 613. On a page 6800 high the limit is
        // 6500; 49 rows of 120 give 6493, so the 50th, at 6613, ends the range.
        int h = int(top_ + 2 * band_ + 2 * d_ + (headerBand_ - 1.9 * d_));
        const int count = data_.owners.Count();
        for (int i = start; i < count; ++i) {
            if (belongs(*data_.owners.Items(i), group) && ownersPrescription_[size_t(i)] >= 0)
                h += rowStep_;
            // The row that reaches the limit still belongs to the range, so the space below the
            // limit has to hold that row and the footer.
            if (h >= pageHeight_ - s_.y(200) - 100)
                return i;
        }
        return count - 1;
    }

    // The range's blocks, one per slice of columns that fit across the
    // page; a group's last range leaves the page open for the next group.
    void sliceRange(const TAdrGroup& group, int first, int last, bool lastRange)
    {
        size_t next = 0;
        bool firstSlice = true;
        for (;;) {
            // The columns of this slice: the total first on the first slice,
            // then the items while their right edge stays inside.
            int c = firstSlice ? 2 : 1;
            size_t end = next;
            // Unscaled, on a page 4700 wide, the limit is 4610 and column 10 ends at 4600: nine
            // items fit beside the total, ten on a later slice.
            while (end < columns_.size() && colRight(c) < rightLimit_) {
                ++end;
                ++c;
            }
            // When not even one column fits, end stays at next; taking that as the last slice
            // keeps the loop from running forever.
            const bool lastSlice = end >= columns_.size() || end == next;
            roomForBlock(group, first, last);
            const bool drawn = block(group, first, last, next, end, firstSlice);
            if (!drawn)
                break;
            if (lastSlice) {
                if (!lastRange)
                    pageChangeAfterBlock();
                break;
            }
            pageChangeAfterBlock();
            next = end;
            firstSlice = false;
        }
        blockHeight_ = 0;
    }

    // The block moves to a new page when its rows and header would not fit.
    void roomForBlock(const TAdrGroup& group, int first, int last)
    {
        int n = 0;
        for (int i = first; i <= last; ++i)
            n += belongs(*data_.owners.Items(i), group) ? 1 : 0;
        // The header's height is that of the header drawn before, 0 for the first block. n also
        // counts the group's owners without a prescription, so the estimate can exceed the block.
        // At top_ the page stays, since a new one would offer no more room.
        if (pageHeight_ < y_ + n * rowStep_ + lastHeaderHeight_ && y_ > top_)
            newPage();
    }

    // The next slice repeats the same rows, so the height just drawn serves as the forecast: after
    // a block of 2900, the page stays with 3000 left and changes with 2900.
    void pageChangeAfterBlock()
    {
        if (pageHeight_ - y_ <= blockHeight_ || y_ > pageHeight_)
            newPage();
        blockHeight_ = 0;
    }

    // The footer is placed by y_ and belongs to the page being closed, so it comes before
    // endPage() and before y_ returns to the top.
    void newPage()
    {
        stamp();
        job_.endPage();
        y_ = top_;
    }

    void stamp()
    {
        c_.setFont(TFontSpec{kArial, s_.y(75), false});
        TInfo info;
        info.x = x0_;
        info.y = y_ + s_.y(100);
        PrintVytlacene(info, data_.footer, &c_);
    }

    // The header waits for the first owner with a prescription. A range without one draws nothing
    // and returns false, which ends the slicing of that range.
    bool block(const TAdrGroup& group, int first, int last, size_t from, size_t to, bool firstSlice)
    {
        bool header = false;
        for (int i = first; i <= last; ++i) {
            const int k = ownersPrescription_[size_t(i)];
            if (k < 0)
                continue;
            if (!header) {
                drawHeader(group, from, to, firstSlice);
                header = true;
            }
            const Najomnik& owner = *data_.owners.Items(i);
            if (belongs(owner, group)) {
                row(owner, *data_.prescriptions.Items(k), from, to, firstSlice);
                y_ += rowStep_;
                blockHeight_ += rowStep_;
            }
        }
        return header;
    }

    void box(int left, int top, int right, int bottom, const QColor& fill, const QColor& outline)
    {
        c_.setPen(TPenSpec{outline, 1});
        c_.setBrushColor(fill);
        c_.rectangle(left, top, right, bottom);
        c_.setBrushClear();
        c_.setPen(TPenSpec{});
    }

    void drawHeader(const TAdrGroup& group, size_t from, size_t to, bool firstSlice)
    {
        const int headerTop = y_;
        // The title goes only on a block that starts within 200 of the page's top, a number not
        // scaled by s_. Its band is left out of blockHeight_, which thus measures a block as it
        // would stand further down the page.
        if (y_ <= 200) {
            c_.setFont(TFontSpec{kArial, s_.y(120), true});
            box(x0_, y_, x0_ + 3 * d_, y_ + band_, kGrey, kGrey);
            box(x0_ + 3 * d_, y_, rightLimit_, y_ + band_, kLight, kGrey);
            c_.textOut(int(x0_ + 3.5 * d_), int(y_ + 0.7 * d_),
                       data_.ypx.nazov + QStringLiteral(" - ") + data_.ypx.nadpisy[0] + QStringLiteral(" (") + dateText_
                           + QLatin1Char(')'));
            c_.line(x0_, y_ + band_, rightLimit_, y_ + band_);
            y_ += band_;
        }
        c_.setFont(TFontSpec{kArial, s_.y(90), false});
        c_.textOut(int(x0_ + 3.5 * d_), int(y_ + 0.1 * band_), entranceHeading(group, data_.ypx));
        y_ += band_;
        blockHeight_ += band_;

        const int t = y_;
        c_.fillRect(x0_, t, x0_ + nameCol_, t + headerBand_, kGrey);
        c_.line(x0_, t + headerBand_, x0_ + nameCol_, t + headerBand_);
        y_ = t + 2 * d_;
        blockHeight_ += 2 * d_;
        c_.setBold(true);
        c_.textOut(x0_ + d_, y_, QStringLiteral("Meno"));
        const int captionHeight = s_.y(65);
        const auto headCell = [&](int column) {
            c_.fillRect(colLeft(column), t, colRight(column), t + headerBand_, kLight);
            c_.line(colLeft(column), t + headerBand_, colRight(column), t + headerBand_);
        };
        int column = 1;
        if (firstSlice) {
            headCell(column);
            c_.setFont(TFontSpec{kArial, captionHeight, true});
            c_.textOutRight(colRight(column) - d_, y_, QStringLiteral("Spolu"));
            ++column;
        }
        // Set before the captions are split, because the split measures them with the canvas's
        // current font.
        c_.setFont(TFontSpec{kArial, captionHeight, false});
        for (size_t k = from; k < to; ++k, ++column) {
            headCell(column);
            const TRetText lines = TOwnerDraw::SplitTextTwoLines(columns_[k].item.nazov, valueCol_ - d_,
                                                                 [this](const QString& s) { return c_.textWidth(s); });
            if (lines.text2.isEmpty()) {
                c_.textOutRight(colRight(column) - d_, y_, lines.text1);
            } else {
                // The two lines straddle the one-line position: a caption height of 65 moves them
                // 32 up and 32 down.
                c_.textOutRight(colRight(column) - d_, y_ - captionHeight / 2, lines.text1);
                c_.textOutRight(colRight(column) - d_, y_ + captionHeight / 2, lines.text2);
            }
        }
        // With the 2 * d_ added above, the first row starts 0.1 * d_ below the header band:
        // unscaled 60 + 133 = 193 for a band of 190.
        const int rest = int(headerBand_ - 1.9 * d_);
        y_ += rest;
        blockHeight_ += rest;
        c_.setFont(TFontSpec{kArial, s_.y(90), false});
        lastHeaderHeight_ = y_ - headerTop;
    }

    // The owner's month of the column's item: his line of it (unit price
    // times his quantity), not the stored amount. For an item of a fixed
    // count or one priced per unit the stored amount is the unit price (a
    // rate per m2, per person), which would stand beside monthly figures as
    // if it were one; the lines are what the total in "Spolu" adds up, as
    // the prescription itself prints them.
    double cellValue(const Najomnik& owner, const Predpis& p, const Column& column) const
    {
        const PolozkaPredpisu* item = sheetCellItem(p, column.group, column.item);
        // An item missing from the owner's prescription counts as zero; its cell is not left
        // empty.
        if (!item)
            return 0.0;
        return RetRiadokPredpisu(*item, owner, p.datum, &data_.ypx, data_.konstanty, data_.sumaVPDomu).suma;
    }

    void row(const Najomnik& owner, const Predpis& p, size_t from, size_t to, bool firstSlice)
    {
        c_.setFont(TFontSpec{kArial, s_.y(75), false});
        c_.fillRect(x0_, y_, int(x0_ + 0.5 * d_), y_ + cell_, kGrey);
        c_.setBrushClear();
        c_.textOut(int(x0_ + 1.2 * d_), y_, QString::number(owner.cisloBytu) + QStringLiteral(" - ") + owner.priezvisko);
        c_.setPen(TPenSpec{});
        c_.line(x0_ + nameCol_, y_ + d_, x0_ + nameCol_, y_ + cell_);
        c_.line(x0_, y_ + cell_, x0_ + nameCol_, y_ + cell_);
        const auto text = [](double v) { return numfmt::formatFloat(QStringLiteral("0.00"), v); };
        int column = 1;
        if (firstSlice) {
            c_.fillRect(colLeft(column), y_, colRight(column), y_ + cell_, kLight);
            c_.setBold(true);
            // The total is the one stored with the prescription, not a sum of the cells.
            c_.textOutRight(colRight(column) - d_, y_, text(p.celkom));
            c_.setBold(false);
            c_.line(colLeft(column), y_ + cell_, colRight(column), y_ + cell_);
            c_.line(colRight(column), y_ + d_, colRight(column), y_ + cell_);
            c_.line(colLeft(column), y_ + d_, colLeft(column), y_ + cell_);
            ++column;
        }
        // k counts through all the items, column through the places on this page, so a later slice
        // starts again at column 1.
        for (size_t k = from; k < to; ++k, ++column) {
            c_.textOutRight(colRight(column) - d_, y_, text(cellValue(owner, p, columns_[k])));
            c_.line(colLeft(column), y_ + cell_, colRight(column), y_ + cell_);
            c_.line(colRight(column), y_ + d_, colRight(column), y_ + cell_);
        }
    }

    TPrintJob& job_;
    TCanvas& c_;
    // Stays declared before the lengths: members are initialised in the order of declaration, and
    // the lengths are computed from s_.
    TScale s_;
    double day_;
    QString dateText_;
    const TPredpisPrintData& data_;
    int x0_, top_, d_, band_, headerBand_, cell_, rowStep_, nameCol_, valueCol_;
    int pageWidth_, pageHeight_, rightLimit_ = 0;
    std::vector<int> ownersPrescription_;
    std::vector<Column> columns_;
    int y_ = 0;
    int blockHeight_ = 0;
    int lastHeaderHeight_ = 0;
};

} // namespace

void drawPredpisSheet(TPrintJob& job, double day, const QString& dateText, const TPredpisPrintData& data)
{
    PredpisSheetWriter(job, day, dateText, data).write();
}

void PrintPredpPlachta(QWidget* owner, int mode, const QString& dateText, const TPredpisPrintData& data)
{
    const std::optional<double> day = validFromDate(dateText);
    if (!day) {
        reportBadValidFromDate(dateText);
        return;
    }
    // No prescription at all is a data problem as well, not a printer fault.
    if (data.prescriptions.Count() == 0) {
        MyMessage(QStringLiteral("Chyba!"), QStringLiteral("Nie je uložený žiadny predpis záloh a poplatkov."),
                  mesgo::kNotice);
        return;
    }
    // The lambda refers to locals of this function, which holds because run() returns only after
    // the printing or the closing of the preview.
    printframe::run(
        owner, mode, [&](TPrintJob& job) { drawPredpisSheet(job, *day, dateText, data); },
        QStringLiteral("Prehľad predpisov"));
}
