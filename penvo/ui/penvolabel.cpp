/*
 * Builds one captioned label, owned by the parent given and found again by its object name.
 */
#include "penvo/ui/penvolabel.h"

#include <QLabel>

namespace penvogrid {

QLabel* makeLabel(const QString& name, const QString& caption, QWidget* parent, bool bold)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        // font() returns a copy, so the changed font has to be set back.
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

} // namespace penvogrid
