#include "testsupport/widgets/paintedtexts.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <utility>

namespace fixtures {

class PaintedTexts::Engine : public QPaintEngine {
public:
    Engine() : QPaintEngine(AllFeatures) {}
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
        const QTransform toDevice = painter()->combinedTransform();
        const QRectF glyphs(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        texts.push_back({item.text(), toDevice.mapRect(glyphs), toDevice.map(p), painter()->pen().color(),
                         item.font()});
    }
    Type type() const override { return User; }

    std::vector<PaintedText> texts;
};

PaintedTexts::PaintedTexts(QSize size) : size_(size), engine_(std::make_unique<Engine>()) {}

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

} // namespace fixtures
