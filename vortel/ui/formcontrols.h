#pragma once
// Small builders of the named controls the payment pages are made of.
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vortel {

QLabel* formLabel(QWidget* parent, const QString& text, const char* name = nullptr);
// Sizes in pixels.
QLabel* headingLabel(QWidget* parent, const QString& text, int pixelSize = 13);
QLineEdit* formEdit(QWidget* parent, const char* name, const QString& text = QString());
// A field of a page's filter bar.
QLineEdit* filterEdit(QWidget* parent, const char* name, int minimumWidth);
// A field the bank wants filled: a red bar at its left edge, a tinted face.
QLineEdit* requiredEdit(QWidget* parent, const char* name);
// A fixed list with nothing chosen at first.
QComboBox* formList(QWidget* parent, const char* name, const QStringList& items);
QCheckBox* formCheck(QWidget* parent, const char* name, const QString& caption);
QDateEdit* formDate(QWidget* parent, const char* name);
QPushButton* formButton(QWidget* parent, const char* name, const QString& caption);
// Every letter typed becomes a capital.
void typeCapitals(QLineEdit* edit);
// A white background.
void whiteFace(QWidget* widget);

} // namespace vortel
