#pragma once
// Texts of the print-outs' table cells: amounts with the currency, and
// texts cut to the width of their column.
#include <QString>

class TCanvas;

// The amount by the number pattern, one blank and the currency text:
// "1234,50 Sk" with the system's decimal separator.
QString amountText(double value, const QString& currency, const QString& pattern = QStringLiteral("0.00"));

// The text as it fits `width` pixels in the canvas's current font: whole,
// or cut with "…" at its end.
QString fitText(const TCanvas& canvas, const QString& text, int width);
