#pragma once
// A named push button that never becomes the default one on its own: the
// program's windows decide themselves what Enter does.
class QPushButton;
class QString;
class QWidget;

QPushButton* plainButton(QWidget* parent, const QString& name, const QString& caption);
