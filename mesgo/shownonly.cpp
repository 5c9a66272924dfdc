/*
 * Turns an existing line edit into a display, leaving its text alone.
 */
#include "mesgo/shownonly.h"

#include <QLineEdit>
#include <QPalette>

namespace mesgo {

void showOnly(QLineEdit* field)
{
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    QPalette palette = field->palette();
    // Without a group named, this one colour fills active, inactive and disabled alike.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
    field->setFrame(false);
}

} // namespace mesgo
