#pragma once
// What a painter draws as text, recorded instead of drawn: each text with
// the rectangle its glyphs take (from the top of its ascent to the bottom
// of its descent, as wide as its advance), its pen colour and its font.
// Tests of owner-drawn cells paint through a delegate onto it and check
// that each figure stays inside its cell and clear of the others.
//
//   fixtures::PaintedTexts painted(QSize(800, 600));
//   { QPainter p(&painted); delegate.paint(&p, option, index); }
//   for (const fixtures::PaintedText& t : painted.texts()) ...
#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QRectF>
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
};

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
