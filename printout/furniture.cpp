#include "printout/furniture.h"

#include "common/model/najomnik.h"
#include "common/model/typx.h"
#include "common/time/clock.h"
#include "common/time/tdatetime.h"
#include "folo/tfolo.h"
#include "oplex/oplex.h"
#include "printout/canvas.h"
#include "printout/fontmetrics.h"
#include "printout/footerline.h"
#include "printout/footerrows.h"

#include <QDateTime>
#include <algorithm>

namespace {

// Address block, in 1/600 inch, all converted with the vertical factor.
constexpr int kBlockWidth = 4300;
constexpr int kHeadingHeight = 170;
constexpr int kMinHeadingHeight = 80;
constexpr int kBarThickness = 10;
constexpr int kAddressOffset = 150;
constexpr int kAddressStep = 95;
constexpr int kMaxFitSteps = 1000;

// Footer: the first line below the separator, and the writing line.
constexpr int kFooterGap = 20;
constexpr int kSignatureLength = 750;

int units(double value, float factor) { return int(value * factor); }

// The footers' fonts and width at 600 dots per inch, as the documents
// print them: the prescription's in its normal text, the billing
// statement's in its small text, both across the 4300-unit text width.
constexpr int kPrescriptionFooterFont = 90;
constexpr int kBillingFooterFont = 80;
constexpr int kFooterWidth = 4300;

} // namespace

int32_t PrintAdresa(int measure, const TInfo& info, TCanvas* canvas, const TYpx& ypx)
{
    const bool draw = measure == 0 && canvas;
    const float sy = info.scaleY;
    const int x = info.x;
    const int w = units(kBlockWidth, sy);
    const int h = units(kHeadingHeight, sy);

    if (draw) {
        canvas->setBrushClear();
        canvas->setPen(TPenSpec{});
        canvas->setFontFace(QStringLiteral("Arial CE"));
        canvas->setBold(true);
        canvas->setFontHeight(h);
        // A name wider than the block is shrunk until it fits; one that
        // cannot fit above the smallest height is drawn at full height.
        const int minHeight = units(kMinHeadingHeight, sy);
        int height = h;
        for (int step = 0; canvas->textWidth(ypx.nazov) > w; ++step) {
            if (height <= minHeight || step >= kMaxFitSteps) {
                height = h;
                break;
            }
            canvas->setFontHeight(--height);
        }
        canvas->setFontHeight(height);
        canvas->textOut(x, info.y + h - height, ypx.nazov);
        canvas->setFontHeight(h);
        canvas->fillRect(x, info.y + h + 5, x + w, info.y + h + 5 + units(kBarThickness, sy), Qt::black);
    }

    int y = info.y + units(kAddressOffset, sy) + units(60, sy);
    if (draw) {
        canvas->setFontHeight(units(kMinHeadingHeight, sy));
        canvas->setBold(true);
    }

    QString first;
    QString second;
    const int index = ypx.getAdresaIndex(ypx.adresaId);
    if (index >= 0 && index < int(ypx.adresy.size())) {
        const TAdresa& a = ypx.adresy[size_t(index)];
        first = associationName(ypx) + QStringLiteral(", ") + a.ulica + QStringLiteral(", ") + PscToText(a.psc)
                + QLatin1Char(' ') + a.mesto;
        second = a.ine;
    }
    if (second.isEmpty()) {
        if (draw)
            canvas->textOutRight(x + w, y, first);
        return y;
    }
    // The longer line above; on equal length the other data.
    const bool otherFirst = second.size() >= first.size();
    const QString& upper = otherFirst ? second : first;
    const QString& lower = otherFirst ? first : second;
    if (draw)
        canvas->textOutRight(x + w, y, upper);
    y += units(kAddressStep, sy);
    if (draw)
        canvas->textOutRight(x + w, y, lower);
    return y;
}

const TAdresa* ownerAddress(const Najomnik& owner, const TYpx& ypx, int kind)
{
    int index = -1;
    if (owner.adresaId != -1)
        index = ypx.getAdresaIndex(owner.adresaId);
    else {
        index = ypx.getDefAdresaIndex(kind);
        if (index < 0)
            index = ypx.getDefAdresaIndex(2);
    }
    if (index < 0 || index >= int(ypx.adresy.size()))
        return nullptr;
    return &ypx.adresy[size_t(index)];
}

QString stampText(int dateMode, const QDateTime& moment)
{
    if (dateMode <= 0)
        return QString();
    QString format;
    if (dateMode == 1)
        format = QStringLiteral("dd.MM.yyyy");
    else if (dateMode == 2)
        format = QStringLiteral("hh:mm");
    else
        format = QStringLiteral("dd.MM.yyyy - hh:mm");
    return QStringLiteral("Vytlačené: ") + moment.toString(format);
}

void PrintVytlacene(const TInfo& info, const TFolo* footer, TCanvas* canvas)
{
    if (!canvas || !footer || footer->dateMode <= 0)
        return;
    canvas->textOut(info.x, info.y, stampText(footer->dateMode, ypxclock::now()));
}

void PrintPata(int kind, const Najomnik& owner, const TPos& pos, const TInfo& info, const TFolo* footer,
               TCanvas* canvas)
{
    if (!canvas || !footer)
        return;
    const bool billing = kind == 2;
    canvas->setRegular();
    canvas->setBrushClear();

    const int style = billing ? footer->ciaraV : footer->ciaraP;
    if (style > 0) {
        canvas->setPen(TPenSpec{Qt::black, std::clamp(style, 1, 3)});
        canvas->line(pos.left, pos.top, pos.left + pos.width, pos.top);
    }
    canvas->setPen(TPenSpec{Qt::black, 1});
    const int y0 = pos.top + int(kFooterGap * info.scaleY);
    const int signature = int(kSignatureLength * info.scaleX);

    TFooterValues values;
    values.page = info.page;
    values.pageCount = info.pageCount;
    values.today = tdate::format(ypxclock::today());
    values.date = info.date == -1.0 ? QString() : tdate::format(info.date);
    values.ownerName = owner.meno + QLatin1Char(' ') + owner.priezvisko;

    const std::vector<QString>* columns[3] = {
        billing ? &footer->leftVLines : &footer->leftPLines,
        billing ? &footer->stredVLines : &footer->stredPLines,
        billing ? &footer->rightVLines : &footer->rightPLines,
    };
    const TFontSpec footerFont = canvas->font();
    const int ascent = printfonts::metrics(footerFont).ascent();
    const int cellHeight = canvas->textHeight();
    size_t longest = 0;
    for (const std::vector<QString>* lines : columns)
        longest = std::max(longest, lines->size());
    // The line positions taken so far: one a row, more for a row whose
    // lines could not stand side by side.
    int slot = 0;
    for (size_t r = 0; r < longest; ++r) {
        std::vector<TFooterCell> cells;
        for (int column = 0; column < 3; ++column) {
            if (r >= columns[column]->size())
                continue;
            const TFooterLine line = expandFooterLine((*columns[column])[r], values);
            cells.push_back(TFooterCell{column, line.text, line.signatureLine ? signature : 0});
        }
        const TFooterRow row = layOutFooterRow(cells, footerFont, pos.left, pos.width);
        for (const TFooterPiece& piece : row.pieces) {
            const int top = y0 + pos.lineStep * (slot + piece.slot);
            // A smaller font stands on the baseline of the footer's own.
            canvas->setFont(piece.font);
            canvas->textOut(piece.x, top + ascent - printfonts::metrics(piece.font).ascent(), piece.text);
            const int lineX = piece.x + canvas->textWidth(piece.text);
            canvas->setFont(footerFont);
            if (piece.signature > 0)
                canvas->line(lineX, top + cellHeight, lineX + piece.signature, top + cellHeight);
        }
        slot += row.slots;
    }

    TInfo stamp;
    stamp.x = pos.left;
    stamp.y = y0 + pos.lineStep * std::max(1, slot);
    PrintVytlacene(stamp, footer, canvas);
}

TFontSpec footerLineFont(const TFontSpec& font, const QString& text, int room)
{
    TFontSpec fitted = font;
    const int smallest = smallestFooterHeight(font);
    while (fitted.height > smallest && printfonts::textWidth(fitted, text) > room)
        --fitted.height;
    return fitted;
}

bool footerLineFitsPage(int kind, const QString& line, const QString& dateText)
{
    TFooterValues values;
    values.page = 1;
    values.pageCount = 2;
    values.today = dateText;
    values.date = dateText;
    values.ownerName = QStringLiteral("Meno Priezvisko");
    const TFooterLine expanded = expandFooterLine(line, values);
    const TFontSpec font{QStringLiteral("Arial CE"), kind == 2 ? kBillingFooterFont : kPrescriptionFooterFont};
    const int room = kFooterWidth - (expanded.signatureLine ? kSignatureLength : 0);
    return printfonts::textWidth(footerLineFont(font, expanded.text, room), expanded.text) <= room;
}
