#pragma once
// A named push button that never becomes the default one on its own: the
// program's windows decide themselves what Enter does.
class QPushButton;
class QString;
class QWidget;

QPushButton* plainButton(QWidget* parent, const QString& name, const QString& caption);

// Every push button of the window made plain: Enter in a field never
// presses a button the window did not choose for it (nor closes it).
void plainButtons(QWidget* window);
