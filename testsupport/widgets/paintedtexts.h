#pragma once
// What a painter draws as text, recorded instead of drawn: each text with
// the rectangle its glyphs take (from the top of its ascent to the bottom
// of its descent, as wide as its advance), the part of the device it may
// show in (its widget's visible part and the painter's clip), its pen
// colour and its font. Tests of owner-drawn cells paint through a delegate
// onto it and check that each figure stays inside its cell and clear of the
// others; tests of a whole window render the window onto it and look for
// texts that a scroll area, a neighbour or the window's edge cuts.
//
//   fixtures::PaintedTexts painted(QSize(800, 600));
//   { QPainter p(&painted); delegate.paint(&p, option, index); }
//   for (const fixtures::PaintedText& t : painted.texts()) ...
//
//   fixtures::PaintedTexts painted(window.size());
//   window.render(&painted);
//   EXPECT_EQ(fixtures::describe(fixtures::cutTexts(painted.texts())), "");
#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

namespace fixtures {

struct PaintedText {
    QString text;
    QRectF box;       // in the device's pixels
    QPointF baseline; // where the text starts on its baseline
    QColor colour;
    QFont font;
    QRegion visible;  // where on the device it may show; the whole device when nothing clips it
};

// The texts a reader cannot read whole: shortened with "…", or reaching out
// of the part of the device they may show in (by more than half a pixel
// sideways or `slack` pixels up or down, since a line's descent may touch
// the edge of a row without hiding any glyph). Blank texts are left out.
std::vector<PaintedText> cutTexts(const std::vector<PaintedText>& texts, int slack = 2);

// One line per text: the text, its box and what of it shows.
QString describe(const std::vector<PaintedText>& texts);

class PaintedTexts : public QPaintDevice {
public:
    explicit PaintedTexts(QSize size = QSize(1200, 900));
    ~PaintedTexts() override;

    QPaintEngine* paintEngine() const override;
    const std::vector<PaintedText>& texts() const;
    // The texts drawn since the last call (the device keeps recording).
    std::vector<PaintedText> take();

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize size_;
    std::unique_ptr<Engine> engine_;
};

} // namespace fixtures
