#include "printout/footerrows.h"

#include "printout/fontmetrics.h"

#include <QStringList>
#include <algorithm>

namespace {

int widthOf(const TFontSpec& font, const TFooterCell& cell)
{
    return printfonts::textWidth(font, cell.text) + cell.signature;
}

// The x where a text of width w (its writing line included) stands in its
// column: the left edge, centred, or ending at the right edge.
int columnX(int column, int w, int left, int width)
{
    if (column == 1)
        return left + width / 2 - w / 2;
    if (column == 2)
        return left + width - w;
    return left;
}

// The x of each of the n cells standing side by side in one line position
// in the font, all within the width and neighbours a font's height apart at
// least: a blank's width would let the end of one line (an account number)
// read on into the next one (a page number).
std::vector<int> placeTogether(const TFooterCell* cells, size_t n, const TFontSpec& font, int left, int width)
{
    const int right = left + width;
    const int gap = font.height;
    std::vector<int> w(n);
    std::vector<int> x(n);
    for (size_t i = 0; i < n; ++i) {
        w[i] = widthOf(font, cells[i]);
        x[i] = columnX(cells[i].column, w[i], left, width);
    }
    const auto clear = [&] {
        for (size_t i = 0; i < n; ++i) {
            if (x[i] < left || x[i] + w[i] > right)
                return false;
            if (i > 0 && x[i - 1] + w[i - 1] + gap > x[i])
                return false;
        }
        return true;
    };
    if (clear())
        return x;
    // The centre line steps aside, as little as it must, between the
    // lines at the edges.
    for (size_t i = 0; i < n; ++i) {
        if (cells[i].column != 1)
            continue;
        const int lo = i > 0 ? x[i - 1] + w[i - 1] + gap : left;
        const int hi = (i + 1 < n ? x[i + 1] - gap : right) - w[i];
        if (lo <= hi)
            x[i] = std::clamp(x[i], lo, hi);
    }
    if (clear())
        return x;
    return {};
}

// The largest font, from the footer's own down to two thirds of it, in
// which the cells stand together; false when even two thirds is too big.
bool fitTogether(const TFooterCell* cells, size_t n, const TFontSpec& font, int left, int width, TFontSpec& fitted,
                 std::vector<int>& x)
{
    const int smallest = smallestFooterHeight(font);
    fitted = font;
    for (;;) {
        x = placeTogether(cells, n, fitted, left, width);
        if (!x.empty())
            return true;
        if (fitted.height <= smallest)
            return false;
        --fitted.height;
    }
}

// The longest start of the text that fits the room, one character at least.
int fittingPrefix(const TFontSpec& font, const QString& text, int room)
{
    int k = 1;
    while (k < text.size() && printfonts::textWidth(font, text.left(k + 1)) <= room)
        ++k;
    return k;
}

// The text broken between words into pieces no wider than the room; a word
// wider than the room on its own is broken between its characters.
QStringList breakText(const QString& text, const TFontSpec& font, int room)
{
    QStringList pieces;
    QString current;
    bool started = false;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        const QString candidate = started ? current + QLatin1Char(' ') + word : word;
        if (printfonts::textWidth(font, candidate) <= room) {
            current = candidate;
            started = true;
            continue;
        }
        if (started)
            pieces.push_back(current);
        current = word;
        while (current.size() > 1 && printfonts::textWidth(font, current) > room) {
            const int k = fittingPrefix(font, current, room);
            pieces.push_back(current.left(k));
            current = current.mid(k);
        }
        started = true;
    }
    pieces.push_back(current);
    return pieces;
}

} // namespace

int smallestFooterHeight(const TFontSpec& font) { return std::max(1, font.height * 2 / 3); }

TFooterRow layOutFooterRow(const std::vector<TFooterCell>& all, const TFontSpec& font, int left, int width)
{
    std::vector<TFooterCell> cells;
    for (const TFooterCell& cell : all)
        if (!cell.text.isEmpty() || cell.signature > 0)
            cells.push_back(cell);

    TFooterRow row;
    row.slots = 0;
    size_t i = 0;
    while (i < cells.size()) {
        // As many of the next lines as stand together in one line position.
        TFontSpec fitted;
        std::vector<int> x;
        size_t end = cells.size();
        while (end > i && !fitTogether(&cells[i], end - i, font, left, width, fitted, x))
            --end;
        if (end > i) {
            for (size_t k = i; k < end; ++k)
                row.pieces.push_back(
                    TFooterPiece{cells[k].column, cells[k].text, fitted, x[k - i], row.slots, cells[k].signature});
            ++row.slots;
            i = end;
            continue;
        }
        // Too wide for the page even in two thirds: the line goes on in the
        // line positions below, each piece where its column puts it, the
        // writing line after the last piece.
        const TFooterCell& cell = cells[i];
        TFontSpec small = font;
        small.height = smallestFooterHeight(font);
        const QStringList pieces = breakText(cell.text, small, width - cell.signature);
        for (int p = 0; p < pieces.size(); ++p) {
            const int signature = p + 1 == pieces.size() ? cell.signature : 0;
            const int w = printfonts::textWidth(small, pieces[p]) + signature;
            row.pieces.push_back(TFooterPiece{cell.column, pieces[p], small,
                                              std::max(left, columnX(cell.column, w, left, width)), row.slots,
                                              signature});
            ++row.slots;
        }
        ++i;
    }
    row.slots = std::max(row.slots, 1);
    return row;
}
