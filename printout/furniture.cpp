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
#include "printout/printframe.h"

#include <QDateTime>
#include <algorithm>
#include <array>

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

using FooterColumns = std::array<const std::vector<QString>*, 3>;

// The footer's left, centre and right lines of the kind.
FooterColumns columnsOf(int kind, const TFolo& footer)
{
    const bool billing = kind == 2;
    return {billing ? &footer.leftVLines : &footer.leftPLines, billing ? &footer.stredVLines : &footer.stredPLines,
            billing ? &footer.rightVLines : &footer.rightPLines};
}

// Each row of the footer (its lines of one index) laid out across the
// block, the field codes filled in.
std::vector<TFooterRow> footerRows(const FooterColumns& columns, const TFooterValues& values, const TFontSpec& font,
                                   int left, int width, int signature)
{
    size_t longest = 0;
    for (const std::vector<QString>* lines : columns)
        longest = std::max(longest, lines->size());
    std::vector<TFooterRow> rows;
    for (size_t r = 0; r < longest; ++r) {
        std::vector<TFooterCell> cells;
        for (int column = 0; column < 3; ++column) {
            if (r >= columns[size_t(column)]->size())
                continue;
            const TFooterLine line = expandFooterLine((*columns[size_t(column)])[r], values);
            cells.push_back(TFooterCell{column, line.text, line.signatureLine ? signature : 0});
        }
        rows.push_back(layOutFooterRow(cells, font, left, width));
    }
    return rows;
}

int slotsOf(const std::vector<TFooterRow>& rows)
{
    int slots = 0;
    for (const TFooterRow& row : rows)
        slots += row.slots;
    return slots;
}

// The line position of the print stamp: below the footer's lines, one line
// below the first position when there are none.
int stampSlot(int slots) { return std::max(1, slots); }

int cellHeight(const TFontSpec& font)
{
    const QFontMetrics& m = printfonts::metrics(font);
    return m.ascent() + m.descent();
}

} // namespace

TFooterPlace footerPlace(int kind)
{
    // The prescription's footer in its normal text, the billing
    // statement's in its small text, both across the 4300-unit text width.
    if (kind == 2)
        return TFooterPlace{6350, 110, 80, 4300};
    return TFooterPlace{6300, 110, 90, 4300};
}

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
    canvas->setRegular();
    canvas->setBrushClear();

    const int style = kind == 2 ? footer->ciaraV : footer->ciaraP;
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

    const FooterColumns columns = columnsOf(kind, *footer);
    const TFontSpec footerFont = canvas->font();
    TFontSpec font = footerFont;
    int step = pos.lineStep;
    int writingLine = signature;
    std::vector<TFooterRow> rows = footerRows(columns, values, font, pos.left, pos.width, writingLine);
    // A footer taking more lines than the page holds below its top (one the
    // footer editor refuses, brought by a data file) prints smaller, lines
    // and steps alike, rather than off the paper.
    const bool stamped = footer->dateMode > 0;
    const auto lastBottom = [&] {
        const int slots = slotsOf(rows);
        const int last = stamped ? stampSlot(slots) : slots - 1;
        return last < 0 ? y0 : y0 + step * last + cellHeight(font);
    };
    while (pos.bottom > 0 && font.height > 1 && lastBottom() > pos.bottom) {
        font.height = std::min(font.height - 1, font.height * 9 / 10);
        const double scale = double(font.height) / footerFont.height;
        step = std::max(1, int(pos.lineStep * scale));
        writingLine = int(signature * scale);
        rows = footerRows(columns, values, font, pos.left, pos.width, writingLine);
    }

    const int ascent = printfonts::metrics(font).ascent();
    const int lineBelow = cellHeight(font);
    // The line positions taken so far: one a row, more for a row whose
    // lines could not stand side by side.
    int slot = 0;
    for (const TFooterRow& row : rows) {
        for (const TFooterPiece& piece : row.pieces) {
            const int top = y0 + step * (slot + piece.slot);
            // A smaller font stands on the baseline of the footer's own.
            canvas->setFont(piece.font);
            canvas->textOut(piece.x, top + ascent - printfonts::metrics(piece.font).ascent(), piece.text);
            const int lineX = piece.x + canvas->textWidth(piece.text);
            if (piece.signature > 0)
                canvas->line(lineX, top + lineBelow, lineX + piece.signature, top + lineBelow);
        }
        slot += row.slots;
    }

    canvas->setFont(font);
    TInfo stamp;
    stamp.x = pos.left;
    stamp.y = y0 + step * stampSlot(slot);
    PrintVytlacene(stamp, footer, canvas);
    canvas->setFont(footerFont);
}

TFontSpec footerLineFont(const TFontSpec& font, const QString& text, int room)
{
    TFontSpec fitted = font;
    const int smallest = smallestFooterHeight(font);
    while (fitted.height > smallest && printfonts::textWidth(fitted, text) > room)
        --fitted.height;
    return fitted;
}

namespace {

// The field codes filled in as the footer editor's preview fills them.
TFooterValues previewValues(const QString& dateText)
{
    TFooterValues values;
    values.page = 1;
    values.pageCount = 2;
    values.today = dateText;
    values.date = dateText;
    values.ownerName = QStringLiteral("Meno Priezvisko");
    return values;
}

TFontSpec footerFontOf(const TFooterPlace& place) { return TFontSpec{QStringLiteral("Arial CE"), place.fontHeight}; }

} // namespace

bool footerLineFitsPage(int kind, const QString& line, const QString& dateText)
{
    const TFooterLine expanded = expandFooterLine(line, previewValues(dateText));
    const TFooterPlace place = footerPlace(kind);
    const int room = place.width - (expanded.signatureLine ? kSignatureLength : 0);
    return printfonts::textWidth(footerLineFont(footerFontOf(place), expanded.text, room), expanded.text) <= room;
}

TFooterRoom footerRoom(int kind, const TFolo& footer, const QString& dateText)
{
    const TFooterPlace place = footerPlace(kind);
    const TFontSpec font = footerFontOf(place);
    const std::vector<TFooterRow> rows =
        footerRows(columnsOf(kind, footer), previewValues(dateText), font, 0, place.width, kSignatureLength);
    TFooterRoom room;
    room.lines = slotsOf(rows);
    // The positions below the footer's top on an A4 sheet, its last one
    // kept for the stamp, whose mode the print dialog chooses later.
    const int first = place.top + kFooterGap;
    const int bottom = printframe::a4PrintableSize(600, 600).height();
    const int positions = (bottom - first - cellHeight(font)) / place.lineStep + 1;
    room.room = std::max(0, positions - 1);
    return room;
}
