#pragma once
// The canvas on a real device: a printer, a PDF file or a preview page, all
// through QPainter. The print job replays its recorded pages on it.
#include "printout/canvas.h"

class QPainter;
struct TRecordedPage;

class TPainterCanvas : public TCanvas {
public:
    // The painter must be active; dpi of the device the page is laid out for
    // (a preview page is drawn scaled, at the printer's resolution).
    TPainterCanvas(QPainter& painter, int dpiX, int dpiY);

    int dpiX() const override { return dpiX_; }
    int dpiY() const override { return dpiY_; }

    void textOut(int x, int y, const QString& text) override;
    void line(int x1, int y1, int x2, int y2) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void fillRect(int left, int top, int right, int bottom, const QColor& color) override;

private:
    void applyFont();
    void applyPen();
    void applyBrush();

    QPainter& painter_;
    int dpiX_;
    int dpiY_;
    // What the painter holds, so that unchanged settings are not set again.
    TFontSpec paintedFont_;
    bool fontSet_ = false;
    int ascent_ = 0;
    TPenSpec paintedPen_;
    bool penSet_ = false;
    TBrushSpec paintedBrush_;
    bool brushSet_ = false;
};

// Draws every operation of the page on the canvas, in order.
void replayPage(const TRecordedPage& page, TCanvas& canvas);
