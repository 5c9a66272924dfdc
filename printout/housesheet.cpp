/*
 * Small drawing helpers that work on the caller's canvas and keep no state of their own.
 */
#include "printout/housesheet.h"

#include "common/text/numfmt.h"
#include "printout/canvas.h"

namespace housesheet {

void greyAndLight(TCanvas& c, int left, int top, int right, int bottom)
{
    c.fillRect(left, top, right, bottom, kGrey);
    c.fillRect(left + 1, top + 1, right - 1, bottom - 1, kLight);
}

void font(TCanvas& c, int height, bool bold, const QString& face)
{
    c.setFont(TFontSpec{face, height, bold});
}

void squareMetres(TCanvas& c, int x, int y, const QString& value, int height)
{
    const QString text = value + QStringLiteral(" m");
    c.textOut(x, y, text);
    // Measured before the font changes, since the raised 2 starts where the text in the old font
    // ends.
    const int end = x + c.textWidth(text);
    font(c, height * 2 / 3, true, kNarrow);
    c.textOut(end, y - 5, QStringLiteral("2"));
    font(c, height, false);
}

bool isZero(double value)
{
    const QString zero = QStringLiteral("0.00");
    // Comparing the printed texts makes 0.004 count as zero but not 0.01.
    return numfmt::formatFloat(zero, value) == numfmt::formatFloat(zero, 0.0);
}

} // namespace housesheet
