/*
 * Records text instead of drawing it. QPainter gets the engine from paintEngine() and sends text
 * items to drawTextItem, which stores them in device coordinates with the region they may show in;
 * the other drawing overrides do nothing. texts() reads that one list and take() empties it.
 * cutTexts and describe then work on such lists alone, without the device.
 */
#include "testsupport/widgets/paintedtexts.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>
#include <QTextItem>
#include <cmath>
#include <utility>

namespace fixtures {

class PaintedTexts::Engine : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating transforms itself, so texts arrive
    // untransformed and are mapped in drawTextItem.
    explicit Engine(const QPaintDevice* device) : QPaintEngine(AllFeatures), device_(device) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // The device transform holds the offset of a widget rendered as
        // part of its window; the system clip is the widget's visible part.
        const QTransform toDevice = painter()->deviceTransform();
        // p lies on the baseline: at y 20 with ascent 12 and descent 3 the box runs from 8 to 23.
        const QRectF glyphs(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        QRegion visible = systemClip().isEmpty() ? QRegion(0, 0, device_->width(), device_->height()) : systemClip();
        // clipRegion() is in the painter's logical coordinates, so it is mapped before it meets
        // the device region.
        if (painter()->hasClipping())
            visible &= toDevice.map(painter()->clipRegion());
        texts.push_back({item.text(), toDevice.mapRect(glyphs), toDevice.map(p), painter()->pen().color(),
                         item.font(), visible});
    }
    Type type() const override { return User; }

    std::vector<PaintedText> texts;

private:
    const QPaintDevice* device_;
};

PaintedTexts::PaintedTexts(QSize size) : size_(size), engine_(std::make_unique<Engine>(this)) {}

PaintedTexts::~PaintedTexts() = default;

QPaintEngine* PaintedTexts::paintEngine() const
{
    return engine_.get();
}

const std::vector<PaintedText>& PaintedTexts::texts() const
{
    return engine_->texts;
}

std::vector<PaintedText> PaintedTexts::take()
{
    // Leaves an empty list behind, which a reference held from texts() sees too.
    return std::exchange(engine_->texts, {});
}

int PaintedTexts::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        // 25.4 mm per inch over 96 dots, in whole numbers: 1200 pixels give 317 mm.
        return size_.width() * 254 / 960;
    case PdmHeightMM:
        return size_.height() * 254 / 960;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return 1 << 24;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

std::vector<PaintedText> cutTexts(const std::vector<PaintedText>& texts, int slack)
{
    std::vector<PaintedText> cut;
    for (const PaintedText& t : texts) {
        if (t.text.trimmed().isEmpty())
            continue;
        // The glyphs' box less the slack above and below, rounded inwards so
        // that a glyph ending on a pixel's edge counts as inside.
        const QRectF inner = t.box.adjusted(0.5, slack, -0.5, -slack);
        // QRect corners are inclusive, hence the -1: a box from 10 to 40 across keeps pixels 11 to
        // 38. A box too small to leave a pixel is invalid and does not count as outside.
        const QRect glyphs(QPoint(int(std::ceil(inner.left())), int(std::ceil(inner.top()))),
                           QPoint(int(std::floor(inner.right())) - 1, int(std::floor(inner.bottom())) - 1));
        const bool outside = glyphs.isValid() && !(QRegion(glyphs) - t.visible).isEmpty();
        if (outside || t.text.contains(QChar(0x2026)))
            cut.push_back(t);
    }
    return cut;
}

QString describe(const std::vector<PaintedText>& texts)
{
    QStringList lines;
    for (const PaintedText& t : texts) {
        // Only the bounding rectangle, so a region with holes looks whole in the message.
        const QRect shown = t.visible.boundingRect();
        lines << QStringLiteral("\"%1\" at %2,%3 %4x%5, shown in %6,%7 %8x%9")
                     .arg(t.text)
                     .arg(t.box.left())
                     .arg(t.box.top())
                     .arg(t.box.width())
                     .arg(t.box.height())
                     .arg(shown.left())
                     .arg(shown.top())
                     .arg(shown.width())
                     .arg(shown.height());
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace fixtures
