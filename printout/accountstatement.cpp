/*
 * Lays the owners' statement blocks one below another and decides before each one whether it still
 * goes on the page. For that a block is first drawn on a recording canvas to learn its height,
 * then on the job. PrintPlatba hands a drawing function to the print frame; it clamps the range
 * and lets one StatementWriter carry the position from owner to owner. Owners must come in
 * ascending order, since the writer looks ahead to the next index, and finish() must follow the
 * last one to stamp the last page.
 */
#include "printout/accountstatement.h"

#include "printout/furniture.h"
#include "printout/printframe.h"
#include "printout/printjob.h"
#include "printout/progresssteps.h"
#include "printout/statementblock.h"

#include "common/model/owninglist.h"
#include "common/time/clock.h"


#include <algorithm>
#include <climits>

namespace {

using statementblock::Geometry;

// Places the blocks down the pages. The running position y is the line
// below the last block (0 on a fresh page); a block's top lies the top
// margin below it.
class StatementWriter {
public:
    StatementWriter(TPrintJob& job, const TSetPopl& options, int last, const TObdobie& period,
                    const TAccountPrintData& data)
        : job_(job), c_(job.canvas()), g_(job.scale()), context_{data, options, period, ypxclock::today()}, last_(last)
    {
    }

    void owner(int i)
    {
        g_ = Geometry(job_.scale());
        const int B = g_.bottom - g_.top;
        const int G = Geometry::kGap;
        const int h = measure(i);
        // On a fresh page y_ is 0, so a block taller than the page starts at the top instead of
        // leaving an empty page behind.
        if (B < y_ + h && y_ > 0) {
            pageEnd(y_);
        } else if (y_ > 0) {
            // When the next block will not follow on this page, this one goes
            // to the lower half, so that the sheet is cut in the middle.
            const int n = i + 1 < last_ ? measure(i + 1) : 0;
            // For the last owner n is 0 and the two tests exclude each other, so his block stays
            // put. With B 1000, G 20, y_ 250, h 300 and n 450 the next block would reach 1040
            // while this one reaches 590, so y_ moves to B / 2 = 500.
            if (B < y_ + h + n + 2 * G && y_ + h + 2 * G < B) {
                const int X = double(B / 2 + 2 * G + n) < double(B) ? B / 2 : 2 * G + h;
                y_ = std::max(y_, X);
            }
        }
        if (y_ != 0) {
            const int line = g_.top + y_;
            c_.setPen({Qt::black, 1});
            c_.line(g_.L, line, g_.L + g_.s.x(180), line);
            c_.line(g_.L + g_.W - g_.s.x(180), line, g_.L + g_.W, line);
            y_ += 2 * G;
        }
        const int end = statementblock::draw(c_, g_, context_, i, g_.top + y_, [this](int y, int height) {
            // A piece already at the top of the page is drawn there even when it is too tall, as
            // turning the page would gain no room.
            if (y + height <= g_.bottom || y <= g_.top)
                return y;
            pageEnd(y);
            return g_.top;
        });
        y_ = end + G;
    }

    void finish() { stamp(y_); }

    int measure(int i) const
    {
        return VyskaVypisu(c_.dpiX(), c_.dpiY(), i, context_.options, context_.period, context_.data);
    }

private:
    void stamp(int y)
    {
        TInfo info;
        info.x = g_.L;
        info.y = y;
        PrintVytlacene(info, context_.data.footer, &c_);
    }
    void pageEnd(int y)
    {
        stamp(y);
        job_.endPage();
        y_ = 0;
    }

    TPrintJob& job_;
    TCanvas& c_;
    Geometry g_;
    statementblock::Context context_;
    int last_;
    int y_ = 0;
};

} // namespace

int VyskaVypisu(int dpiX, int dpiY, int ownerIndex, const TSetPopl& options, const TObdobie& period,
                const TAccountPrintData& data)
{
    if (ownerIndex < 0 || ownerIndex >= data.owners.Count())
        return 0;
    // The block drawn on a page without bottom: exactly the height it takes.
    TRecordingCanvas canvas(dpiX, dpiY);
    const Geometry g(TScale::of(canvas));
    const statementblock::Context context{data, options, period, ypxclock::today()};
    // Uses the same draw routine as owner(), so a change to the block's layout changes the
    // measured height with it.
    const int end = statementblock::draw(canvas, g, context, ownerIndex, 0, [](int y, int) { return y; });
    return end + Geometry::kGap;
}

void drawAccountStatement(TPrintJob& job, const TSetPopl& options, int first, int last, const TObdobie& period,
                          const TAccountPrintData& data, QProgressBar* progress)
{
    first = std::max(first, 0);
    // The clamped end also keeps the look-ahead in owner() inside the list.
    last = std::min(last, data.owners.Count());
    TProgressSteps steps(progress, last - first);
    StatementWriter writer(job, options, last, period, data);
    for (int i = first; i < last; ++i) {
        steps.step();
        writer.owner(i);
    }
    steps.end();
    writer.finish();
}

void PrintPlatba(QWidget* owner, int mode, const TSetPopl& options, int first, int last, const TObdobie& period,
                 const TAccountPrintData& data, QProgressBar* progress)
{
    if (first < 0 || last < 0 || data.owners.Count() == 0)
        return;
    printframe::run(
        owner, mode,
        [&](TPrintJob& job) { drawAccountStatement(job, options, first, last, period, data, progress); },
        QStringLiteral("Výpis účtu"));
}
