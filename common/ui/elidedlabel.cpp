/*
 * Draws a label's text cut to the room it has. shownText() does the cutting, paintEvent() draws
 * its result, and event() asks isElided(), which compares that result with text(), whether a tool
 * tip is due. Nothing is cached: shownText() measures anew with the label's present font and
 * width.
 */
#include "common/ui/elidedlabel.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

QSize TElidedLabel::minimumSizeHint() const
{
    QSize size = QLabel::minimumSizeHint();
    const int least = fontMetrics().horizontalAdvance(QString(kLeastChars, QLatin1Char('M')))
                      + contentsMargins().left() + contentsMargins().right() + 2 * margin();
    // The smaller width wins: a text narrower than six M's keeps its own hint, a longer one asks
    // for six M's plus margins.
    size.setWidth(std::min(size.width(), least));
    return size;
}

QString TElidedLabel::shownText() const
{
    const int width = contentsRect().width() - 2 * margin();
    const QFontMetrics metrics = fontMetrics();
    // Each line of a text of several lines is shortened on its own.
    QStringList lines = text().split(QLatin1Char('\n'));
    for (QString& line : lines) {
        // The "\r" of a "\r\n" text is set aside while measuring and put back after, so a text
        // that fits comes out equal to text() and isElided() is false.
        const bool cr = line.endsWith(QLatin1Char('\r'));
        if (cr)
            line.chop(1);
        line = metrics.elidedText(line, Qt::ElideRight, std::max(width, 0));
        if (cr)
            line += QLatin1Char('\r');
    }
    return lines.join(QLatin1Char('\n'));
}

void TElidedLabel::paintEvent(QPaintEvent* event)
{
    if (textFormat() == Qt::RichText || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    QString shown = shownText();
    shown.remove(QLatin1Char('\r'));
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

bool TElidedLabel::event(QEvent* event)
{
    // The whole text as the tool tip, only while the label cannot show it;
    // a tool tip set by the window wins.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (isElided())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}
