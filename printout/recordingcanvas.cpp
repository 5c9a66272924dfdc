#include "printout/recordingcanvas.h"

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
        pages_.emplace_back();
        current_ = int(pages_.size()) - 1;
        open_ = true;
        if (pageStart_ && !startingPage_) {
            // The header drawn here lands on the page just started.
            startingPage_ = true;
            struct Reset {
                bool& flag;
                ~Reset() { flag = false; }
            } reset{startingPage_};
            pageStart_();
        }
    }
    return pages_[size_t(current_)];
}

void TRecordingCanvas::reopen(int pageIndex)
{
    current_ = pageIndex;
    open_ = pageIndex >= 0 && pageIndex < int(pages_.size());
}

std::vector<TRecordedPage> TRecordingCanvas::takePages()
{
    open_ = false;
    current_ = -1;
    return std::exchange(pages_, {});
}

void TRecordingCanvas::textOut(int x, int y, const QString& text)
{
    TRecordedPage& p = page();
    TRecordedOp op;
    op.kind = TRecordedOp::Text;
    const int height = textHeight();
    op.rect = QRect(x, y, textWidth(text), height);
    op.text = text;
    op.font = font_;
    op.pen = pen_;
    p.ops.push_back(std::move(op));
    p.lastTextBottom = y + height;
}

void TRecordingCanvas::line(int x1, int y1, int x2, int y2)
{
    TRecordedPage& p = page();
    TRecordedOp op;
    op.kind = TRecordedOp::Line;
    op.rect = QRect(x1, y1, 1, 1);
    op.x2 = x2;
    op.y2 = y2;
    op.pen = pen_;
    p.ops.push_back(std::move(op));
}

void TRecordingCanvas::rectangle(int left, int top, int right, int bottom)
{
    TRecordedPage& p = page();
    TRecordedOp op;
    op.kind = TRecordedOp::Rectangle;
    op.rect = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    op.pen = pen_;
    op.brush = brush_;
    p.ops.push_back(std::move(op));
}

void TRecordingCanvas::fillRect(int left, int top, int right, int bottom, const QColor& color)
{
    TRecordedPage& p = page();
    TRecordedOp op;
    op.kind = TRecordedOp::Fill;
    op.rect = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    op.fill = color;
    p.ops.push_back(std::move(op));
}
