#pragma once
// A canvas that keeps every drawing as an operation of its page instead of
// drawing it. The print job draws each page on one first, so that it knows
// the page count before anything reaches the printer, starts pages only
// when something is drawn on them, and replays the pages on the real device
// (paintercanvas.h). Tests draw on one and read the texts and their
// positions back.
#include "printout/canvas.h"

#include <QRect>
#include <functional>
#include <vector>

struct TRecordedOp {
    enum Kind : unsigned char { Text, Line, Rectangle, Fill };
    Kind kind = Text;
    int x = 0;   // Text: the cell's top-left corner; Line: the start;
    int y = 0;   // Rectangle, Fill: the top-left corner
    int x2 = 0;  // Line: the end; Rectangle, Fill: right and bottom,
    int y2 = 0;  // which lie outside the area
    QString text;
    TFontSpec font;
    TPenSpec pen;
    TBrushSpec brush; // Fill: the colour only

    // A text's width and cell height in its font, measured when asked: the
    // layout measures only what it needs.
    int width() const;
    int height() const;
    int right() const { return x + width(); } // just past the text
};

struct TRecordedPage {
    std::vector<TRecordedOp> ops;
    // The bottom of the last text drawn on the page, -1 when none: where a
    // page end puts the print stamp of pages that have no footer.
    int lastTextBottom = -1;

    // The texts of the page in drawing order.
    std::vector<const TRecordedOp*> texts() const;
    // The first text op whose text is exactly `text`, or that contains it
    // when `contains`; null when none.
    const TRecordedOp* find(const QString& text, bool contains = false) const;
};

class TRecordingCanvas : public TCanvas {
public:
    TRecordingCanvas(int dpiX = 600, int dpiY = 600);

    int dpiX() const override { return dpiX_; }
    int dpiY() const override { return dpiY_; }

    void textOut(int x, int y, const QString& text) override;
    void line(int x1, int y1, int x2, int y2) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void fillRect(int left, int top, int right, int bottom, const QColor& color) override;

    // The page being drawn is full: the next drawing starts a new page. A
    // page is started only by something drawn on it, so no page stays empty.
    void breakPage() { open_ = false; }
    bool pageOpen() const { return open_; }
    // Starts the page now when none is open (running the page-start hook):
    // for a document whose next position depends on the header.
    void ensurePage() { page(); }
    // Runs when a page receives its first drawing, before it: the place for
    // a header that every page of a document repeats.
    void setPageStart(std::function<void()> start) { pageStart_ = std::move(start); }
    // Runs before a page is started, ahead of the page-start hook: where
    // the preview's layout may stop until more pages are wanted. It says
    // whether the page's drawings are kept: a page not kept is laid out for
    // its place only, and what is drawn on it is dropped.
    void setPageOpening(std::function<bool()> opening) { pageOpening_ = std::move(opening); }
    // Whether the drawings of page `pageIndex` were kept.
    bool kept(int pageIndex) const { return pageIndex >= 0 && pageIndex < int(kept_.size()) && kept_[size_t(pageIndex)]; }

    std::vector<TRecordedPage>& pages() { return pages_; }
    const std::vector<TRecordedPage>& pages() const { return pages_; }
    // Draws on an existing page again (the page furniture drawn once the
    // page count is known); breakPage() closes it.
    void reopen(int pageIndex);
    // Gives the recorded pages away; the next drawing starts a new page.
    std::vector<TRecordedPage> takePages();

private:
    TRecordedPage& page();

    int dpiX_;
    int dpiY_;
    // The drawing goes to an open page whose drawings are kept.
    TRecordedPage* keeping();

    std::vector<TRecordedPage> pages_;
    std::vector<bool> kept_;
    int current_ = -1;
    bool open_ = false;
    bool startingPage_ = false;
    std::function<void()> pageStart_;
    std::function<bool()> pageOpening_;
};
