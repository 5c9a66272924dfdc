/*
 * Paints menu items, buttons, list lines and frames in one common look, splits a text over two
 * lines and runs a busy sign of three shapes. The Draw methods save the painter and restore it, so
 * a caller's font and pen survive them; both menu methods share drawMenuCaption(). The busy sign
 * is the only part that keeps state: StartBusy() starts a timer, StepBusy() must be called
 * repeatedly from the running work to light the next shape, and StopBusy() resets everything.
 */
#include "common/ui/ownerdraw.h"

#include "common/ui/drawprims.h"
#include "common/ui/shape.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QTimer>

using namespace drawprims;

namespace {

constexpr int kIconStrip = 25;
constexpr int kDarkRed = 130;
constexpr int kLightRed = 193;
constexpr int kHighlight = 14543359;
constexpr int kItemFrame = 15657708;
constexpr int kMenuBack = 16773874;
constexpr int kStrip = 13750737;

bool isDefaultItem(const QAction* item)
{
    // An action whose parent is not a QMenu, or that has no parent, is never the default item.
    const auto* menu = qobject_cast<const QMenu*>(item->parent());
    return menu && menu->defaultAction() == item;
}

int imageIndexOf(const QAction* item)
{
    const QVariant v = item->property(kImageIndexProperty);
    // Without the property the index is -1, which drawImage() skips.
    return v.isValid() ? v.toInt() : -1;
}

void drawImage(QPainter* p, const TImageList* list, int index, int x, int y, bool enabled)
{
    // A missing list or an index outside it draws nothing, so callers pass the index on unchecked.
    if (!list || index < 0 || index >= int(list->size()))
        return;
    const QPixmap& pm = (*list)[std::size_t(index)];
    if (enabled) {
        p->drawPixmap(x, y, pm);
        return;
    }
    p->save();
    p->setOpacity(0.4);
    p->drawPixmap(x, y, pm);
    p->restore();
}

// Caption, separator and accelerator mark, shared by menu and menu-bar items.
// textX is where the caption starts; markX the left of the text before "&".
void drawMenuCaption(QPainter* p, const QAction* item, const QRect& r, int lineLeft, int textX)
{
    QFont font = p->font();
    // The weight is set before anything is measured, since the place of the accelerator mark
    // depends on the width of the text before it.
    font.setBold(isDefaultItem(item));
    p->setFont(font);
    p->setPen(item->isEnabled() ? QColor(Qt::black) : winColor(12632256));

    const QString caption = item->isSeparator() ? QStringLiteral("-") : item->text();
    if (caption == QLatin1String("-")) {
        const int y = r.top() + r.height() / 2;
        p->setPen(winColor(1052688));
        // The line ends at two thirds of the item's right edge: with the edge at 300 it stops at
        // 200.
        p->drawLine(lineLeft, y, (r.right() + 1) * 2 / 3, y);
        return;
    }
    QString shown = caption;
    const int amp = caption.indexOf(QLatin1Char('&'));
    if (amp >= 0) {
        // For "Sa&ve" the width of "Sa" places the "_" under the "v", one pixel lower than the
        // caption, which is then drawn as "Save".
        const int before = p->fontMetrics().horizontalAdvance(caption.left(amp));
        textOut(p, textX + before, r.top() + 4, QStringLiteral("_"));
        shown.remove(amp, 1);
    }
    textOut(p, textX, r.top() + 3, shown);
}

} // namespace

TOwnerDraw::TOwnerDraw(QObject* parent) : QObject(parent) {}

TOwnerDraw::~TOwnerDraw() = default;

void TOwnerDraw::DrawMenuItem(const TMenuDrawInfo& info)
{
    QPainter* p = info.canvas;
    const QRect& r = info.rect;
    const int L = r.left();
    const int top = r.top();
    // QRect::bottom() is the last row inside the rectangle; the LTRB helpers are given the edge
    // one past it.
    const int bottom = r.bottom() + 1;
    p->save();

    if (info.prechod) {
        int colour = kStrip;
        for (int x = kIconStrip; x >= 0; --x) {
            // 263172 takes 4 from each of the three colour bytes. They start at 209, so the 26
            // columns run from 205 at x 25 down to 105 at x 0, and no byte borrows from the next.
            colour -= 263172;
            p->setPen(winColor(colour));
            p->drawLine(x, top, x, bottom - 1);
        }
    } else {
        rectangleLTRB(p, 0, top, kIconStrip, bottom, winColor(kStrip), winColor(kStrip));
    }

    // Painted after the strip, because the selected rectangle starts at L and is meant to lie over
    // it, while the plain background begins to the right of it.
    if (info.selected)
        rectangleLTRB(p, L, top, r.right() + 1, bottom, winColor(kDarkRed), winColor(kHighlight));
    else
        fillLTRB(p, L + kIconStrip, top, r.right() + 1, bottom, winColor(kMenuBack));

    const QAction* item = info.item;
    if (info.enabledImages) {
        // A checked item shows image 0 instead of its own picture. A disabled one takes its
        // picture from the disabled list, or, when there is none, the enabled picture drawn faint.
        if (item->isChecked())
            drawImage(p, info.enabledImages, 0, L + 2, top + 2, item->isEnabled());
        else if (item->isEnabled() || !info.disabledImages)
            drawImage(p, info.enabledImages, imageIndexOf(item), L + 4, top + 2, item->isEnabled());
        else
            drawImage(p, info.disabledImages, imageIndexOf(item), L + 4, top + 2, true);
    }

    p->setFont(arialCeFont(p->font()));
    drawMenuCaption(p, item, r, L, L + kIconStrip + 5);

    // The keys as the program names them in every menu ("Ctrl+Ins", "Del"),
    // the short names printed on the keys: the desktop's catalogue would
    // spell them out in English ("Ctrl+Insert", "Delete").
    const QString shortcut = item->shortcut().toString(QKeySequence::PortableText);
    if (!item->isSeparator() && !shortcut.isEmpty()) {
        // Measured with the font drawMenuCaption() left on the painter, so the bold keys of a
        // default item still end 8 pixels before the right edge.
        const int w = p->fontMetrics().horizontalAdvance(shortcut);
        textOut(p, r.right() + 1 - w - 8, top + 3, shortcut);
    }
    p->restore();
}

void TOwnerDraw::DrawMenuBarItem(const TMenuDrawInfo& info)
{
    QPainter* p = info.canvas;
    const QRect& r = info.rect;
    p->save();
    if (info.selected)
        rectangleLTRB(p, r.left(), r.top(), r.right() + 1, r.bottom() + 1, winColor(kDarkRed),
                      QColor(Qt::white));
    else
        fillLTRB(p, r.left(), r.top(), r.right() + 1, r.bottom() + 1, winColor(kMenuBack));
    p->setFont(arialCeFont(p->font()));
    drawMenuCaption(p, info.item, r, r.left(), r.left() + 5);
    p->restore();
}

void TOwnerDraw::DrawGroupButton(int, QPainter* p, const TGroupButtonInfo& info)
{
    if (!info.rect)
        return;
    QRect& rect = *info.rect;
    // info.rect points to the caller's rectangle, which is itself made one pixel smaller on each
    // side; a second call with the same rectangle shrinks it again.
    rect.adjust(1, 1, -1, -1);
    p->save();
    int brush = 14736093;
    int pen = 12500670;
    if (info.state == TButtonDrawState::Hot) {
        brush = 16252413;
        pen = kDarkRed;
    } else if (info.state == TButtonDrawState::Selected) {
        brush = kHighlight;
        pen = kDarkRed;
    }
    rectangleLTRB(p, rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1, winColor(pen),
                  winColor(brush));

    QFont font = arialCeFont(p->font());
    int imageOffset = 0;
    if (info.images) {
        // Centred for a picture 16 pixels high, then one pixel lower: in a height of 22 it starts
        // 4 below the top.
        drawImage(p, info.images, info.imageIndex, rect.left() + 3,
                  rect.top() + (rect.height() - 16) / 2 + 1, true);
        imageOffset = 18;
    }
    int textOffset = 0;
    if (info.fontHeight != 0) {
        font.setPixelSize(std::abs(info.fontHeight));
        // Centres the text by its pixel height: a height of 20 with a font of 12 gives 4. Without
        // a given font height the two branches below choose size and offset by the button's
        // height.
        textOffset = (rect.height() - info.fontHeight) / 2;
    } else if (rect.height() > 19) {
        font.setPixelSize(12);
        textOffset = 5;
    } else {
        font.setPixelSize(10);
        textOffset = 3;
    }
    p->setFont(font);
    textOut(p, rect.left() + imageOffset + 5, rect.top() + textOffset, info.caption);
    p->restore();
}

void TOwnerDraw::DrawListItem(QPainter* p, int index, const QRect& r, bool selected,
                              const QStringList& items, int fontHeight, bool bold)
{
    p->save();
    const int left = r.left(), top = r.top(), right = r.right() + 1, bottom = r.bottom() + 1;
    if (selected) {
        fillLTRB(p, left, top, right, bottom, winColor(kHighlight));
        // Both frames stop one row above the bottom, so the last row keeps the fill colour. The
        // dark-red frame starts one pixel further right and leaves the left edge of the first one
        // visible.
        frameLTRB(p, left, top, right, bottom - 1, winColor(kItemFrame));
        rectangleLTRB(p, left + 1, top, right, bottom - 1, winColor(kDarkRed), winColor(kHighlight));
    } else {
        fillLTRB(p, left, top, right, bottom, winColor(16119285));
        frameLTRB(p, left, top, right, bottom - 1, winColor(kItemFrame));
    }
    QFont font = arialCeFont(p->font());
    font.setBold(bold);
    int offset = 2;
    if (fontHeight != 0) {
        font.setPixelSize(std::abs(fontHeight));
        offset = (r.height() - fontHeight) / 2;
    } else {
        font.setPixelSize(12);
    }
    p->setFont(font);
    p->setPen(Qt::black);
    // An index outside the list still paints the line, only without text.
    if (index >= 0 && index < items.size())
        textOut(p, left + 4, top + offset, items.at(index));
    p->restore();
}

QPoint TOwnerDraw::WriteTextOrigin(const QRect& r, int textWidth, int textHeight, int alignment)
{
    const int W = r.width();
    const int H = r.height();
    // For a width of 100 and a text of 40 the text starts 0, 60 or 30 pixels from the left. A text
    // wider than the rectangle starts left of it in cases 1 and 2. Other values give the top left
    // corner, without centring the height.
    switch (alignment) {
    case 0:
        return {r.left(), r.top() + (H - textHeight) / 2};
    case 1:
        return {r.left() + W - textWidth, r.top() + (H - textHeight) / 2};
    case 2:
        return {r.left() + (W - textWidth) / 2, r.top() + (H - textHeight) / 2};
    default:
        return r.topLeft();
    }
}

void TOwnerDraw::WriteText(QPainter* p, const QString& text, QRect r, int alignment)
{
    // The painter's present font is used for both measuring and drawing, so the caller sets it
    // beforehand.
    const QFontMetrics fm = p->fontMetrics();
    const QPoint at = WriteTextOrigin(r, fm.horizontalAdvance(text), fm.height(), alignment);
    textOut(p, at.x(), at.y(), text);
}

void TOwnerDraw::DrawFrame(QPainter* p, int width, int height)
{
    p->save();
    p->setBrush(Qt::NoBrush);
    p->setPen(QPen(winColor(10197915), 1, Qt::SolidLine));
    // A one-pixel outline covers one pixel more than the size given to drawRect, hence width - 1.
    // The second outline lies just inside the first, and together they make a frame two pixels
    // thick.
    p->drawRect(0, 0, width - 1, height - 1);
    p->drawRect(1, 1, width - 3, height - 3);
    p->restore();
}

TRetText TOwnerDraw::SplitTextTwoLines(const QString& text, int width, QPainter* canvas)
{
    const QFontMetrics fm = canvas->fontMetrics();
    return SplitTextTwoLines(text, width, [&fm](const QString& s) { return fm.horizontalAdvance(s); });
}

TRetText TOwnerDraw::SplitTextTwoLines(const QString& text, int width,
                                       const std::function<int(const QString&)>& textWidth)
{
    TRetText result;
    QString word;
    bool secondLineStarted = false;
    bool cut = false;

    // Places the collected word on the first line while that has room, otherwise on the second.
    // The word carries its trailing space, which counts towards the width.
    auto placeWord = [&]() {
        if (word.isEmpty())
            return;
        if (cut)
            return;  // the second line has ended with "..."
        // Once a word has gone to the second line the first is closed; otherwise a later short
        // word could slip back onto it and change the order of the text.
        if (!secondLineStarted && textWidth(result.text1 + word) <= width) {
            result.text1 += word;
            word.clear();
            return;
        }
        if (textWidth(result.text2 + word) <= width) {
            result.text2 += word;
            secondLineStarted = true;
            word.clear();
            return;
        }
        // The word fits neither line: the second line takes what fits of it
        // and ends with "...".
        for (int i = 0; i + 1 < word.size(); ++i) {
            if (textWidth(result.text2 + word.at(i)) <= width)
                result.text2 += word.at(i);
        }
        const QString dots = QStringLiteral("...");
        // With 10 pixels a character and a width of 50, "ab cd efgh" has "ab " on the first line
        // and "cd ef" on the second by now. The dots would make that 80, so it is shortened until
        // the sum is below 50, which leaves "c...". If not even the dots fit, they stand alone.
        if (textWidth(result.text2 + dots) > width) {
            while (!result.text2.isEmpty() && textWidth(result.text2 + dots) >= width)
                result.text2.chop(1);
        }
        result.text2 += dots;
        secondLineStarted = true;
        cut = true;
        word.clear();
    };

    for (const QChar c : text) {
        word += c;
        if (c == QLatin1Char(' '))
            placeWord();
    }
    // The last word has no space after it to trigger the call in the loop.
    placeWord();

    if (result.text1.endsWith(QLatin1Char(' ')))
        result.text1.chop(1);
    if (result.text2.endsWith(QLatin1Char(' ')))
        result.text2.chop(1);
    return result;
}

void TOwnerDraw::StartBusy()
{
    // The timer is created once; a further StartBusy() only restarts its interval.
    if (!casovac_) {
        casovac_ = new QTimer(this);
        connect(casovac_, &QTimer::timeout, this, &TOwnerDraw::BusyTimer); // not a derived figure: a busy sign
    }
    casovac_->setInterval(250);
    casovac_->start();
}

void TOwnerDraw::BusyTimer()
{
    // The step moves on only after StepBusy() has painted the present one, so ticks that pass
    // while the work is slow skip no shape.
    if (vykreslene_) {
        ++krok_;
        vykreslene_ = false;
    }
}

namespace {
void paintShape(TShape* shape, int colour)
{
    if (!shape)
        return;
    shape->setBrushColor(winColor(colour));
    shape->setPenColor(winColor(colour));
}
} // namespace

void TOwnerDraw::StepBusy(TShape* first, TShape* second, TShape* third)
{
    // Until the next tick clears the flag, further calls paint nothing and only process events.
    if (!vykreslene_) {
        paintShape(first, kDarkRed);
        paintShape(second, kDarkRed);
        paintShape(third, kDarkRed);
        switch (krok_) {
        case 0:
            paintShape(first, kLightRed);
            vykreslene_ = true;
            break;
        case 1:
            paintShape(second, kLightRed);
            vykreslene_ = true;
            break;
        case 2:
            paintShape(third, kLightRed);
            vykreslene_ = true;
            // The next tick raises -1 to 0, so the first shape follows the third.
            krok_ = -1;
            break;
        default:
            break;
        }
    }
    // The timer can tick only while events are processed, and the calling work does not return to
    // the event loop. Other handlers may run here too, so the caller must be ready for that.
    QCoreApplication::processEvents();
}

void TOwnerDraw::StopBusy(TShape* first, TShape* second, TShape* third)
{
    krok_ = 0;
    paintShape(first, kDarkRed);
    paintShape(second, kDarkRed);
    paintShape(third, kDarkRed);
    QCoreApplication::processEvents();
    // Deleting null does nothing, so StopBusy() may be called without a StartBusy() before it.
    delete casovac_;
    casovac_ = nullptr;
    // Reset again, because a tick handled by processEvents() above may have raised the step while
    // the timer still lived.
    krok_ = 0;
    vykreslene_ = false;
}
