#pragma once
// The labels of the result window's views: a caption with its value beside
// it, the value named so that the window finds and fills it.
#include <Qt>

class QGridLayout;
class QLabel;
class QString;
class QWidget;

namespace resultlabels {
QLabel* value(const QString& name, QWidget* parent, Qt::Alignment alignment = Qt::AlignRight);
// Caption in column `column`, value in the next one.
QLabel* addPair(QGridLayout* layout, int row, const QString& caption, const QString& name, int column = 0);
} // namespace resultlabels
