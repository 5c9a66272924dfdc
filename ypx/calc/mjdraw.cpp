/*
 * Draws or measures the label of a unit code, composing the area and volume units from an "m", a
 * smaller raised digit and, for some codes, a suffix. DrawMJText moves x along by the width of
 * each part, and WidestMJText runs it in measuring mode on a one-pixel image to compare the
 * labels.
 */
#include "ypx/calc/mjdraw.h"

#include "ypx/calc/codetexts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The font's height in device pixels, whichever way the font was sized.
int pixelHeight(const QFont& font, const QPainter& painter)
{
    if (font.pixelSize() > 0)
        return font.pixelSize();
    // A font sized in points reports a pixel size of -1, so it is converted: 10 points at 96 dpi
    // give 13 pixels.
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    return int(std::lround(font.pointSizeF() * dpi / 72.0));
}

void drawTopLeft(QPainter& painter, int x, int y, const QString& text)
{
    // QPainter places text by its baseline, so the ascent turns the top edge into one.
    painter.drawText(x, y + QFontMetrics(painter.font(), painter.device()).ascent(), text);
}

int widthOf(const QPainter& painter, const QString& text)
{
    return QFontMetrics(painter.font(), painter.device()).horizontalAdvance(text);
}

const char* areaSuffix(int code)
{
    switch (code) {
    case 3: return " (UP)";
    case 7: return " (CP)";
    case 13: return " (vPl)";
    case 14: return " (nPl)";
    default: return nullptr;
    }
}

} // namespace

int WidestMJText(const QFont& font)
{
    QImage surface(1, 1, QImage::Format_ARGB32);
    QPainter painter(&surface);
    painter.setFont(font);
    int widest = 0;
    // Codes without a label return -1 and cannot lower the maximum, which starts at 0.
    for (int code = 0; code <= 20; ++code)
        widest = std::max(widest, DrawMJText(code, -1, 0, &painter));
    return widest;
}

int DrawMJText(int code, int x, int y, QPainter* canvas)
{
    if (!canvas)
        return -1;
    QPainter& painter = *canvas;
    const Qt::BGMode previousMode = painter.backgroundMode();
    painter.setBackgroundMode(Qt::TransparentMode);
    if (code == -1)
        return -1;
    code = reduceMJ(code);
    const bool draw = x != -1;

    switch (code) {
    case 1: case 2: case 5: case 6: case 9: case 10: case 11: case 12: {
        const QString text = RetMJText(code);
        if (draw)
            drawTopLeft(painter, x, y, text);
        return widthOf(painter, text);
    }
    case 3: case 4: case 7: case 8: case 13: case 14: {
        const QString m = QStringLiteral("m");
        if (draw)
            drawTopLeft(painter, x, y, m);
        int w = widthOf(painter, m);
        const QFont restored = painter.font();
        const int h = pixelHeight(restored, painter);
        QFont reduced = restored;
        // A 15-pixel font gets a 10-pixel exponent, raised by 3 pixels. At least 1 is kept because
        // Qt rejects a pixel size of 0.
        const int reducedHeight = std::max(1, h * 2 / 3);
        reduced.setPixelSize(reducedHeight);
        painter.setFont(reduced);
        const QString exponent = code == 4 ? QStringLiteral("3") : QStringLiteral("2");
        if (draw)
            drawTopLeft(painter, x + w, y - reducedHeight / 3, exponent);
        // Measured before the font is restored, since widthOf uses the painter's current font.
        const int exponentWidth = widthOf(painter, exponent);
        painter.setFont(restored);
        const char* suffix = areaSuffix(code);
        if (!suffix)
            return w;
        w += exponentWidth;
        const QString suffixText = QString::fromUtf8(suffix);
        if (draw)
            drawTopLeft(painter, x + w, y, suffixText);
        return w + widthOf(painter, suffixText);
    }
    default:
        painter.setBackgroundMode(previousMode);
        return -1;
    }
}
