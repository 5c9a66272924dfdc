/*
 * Tints only a refused field's base colour; unmarking drops every palette setting of its own, not
 * just the tint.
 */
#include "mesgo/refusedmark.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace mesgo {

void markRefused(QWidget* field, bool refused)
{
    QPalette p = field->palette();
    if (refused)
        p.setColor(QPalette::Base, QColor(255, 200, 200));
    else
        p = QPalette();
    field->setPalette(p);
}

} // namespace mesgo
