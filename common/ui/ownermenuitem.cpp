/*
 * Turns a style's request to paint a menu item into a TMenuDrawInfo for TOwnerDraw, then lays the
 * sub-menu arrow over the result.
 */
#include "common/ui/ownermenuitem.h"

#include <QAction>
#include <QMenu>
#include <QStyle>
#include <QStyleOption>

bool drawOwnerMenuItem(const QStyle& style, TOwnerDraw& draw, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget, const std::function<const TImageList*(const QMenu*)>& images,
                       const std::function<bool()>& gradient)
{
    const auto* menu = qobject_cast<const QMenu*>(widget);
    // The style option does not name its action, so the action is looked up under the centre of
    // the item's rectangle.
    QAction* item = menu ? menu->actionAt(option->rect.center()) : nullptr;
    if (!item)
        return false;
    TMenuDrawInfo info;
    info.item = item;
    info.enabledImages = images ? images(menu) : nullptr;
    info.canvas = painter;
    info.rect = option->rect;
    info.selected = option->state & QStyle::State_Selected;
    info.prechod = gradient ? gradient() : true;
    draw.DrawMenuItem(info);
    if (item->menu()) {
        QStyleOption arrow(*option);
        // The arrow's box is 10 pixels wide near the right edge: with right() at 199 it covers 185
        // to 194.
        arrow.rect = QRect(option->rect.right() - 14, option->rect.top(), 10, option->rect.height());
        style.drawPrimitive(QStyle::PE_IndicatorArrowRight, &arrow, painter, widget);
    }
    return true;
}
