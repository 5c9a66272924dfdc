#pragma once
// Draws a window's popup menus in the program's own look through its
// TOwnerDraw: icons from the image list the window names for a menu (none
// when it names none), the icon strip as a gradient when the settings ask
// for it at the moment of drawing, and items 40 pixels wider than measured
// in the menus marked to be widened, or where the item itself is marked.
#include <QProxyStyle>
#include <functional>

#include "common/ui/ownerdraw.h"

class QAction;
class QMenu;

class TPopupMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    // The image list of a menu, or null; the gradient switch.
    using Images = std::function<const TImageList*(const QMenu* menu)>;
    TPopupMenuStyle(TOwnerDraw* draw, Images images, std::function<bool()> gradient);

    // Marks the menu's items (not its separators) 40 pixels wider.
    static void setWidened(QMenu* menu, bool widened);
    // Marks the one item 40 pixels wider (a sub-menu's item: its menuAction).
    static void setWidened(QAction* item, bool widened);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

private:
    TOwnerDraw* draw_;
    Images images_;
    std::function<bool()> gradient_;
};
