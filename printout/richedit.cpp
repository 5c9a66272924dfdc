/*
 * Lays out a bold title, a rule and the lines from top to bottom on the job's canvas, breaking
 * pages by its own vertical position. The document overload turns its blocks into a list of lines
 * and passes them to the list overload, which hands the drawing to printframe::run as a callback.
 */
#include "printout/richedit.h"

#include "printout/printframe.h"

#include <QTextBlock>
#include <QTextDocument>

void drawRichEdit(TPrintJob& job, const QStringList& lines, const QString& title)
{
    TCanvas& c = job.canvas();
    const TScale s = job.scale();
    const int left = s.x(300);
    const int top = s.y(300);
    const int bottom = s.y(6400);
    const int step = s.y(85);
    const int below = s.y(105);

    c.setFont(TFontSpec{QStringLiteral("Arial CE"), s.y(100), true});
    c.setPen(TPenSpec{Qt::black, 1});
    c.setBrushClear();
    int x = left;
    int y = top;
    c.textOut(x, y, title);
    c.setPenWidth(3);
    y += below;
    // The rule's length is a horizontal measure converted vertically, as
    // the listing always had it.
    const int ruleY = y + int(0.2 * step);
    c.line(x, ruleY, x + s.y(4300), ruleY);
    y += below;
    c.setFont(TFontSpec{QStringLiteral("Arial CE"), s.y(80), false});
    for (const QString& line : lines) {
        c.textOut(x, y, line);
        y += step;
        // Checked after the advance, so a line may still start exactly at bottom. Later pages
        // start with text at top, without title or rule.
        if (y > bottom) {
            job.endPage();
            x = left;
            y = top;
        }
    }
}

void PrintRichEdit(QWidget* owner, int mode, const QStringList& lines, const QString& title)
{
    printframe::run(owner, mode, [&](TPrintJob& job) { drawRichEdit(job, lines, title); }, title);
}

void PrintRichEdit(QWidget* owner, int mode, const QTextDocument& text, const QString& title)
{
    QStringList lines;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    // An empty QTextDocument still has one block, which would otherwise be listed as one blank
    // line.
    if (text.isEmpty())
        lines.clear();
    PrintRichEdit(owner, mode, lines, title);
}
