#include "common/ui/plainbutton.h"

#include <QPushButton>

QPushButton* plainButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}
