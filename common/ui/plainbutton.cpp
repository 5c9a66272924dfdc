/*
 * Creates push buttons with auto-default off, or turns it off on the buttons a window already has.
 */
#include "common/ui/plainbutton.h"

#include <QPushButton>
#include <QWidget>

QPushButton* plainButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void plainButtons(QWidget* window)
{
    // Nested buttons are found too, but not ones added after this call.
    for (QPushButton* button : window->findChildren<QPushButton*>())
        button->setAutoDefault(false);
}
