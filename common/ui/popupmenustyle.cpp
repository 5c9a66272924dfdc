/*
 * A proxy style that steps in at two points, painting and measuring a menu item, and leaves the
 * rest to the base style. The widening marks are dynamic properties on the menus and actions
 * themselves, so the static setters need no style object and the measuring reads the marks back.
 */
#include "common/ui/popupmenustyle.h"

#include "common/ui/ownermenuitem.h"

#include <QAction>
#include <QMenu>
#include <QStyleOption>

namespace {

const char* const kWidened = "ownerDrawWidened";

// Whether the measured item is widened: its whole menu is, or the item is
// (found by its text, the only thing the measure is told of it).
bool isWidened(const QWidget* widget, const QStyleOptionMenuItem& item)
{
    if (widget->property(kWidened).toBool())
        return true;
    const auto* menu = qobject_cast<const QMenu*>(widget);
    if (!menu)
        return false;
    // The option's text carries the shortcut after a tab, so "Save\tCtrl+S" is compared as "Save".
    // Unmarked items with the same text as a marked one are widened too.
    const QString text = item.text.section(QLatin1Char('\t'), 0, 0);
    for (const QAction* action : menu->actions())
        if (action->property(kWidened).toBool() && action->text() == text)
            return true;
    return false;
}

} // namespace

TPopupMenuStyle::TPopupMenuStyle(TOwnerDraw* draw, Images images, std::function<bool()> gradient)
    : draw_(draw), images_(std::move(images)), gradient_(std::move(gradient))
{
}

void TPopupMenuStyle::setWidened(QMenu* menu, bool widened) { menu->setProperty(kWidened, widened); }

void TPopupMenuStyle::setWidened(QAction* item, bool widened) { item->setProperty(kWidened, widened); }

void TPopupMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    // Without a TOwnerDraw, or when no action is found, the base style paints the item. Passing
    // proxy() lets a style wrapped around this one draw the arrow.
    if (draw_ && element == CE_MenuItem
        && drawOwnerMenuItem(*proxy(), *draw_, option, painter, widget, images_, gradient_))
        return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize TPopupMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                        const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem && widget) {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (item && item->menuItemType != QStyleOptionMenuItem::Separator && isWidened(widget, *item))
            result.rwidth() += 40;
    }
    return result;
}
