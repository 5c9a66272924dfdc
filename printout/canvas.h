#pragma once
// The one surface every print-out draws on. Positions and sizes are device
// pixels of the page's printable area, (0, 0) its top-left corner; a
// document converts its 1/600-inch constants with TScale (units.h) first.
// The canvas keeps the font, pen and brush as a Windows printer canvas does:
// they stay set until changed, also across a page end.
//
// Three canvases stand behind this one face: the recording canvas that the
// print job draws every page on first (recordingcanvas.h), and the painter
// canvas that replays a recorded page on a printer, a PDF file or a preview
// page (paintercanvas.h). A test draws on a recording canvas and reads back
// every text with its position.
#include <QColor>
#include <QString>

struct TFontSpec {
    QString face = QStringLiteral("Arial CE"); // the Windows name; fonts.h maps it
    int height = 80;                            // cell height (ascent + descent) in pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // The turn of the text in tenths of a degree, counter-clockwise as on
    // Windows: -900 writes from the top of the sheet downwards. The cell's
    // top-left corner stays at the drawing point; widths are measured along
    // the text.
    int escapement = 0;
    bool operator==(const TFontSpec&) const = default;
};

struct TPenSpec {
    QColor color = Qt::black;
    int width = 1; // pixels, not converted
    bool operator==(const TPenSpec&) const = default;
};

// A clear brush fills nothing: rectangles get only their border.
struct TBrushSpec {
    QColor color = Qt::white;
    bool clear = true;
    bool operator==(const TBrushSpec&) const = default;
};

class TCanvas {
public:
    virtual ~TCanvas();

    // Resolution of the device in dots per inch, each axis on its own.
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;

    const TFontSpec& font() const { return font_; }
    void setFont(const TFontSpec& font) { font_ = font; }
    void setFontFace(const QString& face) { font_.face = face; }
    void setFontHeight(int cellHeight) { font_.height = cellHeight; }
    void setBold(bool bold) { font_.bold = bold; }
    // Regular: neither bold, italic nor underlined.
    void setRegular() { font_.bold = font_.italic = font_.underline = false; }

    const TPenSpec& pen() const { return pen_; }
    void setPen(const TPenSpec& pen) { pen_ = pen; }
    void setPenColor(const QColor& color) { pen_.color = color; }
    void setPenWidth(int width) { pen_.width = width; }

    const TBrushSpec& brush() const { return brush_; }
    void setBrush(const TBrushSpec& brush) { brush_ = brush; }
    void setBrushColor(const QColor& color) { brush_ = TBrushSpec{color, false}; }
    void setBrushClear() { brush_.clear = true; }

    // The text with the top-left corner of its cell at (x, y), in the
    // current font and pen colour, without a background box.
    virtual void textOut(int x, int y, const QString& text) = 0;
    // From (x1, y1) to (x2, y2) in the current pen.
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    // Filled with the current brush (unless clear) and bordered with the
    // current pen; right and bottom are outside, as on a Windows canvas.
    virtual void rectangle(int left, int top, int right, int bottom) = 0;
    // Filled with the colour, no border; pen and brush stay as they are.
    virtual void fillRect(int left, int top, int right, int bottom, const QColor& color) = 0;

    // Width and cell height of the text in the current font, in pixels.
    int textWidth(const QString& text) const;
    int textHeight(const QString& text = QString()) const;
    // The text drawn so that it ends at `right`.
    void textOutRight(int right, int y, const QString& text) { textOut(right - textWidth(text), y, text); }

protected:
    TFontSpec font_;
    TPenSpec pen_;
    TBrushSpec brush_;
};
