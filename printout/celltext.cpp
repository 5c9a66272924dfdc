/*
 * Shortens a text too wide for its column, giving an empty string when not even one character fits
 * with the ellipsis.
 */
#include "printout/celltext.h"

#include "printout/canvas.h"

QString fitText(const TCanvas& canvas, const QString& text, int width)
{
    if (canvas.textWidth(text) <= width)
        return text;
    const QString ellipsis = QStringLiteral("…");
    // The longest head that fits with the ellipsis, found by halving.
    int low = 0;
    int high = int(text.size());
    while (low < high) {
        // Rounded up so that low = mid makes progress: low 3 and high 4 try 4, not 3 again.
        const int mid = (low + high + 1) / 2;
        if (canvas.textWidth(text.left(mid) + ellipsis) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    return low > 0 ? text.left(low).trimmed() + ellipsis : QString();
}
