#include "common/ui/popupmenustyle.h"

#include "common/ui/ownermenuitem.h"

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
    if (draw_ && element == CE_MenuItem
        && drawOwnerMenuItem(*proxy(), *draw_, option, painter, widget, images_, gradient_))
        return;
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
