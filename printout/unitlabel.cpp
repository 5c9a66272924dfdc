/*
 * Turns a unit code into a short label that is measured and, unless x is -1, drawn. The reduced
 * code picks either a plain word or an "m" with a raised digit and perhaps a suffix. Measuring and
 * drawing share the same steps, so both return the same width.
 */
#include "printout/unitlabel.h"

#include "printout/canvas.h"

int reducedUnitCode(int code)
{
    if (code == -1)
        return -1;
    return code / 100 != 0 ? code / 100 : code % 100;
}

int PrintMJ(int code, int x, int y, TCanvas* canvas)
{
    if (!canvas)
        return -1;
    const bool draw = x != -1;
    const int reduced = reducedUnitCode(code);
    const char* plain = nullptr;
    const char* digit = nullptr;
    const char* suffix = nullptr;
    switch (reduced) {
    case 1: plain = "GJ"; break;
    case 2: plain = "kWh"; break;
    case 3: digit = "2"; suffix = " (UP)"; break;
    case 4: digit = "3"; break;
    case 5: plain = "byt"; break;
    case 6: plain = "osm"; break;
    case 7: digit = "2"; suffix = " (CP)"; break;
    case 8: digit = "2"; break;
    case 9: plain = "Dielik"; break;
    case 10: plain = "byt,Vh"; break;
    case 11: plain = "MWh"; break;
    // Code 0 ends here like -1, before the canvas has been touched.
    default: return -1;
    }
    if (plain) {
        const QString text = QString::fromUtf8(plain);
        if (draw)
            canvas->textOut(x, y, text);
        return canvas->textWidth(text);
    }
    const QString m = QStringLiteral("m");
    const int w = canvas->textWidth(m);
    if (draw)
        canvas->textOut(x, y, m);
    const int h = canvas->font().height;
    const int h2 = h * 2 / 3;
    // Whole pixels: a height of 75 gives a digit of 50, lifted by 16.
    canvas->setFontHeight(h2);
    const QString raised = QString::fromLatin1(digit);
    if (draw)
        canvas->textOut(x + w, y - h2 / 3, raised);
    const int d = canvas->textWidth(raised);
    // The full height must be back before the suffix is measured and before the early return.
    canvas->setFontHeight(h);
    if (!suffix)
        return w + d;
    const QString rest = QString::fromLatin1(suffix);
    if (draw)
        canvas->textOut(x + w + d, y, rest);
    return w + d + canvas->textWidth(rest);
}
