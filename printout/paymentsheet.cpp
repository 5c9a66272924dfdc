#include "printout/paymentsheet.h"

#include "printout/canvas.h"
#include "printout/celltext.h"
#include "printout/entranceheading.h"
#include "printout/furniture.h"
#include "printout/owneraccount.h"
#include "printout/printframe.h"
#include "printout/printjob.h"

#include "common/model/najomnik.h"
#include "common/model/owninglist.h"
#include "common/model/platba.h"
#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "oplex/oplex.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

const QColor kGrey(219, 219, 219);
const QColor kLightGrey(245, 245, 245);

// The payment rows of one flat by month (its row's month field), in
// account order.
using MonthRows = std::array<std::vector<const PlatbaLine*>, 12>;

MonthRows rowsByMonth(const Platba* account)
{
    MonthRows months;
    if (account)
        for (const PlatbaLine& row : account->platby)
            if (row.mesiac >= 1 && row.mesiac <= 12)
                months[size_t(row.mesiac - 1)].push_back(&row);
    return months;
}

// Walks the entrance groups once and each owner of a group once. A page
// ends only below a flat block; a flat with more payment lines than a page
// holds goes on over the next page under the heading repeated.
// The sheet's lengths across the page are scaled as those down it, by the
// vertical factor; only the left edge takes the horizontal one.
class SheetWriter {
public:
    SheetWriter(TPrintJob& job, const TAccountPrintData& data)
        : job_(job), c_(job.canvas()), s_(job.scale()), data_(data), x0_(s_.x(100)), y0_(s_.y(100)),
          pageBottom_(job.pageSize().height() - 200), right_(job.pageSize().width() - s_.y(90)),
          nameWidth_(s_.y(700)), step_(double(s_.y(190)) - 1.9 * double(s_.y(30))),
          now_(ypxclock::now())
    {
        // All twelve months fit: the columns share what the name leaves, and
        // every month is drawn. A rule that drew a column only when its right
        // edge stayed strictly left of the margin would drop December, and
        // with it the year's last payments, whenever the width divides by
        // twelve; the columns end at the margin at most, so none is left out.
        columnWidth_ = std::max((right_ - nameWidth_ - x0_) / 12, 1);
        y_ = y0_;
    }

    int run()
    {
        int blocks = 0;
        const std::vector<TAdrGroup> groups = getAllAdr(&data_.owners);
        for (size_t g = 0; g < groups.size(); ++g) {
            const TAdrGroup& group = groups[g];
            int groupTop = -1;
            for (int i = 0; i < data_.owners.Count(); ++i) {
                const Najomnik& owner = *data_.owners.Items(i);
                if (owner.vchod != group.vchod || owner.adresaId != group.adresaId)
                    continue;
                if (groupTop < 0) {
                    heading(group);
                    groupTop = y_;
                }
                flat(i, group);
                ++blocks;
            }
            // The next group starts on a new page when less room is left
            // than this group took.
            const bool last = g + 1 == groups.size();
            if (groupTop >= 0 && !last && job_.pageSize().height() - y_ <= y_ - headingTop_)
                pageEnd();
        }
        stamp();
        return blocks;
    }

private:
    int headingHeight(bool withTitle) const { return (withTitle ? s_.y(160) : 0) + s_.y(160) + s_.y(60) + int(step_); }
    int monthLeft(int m) const { return x0_ + nameWidth_ + (m - 1) * columnWidth_; }
    int monthRight(int m) const { return monthLeft(m) + columnWidth_; }
    bool atTop() const { return y_ == y0_; }

    void stamp()
    {
        TInfo info;
        info.x = x0_;
        info.y = y_ + s_.y(100);
        PrintVytlacene(info, data_.footer, &c_);
    }
    void pageEnd()
    {
        stamp();
        job_.endPage();
        y_ = y0_;
        blocksOnPage_ = 0;
    }

    void heading(const TAdrGroup& group);
    void title();
    void flat(int ownerIndex, const TAdrGroup& group);

    TPrintJob& job_;
    TCanvas& c_;
    TScale s_;
    const TAccountPrintData& data_;
    int x0_, y0_, pageBottom_, right_, nameWidth_;
    double step_;
    QDateTime now_;
    int columnWidth_ = 1;
    int y_ = 0;
    int headingTop_ = 0;
    int blocksOnPage_ = 0;
};

void SheetWriter::title()
{
    const int y = y_;
    c_.setPen({kGrey, 1});
    c_.setBrushColor(kGrey);
    c_.rectangle(x0_, y, x0_ + s_.y(90), y + s_.y(160));
    c_.setBrushColor(kLightGrey);
    c_.rectangle(x0_ + s_.y(90), y, right_, y + s_.y(160));
    c_.setPen({Qt::black, 1});
    c_.setBrushClear();
    c_.setFont({QStringLiteral("Arial CE"), s_.y(120), true});
    c_.textOut(int(x0_ + 3.5 * s_.y(30)), int(y + 0.7 * s_.y(30)),
               data_.ypx.nazov + QStringLiteral(" - Prehľad platieb") + QStringLiteral(" (Rok ")
                   + QString::number(data_.ypx.rok) + QLatin1Char(')'));
    c_.line(x0_, y + s_.y(160), right_, y + s_.y(160));
    c_.setFontHeight(s_.y(80));
    c_.textOutRight(right_, y + s_.y(160), now_.toString(QStringLiteral("hh:mm - dd.MM.yyyy")));
    y_ += s_.y(160);
}

void SheetWriter::heading(const TAdrGroup& group)
{
    // The heading stays with the first line of a flat.
    if (!atTop() && y_ + headingHeight(false) + s_.y(120) >= pageBottom_)
        pageEnd();
    headingTop_ = y_;
    if (atTop())
        title();
    c_.setFont({QStringLiteral("Arial CE"), s_.y(100), false});
    c_.setBrushClear();
    c_.setPen({Qt::black, 1});
    c_.textOut(int(x0_ + 3.5 * s_.y(30)), int(y_ + 0.1 * s_.y(160)), entranceHeading(group, data_.ypx));
    y_ += s_.y(160);

    c_.setPen({kGrey, 1});
    c_.setBrushColor(kGrey);
    c_.rectangle(x0_, y_, x0_ + nameWidth_, y_ + s_.y(190));
    c_.setPen({Qt::black, 1});
    c_.line(x0_, y_ + s_.y(190), x0_ + nameWidth_, y_ + s_.y(190));
    y_ += s_.y(60);
    c_.setBold(true);
    c_.textOut(x0_ + s_.y(30), y_, QStringLiteral("Byt/Meno"));
    c_.setFont({QStringLiteral("Arial CE"), s_.y(75), false});
    // The names keep apart in narrow columns: the font shrinks until the
    // longest one fits.
    while (c_.font().height > s_.y(40) && c_.textWidth(tdate::monthName(9)) > columnWidth_ - s_.y(45))
        c_.setFontHeight(c_.font().height - 1);
    for (int m = 1; m <= 12; ++m) {
        c_.setPen({kGrey, 1});
        c_.setBrushColor(kLightGrey);
        c_.rectangle(monthLeft(m), y_ - s_.y(60), monthRight(m), y_ + s_.y(130));
        c_.setPen({Qt::black, 1});
        c_.setBrushClear();
        c_.textOutRight(monthRight(m) - s_.y(30), y_, tdate::monthName(m));
        c_.line(monthLeft(m), y_ + s_.y(130), monthRight(m), y_ + s_.y(130));
    }
    y_ = int(y_ + step_);
}

void SheetWriter::flat(int ownerIndex, const TAdrGroup& group)
{
    const Najomnik& owner = *data_.owners.Items(ownerIndex);
    const MonthRows months = rowsByMonth(ownerAccount(ownerIndex, data_.owners, data_.accounts));
    size_t lines = 0;
    for (const auto& rows : months)
        lines = std::max(lines, rows.size());
    const int height = int(double(std::max<size_t>(lines, 1) - 1) * step_) + s_.y(120);
    // A block that does not fit goes to the next page, unless the page has
    // no block yet: then it is split between its lines.
    if (blocksOnPage_ > 0 && y_ + height >= pageBottom_) {
        pageEnd();
        heading(group);
    }
    ++blocksOnPage_;

    const auto nameCell = [&](bool named) {
        c_.setFont({QStringLiteral("Arial CE"), s_.y(80), false});
        c_.setPen({kGrey, 1});
        c_.setBrushColor(kGrey);
        c_.rectangle(x0_, y_, int(x0_ + 0.5 * s_.y(30)), y_ + s_.y(110));
        c_.setPen({Qt::black, 1});
        c_.setBrushClear();
        if (named)
            c_.textOut(int(x0_ + 1.2 * s_.y(30)), y_,
                       fitText(c_, QString::number(owner.cisloBytu) + QStringLiteral(" - ") + owner.priezvisko,
                               nameWidth_ - int(1.5 * s_.y(30))));
        c_.line(x0_ + nameWidth_, y_ + s_.y(30), x0_ + nameWidth_, y_ + s_.y(110));
        c_.line(x0_, y_ + s_.y(110), x0_ + nameWidth_, y_ + s_.y(110));
    };
    nameCell(true);
    for (size_t k = 0; k < lines; ++k) {
        if (k > 0) {
            y_ = int(y_ + step_);
            if (y_ + s_.y(120) >= pageBottom_) {
                pageEnd();
                heading(group);
                ++blocksOnPage_;
                nameCell(true);
            }
        }
        c_.line(x0_ + nameWidth_, y_ + s_.y(110), monthRight(12), y_ + s_.y(110));
        for (int m = 1; m <= 12; ++m) {
            const std::vector<const PlatbaLine*>& rows = months[size_t(m - 1)];
            if (k < rows.size())
                c_.textOutRight(monthRight(m) - s_.y(30), y_, numfmt::formatFloat(QStringLiteral("0.00"), rows[k]->suma));
            c_.line(monthRight(m), y_ + s_.y(30), monthRight(m), y_ + s_.y(110));
        }
    }
    y_ += s_.y(120);
}

} // namespace

int drawPaymentSheet(TPrintJob& job, const TAccountPrintData& data)
{
    SheetWriter writer(job, data);
    return writer.run();
}

void PrintPlatbaPlachta(QWidget* owner, int mode, const TSetPrint& /*layout*/, const TAccountPrintData& data)
{
    printframe::run(
        owner, mode, [&](TPrintJob& job) { drawPaymentSheet(job, data); }, QStringLiteral("Prehľad platieb"));
}
