/*
 * Holds the colours, the cell painting and the display texts shared by the meter grids and lists.
 * The paint functions work on the caller's painter: the frame functions save and restore its pen,
 * and paintBackground only fills. The text functions give what is drawn, not what is stored.
 */
#include "ypx/meters/meterlook.h"

#include "common/text/numfmt.h"

#include <QPainter>
#include <QStyleOptionViewItem>

namespace meterlook {

QColor highlight() { return QColor(255, 233, 221); }
QColor darkRed() { return QColor(130, 0, 0); }
QColor cell() { return QColor(253, 253, 247); }
QColor bottomLine() { return QColor(236, 234, 238); }
QColor grey() { return QColor(209, 209, 209); }
QColor warning() { return QColor(253, 200, 187); }
QColor refused() { return QColor(255, 170, 170); }
QColor boxGrey() { return QColor(245, 245, 245); }

bool isSelected(const QStyleOptionViewItem& option) { return option.state & QStyle::State_Selected; }

void paintBackground(QPainter* p, const QRect& rect, bool selected, bool refusedCell)
{
    // Refused comes before selected, so a selected refused cell stays light red and shows its
    // selection by the frame alone.
    p->fillRect(rect, refusedCell ? refused() : selected ? highlight() : cell());
    if (!selected)
        p->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomLine());
}

void paintSelectionFrame(QPainter* p, const QRect& rect)
{
    p->save();
    p->setPen(darkRed());
    p->setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
    // height; the -1 keeps it inside the cell.
    p->drawRect(rect.adjusted(0, 0, -1, -1));
    p->restore();
}

void paintRowSelection(QPainter* p, const QRect& rect, bool firstCell, bool lastCell)
{
    p->save();
    p->setPen(darkRed());
    p->drawLine(rect.topLeft(), rect.topRight());
    p->drawLine(rect.bottomLeft(), rect.bottomRight());
    if (firstCell)
        p->drawLine(rect.topLeft(), rect.bottomLeft());
    if (lastCell)
        p->drawLine(rect.topRight(), rect.bottomRight());
    p->restore();
}

QString stateText(const QString& text, bool* negative)
{
    // Reset before the early returns, so empty and non-numeric texts report false.
    if (negative)
        *negative = false;
    if (text.trimmed().isEmpty())
        return QStringLiteral("-");
    // outside the reader: drawn only; storing reads the cell through the reader
    const auto value = numfmt::parse(text);
    if (!value)
        return text;
    QString shown = numfmt::formatFloat(QStringLiteral("##0.0000"), *value);
    // The sign is taken from the parsed value, not the rounded text, so -0.00001 is still flagged.
    if (*value < 0.0) {
        shown += QStringLiteral(" !!!");
        if (negative)
            *negative = true;
    }
    return shown;
}

QString kindWord(const QString& code)
{
    // Blanks around the code do not matter, but the rest must match exactly: " 2 " is found, "02"
    // is not.
    const QString c = code.trimmed();
    if (c == QLatin1String("1"))
        return QStringLiteral("Výmena::S");
    if (c == QLatin1String("2"))
        return QStringLiteral("Odpis stavu");
    if (c == QLatin1String("3"))
        return QStringLiteral("Výmena::K");
    return QString();
}

} // namespace meterlook
