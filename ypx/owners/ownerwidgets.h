#pragma once
// Small builders of the controls the owner windows' pages share: named
// edits limited to what a record's text field holds, combo boxes with free
// text, and tree lists without a header.
#include <QString>
#include <QStringList>

class QComboBox;
class QHBoxLayout;
class TButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace ownerui {

// A text field of a record holds at most 255 characters.
constexpr int kMaxText = 255;

QLineEdit* edit(QWidget* parent, const QString& name, int maxLength = kMaxText);
// A combo box in which any text may be typed besides the items.
QComboBox* freeCombo(QWidget* parent, const QString& name, const QStringList& items);
// A text of the record typed into `field`: declared by the name its label
// gives it, so that what refuses it names the field, and held to what the
// data file takes (mesgo/filetextfield.h), refused aloud as it is typed.
void holdText(QLineEdit* field, const QString& name, int maxLength = kMaxText);
void holdText(QComboBox* field, const QString& name, int maxLength = kMaxText);
// A drop-down list of the items only.
QComboBox* listCombo(QWidget* parent, const QString& name, const QStringList& items);
QTreeWidget* tree(QWidget* parent, const QString& name);
QLabel* label(QWidget* parent, const QString& text, bool bold = false);
// A push button that never gets narrower than its caption.
QPushButton* button(QWidget* parent, const QString& name, const QString& caption);
// The row that ends an owner dialog: "ButtonOK" with its caption and
// "Zatvoriť" ("ButtonStorno") at the right.
QHBoxLayout* closingRow(QWidget* dialog, const QString& okCaption, QPushButton*& ok, QPushButton*& storno);
// No push button of the window presses itself on Enter, which the pages'
// fields use; called once every button exists.
void noDefaultButtons(QWidget* window);
// The page buttons one under the other, wide enough for every caption.
TButtonGroup* pageButtons(QWidget* parent, const QStringList& captions);

} // namespace ownerui
