/*
 * Records drawing calls as operations on pages instead of painting them. Each call goes through
 * keeping() to page(), which begins a page when none is open and asks the opening hook whether its
 * drawings are wanted. Operations copy the font, pen or brush in force, so later changes leave
 * them as they were.
 */
#include "printout/recordingcanvas.h"

#include "printout/fontmetrics.h"

int TRecordedOp::width() const
{
    return kind == Text ? printfonts::textWidth(font, text) : x2 - x;
}

int TRecordedOp::height() const
{
    if (kind != Text)
        return y2 - y;
    const QFontMetrics& m = printfonts::metrics(font);
    return m.ascent() + m.descent();
}

// The pointers lead into this page's own operations and hold only while that list is unchanged.
std::vector<const TRecordedOp*> TRecordedPage::texts() const
{
    std::vector<const TRecordedOp*> out;
    for (const TRecordedOp& op : ops)
        if (op.kind == TRecordedOp::Text)
            out.push_back(&op);
    return out;
}

const TRecordedOp* TRecordedPage::find(const QString& text, bool contains) const
{
    for (const TRecordedOp& op : ops)
        if (op.kind == TRecordedOp::Text && (contains ? op.text.contains(text) : op.text == text))
            return &op;
    return nullptr;
}

TRecordingCanvas::TRecordingCanvas(int dpiX, int dpiY)
    : dpiX_(dpiX > 0 ? dpiX : 600), dpiY_(dpiY > 0 ? dpiY : 600)
{
}

TRecordedPage& TRecordingCanvas::page()
{
    if (!open_) {
        // The hook runs before anything is added, so if it throws, no page is left behind.
        const bool keep = !pageOpening_ || pageOpening_();
        pages_.emplace_back();
        kept_.push_back(keep);
        if (keep)
            pages_.back().ops.reserve(512);
        current_ = int(pages_.size()) - 1;
        open_ = true;
        if (pageStart_ && !startingPage_) {
            // The header drawn here lands on the page just started.
            startingPage_ = true;
            // Clears the flag even when the header throws. While it is set, a page begun by the
            // header itself does not run the header again.
            struct Reset {
                bool& flag;
                ~Reset() { flag = false; }
            } reset{startingPage_};
            pageStart_();
        }
    }
    // Looked up by index only now, since a header that begins another page can move the vector's
    // storage.
    return pages_[size_t(current_)];
}

TRecordedPage* TRecordingCanvas::keeping()
{
    TRecordedPage& p = page();
    // An unwanted page is still begun and counted, but its drawings are dropped.
    return kept_[size_t(current_)] ? &p : nullptr;
}

void TRecordingCanvas::reopen(int pageIndex)
{
    current_ = pageIndex;
    // An index out of range leaves no page open, so the next drawing begins a new one.
    open_ = pageIndex >= 0 && pageIndex < int(pages_.size());
}

std::vector<TRecordedPage> TRecordingCanvas::takePages()
{
    open_ = false;
    current_ = -1;
    kept_.clear();
    return std::exchange(pages_, {});
}

void TRecordingCanvas::textOut(int x, int y, const QString& text)
{
    TRecordedPage* kept = keeping();
    if (!kept)
        return;
    TRecordedPage& p = *kept;
    TRecordedOp& op = p.ops.emplace_back();
    op.kind = TRecordedOp::Text;
    op.x = x;
    op.y = y;
    op.text = text;
    op.font = font_;
    op.pen = pen_;
    // This follows the last text drawn, not the lowest: texts 80 high at y 500 and then y 100
    // leave 180.
    p.lastTextBottom = y + textHeight();
}

void TRecordingCanvas::line(int x1, int y1, int x2, int y2)
{
    TRecordedPage* kept = keeping();
    if (!kept)
        return;
    TRecordedPage& p = *kept;
    TRecordedOp& op = p.ops.emplace_back();
    op.kind = TRecordedOp::Line;
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.pen = pen_;
}

void TRecordingCanvas::rectangle(int left, int top, int right, int bottom)
{
    TRecordedPage* kept = keeping();
    if (!kept)
        return;
    TRecordedPage& p = *kept;
    TRecordedOp& op = p.ops.emplace_back();
    op.kind = TRecordedOp::Rectangle;
    op.x = left;
    op.y = top;
    op.x2 = right;
    op.y2 = bottom;
    op.pen = pen_;
    op.brush = brush_;
}

void TRecordingCanvas::fillRect(int left, int top, int right, int bottom, const QColor& color)
{
    TRecordedPage* kept = keeping();
    if (!kept)
        return;
    TRecordedPage& p = *kept;
    TRecordedOp& op = p.ops.emplace_back();
    op.kind = TRecordedOp::Fill;
    op.x = left;
    op.y = top;
    op.x2 = right;
    op.y2 = bottom;
    op.brush = TBrushSpec{color, false};
}
