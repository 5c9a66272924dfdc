/*
 * Makes plain-text labels and sets a caption and its value side by side in a grid.
 */
#include "ypx/billing/resultlabels.h"

#include <QGridLayout>
#include <QLabel>

namespace resultlabels {

QLabel* value(const QString& name, QWidget* parent, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QLabel* addPair(QGridLayout* layout, int row, const QString& caption, const QString& name, int column)
{
    // The layout must already belong to a widget, which becomes the parent of both labels.
    QWidget* parent = layout->parentWidget();
    layout->addWidget(new QLabel(caption, parent), row, column);
    QLabel* label = value(name, parent);
    layout->addWidget(label, row, column + 1);
    return label;
}

} // namespace resultlabels
