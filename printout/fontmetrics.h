#pragma once
// Fonts of the print-outs. A Windows font height is the height of the whole
// text cell (ascent + descent); Qt sizes a font by its em. The Qt font here
// is the mapped family (common/platform/fonts.h) at the pixel size whose
// cell is the asked height, and its metrics are kept for the next text of
// the same font, since a page measures the same few fonts over and over.
#include "printout/canvas.h"

#include <QFont>
#include <QFontMetrics>

namespace printfonts {

QFont qfont(const TFontSpec& fontSpec);
// The same font kept for the next use with the same description.
const QFont& cachedFont(const TFontSpec& fontSpec);

// Metrics of the font as laid out without hinting, so that a width measured
// while laying a page out is the width the printer and the PDF draw.
const QFontMetrics& metrics(const TFontSpec& fontSpec);
// The width metrics(fontSpec) gives `text`, kept for the next time: a
// document measures the same labels and figures on page after page, and
// shaping the text again is most of what laying a page out costs.
int textWidth(const TFontSpec& fontSpec, const QString& text);

} // namespace printfonts
