/*
 * Turns plain labels into clickable controls and sets widgets' colours and fonts. Both classes
 * emit clicked from the mouse release and change their look on enter and leave. The link rewrites
 * its palette at once, while the group button keeps a flag that its next paint reads.
 */
#include "ypx/shell/shellwidgets.h"

#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"

#include "common/ui/ownerdraw.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr quint32 kLinkColour = 7697781;
constexpr quint32 kLinkHover = 130;
} // namespace

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent), normal_(wincolor::toQColor(kLinkColour)), hover_(wincolor::toQColor(kLinkHover))
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFont(programFont(10));
    setTextColour(this, normal_);
}

void TLinkLabel::setColours(const QColor& normal, const QColor& hover)
{
    normal_ = normal;
    hover_ = hover;
    // Takes effect at once in the normal colour, even under the mouse; the hover colour shows from
    // the next enter.
    setTextColour(this, normal_);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A press dragged off the link and released outside does not count as a click.
    if (isEnabled() && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

bool TLinkLabel::followsMouse() const
{
    // A disabled link, or one switched off by its tag, keeps its colour.
    return isEnabled() && property("tag").toInt() == 0;
}

void TLinkLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    if (followsMouse())
        setTextColour(this, hover_);
}

void TLinkLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    if (followsMouse())
        setTextColour(this, normal_);
}

TGroupButton::TGroupButton(const QString& caption, TOwnerDraw* ownerDraw, QWidget* parent)
    : QLabel(caption, parent), ownerDraw_(ownerDraw)
{
    setCursor(Qt::PointingHandCursor);
    setFont(programFont(9));
    setFixedSize(75, 17);
}

void TGroupButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    p.setPen(Qt::black);
    QRect r = rect();
    TGroupButtonInfo info;
    info.fontHeight = 0;
    info.caption = text();
    info.state = hot_ ? TButtonDrawState::Hot : TButtonDrawState::Normal;
    info.rect = &r;
    // The label's own painting is not called, so without an owner drawer nothing is drawn here.
    if (ownerDraw_)
        ownerDraw_->DrawGroupButton(0, &p, info);
}

void TGroupButton::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void TGroupButton::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    hot_ = true;
    // The flag is read only in paintEvent, so the change needs a repaint.
    update();
}

void TGroupButton::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    hot_ = false;
    update();
}

void setBackgroundColour(QWidget* widget, const QColor& colour)
{
    // Starts from the widget's present palette so that its other roles survive; Base serves
    // widgets that fill with it rather than with Window.
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::Base, colour);
    widget->setPalette(pal);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    widget->setPalette(pal);
}

QFont programFont(int pixelSize, bool bold)
{
    return fonts::font(QStringLiteral("Arial CE"), pixelSize, bold);
}
