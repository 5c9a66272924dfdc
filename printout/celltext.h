#pragma once
// Texts of the print-outs' table cells cut to the width of their column.
#include <QString>

class TCanvas;

// The text as it fits `width` pixels in the canvas's current font: whole,
// or cut with "…" at its end.
QString fitText(const TCanvas& canvas, const QString& text, int width);
