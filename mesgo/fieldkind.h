#pragma once
// What a field a person types into holds, said where the field is made and
// read from the live widget by anyone who walks a window (a test that tries
// every field it finds, a check that no numeric field goes undeclared): a
// number of the limits its reader applies, a text as long as the data file
// holds, or a date. The program's own fields say theirs as they are set up
// (TNumberField::setLimits, TDateField, TDigitsField, holdMask, a
// TNumberCellDelegate's columns); a plain line edit, spin box or editable
// combo box is declared by the window that makes it.
#include "common/text/numberinput.h"

#include <QString>
#include <optional>

class QAbstractItemDelegate;
class QAbstractItemView;
class QWidget;

namespace mesgo {

struct FieldKind {
    enum class Type { Number, Text, Date };
    Type type = Type::Text;
    // The field's name as its messages give it ("Suma").
    QString name;
    // Number: whole or decimal, places, sign, unit, bounds, empty allowed.
    numinput::Limits limits;
    // Text: what the data file can hold.
    int maxLength = 255;
};

// The kinds, made whole.
FieldKind numberKind(const QString& name, const numinput::Limits& limits);
FieldKind textKind(const QString& name, int maxLength = 255);
FieldKind dateKind(const QString& name = {});

// A line edit, spin box, editable combo box or masked field holds `kind`;
// a later declaration replaces an earlier one.
void declareKind(QWidget* field, const FieldKind& kind);
// nullopt: nothing declared.
std::optional<FieldKind> declaredKind(const QWidget* field);

// The field's name as its messages give it: the name declared with its
// kind, else the text of the label that names it in its window (a label
// whose buddy it is); empty when it has none. A declared name that is only
// the field's object name (said by code that knew no other) is none a
// person reads.
QString fieldName(const QWidget* field);

// A field that only chooses what its window shows (a flat whose account is
// shown, a page of a preview): nothing typed into it is the association's
// data, so leaving it typed is no work lost. Said where the field is made;
// a walk that finds such a field changing what the program holds reports
// the declaration as false.
void declareChoosesWhatIsShown(QWidget* field);
bool choosesWhatIsShown(const QWidget* field);

// A figure typed into the field names a thing of the association (`what`:
// "byt", a flat by its number): a well-formed figure that names none is
// refused aloud, never taken for the thing chosen before. Said where the
// field is made; "" when it names nothing.
void declareNamesAThing(QWidget* field, const QString& what);
QString namedThing(const QWidget* field);

// A text field that holds what the data file can: declared, and its line
// (a line edit's, an editable combo box's) takes no more than that, so that
// nothing typed is cut without a word on its way into the file.
void declareText(QWidget* field, const QString& name, int maxLength = 255);

// A column of a grid holds `kind`.
void declareColumnKind(QAbstractItemView* view, int column, const FieldKind& kind);
// As said for the view, else as said by the delegate that edits the column
// (the one set for the column, else the view's own): a TNumberCellDelegate
// says its number columns.
std::optional<FieldKind> declaredColumnKind(const QAbstractItemView* view, int column);

// A delegate says what it takes in `column` of whatever view it edits.
void declareColumnKind(QAbstractItemDelegate* delegate, int column, const FieldKind& kind);
std::optional<FieldKind> declaredColumnKind(const QAbstractItemDelegate* delegate, int column);

} // namespace mesgo
