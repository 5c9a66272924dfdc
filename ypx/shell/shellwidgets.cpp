#include "ypx/shell/shellwidgets.h"

#include "common/platform/fonts.h"
#include "common/platform/wincolor.h"

#include <QMouseEvent>

namespace {
constexpr quint32 kLinkColour = 7697781;
constexpr quint32 kLinkHover = 130;
} // namespace

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFont(programFont(10));
    setTextColour(this, wincolor::toQColor(kLinkColour));
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (isEnabled() && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void TLinkLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    setTextColour(this, wincolor::toQColor(kLinkHover));
}

void TLinkLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    setTextColour(this, wincolor::toQColor(kLinkColour));
}

void setBackgroundColour(QWidget* widget, const QColor& colour)
{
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
