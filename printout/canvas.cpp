/*
 * Measures text in the current font through printfonts; the cell height is the same for any text.
 */
#include "printout/canvas.h"

#include "printout/fontmetrics.h"

TCanvas::~TCanvas() = default;

int TCanvas::textWidth(const QString& text) const
{
    return printfonts::textWidth(font_, text);
}

int TCanvas::textHeight(const QString&) const
{
    const QFontMetrics& m = printfonts::metrics(font_);
    return m.ascent() + m.descent();
}
