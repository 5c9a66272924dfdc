/*
 * Draws a table that may be too wide and too long for one page by cutting it into blocks, each a
 * range of owners by a slice of columns. run() collects the billings of the date, derives the
 * columns from them and calls pass() twice, for advances and for costs. pass() goes through
 * groups, row ranges and slices, asks blockHeight() for the room needed and has block() draw the
 * header and rows. They share the running position y_, so the drawing order matters. billingOf_,
 * groups_ and columns_ have to be filled before the first pass.
 */
#include "printout/billingsheet.h"

#include "printout/billingaddress.h"
#include "printout/billingdate.h"
#include "printout/canvas.h"
#include "printout/furniture.h"
#include "printout/printframe.h"
#include "printout/printjob.h"
#include "printout/sheetcolumns.h"

#include "common/model/model.h"
#include "common/model/najomnik.h"
#include "common/model/predpis.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/time/tdatetime.h"
#include "common/ui/ownerdraw.h"
#include "mesgo/mesgo.h"
#include "oplex/oplex.h"

#include <algorithm>

namespace {

const QString kArial = QStringLiteral("Arial CE");
const QColor kGrey(219, 219, 219);
const QColor kLightGrey(245, 245, 245);

struct Layout {
    Layout(const TScale& s, QSize page)
        : s(s), left(s.x(100)), top(s.y(100)), bottomReserve(s.y(200)), dx(s.x(30)), dy(s.y(30)), band(s.y(160)),
          headerBand(s.y(190)), cell(s.y(110)), rowStep(s.y(120)), nameCol(s.x(700)), valueCol(s.x(380)),
          stampGap(s.y(100)), fontTitle(s.y(120)), fontAddress(s.y(100)), fontCaption(s.y(65)), fontRow(s.y(85)),
          width(page.width()), height(page.height())
    {
    }
    TScale s;
    int left, top, bottomReserve, dx, dy, band, headerBand, cell, rowStep, nameCol, valueCol, stampGap;
    int fontTitle, fontAddress, fontCaption, fontRow, width, height;
    int rightLimit() const { return width - 3 * dx; }
    // Column c (from 1) of a block at x.
    int columnLeft(int x, int c) const { return x + nameCol + (c - 1) * valueCol; }
    // Equals the left edge of column c + 1. At a scale of 1 and x 100, column 1 runs from 800 to
    // 1180 and column 2 from 1180 to 1560.
    int columnRight(int x, int c) const { return x + nameCol + c * valueCol; }
};

// The columns in order: each a group and an item of it.
struct Column {
    // Both point into SheetWriter::groups_, so that vector must not change once the columns are
    // built.
    const TSheetColumnGroup* group;
    const PolozkaPredpisu* item;
};

class SheetWriter {
public:
    SheetWriter(TPrintJob& job, double date, const TBillingSheetData& data)
        : job_(job), c_(job.canvas()), L_(job.scale(), job.pageSize()), date_(date), data_(data),
          ypx_(data.model.ypx)
    {
    }
    void run();

private:
    struct Slice {
        size_t first = 0; // column indexes [first, end)
        size_t end = 0;
        // Set for the first slice alone: its column 1 is the balance and its items start in column
        // 2.
        bool result = false;
    };
    void pass(int number, const std::vector<TAdrGroup>& groups);
    std::vector<std::pair<int, int>> rowRanges(const TAdrGroup& group) const;
    std::vector<Slice> slices() const;
    int blockHeight(const TAdrGroup& group, int first, int last, const Slice& slice) const;
    void block(int pass, const TAdrGroup& group, int first, int last, const Slice& slice);
    void header(int pass, const TAdrGroup& group, const Predpis& billing, const Slice& slice);
    void row(int pass, const Najomnik& owner, const Predpis& billing, const Slice& slice);
    void stampAndNewPage();
    bool member(const Najomnik& owner, const TAdrGroup& group) const
    {
        return owner.adresaId == group.adresaId && owner.vchod == group.vchod;
    }

    TPrintJob& job_;
    TCanvas& c_;
    Layout L_;
    double date_;
    const TBillingSheetData& data_;
    const TYpx& ypx_;
    // For each owner index the index of his billing in VyuctovaniaList, negative when he has none
    // of the date.
    std::vector<int> billingOf_;
    std::vector<TSheetColumnGroup> groups_;
    std::vector<Column> columns_;
    int x_ = 0;
    int y_ = 0;
};

// The stamp goes stampGap below the running position, so it has to be drawn before y_ returns to
// the top.
void SheetWriter::stampAndNewPage()
{
    TInfo info;
    info.x = L_.left;
    info.y = y_ + L_.stampGap;
    c_.setFont(TFontSpec{kArial, L_.fontRow});
    PrintVytlacene(info, data_.footer, &c_);
    job_.endPage();
    x_ = L_.left;
    y_ = L_.top;
}

// Cuts the whole owner list into ranges with both ends included. Owners outside the group lie in
// the ranges too but add no height, so block() has to pass over them.
std::vector<std::pair<int, int>> SheetWriter::rowRanges(const TAdrGroup& group) const
{
    const NajomnikList& owners = data_.model.NajomniciList;
    std::vector<std::pair<int, int>> ranges;
    // The height taken before the first row. At a scale of 1 it is 100 + 320 + 60 + 133 = 613; on
    // a page 2000 high the limit is 1700, which the tenth row of 120 passes with 1813, so the
    // range ends with that owner.
    const int start = int(L_.top + 2 * L_.band + 2 * L_.dy + (L_.headerBand - 1.9 * L_.dy));
    int s = 0;
    while (s < owners.Count()) {
        int h = start;
        int i = s;
        for (; i < owners.Count(); ++i) {
            if (member(*owners.Items(i), group))
                h += L_.rowStep;
            if (h >= L_.height - L_.bottomReserve - 100)
                break;
        }
        // The owner who reaches the limit still belongs to the range, so each range holds at least
        // one owner and the loop moves on.
        const int last = std::min(i, owners.Count() - 1);
        ranges.emplace_back(s, last);
        s = last + 1;
    }
    return ranges;
}

std::vector<SheetWriter::Slice> SheetWriter::slices() const
{
    std::vector<Slice> result;
    size_t next = 0;
    bool first = true;
    // Runs at least once, so a sheet without item columns still gets its balance column.
    do {
        Slice slice;
        slice.first = next;
        slice.result = first;
        // At a scale of 1 and a page width of 2100 the right edges are 1560 for column 2, 1940 for
        // 3 and 2320 for 4, against a limit of 2010. The first slice then takes two items and the
        // later ones up to three: seven columns give [0, 2), [2, 5) and [5, 7).
        int c = first ? 2 : 1;
        size_t k = next;
        while (k < columns_.size() && L_.columnRight(L_.left, c) < L_.rightLimit()) {
            ++k;
            ++c;
        }
        // A page too narrow for even one column still moves on.
        if (k == next && !first && k < columns_.size())
            ++k;
        slice.end = k;
        result.push_back(slice);
        next = k;
        first = false;
    } while (next < columns_.size());
    return result;
}

// Gives 0 exactly when block() would draw nothing for the range.
int SheetWriter::blockHeight(const TAdrGroup& group, int first, int last, const Slice&) const
{
    int rows = 0;
    bool any = false;
    for (int i = first; i <= last; ++i) {
        if (billingOf_[size_t(i)] < 0)
            continue;
        any = true;
        rows += member(*data_.model.NajomniciList.Items(i), group);
    }
    if (!any)
        return 0;
    return 2 * L_.band + L_.headerBand + rows * L_.rowStep;
}

// Needs a billing only for the period in the title, and leaves y_ where the first row goes.
void SheetWriter::header(int pass, const TAdrGroup& group, const Predpis& billing, const Slice& slice)
{
    const Layout& L = L_;
    const int x = x_;
    const int right = L.rightLimit();
    // The title is drawn only at the head of a page; the allowance of 100 device pixels is the
    // same as in pass().
    if (y_ <= L.top + 100) {
        c_.setFont(TFontSpec{kArial, L.fontTitle, true});
        c_.setPen(TPenSpec{kGrey});
        c_.setBrushColor(kGrey);
        c_.rectangle(x, y_, x + 3 * L.dx, y_ + L.band);
        c_.setBrushColor(kLightGrey);
        c_.rectangle(x + 3 * L.dx, y_, right, y_ + L.band);
        c_.setBrushClear();
        c_.setPen(TPenSpec{});
        c_.textOut(int(x + 3.5 * L.dx), int(y_ + 0.7 * L.dy),
                   ypx_.nazov + QStringLiteral(" - ") + ypx_.nadpisy[1] + QStringLiteral(" (")
                       + tdate::format(billing.obdobieOd, QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ")
                       + tdate::format(billing.obdobieDo, QStringLiteral("dd.MM.yyyy")) + QLatin1Char(')'));
        c_.line(x, y_ + L.band, right, y_ + L.band);
        y_ += L.band;
        // y_ is already past the title band, so the pass is named on the address line, at its
        // right end.
        c_.textOutRight(right - L.dx, y_,
                        pass == 1 ? QStringLiteral("Náklady zálohové") : QStringLiteral("Náklady skutočné"));
    }
    c_.setFont(TFontSpec{kArial, L.fontAddress, false});
    const TAdresa* address = billingAddress(group.adresaId, ypx_);
    c_.textOut(int(x + 3.5 * L.dx), int(y_ + 0.1 * L.band),
               (address ? address->ulica : QString()) + QLatin1Char(' ') + QString::number(group.vchod));
    y_ += L.band;

    const int t = y_;
    c_.fillRect(x, t, x + L.nameCol, t + L.headerBand, kGrey);
    c_.fillRect(x, t + L.headerBand - 1, x + L.nameCol, t + L.headerBand, Qt::black);
    const int y = t + 2 * L.dy;
    c_.setBold(true);
    c_.textOut(x + L.dx, y, QStringLiteral("Meno"));
    int c = 1;
    const auto headCell = [&](int col) {
        c_.fillRect(L.columnLeft(x, col), t, L.columnRight(x, col), t + L.headerBand, kLightGrey);
        c_.fillRect(L.columnLeft(x, col), t + L.headerBand - 1, L.columnRight(x, col), t + L.headerBand, Qt::black);
    };
    // The caption height has to be set before the loop below, as SplitTextTwoLines measures with
    // the font then on the canvas.
    c_.setFontHeight(L.fontCaption);
    if (slice.result) {
        headCell(c);
        c_.textOutRight(L.columnRight(x, c) - L.dx, y, QStringLiteral("Vyúčtovanie"));
        ++c;
    }
    c_.setBold(false);
    for (size_t k = slice.first; k < slice.end; ++k, ++c) {
        headCell(c);
        const TRetText split = TOwnerDraw::SplitTextTwoLines(columns_[k].item->nazov, L.valueCol - L.dx,
                                                             [this](const QString& s) { return c_.textWidth(s); });
        const int edge = L.columnRight(x, c) - L.dx;
        if (split.text2.isEmpty()) {
            c_.textOutRight(edge, y, split.text1);
        } else {
            c_.textOutRight(edge, y - L.fontCaption / 2, split.text1);
            c_.textOutRight(edge, y + L.fontCaption / 2, split.text2);
        }
    }
    y_ = int(t + L.headerBand - 1.9 * L.dy + 2 * L.dy);
    c_.setFontHeight(L.fontAddress);
}

// Draws at y_ without moving it; block() steps on afterwards.
void SheetWriter::row(int pass, const Najomnik& owner, const Predpis& billing, const Slice& slice)
{
    const Layout& L = L_;
    const int x = x_;
    const int y = y_;
    c_.setFont(TFontSpec{kArial, L.fontRow, false});
    c_.fillRect(x, y, x + L.dx / 2, y + L.cell, kGrey);
    c_.setPen(TPenSpec{});
    c_.textOut(int(x + 1.2 * L.dx), y, QString::number(owner.cisloBytu) + QStringLiteral(" - ") + owner.priezvisko);
    c_.line(x + L.nameCol, y + L.dy, x + L.nameCol, y + L.cell);
    c_.line(x, y + L.cell, x + L.nameCol, y + L.cell);
    int c = 1;
    if (slice.result) {
        c_.fillRect(L.columnLeft(x, c), y, L.columnRight(x, c), y + L.cell, kLightGrey);
        c_.setBold(true);
        c_.textOutRight(L.columnRight(x, c) - L.dx, y, numfmt::formatFloat(QStringLiteral("0.00"), billing.zostatok));
        c_.setBold(false);
        c_.line(L.columnLeft(x, c), y + L.cell, L.columnRight(x, c), y + L.cell);
        c_.line(L.columnRight(x, c), y + L.dy, L.columnRight(x, c), y + L.cell);
        c_.line(L.columnLeft(x, c), y + L.dy, L.columnLeft(x, c), y + L.cell);
        ++c;
    }
    for (size_t k = slice.first; k < slice.end; ++k, ++c) {
        // The item is looked up in this owner's own billing; when none is found for the column, a
        // zero is printed.
        const PolozkaPredpisu* item = sheetCellItem(billing, columns_[k].group->name, *columns_[k].item);
        const double value = !item ? 0.0 : pass == 1 ? item->advances() : item->cost();
        c_.textOutRight(L.columnRight(x, c) - L.dx, y, numfmt::formatFloat(QStringLiteral("0.00"), value));
        c_.line(L.columnLeft(x, c), y + L.cell, L.columnRight(x, c), y + L.cell);
        c_.line(L.columnRight(x, c), y + L.dy, L.columnRight(x, c), y + L.cell);
    }
}

void SheetWriter::block(int pass, const TAdrGroup& group, int first, int last, const Slice& slice)
{
    const NajomnikList& owners = data_.model.NajomniciList;
    bool headed = false;
    for (int i = first; i <= last; ++i) {
        const int k = billingOf_[size_t(i)];
        if (k < 0)
            continue;
        const Predpis& billing = *data_.model.VyuctovaniaList.Items(k);
        // The header waits for the first owner with a billing, because it prints that billing's
        // period.
        if (!headed) {
            header(pass, group, billing, slice);
            headed = true;
        }
        const Najomnik& owner = *owners.Items(i);
        if (!member(owner, group))
            continue;
        row(pass, owner, billing, slice);
        y_ += L_.rowStep;
    }
}

// Slices are the innermost loop, so the same owners are repeated for the further columns before
// the next owners come.
void SheetWriter::pass(int number, const std::vector<TAdrGroup>& groups)
{
    for (const TAdrGroup& group : groups)
        for (const auto& [first, last] : rowRanges(group))
            for (const Slice& slice : slices()) {
                // A height of 0 does not depend on the slice, so the whole range can be left at
                // once.
                const int height = blockHeight(group, first, last, slice);
                if (height == 0)
                    break;
                // A block that starts low on a page goes whole to the next one.
                if (y_ > L_.top + 100 && y_ + height > L_.height - L_.bottomReserve)
                    stampAndNewPage();
                // A block already at the top is drawn there even if it is too tall; another page
                // would have no more room.
                block(number, group, first, last, slice);
            }
}

void SheetWriter::run()
{
    const YpxModel& model = data_.model;
    billingOf_ = billingOfEachOwner(date_, &model.NajomniciList, &model.VyuctovaniaList);
    std::vector<const Predpis*> billings;
    for (const auto& billing : model.VyuctovaniaList)
        if (tdate::sameDay(billing->datum, date_) && !billing->skupiny.empty())
            billings.push_back(billing.get());
    groups_ = sheetColumnSet(billings);
    for (const TSheetColumnGroup& group : groups_)
        for (const PolozkaPredpisu& item : group.items)
            columns_.push_back(Column{&group, &item});
    const std::vector<TAdrGroup> groups = getAllAdr(&model.NajomniciList);
    x_ = L_.left;
    y_ = L_.top;
    pass(1, groups);
    // Ends the last page of the advances even if it has room left, so the costs start on a page of
    // their own.
    stampAndNewPage();
    pass(2, groups);
    TInfo info;
    info.x = L_.left;
    info.y = y_ + L_.stampGap;
    c_.setFont(TFontSpec{kArial, L_.fontRow});
    PrintVytlacene(info, data_.footer, &c_);
}

} // namespace

void drawBillingSheet(TPrintJob& job, double date, const TBillingSheetData& data)
{
    SheetWriter(job, date, data).run();
}

void PrintVyuctPlachta(QWidget* owner, int mode, const TSetPrint& /*options*/, const QString& dateText,
                       const TBillingSheetData& data)
{
    // "Rok 2010" comes back as -2010, which sameDay() then compares with the stored dates like any
    // other date value.
    const std::optional<double> date = billingDateOf(dateText);
    if (!date) {
        reportBadBillingDate(dateText);
        return;
    }
    // No billing of the day (an empty billing list above all) is a data
    // problem too, told in its own words rather than as a printer fault.
    const auto& billings = data.model.VyuctovaniaList;
    if (std::none_of(billings.begin(), billings.end(),
                     [&](const auto& billing) { return tdate::sameDay(billing->datum, *date); })) {
        MyMessage(QStringLiteral("Chyba!"),
                  QStringLiteral("Pre dátum ") + billingDateText(*date)
                      + QStringLiteral(" nie je uložené žiadne vyúčtovanie."),
                  mesgo::kNotice);
        return;
    }
    printframe::run(
        owner, mode, [&](TPrintJob& job) { drawBillingSheet(job, *date, data); },
        QStringLiteral("Prehľad vyúčtovaní"));
}
