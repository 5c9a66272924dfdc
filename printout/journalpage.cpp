/*
 * Draws and formats the pieces of a journal page, upright or sideways. drawHeader puts two lines
 * of text over a rule and returns the line where the content begins; with a null canvas it only
 * computes that line, so a hidden page is laid out alike. cellText turns a stored value into its
 * text, and fitText, figureOut and headingLines make a text fit a width by cutting, shrinking or
 * breaking it. drawStamp and figureOut restore the font they change, while drawHeader leaves the
 * font of its second line set.
 */
#include "printout/journalpage.h"

#include "common/model/typx.h"
#include "common/text/numfmt.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "kasor/journalrecords.h"
#include "oplex/oplex.h"
#include "printout/canvas.h"
#include "printout/fontmetrics.h"
#include "printout/units.h"

#include <QDateTime>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace journalpage {

namespace {

// Header constants in 1/600 inch.
constexpr int kTitleHeight = 120;
constexpr int kSecondLineHeight = 80;
constexpr int kRuleStep = 90;
constexpr int kRuleMargin = 100;

// Cuts off the fraction: 90 at a scale of 0.55 gives 49.
int units(float scale, int value) { return int(float(value) * scale); }

} // namespace

// Part 'A', page 3 and section 2 give "Strana 3/A2"; a blank part and a negative section are left
// out, which gives "Strana 3".
QString pageText(char part, int page, int section)
{
    QString text = QStringLiteral("Strana ") + QString::number(page);
    if (part != ' ') {
        text += QLatin1Char('/');
        text += QLatin1Char(part);
    }
    if (section >= 0)
        text += QString::number(section);
    return text;
}

int drawHeader(TCanvas* canvas, const THeader& h, const TYpx& ypx)
{
    const bool sideways = h.axis == Axis::Sideways;
    const int titleHeight = units(h.scaleY, kTitleHeight);
    const int secondHeight = units(h.scaleY, kSecondLineHeight);
    const float quarter = float(units(h.scaleY, kRuleMargin)) * 0.25f;
    double pos = h.linePos;
    // Sideways, the next line has a smaller x; upright, it has a larger y.
    auto advance = [&](double d) { pos = sideways ? pos - d : pos + d; };
    auto textAt = [&](int along, const QString& text) {
        if (!canvas)
            return;
        if (sideways)
            canvas->textOut(int(pos), along, text);
        else
            canvas->textOut(along, int(pos), text);
    };
    // Measures in the font set at that moment, so the call must come after the font change for its
    // line.
    auto rightAligned = [&](const QString& text) {
        if (canvas)
            textAt(h.lineStart + h.lineLength - canvas->textWidth(text), text);
    };

    if (canvas) {
        // Starts from the current font, so the fields not set here keep the caller's values.
        TFontSpec font = canvas->font();
        font.face = QStringLiteral("Arial CE");
        font.height = titleHeight;
        font.bold = true;
        font.italic = font.underline = false;
        canvas->setFont(font);
        canvas->setPen(TPenSpec{});
    }
    QString suffix;
    if (h.part == 'B')
        suffix = QStringLiteral(" - Príjem");
    else if (h.part == 'C')
        suffix = QStringLiteral(" - Výdavok");
    textAt(h.lineStart, h.title + suffix);
    rightAligned(QStringLiteral("Rok ") + QString::number(ypx.rok));

    if (canvas) {
        canvas->setBold(false);
        canvas->setFontHeight(secondHeight);
    }
    advance(titleHeight);
    textAt(h.lineStart, associationName(ypx) + QStringLiteral(", ") + ypx.ulica + QStringLiteral(", ") + PscToText(ypx.psc) +
                            QLatin1Char(' ') + ypx.mesto);
    rightAligned(pageText(h.part, h.page, h.section));

    // Unscaled, the steps are 120, 90, 25 and 25: a sideways header at 4750 has its rule at 4515
    // and returns 4490.
    advance(units(h.scaleY, kRuleStep));
    advance(quarter);
    pos = std::trunc(pos);
    if (canvas) {
        if (sideways)
            canvas->line(int(pos), h.lineStart, int(pos), h.lineStart + h.lineLength);
        else
            canvas->line(h.lineStart, int(pos), h.lineStart + h.lineLength, int(pos));
    }
    advance(quarter);
    return int(std::trunc(pos));
}

QString stampText(const QDateTime& moment)
{
    return QStringLiteral("Vytlačené ") + moment.toString(QStringLiteral("dd.MM.yyyy  hh:mm"));
}

void drawStamp(TCanvas& canvas, Axis axis, int x, int y, int fontHeight)
{
    const int height = canvas.font().height;
    canvas.setFontHeight(fontHeight);
    const QString text = stampText(ypxclock::now());
    // Measured after the height is set, because the given y (sideways) or x (upright) is where the
    // text ends.
    const int width = canvas.textWidth(text);
    if (axis == Axis::Sideways)
        canvas.textOut(x, y - width, text);
    else
        canvas.textOut(x - width, y, text);
    canvas.setFontHeight(height);
}

bool isExpenseColumn(int columnId)
{
    return columnId == dennikid::kPokladnicaVydavok || columnId == dennikid::kBankaVydavok ||
           columnId == dennikid::kPriebeznaVydavok;
}

QString amountText(double amount)
{
    return numfmt::formatFloat(QStringLiteral("0.00"), amount);
}

QString cellText(const TDennikStlpec& value, int columnId, const QString& currency)
{
    // A value without an amount carries its text (the voucher number, the
    // description), or nothing.
    if (!value.platna)
        return value.text;
    const double amount = isExpenseColumn(columnId) ? -value.suma : value.suma;
    if (value.skupina == dennikskupina::kIdentifikacia) {
        // The date is stored as a number in suma, like an amount, and is formatted from it.
        if (columnId == dennikid::kDatum)
            return tdate::format(amount, QStringLiteral("dd.MM.yyyy"));
        return numfmt::floatToStr(amount);
    }
    QString text = amountText(amount);
    if (!currency.isEmpty())
        text += QLatin1Char(' ') + currency;
    return text;
}

QString fitText(const TCanvas& canvas, const QString& text, int width)
{
    if (canvas.textWidth(text) <= width)
        return text;
    const QString dots = QStringLiteral("...");
    QString cut = text;
    // The dots count towards the width. When not even one character fits beside them, the result
    // is empty rather than bare dots.
    while (!cut.isEmpty() && canvas.textWidth(cut + dots) > width)
        cut.chop(1);
    return cut.isEmpty() ? QString() : cut + dots;
}

void figureOut(TCanvas& canvas, Axis axis, int linePos, int along, const QString& text, int width)
{
    const TFontSpec rowFont = canvas.font();
    TFontSpec font = rowFont;
    // A row font of height 75 may shrink to 50; a text still too wide then is cut by fitText.
    const int smallest = std::max(1, rowFont.height * 2 / 3);
    while (font.height > smallest && printfonts::textWidth(font, text) > width)
        --font.height;
    canvas.setFont(font);
    // The smaller cell's top moves towards the baseline by what its ascent
    // lacks: on the sideways page the glyphs' tops face the lines before.
    const int lower = printfonts::metrics(rowFont).ascent() - printfonts::metrics(font).ascent();
    const QString shown = journalpage::fitText(canvas, text, width);
    if (axis == Axis::Sideways)
        canvas.textOut(linePos - lower, along, shown);
    else
        canvas.textOut(along, linePos + lower, shown);
    canvas.setFont(rowFont);
}

// Returns one or two lines, never an empty list, and callers index it by that size. The search
// runs from the last blank backwards, so the first line takes as many words as fit: "Doklad číslo"
// becomes "Doklad" and "číslo" when the whole is too wide but the first word fits.
QStringList headingLines(const TCanvas& canvas, const QString& text, int width)
{
    if (canvas.textWidth(text) <= width)
        return {text};
    // Stopping at 0 keeps the next start position from being negative, which Qt would count from
    // the end of the text.
    for (qsizetype blank = text.lastIndexOf(u' '); blank > 0; blank = text.lastIndexOf(u' ', blank - 1)) {
        const QString first = text.left(blank);
        if (canvas.textWidth(first) <= width)
            return {first, journalpage::fitText(canvas, text.mid(blank + 1), width)};
    }
    // Here even the first word is too wide, so it is cut and the rest still gets its own line.
    const qsizetype blank = text.indexOf(u' ');
    if (blank > 0)
        return {journalpage::fitText(canvas, text.left(blank), width), journalpage::fitText(canvas, text.mid(blank + 1), width)};
    return {journalpage::fitText(canvas, text, width)};
}

} // namespace journalpage
