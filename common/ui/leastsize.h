#pragma once
// A window's design size as a floor under the size its controls need. A
// plain setMinimumSize would replace the layout's own minimum, so the window
// could be made (and is first shown, Qt capping a new window at two thirds of
// the screen) smaller than its controls and cut their texts on a small
// screen or at a larger scale.
#include <QSize>

class QWidget;

// Keeps the window's minimum size at its layout's minimum, and at least
// `least`, also when the layout's needs change later.
void keepLeastSize(QWidget* window, QSize least);
