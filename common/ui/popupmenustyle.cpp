#include "common/ui/popupmenustyle.h"

#include <QAction>
#include <QMenu>
#include <QStyleOption>

namespace {
const char* const kWidened = "ownerDrawWidened";
}

TPopupMenuStyle::TPopupMenuStyle(TOwnerDraw* draw, Images images, std::function<bool()> gradient)
    : draw_(draw), images_(std::move(images)), gradient_(std::move(gradient))
{
}

void TPopupMenuStyle::setWidened(QMenu* menu, bool widened) { menu->setProperty(kWidened, widened); }

void TPopupMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    if (draw_ && element == CE_MenuItem) {
        if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
            if (QAction* item = menu->actionAt(option->rect.center())) {
                TMenuDrawInfo info;
                info.item = item;
                info.enabledImages = images_ ? images_(menu) : nullptr;
                info.canvas = painter;
                info.rect = option->rect;
                info.selected = option->state & State_Selected;
                info.prechod = gradient_ ? gradient_() : true;
                draw_->DrawMenuItem(info);
                if (item->menu()) {
                    QStyleOption arrow(*option);
                    arrow.rect = QRect(option->rect.right() - 14, option->rect.top(), 10, option->rect.height());
                    proxy()->drawPrimitive(PE_IndicatorArrowRight, &arrow, painter, widget);
                }
                return;
            }
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize TPopupMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                        const QWidget* widget) const
{
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_MenuItem && widget && widget->property(kWidened).toBool()) {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (item && item->menuItemType != QStyleOptionMenuItem::Separator)
            result.rwidth() += 40;
    }
    return result;
}
