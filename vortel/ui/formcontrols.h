#pragma once
// Small builders of the named controls the payment pages are made of.
#include "common/text/numberinput.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mesgo {
class TDateField;
class TNumberField;
} // namespace mesgo

namespace vortel {

QLabel* formLabel(QWidget* parent, const QString& text, const char* name = nullptr);
// Sizes in pixels.
QLabel* headingLabel(QWidget* parent, const QString& text, int pixelSize = 13);
QLineEdit* formEdit(QWidget* parent, const char* name, const QString& text = QString());
// A field of a page's filter bar.
QLineEdit* filterEdit(QWidget* parent, const char* name, int minimumWidth);
// A field the bank wants filled: a red bar at its left edge, a tinted face.
QLineEdit* requiredEdit(QWidget* parent, const char* name);
void markRequired(QLineEdit* edit);
// A fixed list with nothing chosen at first.
QComboBox* formList(QWidget* parent, const char* name, const QStringList& items);
QCheckBox* formCheck(QWidget* parent, const char* name, const QString& caption);
// A date typed as text and read by the program's date reader.
mesgo::TDateField* formDate(QWidget* parent, const char* name);
// A number typed as text, read against what the field holds; `fieldName`
// names it in its messages.
mesgo::TNumberField* formNumber(QWidget* parent, const char* name, const QString& fieldName,
                                const numinput::Limits& limits);
// The date a date field holds; an invalid date when it is empty or holds
// no date.
QDate fieldDate(const mesgo::TDateField* field);
void setFieldDate(mesgo::TDateField* field, const QDate& date);
// A value a request cannot do without: the field reads its text (a text
// that is no date or number is refused by the field itself), and an empty
// field is refused here with a message that names it; the field then has
// the focus. nullopt after a refusal.
std::optional<QDate> requiredDate(mesgo::TDateField* field, const QString& fieldName);
std::optional<double> requiredNumber(mesgo::TNumberField* field, const QString& fieldName);
QPushButton* formButton(QWidget* parent, const char* name, const QString& caption);
// Every letter typed becomes a capital.
void typeCapitals(QLineEdit* edit);
// A white background.
void whiteFace(QWidget* widget);

} // namespace vortel
