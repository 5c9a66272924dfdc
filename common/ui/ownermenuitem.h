#pragma once
// One item of a popup menu drawn in the program's own look through
// TOwnerDraw, with the sub-menu arrow the system adds to owner-drawn items.
// The menu styles of the main window and of the other windows share it.
#include "common/ui/ownerdraw.h"

#include <functional>

class QMenu;
class QPainter;
class QStyle;
class QStyleOption;
class QWidget;

// False (nothing drawn) where `widget` is no menu or no item stands at the
// option's place. `images` gives the menu's icons (absent: none), `gradient`
// whether the icon strip is a gradient (absent: it is); both are asked as
// the item is drawn. `style` draws the arrow.
bool drawOwnerMenuItem(const QStyle& style, TOwnerDraw& draw, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget, const std::function<const TImageList*(const QMenu*)>& images,
                       const std::function<bool()>& gradient);
