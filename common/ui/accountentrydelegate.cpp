/*
 * Lays out and paints the entries of a bank-account list, and answers for their height and tool
 * tip. An entry's text is split into its parts, and layOut then chooses fonts, lines and cuts for
 * one rectangle without painting anything. paint draws that layout, helpEvent shows a tool tip
 * when the layout could not keep every text whole, and wholeWidth searches for a width by laying
 * out again and again. Because all three go through layOut, measuring and drawing agree. No layout
 * is kept between calls; it is computed anew from the entry's text and rectangle.
 */
#include "common/ui/accountentrydelegate.h"

#include "common/platform/fonts.h"
#include "common/text/bankamount.h"
#include "common/platform/wincolor.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QToolTip>

#include <algorithm>
#include <vector>

// "Rent#SK12@UZ: 5.00 EUR" gives "Rent", "SK12" and "UZ: 5.00 EUR". The "@" is searched only
// behind the "#", so one inside the label stays in the label. The parts are not trimmed here;
// blanks around the separators survive.
TAccountEntry splitAccountEntry(const QString& text)
{
    TAccountEntry entry;
    QString rest = text;
    const qsizetype hash = text.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        entry.label = text.left(hash);
        rest = text.mid(hash + 1);
    }
    const qsizetype at = rest.indexOf(QLatin1Char('@'));
    entry.value = at < 0 ? rest : rest.left(at);
    entry.detail = at < 0 ? QString() : rest.mid(at + 1);
    return entry;
}

QString shownDetail(const TAccountEntry& entry)
{
    return bankamount::shownWithin(entry.detail);
}

namespace {

// Below this a figure is no longer read at a glance.
constexpr int kLeastPx = 10;

// The fonts a text tries, widest first: the designed one, then its narrow
// cut from the designed size down to the least readable size.
std::vector<QFont> fittingFonts(int px, bool bold)
{
    // For px 12 the list is the designed font at 12, then the narrow one at 12, 11 and 10. For px
    // 8 the lower bound becomes 8 as well, so the narrow font is still added once. The list is
    // therefore never empty, and its length depends on px alone, which layOut relies on.
    std::vector<QFont> list{fonts::font(QStringLiteral("Arial CE"), px, bold)};
    for (int size = px; size >= std::min(px, kLeastPx); --size)
        list.push_back(fonts::font(QStringLiteral("Arial Narrow CE"), size, bold));
    return list;
}

// The first of `list` in which `text` fits `width`; -1 when none does.
int firstFitting(const std::vector<QFont>& list, const QString& text, int width)
{
    // Only the width is tested, so a caller that cares about the height must check it itself.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (QFontMetrics(list[i]).horizontalAdvance(text) <= width)
            return int(i);
    return -1;
}

// The text broken at the blank that leaves its wider line the narrowest;
// one line when it has no blank.
QStringList twoLines(const QString& text, const QFontMetrics& metrics)
{
    QStringList best{text};
    int bestWidth = -1;
    // With letters of equal width, "AA BB CCCC" breaks after "BB": the wider line is then 5
    // characters, against 7 for a break after "AA". Of two equally good breaks the earlier one
    // wins.
    for (qsizetype at = text.indexOf(QLatin1Char(' ')); at >= 0; at = text.indexOf(QLatin1Char(' '), at + 1)) {
        const QString first = text.left(at).trimmed();
        const QString second = text.mid(at + 1).trimmed();
        // A blank at the very start or end would leave one line empty, which is no break at all.
        if (first.isEmpty() || second.isEmpty())
            continue;
        const int width = std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (bestWidth < 0 || width < bestWidth) {
            best = {first, second};
            bestWidth = width;
        }
    }
    return best;
}

// The detail's balances, each whole ("UZ: 12345,67 EUR"), in the bank's
// order; none when the detail is no list of balances (a message).
QStringList balancePieces(const QString& detail)
{
    // The lookbehind accepts a tag only at the start or after white space, so the "UZ: " in "XUZ:
    // " does not begin a balance.
    static const QRegularExpression tag(QStringLiteral("(?<!\\S)[A-Z]{2}: "));
    QList<qsizetype> starts;
    for (QRegularExpressionMatchIterator it = tag.globalMatch(detail); it.hasNext();)
        starts << it.next().capturedStart();
    // Words before the first tag mark the text as a message, which must not be taken apart.
    if (starts.isEmpty() || !detail.left(starts.first()).trimmed().isEmpty())
        return {};
    QStringList pieces;
    for (qsizetype i = 0; i < starts.size(); ++i) {
        // A piece reaches up to the next tag, the last one to the end of the text, so amount and
        // currency stay with their tag.
        const qsizetype end = i + 1 < starts.size() ? starts[i + 1] : detail.size();
        pieces << detail.mid(starts[i], end - starts[i]).trimmed();
    }
    return pieces;
}

// The detail whole, then with the less important balances left out: the
// minimum balance first, then the booked one; the available balance stays.
QStringList detailsByImportance(const QString& detail)
{
    // "UZ: 5 EUR MZ: 1 EUR AB: 9 EUR" gives three versions: the whole text, "UZ: 5 EUR AB: 9 EUR"
    // and "AB: 9 EUR". The removals add up because pieces is carried from one round to the next.
    QStringList versions{detail};
    QStringList pieces = balancePieces(detail);
    for (const QString& tag : {QStringLiteral("MZ:"), QStringLiteral("UZ:")}) {
        const qsizetype before = pieces.size();
        pieces.erase(std::remove_if(pieces.begin(), pieces.end(), [&](const QString& p) { return p.startsWith(tag); }),
                     pieces.end());
        // A round that removed nothing would repeat the version before it, and one that removed
        // everything would offer an empty detail; neither is added. The list always holds at least
        // the whole detail.
        if (pieces.size() < before && !pieces.isEmpty())
            versions << pieces.join(QLatin1Char(' '));
    }
    return versions;
}

// One entry as drawn into its rectangle.
struct EntryLayout {
    QRect labelArea, valueArea, detailArea;
    QFont labelFont, valueFont, detailFont;
    QStringList labelLines;
    QString value, detail;
    // Every text is drawn whole, the detail with all its balances.
    bool whole = true;
};

EntryLayout layOut(const TAccountEntry& entry, const QRect& r)
{
    EntryLayout l;
    const int height = r.height();
    const int quarter = r.width() / 4;
    // An entry 30 high gets a label of 14 pixels and a value of 12, one 22 high gets 11 for both.
    // The floor of 6 keeps the font size positive in a very low entry, as the zero floors below do
    // for the widths.
    const int labelPx = std::max(6, height < 30 ? height / 2 : height / 2 - 1);
    const int valuePx = std::max(6, height >= 30 ? height / 2 - 3 : height / 2);
    const int top = height >= 30 ? 2 : 0;
    l.labelArea = QRect(r.left() + 5, r.top(), std::max(0, quarter - 7), height);
    l.valueArea = QRect(r.left() + quarter + 5, r.top() + top, std::max(0, r.width() - quarter - 7), height / 2);
    l.detailArea = QRect(l.valueArea.left(), r.top() + height / 2, l.valueArea.width(), height - height / 2);

    // The label: one line, or two lines of the entry's height.
    const QString label = entry.label.trimmed();
    const std::vector<QFont> labelFonts = fittingFonts(labelPx, true);
    const int labelWidth = l.labelArea.width();
    bool placed = false;
    for (const QFont& font : labelFonts) {
        const QFontMetrics metrics(font);
        if (metrics.horizontalAdvance(label) <= labelWidth) {
            l.labelFont = font;
            l.labelLines = {label};
            placed = true;
            break;
        }
        // Two lines of this font are higher than the entry, but a smaller font further down the
        // list may still take them. Each font tries one line and then two before the next is
        // looked at, so a larger font on two lines wins over a smaller one on a single line.
        if (2 * metrics.height() > height)
            continue;
        const QStringList lines = twoLines(label, metrics);
        if (lines.size() == 2 && metrics.horizontalAdvance(lines[0]) <= labelWidth
            && metrics.horizontalAdvance(lines[1]) <= labelWidth) {
            l.labelFont = font;
            l.labelLines = lines;
            placed = true;
            break;
        }
    }
    if (!placed) {
        l.whole = false;
        l.labelFont = labelFonts.back();
        const QFontMetrics metrics(l.labelFont);
        // The last resort is the smallest font, with each line cut on its own; the label is broken
        // in two only if the height allows it.
        QStringList lines = 2 * metrics.height() <= height ? twoLines(label, metrics) : QStringList{label};
        for (QString& line : lines)
            line = metrics.elidedText(line, Qt::ElideRight, labelWidth);
        l.labelLines = lines;
    }

    // The value and the detail, at one size: the detail's balances whole
    // for as long as the least size lets them be.
    const std::vector<QFont> valueFonts = fittingFonts(valuePx, true);
    // Built from the same size as valueFonts, so one index means the same step in both lists and
    // last is valid for either.
    const std::vector<QFont> detailFonts = fittingFonts(valuePx, false);
    const int last = int(valueFonts.size()) - 1;
    const int width = l.valueArea.width();
    int valueAt = firstFitting(valueFonts, entry.value, width);
    if (valueAt < 0) {
        l.whole = false;
        valueAt = last;
    }
    const QString detail = shownDetail(entry);
    const QStringList versions = detailsByImportance(detail);
    int detailAt = -1;
    // The versions are the outer loop: a balance is given up only after the fuller text has failed
    // in every font, down to the smallest.
    for (qsizetype v = 0; v < versions.size() && detailAt < 0; ++v) {
        detailAt = firstFitting(detailFonts, versions[v], width);
        if (detailAt >= 0) {
            l.detail = versions[v];
            // Only version 0 holds all balances, so a fit of any later version still counts as not
            // whole.
            l.whole = l.whole && v == 0;
        }
    }
    if (detailAt < 0) {
        l.whole = false;
        detailAt = last;
        l.detail = QFontMetrics(detailFonts[std::size_t(last)]).elidedText(versions.last(), Qt::ElideRight, width);
    }
    // The higher index is the later font of the two. If the value fits at 0 and the detail only at
    // 2, both are drawn at 2.
    const int at = std::max(valueAt, detailAt);
    l.valueFont = valueFonts[std::size_t(at)];
    l.detailFont = detailFonts[std::size_t(at)];
    // elidedText returns a text that fits unchanged, so this cuts only a value that is too wide.
    l.value = QFontMetrics(l.valueFont).elidedText(entry.value, Qt::ElideRight, width);
    return l;
}

} // namespace

TAccountEntryDelegate::TAccountEntryDelegate(QObject* parent, int entryHeight)
    : QStyledItemDelegate(parent), entryHeight_(entryHeight)
{
}

QSize TAccountEntryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    int height = entryHeight_;
    // The height follows the list's viewport; without a view it is taken as 0, which gives the
    // lower entry.
    if (height <= 0) {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        height = adaptiveHeight(view ? view->viewport()->height() : 0);
    }
    return {option.rect.width(), height};
}

int TAccountEntryDelegate::wholeWidth(const QString& text, int height)
{
    const TAccountEntry entry = splitAccountEntry(text);
    // Wider never draws less: the least width is found by halving.
    int narrow = 0;
    int wide = 4096;
    if (!layOut(entry, QRect(0, 0, wide, height)).whole)
        return wide;
    // The entry is whole at wide and is taken as not whole at narrow; each step keeps that and
    // halves the gap, so 4096 takes 12 steps. The loop ends with the two next to each other, and
    // wide is the answer.
    while (wide - narrow > 1) {
        const int middle = (narrow + wide) / 2;
        (layOut(entry, QRect(0, 0, middle, height)).whole ? wide : narrow) = middle;
    }
    return wide;
}

bool TAccountEntryDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                      const QModelIndex& index)
{
    if (event && view && event->type() == QEvent::ToolTip && index.isValid()) {
        const TAccountEntry entry = splitAccountEntry(index.data(Qt::DisplayRole).toString());
        // Uses the rectangle the view passes for the entry, so the tip appears when its drawing
        // had to shorten something. Otherwise the base class decides.
        if (!layOut(entry, option.rect).whole) {
            QToolTip::showText(event->globalPos(),
                               entry.label.trimmed() + QLatin1Char('\n') + entry.value.trimmed() + QLatin1Char('\n')
                                   + shownDetail(entry),
                               view);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void TAccountEntryDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = option.rect;
    const int quarter = r.width() / 4;
    const QRect left(r.left(), r.top(), quarter, r.height());
    const QRect right(r.left() + quarter, r.top(), r.width() - quarter, r.height());
    const QColor darkRed = wincolor::toQColor(130);
    p->save();
    if (option.state & QStyle::State_Selected) {
        p->fillRect(r, wincolor::toQColor(14543359));
        p->setPen(darkRed);
        // A one-pixel pen draws its right and bottom lines one pixel beyond the given size, so the
        // rectangle is made smaller to keep the frame inside the entry.
        p->drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        p->fillRect(r, Qt::white);
        p->fillRect(left, wincolor::toQColor(13750737));
        p->setPen(wincolor::toQColor(15657708));
        p->drawRect(right.adjusted(0, 0, -1, -1));
    }
    const EntryLayout l = layOut(splitAccountEntry(index.data(Qt::DisplayRole).toString()), r);

    p->setPen(Qt::black);
    p->setFont(l.labelFont);
    const int lineHeight = p->fontMetrics().height();
    // Centres the block of lines: two lines of 12 in a height of 30 start 3 pixels down.
    const int linesTop = l.labelArea.top() + (l.labelArea.height() - lineHeight * int(l.labelLines.size())) / 2;
    for (qsizetype i = 0; i < l.labelLines.size(); ++i) {
        const QRect line(l.labelArea.left(), linesTop + int(i) * lineHeight, l.labelArea.width(), lineHeight);
        p->drawText(l.labelLines.size() == 1 ? l.labelArea : line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                    l.labelLines[i]);
    }
    p->setFont(l.valueFont);
    p->drawText(l.valueArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, l.value);
    p->setFont(l.detailFont);
    p->setPen(darkRed);
    p->drawText(l.detailArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, l.detail);
    p->restore();
}
